#include "engine/learn_scheduler.h"

#include <algorithm>
#include <cstddef>

namespace engine {

namespace {

// One of the tied nations, by the generator when there is a choice.
int drawAmong(const std::vector<int>& tied, console::RandomSource& random) {
  if (tied.size() == 1) return tied.front();
  const int k = static_cast<int>(tied.size());
  return tied[static_cast<std::size_t>(console::randomIndex(random.nextRandom(), k) - 1)];
}

}  // namespace

const char* stateName(NationState state) {
  switch (state) {
    case NationState::kNew:
      return "new";
    case NationState::kLearning:
      return "learning";
    case NationState::kKnown:
      return "known";
  }
  return "";
}

ProgressCounts countProgress(std::span<const NationProgress> progress, int today) {
  ProgressCounts counts;
  counts.total = static_cast<int>(progress.size());
  for (const NationProgress& nation : progress) {
    const NationState state = stateOf(nation);
    if (state == NationState::kKnown) ++counts.known;
    if (state == NationState::kNew) ++counts.fresh;
    if (state != NationState::kNew && nation.due <= today) ++counts.dueToday;
  }
  return counts;
}

LearnScheduler::LearnScheduler(std::vector<NationProgress> progress)
    : progress_(std::move(progress)), start_(progress_), lastChangeUp_(progress_.size(), false) {}

int LearnScheduler::nationsMovedUp() const {
  int moved = 0;
  for (std::size_t k = 0; k < progress_.size(); ++k) {
    if (lastChangeUp_[k] && progress_[k].box > start_[k].box) ++moved;
  }
  return moved;
}

bool LearnScheduler::waiting(int n) const {
  return std::any_of(missed_.begin(), missed_.end(),
                     [n](const Missed& missed) { return missed.nation == n; });
}

int LearnScheduler::next(int today, console::RandomSource& random) {
  ++question_;
  missedThisQuestion_ = false;
  const int count = static_cast<int>(progress_.size());
  const int last = current_;
  auto take = [this](int n) {
    missed_.erase(std::remove_if(missed_.begin(), missed_.end(),
                                 [n](const Missed& missed) { return missed.nation == n; }),
                  missed_.end());
    current_ = n;
    return n;
  };

  // Missed nations come back in the order of their misses, each once three
  // other questions have passed.
  for (const Missed& missed : missed_) {
    if (missed.nation != last && question_ - missed.question > kQuestionsBeforeComeback) {
      return take(missed.nation);
    }
  }

  // The nations steps 2 to 4 may take, and the rules among them.
  std::vector<int> overdue;
  std::vector<int> fresh;
  std::vector<int> soonest;
  int earliestOverdue = 0;
  int earliestDue = 0;
  for (int n = 1; n <= count; ++n) {
    if (n == last || waiting(n)) continue;
    const NationProgress& nation = progress_[static_cast<std::size_t>(n - 1)];
    if (nation.box == 0) {
      fresh.push_back(n);
      continue;
    }
    if (nation.due <= today) {
      if (overdue.empty() || nation.due < earliestOverdue) {
        overdue.clear();
        earliestOverdue = nation.due;
      }
      if (nation.due == earliestOverdue) overdue.push_back(n);
    }
    if (soonest.empty() || nation.due < earliestDue) {
      soonest.clear();
      earliestDue = nation.due;
    }
    if (nation.due == earliestDue) soonest.push_back(n);
  }
  if (!overdue.empty()) return take(drawAmong(overdue, random));
  if (!fresh.empty()) return take(drawAmong(fresh, random));
  if (!soonest.empty()) return take(drawAmong(soonest, random));

  // Only nations still waiting are left besides the one just asked.
  for (const Missed& missed : missed_) {
    if (missed.nation != last) return take(missed.nation);
  }
  return take(last > 0 ? last : 1);
}

std::optional<ProgressChange> LearnScheduler::judged(int n, bool right, int today) {
  NationProgress& nation = progress_[static_cast<std::size_t>(n - 1)];
  if (right && missedThisQuestion_) return std::nullopt;
  const ProgressChange change{right, today};
  nation = changed(nation, change);
  lastChangeUp_[static_cast<std::size_t>(n - 1)] = right;
  if (!right) {
    missedThisQuestion_ = true;
    if (!waiting(n)) missed_.push_back({n, question_});
  }
  return change;
}

}  // namespace engine
