#pragma once

// The keys each screen takes and what they do there: the one table the
// engine judges keys by, and from which the help's and the manual's lists
// of keys, the web page's mapping of keys by their place on the keyboard
// and its on-screen keys with their enabled state are built. A key that no
// row of its screen names is ignored there.
//
// Adding a key: put it in the row of its screen and meaning (or in a new
// row); the engine, the help, the manual and the page follow.

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "engine/screen_texts.h"

namespace engine {

// The screens that wait for a key, in the order a run shows them.
enum class KeyScreen { kIntroduction, kQuestion, kPanel };
inline constexpr std::array kKeyScreens{KeyScreen::kIntroduction, KeyScreen::kQuestion,
                                        KeyScreen::kPanel};

// What a key does on its screen.
enum class KeyMeaning {
  kBegin,   // the introduction gives way to the quiz
  kAnswer,  // the option of the key's place in its row
  kEnd,     // the run ends
  kGoOn,    // the next question
};

// Keys of one screen with one meaning. Keys are as waitForKey gives them;
// a row without keys takes any key.
struct ScreenKeyRow {
  KeyScreen screen;
  KeyMeaning meaning;
  std::span<const std::string_view> keys;
  std::string_view does;  // for the help and the manual, after the keys' names
};

namespace screen_keys {

inline constexpr std::string_view kEsc = "\x1b";
inline constexpr std::string_view kSpace = " ";

inline constexpr std::string_view kAnswerKeys[] = {"1", "2", "3", "4", "5"};
inline constexpr std::string_view kQuestionEndKeys[] = {kEsc};
inline constexpr std::string_view kPanelGoOnKeys[] = {kSpace};
inline constexpr std::string_view kPanelEndKeys[] = {"X", "x"};

static_assert(std::size(kAnswerKeys) == screen_texts::kOptionCount, "a key for each option");

}  // namespace screen_keys

// In the order the help lists them.
inline constexpr ScreenKeyRow kScreenKeys[] = {
    {KeyScreen::kIntroduction, KeyMeaning::kBegin, {}, "starts the quiz from the introduction"},
    {KeyScreen::kQuestion, KeyMeaning::kAnswer, screen_keys::kAnswerKeys,
     "answers the question with that option"},
    {KeyScreen::kQuestion, KeyMeaning::kEnd, screen_keys::kQuestionEndKeys,
     "ends the quiz at a question"},
    {KeyScreen::kPanel, KeyMeaning::kGoOn, screen_keys::kPanelGoOnKeys,
     "goes on from the score panel to the next question"},
    {KeyScreen::kPanel, KeyMeaning::kEnd, screen_keys::kPanelEndKeys,
     "ends the quiz at the score panel"},
};

// What a key does on a screen: its row and its place in the row's keys
// (0 for any key), or nothing when the screen ignores it.
struct KeyJudged {
  const ScreenKeyRow* row = nullptr;
  std::size_t place = 0;
};

constexpr std::optional<KeyJudged> judgeKey(KeyScreen screen, std::string_view key) {
  for (const ScreenKeyRow& row : kScreenKeys) {
    if (row.screen != screen) continue;
    if (row.keys.empty()) return KeyJudged{&row, 0};
    for (std::size_t place = 0; place < row.keys.size(); ++place) {
      if (row.keys[place] == key) return KeyJudged{&row, place};
    }
  }
  return std::nullopt;
}

// Whether some screen names this key in a row of its own (any key aside).
constexpr bool isNamedKey(std::string_view key) {
  for (const ScreenKeyRow& row : kScreenKeys) {
    for (const std::string_view named : row.keys) {
      if (named == key) return true;
    }
  }
  return false;
}

// What the engine does on each screen: a row of another meaning would
// never be acted on.
constexpr bool actsOn(KeyScreen screen, KeyMeaning meaning) {
  switch (screen) {
    case KeyScreen::kIntroduction:
      return meaning == KeyMeaning::kBegin;
    case KeyScreen::kQuestion:
      return meaning == KeyMeaning::kAnswer || meaning == KeyMeaning::kEnd;
    case KeyScreen::kPanel:
      return meaning == KeyMeaning::kGoOn || meaning == KeyMeaning::kEnd;
  }
  return false;
}

// Every screen takes some key; a screen that takes any key has that row
// alone; no key stands twice in a screen's rows; and every row means what
// the engine does on its screen.
constexpr bool keysAreJudgedOnce() {
  for (const KeyScreen screen : kKeyScreens) {
    int anyKeyRows = 0;
    int rows = 0;
    for (const ScreenKeyRow& row : kScreenKeys) {
      if (row.screen != screen) continue;
      if (!actsOn(screen, row.meaning)) return false;
      ++rows;
      if (row.keys.empty()) ++anyKeyRows;
      for (std::size_t i = 0; i < row.keys.size(); ++i) {
        if (judgeKey(screen, row.keys[i])->row != &row) return false;
        for (std::size_t j = i + 1; j < row.keys.size(); ++j) {
          if (row.keys[i] == row.keys[j]) return false;
        }
      }
    }
    if (rows == 0 || (anyKeyRows > 0 && rows > 1)) return false;
  }
  return true;
}
static_assert(keysAreJudgedOnce());

}  // namespace engine
