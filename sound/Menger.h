#pragma once

#include "sound/Speler.h"

#include <QString>
#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace tralalino {

struct Synthesizer;

// The two players mixed into one stream. render is the whole audio side: the device's
// callback calls it, and so can a test, block by block, without a device.
class Menger {
public:
    static constexpr int Samplerate = Speler::Samplerate;

    Menger();
    ~Menger();

    Speler& MediaPlayer1() { return speler1_; }
    Speler& MediaPlayer2() { return speler2_; }

    // Off the audio thread, once: makes the three synthesizers with the soundfont (empty: the
    // program's own, else the first installed General MIDI soundfont): one for each player and
    // a spare they share, so that a stopped one rings out unheard. Each soundfont that fails
    // gets one line; without any MIDI stays silent. Returns the soundfont loaded, or nothing.
    QString laadSoundfont(const QString& soundfont = {});

    // The program's own soundfont in its Geluid folder: the presets its MIDI files play, taken
    // from FluidR3_GM by the build (about 81 of its 141 MiB of samples).
    static QString eigenSoundfont();

    // The first General MIDI soundfont installed, or nothing.
    static QString zoekSoundfont();

    // Audio thread: writes the next frames (interleaved stereo float).
    void render(float* uit, int frames) noexcept;

private:
    static constexpr int KladFrames = 4096;

    // Made before the players and gone after them; [0] loaded the soundfont, the others share
    // it, so [0] goes last.
    std::array<std::unique_ptr<Synthesizer>, 3> synthesizers_;
    std::atomic<Synthesizer*> reserve_{nullptr};
    Speler speler1_{QStringLiteral("MediaPlayer1")};
    Speler speler2_{QStringLiteral("MediaPlayer2")};
    std::vector<float> klad_;
};

} // namespace tralalino
