#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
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

// The progress file's text, a person can read and edit it:
//
//   geovanta progress 1
//   2 2026-12-27 Algeria
//   0 - Angola
//   end
//
// The first line names the format and its version. Each line after it holds
// a nation's box (0 to 5), its due day (YYYY-MM-DD, "-" for a new nation in
// box 0) and its name, exactly as the edition spells it. Lines of nations
// the edition does not hold are kept as they are. The last line, "end",
// shows that nothing was cut off.
inline constexpr std::string_view kProgressFormat = "geovanta progress";
inline constexpr int kProgressVersion = 1;

struct ProgressText {
  struct Line {
    int nation = 0;    // 1 to N for a nation of the edition, 0 for another
    std::string text;  // as read, for a line of another nation
  };
  std::vector<Line> lines;
  std::vector<engine::NationProgress> progress;  // one per nation of the edition
};

struct ProgressTextProblem {
  int line = 0;  // 1-based
  std::string message;
};

// Reads the text of a progress file; on a fault, which line and what.
std::optional<ProgressText> readProgressText(std::string_view text, const engine::Edition& edition,
                                             ProgressTextProblem& problem);

// The text of a progress file: its lines in their order, then any nation of
// the edition it had no line for.
std::string writeProgressText(const ProgressText& progress, const engine::Edition& edition);

// The progress of one drill in its file. Every save takes the lock (an
// exclusive flock on <file>.lock), reads the file again, applies only this
// run's changes not yet saved, and replaces the file atomically: a
// temporary file in the same folder, fsync, rename, fsync of the folder. A
// save that fails keeps its change for the next save and says why in
// unsaved().
class ProgressFile final : public engine::ProgressStore {
 public:
  ProgressFile(ProgressLocation location, const engine::Edition& edition);

  // All new when there is no file yet (or no place for one); not readable,
  // naming the file and the line, when there is one that cannot be read.
  Loaded load() override;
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
};

// Puts a drill's progress aside: moves the file to <file>.old, under the
// lock. Returns what to tell the learner; `ok` false when it failed.
struct ForgetOutcome {
  bool ok = false;
  std::string message;
};
ForgetOutcome forgetProgress(const ProgressLocation& location);

}  // namespace terminal
