#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/learn_scheduler.h"

namespace engine {

// Where the learn mode keeps its progress between runs: a file of the
// terminal edge, a page's storage. The edge loads it before the run; the
// engine saves after every judged answer that changes a nation.
class ProgressStore {
 public:
  struct Loaded {
    bool readable = false;
    std::vector<NationProgress> progress;  // one per nation, index k - 1; all new when none stored
    std::string problem;                   // why it cannot be read, when not readable
    std::optional<int> newPerDay;          // the stored setting, if any
  };

  virtual ~ProgressStore() = default;

  // The stored progress of the edition's nations.
  virtual Loaded load() = 0;

  // Applies one answer's change to nation n as stored at this moment,
  // keeping every other nation as stored then (another run of the same
  // drill may have saved in between). A save that fails does not stop the
  // quiz; the store keeps what is needed to say so once the run is over.
  virtual void save(int n, const ProgressChange& change) = 0;
};

}  // namespace engine
