// How well the learn mode teaches, against the drill's own draws: every
// edition of the catalogue played through the engine by simulated learners
// on a fixed clock, under each memory model of bench/memory_models.h.
//
// For each model and edition:
//   - 20 questions a day for 30 days (a run each evening at six), for the
//     drill, for a learner in the learn mode who plays all 20, and for one
//     who stops as soon as the panel says the day's lesson is done (never
//     past 20); recall is the mean probability of recalling a capital when
//     the 31st run would start (day 30) and, nothing played meanwhile, 30
//     days later (day 60); the questions each spent;
//   - a crammer: 60 questions a day for 5 days, then nothing for 30 days,
//     and its recall then (reported, not a goal);
//   - (a) the questions until every nation has been answered right at the
//     first try, in one run; the learn mode with its daily limit at the
//     edition's count (as --new N would set it), since a day's limit of 10
//     would never get there in one run;
//   - for reference, a learner who stops when told under a schedule that
//     knows its memory: the learn mode's lesson, but each nation's due day
//     set after every run to the first day its recall would fall below 90 %
//     (kKnowingRetention); its recall at day 30 and questions (reported,
//     not a goal: it shows what due days alone can reach).
// A question is one nation, asked until it is answered right. Not
// recalling, the learner guesses among the options it has not tried in
// this question, all alike. Each answer takes kAnswerSeconds. Every figure
// is the mean over the learners (each its own seed and clock seconds).
//
// The goals, every edition in the same run:
//   1. under every model, recall at day 30 and at day 60 of both learn
//      learners no lower than the drill's;
//   2. under (i), at least 55 % at day 30 for the learner who plays all 20
//      in the editions of 51 to 61 nations;
//   3. under (ii), (ii-b) and (iii), at least 95 % at day 30 for the
//      learner who stops when told, with at most 60 % of the drill's 600
//      questions;
//   4. (a) at most half the drill's questions.
// The table marks each figure that misses its goal with "!", and the exit
// status is 1 when one does.
//
//   build/bench/learn_measure [learners]   (default 20)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "console/random.h"
#include "console/text_screen.h"
#include "editions/catalogue.h"
#include "engine/learn_scheduler.h"
#include "engine/platform.h"
#include "engine/quiz.h"
#include "engine/screen_texts.h"
#include "memory_models.h"
#include "testing/fakes.h"
#include "testing/memory_store.h"

namespace {

using bench::Memory;
using bench::MemoryModel;
using bench::ModelKind;

constexpr double kAnswerSeconds = 10.0;
constexpr double kEvening = 18.0 / 24;
constexpr int kDays = 30;
constexpr int kQuestionsPerDay = 20;
constexpr int kCramDays = 5;
constexpr int kCramPerDay = 60;
constexpr int kAbsence = 30;
constexpr long kMostAnswers = 200'000;  // a run that gets no further is reported as such

// The learn mode's third learner stops when told, like the second, but its
// due days are those of a schedule that knows its memory (below).
enum class Way { kDrill, kLearnAll, kLearnUntilDone, kKnowingUntilDone };

// The recall at which a schedule that knows the learner's memory asks a
// nation again: FSRS's usual target.
constexpr double kKnowingRetention = 0.9;

// The learner at the keyboard: reads the question off the screen, answers
// it from memory or by guessing, and goes on at each panel until its run is
// over.
class Learner final : public console::Keyboard {
 public:
  Learner(const engine::Edition& edition, const console::TextScreen& screen, unsigned seed,
          const MemoryModel& model)
      : model_(model),
        edition_(edition),
        screen_(screen),
        memory_(static_cast<std::size_t>(edition.nationCount())),
        difficulty_(static_cast<std::size_t>(edition.nationCount())),
        rightFirstTry_(static_cast<std::size_t>(edition.nationCount()), false),
        random_(seed) {
    std::uniform_real_distribution<double> drawn(MemoryModel::easiestDifficulty(),
                                                 MemoryModel::hardestDifficulty());
    for (double& d : difficulty_) d = drawn(random_);
  }

  // A new run: starts at `now` (days), stops after `questions` questions,
  // or (with 0) once every nation has been right at a first try; with
  // `untilDone`, also once the panel says the day's lesson is done.
  void startRun(double now, long questions, bool untilDone) {
    now_ = now;
    questionsInRun_ = questions;
    untilAllRight_ = questions == 0;
    untilDone_ = untilDone;
    state_ = State::kIntroduction;
    answered_ = 0;
    questions_ = 0;
    current_ = 0;
  }

  std::string waitForKey() override {
    switch (state_) {
      case State::kIntroduction:
        state_ = State::kQuestion;
        return "a";
      case State::kQuestion:
        state_ = State::kPanel;
        return answer();
      case State::kPanel:
        state_ = State::kQuestion;
        return finishedRun() ? "x" : " ";
    }
    return "";
  }

  long answered() const { return answered_; }
  long questions() const { return questions_; }
  bool allRightFirstTry() const {
    return std::all_of(rightFirstTry_.begin(), rightFirstTry_.end(), [](bool b) { return b; });
  }
  // The first day after `last` (days of the run, from 0) on whose evening
  // the learner's recall of nation n falls below `target`: when a schedule
  // that knew the memory would ask it again.
  int dayRecallFalls(int n, int last, double target) const {
    const Memory& memory = memory_[static_cast<std::size_t>(n - 1)];
    int day = last + 1;
    while (day < last + 1000 && model_.recall(memory, day + kEvening) >= target) ++day;
    return day;
  }

  double recalledShare(double now) const {
    double sum = 0;
    for (const Memory& memory : memory_) sum += model_.recall(memory, now);
    return sum / static_cast<double>(memory_.size());
  }

 private:
  enum class State { kIntroduction, kQuestion, kPanel };

  std::string rowText(int row) const {
    std::string text;
    for (int column = 1; column <= 40; ++column) text += screen_.cell(row, column).ch;
    return text;
  }

  bool toldDone() const {
    const int row = edition_.promptRow + engine::screen_texts::kLessonDoneRowAfterPrompt;
    return rowText(row).starts_with("Done for today.");
  }

  bool finishedRun() const {
    if (untilAllRight_) return allRightFirstTry() || answered_ >= kMostAnswers;
    if (current_ != 0) return false;  // the question goes on until it is right
    return questions_ >= questionsInRun_ || (untilDone_ && toldDone());
  }

  // The options on show, rows "     N - text".
  std::vector<std::string> options() const {
    std::vector<std::string> shown;
    for (int row = 1; row <= 24 && shown.size() < 5; ++row) {
      std::string text = rowText(row);
      const std::string prefix = "     " + std::to_string(shown.size() + 1) + " - ";
      if (text.compare(0, prefix.size(), prefix) != 0) continue;
      text.erase(text.find_last_not_of(' ') + 1);
      shown.push_back(text.substr(prefix.size()));
    }
    return shown;
  }

  // The nation whose three cities all stand among the options.
  int nationOf(const std::vector<std::string>& shown) const {
    for (int n = 1; n <= edition_.nationCount(); ++n) {
      const engine::NationRow& nation = edition_.nations[static_cast<std::size_t>(n - 1)];
      int present = 0;
      for (const engine::CityField field : engine::kCityFields) {
        present +=
            std::count(shown.begin(), shown.begin() + 4, engine::cityField(nation, field)) > 0;
      }
      if (present == 3) return n;
    }
    std::fprintf(stderr, "learn_measure: no nation matches the question\n");
    std::exit(1);
  }

  // Whether the learner, in model (iii), knows `city` to be another
  // nation's capital just now.
  bool knownElsewhere(const std::string& city, int asked) {
    for (int n = 1; n <= edition_.nationCount(); ++n) {
      const auto k = static_cast<std::size_t>(n - 1);
      if (n == asked || edition_.nations[k].capital != city) continue;
      return std::uniform_real_distribution<double>(0, 1)(random_) <
             model_.recall(memory_[k], now_);
    }
    return false;
  }

  std::size_t guess(const std::vector<std::string>& shown, int n) {
    std::vector<std::size_t> untried;
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (std::find(tried_.begin(), tried_.end(), shown[i]) != tried_.end()) continue;
      if (model_.strikesOut() && knownElsewhere(shown[i], n)) continue;
      untried.push_back(i);
    }
    if (untried.empty()) {  // struck out all but what it tried: guesses among all untried
      for (std::size_t i = 0; i < shown.size(); ++i) {
        if (std::find(tried_.begin(), tried_.end(), shown[i]) == tried_.end()) untried.push_back(i);
      }
    }
    const std::size_t pick =
        untried[std::uniform_int_distribution<std::size_t>(0, untried.size() - 1)(random_)];
    tried_.push_back(shown[pick]);
    return pick;
  }

  std::string answer() {
    const std::vector<std::string> shown = options();
    const int n = nationOf(shown);
    const auto k = static_cast<std::size_t>(n - 1);
    const std::string capital(edition_.nations[k].capital);
    if (current_ == 0) {  // a new question
      ++questions_;
      current_ = n;
      tried_.clear();
      recalled_ =
          std::uniform_real_distribution<double>(0, 1)(random_) < model_.recall(memory_[k], now_);
      model_.firstTry(memory_[k], now_, recalled_);
      firstTry_ = true;
    }
    const std::size_t pick =
        recalled_ ? static_cast<std::size_t>(std::find(shown.begin(), shown.end(), capital) -
                                             shown.begin())
                  : guess(shown, n);
    const bool right = shown[pick] == capital;
    if (right) {
      if (firstTry_) rightFirstTry_[k] = true;
      model_.answered(memory_[k], now_, recalled_, difficulty_[k]);
      current_ = 0;  // the question is over; the same nation next is a new one
    }
    firstTry_ = false;
    ++answered_;
    now_ += kAnswerSeconds / (24 * 60 * 60);
    return std::to_string(pick + 1);
  }

  const MemoryModel& model_;
  const engine::Edition& edition_;
  const console::TextScreen& screen_;
  std::vector<Memory> memory_;
  std::vector<double> difficulty_;
  std::vector<bool> rightFirstTry_;
  std::mt19937 random_;
  State state_ = State::kIntroduction;
  double now_ = 0;
  long questionsInRun_ = 0;
  bool untilAllRight_ = false;
  bool untilDone_ = false;
  long answered_ = 0;
  long questions_ = 0;
  int current_ = 0;
  bool recalled_ = false;
  bool firstTry_ = false;
  std::vector<std::string> tried_;
};

// One run of the program, as a process would have it: a fresh generator.
void playRun(const engine::Edition& edition, Learner& learner, console::TextScreen& screen, int day,
             int seconds, testing_support::MemoryProgressStore* store, int newPerDay) {
  testing_support::FixedClock clock({seconds});
  clock.setDay(testing_support::FixedClock::kFirstDay + day);
  console::LinearCongruential generator;
  testing_support::RecordingEnd end(screen);
  testing_support::CountingDisplay display;
  engine::ScreenFacts facts;
  engine::Platform platform{screen, facts, display, learner, clock, generator, end};
  if (store != nullptr) {
    engine::learnQuiz(edition, platform, *store, store->progress, newPerDay);
  } else {
    engine::runQuiz(edition, platform);
  }
}

// Days of runs, each of `perDay` questions at six in the evening.
struct Schedule {
  int days = kDays;
  int perDay = kQuestionsPerDay;
};

struct Spent {
  double recallEnd = 0;    // when the next run would start
  double recallLater = 0;  // kAbsence days after that
  double questions = 0;
};

// The due days a schedule knowing the learner's memory gives: each nation
// answered is due once its recall would fall below kKnowingRetention.
void knowDueDays(const Learner& learner, std::vector<engine::NationProgress>& progress) {
  for (std::size_t k = 0; k < progress.size(); ++k) {
    engine::NationProgress& nation = progress[k];
    if (nation.isNew()) continue;
    constexpr int kFirst = testing_support::FixedClock::kFirstDay;
    nation.due = kFirst + learner.dayRecallFalls(static_cast<int>(k) + 1, nation.last - kFirst,
                                                 kKnowingRetention);
    nation.interval = nation.due - nation.last;
  }
}

Spent playDays(const engine::Edition& edition, Way way, const MemoryModel& model, unsigned seed,
               const Schedule& schedule) {
  console::TextScreen screen;
  Learner learner(edition, screen, seed, model);
  testing_support::MemoryProgressStore store{
      std::vector<engine::NationProgress>(static_cast<std::size_t>(edition.nationCount()))};
  Spent spent;
  for (int day = 0; day < schedule.days; ++day) {
    learner.startRun(day + kEvening, schedule.perDay, way != Way::kLearnAll);
    playRun(edition, learner, screen, day, static_cast<int>(seed + static_cast<unsigned>(day)) % 60,
            way == Way::kDrill ? nullptr : &store, engine::learn_rules::kDefaultNewPerDay);
    spent.questions += static_cast<double>(learner.questions());
    if (way == Way::kKnowingUntilDone) knowDueDays(learner, store.progress);
  }
  spent.recallEnd = learner.recalledShare(schedule.days + kEvening);
  spent.recallLater = learner.recalledShare(schedule.days + kAbsence + kEvening);
  return spent;
}

// (a): the questions of one run until every nation is right at a first try.
double questionsUntilAllRight(const engine::Edition& edition, bool learn, const MemoryModel& model,
                              unsigned seed, long& worstAnswers) {
  console::TextScreen screen;
  Learner learner(edition, screen, seed, model);
  testing_support::MemoryProgressStore store{
      std::vector<engine::NationProgress>(static_cast<std::size_t>(edition.nationCount()))};
  learner.startRun(kEvening, 0, false);
  playRun(edition, learner, screen, 0, static_cast<int>(seed * 7) % 60, learn ? &store : nullptr,
          std::min(edition.nationCount(), engine::learn_rules::kMostNewPerDay));
  worstAnswers = std::max(worstAnswers, learner.answered());
  return static_cast<double>(learner.questions());
}

struct Figures {
  Spent days[4];  // by Way
  Spent cram[2];  // the drill's, the learn mode's
  double untilAllRight[2] = {0, 0};
  long worstAnswers = 0;
};

Figures measure(const engine::Edition& edition, const MemoryModel& model, int learners) {
  Figures figures;
  const Way ways[4] = {Way::kDrill, Way::kLearnAll, Way::kLearnUntilDone, Way::kKnowingUntilDone};
  for (int learner = 1; learner <= learners; ++learner) {
    const auto seed = static_cast<unsigned>(learner);
    for (int w = 0; w < 4; ++w) {
      const Spent spent = playDays(edition, ways[w], model, 1000 + seed, {});
      figures.days[w].recallEnd += spent.recallEnd / learners;
      figures.days[w].recallLater += spent.recallLater / learners;
      figures.days[w].questions += spent.questions / learners;
    }
    for (int learn = 0; learn < 2; ++learn) {
      const Spent spent = playDays(edition, learn == 0 ? Way::kDrill : Way::kLearnAll, model,
                                   2000 + seed, {kCramDays, kCramPerDay});
      figures.cram[learn].recallEnd += spent.recallLater / learners;
      figures.untilAllRight[learn] +=
          questionsUntilAllRight(edition, learn == 1, model, seed, figures.worstAnswers) / learners;
    }
  }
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

// A share as per cent, "!" after it when it misses its goal.
std::string percent(double share, bool met) {
  char text[16];
  std::snprintf(text, sizeof text, "%5.1f%s", 100 * share, met ? " " : "!");
  return text;
}

// The goals of one edition under one model; prints its row.
bool report(const Played& p, const MemoryModel& model, const Figures& f) {
  const Spent& drill = f.days[0];
  const Spent& all = f.days[1];
  const Spent& untilDone = f.days[2];
  const Spent& knowing = f.days[3];
  const bool fsrs = model.kind() != ModelKind::kExponential;
  const int nations = p.edition.nationCount();
  auto notBelow = [&drill](const Spent& s, bool later) {
    return (later ? s.recallLater : s.recallEnd) >= (later ? drill.recallLater : drill.recallEnd);
  };
  const bool allEnd =
      notBelow(all, false) && (fsrs || nations < 51 || nations > 61 || all.recallEnd >= 0.55);
  const bool allLater = notBelow(all, true);
  const bool doneEnd = notBelow(untilDone, false) && (!fsrs || untilDone.recallEnd >= 0.95);
  const bool doneLater = notBelow(untilDone, true);
  const bool doneSpent = !fsrs || untilDone.questions <= 0.6 * drill.questions;
  const double ratio = f.untilAllRight[1] / f.untilAllRight[0];
  const bool ratioMet = ratio <= 0.5 && f.worstAnswers < kMostAnswers;
  std::printf(
      "| %-15s | %3d | %s %s | %s %s | %s %s %5.0f%s | %s %s | %5.2f%s | %s %5.0f |\n",
      p.name.c_str(), nations, percent(drill.recallEnd, true).c_str(),
      percent(drill.recallLater, true).c_str(), percent(all.recallEnd, allEnd).c_str(),
      percent(all.recallLater, allLater).c_str(), percent(untilDone.recallEnd, doneEnd).c_str(),
      percent(untilDone.recallLater, doneLater).c_str(), untilDone.questions, doneSpent ? " " : "!",
      percent(f.cram[0].recallEnd, true).c_str(), percent(f.cram[1].recallEnd, true).c_str(), ratio,
      ratioMet ? " " : "!", percent(knowing.recallEnd, true).c_str(), knowing.questions);
  return allEnd && allLater && doneEnd && doneLater && doneSpent && ratioMet;
}

}  // namespace

int main(int argc, char** argv) {
  const int learners = argc > 1 ? std::atoi(argv[1]) : 20;
  std::printf(
      "%d learners each; %d questions a day for %d days at six in the evening, %g s an answer; "
      "recall at day %d and, nothing played since, at day %d\n",
      learners, kQuestionsPerDay, kDays, kAnswerSeconds, kDays, kDays + kAbsence);
  bool goalsMet = true;
  for (const ModelKind kind : bench::kModels) {
    const MemoryModel model(kind);
    std::printf("\n%s\n\n", bench::modelName(kind));
    std::printf("| %-15s | %3s | %-13s | %-13s | %-20s | %-13s | %-6s | %-12s |\n", "edition", "N",
                "drill d30 d60", "learn all 20", "learn until done, q", "cram: drill,lrn", "(a)",
                "knowing, q");
    std::printf(
        "|-----------------|-----|---------------|---------------|----------------------|"
        "---------------|--------|--------------|\n");
    for (const Played& p : everyEdition()) {
      goalsMet = report(p, model, measure(p.edition, model, learners)) && goalsMet;
    }
  }
  std::printf("\n%s\n", goalsMet ? "every goal met in every edition under every model"
                                 : "goals missed where marked !");
  return goalsMet ? 0 : 1;
}
