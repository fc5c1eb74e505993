#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/name_index.h"
#include "engine/progress_codec.h"

namespace engine {

// Whether `other` was answered later than `mine`: the one a merge keeps.
bool answeredLater(const NationProgress& other, const NationProgress& mine);

// Where each nation a progress names goes, for every form the codec reads:
// the edition's nation of that name as shown, or the kept ones. A name
// named twice is a fault of version 2; a form of before (version 1, the
// page's value: `read.version` below 2), which spelled names as the tables
// store them, keeps it once with its later answer, and drops a name of
// blanks alone, counting it.
class ProgressPlacing {
 public:
  ProgressPlacing(const Edition& edition, StoredProgress& read);
  // Its index finds names through it: it stays where it was made.
  ProgressPlacing(const ProgressPlacing&) = delete;
  ProgressPlacing& operator=(const ProgressPlacing&) = delete;

  // False, having said why, for a name the progress may not hold (named
  // before, too long, one nation past the limit).
  bool place(std::string_view name, const NationProgress& progress, int line, std::string& problem);

 private:
  static std::string_view nameOf(const void* placing, int place);

  StoredProgress& read_;
  std::vector<std::string> names_;  // the edition's, as shown
  std::vector<int> lineOf_;         // each place's line + 1 once read, 0 before
  NameIndex index_;                 // the edition's places, then the kept ones after them
};

}  // namespace engine
