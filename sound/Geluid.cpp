#include "sound/Geluid.h"

#include "base/Logboek.h"
#include "sound/Menger.h"
#include "sound/Muziek.h"

#include <SDL.h>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <dlfcn.h>
#include <mutex>
#include <thread>

namespace tralalino {

namespace {

void zwijg(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card libasound prints a handful of lines of its own while SDL
// looks for a device; the program says it once. SDL opens the same library later, so the
// handler set here stays (the library is looked up, not linked: SDL loads it the same way).
void alsaZwijgt() {
    using Afhandeling = void (*)(const char*, int, const char*, int, const char*, ...);
    using Zet = int (*)(Afhandeling);
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
    if (!alsa)
        return;
    if (auto zet = reinterpret_cast<Zet>(dlsym(alsa, "snd_lib_error_set_handler")))
        zet(zwijg);
}

} // namespace

constexpr std::chrono::seconds KijkNaApparaat{1};
// A play sounds at the device's next period: a short one lets it start within about a
// millisecond. A machine whose audio thread is held up often gets longer ones, up to the
// longest, with which the players were made.
constexpr int KortstePeriode = 64;
constexpr int LangstePeriode = 256;
// Late callbacks since the device opened that make it open again with twice the period.
constexpr int TeVeelLaatKomers = 3;

struct Geluid::Binnen {
    explicit Binnen(std::chrono::milliseconds sluitNa) : menger(sluitNa) {}

    Menger menger;
    QString soundfont;
    std::thread draad;
    std::atomic<bool> einde{false};
    std::atomic<bool> staatOpen{false};

    // The device thread's, and the destructor's once that thread has ended.
    SDL_AudioDeviceID apparaat = 0;
    bool stilleDriver = false; // opened through SDL_AudioInit("dummy")
    bool subsysteem = false;   // opened through SDL_InitSubSystem
    // In frames; written by the device thread only.
    std::atomic<int> periode{KortstePeriode};
    // Whether anyone hears the device: the silent driver and SDL's file writer never take a
    // longer period, as no dropout is heard there (and the file writer starts its file anew
    // at each open).
    bool hoorbaar = false;
    std::atomic<bool> achterVoorTest{false};
    // The device went away; until it is back the silent driver stands in, so that the players
    // go on and report their ends.
    bool verloren = false;
    std::atomic<bool> verliesVoorTest{false};

    mutable std::mutex slot;
    std::condition_variable klaarGemeld;
    bool klaar = false;
    QString driver;

    static void terugroep(void* menger, Uint8* stroom, int bytes) {
        static_cast<Menger*>(menger)->render(reinterpret_cast<float*>(stroom),
                                             bytes / int(2 * sizeof(float)));
    }

    SDL_AudioDeviceID open() {
        SDL_AudioSpec wens{};
        wens.freq = Menger::Samplerate;
        wens.format = AUDIO_F32SYS;
        wens.channels = 2;
        wens.samples = Uint16(periode);
        wens.callback = terugroep;
        wens.userdata = &menger;
        SDL_AudioSpec gekregen{};
        // No changes allowed: SDL converts to whatever the device takes.
        return SDL_OpenAudioDevice(nullptr, 0, &wens, &gekregen, 0);
    }

    // The first time, and again after a close: on the driver found then, or on the silent one
    // when that device fails.
    void openApparaat() {
        menger.heropen();
        if (!subsysteem && !stilleDriver) {
            alsaZwijgt();
            subsysteem = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        }
        if (subsysteem || stilleDriver)
            apparaat = open();
        if (!apparaat && !stilleDriver) {
            // After a loss that line has been said.
            if (!verloren)
                qCWarning(lcSound).noquote()
                    << QStringLiteral("geen geluidsapparaat (%1); er klinkt niets")
                           .arg(QString::fromUtf8(SDL_GetError()));
            if (subsysteem)
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
            subsysteem = false;
            // SDL never picks the silent driver by itself.
            if (SDL_AudioInit("dummy") == 0) {
                stilleDriver = true;
                apparaat = open();
            }
        }
        if (apparaat) {
            // First: until then the device plays silence.
            SDL_PauseAudioDevice(apparaat, 0);
            {
                std::lock_guard lock(slot);
                driver = QString::fromUtf8(SDL_GetCurrentAudioDriver());
                hoorbaar = driver != QLatin1String("dummy") && driver != QLatin1String("disk");
            }
            staatOpen.store(true, std::memory_order_release);
            if (!stilleDriver)
                verloren = false;
        } else {
            qCWarning(lcSound).noquote()
                << QStringLiteral("ook het stille geluidsapparaat opent niet (%1)")
                       .arg(QString::fromUtf8(SDL_GetError()));
        }
    }

    // A paused SDL device still renders silence every period: only a closed one costs nothing.
    void sluitApparaat() {
        menger.sluitAf();
        // Waits for the callback to end: from here on render no longer runs.
        SDL_CloseAudioDevice(apparaat);
        apparaat = 0;
        staatOpen.store(false, std::memory_order_release);
        // The next open looks for the lost device again.
        if (verloren && stilleDriver) {
            SDL_AudioQuit();
            stilleDriver = false;
        }
    }

    // SDL stops an open device for good when it goes away (a sound server that restarts, a
    // card pulled out) and keeps calling back into nothing.
    bool weggevallen() {
        if (verliesVoorTest.exchange(false, std::memory_order_acq_rel))
            SDL_CloseAudioDevice(apparaat); // as SDL's own disconnect: the number stays
        return apparaat && !stilleDriver && SDL_GetAudioDeviceStatus(apparaat) == SDL_AUDIO_STOPPED;
    }

    // The driver is started anew, so that it connects to the new server; without one yet the
    // silent driver stands in, and the real one is tried again on the next round.
    void herstel() {
        if (!verloren)
            qCWarning(lcSound).noquote()
                << QStringLiteral("het geluidsapparaat (%1) is weggevallen; het gaat weer open "
                                  "zodra het er is")
                       .arg(QString::fromUtf8(SDL_GetCurrentAudioDriver()));
        verloren = true;
        sluitApparaat();
        if (subsysteem)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsysteem = false;
        openApparaat();
    }

    // The device thread, for the program's life: the device and the soundfont first, then the
    // device closes after the silence and opens for the next play. A play that comes while it
    // closes finds it open again: the check follows the close.
    void leef() {
        openApparaat();
        menger.laadSoundfont(soundfont);
        {
            std::lock_guard lock(slot);
            klaar = true;
        }
        klaarGemeld.notify_all();
        // The background music's instruments, before the start screen asks for it: its play
        // then finds them loaded and does not hold up the screen.
        menger.laadKlankenVan(Muziek::Achtergrondmuziek());
        for (;;) {
            // An open device is looked at every second, so that music playing when it went
            // away comes back by itself.
            if (apparaat)
                menger.wekker().wacht(KijkNaApparaat);
            else
                menger.wekker().wacht();
            if (einde.load(std::memory_order_acquire))
                return;
            menger.ruimOp();
            if (weggevallen() || (verloren && stilleDriver && apparaat))
                herstel();
            else if (apparaat && (hoorbaar || achterVoorTest.load()) &&
                     menger.laatKomers() >= TeVeelLaatKomers && periode.load() < LangstePeriode) {
                // The players keep their place; the device is away for a moment.
                periode.store(2 * periode.load());
                sluitApparaat();
                openApparaat();
            }
            if (apparaat && menger.langStil())
                sluitApparaat();
            if (!apparaat && menger.heeftApparaatNodig())
                openApparaat();
        }
    }
};

Geluid::Geluid(const QString& soundfont) : Geluid(soundfont, Menger::StilVoorSluiten) {}

Geluid::Geluid(const QString& soundfont, std::chrono::milliseconds sluitNa)
    : m_binnen(std::make_unique<Binnen>(sluitNa)) {
    // Otherwise SDL turns SIGINT and SIGTERM into events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    m_binnen->soundfont = soundfont;
    // Opens the device and loads the soundfont, then closes and opens the device for the rest
    // of the program's life.
    m_binnen->draad = std::thread([b = m_binnen.get()] { b->leef(); });
}

Geluid::~Geluid() {
    // The device thread ends after the step it is taking: opening, loading or closing.
    m_binnen->einde.store(true, std::memory_order_release);
    m_binnen->menger.wekker().wek();
    m_binnen->draad.join();
    // After this the callback no longer runs, and the players can go.
    if (m_binnen->apparaat)
        SDL_CloseAudioDevice(m_binnen->apparaat);
    if (m_binnen->stilleDriver)
        SDL_AudioQuit();
    if (m_binnen->subsysteem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MediaSpeler& Geluid::MediaPlayer1() {
    return m_binnen->menger.MediaPlayer1();
}
MediaSpeler& Geluid::MediaPlayer2() {
    return m_binnen->menger.MediaPlayer2();
}

bool Geluid::wachtTotKlaar(int ms) {
    std::unique_lock lock(m_binnen->slot);
    return m_binnen->klaarGemeld.wait_for(lock, std::chrono::milliseconds(ms),
                                          [this] { return m_binnen->klaar; });
}

QString Geluid::apparaat() const {
    std::lock_guard lock(m_binnen->slot);
    return m_binnen->klaar ? m_binnen->driver : QString();
}

int Geluid::periode() const {
    return m_binnen->periode.load();
}

void Geluid::loopAchterVoorTest() {
    m_binnen->achterVoorTest.store(true);
    m_binnen->menger.telLaatKomersVoorTest(TeVeelLaatKomers);
    m_binnen->menger.wekker().wek();
}

bool Geluid::staatOpen() const {
    return m_binnen->staatOpen.load(std::memory_order_acquire);
}

void Geluid::verliesApparaatVoorTest() {
    m_binnen->verliesVoorTest.store(true, std::memory_order_release);
    m_binnen->menger.wekker().wek();
}

} // namespace tralalino
