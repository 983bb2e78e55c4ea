#include "sound/Synthesizer.h"

#include "sound/Draadrol.h"

#include <algorithm>
#include <cmath>

namespace tralalino {

namespace {
constexpr int Samplerate = 44100;
// A tail is gone below -100 dB (the reverb settles near -160 dB, never at zero) for 50 ms;
// at the latest after 5 s.
constexpr float Stil = 1e-5f;
constexpr int StilLang = Samplerate / 20;
constexpr long HoogstensNaklank = 5L * Samplerate;
} // namespace

std::unique_ptr<Synthesizer> Synthesizer::maak(fluid_sfont_t* soundfont) {
    auto s = std::make_unique<Synthesizer>();
    s->instellingen = new_fluid_settings();
    fluid_settings_setnum(s->instellingen, "synth.sample-rate", Samplerate);
    // Songs and compositions peak at 0.15-0.6 with FluidR3_GM: loud enough beside the sung MP3
    // versions (about 0.9), with room for two players at once.
    fluid_settings_setnum(s->instellingen, "synth.gain", 0.6);
    // The Klankbank loads the samples before a file plays, never at a program change here.
    fluid_settings_setint(s->instellingen, "synth.dynamic-sample-loading", 0);
    fluid_settings_setint(s->instellingen, "synth.cpu-cores", 1);
    // Half FluidSynth's 256 voices: each costs about 8 KiB in each of the three synthesizers,
    // and the fullest of the program's compositions sounds at most 76 at once; above 128 the
    // softest, mostly released ones would give way.
    fluid_settings_setint(s->instellingen, "synth.polyphony", 128);
    fluid_settings_setstr(s->instellingen, "player.timing-source", "sample");
    s->synth = new_fluid_synth(s->instellingen);
    if (!s->synth)
        return s;
    // The soundfont holds no state of the synthesizer that uses it; the counts it keeps are
    // touched only on the audio thread, where all synthesizers render.
    if (soundfont && fluid_synth_add_sfont(s->synth, soundfont) != FLUID_FAILED)
        s->soundfont = soundfont;
    return s;
}

Synthesizer::~Synthesizer() {
    if (speler)
        delete_fluid_player(speler);
    if (synth) {
        // The soundfont is taken off first, so that this synthesizer does not free it.
        if (soundfont)
            fluid_synth_remove_sfont(synth, soundfont);
        delete_fluid_synth(synth);
    }
    if (instellingen)
        delete_fluid_settings(instellingen);
}

uint32_t Synthesizer::stop() noexcept {
    ++m_stops;
    m_legeBlokken = 0;
    if (!synth)
        return m_stops;
    fluid_synth_all_sounds_off(synth, -1);
    m_klinktNa = true;
    m_naklank = 0;
    m_stilleFrames = 0;
    return m_stops;
}

void Synthesizer::telStemmen() noexcept {
    if (fluid_synth_get_active_voice_count(synth) > 0) {
        m_legeBlokken = 0;
        return;
    }
    if (++m_legeBlokken >= 2 && m_stilNa.load(std::memory_order_relaxed) != m_stops)
        m_stilNa.store(m_stops, std::memory_order_release);
}

void Synthesizer::klinkNa(float* kladblok, int frames) noexcept {
    if (!m_klinktNa)
        return;
    Q_ASSERT(draadrol::opAudiokant());
    fluid_synth_write_float(synth, frames, kladblok, 0, 2, kladblok, 1, 2);
    telStemmen();
    float piek = 0;
    for (int i = 0; i < 2 * frames; ++i)
        piek = std::max(piek, std::fabs(kladblok[i]));
    m_naklank += frames;
    m_stilleFrames = piek < Stil ? m_stilleFrames + frames : 0;
    if ((m_stilleFrames >= StilLang && fluid_synth_get_active_voice_count(synth) == 0) ||
        m_naklank >= HoogstensNaklank)
        maakSchoon();
}

void Synthesizer::maakSchoon() noexcept {
    if (synth)
        // Programs and controllers back for the next file.
        fluid_synth_system_reset(synth);
    m_klinktNa = false;
}

} // namespace tralalino
