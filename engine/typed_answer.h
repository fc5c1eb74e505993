#pragma once

// The typed kind's answers: what a key types into the answer, and how an
// answer is judged against a nation's capital.

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/edition.h"
#include "engine/screen_facts.h"

namespace engine {

// The most characters an answer takes, as its row shows them: the longest
// capital a table may hold (detail::kLongestCity) and a letter more, with
// room to spare; what comes beyond, typed or pasted, is left out.
inline constexpr std::size_t kLongestTypedAnswer = 36;
// Wrong answers in a row on one nation, the last of which gives the
// capital and goes on to another nation.
inline constexpr int kTypedTries = 3;
// The shortest name, in the letters and digits it is compared by, that a
// letter off still counts as right for.
inline constexpr std::size_t kShortestForgivenName = 6;

// What a key typed (isTypedCharacter: printable ASCII, a Latin-1 code, a
// character in UTF-8) adds to the answer, in the plain ASCII the screen
// shows: the character itself, a letter without its marks, a special
// letter spelt out (console/plain_letters.h), or "?" for a character with
// no such spelling. "" for any other key.
std::string typedCharacters(std::string_view key);

// A text as answers are compared: UTF-8 (or the screen's plain ASCII),
// each character as its plain letters, letter case aside, "St" standing
// alone (as in "St. John's") as "saint", then only its letters and digits.
// "Port-au-Prince", "port au prince" and "PORT AU PRINCE" are alike, and so
// are "Nuku'alofa" and "Nukualofa", "Sao Tome" and "Sao Tomé".
std::string comparedForm(std::string_view text);

// Whether two compared forms are a letter apart: one letter other, left
// out, or added, or two letters side by side swapped.
bool oneLetterApart(std::string_view a, std::string_view b);

struct TypedJudgement {
  TypedVerdict verdict = TypedVerdict::kWrong;
  // The name the answer was taken for, as the table or the atlas spells it;
  // the capital itself when wrong.
  std::string_view name;
};

// Judges an answer typed for nation n (1 to nationCount), not blank: right
// when it is the capital, else another name of it or another capital the
// atlas gives (kOtherName); a letter apart from one of those, in a name of
// kShortestForgivenName letters or more, counts as right too (kSpelling),
// unless the answer is spelled as another city of the table. Anything else
// is kWrong.
TypedJudgement judgeTyped(const Edition& edition, const Atlas& atlas, int n,
                          std::string_view typed);

}  // namespace engine
