// How well the learn mode teaches: every edition of the catalogue played
// through the engine by simulated learners (bench/simulated_learner.h) on
// a fixed clock, under each memory model of bench/memory_models.h, against
// baselines measured in the same run with the same learners.
//
// For each model and edition, 20 questions a day for 30 days (a run each
// evening at six), recall being the mean probability of recalling a
// capital when the 31st run would start (day 30) and, nothing played
// meanwhile, 30 days later (day 60):
//   - the learner who plays all 20, with: the drill as the program plays
//     it (its one generator, never seeded: nearly the same draws every
//     run); random draws, from a generator that differs per run and per
//     learner; the learn mode; and the FSRS peer (bench/fsrs_peer.h) at a
//     desired retention of 0.9 and of 0.95;
//   - the learner who stops as soon as it is told the day's lesson is done
//     (never past 20), with: the learn mode; random draws of as many
//     questions as it used, day by day; the FSRS peer at 0.9 and 0.95; and,
//     for reference, the learn mode's lesson under due days that know the
//     learner's memory (each nation due once its recall would fall below
//     90 %), which shows what due days alone can reach;
//   - (a) the questions until every nation has been right at a first try,
//     in one run, the learn mode's day's limit at the edition's count (as
//     --new N sets it), as a share of the drill's; (b) a learner who stops
//     at "Done for today" of that lesson and comes back an hour later the
//     same day to practise: the questions of that return until every
//     nation has been right at a first try in it, as a share of the
//     drill's in (a).
// Every figure is the mean over the learners; each learner has its own
// seed, nations' difficulties and clock seconds, the same in every way it
// plays.
//
// The goals, for every edition and model, at day 30 and day 60:
//   1. recall not below random draws of the same number of questions;
//   2. recall at least the FSRS peer's at 0.95 less 0.5 points, with at
//      most 5 % more questions than it;
//   3. under (i), at least 65 % at day 30 for the learner who plays all
//      20, in the editions of 51 to 61 nations;
//   4. under (ii), (ii-b) and (iii), at least 95 % at day 30 for the
//      learner who stops, with at most 60 % of the drill's 600 questions;
//   5. (a) at most half the drill's questions, and (b) fewer than the
//      drill's.
// The table marks each figure that misses its goal with "!", a summary
// gives each goal's closest and worst margins, and the exit status is 1
// when a goal is missed.
//
//   build/bench/learn_measure [learners] [--jobs N]   (800 learners, 4 jobs)
//
// 800 learners a cell: at 200 the closest margins of goal 2 still moved
// by 0.2 points and 2 questions from one sample of learners to another,
// enough to turn a goal met into one missed; at 400 and 800 they agree.
//   build/bench/learn_measure --check   (the FSRS code against its reference)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <future>
#include <string>
#include <vector>

#include "console/random.h"
#include "console/text_screen.h"
#include "editions/catalogue.h"
#include "engine/learn_scheduler.h"
#include "engine/platform.h"
#include "engine/quiz.h"
#include "fsrs.h"
#include "fsrs_peer.h"
#include "memory_models.h"
#include "seeded_random.h"
#include "simulated_learner.h"
#include "testing/fakes.h"
#include "testing/memory_store.h"

namespace {

using bench::Learner;
using bench::MemoryModel;
using bench::ModelKind;

constexpr double kEvening = 18.0 / 24;
constexpr double kReturnLater = 1.0 / 24;  // (b): an hour after the lesson
constexpr int kDays = 30;
constexpr int kQuestionsPerDay = 20;
constexpr int kAbsence = 30;
constexpr long kUnlimited = 1'000'000;
// The recall below which due days that know the memory ask again.
constexpr double kKnowingRetention = 0.9;

enum Way {
  kDrill,
  kRandom,
  kLearnAll,
  kPeer90All,
  kPeer95All,
  kLearnStop,
  kRandomAsStop,
  kPeer90Stop,
  kPeer95Stop,
  kKnowingStop,
  kWays
};

bool stops(Way way) {
  return way >= kLearnStop && way != kRandomAsStop;
}

double retentionOf(Way way) {
  return way == kPeer90All || way == kPeer90Stop ? 0.9 : 0.95;
}

bool isPeer(Way way) {
  return way == kPeer90All || way == kPeer95All || way == kPeer90Stop || way == kPeer95Stop;
}

bool isLearn(Way way) {
  return way == kLearnAll || way == kLearnStop || way == kKnowingStop;
}

// One run of the program through the engine, as a process would have it:
// the clock on `day` with `seconds`, the drill or (with a store) the learn
// mode, drawing from `random`.
void playEngineRun(const engine::Edition& edition, Learner& learner, console::TextScreen& screen,
                   int day, int seconds, testing_support::MemoryProgressStore* store, int newPerDay,
                   console::RandomSource& random) {
  testing_support::FixedClock clock({seconds});
  clock.setDay(testing_support::FixedClock::kFirstDay + day);
  testing_support::RecordingEnd end(screen);
  testing_support::CountingDisplay display;
  engine::ScreenFacts facts;
  engine::Platform platform{screen, facts, display, learner, clock, random, end};
  if (store != nullptr) {
    engine::learnQuiz(edition, platform, *store, store->progress, newPerDay);
  } else {
    engine::runQuiz(edition, platform);
  }
}

struct Spent {
  double recallEnd = 0;    // when the next run would start
  double recallLater = 0;  // kAbsence days after that
  double questions = 0;
  Spent& operator+=(const Spent& more) {
    recallEnd += more.recallEnd;
    recallLater += more.recallLater;
    questions += more.questions;
    return *this;
  }
};

struct Days {
  Spent spent;
  std::vector<long> perDay;
};

// The due days of a schedule that knows the learner's memory: each nation
// answered is due once its recall would fall below kKnowingRetention.
void knowDueDays(const Learner& learner, std::vector<engine::NationProgress>& progress) {
  constexpr int kFirst = testing_support::FixedClock::kFirstDay;
  for (std::size_t k = 0; k < progress.size(); ++k) {
    engine::NationProgress& nation = progress[k];
    if (nation.isNew()) continue;
    nation.due = kFirst + learner.dayRecallFalls(static_cast<int>(k) + 1, nation.last - kFirst,
                                                 kEvening, kKnowingRetention);
    nation.interval = nation.due - nation.last;
  }
}

// A seed for a generator of one run of one learner in one way.
std::uint64_t runSeed(unsigned learner, int way, int day) {
  return (static_cast<std::uint64_t>(learner) << 32) ^ (static_cast<std::uint64_t>(way) << 16) ^
         static_cast<std::uint64_t>(day);
}

// 30 days of one learner in one way; `asMany`, for random draws as many as
// another way used, gives the questions of each day.
Days playDays(const engine::Edition& edition, Way way, const MemoryModel& model, unsigned learner,
              const std::vector<long>* asMany) {
  console::TextScreen screen;
  Learner player(edition, screen, 1000 + learner, model);
  const int count = edition.nationCount();
  testing_support::MemoryProgressStore store{
      std::vector<engine::NationProgress>(static_cast<std::size_t>(count))};
  bench::FsrsPeer peer(count, retentionOf(way));
  Days days;
  for (int day = 0; day < kDays; ++day) {
    const long questions = asMany != nullptr ? (*asMany)[static_cast<std::size_t>(day)]
                                             : static_cast<long>(kQuestionsPerDay);
    days.perDay.push_back(0);
    if (questions == 0) continue;
    player.startRun(day + kEvening, questions, stops(way));
    const int seconds = static_cast<int>((learner + static_cast<unsigned>(day)) % 60);
    bench::SeededRandom seeded(runSeed(learner, way, day));
    console::LinearCongruential programs;
    if (isPeer(way)) {
      bench::playPeerRun(edition, player, screen, peer, seeded);
    } else {
      console::RandomSource& random = way == kRandom || way == kRandomAsStop
                                          ? static_cast<console::RandomSource&>(seeded)
                                          : programs;
      playEngineRun(edition, player, screen, day, seconds, isLearn(way) ? &store : nullptr,
                    engine::learn_rules::kDefaultNewPerDay, random);
    }
    days.perDay.back() = player.questions();
    days.spent.questions += static_cast<double>(player.questions());
    if (way == kKnowingStop) knowDueDays(player, store.progress);
  }
  days.spent.recallEnd = player.recalledShare(kDays + kEvening);
  days.spent.recallLater = player.recalledShare(kDays + kAbsence + kEvening);
  return days;
}

// (a) and (b): the questions until every nation has been right at a first
// try: the drill in one run, the learn mode in one run or (`comesBack`) in
// a run of practice an hour after a lesson that stopped when told.
double questionsUntilAllRight(const engine::Edition& edition, bool learn, bool comesBack,
                              const MemoryModel& model, unsigned learner) {
  console::TextScreen screen;
  Learner player(edition, screen, 3000 + learner, model);
  testing_support::MemoryProgressStore store{
      std::vector<engine::NationProgress>(static_cast<std::size_t>(edition.nationCount()))};
  const int newPerDay = std::min(edition.nationCount(), engine::learn_rules::kMostNewPerDay);
  const int seconds = static_cast<int>(learner * 7 % 60);
  if (comesBack) {
    player.startRun(kEvening, kUnlimited, true);
    console::LinearCongruential programs;
    playEngineRun(edition, player, screen, 0, seconds, &store, newPerDay, programs);
    player.forgetRightFirstTries();
  }
  player.startRun(kEvening + (comesBack ? kReturnLater : 0), 0, false);
  console::LinearCongruential programs;
  playEngineRun(edition, player, screen, 0, (seconds + 1) % 60, learn ? &store : nullptr, newPerDay,
                programs);
  return static_cast<double>(player.questions());
}

struct Figures {
  Spent ways[kWays];
  double untilAllRight[2] = {0, 0};  // the drill's, the learn mode's
  double sameDayReturn = 0;
};

Figures measure(const engine::Edition& edition, ModelKind kind, int learners) {
  const MemoryModel model(kind);
  Figures figures;
  for (int l = 1; l <= learners; ++l) {
    const auto learner = static_cast<unsigned>(l);
    std::vector<Days> days(kWays);
    for (int w = 0; w < kWays; ++w) {
      if (w == kRandomAsStop) continue;
      days[static_cast<std::size_t>(w)] =
          playDays(edition, static_cast<Way>(w), model, learner, nullptr);
    }
    days[kRandomAsStop] =
        playDays(edition, kRandomAsStop, model, learner, &days[kLearnStop].perDay);
    for (int w = 0; w < kWays; ++w) figures.ways[w] += days[static_cast<std::size_t>(w)].spent;
    figures.untilAllRight[0] += questionsUntilAllRight(edition, false, false, model, learner);
    figures.untilAllRight[1] += questionsUntilAllRight(edition, true, false, model, learner);
    figures.sameDayReturn += questionsUntilAllRight(edition, true, true, model, learner);
  }
  for (Spent& spent : figures.ways) {
    spent.recallEnd /= learners;
    spent.recallLater /= learners;
    spent.questions /= learners;
  }
  for (double& q : figures.untilAllRight) q /= learners;
  figures.sameDayReturn /= learners;
  return figures;
}

struct Played {
  std::string name;
  const engine::Edition& edition;
};

// Every edition of the catalogue: the classic ones, then the present-day
// ones.
std::vector<Played> everyEdition() {
  std::vector<Played> played;
  played.reserve(2 * editions::kPrograms.size());
  for (const editions::Program& program : editions::kPrograms) {
    played.push_back({program.name, *program.classic});
  }
  for (const editions::Program& program : editions::kPrograms) {
    played.push_back({std::string(program.name) + " --today", *program.today});
  }
  return played;
}

// The margins of one goal over every edition and model: the closest and
// the worst, with where.
class Goal {
 public:
  explicit Goal(const char* what) : what_(what) {}
  // Whether `margin` (>= 0: met) meets it; keeps the closest and worst.
  bool check(double margin, const std::string& where) {
    ++checked_;
    if (margin < 0) ++missed_;
    if (checked_ == 1 || margin < worst_) {
      worst_ = margin;
      worstWhere_ = where;
    }
    return margin >= 0;
  }
  void print(const char* unit) const {
    std::printf("- %s: missed in %d of %d; the least margin %+.1f %s (%s)\n", what_, missed_,
                checked_, worst_, unit, worstWhere_.c_str());
  }
  bool met() const { return missed_ == 0; }

 private:
  const char* what_;
  int checked_ = 0;
  int missed_ = 0;
  double worst_ = 0;
  std::string worstWhere_;
};

struct Goals {
  Goal notBelowRandom{"1. recall not below random draws of as many questions"};
  Goal nearPeer{"2. recall at least the FSRS peer's at 0.95 less 0.5 points"};
  Goal peerQuestions{"2. at most 5 % more questions than the FSRS peer at 0.95"};
  Goal exponential{"3. under (i), at least 65 % at day 30 in 51 to 61 nations"};
  Goal fsrsRecall{"4. under the FSRS models, 95 % at day 30 for the learner who stops"};
  Goal fsrsQuestions{"4. ... with at most 60 % of the drill's 600 questions"};
  Goal oneRun{"5. (a) at most half the drill's questions"};
  Goal sameDay{"5. (b) fewer questions than the drill"};
  bool met() const {
    return notBelowRandom.met() && nearPeer.met() && peerQuestions.met() && exponential.met() &&
           fsrsRecall.met() && fsrsQuestions.met() && oneRun.met() && sameDay.met();
  }
};

// A share as per cent, "!" after it when it misses its goal.
std::string percent(double share, bool met = true) {
  char text[16];
  std::snprintf(text, sizeof text, "%5.1f%s", 100 * share, met ? " " : "!");
  return text;
}

std::string count(double questions, bool met = true) {
  char text[16];
  std::snprintf(text, sizeof text, "%4.0f%s", questions, met ? " " : "!");
  return text;
}

// The figures of one edition under one model, checked against the goals:
// its row of each table.
struct Rows {
  std::string all;
  std::string stops;
};

Rows report(const Played& p, ModelKind kind, const Figures& f, Goals& goals) {
  const Spent* w = f.ways;
  const bool fsrs = kind != ModelKind::kExponential;
  const int nations = p.edition.nationCount();
  const std::string where = p.name + ", " + bench::modelName(kind);
  // Goals 1 and 2 for one learner: `learn` against `random` and `peer`.
  auto compare = [&](const Spent& learn, const Spent& random, const Spent& peer, bool later,
                     const char* who) {
    const double mine = later ? learn.recallLater : learn.recallEnd;
    const std::string at = where + ", " + who + (later ? ", day 60" : ", day 30");
    const bool overRandom = goals.notBelowRandom.check(
        100 * (mine - (later ? random.recallLater : random.recallEnd)), at);
    const bool nearPeer =
        goals.nearPeer.check(100 * (mine - (later ? peer.recallLater : peer.recallEnd)) + 0.5, at);
    return overRandom && nearPeer;
  };
  const bool allEnd = compare(w[kLearnAll], w[kRandom], w[kPeer95All], false, "all 20") &&
                      (fsrs || nations < 51 || nations > 61 ||
                       goals.exponential.check(100 * w[kLearnAll].recallEnd - 65, where));
  const bool allLater = compare(w[kLearnAll], w[kRandom], w[kPeer95All], true, "all 20");
  bool stopEnd = compare(w[kLearnStop], w[kRandomAsStop], w[kPeer95Stop], false, "stops");
  const bool stopLater = compare(w[kLearnStop], w[kRandomAsStop], w[kPeer95Stop], true, "stops");
  bool stopSpent = goals.peerQuestions.check(
      1.05 * w[kPeer95Stop].questions - w[kLearnStop].questions, where + ", stops");
  if (fsrs) {
    stopEnd = goals.fsrsRecall.check(100 * w[kLearnStop].recallEnd - 95, where) && stopEnd;
    stopSpent = goals.fsrsQuestions.check(360 - w[kLearnStop].questions, where) && stopSpent;
  }
  const double oneRun = f.untilAllRight[1] / f.untilAllRight[0];
  const double sameDay = f.sameDayReturn / f.untilAllRight[0];
  const bool oneRunMet = goals.oneRun.check(100 * (0.5 - oneRun), where);
  const bool sameDayMet = goals.sameDay.check(100 * (1 - sameDay), where);

  char all[256];
  std::snprintf(
      all, sizeof all, "| %-15s | %3d | %s %s | %s %s | %s %s | %s %s | %s %s |", p.name.c_str(),
      nations, percent(w[kDrill].recallEnd).c_str(), percent(w[kDrill].recallLater).c_str(),
      percent(w[kRandom].recallEnd).c_str(), percent(w[kRandom].recallLater).c_str(),
      percent(w[kLearnAll].recallEnd, allEnd).c_str(),
      percent(w[kLearnAll].recallLater, allLater).c_str(), percent(w[kPeer90All].recallEnd).c_str(),
      percent(w[kPeer90All].recallLater).c_str(), percent(w[kPeer95All].recallEnd).c_str(),
      percent(w[kPeer95All].recallLater).c_str());
  char stop[320];
  std::snprintf(
      stop, sizeof stop,
      "| %-15s | %s %s %s | %s %s | %s %s %s | %s %s %s | %s %s | %4.2f%s | %4.2f%s |",
      p.name.c_str(), percent(w[kLearnStop].recallEnd, stopEnd).c_str(),
      percent(w[kLearnStop].recallLater, stopLater).c_str(),
      count(w[kLearnStop].questions, stopSpent).c_str(),
      percent(w[kRandomAsStop].recallEnd).c_str(), percent(w[kRandomAsStop].recallLater).c_str(),
      percent(w[kPeer90Stop].recallEnd).c_str(), percent(w[kPeer90Stop].recallLater).c_str(),
      count(w[kPeer90Stop].questions).c_str(), percent(w[kPeer95Stop].recallEnd).c_str(),
      percent(w[kPeer95Stop].recallLater).c_str(), count(w[kPeer95Stop].questions).c_str(),
      percent(w[kKnowingStop].recallEnd).c_str(), count(w[kKnowingStop].questions).c_str(), oneRun,
      oneRunMet ? " " : "!", sameDay, sameDayMet ? " " : "!");
  return {all, stop};
}

int usage() {
  std::fprintf(stderr, "usage: learn_measure [learners] [--jobs N] | --check\n");
  return 2;
}

// Every cell of every table, each model over each edition, `jobs` at a
// time, in the order of the tables.
std::vector<Figures> measureEveryCell(const std::vector<Played>& played, int learners, int jobs) {
  std::vector<std::future<Figures>> cells;
  std::vector<Figures> figures;
  for (const ModelKind kind : bench::kModels) {
    for (const Played& p : played) {
      if (static_cast<int>(cells.size() - figures.size()) >= jobs) {
        figures.push_back(cells[figures.size()].get());
      }
      cells.push_back(
          std::async(std::launch::async, measure, std::cref(p.edition), kind, learners));
    }
  }
  while (figures.size() < cells.size()) figures.push_back(cells[figures.size()].get());
  return figures;
}

// One model's two tables: playing all 20 a day, and stopping when told.
void printTables(ModelKind kind, const std::vector<Rows>& rows) {
  std::printf("\n%s\n\nPlaying all 20 a day: recall at day 30 and day 60\n\n",
              bench::modelName(kind));
  std::printf("| %-15s | %3s | %-13s | %-13s | %-13s | %-13s | %-13s |\n", "edition", "N", "drill",
              "random draws", "learn mode", "FSRS 0.9", "FSRS 0.95");
  std::printf(
      "|-----------------|-----|---------------|---------------|---------------|"
      "---------------|---------------|\n");
  for (const Rows& row : rows) std::printf("%s\n", row.all.c_str());
  std::printf(
      "\nStopping when told: recall at day 30 and day 60, questions; (a) and (b) as shares of "
      "the drill's questions\n\n");
  std::printf("| %-15s | %-19s | %-13s | %-19s | %-19s | %-12s | %-5s | %-5s |\n", "edition",
              "learn mode", "random, as many", "FSRS 0.9", "FSRS 0.95", "knowing", "(a)", "(b)");
  std::printf(
      "|-----------------|---------------------|---------------|---------------------|"
      "---------------------|--------------|-------|-------|\n");
  for (const Rows& row : rows) std::printf("%s\n", row.stops.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  int learners = 800;
  int jobs = 4;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--check") == 0) {
      const bool matches = bench::fsrs::matchesReference();
      std::puts(matches ? "fsrs: every reference value matched" : "fsrs: differs from reference");
      return matches ? 0 : 1;
    }
    if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc) {
      jobs = std::max(1, std::atoi(argv[++i]));
    } else if (argv[i][0] != '-' && std::atoi(argv[i]) > 0) {
      learners = std::atoi(argv[i]);
    } else {
      return usage();
    }
  }
  if (!bench::fsrs::matchesReference()) return 1;
  std::printf(
      "%d learners each; %d questions a day for %d days at six in the evening, %g s an answer; "
      "recall at day %d and, nothing played since, at day %d\n",
      learners, kQuestionsPerDay, kDays, bench::kAnswerSeconds, kDays, kDays + kAbsence);

  const std::vector<Played> played = everyEdition();
  const std::vector<Figures> figures = measureEveryCell(played, learners, jobs);
  Goals goals;
  std::size_t cell = 0;
  for (const ModelKind kind : bench::kModels) {
    std::vector<Rows> rows;
    rows.reserve(played.size());
    for (const Played& p : played) rows.push_back(report(p, kind, figures[cell++], goals));
    printTables(kind, rows);
  }
  std::printf("\nGoals, margins in points of recall, questions or per cent of the drill's:\n");
  goals.notBelowRandom.print("points");
  goals.nearPeer.print("points");
  goals.peerQuestions.print("questions");
  goals.exponential.print("points");
  goals.fsrsRecall.print("points");
  goals.fsrsQuestions.print("questions");
  goals.oneRun.print("% of the drill's");
  goals.sameDay.print("% of the drill's");
  std::printf("\n%s\n", goals.met() ? "every goal met in every edition under every model"
                                    : "goals missed where marked !");
  return goals.met() ? 0 : 1;
}
