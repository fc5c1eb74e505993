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
    Drill{"africa", "", &editions::africa},
    Drill{"monsoon", "", &editions::monsoon},
    Drill{"andes", "", &editions::andes},
    Drill{"europe", "", &editions::europe},
};

}  // namespace web
