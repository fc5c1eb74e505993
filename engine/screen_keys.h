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

#include "engine/question_kind.h"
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
  // The typed kind's question (kTypedScreenKeys):
  kSubmit,  // the answer typed is judged
  kErase,   // the answer typed loses its last character
  kType,    // the character goes into the answer
};

// Keys of one screen with one meaning. Keys are as waitForKey gives them;
// a row without keys takes any key, but for kType, whose row without keys
// takes any character that is typed (isTypedCharacter).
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

inline constexpr std::string_view kEnter = "\r";
inline constexpr std::string_view kBackspace = "\x08";
inline constexpr std::string_view kSubmitKeys[] = {kEnter};
inline constexpr std::string_view kEraseKeys[] = {kBackspace};

}  // namespace screen_keys

// A key that types a character into an answer: printable ASCII, a
// character of the PC's upper half as waitForKey gives it (its Latin-1
// code: a byte of 0xa0 or more alone), or a character beyond Latin-1 in
// UTF-8 (a lead byte of 0xc4 or more and its continuation bytes).
constexpr bool isTypedCharacter(std::string_view key) {
  if (key.empty()) return false;
  const auto lead = static_cast<unsigned char>(key[0]);
  if (key.size() == 1) return (lead >= 0x20 && lead < 0x7f) || lead >= 0xa0;
  if (lead < 0xc4 || lead > 0xf4 || key.size() > 4) return false;
  for (std::size_t i = 1; i < key.size(); ++i) {
    if ((static_cast<unsigned char>(key[i]) & 0xc0) != 0x80) return false;
  }
  return true;
}

// In the order the help lists them.
inline constexpr ScreenKeyRow kScreenKeys[] = {
    {KeyScreen::kIntroduction, KeyMeaning::kBegin, {}},
    {KeyScreen::kQuestion, KeyMeaning::kAnswer, screen_keys::kAnswerKeys},
    {KeyScreen::kQuestion, KeyMeaning::kEnd, screen_keys::kQuestionEndKeys},
    {KeyScreen::kPanel, KeyMeaning::kGoOn, screen_keys::kPanelGoOnKeys},
    {KeyScreen::kPanel, KeyMeaning::kEnd, screen_keys::kPanelEndKeys},
};

// The typed kind's: its question takes the answer typed, Enter judges it,
// Backspace edits it, Esc ends the quiz as at the drill's question; the
// other screens are the drill's.
inline constexpr ScreenKeyRow kTypedScreenKeys[] = {
    kScreenKeys[0],
    {KeyScreen::kQuestion, KeyMeaning::kSubmit, screen_keys::kSubmitKeys},
    {KeyScreen::kQuestion, KeyMeaning::kErase, screen_keys::kEraseKeys},
    {KeyScreen::kQuestion, KeyMeaning::kEnd, screen_keys::kQuestionEndKeys},
    {KeyScreen::kQuestion, KeyMeaning::kType, {}},
    kScreenKeys[3],
    kScreenKeys[4],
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
      if (meaning == KeyMeaning::kSubmit) {
        return {"answers with the capital typed, once there is one", "to answer"};
      }
      if (meaning == KeyMeaning::kErase) {
        return {"takes back the last character typed", "to take back a character"};
      }
      if (meaning == KeyMeaning::kType) return {"types it into the answer", "to type"};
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

// Whether a row takes any character typed rather than the keys it names.
constexpr bool takesTypedCharacters(const ScreenKeyRow& row) {
  return row.meaning == KeyMeaning::kType && row.keys.empty();
}

// By the rows given; judgeKey below goes by kScreenKeys.
constexpr std::optional<KeyJudged> judgeKeyIn(std::span<const ScreenKeyRow> rows, KeyScreen screen,
                                              std::string_view key) {
  for (const ScreenKeyRow& row : rows) {
    if (row.screen != screen) continue;
    if (takesTypedCharacters(row)) {
      if (isTypedCharacter(key)) return KeyJudged{&row, 0};
      continue;
    }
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
// code) and stands once in its screen's rows, a row of characters typed
// among them; and every row means what the engine does on its screen.
constexpr std::string_view keyTableFault(std::span<const ScreenKeyRow> rows) {
  for (const KeyScreen screen : kKeyScreens) {
    int anyKeyRows = 0;
    int screenRows = 0;
    for (const ScreenKeyRow& row : rows) {
      if (row.screen != screen) continue;
      if (!actsOn(screen, row.meaning)) return "a row means what its screen does not do";
      ++screenRows;
      if (row.keys.empty() && !takesTypedCharacters(row)) ++anyKeyRows;
      for (const std::string_view key : row.keys) {
        if (key.empty() || key.size() > 2 || (key.size() == 2 && key[0] != '\0')) {
          return "a key that waitForKey never gives";
        }
        if (isTypedCharacter(key) && row.meaning != KeyMeaning::kType) {
          for (const ScreenKeyRow& other : rows) {
            if (other.screen == screen && takesTypedCharacters(other)) {
              return "a key stands twice on a screen";
            }
          }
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
static_assert(keyTableFault(kTypedScreenKeys).empty());

// The keys of a kind's screens.
constexpr std::span<const ScreenKeyRow> screenKeysOf(QuestionKind kind) {
  if (kind == QuestionKind::kTypeCapital) return kTypedScreenKeys;
  return kScreenKeys;
}

}  // namespace engine
