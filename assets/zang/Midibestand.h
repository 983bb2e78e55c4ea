// Standard MIDI files: read the melody with its karaoke syllables, write an accompaniment.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct MidiGebeurtenis {
    uint32_t tick = 0;
    std::vector<uint8_t> bytes; // status byte and data; meta events start with 0xFF, type
    bool isMeta() const { return !bytes.empty() && bytes[0] == 0xFF; }
    int metaType() const { return isMeta() && bytes.size() > 1 ? bytes[1] : -1; }
    std::string metaTekst() const;
};

struct MidiSpoor {
    std::vector<MidiGebeurtenis> gebeurtenissen;
};

class Midibestand {
public:
    // Throws std::runtime_error on a file that is not a standard MIDI file.
    static Midibestand lees(const std::string& pad);

    int divisie = 480;
    std::vector<MidiSpoor> sporen;

    // Seconds from the start, through every tempo change in any track.
    double seconden(uint32_t tick) const;
    uint32_t laatsteTick() const;

private:
    struct Tempo {
        uint32_t tick;
        double secondenOpTick;
        uint32_t microPerKwart;
    };
    std::vector<Tempo> tempi;
    void maakTempokaart();
};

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
Melodie leesMelodie(const Midibestand& midi);

// A note event that sounds in the accompaniment, in seconds.
struct KlinkendeGebeurtenis {
    double tijd;
    std::vector<uint8_t> bytes;
};

// All channel events of the file except the notes of the melody track.
std::vector<KlinkendeGebeurtenis> begeleiding(const Midibestand& midi, const Melodie& melodie);

// Writes a format-0 file at a fixed tempo, the events already in seconds.
void schrijfMidi(const std::string& pad, std::vector<KlinkendeGebeurtenis> gebeurtenissen);
