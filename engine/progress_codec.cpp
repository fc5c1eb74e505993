/*
 * Turns the text of a progress into a StoredProgress and back, merges two of them, and words what
 * the learner is told of either. Reading picks its form by the first character, parses line by
 * line and hands each nation to a ProgressPlacing that fills the result; the first line has to
 * come first, since its version decides how the later ones are parsed. Writing runs every nation
 * through checks that mirror the reader's before its line is added. A fault comes back as an empty
 * result or false with a message in the caller's `problem`, and no half-read progress or
 * half-written text is returned with it.
 */
#include "engine/progress_codec.h"

#include <cstddef>
#include <utility>

#include "console/calendar.h"
#include "console/plain_text.h"
#include "engine/name_index.h"
#include "engine/progress_placing.h"

namespace engine {

namespace {

// The blank at the end is part of the prefix, so what follows it is the number alone. No nation's
// line can begin like this, as each starts with a number.
constexpr std::string_view kNewPerDaySetting = "new-per-day ";
constexpr std::string_view kEndLine = "end";
// More than any limit of a number in the file, and than an int may hold
// none the less.
constexpr int kBeyondEveryLimit = 1000000000;

// The test for an empty name has to stay first: front() and back() are undefined on an empty view.
bool isSingleSpaced(std::string_view name) {
  return !name.empty() && name.front() != ' ' && name.back() != ' ' &&
         name.find("  ") == std::string_view::npos;
}

// A whole number without leading zeros; kBeyondEveryLimit for one that is
// larger still.
std::optional<int> wholeNumber(std::string_view text) {
  // "0" passes and "07" does not, so each number has one spelling.
  if (text.empty() || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  int value = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    // Below 100000000 the next step gives at most 999999999, which an int holds; from there on the
    // value sticks at the cap, so a number of any length cannot overflow. The loop still runs to
    // the end, so a later character that is no digit is refused.
    value = value >= kBeyondEveryLimit / 10 ? kBeyondEveryLimit : value * 10 + (ch - '0');
  }
  return value;
}

// The fields of a line split at single blanks: the first `count` (at most
// four) into `fields`, then the rest, which is the name.
bool splitFields(std::string_view line, std::size_t count, std::string_view (&fields)[4],
                 std::string_view& rest) {
  // With a count of 4, "8 2027-01-04 2026-12-27 2026-12-20 Costa Rica" leaves "Costa Rica" as the
  // rest, blanks and all. Two blanks in a row give an empty field, or a rest that starts with a
  // blank; refusing those is left to the callers. The fields are views into the line and last no
  // longer than its text.
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return false;
    fields[i] = line.substr(0, blank);
    line.remove_prefix(blank + 1);
  }
  rest = line;
  return !rest.empty();
}

// A well-formed date is not enough: the day must also lie in the range a progress may store, which
// keeps the later differences between days within an int.
std::optional<int> storedDay(std::string_view text) {
  const auto day = console::dayFromIsoDate(text);
  if (!day || !console::isStoredDay(*day)) return std::nullopt;
  return day;
}

// `before`, then `text` made printable in quotes, then `after`: one
// function for every message of the kind, which keeps the page's
// WebAssembly small.
std::string quotedIn(const char* before, std::string_view text, const char* after) {
  std::string said = before;
  said += '"';
  said += shownFileText(text);
  said += '"';
  return said + after;
}

// A due day further from the last answer than its interval: set aside
// for longer than any answer sets a nation, which no save writes.
std::string dueTooLateText() {
  return "the due day is later than the last day and the interval give";
}

// Starts with a blank because it follows the closing quote that quotedIn puts after the interval.
std::string longestIntervalText() {
  return " is longer than the " + std::to_string(learn_rules::kLongestInterval) +
         " days an interval may be";
}

// A nation's line of version 2: its progress and name, or what is wrong.
bool readVersion2Line(std::string_view line, NationProgress& progress, std::string_view& name,
                      std::string& problem) {
  std::string_view fields[4];
  if (!splitFields(line, 4, fields, name)) {
    problem = "expected an interval, a due day, a last day, a first day and a nation's name";
    return false;
  }
  // Checked here because a version 2 name is placed exactly as it stands, while a version 1 name
  // goes through shownNationName in readLines first.
  if (!isSingleSpaced(name)) {
    problem = quotedIn("the name ", name,
                       " is not as the program shows it (one blank between words, none at "
                       "either end)");
    return false;
  }
  // Only all three dashes together mean a nation never answered. A line with one or two of them
  // goes on to the date checks below.
  if (fields[1] == "-" && fields[2] == "-" && fields[3] == "-") {
    if (fields[0] != "0") {
      problem = "a nation never answered has the interval 0";
      return false;
    }
    progress = {};
    return true;
  }
  const auto interval = wholeNumber(fields[0]);
  if (!interval) {
    problem = quotedIn("the interval ", fields[0], " is not a whole number of days");
    return false;
  }
  if (*interval > learn_rules::kLongestInterval) {
    problem = quotedIn("the interval ", fields[0], longestIntervalText().c_str());
    return false;
  }
  // The order is that of the fields after the interval, hence f + 1 below: days[0] is the due day,
  // days[1] the last and days[2] the first.
  const char* const what[3] = {"the due day ", "the last day ", "the first day "};
  int days[3] = {0, 0, 0};
  for (std::size_t f = 0; f < 3; ++f) {
    const auto day = storedDay(fields[f + 1]);
    if (!day) {
      problem = quotedIn(what[f], fields[f + 1],
                         " is not a date from 1970-01-01 to 9999-12-31 as YYYY-MM-DD");
      return false;
    }
    days[f] = *day;
  }
  if (days[2] > days[1]) {
    problem = "the first day is after the last day";
    return false;
  }
  // With the interval 8 and the last day 2026-12-27, the due day 2027-01-04 is 8 days on and
  // passes, while 2027-01-05 is 9 and is refused. A due day before the last day gives a negative
  // difference and passes.
  if (days[0] - days[1] > *interval) {
    problem = dueTooLateText();
    return false;
  }
  progress = {*interval, days[0], days[1], days[2]};
  return true;
}

// A nation's line of version 1.
bool readVersion1Line(std::string_view line, NationProgress& progress, std::string_view& name,
                      std::string& problem) {
  std::string_view fields[4];
  // Only the first two of the four places are filled, since splitFields takes an array of that one
  // size.
  if (!splitFields(line, 2, fields, name)) {
    problem = "expected a box, a due day and a nation's name";
    return false;
  }
  const std::string_view box = fields[0];
  if (box.size() != 1 || box[0] < '0' || box[0] > '5') {
    problem = quotedIn("the box ", box, " is not 0 to 5");
    return false;
  }
  if (box[0] == '0') {
    if (fields[1] != "-") {
      problem = "a new nation (box 0) has \"-\" as its due day";
      return false;
    }
    progress = {};
    return true;
  }
  const auto due = storedDay(fields[1]);
  if (!due) {
    problem = quotedIn("the due day ", fields[1], " is not a date as YYYY-MM-DD");
    return false;
  }
  // Box 0 has returned above, so the box is 1 to 5, as fromVersion1 needs for its table. Box 3 due
  // on 2026-12-27 gives the interval 7, with 2026-12-20 as both the last and the first day.
  progress = fromVersion1(box[0] - '0', *due);
  return true;
}

// "geovanta progress N": N, or 0 when the line is not one.
int versionOf(std::string_view line) {
  const std::string prefix = std::string(kProgressFormat) + " ";
  if (line.substr(0, prefix.size()) != prefix) return 0;
  const auto version = wholeNumber(line.substr(prefix.size()));
  // 0 stands for every failure, so "geovanta progress 0", "geovanta progress 02" and a number at
  // the cap are all reported as not a progress file, rather than as a newer version.
  return version && *version < kBeyondEveryLimit ? *version : 0;
}

// The first line: the version, or what is wrong.
bool readFirstLine(std::string_view line, StoredProgress& read, std::string& problem) {
  read.version = versionOf(line);
  if (read.version == 0) {
    problem = "not a progress file of geovanta (the first line is not \"" +
              std::string(kProgressFormat) + " " + std::to_string(kProgressVersion) + "\")";
    return false;
  }
  if (read.version > kProgressVersion) {
    problem = "format version " + std::to_string(read.version) +
              " is newer than this program reads (" + std::to_string(kProgressVersion) + ")";
    return false;
  }
  return true;
}

std::string newPerDayText() {
  return "the new nations a day are not 1 to " + std::to_string(learn_rules::kMostNewPerDay);
}

bool readLines(std::string_view text, const Edition& edition, StoredProgress& read,
               ProgressProblem& problem) {
  // Returns false in every case, so that a caller can set the problem and leave in one statement.
  auto fault = [&problem](int line, std::string message) {
    problem = {line, std::move(message)};
    return false;
  };
  ProgressPlacing placing(edition, read);
  int number = 0;
  bool ended = false;
  std::string message;
  for (std::size_t at = 0; at < text.size();) {
    ++number;
    const std::size_t end = text.find('\n', at);
    // Every line needs its line break, the end line too: a text that stops right after "end"
    // counts as cut short.
    if (end == std::string_view::npos) return fault(number, "cut short: the line has no end");
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!console::isPlainText(line))
      return fault(number, "holds a character that is not plain text");
    if (number == 1) {
      if (!readFirstLine(line, read, message)) return fault(number, message);
      continue;
    }
    // Even an empty line after the end line is a fault.
    if (ended) return fault(number, "text after the end line");
    if (line == kEndLine) {
      ended = true;
      continue;
    }
    // The setting is taken on the second line of version 2 alone. Anywhere else the same text goes
    // to the nation readers, which refuse it for having too few fields.
    if (read.version >= 2 && number == 2 &&
        line.substr(0, kNewPerDaySetting.size()) == kNewPerDaySetting) {
      const auto perDay = wholeNumber(line.substr(kNewPerDaySetting.size()));
      if (!perDay || *perDay < 1 || *perDay > learn_rules::kMostNewPerDay) {
        return fault(number, newPerDayText());
      }
      read.newPerDay = *perDay;
      continue;
    }
    NationProgress progress;
    std::string_view name;
    // readFirstLine has let only versions 1 and 2 through, so whatever is not 1 is 2.
    const bool readable = read.version == 1 ? readVersion1Line(line, progress, name, message)
                                            : readVersion2Line(line, progress, name, message);
    if (!readable) return fault(number, message);
    // Version 1 spelled names as the tables store them.
    const std::string shown = read.version == 1 ? shownNationName(name) : std::string(name);
    if (!placing.place(shown, progress, number, message)) return fault(number, message);
  }
  if (!ended) return fault(number + 1, "cut short: the end line is missing");
  return true;
}

// The fields must stay in the order readVersion2Line expects: interval, due, last, first, name.
std::string nationLine(const NationProgress& progress, std::string_view name) {
  if (progress.isNew()) return "0 - - - " + std::string(name) + "\n";
  return std::to_string(progress.interval) + " " + console::isoDate(progress.due) + " " +
         console::isoDate(progress.last) + " " + console::isoDate(progress.met) + " " +
         std::string(name) + "\n";
}

// Why the writer would write a line that the reader refuses, or "".
std::string unwritable(const NationProgress& progress, std::string_view name) {
  if (!isSingleSpaced(name) || !console::isPlainText(name) ||
      name.size() > progress_limits::kMostNameBytes) {
    return quotedIn("the name ", name, " is not one a progress may hold");
  }
  // A nation never answered is written with dashes whatever its fields hold, so only its name
  // needs checking.
  if (progress.isNew()) return "";
  const std::string of = "the progress of " + std::string(name);
  if (progress.interval < 0 || progress.interval > learn_rules::kLongestInterval) {
    return "the interval of " + std::string(name) + ", " + std::to_string(progress.interval) +
           " days, is not 0 to " + std::to_string(learn_rules::kLongestInterval);
  }
  // Comes before the subtraction below, which cannot overflow once both days are in range.
  if (!console::isStoredDay(progress.due) || !console::isStoredDay(progress.last) ||
      !console::isStoredDay(progress.met)) {
    return of + " holds a day outside 1970-01-01 to 9999-12-31";
  }
  if (progress.met > progress.last) return of + " was first met after its last answer";
  if (progress.due - progress.last > progress.interval) {
    return "the due day of " + std::string(name) + " is later than its last day and interval give";
  }
  return "";
}

}  // namespace

// The count must not be negative, as the cast would turn it into an enormous size.
StoredProgress freshProgress(int nationCount) {
  StoredProgress progress;
  progress.nations.resize(static_cast<std::size_t>(nationCount));
  return progress;
}

// The shift by 20 bits divides by 1048576, so the limit has to be a whole number of MiB for the
// text to be exact.
std::string tooLargeText() {
  return "larger than the " + std::to_string(progress_limits::kMostBytes >> 20) +
         " MiB a progress file may be";
}

std::optional<StoredProgress> readProgress(std::string_view text, const Edition& edition,
                                           ProgressProblem& problem) {
  StoredProgress read = freshProgress(edition.nationCount());
  // Filled as a local and returned only when the whole text was read, so a fault halfway leaves
  // the caller nothing partial.
  if (text.empty()) {
    problem = {1, "the file is empty"};
    return std::nullopt;
  }
  if (text.size() > progress_limits::kMostBytes) {
    problem = {0, tooLargeText()};
    return std::nullopt;
  }
  // The two forms cannot be confused: a text of lines has to begin with kProgressFormat.
  const bool readable = text.front() == '{' ? readPageValue(text, edition, read, problem)
                                            : readLines(text, edition, read, problem);
  if (!readable) return std::nullopt;
  return read;
}

std::optional<std::string> writeProgress(const StoredProgress& progress, const Edition& edition,
                                         std::string& problem) {
  // Counts the edition's nations rather than the stored ones, and before any text is built.
  const std::size_t count = edition.nations.size() + progress.kept.size();
  const auto most = static_cast<std::size_t>(progress_limits::kMostNations);
  if (count > most) {
    problem = "it would hold " + std::to_string(count) + " nations, " +
              std::to_string(count - most) + " more than the " + std::to_string(most) +
              " a progress may hold";
    return std::nullopt;
  }
  if (progress.newPerDay &&
      (*progress.newPerDay < 1 || *progress.newPerDay > learn_rules::kMostNewPerDay)) {
    problem = newPerDayText();
    return std::nullopt;
  }
  std::string text = std::string(kProgressFormat) + " " + std::to_string(kProgressVersion) + "\n";
  if (progress.newPerDay)
    text += std::string(kNewPerDaySetting) + std::to_string(*progress.newPerDay) + "\n";
  // Sets `problem` anew for each nation, to "" when its line may be written, so after a refusal it
  // describes the nation that stopped the writing.
  auto add = [&](const NationProgress& nation, std::string_view name) {
    problem = unwritable(nation, name);
    if (!problem.empty()) return false;
    text += nationLine(nation, name);
    return true;
  };
  for (std::size_t k = 0; k < edition.nations.size() && k < progress.nations.size(); ++k) {
    if (!add(progress.nations[k], shownNationName(edition.nations[k].name))) return std::nullopt;
  }
  for (const StoredProgress::Kept& kept : progress.kept) {
    if (!add(kept.progress, kept.name)) return std::nullopt;
  }
  return text + std::string(kEndLine) + "\n";
}

MergeOutcome mergeProgress(StoredProgress& into, const StoredProgress& other,
                           const Edition& edition) {
  MergeOutcome outcome;
  for (std::size_t k = 0; k < into.nations.size() && k < other.nations.size(); ++k) {
    // Skipped before any count: such a nation appears neither as taken nor as unchanged.
    if (other.nations[k].isNew()) continue;
    if (answeredLater(other.nations[k], into.nations[k])) {
      into.nations[k] = other.nations[k];
      outcome.taken.push_back(shownNationName(edition.nations[k].name));
    } else {
      ++outcome.unchanged;
    }
  }
  // Finds a name by its place in the vector at each call instead of keeping a pointer to it, so
  // the index stays valid when push_back below moves the elements.
  const NameIndex::NameOf nameOf = [](const void* kept, int place) -> std::string_view {
    const auto& all = *static_cast<const std::vector<StoredProgress::Kept>*>(kept);
    return all[static_cast<std::size_t>(place)].name;
  };
  NameIndex index(nameOf, &into.kept);
  for (std::size_t j = 0; j < into.kept.size(); ++j)
    index.add(into.kept[j].name, static_cast<int>(j));
  for (const StoredProgress::Kept& theirs : other.kept) {
    const int found = index.find(theirs.name);
    if (found < 0) {
      // The nation is appended before it is indexed, as its place is the new size less one.
      // Indexing it lets a second entry of the same name in `other` be compared with it rather
      // than added again. Unlike the edition's nations, one never answered is added too.
      into.kept.push_back(theirs);
      index.add(theirs.name, static_cast<int>(into.kept.size() - 1));
      outcome.added.push_back(theirs.name);
      continue;
    }
    NationProgress& mine = into.kept[static_cast<std::size_t>(found)].progress;
    if (answeredLater(theirs.progress, mine)) {
      mine = theirs.progress;
      outcome.taken.push_back(theirs.name);
    } else {
      ++outcome.unchanged;
    }
  }
  if (!into.newPerDay) into.newPerDay = other.newPerDay;
  return outcome;
}

std::string shownFileText(std::string_view text) {
  return console::printable(text, 60);
}

std::string someNames(const std::vector<std::string>& names) {
  constexpr std::size_t kNamed = 5;
  std::string text;
  // Two names give "A and B", five give "A, B, C, D and E". With six, the fifth is not the last,
  // so it follows a comma and " and 1 more" closes the text.
  for (std::size_t i = 0; i < names.size() && i < kNamed; ++i) {
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + shownFileText(names[i]);
  }
  if (names.size() > kNamed) text += " and " + std::to_string(names.size() - kNamed) + " more";
  return text;
}

namespace {

// "1 nation", "3 nations".
std::string nationsText(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " nation" : " nations");
}

}  // namespace

std::string blankNamesText(int count) {
  return "an earlier version's progress named " + nationsText(static_cast<std::size_t>(count)) +
         " by blanks alone, which " + (count == 1 ? "is" : "are") + " not kept";
}

std::string mergeText(const MergeOutcome& outcome) {
  if (outcome.taken.empty() && outcome.added.empty()) {
    return "nothing changed, every nation in it was answered as late here";
  }
  // With nations added but none taken, this still opens the sentence, as "0 nations answered later
  // there".
  std::string text = nationsText(outcome.taken.size()) + " answered later there";
  if (!outcome.taken.empty()) text += " (" + someNames(outcome.taken) + ")";
  if (!outcome.added.empty()) {
    text += ", " + std::to_string(outcome.added.size()) +
            " kept that this edition does not hold (" + someNames(outcome.added) + ")";
  }
  return text + "; " + std::to_string(outcome.unchanged) + " left as they were here";
}

std::string answeredAfterText(const StoredProgress& other, const Edition& edition, int today) {
  std::vector<std::string> after;
  for (std::size_t k = 0; k < other.nations.size() && k < edition.nations.size(); ++k) {
    // An answer on `today` itself is accepted; only a later day counts. The test for a new nation
    // comes first, since it has no last day to compare.
    if (!other.nations[k].isNew() && other.nations[k].last > today) {
      after.push_back(shownNationName(edition.nations[k].name));
    }
  }
  for (const StoredProgress::Kept& kept : other.kept) {
    if (!kept.progress.isNew() && kept.progress.last > today) after.push_back(kept.name);
  }
  if (after.empty()) return "";
  return "it holds " + nationsText(after.size()) + " answered after today, " +
         console::isoDate(today) + " (" + someNames(after) + "), as if a clock were wrong";
}

ForeignNations foreignNations(const StoredProgress& other) {
  const std::size_t foreign = other.kept.size();
  const std::size_t named = foreign + static_cast<std::size_t>(other.editionLines);
  ForeignNations said;
  // More than half is needed: 31 foreign names beside 2 of the edition's are most of 33, while 5
  // beside 5 are not. The count of the edition's lines is set by reading, so `other` should come
  // from readProgress.
  said.most = foreign > static_cast<std::size_t>(other.editionLines);
  said.text = std::to_string(foreign) + " of its " + nationsText(named) +
              (foreign == 1 ? " is" : " are") +
              " not this edition's, as if it were another drill's progress";
  return said;
}

}  // namespace engine
