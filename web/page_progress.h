#pragma once

#include <optional>
#include <string>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/progress_codec.h"
#include "engine/progress_store.h"

namespace web {

// A drill's progress in the page's storage (localStorage), one key per
// drill, holding the progress text of engine/progress_codec.h, the same as
// the terminal's file. The page's script only keeps the text
// (web/page/progress.mjs): reading it, converting it and writing it are the
// codec's, here. A value of before (the page's JSON, version 1) is read,
// and at the first save written as version 2, the page putting the old
// value aside under a key of its own first.
//
// Every save reads the stored text again at that moment and applies only
// this answer's change to it, so that two tabs of the same drill lose no
// answer of either. A stored text that cannot be read is put aside under
// another key by the page, which says so once; the drill then starts
// afresh. Storage that is turned off or full lets the drill play: the end
// screen then says that progress could not be kept, as it does when the
// clock is outside the days a progress can hold.
class PageProgress final : public engine::ProgressStore {
 public:
  // `today`: the learner's day, the day of every answer of the run.
  PageProgress(const engine::Edition& edition, int today) : edition_(edition), today_(today) {}

  Loaded load() override;
  void save(int n, const engine::ProgressChange& change) override;

  // Whether every save of this run so far reached the storage.
  bool kept() const { return kept_; }

 private:
  const engine::Edition& edition_;
  int today_;
  bool kept_ = true;
};

// The progress of `edition` in the page's storage now: all new when nothing
// is stored; nothing, with `problem` saying why, when it cannot be read.
std::optional<engine::StoredProgress> storedProgress(const engine::Edition& edition,
                                                     engine::ProgressProblem& problem);

// Writes `progress` as the version 2 text; a stored text of an earlier
// version (progress.version) is put aside by the page first. Whether the
// storage took it; when the codec refuses the progress (past a limit),
// `problem` says why.
bool storeProgress(const engine::StoredProgress& progress, const engine::Edition& edition,
                   std::string& problem);

// The stored progress counted as the drill counts it (engine::countProgress)
// on the day `today`, with the stored day's limit: for the chooser and the
// learn page, so that every screen shows the one count. All new when what is
// stored cannot be read.
engine::ProgressCounts storedProgressCounts(const engine::Edition& edition, int today);

}  // namespace web
