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

// The nations with the smallest key among those offered, in table order.
class Earliest {
 public:
  void offer(int n, int key) {
    if (nations_.empty() || key < key_) {
      nations_.clear();
      key_ = key;
    }
    if (key == key_) nations_.push_back(n);
  }
  const std::vector<int>& nations() const { return nations_; }

 private:
  std::vector<int> nations_;
  int key_ = 0;
};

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

ProgressCounts countProgress(std::span<const NationProgress> progress, int today, int newPerDay) {
  ProgressCounts counts;
  counts.newPerDay = newPerDay;
  counts.total = static_cast<int>(progress.size());
  for (const NationProgress& nation : progress) {
    const NationState state = stateOf(nation);
    if (state == NationState::kKnown) ++counts.known;
    if (state == NationState::kNew) {
      ++counts.fresh;
      continue;
    }
    if (nation.met == today) ++counts.newToday;
    if (nation.due <= today) {
      ++counts.dueToday;
    } else if (counts.nextDueDay == kNoDay || nation.due < counts.nextDueDay) {
      counts.nextDueDay = nation.due;
      counts.nextDueCount = 1;
    } else if (nation.due == counts.nextDueDay) {
      ++counts.nextDueCount;
    }
  }
  return counts;
}

std::vector<std::size_t> dueOrder(std::span<const NationProgress> progress) {
  // A nation's place: by due day, the new after every day.
  auto place = [&progress](std::size_t k) {
    return progress[k].isNew() ? console::kLastStoredDay + 1L : static_cast<long>(progress[k].due);
  };
  // Sorted by inserting, which keeps ties in table order: the editions'
  // few dozen nations need no more, and it is a fraction of the code of
  // std::stable_sort in the page's WebAssembly.
  std::vector<std::size_t> order;
  order.reserve(progress.size());
  for (std::size_t k = 0; k < progress.size(); ++k) {
    auto at = order.end();
    while (at != order.begin() && place(*(at - 1)) > place(k)) --at;
    order.insert(at, k);
  }
  return order;
}

LearnScheduler::LearnScheduler(std::vector<NationProgress> progress, int newPerDay)
    : progress_(std::move(progress)),
      start_(progress_),
      newPerDay_(newPerDay),
      askedAt_(progress_.size(), 0),
      timesAsked_(progress_.size(), 0) {}

int LearnScheduler::dueLeft(int today) const {
  int left = counts(today).dueToday;
  for (const Waiting& entry : waiting_) {
    if (progress_[static_cast<std::size_t>(entry.nation - 1)].due > today) ++left;
  }
  return left;
}

std::vector<int> LearnScheduler::nationsMovedUp() const {
  std::vector<int> moved;
  for (std::size_t k = 0; k < progress_.size(); ++k) {
    if (!start_[k].isNew() && progress_[k].interval > start_[k].interval) {
      moved.push_back(static_cast<int>(k) + 1);
    }
  }
  return moved;
}

std::vector<int> LearnScheduler::nationsMet() const {
  std::vector<int> met;
  for (std::size_t k = 0; k < progress_.size(); ++k) {
    if (start_[k].isNew() && !progress_[k].isNew()) met.push_back(static_cast<int>(k) + 1);
  }
  return met;
}

bool LearnScheduler::waiting(int n) const {
  return std::any_of(waiting_.begin(), waiting_.end(),
                     [n](const Waiting& entry) { return entry.nation == n; });
}

int LearnScheduler::take(int n) {
  stepsLeft_ = 0;
  const auto entry = std::find_if(waiting_.begin(), waiting_.end(),
                                  [n](const Waiting& w) { return w.nation == n; });
  if (entry != waiting_.end()) {
    stepsLeft_ = entry->stepsLeft;
    waiting_.erase(entry);
  }
  current_ = n;
  askedAt_[static_cast<std::size_t>(n - 1)] = question_;
  ++timesAsked_[static_cast<std::size_t>(n - 1)];
  return n;
}

void LearnScheduler::wait(int n, int gap, int stepsLeft) {
  if (!waiting(n)) waiting_.push_back({n, question_, gap, stepsLeft});
}

int LearnScheduler::next(int today, console::RandomSource& random) {
  ++question_;
  missedThisQuestion_ = false;
  const int count = static_cast<int>(progress_.size());
  const int last = current_;

  // Nations missed or in their learning steps come back in the order they
  // began to wait, each once its questions on other nations have passed.
  for (const Waiting& entry : waiting_) {
    if (entry.nation != last && question_ - entry.question > entry.gap) return take(entry.nation);
  }

  // The nations steps 2 and 3 may take, and the rules among them.
  Earliest overdue;
  std::vector<int> fresh;
  const bool newLeft = counts(today).newToday < newPerDay_;
  for (int n = 1; n <= count; ++n) {
    if (n == last || waiting(n)) continue;
    const NationProgress& nation = progress_[static_cast<std::size_t>(n - 1)];
    if (nation.isNew()) {
      if (newLeft) fresh.push_back(n);
    } else if (nation.due <= today) {
      overdue.offer(n, nation.due);
    }
  }
  if (!overdue.nations().empty()) return take(drawAmong(overdue.nations(), random));
  if (!fresh.empty()) return take(drawAmong(fresh, random));
  if (const int n = practice(today, random); n != 0) return take(n);

  // Only nations still waiting are left besides the one just asked.
  for (const Waiting& entry : waiting_) {
    if (entry.nation != last) return take(entry.nation);
  }
  return take(last > 0 ? last : 1);
}

// Which of nations a and b practice takes first, by their places in the
// table: < 0 for a, > 0 for b, 0 when they are alike. The fewest times
// asked in this run first; then the most likely forgotten, the largest
// (days waited + 1) / (interval + 1); then the one asked longest ago,
// answered on the earliest day, then, on the same day, not yet in this run
// (0), then asked first in it.
long LearnScheduler::practiceOrder(std::size_t a, std::size_t b, int today) const {
  if (timesAsked_[a] != timesAsked_[b]) return static_cast<long>(timesAsked_[a]) - timesAsked_[b];
  const NationProgress& first = progress_[a];
  const NationProgress& second = progress_[b];
  auto share = [today](const NationProgress& nation) {
    return (today > nation.last ? today - nation.last : 0) + 1L;
  };
  const long likely = share(second) * (first.interval + 1L) - share(first) * (second.interval + 1L);
  if (likely != 0) return likely;
  if (first.last != second.last) return static_cast<long>(first.last) - second.last;
  return static_cast<long>(askedAt_[a]) - askedAt_[b];
}

// Step 4: the nations met and not waiting that come first by
// practiceOrder, one drawn among them; those of the last questions only
// when no other is left. 0 when there is none.
int LearnScheduler::practice(int today, console::RandomSource& random) const {
  const int recent = question_ - learn_rules::kQuestionsBeforePractice;
  std::vector<int> first;
  for (const bool takeRecent : {false, true}) {
    for (int n = 1; n <= static_cast<int>(progress_.size()); ++n) {
      const auto k = static_cast<std::size_t>(n - 1);
      if (n == current_ || waiting(n) || progress_[k].isNew()) continue;
      if (!takeRecent && askedAt_[k] != 0 && askedAt_[k] >= recent) continue;
      const long order =
          first.empty() ? -1 : practiceOrder(k, static_cast<std::size_t>(first.front() - 1), today);
      if (order < 0) first.clear();
      if (order <= 0) first.push_back(n);
    }
    if (!first.empty()) return drawAmong(first, random);
  }
  return 0;
}

std::optional<ProgressChange> LearnScheduler::judged(int n, bool right, int today,
                                                     console::RandomSource& random) {
  NationProgress& nation = progress_[static_cast<std::size_t>(n - 1)];
  if (right && missedThisQuestion_) return std::nullopt;
  ProgressChange change{right, today, 0.5};
  if (right && spreads(nation, today)) change.spread = random.nextRandom();
  // Relearned: met on an earlier day, missed today, and now right.
  const bool relearned =
      !nation.isNew() && nation.interval == 0 && nation.last == today && nation.met != today;
  nation = changed(nation, change);
  if (!right) {
    missedThisQuestion_ = true;
    wait(n, learn_rules::kQuestionsBeforeComeback, 0);
    return change;
  }
  // Relearned, its learning steps begin; else any steps left go on.
  const int steps = relearned ? learn_rules::kLearningSteps : stepsLeft_;
  if (steps > 0) wait(n, learn_rules::kQuestionsBeforeStep, steps - 1);
  return change;
}

}  // namespace engine
