// Every program's maps by its name. Written by scripts/editions/generate.js
// from the catalogue of programs.

#include <string_view>

#include "editions/maps/edition_map.h"

namespace editions::maps {

// A const at namespace scope is private to its source file unless declared extern, so these
// declarations are what let the linker find the maps defined elsewhere.
extern const EditionMap africaClassicMap;
extern const EditionMap africaTodayMap;
extern const EditionMap monsoonClassicMap;
extern const EditionMap monsoonTodayMap;
extern const EditionMap andesClassicMap;
extern const EditionMap andesTodayMap;
extern const EditionMap europeClassicMap;
extern const EditionMap europeTodayMap;

const EditionMap* findMap(std::string_view program, engine::Era era) {
  const bool today = era == engine::Era::kToday;
  if (program == "africa") return today ? &africaTodayMap : &africaClassicMap;
  if (program == "monsoon") return today ? &monsoonTodayMap : &monsoonClassicMap;
  if (program == "andes") return today ? &andesTodayMap : &andesClassicMap;
  if (program == "europe") return today ? &europeTodayMap : &europeClassicMap;
  return nullptr;
}

}  // namespace editions::maps
