// The accessible layer's reading of the drill's screens, on screens the
// engine itself draws.

#include "web/screen_meaning.h"

#include <gtest/gtest.h>

#include <string>

#include "editions/editions.h"
#include "testing/catalogue_editions.h"
#include "testing/memory_store.h"
#include "testing/quiz_run.h"
#include "web/page_data.h"

namespace {

using console::LineEnd;
using testing_support::QuizRun;
using web::readScreen;
using Phase = web::ScreenMeaning::Phase;

// With no key queued, the run stops at its first wait, so the introduction is still on the screen
// when it is read.
TEST(ScreenMeaningTest, TheIntroductionRunsItsBrokenWordsTogether) {
  QuizRun run(editions::africaClassic);
  ASSERT_EQ(run.play(), QuizRun::Outcome::kWaitingForKey);
  const web::ScreenMeaning meaning = readScreen(run.screen, run.facts, editions::africaClassic);
  EXPECT_EQ(meaning.phase, Phase::kIntroduction);
  EXPECT_EQ(meaning.title, "GEOVANTA OF AFRICA");
  // Asserted, because the indexes below need all three paragraphs.
  ASSERT_EQ(meaning.paragraphs.size(), 3u);
  EXPECT_EQ(meaning.paragraphs[0],
            "This tutorial, multiple-choice program challenges you to learn and recall the "
            "capital cities of the nations of Africa.");
  EXPECT_EQ(meaning.paragraphs[1],
            "The program continues repeating a question as long as you are making incorrect "
            "responses. Watch the selections change somewhat with each incorrect response, "
            "however -- the changes provide clues to the correct answer.");
  // The line that ends in a blank after its hyphen runs on as well.
  EXPECT_EQ(meaning.paragraphs[2],
            "Note: Where a nation has more than one capital, cite the legal or administrative "
            "center");
  EXPECT_EQ(meaning.prompt, "Strike any key to begin ...");
}

// On the screen and in words, the present-day data note is a paragraph of
// its own.
TEST(ScreenMeaningTest, TheDataNoteIsAParagraphOfItsOwn) {
  // Each edition gets a run of its own, and its title is attached to the checks so that a failure
  // says which edition it was.
  for (const testing_support::NamedEdition& named : testing_support::todayEditions()) {
    const engine::Edition* edition = named.edition;
    QuizRun run(*edition);
    ASSERT_EQ(run.play(), QuizRun::Outcome::kWaitingForKey);
    const web::ScreenMeaning meaning = readScreen(run.screen, run.facts, *edition);
    ASSERT_FALSE(meaning.paragraphs.empty());
    EXPECT_EQ(meaning.paragraphs.back(), "world-countries 2025 and GeoNames 2020") << meaning.title;
    // The paragraph before the note must not contain it too, which would mean that the two had
    // been joined. If there were only one paragraph, size() - 2 would wrap round and at() would
    // throw instead of reading out of bounds.
    EXPECT_EQ(meaning.paragraphs.at(meaning.paragraphs.size() - 2).find("world-countries"),
              std::string::npos)
        << meaning.title;
  }
}

// The two rows are joined by a single blank, without the padding that centres them on the screen.
TEST(ScreenMeaningTest, TwoTitleLinesAreOneTitle) {
  QuizRun run(editions::monsoonClassic);
  ASSERT_EQ(run.play(), QuizRun::Outcome::kWaitingForKey);
  EXPECT_EQ(readScreen(run.screen, run.facts, editions::monsoonClassic).title,
            "GEOVANTA OF ASIA AND THE PACIFIC");
}

// Nation 30 of europe has a name of 46 characters; nation 31 one whose
// " (1-5)?" goes to the next row.
TEST(ScreenMeaningTest, ANationLineOnTwoRowsIsOneQuestion) {
  struct Case {
    int nation;
    const char* question;
  };
  // The third case, a short name that fits on one row, shows that joining rows does not disturb
  // the ordinary question.
  for (const Case& c : {
           Case{30,
                "Which of the following is the capital of Union of Soviet Socialist Republics "
                "(USSR) (1-5)?"},
           Case{31,
                "Which of the following is the capital of Great Britain and Northern Ireland "
                "(1-5)?"},
           Case{1, "Which of the following is the capital of Albania (1-5)?"},
       }) {
    QuizRun run(editions::europeClassic);
    // Scripts the draw so that the question is about nation c.nation out of all the edition's
    // nations. It must be set before play(), which makes the draw.
    run.random.then(c.nation, editions::europeClassic.nationCount());
    // Any key leaves the introduction; with no further key queued, the run then waits at the
    // question.
    run.keys.add("a");
    ASSERT_EQ(run.play(), QuizRun::Outcome::kWaitingForKey);
    const web::ScreenMeaning meaning = readScreen(run.screen, run.facts, editions::europeClassic);
    EXPECT_EQ(meaning.phase, Phase::kQuestion);
    EXPECT_EQ(meaning.question, c.question);
    EXPECT_EQ(meaning.nation, c.nation);
    // The options are read a second time by the test support's own reader, so readScreen is
    // compared with something other than itself.
    const auto shown = testing_support::readOptions(run.screen);
    ASSERT_TRUE(shown);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(meaning.options[i], shown->texts[i]);
    EXPECT_EQ(meaning.options[4], "None of the above");
    // Nothing has been answered yet, so the verdict and the score are empty strings.
    EXPECT_EQ(meaning.verdict, "");
    EXPECT_EQ(meaning.score, "");
  }
}

TEST(ScreenMeaningTest, ThePanelGivesTheKeyTheVerdictTheScoreAndThePrompt) {
  QuizRun run(editions::monsoonClassic);
  // The queued keys lead to the second panel: "a" leaves the introduction, a wrong answer brings
  // the first panel, the space goes on, and a right answer brings the panel that is read. No key
  // follows, so the run waits there.
  run.keys.add("a");
  run.keys.add(testing_support::wrongAnswer(editions::monsoonClassic));
  run.keys.add(" ");
  run.keys.add(testing_support::rightAnswer(editions::monsoonClassic));
  ASSERT_EQ(run.play(), QuizRun::Outcome::kWaitingForKey);
  const web::ScreenMeaning meaning = readScreen(run.screen, run.facts, editions::monsoonClassic);
  EXPECT_EQ(meaning.phase, Phase::kPanel);
  EXPECT_EQ(meaning.answer.size(), 1u);
  EXPECT_EQ(meaning.verdict, "That is correct.");
  // One right answer out of two gives 50 %. The screen has this on more than one row, and the
  // reading joins them into one sentence.
  EXPECT_EQ(meaning.score, "1 correct out of 2 for a score of 50 %");
  EXPECT_EQ(meaning.prompt, "Strike the SPACE BAR to continue (or the X key to end the quiz) ...");
  EXPECT_EQ(meaning.lesson, "");  // the drill has no lesson
}

TEST(ScreenMeaningTest, ALearnRunsPanelSaysWhatIsLeftOfTheLesson) {
  // One blank progress record for each nation, so nothing is due for review. The run is given a
  // pointer to the store, which therefore has to outlive it.
  testing_support::MemoryProgressStore store(std::vector<engine::NationProgress>(
      static_cast<std::size_t>(editions::andesClassic.nationCount())));
  QuizRun run(editions::andesClassic);
  run.store = &store;
  // Two new nations are allowed for the day; the one answered below uses up the first, which
  // leaves "1 new".
  run.newPerDay = 2;
  run.keys.add("a");
  run.keys.add(testing_support::rightAnswer(editions::andesClassic));
  ASSERT_EQ(run.play(), QuizRun::Outcome::kWaitingForKey);
  EXPECT_EQ(readScreen(run.screen, run.facts, editions::andesClassic).lesson,
            "Left today: 0 due, 1 new");
}

// The rows the page keeps in view and marks, after a wrong and a right
// answer, on editions of one and of two title lines.
TEST(ScreenMeaningTest, ThePanelSaysWhereTheQuestionTheChosenOptionTheVerdictAndTheScoreStand) {
  // Four runs in all: each of the two editions with a wrong and with a right answer.
  for (const engine::Edition* edition : {&editions::monsoonClassic, &editions::europeToday}) {
    for (const bool right : {false, true}) {
      QuizRun run(*edition);
      run.keys.add("a");
      run.keys.add(testing_support::answer(*edition, right));
      ASSERT_EQ(run.play(), QuizRun::Outcome::kWaitingForKey);
      const web::ScreenMeaning meaning = readScreen(run.screen, run.facts, *edition);
      const std::string& key = meaning.answer;
      const auto& rows = meaning.rows;
      const std::string what = meaning.title + (right ? ", right" : ", wrong");
      EXPECT_EQ(meaning.right, right) << what;
      // Row numbers are checked by reading the row they point at, so the test holds whatever rows
      // an edition's layout uses.
      EXPECT_EQ(web::spokenRow(run.screen, rows.question), engine::screen_texts::kQuestion) << what;
      EXPECT_EQ(web::spokenRow(run.screen, rows.firstOption).rfind("1 - ", 0), 0u) << what;
      // rfind with position 0 looks only at the start of the row. If the answer was "3", the row
      // must begin with "3 - ".
      EXPECT_EQ(web::spokenRow(run.screen, rows.chosen).rfind(key + " - ", 0), 0u) << what;
      EXPECT_EQ(web::spokenRow(run.screen, rows.verdict), meaning.verdict) << what;
      EXPECT_EQ(rows.score, edition->scoreRow) << what;
      EXPECT_EQ(web::spokenRow(run.screen, rows.scoreEnd).rfind("for a score of", 0), 0u) << what;
      // The row after scoreEnd is blank, which shows that scoreEnd is the score's last row and not
      // one in its middle.
      EXPECT_EQ(web::spokenRow(run.screen, rows.scoreEnd + 1), "") << what;
    }
  }
}

TEST(ScreenMeaningTest, AQuestionHasNoChosenOptionVerdictOrScoreYet) {
  QuizRun run(editions::africaClassic);
  run.keys.add("a");
  ASSERT_EQ(run.play(), QuizRun::Outcome::kWaitingForKey);
  const web::ScreenMeaning meaning = readScreen(run.screen, run.facts, editions::africaClassic);
  EXPECT_GT(meaning.rows.question, 0);
  // Option 1 stands three rows below the question's first row here.
  EXPECT_EQ(meaning.rows.firstOption, meaning.rows.question + 3);
  // Screen rows count from 1, so 0 can stand for a row that is not there.
  EXPECT_EQ(meaning.rows.chosen, 0);
  EXPECT_EQ(meaning.rows.verdict, 0);
  EXPECT_EQ(meaning.rows.score, 0);
}

// A screen without the heading is none of the quiz's, whatever the facts
// say; with the heading alone the title is read and nothing else.
TEST(ScreenMeaningTest, OnlyTheQuizsScreensSayAnything) {
  // Facts that claim a panel with a right answer, paired with an empty screen: the result must
  // equal a default ScreenMeaning, so the missing heading outweighs the facts.
  engine::ScreenFacts facts;
  facts.screen = engine::KeyScreen::kPanel;
  facts.nation = 3;
  facts.right = true;
  EXPECT_EQ(readScreen(testing_support::fortyColumns(), facts, editions::europeClassic),
            web::ScreenMeaning{});
  console::TextScreen screen = testing_support::fortyColumns();
  // The least that counts as a heading: a title line and a full row of 40 asterisks. The title
  // comes back without its five leading blanks.
  screen.printText("     GEOVANTA OF EUROPE\r" + std::string(40, '*'), LineEnd::kAfter);
  const web::ScreenMeaning meaning =
      readScreen(screen, engine::ScreenFacts{}, editions::europeClassic);
  EXPECT_EQ(meaning.phase, Phase::kIntroduction);
  EXPECT_EQ(meaning.title, "GEOVANTA OF EUROPE");
  EXPECT_TRUE(meaning.paragraphs.empty());
  EXPECT_EQ(meaning.nation, 0);
}

// Nation 21 is missed twice and then answered right, and X at the panel ends the run. Its entry
// reads "Panama: Panama" because nation and capital share a name.
TEST(PageDataTest, TheEndNamesTheNationsMissedOnceEachWithTheirCapitals) {
  QuizRun run(editions::andesClassic);
  run.random.then(21, editions::andesClassic.nationCount());  // Panama, whose capital is Panama
  run.keys.add("a");
  run.keys.add(testing_support::wrongAnswer(editions::andesClassic));
  run.keys.add(" ");
  run.keys.add(testing_support::wrongAnswer(editions::andesClassic));
  run.keys.add(" ");
  run.keys.add(testing_support::rightAnswer(editions::andesClassic));
  run.keys.add("x");
  ASSERT_EQ(run.play(), QuizRun::Outcome::kEnded);
  // One of three is 33.3 %, shown as 33. The nation missed twice is listed once, and noneMissed is
  // sent even when the list is not empty.
  EXPECT_EQ(web::endJson(run.result, editions::andesClassic),
            R"({"score":"1 correct out of 3, for a score of 33 %.",)"
            R"("missed":["Panama: Panama"],"noneMissed":"No nation missed."})");

  // A result with no answers has no percentage to work out, so a sentence takes the place of the
  // score.
  engine::RunResult nothing;
  EXPECT_EQ(web::endJson(nothing, editions::andesClassic),
            R"({"score":"No question answered.","missed":[],)"
            R"("noneMissed":"No nation missed."})");
}

TEST(PageDataTest, TextIsEscapedForJson) {
  EXPECT_EQ(web::jsonString("St. John's \"x\" \\ \x01 \x1f \x7f \xe9"),
            R"("St. John's \"x\" \\ \u0001 \u001f \u007f \u00e9")");
  QuizRun run(editions::monsoonClassic);
  ASSERT_EQ(run.play(), QuizRun::Outcome::kWaitingForKey);
  const std::string json =
      web::meaningJson(readScreen(run.screen, run.facts, editions::monsoonClassic));
  EXPECT_TRUE(
      json.starts_with(R"({"phase":"introduction","title":"GEOVANTA OF ASIA AND THE PACIFIC",)"))
      << json;
}

}  // namespace
