/*
 * Plays whole stretches of the quiz on the Africa edition and checks the screen, the score and the
 * way the run ends. A test loads a QuizRun with keys, and sometimes with rigged random draws,
 * before calling play(). When the script runs dry, play() returns kWaitingForKey with the last
 * screen still standing; a quit key gives kEnded. Runs left unrigged draw from a generator that
 * starts the same way each time, so two runs fed the same keys show the same questions and can be
 * compared. Other tests pick their answers by reading the options off the screen.
 */
#include "engine/quiz.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "console/keyboard.h"
#include "console/random.h"
#include "console/scan_codes.h"
#include "editions/editions.h"
#include "engine/screen_texts.h"
#include "testing/quiz_run.h"

namespace {

using console::extendedKey;
namespace scan = console::scan;
using testing_support::padded;
using testing_support::QuizRun;
using testing_support::readOptions;
using testing_support::RiggedRandom;
using testing_support::rightAnswer;
using testing_support::rowAttributes;
using testing_support::rowText;
using testing_support::screenText;
using testing_support::wrongAnswer;
using Outcome = QuizRun::Outcome;

const engine::Edition& africa = editions::africaClassic;

// One character per column, as rowAttributes reports them: 31 reverse columns and 9 normal ones
// make up the 40-column row.
const std::string kReversePanel = std::string(31, 'R') + std::string(9, '.');
const std::string kAllNormal(40, '.');

// The nation index that the first draw after `skipped` thrown-away numbers
// gives.
int nationAfter(int skipped, int nationCount) {
  // Relies on a default-constructed generator starting where the one inside a fresh run starts; a
  // different seed on either side would break the comparison.
  console::LinearCongruential generator;
  for (int i = 0; i < skipped; ++i) generator.nextRandom();
  return console::randomIndex(generator.nextRandom(), nationCount);
}

// n counts from 1, so nation 1 is entry 0 of the table; passing 0 would index far outside it.
std::string nationLine(const engine::Edition& edition, int n) {
  return std::string(edition.nations[static_cast<std::size_t>(n - 1)].name) + " (1-5)?";
}

// Rigs the first question: nation n, the foreign city as field f of nation
// m, and the shuffle drawing slots in `order` without a rejection.
void rigQuestion(RiggedRandom& random, const engine::Edition& edition, int n, int f, int m,
                 std::array<int, 4> order) {
  // Values are handed out in the order the engine draws, so these calls must keep the sequence
  // nation, field, foreign nation, shuffle. One question uses seven draws.
  random.then(n, edition.nationCount());
  random.then(f, 3);
  random.then(m, edition.nationCount());
  // Entry i of the order says what stands on option line i: 1 is the capital, 2 and 3 are the
  // nation's other cities, 4 is the foreign city. It must be a permutation of 1 to 4, since a
  // repeated slot would be rejected and drawn again, shifting all later draws.
  for (int slot : order) random.then(slot, 4);
}

TEST(QuizTest, IntroductionScreen) {
  // With no keys scripted, the run stops at its first wait, which leaves the introduction on the
  // screen.
  QuizRun run(africa);
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  EXPECT_EQ(screenText(run.screen),
            "     GEOVANTA OF AFRICA\n"
            "****************************************\n"
            "\n"
            "This tutorial, multiple-choice program\n"
            "challenges you to learn and recall the\n"
            "capital cities of the nations of Africa.\n"
            "\n"
            "The program continues repeating a ques-\n"
            "tion as long as you are making in-\n"
            "correct responses. Watch the selections\n"
            "change somewhat with each incorrect re-\n"
            "sponse, however -- the changes provide\n"
            "clues to the correct answer.\n"
            "\n"
            "Note:  Where a nation has more than one\n"
            "capital, cite the legal or administra-\n"
            "tive center\n"
            "\n\n\n\n\n\n"
            "Strike any key to begin ...\n"
            "\n");
  EXPECT_EQ(rowText(run.screen, 16), padded("capital, cite the legal or administra- "));
  EXPECT_EQ(run.screen.width(), 40);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rowAttributes(run.screen, row), kAllNormal);
  EXPECT_EQ(run.screen.cursorRow(), engine::screen_texts::kStrikeAnyKeyRow);  // nothing scrolled
  // The one poll is the wait that found the script empty.
  EXPECT_EQ(run.keys.polls(), 1);
  EXPECT_EQ(run.random.draws(), 0);  // the clock read 0 seconds
}

TEST(QuizTest, WarmUpsThrowAwayTheClockSecondsBeforeTheFirstNation) {
  struct Case {
    std::vector<int> seconds;
    int skipped;
  };
  // The two clock readings are added: 3 and 5 seconds discard 8 numbers, and 59 and 59 give the
  // largest count, 118. The pair 0 and 12 shows that the second reading counts even when the first
  // is zero.
  for (const Case& c : {Case{{0, 0}, 0}, Case{{3, 5}, 8}, Case{{59, 59}, 118}, Case{{0, 12}, 12}}) {
    QuizRun run(africa, c.seconds);
    run.keys.add("a");
    ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
    EXPECT_EQ(run.clock.readings(), 2u);
    // The nation line stands on row 4, so a single discarded number too many or too few would
    // normally name another nation here.
    EXPECT_EQ(rowText(run.screen, 4), padded(nationLine(africa, nationAfter(c.skipped, 52))))
        << c.skipped;
  }
}

TEST(QuizTest, AnyKeyStartsTheQuizExtendedAndControlKeysToo) {
  // Esc ends the run at a question but here counts as a key like the others.
  for (const std::string& key :
       {extendedKey(scan::kF1), std::string("\x03"), std::string("\x1b")}) {
    QuizRun run(africa);
    // Empty strings stand for polls that found no key; they must not start the quiz.
    run.keys.add({"", ""});
    run.keys.add(key);
    ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
    EXPECT_EQ(rowText(run.screen, 3), "Which of the following is the capital of");
  }
}

TEST(QuizTest, QuestionScreen) {
  QuizRun run(africa);
  // Central African Republic; Algeria's capital as the foreign city.
  rigQuestion(run.random, africa, 8, 1, 1, {4, 3, 1, 2});
  run.keys.add("a");
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  // Leftover values would mean the engine made fewer than the seven rigged draws, and the screen
  // below would then match by chance.
  EXPECT_FALSE(run.random.riggedValuesLeft());
  EXPECT_EQ(screenText(run.screen),
            "     GEOVANTA OF AFRICA\n"
            "****************************************\n"
            "Which of the following is the capital of\n"
            "Central African Republic (1-5)?\n"
            "\n"
            "     1 - Algiers\n"
            "     2 - Kaga Bandoro\n"
            "     3 - Bangui\n"
            "     4 - Carnot\n"
            "     5 - None of the above\n" +
                std::string(15, '\n'));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(rowAttributes(run.screen, row), kAllNormal);
  // The cursor waits where the typed answer will be echoed, one blank row below the last option.
  EXPECT_EQ(run.screen.cursorRow(), 12);
  EXPECT_EQ(run.screen.cursorColumn(), 1);
}

TEST(QuizTest, IgnoredKeysAtAQuestionChangeNothing) {
  // The reference run stops at the untouched first question; the second run reaches the same
  // question because its generator and clock start alike.
  QuizRun quiet(africa);
  quiet.keys.add("a");
  ASSERT_EQ(quiet.play(), Outcome::kWaitingForKey);

  QuizRun run(africa);
  run.keys.add("a");
  // 0 and 6 are the nearest digits outside the accepted 1 to 5. Esc is left out because it would
  // end the run.
  run.keys.add({"0", "6", "a", "X", " ", "", "\r", "\x03", "\x1c", "\x1a", "\x13", "\x11"});
  // Extended keys, and a code that no extended key has.
  for (int scanCode :
       {scan::kF1, scan::functionKey(10), scan::kUp, scan::kHome, scan::kDelete, 2}) {
    run.keys.add(extendedKey(scanCode));
  }
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  EXPECT_EQ(screenText(run.screen), screenText(quiet.screen));
  EXPECT_EQ(run.screen.cursorRow(), 12);
}

TEST(QuizTest, RightAnswerShowsTheVerdictAndAFullScore) {
  QuizRun run(africa);
  run.keys.add("a");
  // This is not a fixed key but a function called with the screen when the engine asks, so it
  // finds the right number wherever the shuffle put the capital.
  run.keys.add(rightAnswer(africa));
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  const auto shown = readOptions(run.screen);
  ASSERT_TRUE(shown);
  // The nation is worked out from the cities among the options, independently of the nation line.
  const engine::NationRow* asked = testing_support::askedNation(africa, *shown);
  ASSERT_NE(asked, nullptr);
  // The key typed stands alone on its row, and it is the capital's number.
  const std::string key = rowText(run.screen, 12).substr(0, 1);
  EXPECT_EQ(rowText(run.screen, 12), padded(key));
  // Must hold before the next line uses the digit as an index: "1" becomes index 0 and "4" index
  // 3. A 5 is excluded because it is never the right answer.
  ASSERT_TRUE(key >= "1" && key <= "4") << key;
  EXPECT_EQ(shown->texts[static_cast<std::size_t>(key[0] - '1')], asked->capital);
  EXPECT_EQ(rowText(run.screen, 13), padded(""));
  EXPECT_EQ(rowText(run.screen, 14), padded("That is correct."));
  EXPECT_EQ(rowText(run.screen, 15), padded(""));
  EXPECT_EQ(rowText(run.screen, 16), padded(""));
  EXPECT_EQ(rowText(run.screen, 17), padded(" 1 correct out of 1"));
  EXPECT_EQ(rowText(run.screen, 18), padded(" for a score of 100 %"));
  EXPECT_EQ(rowText(run.screen, 19), padded(""));
  EXPECT_EQ(rowText(run.screen, 20), padded("Strike the SPACE BAR to continue (or "));
  EXPECT_EQ(rowText(run.screen, 21), padded("the X key to end the quiz) ..."));
  for (int row = 1; row <= 25; ++row) {
    // The whole screen is scanned, so reverse video leaking past the two score rows fails too.
    EXPECT_EQ(rowAttributes(run.screen, row), row == 17 || row == 18 ? kReversePanel : kAllNormal)
        << "row " << row;
  }
}

TEST(QuizTest, WrongAnswerAsksTheSameNationAgainWithItsOwnCities) {
  QuizRun run(africa);
  run.keys.add("a");
  run.keys.add(wrongAnswer(africa));
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  EXPECT_EQ(rowText(run.screen, 14), padded("Sorry, that is not correct."));
  EXPECT_EQ(rowText(run.screen, 17), padded(" 0 correct out of 1"));
  EXPECT_EQ(rowText(run.screen, 18), padded(" for a score of 0 %"));
  EXPECT_EQ(rowAttributes(run.screen, 17), kReversePanel);
  EXPECT_EQ(rowAttributes(run.screen, 18), kReversePanel);
  const std::string askedLine = rowText(run.screen, 4);
  // The options stay on the screen under the verdict, so they can still be read after the answer.
  const auto firstOptions = readOptions(run.screen);
  ASSERT_TRUE(firstOptions);
  const engine::NationRow* nation = testing_support::askedNation(africa, *firstOptions);
  ASSERT_NE(nation, nullptr);

  // A second run replays the first and goes on; the generator is the same.
  QuizRun again(africa);
  // Same first two keys as before, then the space bar, which leaves the panel for the second
  // question.
  again.keys.add("a");
  again.keys.add(wrongAnswer(africa));
  again.keys.add(" ");
  ASSERT_EQ(again.play(), Outcome::kWaitingForKey);
  EXPECT_EQ(rowText(again.screen, 4), askedLine);
  const auto secondOptions = readOptions(again.screen);
  ASSERT_TRUE(secondOptions);
  // Both pointers refer to entries of the same edition table, so equality means the same nation
  // even though the options may have changed.
  EXPECT_EQ(testing_support::askedNation(africa, *secondOptions), nation);
  EXPECT_EQ(secondOptions->texts[4], "None of the above");
}

// What the engine tells the edges beside each screen it waits on: the
// screen, the nation asked (the same one again after a wrong answer) and,
// at the panel only, the verdict.
TEST(QuizTest, TheFactsNameTheScreenTheNationAskedAndTheVerdict) {
  using Key = testing_support::ScriptedKeyboard::Resolver;
  // Only the first draw is rigged, to nation 7. After a wrong answer the nation must still be 7
  // with no second rigged value to supply it, which shows that it was kept and not drawn again.
  const auto factsAfter = [](const std::vector<Key>& keys) {
    QuizRun run(africa);
    run.random.then(7, africa.nationCount());
    for (const Key& key : keys) run.keys.add(key);
    EXPECT_EQ(run.play(), Outcome::kWaitingForKey);
    return run.facts;
  };
  using engine::KeyScreen;
  struct Case {
    std::vector<Key> keys;
    KeyScreen screen;
    int nation;
    std::optional<bool> right;
  };
  // Wraps a fixed text in the resolver type so it can share a list with the answers that read the
  // screen.
  const auto key = [](const char* text) -> Key {
    return [text](const console::TextScreen&) { return std::string(text); };
  };
  const Key wrong = wrongAnswer(africa);
  const Key right = rightAnswer(africa);
  // Nation 0 stands for none asked yet. The fourth case checks that the verdict is cleared again
  // when the next question follows a panel.
  for (const Case& c : {
           Case{{}, KeyScreen::kIntroduction, 0, std::nullopt},
           Case{{key("a")}, KeyScreen::kQuestion, 7, std::nullopt},
           Case{{key("a"), wrong}, KeyScreen::kPanel, 7, false},
           Case{{key("a"), wrong, key(" ")}, KeyScreen::kQuestion, 7, std::nullopt},
           Case{{key("a"), wrong, key(" "), right}, KeyScreen::kPanel, 7, true},
       }) {
    const engine::ScreenFacts facts = factsAfter(c.keys);
    EXPECT_EQ(facts.screen, c.screen) << c.keys.size() << " keys";
    EXPECT_EQ(facts.nation, c.nation) << c.keys.size() << " keys";
    EXPECT_EQ(facts.right, c.right) << c.keys.size() << " keys";
    EXPECT_EQ(facts.kind, engine::QuestionKind::kCapitalOf);
  }
}

TEST(QuizTest, ScoreCountsEveryAnswerSinceTheStart) {
  struct Case {
    std::vector<bool> answers;
    const char* firstRow;
    const char* secondRow;
  };
  // Percentages are cut off, not rounded: 2 of 3 is 66.67 and shows as 66. Repeated tries at one
  // nation count as separate answers, so two misses give 0 out of 2.
  for (const Case& c : {
           Case{{false, false}, " 0 correct out of 2", " for a score of 0 %"},
           Case{{true, true, false}, " 2 correct out of 3", " for a score of 66 %"},
           Case{{false, false, true}, " 1 correct out of 3", " for a score of 33 %"},
           Case{std::vector<bool>(12, true), " 12 correct out of 12", " for a score of 100 %"},
       }) {
    QuizRun run(africa);
    run.keys.add("a");
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      // The space bar goes between answers and not after the last, so the run stops with the final
      // panel on the screen.
      if (i > 0) run.keys.add(" ");
      run.keys.add(c.answers[i] ? rightAnswer(africa) : wrongAnswer(africa));
    }
    ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
    EXPECT_EQ(rowText(run.screen, 17), padded(c.firstRow));
    EXPECT_EQ(rowText(run.screen, 18), padded(c.secondRow));
    EXPECT_EQ(rowAttributes(run.screen, 17), kReversePanel);
    EXPECT_EQ(rowAttributes(run.screen, 18), kReversePanel);
  }
}

TEST(QuizTest, OptionFiveIsAnAnswerAndAlwaysWrong) {
  QuizRun run(africa);
  // The 5 is judged and scored, unlike 0 or 6, which the question ignores.
  run.keys.add({"a", "5"});
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  EXPECT_EQ(rowText(run.screen, 12), padded("5"));
  EXPECT_EQ(rowText(run.screen, 14), padded("Sorry, that is not correct."));
  EXPECT_EQ(rowText(run.screen, 17), padded(" 0 correct out of 1"));
}

TEST(QuizTest, NationNamedLikeItsCapitalIsJudgedByTheCapital) {
  QuizRun run(africa);
  rigQuestion(run.random, africa, 12, 2, 1, {2, 1, 4, 3});  // Djibouti
  run.keys.add({"a", "2"});
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  EXPECT_EQ(rowText(run.screen, 4), padded("Djibouti (1-5)?"));
  EXPECT_EQ(rowText(run.screen, 7), padded("     2 - Djibouti"));
  EXPECT_EQ(rowText(run.screen, 14), padded("That is correct."));
}

TEST(QuizTest, SameNationMayComeUpTwiceInARow) {
  QuizRun run(africa);
  rigQuestion(run.random, africa, 5, 1, 2, {1, 2, 3, 4});
  rigQuestion(run.random, africa, 5, 2, 3, {4, 3, 2, 1});
  run.keys.add({"a", "1", " "});
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  EXPECT_EQ(rowText(run.screen, 4), padded("Burundi (1-5)?"));
  // The second order reverses the lines: the foreign city, field 2 of nation 3, comes first and
  // the capital last.
  EXPECT_EQ(rowText(run.screen, 6), padded("     1 - Cotonou"));
  EXPECT_EQ(rowText(run.screen, 9), padded("     4 - Bujumbura"));
}

TEST(QuizTest, EscAtAQuestionEndsTheRunAtOnce) {
  QuizRun run(africa);
  // The 0 is ignored and Esc ends the run on the third poll, so the final "1" stays unread.
  run.keys.add({"a", "0", "\x1b", "1"});
  ASSERT_EQ(run.play(), Outcome::kEnded);
  EXPECT_EQ(run.endedInWidth, 40);                 // no switch to 80 columns
  EXPECT_EQ(rowText(run.screen, 12), padded(""));  // nothing more printed
  EXPECT_EQ(rowText(run.screen, 3), "Which of the following is the capital of");
  EXPECT_EQ(run.keys.polls(), 3);
}

TEST(QuizTest, PanelWaitsForTheSpaceBarAndIgnoresEverythingElse) {
  // Reference panel from the same first two keys, against which the ignored keys are compared.
  QuizRun answered(africa);
  answered.keys.add({"a", "5"});
  ASSERT_EQ(answered.play(), Outcome::kWaitingForKey);

  // Keys the panel ignores, then the space bar, in one run: the panel as it
  // stands when the space bar comes, and what the space bar brings.
  QuizRun run(africa);
  run.keys.add({"a", "5", "\x1b", "1", "y", "\r", "\x03", ""});
  run.keys.add(extendedKey(scan::kF1));
  run.keys.add(extendedKey(scan::altLetter('x')));
  std::string panelAtTheSpaceBar;
  // The panel has to be copied while the space bar is being asked for, because the next question
  // replaces it.
  run.keys.add([&](const console::TextScreen& screen) {
    panelAtTheSpaceBar = screenText(screen);
    return std::string(" ");
  });
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  EXPECT_EQ(panelAtTheSpaceBar, screenText(answered.screen));
  EXPECT_EQ(rowText(run.screen, 3), "Which of the following is the capital of");
  // The verdict and score rows are blank again, so nothing of the old panel remains under the new
  // question.
  EXPECT_EQ(rowText(run.screen, 14), padded(""));
  EXPECT_EQ(rowText(run.screen, 17), padded(""));
}

TEST(QuizTest, XAtThePanelEndsTheRunIn80Columns) {
  for (const char* key : {"X", "x"}) {
    QuizRun run(africa);
    // Whether "1" happens to be right does not matter here; either verdict leads to the panel.
    run.keys.add({"a", "1", key});
    ASSERT_EQ(run.play(), Outcome::kEnded) << key;
    EXPECT_EQ(run.endedInWidth, 80);
    // Twenty-five bare line ends mean that all rows are blank after the switch of width.
    EXPECT_EQ(screenText(run.screen), std::string(25, '\n'));
    EXPECT_EQ(run.keys.polls(), 3);
  }
}

}  // namespace
