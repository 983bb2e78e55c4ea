#pragma once

// Only for the sources of sound/: FluidSynth's header stays out of every other file.

#include <atomic>
#include <cstdint>
#include <fluidsynth.h>
#include <memory>

namespace tralalino {

// One FluidSynth synthesizer, reverb and chorus at FluidSynth's defaults. Their tail cannot be
// emptied at a stop: after all sounds off, a system reset, or switching the effects off and on
// for a block, -35 to -56 dB stays for a second. So a stopped synthesizer rings out unheard
// (naklinken) while its player goes on with a clean one, and is clean again once silent.
struct Synthesizer {
    // Plays from soundfont (a Klankbank's, which all synthesizers share and which outlives
    // them); null: MIDI keeps its time but stays silent.
    static std::unique_ptr<Synthesizer> maak(fluid_sfont_t* soundfont);
    ~Synthesizer();

    fluid_settings_t* instellingen = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_sfont_t* soundfont = nullptr;
    // One per MIDI play, made at its first block and deleted at the block after its end, both
    // on the audio thread (see Speler.h).
    fluid_player_t* speler = nullptr;

    // Audio thread only.
    // Ends the sound of a play: from now on the synthesizer rings out. Returns the number of
    // this stop, for uitgeklonken.
    uint32_t stop() noexcept;
    // Renders a ringing synthesizer into kladblok (2 * frames floats) and throws it away; once
    // its tail has died away it is reset for the next play.
    void klinkNa(float* kladblok, int frames) noexcept;
    // Clean at once, whatever is left of the tail (when no clean synthesizer is at hand).
    void maakSchoon() noexcept;
    bool klinktNa() const { return m_klinktNa; }
    // How long it has been ringing out, in frames.
    long naklank() const { return m_naklank; }
    // After each block rendered: notes whether any voice is left.
    void telStemmen() noexcept;

    // Any thread: no voice sounded before stop number stop is left, so none reads the samples
    // of what played then (its voices are gone, not only silent).
    bool uitgeklonken(uint32_t stop) const noexcept {
        return int32_t(m_stilNa.load(std::memory_order_acquire) - stop) >= 0;
    }

private:
    uint32_t m_stops = 0;
    int m_legeBlokken = 0;
    // The last stop after which the synthesizer has rendered two blocks in a row without a
    // voice: FluidSynth lets go of a voice's sample in the block after the voice ends.
    std::atomic<uint32_t> m_stilNa{0};
    bool m_klinktNa = false;
    long m_naklank = 0;
    int m_stilleFrames = 0;
};

} // namespace tralalino
