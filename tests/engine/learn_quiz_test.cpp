// The quiz in the learn mode: the drill's screens and keys, the scheduler's
// nations, the progress under the introduction, a save after every answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editions/editions.h"
#include "engine/learn_scheduler.h"
#include "engine/quiz.h"
#include "engine/screen_texts.h"
#include "testing/catalogue_editions.h"
#include "testing/memory_store.h"
#include "testing/quiz_run.h"

namespace {

using engine::NationProgress;
using engine::ProgressChange;
using testing_support::FixedClock;
using testing_support::MemoryProgressStore;
using testing_support::padded;
using testing_support::QuizRun;
using testing_support::readOptions;
using testing_support::rightAnswer;
using testing_support::rowText;
using testing_support::screenText;
using testing_support::wrongAnswer;
using Outcome = QuizRun::Outcome;

constexpr int kDay = FixedClock::kFirstDay;

std::vector<NationProgress> allNew(const engine::Edition& edition) {
  return std::vector<NationProgress>(static_cast<std::size_t>(edition.nationCount()));
}

// The nation asked on the screen now.
int askedIndex(const engine::Edition& edition, const console::TextScreen& screen) {
  const auto shown = readOptions(screen);
  if (!shown) return 0;
  const engine::NationRow* nation = testing_support::askedNation(edition, *shown);
  return nation == nullptr ? 0 : nation->recordNumber;
}

// A nation answered right `interval` days before it falls due on `due`.
NationProgress dueOn(int interval, int due) {
  return {interval, due, due - interval, due - interval};
}

class LearnIntroductionTest : public testing::TestWithParam<testing_support::NamedEdition> {};

TEST_P(LearnIntroductionTest, ShowsTheProgressUnderItsText) {
  const engine::Edition& edition = *GetParam().edition;
  const int below = static_cast<int>(edition.titleLines.size() + 1 + edition.introLines.size());
  const std::string count = std::to_string(edition.nationCount());
  struct Case {
    std::vector<NationProgress> first;  // the first nations
    std::vector<std::string> lines;
    NationProgress others = {};  // the others: new unless given
    int newPerDay = 10;
  };
  auto newOf = [&edition](int met) { return std::to_string(edition.nationCount() - met); };
  // The new nations left today: those the day still takes, never more than
  // the edition has new (a small edition has fewer).
  auto newLeft = [&edition](int takes, int met) {
    return std::to_string(std::min(takes, edition.nationCount() - met));
  };
  const NationProgress metToday{1, kDay + 1, kDay, kDay};
  const std::vector<Case> cases = {
      {{dueOn(7, kDay + 4), dueOn(16, kDay - 2), dueOn(1, kDay), {0, kDay, kDay, kDay}},
       {"Known: 2 of " + count + " nations, " + newOf(4) + " new",
        "Left today: 3 due, " + newLeft(9, 4) + " new", "Met today: 1 of 10 new a day"}},
      {{dueOn(7, kDay + 4), dueOn(3, kDay + 2), dueOn(16, kDay + 2)},
       {"Known: 2 of " + count + " nations, " + newOf(3) + " new",
        "Left today: 0 due, " + newLeft(10, 3) + " new", "Met today: 0 of 10 new a day"}},
      // Nothing due and no new nation left: done before the first answer.
      {{dueOn(8, kDay + 1)},
       {"Known: 1 of " + count + " nations, 0 new", "Done for today. 1 due on 2026-01-06.",
        "Met today: 0 of 10 new a day"},
       dueOn(3, kDay + 2)},
      {{metToday, metToday, metToday},
       {"Known: 0 of " + count + " nations, " + newOf(3) + " new",
        "Done for today. 3 due on 2026-01-06.", "Met today: 3 of 2 new a day"},
       {},
       2},
  };
  for (const Case& c : cases) {
    std::vector<NationProgress> progress(static_cast<std::size_t>(edition.nationCount()), c.others);
    std::copy(c.first.begin(), c.first.end(), progress.begin());
    MemoryProgressStore store(progress);
    QuizRun run(edition);
    run.store = &store;
    run.newPerDay = c.newPerDay;
    ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
    SCOPED_TRACE(screenText(run.screen));
    EXPECT_EQ(rowText(run.screen, below + 1), padded(""));
    for (std::size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_EQ(rowText(run.screen, below + 2 + static_cast<int>(i)), padded(c.lines[i]));
    }
    EXPECT_EQ(rowText(run.screen, 24), padded("Strike any key to begin ..."));
    for (int row = below + 5; row < 24; ++row) EXPECT_EQ(rowText(run.screen, row), padded(""));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, LearnIntroductionTest,
                         testing::ValuesIn(testing_support::everyEdition()),
                         testing_support::editionName);

// With every nation new, the first nation is drawn among all of them by the
// one draw the drill makes: the first question is the drill's, screen for
// screen, and so are the draws before it.
TEST(LearnQuizTest, AllNewTheFirstQuestionIsTheDrills) {
  for (const int seconds : {0, 17, 59}) {
    QuizRun drill(editions::europeClassic, {seconds});
    drill.keys.add("a");
    ASSERT_EQ(drill.play(), Outcome::kWaitingForKey);

    MemoryProgressStore store(allNew(editions::europeClassic));
    QuizRun learn(editions::europeClassic, {seconds});
    learn.store = &store;
    learn.keys.add("a");
    ASSERT_EQ(learn.play(), Outcome::kWaitingForKey);

    EXPECT_EQ(screenText(learn.screen), screenText(drill.screen)) << seconds;
    EXPECT_EQ(learn.random.draws(), drill.random.draws()) << seconds;
  }
}

TEST(LearnQuizTest, EveryJudgedAnswerIsSavedBeforeThePanel) {
  const engine::Edition& europe = editions::europeClassic;
  MemoryProgressStore store(allNew(europe));
  QuizRun run(europe, {5});
  run.store = &store;
  std::vector<int> asked;
  std::vector<std::size_t> savesAtPanel;
  auto note = [&](const testing_support::ScriptedKeyboard::Resolver& answer) {
    return [&, answer](const console::TextScreen& screen) {
      asked.push_back(askedIndex(europe, screen));
      return answer(screen);
    };
  };
  auto goOn = [&](const console::TextScreen&) {
    savesAtPanel.push_back(store.saves.size());
    return std::string(" ");
  };
  run.keys.add("a");
  run.keys.add(note(wrongAnswer(europe)));
  run.keys.add(goOn);
  run.keys.add(note(wrongAnswer(europe)));
  run.keys.add(goOn);
  run.keys.add(note(rightAnswer(europe)));
  run.keys.add(goOn);
  run.keys.add(note(rightAnswer(europe)));
  run.keys.add("x");
  ASSERT_EQ(run.play(), Outcome::kEnded);

  ASSERT_EQ(asked.size(), 4u);
  EXPECT_EQ(asked[1], asked[0]);
  EXPECT_EQ(asked[2], asked[0]);  // the retry until right, as in the drill
  EXPECT_NE(asked[3], asked[0]);  // the miss waits three questions
  const int missed = asked[0];
  const int next = asked[3];
  const std::vector<std::pair<int, ProgressChange>> saves = {
      {missed, {false, kDay, 0.5}}, {missed, {false, kDay, 0.5}}, {next, {true, kDay, 0.5}}};
  EXPECT_EQ(store.saves, saves);  // the right answer after the misses changes nothing
  EXPECT_EQ(savesAtPanel, (std::vector<std::size_t>{1, 2, 2}));
  EXPECT_EQ(run.result.score.questionsAsked, 4);
  EXPECT_EQ(run.result.score.answersRight, 2);
  EXPECT_EQ(run.result.progressBefore, allNew(europe));
  EXPECT_EQ(run.result.progressAfter, store.progress);
  EXPECT_EQ(store.progress[static_cast<std::size_t>(missed - 1)],
            (NationProgress{0, kDay, kDay, kDay}));
  EXPECT_EQ(store.progress[static_cast<std::size_t>(next - 1)],
            (NationProgress{1, kDay + 1, kDay, kDay}));
}

// The panel's lesson row says what is left of today's lesson, and once
// nothing is due and the day's new nations are met, that the day is done,
// with the next due day; the learner may go on.
TEST(LearnQuizTest, ThePanelSaysWhenTheDaysLessonIsDone) {
  const engine::Edition& europe = editions::europeClassic;
  std::vector<NationProgress> progress = allNew(europe);
  for (std::size_t k = 2; k < progress.size(); ++k) progress[k] = dueOn(3, kDay + 2);
  MemoryProgressStore store(progress);
  QuizRun run(europe, {5});
  run.store = &store;
  run.newPerDay = 2;
  const int noteRow = europe.promptRow + engine::screen_texts::kLessonRowAfterPrompt;
  std::vector<std::string> notes;
  auto goOn = [&](const console::TextScreen& screen) {
    notes.push_back(rowText(screen, noteRow));
    return std::string(" ");
  };
  run.keys.add("a");
  for (int question = 0; question < 3; ++question) {
    run.keys.add(rightAnswer(europe));
    run.keys.add(goOn);
  }
  run.keys.add(rightAnswer(europe));
  run.keys.add("x");
  ASSERT_EQ(run.play(), Outcome::kEnded);
  // Two new nations, then practice: both due the next day.
  EXPECT_EQ(notes, (std::vector<std::string>{padded("Left today: 0 due, 1 new"),
                                             padded("Done for today. 2 due on 2026-01-06."),
                                             padded("Done for today. 2 due on 2026-01-06.")}));
  EXPECT_EQ(run.result.nationsMet, (std::vector<int>{1, 2}));
  EXPECT_TRUE(run.result.countsAfter.lessonDone());
  EXPECT_EQ(run.result.countsAfter.nextDueDay, kDay + 1);
}

// A nation met on an earlier day and missed today comes back after three
// questions and once more after three others; until then the lesson's row
// counts it as due, and says the lesson is done only after that.
TEST(LearnQuizTest, ThePanelWaitsForARelearnedNationsLearningStep) {
  const engine::Edition& europe = editions::europeClassic;
  std::vector<NationProgress> progress(static_cast<std::size_t>(europe.nationCount()),
                                       dueOn(3, kDay + 2));
  progress[4] = dueOn(4, kDay);
  MemoryProgressStore store(progress);
  QuizRun run(europe, {5});
  run.store = &store;
  const int noteRow = europe.promptRow + engine::screen_texts::kLessonRowAfterPrompt;
  std::vector<int> asked;
  std::vector<std::string> notes;
  auto note = [&](const testing_support::ScriptedKeyboard::Resolver& answer) {
    return [&, answer](const console::TextScreen& screen) {
      asked.push_back(askedIndex(europe, screen));
      return answer(screen);
    };
  };
  auto panel = [&](const char* key) {
    return [&, key](const console::TextScreen& screen) {
      notes.push_back(rowText(screen, noteRow));
      return std::string(key);
    };
  };
  run.keys.add("a");
  run.keys.add(note(wrongAnswer(europe)));
  run.keys.add(panel(" "));
  for (int question = 0; question < 9; ++question) {
    run.keys.add(note(rightAnswer(europe)));
    run.keys.add(panel(question < 8 ? " " : "x"));
  }
  ASSERT_EQ(run.play(), Outcome::kEnded);

  ASSERT_EQ(asked.size(), 10u);
  for (const std::size_t k : {0u, 1u, 5u, 9u}) EXPECT_EQ(asked[k], 5) << k;
  for (const std::size_t k : {2u, 3u, 4u, 6u, 7u, 8u}) EXPECT_NE(asked[k], 5) << k;
  std::vector<std::string> expected(9, padded("Left today: 1 due, 0 new"));
  expected.push_back(padded("Done for today. 1 due on 2026-01-06."));
  EXPECT_EQ(notes, expected);
  EXPECT_EQ(store.progress[4], (NationProgress{1, kDay + 1, kDay, kDay - 4}));
}

TEST(LearnQuizTest, TheDrillKeepsNoProgress) {
  QuizRun run(editions::africaClassic);
  run.keys.add("a");
  run.keys.add(rightAnswer(editions::africaClassic));
  run.keys.add("x");
  ASSERT_EQ(run.play(), Outcome::kEnded);
  EXPECT_TRUE(run.result.progressBefore.empty());
  EXPECT_TRUE(run.result.progressAfter.empty());
}

}  // namespace
