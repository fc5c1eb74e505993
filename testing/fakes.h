#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "console/clock.h"
#include "console/display.h"
#include "console/keyboard.h"
#include "console/program_end.h"
#include "console/random.h"
#include "console/text_screen.h"

namespace testing_support {

// Counts the frames the engine presents; the screen itself is read by the
// test.
class CountingDisplay final : public console::Display {
 public:
  void present() override { ++presents_; }
  int presents() const { return presents_; }

 private:
  int presents_ = 0;
};

// Thrown by ScriptedKeyboard when the script is used up: the program is
// waiting for a key that the test did not give.
struct OutOfKeys {};

// Keys in order. An entry may also be a function of the screen, resolved
// when it is waited for (to answer the question on show, say). Empty entries
// are waits that come back without a key. Given the display, it also counts
// the keys waited for on a screen that was never presented.
class ScriptedKeyboard final : public console::Keyboard {
 public:
  using Resolver = std::function<std::string(const console::TextScreen&)>;

  explicit ScriptedKeyboard(const console::TextScreen& screen,
                            const CountingDisplay* display = nullptr)
      : screen_(screen), display_(display) {}

  void add(std::string key) {
    script_.emplace_back([key = std::move(key)](const console::TextScreen&) { return key; });
  }
  void add(Resolver resolver) { script_.push_back(std::move(resolver)); }
  void add(std::initializer_list<const char*> keys) {
    for (const char* key : keys) add(std::string(key));
  }

  std::string waitForKey() override {
    ++polls_;
    if (display_ != nullptr && display_->presents() == presentsAtLastKey_) ++unpresentedWaits_;
    if (script_.empty()) throw OutOfKeys{};
    Resolver next = std::move(script_.front());
    script_.pop_front();
    std::string key = next(screen_);
    if (display_ != nullptr && !key.empty()) presentsAtLastKey_ = display_->presents();
    return key;
  }

  int polls() const { return polls_; }
  // Keys waited for with no frame presented since the last key.
  int unpresentedWaits() const { return unpresentedWaits_; }

 private:
  const console::TextScreen& screen_;
  const CountingDisplay* display_;
  std::deque<Resolver> script_;
  int polls_ = 0;
  int presentsAtLastKey_ = 0;
  int unpresentedWaits_ = 0;
};

// Gives the listed seconds in turn, then the last one again; the day is
// the one set (2026-01-05 until set).
class FixedClock final : public console::Clock {
 public:
  static constexpr int kFirstDay = 20458;  // 2026-01-05

  explicit FixedClock(std::vector<int> seconds) : seconds_(std::move(seconds)) {}
  int clockSeconds() override {
    const int value = seconds_[next_ < seconds_.size() ? next_ : seconds_.size() - 1];
    ++next_;
    return value;
  }
  std::size_t readings() const { return next_; }

  int localDay() override { return day_; }
  void setDay(int day) { day_ = day; }

 private:
  std::vector<int> seconds_;
  std::size_t next_ = 0;
  int day_ = kFirstDay;
};

// Gives the listed values first, then the real generator's sequence from its
// start state; counts every draw.
class RiggedRandom final : public console::RandomSource {
 public:
  RiggedRandom() = default;
  explicit RiggedRandom(std::vector<double> values) : values_(values.begin(), values.end()) {}

  // The value that makes randomIndex(value, k) give index.
  static double pick(int index, int k) { return (index - 0.5) / k; }

  void then(int index, int k) { values_.push_back(pick(index, k)); }

  double nextRandom() override {
    ++draws_;
    if (!values_.empty()) {
      const double value = values_.front();
      values_.pop_front();
      return value;
    }
    return generator_.nextRandom();
  }
  int draws() const { return draws_; }
  bool riggedValuesLeft() const { return !values_.empty(); }

 private:
  std::deque<double> values_;
  console::LinearCongruential generator_;
  int draws_ = 0;
};

// Records each call of endProgram with the screen's width at that moment.
class RecordingEnd final : public console::ProgramEnd {
 public:
  explicit RecordingEnd(const console::TextScreen& screen) : screen_(screen) {}
  void endProgram() override { widths_.push_back(screen_.width()); }

  int calls() const { return static_cast<int>(widths_.size()); }
  // The width at the last call; 0 when there was none.
  int width() const { return widths_.empty() ? 0 : widths_.back(); }

 private:
  const console::TextScreen& screen_;
  std::vector<int> widths_;
};

}  // namespace testing_support
