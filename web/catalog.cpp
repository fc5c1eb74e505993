// Prints the drills the web edge offers, as JSON, for the site's build: for
// each program and edition, the page's name, the argument the drill takes,
// the title as the heading shows it and the number of nations.

#include <cstdio>
#include <string>

#include "editions/editions.h"
#include "web/drills.h"
#include "web/page_data.h"

namespace {

std::string title(const engine::Edition& edition) {
  std::string text;
  for (std::string_view line : edition.titleLines) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) continue;
    if (!text.empty()) text += ' ';
    text += line.substr(first);
  }
  return text;
}

}  // namespace

int main() {
  std::string out = "[";
  for (const web::Drill& drill : web::kDrills) {
    if (out.size() > 1) out += ",\n";
    const std::string page = std::string(drill.program) + (drill.argument.empty() ? "" : "-") +
                             std::string(drill.argument);
    out += "{\"page\":" + web::jsonString(page) + ",\"program\":" + web::jsonString(drill.program) +
           ",\"argument\":" + web::jsonString(drill.argument) +
           ",\"title\":" + web::jsonString(title(*drill.edition)) +
           ",\"nations\":" + std::to_string(drill.edition->nationCount) + "}";
  }
  std::puts((out + "]").c_str());
}
