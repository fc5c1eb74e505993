#pragma once

#include "programs/command_line.h"

// The four programs, each over the edition of the same name.
inline constexpr ProgramInfo kAfricaProgram{"africa", "Africa"};
inline constexpr ProgramInfo kMonsoonProgram{"monsoon", "Asia and the Pacific"};
inline constexpr ProgramInfo kAndesProgram{"andes",
                                           "the western hemisphere, the Caribbean included"};
inline constexpr ProgramInfo kEuropeProgram{"europe", "Europe"};
