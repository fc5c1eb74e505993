#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "editions/catalogue.h"
#include "engine/edition.h"
#include "engine/question_kind.h"

// What a program says about itself, and what its arguments ask for: pure
// texts, with nothing of the terminal the program runs in.

namespace programs {

using editions::Program;

enum class Request { kRunQuiz, kHelp, kVersion, kProgress, kForget, kImport, kWrongArgument };

// How the quiz runs, as its options set it.
struct RunOptions {
  bool today = false;    // the present-day edition
  bool summary = false;  // the score and the nations missed, after the quiz
  bool learn = false;    // the learn mode, with the progress kept between runs
  bool map = false;      // the region's map beside the screen, where there is room
  int newPerDay = 0;     // --new N: new nations a day in the learn mode; 0 when not given
  bool force = false;    // --force with --import: a copy of another drill's nations all the same
  // The kind of question: --reverse, --where (which implies --map) or --type,
  // at most one of them; the capital of a nation without.
  engine::QuestionKind kind = engine::QuestionKind::kCapitalOf;

  // The edition's years, as --today chose them.
  engine::Era era() const { return today ? engine::Era::kToday : engine::Era::kClassic; }
};

// The options a program takes, one row each. An option either asks for
// something instead of the quiz (help, version: at most one of these) or
// switches on something in the run, or asks a kind of question; the run's
// switches go with any of the others, and a run asks one kind.
struct OptionRow {
  const char* shortName = nullptr;       // "-h", or nullptr
  const char* longName = nullptr;        // "--help"
  Request request = Request::kRunQuiz;   // kRunQuiz for a switch of the run
  bool RunOptions::*switchOn = nullptr;  // what a switch of the run turns on, else nullptr
  const char* meaning = nullptr;         // for --help and the manual page; see optionMeaning
  const char* valueName = nullptr;       // "N" for an option followed by a value, else nullptr
  // The kind of question a run with it asks; the capital of a nation for an
  // option that asks no kind.
  engine::QuestionKind asks = engine::QuestionKind::kCapitalOf;
};
const std::vector<OptionRow>& optionTable();

// Whether an option asks a kind of question other than the drill's own.
inline bool asksAKind(const OptionRow& row) {
  return row.asks != engine::QuestionKind::kCapitalOf;
}

// "--new N": the option as the usage shows it.
std::string optionForm(const OptionRow& row);

// What an option does in `program`: its meaning, with "{today}" standing
// for the region of the program's present-day edition.
std::string optionMeaning(const OptionRow& row, const Program& program);

struct CommandLine {
  Request request = Request::kRunQuiz;
  RunOptions options;
  std::string problem;        // what is wrong, for kWrongArgument
  std::string importFile;     // for kImport
  bool progressForm = false;  // kWrongArgument outside the usage's progress form
};

// No arguments runs the quiz; see optionTable and the usage's two forms for
// the rest. An option with a value takes the next argument; "--" ends the
// options.
CommandLine parseArguments(const std::vector<std::string>& arguments);

// The forms the usage shows, one per group of options, each a list of the
// names that may stand there: {"--today"}, {"--summary"}, {"--learn"},
// {"--new N"}, {"--map"}, {"--reverse", "--where", "--type"}, {"-h",
// "--help", "--version"}.
std::vector<std::vector<std::string>> usageGroups();
// The second form, for the learn mode's progress, each kind's its own:
// {"--today"}, {"--reverse", "--where", "--type"}, {"--force"},
// {"--progress", "--forget", "--import FILE"}.
std::vector<std::vector<std::string>> progressUsageGroups();

// "africa [--today] [--summary] [--learn] [--new N] [--map] [--reverse |
// --where | --type] [-h | --help | --version]"
std::string usageLine(const Program& program);
// "africa [--today] [--reverse | --where | --type] [--force] {--progress |
// --forget | --import FILE}"
std::string progressUsageLine(const Program& program);

// "africa (geovanta) 1.0.0", then the copyright notice and the licence lines.
std::string versionText(const Program& program);

// "Copyright (c) 2026 The geovanta developers", as LICENSE has it.
const char* copyrightNotice();
// What follows the copyright notice in --version and the manual pages.
const std::vector<const char*>& licenceLines();

// The one line on standard error for a wrong argument.
std::string wrongArgumentText(const Program& program, const CommandLine& commandLine);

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
