#pragma once

namespace console {

// The end of the run: puts back what the program changed and leaves the
// process with status 0. It never returns to its caller.
class ProgramEnd {
 public:
  virtual ~ProgramEnd() = default;
  [[noreturn]] virtual void endProgram() = 0;
};

}  // namespace console
