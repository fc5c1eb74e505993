#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/calendar.h"
#include "engine/edition.h"
#include "engine/learn_scheduler.h"

// The one text of a drill's progress, for the terminal's file and the page's
// storage alike. A person can read and edit it:
//
//   geovanta progress 2
//   new-per-day 10
//   8 2027-01-04 2026-12-27 2026-12-20 Algeria
//   0 - - - Angola
//   end
//
// The first line names the format and its version. An optional setting
// follows: the new nations a day, 1 to learn_rules::kMostNewPerDay. Each
// nation's line holds its interval in days (0 to the longest interval),
// its due day, the day it was last answered and the day it was first met
// (YYYY-MM-DD, 1970-01-01 to 9999-12-31; "-" for each day of a nation
// never answered, whose interval is 0), then its name as the program shows
// it: single-spaced, no blank at either end, at most progress_limits'
// bytes. The last line, "end", shows that nothing was cut off. The reader
// and the writer keep the same limits (progress_limits below): whatever
// one takes, the other gives.
//
// Also read, and written as version 2 at the first save: version 1 of the
// file ("geovanta progress 1", lines "<box> <due> <name>", box 0 to 5 with
// the intervals 1, 3, 7, 16, 35 days, the name spelled as the table stores
// it), and the page's value of before (JSON, {"format":"geovanta progress",
// "version":1,"nations":{"<name>":{"box":2,"due":"2026-12-27"},...}}). Their
// nation's last answer is taken as its box's interval before its due day;
// a name they hold twice (spelled as a table stores it, it may be shown
// alike) is kept once, with its later answer, and a name of blanks alone
// is dropped, and counted (StoredProgress::blankNamesDropped).
namespace engine {

inline constexpr std::string_view kProgressFormat = "geovanta progress";
inline constexpr int kProgressVersion = 2;

// What a progress may hold, the same for the reader and the writer. The
// page's WebAssembly holds a progress of every limit at once
// (web/CMakeLists.txt), and the page refuses a larger file before reading
// it.
namespace progress_limits {
// The whole text.
inline constexpr std::size_t kMostBytes = std::size_t{1} << 20;
// A nation's name as shown: twice the longest of any edition's.
inline constexpr std::size_t kMostNameBytes = 100;
// The nations' lines: the edition's and the kept ones together.
inline constexpr int kMostNations = 7000;
// An interval: 0 to learn_rules::kLongestInterval days; a day: 1970-01-01
// to 9999-12-31 (console::isStoredDay).

// The longest line, and so the longest text those limits allow: the byte
// limit is never the one a text within the others meets.
inline constexpr std::size_t kLongestNationLine = std::string_view("3652").size() +
                                                  3 * std::string_view(" 9999-12-31").size() + 1 +
                                                  kMostNameBytes + 1;
static_assert(learn_rules::kLongestInterval <= 9999, "the longest line holds four digits");
static_assert(std::string_view("geovanta progress 2\nnew-per-day 99\nend\n").size() +
                      kMostNations * kLongestNationLine <=
                  kMostBytes,
              "a progress within the limits of its lines fits in the limit of its bytes");
}  // namespace progress_limits

// A drill's progress as stored.
struct StoredProgress {
  // A nation the edition does not hold (a name corrected in a later
  // release, another edition's line): kept as it is, and listed.
  struct Kept {
    std::string name;
    NationProgress progress;
    friend bool operator==(const Kept&, const Kept&) = default;
  };
  std::vector<NationProgress> nations;  // one per nation of the edition, index k - 1
  std::vector<Kept> kept;               // in the order read
  std::optional<int> newPerDay;         // the setting, when stored
  int version = kProgressVersion;       // as read: below kProgressVersion until saved
  int editionLines = 0;                 // as read: the lines that named the edition's nations
  int blankNamesDropped = 0;            // as read: names of blanks alone in a form of before
};

// All new, for an edition of `nationCount` nations.
StoredProgress freshProgress(int nationCount);

struct ProgressProblem {
  int line = 0;  // 1-based; 0 for a fault of the whole text
  std::string message;
};

// The progress of a text in any of the forms above; on a fault, which line
// and what. A line of version 2 naming a nation twice, a name spelled
// otherwise than shown (blanks at an end, doubled inside), anything past a
// limit, anything after "end" are faults like any other. Every text of the
// file a message quotes is made printable (console::printable).
std::optional<StoredProgress> readProgress(std::string_view text, const Edition& edition,
                                           ProgressProblem& problem);

// "larger than the 1 MiB a progress file may be": the fault of a text past
// progress_limits::kMostBytes, for whoever refuses one before reading it.
std::string tooLargeText();

// The text of version 2: the setting, if any, the edition's nations in
// table order, then the kept ones. Nothing when it would be one that
// readProgress refuses, with `problem` saying which limit and by how much.
std::optional<std::string> writeProgress(const StoredProgress& progress, const Edition& edition,
                                         std::string& problem);

// What a merge changed, by name as shown: nations whose progress the other
// copy had answered later (taken), and kept nations it added.
struct MergeOutcome {
  std::vector<std::string> taken;
  std::vector<std::string> added;
  int unchanged = 0;  // nations of the other copy that did not change this one
};

// Merges `other` into `into` nation by nation: the one answered later wins;
// on the same day, or when `other` has never answered it, `into` stays. The
// setting stays `into`'s, or becomes `other`'s when `into` has none. In
// time that grows with the two lengths alone.
MergeOutcome mergeProgress(StoredProgress& into, const StoredProgress& other,
                           const Edition& edition);

// What a merge changed, as both edges say it after the file's name:
// "2 nations answered later there (Albania, Andorra), 1 kept that this
// edition does not hold (Kosovo); 30 left as they were here", or that
// nothing changed.
std::string mergeText(const MergeOutcome& outcome);

// Why a copy read from outside is not to be merged on the learner's day
// `today`: nations it says were answered after that day (a clock ahead,
// or a made-up file), which would never fall due here and win every later
// merge, "it holds 2 nations answered after today, …"; "" when there are
// none.
std::string answeredAfterText(const StoredProgress& other, const Edition& edition, int today);

// Whether most of the nations a copy names are not the edition's: another
// drill's progress, which merged would add them all as kept. The sentence
// says how many.
struct ForeignNations {
  bool most = false;
  std::string text;  // "31 of its 33 nations are not this edition's, as if it were …"
};
ForeignNations foreignNations(const StoredProgress& other);

// A text of a file (a name, a field) as a message quotes it: made
// printable, and cut after 60 bytes, more than any edition's name takes.
std::string shownFileText(std::string_view text);

// What the learner is told of names of blanks alone that a form of
// before held (StoredProgress::blankNamesDropped), which a progress
// cannot hold: "an earlier version's progress named 1 nation by blanks
// alone, which is not kept".
std::string blankNamesText(int count);

// "Albania, Andorra, Austria, Belgium, Bulgaria and 3 more": at most a few
// names, each as shownFileText shows it, and how many more.
std::string someNames(const std::vector<std::string>& names);

// The page's value of before, read into `read` (detail of readProgress).
bool readPageValue(std::string_view text, const Edition& edition, StoredProgress& read,
                   ProgressProblem& problem);
// A nation of version 1, in box 1 to 5 and due on `due`: its box's
// interval (1, 3, 7, 16, 35 days), answered that long before its due day
// (not before 1970-01-01) and met then.
constexpr NationProgress fromVersion1(int box, int due) {
  constexpr int kVersion1Intervals[5] = {1, 3, 7, 16, 35};
  const int interval = kVersion1Intervals[box - 1];
  const int last =
      due - interval < console::kFirstStoredDay ? console::kFirstStoredDay : due - interval;
  return {interval, due, last, last};
}

}  // namespace engine
