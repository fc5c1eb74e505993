#pragma once

namespace console {

// The end of the run, as the edge carries it out: a terminal is put back as
// it was found, a page shows its end screen. The engine calls it once, when
// the learner quits, and then comes back out of the run to the edge, which
// leaves the process (with status 0) or stays (a page cannot exit).
class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  virtual void endProgram() = 0;
};

}  // namespace console
