// Reference values of FSRS's reference scheduler, ts-fsrs 5.4.2 from npm,
// against which bench/fsrs.cpp is checked (learn_measure --check, and the
// test bench_fsrs_reference). Made outside the tree, in a scratch folder,
// with `npm install ts-fsrs@5.4.2` and a script that, for each desired
// retention, takes a new card made at 2026-01-05T18:00Z through the
// reviews of each case below with
//
//   f = fsrs(generatorParameters({ request_retention, enable_fuzz: false }))
//   card = f.next(card, new Date(start + minutes * 60000), rating).card
//
// and prints the card after each: its state (0 new, 1 learning, 2 review,
// 3 relearning), learning step, stability, difficulty, scheduled days and
// due time; and forgetting_curve(w, t, S) with FSRS-6's default weights and
// with w20 = 0.5. The cases: a nation right at its first meeting and then
// on time; missed at its first meeting; a lapse after a week; answered
// again the same evening once it is a review; late and early reviews; a
// run of misses and reviews either side of midnight (UTC, whose days are
// the calendar days the scheduler counts).

#include <cmath>
#include <cstdio>

#include "fsrs.h"

namespace bench::fsrs {

namespace {

struct Review {
  double retention;
  int item;     // the case
  int minutes;  // after 2026-01-05T18:00
  Rating rating;
  int state;  // CardState
  int step;
  double stability;
  double difficulty;
  int scheduledDays;
  int dueMinutes;  // after 2026-01-05T18:00
};

constexpr Review kReviews[] = {
    {0.9, 0, 0, kGood, 1, 1, 2.3065, 2.11810397, 0, 10},
    {0.9, 0, 10, kGood, 2, 0, 2.3065, 2.11121424, 2, 2890},
    {0.9, 0, 2890, kGood, 2, 0, 10.97104786, 2.1043314, 11, 18730},
    {0.9, 0, 14410, kGood, 2, 0, 38.89607831, 2.09745544, 39, 70570},
    {0.9, 0, 57610, kGood, 2, 0, 122.64040559, 2.09058635, 123, 234730},
    {0.9, 1, 0, kAgain, 1, 0, 0.212, 6.4133, 0, 1},
    {0.9, 1, 1, kGood, 1, 1, 0.24668919, 6.40211507, 0, 11},
    {0.9, 1, 11, kGood, 2, 0, 0.28420636, 6.39094132, 1, 1451},
    {0.9, 1, 1451, kGood, 2, 0, 2.15207825, 6.37977875, 2, 4331},
    {0.9, 1, 5771, kGood, 2, 0, 8.07500024, 6.36862734, 8, 17291},
    {0.9, 2, 0, kGood, 1, 1, 2.3065, 2.11810397, 0, 10},
    {0.9, 2, 10, kGood, 2, 0, 2.3065, 2.11121424, 2, 2890},
    {0.9, 2, 10090, kAgain, 3, 0, 0.71799639, 7.39223814, 0, 10100},
    {0.9, 2, 10100, kGood, 2, 0, 0.7710394, 7.38007427, 1, 11540},
    {0.9, 2, 11540, kGood, 2, 0, 2.6513582, 7.36792257, 3, 15860},
    {0.9, 2, 17300, kGood, 2, 0, 8.48456413, 7.35578302, 8, 28820},
    {0.9, 3, 0, kGood, 1, 1, 2.3065, 2.11810397, 0, 10},
    {0.9, 3, 10, kGood, 2, 0, 2.3065, 2.11121424, 2, 2890},
    {0.9, 3, 40, kGood, 2, 0, 2.3065, 2.1043314, 3, 4360},
    {0.9, 3, 100, kAgain, 3, 0, 0.77508398, 7.38997579, 0, 110},
    {0.9, 3, 110, kGood, 2, 0, 0.8281648, 7.37781418, 1, 1550},
    {0.9, 3, 1555, kGood, 2, 0, 2.73082055, 7.36566474, 3, 5875},
    {0.9, 4, 0, kGood, 1, 1, 2.3065, 2.11810397, 0, 10},
    {0.9, 4, 12, kGood, 2, 0, 2.3065, 2.11121424, 2, 2892},
    {0.9, 4, 28812, kGood, 2, 0, 32.80902067, 2.1043314, 33, 76332},
    {0.9, 4, 30252, kGood, 2, 0, 36.64137746, 2.09745544, 37, 83532},
    {0.9, 4, 159852, kAgain, 3, 0, 3.00459273, 7.38771571, 0, 159862},
    {0.9, 4, 159867, kAgain, 3, 0, 0.9922588, 9.12658829, 0, 159877},
    {0.9, 4, 159877, kGood, 2, 0, 1.0431198, 9.11269007, 1, 161317},
    {0.9, 5, 0, kAgain, 1, 0, 0.212, 6.4133, 0, 1},
    {0.9, 5, 2, kAgain, 1, 0, 0.08335672, 8.80630447, 0, 3},
    {0.9, 5, 5, kGood, 1, 1, 0.10314065, 8.79272653, 0, 15},
    {0.9, 5, 16, kGood, 2, 0, 0.12584424, 8.77916217, 1, 1456},
    {0.9, 5, 381, kGood, 2, 0, 0.77896147, 8.76561138, 2, 3261},
    {0.9, 5, 741, kGood, 2, 0, 0.83203459, 8.75207414, 2, 3621},
    {0.95, 0, 0, kGood, 1, 1, 2.3065, 2.11810397, 0, 10},
    {0.95, 0, 10, kGood, 2, 0, 2.3065, 2.11121424, 1, 1450},
    {0.95, 0, 2890, kGood, 2, 0, 10.97104786, 2.1043314, 4, 8650},
    {0.95, 0, 14410, kGood, 2, 0, 38.89607831, 2.09745544, 16, 37450},
    {0.95, 0, 57610, kGood, 2, 0, 122.64040559, 2.09058635, 49, 128170},
    {0.95, 1, 0, kAgain, 1, 0, 0.212, 6.4133, 0, 1},
    {0.95, 1, 1, kGood, 1, 1, 0.24668919, 6.40211507, 0, 11},
    {0.95, 1, 11, kGood, 2, 0, 0.28420636, 6.39094132, 1, 1451},
    {0.95, 1, 1451, kGood, 2, 0, 2.15207825, 6.37977875, 2, 4331},
    {0.95, 1, 5771, kGood, 2, 0, 8.07500024, 6.36862734, 3, 10091},
    {0.95, 2, 0, kGood, 1, 1, 2.3065, 2.11810397, 0, 10},
    {0.95, 2, 10, kGood, 2, 0, 2.3065, 2.11121424, 1, 1450},
    {0.95, 2, 10090, kAgain, 3, 0, 0.71799639, 7.39223814, 0, 10100},
    {0.95, 2, 10100, kGood, 2, 0, 0.7710394, 7.38007427, 1, 11540},
    {0.95, 2, 11540, kGood, 2, 0, 2.6513582, 7.36792257, 2, 14420},
    {0.95, 2, 17300, kGood, 2, 0, 8.48456413, 7.35578302, 3, 21620},
    {0.95, 3, 0, kGood, 1, 1, 2.3065, 2.11810397, 0, 10},
    {0.95, 3, 10, kGood, 2, 0, 2.3065, 2.11121424, 1, 1450},
    {0.95, 3, 40, kGood, 2, 0, 2.3065, 2.1043314, 2, 2920},
    {0.95, 3, 100, kAgain, 3, 0, 0.77508398, 7.38997579, 0, 110},
    {0.95, 3, 110, kGood, 2, 0, 0.8281648, 7.37781418, 1, 1550},
    {0.95, 3, 1555, kGood, 2, 0, 2.73082055, 7.36566474, 2, 4435},
    {0.95, 4, 0, kGood, 1, 1, 2.3065, 2.11810397, 0, 10},
    {0.95, 4, 12, kGood, 2, 0, 2.3065, 2.11121424, 1, 1452},
    {0.95, 4, 28812, kGood, 2, 0, 32.80902067, 2.1043314, 13, 47532},
    {0.95, 4, 30252, kGood, 2, 0, 36.64137746, 2.09745544, 15, 51852},
    {0.95, 4, 159852, kAgain, 3, 0, 3.00459273, 7.38771571, 0, 159862},
    {0.95, 4, 159867, kAgain, 3, 0, 0.9922588, 9.12658829, 0, 159877},
    {0.95, 4, 159877, kGood, 2, 0, 1.0431198, 9.11269007, 1, 161317},
    {0.95, 5, 0, kAgain, 1, 0, 0.212, 6.4133, 0, 1},
    {0.95, 5, 2, kAgain, 1, 0, 0.08335672, 8.80630447, 0, 3},
    {0.95, 5, 5, kGood, 1, 1, 0.10314065, 8.79272653, 0, 15},
    {0.95, 5, 16, kGood, 2, 0, 0.12584424, 8.77916217, 1, 1456},
    {0.95, 5, 381, kGood, 2, 0, 0.77896147, 8.76561138, 2, 3261},
    {0.95, 5, 741, kGood, 2, 0, 0.83203459, 8.75207414, 2, 3621},
};

struct CurvePoint {
  double days;
  double stability;
  double fsrs6;    // FSRS-6's decay
  double decay05;  // a decay of 0.5
};

constexpr CurvePoint kCurve[] = {
    {1, 0.212, 0.76619573, 0.68900787}, {2, 0.212, 0.698483, 0.55789321},
    {1, 2.3065, 0.9468475, 0.95272727}, {10, 10.97104786, 0.90623953, 0.90766441},
    {30, 38.9, 0.91683749, 0.92022348}, {0.5, 1, 0.94034429, 0.946059},
};

constexpr double kStart = 20458.75;  // 2026-01-05T18:00, in days since 1970

bool near(double a, double b) {
  return std::fabs(a - b) <= 1e-7 * std::fmax(1.0, std::fabs(b));
}

}  // namespace

bool matchesReference() {
  bool matches = true;
  Card card;
  int item = -1;
  double retention = 0;
  for (const Review& review : kReviews) {
    if (review.item != item || review.retention != retention) {
      card = Card{};
      item = review.item;
      retention = review.retention;
    }
    const Scheduler scheduler(review.retention);
    card = scheduler.next(card, kStart + review.minutes / 1440.0, review.rating);
    const int due = static_cast<int>(std::lround((card.due - kStart) * 1440));
    if (static_cast<int>(card.state) != review.state || card.step != review.step ||
        !near(card.memory.stability, review.stability) ||
        !near(card.memory.difficulty, review.difficulty) ||
        card.scheduledDays != review.scheduledDays || due != review.dueMinutes) {
      std::printf(
          "fsrs: retention %.2f, case %d at %d min: state %d step %d S %.8f D %.8f %d d due "
          "%d min; the reference: %d %d %.8f %.8f %d d %d min\n",
          review.retention, review.item, review.minutes, static_cast<int>(card.state), card.step,
          card.memory.stability, card.memory.difficulty, card.scheduledDays, due, review.state,
          review.step, review.stability, review.difficulty, review.scheduledDays,
          review.dueMinutes);
      matches = false;
    }
  }
  const Model fsrs6;
  const Model decay05(kDefaultWeights, 0.5);
  for (const CurvePoint& point : kCurve) {
    const double r6 = fsrs6.recall(point.days, point.stability);
    const double r5 = decay05.recall(point.days, point.stability);
    if (!near(r6, point.fsrs6) || !near(r5, point.decay05)) {
      std::printf("fsrs: R(%g, %g) = %.8f and %.8f; the reference: %.8f and %.8f\n", point.days,
                  point.stability, r6, r5, point.fsrs6, point.decay05);
      matches = false;
    }
  }
  return matches;
}

}  // namespace bench::fsrs
