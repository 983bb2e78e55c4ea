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

Menger::Menger(std::chrono::milliseconds sluitNa)
    : klad_(2 * KladFrames), sluitNa_(long(sluitNa.count()) * Samplerate / 1000) {}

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
    if (synthesizers_[0])
        return {}; // once only
    QString geladen;
    for (qsizetype i = 0; i < paden.size() && geladen.isEmpty(); ++i) {
        const QString& pad = paden[i];
        // Only a regular file: FluidSynth would block for ever on a FIFO in its place.
        if (QFileInfo(pad).isFile() && klankbank_.open(pad))
            geladen = pad;
        else
            qCWarning(lcSound).noquote()
                << QStringLiteral("soundfont \"%1\" is niet te laden; %2")
                       .arg(pad, i + 1 < paden.size()
                                     ? QStringLiteral("de General MIDI-soundfont neemt het over")
                                     : QStringLiteral("MIDI-muziek blijft stil"));
    }
    for (auto& synthesizer : synthesizers_)
        synthesizer = Synthesizer::maak(klankbank_.soundfont());
    reserve_.store(synthesizers_[2].get(), std::memory_order_release);
    speler1_.gebruik(synthesizers_[0].get(), &reserve_);
    speler2_.gebruik(synthesizers_[1].get(), &reserve_);
    return geladen;
}

void Menger::laadKlankenVan(const QString& midi) {
    klankbank_.houdVast(klankbank_.laadVan(midi));
}

void Menger::ruimOp() {
    // The players first: what they let go of is unloaded at once.
    speler1_.ruimOp();
    speler2_.ruimOp();
    klankbank_.ruimOp();
}

void Menger::heropen() noexcept {
    stilleFrames_ = 0;
    langStil_.store(false, std::memory_order_release);
    afgesloten_.store(false, std::memory_order_release);
}

bool Menger::heeftApparaatNodig() const noexcept {
    const Synthesizer* reserve = reserve_.load(std::memory_order_acquire);
    return speler1_.klinkt() || speler2_.klinkt() || (reserve && reserve->klinktNa());
}

void Menger::render(float* uit, int frames) noexcept {
    [[maybe_unused]] const draadrol::Audiokant audiokant;
    if (afgesloten_.load(std::memory_order_acquire)) {
        std::memset(uit, 0, sizeof(float) * 2 * size_t(frames));
        return;
    }
    static_assert(KladFrames <= Tijdrekker::Stuk, "a block the stretcher has room for");
    const int alleFrames = frames;
    while (frames > 0) {
        const int n = std::min(frames, KladFrames);
        std::memset(uit, 0, sizeof(float) * 2 * size_t(n));
        speler1_.render(uit, n, klad_.data());
        speler2_.render(uit, n, klad_.data());
        if (Synthesizer* reserve = reserve_.load(std::memory_order_acquire))
            reserve->klinkNa(klad_.data(), n);
        for (int i = 0; i < 2 * n; ++i)
            uit[i] = std::clamp(uit[i], -1.0f, 1.0f);
        uit += 2 * n;
        frames -= n;
    }
    if (heeftApparaatNodig()) {
        stilleFrames_ = 0;
        if (langStil_.load(std::memory_order_relaxed))
            langStil_.store(false, std::memory_order_release);
    } else if (!langStil_.load(std::memory_order_relaxed)) {
        stilleFrames_ += alleFrames;
        if (stilleFrames_ >= sluitNa_) {
            langStil_.store(true, std::memory_order_release);
            wekker_.wek();
        }
    }
}

} // namespace tralalino
