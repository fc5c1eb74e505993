/*
 * Keeps nation progress in a vector: each save logs its change, then applies it to the entry that
 * a later load returns.
 */
#pragma once

#include <utility>
#include <vector>

#include "engine/learn_scheduler.h"
#include "engine/progress_store.h"

namespace testing_support {

// Progress kept in memory, as the learn mode's store; records every save.
class MemoryProgressStore final : public engine::ProgressStore {
 public:
  explicit MemoryProgressStore(std::vector<engine::NationProgress> stored)
      : progress(std::move(stored)) {}

  Loaded load() override { return {true, progress, "", {}}; }
  void save(int n, const engine::ProgressChange& change) override {
    saves.emplace_back(n, change);
    // Nations count from 1, so n = 1 changes progress[0]; n must lie between 1 and
    // progress.size().
    auto& nation = progress[static_cast<std::size_t>(n - 1)];
    nation = engine::changed(nation, change);
  }

  std::vector<engine::NationProgress> progress;
  std::vector<std::pair<int, engine::ProgressChange>> saves;
};

}  // namespace testing_support
