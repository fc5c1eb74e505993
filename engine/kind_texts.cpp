/*
 * Turns a question's kind, its nation numbers and the facts of the screen into English wording,
 * holding no state between calls. Nation numbers count from 1 and are turned into table indexes
 * here. Question text is built as one sentence first and split into rows only when it is too wide.
 * Wording for places starts from the atlas's region and the nations nearbyNations returns, then
 * becomes either short row forms or a spoken-style phrase. The two functions that fill a whole set
 * of options go through it in order, so earlier entries get first choice of wording.
 */
#include "engine/kind_texts.h"

#include <algorithm>
#include <vector>

#include "console/word_wrap.h"
#include "engine/nation_options.h"
#include "engine/option_builder.h"

namespace engine {

namespace {

namespace texts = screen_texts;

// n counts from 1, so 0, which optionTexts treats as "none of the above", must be sorted out
// before this is called.
std::string shownName(const Edition& edition, int n) {
  return shownNationName(edition.nations[static_cast<std::size_t>(n - 1)].name);
}

std::string joinedNames(const Edition& edition, const Atlas& atlas, const std::vector<int>& nations,
                        const char* between) {
  std::string text;
  for (std::size_t i = 0; i < nations.size(); ++i) {
    // The separator goes before each name but the first, so one name stands bare and an empty list
    // gives an empty text.
    text += (i == 0 ? "" : between) + optionName(edition, atlas, nations[i]);
  }
  return text;
}

// A question's first words, which stand on a row of their own when the
// sentence does not fit on one.
std::string_view questionLead(QuestionKind kind) {
  std::string_view before;
  switch (kind) {
    case QuestionKind::kCapitalOf:
      // Returned whole, since questionSentence adds the blank after this text itself; the other
      // kinds' texts go through the trimming below.
      return texts::kQuestion;
    case QuestionKind::kNationOf:
      before = texts::kNationOfBefore;
      break;
    case QuestionKind::kWhereIs:
      before = texts::kWhereIsBefore;
      break;
    case QuestionKind::kTypeCapital:
      before = texts::kTypeBefore;
      break;
  }
  // Drops trailing blanks so the lead can stand alone on a row. If there is nothing but blanks,
  // find_last_not_of gives npos, npos + 1 wraps to 0, and the lead is empty.
  return before.substr(0, before.find_last_not_of(' ') + 1);
}

}  // namespace

std::string_view kindTitle(QuestionKind kind) {
  switch (kind) {
    case QuestionKind::kCapitalOf:
      return "Capital of the nation";
    case QuestionKind::kNationOf:
      return "Nation of the capital";
    case QuestionKind::kWhereIs:
      return "Where it lies";
    case QuestionKind::kTypeCapital:
      return "Type the capital";
  }
  return "";
}

std::string optionName(const Edition& edition, const Atlas& atlas, int n) {
  // The atlas is asked for the nation only once it is known not to be empty; an empty short name
  // also falls back to the table's name.
  if (!atlas.empty() && !atlas.of(n).shortName.empty()) {
    return std::string(atlas.of(n).shortName);
  }
  return shownName(edition, n);
}

// Each sentence must begin with the same text questionLead returns for its kind, because
// questionLines cuts the lead off by its length alone.
std::string questionSentence(const Edition& edition, QuestionKind kind, int n) {
  const NationRow& nation = edition.nations[static_cast<std::size_t>(n - 1)];
  switch (kind) {
    case QuestionKind::kCapitalOf:
      return std::string(texts::kQuestion) + " " + shownName(edition, n) +
             std::string(texts::kAnswerRange);
    case QuestionKind::kNationOf:
      return std::string(texts::kNationOfBefore) + std::string(nation.capital) +
             std::string(texts::kNationOfAfter);
    case QuestionKind::kWhereIs:
      return std::string(texts::kWhereIsBefore) + shownName(edition, n) +
             std::string(texts::kWhereIsAfter);
    case QuestionKind::kTypeCapital:
      return std::string(texts::kTypeBefore) + shownName(edition, n) +
             std::string(texts::kTypeAfter);
  }
  return "";
}

std::vector<std::string> questionLines(const Edition& edition, QuestionKind kind, int n) {
  const std::string sentence = questionSentence(edition, kind, n);
  // The width is compared with the size in bytes, and a sentence of exactly kScreenWidth still
  // stays on one row.
  if (sentence.size() <= detail::kScreenWidth) return {sentence};
  const std::string_view lead = questionLead(kind);
  std::vector<std::string> lines{std::string(lead)};
  // The remainder starts right after the lead, so for "Where is" it is the sentence from its ninth
  // character on.
  for (std::string& line :
       console::wrapWords(std::string_view(sentence).substr(lead.size()), detail::kScreenWidth)) {
    lines.push_back(std::move(line));
  }
  return lines;
}

namespace {

// A region in words: as the atlas names it, but for a region named as a
// nation of the table ("Micronesia"), which is then the region, so as not
// to be taken for the nation.
std::string regionWords(const Edition& edition, const Atlas& atlas, int nation,
                        const char* article = "") {
  std::string region(atlas.of(nation).region);
  for (const NationRow& row : edition.nations) {
    // The article is used only in this branch: with "the " the result is "the Micronesia region",
    // without it "Micronesia region". Other regions come back just as the atlas has them.
    if (shownNationName(row.name) == region) return article + region + " region";
  }
  return region;
}

// Names in a sentence: "A", "A and B", "A, B and C".
std::string namesInWords(const Edition& edition, const Atlas& atlas,
                         const std::vector<int>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The first name is tested before the last, so a single name, which is both, gets no " and ".
    text += (i == 0                  ? ""
             : i + 1 == names.size() ? " and "
                                     : ", ") +
            optionName(edition, atlas, names[i]);
  }
  return text;
}

// A place in words with the nations beside it given: those it borders,
// then those near it.
std::string placeWords(const Edition& edition, const Atlas& atlas, int nation,
                       const std::vector<int>& near) {
  std::vector<int> bordering;
  std::vector<int> beside;
  // Splitting keeps the order of near within each group, but a bordering nation is named before
  // one that only lies near, even if it came later in near.
  for (const int m : near) (atlas.borders(nation, m) ? bordering : beside).push_back(m);
  std::string text = "in " + regionWords(edition, atlas, nation, "the ");
  if (!bordering.empty()) text += ", bordering " + namesInWords(edition, atlas, bordering);
  if (!beside.empty()) text += ", near " + namesInWords(edition, atlas, beside);
  return text;
}

}  // namespace

std::vector<std::string> placeLineForms(const Edition& edition, const Atlas& atlas, int nation,
                                        int asked) {
  // A line begins with a capital letter: "The Caribbean: Cuba, Haiti".
  std::string region = regionWords(edition, atlas, nation);
  // The emptiness test must come first, as region[0] is changed below. Only a to z are raised; any
  // other first character stays.
  if (!region.empty() && region[0] >= 'a' && region[0] <= 'z') {
    region[0] = static_cast<char>(region[0] - 'a' + 'A');
  }
  // Up to three neighbours are used, and fewer are allowed for below. With A, B and C the order
  // tried is "A, B", "A", "B", "A, C", "B, C", "C".
  const std::vector<int> near = nearbyNations(edition, atlas, nation, 3, asked);
  std::vector<std::vector<int>> names;
  if (near.size() >= 2) names.push_back({near[0], near[1]});
  for (std::size_t i = 0; i < near.size() && i < 2; ++i) names.push_back({near[i]});
  if (near.size() == 3) {
    names.push_back({near[0], near[2]});
    names.push_back({near[1], near[2]});
    names.push_back({near[2]});
  }
  std::vector<std::string> forms;
  for (const std::vector<int>& some : names) {
    std::string line = region + ": " + joinedNames(edition, atlas, some, ", ");
    if (line.size() <= detail::kLongestCity) forms.push_back(std::move(line));
  }
  // Added without the length test, so the list is never empty; optionTexts relies on this when it
  // takes forms.front().
  forms.push_back(region);
  return forms;
}

namespace {

bool isTaken(const std::vector<std::string>& taken, const std::string& text) {
  return std::find(taken.begin(), taken.end(), text) != taken.end();
}

}  // namespace

std::array<std::string, screen_texts::kOptionCount> optionTexts(const Edition& edition,
                                                                const Atlas& atlas,
                                                                QuestionKind kind,
                                                                const NationOptions& options,
                                                                int asked) {
  std::array<std::string, screen_texts::kOptionCount> texts;
  std::vector<std::string> taken;
  for (std::size_t i = 0; i < options.size(); ++i) {
    if (kind != QuestionKind::kWhereIs) {
      // A 0 is replaced here, before optionName could use it as a nation number.
      texts[i] =
          options[i] == 0 ? std::string(kNoneOfTheAbove) : optionName(edition, atlas, options[i]);
      continue;
    }
    const std::vector<std::string> forms = placeLineForms(edition, atlas, options[i], asked);
    // The preferred form stands unless the loop finds one not yet taken. If two places both prefer
    // "West Africa: Senegal, Guinea", the first keeps it and the second moves on to "West Africa:
    // Senegal".
    texts[i] = forms.front();
    for (const std::string& form : forms) {
      if (isTaken(taken, form)) continue;
      texts[i] = form;
      break;
    }
    taken.push_back(texts[i]);
  }
  return texts;
}

std::string placeDescription(const Edition& edition, const Atlas& atlas, int nation, int asked) {
  return placeWords(edition, atlas, nation, nearbyNations(edition, atlas, nation, 2, asked));
}

std::array<std::string, screen_texts::kOptionCount> placeDescriptions(const Edition& edition,
                                                                      const Atlas& atlas,
                                                                      const NationOptions& places,
                                                                      int asked) {
  std::array<std::string, screen_texts::kOptionCount> words;
  std::vector<std::string> taken;
  for (std::size_t i = 0; i < places.size(); ++i) {
    words[i] = placeDescription(edition, atlas, places[i], asked);
    // Alike another's: a third nation beside it tells the two apart.
    if (isTaken(taken, words[i])) {
      // Only the later place is reworded; the earlier one keeps its two neighbours.
      words[i] =
          placeWords(edition, atlas, places[i], nearbyNations(edition, atlas, places[i], 3, asked));
    }
    // Recorded after any rewording, so later places are compared with the words actually returned.
    taken.push_back(words[i]);
  }
  return words;
}

std::string verdictSentence(const ScreenFacts& facts) {
  // An unset right means there is no verdict yet; this return also guards the dereference at the
  // end.
  if (!facts.right) return "";
  const std::string spelled(facts.spelled);
  switch (facts.typedVerdict) {
    case TypedVerdict::kOtherName:
      return std::string(texts::kOtherNameBefore) + spelled + std::string(texts::kSentenceEnd);
    case TypedVerdict::kSpelling:
      return std::string(texts::kSpelledBefore) + spelled + std::string(texts::kSentenceEnd);
    case TypedVerdict::kGivenUp:
      return std::string(texts::kGivenUpBefore) + spelled + std::string(texts::kSentenceEnd);
    // These add nothing about the typed text, so the plain sentence is chosen by facts.right
    // alone, whereas the cases above settle the wording without looking at whether it is true or
    // false.
    case TypedVerdict::kNone:
    case TypedVerdict::kRight:
    case TypedVerdict::kWrong:
      break;
  }
  return std::string(*facts.right ? texts::kRight : texts::kWrong);
}

}  // namespace engine
