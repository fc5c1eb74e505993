#include "terminal/run_program.h"

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "console/calendar.h"
#include "console/clock.h"
#include "console/random.h"
#include "console/text_screen.h"
#include "editions/maps/edition_map.h"
#include "engine/quiz.h"
#include "programs/command_line.h"
#include "programs/help_text.h"
#include "programs/progress_texts.h"
#include "programs/summary.h"
#include "storage/progress_file.h"
#include "terminal/map_picture.h"
#include "terminal/terminal.h"

namespace terminal {

using editions::Program;
using programs::CommandLine;
using programs::helpText;
using programs::parseArguments;
using programs::Request;
using programs::summaryText;
using programs::versionText;
using programs::wrongArgumentText;

namespace {

// Text for standard output; a failure to write it is a failure.
int printed(const std::string& text, const char* name) {
  std::fputs(text.c_str(), stdout);
  if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
    std::fprintf(stderr, "%s: cannot write to standard output\n", name);
    return 1;
  }
  return 0;
}

// With the summary asked for and standard output redirected (to a file, a
// pipe), the quiz is shown on the controlling terminal, and the summary
// goes where standard output went. Nothing to do otherwise.
class SummaryRedirect {
 public:
  // False, having said why, when there is no terminal to show the quiz on.
  bool takeTerminal(const char* name) {
    if (isatty(STDOUT_FILENO) != 0) return true;
    const int terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (terminal < 0) {
      std::fprintf(stderr,
                   "%s: the summary goes to standard output, which is not a terminal; the quiz "
                   "then needs a controlling terminal (/dev/tty), and there is none\n",
                   name);
      return false;
    }
    summary_ = fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 0);
    dup2(terminal, STDOUT_FILENO);
    close(terminal);
    return summary_ >= 0;
  }

  // Standard output back where it went, for the summary.
  void giveBack() {
    if (summary_ < 0) return;
    std::fflush(stdout);
    dup2(summary_, STDOUT_FILENO);
    close(summary_);
    summary_ = -1;
  }

 private:
  int summary_ = -1;
};

// The progress file of the drill played, each kind of question's its own,
// where the environment puts it.
storage::ProgressLocation progressLocation(const Program& program,
                                           const programs::RunOptions& options) {
  return storage::progressLocation(
      storage::progressFileName(program.name, options.era(), options.kind),
      std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

// The columns of the terminal the quiz is to be shown on: standard output's,
// or the controlling terminal's when that is redirected; nothing when
// neither tells (the opening of the terminal then says what is wrong).
std::optional<int> terminalColumns() {
  winsize size{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) return size.ws_col;
  const int terminal = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (terminal < 0) return std::nullopt;
  const bool told = ioctl(terminal, TIOCGWINSZ, &size) == 0;
  close(terminal);
  if (!told) return std::nullopt;
  return size.ws_col;
}

// Where a nation lies is asked on the map, which needs its room beside the
// screen: a terminal narrower stops the program before anything is
// changed, having said so.
bool hasRoomToAsk(const Program& program, engine::QuestionKind kind) {
  constexpr int kColumns = kPanelFirstColumn - 1 + kLeastPanelColumns;
  if (kind != engine::QuestionKind::kWhereIs) return true;
  const std::optional<int> columns = terminalColumns();
  if (!columns || *columns == 0 || *columns >= kColumns) return true;
  std::fprintf(stderr,
               "%s: --where asks on the map beside the screen, which needs a terminal of %d "
               "columns or more; this one has %d\n",
               program.name, kColumns, *columns);
  return false;
}

// Progress that cannot be read, or is not to be used, stops the program
// before it starts, and the file is left as it is. Only a file whose text
// is wrong is put right by putting it aside.
void sayUnreadable(const Program& program, const storage::ProgressFile& file,
                   const std::string& problem) {
  if (file.textIsWrong()) {
    std::fprintf(stderr,
                 "%s: cannot read the learn mode's progress in %s; the file is left as it is (%s "
                 "--forget puts it aside)\n",
                 program.name, problem.c_str(), program.name);
  } else {
    std::fprintf(stderr, "%s: cannot use the learn mode's progress: %s\n", program.name,
                 problem.c_str());
  }
}

// The learner's day, when the progress can hold it: a clock before 1970 or
// after 9999 is refused, having said so, rather than stored wrongly.
std::optional<int> learnerToday(const Program& program) {
  console::SystemClock clock;
  const int today = clock.localDay();
  if (console::isStoredDay(today)) return today;
  std::fprintf(stderr, "%s: %s\n", program.name, programs::clockOutsideText(today).c_str());
  return std::nullopt;
}

int showProgress(const Program& program, const engine::Edition& played,
                 const storage::ProgressLocation& location, int newPerDay) {
  storage::ProgressFile file(location, played);
  std::vector<std::string> warnings;
  const auto stored = file.inspect(warnings);
  if (!stored) {
    sayUnreadable(program, file, file.lastProblem());
    return 1;
  }
  for (const std::string& warning : warnings) {
    std::fprintf(stderr,
                 "%s: warning: %s; others may have changed the progress shown, and the learn "
                 "mode does not use it\n",
                 program.name, warning.c_str());
  }
  if (!file.note().empty())
    std::fprintf(stderr, "%s: note: %s\n", program.name, file.note().c_str());
  const auto today = learnerToday(program);
  if (!today) return 1;
  const std::string keptIn = location.file.empty()
                                 ? "Not kept: " + location.problem + "."
                                 : "Kept in " + storage::shownPath(location.file) + ".";
  const engine::ProgressCounts counts = engine::countProgress(
      stored->nations, *today, engine::newPerDayOf(stored->newPerDay, newPerDay));
  return printed(programs::progressTable(played, *stored, counts, *today, keptIn), program.name);
}

// What a step on the progress file says: on standard output when it went
// well, on standard error with status 1 when not.
int told(const Program& program, const storage::FileOutcome& outcome) {
  if (!outcome.ok) {
    std::fprintf(stderr, "%s: %s\n", program.name, outcome.message.c_str());
    return 1;
  }
  return printed(std::string(program.name) + ": " + outcome.message + "\n", program.name);
}

int forget(const Program& program, const storage::ProgressLocation& location) {
  const auto today = learnerToday(program);
  if (!today) return 1;
  return told(program, storage::forgetProgress(location, *today));
}

int import(const Program& program, const CommandLine& commandLine) {
  const auto today = learnerToday(program);
  if (!today) return 1;
  return told(program,
              storage::importProgress(progressLocation(program, commandLine.options),
                                      program.edition(commandLine.options.era()),
                                      commandLine.importFile, {*today, commandLine.options.force}));
}

// What follows a quiz once the terminal is back: the summary when asked
// for, and what the progress file has to say of its saves. The exit status.
int afterQuiz(const Program& program, const programs::RunOptions& options,
              const engine::Edition& played, const engine::RunResult& result,
              const storage::ProgressFile* progressFile, int today) {
  int status = 0;
  if (options.summary) {
    std::string summary = summaryText(played, result, options.kind);
    if (progressFile) summary += programs::learnSummaryText(played, result, today);
    status = printed(summary, program.name);
  }
  if (!progressFile) return status;
  if (!progressFile->note().empty()) {
    std::fprintf(stderr, "%s: note: %s\n", program.name, progressFile->note().c_str());
  }
  if (!progressFile->unsynced().empty()) {
    std::fprintf(stderr, "%s: progress was saved, but may not outlast a crash of the system: %s\n",
                 program.name, progressFile->unsynced().c_str());
    status = 1;
  }
  if (!progressFile->unsaved().empty()) {
    std::fprintf(stderr, "%s: progress was not saved: %s\n", program.name,
                 progressFile->unsaved().c_str());
    status = 1;
  }
  return status;
}

// The quiz in the terminal, with its progress in the learn mode, which is
// read before the quiz takes the terminal.
int runQuiz(const Program& program, const programs::RunOptions& options) {
  const engine::Edition& played = program.edition(options.era());
  const engine::QuestionKind kind = options.kind;
  if (!hasRoomToAsk(program, kind)) return 1;

  std::optional<storage::ProgressFile> progressFile;
  engine::ProgressStore::Loaded loaded;
  if (options.learn) {
    if (!learnerToday(program)) return 1;
    progressFile.emplace(progressLocation(program, options), played);
    loaded = progressFile->load();
    if (!loaded.readable) {
      sayUnreadable(program, *progressFile, loaded.problem);
      return 1;
    }
  }

  SummaryRedirect redirect;
  if (options.summary && !redirect.takeTerminal(program.name)) return 1;
  console::TextScreen screen;
  std::string error;
  if (options.map) Terminal::takeLocaleCharacters();
  engine::ScreenFacts facts;
  auto tty = Terminal::open(screen, error);
  if (!tty) {
    std::fprintf(stderr, "%s: %s\n", program.name, error.c_str());
    return 1;
  }
  if (options.map) {
    if (const auto* map = editions::maps::findMap(program.name, options.era())) {
      tty->showMap(*map, facts);
    }
  }
  console::SystemClock clock;
  console::LinearCongruential generator;
  engine::Platform platform{screen, facts, *tty, *tty, clock, generator, *tty};
  const engine::Atlas& atlas = program.atlas(options.era());
  engine::RunResult result;
  try {
    const int newPerDay = engine::newPerDayOf(loaded.newPerDay, options.newPerDay);
    result = progressFile ? engine::learnQuiz(played, atlas, platform, *progressFile,
                                              loaded.progress, newPerDay, kind)
                          : engine::runQuiz(played, atlas, platform, kind);
  } catch (const TerminalLost&) {
    return 1;  // the terminal put back as far as it can be; nobody to tell
  }
  tty.reset();
  redirect.giveBack();
  return afterQuiz(program, options, played, result, progressFile ? &*progressFile : nullptr,
                   clock.localDay());
}

}  // namespace

int runProgram(int argc, const char* const* argv, const Program& program) {
  const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
  const CommandLine commandLine = parseArguments(arguments);
  const programs::RunOptions& options = commandLine.options;
  switch (commandLine.request) {
    case Request::kHelp:
      return printed(helpText(program, *program.classic), program.name);
    case Request::kVersion:
      return printed(versionText(program), program.name);
    case Request::kWrongArgument:
      std::fputs(wrongArgumentText(program, commandLine).c_str(), stderr);
      return 2;
    case Request::kProgress:
      return showProgress(program, program.edition(options.era()),
                          progressLocation(program, options), options.newPerDay);
    case Request::kForget:
      return forget(program, progressLocation(program, options));
    case Request::kImport:
      return import(program, commandLine);
    case Request::kRunQuiz:
      break;
  }
  return runQuiz(program, options);
}

}  // namespace terminal
