#pragma once

// The editions of the catalogue's programs, declared by the build from
// editions/catalogue.json: for each program <name>, its classic edition
// <name>Classic, the nations of the mid-1980s as the program first had
// them, and its present-day edition <name>Today, written by
// scripts/editions/generate.js from maintained datasets: the member and
// observer states of the United Nations in the program's region.

#include "editions/edition_declarations.h"  // IWYU pragma: export
