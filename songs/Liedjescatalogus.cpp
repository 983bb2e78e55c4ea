/*
 * Answers questions about the song lists by searching one fixed table. Results are pointers into
 * that table or strings built from its rows, so callers own nothing and must not free anything. A
 * failed search gives null or an empty string.
 */
#include "songs/Liedjescatalogus.h"

#include "base/Opzoeken.h"
#include "base/Paden.h"
#include "songs/Liedjestabel.h"

#include <algorithm>

namespace tralalino {

bool Liedjeslijst::heeftDirecteLiedjes() const {
    // One direct-play song is enough; a list may mix both kinds.
    return std::ranges::any_of(liedjes, &Liedje::speeltDirect);
}

// Only for a direct-play song: a listening song has no bestand to build the path from.
QString Liedjeslijst::geluidspad(int nummer) const {
    return WerkmapPad(QLatin1String(geluidsmap), QLatin1String(liedje(nummer).bestand));
}

QString Liedjeslijst::merkteken(int nummer) {
    // Padded with a zero to two digits: 7 gives "img07", 10 gives "img10".
    return QStringLiteral("img%1").arg(nummer, 2, 10, QLatin1Char('0'));
}

// The lists are written by songs/maakliedjes.py from songs/lijsten.tabel and their songs from
// songs/liedjes.tabel.
std::span<const Liedjeslijst> Liedjescatalogus::lijsten() {
    return liedjestabel::lijsten;
}

const Liedjeslijst* Liedjescatalogus::lijst(const QString& scherm) {
    return zoekRij(lijsten(), &Liedjeslijst::scherm, scherm);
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
    // An unknown screen and a list without a listening screen both give an empty string.
    return l ? QLatin1String(l->luisterscherm) : QString();
}

QString Liedjescatalogus::lijstschermVan(const QString& luisterscherm) {
    if (luisterscherm.isEmpty()) // the lists without one have ""
        return {};
    const Liedjeslijst* l = zoekRij(lijsten(), &Liedjeslijst::luisterscherm, luisterscherm);
    return l ? QLatin1String(l->scherm) : QString();
}

QString Liedjescatalogus::lijstschermMetNummer(const QString& lijstnummer) {
    // Lists that the search does not open hold "" here, so an empty number must not reach the
    // lookup.
    if (lijstnummer.isEmpty())
        return {};
    const Liedjeslijst* l = zoekRij(lijsten(), &Liedjeslijst::lijstnummer, lijstnummer);
    return l ? QLatin1String(l->scherm) : QString();
}

} // namespace tralalino
