#include "sound/Klankbank.h"

#include <QFile>
#include <atomic>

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
    std::atomic<bool> geladen{false}; // its samples are in memory, for good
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
    if (soundfont_) {
        for (auto& [klank, preset] : presets_)
            delete_fluid_preset(preset->buiten);
        delete van(soundfont_);
        delete_fluid_sfont(soundfont_);
    }
    // With it go FluidSynth's soundfont and every sample loaded.
    if (lader_)
        delete_fluid_synth(lader_);
    if (instellingen_)
        delete_fluid_settings(instellingen_);
}

bool Klankbank::open(const QString& pad) {
    if (soundfont_)
        return false;
    if (!lader_) {
        instellingen_ = new_fluid_settings();
        fluid_settings_setint(instellingen_, "synth.dynamic-sample-loading", 1);
        // It only holds the soundfont: no voices, effects or threads worth the name.
        fluid_settings_setint(instellingen_, "synth.polyphony", 1);
        fluid_settings_setint(instellingen_, "synth.reverb.active", 0);
        fluid_settings_setint(instellingen_, "synth.chorus.active", 0);
        fluid_settings_setint(instellingen_, "synth.cpu-cores", 1);
        lader_ = new_fluid_synth(instellingen_);
        if (!lader_)
            return false;
    }
    // Without selecting presets on the channels: that would load their samples.
    laderId_ = fluid_synth_sfload(lader_, QFile::encodeName(pad).constData(), 0);
    fluid_sfont_t* binnen =
        laderId_ == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(lader_, laderId_);
    if (!binnen)
        return false;
    fluid_sfont_t* buiten = new_fluid_sfont(soundfontNaam, soundfontPreset, soundfontBegin,
                                            soundfontVolgende, soundfontVrij);
    fluid_sfont_set_data(buiten, new Soundfont{&presets_, presets_.end()});
    fluid_sfont_iteration_start(binnen);
    while (fluid_preset_t* p = fluid_sfont_iteration_next(binnen)) {
        auto preset = std::make_unique<Preset>();
        preset->binnen = p;
        preset->buiten = new_fluid_preset(buiten, presetNaam, presetBank, presetNummer,
                                          presetNootAan, presetVrij);
        fluid_preset_set_data(preset->buiten, preset.get());
        presets_[{fluid_preset_get_banknum(p), fluid_preset_get_num(p)}] = std::move(preset);
    }
    std::lock_guard lock(slot_);
    soundfont_ = buiten;
    for (const auto& klank : std::exchange(gevraagd_, {}))
        laadOnderSlot(klank);
    return true;
}

void Klankbank::laad(const QList<std::pair<int, int>>& klanken) {
    std::lock_guard lock(slot_);
    for (const auto& klank : klanken) {
        if (soundfont_)
            laadOnderSlot(klank);
        else if (!gevraagd_.contains(klank))
            gevraagd_.append(klank);
    }
}

void Klankbank::laadOnderSlot(const std::pair<int, int>& klank) {
    // FluidSynth's choice when the soundfont lacks the preset: the drum kit 0 for a drum
    // bank, else the same program in bank 0, else bank 0's first.
    const auto [bank, programma] = klank;
    const std::pair<int, int> keuzes[] = {
        {bank, programma},
        bank == Trommelbank ? std::pair{Trommelbank, 0} : std::pair{0, programma},
        bank == Trommelbank ? std::pair{Trommelbank, 0} : std::pair{0, 0}};
    for (const auto& keuze : keuzes) {
        const auto it = presets_.find(keuze);
        if (it == presets_.end())
            continue;
        Preset& preset = *it->second;
        if (!preset.geladen.load(std::memory_order_relaxed) &&
            fluid_synth_pin_preset(lader_, laderId_, keuze.first, keuze.second) == FLUID_OK) {
            preset.geladen.store(true, std::memory_order_release);
            ++geladen_;
        }
        return;
    }
}

int Klankbank::geladen() const {
    std::lock_guard lock(slot_);
    return geladen_;
}

} // namespace tralalino
