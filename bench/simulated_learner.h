#pragma once

#include <random>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/text_screen.h"
#include "engine/edition.h"
#include "memory_models.h"

namespace bench {

// Each answer takes this long, in seconds.
inline constexpr double kAnswerSeconds = 10.0;

// The learner at the keyboard of bench/learn_measure: reads the question
// off the screen, answers it from memory or by guessing, and goes on at
// each panel until its run is over. A question is one nation, asked until
// it is answered right. Not recalling, the learner guesses among the
// options it has not tried in this question, all alike (under model (iii)
// leaving out those it recalls as other nations' capitals). Times are in
// days, their whole part the calendar day.
class Learner final : public console::Keyboard {
 public:
  Learner(const engine::Edition& edition, const console::TextScreen& screen, unsigned seed,
          const MemoryModel& model);

  // A new run: starts at `now`, stops after `questions` questions, or
  // (with 0) once every nation has been right at a first try; with
  // `untilDone`, also once the panel says the day's lesson is done.
  void startRun(double now, long questions, bool untilDone);
  // From here on, "every nation right at a first try" counts only the
  // questions to come.
  void forgetRightFirstTries() { rightFirstTry_.assign(rightFirstTry_.size(), false); }

  // The engine's keyboard: a key for the introduction, the answer at a
  // question, the space bar or X at the panel.
  std::string waitForKey() override;

  // The answer to the question on the screen, as an option's number; for
  // runs that show the question without the engine's flow.
  int answerShown();
  // Whether the last answer ended its question (it was right), and whether
  // that question's first try was right.
  bool questionOver() const { return current_ == 0; }
  bool lastQuestionRightFirstTry() const { return lastRightFirstTry_; }
  // Whether the run is over after the question that just ended, told the
  // day's lesson is done or not.
  bool runOver(bool toldDone) const;

  double now() const { return now_; }
  long answered() const { return answered_; }
  long questions() const { return questions_; }
  bool allRightFirstTry() const;
  // The first day after `last` on whose evening (`evening`, a share of a
  // day) recall of nation n falls below `target`.
  int dayRecallFalls(int n, int last, double evening, double target) const;
  double recalledShare(double now) const;

 private:
  enum class State { kIntroduction, kQuestion, kPanel };

  std::string rowText(int row) const;
  bool toldDone() const;
  std::vector<std::string> options() const;
  int nationOf(const std::vector<std::string>& shown) const;
  bool knownElsewhere(const std::string& city, int asked);
  std::size_t guess(const std::vector<std::string>& shown, int n);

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
  bool lastRightFirstTry_ = false;
  std::vector<std::string> tried_;
};

}  // namespace bench
