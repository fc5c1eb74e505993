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
    {KeyScreen::kIntroduction, KeyMeaning::kBegin, {}},
    {KeyScreen::kQuestion, KeyMeaning::kAnswer, screen_keys::kAnswerKeys},
    {KeyScreen::kQuestion, KeyMeaning::kEnd, screen_keys::kQuestionEndKeys},
    {KeyScreen::kPanel, KeyMeaning::kGoOn, screen_keys::kPanelGoOnKeys},
    {KeyScreen::kPanel, KeyMeaning::kEnd, screen_keys::kPanelEndKeys},
};

// What a row's keys do, in the words each text says it with: in full, for
// the help, the manual and the page's description of its keys ("starts
// the quiz from the introduction"), and briefly, after the keys' names in
// a short line ("Space to continue, X to end"). The one table of those
// words, apart from the rows, so that the page's module, which judges keys
// by the rows, does not carry them; "" for a row the engine does not act
// on.
struct KeyWords {
  std::string_view inFull;
  std::string_view briefly;
};

constexpr KeyWords keyWords(KeyScreen screen, KeyMeaning meaning) {
  switch (screen) {
    case KeyScreen::kIntroduction:
      if (meaning == KeyMeaning::kBegin)
        return {"starts the quiz from the introduction", "to begin"};
      break;
    case KeyScreen::kQuestion:
      if (meaning == KeyMeaning::kAnswer)
        return {"answers the question with that option", "to answer"};
      if (meaning == KeyMeaning::kEnd) return {"ends the quiz at a question", "to end"};
      break;
    case KeyScreen::kPanel:
      if (meaning == KeyMeaning::kGoOn) {
        return {"goes on from the score panel to the next question", "to continue"};
      }
      if (meaning == KeyMeaning::kEnd) return {"ends the quiz at the score panel", "to end"};
      break;
  }
  return {};
}

constexpr std::string_view keysDo(KeyScreen screen, KeyMeaning meaning) {
  return keyWords(screen, meaning).inFull;
}

// What a key does on a screen: its row and its place in the row's keys
// (0 for any key), or nothing when the screen ignores it.
struct KeyJudged {
  const ScreenKeyRow* row = nullptr;
  std::size_t place = 0;
  constexpr KeyMeaning meaning() const { return row->meaning; }
  // The key as its row names it; "" for any key.
  constexpr std::string_view key() const {
    return row->keys.empty() ? std::string_view() : row->keys[place];
  }
};

// By the rows given; judgeKey below goes by kScreenKeys.
constexpr std::optional<KeyJudged> judgeKeyIn(std::span<const ScreenKeyRow> rows, KeyScreen screen,
                                              std::string_view key) {
  for (const ScreenKeyRow& row : rows) {
    if (row.screen != screen) continue;
    if (row.keys.empty()) return KeyJudged{&row, 0};
    for (std::size_t place = 0; place < row.keys.size(); ++place) {
      if (row.keys[place] == key) return KeyJudged{&row, place};
    }
  }
  return std::nullopt;
}

constexpr std::optional<KeyJudged> judgeKey(KeyScreen screen, std::string_view key) {
  return judgeKeyIn(kScreenKeys, screen, key);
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

// The printable characters that some screen names, as a set of the 128
// ASCII codes: looked up in one step where the table itself is too much
// (the page's mapping of keys by their place).
constexpr std::array<bool, 128> namedCharacters() {
  std::array<bool, 128> named{};
  for (std::size_t code = 0x20; code < 0x7f; ++code) {
    const char ch = static_cast<char>(code);
    named[code] = isNamedKey({&ch, 1});
  }
  return named;
}
inline constexpr std::array<bool, 128> kNamedCharacters = namedCharacters();

constexpr bool isNamedCharacter(char ch) {
  const auto code = static_cast<unsigned char>(ch);
  return code < kNamedCharacters.size() && kNamedCharacters[code];
}

// What the engine does on each screen: the rows it has words for. A row of
// another meaning would never be acted on.
constexpr bool actsOn(KeyScreen screen, KeyMeaning meaning) {
  return !keysDo(screen, meaning).empty();
}

// The first fault of a table of keys, or "" when it has none: every screen
// takes some key; a screen that takes any key has that row alone; each key
// is one as waitForKey gives it (a character, or character 0 and a scan
// code) and stands once in its screen's rows; and every row means what the
// engine does on its screen.
constexpr std::string_view keyTableFault(std::span<const ScreenKeyRow> rows) {
  for (const KeyScreen screen : kKeyScreens) {
    int anyKeyRows = 0;
    int screenRows = 0;
    for (const ScreenKeyRow& row : rows) {
      if (row.screen != screen) continue;
      if (!actsOn(screen, row.meaning)) return "a row means what its screen does not do";
      ++screenRows;
      if (row.keys.empty()) ++anyKeyRows;
      for (const std::string_view key : row.keys) {
        if (key.empty() || key.size() > 2 || (key.size() == 2 && key[0] != '\0')) {
          return "a key that waitForKey never gives";
        }
        if (judgeKeyIn(rows, screen, key)->row != &row) return "a key stands twice on a screen";
        int times = 0;
        for (const std::string_view other : row.keys) times += other == key ? 1 : 0;
        if (times > 1) return "a key stands twice on a screen";
      }
    }
    if (screenRows == 0) return "a screen takes no key";
    if (anyKeyRows > 0 && screenRows > 1) return "a screen takes any key and other rows too";
  }
  return "";
}
static_assert(keyTableFault(kScreenKeys).empty());

}  // namespace engine
