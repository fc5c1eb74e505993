#pragma once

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
// nation's line holds its interval in days, its due day, the day it was
// last answered and the day it was first met (YYYY-MM-DD, 1970-01-01 to
// 9999-12-31; "-" for each day of a nation never answered, whose interval
// is 0), then its name as the program shows it: single-spaced, no blank at
// either end. The last line, "end", shows that nothing was cut off.
//
// Also read, and written as version 2 at the first save: version 1 of the
// file ("geovanta progress 1", lines "<box> <due> <name>", box 0 to 5 with
// the intervals 1, 3, 7, 16, 35 days, the name spelled as the table stores
// it), and the page's value of before (JSON, {"format":"geovanta progress",
// "version":1,"nations":{"<name>":{"box":2,"due":"2026-12-27"},...}}). Their
// nation's last answer is taken as its box's interval before its due day.
namespace engine {

inline constexpr std::string_view kProgressFormat = "geovanta progress";
inline constexpr int kProgressVersion = 2;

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
};

// All new, for an edition of `nationCount` nations.
StoredProgress freshProgress(int nationCount);

struct ProgressProblem {
  int line = 0;  // 1-based; 0 for a fault of the whole text
  std::string message;
};

// The progress of a text in any of the forms above; on a fault, which line
// and what. A line of the edition's nation named twice, a name spelled
// otherwise than shown (blanks at an end, doubled inside), a date outside
// the years 1970 to 9999, anything after "end" are faults like any other.
std::optional<StoredProgress> readProgress(std::string_view text, const Edition& edition,
                                           ProgressProblem& problem);

// The text of version 2: the setting, if any, the edition's nations in
// table order, then the kept ones. Nothing when some day of it is one that
// readProgress would refuse, with `problem` saying which.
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
// setting stays `into`'s, or becomes `other`'s when `into` has none.
MergeOutcome mergeProgress(StoredProgress& into, const StoredProgress& other,
                           const Edition& edition);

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
