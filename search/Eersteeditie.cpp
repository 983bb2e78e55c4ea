#include "search/Eersteeditie.h"

namespace tralalino {

namespace {
// Well-known traditional Dutch children's songs.
// clang-format off
constexpr EersteEditieLied liedjes[] = {
    {"Altijd is Kortjakje ziek",            "Tralalino 1 : kinderliedjes 1",  "1"},
    {"Hansje Pansje Kevertje",              "Tralalino 1 : kinderliedjes 1",  "1"},
    {"Klein, klein kleutertje",             "Tralalino 1 : kinderliedjes 2",  "2"},
    {"Twee emmertjes water halen",          "Tralalino 1 : kinderliedjes 2",  "2"},
    {"In een blauw geruite kiel",           "Tralalino 1 : kinderliedjes 3",  "3"},
    {"Alle eendjes zwemmen in het water",   "Tralalino 1 : kinderliedjes 3",  "3"},
    {"Ik zag twee beren",                   "Tralalino 1 : kinderliedjes 4",  "4"},
    {"Berend Botje",                        "Tralalino 1 : kinderliedjes 4",  "4"},
    {"Slaap, kindje, slaap",                "Tralalino 1 : slaapliedjes",     "5"},
    {"Op een grote paddenstoel",            "Tralalino 1 : slaapliedjes",     "5"},
    {"Hoedje van papier",                   "Tralalino 1 : spelletjes",       "6"},
    {"Poesje mauw",                         "Tralalino 1 : spelletjes",       "6"},
    {"Vader Jacob",                         "Tralalino 1 : canons",           "7"},
    {"Er zaten zeven kikkertjes",           "Tralalino 1 : dieren",           "8"},
    {"De uil zat in de olmen",              "Tralalino 1 : dieren",           "8"},
    {"Daar was laatst een meisje loos",     "Tralalino 1 : oude liedjes",     "9"},
    {"Witte zwanen, zwarte zwanen",         "Tralalino 1 : kringspelen",     "17"},
    {"Klap eens in je handjes",             "Tralalino 1 : kringspelen",     "17"},
    {"Torentje, torentje bussekruit",       "Tralalino 1 : versjes",         "18"},
    {"Tussen Keulen en Parijs",             "Tralalino 1 : versjes",         "18"},
    {"Patertje Langbeen",                   "Tralalino 1 : oude liedjes",    "19"},
    {"Boer, wat zeg je van mijn kippen",    "Tralalino 1 : boerderij",       "20"},
    {"Schuitje varen, theetje drinken",     "Tralalino 1 : boerderij",       "20"},
};
// clang-format on
} // namespace

std::span<const EersteEditieLied> eersteEditieLiedjes() {
    return liedjes;
}

} // namespace tralalino
