#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/progress_codec.h"
#include "engine/progress_store.h"

namespace terminal {

// Where a drill's progress lives: <drill>.progress in
// $XDG_STATE_HOME/geovanta, or in ~/.local/state/geovanta when that variable
// is not set, empty or not an absolute path. Without either, `problem` says
// so and `file` is empty.
struct ProgressLocation {
  std::filesystem::path file;
  std::string problem;
};
ProgressLocation progressLocation(std::string_view drill, const char* xdgStateHome,
                                  const char* home);

// The file holds the text of engine/progress_codec.h.

// The progress of one drill in its file. Every save takes the lock (an
// exclusive flock on <file>.lock), reads the file again, applies only this
// run's changes not yet saved, and replaces the file atomically: a
// temporary file in the same folder, fsync, rename, fsync of the folder. A
// file of an earlier version is kept beside it first, as <file>.v1. A save
// that fails keeps its change for the next save and says why in unsaved().
class ProgressFile final : public engine::ProgressStore {
 public:
  ProgressFile(ProgressLocation location, const engine::Edition& edition);

  // All new when there is no file yet (or no place for one); not readable,
  // naming the file and the line, when there is one that cannot be read.
  Loaded load() override;
  // The same, whole: the kept nations and the setting too; nothing when
  // load() is not readable.
  std::optional<engine::StoredProgress> loadStored();
  void save(int n, const engine::ProgressChange& change) override;

  // Why some change of this run is not in the file, "" when all are.
  const std::string& unsaved() const { return unsaved_; }

  const ProgressLocation& location() const { return location_; }

 private:
  bool flush();

  ProgressLocation location_;
  const engine::Edition& edition_;
  std::vector<std::pair<int, engine::ProgressChange>> pending_;
  std::string unsaved_;
  std::string lastProblem_;  // why the last load could not read the file
};

// What to tell the learner of a step on the progress file; `ok` false when
// it failed.
struct FileOutcome {
  bool ok = false;
  std::string message;
};

// Puts a drill's progress aside, under the lock: moves the file to a name of
// its own with the day `today`, <file>.YYYY-MM-DD.old, or with -2, -3 and so
// on added to the day when that name is taken. Never replaces a file.
FileOutcome forgetProgress(const ProgressLocation& location, int today);

// Merges the progress in `other` (a file of any version the codec reads,
// from the page or another machine) into the drill's, nation by nation,
// under the lock: the one answered later wins. Says what changed.
FileOutcome importProgress(const ProgressLocation& location, const engine::Edition& edition,
                           const std::filesystem::path& other);

}  // namespace terminal
