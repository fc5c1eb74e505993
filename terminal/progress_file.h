#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/progress_store.h"
#include "terminal/state_file.h"

namespace terminal {

// Where a drill's progress lives: <drill>.progress in
// $XDG_STATE_HOME/geovanta, or in ~/.local/state/geovanta when that variable
// is not set, empty or not an absolute path. Without either, `problem` says
// so and `file` is empty. `home` is HOME's folder, never made (empty when
// HOME names none).
struct ProgressLocation {
  std::filesystem::path file;
  std::string problem;
  std::filesystem::path home;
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

// The progress of one drill in its file, kept as state_file.h keeps a
// file. Every save takes the lock, reads the file again, applies only this
// run's changes not yet in it, and replaces the file. A save that fails
// keeps its change for the next save and says why in unsaved(); a change
// once renamed into place is in the file, and is never applied again.
class ProgressFile final : public engine::ProgressStore {
 public:
  ProgressFile(ProgressLocation location, const engine::Edition& edition,
               std::chrono::milliseconds lockWait = StateFile::kLockWait);

  // All new when there is no file yet (or no place for one); not readable,
  // naming the file and what is wrong, when there is one that cannot be
  // read or is not to be used (a folder or file others could have written).
  Loaded load() override;
  // The same, to show the progress: what others could have written is read
  // all the same, and `warnings` say so.
  Loaded inspect(std::vector<std::string>& warnings);
  // After a load that was not readable: whether it is the file's text that
  // is wrong, so that putting the file aside (forgetProgress) helps.
  bool textIsWrong() const { return textIsWrong_; }

  void save(int n, const engine::ProgressChange& change) override;

  // Why some change of this run is not in the file, "" when all are.
  const std::string& unsaved() const { return unsaved_; }
  // Why the changes in the file may not outlast a crash of the system (the
  // folder's sync after the rename failed), "" when they will.
  const std::string& unsynced() const { return unsynced_; }

  const ProgressLocation& location() const { return location_; }

 private:
  Loaded loaded(StateFile::Trust trust, std::vector<std::string>& warnings);
  bool flush();

  ProgressLocation location_;
  const engine::Edition& edition_;
  StateFile state_;
  std::vector<std::pair<int, engine::ProgressChange>> pending_;
  std::string unsaved_;
  std::string unsynced_;
  bool textIsWrong_ = false;
};

// Puts a drill's progress aside: moves the file to <file>.old, under the
// lock. Returns what to tell the learner; `ok` false when it failed, or when
// whether there is progress cannot be told.
struct ForgetOutcome {
  bool ok = false;
  std::string message;
};
ForgetOutcome forgetProgress(const ProgressLocation& location);

}  // namespace terminal
