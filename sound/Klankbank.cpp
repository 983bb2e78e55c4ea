#include "sound/Klankbank.h"

#include "sound/Draadrol.h"
#include "sound/MidiBestand.h"

#include <QFile>
#include <QFileInfo>
#include <atomic>
#include <malloc.h>

namespace tralalino {

namespace {
constexpr int Trommelbank = 128;
// Voice ids of our own, far above the ones the synthesizer counts from zero at each note-on,
// so that a repeated key never takes one of them for its own voice.
std::atomic<unsigned> stemId{0x80000000u};
} // namespace

struct Klankbank::Preset {
    fluid_preset_t* binnen = nullptr; // FluidSynth's, with the zones and the samples
    fluid_preset_t* buiten = nullptr; // ours, which a channel selects
    // Its samples are in memory: set after they are (release), read by the audio thread before
    // a note (acquire).
    std::atomic<bool> geladen{false};
    std::atomic<int> houders{0}; // Greeps that hold it
};

namespace {

using Preset = Klankbank::Preset;

Preset* van(fluid_preset_t* buiten) {
    return static_cast<Preset*>(fluid_preset_get_data(buiten));
}

const char* presetNaam(fluid_preset_t* p) {
    return fluid_preset_get_name(van(p)->binnen);
}
int presetBank(fluid_preset_t* p) {
    return fluid_preset_get_banknum(van(p)->binnen);
}
int presetNummer(fluid_preset_t* p) {
    return fluid_preset_get_num(van(p)->binnen);
}

// Audio thread. A preset whose samples are not there stays silent: loading here would hold
// up the output for longer than a period.
int presetNootAan(fluid_preset_t* p, fluid_synth_t* synth, int kanaal, int toon, int sterkte) {
    Q_ASSERT(draadrol::opAudiokant());
    Preset* preset = van(p);
    if (!preset->geladen.load(std::memory_order_acquire))
        return FLUID_OK;
    return fluid_synth_start(synth, stemId.fetch_add(1, std::memory_order_relaxed), preset->binnen,
                             0, kanaal, toon, sterkte);
}

void presetVrij(fluid_preset_t*) {} // the Klankbank frees its presets itself

struct Soundfont {
    std::map<std::pair<int, int>, std::unique_ptr<Preset>>* presets;
    std::map<std::pair<int, int>, std::unique_ptr<Preset>>::iterator plek;
};

Soundfont* van(fluid_sfont_t* sf) {
    return static_cast<Soundfont*>(fluid_sfont_get_data(sf));
}

const char* soundfontNaam(fluid_sfont_t*) {
    return "tralalino";
}

fluid_preset_t* soundfontPreset(fluid_sfont_t* sf, int bank, int programma) {
    const auto& presets = *van(sf)->presets;
    const auto it = presets.find({bank, programma});
    return it == presets.end() ? nullptr : it->second->buiten;
}

void soundfontBegin(fluid_sfont_t* sf) {
    van(sf)->plek = van(sf)->presets->begin();
}

fluid_preset_t* soundfontVolgende(fluid_sfont_t* sf) {
    Soundfont* s = van(sf);
    return s->plek == s->presets->end() ? nullptr : (s->plek++)->second->buiten;
}

int soundfontVrij(fluid_sfont_t*) {
    return 0; // the Klankbank frees it itself, after the synthesizers
}

} // namespace

Klankbank::Klankbank() = default;

Klankbank::~Klankbank() {
    if (m_soundfont) {
        for (auto& [klank, preset] : m_presets)
            delete_fluid_preset(preset->buiten);
        delete van(m_soundfont);
        delete_fluid_sfont(m_soundfont);
    }
    // With it go FluidSynth's soundfont and every sample loaded.
    if (m_lader)
        delete_fluid_synth(m_lader);
    if (m_instellingen)
        delete_fluid_settings(m_instellingen);
}

bool Klankbank::open(const QString& pad) {
    if (m_soundfont)
        return false;
    if (!m_lader) {
        m_instellingen = new_fluid_settings();
        fluid_settings_setint(m_instellingen, "synth.dynamic-sample-loading", 1);
        // It only holds the soundfont: no voices, effects or threads worth the name.
        fluid_settings_setint(m_instellingen, "synth.polyphony", 1);
        fluid_settings_setint(m_instellingen, "synth.reverb.active", 0);
        fluid_settings_setint(m_instellingen, "synth.chorus.active", 0);
        fluid_settings_setint(m_instellingen, "synth.cpu-cores", 1);
        m_lader = new_fluid_synth(m_instellingen);
        if (!m_lader)
            return false;
    }
    // Without selecting presets on the channels: that would load their samples.
    m_laderId = fluid_synth_sfload(m_lader, QFile::encodeName(pad).constData(), 0);
    fluid_sfont_t* binnen =
        m_laderId == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(m_lader, m_laderId);
    if (!binnen)
        return false;
    fluid_sfont_t* buiten = new_fluid_sfont(soundfontNaam, soundfontPreset, soundfontBegin,
                                            soundfontVolgende, soundfontVrij);
    fluid_sfont_set_data(buiten, new Soundfont{&m_presets, m_presets.end()});
    fluid_sfont_iteration_start(binnen);
    while (fluid_preset_t* p = fluid_sfont_iteration_next(binnen)) {
        auto preset = std::make_unique<Preset>();
        preset->binnen = p;
        preset->buiten = new_fluid_preset(buiten, presetNaam, presetBank, presetNummer,
                                          presetNootAan, presetVrij);
        fluid_preset_set_data(preset->buiten, preset.get());
        m_presets[{fluid_preset_get_banknum(p), fluid_preset_get_num(p)}] = std::move(preset);
    }
    std::lock_guard lock(m_slot);
    m_soundfont = buiten;
    Greep vast;
    laadOnderSlot(std::exchange(m_gevraagd, {}), vast);
    m_vast.push_back(std::move(vast));
    return true;
}

Klankbank::Greep& Klankbank::Greep::operator=(Greep&& ander) noexcept {
    if (this != &ander) {
        laatLos();
        m_presets = std::exchange(ander.m_presets, {});
    }
    return *this;
}

void Klankbank::Greep::laatLos() noexcept {
    Q_ASSERT(!draadrol::opAudiokant());
    // Release: what the holder did with the samples comes before the clean-up that sees 0.
    for (Preset* preset : std::exchange(m_presets, {}))
        preset->houders.fetch_sub(1, std::memory_order_release);
}

Klankbank::Greep Klankbank::laad(const QList<std::pair<int, int>>& klanken, Greep* vervangt) {
    Q_ASSERT(!draadrol::opAudiokant());
    Greep greep;
    std::lock_guard lock(m_slot);
    if (m_soundfont) {
        laadOnderSlot(klanken, greep, vervangt);
    } else {
        for (const auto& klank : klanken)
            if (!m_gevraagd.contains(klank))
                m_gevraagd.append(klank);
    }
    return greep;
}

Klankbank::Greep Klankbank::laadVan(const QString& midi, Greep* vervangt) {
    // Only a regular file: a FIFO in its place would block the reading thread for good. The
    // header first, so that an MP3 is not read for nothing.
    QFile bestand(midi);
    if (!QFileInfo(midi).isFile() || !bestand.open(QIODevice::ReadOnly) ||
        bestand.peek(4) != "MThd")
        return {};
    const MidiBestand gelezen = leesMidi(bestand.readAll());
    return gelezen.bruikbaar ? laad(klanken(gelezen.data), vervangt) : Greep{};
}

std::optional<Klankbank::Greep>
Klankbank::neemAlsGeladen(const QList<std::pair<int, int>>& klanken) {
    Q_ASSERT(!draadrol::opAudiokant());
    std::unique_lock lock(m_slot, std::try_to_lock);
    if (!lock.owns_lock() || !m_soundfont)
        return std::nullopt;
    Greep greep;
    for (const auto& klank : klanken) {
        Preset* preset = kies(klank);
        if (!preset)
            continue;
        if (!preset->geladen.load(std::memory_order_relaxed))
            return std::nullopt;
        preset->houders.fetch_add(1, std::memory_order_relaxed);
        greep.m_presets.push_back(preset);
    }
    return greep;
}

void Klankbank::houdVast(Greep greep) {
    std::lock_guard lock(m_slot);
    m_vast.push_back(std::move(greep));
}

void Klankbank::ruimOp() {
    Q_ASSERT(!draadrol::opAudiokant());
    std::unique_lock lock(m_slot, std::try_to_lock);
    if (lock.owns_lock() && m_soundfont)
        ruimOpOnderSlot();
}

Klankbank::Preset* Klankbank::kies(const std::pair<int, int>& klank) const {
    // FluidSynth's choice when the soundfont lacks the preset: the drum kit 0 for a drum
    // bank, else the same program in bank 0, else bank 0's first.
    const auto [bank, programma] = klank;
    const std::pair<int, int> keuzes[] = {
        {bank, programma},
        bank == Trommelbank ? std::pair{Trommelbank, 0} : std::pair{0, programma},
        bank == Trommelbank ? std::pair{Trommelbank, 0} : std::pair{0, 0}};
    for (const auto& keuze : keuzes)
        if (const auto it = m_presets.find(keuze); it != m_presets.end())
            return it->second.get();
    return nullptr;
}

void Klankbank::laadOnderSlot(const QList<std::pair<int, int>>& klanken, Greep& greep,
                              Greep* vervangt) {
    // Held first, so that the clean-up leaves them; cleaned up before loading, so that the
    // samples that go make room for the ones that come.
    for (const auto& klank : klanken) {
        if (Preset* preset = kies(klank)) {
            preset->houders.fetch_add(1, std::memory_order_relaxed);
            greep.m_presets.push_back(preset);
        }
    }
    if (vervangt)
        vervangt->laatLos();
    ruimOpOnderSlot();
    for (Preset* preset : greep.m_presets) {
        if (preset->geladen.load(std::memory_order_relaxed) ||
            fluid_synth_pin_preset(m_lader, m_laderId, fluid_preset_get_banknum(preset->binnen),
                                   fluid_preset_get_num(preset->binnen)) != FLUID_OK)
            continue;
        preset->geladen.store(true, std::memory_order_release);
        ++m_geladen;
    }
}

void Klankbank::ruimOpOnderSlot() {
    bool weg = false;
    for (auto& [klank, preset] : m_presets) {
        // Acquire: pairs with the release of the last Greep that let it go.
        if (!preset->geladen.load(std::memory_order_relaxed) ||
            preset->houders.load(std::memory_order_acquire) > 0)
            continue;
        preset->geladen.store(false, std::memory_order_relaxed);
        fluid_synth_unpin_preset(m_lader, m_laderId, klank.first, klank.second);
        --m_geladen;
        weg = true;
    }
    // Most samples are smaller than the mmap threshold: freed, they stay in the heap, between
    // what is still in use, until the heap is trimmed.
    if (weg)
        malloc_trim(0);
}

int Klankbank::geladen() const {
    std::lock_guard lock(m_slot);
    return m_geladen;
}

bool Klankbank::isGeladen(int bank, int programma) const {
    std::lock_guard lock(m_slot);
    const auto it = m_presets.find({bank, programma});
    return it != m_presets.end() && it->second->geladen.load(std::memory_order_relaxed);
}

} // namespace tralalino
