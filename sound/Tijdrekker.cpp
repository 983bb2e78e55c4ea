#include "sound/Tijdrekker.h"

#include "sound/Speler.h"

#include <soundtouch/SoundTouch.h>
#include <vector>

namespace tralalino {

static_assert(std::is_same_v<soundtouch::SAMPLETYPE, float>, "SoundTouch with float samples");

Tijdrekker::Tijdrekker() : st_(std::make_unique<soundtouch::SoundTouch>()) {
    st_->setSampleRate(Speler::Samplerate);
    st_->setChannels(2);
    // Shorter sequences than for music: each syllable is cut and joined once, not twice.
    st_->setSetting(SETTING_SEQUENCE_MS, 40);
    st_->setSetting(SETTING_SEEKWINDOW_MS, 15);
    st_->setSetting(SETTING_OVERLAP_MS, 8);
    // Its buffers grow as needed and never shrink: one pass through more than a block ever
    // holds, at both ends of the range, leaves room for every block that follows.
    std::vector<float> stilte(size_t(2 * 4 * Stuk), 0.0f);
    for (double tempo : {0.5, 1.0}) {
        st_->setTempo(tempo);
        st_->putSamples(stilte.data(), 4 * Stuk);
        while (st_->receiveSamples(stilte.data(), 4 * Stuk) > 0) {
        }
    }
    st_->clear();
    st_->setTempo(1.0);
}

Tijdrekker::~Tijdrekker() = default;

void Tijdrekker::begin() noexcept {
    st_->clear();
}

void Tijdrekker::zetTempo(int procent) noexcept {
    if (procent == procent_)
        return;
    procent_ = procent;
    st_->setTempo(procent / 100.0);
}

void Tijdrekker::voerIn(const float* stereo, int frames) noexcept {
    st_->putSamples(stereo, unsigned(frames));
}

int Tijdrekker::klaar() const noexcept {
    return int(st_->numSamples());
}

int Tijdrekker::haalUit(float* stereo, int frames) noexcept {
    return int(st_->receiveSamples(stereo, unsigned(frames)));
}

} // namespace tralalino
