#pragma once

// The names of keys as every text that names them says them: the help and
// the manual of the terminal's programs, the page's on-screen keys and its
// texts, all from the keys of engine/screen_keys.h.

#include <span>
#include <string>
#include <string_view>

#include "engine/screen_keys.h"

namespace engine {

// A key as waitForKey gives it, as the keyboard labels it: "Space", "Esc",
// "Enter", "Tab", "Backspace", "Ctrl+Q", an extended key's label ("F1",
// "Up"), any other character as it is ("X", "x", "1").
std::string keyLabel(std::string_view key);

// The labels of a row's keys in words: "any key" for none, "1 to 5" for a
// run of three digits or more, the others joined ("X or x", "1, 3 or 5").
std::string keyNames(std::span<const std::string_view> keys);

struct ScreenKeyRow;

// A row's keys in words: keyNames, or "any other character" for the row of
// the characters typed into an answer (engine::takesTypedCharacters).
std::string keyNamesOf(const ScreenKeyRow& row);

// keyNames with a letter's two cases named once, by the case the row names
// first: "X" for X and x, as a short line names them.
std::string keyNamesOnce(std::span<const std::string_view> keys);

// The keys of every row of one meaning, whatever their screen, each once
// (keyNamesOnce): "Esc or X" for the drill's rows that end the quiz.
std::string meaningKeyNames(std::span<const ScreenKeyRow> rows, KeyMeaning meaning);

}  // namespace engine
