#pragma once

#include "engine/edition.h"

// Runs the quiz of one edition in the terminal the program was started in.
// Returns only when there is no terminal to run in, with the exit status.
int runProgram(const char* programName, const engine::Edition& edition);
