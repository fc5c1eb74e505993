/*
 * Turns a graded review into the memory it leaves and the time of the next question.
 * Scheduler::next counts calendar days since the last review, gets the recall probability from
 * Model::recall, passes both to Model::next, then sets either a step in minutes or an interval in
 * whole days. Neither class changes its own state here, so the caller must keep the returned Card
 * and hand it to the next call. Values are rounded to 8 decimals at several stages, which makes
 * the order of the arithmetic part of the result.
 */
#include "fsrs.h"

#include <algorithm>
#include <cmath>

namespace bench::fsrs {

namespace {

// Keeps a reviewed stability above 0, which recall divides by and recallStability raises to a
// negative power.
constexpr double kLeastStability = 0.001;
constexpr double kMostStability = 36500;
constexpr int kMostInterval = 36500;
constexpr double kMinutesADay = 24 * 60;
// The default steps, in minutes: learning 1 and 10, relearning 10.
constexpr std::array<double, 2> kLearningSteps = {1, 10};
constexpr std::array<double, 1> kRelearningSteps = {10};

// Rounded to 8 decimals, half up, as the reference implementation rounds
// every value it keeps (its Math.round).
double rounded8(double value) {
  return std::floor(value * 1e8 + 0.5) / 1e8;
}

int calendarDay(double time) {
  return static_cast<int>(std::floor(time));
}

}  // namespace

// The factor makes recall 0.9 when the elapsed days equal the stability: a decay of 0.5 gives 1 /
// 0.81 - 1 = 0.23456790. The decay must not be 0.
Model::Model(const std::array<double, 21>& weights, double decay)
    : w_(weights), decay_(decay), factor_(rounded8(std::pow(0.9, -1.0 / decay) - 1)) {}

double Model::recall(double elapsedDays, double stability) const {
  return rounded8(std::pow(1 + factor_ * elapsedDays / stability, -decay_));
}

double Model::initialStability(Rating rating) const {
  return std::max(w_[static_cast<std::size_t>(rating - 1)], 0.1);
}

// Again gives w4 itself, as exp(0) cancels the 1. Easy comes out near -4.77 with the default
// weights, so a caller that stores the result has to clamp it.
double Model::initialDifficulty(Rating rating) const {
  return rounded8(w_[4] - std::exp((rating - 1) * w_[5]) + 1);
}

double Model::nextDifficulty(double difficulty, Rating rating) const {
  // Good makes delta 0, leaving only the reversion. The factor (10 - difficulty) / 9 below shrinks
  // a change as difficulty nears 10: Again at 2.11121424 adds about 5.29 and ends at 7.39223814.
  const double delta = -w_[6] * (rating - kGood);
  const double damped = difficulty + rounded8(delta * (10 - difficulty) / 9);
  // Mean reversion towards the first difficulty of Easy, unclamped.
  const double reverted = rounded8(w_[7] * initialDifficulty(kEasy) + (1 - w_[7]) * damped);
  return std::clamp(reverted, 1.0, 10.0);
}

double Model::recallStability(const MemoryState& memory, double recall, Rating rating) const {
  const double s = memory.stability;
  const double hardPenalty = rating == kHard ? w_[15] : 1;
  const double easyBonus = rating == kEasy ? w_[16] : 1;
  // A recall of 1 makes the last exponential term 0, so stability stays as it was; the lower the
  // recall, the larger the growth.
  const double grown =
      s * (1 + std::exp(w_[8]) * (11 - memory.difficulty) * std::pow(s, -w_[9]) *
                   (std::exp((1 - recall) * w_[10]) - 1) * hardPenalty * easyBonus);
  return rounded8(std::clamp(grown, kLeastStability, kMostStability));
}

double Model::forgetStability(const MemoryState& memory, double recall) const {
  const double s = memory.stability;
  const double after = w_[11] * std::pow(memory.difficulty, -w_[12]) *
                       (std::pow(s + 1, w_[13]) - 1) * std::exp((1 - recall) * w_[14]);
  return rounded8(std::clamp(after, kLeastStability, kMostStability));
}

double Model::shortTermStability(double stability, Rating rating) const {
  double growth = std::pow(stability, -w_[19]) * std::exp(w_[17] * (rating - kGood + w_[18]));
  // A same-day pass cannot lower stability: Good at 2.3065 computes a growth of about 0.994, which
  // is lifted to 1. Again may shrink it.
  if (rating >= kHard) growth = std::max(growth, 1.0);
  return rounded8(std::clamp(stability * growth, kLeastStability, kMostStability));
}

MemoryState Model::next(const MemoryState& memory, int elapsedDays, double recall,
                        Rating rating) const {
  // The exact test for 0 holds because the results below keep stability at 0.001 or more. A first
  // review ignores elapsedDays and recall.
  if (memory.stability == 0 && memory.difficulty == 0) {
    return {initialStability(rating), std::clamp(initialDifficulty(rating), 1.0, 10.0)};
  }
  double stability = 0;
  // Tested before the rating, so a miss on the same day also takes the short-term formula.
  if (elapsedDays == 0) {
    stability = shortTermStability(memory.stability, rating);
  } else if (rating == kAgain) {
    // Never more than the stability before, lowered as the same day would.
    const double least = rounded8(memory.stability / std::exp(w_[17] * w_[18]));
    // From 2.3065 the cap is about 2.195; a week later forgetStability gives 0.71799639, which
    // stands.
    stability = std::min(std::max(least, kLeastStability), forgetStability(memory, recall));
  } else {
    stability = recallStability(memory, recall, rating);
  }
  return {stability, nextDifficulty(memory.difficulty, rating)};
}

int Model::interval(double stability, double retention) const {
  // Inverts the forgetting curve. At a retention of 0.9 the modifier is about 1, so 10.97 days
  // become 11; at 0.95 it is about 0.40 and they become 4.
  const double modifier = rounded8((std::pow(retention, -1.0 / decay_) - 1) / factor_);
  const double days = std::floor(stability * modifier + 0.5);
  return static_cast<int>(std::clamp(days, 1.0, static_cast<double>(kMostInterval)));
}

int Scheduler::interval(double stability) const {
  return model_.interval(stability, retention_);
}

Card Scheduler::next(const Card& card, double now, Rating rating) const {
  // Midnights are counted, not spans of 24 hours: reviews at 18:16 and at 00:21 the same night are
  // one day apart.
  const int elapsed =
      card.state == CardState::kNew ? 0 : calendarDay(now) - calendarDay(card.lastReview);
  // A new card has stability 0, which recall would divide by; the 0 given instead is not used for
  // an empty memory.
  const double recall =
      card.state == CardState::kNew ? 0 : model_.recall(elapsed, card.memory.stability);
  Card next = card;
  next.memory = model_.next(card.memory, elapsed, recall, rating);
  next.lastReview = now;
  if (card.state == CardState::kReview && rating != kAgain) {
    // A review: Good's interval at least a day longer than Hard's.
    const MemoryState hard = model_.next(card.memory, elapsed, recall, kHard);
    // Capping Hard's days at this rating's own interval limits the push to one day: when both are
    // 2, the card gets 3.
    const int hardDays = std::min(interval(hard.stability), interval(next.memory.stability));
    next.scheduledDays = std::max(interval(next.memory.stability), hardDays + 1);
    next.state = CardState::kReview;
    next.step = 0;
    next.due = now + next.scheduledDays;
    return next;
  }
  // A learning step to take, if any: Again goes back to the first, Good on
  // to the next; past the last the card is a review.
  const bool relearning = card.state == CardState::kReview || card.state == CardState::kRelearning;
  const double* steps = relearning ? kRelearningSteps.data() : kLearningSteps.data();
  const int count = static_cast<int>(relearning ? kRelearningSteps.size() : kLearningSteps.size());
  // Staying at 0 means no step is left, which works because the step tables hold only positive
  // minutes.
  double minutes = 0;
  int step = 0;
  if (card.step < count) {
    if (rating == kAgain) {
      minutes = card.state == CardState::kReview ? steps[card.step] : steps[0];
    } else if (card.state != CardState::kReview && card.step + 1 < count) {
      // Good takes a new card from step 0 to step 1, due in 10 minutes. At step 1, or in the
      // single relearning step, there is no next one and the card falls through to review.
      step = card.step + 1;
      minutes = steps[step];
    }
  }
  if (minutes > 0) {
    next.state = card.state == CardState::kNew      ? CardState::kLearning
                 : card.state == CardState::kReview ? CardState::kRelearning
                                                    : card.state;
    next.step = step;
    next.scheduledDays = 0;
    next.due = now + std::floor(minutes + 0.5) / kMinutesADay;
    return next;
  }
  next.state = CardState::kReview;
  next.step = 0;
  next.scheduledDays = interval(next.memory.stability);
  next.due = now + next.scheduledDays;
  return next;
}

}  // namespace bench::fsrs
