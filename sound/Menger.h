#pragma once

#include "sound/Klankbank.h"
#include "sound/Speler.h"
#include "sound/Wekker.h"

#include <QString>
#include <array>
#include <atomic>
#include <chrono>
#include <memory>
#include <vector>

namespace tralalino {

struct Synthesizer;

// The two players mixed into one stream. render is the whole audio side: the device's
// callback calls it, and so can a test, block by block, without a device.
class Menger {
public:
    static constexpr int Samplerate = Speler::Samplerate;
    // How long all must have been silent before the output device may close: long enough that
    // the next click of a child who is choosing songs sounds at once.
    static constexpr std::chrono::milliseconds StilVoorSluiten{10000};

    explicit Menger(std::chrono::milliseconds sluitNa = StilVoorSluiten);
    ~Menger();

    Speler& MediaPlayer1() { return m_speler1; }
    Speler& MediaPlayer2() { return m_speler2; }

    // Off the audio thread, once: makes the three synthesizers with the soundfont (empty: the
    // program's own, else the first installed General MIDI soundfont): one for each player and
    // a spare they share, so that a stopped one rings out unheard. Each soundfont that fails
    // gets one line; without any MIDI stays silent. Returns the soundfont loaded, or nothing.
    QString laadSoundfont(const QString& soundfont = {});

    // The program's own soundfont in its Geluid folder: the presets its MIDI files play, taken
    // from FluidR3_GM by the build and compressed (SF3).
    static QString eigenSoundfont();

    // The first General MIDI soundfont installed, or nothing.
    static QString zoekSoundfont();

    // Off the audio thread: loads the presets that a MIDI file plays, ahead of its play, and
    // keeps them for good (the background music). A file that cannot be read loads nothing,
    // without a word: its play will say so.
    void laadKlankenVan(const QString& midi);
    // Any thread but the audio thread, without waiting: lets go of the presets of plays whose
    // synthesizers have rung out, and unloads what nothing holds any more. The sound engine's
    // thread calls it each time it wakes.
    void ruimOp();
    // Presets whose samples are in memory.
    int presetsGeladen() const { return m_klankbank.geladen(); }
    const Klankbank& klankbank() const { return m_klankbank; }
    // For tests and measurements that render by hand: waits until no play waits for its
    // presets and no file handed over is still loading, so that the next block rendered is the
    // first of each play.
    void wachtOpKlanken() {
        m_speler1.wachtOpKlanken();
        m_speler2.wachtOpKlanken();
    }

    // Audio thread: writes the next frames (interleaved stereo float).
    void render(float* uit, int frames) noexcept;

    // For the owner of the output device, which opens it for sound and closes it once all has
    // been silent for sluitNa. Woken at every play, and by render when that silence is reached.
    Wekker& wekker() { return m_wekker; }
    // All has been silent for sluitNa.
    bool langStil() const { return m_langStil.load(std::memory_order_acquire); }
    // Any thread: from now on render writes silence and leaves the players alone, so that a
    // play that comes while the device closes waits for it to open again.
    void sluitAf() noexcept { m_afgesloten.store(true, std::memory_order_release); }
    // While render cannot run: renders again, and counts the silence and the late callbacks
    // anew.
    void heropen() noexcept;
    // Callbacks since the device opened that came more than two periods after the one before:
    // the device's thread was held up, and the device very likely ran dry.
    int laatKomers() const noexcept { return m_laatKomers.load(std::memory_order_acquire); }
    // As a machine that does not keep up: n late callbacks.
    void telLaatKomersVoorTest(int n) noexcept {
        m_laatKomers.fetch_add(n, std::memory_order_acq_rel);
    }
    // Audio thread, or while render cannot run: a play is current or on its way, or a
    // synthesizer rings out.
    bool heeftApparaatNodig() const noexcept;

private:
    static constexpr int KladFrames = 4096;

    // The presets' samples, loaded as files are handed to the players; gone after the
    // synthesizers.
    Klankbank m_klankbank;
    // Made before the players and gone after them.
    std::array<std::unique_ptr<Synthesizer>, 3> m_synthesizers;
    std::atomic<Synthesizer*> m_reserve{nullptr};
    Wekker m_wekker;
    Speler m_speler1{QStringLiteral("MediaPlayer1"), &m_wekker, &m_klankbank};
    Speler m_speler2{QStringLiteral("MediaPlayer2"), &m_wekker, &m_klankbank};
    std::vector<float> m_klad;
    const long m_sluitNa; // frames
    std::atomic<bool> m_afgesloten{false};
    std::atomic<bool> m_langStil{false};
    long m_stilleFrames = 0; // audio side
    std::atomic<int> m_laatKomers{0};
    std::chrono::steady_clock::time_point m_vorigBlok; // audio side
};

} // namespace tralalino
