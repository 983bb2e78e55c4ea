#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <set>
#include <utility>

// What a Standard MIDI File holds, as far as the checks of Geluid7 and of the program's
// soundfont need it.
struct Midibestand {
    int noten = 0;            // note-ons with a velocity above zero, all tracks together
    double seconden = 0;      // until the last note ends, tempo changes included
    double spoorseconden = 0; // until the end of the longest track: how long a player plays
    // (bank, program) of every program change, and of every channel that plays a note, as
    // FluidSynth takes them: channel 10 is the drum bank 128, other channels the bank of
    // their last controller 0; before a channel's first program change, program 0.
    std::set<std::pair<int, int>> klanken;
};

// Reads format 0 and 1 files with ticks per quarter note; on a fault returns nothing and
// puts the reason in *fout.
std::optional<Midibestand> leesMidi(const QByteArray& data, QString* fout);
