/*
 * Turns keys into the plain ASCII of an answer and judges a finished answer against the names a
 * nation's capital goes by. Both sides of a comparison pass through comparedForm first, so case,
 * marks and punctuation are gone before two texts meet. judgeTyped tries an exact match, then
 * another city of the table, and only then forgives one letter. Nothing is kept between calls, but
 * the name in a judgement is a view, so the edition and the atlas must outlive it.
 */
#include "engine/typed_answer.h"

#include <algorithm>

#include "console/plain_letters.h"
#include "console/utf8.h"

namespace engine {

namespace {

// Knows lower case only: a capital would count as punctuation and be dropped, so text must go
// through plainLowerCase first.
bool isLetterOrDigit(char ch) {
  return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9');
}

char lower(char ch) {
  return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
}

// A text's characters as plain ASCII, in lower case: UTF-8 decoded where it
// is well formed, any other byte above ASCII taken as a Latin-1 code, as
// waitForKey gives the PC's upper half.
std::string plainLowerCase(std::string_view text) {
  std::string plain;
  std::size_t at = 0;
  while (at < text.size()) {
    // The one-byte defaults below keep the loop moving on malformed input: a lone byte 0xE9 is
    // read as code 0xE9 and passed over.
    const console::Utf8Prefix prefix = console::utf8Prefix(text.substr(at));
    unsigned codePoint = static_cast<unsigned char>(text[at]);
    std::size_t length = 1;
    if (prefix.status == console::Utf8Prefix::kComplete) {
      codePoint = prefix.codePoint;
      length = prefix.length;
    }
    // One character may become several letters, or none.
    for (const char ch : console::plainLetters(codePoint)) plain += lower(ch);
    at += length;
  }
  return plain;
}

// Each name the answer may be right under, the capital first.
std::vector<std::string_view> acceptedNames(const Edition& edition, const Atlas& atlas, int n) {
  // Nations count from 1, the rows from 0. The capital must stay first, since judgeTyped takes
  // index 0 as the plain right answer.
  std::vector<std::string_view> names{edition.nations[static_cast<std::size_t>(n - 1)].capital};
  if (atlas.empty()) return names;
  std::string_view others = atlas.of(n).otherCapitals;
  while (!others.empty()) {
    // "A|B" gives "A" and leaves "B"; the next round finds no bar, takes all of "B" and empties
    // the rest, which ends the loop.
    const std::size_t bar = others.find('|');
    names.push_back(others.substr(0, bar));
    others = bar == std::string_view::npos ? std::string_view() : others.substr(bar + 1);
  }
  return names;
}

// Whether the answer is spelled as a city of the table that none of the
// accepted names is: a letter off from the capital, yet another city.
bool isAnotherCity(const Edition& edition, const Atlas& atlas, const std::string& answer,
                   const std::vector<std::string>& accepted) {
  const auto isAccepted = [&](const std::string& form) {
    return std::find(accepted.begin(), accepted.end(), form) != accepted.end();
  };
  for (const NationRow& nation : edition.nations) {
    // Every city field counts here, so a wrong option offered by the drill is also another city.
    for (const CityField field : kCityFields) {
      const std::string form = comparedForm(cityField(nation, field));
      if (form == answer && !isAccepted(form)) return true;
    }
  }
  if (atlas.empty()) return false;
  for (int other = 1; other <= edition.nationCount(); ++other) {
    for (const std::string_view name : acceptedNames(edition, atlas, other)) {
      const std::string form = comparedForm(name);
      if (form == answer && !isAccepted(form)) return true;
    }
  }
  return false;
}

}  // namespace

std::string typedCharacters(std::string_view key) {
  if (!isTypedCharacter(key)) return "";
  const console::Utf8Prefix prefix = console::utf8Prefix(key);
  // A single byte stands for its own code; only longer keys are decoded as UTF-8.
  const unsigned codePoint = key.size() > 1 && prefix.status == console::Utf8Prefix::kComplete
                                 ? prefix.codePoint
                                 : static_cast<unsigned char>(key[0]);
  const std::string_view letters = console::plainLetters(codePoint);
  return letters.empty() ? "?" : std::string(letters);
}

std::string comparedForm(std::string_view text) {
  const std::string plain = plainLowerCase(text);
  std::string form;
  std::size_t at = 0;
  while (at < plain.size()) {
    if (!isLetterOrDigit(plain[at])) {
      ++at;
      continue;
    }
    std::size_t end = at;
    while (end < plain.size() && isLetterOrDigit(plain[end])) ++end;
    const std::string_view word = std::string_view(plain).substr(at, end - at);
    // The test is on whole words: "St. John's" becomes "saintjohns", while "Stockholm" keeps its
    // first letters.
    form += word == "st" ? std::string_view("saint") : word;
    at = end;
  }
  return form;
}

bool oneLetterApart(std::string_view a, std::string_view b) {
  // With the shorter text in a, a letter left out and a letter added are one case.
  if (a.size() > b.size()) std::swap(a, b);
  if (b.size() - a.size() > 1) return false;
  std::size_t first = 0;
  while (first < a.size() && a[first] == b[first]) ++first;
  // For "bamko" and "bamako", first is 3, and "ko" equals "ko" once the extra letter of b is
  // skipped.
  if (a.size() < b.size()) return a.substr(first) == b.substr(first + 1);  // one left out
  // This must precede the next line, where substr would throw if first were already the end.
  if (first == a.size()) return false;                                     // the same
  // "bamaco" and "bamako" differ at 4 and agree after it. "bamkao" fails here, but its letters at
  // 3 and 4 are crossed, which the last test accepts.
  if (a.substr(first + 1) == b.substr(first + 1)) return true;             // one other
  // Two side by side swapped.
  return first + 1 < a.size() && a[first] == b[first + 1] && a[first + 1] == b[first] &&
         a.substr(first + 2) == b.substr(first + 2);
}

TypedJudgement judgeTyped(const Edition& edition, const Atlas& atlas, int n,
                          std::string_view typed) {
  const std::vector<std::string_view> names = acceptedNames(edition, atlas, n);
  std::vector<std::string> forms;
  forms.reserve(names.size());
  for (const std::string_view name : names) forms.push_back(comparedForm(name));
  const std::string answer = comparedForm(typed);
  // An answer of punctuation alone has an empty form and is wrong at once.
  if (answer.empty()) return {TypedVerdict::kWrong, names.front()};
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (answer == forms[i]) {
      return {i == 0 ? TypedVerdict::kRight : TypedVerdict::kOtherName, names[i]};
    }
  }
  // Before the spelling test, so that a slip which happens to spell another city is not forgiven.
  if (isAnotherCity(edition, atlas, answer, forms)) return {TypedVerdict::kWrong, names.front()};
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The length is that of the accepted name, not of the answer: "bamko" passes for the six
    // letters of "bamako", while "lome" must be exact.
    if (forms[i].size() >= kShortestForgivenName && oneLetterApart(answer, forms[i])) {
      return {TypedVerdict::kSpelling, names[i]};
    }
  }
  return {TypedVerdict::kWrong, names.front()};
}

}  // namespace engine
