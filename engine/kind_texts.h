#pragma once

// The sentences of the kinds of question beyond the drill's own, as the
// screen writes them and as an edge that says more than the cells (the
// page's words for a screen reader) takes them: built here once, from the
// edition and the facts of the screen.

#include <array>
#include <string>
#include <vector>

#include "engine/atlas.h"
#include "engine/edition.h"
#include "engine/nation_options.h"
#include "engine/screen_facts.h"

namespace engine {

// A kind in plain words, as the page's chooser and the summary name it:
// "Capital of the nation", "Nation of the capital", "Where it lies", "Type
// the capital".
std::string_view kindTitle(QuestionKind kind);

// The name nation n's option shows: its atlas's short name where the
// table's is too long for an option's row, else the table's as shown.
std::string optionName(const Edition& edition, const Atlas& atlas, int n);

// The question a kind asks of nation n, as one sentence: "Of which nation
// is Bamako the capital (1-5)?", "Where is Mali? (1-5)", "Type the capital
// of Mali, then Enter:"; for the drill's own, "Which of the following is
// the capital of Mali (1-5)?".
std::string questionSentence(const Edition& edition, QuestionKind kind, int n);

// The same as the screen writes it: on one row where it fits, else its
// first words ("Of which nation is", "Where is", "Type the capital of") on
// a row of their own and the rest run into the rows after by words, so
// that the name asked stays whole where it can.
std::vector<std::string> questionLines(const Edition& edition, QuestionKind kind, int n);

// The rows of the options of a kind whose options are nations
// (ScreenFacts::optionNations), the nation asked being `asked`: for the
// nation of a capital, each nation's option name, or "None of the above";
// for where a nation lies, each place as short as its row takes it, words
// whole ("West Africa: Senegal, Guinea", "West Africa: Senegal", the region
// alone: "The Caribbean"), no two rows alike, so that the question can be
// answered without the map.
std::array<std::string, screen_texts::kOptionCount> optionTexts(const Edition& edition,
                                                                const Atlas& atlas,
                                                                QuestionKind kind,
                                                                const NationOptions& options,
                                                                int asked);

// The forms a place's option row may take, the preferred first: its region
// and the two nations nearest beside it (never the nation asked), each of
// those alone, the pairs with a third, the third alone, the region alone;
// those that fit the row. optionTexts takes each place's first form that
// an earlier row has not.
std::vector<std::string> placeLineForms(const Edition& edition, const Atlas& atlas, int nation,
                                        int asked);

// A place of a where-question in words, for a screen reader: its region as
// the map says it and two nations beside it, nearest first, neither the
// nation asked: "in West Africa, bordering Senegal and Guinea", "in Eastern
// Africa, bordering Kenya, near Rwanda", or for an island, "in the
// Caribbean, near Cuba and Haiti".
std::string placeDescription(const Edition& edition, const Atlas& atlas, int nation, int asked);

// The five places of a where-question in words, as above, no two alike: a
// place whose words are another's takes a third nation beside it.
std::array<std::string, screen_texts::kOptionCount> placeDescriptions(const Edition& edition,
                                                                      const Atlas& atlas,
                                                                      const NationOptions& places,
                                                                      int asked);

// The verdict the score panel's screen shows for the answer the facts
// judged: "That is correct.", "Sorry, that is not correct.", and for a
// typed answer also "Right -- it is spelled Ouagadougou.", "Right -- the
// table has Pretoria." and "Sorry -- the capital is Bamako.". "" before a
// verdict.
std::string verdictSentence(const ScreenFacts& facts);

}  // namespace engine
