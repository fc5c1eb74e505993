#pragma once

#include "console/text_screen.h"
#include "terminal/signal_policy.h"

namespace terminal {
class MapView;
}

namespace terminal {

// Draws the text screen in the terminal's top left corner through ncurses,
// which sends only the cells that differ from what the terminal shows. A
// terminal smaller than the screen shows a notice instead, with the size
// needed, until it is large enough again; the screen then comes back whole.
class Renderer {
 public:
  // The rows the programs write on; row 25 is drawn only where there is one.
  static constexpr int kNeededRows = 24;

  explicit Renderer(const console::TextScreen& screen) : screen_(screen) {}

  // Shows the screen as it is now, or the notice. Costs no output, and next
  // to no time, when nothing has changed since the last call.
  void present(const SignalPolicy& signals);

  // The whole screen is sent again by the next present (after a resize or
  // a stop, when the terminal may show anything).
  void redrawAll();

  // A map to draw beside the screen where the terminal has room for it
  // (map_view.h); nullptr for none, the screen alone as before.
  void showBeside(MapView* map) { beside_ = map; }

 private:
  void presentNotice(const SignalPolicy& signals);
  bool unchanged() const;

  const console::TextScreen& screen_;
  MapView* beside_ = nullptr;
  // The screen's cells and width as last shown.
  console::TextScreen::Cells shown_{};
  int shownWidth_ = 0;
  bool shownValid_ = false;
  bool noticeShown_ = false;
  int noticeColumns_ = 0;
  int noticeRows_ = 0;
  int noticeWidth_ = 0;  // of the screen it stands for
};

}  // namespace terminal
