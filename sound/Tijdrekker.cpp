#include "sound/Tijdrekker.h"

#include "sound/Speler.h"

#include <soundtouch/SoundTouch.h>
#include <vector>

namespace tralalino {

static_assert(std::is_same_v<soundtouch::SAMPLETYPE, float>, "SoundTouch with float samples");

Tijdrekker::Tijdrekker() : m_st(std::make_unique<soundtouch::SoundTouch>()) {
    m_st->setSampleRate(Speler::Samplerate);
    m_st->setChannels(2);
    // Shorter sequences than for music: each syllable is cut and joined once, not twice.
    m_st->setSetting(SETTING_SEQUENCE_MS, 40);
    m_st->setSetting(SETTING_SEEKWINDOW_MS, 15);
    m_st->setSetting(SETTING_OVERLAP_MS, 8);
    // Its buffers grow as needed and never shrink: one pass through more than a block ever
    // holds, at both ends of the range, leaves room for every block that follows.
    std::vector<float> stilte(size_t(2 * 4 * Stuk), 0.0f);
    for (double tempo : {0.5, 1.0}) {
        m_st->setTempo(tempo);
        m_st->putSamples(stilte.data(), 4 * Stuk);
        while (m_st->receiveSamples(stilte.data(), 4 * Stuk) > 0) {
        }
    }
    m_st->clear();
    m_st->setTempo(1.0);
}

Tijdrekker::~Tijdrekker() = default;

void Tijdrekker::begin() noexcept {
    m_st->clear();
}

void Tijdrekker::zetTempo(int procent) noexcept {
    if (procent == m_procent)
        return;
    m_procent = procent;
    m_st->setTempo(procent / 100.0);
}

void Tijdrekker::voerIn(const float* stereo, int frames) noexcept {
    m_st->putSamples(stereo, unsigned(frames));
}

int Tijdrekker::klaar() const noexcept {
    return int(m_st->numSamples());
}

int Tijdrekker::haalUit(float* stereo, int frames) noexcept {
    return int(m_st->receiveSamples(stereo, unsigned(frames)));
}

} // namespace tralalino
