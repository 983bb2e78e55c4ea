#pragma once

#include <QByteArray>
#include <QString>

namespace tralalino {

// A standard MIDI file checked before it goes to the synthesizer, which refuses a whole file
// for one broken track. A file cut short is mended: each track ends at its last whole event.
struct MidiBestand {
    bool bruikbaar = false; // there is something to play
    QString fout;           // empty when the file is whole, else what is wrong with it
    QByteArray data;        // the file as it goes to the synthesizer
};

MidiBestand leesMidi(const QByteArray& bestand);

} // namespace tralalino
