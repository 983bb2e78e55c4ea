#pragma once

#include "sound/MediaSpeler.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace tralalino {

class Klankbank;
struct Synthesizer;
class Tijdrekker;
class Wekker;

// One player: a synthesizer for MIDI, a decoder for MP3. The user-interface side
// (setFile, play, stop, playState) prepares each play off the audio thread and hands it over
// through a mailbox; the audio side (render) takes it from there and never waits or reads a
// file. It allocates at two moments of a MIDI play only: its first block makes FluidSynth's
// player for it, and the block after its end or stop deletes that (see renderMidi); an MP3 play
// allocates nothing there.
//
// The presets that a MIDI file plays load on the player's loader thread as soon as the file is
// handed over (setFile, bereidVoor). A play whose presets are in goes straight to the mailbox;
// one whose presets still load goes there from the loader thread once they are in: the
// user-interface side never waits for the samples, and the audio side never starts a play
// without them. A play holds its presets until the synthesizer that sounded it has rung out,
// the player those of its set file and of the files of its last bereidVoor.
// A file that reaches its end reports 0 and stays silent.
class Speler : public MediaSpeler {
public:
    static constexpr int Samplerate = 44100;

    // wekker: woken at every play, so that a closed output device opens again. klankbank:
    // loads the presets of each MIDI file handed over, on the loader thread.
    explicit Speler(QString naam, Wekker* wekker = nullptr, Klankbank* klankbank = nullptr);
    ~Speler() override; // only when render can no longer run; waits for a load under way
    Speler(const Speler&) = delete;
    Speler& operator=(const Speler&) = delete;

    void setFile(const QString& pad) override;
    void bereidVoor(const QStringList& paden) override;
    void play() override;
    void stop() override;
    int playState() const override;
    double positie() const override;
    void zetTempo(int procent) override;
    int tempo() const override;

    const QString& naam() const { return m_naam; }

    // Off the audio thread, once: the synthesizer to play MIDI on, and the spare that the
    // players share. A play that waits for them starts as soon as they are there. At a MIDI
    // play whose synthesizer still rings out after a stop, the player swaps it for the spare
    // if that one is clean. The owner keeps both alive until render can no longer run.
    void gebruik(Synthesizer* eigen, std::atomic<Synthesizer*>* reserve);

    // Audio thread: adds the next frames (interleaved stereo float) to uit. kladblok holds at
    // least 2 * frames floats.
    void render(float* uit, int frames, float* kladblok) noexcept;
    // Audio thread, or while render cannot run: whether the player needs the device, because
    // a play is current or waits in the mailbox, or its synthesizer rings out.
    bool klinkt() const noexcept;

    // Any thread but the audio thread: whether a play waits for its presets; whether a file
    // handed over (setFile, bereidVoor) still loads its presets; and, for tests and
    // measurements that render by hand, waiting until neither.
    bool laadtKlanken() const noexcept { return m_laadt.load(); }
    bool bereidtVoor() const noexcept { return m_bereidt.load(); }
    void wachtOpKlanken();
    // Any thread but the audio thread, without waiting: lets go of the presets of the plays
    // whose synthesizers have rung out.
    void ruimOp();

    struct Bron;
    struct Voorbereid;

private:
    void startLader(); // with m_laadSlot held
    void post(Bron* opdracht);
    void laadVerder(); // the loader thread
    void beeindig() noexcept;
    void renderMidi(float* uit, int frames, float* kladblok) noexcept;
    void renderMp3(float* uit, int frames, float* kladblok) noexcept;
    // Decodes up to frames of the current MP3 into uit; returns how many.
    int decodeer(float* uit, int frames) noexcept;
    void einde() noexcept;
    Synthesizer* schoneSynthesizer() noexcept;

    const QString m_naam;
    Wekker* const m_wekker;
    Klankbank* const m_klankbank;
    QString m_bestand;
    bool m_nieuwBestand = true;
    uint32_t m_generatie = 0; // UI side count of plays and stops, changed under m_laadSlot

    // The loader thread and the plays that wait for it. The slot is held only to hand a play
    // over, never during a load.
    std::mutex m_laadSlot;
    std::condition_variable m_laadSein;
    Bron* m_teLaden = nullptr; // the next play to load; a newer play or a stop replaces it
    bool m_laadBezig = false;
    bool m_bereidBezig = false; // loading the presets of a file handed over
    bool m_ophouden = false;
    std::atomic<bool> m_laadt{false};   // m_teLaden or m_laadBezig, for klinkt
    std::atomic<bool> m_bereidt{false}; // a file handed over still loads
    std::unique_ptr<Voorbereid> m_voorbereid;
    QString m_voorbereidBestand; // the last file setFile handed to the loader thread
    std::thread m_lader;

    // Finished plays whose synthesizers still ring out: they hold their presets until then.
    std::mutex m_naklankSlot;
    std::vector<Bron*> m_naklinkend;

    // A generation and a state (pakToestand in Speler.cpp): the audio side reports an end only
    // for the play it was given.
    std::atomic<uint32_t> m_toestand{0};
    // A generation and how far that play has come in the file, in hundredths of a frame
    // (frames heard times the tempo in percent), written by the audio side (pakGehoord).
    std::atomic<uint64_t> m_gehoord{0};
    std::atomic<int> m_tempo{100};              // UI -> audio: percent
    std::atomic<Bron*> m_postbus{nullptr};      // UI -> audio: the next play, or the stop sign
    std::atomic<Bron*> m_terug{nullptr};        // audio -> UI: finished plays, freed by the UI
    std::atomic<Synthesizer*> m_synth{nullptr}; // published once the synthesizers exist
    std::atomic<Synthesizer*>* m_reserve = nullptr;

    // Made on the UI side at the first tempo below 100 %, with all the memory it needs, before
    // that tempo is published; the audio side uses it only after it has seen such a tempo, so
    // neither a play nor the audio thread pays for it, and a player that is never slowed (the
    // background music) never holds its 0.8 MiB. Each MP3 play at a practice tempo begins it
    // anew.
    std::unique_ptr<Tijdrekker> m_rekker;

    // Audio side only.
    Bron* m_huidig = nullptr;
    bool m_midiGestart = false;
    int m_framesNaLaatsteTik = 0;
    int m_stilleFrames = 0;
    int m_midiTempo = 100; // the tempo the current MIDI play was given
};

} // namespace tralalino
