// The classic edition of the europe program: capitals of 33 nations of Europe.

#include "editions/edition_parts.h"
#include "editions/editions.h"
#include "editions/europe_screens.h"

namespace editions {

namespace {

using engine::NationRow;

// Row 30's name is 46 characters with five inner blanks, and row 31's leaves
// no room for " (1-5)?": both nation lines take two rows.
//
// Cells wrong even for the mid-1980s hold what held then: the towns of Andorra,
// Monaco and San Marino themselves rather than of their neighbours, and the
// spellings Linz, The Hague and Goteborg. DATA-NOTICE lists every corrected
// cell.
constexpr NationRow kNations[] = {
    {1, "Albania", "Tirana", "Durres", "Vlore"},
    {2, "Andorra", "Andorra la Vella", "Les Escaldes", "Encamp"},
    {3, "Austria", "Vienna", "Linz", "Graz"},
    {4, "Belgium", "Brussels", "Antwerp", "Ghent"},
    {5, "Bulgaria", "Sofia", "Plovdiv", "Varna"},
    {6, "Czechoslovakia", "Prague", "Brno", "Bratislava"},
    {7, "Denmark", "Copenhagen", "Arhus", "Jutland Peninsula"},
    {8, "Finland", "Helsinki", "Tampere", "Turku"},
    {9, "France", "Paris", "Marseille", "Bordeaux"},
    {10, "East Germany", "East Berlin", "Leipzig", "Dresden"},
    {11, "West Germany", "Bonn", "Berlin", "Munich"},
    {12, "Greece", "Athens", "Thessaloniki", "Patras"},
    {13, "Hungary", "Budapest", "Miskolc", "Debrecen"},
    {14, "Iceland", "Reykjavik", "Siglufjordhur", "Akureyri"},
    {15, "Ireland", "Dublin", "Cork", "Limerick"},
    {16, "Italy", "Rome", "Milan", "Naples"},
    {17, "Liechtenstein", "Vaduz", "Schaan", "Triesen"},
    {18, "Luxembourg", "Luxembourg", "Esch-Sur-Alzette", "Dudelange"},
    {19, "Malta", "Valletta", "Sliema", "Gozo"},
    {20, "Monaco", "Monaco", "Monte Carlo", "La Condamine"},
    {21, "Netherlands", "Amsterdam", "Rotterdam", "The Hague"},
    {22, "Norway", "Oslo", "Bergen", "Trondheim"},
    {23, "Poland", "Warsaw", "Cracow", "Poznan"},
    {24, "Portugal", "Lisbon", "Oporto", "Braga"},
    {25, "Romania", "Bucharest", "Brasov", "Constanta"},
    {26, "San Marino", "San Marino", "Serravalle", "Borgo Maggiore"},
    {27, "Spain", "Madrid", "Barcelona", "Valencia"},
    {28, "Sweden", "Stockholm", "Goteborg", "Malmo"},
    {29, "Switzerland", "Bern", "Zurich", "Geneva"},
    {30, "Union of Soviet Socialist Republics     (USSR)", "Moscow", "Minsk", "Leningrad"},
    {31, "Great Britain and Northern Ireland", "London", "Bristol", "Liverpool"},
    {32, "Vatican", "Vatican City", "San Pedro", "Vatican Gardens"},
    {33, "Yugoslavia", "Belgrade", "Zagreb", "Sarajevo"},
};

}  // namespace

constexpr engine::Edition europeClassic = withNations(europe_screens::kScreens, kNations);

static_assert(engine::editionFault(europeClassic).empty());

}  // namespace editions
