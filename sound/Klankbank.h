#pragma once

// Only for the sources of sound/: FluidSynth's header stays out of every other file.

#include <QList>
#include <QString>
#include <fluidsynth.h>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace tralalino {

// The soundfont the synthesizers play from, its samples in memory only for the presets that
// a file plays. A preset loads when a file that uses it is handed to a player, on that
// player's loader thread; the audio thread never loads, and never waits for a load: it plays a
// preset that is not loaded yet silently. Once loaded, a preset stays. FluidSynth's own
// loading on demand would load at the program change, inside the audio callback (up to 62 ms, more
// than a period).
//
// The synthesizers see a soundfont of our own whose presets start their notes with the
// presets of FluidSynth's loader; that one's counts and samples are touched only here, under
// one lock, by a synthesizer of its own that never renders.
class Klankbank {
public:
    Klankbank();
    ~Klankbank(); // after every synthesizer that plays from it
    Klankbank(const Klankbank&) = delete;
    Klankbank& operator=(const Klankbank&) = delete;

    // Off the audio thread, once it succeeds: reads the soundfont's presets, not its samples,
    // then loads the presets asked for until now. False when the file will not load.
    bool open(const QString& pad);
    // For the synthesizers (fluid_synth_add_sfont; remove it before deleting one): null until
    // open has succeeded.
    fluid_sfont_t* soundfont() const { return soundfont_; }

    // Any thread but the audio thread: the presets (bank, program) that a file plays, each
    // with the one FluidSynth takes in its place when the soundfont lacks it, are in memory
    // when this returns, or once open returns if the soundfont is not open yet.
    void laad(const QList<std::pair<int, int>>& klanken);
    // Presets loaded, for measurements and tests.
    int geladen() const;
    // For tests: every load waits until the lock returned is let go.
    std::unique_lock<std::mutex> houdLadenTegen() const { return std::unique_lock(slot_); }

    struct Preset;

private:
    void laadOnderSlot(const std::pair<int, int>& klank); // with slot_ held

    mutable std::mutex slot_;
    QList<std::pair<int, int>> gevraagd_; // before open
    fluid_settings_t* instellingen_ = nullptr;
    fluid_synth_t* lader_ = nullptr; // holds FluidSynth's soundfont; never renders
    int laderId_ = -1;
    fluid_sfont_t* soundfont_ = nullptr; // ours, which the synthesizers play from
    std::map<std::pair<int, int>, std::unique_ptr<Preset>> presets_;
    int geladen_ = 0;
};

} // namespace tralalino
