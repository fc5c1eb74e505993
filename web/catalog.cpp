// Prints the drills the web edge offers, as JSON, for the site's build: for
// each program and edition, the page's name, the argument the drill takes,
// the title as the heading shows it, the region it covers as the catalogue
// names it, the number of nations and their names (for the count of today's
// nations, which programs whose regions overlap share) with their capitals
// (which the browser tests answer by, as a learner who knows them), the
// kinds of question it asks with their pages and, for a present-day
// edition, the note on its data. With --protocol it prints
// instead the numbers of web/page_protocol.h, which the web build's test
// holds against the page's; with --keys, the page's on-screen keys, built
// from the keys each screen takes (web/page_keys.h), with --key-rows
// those keys row by row, for the accessible layer's buttons, with
// --key-texts the page's texts that name them, each by the name of the
// kind whose screens take them (engine::screenKeysOf), and with
// --page-texts the learn page's own sentences and the numbers of its
// fields (web/page_texts.h).

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "editions/editions.h"
#include "engine/kind_texts.h"
#include "engine/question_kind.h"
#include "engine/screen_keys.h"
#include "engine/screen_facts.h"
#include "web/drills.h"
#include "web/page_data.h"
#include "web/page_protocol.h"
#include "web/page_texts.h"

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

// The last paragraph of a present-day introduction, a line break between its
// lines.
std::string dataNote(const engine::Edition& edition) {
  std::size_t first = edition.introLines.size();
  while (first > 0 && !edition.introLines[first - 1].empty()) --first;
  std::string note;
  for (std::size_t i = first; i < edition.introLines.size(); ++i) {
    if (!note.empty()) note += '\n';
    note += edition.introLines[i];
  }
  return note;
}

// The nations' names, or their capitals, in table order.
std::string nationNames(const engine::Edition& edition, bool capitals = false) {
  std::string names = "[";
  for (const engine::NationRow& nation : edition.nations) {
    if (names.size() > 1) names += ',';
    names += web::jsonString(capitals ? nation.capital : nation.name);
  }
  return names + "]";
}

// The kinds of question a drill asks, as the chooser's cards name them,
// each with its pages' name, the name its learn progress is kept under
// (engine::drillName: "africa-today-where", and "-learn" for its learn
// page), whether it is answered by typing (its page has a text field) and
// whether its question marks places on the map.
std::string kindsOf(const web::Drill& drill) {
  std::string kinds = "[";
  for (const engine::QuestionKind kind : engine::kQuestionKinds) {
    if (kinds.size() > 1) kinds += ',';
    kinds += "{\"kind\":" + web::jsonString(engine::kindName(kind)) +
             ",\"title\":" + web::jsonString(engine::kindTitle(kind)) + ",\"page\":" +
             web::jsonString(engine::drillName(drill.program, !drill.argument.empty(), kind)) +
             ",\"typed\":" + (kind == engine::QuestionKind::kTypeCapital ? "true" : "false") +
             ",\"places\":" + (kind == engine::QuestionKind::kWhereIs ? "true" : "false") + "}";
  }
  return kinds + "]";
}

// What `json` gives for each kind's keys, by the kind's name.
template <typename Json>
std::string byKind(Json json) {
  std::string out = "{";
  for (const engine::QuestionKind kind : engine::kQuestionKinds) {
    if (out.size() > 1) out += ",";
    out += web::jsonString(engine::kindName(kind)) + ":" + json(engine::screenKeysOf(kind));
  }
  return out + "}";
}

void printProtocol() {
  namespace p = web::protocol;
  const std::pair<const char*, int> values[] = {
      {"NO_KEY", p::kNoKey},
      {"EXTENDED_KEY", p::kExtendedKey},
      {"CODE_POINT_KEY", p::kCodePointKey},
      {"MODIFIER.ctrl", p::kCtrl},
      {"MODIFIER.alt", p::kAlt},
      {"MODIFIER.meta", p::kMeta},
      {"MODIFIER.shift", p::kShift},
      {"MODIFIER.altGraph", p::kAltGraph},
      {"KEY_TEXT_BYTES", p::kKeyTextBytes},
      {"ROWS", p::kRows},
      {"MAX_COLUMNS", p::kMaxColumns},
      {"CELL_BYTES", p::kCellBytes},
      {"ROW_BYTES", p::kRowBytes},
      {"FRAME_BYTES", p::kFrameBytes},
      {"STYLE.reverse", p::kStyleReverse},
      {"STYLE.blink", p::kStyleBlink},
      {"STYLE.bright", p::kStyleBright},
  };
  std::string out = "{";
  for (const auto& [name, value] : values) {
    if (out.size() > 1) out += ",";
    out += web::jsonString(name) + ":" + std::to_string(value);
  }
  std::puts((out + "}").c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::string_view(argv[1]) == "--protocol") {
    printProtocol();
    return 0;
  }
  using Rows = std::span<const engine::ScreenKeyRow>;
  if (argc > 1 && std::string_view(argv[1]) == "--keys") {
    std::puts(byKind([](Rows rows) { return web::onScreenKeysJson(rows); }).c_str());
    return 0;
  }
  if (argc > 1 && std::string_view(argv[1]) == "--key-rows") {
    std::puts(byKind([](Rows rows) { return web::keyRowsJson(rows); }).c_str());
    return 0;
  }
  if (argc > 1 && std::string_view(argv[1]) == "--key-texts") {
    std::puts(
        byKind([](Rows rows) { return web::keyTextsJson(web::pageKeyTexts(rows)); }).c_str());
    return 0;
  }
  if (argc > 1 && std::string_view(argv[1]) == "--page-texts") {
    std::puts(web::pageTextsJson().c_str());
    return 0;
  }
  std::string out = "[";
  for (const web::Drill& drill : web::kDrills) {
    if (out.size() > 1) out += ",\n";
    const std::string page = std::string(drill.program) + (drill.argument.empty() ? "" : "-") +
                             std::string(drill.argument);
    out += "{\"page\":" + web::jsonString(page) + ",\"program\":" + web::jsonString(drill.program) +
           ",\"argument\":" + web::jsonString(drill.argument) +
           ",\"title\":" + web::jsonString(title(*drill.edition)) +
           ",\"region\":" + web::jsonString(drill.region) +
           ",\"nations\":" + std::to_string(drill.edition->nationCount()) +
           ",\"nationNames\":" + nationNames(*drill.edition) +
           ",\"capitals\":" + nationNames(*drill.edition, true) + ",\"kinds\":" + kindsOf(drill) +
           ",\"note\":" + web::jsonString(drill.argument.empty() ? "" : dataNote(*drill.edition)) +
           "}";
  }
  std::puts((out + "]").c_str());
}
