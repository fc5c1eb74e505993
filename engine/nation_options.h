#pragma once

// The options of the kinds of question whose options are nations, built
// from the edition's atlas (engine/atlas.h): the nation of a capital, and
// the places of a where-question.

#include <array>
#include <vector>

#include "console/random.h"
#include "engine/edition.h"
#include "engine/screen_texts.h"

namespace engine {

// Five options, each a nation (1 to nationCount) or 0 for "None of the
// above"; index 0 holds number 1.
using NationOptions = std::array<int, screen_texts::kOptionCount>;

// Nations near nation n, as many as `count` (fewer only in a table too
// small): its neighbours first, the nearest first, then the nations of its
// region nearest to it, then those of the whole table; never n, nor
// `except`.
std::vector<int> nearbyNations(const Edition& edition, const Atlas& atlas, int n, std::size_t count,
                               int except = 0);

// The options of "Of which nation is <capital> the capital": nation n, two
// of its neighbours (drawn where it has more; where it has fewer, the
// nearest nations of its region, as nearbyNations), one nation from
// elsewhere in its region that borders none of those three, or from
// elsewhere in the table where its region has none, in a random order,
// then "None of the above". Each draw anew: a wrong answer brings other
// draws and another order.
NationOptions buildNationOptions(const Edition& edition, const Atlas& atlas, int n,
                                 console::RandomSource& random);

// The places of "Where is <nation>?": n and four other nations, each
// drawn from the few nearest to n whose marks stand apart from n's and
// from those drawn before (marksApart), in a random order. Where the draws
// leave too few, the nearest (nearestPlacesApart), which the edition's
// check holds every nation to.
NationOptions chooseWherePlaces(const Edition& edition, const Atlas& atlas, int n,
                                console::RandomSource& random);

// How many of the nearest a where-question's place is drawn from.
inline constexpr std::size_t kWhereDrawnFrom = 3;

}  // namespace engine
