#pragma once

#include <string>
#include <vector>

#include "editions/catalogue.h"
#include "engine/edition.h"
#include "engine/question_kind.h"

// What a program's arguments ask for, by its one table of options: pure,
// with nothing of the terminal the program runs in. What it says about
// itself (its help and version) is in programs/help_text.h.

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

// The one line on standard error for a wrong argument.
std::string wrongArgumentText(const Program& program, const CommandLine& commandLine);

}  // namespace programs
