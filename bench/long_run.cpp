// A run of a million questions on the screen model, answered at random: the
// heap in use and the peak resident size at checkpoints, to show that
// memory stays flat however long the quiz goes on.
//
//   build/bench/long_run [questions]   (default 1000000)

#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "console/random.h"
#include "console/text_screen.h"
#include "editions/editions.h"
#include "engine/platform.h"
#include "engine/quiz.h"
#include "testing/fakes.h"

namespace {

// Answers every question with a random digit and goes on at every panel;
// Esc after the last question.
class Learner final : public console::Keyboard {
 public:
  explicit Learner(long questions) : questionsLeft_(questions) {}
  std::string waitForKey() override {
    if (!started_) {
      started_ = true;
      return "a";
    }
    atQuestion_ = !atQuestion_;
    if (!atQuestion_) return " ";
    if (questionsLeft_-- == 0) return "\x1b";
    if (asked_ == nextCheckpoint_) {
      checkpoint();
      nextCheckpoint_ *= 10;
    }
    ++asked_;
    return std::string(1, static_cast<char>('1' + digits_(random_)));
  }

 private:
  void checkpoint() const {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%10ld %14zu %14ld\n", asked_, mallinfo2().uordblks, usage.ru_maxrss);
  }

  long questionsLeft_;
  long asked_ = 0;
  mutable long nextCheckpoint_ = 1;
  bool started_ = false;
  bool atQuestion_ = false;
  std::mt19937 random_{2026};
  std::uniform_int_distribution<int> digits_{0, 4};
};

}  // namespace

int main(int argc, char** argv) {
  const long questions = argc > 1 ? std::atol(argv[1]) : 1'000'000;
  std::printf("%10s %14s %14s\n", "answered", "heap in use B", "peak RSS KiB");
  console::TextScreen screen;
  Learner learner(questions);
  testing_support::FixedClock clock({30});
  console::LinearCongruential generator;
  testing_support::RecordingEnd end(screen);
  testing_support::CountingDisplay display;
  engine::ScreenFacts facts;
  engine::Platform platform{screen, facts, display, learner, clock, generator, end};
  engine::runQuiz(editions::europeClassic, platform);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  std::printf("%10ld %14zu %14ld  (end)\n", questions, mallinfo2().uordblks, usage.ru_maxrss);
}
