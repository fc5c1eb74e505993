#pragma once

#include <vector>

#include "engine/edition.h"
#include "engine/learn_scheduler.h"
#include "engine/platform.h"
#include "engine/progress_store.h"
#include "engine/question_kind.h"
#include "engine/score_panel.h"

namespace engine {

// What a run leaves behind when the learner quits: the counters, and the
// nations answered wrongly at least once (indices 1 to nationCount, in the
// order of their first miss, each once).
// In the learn mode also the progress of every nation at the start and at
// the end of the run (empty in the drill), the nations that moved up and
// those met for the first time (see LearnScheduler), and the counts at the
// end on the day the run ended.
struct RunResult {
  Score score;
  std::vector<int> missedNations;
  std::vector<NationProgress> progressBefore;
  std::vector<NationProgress> progressAfter;
  std::vector<int> nationsMovedUp;
  std::vector<int> nationsMet;
  ProgressCounts countsAfter;
};

// Runs one quiz program from start-up until the learner quits: Esc at a
// question, or X at the score panel. Either calls the platform's endProgram
// at once, with nothing more shown, and the run then returns to its edge.
RunResult runQuiz(const Edition& edition, Platform& platform);
// The same in the kind of question given (engine/question_kind.h), which
// the edition with its atlas (engine/atlas.h) can ask (asksKind). Apart
// from the one above, so that a program that asks only the drill's own
// links nothing of the others, nor any atlas.
RunResult runQuiz(const Edition& edition, const Atlas& atlas, Platform& platform,
                  QuestionKind kind);

// The same quiz in the learn mode, from `progress` (one per nation, as the
// store loaded it) with `newPerDay` new nations a day: the scheduler
// (learn_scheduler.h) chooses each nation, the introduction shows the
// progress under its text, every judged answer that changes a nation goes
// to the store at once, before the score panel, and once the day's lesson
// is done the panel says so under its prompt, with the next due day.
// Everything else is the drill's: screens, keys, judging, options.
RunResult learnQuiz(const Edition& edition, Platform& platform, ProgressStore& store,
                    std::vector<NationProgress> progress,
                    int newPerDay = learn_rules::kDefaultNewPerDay);
// The same in a kind of question. Each kind keeps its own progress, in a
// store of its own: knowing a nation in one kind says nothing of another.
RunResult learnQuiz(const Edition& edition, const Atlas& atlas, Platform& platform,
                    ProgressStore& store, std::vector<NationProgress> progress, int newPerDay,
                    QuestionKind kind);

}  // namespace engine
