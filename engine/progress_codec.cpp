#include "engine/progress_codec.h"

#include <cstddef>
#include <utility>

#include "console/calendar.h"
#include "console/plain_text.h"

namespace engine {

namespace {

// The trailing blank is part of the match, so the number starts right after it.
constexpr std::string_view kNewPerDaySetting = "new-per-day ";
constexpr std::string_view kEndLine = "end";
// Longer than any interval a date can hold.
constexpr std::size_t kMostIntervalDigits = 7;

bool isSingleSpaced(std::string_view name) {
  return !name.empty() && name.front() != ' ' && name.back() != ' ' &&
         name.find("  ") == std::string_view::npos;
}

// A whole number of at most `digits` digits, without leading zeros.
std::optional<int> wholeNumber(std::string_view text, std::size_t digits) {
  // No caller allows more than 7 digits, so the value stays at or below 9999999 and cannot
  // overflow an int. "0" passes and "07" does not.
  if (text.empty() || text.size() > digits || (text.size() > 1 && text[0] == '0')) {
    return std::nullopt;
  }
  int value = 0;
  for (const char ch : text) {
    if (ch < '0' || ch > '9') return std::nullopt;
    value = value * 10 + (ch - '0');
  }
  return value;
}

// The fields of a line split at single blanks: the first `count` (at most
// four) into `fields`, then the rest, which is the name.
bool splitFields(std::string_view line, std::size_t count, std::string_view (&fields)[4],
                 std::string_view& rest) {
  for (std::size_t i = 0; i < count; ++i) {
    const std::size_t blank = line.find(' ');
    if (blank == std::string_view::npos) return false;
    fields[i] = line.substr(0, blank);
    // Exactly one blank goes with each field, so a doubled blank gives an empty field or a name
    // that starts with a blank.
    line.remove_prefix(blank + 1);
  }
  // Blanks inside the name stay: with four fields, "0 - - - Sri Lanka" leaves "Sri Lanka".
  rest = line;
  return !rest.empty();
}

std::optional<int> storedDay(std::string_view text) {
  const auto day = console::dayFromIsoDate(text);
  if (!day || !console::isStoredDay(*day)) return std::nullopt;
  return day;
}

// `before`, then `text` in quotes, then `after`: one function for every
// message of the kind, which keeps the page's WebAssembly small.
std::string quotedIn(const char* before, std::string_view text, const char* after) {
  std::string said = before;
  said += '"';
  said += text;
  said += '"';
  return said + after;
}

// A nation's line of version 2: its progress and name, or what is wrong.
bool readVersion2Line(std::string_view line, NationProgress& progress, std::string_view& name,
                      std::string& problem) {
  std::string_view fields[4];
  if (!splitFields(line, 4, fields, name)) {
    problem = "expected an interval, a due day, a last day, a first day and a nation's name";
    return false;
  }
  if (!isSingleSpaced(name)) {
    problem = quotedIn("the name ", name,
                       " is not as the program shows it (one blank between words, none at "
                       "either end)");
    return false;
  }
  // The dashes mean "never answered" only when all three are there; a line with one or two goes on
  // to the date checks.
  if (fields[1] == "-" && fields[2] == "-" && fields[3] == "-") {
    if (fields[0] != "0") {
      problem = "a nation never answered has the interval 0";
      return false;
    }
    progress = {};
    return true;
  }
  const auto interval = wholeNumber(fields[0], kMostIntervalDigits);
  if (!interval) {
    problem = quotedIn("the interval ", fields[0], " is not a whole number of days");
    return false;
  }
  const char* const what[3] = {"the due day ", "the last day ", "the first day "};
  int days[3] = {0, 0, 0};
  // The interval is field 0, so day f stands in field f + 1. The days come out as due, last,
  // first, the order in which progress is filled below.
  for (std::size_t f = 0; f < 3; ++f) {
    const auto day = storedDay(fields[f + 1]);
    if (!day) {
      problem = quotedIn(what[f], fields[f + 1],
                         " is not a date from 1970-01-01 to 9999-12-31 as YYYY-MM-DD");
      return false;
    }
    days[f] = *day;
  }
  // Equal days pass, as for a nation met and last answered on one day. storable holds the writer
  // to the same order.
  if (days[2] > days[1]) {
    problem = "the first day is after the last day";
    return false;
  }
  progress = {*interval, days[0], days[1], days[2]};
  return true;
}

// A nation's line of version 1.
bool readVersion1Line(std::string_view line, NationProgress& progress, std::string_view& name,
                      std::string& problem) {
  // splitFields takes an array of exactly four; only the first two are filled here.
  std::string_view fields[4];
  if (!splitFields(line, 2, fields, name)) {
    problem = "expected a box, a due day and a nation's name";
    return false;
  }
  const std::string_view box = fields[0];
  if (box.size() != 1 || box[0] < '0' || box[0] > '5') {
    problem = quotedIn("the box ", box, " is not 0 to 5");
    return false;
  }
  // Box 0 must return before fromVersion1, which looks up its intervals at box - 1 and so needs 1
  // to 5.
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
  // For example, "2 2026-12-27 Algeria" becomes an interval of 3 days, due 2026-12-27, with
  // 2026-12-24 as both its last and its first day.
  progress = fromVersion1(box[0] - '0', *due);
  return true;
}

// "geovanta progress N": N, or 0 when the line is not one.
int versionOf(std::string_view line) {
  const std::string prefix = std::string(kProgressFormat) + " ";
  if (line.substr(0, prefix.size()) != prefix) return 0;
  return wholeNumber(line.substr(prefix.size()), 6).value_or(0);
}

// Where each nation goes: the edition's by the name shown, or kept. Found
// by going through the names: a few dozen, and far less code in the page's
// WebAssembly than a map's.
class Placing {
 public:
  // Fills `read` in place, so it must outlive this object, and its nations must already have an
  // entry for each one of the edition, as place uses the same index for both.
  Placing(const Edition& edition, StoredProgress& read) : read_(read) {
    names_.reserve(edition.nations.size());
    for (const NationRow& nation : edition.nations) names_.push_back(shownNationName(nation.name));
  }

  // False, having said why, for a name seen before.
  bool place(const std::string& name, const NationProgress& progress, int line,
             std::string& problem) {
    // Looked up before anything is stored, and for kept names as well as the edition's. The names
    // compared are the shown ones, so two version 1 spellings that are shown alike count as one
    // name.
    for (const auto& [seen, on] : seenOn_) {
      if (seen != name) continue;
      problem = name + " is named twice (also on line " + std::to_string(on) + ")";
      return false;
    }
    seenOn_.emplace_back(name, line);
    for (std::size_t k = 0; k < names_.size(); ++k) {
      if (names_[k] != name) continue;
      read_.nations[k] = progress;
      return true;
    }
    read_.kept.push_back({name, progress});
    return true;
  }

 private:
  StoredProgress& read_;
  std::vector<std::string> names_;                   // the edition's, as shown
  std::vector<std::pair<std::string, int>> seenOn_;  // each name read, and its line
};

bool readLines(std::string_view text, const Edition& edition, StoredProgress& read,
               ProgressProblem& problem) {
  // Returns false every time, so a fault is recorded and returned in one statement.
  auto fault = [&problem](int line, std::string message) {
    problem = {line, std::move(message)};
    return false;
  };
  Placing placing(edition, read);
  int number = 0;
  bool ended = false;
  for (std::size_t at = 0; at < text.size();) {
    ++number;
    const std::size_t end = text.find('\n', at);
    // The last line needs its newline too: a text that stops right after "end" counts as cut
    // short.
    if (end == std::string_view::npos) return fault(number, "cut short: the line has no end");
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (!console::isPlainText(line))
      return fault(number, "holds a character that is not plain text");
    if (number == 1) {
      read.version = versionOf(line);
      if (read.version == 0) {
        return fault(number, "not a progress file of geovanta (the first line is not \"" +
                                 std::string(kProgressFormat) + " " +
                                 std::to_string(kProgressVersion) + "\")");
      }
      if (read.version > kProgressVersion) {
        return fault(number, "format version " + std::to_string(read.version) +
                                 " is newer than this program reads (" +
                                 std::to_string(kProgressVersion) + ")");
      }
      continue;
    }
    // Even an empty line after the end line is a fault.
    if (ended) return fault(number, "text after the end line");
    if (line == kEndLine) {
      ended = true;
      continue;
    }
    if (read.version >= 2 && number == 2 &&
        line.substr(0, kNewPerDaySetting.size()) == kNewPerDaySetting) {
      const auto perDay = wholeNumber(line.substr(kNewPerDaySetting.size()), 2);
      if (!perDay || *perDay < 1 || *perDay > learn_rules::kMostNewPerDay) {
        return fault(number, "the new nations a day are not 1 to " +
                                 std::to_string(learn_rules::kMostNewPerDay));
      }
      read.newPerDay = *perDay;
      continue;
    }
    NationProgress progress;
    std::string_view name;
    std::string message;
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

std::string dayField(int day) {
  return console::isoDate(day);
}

bool storable(const NationProgress& progress) {
  // A new nation's line holds dashes instead of dates, so its days need no check.
  if (progress.isNew()) return true;
  return console::isStoredDay(progress.due) && console::isStoredDay(progress.last) &&
         console::isStoredDay(progress.met) && progress.met <= progress.last &&
         progress.interval >= 0 && progress.interval <= console::kLastStoredDay;
}

std::string nationLine(const NationProgress& progress, std::string_view name) {
  // Must stay the exact form that readVersion2Line takes for a nation never answered.
  if (progress.isNew()) return "0 - - - " + std::string(name) + "\n";
  return std::to_string(progress.interval) + " " + dayField(progress.due) + " " +
         dayField(progress.last) + " " + dayField(progress.met) + " " + std::string(name) + "\n";
}

// Whether `other` was answered later than `mine`.
bool answeredLater(const NationProgress& other, const NationProgress& mine) {
  // A tie on the last day gives false, so merging the same copy a second time takes nothing more.
  return !other.isNew() && (mine.isNew() || other.last > mine.last);
}

}  // namespace

StoredProgress freshProgress(int nationCount) {
  StoredProgress progress;
  progress.nations.resize(static_cast<std::size_t>(nationCount));
  return progress;
}

std::optional<StoredProgress> readProgress(std::string_view text, const Edition& edition,
                                           ProgressProblem& problem) {
  // Every nation starts as new, so one that the text does not name stays new without a fault.
  StoredProgress read = freshProgress(edition.nationCount());
  if (text.empty()) {
    problem = {1, "the file is empty"};
    return std::nullopt;
  }
  const bool readable = text.front() == '{' ? readPageValue(text, edition, read, problem)
                                            : readLines(text, edition, read, problem);
  if (!readable) return std::nullopt;
  return read;
}

std::optional<std::string> writeProgress(const StoredProgress& progress, const Edition& edition,
                                         std::string& problem) {
  std::string text = std::string(kProgressFormat) + " " + std::to_string(kProgressVersion) + "\n";
  // Must directly follow the first line, the only place where readLines looks for it.
  if (progress.newPerDay)
    text += std::string(kNewPerDaySetting) + std::to_string(*progress.newPerDay) + "\n";
  auto add = [&](const NationProgress& nation, std::string_view name) {
    if (!storable(nation)) {
      problem =
          "the progress of " + std::string(name) + " holds a day outside 1970-01-01 to 9999-12-31";
      return false;
    }
    text += nationLine(nation, name);
    return true;
  };
  // Names are written as shown, because version 2 names are compared on reading without being
  // converted.
  for (std::size_t k = 0; k < edition.nations.size() && k < progress.nations.size(); ++k) {
    if (!add(progress.nations[k], shownNationName(edition.nations[k].name))) return std::nullopt;
  }
  // A kept name moves into its slot by itself when the text is later read with an edition that
  // holds it.
  for (const StoredProgress::Kept& kept : progress.kept) {
    if (!add(kept.progress, kept.name)) return std::nullopt;
  }
  return text + std::string(kEndLine) + "\n";
}

MergeOutcome mergeProgress(StoredProgress& into, const StoredProgress& other,
                           const Edition& edition) {
  MergeOutcome outcome;
  // Matched by index alone, so both copies must have been read for the same edition. Kept nations
  // are matched by name.
  for (std::size_t k = 0; k < into.nations.size() && k < other.nations.size(); ++k) {
    // Left out of the outcome altogether, not even counted as unchanged.
    if (other.nations[k].isNew()) continue;
    if (answeredLater(other.nations[k], into.nations[k])) {
      into.nations[k] = other.nations[k];
      outcome.taken.push_back(shownNationName(edition.nations[k].name));
    } else {
      ++outcome.unchanged;
    }
  }
  for (const StoredProgress::Kept& theirs : other.kept) {
    // Points into into.kept for this round only; push_back, which may move the elements, runs only
    // when it is null.
    StoredProgress::Kept* mine = nullptr;
    for (StoredProgress::Kept& kept : into.kept) {
      if (kept.name == theirs.name) mine = &kept;
    }
    if (mine == nullptr) {
      into.kept.push_back(theirs);
      outcome.added.push_back(theirs.name);
    } else if (answeredLater(theirs.progress, mine->progress)) {
      mine->progress = theirs.progress;
      outcome.taken.push_back(theirs.name);
    } else {
      ++outcome.unchanged;
    }
  }
  if (!into.newPerDay) into.newPerDay = other.newPerDay;
  return outcome;
}

}  // namespace engine
