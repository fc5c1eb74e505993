#pragma once

#include "console/clock.h"
#include "console/display.h"
#include "console/keyboard.h"
#include "console/program_end.h"
#include "console/random.h"
#include "console/text_screen.h"
#include "engine/screen_facts.h"

namespace engine {

// Everything the engine runs on, handed in from outside: a real terminal in
// the programs, scripted keys and a fixed clock in the tests. The engine
// draws into the screen and says what it means in the facts; the display
// shows both.
struct Platform {
  console::TextScreen& screen;
  ScreenFacts& facts;
  console::Display& display;
  console::Keyboard& keyboard;
  console::Clock& clock;
  console::RandomSource& random;
  console::ProgramEnd& programEnd;
};

}  // namespace engine
