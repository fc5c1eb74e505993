/*
 * Plays the quiz as a keyboard that reads its questions off the text screen. Calls to waitForKey
 * alternate between question and panel: at a question answerShown parses the options, finds the
 * nation, answers from memory or by guess and updates the model; at a panel runOver decides
 * whether to go on. startRun comes before each run to return the state to the introduction, and it
 * keeps the memories, first-try marks and answer count of earlier runs.
 */
#include "simulated_learner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/screen_texts.h"

namespace bench {

namespace {

constexpr long kMostAnswers = 200'000;  // a run that gets no further ends there

}  // namespace

Learner::Learner(const engine::Edition& edition, const console::TextScreen& screen, unsigned seed,
                 const MemoryModel& model)
    : model_(model),
      edition_(edition),
      screen_(screen),
      memory_(static_cast<std::size_t>(edition.nationCount())),
      difficulty_(static_cast<std::size_t>(edition.nationCount())),
      rightFirstTry_(static_cast<std::size_t>(edition.nationCount()), false),
      random_(seed) {
  // Drawn before anything else from the seeded generator, so one seed gives the same difficulties
  // under every model.
  std::uniform_real_distribution<double> drawn(MemoryModel::easiestDifficulty(),
                                               MemoryModel::hardestDifficulty());
  for (double& d : difficulty_) d = drawn(random_);
}

void Learner::startRun(double now, long questions, bool untilDone) {
  now_ = now;
  questionsInRun_ = questions;
  // Zero questions means a run until every nation has been right at a first try; untilDone then
  // has no effect.
  untilAllRight_ = questions == 0;
  untilDone_ = untilDone;
  state_ = State::kIntroduction;
  questions_ = 0;
  current_ = 0;
}

std::string Learner::waitForKey() {
  switch (state_) {
    case State::kIntroduction:
      state_ = State::kQuestion;
      return "a";
    case State::kQuestion:
      state_ = State::kPanel;
      return std::to_string(answerShown());
    case State::kPanel:
      state_ = State::kQuestion;
      return runOver(toldDone()) ? "x" : " ";
  }
  return "";
}

bool Learner::allRightFirstTry() const {
  return std::all_of(rightFirstTry_.begin(), rightFirstTry_.end(), [](bool b) { return b; });
}

// Looks ahead without changing the memory. With exponential S = 2, last seen at 0.5, last 0,
// evening 0.5 and target 0.5, day 1 gives 0.61 and day 2 gives 0.37, so the result is 2. The
// search stops at last + 1000.
int Learner::dayRecallFalls(int n, int last, double evening, double target) const {
  const Memory& memory = memory_[static_cast<std::size_t>(n - 1)];
  int day = last + 1;
  while (day < last + 1000 && model_.recall(memory, day + evening) >= target) ++day;
  return day;
}

double Learner::recalledShare(double now) const {
  double sum = 0;
  // Unseen nations add 0, so the mean is the expected share of the whole edition.
  for (const Memory& memory : memory_) sum += model_.recall(memory, now);
  return sum / static_cast<double>(memory_.size());
}

std::string Learner::rowText(int row) const {
  std::string text;
  for (int column = 1; column <= 40; ++column) text += screen_.cell(row, column).ch;
  return text;
}

bool Learner::toldDone() const {
  const int row = edition_.promptRow + engine::screen_texts::kLessonRowAfterPrompt;
  return rowText(row).starts_with("Done for today.");
}

bool Learner::runOver(bool toldDone) const {
  // The limit on answers can end such a run in the middle of a question.
  if (untilAllRight_) return allRightFirstTry() || answered_ >= kMostAnswers;
  if (current_ != 0) return false;  // the question goes on until it is right
  return questions_ >= questionsInRun_ || (untilDone_ && toldDone);
}

// The options on show, rows "     N - text".
std::vector<std::string> Learner::options() const {
  std::vector<std::string> shown;
  for (int row = 1; row <= 24 && shown.size() < 5; ++row) {
    std::string text = rowText(row);
    // The number sought is the next one due, so options are taken in order from 1; with one
    // already found, a row "     2 - Rome" padded with blanks gives "Rome".
    const std::string prefix = "     " + std::to_string(shown.size() + 1) + " - ";
    if (text.compare(0, prefix.size(), prefix) != 0) continue;
    text.erase(text.find_last_not_of(' ') + 1);
    shown.push_back(text.substr(prefix.size()));
  }
  return shown;
}

// The nation whose three cities all stand among the options.
int Learner::nationOf(const std::vector<std::string>& shown) const {
  for (int n = 1; n <= edition_.nationCount(); ++n) {
    const engine::NationRow& nation = edition_.nations[static_cast<std::size_t>(n - 1)];
    int present = 0;
    for (const engine::CityField field : engine::kCityFields) {
      // Only the first four options are searched; the fifth never counts.
      present += std::count(shown.begin(), shown.begin() + 4, engine::cityField(nation, field)) > 0;
    }
    if (present == 3) return n;
  }
  std::fprintf(stderr, "learn_measure: no nation matches the question\n");
  std::exit(1);
}

// Whether the learner, in model (iii), knows `city` to be another nation's
// capital just now.
bool Learner::knownElsewhere(const std::string& city, int asked) {
  for (int n = 1; n <= edition_.nationCount(); ++n) {
    const auto k = static_cast<std::size_t>(n - 1);
    if (n == asked || edition_.nations[k].capital != city) continue;
    // Drawn afresh at each call, so a city struck out at one try may stand at the next.
    return std::uniform_real_distribution<double>(0, 1)(random_) < model_.recall(memory_[k], now_);
  }
  return false;
}

std::size_t Learner::guess(const std::vector<std::string>& shown, int n) {
  auto untriedInto = [&](std::vector<std::size_t>& untried, bool strike) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
      if (std::find(tried_.begin(), tried_.end(), shown[i]) != tried_.end()) continue;
      if (strike && knownElsewhere(shown[i], n)) continue;
      untried.push_back(i);
    }
  };
  std::vector<std::size_t> untried;
  untriedInto(untried, model_.strikesOut());
  // Struck out all but what it tried: guesses among all untried.
  if (untried.empty()) untriedInto(untried, false);
  // There is something left to pick: choosing the capital ends the question, so until then it is
  // untried.
  const std::size_t pick =
      untried[std::uniform_int_distribution<std::size_t>(0, untried.size() - 1)(random_)];
  tried_.push_back(shown[pick]);
  return pick;
}

int Learner::answerShown() {
  const std::vector<std::string> shown = options();
  const int n = nationOf(shown);
  const auto k = static_cast<std::size_t>(n - 1);
  const std::string capital(edition_.nations[k].capital);
  if (current_ == 0) {  // a new question
    ++questions_;
    current_ = n;
    tried_.clear();
    // Drawn once per question, and before firstTry, which in the FSRS models moves lastSeen of a
    // seen nation to now and would make its recall 1.
    recalled_ =
        std::uniform_real_distribution<double>(0, 1)(random_) < model_.recall(memory_[k], now_);
    model_.firstTry(memory_[k], now_, recalled_);
    firstTry_ = true;
  }
  const std::size_t pick =
      recalled_
          ? static_cast<std::size_t>(std::find(shown.begin(), shown.end(), capital) - shown.begin())
          : guess(shown, n);
  const bool right = shown[pick] == capital;
  if (right) {
    if (firstTry_) rightFirstTry_[k] = true;
    lastRightFirstTry_ = firstTry_;
    model_.answered(memory_[k], now_, recalled_, difficulty_[k]);
    current_ = 0;  // the question is over; the same nation next is a new one
  }
  firstTry_ = false;
  ++answered_;
  // Model time is in days, so the seconds are divided by 86400; wrong answers take time too.
  now_ += kAnswerSeconds / (24 * 60 * 60);
  return static_cast<int>(pick) + 1;
}

}  // namespace bench
