/*
 * Reads a program's arguments against one table of options, and builds the usage lines and error
 * messages from the same table. parseArguments finds the row of each argument and lets its fields
 * decide whether it sets a value, a switch, a kind of question or a request. Once all are read,
 * checkedTogether judges the combination, since the order of options is free. The first problem
 * found ends the reading and comes back as a CommandLine with kWrongArgument, which
 * wrongArgumentText turns into a line with the fitting usage form.
 */
#include "programs/command_line.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "console/shown_name.h"
#include "engine/key_names.h"
#include "engine/learn_scheduler.h"
#include "engine/screen_keys.h"
#include "engine/typed_answer.h"
#include "programs/progress_texts.h"

namespace programs {

// Built on the first call and not changed afterwards, so pointers to its rows stay valid for the
// whole run. The fields of a row steer the parser: switchOn marks a switch, asks a kind of
// question, a valueName with kRunQuiz the number of --new, and what remains is a request. The
// order of the rows is also the order of the groups in the usage.
const std::vector<OptionRow>& optionTable() {
  static const std::vector<OptionRow> rows{
      {"-h", "--help", Request::kHelp, nullptr, "shows a short help and exits"},
      {nullptr, "--version", Request::kVersion, nullptr,
       "shows the version and the licence and exits"},
      {nullptr, "--today", Request::kRunQuiz, &RunOptions::today,
       "asks about the nations of today instead of those of the mid-1980s: the member and "
       "observer states of the United Nations in {today}"},
      {nullptr, "--summary", Request::kRunQuiz, &RunOptions::summary,
       "once {endKeys} has ended the quiz and the terminal is back as it was, prints the final "
       "score and the nations missed, with their capitals, on standard output"},
      {nullptr, "--learn", Request::kRunQuiz, &RunOptions::learn,
       "the learn mode: each day asks for the nations due, then for a few new ones, says when "
       "the day's lesson is done, keeps each nation's progress from run to run and shows it "
       "under the introduction; with --summary, the progress, the nations moved up, those met "
       "and when to come back follow the score"},
      {nullptr, "--new", Request::kRunQuiz, nullptr,
       "with --learn or --progress, at most N new nations a day, {fewestNewPerDay} to "
       "{mostNewPerDay} "
       "({newPerDay} without it)",
       "N"},
      {nullptr, "--map", Request::kRunQuiz, &RunOptions::map,
       "beside the screen, in a terminal of 80 columns or more, a map of the region as large "
       "as the window: after each answer the nation, its neighbours and its capital, in "
       "braille where the locale is UTF-8, in blocks on the Linux console and in letters "
       "otherwise"},
      {nullptr, "--reverse", Request::kRunQuiz, nullptr,
       "asks the nation of a capital instead (\"Of which nation is Bamako the capital "
       "(1-5)?\"): the options are the nation, two of its neighbours (for an island, or a "
       "nation with fewer, the nearest of its region), a nation from elsewhere in its region "
       "and \"None of the above\"",
       nullptr, engine::QuestionKind::kNationOf},
      {nullptr, "--where", Request::kRunQuiz, nullptr,
       "asks where a nation lies instead (\"Where is Mali? (1-5)\"): the map beside the "
       "screen (--map, which it implies, and which needs a terminal of 80 columns or more) "
       "marks five places of the region with the digits 1 to 5, the nation's and four near "
       "it, and each option says its place in words, its region and the nations beside it",
       nullptr, engine::QuestionKind::kWhereIs},
      {nullptr, "--type", Request::kRunQuiz, nullptr,
       "asks for the capital typed from memory instead (\"Type the capital of Mali, then "
       "Enter:\"): letter case, marks, blanks and punctuation aside, St. for Saint, and the "
       "capital's other names of the edition's years; one letter wrong, missing, added or two "
       "swapped in a name of {forgiven} letters or more is right too, and the verdict spells "
       "the name; after {tries} wrong answers in a row on a nation the verdict gives its "
       "capital and the quiz goes on to another",
       nullptr, engine::QuestionKind::kTypeCapital},
      {nullptr, "--progress", Request::kProgress, nullptr,
       "prints every nation with its capital, its state (known, learning, new), its interval "
       "and the day it is next due in the learn mode, those due first, and exits"},
      {nullptr, "--forget", Request::kForget, nullptr,
       "puts the learn mode's progress aside, in the same file with the day and .old added to "
       "its name, never over an earlier one, and exits"},
      {nullptr, "--import", Request::kImport, nullptr,
       "merges the learn mode's progress in FILE (saved by the learn page, or another "
       "machine's) into this drill's, nation by nation, the one answered later winning, says "
       "what changed, and exits; refused, with nothing changed, when FILE holds a nation "
       "answered after today, when most of its nations are not this drill's, or when the "
       "merge would hold more than a progress may",
       "FILE"},
      {nullptr, "--force", Request::kRunQuiz, &RunOptions::force,
       "with --import, merges FILE even when most of its nations are not this drill's, as in "
       "another drill's progress: they are kept as nations this drill does not hold"},
  };
  return rows;
}

// Fills the placeholders from the constants the engine itself uses, so the help cannot drift from
// the rules.
std::string optionMeaning(const OptionRow& row, const Program& program) {
  std::string meaning = row.meaning;
  const std::pair<std::string, std::string> values[] = {
      {"{today}", program.todayRegion},
      {"{newPerDay}", std::to_string(engine::learn_rules::kDefaultNewPerDay)},
      {"{fewestNewPerDay}", std::to_string(engine::learn_rules::kFewestNewPerDay)},
      {"{mostNewPerDay}", std::to_string(engine::learn_rules::kMostNewPerDay)},
      {"{forgiven}", std::to_string(engine::kShortestForgivenName)},
      {"{tries}", std::to_string(engine::kTypedTries)},
      {"{endKeys}", engine::meaningKeyNames(engine::kScreenKeys, engine::KeyMeaning::kEnd)},
  };
  for (const auto& [placeholder, value] : values) {
    // The braces belong to the search text, so {newPerDay} is not found inside {fewestNewPerDay}.
    // Only the first occurrence is replaced: a meaning may hold each placeholder once.
    if (const std::size_t at = meaning.find(placeholder); at != std::string::npos) {
      meaning.replace(at, placeholder.size(), value);
    }
  }
  return meaning;
}

// The name of the value is tested for nullptr because a std::string cannot be built from one. The
// result also serves as a key: goesWithProgress looks options up by this form.
std::string optionForm(const OptionRow& row) {
  return std::string(row.longName) +
         (row.valueName != nullptr ? std::string(" ") + row.valueName : "");
}

namespace {

// Matches whole names only: "--new=5" or a shortened "--sum" finds nothing. The pointer returned
// is into the static table, and nullptr means an unknown argument.
const OptionRow* findOption(const std::string& argument) {
  for (const OptionRow& row : optionTable()) {
    if ((row.shortName != nullptr && argument == row.shortName) || argument == row.longName) {
      return &row;
    }
  }
  return nullptr;
}

// The values stand in the order of CommandLine's fields. The options are left at their defaults,
// so nothing read before the problem is carried along.
CommandLine wrong(std::string problem, bool progressForm = false) {
  return {Request::kWrongArgument, {}, std::move(problem), {}, progressForm};
}

// An argument as a message shows it: quoted, made printable, and cut when
// long (a stray paste).
constexpr std::size_t kShownArgumentBytes = 40;
// The cut comes before shownName, so the dots become part of what is shown. An argument of 40
// bytes stays whole; one of 41 keeps its first 40 and gains "...".
std::string shownArgument(const std::string& argument) {
  if (argument.size() <= kShownArgumentBytes) return console::shownName(argument);
  return console::shownName(argument.substr(0, kShownArgumentBytes) + "...");
}

// The option that asks a kind of question, or nullptr for the drill's own.
const OptionRow* optionAsking(engine::QuestionKind kind) {
  for (const OptionRow& row : optionTable()) {
    // Rows that ask no kind also hold kCapitalOf, so without asksAKind the drill's own kind would
    // match the first row of the table.
    if (row.asks == kind && asksAKind(row)) return &row;
  }
  return nullptr;
}

// Help and version are requests too but do not count here, which is why checkedTogether lets most
// switches stand beside them.
bool asksForProgress(const OptionRow& row) {
  return row.request == Request::kProgress || row.request == Request::kForget ||
         row.request == Request::kImport;
}

// The switches of the usage's progress form alone: --force, which only an
// import takes.
bool onlyWithImport(const OptionRow& row) {
  return row.switchOn == &RunOptions::force;
}

// Whether an option of the run goes with a progress request: those of the
// usage's progress form, --new with --progress, whose counts it sets, and
// --force with --import.
bool goesWithProgress(const OptionRow& row, Request request) {
  // Only --new has both a value and kRunQuiz; --import has a value but a request of its own. It is
  // settled here because the progress usage does not list it.
  if (row.valueName != nullptr && row.request == Request::kRunQuiz) {
    return request == Request::kProgress;
  }
  if (onlyWithImport(row)) return request == Request::kImport;
  const auto groups = progressUsageGroups();
  // The last group holds the requests themselves and is left out; it is always pushed, so end() -
  // 1 is valid. Taking the rest from the usage keeps check and text in step: --summary stands in
  // no group there, so "--summary --progress" is refused.
  return std::any_of(groups.begin(), groups.end() - 1, [&](const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), optionForm(row)) != names.end();
  });
}

// What the options read together say against each other: a switch that
// does not go with the progress request, --new without the learn mode,
// --force without an import. The command line as it is when nothing does.
CommandLine checkedTogether(CommandLine commandLine, const OptionRow* requested,
                            const std::vector<const OptionRow*>& runOptions) {
  // Only the progress requests are strict about their company: "--help --summary" passes this
  // test.
  if (requested != nullptr && asksForProgress(*requested)) {
    for (const OptionRow* row : runOptions) {
      if (!goesWithProgress(*row, requested->request)) {
        return wrong(std::string(row->longName) + " does not go with " + requested->longName, true);
      }
    }
  }
  // Zero means --new was not given. The test of the request lets "--new 5 --progress" through,
  // where no --learn is needed.
  if (commandLine.options.newPerDay != 0 && !commandLine.options.learn &&
      commandLine.request == Request::kRunQuiz) {
    return wrong("--new goes with --learn");
  }
  // --force with --progress or --forget has already been refused above, so this catches it in a
  // plain run and beside --help or --version.
  if (commandLine.options.force && commandLine.request != Request::kImport) {
    return wrong("--force goes with --import", commandLine.request != Request::kRunQuiz);
  }
  // Where a nation lies is asked on the map.
  if (commandLine.options.kind == engine::QuestionKind::kWhereIs) commandLine.options.map = true;
  // The map implied by --where is set after the checks and adds no row to runOptions. So "--where
  // --progress" is accepted, although --map given by name is refused there.
  return commandLine;
}

}  // namespace

// "--" ends the options, as with every program: what follows it is no
// option, and these programs take nothing else.
CommandLine parseArguments(const std::vector<std::string>& arguments) {
  CommandLine commandLine;
  // The one request instead of the quiz, if any; the options of the run are gathered apart, so
  // that the two can be held against each other at the end.
  const OptionRow* requested = nullptr;
  std::vector<const OptionRow*> runOptions;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") {
      // A "--" at the very end is harmless, but even a known option after it is an unexpected
      // argument.
      if (i + 1 < arguments.size()) {
        return wrong("unexpected argument " + shownArgument(arguments[i + 1]) + " after --");
      }
      break;
    }
    const OptionRow* row = findOption(argument);
    if (row == nullptr) return wrong("unknown argument " + shownArgument(argument));
    std::string value;
    if (row->valueName != nullptr) {
      if (i + 1 == arguments.size()) {
        return wrong(argument + " needs " + row->valueName + " after it");
      }
      // The next argument is taken as it stands, dashes and all: "--import --today" reads FILE as
      // "--today". Moving i on keeps the loop from reading the value again as an option.
      value = arguments[++i];
    }
    // Must come before the branches below: --new has neither a switch nor a kind, so it would end
    // up as a request. When it is given twice, the later number holds.
    if (row->request == Request::kRunQuiz && row->valueName != nullptr) {
      const std::optional<int> newPerDay = engine::parseNewPerDay(value);
      if (!newPerDay) {
        return wrong(argument + " takes " + newPerDayRangeText() + ", not " + shownArgument(value));
      }
      commandLine.options.newPerDay = *newPerDay;
      runOptions.push_back(row);
    } else if (row->switchOn != nullptr) {
      // The row names the member of RunOptions to set, so a new switch needs a field and a row but
      // no branch here. Repeating a switch changes nothing.
      commandLine.options.*(row->switchOn) = true;
      runOptions.push_back(row);
    } else if (asksAKind(*row)) {
      // One kind of question a run: the nation of a capital shown on the
      // map, or its nation typed, would be other kinds again.
      engine::QuestionKind& kind = commandLine.options.kind;
      // kCapitalOf stands for no kind chosen yet, and the same kind may be repeated. "--where
      // --type" fails with "--type does not go with --where"; optionAsking finds a row there,
      // since the kind was itself taken from one.
      if (kind != engine::QuestionKind::kCapitalOf && kind != row->asks) {
        return wrong(argument + " does not go with " + optionAsking(kind)->longName);
      }
      kind = row->asks;
      runOptions.push_back(row);
    } else if (requested != nullptr) {
      // Even the same request twice is refused, as in "--help --help".
      return wrong("too many arguments");
    } else {
      requested = row;
      commandLine.request = row->request;
      // Empty for each request but --import, the only one that reaches this branch with a value.
      commandLine.importFile = value;
    }
  }
  // Left to the end because "--new 5 --learn" is as good as "--learn --new 5": no pair can be
  // judged while options are still being read.
  return checkedTogether(std::move(commandLine), requested, runOptions);
}

namespace {

std::vector<std::string> namesOf(const OptionRow& row) {
  std::vector<std::string> names;
  if (row.shortName != nullptr) names.emplace_back(row.shortName);
  names.emplace_back(optionForm(row));
  return names;
}

// Joins the names of a group with bars and puts each group in square brackets, except the last,
// which takes the given pair. The groups {"--today"} and {"-h", "--help"} with "[" and "]" give "
// [--today] [-h | --help]" after the program's name.
std::string formLine(const Program& program, const std::vector<std::vector<std::string>>& groups,
                     const char* open, const char* close) {
  std::string line = program.name;
  for (std::size_t i = 0; i < groups.size(); ++i) {
    std::string names;
    for (const std::string& name : groups[i]) names += (names.empty() ? "" : " | ") + name;
    const bool last = i + 1 == groups.size();
    line += std::string(" ") + (last ? open : "[") + names + (last ? close : "]");
  }
  return line;
}

// The options that ask a kind of question, as one group: a run asks one.
std::vector<std::string> kindGroup() {
  std::vector<std::string> names;
  for (const OptionRow& row : optionTable()) {
    if (asksAKind(row)) names.push_back(optionForm(row));
  }
  return names;
}

}  // namespace

// Gives each switch a group of its own and gathers help and version into one, since only one
// request may be given.
std::vector<std::vector<std::string>> usageGroups() {
  std::vector<std::vector<std::string>> groups;
  std::vector<std::string> requests;
  bool kindsPlaced = false;
  for (const OptionRow& row : optionTable()) {
    // These belong to the progress form and would mislead in the quiz's.
    if (asksForProgress(row) || onlyWithImport(row)) continue;
    if (asksAKind(row)) {
      // The first row that asks a kind brings in the group of all kinds, in its place in the
      // table; the later ones are passed over, so the group appears once.
      if (!kindsPlaced) groups.push_back(kindGroup());
      kindsPlaced = true;
      continue;
    }
    const std::vector<std::string> names = namesOf(row);
    // The reference into groups holds only until the vector grows again, so it is used at once, on
    // the next line.
    auto& into = row.request == Request::kRunQuiz ? groups.emplace_back() : requests;
    into.insert(into.end(), names.begin(), names.end());
  }
  if (!requests.empty()) groups.push_back(requests);
  return groups;
}

// The requests are gathered while the table is walked and pushed last, whatever their place in it.
// Both formLine, for the braces, and goesWithProgress, which skips the last group, depend on that
// order.
std::vector<std::vector<std::string>> progressUsageGroups() {
  std::vector<std::vector<std::string>> groups;
  std::vector<std::string> requests;
  for (const OptionRow& row : optionTable()) {
    // An option listed here is thereby accepted beside a progress request, because
    // goesWithProgress reads these groups; only --force is held to --import before they are
    // consulted.
    if (row.switchOn == &RunOptions::today || onlyWithImport(row)) groups.push_back(namesOf(row));
    // Each kind keeps its own progress.
    if (row.switchOn == &RunOptions::today) groups.push_back(kindGroup());
    if (!asksForProgress(row)) continue;
    const std::vector<std::string> names = namesOf(row);
    requests.insert(requests.end(), names.begin(), names.end());
  }
  groups.push_back(requests);
  return groups;
}

std::string usageLine(const Program& program) {
  return formLine(program, usageGroups(), "[", "]");
}

// Braces where the other form has brackets: here one of the requests must be given, while a quiz
// runs without any.
std::string progressUsageLine(const Program& program) {
  return formLine(program, progressUsageGroups(), "{", "}");
}

// Expects a command line that parsing refused, as the problem is empty otherwise. For "--new 5"
// alone the line starts "africa: --new goes with --learn; usage: africa [--today]" in a program
// named africa.
std::string wrongArgumentText(const Program& program, const CommandLine& commandLine) {
  return std::string(program.name) + ": " + commandLine.problem + "; usage: " +
         (commandLine.progressForm ? progressUsageLine(program) : usageLine(program)) + "\n";
}

}  // namespace programs
