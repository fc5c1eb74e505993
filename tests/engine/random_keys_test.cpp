// The engine under a storm of random keys: every byte value, every extended
// key and empty polls, a million keys in all over the classic editions. A model
// of the learner's view predicts what each key does and checks every screen
// the engine shows against it.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <string>

#include "console/keyboard.h"
#include "console/random.h"
#include "editions/editions.h"
#include "engine/screen_texts.h"
#include "testing/catalogue_editions.h"
#include "testing/fakes.h"
#include "testing/quiz_run.h"
#include "testing/screen_text.h"

namespace {

using testing_support::padded;
using testing_support::rowAttributes;
using testing_support::rowText;
using testing_support::screenText;

// Stops a run at the first screen that is not as it should be.
struct BadScreen {};

// Stands in for the keyboard, so the engine drives it: each wait first checks the screen that the
// previous key should have produced, then picks a key and moves the model on. It keeps references
// to the edition and the screen, which must outlive it.
class RandomLearner final : public console::Keyboard {
 public:
  RandomLearner(const engine::Edition& edition, const console::TextScreen& screen,
                std::uint32_t seed, long keys)
      : edition_(edition), screen_(screen), random_(seed), keysLeft_(keys) {}

  std::string waitForKey() override {
    if (quitSent_) fail("a key was asked for after the quit key");
    // A screen is checked once, at the first wait after the model changes phase. The flag starts
    // false, so the introduction goes unchecked.
    if (fresh_) {
      fresh_ = false;
      if (phase_ == Phase::kQuestion) checkQuestion();
      if (phase_ == Phase::kPanel) checkPanel();
    }
    // The counter is tested before it drops, so 10000 keys means exactly 10000 random ones, with
    // the quit key on the next wait.
    if (keysLeft_-- <= 0) return quit();
    std::string key = randomKey();
    // The model moves before the engine has seen the key; the two are compared at the next wait.
    act(key);
    return key;
  }

  bool quitSent() const { return quitSent_; }
  bool quitAtQuestion() const { return quitAtQuestion_; }
  std::int64_t answers() const { return asked_; }

 private:
  enum class Phase { kIntroduction, kQuestion, kPanel };

  // Any key at all, but for the two quit keys where they would end the run.
  std::string randomKey() {
    // Draws again whenever the key would end the run in the current phase. The same keys pass
    // elsewhere: Esc at the panel and X at a question must be ignored.
    for (;;) {
      std::string key;
      switch (pick(6)) {
        case 0:
        case 1:
          // Built with a length, so byte 0 is a real one-character key and not the empty string
          // that stands for no key.
          key = std::string(1, static_cast<char>(pick(256)));
          break;
        case 2:
          key = console::extendedKey(pick(256));
          break;
        case 3:
          key = "";  // no key waiting
          break;
        default:  // the keys that move the quiz on
          // pick(5) gives 0 to 4, hence the digits 1 to 5. At the introduction any of them simply
          // starts the quiz.
          key = phase_ == Phase::kPanel ? " " : std::string(1, static_cast<char>('1' + pick(5)));
          break;
      }
      const bool quits = (phase_ == Phase::kQuestion && key == "\x1b") ||
                         (phase_ == Phase::kPanel && (key == "X" || key == "x"));
      if (!quits) return key;
    }
  }

  std::string quit() {
    quitSent_ = true;
    // Esc ends the run only at a question, so the keys must be enough to get past the introduction
    // before they run out.
    quitAtQuestion_ = phase_ != Phase::kPanel;
    if (quitAtQuestion_) return "\x1b";
    return pick(2) == 0 ? "X" : "x";
  }

  // What the engine is to do with the key, as the learner sees it.
  void act(const std::string& key) {
    switch (phase_) {
      case Phase::kIntroduction:
        if (!key.empty()) enter(Phase::kQuestion);
        break;
      case Phase::kQuestion:
        // The length test comes first, so an empty key is not indexed and a longer key starting
        // with a digit does not pass for an answer.
        if (key.size() == 1 && key[0] >= '1' && key[0] <= '5') {
          chosen_ = key[0] - '0';
          // options_ and nation_ are set by now: entering the question phase raises fresh_, and
          // checkQuestion runs before any key is chosen there.
          right_ = options_.texts[static_cast<std::size_t>(chosen_ - 1)] == nation_->capital;
          ++asked_;
          if (right_) ++rightAnswers_;
          enter(Phase::kPanel);
        }
        break;
      case Phase::kPanel:
        if (key == " ") enter(Phase::kQuestion);
        break;
    }
  }

  void enter(Phase phase) {
    phase_ = phase;
    fresh_ = true;
  }

  // Does not return. The exception passes through the engine to the test, so callers may use a
  // pointer or optional right after testing it this way.
  void fail(const std::string& what) {
    ADD_FAILURE() << what << " after " << asked_ << " answers:\n" << screenText(screen_);
    throw BadScreen{};
  }

  void checkQuestion() {
    // One row for each title line, one for the rule, then the question: row 3 in an edition with a
    // single title line.
    const int questionRow = static_cast<int>(edition_.titleLines.size()) + 2;
    if (rowText(screen_, questionRow) != "Which of the following is the capital of") {
      fail("no question");
    }
    const auto shown = testing_support::readOptions(screen_);
    if (!shown) fail("not five options");
    options_ = *shown;
    if (options_.texts[4] != "None of the above") fail("option 5 is not \"None of the above\"");
    // A set drops duplicates, so fewer than four entries means that two options were the same.
    const std::set<std::string> four(options_.texts.begin(), options_.texts.begin() + 4);
    if (four.size() != 4) fail("options 1 to 4 are not four different strings");

    const engine::NationRow* asked = testing_support::askedNation(edition_, options_);
    if (asked == nullptr) fail("no one nation has its three cities among the options");
    if (four.count(std::string(asked->capital)) != 1) fail("the capital is not among options 1-4");
    // The nation line, from the row under the question to the options.
    std::string line;
    // Joins all rows down to the blank one above the options, since a long name can spill onto a
    // second row. With the question on row 3 and options from row 6, only row 4 is read.
    for (int row = questionRow + 1; row < options_.firstRow - 1; ++row) {
      line += rowText(screen_, row);
    }
    // On an all-blank line the search yields npos, and adding 1 wraps to 0, so the whole line is
    // erased and the name test fails.
    line.erase(line.find_last_not_of(' ') + 1);
    const std::string name(asked->name);
    // The 7 is the length of " (1-5)?". Whatever lies between the name and that ending must be
    // blank, which allows for the filler left when the ending wraps to the next row.
    if (!line.starts_with(name) || !line.ends_with(" (1-5)?") ||
        line.substr(name.size(), line.size() - name.size() - 7).find_first_not_of(' ') !=
            std::string::npos) {
      fail("the nation line is not the nation's name and \" (1-5)?\"");
    }
    if (rowText(screen_, options_.firstRow - 1) != padded("")) fail("no empty row above options");
    // Compared before nation_ is overwritten. right_ still holds the previous verdict here, and
    // asked_ rules out the first question, which has no predecessor.
    if (asked_ > 0 && !right_ && asked != nation_) fail("a new nation after a wrong answer");
    nation_ = asked;
  }

  void checkPanel() {
    namespace texts = engine::screen_texts;
    const int keyRow = options_.firstRow + texts::kKeyRowAfterFirstOption;
    if (rowText(screen_, keyRow) != padded(std::to_string(chosen_))) fail("the key is not shown");
    const char* verdict = right_ ? "That is correct." : "Sorry, that is not correct.";
    if (rowText(screen_, keyRow + texts::kVerdictRowAfterKey) != padded(verdict)) {
      fail("the verdict is wrong");
    }

    // Multiplying first keeps the digits that integer division would lose: 2 of 3 gives 200 / 3 =
    // 66. asked_ is at least 1, as act() counts the answer before entering the panel.
    const std::int64_t percentage = 100 * rightAnswers_ / asked_;
    const std::string first =
        " " + std::to_string(rightAnswers_) + " correct out of " + std::to_string(asked_) + " ";
    const std::string second = " for a score of " + std::to_string(percentage) + " %";
    if (rowText(screen_, edition_.scoreRow) != padded(first)) fail("the counters are wrong");
    if (rowText(screen_, edition_.scoreRow + 1) != padded(second)) fail("the score is wrong");
    const std::string reverse = std::string(31, 'R') + std::string(9, '.');
    if (rowAttributes(screen_, edition_.scoreRow) != reverse ||
        rowAttributes(screen_, edition_.scoreRow + 1) != reverse) {
      fail("the panel is not reverse video in columns 1 to 31");
    }
    if (rowText(screen_, edition_.promptRow) != "Strike the SPACE BAR to continue (or    " ||
        rowText(screen_, edition_.promptRow + 1) != padded("the X key to end the quiz) ...")) {
      fail("no prompt");
    }
  }

  // Uniform over 0 to count - 1, so count must be at least 1. The sequence follows from the seed,
  // but the distribution's mapping may differ between standard libraries.
  int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random_); }

  const engine::Edition& edition_;
  const console::TextScreen& screen_;
  std::mt19937 random_;
  long keysLeft_;
  Phase phase_ = Phase::kIntroduction;
  bool fresh_ = false;
  // The options as last read from a question; both the verdict and the panel's row positions are
  // derived from them.
  testing_support::ShownOptions options_;
  const engine::NationRow* nation_ = nullptr;
  int chosen_ = 0;
  bool right_ = false;
  // Counts answers, not nations, so each retry after a miss adds one.
  std::int64_t asked_ = 0;
  std::int64_t rightAnswers_ = 0;
  bool quitSent_ = false;
  bool quitAtQuestion_ = false;
};

class RandomKeysTest : public testing::TestWithParam<testing_support::NamedEdition> {};

// 250 000 keys for each edition, in runs of 10 000 with their own clock.
TEST_P(RandomKeysTest, OnlyTheQuitKeysEndTheRunAndEveryScreenIsWellFormed) {
  constexpr int kRuns = 25;
  constexpr long kKeysPerRun = 10'000;
  const engine::Edition& edition = *GetParam().edition;
  std::int64_t answers = 0;
  for (int run = 0; run < kRuns; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    console::TextScreen screen;
    // Seeds depend on the run number alone (17, 7936, 15855 and so on), so a failing run can be
    // repeated.
    RandomLearner learner(edition, screen, static_cast<std::uint32_t>(run * 7919 + 17),
                          kKeysPerRun);
    // The remainders keep both readings within 0 to 59: run 5 gets 5 and 25 seconds.
    testing_support::FixedClock clock({(run * 13) % 60, (run * 29) % 60});
    console::LinearCongruential generator;
    testing_support::RecordingEnd end(screen);
    testing_support::CountingDisplay display;
    engine::ScreenFacts facts;
    engine::Platform platform{screen, facts, display, learner, clock, generator, end};
    try {
      engine::runQuiz(edition, platform);
    } catch (const BadScreen&) {
      // fail() has already recorded the failure, so the remaining runs for this edition are
      // skipped.
      return;
    }
    ASSERT_TRUE(learner.quitSent()) << "ended by a key that is not a quit key";
    ASSERT_EQ(end.calls(), 1);
    // Esc leaves the screen at 40 columns, while X at the panel switches to 80 first.
    EXPECT_EQ(end.width(), learner.quitAtQuestion() ? 40 : 80);
    answers += learner.answers();
  }
  // The storm reaches far into the quiz, not just its first screens.
  EXPECT_GT(answers, kRuns * 1000);
}

INSTANTIATE_TEST_SUITE_P(Editions, RandomKeysTest,
                         testing::ValuesIn(testing_support::classicEditions()),
                         testing_support::editionName);

}  // namespace
