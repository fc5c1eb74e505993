#include "programs/command_line.h"

#include <algorithm>
#include <optional>

#include "console/clock.h"
#include "console/shown_name.h"
#include "console/word_wrap.h"
#include "editions/today_sources.h"
#include "engine/key_names.h"
#include "engine/learn_scheduler.h"
#include "engine/screen_keys.h"
#include "engine/typed_answer.h"
#include "programs/progress_texts.h"

#ifndef GEOVANTA_VERSION
#error "GEOVANTA_VERSION must be defined by the build"
#endif

namespace programs {

namespace {

// The width the help and the version are written for.
constexpr std::size_t kHelpWidth = 76;

}  // namespace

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
    if (const std::size_t at = meaning.find(placeholder); at != std::string::npos) {
      meaning.replace(at, placeholder.size(), value);
    }
  }
  return meaning;
}

std::string optionForm(const OptionRow& row) {
  return std::string(row.longName) +
         (row.valueName != nullptr ? std::string(" ") + row.valueName : "");
}

namespace {

const OptionRow* findOption(const std::string& argument) {
  for (const OptionRow& row : optionTable()) {
    if ((row.shortName != nullptr && argument == row.shortName) || argument == row.longName) {
      return &row;
    }
  }
  return nullptr;
}

CommandLine wrong(std::string problem, bool progressForm = false) {
  return {Request::kWrongArgument, {}, std::move(problem), {}, progressForm};
}

// An argument as a message shows it: quoted, made printable, and cut when
// long (a stray paste).
constexpr std::size_t kShownArgumentBytes = 40;
std::string shownArgument(const std::string& argument) {
  if (argument.size() <= kShownArgumentBytes) return console::shownName(argument);
  return console::shownName(argument.substr(0, kShownArgumentBytes) + "...");
}

// The option that asks a kind of question, or nullptr for the drill's own.
const OptionRow* optionAsking(engine::QuestionKind kind) {
  for (const OptionRow& row : optionTable()) {
    if (row.asks == kind && asksAKind(row)) return &row;
  }
  return nullptr;
}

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
  if (row.valueName != nullptr && row.request == Request::kRunQuiz) {
    return request == Request::kProgress;
  }
  if (onlyWithImport(row)) return request == Request::kImport;
  const auto groups = progressUsageGroups();
  return std::any_of(groups.begin(), groups.end() - 1, [&](const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), optionForm(row)) != names.end();
  });
}

}  // namespace

// "--" ends the options, as with every program: what follows it is no
// option, and these programs take nothing else.
CommandLine parseArguments(const std::vector<std::string>& arguments) {
  CommandLine commandLine;
  const OptionRow* requested = nullptr;
  std::vector<const OptionRow*> runOptions;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--") {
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
      value = arguments[++i];
    }
    if (row->request == Request::kRunQuiz && row->valueName != nullptr) {
      const std::optional<int> newPerDay = engine::parseNewPerDay(value);
      if (!newPerDay) {
        return wrong(argument + " takes " + newPerDayRangeText() + ", not " + shownArgument(value));
      }
      commandLine.options.newPerDay = *newPerDay;
      runOptions.push_back(row);
    } else if (row->switchOn != nullptr) {
      commandLine.options.*(row->switchOn) = true;
      runOptions.push_back(row);
    } else if (asksAKind(*row)) {
      // One kind of question a run: the nation of a capital shown on the
      // map, or its nation typed, would be other kinds again.
      engine::QuestionKind& kind = commandLine.options.kind;
      if (kind != engine::QuestionKind::kCapitalOf && kind != row->asks) {
        return wrong(argument + " does not go with " + optionAsking(kind)->longName);
      }
      kind = row->asks;
      runOptions.push_back(row);
    } else if (requested != nullptr) {
      return wrong("too many arguments");
    } else {
      requested = row;
      commandLine.request = row->request;
      commandLine.importFile = value;
    }
  }
  if (requested != nullptr && asksForProgress(*requested)) {
    for (const OptionRow* row : runOptions) {
      if (!goesWithProgress(*row, requested->request)) {
        return wrong(std::string(row->longName) + " does not go with " + requested->longName, true);
      }
    }
  }
  if (commandLine.options.newPerDay != 0 && !commandLine.options.learn &&
      commandLine.request == Request::kRunQuiz) {
    return wrong("--new goes with --learn");
  }
  if (commandLine.options.force && commandLine.request != Request::kImport) {
    return wrong("--force goes with --import", commandLine.request != Request::kRunQuiz);
  }
  // Where a nation lies is asked on the map.
  if (commandLine.options.kind == engine::QuestionKind::kWhereIs) commandLine.options.map = true;
  return commandLine;
}

namespace {

std::vector<std::string> namesOf(const OptionRow& row) {
  std::vector<std::string> names;
  if (row.shortName != nullptr) names.emplace_back(row.shortName);
  names.emplace_back(optionForm(row));
  return names;
}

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

std::vector<std::vector<std::string>> usageGroups() {
  std::vector<std::vector<std::string>> groups;
  std::vector<std::string> requests;
  bool kindsPlaced = false;
  for (const OptionRow& row : optionTable()) {
    if (asksForProgress(row) || onlyWithImport(row)) continue;
    if (asksAKind(row)) {
      if (!kindsPlaced) groups.push_back(kindGroup());
      kindsPlaced = true;
      continue;
    }
    const std::vector<std::string> names = namesOf(row);
    auto& into = row.request == Request::kRunQuiz ? groups.emplace_back() : requests;
    into.insert(into.end(), names.begin(), names.end());
  }
  if (!requests.empty()) groups.push_back(requests);
  return groups;
}

std::vector<std::vector<std::string>> progressUsageGroups() {
  std::vector<std::vector<std::string>> groups;
  std::vector<std::string> requests;
  for (const OptionRow& row : optionTable()) {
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

std::string progressUsageLine(const Program& program) {
  return formLine(program, progressUsageGroups(), "{", "}");
}

std::string versionText(const Program& program) {
  std::string text = std::string(program.name) + " (geovanta) " + GEOVANTA_VERSION + "\n";
  text += std::string(copyrightNotice()) + "\n";
  for (const char* line : licenceLines()) text += std::string(line) + "\n";
  for (const std::string& line : console::wrapWords(mapDataNotice(), kHelpWidth)) {
    text += line + "\n";
  }
  return text;
}

const char* copyrightNotice() {
  return "Copyright (c) 2026 The geovanta developers";
}

const std::vector<const char*>& licenceLines() {
  static const std::vector<const char*> lines{
      "Licence: MIT <https://spdx.org/licenses/MIT.html>",
      "This is free software: you are free to change and redistribute it.",
      "There is NO WARRANTY, to the extent permitted by law.",
  };
  return lines;
}

std::string todayDataNotice() {
  return "The present-day edition (--today) is made from data: nations and capitals from " +
         std::string(editions::today_sources::kNations) + "; cities from " +
         std::string(editions::today_sources::kCities) + ".";
}

std::string mapDataNotice() {
  return "The maps (--map) are made from " + std::string(editions::today_sources::kMapShapes) + ".";
}

std::string progressPlaces(const Program& program) {
  using engine::Era;
  using engine::QuestionKind;
  const std::string name = program.name;
  return "$XDG_STATE_HOME/geovanta/" + name + ".progress (" +
         engine::drillName(name, Era::kToday, QuestionKind::kCapitalOf) + ".progress with --today, " +
         engine::drillName(name, Era::kClassic, QuestionKind::kNationOf) +
         ".progress with --reverse, " +
         engine::drillName(name, Era::kToday, QuestionKind::kTypeCapital) +
         ".progress with --today --type, and so on: each kind of question learns apart), or "
         "~/.local/state/geovanta/ when XDG_STATE_HOME is not set";
}

namespace {

// "2.5" for 250 per cent.
std::string timesOf(int percent) {
  std::string text = std::to_string(percent / 100);
  if (percent % 100 != 0) {
    text += "." + std::to_string(percent % 100 / 10) +
            (percent % 10 != 0 ? std::to_string(percent % 10) : "");
  }
  return text;
}

// The intervals of a nation answered right on time, from its first answer:
// "1, 2, 3, 5".
std::string onTimeIntervals(int count) {
  engine::NationProgress progress;
  std::string text;
  for (int i = 0; i < count; ++i) {
    const int day = progress.isNew() ? 0 : progress.due;
    progress = engine::changed(progress, {true, day, 0.5});
    text += (i == 0 ? "" : ", ") + std::to_string(progress.interval);
  }
  return text;
}

// How a nation met before and missed today is asked again in the run.
std::string learningStepsText() {
  namespace rules = engine::learn_rules;
  if (rules::kLearningSteps == 0) return "";
  return "; one met on an earlier day and missed today, once right again, comes back " +
         std::string(rules::kLearningSteps == 1
                         ? "once more"
                         : std::to_string(rules::kLearningSteps) + " more times") +
         " after " + std::to_string(rules::kQuestionsBeforeStep) +
         " other questions before the day's lesson is done";
}

}  // namespace

std::string learnModeText(const Program& program) {
  namespace rules = engine::learn_rules;
  const std::string name = program.name;
  return "With --learn each nation has an interval in days, a due day and the day it was last "
         "answered. A right answer at the first try makes a new nation, or one missed, due " +
         std::string(rules::kFirstInterval == 1
                         ? "the next day"
                         : "in " + std::to_string(rules::kFirstInterval) + " days") +
         "; after that the interval becomes the days waited since the last answer times " +
         timesOf(rules::kGrowthPercent) + ", rounded, never shorter than it was, so " +
         onTimeIntervals(6) +
         " days for answers on time. An answer on the day of the last one, or before the due "
         "day, counts only the days waited, so practice never makes an interval longer. Due days "
         "are spread by up to " +
         std::to_string(rules::kSpreadPercent) +
         " % either way, at least a day from intervals of " + std::to_string(rules::kSpreadFrom) +
         " days, never to an interval shorter than it was. A wrong answer makes the nation due "
         "again the same day, and it comes back "
         "after " +
         std::to_string(rules::kQuestionsBeforeComeback) + " other questions" +
         learningStepsText() + ". A nation is known once its interval is at least " +
         std::to_string(rules::kKnownInterval) +
         " days. Each day's lesson is the nations due, most overdue first, then new ones, up to " +
         std::to_string(rules::kDefaultNewPerDay) +
         " a day (--new N); the score panel shows how many due and new are left today and, once "
         "none is, that the day is done, with the next due day. The learner may then end or go "
         "on practising: practice goes round the nations met, those asked the fewest times in "
         "the run first, of them the most likely forgotten (the most days waited for their "
         "interval), then the one asked longest ago, never one of the last " +
         std::to_string(rules::kQuestionsBeforePractice) +
         " questions while another can be asked. The learner's day starts at " +
         std::to_string(console::kDayStartHour) +
         " a.m. local time. The progress is saved after every answer in " +
         progressPlaces(program) + ". " + name +
         " --forget puts it aside (to the same name with the day and .old added); " + name +
         " --import FILE merges a copy saved by the learn page or another machine.";
}

const char* classicTablesNote() {
  return "Without --today the nations are those of the mid-1980s, as their tables were first "
         "drawn up, corrected where they were wrong for their own years.";
}

std::string wrongArgumentText(const Program& program, const CommandLine& commandLine) {
  return std::string(program.name) + ": " + commandLine.problem + "; usage: " +
         (commandLine.progressForm ? progressUsageLine(program) : usageLine(program)) + "\n";
}

std::string oneLineSummary(const Program& program, const engine::Edition& edition) {
  return "drill on the capital cities of " + std::to_string(edition.nationCount()) +
         " nations of " + program.region;
}

const std::vector<KeyHelp>& keyHelp() {
  static const std::vector<KeyHelp> keys = [] {
    std::vector<KeyHelp> rows;
    for (const engine::ScreenKeyRow& row : engine::kScreenKeys) {
      rows.push_back({engine::keyNames(row.keys), engine::keysDo(row.screen, row.meaning)});
    }
    return rows;
  }();
  return keys;
}

const std::vector<KeyHelp>& typedKeyHelp() {
  static const std::vector<KeyHelp> keys = [] {
    std::vector<KeyHelp> rows;
    for (const engine::ScreenKeyRow& row : engine::kTypedScreenKeys) {
      if (row.screen != engine::KeyScreen::kQuestion) continue;
      rows.push_back({engine::takesTypedCharacters(row) ? std::string("any other character")
                                                        : engine::keyNames(row.keys),
                      engine::keysDo(row.screen, row.meaning)});
    }
    return rows;
  }();
  return keys;
}

std::string kindsText() {
  return "Besides the capital of a nation, the quiz asks in three other ways, one a run: the "
         "nation of a capital (--reverse), where a nation lies (--where) and the capital typed "
         "from memory (--type), each with the same screens' frame, score panel and learn mode, "
         "and the same keys where they apply. A wrong answer asks the same again, with other "
         "options in the first two; a typed answer wrong " +
         std::to_string(engine::kTypedTries) +
         " times in a row is given, and the quiz goes on. The answer typed shows on the "
         "screen in plain ASCII, as the screen writes every name: a letter typed with marks "
         "without them, a letter the tables spell out spelt out (ss for the German sharp s), "
         "and ? for a character of another script, which no capital holds.";
}

const std::vector<StatusHelp>& exitStatusHelp() {
  static const std::vector<StatusHelp> statuses{
      {0, "the quiz was ended with " +
              engine::meaningKeyNames(engine::kScreenKeys, engine::KeyMeaning::kEnd) +
              ", or help or the version was shown"},
      {1,
       "there is no usable terminal, or the terminal went away; or --where has fewer than 80 "
       "columns for its map; or the learn mode's progress cannot be read, was not saved or "
       "cannot be put aside"},
      {2, "a wrong argument was given"},
  };
  return statuses;
}

namespace {

// Words run into lines of the help's width, each after `indent`; the first
// line after `first` instead, when given.
std::string wrapped(const std::string& paragraph, std::size_t indent,
                    const std::string& first = "") {
  std::string text;
  for (const std::string& line : console::wrapWords(paragraph, kHelpWidth - indent)) {
    text += (text.empty() && !first.empty() ? first : std::string(indent, ' ')) + line + "\n";
  }
  return text;
}

// A form of the usage in lines of the help's width, broken between groups,
// each line after the first under the first group.
std::string usageLines(const std::string& prefix, const std::string& line) {
  const std::size_t firstGroup = line.find(' ') + 1;
  std::string text = prefix;
  std::size_t width = prefix.size();
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end =
        std::min({line.find(" [", at + 1), line.find(" {", at + 1), line.size()});
    const std::string part = line.substr(at, end - at);
    if (at > 0 && width + part.size() > kHelpWidth) {
      text += "\n" + std::string(prefix.size() + firstGroup - 1, ' ');
      width = prefix.size() + firstGroup - 1;
    }
    text += part;
    width += part.size();
    at = end;
  }
  return text + "\n";
}

}  // namespace

std::string keyList(const std::vector<KeyHelp>& keys) {
  std::string text;
  for (const KeyHelp& key : keys) {
    std::string names = "  " + key.key;
    if (names.size() >= 14) {
      text += names + "\n";  // too long to stand beside what the keys do
      names.clear();
    }
    names.resize(14, ' ');
    text += wrapped(std::string(key.action), 14, names);
  }
  return text;
}

std::string helpText(const Program& program, const engine::Edition& edition) {
  std::string text = usageLines("Usage: ", usageLine(program));
  text += usageLines("       ", progressUsageLine(program));
  std::string summary = oneLineSummary(program, edition);
  summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
  text += wrapped(summary +
                      ". Each question names a nation and offers five numbered answers; the "
                      "score panel after each answer shows the answers right so far. Needs a "
                      "terminal of at least 40 columns and 24 rows. " +
                      classicTablesNote(),
                  0);
  text += "\n";
  for (const OptionRow& row : optionTable()) {
    std::string names =
        "  " + std::string(row.shortName != nullptr ? row.shortName + std::string(", ") : "    ") +
        optionForm(row);
    if (names.size() >= 16) {
      text += names + "\n";  // too long to stand beside its meaning
      names.clear();
    }
    names.resize(16, ' ');
    text += wrapped(optionMeaning(row, program), 16, names);
  }
  text += "\n";
  text += wrapped(kindsText(), 0);
  text += "\nKeys:\n" + keyList(keyHelp());
  text += "\nAt a question of --type:\n" + keyList(typedKeyHelp());
  text += "\nExit status:\n";
  for (const StatusHelp& status : exitStatusHelp()) {
    text += wrapped(status.meaning, 5, "  " + std::to_string(status.status) + "  ");
  }
  text += "\nLearn mode:\n";
  text += wrapped(learnModeText(program), 2, "  ");
  text += '\n';
  text += wrapped(todayDataNotice(), 0);
  return text;
}

}  // namespace programs
