// Prints the drills the web edge offers, as JSON, for the site's build: for
// each program and edition, the page's name, the argument the drill takes,
// the title as the heading shows it, the region it covers as the catalogue
// names it, the number of nations and their names (for the count of today's
// nations, which programs whose regions overlap share) with their capitals
// and the names the options give them (engine::optionName), which the
// browser tests answer by, as a learner who knows them, the
// kinds of question it asks with their pages and, for a present-day
// edition, the note on its data. With --protocol it prints instead the
// numbers of web/page_protocol.h, which the page's modules import as the
// build writes them ("geovanta:protocol"); with --keys, the page's
// on-screen keys, built from the keys each screen takes (web/page_keys.h),
// with --key-rows those keys row by row, for the accessible layer's
// buttons, with --key-texts the page's texts that name them, each by the
// name of the kind whose screens take them (engine::screenKeysOf), and with
// --page-texts the learn page's own sentences and the numbers of its
// fields (web/page_texts.h).

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editions/editions.h"
#include "engine/kind_texts.h"
#include "engine/question_kind.h"
#include "engine/screen_facts.h"
#include "engine/screen_keys.h"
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

// The nations' names as a question's options give them, in table order.
std::string optionNames(const web::Drill& drill) {
  std::string names = "[";
  for (int n = 1; n <= drill.edition->nationCount(); ++n) {
    if (names.size() > 1) names += ',';
    names += web::jsonString(engine::optionName(*drill.edition, *drill.atlas, n));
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
             web::jsonString(engine::drillName(
                 drill.program,
                 drill.argument.empty() ? engine::Era::kClassic : engine::Era::kToday, kind)) +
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

// A JSON object of the fields given, each value already JSON.
std::string jsonObject(const std::vector<std::pair<const char*, std::string>>& fields) {
  std::string out = "{";
  for (const auto& [name, value] : fields) {
    if (out.size() > 1) out += ",";
    out += web::jsonString(name) + ":" + value;
  }
  return out + "}";
}

// The numbers of web/page_protocol.h as the page's modules import them
// ("geovanta:protocol"): {"NO_KEY":-1, ..., "MODIFIER":{"ctrl":1, ...},
// "STYLE":{"reverse":1, ...}}.
std::string protocolJson() {
  namespace p = web::protocol;
  const auto n = [](int value) { return std::to_string(value); };
  const std::string modifiers = jsonObject({{"ctrl", n(p::kCtrl)},
                                            {"alt", n(p::kAlt)},
                                            {"meta", n(p::kMeta)},
                                            {"shift", n(p::kShift)},
                                            {"altGraph", n(p::kAltGraph)}});
  const std::string styles = jsonObject({{"reverse", n(p::kStyleReverse)},
                                         {"blink", n(p::kStyleBlink)},
                                         {"bright", n(p::kStyleBright)}});
  return jsonObject({{"NO_KEY", n(p::kNoKey)},
                     {"EXTENDED_KEY", n(p::kExtendedKey)},
                     {"CODE_POINT_KEY", n(p::kCodePointKey)},
                     {"MODIFIER", modifiers},
                     {"KEY_TEXT_BYTES", n(p::kKeyTextBytes)},
                     {"ROWS", n(p::kRows)},
                     {"MAX_COLUMNS", n(p::kMaxColumns)},
                     {"CELL_BYTES", n(p::kCellBytes)},
                     {"ROW_BYTES", n(p::kRowBytes)},
                     {"FRAME_BYTES", n(p::kFrameBytes)},
                     {"STYLE", styles}});
}

}  // namespace

int main(int argc, char** argv) {
  // What the site's build asks for besides the drills, by its flag; the
  // keys' parts by the kind whose screens take them.
  using Rows = std::span<const engine::ScreenKeyRow>;
  const std::pair<std::string_view, std::string (*)()> parts[] = {
      {"--protocol", protocolJson},
      {"--keys", [] { return byKind([](Rows rows) { return web::onScreenKeysJson(rows); }); }},
      {"--key-rows", [] { return byKind([](Rows rows) { return web::keyRowsJson(rows); }); }},
      {"--key-texts",
       [] { return byKind([](Rows rows) { return web::keyTextsJson(web::pageKeyTexts(rows)); }); }},
      {"--page-texts", web::pageTextsJson},
  };
  for (const auto& [flag, json] : parts) {
    if (argc > 1 && std::string_view(argv[1]) == flag) {
      std::puts(json().c_str());
      return 0;
    }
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
           ",\"capitals\":" + nationNames(*drill.edition, true) +
           ",\"optionNames\":" + optionNames(drill) + ",\"kinds\":" + kindsOf(drill) +
           ",\"note\":" + web::jsonString(drill.argument.empty() ? "" : dataNote(*drill.edition)) +
           "}";
  }
  std::puts((out + "]").c_str());
}
