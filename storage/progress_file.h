#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/progress_codec.h"
#include "engine/progress_store.h"
#include "engine/question_kind.h"
#include "storage/state_file.h"

namespace storage {

// The name of a drill's progress file, the one function that names them:
// <program>.progress, <program>-today.progress for its present-day
// edition, and each kind of question beyond the drill's own apart:
// <program>[-today]-reverse.progress, -where, -type (engine::drillName).
std::string progressFileName(std::string_view program, engine::Era era,
                             engine::QuestionKind kind = engine::QuestionKind::kCapitalOf);

// Where a drill's progress lives: the file `fileName` in
// $XDG_STATE_HOME/geovanta, or in ~/.local/state/geovanta when that variable
// is not set, empty or not an absolute path. Without either, `problem` says
// so and `file` is empty. `home` is HOME's folder, never made (empty when
// HOME names none).
struct ProgressLocation {
  std::filesystem::path file;
  std::string problem;
  std::filesystem::path home;
};
ProgressLocation progressLocation(std::string_view fileName, const char* xdgStateHome,
                                  const char* home);

// The file holds the text of engine/progress_codec.h.

// The progress of one drill in its file, kept as state_file.h keeps a
// file. Every save takes the lock, reads the file again, applies only this
// run's changes not yet in it, and replaces the file; a file of an earlier
// version is kept beside it first, as <file>.v1. A save that fails keeps
// its change for the next save and says why in unsaved(); a change once
// renamed into place is in the file, and is never applied again.
class ProgressFile final : public engine::ProgressStore {
 public:
  ProgressFile(ProgressLocation location, const engine::Edition& edition,
               std::chrono::milliseconds lockWait = StateFile::kLockWait);

  // All new when there is no file yet (or no place for one); not readable,
  // naming the file and what is wrong, when there is one that cannot be
  // read or is not to be used (a folder or file others could have written).
  Loaded load() override;
  // The same, whole: the kept nations and the setting too; nothing when
  // load() is not readable.
  std::optional<engine::StoredProgress> loadStored();
  // The same, to show the progress: what others could have written is read
  // all the same, and `warnings` say so.
  std::optional<engine::StoredProgress> inspect(std::vector<std::string>& warnings);
  // After a load that was not readable: why, and whether it is the file's
  // text that is wrong, so that putting the file aside (forgetProgress)
  // helps.
  const std::string& lastProblem() const { return lastProblem_; }
  bool textIsWrong() const { return textIsWrong_; }
  // After a load: what the learner should know of a file of an earlier
  // version that its first save changes beyond its form (names of blanks
  // alone dropped), "" when nothing.
  const std::string& note() const { return note_; }

  void save(int n, const engine::ProgressChange& change) override;

  // Why some change of this run is not in the file, "" when all are.
  const std::string& unsaved() const { return unsaved_; }
  // Why the changes in the file may not outlast a crash of the system (the
  // folder's sync after the rename failed), "" when they will.
  const std::string& unsynced() const { return unsynced_; }

  const ProgressLocation& location() const { return location_; }

 private:
  std::optional<engine::StoredProgress> stored(StateFile::Trust trust,
                                               std::vector<std::string>& warnings);
  bool flush();

  ProgressLocation location_;
  const engine::Edition& edition_;
  StateFile state_;
  std::vector<std::pair<int, engine::ProgressChange>> pending_;
  std::string unsaved_;
  std::string unsynced_;
  std::string lastProblem_;  // why the last load could not read the file
  bool textIsWrong_ = false;
  std::string note_;
};

// What to tell the learner of a step on the progress file; `ok` false when
// it failed.
struct FileOutcome {
  bool ok = false;
  std::string message;
};

// Puts a drill's progress aside, under the lock: moves the file to a name of
// its own with the day `today`, <file>.YYYY-MM-DD.old, or with -2, -3 and so
// on added to the day when that name is taken. Never replaces a file, and
// moves only a regular file (or a link to one), saying what it found
// otherwise. `ok` false too when whether there is progress cannot be told.
FileOutcome forgetProgress(const ProgressLocation& location, int today);

// What an import is checked against: the learner's day, and whether a
// copy most of whose nations are not the edition's is taken all the same
// (--force).
struct ImportRules {
  int today = 0;
  bool force = false;
};

// Merges the progress in `other` (a file of any version the codec reads,
// from the page or another machine) into the drill's, nation by nation,
// under the lock: the one answered later wins. Says what changed. Refused,
// with nothing written, when `other` holds a nation answered after today,
// when most of its nations are not the edition's (unless forced), and when
// the merge would pass a limit of the progress (which, and by how much).
FileOutcome importProgress(const ProgressLocation& location, const engine::Edition& edition,
                           const std::filesystem::path& other, const ImportRules& rules);

}  // namespace storage
