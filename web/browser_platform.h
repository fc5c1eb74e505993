#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/display.h"
#include "console/keyboard.h"
#include "console/program_end.h"
#include "console/text_screen.h"
#include "engine/atlas.h"
#include "engine/edition.h"
#include "engine/screen_facts.h"

namespace web {

// What a screen means, as the JSON the page is handed (web/page_data.h):
// the drill's own kind's reading, or the other kinds' from the edition's
// atlas. Handed to the display as a function, so that a module of the
// drill's own kind links none of the others' reading.
using DescribeScreen = std::string (*)(const console::TextScreen&, const engine::ScreenFacts&,
                                       const engine::Edition&, const engine::Atlas*);
std::string describeScreen(const console::TextScreen& screen, const engine::ScreenFacts& facts,
                           const engine::Edition& edition, const engine::Atlas* atlas);
std::string describeChoiceScreen(const console::TextScreen& screen,
                                 const engine::ScreenFacts& facts, const engine::Edition& edition,
                                 const engine::Atlas* atlas);
std::string describeTypedScreen(const console::TextScreen& screen, const engine::ScreenFacts& facts,
                                const engine::Edition& edition, const engine::Atlas* atlas);
// The one that describes a kind's screens.
constexpr DescribeScreen describerOf(engine::QuestionKind kind) {
  switch (kind) {
    case engine::QuestionKind::kCapitalOf:
      return &describeScreen;
    case engine::QuestionKind::kNationOf:
    case engine::QuestionKind::kWhereIs:
      return &describeChoiceScreen;
    case engine::QuestionKind::kTypeCapital:
      return &describeTypedScreen;
  }
  return &describeScreen;
}

// The page's screen: each frame presented is drawn into the page's grid,
// and the accessible layer beside it is told what the screen says when that
// has changed.
class PageDisplay final : public console::Display {
 public:
  PageDisplay(const console::TextScreen& screen, const engine::ScreenFacts& facts,
              const engine::Edition& edition, DescribeScreen describe = &describeScreen,
              const engine::Atlas* atlas = nullptr)
      : screen_(screen), facts_(facts), edition_(edition), describe_(describe), atlas_(atlas) {}
  void present() override;

 private:
  const console::TextScreen& screen_;
  const engine::ScreenFacts& facts_;
  const engine::Edition& edition_;
  DescribeScreen describe_;
  const engine::Atlas* atlas_;
  // Character and style of every cell, row by row, 80 to a row, as
  // web/page_protocol.h has it.
  std::array<std::uint8_t, static_cast<std::size_t>(console::TextScreen::kRows) *
                               console::TextScreen::kMaxWidth * 2>
      cells_{};
  std::string described_;
};

// The page's keyboard: the oldest key the page has queued; when there is
// none the drill waits for one, and the page stays idle meanwhile: no timer,
// no polling. The wait unwinds the WebAssembly stack (Asyncify): this
// function is named in web/CMakeLists.txt's Asyncify list.
class PageKeyboard final : public console::Keyboard {
 public:
  std::string waitForKey() override;
};

// The end of a run in the page: the drill's screen is put away; the page
// then shows its end screen.
class PageEnd final : public console::ProgramEnd {
 public:
  void endProgram() override;
};

// Shows the end screen of a run and waits until the learner asks to play
// again.
void showEndAndWait(const std::string& endJson);

}  // namespace web
