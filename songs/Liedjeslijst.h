#pragma once

#include <QString>
#include <array>

namespace tralalino {

struct Luisterlied;

// One title of a song list. A listening song is heard on the list's listening screen and has
// its record there. A direct-play song names its MIDI file; the folder is the list's.
struct Liedje {
    const char* titel;              // the caption of lbl01..lbl10, exactly, UTF-8
    const char* bestand;            // direct play: the MIDI file; nullptr for a listening song
    const Luisterlied* luisterlied; // a listening song's record; nullptr for direct play

    QString caption() const { return QString::fromUtf8(titel); }
    bool speeltDirect() const { return bestand != nullptr; }
};

// One song list screen with its ten songs, numbered 1 to 10: a row of songs/lijsten.tabel with
// its songs from songs/liedjes.tabel.
struct Liedjeslijst {
    const char* scherm;        // the list screen
    const char* thema;         // the main-menu theme
    const char* prent;         // background picture in Beeld3
    const char* lijstnummer;   // "10".."16" for the lists the song search opens; "" for none
    const char* deel;          // the part the song search names for its songs; "" for none
    const char* uitgangKnop;   // "&Verder" or "&Sluiten"
    const char* uitgangDoel;   // the screen that button opens
    const char* luisterscherm; // the listening screen of its listening songs; "" for none
    const char* geluidsmap;    // the folder of its direct-play songs; "" for none
    std::array<Liedje, 10> liedjes;

    // Song 1..10; the numbers are compared as text elsewhere, this is the table index.
    const Liedje& liedje(int nummer) const { return liedjes[std::size_t(nummer - 1)]; }
    bool heeftDirecteLiedjes() const;
    // The path of a direct-play song's MIDI file under the current directory.
    QString geluidspad(int nummer) const;
    // The marker picture of a direct-play song: "img" and the number in two digits.
    static QString merkteken(int nummer);
};

} // namespace tralalino
