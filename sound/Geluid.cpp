#include "sound/Geluid.h"

#include "shell/Logboek.h"
#include "sound/Menger.h"

#include <SDL.h>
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

struct Geluid::Binnen {
    Menger menger;
    QString soundfont;
    std::thread opstart;
    SDL_AudioDeviceID apparaat = 0;
    bool stilleDriver = false; // opened through SDL_AudioInit("dummy")
    bool subsysteem = false;   // opened through SDL_InitSubSystem
    QString driver;

    mutable std::mutex slot;
    std::condition_variable klaarGemeld;
    bool klaar = false;

    static void terugroep(void* menger, Uint8* stroom, int bytes) {
        static_cast<Menger*>(menger)->render(reinterpret_cast<float*>(stroom),
                                             bytes / int(2 * sizeof(float)));
    }

    SDL_AudioDeviceID open() {
        SDL_AudioSpec wens{};
        wens.freq = Menger::Samplerate;
        wens.format = AUDIO_F32SYS;
        wens.channels = 2;
        wens.samples = 256;
        wens.callback = terugroep;
        wens.userdata = &menger;
        SDL_AudioSpec gekregen{};
        // No changes allowed: SDL converts to whatever the device takes.
        return SDL_OpenAudioDevice(nullptr, 0, &wens, &gekregen, 0);
    }

    void openApparaat() {
        alsaZwijgt();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
            subsysteem = true;
            apparaat = open();
        }
        if (!apparaat) {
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
            driver = QString::fromUtf8(SDL_GetCurrentAudioDriver());
            SDL_PauseAudioDevice(apparaat, 0);
        } else {
            qCWarning(lcSound).noquote()
                << QStringLiteral("ook het stille geluidsapparaat opent niet (%1)")
                       .arg(QString::fromUtf8(SDL_GetError()));
        }
    }

    void start() {
        openApparaat();
        menger.laadSoundfont(soundfont);
        std::lock_guard lock(slot);
        klaar = true;
        klaarGemeld.notify_all();
    }
};

Geluid::Geluid(const QString& soundfont) : binnen_(std::make_unique<Binnen>()) {
    // Otherwise SDL turns SIGINT and SIGTERM into events that nobody reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    binnen_->soundfont = soundfont;
    binnen_->opstart = std::thread([b = binnen_.get()] { b->start(); });
}

Geluid::~Geluid() {
    binnen_->opstart.join();
    // After this the callback no longer runs, and the players can go.
    if (binnen_->apparaat)
        SDL_CloseAudioDevice(binnen_->apparaat);
    if (binnen_->stilleDriver)
        SDL_AudioQuit();
    if (binnen_->subsysteem)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MediaSpeler& Geluid::MediaPlayer1() {
    return binnen_->menger.MediaPlayer1();
}
MediaSpeler& Geluid::MediaPlayer2() {
    return binnen_->menger.MediaPlayer2();
}

bool Geluid::wachtTotKlaar(int ms) {
    std::unique_lock lock(binnen_->slot);
    return binnen_->klaarGemeld.wait_for(lock, std::chrono::milliseconds(ms),
                                         [this] { return binnen_->klaar; });
}

QString Geluid::apparaat() const {
    std::lock_guard lock(binnen_->slot);
    return binnen_->klaar ? binnen_->driver : QString();
}

} // namespace tralalino
