#include "sound/Speler.h"

#include "shell/Leesbestand.h"
#include "shell/Logboek.h"
#include "sound/MidiBestand.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fluidsynth.h>
#include <memory>
#include <mpg123.h>
#include <utility>

namespace tralalino {

struct Speler::Bron {
    enum class Soort { Midi, Mp3 };
    Soort soort = Soort::Midi;
    QByteArray data;
    qsizetype positie = 0; // the decoder's read position in data
    mpg123_handle* mp3 = nullptr;
    uint32_t generatie = 0;
    Bron* volgende = nullptr; // in the list of finished plays

    ~Bron() {
        if (mp3) {
            mpg123_close(mp3);
            mpg123_delete(mp3);
        }
    }
};

struct Speler::Midi {
    fluid_settings_t* instellingen = nullptr;
    fluid_synth_t* synth = nullptr;
    fluid_player_t* speler = nullptr; // one per play, made and deleted on the audio thread
    fluid_sfont_t* geleend = nullptr; // the soundfont of another player's synthesizer

    ~Midi() {
        if (speler)
            delete_fluid_player(speler);
        if (synth && geleend)
            fluid_synth_remove_sfont(synth, geleend); // its owner deletes it
        if (synth)
            delete_fluid_synth(synth);
        if (instellingen)
            delete_fluid_settings(instellingen);
    }
};

namespace {

using Bron = Speler::Bron;

// After the last tick a file has ended when no voice sounds, when its output has stayed below
// -60 dB for 50 ms (release tails take a second or more to die out completely), or at the latest
// 5 s later (a note without its note-off).
constexpr float Stil = 1e-3f;
constexpr int StilLang = Speler::Samplerate / 20;
constexpr int HoogstensNaLaatsteTik = 5 * Speler::Samplerate;

Bron* stopTeken() {
    static Bron teken;
    return &teken;
}

void bibliothekenKlaar() {
    static const bool klaar = [] {
        // The program reports its own faults, one line each; the libraries' messages would
        // repeat them and can come from the audio thread.
        for (int niveau : {FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(niveau, nullptr, nullptr);
        mpg123_init();
        return true;
    }();
    (void)klaar;
}

mpg123_ssize_t leesGeheugen(void* h, void* buffer, size_t bytes) {
    auto* bron = static_cast<Bron*>(h);
    const qsizetype n = std::min<qsizetype>(qsizetype(bytes), bron->data.size() - bron->positie);
    std::memcpy(buffer, bron->data.constData() + bron->positie, size_t(n));
    bron->positie += n;
    return n;
}

off_t zoekGeheugen(void* h, off_t plaats, int vanaf) {
    auto* bron = static_cast<Bron*>(h);
    qsizetype nieuw = plaats;
    if (vanaf == SEEK_CUR)
        nieuw += bron->positie;
    else if (vanaf == SEEK_END)
        nieuw += bron->data.size();
    if (nieuw < 0 || nieuw > bron->data.size())
        return -1;
    bron->positie = nieuw;
    return off_t(nieuw);
}

// Opens the decoder on the bytes in memory and reads the format, so that the audio thread
// only decodes. Returns what is wrong, or nothing.
QString openMp3(Bron& bron) {
    int fout = MPG123_OK;
    bron.mp3 = mpg123_new(nullptr, &fout);
    if (!bron.mp3)
        return QStringLiteral("MP3-decoder niet te maken: %1")
            .arg(QString::fromUtf8(mpg123_plain_strerror(fout)));
    mpg123_param(bron.mp3, MPG123_ADD_FLAGS, MPG123_QUIET, 0.);
    // Files at 22.05 or 48 kHz are resampled to the device's rate.
    mpg123_param(bron.mp3, MPG123_FORCE_RATE, Speler::Samplerate, 0.);
    mpg123_format_none(bron.mp3);
    mpg123_format(bron.mp3, Speler::Samplerate, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_replace_reader_handle(bron.mp3, leesGeheugen, zoekGeheugen, nullptr);
    long rate = 0;
    int kanalen = 0;
    int codering = 0;
    if (mpg123_open_handle(bron.mp3, &bron) != MPG123_OK ||
        mpg123_getformat(bron.mp3, &rate, &kanalen, &codering) != MPG123_OK)
        return QStringLiteral("geen MP3-bestand (%1)")
            .arg(QString::fromUtf8(mpg123_strerror(bron.mp3)));
    if (rate != Speler::Samplerate || kanalen != 2 || codering != MPG123_ENC_FLOAT_32)
        return QStringLiteral("MP3 in een vorm die niet te spelen is (%1 Hz, %2 kanalen)")
            .arg(rate)
            .arg(kanalen);
    return {};
}

// A file cut short plays what it has, but says so. The encoder's header gives the number of
// frames written; a scan of the frame headers (no decoding) counts those that are there.
QString afgebroken(Bron& bron) {
    long vertraging = -1;
    double d = 0;
    if (mpg123_getstate(bron.mp3, MPG123_ENC_DELAY, &vertraging, &d) != MPG123_OK || vertraging < 0)
        return {}; // no encoder header: nothing to compare with
    const off_t geschreven = mpg123_framelength(bron.mp3);
    if (mpg123_scan(bron.mp3) != MPG123_OK)
        return {};
    const off_t aanwezig = mpg123_framelength(bron.mp3);
    if (geschreven <= 0 || aanwezig >= geschreven)
        return {};
    return QStringLiteral("het bestand is afgebroken (%1 van %2 frames)")
        .arg(qint64(aanwezig))
        .arg(qint64(geschreven));
}

// Reads and prepares one play on the calling thread. A fault gives one line on standard
// error and no play.
Bron* maakBron(const QString& naam, const QString& pad) {
    auto meld = [&](const QString& reden, bool deels = false) {
        qCWarning(lcSound).noquote()
            << QStringLiteral("%1 speelt \"%2\" %3: %4")
                   .arg(naam, pad, deels ? QStringLiteral("maar ten dele") : QStringLiteral("niet"),
                        reden);
    };
    const QFileInfo info(pad);
    QFile bestand(pad);
    if (const QString fout = openOmTeLezen(bestand); !fout.isEmpty()) {
        meld(fout);
        return nullptr;
    }
    constexpr qint64 Grootst = 256 << 20;
    if (bestand.size() > Grootst) {
        meld(QStringLiteral("groter dan 256 MiB"));
        return nullptr;
    }
    QByteArray data = bestand.readAll();
    if (data.isEmpty()) {
        meld(QStringLiteral("het bestand is leeg"));
        return nullptr;
    }
    auto bron = std::make_unique<Bron>();
    const QString soort = info.suffix().toLower();
    if (data.startsWith("MThd") || soort == u"mid" || soort == u"midi" || soort == u"kar") {
        MidiBestand midi = leesMidi(data);
        if (!midi.bruikbaar) {
            meld(midi.fout);
            return nullptr;
        }
        if (!midi.fout.isEmpty())
            meld(midi.fout, true);
        bron->soort = Bron::Soort::Midi;
        bron->data = std::move(midi.data);
        return bron.release();
    }
    bron->soort = Bron::Soort::Mp3;
    bron->data = std::move(data);
    if (const QString fout = openMp3(*bron); !fout.isEmpty()) {
        meld(fout);
        return nullptr;
    }
    if (const QString fout = afgebroken(*bron); !fout.isEmpty())
        meld(fout, true);
    return bron.release();
}

} // namespace

Speler::Speler(QString naam) : naam_(std::move(naam)) {
    bibliothekenKlaar();
}

Speler::~Speler() {
    beeindig(nullptr);
    post(nullptr);
    ruimOp();
    delete midi_.load(std::memory_order_acquire);
}

bool Speler::maakSynthesizer(const QString& soundfont) {
    return zetSynthesizer(soundfont, nullptr);
}

bool Speler::maakSynthesizer(const Speler& ander) {
    return zetSynthesizer({}, &ander);
}

bool Speler::zetSynthesizer(const QString& soundfont, const Speler* ander) {
    auto midi = std::make_unique<Midi>();
    midi->instellingen = new_fluid_settings();
    fluid_settings_setnum(midi->instellingen, "synth.sample-rate", Samplerate);
    // Songs and compositions peak at 0.15-0.6 with FluidR3_GM: loud enough beside the sung MP3
    // versions (about 0.9), with room for two players at once.
    fluid_settings_setnum(midi->instellingen, "synth.gain", 0.6);
    // Samples stay in memory: loading one on a program change would take longer than a period.
    fluid_settings_setint(midi->instellingen, "synth.dynamic-sample-loading", 0);
    fluid_settings_setint(midi->instellingen, "synth.cpu-cores", 1);
    fluid_settings_setstr(midi->instellingen, "player.timing-source", "sample");
    // Reverb and chorus off: FluidSynth cannot empty them, and their tail (-73 dB, for a second)
    // would be heard under the next play after a stop.
    fluid_settings_setint(midi->instellingen, "synth.reverb.active", 0);
    fluid_settings_setint(midi->instellingen, "synth.chorus.active", 0);
    midi->synth = new_fluid_synth(midi->instellingen);
    bool geladen = false;
    if (ander) {
        const Midi* bron = ander->midi_.load(std::memory_order_acquire);
        fluid_sfont_t* sfont =
            bron && bron->synth ? fluid_synth_get_sfont(bron->synth, 0) : nullptr;
        geladen = midi->synth && sfont && fluid_synth_add_sfont(midi->synth, sfont) != FLUID_FAILED;
        if (geladen)
            midi->geleend = sfont;
    } else {
        geladen = midi->synth && !soundfont.isEmpty() &&
                  fluid_synth_sfload(midi->synth, QFile::encodeName(soundfont).constData(), 1) !=
                      FLUID_FAILED;
    }
    midi_.store(midi.release(), std::memory_order_release);
    return geladen;
}

void Speler::setFile(const QString& pad) {
    bestand_ = pad;
    nieuwBestand_ = true;
}

void Speler::play() {
    ruimOp();
    // Play while the same file plays goes on playing it.
    if (playState() == Speelt && !nieuwBestand_)
        return;
    nieuwBestand_ = false;
    ++generatie_;
    Bron* bron = maakBron(naam_, bestand_);
    if (!bron) {
        toestand_.store(generatie_ << 8 | Gestopt, std::memory_order_release);
        post(stopTeken());
        return;
    }
    bron->generatie = generatie_;
    toestand_.store(generatie_ << 8 | Speelt, std::memory_order_release);
    post(bron);
}

void Speler::stop() {
    ruimOp();
    ++generatie_;
    toestand_.store(generatie_ << 8 | Gestopt, std::memory_order_release);
    post(stopTeken());
}

int Speler::playState() const {
    return int(toestand_.load(std::memory_order_acquire) & 0xff);
}

void Speler::post(Bron* opdracht) {
    // A play the audio side has not taken yet is replaced, and freed here.
    Bron* oud = postbus_.exchange(opdracht, std::memory_order_acq_rel);
    if (oud && oud != stopTeken())
        delete oud;
}

void Speler::ruimOp() {
    Bron* bron = terug_.exchange(nullptr, std::memory_order_acquire);
    while (bron) {
        delete std::exchange(bron, bron->volgende);
    }
}

void Speler::render(float* uit, int frames, float* kladblok) noexcept {
    if (Bron* nieuw = postbus_.exchange(nullptr, std::memory_order_acq_rel)) {
        beeindig(kladblok);
        if (nieuw != stopTeken()) {
            huidig_ = nieuw;
            midiGestart_ = false;
            framesNaLaatsteTik_ = 0;
            stilleFrames_ = 0;
        }
    }
    if (!huidig_)
        return;
    if (huidig_->soort == Bron::Soort::Mp3)
        renderMp3(uit, frames, kladblok);
    else
        renderMidi(uit, frames, kladblok);
}

void Speler::beeindig(float* kladblok) noexcept {
    Midi* midi = midi_.load(std::memory_order_acquire);
    if (midi && midi->synth && midi->speler) {
        fluid_player_stop(midi->speler);
        delete_fluid_player(midi->speler);
        midi->speler = nullptr;
        // Nothing of this file may be heard at the next play. Sounds off fades the voices out
        // within one block of 64 frames, rendered here and thrown away; the reset then puts
        // programs and controllers back for the next file.
        fluid_synth_all_sounds_off(midi->synth, -1);
        if (kladblok)
            fluid_synth_write_float(midi->synth, 64, kladblok, 0, 2, kladblok, 1, 2);
        fluid_synth_system_reset(midi->synth);
    }
    if (huidig_) {
        // Handed back to the user-interface side, which frees it.
        Bron* kop = terug_.load(std::memory_order_relaxed);
        do {
            huidig_->volgende = kop;
        } while (!terug_.compare_exchange_weak(kop, huidig_, std::memory_order_release,
                                               std::memory_order_relaxed));
        huidig_ = nullptr;
    }
}

void Speler::einde(float* kladblok) noexcept {
    const uint32_t generatie = huidig_->generatie;
    beeindig(kladblok);
    // Only the play that ended reports stopped: a newer play or stop has its own state.
    uint32_t verwacht = generatie << 8 | Speelt;
    toestand_.compare_exchange_strong(verwacht, generatie << 8 | Gestopt,
                                      std::memory_order_acq_rel);
}

void Speler::renderMidi(float* uit, int frames, float* kladblok) noexcept {
    Midi* midi = midi_.load(std::memory_order_acquire);
    if (!midi)
        return; // the soundfont is still loading: the play starts once it is there
    if (!midi->synth) {
        einde(kladblok);
        return;
    }
    if (!midiGestart_) {
        midi->speler = new_fluid_player(midi->synth);
        if (!midi->speler ||
            fluid_player_add_mem(midi->speler, huidig_->data.constData(),
                                 size_t(huidig_->data.size())) != FLUID_OK ||
            fluid_player_play(midi->speler) != FLUID_OK) {
            einde(kladblok);
            return;
        }
        midiGestart_ = true;
    }
    fluid_synth_write_float(midi->synth, frames, kladblok, 0, 2, kladblok, 1, 2);
    float piek = 0;
    for (int i = 0; i < 2 * frames; ++i) {
        uit[i] += kladblok[i];
        piek = std::max(piek, std::fabs(kladblok[i]));
    }
    // FluidSynth's own end comes 2-3 s late, for some files never: the end is decided here.
    if (fluid_player_get_status(midi->speler) == FLUID_PLAYER_DONE) {
        einde(kladblok);
        return;
    }
    if (fluid_player_get_current_tick(midi->speler) < fluid_player_get_total_ticks(midi->speler))
        return;
    framesNaLaatsteTik_ += frames;
    stilleFrames_ = piek < Stil ? stilleFrames_ + frames : 0;
    if (fluid_synth_get_active_voice_count(midi->synth) == 0 || stilleFrames_ >= StilLang ||
        framesNaLaatsteTik_ >= HoogstensNaLaatsteTik)
        einde(kladblok);
}

void Speler::renderMp3(float* uit, int frames, float* kladblok) noexcept {
    auto* bytes = reinterpret_cast<unsigned char*>(kladblok);
    const size_t nodig = size_t(frames) * 2 * sizeof(float);
    size_t gekregen = 0;
    bool klaar = false;
    // Bounded: a stretch of junk can give a few empty reads in a row.
    for (int poging = 0; gekregen < nodig && poging < 64; ++poging) {
        size_t gedaan = 0;
        const int r = mpg123_read(huidig_->mp3, bytes + gekregen, nodig - gekregen, &gedaan);
        gekregen += gedaan;
        if (r != MPG123_OK && r != MPG123_NEW_FORMAT) {
            // MPG123_DONE comes with the last samples of the file, counted above.
            klaar = true;
            break;
        }
    }
    const size_t samples = gekregen / sizeof(float);
    for (size_t i = 0; i < samples; ++i)
        uit[i] += kladblok[i];
    if (klaar)
        einde(kladblok);
}

} // namespace tralalino
