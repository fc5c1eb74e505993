// Compiled only by the layer checks of tests/CMakeLists.txt.
#include "storage/progress_file.h"
