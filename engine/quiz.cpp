#include "engine/quiz.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/learn_intro.h"
#include "engine/option_builder.h"
#include "engine/other_kinds.h"
#include "engine/question_screen.h"
#include "engine/score_panel.h"
#include "engine/screen_texts.h"
#include "engine/wait_for_key.h"

namespace engine {

namespace {

namespace texts = screen_texts;
using console::LineEnd;

// The clock's seconds are the only thing that varies the random sequence:
// that many numbers are drawn and thrown away.
void warmUp(Platform& platform) {
  const int seconds = platform.clock.clockSeconds();
  for (int i = 0; i < seconds; ++i) platform.random.nextRandom();
}

// The learn mode's progress under the introduction's text; `progress` stays
// empty in the drill.
void showIntroduction(const Edition& edition, const std::string& heading,
                      console::TextScreen& screen, std::span<const ShortLine> progress) {
  screen.selectTextScreen();
  screen.setColor(console::color::kLightGrey, console::color::kBlack, console::color::kBlack);
  screen.setWidth(40);
  screen.hideKeyLabels();
  screen.clearScreen();
  screen.printText(heading, LineEnd::kAfter);
  for (std::string_view line : edition.introLines) screen.printText(line, LineEnd::kAfter);
  for (const ShortLine& line : progress) screen.printText(line.view(), LineEnd::kAfter);
  screen.locate(texts::kStrikeAnyKeyRow, 1);
  screen.printText(texts::kStrikeAnyKey, LineEnd::kNone);
}

// Waits for an answer key, which gives its option; a key that ends the
// quiz ends the run there and then, and gives nothing.
std::optional<KeyJudged> waitForAnswer(Platform& platform) {
  const KeyJudged judged = waitForKeyOn(platform, KeyScreen::kQuestion);
  if (judged.meaning() == KeyMeaning::kEnd) {
    platform.programEnd.endProgram();
    return std::nullopt;
  }
  return judged;
}

// What a question's facts held of the one before: the answer, its options
// and marks, what was typed and how it was judged.
void clearQuestionFacts(ScreenFacts& facts) {
  facts.right.reset();
  facts.chosen = 0;
  facts.optionNations = {};
  facts.marks = {};
  facts.typed.clear();
  facts.typedVerdict = TypedVerdict::kNone;
  facts.spelled = {};
}

void noteMiss(RunResult& result, int n) {
  auto& missed = result.missedNations;
  if (std::find(missed.begin(), missed.end(), n) == missed.end()) missed.push_back(n);
}

// The learn mode's part in a run.
struct Learning {
  LearnScheduler scheduler;
  ProgressStore& store;
};

RunResult& finished(RunResult& result, const Learning* learning, Platform& platform) {
  if (learning != nullptr) {
    result.progressAfter = learning->scheduler.progress();
    result.nationsMovedUp = learning->scheduler.nationsMovedUp();
    result.nationsMet = learning->scheduler.nationsMet();
    result.countsAfter = learning->scheduler.counts(platform.clock.localDay());
  }
  return result;
}

// Under the score panel's prompt in the learn mode, the lesson's row: how
// much of today's lesson is left, or that it is done; nothing in the drill.
ShortLine panelNote(const Learning* learning, Platform& platform) {
  if (learning == nullptr) return {};
  const int today = platform.clock.localDay();
  const LearnScheduler& scheduler = learning->scheduler;
  return lessonLine(scheduler.dueLeft(today), scheduler.counts(today));
}

// The run's introduction, with the learn mode's progress under it, then
// the heading the questions stand under.
void introduceRun(const Edition& edition, Platform& platform, const Learning* learning,
                  const std::string& heading, RunResult& result) {
  console::TextScreen& screen = platform.screen;
  warmUp(platform);
  std::array<ShortLine, kProgressLineCount> progressShown{};
  std::span<const ShortLine> progress;
  if (learning != nullptr) {
    result.progressBefore = learning->scheduler.progress();
    progressShown = progressLines(learning->scheduler.counts(platform.clock.localDay()));
    progress = progressShown;
  }
  showIntroduction(edition, heading, screen, progress);
  waitForKeyOn(platform, KeyScreen::kIntroduction);
  if (edition.warmUpAfterIntro) warmUp(platform);
  screen.clearScreen();
  screen.printText(heading, LineEnd::kAfter);
}

// The drill's own question of nation n, answered and judged on the screen:
// whether right, nothing when the quiz is ended.
std::optional<bool> askDrillsOwn(const Edition& edition, Platform& platform,
                                 std::string_view heading, int n) {
  console::TextScreen& screen = platform.screen;
  const NationRow& nation = edition.nations[static_cast<std::size_t>(n - 1)];
  const QuestionOptions options = buildOptions(edition, n, platform.random, screen);
  showQuestion(nation, options, heading, screen);
  const std::optional<KeyJudged> answer = waitForAnswer(platform);
  if (!answer) return std::nullopt;
  platform.facts.chosen = static_cast<int>(answer->place) + 1;
  screen.printText(answer->key(), LineEnd::kAfter);
  const bool right = options.optionList[answer->place] == nation.capital;
  screen.printText("", LineEnd::kAfter);
  screen.printText(right ? texts::kRight : texts::kWrong, LineEnd::kAfter);
  return right;
}

// An answer counted in the score, and in the learn mode kept.
void countAnswer(RunResult& result, Learning* learning, Platform& platform, int n, bool right) {
  ++result.score.questionsAsked;
  if (right) {
    ++result.score.answersRight;
  } else {
    noteMiss(result, n);
  }
  if (learning == nullptr) return;
  const auto change =
      learning->scheduler.judged(n, right, platform.clock.localDay(), platform.random);
  if (change) learning->store.save(n, *change);
}

}  // namespace

// The whole run, the drill's or the learn mode's. Outside the anonymous
// namespace so that it keeps a name of its own: in the page the stack
// unwinds through it at every wait (web/CMakeLists.txt's Asyncify list),
// unless the optimizer has taken it into its one caller.
//
// A question of a kind beyond the drill's own is asked by `askOther`
// (engine/other_kinds.h), handed in by the entry points that ask one, so
// that a program asking only the drill's own (the page's drills) links
// none of the other kinds' code.
// The other kinds ask from the edition's atlas.
using AskOther = std::optional<bool> (*)(const Edition&, const Atlas&, Platform&, QuestionKind,
                                         std::string_view, int);
struct OtherKind {
  QuestionKind kind = QuestionKind::kCapitalOf;
  AskOther ask = nullptr;  // nullptr for the drill's own
  const Atlas* atlas = nullptr;
};
RunResult quizFlow(const Edition& edition, Platform& platform, Learning* learning, OtherKind other);

RunResult quizFlow(const Edition& edition, Platform& platform, Learning* learning,
                   OtherKind other) {
  const std::string heading = composeHeading(edition);
  RunResult result;
  platform.facts = ScreenFacts{};
  platform.facts.kind = other.kind;
  introduceRun(edition, platform, learning, heading, result);
  ScreenFacts& facts = platform.facts;
  for (;;) {
    const int n = learning != nullptr
                      ? learning->scheduler.next(platform.clock.localDay(), platform.random)
                      : console::randomIndex(platform.random.nextRandom(), edition.nationCount());
    // A wrong answer asks the same nation again with a fresh foreign city
    // and order (other options, in the kinds whose options are nations); a
    // right one moves on to a new draw, and so does a typed answer wrong
    // for the last time in a row.
    facts.nation = n;
    facts.wrongInARow = 0;
    for (bool done = false; !done;) {
      clearQuestionFacts(facts);
      const std::optional<bool> answered =
          other.ask == nullptr ? askDrillsOwn(edition, platform, heading, n)
                               : other.ask(edition, *other.atlas, platform, other.kind, heading, n);
      if (!answered) return finished(result, learning, platform);
      const bool right = *answered;
      done = right || facts.typedVerdict == TypedVerdict::kGivenUp;
      facts.right = right;
      countAnswer(result, learning, platform, n, right);
      const ShortLine note = panelNote(learning, platform);
      if (showScorePanel(edition, result.score, platform, note.view()) == PanelChoice::kQuit) {
        return finished(result, learning, platform);
      }
      if (!right) ++facts.wrongInARow;
    }
  }
}

namespace {

// Each kind's own ask, so that where the kind is known when the program is
// built (the page's modules) only that kind's is linked.
OtherKind otherKind(QuestionKind kind, const Atlas& atlas) {
  if (kind == QuestionKind::kCapitalOf) return {};
  return {kind, kind == QuestionKind::kTypeCapital ? &askTypedCapital : &askAmongNations, &atlas};
}

}  // namespace

RunResult runQuiz(const Edition& edition, Platform& platform) {
  return quizFlow(edition, platform, nullptr, {});
}

RunResult runQuiz(const Edition& edition, const Atlas& atlas, Platform& platform,
                  QuestionKind kind) {
  return quizFlow(edition, platform, nullptr, otherKind(kind, atlas));
}

RunResult learnQuiz(const Edition& edition, Platform& platform, ProgressStore& store,
                    std::vector<NationProgress> progress, int newPerDay) {
  progress.resize(static_cast<std::size_t>(edition.nationCount()));
  Learning learning{LearnScheduler(std::move(progress), newPerDay), store};
  return quizFlow(edition, platform, &learning, {});
}

RunResult learnQuiz(const Edition& edition, const Atlas& atlas, Platform& platform,
                    ProgressStore& store, std::vector<NationProgress> progress, int newPerDay,
                    QuestionKind kind) {
  progress.resize(static_cast<std::size_t>(edition.nationCount()));
  Learning learning{LearnScheduler(std::move(progress), newPerDay), store};
  return quizFlow(edition, platform, &learning, otherKind(kind, atlas));
}

}  // namespace engine
