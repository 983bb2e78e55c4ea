#pragma once

#include "songs/Liedjeslijst.h"

#include <QString>
#include <span>

namespace tralalino {

// The eleven song lists and their 110 songs, fixed in the program and read-only.
class Liedjescatalogus {
public:
    static std::span<const Liedjeslijst> lijsten();

    // A list by its screen; null for any other screen name.
    static const Liedjeslijst* lijst(const QString& scherm);
    // A song by list screen and number, the number as text "1".."10"; null when none matches.
    static const Liedje* liedje(const QString& scherm, const QString& nummer);
    // The listening screen of a list screen ("" when it has none), and the list screen that a
    // listening screen serves ("" for any other name).
    static QString luisterscherm(const QString& lijstscherm);
    static QString lijstschermVan(const QString& luisterscherm);
    // The list screen that the song search opens by Lijstnummer "10".."16"; "" otherwise.
    static QString lijstschermMetNummer(const QString& lijstnummer);
};

} // namespace tralalino
