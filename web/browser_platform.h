#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "console/keyboard.h"
#include "console/program_end.h"
#include "console/text_screen.h"
#include "engine/edition.h"

namespace web {

// The page's keyboard. Whenever the drill looks for a key it has finished a
// screen: that screen is drawn into the page first (the grid, and the
// accessible layer beside it when what it says has changed). Then the
// oldest key the page has queued is taken; when there is none the drill
// waits for one, and the page stays idle meanwhile: no timer, no polling.
class PageKeyboard final : public console::Keyboard {
 public:
  PageKeyboard(const console::TextScreen& screen, const engine::Edition& edition)
      : screen_(screen), edition_(edition) {}
  std::string pollKey() override;

 private:
  void present();

  const console::TextScreen& screen_;
  const engine::Edition& edition_;
  // Character and attribute of every cell, row by row, 80 to a row.
  std::array<std::uint8_t, static_cast<std::size_t>(console::TextScreen::kRows) *
                               console::TextScreen::kMaxWidth * 2>
      cells_{};
  std::string described_;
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
