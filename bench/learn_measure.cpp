// How well the learn mode teaches, against the drill's own draws: each of
// the eight editions played through the engine by a simulated learner, on a
// fixed clock, in both ways.
//
//   (a) the questions until every nation has been answered right at the
//       first try, in one run; a question is one nation, asked until it is
//       answered right (the answers, as the score panel counts them, are
//       shown beside);
//   (b) the share of nations the learner recalls after 30 days of one run a
//       day of 20 questions, measured when the 31st run would start.
//
// The learner forgets exponentially: a nation last seen t days ago, with a
// memory of stability S days, is recalled with probability exp(-t / S); a
// nation never seen is not recalled. The learner sees a capital when it
// answers it right; at that moment the memory becomes
//   - S = S0 (1 day: 37 % recalled a day after learning once) when the
//     question was not recalled at its first try (learned afresh),
//   - S = g x S (g = 2) when it was.
// This is the Leitner-like baseline of half-life models of memory (a
// memory's life doubles with each recall, and starts again after a lapse);
// it ignores the spacing effect, which would only favour the learn mode.
// Not recalling, it guesses among the options it has not tried in this
// question, all five alike. Each answer takes kAnswerSeconds (10 s). Every
// figure is the mean over kLearners learners (each its own seed and its own
// clock seconds for the warm-up).
//
// A second table gives the comparison under other S0 and g: how much the
// figures owe to the model.
//
//   build/bench/learn_measure [learners [S0 g]]   (default 20 1 2)

#include <algorithm>
#include <cmath>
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
#include "engine/progress_store.h"
#include "engine/quiz.h"
#include "testing/fakes.h"
#include "testing/memory_store.h"

namespace {

// The learner's memory; main's arguments may change it.
struct Model {
  double firstStability = 1.0;  // days
  double growth = 2.0;
};
constexpr double kAnswerSeconds = 10.0;
constexpr int kDays = 30;
constexpr int kQuestionsPerDay = 20;
constexpr long kMostAnswers = 200'000;  // a run that gets no further is reported as such

struct Memory {
  bool seen = false;
  double lastSeen = 0;  // days
  double stability = 0;

  double recall(double now) const { return seen ? std::exp(-(now - lastSeen) / stability) : 0.0; }
};

// The learner at the keyboard: reads the question off the screen, answers
// it from memory or by guessing, and goes on at each panel until told to
// stop.
class Learner final : public console::Keyboard {
 public:
  Learner(const engine::Edition& edition, const console::TextScreen& screen, unsigned seed,
          const Model& model)
      : model_(model),
        edition_(edition),
        screen_(screen),
        memory_(static_cast<std::size_t>(edition.nationCount())),
        rightFirstTry_(static_cast<std::size_t>(edition.nationCount()), false),
        random_(seed) {}

  // A new run: starts at `now` (days), stops after `questions` questions,
  // or (with 0) once every nation has been right at a first try.
  void startRun(double now, long questions) {
    now_ = now;
    questionsInRun_ = questions;
    untilAllRight_ = questions == 0;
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
  double recalledShare(double now) const {
    double sum = 0;
    for (const Memory& memory : memory_) sum += memory.recall(now);
    return sum / static_cast<double>(memory_.size());
  }

 private:
  enum class State { kIntroduction, kQuestion, kPanel };

  bool finishedRun() const {
    if (untilAllRight_) return allRightFirstTry() || answered_ >= kMostAnswers;
    return current_ == 0 && questions_ >= questionsInRun_;
  }

  // The options on show, rows "     N - text".
  std::vector<std::string> options() const {
    std::vector<std::string> shown;
    for (int row = 1; row <= 24 && shown.size() < 5; ++row) {
      std::string text;
      for (int column = 1; column <= 40; ++column) text += screen_.cell(row, column).ch;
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

  std::string answer() {
    const std::vector<std::string> shown = options();
    const int n = nationOf(shown);
    const auto k = static_cast<std::size_t>(n - 1);
    const std::string capital(edition_.nations[k].capital);
    if (current_ == 0) {  // a new question
      ++questions_;
      current_ = n;
      tried_.clear();
      recalled_ = std::uniform_real_distribution<double>(0, 1)(random_) < memory_[k].recall(now_);
      firstTry_ = true;
    }
    std::size_t pick = 0;
    if (recalled_) {
      pick =
          static_cast<std::size_t>(std::find(shown.begin(), shown.end(), capital) - shown.begin());
    } else {
      std::vector<std::size_t> untried;
      for (std::size_t i = 0; i < shown.size(); ++i) {
        if (std::find(tried_.begin(), tried_.end(), shown[i]) == tried_.end()) untried.push_back(i);
      }
      pick = untried[std::uniform_int_distribution<std::size_t>(0, untried.size() - 1)(random_)];
      tried_.push_back(shown[pick]);
    }
    const bool right = shown[pick] == capital;
    if (right) {
      if (firstTry_) rightFirstTry_[k] = true;
      Memory& memory = memory_[k];
      memory.stability = recalled_ ? model_.growth * memory.stability : model_.firstStability;
      memory.seen = true;
      memory.lastSeen = now_;
      current_ = 0;  // the question is over; the same nation next is a new one
    }
    firstTry_ = false;
    ++answered_;
    now_ += kAnswerSeconds / (24 * 60 * 60);
    return std::to_string(pick + 1);
  }

  Model model_;
  const engine::Edition& edition_;
  const console::TextScreen& screen_;
  std::vector<Memory> memory_;
  std::vector<bool> rightFirstTry_;
  std::mt19937 random_;
  State state_ = State::kIntroduction;
  double now_ = 0;
  long questionsInRun_ = 0;
  bool untilAllRight_ = false;
  long answered_ = 0;
  long questions_ = 0;
  int current_ = 0;
  bool recalled_ = false;
  bool firstTry_ = false;
  std::vector<std::string> tried_;
};

// One run of the program, as a process would have it: a fresh generator.
void playRun(const engine::Edition& edition, Learner& learner, console::TextScreen& screen, int day,
             int seconds, testing_support::MemoryProgressStore* store) {
  testing_support::FixedClock clock({seconds});
  clock.setDay(day);
  console::LinearCongruential generator;
  testing_support::RecordingEnd end(screen);
  testing_support::CountingDisplay display;
  engine::Platform platform{screen, display, learner, clock, generator, end};
  if (store != nullptr) {
    engine::learnQuiz(edition, platform, *store, store->progress);
  } else {
    engine::runQuiz(edition, platform);
  }
}

struct Figures {
  double questionsUntilAllRight = 0;  // (a)
  double answersUntilAllRight = 0;
  long worstAnswers = 0;
  double recalled = 0;  // (b)
};

Figures measure(const engine::Edition& edition, bool learn, int learners, const Model& model) {
  Figures figures;
  const auto nations = static_cast<std::size_t>(edition.nationCount());
  for (int seed = 1; seed <= learners; ++seed) {
    const int seconds = (seed * 7) % 60;
    {
      console::TextScreen screen;
      Learner learner(edition, screen, static_cast<unsigned>(seed), model);
      testing_support::MemoryProgressStore store{std::vector<engine::NationProgress>(nations)};
      learner.startRun(0, 0);
      playRun(edition, learner, screen, testing_support::FixedClock::kFirstDay, seconds,
              learn ? &store : nullptr);
      figures.questionsUntilAllRight += static_cast<double>(learner.questions());
      figures.answersUntilAllRight += static_cast<double>(learner.answered());
      figures.worstAnswers = std::max(figures.worstAnswers, learner.answered());
    }
    {
      console::TextScreen screen;
      Learner learner(edition, screen, static_cast<unsigned>(1000 + seed), model);
      testing_support::MemoryProgressStore store{std::vector<engine::NationProgress>(nations)};
      for (int day = 0; day < kDays; ++day) {
        learner.startRun(day + 18.0 / 24, kQuestionsPerDay);  // each evening at six
        playRun(edition, learner, screen, testing_support::FixedClock::kFirstDay + day,
                (seconds + day) % 60, learn ? &store : nullptr);
      }
      figures.recalled += learner.recalledShare(kDays + 18.0 / 24);
    }
  }
  figures.questionsUntilAllRight /= learners;
  figures.answersUntilAllRight /= learners;
  figures.recalled /= learners;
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

}  // namespace

int main(int argc, char** argv) {
  const int learners = argc > 1 ? std::atoi(argv[1]) : 20;
  Model model;
  if (argc > 3) model = {std::atof(argv[2]), std::atof(argv[3])};
  std::printf(
      "%d learners each; recall exp(-t/S); S = %g day afresh, %g x S on each recall; 10 s an "
      "answer\n\n",
      learners, model.firstStability, model.growth);
  std::printf("| %-15s | %7s | %22s | %22s | %11s | %14s |\n", "edition", "nations",
              "(a) drill: questions", "(a) learn: questions", "(a) ratio", "(b) recalled");
  std::printf("| %-15s | %7s | %22s | %22s | %11s | %14s |\n", "", "", "(answers)", "(answers)",
              "(answers)", "drill, learn");
  std::printf(
      "|-----------------|---------|------------------------|------------------------|"
      "-------------|----------------|\n");
  bool goalsMet = true;
  const std::vector<Played> played = everyEdition();
  for (const Played& p : played) {
    const Figures drill = measure(p.edition, false, learners, model);
    const Figures learn = measure(p.edition, true, learners, model);
    const double ratio = learn.questionsUntilAllRight / drill.questionsUntilAllRight;
    const double answerRatio = learn.answersUntilAllRight / drill.answersUntilAllRight;
    goalsMet = goalsMet && ratio <= 0.5 && learn.recalled > drill.recalled &&
               drill.worstAnswers < kMostAnswers && learn.worstAnswers < kMostAnswers;
    std::printf(
        "| %-15s | %7d | %10.0f (%9.0f) | %10.0f (%9.0f) | %4.2f (%4.2f) | %5.1f, %5.1f %% |\n",
        p.name.c_str(), p.edition.nationCount(), drill.questionsUntilAllRight,
        drill.answersUntilAllRight, learn.questionsUntilAllRight, learn.answersUntilAllRight, ratio,
        answerRatio, 100 * drill.recalled, 100 * learn.recalled);
  }
  std::printf("\n%s\n", goalsMet
                            ? "learn mode: at most half the questions in (a) and more recalled "
                              "in (b), in every edition"
                            : "learn mode: the goals are NOT met in every edition");

  // The same under other memories: (b) learn minus drill in points, fewest
  // and most over the editions, and the largest ratio of (a).
  std::printf("\n| %-4s | %-3s | %-27s | %-23s | %-24s |\n", "S0", "g", "(b) learn - drill, points",
              "(a) ratio, questions", "(a) ratio, answers");
  std::printf(
      "|------|-----|-----------------------------|-------------------------|"
      "--------------------------|\n");
  for (const Model other : {Model{0.5, 2}, Model{1, 2}, Model{2, 2}, Model{1, 2.5}, Model{1, 3}}) {
    double fewest = 1e9;
    double most = -1e9;
    double worstRatio = 0;
    double worstAnswerRatio = 0;
    for (const Played& p : played) {
      const Figures drill = measure(p.edition, false, learners, other);
      const Figures learn = measure(p.edition, true, learners, other);
      const double gain = 100 * (learn.recalled - drill.recalled);
      fewest = std::min(fewest, gain);
      most = std::max(most, gain);
      worstRatio =
          std::max(worstRatio, learn.questionsUntilAllRight / drill.questionsUntilAllRight);
      worstAnswerRatio =
          std::max(worstAnswerRatio, learn.answersUntilAllRight / drill.answersUntilAllRight);
    }
    std::printf("| %4g | %3g | %+11.1f to %+11.1f | %23.2f | %24.2f |\n", other.firstStability,
                other.growth, fewest, most, worstRatio, worstAnswerRatio);
  }
  return goalsMet ? 0 : 1;
}
