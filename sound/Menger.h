#pragma once

#include "sound/Speler.h"

#include <QString>
#include <vector>

namespace tralalino {

// The two players mixed into one stream. render is the whole audio side: the device's
// callback calls it, and so can a test, block by block, without a device.
class Menger {
public:
    static constexpr int Samplerate = Speler::Samplerate;

    Menger();

    Speler& MediaPlayer1() { return speler1_; }
    Speler& MediaPlayer2() { return speler2_; }

    // Off the audio thread, once: makes both synthesizers with the soundfont (empty: the first
    // installed General MIDI soundfont). Without one MIDI stays silent and one line says so.
    // Returns the soundfont loaded, or nothing.
    QString laadSoundfont(const QString& soundfont = {});

    // The first General MIDI soundfont installed, or nothing.
    static QString zoekSoundfont();

    // Audio thread: writes the next frames (interleaved stereo float).
    void render(float* uit, int frames) noexcept;

private:
    static constexpr int KladFrames = 4096;

    Speler speler1_{QStringLiteral("MediaPlayer1")};
    Speler speler2_{QStringLiteral("MediaPlayer2")};
    std::vector<float> klad_;
};

} // namespace tralalino
