/*
 * Mixes two players into one stereo stream for the output device and picks the soundfont the
 * synthesizers play with. laadSoundfont runs first, off the audio thread: it opens a soundfont,
 * makes three synthesizers and gives each player its own plus the shared slot of the spare. From
 * then on render produces the sound block by block and measures how long all has been silent; at
 * the limit it sets m_langStil and wakes the device's owner. The two sides meet in atomics, while
 * m_stilleFrames and m_vorigBlok are plain fields that heropen may touch just while render cannot
 * run.
 */
#include "sound/Menger.h"

#include "base/Logboek.h"
#include "base/Paden.h"
#include "sound/Draadrol.h"
#include "sound/MidiBestand.h"
#include "sound/Synthesizer.h"
#include "sound/Tijdrekker.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cstring>
#include <fluidsynth.h>

namespace tralalino {

// The scratch buffer holds two floats per frame, and the silence limit is turned into frames
// because render counts frames: 10000 ms becomes ten times Samplerate.
Menger::Menger(std::chrono::milliseconds sluitNa)
    : m_klad(2 * KladFrames), m_sluitNa(long(sluitNa.count()) * Samplerate / 1000) {}

// Defined here, where Synthesizer is a complete type; the header merely declares it, and
// unique_ptr needs the whole type to delete it.
Menger::~Menger() = default;

QString Menger::zoekSoundfont() {
    QStringList kandidaten;
    // FluidSynth's own default first (Debian: default-GM.sf2, the fluid-soundfont-gm one).
    if (fluid_settings_t* instellingen = new_fluid_settings()) {
        char* standaard = nullptr;
        if (fluid_settings_dupstr(instellingen, "synth.default-soundfont", &standaard) ==
                FLUID_OK &&
            standaard) {
            kandidaten << QFile::decodeName(standaard);
            // The string is a copy that FluidSynth allocated, so it goes back through fluid_free,
            // after decodeName has made its own.
            fluid_free(standaard);
        }
        delete_fluid_settings(instellingen);
    }
    // sf3 soundfonts are left out: they take seconds to load and unpack.
    kandidaten << QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2")
               << QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2")
               << QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")
               << QStringLiteral("/usr/share/soundfonts/FluidR3_GM.sf2")
               << QStringLiteral("/usr/share/soundfonts/default.sf2");
    for (const QString& kandidaat : kandidaten) {
        const QFileInfo info(kandidaat);
        // The suffix is tested on the resolved path: a link named default-GM.sf2 that points to an
        // .sf3 file is passed over.
        if (info.isFile() && info.canonicalFilePath().endsWith(QStringLiteral(".sf2")))
            return info.canonicalFilePath();
    }
    return {};
}

QString Menger::eigenSoundfont() {
    return WerkmapPad(QStringLiteral("Geluid"), QStringLiteral("tralalino.sf3"));
}

QString Menger::laadSoundfont(const QString& soundfont) {
    // Without a choice: the program's own soundfont, and the installed one if that fails.
    QStringList paden;
    if (!soundfont.isEmpty()) {
        paden << soundfont;
    } else {
        if (const QString eigen = eigenSoundfont(); QFileInfo(eigen).isFile())
            paden << eigen;
        if (const QString algemeen = zoekSoundfont(); !algemeen.isEmpty())
            paden << algemeen;
    }
    if (paden.isEmpty())
        qCWarning(lcSound).noquote()
            << QStringLiteral("geen General MIDI-soundfont gevonden (pakket fluid-soundfont-gm); "
                              "MIDI-muziek blijft stil");
    // A second call must not replace synthesizers that the audio thread may be using, so it
    // changes nothing and returns an empty string.
    if (m_synthesizers[0])
        return {}; // once only
    QString geladen;
    for (qsizetype i = 0; i < paden.size() && geladen.isEmpty(); ++i) {
        const QString& pad = paden[i];
        // Only a regular file: FluidSynth would block for ever on a FIFO in its place.
        if (QFileInfo(pad).isFile() && m_klankbank.open(pad))
            geladen = pad;
        else
            qCWarning(lcSound).noquote()
                << QStringLiteral("soundfont \"%1\" is niet te laden; %2")
                       .arg(pad, i + 1 < paden.size()
                                     ? QStringLiteral("de General MIDI-soundfont neemt het over")
                                     : QStringLiteral("MIDI-muziek blijft stil"));
    }
    // Made even when no soundfont opened.
    for (auto& synthesizer : m_synthesizers)
        synthesizer = Synthesizer::maak(m_klankbank.soundfont());
    // The release store pairs with the acquire loads in render and heeftApparaatNodig: a thread
    // that sees the pointer also sees the finished synthesizer. The players get the address of
    // this slot, so both work with whichever spare it holds.
    m_reserve.store(m_synthesizers[2].get(), std::memory_order_release);
    m_speler1.gebruik(m_synthesizers[0].get(), &m_reserve);
    m_speler2.gebruik(m_synthesizers[1].get(), &m_reserve);
    return geladen;
}

void Menger::laadKlankenVan(const QString& midi) {
    m_klankbank.houdVast(m_klankbank.laadVan(midi));
}

void Menger::ruimOp() {
    // The players first: what they let go of is unloaded at once.
    m_speler1.ruimOp();
    m_speler2.ruimOp();
    m_klankbank.ruimOp();
}

// m_vorigBlok goes back to its default so that the time the device was closed does not count as a
// late callback. m_afgesloten is cleared last, with release, so that a render that sees it open
// sees the other fields reset too.
void Menger::heropen() noexcept {
    m_stilleFrames = 0;
    m_vorigBlok = {};
    m_laatKomers.store(0, std::memory_order_release);
    m_langStil.store(false, std::memory_order_release);
    m_afgesloten.store(false, std::memory_order_release);
}

bool Menger::heeftApparaatNodig() const noexcept {
    const Synthesizer* reserve = m_reserve.load(std::memory_order_acquire);
    return m_speler1.klinkt() || m_speler2.klinkt() || (reserve && reserve->klinktNa());
}

void Menger::render(float* uit, int frames) noexcept {
    [[maybe_unused]] const draadrol::Audiokant audiokant;
    // Returns before the players are called and before lateness or silence is counted, so a play
    // that is waiting does not advance.
    if (m_afgesloten.load(std::memory_order_acquire)) {
        std::memset(uit, 0, sizeof(float) * 2 * size_t(frames));
        return;
    }
    static_assert(KladFrames <= Tijdrekker::Stuk, "a block the stretcher has room for");
    const auto nu = std::chrono::steady_clock::now();
    // The time these frames last. At a rate of 48000, 480 frames would be 10 ms, and a gap of more
    // than 20 ms would count as late.
    const auto periode = std::chrono::nanoseconds(1'000'000'000LL * frames / Samplerate);
    if (m_vorigBlok != std::chrono::steady_clock::time_point{} && nu - m_vorigBlok > 2 * periode)
        m_laatKomers.fetch_add(1, std::memory_order_relaxed);
    m_vorigBlok = nu;
    const int alleFrames = frames;
    while (frames > 0) {
        // The device may ask for more than the scratch buffer holds: 10000 frames are done as
        // 4096, 4096 and 1808.
        const int n = std::min(frames, KladFrames);
        std::memset(uit, 0, sizeof(float) * 2 * size_t(n));
        m_speler1.render(uit, n, m_klad.data());
        m_speler2.render(uit, n, m_klad.data());
        // The spare gets the scratch buffer and not uit, so its tail runs on without being heard.
        if (Synthesizer* reserve = m_reserve.load(std::memory_order_acquire))
            reserve->klinkNa(m_klad.data(), n);
        // Two loud players can add up beyond full scale: 0.7 and 0.6 make 1.3, which becomes 1.0.
        for (int i = 0; i < 2 * n; ++i)
            uit[i] = std::clamp(uit[i], -1.0f, 1.0f);
        uit += 2 * n;
        frames -= n;
    }
    if (heeftApparaatNodig()) {
        m_stilleFrames = 0;
        if (m_langStil.load(std::memory_order_relaxed))
            m_langStil.store(false, std::memory_order_release);
    } else if (!m_langStil.load(std::memory_order_relaxed)) {
        // Counts alleFrames, since the loop has brought frames down to 0.
        m_stilleFrames += alleFrames;
        if (m_stilleFrames >= m_sluitNa) {
            // Set before the wake, so that the woken owner finds langStil() true. The test above
            // then keeps this branch shut until something sounds again, which gives one wake per
            // silence.
            m_langStil.store(true, std::memory_order_release);
            m_wekker.wek();
        }
    }
}

} // namespace tralalino
