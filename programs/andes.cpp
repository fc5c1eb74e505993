/*
 * Passes one program and its two editions to runProgram, returning its status.
 */
#include "editions/editions.h"
#include "programs/programs.h"
#include "programs/run_program.h"

int main(int argc, char** argv) {
  return runProgram(argc, argv, kAndesProgram, editions::andes, editions::andesToday);
}
