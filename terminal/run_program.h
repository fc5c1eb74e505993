#pragma once

#include "editions/catalogue.h"

namespace terminal {

// Runs one program of the catalogue: its help, its version, or the quiz of its classic
// edition (of its present-day edition with --today) in the terminal it was
// started in. Returns the exit status: 0 after help, the version, or a quiz
// the learner ended (the terminal put back by then, and the summary printed
// after it when asked for); 1 when there is no terminal to run in, or it
// went away; 2 for a wrong argument.
int runProgram(int argc, const char* const* argv, const editions::Program& program);

}  // namespace terminal
