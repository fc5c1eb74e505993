#include "engine/kind_texts.h"

#include <vector>

#include "engine/nation_options.h"
#include "engine/option_builder.h"

namespace engine {

namespace {

namespace texts = screen_texts;

std::string shownName(const Edition& edition, int n) {
  return shownNationName(edition.nations[static_cast<std::size_t>(n - 1)].name);
}

std::string joinedNames(const Edition& edition, const std::vector<int>& nations,
                        const char* between) {
  std::string text;
  for (std::size_t i = 0; i < nations.size(); ++i) {
    text += (i == 0 ? "" : between) + optionName(edition, nations[i]);
  }
  return text;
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

std::string optionName(const Edition& edition, int n) {
  if (!edition.atlas.empty() && !edition.atlas.of(n).shortName.empty()) {
    return std::string(edition.atlas.of(n).shortName);
  }
  return shownName(edition, n);
}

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

std::string optionText(const Edition& edition, QuestionKind kind, int nation, int asked) {
  if (kind == QuestionKind::kWhereIs) return placeLine(edition, nation, asked);
  return nation == 0 ? std::string(kNoneOfTheAbove) : optionName(edition, nation);
}

std::string placeDescription(const Edition& edition, int nation, int asked) {
  const std::vector<int> near = nearbyNations(edition, nation, 2, asked);
  std::vector<int> bordering;
  std::vector<int> beside;
  for (const int m : near) (edition.atlas.borders(nation, m) ? bordering : beside).push_back(m);
  std::string text = "in " + std::string(edition.atlas.of(nation).region);
  if (!bordering.empty()) text += ", bordering " + joinedNames(edition, bordering, " and ");
  if (!beside.empty()) text += ", near " + joinedNames(edition, beside, " and ");
  return text;
}

std::string placeLine(const Edition& edition, int nation, int asked) {
  const std::string region(edition.atlas.of(nation).region);
  const std::vector<int> near = nearbyNations(edition, nation, 2, asked);
  for (std::size_t names = near.size(); names > 0; --names) {
    const std::string line =
        region + ", by " +
        joinedNames(edition,
                    std::vector<int>(near.begin(), near.begin() + static_cast<long>(names)),
                    " and ");
    if (line.size() <= detail::kLongestCity) return line;
  }
  return region;
}

std::string verdictSentence(const ScreenFacts& facts) {
  if (!facts.right) return "";
  const std::string spelled(facts.spelled);
  switch (facts.typedVerdict) {
    case TypedVerdict::kOtherName:
      return std::string(texts::kOtherNameBefore) + spelled + std::string(texts::kSentenceEnd);
    case TypedVerdict::kSpelling:
      return std::string(texts::kSpelledBefore) + spelled + std::string(texts::kSentenceEnd);
    case TypedVerdict::kGivenUp:
      return std::string(texts::kGivenUpBefore) + spelled + std::string(texts::kSentenceEnd);
    case TypedVerdict::kNone:
    case TypedVerdict::kRight:
    case TypedVerdict::kWrong:
      break;
  }
  return std::string(*facts.right ? texts::kRight : texts::kWrong);
}

}  // namespace engine
