#include "sound/Speler.h"

#include "base/Leesbestand.h"
#include "base/Logboek.h"
#include "sound/Draadrol.h"
#include "sound/Klankbank.h"
#include "sound/MidiBestand.h"
#include "sound/Synthesizer.h"
#include "sound/Tijdrekker.h"
#include "sound/Wekker.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fluidsynth.h>
#include <iterator>
#include <memory>
#include <mpg123.h>
#include <optional>
#include <utility>

namespace tralalino {

struct Speler::Bron {
    enum class Soort { Midi, Mp3 };
    Soort soort = Soort::Midi;
    QByteArray data;
    qsizetype positie = 0; // the decoder's read position in data
    mpg123_handle* mp3 = nullptr;
    // An MP3 at a practice tempo goes through the player's stretcher from the first block that
    // is not at 100 % to the end of the play.
    bool gerekt = false;
    bool uitgelezen = false; // the decoder has given its last frame
    uint64_t gelezen = 0;    // frames decoded
    uint32_t generatie = 0;
    Bron* volgende = nullptr; // in the list of finished plays
    // Its presets, held until the synthesizer that sounded it has rung out: set by the
    // audio side at its end, with the number of the stop that ended it there.
    Klankbank::Greep klanken;
    Synthesizer* synth = nullptr;
    uint32_t stop = 0;

    ~Bron() {
        if (mp3) {
            mpg123_close(mp3);
            mpg123_delete(mp3);
        }
    }
};

struct Speler::Voorbereid {
    // Under m_laadSlot.
    QString bestand; // from setFile
    bool bestandTeLaden = false;
    QStringList lijst; // from bereidVoor, still to load
    uint32_t lijstNummer = 0;
    Klankbank::Greep vanBestand;
    std::vector<Klankbank::Greep> vanLijst;
    // Those of the lists before, until the last one is in: what the lists share stays loaded.
    std::vector<Klankbank::Greep> vorige;

    bool werk() const { return bestandTeLaden || !lijst.isEmpty(); }
};

namespace {

using Bron = Speler::Bron;

// The play state with the generation of the play it belongs to, in one word, so that a store
// of both is one store. Generations count on in the 24 bits that both words keep of them.
constexpr uint32_t GeneratieMasker = 0xFFFFFF;
constexpr uint32_t pakToestand(uint32_t generatie, int staat) {
    return (generatie & GeneratieMasker) << 8 | uint32_t(staat & 0xff);
}
constexpr int staatVan(uint32_t toestand) {
    return int(toestand & 0xff);
}
// How far a play has come, in hundredths of a frame, with its generation above.
constexpr int GehoordBits = 40;
constexpr uint64_t GehoordMasker = (uint64_t(1) << GehoordBits) - 1;
constexpr uint64_t pakGehoord(uint32_t generatie, uint64_t honderdsten) {
    return uint64_t(generatie & GeneratieMasker) << GehoordBits | (honderdsten & GehoordMasker);
}
constexpr uint32_t generatieVan(uint64_t gehoord) {
    return uint32_t(gehoord >> GehoordBits);
}
constexpr uint64_t honderdstenVan(uint64_t gehoord) {
    return gehoord & GehoordMasker;
}
static_assert(staatVan(pakToestand(0x1234567, MediaSpeler::Speelt)) == MediaSpeler::Speelt);
static_assert(pakToestand(0x1234567, 0) == pakToestand(0x234567, 0));
static_assert(generatieVan(pakGehoord(0x1234567, 42)) == 0x234567);
static_assert(honderdstenVan(pakGehoord(7, GehoordMasker + 5)) == 4);

// After the last tick a file has ended when its output has stayed below -60 dB for 50 ms
// (release and reverb tails take a second or more to die out completely; the rest rings out
// unheard), or at the latest 5 s later (a note without its note-off).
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

// Random bytes can hold what looks like a frame header; the decoder then gives nothing, or
// frames of silence, or values far beyond full scale. Only a file whose beginning gives real
// sound is played: its first half second, then up to its first sound, or the end of a file
// that has none.
QString zonderKlank(Bron& bron) {
    constexpr int Proef = Speler::Samplerate / 2;      // frames always looked at
    constexpr int Hoogstens = 10 * Speler::Samplerate; // frames looked at for the first sound
    constexpr float Grens = 4.0f;                      // 12 dB over full scale: no decoding
    float stuk[2 * 1152];
    long frames = 0;
    bool klank = false;
    int r = MPG123_OK;
    while ((frames < Proef || (!klank && frames < Hoogstens)) &&
           (r == MPG123_OK || r == MPG123_NEW_FORMAT)) {
        size_t gedaan = 0;
        r = mpg123_read(bron.mp3, reinterpret_cast<unsigned char*>(stuk), sizeof stuk, &gedaan);
        const size_t n = gedaan / sizeof(float);
        for (size_t i = 0; i < n; ++i) {
            if (!(std::fabs(stuk[i]) <= Grens))
                return QStringLiteral("geen MP3-frame dat zich laat decoderen (waarden tot %1)")
                    .arg(double(stuk[i]));
            klank = klank || stuk[i] != 0.0f;
        }
        frames += long(n / 2);
    }
    if (!klank && frames < Hoogstens)
        return frames == 0 ? QStringLiteral("geen MP3-frame dat zich laat decoderen")
                           : QStringLiteral("geen MP3-frame dat zich laat decoderen (alleen "
                                            "stilte)");
    if (mpg123_seek(bron.mp3, 0, SEEK_SET) < 0)
        return QStringLiteral("niet terug te spoelen (%1)")
            .arg(QString::fromUtf8(mpg123_strerror(bron.mp3)));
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
    const QString deels = afgebroken(*bron);
    if (const QString fout = zonderKlank(*bron); !fout.isEmpty()) {
        meld(fout);
        return nullptr;
    }
    if (!deels.isEmpty())
        meld(deels, true);
    return bron.release();
}

} // namespace

Speler::Speler(QString naam, Wekker* wekker, Klankbank* klankbank)
    : m_naam(std::move(naam)), m_wekker(wekker), m_klankbank(klankbank),
      m_voorbereid(std::make_unique<Voorbereid>()) {
    bibliothekenKlaar();
}

Speler::~Speler() {
    {
        std::lock_guard lock(m_laadSlot);
        m_ophouden = true;
        delete std::exchange(m_teLaden, nullptr);
    }
    m_laadSein.notify_all();
    if (m_lader.joinable())
        m_lader.join();
    beeindig();
    post(nullptr);
    ruimOp();
    for (Bron* bron : m_naklinkend)
        delete bron;
}

void Speler::gebruik(Synthesizer* eigen, std::atomic<Synthesizer*>* reserve) {
    Q_ASSERT(!draadrol::opAudiokant());
    // The spare before the store that publishes: the audio side reads m_reserve only after it
    // has seen a synthesizer.
    m_reserve = reserve;
    m_synth.store(eigen, std::memory_order_release);
}

void Speler::setFile(const QString& pad) {
    Q_ASSERT(!draadrol::opAudiokant());
    m_bestand = pad;
    m_nieuwBestand = true;
    // The screens set the same file at each play of it: loaded once.
    if (!m_klankbank || pad == m_voorbereidBestand)
        return;
    m_voorbereidBestand = pad;
    std::lock_guard lock(m_laadSlot);
    m_voorbereid->bestand = pad;
    m_voorbereid->bestandTeLaden = true;
    m_bereidt.store(true);
    startLader();
    m_laadSein.notify_all();
}

void Speler::bereidVoor(const QStringList& paden) {
    Q_ASSERT(!draadrol::opAudiokant());
    if (!m_klankbank)
        return;
    std::lock_guard lock(m_laadSlot);
    Voorbereid& v = *m_voorbereid;
    std::move(v.vanLijst.begin(), v.vanLijst.end(), std::back_inserter(v.vorige));
    v.vanLijst.clear();
    v.lijst = paden;
    ++v.lijstNummer;
    if (v.lijst.isEmpty())
        v.vorige.clear();
    m_bereidt.store(v.werk() || m_bereidBezig);
    startLader();
    m_laadSein.notify_all();
}

void Speler::startLader() {
    if (!m_lader.joinable())
        m_lader = std::thread([this] { laadVerder(); });
}

void Speler::play() {
    Q_ASSERT(!draadrol::opAudiokant());
    ruimOp();
    // Play while the same file plays goes on playing it.
    if (playState() == Speelt && !m_nieuwBestand)
        return;
    m_nieuwBestand = false;
    Bron* bron = maakBron(m_naam, m_bestand);
    const bool laden = m_klankbank && bron && bron->soort == Bron::Soort::Midi;
    // Presets handed over earlier are normally in: then the play needs no loader thread.
    std::optional<Klankbank::Greep> geladen;
    if (laden)
        geladen = m_klankbank->neemAlsGeladen(klanken(bron->data));
    std::lock_guard lock(m_laadSlot);
    ++m_generatie;
    delete std::exchange(m_teLaden, nullptr);
    m_laadt.store(m_laadBezig);
    // The state before the post: the end that the audio side reports for this play must find
    // it there.
    if (!bron) {
        m_toestand.store(pakToestand(m_generatie, Gestopt), std::memory_order_release);
        post(stopTeken());
        return;
    }
    bron->generatie = m_generatie;
    m_toestand.store(pakToestand(m_generatie, Speelt), std::memory_order_release);
    if (laden && !geladen) {
        // The older play ends now, and this one reaches the mailbox once its presets are in.
        m_teLaden = bron;
        m_laadt.store(true);
        post(stopTeken());
        startLader();
        m_laadSein.notify_all();
    } else {
        if (geladen)
            bron->klanken = std::move(*geladen);
        post(bron);
    }
    // The device opens while the presets load.
    if (m_wekker)
        m_wekker->wek();
}

void Speler::laadVerder() {
    Q_ASSERT(!draadrol::opAudiokant());
    std::unique_lock lock(m_laadSlot);
    Voorbereid& v = *m_voorbereid;
    for (;;) {
        m_laadSein.wait(lock, [&] { return m_teLaden || v.werk() || m_ophouden; });
        if (m_ophouden)
            return;
        if (m_teLaden) {
            std::unique_ptr<Bron> bron(std::exchange(m_teLaden, nullptr));
            m_laadBezig = true;
            lock.unlock();
            bron->klanken = m_klankbank->laad(klanken(bron->data));
            lock.lock();
            m_laadBezig = false;
            // A stop or a newer play since has made this one void.
            const bool geldig = bron->generatie == m_generatie;
            if (geldig)
                post(bron.release());
            // Cleared after the post: klinkt sees the play loading or in the mailbox throughout.
            m_laadt.store(m_teLaden != nullptr);
            m_laadSein.notify_all();
            if (geldig && m_wekker)
                m_wekker->wek();
            continue;
        }
        // One file at a time: a play that comes meanwhile is next.
        m_bereidBezig = true;
        const bool bestand = v.bestandTeLaden;
        const QString pad = bestand ? v.bestand : v.lijst.takeFirst();
        const uint32_t lijstNummer = v.lijstNummer;
        v.bestandTeLaden = v.bestandTeLaden && !bestand;
        // The set file's presets make room for those of the next one: held only by the loader
        // thread meanwhile, and let go inside the load (what both hold stays loaded).
        Klankbank::Greep vorig = bestand ? std::move(v.vanBestand) : Klankbank::Greep{};
        lock.unlock();
        ruimOp(); // plays that have rung out since let go too
        Klankbank::Greep greep = m_klankbank->laadVan(pad, &vorig);
        lock.lock();
        m_bereidBezig = false;
        if (bestand)
            v.vanBestand = std::move(greep);
        else if (lijstNummer == v.lijstNummer)
            v.vanLijst.push_back(std::move(greep));
        else
            v.vorige.push_back(std::move(greep));
        if (v.lijst.isEmpty())
            v.vorige.clear();
        m_bereidt.store(v.werk());
        m_laadSein.notify_all();
    }
}

void Speler::wachtOpKlanken() {
    Q_ASSERT(!draadrol::opAudiokant());
    std::unique_lock lock(m_laadSlot);
    m_laadSein.wait(lock, [this] {
        return !m_teLaden && !m_laadBezig && !m_bereidBezig && !m_voorbereid->werk();
    });
}

void Speler::stop() {
    Q_ASSERT(!draadrol::opAudiokant());
    ruimOp();
    std::lock_guard lock(m_laadSlot);
    ++m_generatie;
    delete std::exchange(m_teLaden, nullptr);
    m_laadt.store(m_laadBezig);
    m_toestand.store(pakToestand(m_generatie, Gestopt), std::memory_order_release);
    post(stopTeken());
}

int Speler::playState() const {
    return staatVan(m_toestand.load(std::memory_order_acquire));
}

double Speler::positie() const {
    Q_ASSERT(!draadrol::opAudiokant());
    if (playState() != Speelt)
        return -1;
    const uint64_t gehoord = m_gehoord.load(std::memory_order_acquire);
    // The audio side has not begun this play yet.
    if (generatieVan(gehoord) != generatieVan(pakGehoord(m_generatie, 0)))
        return 0;
    return double(honderdstenVan(gehoord)) / 100 / Samplerate;
}

void Speler::zetTempo(int procent) {
    Q_ASSERT(!draadrol::opAudiokant());
    procent = std::clamp(procent, 50, 100);
    // Before the store that lets the audio side use it (release, paired with its acquire).
    if (procent < 100 && !m_rekker)
        m_rekker = std::make_unique<Tijdrekker>();
    m_tempo.store(procent, std::memory_order_release);
}

int Speler::tempo() const {
    return m_tempo.load(std::memory_order_acquire);
}

void Speler::post(Bron* opdracht) {
    Q_ASSERT(!draadrol::opAudiokant());
    // A play the audio side has not taken yet is replaced, and freed here.
    Bron* oud = m_postbus.exchange(opdracht, std::memory_order_acq_rel);
    if (oud && oud != stopTeken())
        delete oud;
}

void Speler::ruimOp() {
    Q_ASSERT(!draadrol::opAudiokant());
    Bron* terug = m_terug.exchange(nullptr, std::memory_order_acquire);
    std::lock_guard lock(m_naklankSlot);
    for (Bron* bron = terug; bron; bron = bron->volgende)
        m_naklinkend.push_back(bron);
    std::erase_if(m_naklinkend, [](Bron* bron) {
        if (bron->synth && !bron->synth->uitgeklonken(bron->stop))
            return false;
        delete bron;
        return true;
    });
}

void Speler::render(float* uit, int frames, float* kladblok) noexcept {
    [[maybe_unused]] const draadrol::Audiokant audiokant;
    if (Bron* nieuw = m_postbus.exchange(nullptr, std::memory_order_acq_rel)) {
        beeindig();
        if (nieuw != stopTeken()) {
            m_huidig = nieuw;
            m_gehoord.store(pakGehoord(nieuw->generatie, 0), std::memory_order_release);
            m_midiGestart = false;
            m_framesNaLaatsteTik = 0;
            m_stilleFrames = 0;
        }
    }
    // A stopped synthesizer rings out while the player is silent or plays an MP3.
    if (Synthesizer* synth = m_synth.load(std::memory_order_acquire))
        synth->klinkNa(kladblok, frames);
    if (!m_huidig)
        return;
    if (m_huidig->soort == Bron::Soort::Mp3)
        renderMp3(uit, frames, kladblok);
    else
        renderMidi(uit, frames, kladblok);
}

bool Speler::klinkt() const noexcept {
    // Before the mailbox: a loaded play is posted before the load is counted as done.
    if (m_laadt.load())
        return true;
    const Bron* post = m_postbus.load(std::memory_order_acquire);
    if (m_huidig || (post && post != stopTeken()))
        return true;
    const Synthesizer* synth = m_synth.load(std::memory_order_acquire);
    return synth && synth->klinktNa();
}

void Speler::beeindig() noexcept {
    Synthesizer* synth = m_synth.load(std::memory_order_acquire);
    if (synth && synth->speler) {
        // Frees the player and the file's events (see renderMidi).
        fluid_player_stop(synth->speler);
        delete_fluid_player(synth->speler);
        synth->speler = nullptr;
        // Nothing of this file may be heard at the next play: the synthesizer rings out
        // unheard, and the next MIDI play takes a clean one.
        const uint32_t stop = synth->stop();
        if (m_huidig) {
            m_huidig->synth = synth;
            m_huidig->stop = stop;
        }
    }
    if (m_huidig) {
        // Handed back to the user-interface side, which frees it once its synthesizer has
        // rung out; the release publishes the fields above with it.
        Bron* kop = m_terug.load(std::memory_order_relaxed);
        do {
            m_huidig->volgende = kop;
        } while (!m_terug.compare_exchange_weak(kop, m_huidig, std::memory_order_release,
                                                std::memory_order_relaxed));
        m_huidig = nullptr;
    }
}

void Speler::einde() noexcept {
    Q_ASSERT(draadrol::opAudiokant());
    const uint32_t generatie = m_huidig->generatie;
    beeindig();
    // Only the play that ended reports stopped: a newer play or stop has its own state.
    uint32_t verwacht = pakToestand(generatie, Speelt);
    m_toestand.compare_exchange_strong(verwacht, pakToestand(generatie, Gestopt),
                                       std::memory_order_acq_rel);
}

Synthesizer* Speler::schoneSynthesizer() noexcept {
    Q_ASSERT(draadrol::opAudiokant());
    Synthesizer* eigen = m_synth.load(std::memory_order_acquire);
    if (!eigen->klinktNa())
        return eigen;
    Synthesizer* reserve = m_reserve ? m_reserve->load(std::memory_order_acquire) : nullptr;
    if (reserve && (!reserve->klinktNa() || reserve->naklank() > eigen->naklank())) {
        // This one rings out in the spare's place, unheard. The spare first: whoever then sees
        // the swapped m_synth also sees the ringing one as the spare.
        m_reserve->store(eigen, std::memory_order_release);
        m_synth.store(reserve, std::memory_order_release);
        eigen = reserve;
    }
    // Both still ringing (three plays within about a second): the older tail, which is the
    // softer one, is cut off here and the rest of it heard.
    if (eigen->klinktNa())
        eigen->maakSchoon();
    return eigen;
}

void Speler::renderMidi(float* uit, int frames, float* kladblok) noexcept {
    Q_ASSERT(draadrol::opAudiokant());
    if (!m_synth.load(std::memory_order_acquire))
        return; // the soundfont is still loading: the play starts once it is there
    if (!m_midiGestart) {
        // FluidSynth's player is made here, on the audio thread, and deleted by beeindig, also
        // here: it belongs to the synthesizer that plays, chosen only now (the clean one), and
        // new_fluid_player and delete_fluid_player put its timer in and out of that
        // synthesizer's list, which fluid_synth_write_float walks without a lock, so no other
        // thread may do it while this one renders. It allocates the player and a copy of the
        // file here, and the file's events as the block renders; beeindig frees them. That is
        // malloc and free on the audio thread, short but with no hard bound (a lock that
        // another thread may hold): measured in bench_geluid, "A large MIDI file in the
        // callback". An MP3 play allocates nothing here.
        Synthesizer* synth = schoneSynthesizer();
        synth->speler = synth->synth ? new_fluid_player(synth->synth) : nullptr;
        if (!synth->speler ||
            fluid_player_add_mem(synth->speler, m_huidig->data.constData(),
                                 size_t(m_huidig->data.size())) != FLUID_OK ||
            fluid_player_play(synth->speler) != FLUID_OK) {
            einde();
            return;
        }
        m_midiGestart = true;
        m_midiTempo = 100;
    }
    Synthesizer* synth = m_synth.load(std::memory_order_acquire);
    // A multiplier on the file's own tempo, whose changes stay. Set here, on the thread that
    // also drives the player's ticks, so that nothing waits for it.
    if (const int tempo = m_tempo.load(std::memory_order_acquire); tempo != m_midiTempo) {
        fluid_player_set_tempo(synth->speler, FLUID_PLAYER_TEMPO_INTERNAL, tempo / 100.0);
        m_midiTempo = tempo;
    }
    fluid_synth_write_float(synth->synth, frames, kladblok, 0, 2, kladblok, 1, 2);
    synth->telStemmen();
    m_gehoord.fetch_add(uint64_t(frames) * uint64_t(m_midiTempo), std::memory_order_release);
    float piek = 0;
    for (int i = 0; i < 2 * frames; ++i) {
        uit[i] += kladblok[i];
        piek = std::max(piek, std::fabs(kladblok[i]));
    }
    // FluidSynth's own end comes 2-3 s late, for some files never: the end is decided here.
    if (fluid_player_get_status(synth->speler) == FLUID_PLAYER_DONE) {
        einde();
        return;
    }
    if (fluid_player_get_current_tick(synth->speler) < fluid_player_get_total_ticks(synth->speler))
        return;
    m_framesNaLaatsteTik += frames;
    m_stilleFrames = piek < Stil ? m_stilleFrames + frames : 0;
    if (m_stilleFrames >= StilLang || m_framesNaLaatsteTik >= HoogstensNaLaatsteTik)
        einde();
}

int Speler::decodeer(float* uit, int frames) noexcept {
    auto* bytes = reinterpret_cast<unsigned char*>(uit);
    const size_t nodig = size_t(frames) * 2 * sizeof(float);
    size_t gekregen = 0;
    // Bounded: a stretch of junk can give a few empty reads in a row.
    for (int poging = 0; gekregen < nodig && poging < 64 && !m_huidig->uitgelezen; ++poging) {
        size_t gedaan = 0;
        const int r = mpg123_read(m_huidig->mp3, bytes + gekregen, nodig - gekregen, &gedaan);
        gekregen += gedaan;
        // MPG123_DONE comes with the last samples of the file, counted above.
        if (r != MPG123_OK && r != MPG123_NEW_FORMAT)
            m_huidig->uitgelezen = true;
    }
    const int gedecodeerd = int(gekregen / (2 * sizeof(float)));
    m_huidig->gelezen += uint64_t(gedecodeerd);
    return gedecodeerd;
}

void Speler::renderMp3(float* uit, int frames, float* kladblok) noexcept {
    Q_ASSERT(draadrol::opAudiokant());
    Bron& bron = *m_huidig;
    const int tempo = m_tempo.load(std::memory_order_acquire);
    if (!bron.gerekt && tempo != 100) {
        m_rekker->begin();
        bron.gerekt = true;
    }
    if (!bron.gerekt) {
        const int n = decodeer(kladblok, frames);
        for (int i = 0; i < 2 * n; ++i)
            uit[i] += kladblok[i];
        m_gehoord.fetch_add(uint64_t(n) * 100, std::memory_order_release);
        if (bron.uitgelezen)
            einde();
        return;
    }
    // Through the stretcher; after the last frame, silence pushes out what it still holds.
    m_rekker->zetTempo(tempo);
    for (int ronde = 0; m_rekker->klaar() < frames && ronde < 64; ++ronde) {
        int n = bron.uitgelezen ? 0 : decodeer(kladblok, frames);
        if (n == 0 && bron.uitgelezen) {
            n = frames;
            std::fill(kladblok, kladblok + 2 * n, 0.0f);
        }
        m_rekker->voerIn(kladblok, n);
    }
    const int n = m_rekker->haalUit(kladblok, frames);
    for (int i = 0; i < 2 * n; ++i)
        uit[i] += kladblok[i];
    const uint64_t gehoord =
        m_gehoord.fetch_add(uint64_t(n) * uint64_t(tempo), std::memory_order_acq_rel) +
        uint64_t(n) * uint64_t(tempo);
    // Ended once the file's last frame has been heard at the tempo of the moment.
    if (bron.uitgelezen && honderdstenVan(gehoord) >= bron.gelezen * 100)
        einde();
}

} // namespace tralalino
