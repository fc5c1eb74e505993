#include "editions/editions.h"
#include "programs/run_program.h"

int main() {
  return runProgram("andes", editions::andes);
}
