// The maps of one program, built into that program alone: findMap knows
// its two maps and no other program's (all_maps.cpp knows every
// program's, for the tests).

#include <string_view>

#include "editions/maps/edition_map.h"

#if !defined(GEOVANTA_MAP_PROGRAM) || !defined(GEOVANTA_CLASSIC_MAP) || !defined(GEOVANTA_TODAY_MAP)
#error "GEOVANTA_MAP_PROGRAM, GEOVANTA_CLASSIC_MAP and GEOVANTA_TODAY_MAP must name the maps"
#endif

namespace editions::maps {

extern const EditionMap GEOVANTA_CLASSIC_MAP;
extern const EditionMap GEOVANTA_TODAY_MAP;

const EditionMap* findMap(std::string_view program, engine::Era era) {
  if (program != GEOVANTA_MAP_PROGRAM) return nullptr;
  return era == engine::Era::kToday ? &GEOVANTA_TODAY_MAP : &GEOVANTA_CLASSIC_MAP;
}

}  // namespace editions::maps
