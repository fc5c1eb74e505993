/*
 * Turns the engine's table of screen keys into the page's buttons, the list of which buttons act
 * on which screen, and the sentences that name keys, and translates between a key's text and the
 * one number the page sends for it. onScreenKeys and pageKeyRows pass keys through the same
 * sentKey and nameOf, so that a name in a row finds its button. keyOfPageCode undoes pageKeyCode,
 * so their number ranges must change together.
 */
#include "web/page_keys.h"

#include <algorithm>

#include "console/keyboard.h"
#include "console/utf8.h"
#include "engine/key_names.h"
#include "engine/screen_keys.h"
#include "web/page_protocol.h"

namespace web {

namespace {

namespace keys = engine::screen_keys;
using Phase = ScreenMeaning::Phase;

bool isUpper(char ch) {
  return ch >= 'A' && ch <= 'Z';
}
char lower(char ch) {
  return isUpper(ch) ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// The key a button sends for a key a row names: a letter's lower case when
// the table names that too.
std::string sentKey(std::string_view key) {
  if (key.size() == 1 && isUpper(key[0])) {
    const char small = lower(key[0]);
    // A row that names both X and x thus yields one key, which addAct folds into a single button.
    if (engine::isNamedKey(std::string_view(&small, 1))) return std::string(1, small);
  }
  return std::string(key);
}

std::string nameOf(std::string_view key) {
  if (key == keys::kSpace) return "space";
  if (key == keys::kEsc) return "escape";
  if (key == keys::kEnter) return "enter";
  if (key == keys::kBackspace) return "backspace";
  // An extended key is a 0 byte followed by its scan code: a second byte of 0x48 gives "scan-72".
  if (key.size() == 2) return "scan-" + std::to_string(static_cast<unsigned char>(key[1]));
  return std::string(key);
}

// Digits first, then the space bar, letters, and the rest.
int rank(const OnScreenKey& key) {
  // Longer names get a 0 here; otherwise "escape" would rank among the letters for its first one.
  const char first = key.name.size() == 1 ? key.name[0] : '\0';
  if (first >= '0' && first <= '9') return 0;
  if (key.name == "space") return 1;
  if (first >= 'a' && first <= 'z') return 2;
  return 3;
}

void addAct(std::vector<OnScreenKey>& shown, std::string_view key, Phase phase, std::string label) {
  const std::string sent = sentKey(key);
  // Buttons are matched by the code they send, so a key named in several rows stays one button
  // that gathers an act for each phase.
  auto found = std::find_if(shown.begin(), shown.end(), [&](const OnScreenKey& other) {
    return other.code == pageKeyCode(sent);
  });
  if (found == shown.end()) {
    // The label comes from the key as the table writes it, the name and code from the key as sent;
    // the first row to name a key settles its label.
    shown.push_back(
        {nameOf(sent), engine::keyLabel(key), pageKeyCode(sent), sent == keys::kSpace, {}});
    // push_back may move the elements, which leaves the old iterator invalid.
    found = shown.end() - 1;
  }
  // The first act for a phase stands; a later row of the same phase does not replace its label.
  for (const auto& [actsOn, shownThere] : found->acts) {
    if (actsOn == phase) return;
  }
  found->acts.emplace_back(phase, label.empty() ? found->label : std::move(label));
}

const char* meaningName(engine::KeyMeaning meaning) {
  switch (meaning) {
    case engine::KeyMeaning::kBegin:
      return "begin";
    case engine::KeyMeaning::kAnswer:
      return "answer";
    case engine::KeyMeaning::kEnd:
      return "end";
    case engine::KeyMeaning::kGoOn:
      return "goOn";
    case engine::KeyMeaning::kSubmit:
      return "submit";
    case engine::KeyMeaning::kErase:
      return "erase";
    case engine::KeyMeaning::kType:
      return "type";
  }
  return "";
}

using engine::keyNamesOnce;

// The keys of every row of one meaning, whatever their screen, each once,
// and what they do briefly: "X or Esc to end".
std::string meaningInWords(std::span<const engine::ScreenKeyRow> rows, engine::KeyMeaning meaning) {
  std::string_view briefly;
  for (const engine::ScreenKeyRow& row : rows) {
    // The first row of this meaning that has words settles them, even if other screens word it
    // differently.
    if (row.meaning == meaning && briefly.empty()) {
      briefly = engine::keyWords(row.screen, meaning).briefly;
    }
  }
  return engine::meaningKeyNames(rows, meaning) + " " + std::string(briefly);
}

std::string joined(const std::vector<std::string>& parts, std::string_view between,
                   std::string_view beforeLast) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // Parts a, b, c with "; " and "; and " give "a; b; and c"; two parts are joined by the last
    // separator alone.
    if (i > 0) text += i + 1 == parts.size() ? beforeLast : between;
    text += parts[i];
  }
  return text;
}

}  // namespace

int pageKeyCode(std::string_view key) {
  if (key.size() == 2 && key[0] == '\0') {
    return protocol::kExtendedKey + static_cast<unsigned char>(key[1]);
  }
  if (key.size() > 1) {
    // The length must match too, so that only a key that is exactly one character gets a code
    // point; other longer texts fall through to their first byte.
    const console::Utf8Prefix prefix = console::utf8Prefix(key);
    if (prefix.status == console::Utf8Prefix::kComplete && prefix.length == key.size()) {
      return protocol::kCodePointKey + static_cast<int>(prefix.codePoint);
    }
  }
  // The key must not be empty, as its first byte is read unchecked. The cast keeps bytes from 0x80
  // up positive.
  return static_cast<unsigned char>(key[0]);
}

std::string keyOfPageCode(int code) {
  // Ranges are tested from the top down, which needs kCodePointKey to lie above every extended
  // code and kExtendedKey above the plain bytes.
  if (code >= protocol::kCodePointKey) {
    return console::utf8Of(static_cast<unsigned>(code - protocol::kCodePointKey));
  }
  if (code >= protocol::kExtendedKey) return console::extendedKey(code - protocol::kExtendedKey);
  return std::string(1, static_cast<char>(code));
}

std::vector<OnScreenKey> onScreenKeys(std::span<const engine::ScreenKeyRow> rows) {
  std::vector<OnScreenKey> shown;
  for (const engine::ScreenKeyRow& row : rows) {
    // Such a row gives no buttons, not even for keys it names; pageKeyRows still lists it.
    if (engine::takesTypedCharacters(row)) continue;
    const Phase phase = phaseOf(row.screen);
    const std::string label = row.meaning == engine::KeyMeaning::kBegin ? "Begin" : "";
    // A row without keys is given the space bar; pageKeyRows must follow the same rule, or its
    // rows and the buttons would disagree.
    if (row.keys.empty()) {
      addAct(shown, keys::kSpace, phase, label);
      continue;
    }
    for (const std::string_view key : row.keys) addAct(shown, key, phase, label);
  }
  // Stable, so that keys of equal rank keep the table's order.
  std::stable_sort(shown.begin(), shown.end(),
                   [](const OnScreenKey& a, const OnScreenKey& b) { return rank(a) < rank(b); });
  return shown;
}

std::vector<PageKeyRow> pageKeyRows(std::span<const engine::ScreenKeyRow> table) {
  std::vector<PageKeyRow> rows;
  for (const engine::ScreenKeyRow& row : table) {
    PageKeyRow sent{phaseOf(row.screen), meaningName(row.meaning), {}};
    if (row.keys.empty() && !engine::takesTypedCharacters(row)) {
      sent.sends.push_back(nameOf(keys::kSpace));
    }
    for (const std::string_view key : row.keys) {
      std::string name = nameOf(sentKey(key));
      // Compared after sentKey, as two keys of a row, such as X and x, can end in one name.
      if (std::find(sent.sends.begin(), sent.sends.end(), name) == sent.sends.end()) {
        sent.sends.push_back(std::move(name));
      }
    }
    rows.push_back(std::move(sent));
  }
  return rows;
}

PageKeyTexts pageKeyTexts(std::span<const engine::ScreenKeyRow> rows) {
  std::vector<std::string> described;
  for (const engine::ScreenKeyRow& row : rows) {
    const std::string names =
        engine::takesTypedCharacters(row) ? engine::keyNamesOf(row) : keyNamesOnce(row.keys);
    described.push_back(names + " " + std::string(engine::keysDo(row.screen, row.meaning)));
  }
  PageKeyTexts texts;
  texts.help = "Keys typed here go to the drill: " + joined(described, "; ", "; and ") + ".";
  texts.play = "Tap an answer or type its number, then tap or type " +
               meaningInWords(rows, engine::KeyMeaning::kGoOn) + "; tap or type " +
               meaningInWords(rows, engine::KeyMeaning::kEnd) + ".";
  std::vector<std::string> panel;
  for (const engine::ScreenKeyRow& row : rows) {
    // Other screens are left out; with no panel row the text stays empty.
    if (row.screen != engine::KeyScreen::kPanel) continue;
    panel.push_back(keyNamesOnce(row.keys) + " " +
                    std::string(engine::keyWords(row.screen, row.meaning).briefly));
  }
  texts.panel = joined(panel, ", ", ", ");
  return texts;
}

}  // namespace web
