#pragma once

// What a program says about itself: its help, its version, and the parts
// of them the manual pages take too, built from the table of options, the
// keys' table and the learn mode's rules. Pure texts, with nothing of the
// terminal the program runs in.

#include <string>
#include <string_view>
#include <vector>

#include "editions/catalogue.h"
#include "engine/edition.h"
#include "programs/command_line.h"

namespace programs {

// "africa (geovanta) 1.0.0", then the copyright notice and the licence lines.
std::string versionText(const Program& program);

// "Copyright (c) 2026 The geovanta developers", as LICENSE has it.
const char* copyrightNotice();
// What follows the copyright notice in --version and the manual pages.
const std::vector<const char*>& licenceLines();

// What --help prints.
std::string helpText(const Program& program, const engine::Edition& edition);

// Where the learn mode keeps a program's progress, each kind's apart, for
// the help and the manual page: "~/.local/state/geovanta/africa.progress"
// and so on.
std::string progressPlaces(const Program& program);
// How the learn mode works and where its progress lives, as a paragraph.
std::string learnModeText(const Program& program);

// The parts of the help, also used by the manual page.
std::string todayDataNotice();  // sources and licences of the present-day data
std::string mapDataNotice();    // those of the maps' shapes
// What the classic tables of the mid-1980s are: as first drawn up,
// corrected where they were wrong for their own years.
const char* classicTablesNote();
std::string oneLineSummary(const Program& program, const engine::Edition& edition);
// The keys of engine/screen_keys.h as the help and the manual list them,
// a row each: "1 to 5", "answers the question with that option".
struct KeyHelp {
  std::string key;
  std::string_view action;
};
const std::vector<KeyHelp>& keyHelp();
// The keys of the typed kind's question (engine::kTypedScreenKeys), its
// other screens' being the drill's.
const std::vector<KeyHelp>& typedKeyHelp();
// The kinds of question, as a paragraph of the help and the manual.
std::string kindsText();
// The help's list of keys: names and what they do, the names on a line of
// their own when too long to stand beside it.
std::string keyList(const std::vector<KeyHelp>& keys);
struct StatusHelp {
  int status;
  std::string meaning;
};
const std::vector<StatusHelp>& exitStatusHelp();

}  // namespace programs
