#pragma once

#include "engine/edition.h"

namespace editions {

// The classic editions: the nations of the mid-1980s, as each program first
// had them.
extern const engine::Edition africaClassic;
extern const engine::Edition monsoonClassic;
extern const engine::Edition andesClassic;
extern const engine::Edition europeClassic;

// The present-day editions, written by scripts/editions/generate.js from
// maintained datasets: the member and observer states of the United Nations
// in each program's region.
extern const engine::Edition africaToday;
extern const engine::Edition monsoonToday;
extern const engine::Edition andesToday;
extern const engine::Edition europeToday;

}  // namespace editions
