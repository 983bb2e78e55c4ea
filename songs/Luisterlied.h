#pragma once

#include <QSize>
#include <QString>
#include <optional>
#include <span>

namespace tralalino {

// A sound file of a listening song: a folder under the current directory and a file name.
struct Geluidsbestand {
    QString map;
    QString bestand;

    QString pad() const; // under the current directory at the moment of the call
    bool operator==(const Geluidsbestand&) const = default;
};

// A song heard on a listening screen, a row of songs/liedjes.tabel. Every file name follows
// from the song's stem S: the picture S.gif, the sheet music S2.gif, the short tune S.mid, the
// long tune S2.mid and the sung version S.mp3.
struct Luisterlied {
    const char* lijstscherm; // the list screen whose title chooses it
    int nummer;              // 1..10 on that list
    const char* titel;       // shown in lblTitel, exactly, UTF-8
    const char* stam;
    bool heeftNotenblad;
    const char* gewoonMap; // the folder of the short tune; nullptr for none
    const char* extraMap;  // the folder of the long tune; nullptr for none
    bool heeftGezongen;
    QSize prentvak; // the picture's box on the listening screen, in twips

    bool heeftGewoon() const { return gewoonMap != nullptr; }
    bool heeftExtra() const { return extraMap != nullptr; }

    QString titelTekst() const { return QString::fromUtf8(titel); }
    QString prent() const; // in Beeld4
    std::optional<QString> notenblad() const;
    std::optional<Geluidsbestand> gewoon() const;
    std::optional<Geluidsbestand> extra() const;
    std::optional<Geluidsbestand> gezongen() const;

    // The lyrics, built into the program: CR LF line ends, an empty line between stanzas.
    // Empty (and one line on standard error) when they are missing.
    QString tekst() const;
    bool heeftTekst() const;
    // Music means a tune, short or long.
    bool heeftMuziek() const { return heeftGewoon() || heeftExtra(); }

    static std::span<const Luisterlied> alle();
    // By list screen and number as text "1".."10"; null when none matches.
    static const Luisterlied* zoek(const QString& lijstscherm, const QString& nummer);
};

} // namespace tralalino
