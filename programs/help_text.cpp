/*
 * Puts together the help and version texts of a program, along with the passages that the manual
 * page reuses. helpText stands at the top: it joins usage, options, keys, exit statuses and learn
 * mode, and runs the long paragraphs through wrapped. The paragraphs themselves come without line
 * breaks, so that another layout can be given to them elsewhere. Figures and key names are read
 * from the engine's constants and tables and follow a change there, but the wording round them has
 * to be changed by hand. The tables returned by reference are static locals, filled at the first
 * call and unchanged afterwards.
 */
#include "programs/help_text.h"

#include <algorithm>

#include "console/clock.h"
#include "console/word_wrap.h"
#include "editions/today_sources.h"
#include "engine/key_names.h"
#include "engine/learn_scheduler.h"
#include "engine/screen_keys.h"
#include "engine/typed_answer.h"

#ifndef GEOVANTA_VERSION
#error "GEOVANTA_VERSION must be defined by the build"
#endif

namespace programs {

namespace {

// The width the help and the version are written for.
constexpr std::size_t kHelpWidth = 76;

}  // namespace

// Ends with the notice on the map data, after the licence lines. The first lines are written out
// as they are, each with its newline.
std::string versionText(const Program& program) {
  std::string text = std::string(program.name) + " (geovanta) " + GEOVANTA_VERSION + "\n";
  text += std::string(copyrightNotice()) + "\n";
  for (const char* line : licenceLines()) text += std::string(line) + "\n";
  // This notice is one long sentence with the source's name in it, so its line breaks can't be set
  // by hand as those of the licence lines are.
  for (const std::string& line : console::wrapWords(mapDataNotice(), kHelpWidth)) {
    text += line + "\n";
  }
  return text;
}

const char* copyrightNotice() {
  return "Copyright (c) 2026 The geovanta developers";
}

const std::vector<const char*>& licenceLines() {
  // Static, because callers get a reference that must outlive the call.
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

// Only three file names are given as examples. They come from engine::drillName, the other words
// being fixed, so a new kind of question is covered by "and so on" and needs no change here.
std::string progressPlaces(const Program& program) {
  using engine::Era;
  using engine::QuestionKind;
  const std::string name = program.name;
  return "$XDG_STATE_HOME/geovanta/" + name + ".progress (" +
         engine::drillName(name, Era::kToday, QuestionKind::kCapitalOf) +
         ".progress with --today, " +
         engine::drillName(name, Era::kClassic, QuestionKind::kNationOf) +
         ".progress with --reverse, " +
         engine::drillName(name, Era::kToday, QuestionKind::kTypeCapital) +
         ".progress with --today --type, and so on: each kind of question learns apart), or "
         "~/.local/state/geovanta/ when XDG_STATE_HOME is not set";
}

namespace {

// "2.5" for 250 per cent.
std::string timesOf(int percent) {
  // Whole-number arithmetic, with at most two decimals and no trailing zero: 250 gives 2 and then
  // 5, "2.5"; 225 gives "2.25"; 205 gives "2.05", its tenths digit being 0; 300 has no remainder
  // and gives "3".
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
  // Runs the real scheduler rule on one made-up nation instead of keeping a written list, so the
  // example in the help agrees with what engine::changed does.
  engine::NationProgress progress;
  std::string text;
  for (int i = 0; i < count; ++i) {
    // A new nation has no due day yet, so its first answer falls on day 0. Each later answer is
    // given on the very day the one before made it due, which is what "on time" means in the text.
    const int day = progress.isNew() ? 0 : progress.due;
    progress = engine::changed(progress, {true, day, 0.5});
    text += (i == 0 ? "" : ", ") + std::to_string(progress.interval);
  }
  return text;
}

// How a nation met before and missed today is asked again in the run.
std::string learningStepsText() {
  namespace rules = engine::learn_rules;
  // The result continues a sentence of learnModeText, hence the leading semicolon and the missing
  // full stop. With no learning steps it is empty, and that sentence closes right after "other
  // questions".
  if (rules::kLearningSteps == 0) return "";
  return "; one met on an earlier day and missed today, once right again, comes back " +
         std::string(rules::kLearningSteps == 1
                         ? "once more"
                         : std::to_string(rules::kLearningSteps) + " more times") +
         " after " + std::to_string(rules::kQuestionsBeforeStep) +
         " other questions before the day's lesson is done";
}

}  // namespace

// One paragraph without line breaks, which the help wraps and the manual page escapes. The numbers
// come from engine::learn_rules, but the rules told in words, such as the rounding or the order of
// practice, are plain text and must be reworded when the scheduler changes.
std::string learnModeText(const Program& program) {
  namespace rules = engine::learn_rules;
  const std::string name = program.name;
  // An interval of 1 gets words of its own, since "in 1 days" would be wrong; 2 would give "in 2
  // days".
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

// Begins in lower case and has no full stop, because it also follows the dash in the NAME section
// of the manual. helpText raises the first letter and adds the stop itself.
std::string oneLineSummary(const Program& program, const engine::Edition& edition) {
  return "drill on the capital cities of " + std::to_string(edition.nationCount()) +
         " nations of " + program.region;
}

const std::vector<KeyHelp>& keyHelp() {
  // The lambda is called on the spot, so the rows are built once. KeyHelp holds the action as a
  // view, so the text that engine::keysDo refers to has to last as long as this table.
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
      // Only the question screen differs for typed answers; rows for other screens are left out,
      // as keyHelp lists the keys used there.
      if (row.screen != engine::KeyScreen::kQuestion) continue;
      rows.push_back({engine::keyNamesOf(row), engine::keysDo(row.screen, row.meaning)});
    }
    return rows;
  }();
  return keys;
}

// The number of tries is taken from engine::kTypedTries; the names of the options are written out
// here and must match the option table.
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
  // The meanings carry no full stop: the help prints them so, and the manual page adds one. The
  // keys that end the quiz are looked up by their meaning, so a changed key shows here too.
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
  // The text is still empty only at the first line, which is how `first` is used just once. It
  // should be as wide as `indent`, or the first line will not align with the rest. The indent must
  // stay below kHelpWidth, as the subtraction is unsigned.
  std::string text;
  for (const std::string& line : console::wrapWords(paragraph, kHelpWidth - indent)) {
    text += (text.empty() && !first.empty() ? first : std::string(indent, ' ')) + line + "\n";
  }
  return text;
}

// A form of the usage in lines of the help's width, broken between groups,
// each line after the first under the first group.
std::string usageLines(const std::string& prefix, const std::string& line) {
  // The place just after the program's name and its blank: 7 for "africa [...".
  const std::size_t firstGroup = line.find(' ') + 1;
  std::string text = prefix;
  std::size_t width = prefix.size();
  std::size_t at = 0;
  while (at < line.size()) {
    // The search starts one past `at`, so a part does not find its own opening bracket again. Each
    // part after the name therefore begins with a blank and its bracket, and the last one runs to
    // the end of the line.
    const std::size_t end =
        std::min({line.find(" [", at + 1), line.find(" {", at + 1), line.size()});
    const std::string part = line.substr(at, end - at);
    // The name is never moved to a new line, and a part that just fills the width stays. A group
    // too long for any line is put on its own line unbroken.
    if (at > 0 && width + part.size() > kHelpWidth) {
      // One blank fewer than the group's column, because the part brings its own. With "Usage: "
      // and "africa" the first bracket is after 14 characters; here 13 blanks and the part's blank
      // make 14 as well.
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
    // At least one blank must part the names from the action. A name of 11 characters makes 13
    // with the margin and fits; one of 12 makes 14 and gets its own line.
    if (names.size() >= 14) {
      text += names + "\n";  // too long to stand beside what the keys do
      names.clear();
    }
    // Pads short names to the column of the actions; after a long name, cleared above, it gives a
    // blank margin instead.
    names.resize(14, ' ');
    text += wrapped(std::string(key.action), 14, names);
  }
  return text;
}

std::string helpText(const Program& program, const engine::Edition& edition) {
  std::string text = usageLines("Usage: ", usageLine(program));
  // Seven blanks, the width of "Usage: ", set the second form under the first.
  text += usageLines("       ", progressUsageLine(program));
  std::string summary = oneLineSummary(program, edition);
  // Holds only for a first letter from a to z, which oneLineSummary gives with "drill".
  summary[0] = static_cast<char>(summary[0] - 'a' + 'A');
  text += wrapped(summary +
                      ". Each question names a nation and offers five numbered answers; the "
                      "score panel after each answer shows the answers right so far. Needs a "
                      "terminal of at least 40 columns and 24 rows. " +
                      classicTablesNote(),
                  0);
  text += "\n";
  for (const OptionRow& row : optionTable()) {
    // Four blanks stand in for a short name of two characters with its comma and blank, so that
    // the long names line up.
    std::string names =
        "  " + std::string(row.shortName != nullptr ? row.shortName + std::string(", ") : "    ") +
        optionForm(row);
    // Same layout as keyList, with the meanings at column 16: option names of up to 15 characters,
    // margin included, share the line with their meaning.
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
    // Two blanks, the number and two blanks fill the indent of 5 as long as a status has one
    // digit.
    text += wrapped(status.meaning, 5, "  " + std::to_string(status.status) + "  ");
  }
  text += "\nLearn mode:\n";
  text += wrapped(learnModeText(program), 2, "  ");
  text += '\n';
  text += wrapped(todayDataNotice(), 0);
  return text;
}

}  // namespace programs
