// The entry point of every terminal program, built once for each one the
// catalogue lists (editions/catalogue.h), with GEOVANTA_PROGRAM naming it.

#include "editions/catalogue.h"
#include "terminal/run_program.h"

#ifndef GEOVANTA_PROGRAM
#error "GEOVANTA_PROGRAM must name the program"
#endif

static_assert(editions::isProgram(GEOVANTA_PROGRAM), "no program of that name in the catalogue");

int main(int argc, char** argv) {
  return terminal::runProgram(argc, argv, *editions::findProgram(GEOVANTA_PROGRAM));
}
