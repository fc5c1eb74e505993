#pragma once

#include <array>
#include <string_view>

#include "editions/editions.h"

namespace web {

// The drills of the web edge: each program's edition, and the argument its
// page starts it with ("" for the edition of the program's own name).
struct Drill {
  std::string_view program;
  std::string_view argument;
  const engine::Edition* edition;
};

inline constexpr std::array kDrills{
    Drill{"africa", "", &editions::africa},   Drill{"africa", "today", &editions::africaToday},
    Drill{"monsoon", "", &editions::monsoon}, Drill{"monsoon", "today", &editions::monsoonToday},
    Drill{"andes", "", &editions::andes},     Drill{"andes", "today", &editions::andesToday},
    Drill{"europe", "", &editions::europe},   Drill{"europe", "today", &editions::europeToday},
};

}  // namespace web
