// Compiled only by the layer checks of tests/CMakeLists.txt.
#include "engine/quiz.h"
