#pragma once

#include "programs/command_line.h"

// The four programs, each over the edition of the same name.
inline constexpr ProgramInfo kAfricaProgram{"africa", "Africa", "Africa"};
inline constexpr ProgramInfo kMonsoonProgram{"monsoon", "Asia and the Pacific", "Asia and Oceania"};
inline constexpr ProgramInfo kAndesProgram{
    "andes", "the western hemisphere, the Caribbean included", "the Americas"};
inline constexpr ProgramInfo kEuropeProgram{"europe", "Europe", "Europe"};
