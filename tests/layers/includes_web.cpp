// Compiled only by the layer checks of tests/CMakeLists.txt.
#include "web/drills.h"
