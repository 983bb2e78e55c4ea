// The MIDI reader on any bytes. What the check passes on must again pass it unchanged: the
// synthesizer gets only whole files. What is read event by event must come back the same
// through the writer.
#include "sound/MidiBestand.h"

#include <cstdint>
#include <cstdlib>

using namespace tralalino;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
    const QByteArray bestand(reinterpret_cast<const char*>(data), qsizetype(grootte));
    const MidiBestand midi = leesMidi(bestand);
    if (midi.bruikbaar) {
        const MidiBestand nogmaals = leesMidi(midi.data);
        if (!nogmaals.bruikbaar || !nogmaals.fout.isEmpty() || nogmaals.data != midi.data)
            std::abort();
    }
    QString fout;
    const auto inhoud = leesMidiInhoud(bestand, &fout);
    if (inhoud.has_value() != (midi.fout.isEmpty() && midi.afwijking.isEmpty()))
        std::abort();
    if (inhoud) {
        (void)inhoud->seconden(inhoud->laatsteTik());
        const auto& eerste = inhoud->sporen.front().gebeurtenissen;
        const auto terug = leesMidiInhoud(schrijfMidi(eerste, inhoud->deling), &fout);
        if (!terug || terug->sporen.size() != 1 ||
            terug->sporen.front().gebeurtenissen.size() != eerste.size())
            std::abort();
        for (qsizetype i = 0; i < eerste.size(); ++i)
            if (terug->sporen.front().gebeurtenissen[i].tik != eerste[i].tik ||
                terug->sporen.front().gebeurtenissen[i].bytes != eerste[i].bytes)
                std::abort();
    }
    return 0;
}
