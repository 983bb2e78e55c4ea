// The melody with its karaoke syllables and the accompaniment of a standard MIDI file, and the
// accompaniment written back.
#pragma once

#include "sound/MidiBestand.h"

#include <string>
#include <vector>

// Reads a whole standard MIDI file; throws std::runtime_error on anything else.
tralalino::MidiInhoud leesMidibestand(const std::string& pad);

// Seconds until the last event before the ends of the tracks: a rest at the end does not count.
double muziekSeconden(const tralalino::MidiInhoud& midi);

// One melody note with the syllable that starts on it (empty: no new syllable).
struct Noot {
    double begin = 0;
    double einde = 0;
    int toon = 60; // MIDI key number
    std::string lettergreep;
    bool nieuwWoord = false;
    bool nieuweRegel = false;
};

struct Melodie {
    std::vector<Noot> noten;
    int spoor = -1;
    int kanaal = -1;
};

// The melody is the first track with notes that carries lyric text; failing that, the first
// track with notes. Overlapping notes in it keep only the highest.
Melodie leesMelodie(const tralalino::MidiInhoud& midi);

// A channel event that sounds in the accompaniment, in seconds.
struct KlinkendeGebeurtenis {
    double tijd;
    QByteArray bytes;
};

// All channel events of the file except the notes of the melody track.
std::vector<KlinkendeGebeurtenis> begeleiding(const tralalino::MidiInhoud& midi,
                                              const Melodie& melodie);

// Writes a format-0 file at 120 beats a minute, the events already in seconds.
void schrijfBegeleiding(const std::string& pad, std::vector<KlinkendeGebeurtenis> gebeurtenissen);
