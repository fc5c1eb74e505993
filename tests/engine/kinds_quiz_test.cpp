// The kinds of question beyond the drill's own, played on scripted keys:
// their screens, their answers, the facts each edge is told, and the learn
// mode of each.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editions/editions.h"
#include "engine/kind_texts.h"
#include "engine/nation_options.h"
#include "engine/quiz.h"
#include "engine/typed_answer.h"
#include "testing/memory_store.h"
#include "testing/quiz_run.h"

namespace {

using engine::QuestionKind;
using engine::TypedVerdict;
using testing_support::padded;
using testing_support::QuizRun;
using testing_support::rowText;
using testing_support::screenText;
using Outcome = QuizRun::Outcome;

const engine::Edition& africa = editions::africaClassic;
// Nation numbers count from 1, so the row of nation n is nations[n - 1]; among a question's
// options, 0 stands for "None of the above".
constexpr int kMali = 28;
constexpr int kUpperVolta = 49;

// The key of the option standing for nation n, or of one that does not.
testing_support::ScriptedKeyboard::Resolver optionFor(const engine::ScreenFacts& facts,
                                                      bool right) {
  // The facts are captured by reference and read only when the quiz asks for the key, since the
  // options are not drawn yet when the script is written. The facts must therefore outlive the
  // script.
  return [&facts, right](const console::TextScreen&) -> std::string {
    for (std::size_t i = 0; i < facts.optionNations.size(); ++i) {
      // With right false the first option that is not the nation asked is taken, which may be
      // "None of the above". Keys count from 1: a match at index 2 is answered with "3".
      if ((facts.optionNations[i] == facts.nation) == right) return std::to_string(i + 1);
    }
    ADD_FAILURE() << "no such option";
    return "";
  };
}

// A run of a kind whose first nation is drawn as n.
struct KindRun : QuizRun {
  // The atlas is Africa's whatever edition is passed, so the two agree only for africa, which the
  // tests here pass.
  KindRun(const engine::Edition& runEdition, QuestionKind runKind, int n) : QuizRun(runEdition) {
    kind = runKind;
    atlas = &editions::africaClassicAtlas;
    // Scripts the first draw, out of as many values as the edition has nations. A test that needs
    // the next nation fixed as well adds another draw after this one.
    random.then(n, runEdition.nationCount());
  }
};

TEST(KindsQuizTest, TheNationOfACapitalAsksTheCapitalAgainAfterAWrongAnswer) {
  KindRun run(africa, QuestionKind::kNationOf, kMali);
  std::vector<engine::NationOptions> asked;
  // Records the options on the screen and returns an empty string, which presses nothing: the same
  // question still waits when the next entry of the script answers it.
  const auto note = [&](const console::TextScreen&) {
    asked.push_back(run.facts.optionNations);
    return std::string();
  };
  run.keys.add(" ");
  run.keys.add(note);
  run.keys.add(optionFor(run.facts, false));
  run.keys.add(" ");
  run.keys.add(note);
  // The script runs out on the second question, so the rows below are those of the question asked
  // again. It is still Mali's, but its options have been drawn afresh.
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  EXPECT_EQ(rowText(run.screen, 3), padded("Of which nation is"));
  EXPECT_EQ(rowText(run.screen, 4), padded("Bamako the capital (1-5)?"));
  const auto texts = engine::optionTexts(africa, editions::africaClassicAtlas,
                                         QuestionKind::kNationOf, run.facts.optionNations, kMali);
  // The question takes rows 3 and 4 and the options start on row 6, so option n is on row 5 + n
  // and option 5 on row 10.
  for (int option = 1; option <= 5; ++option) {
    const int nation = run.facts.optionNations[static_cast<std::size_t>(option - 1)];
    EXPECT_EQ(texts[static_cast<std::size_t>(option - 1)],
              nation == 0 ? "None of the above"
                          : engine::optionName(africa, editions::africaClassicAtlas, nation));
    EXPECT_EQ(rowText(run.screen, 5 + option), padded("     " + std::to_string(option) + " - " +
                                                      texts[static_cast<std::size_t>(option - 1)]));
  }
  EXPECT_EQ(rowText(run.screen, 10), padded("     5 - None of the above"));
  EXPECT_EQ(run.facts.kind, QuestionKind::kNationOf);
  EXPECT_EQ(run.facts.nation, kMali);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(run.result.score.questionsAsked, 0);  // the result comes at the end
  EXPECT_NE(asked[0], asked[1]);                  // other draws
}

TEST(KindsQuizTest, TheNationOfACapitalJudgesTheOptionChosen) {
  for (const bool right : {true, false}) {
    KindRun run(africa, QuestionKind::kNationOf, kMali);
    run.keys.add(" ");
    run.keys.add(optionFor(run.facts, right));
    ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
    EXPECT_EQ(rowText(run.screen, 14),
              padded(right ? "That is correct." : "Sorry, that is not correct."));
    // The 19 characters are the length of " 1 correct out of 1"; whatever follows on the row is
    // not compared.
    EXPECT_EQ(rowText(run.screen, 17).substr(0, 19),
              " " + std::string(right ? "1" : "0") + " correct out of 1");
    EXPECT_EQ(run.facts.screen, engine::KeyScreen::kPanel);
    EXPECT_EQ(run.facts.right, right);
    EXPECT_EQ(engine::verdictSentence(run.facts),
              right ? "That is correct." : "Sorry, that is not correct.");
    // The facts hold the option's key, not the nation: key 3 means optionNations[2].
    const int chosen = run.facts.optionNations[static_cast<std::size_t>(run.facts.chosen - 1)];
    EXPECT_EQ(chosen == kMali, right);
    // The map shows the nation chosen after a wrong answer, not Mali.
    EXPECT_EQ(engine::answeredNationOf(run.facts), right ? kMali : chosen);
  }
}

TEST(KindsQuizTest, WhereANationLiesTellsTheEdgesItsMarks) {
  KindRun run(africa, QuestionKind::kWhereIs, kMali);
  run.keys.add(" ");
  run.keys.add(optionFor(run.facts, true));
  run.keys.add(" ");
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  // The second question's screen: the first one was answered right.
  EXPECT_EQ(run.result.score.answersRight, 0);
  // Only the first draw is scripted, so the second nation is read from the facts and the expected
  // texts are built from it.
  const int asked = run.facts.nation;
  const std::string name =
      engine::shownNationName(africa.nations[static_cast<std::size_t>(asked - 1)].name);
  EXPECT_EQ(rowText(run.screen, 3), padded("Where is " + name + "? (1-5)"));
  const auto texts = engine::optionTexts(africa, editions::africaClassicAtlas,
                                         QuestionKind::kWhereIs, run.facts.optionNations, asked);
  for (std::size_t i = 0; i < 5; ++i) {
    const int place = run.facts.optionNations[i];
    // Each mark is the atlas position of the option with the same index, so the edges can number
    // the marks as the screen numbers its options. The question here has one row, and option 1 is
    // on row 5.
    EXPECT_EQ(run.facts.marks[i], editions::africaClassicAtlas.of(place).at);
    EXPECT_EQ(rowText(run.screen, 5 + static_cast<int>(i)),
              padded("     " + std::to_string(i + 1) + " - " + texts[i]));
  }
  EXPECT_EQ(run.facts.screen, engine::KeyScreen::kQuestion);
  // The verdict of the first question must be gone once the second is on the screen; an empty
  // value means not answered yet, which differs from false.
  EXPECT_FALSE(run.facts.right.has_value());
}

// Keys typed, taken back, pasted past the answer's room; an empty Enter and
// keys no answer takes do nothing; a right answer with the spelling shown.
TEST(KindsQuizTest, TheCapitalTypedIsEditedAndJudgedOnEnter) {
  KindRun run(africa, QuestionKind::kTypeCapital, kUpperVolta);
  // The space leaves the introduction and the Enter finds an empty answer. Then "Oux" loses its x
  // to the backspace and grows to "Ouag"; the two-character "\x1b[" adds nothing, and the last key
  // makes it "Ouaga".
  run.keys.add({" ", "\r", "O", "u", "x", "\x08", "a", "g", "\x1b[", "a"});
  // The length is given because the key's code starts with a zero byte, at which a plain C string
  // would end.
  run.keys.add(std::string("\0H", 2));  // Up, which an answer does not take
  std::string seen;
  // Looks at the answer row before the d is pressed, so it sees "Ouaga" with the cursor after it.
  // The d and the four letters below complete "Ouagadugou", one o short of the real spelling.
  run.keys.add([&](const console::TextScreen& screen) {
    seen = rowText(screen, 6);
    return std::string("d");
  });
  for (const char ch : std::string("ugou")) run.keys.add(std::string(1, ch));
  run.keys.add("\r");
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  EXPECT_EQ(seen, padded("> Ouaga_"));
  const std::string shown =
      "     GEOVANTA OF AFRICA\n"
      "****************************************\n"
      "Type the capital of\n"
      "Upper Volta, then Enter:\n"
      "\n"
      "> Ouagadugou\n"
      "\n"
      "Right -- it is spelled Ouagadougou.\n" +
      std::string(8, '\n') + " 1 correct out of 1\n";
  // Compares only the beginning of the screen, up to the score on row 17, which the eight empty
  // lines lead down to.
  EXPECT_EQ(screenText(run.screen).substr(0, shown.size()), shown);
  EXPECT_EQ(run.facts.typed, "Ouagadugou");
  EXPECT_EQ(run.facts.typedVerdict, TypedVerdict::kSpelling);
  EXPECT_EQ(run.facts.spelled, "Ouagadougou");
  EXPECT_EQ(run.facts.right, true);
  EXPECT_EQ(run.facts.chosen, 0);
}

TEST(KindsQuizTest, APasteIsTakenAsTypedUpToTheAnswerSRoom) {
  KindRun run(africa, QuestionKind::kTypeCapital, kUpperVolta);
  run.keys.add(" ");
  const std::string paste(engine::kLongestTypedAnswer + 5, 'w');
  // Each character comes as a key of its own. The five beyond the limit are dropped, and the
  // answer stays open with its cursor until Enter is pressed.
  for (const char ch : paste) run.keys.add(std::string(1, ch));
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  EXPECT_EQ(run.facts.typed, std::string(engine::kLongestTypedAnswer, 'w'));
  EXPECT_EQ(rowText(run.screen, 6), padded("> " + run.facts.typed + "_"));
}

// Wrong twice, the same nation again with nothing of its capital shown; the
// third time the verdict gives it, and the quiz goes on to another nation.
TEST(KindsQuizTest, TheThirdWrongAnswerInARowGivesTheCapital) {
  KindRun run(africa, QuestionKind::kTypeCapital, kMali);
  // This draw must stay unused while Mali is asked again: a repeat that drew a nation would take
  // it and show Upper Volta too early.
  run.random.then(kUpperVolta, africa.nationCount());  // the next nation
  run.keys.add(" ");
  std::vector<std::string> verdicts;
  for (int answer = 1; answer <= engine::kTypedTries; ++answer) {
    run.keys.add({"K", "a", "y", "e", "s", "\r"});
    run.keys.add([&verdicts, answer](const console::TextScreen& screen) {
      verdicts.push_back(rowText(screen, 7));
      // The comparison works both ways: Bamako must be absent after every try but the last, and
      // present after the last. With three tries, answers 1 and 2 expect it absent and answer 3
      // expects it shown.
      EXPECT_EQ(screenText(screen).find("Bamako") == std::string::npos,
                answer < engine::kTypedTries)
          << screenText(screen);
      return std::string(" ");
    });
  }
  ASSERT_EQ(run.play(), Outcome::kWaitingForKey);
  EXPECT_EQ(verdicts, (std::vector<std::string>{padded("Sorry, that is not correct."),
                                                padded("Sorry, that is not correct."),
                                                padded("Sorry -- the capital is Bamako.")}));
  EXPECT_EQ(rowText(run.screen, 3), padded("Type the capital of"));
  EXPECT_EQ(rowText(run.screen, 4), padded("Upper Volta, then Enter:"));
  EXPECT_EQ(run.facts.nation, kUpperVolta);
  // The count of misses and the typed text start over with the new nation, so Mali's three misses
  // do not use up the tries for Upper Volta.
  EXPECT_EQ(run.facts.wrongInARow, 0);
  EXPECT_TRUE(run.facts.typed.empty());
}

TEST(KindsQuizTest, EscEndsATypedQuestionAndTheSummaryHasItsMisses) {
  KindRun run(africa, QuestionKind::kTypeCapital, kMali);
  // Lagos is judged wrong, the space goes on to the next question, and Esc comes after a single
  // letter there. That unfinished answer is not counted: one question asked, one nation missed.
  run.keys.add({" ", "L", "a", "g", "o", "s", "\r", " ", "B", "\x1b"});
  ASSERT_EQ(run.play(), Outcome::kEnded);
  EXPECT_EQ(run.result.score.questionsAsked, 1);
  EXPECT_EQ(run.result.score.answersRight, 0);
  EXPECT_EQ(run.result.missedNations, std::vector<int>{kMali});
  EXPECT_EQ(run.endedInWidth, 40);
}

// The learn mode of each kind: the same scheduler and store, each answer
// judged and saved as the drill's are.
TEST(KindsQuizTest, EachKindLearnsWithTheStoreItIsGiven) {
  for (const QuestionKind kind :
       {QuestionKind::kNationOf, QuestionKind::kWhereIs, QuestionKind::kTypeCapital}) {
    // One default entry for each nation, so every nation is new to the scheduler.
    testing_support::MemoryProgressStore store(
        std::vector<engine::NationProgress>(static_cast<std::size_t>(africa.nationCount())));
    // A plain QuizRun, as no nation is fixed here: the scheduler chooses it, and the answers below
    // are found from the facts.
    QuizRun run(africa);
    run.kind = kind;
    run.atlas = &editions::africaClassicAtlas;
    run.store = &store;
    run.keys.add(" ");
    if (kind == QuestionKind::kTypeCapital) {
      // The capital of the nation asked, a key at a time.
      for (std::size_t at = 0; at < engine::kLongestTypedAnswer; ++at) {
        // The capital is unknown while the script is written, so there is an entry for every place
        // an answer has. For Bamako the first six give its letters and the others press nothing.
        // The index is captured by value, because the loop has moved on by the time the entry
        // runs.
        run.keys.add([&run, at](const console::TextScreen&) {
          const std::string_view capital =
              africa.nations[static_cast<std::size_t>(run.facts.nation - 1)].capital;
          return at < capital.size() ? std::string(1, capital[at]) : std::string();
        });
      }
      run.keys.add("\r");
    } else {
      run.keys.add(optionFor(run.facts, true));
    }
    // Pressed on the panel after the verdict, where x ends the quiz. During a typed question it
    // would be a letter of the answer, so it has to follow the Enter.
    run.keys.add("x");
    ASSERT_EQ(run.play(), Outcome::kEnded) << engine::kindName(kind);
    // Exactly one save for the one answer judged; ending the quiz adds no other.
    ASSERT_EQ(store.saves.size(), 1u) << engine::kindName(kind);
    EXPECT_TRUE(store.saves[0].second.rightFirstTry);
    EXPECT_EQ(run.result.nationsMet.size(), 1u);
  }
}

}  // namespace
