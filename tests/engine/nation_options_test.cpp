// The options of the kinds whose options are nations, over every nation of
// every edition: the nation of a capital's from the atlas's neighbours, and
// the places of a where-question.

#include "engine/nation_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "console/random.h"
#include "engine/kind_texts.h"
#include "testing/catalogue_editions.h"

namespace {

using engine::NationOptions;
using testing_support::NamedEdition;

constexpr int kDraws = 24;

class NationOptionsTest : public ::testing::TestWithParam<NamedEdition> {};

std::string nameOf(const engine::Edition& edition, int n) {
  return engine::shownNationName(edition.nations[static_cast<std::size_t>(n - 1)].name);
}

// The nation, two of its neighbours (or the nearest of its region where it
// has fewer), one from elsewhere that borders none of those three, in the
// first four places; "None of the above" last.
TEST_P(NationOptionsTest, TheNationOfACapitalOffersTwoNeighboursAndOneFromElsewhere) {
  const engine::Edition& edition = *GetParam().edition;
  const engine::Atlas& atlas = *GetParam().atlas;
  console::LinearCongruential random;
  for (int n = 1; n <= edition.nationCount(); ++n) {
    const auto bordering = atlas.neighboursOf(n);
    std::set<std::pair<int, int>> pairs;
    std::set<int> placesOfNation;
    for (int draw = 0; draw < kDraws; ++draw) {
      const NationOptions options = engine::buildNationOptions(edition, atlas, n, random);
      SCOPED_TRACE(nameOf(edition, n));
      EXPECT_EQ(options[4], 0);
      std::vector<int> others;
      for (std::size_t i = 0; i < 4; ++i) {
        if (options[i] == n) {
          placesOfNation.insert(static_cast<int>(i));
        } else {
          others.push_back(options[i]);
        }
      }
      ASSERT_EQ(others.size(), 3u);
      ASSERT_EQ(std::set<int>(others.begin(), others.end()).size(), 3u);
      std::vector<int> near;
      std::vector<int> elsewhere;
      for (const int m : others) {
        const bool borders = atlas.borders(n, m);
        (borders ? near : elsewhere).push_back(m);
      }
      if (bordering.size() >= 2) {
        ASSERT_EQ(near.size(), 2u);
        pairs.insert({std::min(near[0], near[1]), std::max(near[0], near[1])});
      } else {
        // The nearest of its region stand in for the neighbours it lacks.
        const std::vector<int> nearby = engine::nearbyNations(edition, atlas, n, 2);
        for (const int m : nearby) {
          EXPECT_NE(std::find(others.begin(), others.end(), m), others.end()) << nameOf(edition, m);
        }
        elsewhere.clear();
        for (const int m : others) {
          if (std::find(nearby.begin(), nearby.end(), m) == nearby.end()) elsewhere.push_back(m);
        }
      }
      ASSERT_EQ(elsewhere.size(), 1u);
      for (const int m : others) {
        if (m != elsewhere[0]) {
          EXPECT_FALSE(atlas.borders(m, elsewhere[0])) << nameOf(edition, m);
        }
      }
      EXPECT_FALSE(atlas.borders(n, elsewhere[0]));
    }
    // Other draws, other neighbours and places: a wrong answer's question
    // is asked anew.
    if (bordering.size() >= 3) {
      EXPECT_GT(pairs.size(), 1u) << nameOf(edition, n);
    }
    EXPECT_GT(placesOfNation.size(), 1u) << nameOf(edition, n);
  }
}

// The nation and four others, each apart from the rest on the smallest map,
// and near it: among the nations whose marks stand apart from its own, the
// places drawn are on the whole within its nearest few (drawn at random
// they would be some twenty-five on).
TEST_P(NationOptionsTest, AWhereQuestionMarksFivePlacesApartAndNear) {
  const engine::Edition& edition = *GetParam().edition;
  const engine::Atlas& atlas = *GetParam().atlas;
  console::LinearCongruential random;
  std::set<std::size_t> placesOfNations;
  double ranks = 0;
  int others = 0;
  for (int n = 1; n <= edition.nationCount(); ++n) {
    // The nations apart from n, nearest first.
    std::vector<int> apart;
    for (int m = 1; m <= edition.nationCount(); ++m) {
      if (m != n && engine::marksApart(atlas, atlas.of(m).at, atlas.of(n).at)) apart.push_back(m);
    }
    std::stable_sort(apart.begin(), apart.end(),
                     [&](int a, int b) { return atlas.distance2(n, a) < atlas.distance2(n, b); });
    for (int draw = 0; draw < kDraws; ++draw) {
      const NationOptions places = engine::chooseWherePlaces(edition, atlas, n, random);
      SCOPED_TRACE(nameOf(edition, n));
      ASSERT_EQ(std::set<int>(places.begin(), places.end()).size(), 5u);
      ASSERT_EQ(std::count(places.begin(), places.end(), n), 1);
      for (std::size_t a = 0; a < places.size(); ++a) {
        ASSERT_GE(places[a], 1);
        if (places[a] == n) placesOfNations.insert(a);
        for (std::size_t b = 0; b < a; ++b) {
          EXPECT_TRUE(engine::marksApart(atlas, atlas.of(places[a]).at, atlas.of(places[b]).at))
              << nameOf(edition, places[a]) << " and " << nameOf(edition, places[b]);
        }
        if (places[a] == n) continue;
        ranks +=
            static_cast<double>(std::find(apart.begin(), apart.end(), places[a]) - apart.begin());
        ++others;
      }
    }
  }
  EXPECT_EQ(placesOfNations.size(), 5u);  // the nation asked under every number
  EXPECT_LT(ranks / others, 6.0);
}

// The nations a place's words name after "bordering" and after "near",
// each the longest name of the table that stands there, and whether it was
// named as a nation it borders; nothing where the words name another.
std::optional<std::vector<std::pair<int, bool>>> namedIn(const engine::Edition& edition,
                                                         const engine::Atlas& atlas,
                                                         std::string rest) {
  std::vector<std::pair<int, bool>> named;
  bool near = false;
  while (!rest.empty()) {
    for (const std::string between : {", bordering ", ", near ", " and ", ", "}) {
      if (!rest.starts_with(between)) continue;
      rest.erase(0, between.size());
      near = near || between == ", near ";
      break;
    }
    int found = 0;
    std::size_t longest = 0;
    for (int m = 1; m <= edition.nationCount(); ++m) {
      const std::string name = engine::optionName(edition, atlas, m);
      if (rest.starts_with(name) && name.size() > longest) {
        found = m;
        longest = name.size();
      }
    }
    if (found == 0) return std::nullopt;
    named.emplace_back(found, !near);
    rest.erase(0, longest);
  }
  return named;
}

// A where-question's places in words: each its region and two nations or
// more beside it, never the nation asked nor itself, those it borders said
// to border it; on its option's row as much as the row holds, words whole;
// no two rows alike, nor any two places' words.
TEST_P(NationOptionsTest, APlaceIsToldByItsRegionAndNationsBesideIt) {
  const engine::Edition& edition = *GetParam().edition;
  const engine::Atlas& atlas = *GetParam().atlas;
  console::LinearCongruential random;
  for (int asked = 1; asked <= edition.nationCount(); ++asked) {
    for (int draw = 0; draw < 4; ++draw) {
      const NationOptions places = engine::chooseWherePlaces(edition, atlas, asked, random);
      const auto lines =
          engine::optionTexts(edition, atlas, engine::QuestionKind::kWhereIs, places, asked);
      const auto words = engine::placeDescriptions(edition, atlas, places, asked);
      SCOPED_TRACE("asking " + nameOf(edition, asked));
      EXPECT_EQ(std::set<std::string>(lines.begin(), lines.end()).size(), 5u);
      EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), 5u);
      for (std::size_t i = 0; i < places.size(); ++i) {
        const int n = places[i];
        // The region as the map says it after "in" ("the Caribbean"), a
        // row beginning with its capital letter; a region named as a nation
        // of the table (Kiribati's Micronesia) said to be a region.
        std::string region(atlas.of(n).region);
        std::string lineRegion = region;
        for (int m = 1; m <= edition.nationCount(); ++m) {
          if (nameOf(edition, m) != region) continue;
          region.insert(0, "the ");
          region += " region";
          lineRegion += " region";
        }
        lineRegion[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(lineRegion[0])));
        SCOPED_TRACE(nameOf(edition, n));
        EXPECT_TRUE(words[i].starts_with("in " + region)) << words[i];
        EXPECT_TRUE(lines[i].starts_with(lineRegion)) << lines[i];
        EXPECT_LE(lines[i].size(), 31u) << lines[i];
        const auto named = namedIn(edition, atlas, words[i].substr(3 + region.size()));
        ASSERT_TRUE(named.has_value()) << words[i];
        EXPECT_GE(named->size(), 2u) << words[i];
        for (const auto& [m, bordering] : *named) {
          EXPECT_NE(m, n);
          EXPECT_NE(m, asked);
          EXPECT_EQ(atlas.borders(n, m), bordering) << words[i];
        }
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Classic, NationOptionsTest,
                         ::testing::ValuesIn(testing_support::classicEditions()),
                         testing_support::editionName);
INSTANTIATE_TEST_SUITE_P(Today, NationOptionsTest,
                         ::testing::ValuesIn(testing_support::todayEditions()),
                         testing_support::editionName);

// Worked examples from the map of Africa in the mid-1980s.
TEST(NationOptionsExampleTest, NeighboursNearestFirstAndForAnIslandTheNearestOfItsRegion) {
  const engine::Edition& africa = *editions::findProgram("africa")->classic;
  const engine::Atlas& atlas = *editions::findProgram("africa")->classicAtlas;
  // Of Mali's seven neighbours, the two nearest it (by the points well
  // inside each).
  EXPECT_EQ(engine::placeDescription(africa, atlas, 28, 0),
            "in West Africa, bordering Upper Volta and Mauritania");
  // Never the nation asked: Mali's place in a question on Upper Volta, on
  // its option's row as much as fits (Mauritania and Algeria do not).
  EXPECT_EQ(engine::placeDescription(africa, atlas, 28, 49),
            "in West Africa, bordering Mauritania and Algeria");
  EXPECT_EQ(engine::optionTexts(africa, atlas, engine::QuestionKind::kWhereIs, {28, 49, 33, 19, 29},
                                49)[0],
            "West Africa: Mauritania");
  // The Comoros border nothing: the nearest of Eastern Africa.
  EXPECT_EQ(engine::placeDescription(africa, atlas, 10, 0),
            "in Eastern Africa, near Mozambique and Madagascar");
  // Lesotho borders South Africa alone; Swaziland is the nearest of the
  // rest of its region.
  EXPECT_EQ(engine::placeDescription(africa, atlas, 23, 0),
            "in Southern Africa, bordering South Africa, near Swaziland");
  EXPECT_EQ(engine::placeLineForms(africa, atlas, 23, 0).front(), "Southern Africa: South Africa");
}

}  // namespace
