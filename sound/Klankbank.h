#pragma once

// Only for the sources of sound/: FluidSynth's header stays out of every other file.

#include <QList>
#include <QString>
#include <fluidsynth.h>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace tralalino {

// The soundfont the synthesizers play from, its samples in memory only for the presets that
// something holds: a file handed to a player, a play until the synthesizer that sounded it has
// rung out, the background music for good. Presets load off the audio thread (a player's
// loader thread, the sound engine's thread); the audio thread never loads, and never waits for
// a load: it plays a preset that is not loaded silently. A preset that nothing holds any more
// is unloaded at the next clean-up (ruimOp), also off the audio thread. FluidSynth's own
// loading on demand would load at the program change, inside the audio callback (up to 62 ms,
// more than a period).
//
// The synthesizers see a soundfont of our own whose presets start their notes with the
// presets of FluidSynth's loader; that one's counts and samples are touched only here, under
// one lock, by a synthesizer of its own that never renders. The audio thread touches the
// counts of a sample too, at each voice of it; a sample whose presets all go has no voice left
// (that is what a hold waits for), so only the counts of samples that stay are shared.
class Klankbank {
public:
    struct Preset;

    // Holds presets in memory for as long as it lives. Let go on any thread but the audio
    // thread, without waiting; the samples go at the next clean-up.
    class Greep {
    public:
        Greep() = default;
        Greep(Greep&& ander) noexcept : m_presets(std::exchange(ander.m_presets, {})) {}
        Greep& operator=(Greep&& ander) noexcept;
        ~Greep() { laatLos(); }
        bool leeg() const { return m_presets.empty(); }

    private:
        friend class Klankbank;
        void laatLos() noexcept;
        std::vector<Preset*> m_presets;
    };

    Klankbank();
    ~Klankbank(); // after every synthesizer that plays from it, and every Greep
    Klankbank(const Klankbank&) = delete;
    Klankbank& operator=(const Klankbank&) = delete;

    // Off the audio thread, once it succeeds: reads the soundfont's presets, not its samples,
    // then loads the presets asked for until now, for good. False when the file will not load.
    bool open(const QString& pad);
    // For the synthesizers (fluid_synth_add_sfont; remove it before deleting one): null until
    // open has succeeded.
    fluid_sfont_t* soundfont() const { return m_soundfont; }

    // Any thread but the audio thread: the presets (bank, program) that a file plays, each
    // with the one FluidSynth takes in its place when the soundfont lacks it, are in memory
    // when this returns, and held by what it returns; before open they load once open runs,
    // and stay.
    // vervangt: let go once the new ones are held, before the clean-up, so that what it held
    // alone makes room for them and what both hold stays.
    Greep laad(const QList<std::pair<int, int>>& klanken, Greep* vervangt = nullptr);
    // The same for the presets of a MIDI file on disk; nothing for a file that is not one.
    Greep laadVan(const QString& midi, Greep* vervangt = nullptr);
    // The user-interface thread: the same, but only when all of them are in memory already and
    // no load is under way, so that it never waits; else nothing.
    std::optional<Greep> neemAlsGeladen(const QList<std::pair<int, int>>& klanken);
    // Keeps presets in memory for good (the background music).
    void houdVast(Greep greep);
    // Any thread but the audio thread: unloads the presets that nothing holds any more. Does
    // nothing while a load is under way: the next load cleans up first.
    void ruimOp();

    // Presets loaded, for measurements and tests.
    int geladen() const;
    bool isGeladen(int bank, int programma) const;
    // For tests: every load waits until the lock returned is let go.
    std::unique_lock<std::mutex> houdLadenTegen() const { return std::unique_lock(m_slot); }

private:
    Preset* kies(const std::pair<int, int>& klank) const;
    // With m_slot held: holds and loads klanken; unloads what nothing holds.
    void laadOnderSlot(const QList<std::pair<int, int>>& klanken, Greep& greep,
                       Greep* vervangt = nullptr);
    void ruimOpOnderSlot();

    mutable std::mutex m_slot;
    QList<std::pair<int, int>> m_gevraagd; // before open
    fluid_settings_t* m_instellingen = nullptr;
    fluid_synth_t* m_lader = nullptr; // holds FluidSynth's soundfont; never renders
    int m_laderId = -1;
    fluid_sfont_t* m_soundfont = nullptr; // ours, which the synthesizers play from
    std::map<std::pair<int, int>, std::unique_ptr<Preset>> m_presets;
    std::vector<Greep> m_vast;
    int m_geladen = 0;
};

} // namespace tralalino
