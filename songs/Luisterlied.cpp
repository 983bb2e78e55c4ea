#include "songs/Luisterlied.h"

#include "shell/Logboek.h"
#include "sound/Paden.h"

#include <QFile>

namespace tralalino {

QString Geluidsbestand::pad() const {
    return WerkmapPad(map, bestand);
}

namespace {

constexpr bool ja = true;
constexpr bool nee = false;

// clang-format off
constexpr Luisterlied tabel[] = {
//   list             no. title                                      stem               sheet gewoon extra gezongen
    {"frmSintkerst",   1, "Sinterklaasje, bonne, bonne, bonne.",     "bonne",           ja,   ja,   ja,   ja},
    {"frmSintkerst",   2, "Sinterklaas kapoentje.",                  "kapoentje",       ja,   ja,   ja,   ja},
    {"frmSintkerst",   3, "Zoetjes gaan de paardenvoetjes.",         "paardenvoetjes",  ja,   nee,  ja,   ja},
    {"frmSintkerst",   4, "Sinterklaasje kom maar binnen.",          "kombinnen",       ja,   ja,   ja,   ja},
    {"frmSintkerst",   5, "De zak van Sinterklaas.",                 "zaksint",         ja,   ja,   ja,   ja},
    {"frmSintkerst",   6, "Dag Sinterklaasje.",                      "dagsint",         ja,   ja,   ja,   ja},
    {"frmSintkerst",   7, "Daar wordt aan de deur geklopt.",         "deurgeklopt",     ja,   ja,   ja,   ja},
    {"frmSintkerst",   8, "O, kom er eens kijken.",                  "komkijken",       nee,  ja,   ja,   ja},
    {"frmSintkerst",   9, "Zie ginds komt de stoomboot.",            "stoomboot",       nee,  ja,   ja,   nee},
    {"frmSintkerst",  10, "Jongens, heb je 't al vernomen ?",        "jongens",         nee,  ja,   ja,   nee},

    {"frmSintkerst2",  1, "Zie, de maan schijnt door de bomen.",     "maanbomen",       nee,  ja,   ja,   nee},
    {"frmSintkerst2",  2, "Hoor wie klopt daar kind'ren.",           "kloptdaar",       nee,  ja,   ja,   nee},
    {"frmSintkerst2",  3, "Sinterklaas, die goeie heer.",            "goedeheer",       nee,  ja,   ja,   nee},
    {"frmSintkerst2",  4, "Wie komt er alle jaren ?",                "komtjaren",       nee,  ja,   ja,   nee},
    {"frmSintkerst2",  5, "Sinterklaas is jarig.",                   "jarig",           nee,  nee,  ja,   nee},
    {"frmSintkerst2",  6, "Sinterklaas komt aangereden.",            "aangereden",      nee,  ja,   ja,   nee},
    {"frmSintkerst2",  7, "Het paard van Sinterklaas is ziek.",      "paardziek",       nee,  nee,  ja,   nee},
    {"frmSintkerst2",  8, "Sinterklaas op zijn witte paard.",        "witpaard",        nee,  nee,  ja,   nee},
    {"frmSintkerst2",  9, "Op de hoge, hoge daken.",                 "hogedaken",       nee,  nee,  ja,   nee},
    {"frmSintkerst2", 10, "Hij komt, hij komt.",                     "hijkomt",         nee,  nee,  ja,   nee},

    {"frmSintkerst3",  1, "Hoor de wind waait door de bomen.",       "windbomen",       nee,  ja,   ja,   nee},
    {"frmSintkerst3",  2, "Zwarte Piet ging uit fietsen.",           "fietsen",         nee,  ja,   ja,   nee},
    {"frmSintkerst3",  3, "Zwarte Piet, wiede wiede wiet.",          "wiedewiet",       nee,  ja,   nee,  nee},
    {"frmSintkerst3",  4, "Sinterklaas, goed heilig man.",           "heilig",          nee,  ja,   nee,  nee},

    {"frmFeestspel",   1, "Er is er één jarig.",                     "eenjarig",        ja,   nee,  nee,  ja},
    {"frmFeestspel",   2, "Bim bam beieren.",                        "bimbam",          ja,   nee,  nee,  ja},
    {"frmFeestspel",   3, "Driekoningen, driekoningen.",             "3koningen",       ja,   nee,  nee,  ja},
    {"frmFeestspel",   4, "Lang zal hij leven.",                     "langleven",       ja,   nee,  ja,   ja},
    {"frmFeestspel",   5, "Nieuwjaarke zoete.",                      "nieuwjaarke",     ja,   nee,  nee,  ja},

    {"frmFeestspel2",  1, "Zakdoekje leggen.",                       "zakdoekje",       ja,   ja,   ja,   ja},
    {"frmFeestspel2",  2, "Schipper, mag ik overvaren ?",            "schipper",        ja,   nee,  ja,   ja},
    {"frmFeestspel2",  3, "Jan Huygen in de ton.",                   "huigen",          ja,   nee,  nee,  ja},
    {"frmFeestspel2",  4, "Arabine Koeterine.",                      "arabine",         ja,   nee,  nee,  ja},
    {"frmFeestspel2",  5, "Ik stond laatst voor een poppenkraam.",   "poppenkraam",     ja,   nee,  nee,  ja},
    {"frmFeestspel2",  6, "Hinkel de pinkel.",                       "hinkel",          ja,   nee,  nee,  ja},
    {"frmFeestspel2",  7, "Mijn één been staat.",                    "mijnbeen",        ja,   nee,  nee,  ja},
    {"frmFeestspel2",  8, "Mooi Ietje.",                             "mooiietje",       ja,   nee,  nee,  ja},
    {"frmFeestspel2",  9, "Ik heb een roosje in mijn hand.",         "rooshand",        ja,   nee,  nee,  ja},
    {"frmFeestspel2", 10, "k Heb de zon zien zakken in de zee.",     "zonzakken",       ja,   nee,  nee,  ja},

    {"frmFeestspel3",  1, "Antoinette heeft de bal.",                "antoinette",      ja,   nee,  nee,  ja},
    {"frmFeestspel3",  2, "Groen grasje.",                           "groengrasje",     ja,   nee,  nee,  ja},
    {"frmFeestspel3",  3, "O, wat zijn wij heden blij.",             "hedenblij",       ja,   nee,  nee,  ja},
    {"frmFeestspel3",  4, "Iene miene mutte.",                       "ienemiene",       ja,   nee,  nee,  ja},
    {"frmFeestspel3",  5, "Juju paardje.",                           "jujupaardje",     ja,   nee,  nee,  ja},
};
// clang-format on

// The Sinterklaas lists keep their tunes in Geluid5; the feest and spel lists their short tune
// beside the background music in Geluid and their long tunes in Geluid2.
bool isSintkerst(const Luisterlied& l) {
    return QByteArray(l.lijstscherm).startsWith("frmSintkerst");
}

QString stamMet(const Luisterlied& l, const char* staart) {
    return QLatin1String(l.stam) + QLatin1String(staart);
}

} // namespace

QString Luisterlied::prent() const {
    return stamMet(*this, ".gif");
}

std::optional<QString> Luisterlied::notenblad() const {
    if (!heeftNotenblad)
        return std::nullopt;
    return stamMet(*this, "2.gif");
}

std::optional<Geluidsbestand> Luisterlied::gewoon() const {
    if (!heeftGewoon)
        return std::nullopt;
    return Geluidsbestand{isSintkerst(*this) ? QStringLiteral("Geluid5") : QStringLiteral("Geluid"),
                          stamMet(*this, ".mid")};
}

std::optional<Geluidsbestand> Luisterlied::extra() const {
    if (!heeftExtra)
        return std::nullopt;
    return Geluidsbestand{isSintkerst(*this) ? QStringLiteral("Geluid5")
                                             : QStringLiteral("Geluid2"),
                          stamMet(*this, "2.mid")};
}

std::optional<Geluidsbestand> Luisterlied::gezongen() const {
    if (!heeftGezongen)
        return std::nullopt;
    return Geluidsbestand{QStringLiteral("Geluid3"), stamMet(*this, ".mp3")};
}

QString Luisterlied::tekst() const {
    QFile f(QStringLiteral(":/liedteksten/") + stamMet(*this, ".txt"));
    if (!f.open(QIODevice::ReadOnly)) {
        qCWarning(lcSongs).noquote() << QStringLiteral("liedtekst ontbreekt: ") + f.fileName();
        return {};
    }
    return QString::fromUtf8(f.readAll());
}

bool Luisterlied::heeftTekst() const {
    return QFile::exists(QStringLiteral(":/liedteksten/") + stamMet(*this, ".txt"));
}

std::span<const Luisterlied> Luisterlied::alle() {
    return tabel;
}

const Luisterlied* Luisterlied::zoek(const QString& lijstscherm, const QString& nummer) {
    for (const Luisterlied& l : tabel)
        if (lijstscherm == QLatin1String(l.lijstscherm) && nummer == QString::number(l.nummer))
            return &l;
    return nullptr;
}

} // namespace tralalino
