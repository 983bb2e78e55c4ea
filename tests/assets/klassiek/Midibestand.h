#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// What a Standard MIDI File holds, as far as the checks of Geluid7 need it.
struct Midibestand {
    int noten = 0;            // note-ons with a velocity above zero, all tracks together
    double seconden = 0;      // until the last note ends, tempo changes included
    double spoorseconden = 0; // until the end of the longest track: how long a player plays
};

// Reads format 0 and 1 files with ticks per quarter note; on a fault returns nothing and
// puts the reason in *fout.
std::optional<Midibestand> leesMidi(const QByteArray& data, QString* fout);
