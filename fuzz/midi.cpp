// The MIDI check on any bytes. What it passes on must again pass the check unchanged: the
// synthesizer gets only whole files.
#include "sound/MidiBestand.h"

#include <cstdint>
#include <cstdlib>

using namespace tralalino;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
    const MidiBestand midi =
        leesMidi(QByteArray(reinterpret_cast<const char*>(data), qsizetype(grootte)));
    if (midi.bruikbaar) {
        const MidiBestand nogmaals = leesMidi(midi.data);
        if (!nogmaals.bruikbaar || !nogmaals.fout.isEmpty() || nogmaals.data != midi.data)
            std::abort();
    }
    return 0;
}
