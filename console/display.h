#pragma once

namespace console {

// Where the learner sees the text screen: a terminal, a page. The engine
// presents each screen once it is finished, just before it waits for a key;
// nothing between two presents is ever seen, so an edge draws only here
// (and, on events of its own such as a resize, shows the same frame again).
// A display is made for one text screen and shows what that screen holds.
class Display {
 public:
  virtual ~Display() = default;
  virtual void present() = 0;
};

}  // namespace console
