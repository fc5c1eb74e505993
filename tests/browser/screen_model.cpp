// The screens a drill shows, from the engine on the screen model, natively:
// what the browser tests hold the page's grid against, cell by cell.
//
//   screen_model <program> <argument> <seconds> [key ...]
//
// <argument> is "" or "today", as the page is started; <seconds> the clock's
// seconds at every reading. A key is a character, or one of "space", "esc",
// "right" and "wrong" (an option of the question on show that is or is not
// the capital). Prints JSON: whether the run ended, the screen's rows and
// their attributes ('.' normal, 'R' reverse, 'B' blinking, '?' other), and
// the keys of a right and a wrong option while a question is on show. An
// extended key is "ext:" and its label on the keyboard ("ext:F2",
// "ext:Up"; console/scan_codes.h).

#include <cstdio>
#include <string>
#include <string_view>

#include "console/keyboard.h"
#include "console/scan_codes.h"
#include "testing/screen_text.h"
#include "testing/scripted_run.h"
#include "web/drills.h"
#include "web/page_data.h"

namespace {

using testing_support::ScriptedRun;

const engine::Edition* findEdition(std::string_view program, std::string_view argument) {
  for (const web::Drill& drill : web::kDrills) {
    if (drill.program == program && drill.argument == argument) return drill.edition;
  }
  return nullptr;
}

// The key of a right or a wrong option of the question on show, or "".
std::string optionKey(const engine::Edition& edition, const console::TextScreen& screen,
                      bool right) {
  const auto shown = testing_support::readOptions(screen);
  if (!shown) return "";
  const engine::NationRow* nation = testing_support::askedNation(edition, *shown);
  if (nation == nullptr) return "";
  for (std::size_t i = 0; i < 4; ++i) {
    if ((shown->texts[i] == nation->capital) == right) return std::to_string(i + 1);
  }
  return "";
}

std::string jsonRows(const console::TextScreen& screen, bool attributes) {
  std::string out = "[";
  for (int row = 1; row <= console::TextScreen::kRows; ++row) {
    if (row > 1) out += ",";
    out += web::jsonString(attributes ? testing_support::rowAttributes(screen, row)
                                      : testing_support::rowText(screen, row));
  }
  return out + "]";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fputs("usage: screen_model <program> <argument> <seconds> [key ...]\n", stderr);
    return 2;
  }
  const engine::Edition* edition = findEdition(argv[1], argv[2]);
  if (edition == nullptr) {
    std::fprintf(stderr, "screen_model: no drill %s %s\n", argv[1], argv[2]);
    return 2;
  }
  ScriptedRun run(*edition, {std::stoi(argv[3])});
  for (int i = 4; i < argc; ++i) {
    const std::string key = argv[i];
    if (key == "right" || key == "wrong") {
      run.keys.add([edition, key](const console::TextScreen& screen) {
        return optionKey(*edition, screen, key == "right");
      });
    } else if (key == "space") {
      run.keys.add(" ");
    } else if (key == "esc") {
      run.keys.add("\x1b");
    } else if (key.starts_with("ext:")) {
      const int scanCode = console::scan::labelled(key.substr(4));
      if (scanCode == 0) {
        std::fprintf(stderr, "screen_model: no extended key %s\n", key.c_str());
        return 2;
      }
      run.keys.add(console::extendedKey(scanCode));
    } else {
      run.keys.add(key);
    }
  }
  const bool ended = run.play() == ScriptedRun::Outcome::kEnded;
  for (const std::string& fault : run.faults)
    std::fprintf(stderr, "screen_model: %s\n", fault.c_str());
  if (!run.faults.empty()) return 1;
  std::printf(
      "{\"ended\":%s,\"width\":%d,\"rows\":%s,\"attributes\":%s,\"right\":%s,\"wrong\":%s}\n",
      ended ? "true" : "false", run.screen.width(), jsonRows(run.screen, false).c_str(),
      jsonRows(run.screen, true).c_str(),
      web::jsonString(optionKey(*edition, run.screen, true)).c_str(),
      web::jsonString(optionKey(*edition, run.screen, false)).c_str());
  return std::fflush(stdout) == 0 ? 0 : 1;
}
