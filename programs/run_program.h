#pragma once

#include "engine/edition.h"
#include "programs/command_line.h"

// Runs one program: its help, its version, or the quiz of its edition in
// the terminal it was started in. Returns only with an exit status: after
// help or the version, a wrong argument, or when there is no terminal to
// run in.
int runProgram(int argc, const char* const* argv, const ProgramInfo& program,
               const engine::Edition& edition);
