#pragma once

#include <memory>

namespace soundtouch {
class SoundTouch;
}

namespace tralalino {

// Plays a stereo stream slower without changing its pitch: a practice tempo for the sung
// versions (SoundTouch, set as for speech: on a singing voice its defaults for music double
// the consonants at half speed). Made off the audio thread with all the memory it will use;
// on the audio thread it never allocates, for tempos of 50 to 100 percent and blocks of at
// most Stuk frames in and out.
class Tijdrekker {
public:
    static constexpr int Stuk = 4096;

    Tijdrekker();
    ~Tijdrekker();
    Tijdrekker(const Tijdrekker&) = delete;
    Tijdrekker& operator=(const Tijdrekker&) = delete;

    // Audio thread from here on.
    // Empty, for a stream that starts now.
    void begin() noexcept;
    void zetTempo(int procent) noexcept;
    // Takes frames of the original (interleaved stereo float), at most Stuk.
    void voerIn(const float* stereo, int frames) noexcept;
    // Frames ready to be taken.
    int klaar() const noexcept;
    // Writes up to frames (at most Stuk) stretched frames; returns how many.
    int haalUit(float* stereo, int frames) noexcept;

private:
    std::unique_ptr<soundtouch::SoundTouch> m_st;
    int m_procent = 100;
};

} // namespace tralalino
