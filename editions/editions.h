#pragma once

#include "engine/edition.h"

namespace editions {

extern const engine::Edition africa;
extern const engine::Edition monsoon;
extern const engine::Edition andes;
extern const engine::Edition europe;

}  // namespace editions
