#pragma once

#include <string>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/progress_store.h"

namespace web {

// A drill's progress in the page's storage (localStorage), one key per drill,
// the value JSON with its format and version (web/page/drill.mjs reads and
// writes it; see progressStorage there). Nations are keyed by name, and
// those the edition does not hold are kept as stored.
//
// Every save reads the stored value again at that moment and applies only
// this answer's change to it, so that two tabs of the same drill lose no
// answer of either. A stored value that cannot be read is put aside under
// another key by the page, which says so once; the drill then starts
// afresh. Storage that is turned off or full lets the drill play: the end
// screen then says that progress could not be kept.
class PageProgress final : public engine::ProgressStore {
 public:
  // `today`: the learner's day, by which the page's boxes are read.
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

// The progress of `edition` as the page's storage holds it now, counted as
// the drill counts it (engine::countProgress) on the day `today`: for the
// chooser and the learn page's table, so that every screen shows the one
// count.
engine::ProgressCounts storedProgressCounts(const engine::Edition& edition, int today);

}  // namespace web
