#pragma once

#include "engine/edition.h"

namespace web {

// The learn page's own calls into the drill's module (web/learn_page.cpp),
// about the edition it learns: set once, before the first run.
void learnPageOf(const engine::Edition& edition);

}  // namespace web
