#include "classical/Klassiekcatalogus.h"

#include "base/Opzoeken.h"

namespace tralalino {

namespace {
using enum Knopdoel;
constexpr quint32 R = Klassiekcatalogus::Roze;
constexpr quint32 Y = Klassiekcatalogus::Geel;
constexpr quint32 G = Klassiekcatalogus::Groen;

// clang-format off
constexpr Componistknop knoptabel[] = {
//   button caption            colour target           number key
    { 1, "Onbekend",        G, Componistscherm, "1",  "onbekend"},
    { 2, "Bach",            R, Componistscherm, "2",  "bach"},
    { 3, "Bartok",          Y, Componistscherm, "3",  "bartok"},
    { 4, "v. Beethoven",    Y, Componistscherm, "4",  "beethoven"},
    { 5, "Benoit",          Y, Tijdsbalk,       "10", "benoit"},
    { 6, "Bernstein",       G, Tijdsbalk,       "11", "bernstein"},
    { 7, "Bizet",           Y, Componistscherm, "5",  "bizet"},
    { 8, "Borodin",         Y, Tijdsbalk,       "17", "borodin"},
    { 9, "Brahms",          Y, Componistscherm, "6",  "brahms"},
    {10, "Chopin",          Y, Componistscherm, "7",  "chopin"},
    {11, "Debussy",         Y, Componistscherm, "8",  "debussy"},
    {12, "Dukas",           G, Tijdsbalk,       "29", "dukas"},
    {13, "Dvorak",          Y, Componistscherm, "9",  "dvorak"},
    {14, "Fauré",           G, Tijdsbalk,       "32", "faure"},
    {15, "Gershwin",        G, Componistscherm, "10", "gershwin"},
    {16, "Grieg",           Y, Componistscherm, "11", "grieg"},
    {17, "Händel",          R, Componistscherm, "12", "handel"},
    {18, "Haydn",           R, Componistscherm, "13", "haydn"},
    {19, "Joplin",          G, Componistscherm, "14", "joplin"},
    {20, "Katchaturian",    G, Tijdsbalk,       "45", "katchaturian"},
    {21, "Kodaly",          G, Tijdsbalk,       "46", "kodaly"},
    {22, "Lehar",           G, Tijdsbalk,       "47", "lehar"},
    {23, "Mahler",          Y, Tijdsbalk,       "48", "mahler"},
    {24, "Mendelssohn",     Y, Componistscherm, "15", "mendelssohn"},
    {25, "Moessorgsky",     Y, Componistscherm, "16", "moessorgsky"},
    {26, "Mozart",          R, Componistscherm, "17", "mozart"},
    {27, "Offenbach",       Y, Tijdsbalk,       "59", "offenbach"},
    {28, "Orff",            G, Tijdsbalk,       "60", "orff"},
    {29, "Prokofiev",       G, Tijdsbalk,       "61", "prokofiev"},
    {30, "Rachmaninoff",    G, Componistscherm, "18", "rachmaninoff"},
    {31, "Ravel",           G, Componistscherm, "19", "ravel"},
    {32, "Rimsky-Korsakov", Y, Tijdsbalk,       "66", "rimskykorsakov"},
    {33, "Rodrigo",         G, Tijdsbalk,       "67", "rodrigo"},
    {34, "Rossini",         Y, Componistscherm, "20", "rossini"},
    {35, "Saint-Saëns",     Y, Componistscherm, "21", "saintsaens"},
    {36, "Schubert",        Y, Componistscherm, "22", "schubert"},
    {37, "Schumann",        Y, Componistscherm, "23", "schumann"},
    {38, "Smetana",         Y, Tijdsbalk,       "79", "smetana"},
    {39, "Strauss J.",      Y, Componistscherm, "24", "straussj"},
    {40, "Strauss R.",      G, Tijdsbalk,       "83", "straussr"},
    {41, "Strawinsky",      G, Componistscherm, "25", "strawinsky"},
    {42, "Tjaikowsky",      Y, Componistscherm, "26", "tjaikowsky"},
    {43, "Verdi",           Y, Tijdsbalk,       "91", "verdi"},
    {44, "Vivaldi",         R, Componistscherm, "27", "vivaldi"},
    {45, "Wagner",          Y, Tijdsbalk,       "96", "wagner"},
    {46, "Weber",           Y, Tijdsbalk,       "97", "weber"},
};

// Grouped by the button whose composer the sound file names. Composition 5 follows Bach's file
// names but is a piece by Bartok, whose biography it shows.
constexpr Stukvermelding stuktabel[] = {
    {"1", "anoniem1", "txt11"}, {"2", "anoniem2", "txt11"},
    {"3", "bachjs1", "txt3"}, {"4", "bachjs2", "txt3"}, {"5", "bachjs3", "txt4"},
    {"6", "bartok", "txt4"},
    {"7", "beethoven1", "txt5"}, {"8", "beethoven2", "txt5"}, {"9", "beethoven3", "txt5"},
    {"10", "benoit", "txt6"},
    {"11", "bernstein", "txt8"},
    {"12", "bizet1", "txt9"}, {"13", "bizet2", "txt9"}, {"14", "bizet3", "txt9"},
    {"15", "bizet4", "txt9"}, {"16", "bizet5", "txt9"},
    {"17", "borodin", "txt10"},
    {"18", "brahms1", "txt12"}, {"19", "brahms2", "txt12"}, {"20", "brahms3", "txt12"},
    {"21", "brahms4", "txt12"},
    {"22", "chopin1", "txt17"}, {"23", "chopin2", "txt17"}, {"24", "chopin3", "txt17"},
    {"25", "chopin4", "txt17"},
    {"26", "debussy1", "txt19"}, {"27", "debussy2", "txt19"}, {"28", "debussy3", "txt19"},
    {"29", "dukas", "txt13"},
    {"30", "dvorak1", "txt20"}, {"31", "dvorak2", "txt20"},
    {"32", "faure", "txt18"},
    {"33", "gershwin1", "txt23"}, {"34", "gershwin2", "txt23"},
    {"35", "grieg1", "txt25"}, {"36", "grieg2", "txt25"}, {"37", "grieg3", "txt25"},
    {"38", "handel1", "txt26"}, {"39", "handel2", "txt26"}, {"40", "handel3", "txt26"},
    {"41", "haydn1", "txt27"}, {"42", "haydn2", "txt27"},
    {"43", "joplin1", "txt14"}, {"44", "joplin2", "txt14"},
    {"45", "katchaturian", "txt28"},
    {"46", "kodaly", "txt29"},
    {"47", "lehar", "txt15"},
    {"48", "mahler", "txt32"},
    {"49", "mendelsohn1", "txt33"}, {"50", "mendelsohn2", "txt33"},
    {"51", "moessorgsky1", "txt34"}, {"52", "moessorgsky2", "txt34"},
    {"53", "moessorgsky3", "txt34"},
    {"54", "mozart1", "txt35"}, {"55", "mozart2", "txt35"}, {"56", "mozart3", "txt35"},
    {"57", "mozart4", "txt35"}, {"58", "mozart5", "txt35"},
    {"59", "offenbach", "txt36"},
    {"60", "orff", "txt37"},
    {"61", "prokofiev", "txt40"},
    {"62", "rachmaninov1", "txt43"}, {"63", "rachmaninov2", "txt43"},
    {"64", "ravel1", "txt44"}, {"65", "ravel2", "txt44"},
    {"66", "rimskikorsakov", "txt46"},
    {"67", "rodrigo", "txt16"},
    {"68", "rossini1", "txt47"}, {"69", "rossini2", "txt47"},
    {"70", "saintsaens1", "txt48"}, {"71", "saintsaens2", "txt48"},
    {"72", "saintsaens3", "txt48"}, {"73", "saintsaens4", "txt48"},
    {"74", "schubert1", "txt50"}, {"75", "schubert2", "txt50"}, {"76", "schubert3", "txt50"},
    {"77", "schumann1", "txt51"}, {"78", "schumann2", "txt51"},
    {"79", "smetana", "txt53"},
    {"80", "straussjjr1", "txt55"}, {"81", "straussjjr2", "txt55"},
    {"82", "straussjjr3", "txt55"},
    {"83", "straussr", "txt56"},
    {"84", "stravinsky1", "txt57"}, {"85", "stravinsky2", "txt57"},
    {"86", "tschaikovsky1", "txt58"}, {"87", "tschaikovsky2", "txt58"},
    {"88", "tschaikovsky3", "txt58"}, {"89", "tschaikovsky4", "txt58"},
    {"90", "tschaikovsky5", "txt58"},
    {"91", "verdi", "txt59"},
    {"92", "vivaldi1", "txt60"}, {"93", "vivaldi2", "txt60"}, {"94", "vivaldi3", "txt60"},
    {"95", "vivaldi4", "txt60"},
    {"96", "wagner", "txt61"},
    {"97", "weber", "txt63"},
};

// Surnames as on the buttons, so that a child who reads a name in the classical search finds
// the button. Letters outside the 8-bit code page of the data files are written without their
// accent (Dvorák, Bedrich).
constexpr Componistgegevens componisttabel[] = {
//   key               name                          years        box     length
    {"onbekend",       "Onbekend",                   "onbekend",  "txt11",   98},
    {"bach",           "Johann Sebastian Bach",      "1685-1750", "txt3",  3140},
    {"bartok",         "Béla Bartók",                "1881-1945", "txt4",  1925},
    {"beethoven",      "Ludwig van Beethoven",       "1770-1827", "txt5",  3715},
    {"benoit",         "Peter Benoit",               "1834-1901", "txt6",  1372},
    {"berlioz",        "Hector Berlioz",             "1803-1869", "txt7",  4134},
    {"bernstein",      "Leonard Bernstein",          "1918-1990", "txt8",  1036},
    {"bizet",          "Georges Bizet",              "1838-1875", "txt9",  2097},
    {"borodin",        "Aleksandr Borodin",          "1833-1887", "txt10",  849},
    {"brahms",         "Johannes Brahms",            "1833-1897", "txt12", 3282},
    {"chopin",         "Frédéric Chopin",            "1810-1849", "txt17", 2660},
    {"debussy",        "Claude Debussy",             "1862-1918", "txt19", 2385},
    {"dukas",          "Paul Dukas",                 "1865-1935", "txt13",  837},
    {"dvorak",         "Antonín Dvorák",             "1841-1904", "txt20", 2343},
    {"faure",          "Gabriel Fauré",              "1845-1924", "txt18", 1777},
    {"gershwin",       "George Gershwin",            "1898-1937", "txt23", 2176},
    {"grieg",          "Edvard Grieg",               "1843-1907", "txt25", 2649},
    {"handel",         "Georg Friedrich Händel",     "1685-1759", "txt26", 2414},
    {"haydn",          "Joseph Haydn",               "1732-1809", "txt27", 3139},
    {"joplin",         "Scott Joplin",               "1868-1917", "txt14",  549},
    {"katchaturian",   "Aram Katchaturian",          "1903-1978", "txt28",  902},
    {"kodaly",         "Zoltán Kodály",              "1882-1967", "txt29", 2225},
    {"lehar",          "Franz Lehár",                "1870-1948", "txt15",  802},
    {"mahler",         "Gustav Mahler",              "1860-1911", "txt32", 2963},
    {"mendelssohn",    "Felix Mendelssohn",          "1809-1847", "txt33", 2184},
    {"moessorgsky",    "Modest Moessorgsky",         "1839-1881", "txt34", 2114},
    {"mozart",         "Wolfgang Amadeus Mozart",    "1756-1791", "txt35", 3842},
    {"offenbach",      "Jacques Offenbach",          "1819-1880", "txt36", 1554},
    {"orff",           "Carl Orff",                  "1895-1982", "txt37", 1876},
    {"prokofiev",      "Sergej Prokofiev",           "1891-1953", "txt40", 1451},
    {"rachmaninoff",   "Sergej Rachmaninoff",        "1873-1943", "txt43", 1993},
    {"ravel",          "Maurice Ravel",              "1875-1937", "txt44", 2244},
    {"rimskykorsakov", "Nikolaj Rimsky-Korsakov",    "1844-1908", "txt46", 1632},
    {"rodrigo",        "Joaquín Rodrigo",            "1901-1999", "txt16",  696},
    {"rossini",        "Gioachino Rossini",          "1792-1868", "txt47", 2592},
    {"saintsaens",     "Camille Saint-Saëns",        "1835-1921", "txt48", 1706},
    {"schubert",       "Franz Schubert",             "1797-1828", "txt50", 2951},
    {"schumann",       "Robert Schumann",            "1810-1856", "txt51", 2553},
    {"smetana",        "Bedrich Smetana",            "1824-1884", "txt53", 1672},
    {"straussj",       "Johann Strauss jr.",         "1825-1899", "txt55", 1413},
    {"straussr",       "Richard Strauss",            "1864-1949", "txt56", 1492},
    {"strawinsky",     "Igor Strawinsky",            "1882-1971", "txt57", 2832},
    {"tjaikowsky",     "Pjotr Iljitsj Tjaikowsky",   "1840-1893", "txt58", 2908},
    {"verdi",          "Giuseppe Verdi",             "1813-1901", "txt59", 2576},
    {"vivaldi",        "Antonio Vivaldi",            "1678-1741", "txt60", 1875},
    {"wagner",         "Richard Wagner",             "1813-1883", "txt61", 2968},
    {"weber",          "Carl Maria von Weber",       "1786-1826", "txt63", 3009},
};
// clang-format on

static_assert(std::size(knoptabel) == 46);
static_assert(std::size(stuktabel) == 97);
static_assert(std::size(componisttabel) == 47);
} // namespace

std::span<const Componistknop> Klassiekcatalogus::knoppen() {
    return knoptabel;
}
std::span<const Stukvermelding> Klassiekcatalogus::stukken() {
    return stuktabel;
}
std::span<const Componistgegevens> Klassiekcatalogus::componisten() {
    return componisttabel;
}

// The numbers are "1".."97", each once, so the first match is the only one.
std::optional<QString> Klassiekcatalogus::Geluidsbestand(const QString& nummer) {
    if (const Stukvermelding* stuk = zoekRij(stuktabel, &Stukvermelding::nummer, nummer))
        return QString::fromLatin1(stuk->geluid);
    return std::nullopt;
}

std::optional<QString> Klassiekcatalogus::Levensloopvak(const QString& nummer) {
    if (const Stukvermelding* stuk = zoekRij(stuktabel, &Stukvermelding::nummer, nummer))
        return QString::fromLatin1(stuk->levensloop);
    return std::nullopt;
}

const Componistgegevens* Klassiekcatalogus::componist(const QString& sleutel) {
    return zoekRij(componisttabel, &Componistgegevens::sleutel, sleutel);
}

const Componistknop* Klassiekcatalogus::knopVanComponist(int componistnummer) {
    const QString nummer = QString::number(componistnummer);
    for (const Componistknop& k : knoptabel)
        if (k.doel == Knopdoel::Componistscherm && nummer == QLatin1String(k.nummer))
            return &k;
    return nullptr;
}

QString Klassiekcatalogus::prentpad(const QString& sleutel) {
    return QStringLiteral("Beeld3/componisten/") + sleutel + QStringLiteral(".gif");
}

} // namespace tralalino
