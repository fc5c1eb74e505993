// The classic edition of the andes program: capitals of 38 nations of the western hemisphere, the
// Caribbean included.

#include "editions/andes_screens.h"
#include "editions/edition_parts.h"
#include "editions/editions.h"

namespace editions {

namespace {

using engine::NationRow;

// "Georgetown" (Saint Vincent and the Grenadines, Guyana) and "Concepcion"
// (Chile, Paraguay) each stand in two rows; the option builder keeps a city
// from standing twice among the options.
//
// Belize's capital is Belmopan, as it has been since 1970. DATA-NOTICE lists
// every corrected cell.
constexpr NationRow kNations[] = {
    {1, "Antigua and Barbuda", "Saint John's", "Codrington", "Falmouth"},
    {2, "The Bahamas", "Nassau", "Freeport", "Andros I."},
    {3, "Barbados", "Bridgetown", "Mt. Hillaby", "Speightstown"},
    {4, "Belize", "Belmopan", "Stann Creek", "Corozal"},
    {5, "Bermuda", "Hamilton", "Saint George", "Somerset I."},
    {6, "Canada", "Ottawa", "Montreal", "Toronto"},
    {7, "Costa Rica", "San Jose", "Alajuela", "Cartago"},
    {8, "Cuba", "Havana", "Santiago de Cuba", "Camaguey"},
    {9, "Dominica", "Roseau", "Portsmouth", "Layou"},
    {10, "Dominican Republic", "Santo Domingo", "Moca", "Las Matas"},
    {11, "El Salvador", "San Salvador", "Santa Ana", "Sonsonate"},
    {12, "Greenland", "Nuuk", "Angmagssalik", "Thule"},
    {13, "Grenada", "Saint George's", "Carriacou Island", "Petit Martinique Island"},
    {14, "Guatemala", "Guatemala City", "Puerto Barrios", "Amatitlan"},
    {15, "Haiti", "Port-au-Prince", "Cap-Haitien", "Saint-Marc"},
    {16, "Honduras", "Tegucigalpa", "San Pedro Sula", "La Ceiba"},
    {17, "Jamaica", "Kingston", "Port Maria", "Savanna-la-Mar"},
    {18, "Mexico", "Mexico City", "Guadalajara", "Monterrey"},
    {19, "Netherlands Antilles", "Willemstad", "Curacao", "Aruba"},
    {20, "Nicaragua", "Managua", "Leon", "Chinandega"},
    {21, "Panama", "Panama", "Colon", "La Chorrera"},
    {22, "Saint Kitts-Nevis", "Basseterre", "Saint Christopher", "Nevis"},
    {23, "Saint Lucia", "Castries", "Soufriere", "Vieux Fort"},
    {24, "Saint Vincent and the Grenadines", "Kingstown", "Georgetown", "Canouan"},
    {25, "Trinidad and Tobago", "Port-of-Spain", "San Fernando", "Trinidad"},
    {26, "United States of America (USA)", "Washington D.C.", "New York City", "Chicago"},
    {27, "Argentina", "Buenos Aires", "Cordoba", "La Plata"},
    {28, "Bolivia", "La Paz", "Santa Cruz", "Cochabamba"},
    {29, "Brazil", "Brasilia", "Salvador", "Porto Alegre"},
    {30, "Chile", "Santiago", "Valparaiso", "Concepcion"},
    {31, "Colombia", "Bogota", "Medellin", "Cali"},
    {32, "Ecuador", "Quito", "Guayaquil", "Cuenca"},
    {33, "Guyana", "Georgetown", "Mahaica", "Skeldon"},
    {34, "Paraguay", "Asuncion", "San Pedro", "Concepcion"},
    {35, "Peru", "Lima", "Pisco", "Iquitos"},
    {36, "Suriname", "Paramaribo", "Nieuw Nickerie", "Moengo"},
    {37, "Uruguay", "Montevideo", "Melo", "Paysandu"},
    {38, "Venezuela", "Caracas", "Maracaibo", "Valencia"},
};

}  // namespace

constexpr engine::Edition andesClassic = withNations(andes_screens::kScreens, kNations);

static_assert(engine::editionFault(andesClassic).empty());

}  // namespace editions
