/*
 * Chooses which nation to ask from a set of FSRS cards and plays questions until the learner ends
 * the run. In playPeerRun, next picks a nation, firstTry updates its card from the first answer
 * alone, and done tells the learner whether the day's lesson is over. The cards, first-meeting
 * days and last nation asked live in FsrsPeer, so one object must serve a learner's successive
 * runs. Nations count from 1, the vectors from 0.
 */
#include "fsrs_peer.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/option_builder.h"
#include "engine/question_screen.h"

namespace bench {

namespace {

using fsrs::Card;
using fsrs::CardState;

int calendarDay(double time) {
  return static_cast<int>(std::floor(time));
}

bool inSteps(const Card& card) {
  return card.state == CardState::kLearning || card.state == CardState::kRelearning;
}

}  // namespace

FsrsPeer::FsrsPeer(int nations, double retention)
    : scheduler_(retention),
      cards_(static_cast<std::size_t>(nations)),
      metOn_(static_cast<std::size_t>(nations), -1) {}

// Counting the meetings dated today, instead of keeping a counter, lets the daily limit renew
// itself when the date changes.
bool FsrsPeer::newLeft(int today) const {
  int metToday = 0;
  bool anyNew = false;
  for (std::size_t k = 0; k < cards_.size(); ++k) {
    metToday += metOn_[k] == today;
    anyNew = anyNew || cards_[k].state == CardState::kNew;
  }
  return anyNew && metToday < kNewPerDay;
}

bool FsrsPeer::done(double now) const {
  const int today = calendarDay(now);
  for (const Card& card : cards_) {
    // A card in its steps keeps the day open even before its step is due.
    if (inSteps(card)) return false;
    if (card.state == CardState::kReview && calendarDay(card.due) <= today) return false;
  }
  return !newLeft(today);
}

int FsrsPeer::next(double now, console::RandomSource& random) {
  const int today = calendarDay(now);
  const int count = static_cast<int>(cards_.size());
  auto card = [this](int n) -> const Card& { return cards_[static_cast<std::size_t>(n - 1)]; };
  // The earliest due of the nations `accept` takes, the one just asked
  // left out; 0 when there is none.
  auto earliest = [&](auto accept) {
    int found = 0;
    for (int n = 1; n <= count; ++n) {
      // The strict comparison gives a tie to the lower nation number.
      if (n != last_ && accept(card(n)) && (found == 0 || card(n).due < card(found).due)) found = n;
    }
    return found;
  };
  int n = earliest([now](const Card& c) { return inSteps(c) && c.due <= now; });
  if (n == 0) {
    // Reviews compare calendar days, unlike the steps above: one due at 18:10 can already be asked
    // at 18:00.
    n = earliest([today](const Card& c) {
      return c.state == CardState::kReview && calendarDay(c.due) <= today;
    });
  }
  // newLeft guarantees that fresh is not empty. The last nation needs no exclusion once firstTry
  // has moved its card out of kNew.
  if (n == 0 && newLeft(today)) {
    std::vector<int> fresh;
    for (int k = 1; k <= count; ++k) {
      if (card(k).state == CardState::kNew) fresh.push_back(k);
    }
    n = fresh[static_cast<std::size_t>(
        console::randomIndex(random.nextRandom(), static_cast<int>(fresh.size())) - 1)];
  }
  if (n == 0) n = earliest([](const Card& c) { return inSteps(c); });
  if (n == 0) {
    // Practice: the lowest recall first.
    double lowest = 2;
    for (int k = 1; k <= count; ++k) {
      const Card& c = card(k);
      // New cards have stability 0, which recall would divide by.
      if (k == last_ || c.state == CardState::kNew) continue;
      // Uses fractional days, where the scheduler counts calendar days, so recall also falls
      // within a day.
      const double recall = scheduler_.model().recall(now - c.lastReview, c.memory.stability);
      if (recall < lowest) {
        lowest = recall;
        n = k;
      }
    }
  }
  // Repeats the last nation when no other can be asked, as with an edition of one.
  if (n == 0) n = last_ > 0 ? last_ : 1;
  last_ = n;
  return n;
}

void FsrsPeer::firstTry(int n, double now, bool right) {
  const auto k = static_cast<std::size_t>(n - 1);
  // Must come before the card is replaced, since the new card is no longer kNew.
  if (cards_[k].state == CardState::kNew) metOn_[k] = calendarDay(now);
  cards_[k] = scheduler_.next(cards_[k], now, right ? fsrs::kGood : fsrs::kAgain);
}

void playPeerRun(const engine::Edition& edition, Learner& learner, console::TextScreen& screen,
                 FsrsPeer& peer, console::RandomSource& random) {
  const std::string heading = engine::composeHeading(edition);
  for (;;) {
    const int n = peer.next(learner.now(), random);
    const engine::NationRow& nation = edition.nations[static_cast<std::size_t>(n - 1)];
    // As the engine asks: the same nation, with new options, until right.
    for (bool first = true; first || !learner.questionOver(); first = false) {
      const engine::QuestionOptions options = engine::buildOptions(edition, n, random, screen);
      engine::showQuestion(nation, options, heading, screen);
      // Read before the answer, so the card is graded at the time the question was shown.
      const double at = learner.now();
      learner.answerShown();
      // The question being over after one answer means it was right; later tries do not reach the
      // card.
      if (first) peer.firstTry(n, at, learner.questionOver());
    }
    if (learner.runOver(peer.done(learner.now()))) return;
  }
}

}  // namespace bench
