// Measures the sound players: play to sound, CPU while both play, render speed beside the
// fluidsynth and mpg123 command-line programs, end detection, soundfont load and memory, and
// what reverb and chorus cost, play to sound once the closed device has to open again, and what
// a practice tempo costs on a sung version. Prints a Markdown report.
// Run: bench_geluid [soundfont]; bench_geluid --galm [soundfont] measures reverb and chorus in
// a process of its own, so that its memory figures start from nothing; bench_geluid --speel
// [period] [soundfont] measures only play to sound at random moments, on a device with the
// given period in frames (64 if none, the program's shortest).

#include "sound/Geluid.h"
#include "sound/Klankbank.h"
#include "sound/Menger.h"
#include "sound/MidiBestand.h"
#include "sound/Synthesizer.h"
#include "tests/sound/Maak.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <SDL.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <sys/resource.h>
#include <thread>

using namespace tralalino;
using namespace tralalino::test;
using Klok = std::chrono::steady_clock;

namespace {

// Blocks of Blok frames at Rate, as the tests render them (Maak.h).

// Writes a file that the measurements need: without it they would mean nothing.
void schrijfOfStop(const QString& pad, const QByteArray& inhoud) {
    if (!schrijf(pad, inhoud)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(pad));
        std::exit(1);
    }
}

// A piece of the given length at 120 beats a minute: piano melody in eighths, string chords,
// bass in quarters and drums, on four channels.
QByteArray maakStuk(int seconden) {
    std::vector<Gebeurtenis> lijst;
    auto noot = [&](int kanaal, int begin, int lengte, int toon, int sterkte) {
        lijst.push_back({begin, 2, bytes({0x90 | kanaal, toon, sterkte})});
        lijst.push_back({begin + lengte, 1, bytes({0x80 | kanaal, toon, 0})});
    };
    lijst.push_back({0, 0, QByteArray("\xff\x51\x03\x07\xa1\x20", 6)});
    lijst.push_back({0, 0, bytes({0xc0, 0})});
    lijst.push_back({0, 0, bytes({0xc1, 48})});
    lijst.push_back({0, 0, bytes({0xc2, 32})});
    const int toonladder[] = {60, 62, 64, 65, 67, 69, 71, 72};
    const int akkoorden[][3] = {{48, 52, 55}, {53, 57, 60}, {55, 59, 62}, {48, 52, 55}};
    const int maten = seconden / 2;
    unsigned zaad = 1;
    for (int maat = 0; maat < maten; ++maat) {
        const int begin = maat * 4 * Kwart;
        const auto& akkoord = akkoorden[maat % 4];
        for (int t : akkoord)
            noot(1, begin, 4 * Kwart, t, 70);
        for (int tel = 0; tel < 4; ++tel) {
            noot(2, begin + tel * Kwart, Kwart - 20, akkoord[0] - 12, 90);
            noot(9, begin + tel * Kwart, Kwart / 2, tel % 2 ? 38 : 36, 90);
        }
        for (int achtste = 0; achtste < 8; ++achtste) {
            zaad = zaad * 1103515245 + 12345;
            noot(0, begin + achtste * Kwart / 2, Kwart / 2 - 10, toonladder[(zaad >> 16) % 8], 100);
            noot(9, begin + achtste * Kwart / 2, Kwart / 4, 42, 60);
        }
    }
    const int einde = maten * 4 * Kwart;
    lijst.push_back({einde, 3, QByteArray("\xff\x2f\x00", 3)});
    return maakSmf(std::move(lijst));
}

// One row of a table of times: median, 90 % and max, in ms.
void rij(const char* wat, std::vector<double>& tijden) {
    std::sort(tijden.begin(), tijden.end());
    const size_t n = tijden.size();
    std::printf("| %s | %.1f ms | %.1f ms | %.1f ms | |\n", wat, 1000 * tijden[n / 2],
                1000 * tijden[n * 9 / 10], 1000 * tijden.back());
}

double nu() {
    return std::chrono::duration<double>(Klok::now().time_since_epoch()).count();
}

// Polls until klaar, at most 5 s from begin.
template <typename Klaar> void wachtTot(Klaar klaar, double begin) {
    while (!klaar() && nu() - begin < 5)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

double cpuTijd() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double kinderenCpu() {
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) +
           double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) * 1e-6;
}

// Wall and CPU time of a command; -1 when it fails.
struct Duur {
    double wand = -1;
    double cpu = -1;
};
Duur tijdVan(const QString& programma, const QStringList& argumenten) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const double cpuBegin = kinderenCpu();
    const double begin = nu();
    p.start(programma, argumenten);
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return {};
    p.readAllStandardOutput();
    return {nu() - begin, kinderenCpu() - cpuBegin};
}

double draadCpu() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Renders a file on a player as fast as possible until its end.
struct Uitgespeeld {
    double lengte = 0;  // seconds until play state 0
    double gehoord = 0; // end of the last block louder than -60 dB
    double wand = 0;
    double cpu = 0;
};
Uitgespeeld speelUit(Menger& menger, MediaSpeler& speler, const QString& pad) {
    Uitgespeeld uit;
    speler.setFile(pad);
    speler.play();
    menger.wachtOpKlanken();
    float blok[2 * Blok];
    size_t frames = 0;
    size_t gehoord = 0;
    const double begin = nu();
    const double cpuBegin = draadCpu();
    while (speler.playState() == MediaSpeler::Speelt && frames < size_t(600) * Rate) {
        menger.render(blok, Blok);
        for (int i = 0; i < 2 * Blok; ++i)
            if (std::fabs(blok[i]) > 1e-3f)
                gehoord = frames + size_t(i / 2) + 1;
        frames += Blok;
    }
    uit.wand = nu() - begin;
    uit.cpu = draadCpu() - cpuBegin;
    uit.lengte = double(frames) / Rate;
    uit.gehoord = double(gehoord) / Rate;
    return uit;
}

// A file at a practice tempo, block by block as the callback renders it: CPU per second of
// sound, and the slowest block.
struct Gerekt {
    double lengte = 0; // seconds of sound
    double cpu = 0;
    double langsteBlok = 0; // CPU time
};
Gerekt rekUit(Menger& menger, MediaSpeler& speler, const QString& pad, int tempo) {
    Gerekt uit;
    speler.zetTempo(tempo);
    speler.setFile(pad);
    speler.play();
    menger.wachtOpKlanken();
    float blok[2 * Blok];
    size_t frames = 0;
    const double begin = draadCpu();
    while (speler.playState() == MediaSpeler::Speelt && frames < size_t(600) * Rate) {
        const double b = draadCpu();
        menger.render(blok, Blok);
        uit.langsteBlok = std::max(uit.langsteBlok, draadCpu() - b);
        frames += Blok;
    }
    uit.cpu = draadCpu() - begin;
    uit.lengte = double(frames) / Rate;
    speler.zetTempo(100);
    return uit;
}

// Up to n programs of bank 0 in the soundfont, beside those the measurements play anyway
// (0, 19, 24, 32, 48): each is loaded at its first play.
std::vector<int> nieuweProgrammas(const QString& soundfont, size_t n) {
    std::vector<int> nieuw;
    fluid_settings_t* st = new_fluid_settings();
    fluid_settings_setint(st, "synth.dynamic-sample-loading", 1);
    fluid_synth_t* sy = new_fluid_synth(st);
    const int id = fluid_synth_sfload(sy, QFile::encodeName(soundfont).constData(), 0);
    if (fluid_sfont_t* sf = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(sy, id)) {
        fluid_sfont_iteration_start(sf);
        while (fluid_preset_t* p = fluid_sfont_iteration_next(sf)) {
            const int prog = fluid_preset_get_num(p);
            if (fluid_preset_get_banknum(p) == 0 && prog != 0 && prog != 19 && prog != 24 &&
                prog != 32 && prog != 48 && nieuw.size() < n)
                nieuw.push_back(prog);
        }
    }
    delete_fluid_synth(sy);
    delete_fluid_settings(st);
    return nieuw;
}

// Play to the first block of the play handed to the device (its position leaves 0), through
// the program's own device handling: with the device open, and after it has closed.
void heropenen(const QString& soundfont, const QString& kort, const QString& mp3) {
    constexpr auto SluitNa = std::chrono::milliseconds(100);
    Geluid geluid(soundfont, SluitNa);
    if (!geluid.wachtTotKlaar(120000))
        return;
    std::printf("## Play to sound after the device has closed\n\nDriver `%s`; the device closes "
                "after %lld ms of silence here (10 s in the program).\n\n",
                qPrintable(geluid.apparaat()), static_cast<long long>(SluitNa.count()));
    std::printf("| Play to the first block of the play handed to the device | device | n | "
                "median | 90 %% | max |\n|---|---|---|---|---|---|\n");
    for (const bool dicht : {false, true}) {
        for (const QString& pad : {kort, mp3}) {
            MediaSpeler& speler = geluid.MediaPlayer2();
            speler.setFile(pad);
            std::vector<double> vertraging;
            for (int i = 0; i < 21; ++i) {
                speler.stop();
                const double stop = nu();
                if (dicht)
                    while (geluid.staatOpen() && nu() - stop < 10)
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(30));
                if (geluid.staatOpen() == dicht) {
                    // Not the case measured here: a play opens the device for the next round.
                    speler.play();
                    while (speler.positie() <= 0 && nu() - stop < 2)
                        std::this_thread::sleep_for(std::chrono::microseconds(100));
                    continue;
                }
                const double begin = nu();
                speler.play();
                while (speler.positie() <= 0 && nu() - begin < 2)
                    std::this_thread::sleep_for(std::chrono::microseconds(100));
                vertraging.push_back(nu() - begin);
            }
            speler.stop();
            if (vertraging.empty())
                continue;
            std::sort(vertraging.begin(), vertraging.end());
            const size_t n = vertraging.size();
            std::printf("| %s | %s | %zu | %.1f ms | %.1f ms | %.1f ms |\n",
                        qPrintable(QFileInfo(pad).fileName()), dicht ? "closed" : "open", n,
                        1000 * vertraging[n / 2], 1000 * vertraging[n * 9 / 10],
                        1000 * vertraging.back());
        }
    }
    // A fresh hand-over: a program not loaded yet, timed from the return of play() to the first
    // block of the play; its samples load on the player's loader thread in between.
    std::vector<double> vertraging;
    MediaSpeler& speler = geluid.MediaPlayer2();
    QTemporaryDir map;
    for (const int prog : nieuweProgrammas(soundfont, 21)) {
        const QString pad = map.filePath(QStringLiteral("nieuw%1.mid").arg(prog));
        schrijfOfStop(pad, maakMidi({{0, Kwart, 60}}, prog));
        speler.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        speler.setFile(pad);
        speler.play();
        const double begin = nu();
        while (speler.positie() <= 0 && nu() - begin < 2)
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        vertraging.push_back(nu() - begin);
    }
    speler.stop();
    if (!vertraging.empty()) {
        std::sort(vertraging.begin(), vertraging.end());
        const size_t n = vertraging.size();
        std::printf("| a program not loaded yet, from the return of play() (loading included) | "
                    "open | %zu | %.1f ms "
                    "| %.1f ms | %.1f ms |\n",
                    n, 1000 * vertraging[n / 2], 1000 * vertraging[n * 9 / 10],
                    1000 * vertraging.back());
    }
    std::printf("\n");
}

long residentKiB() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& regel : status.readAll().split('\n'))
        if (regel.startsWith("VmRSS:"))
            return regel.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

// What the device's callback measures.
struct Meting {
    Menger* menger = nullptr;
    std::atomic<bool> wacht{false}; // armed by a play: note the first sound
    std::atomic<double> eersteGeluid{0};
    std::atomic<double> langste{0};    // wall time, preemption included
    std::atomic<double> langsteCpu{0}; // the callback thread's own CPU time
    std::atomic<double> totaal{0};
    std::atomic<long> aantal{0};
};

void terugroep(void* m, Uint8* stroom, int bytes) {
    auto* meting = static_cast<Meting*>(m);
    const double begin = nu();
    const double cpuBegin = draadCpu();
    auto* uit = reinterpret_cast<float*>(stroom);
    const int frames = bytes / int(2 * sizeof(float));
    meting->menger->render(uit, frames);
    const double duur = nu() - begin;
    const double cpu = draadCpu() - cpuBegin;
    if (cpu > meting->langsteCpu.load())
        meting->langsteCpu.store(cpu);
    if (meting->wacht.load() && piek(uit, size_t(2 * frames)) > 0) {
        meting->eersteGeluid.store(nu());
        meting->wacht.store(false);
    }
    if (duur > meting->langste.load())
        meting->langste.store(duur);
    meting->totaal.store(meting->totaal.load() + duur);
    meting->aantal.fetch_add(1);
}

// An output device whose callback renders the measurement's mixer, with the given period in
// frames; the silent driver where there is no sound card.
SDL_AudioDeviceID openApparaat(Meting& meting, int periodeFrames, SDL_AudioSpec& gekregen) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_AudioSpec wens{};
    wens.freq = Rate;
    wens.format = AUDIO_F32SYS;
    wens.channels = 2;
    wens.samples = Uint16(periodeFrames);
    wens.callback = terugroep;
    wens.userdata = &meting;
    SDL_AudioDeviceID apparaat = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        apparaat = SDL_OpenAudioDevice(nullptr, 0, &wens, &gekregen, 0);
    if (!apparaat) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_AudioInit("dummy");
        apparaat = SDL_OpenAudioDevice(nullptr, 0, &wens, &gekregen, 0);
    }
    return apparaat;
}

// Play to sound with play() at a random moment of the device's period, as a click comes: for a
// loaded file and after a fresh hand-over.
void speelNaarGeluid(const QString& soundfont, int periodeFrames) {
    QTemporaryDir map;
    const QString kort = map.filePath(QStringLiteral("kort.mid"));
    schrijfOfStop(kort, maakMidi({{0, 4 * Kwart, 60}}));
    Menger menger;
    if (menger.laadSoundfont(soundfont).isEmpty())
        return;
    Meting meting;
    meting.menger = &menger;
    SDL_AudioSpec gekregen{};
    const SDL_AudioDeviceID apparaat = openApparaat(meting, periodeFrames, gekregen);
    const double periode = double(gekregen.samples) / gekregen.freq;
    std::printf("## Play to sound\n\nDriver `%s`, %d Hz, period %d frames (%.2f ms). MIDI, "
                "30 plays a row.\n\n",
                SDL_GetCurrentAudioDriver(), gekregen.freq, gekregen.samples, 1000 * periode);
    SDL_PauseAudioDevice(apparaat, 0);

    std::srand(1);
    const auto speel = [&](Speler& speler) {
        std::this_thread::sleep_for(
            std::chrono::duration<double>(periode * (std::rand() % 1000) / 1000.0));
        meting.wacht.store(true);
        const double begin = nu();
        speler.play();
        wachtTot([&] { return !meting.wacht.load(); }, begin);
        return meting.eersteGeluid.load() - begin;
    };

    std::printf("| Play at a random moment to the first non-silent sample handed to the device | "
                "median | 90 %% | max | |\n|---|---|---|---|---|\n");
    Speler& speler = menger.MediaPlayer2();
    std::vector<double> geladen;
    const double gegeven = nu();
    speler.setFile(kort);
    wachtTot([&] { return !speler.bereidtVoor(); }, gegeven);
    for (int i = 0; i < 30; ++i) {
        speler.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        geladen.push_back(speel(speler));
    }
    // A fresh hand-over: setFile of a program nothing holds, then play() once the player
    // reports its presets in.
    std::vector<double> vers;
    int nietGeladen = 0;
    const std::vector<int> nieuw = nieuweProgrammas(soundfont, 30);
    for (const int prog : nieuw) {
        const QString bestand = map.filePath(QStringLiteral("nieuw%1.mid").arg(prog));
        schrijfOfStop(bestand, maakMidi({{0, Kwart, 60}}, prog));
        speler.stop();
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        menger.ruimOp();
        nietGeladen += menger.klankbank().isGeladen(0, prog) ? 0 : 1;
        const double t = nu();
        speler.setFile(bestand);
        wachtTot([&] { return !speler.bereidtVoor(); }, t);
        vers.push_back(speel(speler));
    }
    speler.stop();
    rij("`kort.mid`, loaded", geladen);
    rij(qPrintable(QStringLiteral("a fresh hand-over (%1 of %2 programs not loaded at setFile)")
                       .arg(nietGeladen)
                       .arg(nieuw.size())),
        vers);
    const long blokken = meting.aantal.load();
    std::printf("\nCallbacks: %ld, of %.3f ms wall time on average; the slowest %.3f ms of its "
                "own CPU time.\n\n",
                blokken, 1000 * meting.totaal.load() / double(std::max(1L, blokken)),
                1000 * meting.langsteCpu.load());
    SDL_CloseAudioDevice(apparaat);
}

long piekGeheugenKiB() {
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    return r.ru_maxrss;
}

// CPU time of rendering the first seconds of a MIDI file on a synthesizer through a FluidSynth
// player.
double renderCpu(Synthesizer& s, const QByteArray& midi, double seconden) {
    fluid_player_t* speler = new_fluid_player(s.synth);
    fluid_player_add_mem(speler, midi.constData(), size_t(midi.size()));
    fluid_player_play(speler);
    float blok[2 * Blok];
    const double begin = draadCpu();
    for (long f = 0; f < long(seconden * Rate); f += Blok)
        fluid_synth_write_float(s.synth, Blok, blok, 0, 2, blok, 1, 2);
    const double cpu = draadCpu() - begin;
    fluid_player_stop(speler);
    delete_fluid_player(speler);
    fluid_synth_all_sounds_off(s.synth, -1);
    fluid_synth_system_reset(s.synth);
    return cpu;
}

// Reverb and chorus at FluidSynth's defaults: what they cost in render time, what the
// synthesizers cost in memory, and how long a stopped one rings out unheard.
void galm(const QString& soundfont, const QByteArray& stuk, int stukSeconden,
          const QString& stukPad) {
    std::printf("## Reverb and chorus\n\nSoundfont: `%s`\n\n", qPrintable(soundfont));
    const long voor = residentKiB();
    Menger menger;
    menger.laadSoundfont(soundfont);
    const long menger3 = residentKiB();
    // Beside them, for comparison: the soundfont opened once more with the piece's presets
    // loaded and a synthesizer playing from it, and one more synthesizer that shares it.
    Klankbank klankbank;
    klankbank.open(soundfont);
    klankbank.laad(klanken(stuk));
    auto eigen = Synthesizer::maak(klankbank.soundfont());
    const long metEigen = residentKiB();
    auto gedeeld = Synthesizer::maak(klankbank.soundfont());
    const long metGedeeld = residentKiB();
    std::printf("| Memory | resident |\n|---|---|\n");
    std::printf("| the players' three synthesizers (two players and the spare), one soundfont "
                "load | %.0f MiB |\n",
                (menger3 - voor) / 1024.0);
    std::printf("| the soundfont once more, the piece's presets loaded, and a synthesizer | "
                "+%.1f MiB |\n",
                (metEigen - menger3) / 1024.0);
    std::printf("| one more synthesizer sharing that soundfont | +%.1f MiB |\n\n",
                (metGedeeld - metEigen) / 1024.0);

    // Render time of the same piece with and without the effects, best of three.
    double met = 1e9;
    double zonder = 1e9;
    for (int keer = 0; keer < 3; ++keer) {
        fluid_synth_reverb_on(gedeeld->synth, -1, 1);
        fluid_synth_chorus_on(gedeeld->synth, -1, 1);
        met = std::min(met, renderCpu(*gedeeld, stuk, stukSeconden));
        fluid_synth_reverb_on(gedeeld->synth, -1, 0);
        fluid_synth_chorus_on(gedeeld->synth, -1, 0);
        zonder = std::min(zonder, renderCpu(*gedeeld, stuk, stukSeconden));
    }
    std::printf("| Render, %d s piece (best of three) | CPU | %% of one core while playing "
                "|\n|---|---|---|\n",
                stukSeconden);
    std::printf("| reverb and chorus on (as the players play) | %.2f s | %.2f %% |\n", met,
                100 * met / stukSeconden);
    std::printf("| reverb and chorus off | %.2f s | %.2f %% |\n\n", zonder,
                100 * zonder / stukSeconden);

    // A stop: the player goes on with the spare at once, silent from the first block; the
    // stopped synthesizer renders unheard until its tail is gone.
    MediaSpeler& speler = menger.MediaPlayer1();
    speler.setFile(stukPad);
    speler.play();
    menger.wachtOpKlanken();
    float blok[2 * Blok];
    for (int i = 0; i < 3 * Rate / Blok; ++i)
        menger.render(blok, Blok);
    speler.stop();
    float piekNaStop = 0;
    for (int i = 0; i < Rate / Blok; ++i) {
        menger.render(blok, Blok);
        piekNaStop = std::max(piekNaStop, piek(blok, 2 * Blok));
    }
    fluid_synth_reverb_on(gedeeld->synth, -1, 1);
    fluid_synth_chorus_on(gedeeld->synth, -1, 1);
    fluid_player_t* fs = new_fluid_player(gedeeld->synth);
    fluid_player_add_mem(fs, stuk.constData(), size_t(stuk.size()));
    fluid_player_play(fs);
    for (int i = 0; i < 3 * Rate / Blok; ++i)
        fluid_synth_write_float(gedeeld->synth, Blok, blok, 0, 2, blok, 1, 2);
    fluid_player_stop(fs);
    delete_fluid_player(fs);
    gedeeld->stop();
    long blokken = 0;
    const double naklankBegin = draadCpu();
    while (gedeeld->klinktNa()) {
        gedeeld->klinkNa(blok, Blok);
        ++blokken;
    }
    const double naklankCpu = draadCpu() - naklankBegin;
    const double naklank = double(blokken) * Blok / Rate;
    std::printf("| A stop, 3 s into the piece | value |\n|---|---|\n");
    std::printf("| output after the stop | %s |\n",
                piekNaStop == 0 ? "silent from the first block" : "NOT silent");
    std::printf("| the stopped synthesizer rings out unheard for | %.2f s |\n", naklank);
    std::printf("| CPU of ringing out, %% of one core meanwhile | %.2f %% |\n\n",
                naklank > 0 ? 100 * naklankCpu / naklank : 0.0);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc > 1 && QByteArray(argv[1]) == "--speel") {
        const int periode = argc > 2 ? std::atoi(argv[2]) : 64;
        speelNaarGeluid(argc > 3 ? QString::fromLocal8Bit(argv[3]) : Menger::zoekSoundfont(),
                        periode > 0 ? periode : 64);
        return 0;
    }
    const bool alleenGalm = argc > 1 && QByteArray(argv[1]) == "--galm";
    if (alleenGalm) {
        --argc;
        ++argv;
    }
    const QString soundfont = argc > 1 ? QString::fromLocal8Bit(argv[1]) : Menger::zoekSoundfont();
    if (alleenGalm) {
        QTemporaryDir map;
        const QByteArray stuk = maakStuk(150);
        schrijfOfStop(map.filePath(QStringLiteral("stuk.mid")), stuk);
        galm(soundfont, stuk, 150, map.filePath(QStringLiteral("stuk.mid")));
        return 0;
    }
    QTemporaryDir map;
    auto pad = [&](const char* naam) { return map.filePath(QString::fromLatin1(naam)); };
    constexpr int StukSeconden = 150;
    schrijfOfStop(pad("stuk.mid"), maakStuk(StukSeconden));
    schrijfOfStop(pad("leeg.mid"), maakMidi({}));
    schrijfOfStop(pad("kort.mid"), maakMidi({{0, 4 * Kwart, 60}}));
    schrijfOfStop(pad("piano.mid"), maakMidi({{0, Kwart, 48}}, 0));
    schrijfOfStop(pad("orgel.mid"), maakMidi({{0, 2 * Kwart, 60}}, 19));
    schrijfOfStop(pad("strijkers.mid"), maakMidi({{0, 2 * Kwart, 60}, {0, 2 * Kwart, 64}}, 48));
    schrijfOfStop(pad("gitaar.mid"), maakMidi({{0, Kwart, 52}}, 24));

    std::printf("# Sound measurements\n\nSoundfont: `%s`\n\n", qPrintable(soundfont));

    // The command-line programs on the same files; the MIDI rendering also makes the MP3.
    // Each measurement is the fastest of three runs: the machine may be busy with other work.
    const auto snelste = [](Duur a, Duur b) { return a.cpu >= 0 && a.cpu < b.cpu ? a : b; };
    Duur fsLeeg{1e9, 1e9}, fsZonder{1e9, 1e9}, fsMet{1e9, 1e9}, mpg{1e9, 1e9};
    for (int keer = 0; keer < 3; ++keer) {
        fsLeeg = snelste(tijdVan("fluidsynth", {"-ni", "-q", "-r", "44100", "-F", pad("leeg.wav"),
                                                soundfont, pad("leeg.mid")}),
                         fsLeeg);
        fsZonder =
            snelste(tijdVan("fluidsynth", {"-ni", "-q", "-R", "0", "-C", "0", "-r", "44100", "-F",
                                           pad("stuk0.wav"), soundfont, pad("stuk.mid")}),
                    fsZonder);
        fsMet = snelste(tijdVan("fluidsynth", {"-ni", "-q", "-r", "44100", "-F", pad("stuk.wav"),
                                               soundfont, pad("stuk.mid")}),
                        fsMet);
        if (keer == 0)
            tijdVan("lame", {"--silent", "-V", "4", pad("stuk.wav"), pad("stuk.mp3")});
        mpg = snelste(tijdVan("mpg123", {"-q", "-t", pad("stuk.mp3")}), mpg);
    }

    // Soundfont load, both synthesizers.
    Menger menger;
    const double laadBegin = nu();
    const double laadCpu = draadCpu();
    menger.laadSoundfont(soundfont);
    const double laden = nu() - laadBegin;
    const double ladenCpu = draadCpu() - laadCpu;

    const auto snelsteUit = [&](MediaSpeler& speler, const QString& bestand) {
        Uitgespeeld beste;
        for (int keer = 0; keer < 3; ++keer) {
            const Uitgespeeld u = speelUit(menger, speler, bestand);
            if (keer == 0 || u.cpu < beste.cpu)
                beste = u;
        }
        return beste;
    };
    const Uitgespeeld midi = snelsteUit(menger.MediaPlayer1(), pad("stuk.mid"));
    const Uitgespeeld mp3 = snelsteUit(menger.MediaPlayer2(), pad("stuk.mp3"));
    const double midiLengte = midi.lengte;
    const double mp3Lengte = mp3.lengte;

    std::printf("## Render speed (x realtime, higher is faster)\n\n");
    std::printf("CPU time is the fair measure on a busy machine; wall time is given beside "
                "it. Each row is the fastest of three runs.\n\n");
    std::printf("| What | File | CPU time | x realtime (CPU) | Wall time | x realtime (wall) "
                "|\n|---|---|---|---|---|---|\n");
    auto regel = [](const char* wat, const char* bestand, double lengte, Duur d) {
        std::printf("| %s | %s | %.2f s | %.0f | %.2f s | %.0f |\n", wat, bestand, d.cpu,
                    lengte / d.cpu, d.wand, lengte / d.wand);
    };
    const auto min = [](Duur a, Duur b) { return Duur{a.wand - b.wand, a.cpu - b.cpu}; };
    regel("our MIDI player (reverb and chorus on)", "150 s piece", midiLengte,
          Duur{midi.wand, midi.cpu});
    regel("`fluidsynth -ni -F -R 0 -C 0`, soundfont load subtracted", "same", StukSeconden,
          min(fsZonder, fsLeeg));
    regel("`fluidsynth -ni -F` with its reverb and chorus, load subtracted", "same", StukSeconden,
          min(fsMet, fsLeeg));
    regel("our MP3 player", "the piece as MP3 (lame -V 4)", mp3Lengte, Duur{mp3.wand, mp3.cpu});
    regel("`mpg123 -t` (whole process)", "same", mp3Lengte, mpg);
    std::printf("\nSoundfont load of `fluidsynth` (subtracted above): %.2f s CPU, %.2f s "
                "wall.\n\n",
                fsLeeg.cpu, fsLeeg.wand);

    // The practice tempo on a sung version of the program folder: decoding and stretching, in
    // 256-frame blocks as the callback renders them. Each row is the fastest of three runs.
    const QString gezongen = QStringLiteral(TRALALINO_PROGRAMMAMAP "/Geluid3/kapoentje.mp3");
    if (QFileInfo::exists(gezongen)) {
        std::printf("## Practice tempo on the sung version `Geluid3/kapoentje.mp3`\n\n");
        std::printf("| Tempo | Sound | CPU | %% of one core | slowest 256-frame block "
                    "(%% of its %.1f ms) |\n|---|---|---|---|---|\n",
                    1000.0 * Blok / Rate);
        for (int tempo : {100, 75, 50}) {
            Gerekt beste;
            for (int keer = 0; keer < 3; ++keer) {
                const Gerekt g = rekUit(menger, menger.MediaPlayer2(), gezongen, tempo);
                if (keer == 0 || g.cpu < beste.cpu)
                    beste = g;
            }
            std::printf("| %d %% | %.1f s | %.3f s | %.2f %% | %.3f ms (%.1f %%) |\n", tempo,
                        beste.lengte, beste.cpu, 100 * beste.cpu / beste.lengte,
                        1000 * beste.langsteBlok, 100 * beste.langsteBlok * Rate / Blok);
        }
        std::printf("\n");
    }

    // End detection: render time from the last audible sample (-60 dB) to the report.
    std::printf("## End of a MIDI file: last audible sample (-60 dB) to play state 0\n\n");
    std::printf(
        "| File | Last note-off | Last audible | Reported | Delay |\n|---|---|---|---|---|\n");
    const std::pair<const char*, double> eindes[] = {{"piano.mid", 0.5},
                                                     {"orgel.mid", 1.0},
                                                     {"strijkers.mid", 1.0},
                                                     {"gitaar.mid", 0.5},
                                                     {"kort.mid", 2.0}};
    for (const auto& [naam, noten] : eindes) {
        const Uitgespeeld u = speelUit(menger, menger.MediaPlayer1(), pad(naam));
        std::printf("| %s | %.3f s | %.3f s | %.3f s | %.0f ms |\n", naam, noten, u.gehoord,
                    u.lengte, 1000 * (u.lengte - u.gehoord));
    }
    std::printf("| stuk.mid | %d.000 s | %.3f s | %.3f s | %.0f ms |\n\n", StukSeconden,
                midi.gehoord, midi.lengte, 1000 * (midi.lengte - midi.gehoord));

    // FluidSynth reads a MIDI file into its events inside the first block after a play, and
    // frees them inside the block after a stop: both on the audio thread.
    {
        QList<Noot> noten;
        for (int i = 0; i < 20000; ++i)
            noten.append({i * Kwart / 8, Kwart / 8, 48 + (i * 7) % 36});
        const QByteArray groot = maakMidi(noten);
        schrijfOfStop(pad("groot.mid"), groot);
        std::vector<double> eerste;
        std::vector<double> stop;
        float blok[2 * Blok];
        MediaSpeler& speler = menger.MediaPlayer2();
        speler.setFile(pad("groot.mid"));
        for (int i = 0; i < 11; ++i) {
            speler.play();
            menger.wachtOpKlanken();
            double begin = draadCpu();
            menger.render(blok, Blok);
            eerste.push_back(draadCpu() - begin);
            menger.render(blok, Blok);
            speler.stop();
            begin = draadCpu();
            menger.render(blok, Blok);
            stop.push_back(draadCpu() - begin);
        }
        std::sort(eerste.begin(), eerste.end());
        std::sort(stop.begin(), stop.end());
        std::printf("## A large MIDI file in the callback\n\n");
        std::printf("%d KiB, 40,000 events; CPU time of one 256-frame block, median of 11 "
                    "(max):\n\n",
                    int(groot.size() / 1024));
        std::printf("| first block after play | %.2f ms (%.2f ms) |\n|---|---|\n", 1000 * eerste[5],
                    1000 * eerste.back());
        std::printf("| block after stop | %.2f ms (%.2f ms) |\n\n", 1000 * stop[5],
                    1000 * stop.back());
    }

    // On an output device.
    Meting meting;
    meting.menger = &menger;
    SDL_AudioSpec gekregen{};
    const SDL_AudioDeviceID apparaat = openApparaat(meting, Blok, gekregen);
    const double periode = double(gekregen.samples) / gekregen.freq;
    std::printf("## On the output device\n\nDriver `%s`, %d Hz, period %d frames (%.1f ms).\n\n",
                SDL_GetCurrentAudioDriver(), gekregen.freq, gekregen.samples, 1000 * periode);
    SDL_PauseAudioDevice(apparaat, 0);

    std::printf("| Play to the first non-silent sample handed to the device | median | 90 %% | max "
                "| play() call, median |\n|---|---|---|---|---|\n");
    for (const auto& [naam, tempo] :
         {std::pair{"kort.mid", 100}, std::pair{"stuk.mp3", 100}, std::pair{"kort.mid", 75},
          std::pair{"stuk.mp3", 75}, std::pair{"kort.mid", 50}, std::pair{"stuk.mp3", 50}}) {
        std::vector<double> vertraging;
        std::vector<double> aanroep;
        MediaSpeler& speler = menger.MediaPlayer2();
        speler.zetTempo(tempo);
        speler.setFile(pad(naam));
        for (int i = 0; i < 30; ++i) {
            speler.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            meting.wacht.store(true);
            const double begin = nu();
            speler.play();
            aanroep.push_back(nu() - begin);
            while (meting.wacht.load() && nu() - begin < 2)
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            vertraging.push_back(meting.eersteGeluid.load() - begin);
        }
        speler.stop();
        speler.zetTempo(100);
        std::sort(vertraging.begin(), vertraging.end());
        std::sort(aanroep.begin(), aanroep.end());
        std::printf("| %s at %d %% | %.1f ms | %.1f ms | %.1f ms | %.2f ms |\n", naam, tempo,
                    1000 * vertraging[15], 1000 * vertraging[27], 1000 * vertraging.back(),
                    1000 * aanroep[15]);
    }

    // A fresh hand-over: each play selects a program that nothing has played yet, so its
    // samples load on the player's loader thread after play() has returned; the play reaches
    // the audio side once they are in.
    {
        const std::vector<int> nieuw = nieuweProgrammas(soundfont, 30);
        std::vector<double> aanroep;
        std::vector<double> laden;
        std::vector<double> vertraging;
        Speler& speler = menger.MediaPlayer2();
        for (const int prog : nieuw) {
            const QString bestand = pad("nieuw.mid") + QString::number(prog);
            schrijfOfStop(bestand, maakMidi({{0, Kwart, 60}}, prog));
            speler.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            speler.setFile(bestand);
            meting.wacht.store(true);
            const double begin = nu();
            speler.play();
            const double overgedragen = nu();
            aanroep.push_back(overgedragen - begin);
            wachtTot([&] { return !speler.laadtKlanken(); }, begin);
            const double geladen = nu();
            laden.push_back(geladen - overgedragen);
            wachtTot([&] { return !meting.wacht.load(); }, begin);
            vertraging.push_back(meting.eersteGeluid.load() - geladen);
        }
        speler.stop();
        if (!nieuw.empty()) {
            const size_t n = nieuw.size();
            std::printf("| a program not loaded yet (%zu programs): |  |  |  | |\n", n);
            rij("the play() call (the user-interface thread)", aanroep);
            rij("play() return to its samples loaded (the loader thread)", laden);
            rij("samples loaded (hand-over) to the first non-silent sample", vertraging);
        }

        // The same programs handed over first: setFile, then play() once the player reports
        // the file's presets loaded, timed from play() to the first non-silent sample. Before
        // each, what the plays above held is let go and unloaded.
        std::vector<double> voorbereiden;
        std::vector<double> naHandOver;
        int vers = 0;
        for (const int prog : nieuw) {
            const QString bestand = pad("nieuw.mid") + QString::number(prog);
            speler.stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            menger.ruimOp();
            vers += menger.klankbank().isGeladen(0, prog) ? 0 : 1;
            const double gegeven = nu();
            speler.setFile(bestand);
            wachtTot([&] { return !speler.bereidtVoor(); }, gegeven);
            voorbereiden.push_back(nu() - gegeven);
            meting.wacht.store(true);
            const double begin = nu();
            speler.play();
            wachtTot([&] { return !meting.wacht.load(); }, begin);
            naHandOver.push_back(meting.eersteGeluid.load() - begin);
        }
        speler.stop();
        if (!nieuw.empty()) {
            std::printf("| a fresh hand-over (%zu programs, %d not loaded at setFile): |  |  |  "
                        "| |\n",
                        nieuw.size(), vers);
            rij("setFile to its presets loaded (the loader thread)", voorbereiden);
            rij("then play() to the first non-silent sample", naHandOver);
        }
    }

    // Both players sounding.
    menger.MediaPlayer1().setFile(pad("stuk.mid"));
    menger.MediaPlayer1().play();
    menger.MediaPlayer2().setFile(pad("stuk.mp3"));
    menger.MediaPlayer2().play();
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    meting.langste.store(0);
    meting.langsteCpu.store(0);
    meting.totaal.store(0);
    meting.aantal.store(0);
    const double cpuBegin = cpuTijd();
    const double wandBegin = nu();
    constexpr int Meetduur = 20;
    std::this_thread::sleep_for(std::chrono::seconds(Meetduur));
    const double cpu = cpuTijd() - cpuBegin;
    const long resident = residentKiB();
    const double wand = nu() - wandBegin;
    const bool spelen = menger.MediaPlayer1().playState() == MediaSpeler::Speelt &&
                        menger.MediaPlayer2().playState() == MediaSpeler::Speelt;
    std::printf("\n| Both players sounding, %d s | value |\n|---|---|\n", Meetduur);
    std::printf("| both still playing at the end | %s |\n", spelen ? "yes" : "NO");
    std::printf("| process CPU, %% of one core | %.1f %% |\n", 100 * cpu / wand);
    // On a busy machine the silent driver falls behind and asks for fewer periods than the
    // wall time holds: this is the load at the full rate.
    std::printf("| process CPU per second of audio delivered | %.1f %% |\n",
                100 * cpu / (double(meting.aantal.load()) * periode));
    std::printf("| render in the callback, %% of one core | %.1f %% |\n",
                100 * meting.totaal.load() / wand);
    std::printf("| callbacks (%.0f expected) | %ld |\n", wand / periode, meting.aantal.load());
    std::printf("| mean callback | %.3f ms (%.1f %% of the period) |\n",
                1000 * meting.totaal.load() / double(meting.aantal.load()),
                100 * meting.totaal.load() / double(meting.aantal.load()) / periode);
    std::printf("| slowest callback, wall time | %.3f ms (%.1f %% of the period) |\n",
                1000 * meting.langste.load(), 100 * meting.langste.load() / periode);
    std::printf("| slowest callback, its own CPU time | %.3f ms (%.1f %% of the period) |\n",
                1000 * meting.langsteCpu.load(), 100 * meting.langsteCpu.load() / periode);

    SDL_CloseAudioDevice(apparaat);
    SDL_Quit();
    std::printf("\n## Soundfont and memory\n\n| What | value |\n|---|---|\n");
    std::printf("| soundfont load, three synthesizers | %.2f s wall, %.2f s CPU |\n", laden,
                ladenCpu);
    std::printf("| resident memory while both players sound | %.0f MiB |\n", resident / 1024.0);
    std::printf("| peak resident memory of the whole run | %.0f MiB |\n\n",
                piekGeheugenKiB() / 1024.0);
    heropenen(soundfont, pad("kort.mid"), pad("stuk.mp3"));
    return 0;
}
