// The classic edition of the africa program: capitals of 52 nations of Africa.

#include "editions/africa_atlas.h"
#include "editions/africa_screens.h"
#include "editions/edition_parts.h"
#include "editions/editions.h"

namespace editions {

namespace {

using engine::NationRow;

// Cameroon's second city is Garoua: the row once named Yaounde twice, which
// left its question one city short of four different options.
//
// Cells wrong even for the mid-1980s hold what held then: Banjul (so named in
// 1973), Manzini (since 1960), Al Ain (Buraimi is Oman's), and the spellings
// Kong, Mohale's Hoek, Mangochi and Basoko. DATA-NOTICE lists every corrected
// cell.
constexpr NationRow kNations[] = {
    {1, "Algeria", "Algiers", "Constantine", "Annaba"},
    {2, "Angola", "Luanda", "Huambo", "Benguela"},
    {3, "Benin", "Porto-Novo", "Cotonou", "Save'"},
    {4, "Botswana", "Gaborone", "Serowe", "Maun"},
    {5, "Burundi", "Bujumbura", "Gitega", "Rutana"},
    {6, "Cameroon", "Yaounde", "Douala", "Garoua"},
    {7, "Cape Verde", "Praia", "Mindelo", "Ribeira Grande"},
    {8, "Central African Republic", "Bangui", "Carnot", "Kaga Bandoro"},
    {9, "Chad", "N'Djamena", "Mao", "Lai'"},
    {10, "Comoros", "Moroni", "Nzwani", "Njazidja"},
    {11, "Congo", "Brazzaville", "Pointe-Noire", "Loubomo"},
    {12, "Djibouti", "Djibouti", "Dikhil", "Obock"},
    {13, "Egypt", "Cairo", "Alexandria", "Giza"},
    {14, "Equatorial Guinea", "Malabo", "Bioko", "Rio Muni"},
    {15, "Ethiopia", "Addis Ababa", "Asmara", "Harar"},
    {16, "Gabon", "Libreville", "Booue", "Franceville"},
    {17, "The Gambia", "Banjul", "Brikama", "Basse"},
    {18, "Ghana", "Accra", "Kumasi", "Tamale"},
    {19, "Guinea", "Conakry", "Labe", "Kankan"},
    {20, "Guinea-Bissau", "Bissau", "Buba", "Cacheu"},
    {21, "Ivory Coast", "Abidjan", "Odienne", "Kong"},
    {22, "Kenya", "Nairobi", "Mombasa", "Marsabit"},
    {23, "Lesotho", "Maseru", "Leribe", "Mohale's Hoek"},
    {24, "Liberia", "Monrovia", "Buchanan", "Greenville"},
    {25, "Libya", "Tripoli", "Benghazi", "El Gatrun"},
    {26, "Madagascar", "Antananarivo", "Faradofay", "Mahajanga"},
    {27, "Malawi", "Lilongwe", "Blantyre-Limbe", "Mangochi"},
    {28, "Mali", "Bamako", "Kayes", "Timbuktu"},
    {29, "Mauritania", "Nouakchott", "Nouadhibou", "Kaedi"},
    {30, "Mauritius", "Port Louis", "Quatre Bornes", "Curepipe"},
    {31, "Morocco", "Rabat", "Casablanca", "Marrakech"},
    {32, "Mozambique", "Maputo", "Xai-Xai", "Quelimane"},
    {33, "Niger", "Niamey", "Bilma", "Zinder"},
    {34, "Nigeria", "Lagos", "Ibadan", "Bauchi"},
    {35, "Rwanda", "Kigali", "Kisenyi", "Butare"},
    {36, "Sao Tome and Principe", "Sao Tome", "Santo Antonio", "Principe"},
    {37, "Senegal", "Dakar", "Thies", "Kaolack"},
    {38, "Seychelles", "Victoria", "Cascade", "Anse Boileau"},
    {39, "Sierra Leone", "Freetown", "Kenema", "Makeni"},
    {40, "Somalia", "Mogadishu", "Berbera", "Obbia"},
    {41, "South Africa", "Pretoria", "Durban", "Johannesburg"},
    {42, "Sudan", "Khartoum", "Omdurman", "Port Sudan"},
    {43, "Swaziland", "Mbabane", "Manzini", "Stegi"},
    {44, "Tanzania", "Dar-es-Salaam", "Kasanga", "Lushoto"},
    {45, "Togo", "Lome", "Lama-Kara", "Palime"},
    {46, "Tunisia", "Tunis", "Sfax", "Sousse"},
    {47, "Uganda", "Kampala", "Jinja", "Ruwenzori"},
    {48, "United Arab Emirates", "Abu Dhabi", "Dubai", "Al Ain"},
    {49, "Upper Volta", "Ouagadougou", "Bobo-Dioulasso", "Kaya"},
    {50, "Zaire", "Kinshasa", "Kananga", "Basoko"},
    {51, "Zambia", "Lusaka", "Kitwe", "Ndola"},
    {52, "Zimbabwe", "Harare", "Bulawayo", "Shamva"},
};

}  // namespace

constexpr engine::Edition africaClassic = withNations(africa_screens::kScreens, kNations);

static_assert(engine::editionFault(africaClassic).empty());

constexpr engine::Atlas africaClassicAtlas = africa_atlas::kClassic;

static_assert(engine::kindsFault(africaClassic, africaClassicAtlas).empty());

}  // namespace editions
