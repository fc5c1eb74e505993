#pragma once

#include "engine/edition.h"

namespace editions {

extern const engine::Edition africa;
extern const engine::Edition monsoon;
extern const engine::Edition andes;
extern const engine::Edition europe;

// The present-day editions, written by scripts/editions/generate.js from
// maintained datasets: the member and observer states of the United Nations
// in each program's region.
extern const engine::Edition africaToday;
extern const engine::Edition monsoonToday;
extern const engine::Edition andesToday;
extern const engine::Edition europeToday;

}  // namespace editions
