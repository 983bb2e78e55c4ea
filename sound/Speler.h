#pragma once

#include "sound/MediaSpeler.h"

#include <QString>
#include <atomic>
#include <cstdint>

namespace tralalino {

// One player: a synthesizer of its own for MIDI, a decoder for MP3. The user-interface side
// (setFile, play, stop, playState) prepares each play off the audio thread and hands it over
// through a mailbox; the audio side (render) takes it from there and never waits, reads a file
// or allocates while a file plays. A file that reaches its end reports 0 and stays silent.
class Speler : public MediaSpeler {
public:
    static constexpr int Samplerate = 44100;

    explicit Speler(QString naam);
    ~Speler() override; // only when render can no longer run
    Speler(const Speler&) = delete;
    Speler& operator=(const Speler&) = delete;

    void setFile(const QString& pad) override;
    void play() override;
    void stop() override;
    int playState() const override;

    const QString& naam() const { return naam_; }

    // Off the audio thread, once: makes the synthesizer with the soundfont (none: MIDI files
    // keep their time but stay silent). A play that waits for it starts as soon as it is there.
    bool maakSynthesizer(const QString& soundfont); // false: no soundfont loaded
    // The same, with the soundfont that `ander` has loaded: its instruments are not read a
    // second time (11 MiB for FluidR3_GM). `ander` renders on the same thread and outlives this
    // player.
    bool maakSynthesizer(const Speler& ander);

    // Audio thread: adds the next frames (interleaved stereo float) to uit. kladblok holds at
    // least 2 * frames floats.
    void render(float* uit, int frames, float* kladblok) noexcept;

    struct Bron;
    struct Midi;

private:
    bool zetSynthesizer(const QString& soundfont, const Speler* ander);
    void ruimOp();
    void post(Bron* opdracht);
    void beeindig(float* kladblok) noexcept;
    void renderMidi(float* uit, int frames, float* kladblok) noexcept;
    void renderMp3(float* uit, int frames, float* kladblok) noexcept;
    void einde(float* kladblok) noexcept;

    const QString naam_;
    QString bestand_;
    bool nieuwBestand_ = true;
    uint32_t generatie_ = 0; // UI side count of plays and stops

    // Generation << 8 | state: the audio side reports an end only for the play it was given.
    std::atomic<uint32_t> toestand_{0};
    std::atomic<Bron*> postbus_{nullptr}; // UI -> audio: the next play, or the stop sign
    std::atomic<Bron*> terug_{nullptr};   // audio -> UI: finished plays, freed by the UI
    std::atomic<Midi*> midi_{nullptr};    // published once the synthesizer exists

    // Audio side only.
    Bron* huidig_ = nullptr;
    bool midiGestart_ = false;
    int framesNaLaatsteTik_ = 0;
    int stilleFrames_ = 0;
};

} // namespace tralalino
