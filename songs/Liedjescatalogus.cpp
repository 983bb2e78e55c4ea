#include "songs/Liedjescatalogus.h"

#include "base/Paden.h"
#include "songs/Liedjestabel.h"

#include <string_view>

namespace tralalino {

QString Liedjeslijst::geluidspad(int nummer) const {
    return WerkmapPad(QLatin1String(geluidsmap), QLatin1String(liedje(nummer).bestand));
}

QString Liedjeslijst::merkteken(int nummer) {
    return QStringLiteral("img%1").arg(nummer, 2, 10, QLatin1Char('0'));
}

namespace {

// The facts of a list; its songs and the folder of its direct tunes are in songs/liedjes.tabel.
struct Lijst {
    const char* scherm;
    const char* thema;
    const char* prent;
    const char* lijstnummer;
    const char* uitgangKnop;
    const char* uitgangDoel;
    const char* luisterscherm;
};

// clang-format off
constexpr Lijst lijstfeiten[] = {
//   screen           theme             background       no.   exit        exit to          listening screen
    {"frmSintkerst",  "Sint en kerst",  "sneeuw2.gif",   "10", "&Verder",  "frmSintkerst2", "frm3Luister"},
    {"frmSintkerst2", "Sint en kerst",  "ski.gif",       "11", "&Verder",  "frmSintkerst3", "frm3Luister2"},
    {"frmSintkerst3", "Sint en kerst",  "slede.gif",     "12", "&Sluiten", "frmMenu",       "frm3Luister3"},
    {"frmSintkerst4", "Sint en kerst",  "sneeuw.gif",    "13", "&Sluiten", "frmMenu",       ""},
    {"frmFeestspel",  "feest en spel",  "feest.gif",     "14", "&Sluiten", "frmMenu3",      "frm5Luister"},
    {"frmFeestspel2", "feest en spel",  "spel1.gif",     "15", "&Verder",  "frmFeestspel3", "frm5Luister2"},
    {"frmFeestspel3", "feest en spel",  "spel2.gif",     "16", "&Sluiten", "frmMenu3",      "frm5Luister3"},
    {"frmDeuntje1",   "leuke deuntjes", "fiets.gif",     "",   "&Verder",  "frmDeuntje2",   ""},
    {"frmDeuntje2",   "leuke deuntjes", "school.gif",    "",   "&Verder",  "frmDeuntje3",   ""},
    {"frmDeuntje3",   "leuke deuntjes", "schommel.gif",  "",   "&Verder",  "frmDeuntje4",   ""},
    {"frmDeuntje4",   "leuke deuntjes", "sneeuwpop.gif", "",   "&Sluiten", "frmMenu",       ""},
};
// clang-format on

constexpr bool gelijk(const char* a, const char* b) {
    return std::string_view(a) == std::string_view(b);
}

// The lists of the table and of the song table must be the same, in the same order.
constexpr bool lijstenKloppen() {
    if (std::size(lijstfeiten) != std::size(liedjestabel::lijsten))
        return false;
    for (std::size_t i = 0; i < std::size(lijstfeiten); ++i)
        if (!gelijk(lijstfeiten[i].scherm, liedjestabel::lijsten[i].scherm))
            return false;
    return true;
}
static_assert(lijstenKloppen(), "songs/liedjes.tabel names other lists than Liedjescatalogus.cpp");

constexpr auto maakTabel() {
    std::array<Liedjeslijst, std::size(lijstfeiten)> uit{};
    for (std::size_t i = 0; i < uit.size(); ++i) {
        const Lijst& f = lijstfeiten[i];
        const liedjestabel::Lijstliedjes& l = liedjestabel::lijsten[i];
        uit[i] = {.scherm = f.scherm,
                  .thema = f.thema,
                  .prent = f.prent,
                  .lijstnummer = f.lijstnummer,
                  .uitgangKnop = f.uitgangKnop,
                  .uitgangDoel = f.uitgangDoel,
                  .luisterscherm = f.luisterscherm,
                  .geluidsmap = l.geluidsmap,
                  .liedjes = l.liedjes};
    }
    return uit;
}
constexpr auto tabel = maakTabel();

} // namespace

std::span<const Liedjeslijst> Liedjescatalogus::lijsten() {
    return tabel;
}

const Liedjeslijst* Liedjescatalogus::lijst(const QString& scherm) {
    for (const Liedjeslijst& l : tabel)
        if (scherm == QLatin1String(l.scherm))
            return &l;
    return nullptr;
}

const Liedje* Liedjescatalogus::liedje(const QString& scherm, const QString& nummer) {
    const Liedjeslijst* l = lijst(scherm);
    if (!l)
        return nullptr;
    // Compared as text: "01" or " 1" is no song number.
    for (int n = 1; n <= 10; ++n)
        if (nummer == QString::number(n))
            return &l->liedje(n);
    return nullptr;
}

QString Liedjescatalogus::luisterscherm(const QString& lijstscherm) {
    const Liedjeslijst* l = lijst(lijstscherm);
    return l ? QLatin1String(l->luisterscherm) : QString();
}

QString Liedjescatalogus::lijstschermVan(const QString& luisterscherm) {
    if (luisterscherm.isEmpty())
        return {};
    for (const Liedjeslijst& l : tabel)
        if (luisterscherm == QLatin1String(l.luisterscherm))
            return QLatin1String(l.scherm);
    return {};
}

QString Liedjescatalogus::lijstschermMetNummer(const QString& lijstnummer) {
    if (lijstnummer.isEmpty())
        return {};
    for (const Liedjeslijst& l : tabel)
        if (lijstnummer == QLatin1String(l.lijstnummer))
            return QLatin1String(l.scherm);
    return {};
}

} // namespace tralalino
