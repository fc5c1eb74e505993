// The classic edition of the monsoon program: capitals of 51 nations of Asia and the Pacific.

#include "editions/edition_parts.h"
#include "editions/editions.h"
#include "editions/monsoon_screens.h"

namespace editions {

namespace {

using engine::NationRow;

// Kuwait's capital is stored as "Kuwait"; its other cities are Hawalli and
// Jahra, so Kuwait City, the same city, is never offered as a wrong answer.
//
// Cells wrong even for the mid-1980s hold what held then: Bandar Seri Begawan
// (so named in 1970) with Kuala Belait (Labuan is Malaysia's), Riffa (Abqaiq
// is Saudi), Canton (Hong Kong was British), Maldives, Manila (the capital
// again since 1976) and Kolonia (Agana is Guam's). DATA-NOTICE lists every
// corrected cell.
constexpr NationRow kNations[] = {
    {1, "Afghanistan", "Kabul", "Herat", "Kundus"},
    {2, "Bahrein", "Manama", "Muharraq", "Riffa"},
    {3, "Bangladesh", "Dacca", "Chittagong", "Khulna"},
    {4, "Bhutan", "Thimphu", "Punakha", "Taga Dzong"},
    {5, "Brunei", "Bandar Seri Begawan", "Seria", "Kuala Belait"},
    {6, "Burma", "Rangoon", "Mandalay", "Karbe"},
    {7, "Cambodia (Kampuchea)", "Phnom Penh", "Banam", "Kompong Trabek"},
    {8, "People's Republic of China", "Peking", "Shanghai", "Canton"},
    {9, "Taiwan", "Taipei", "Kaohsiung", "Tainan"},
    {10, "Cyprus", "Nicosia", "Limassol", "Famagusta"},
    {11, "India", "New Delhi", "Calcutta", "Bombay"},
    {12, "Indonesia", "Jakarta", "Bandung", "Medan"},
    {13, "Iran", "Teheran", "Isfahan", "Mashhad"},
    {14, "Iraq", "Baghdad", "Mosul", "Basra"},
    {15, "Israel", "Jerusalem", "Tel Aviv-Yafo", "Haifa"},
    {16, "Japan", "Tokyo", "Yokohama", "Kobe"},
    {17, "Jordan", "Amman", "Zarka", "Irbid"},
    {18, "North Korea", "Pyongyang", "Wonsan", "Ch'ongjin"},
    {19, "South Korea", "Seoul", "Pusan", "Taegu"},
    {20, "Kuwait", "Kuwait", "Hawalli", "Jahra"},
    {21, "Laos", "Vientiane", "Luang Prabang", "Kham Keut"},
    {22, "Lebanon", "Beirut", "Tripoli", "Zegharta"},
    {23, "Malaysia", "Kuala Lumpur", "Ipoh", "Melaka"},
    {24, "Maldives", "Male", "Tiladummati", "Suvadiva"},
    {25, "Mongolia", "Ulaanbaatar", "Hovd", "Uliastay"},
    {26, "Nepal", "Kathmandu", "Pokhara", "Biratnagar"},
    {27, "Oman", "Muscat", "Nizwa", "Sohar"},
    {28, "Pakistan", "Islamabad", "Karachi", "Lahore"},
    {29, "Papua New Guinea", "Port Moresby", "Lae", "Madang"},
    {30, "Philippines", "Manila", "Quezon City", "Davao"},
    {31, "Qatar", "Doha", "Dukhan", "Umm Sa`id"},
    {32, "Saudi Arabia", "Riyadh", "Jidda", "Mecca"},
    {33, "Singapore", "Singapore", "Paya Lebar", "Nee Soon"},
    {34, "Sri Lanka", "Colombo", "Kandy", "Trincomalee"},
    {35, "Syria", "Damascus", "Aleppo", "Homs"},
    {36, "Thailand", "Bangkok", "Phetchabun", "Tak"},
    {37, "Turkey", "Ankara", "Istanbul", "Adana"},
    {38, "Vietnam", "Hanoi", "Ho Chi Minh City", "Hue"},
    {39, "North Yemen", "Sanaa", "Dhamar", "Mocha"},
    {40, "South Yemen", "Aden", "Haura", "Mukalla"},
    {41, "Australia", "Canberra", "Sydney", "Melbourne"},
    {42, "Fiji", "Suva", "Viti Levu", "Lau"},
    {43, "Kiribati", "Tarawa", "Banaba", "Canton Island"},
    {44, "Micronesia", "Kolonia", "Ponape", "Namonuito"},
    {45, "Nauru", "Yaren", "Naoero", "Buada"},
    {46, "New Zealand", "Wellington", "Christchurch", "Auckland"},
    {47, "Solomon Islands", "Honiara", "Santa Isabel", "Guadalcanal"},
    {48, "Tonga", "Nuku'alofa", "Tongatabu", "Neiafu"},
    {49, "Tuvalu", "Funafuti", "Nanumea", "Nukulaelae"},
    {50, "Vanuatu", "Vila", "Malekula", "Efate"},
    {51, "Western Samoa", "Apia", "Savai'i", "Upolu"},
};

}  // namespace

constexpr engine::Edition monsoonClassic = withNations(monsoon_screens::kScreens, kNations);

static_assert(engine::editionFault(monsoonClassic).empty());

}  // namespace editions
