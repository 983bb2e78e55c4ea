#pragma once

// Standard MIDI files: the one reader and the one writer of the program, its content tools and
// its tests. Qt Core only.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tralalino {

// A standard MIDI file checked before it goes to the synthesizer, which refuses a whole file
// for one broken track. A file cut short is mended: each track ends at its last whole event.
struct MidiBestand {
    bool bruikbaar = false; // there is something to play
    QString fout;           // empty when the file is whole, else what is wrong with it
    QByteArray data;        // the file as it goes to the synthesizer
    // Empty for a whole file of format 0 or 1 with ticks per quarter note, a six-byte header,
    // only track chunks and each track ended by its end-of-track event; else what is not so.
    // A synthesizer plays such a file all the same; what reads it event by event does not.
    QString afwijking;
};

MidiBestand leesMidi(const QByteArray& bestand);

// FluidSynth's player refuses a file with more tracks than this (its MAX_NUMBER_OF_TRACKS).
inline constexpr int MeesteSporen = 128;

// The sounds a file plays, (bank, program) as FluidSynth selects them, each once: those of
// its program changes and of each channel that plays a note, the events of all tracks taken
// in the order of their ticks. Channel 10 plays the drum bank, 128; another channel the bank
// of its last controller 0, taken at its next program change; before a channel's first
// program change, program 0. For a file that leesMidi finds usable.
QList<std::pair<int, int>> klanken(const QByteArray& bestand);

// One event at its tick from the start of its track, as it stands in the file after its delta
// time, with the status byte always written out: a channel event (status, data), a meta event
// (0xFF, type, length, data) or a system exclusive one (0xF0 or 0xF7, length, data).
struct MidiGebeurtenis {
    quint64 tik = 0;
    QByteArray bytes;

    quint8 status() const { return bytes.isEmpty() ? 0 : quint8(bytes[0]); }
    bool isKanaal() const { return status() >= 0x80 && status() < 0xf0; }
    int kanaal() const { return status() & 0x0f; }                        // 0 to 15
    int toon() const { return bytes.size() > 1 ? quint8(bytes[1]) : -1; } // key of a note event
    bool isNootAan() const; // a note-on with a velocity above zero
    bool isNootUit() const; // a note-off, or a note-on with velocity zero
    int metaSoort() const;  // the type of a meta event, else -1
    QByteArray metaData() const;
};

struct MidiSpoor {
    QList<MidiGebeurtenis> gebeurtenissen; // the last is the end-of-track event
};

// A whole standard MIDI file, event by event, with its tempo map.
struct MidiInhoud {
    int formaat = 0;
    int deling = 480; // ticks per quarter note
    QList<MidiSpoor> sporen;

    // Seconds from the start to a tick, through every tempo change in any track (120 beats a
    // minute until the first).
    double seconden(quint64 tik) const;
    // Where the longest track ends: how long a player plays.
    quint64 laatsteTik() const;
    // The tick of the last note-on or note-off: where the music ends.
    quint64 laatsteNoot() const;
    int noten() const; // note-ons with a velocity, in all tracks

    struct Tempo {
        quint64 tik;
        double seconden; // at tik
        quint32 microPerKwart;
    };
    QList<Tempo> tempi = {{0, 0.0, 500000}}; // from tick 0, rising
};

// Reads a file that leesMidi finds whole and without afwijking; else nothing, and *fout says why.
std::optional<MidiInhoud> leesMidiInhoud(const QByteArray& bestand, QString* fout);

// A format 0 file: the events in the order of their ticks (at one tick in the order given),
// then the end of the track, unless the last event already ends it.
QByteArray schrijfMidi(QList<MidiGebeurtenis> gebeurtenissen, int deling);

} // namespace tralalino
