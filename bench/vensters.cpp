// Start-up and screen switches of the program, measured on a running X server with a window
// manager (bench/vensters.sh starts Xvfb and openbox at 1920x1080 and runs this).
//
//   bench_vensters [--first-window] <program> <bare Qt window> [rounds]
//
// Each round starts the bare Qt window and the program, one after the other (the order
// alternates between rounds), and measures:
//   - spawn to the first mapped window of at least 200 x 100 (MapNotify on the root window),
//     and to its first paint (the first change on the screen over half of it, XDamage);
//   - on the program: clicks sent with XTest, each timed from the button press to the last
//     change on the screen (XDamage on the root window) before 400 ms without any change:
//     start screen to main menu, main menu to a song list, a list to the next (three times),
//     main menu to the composer menu with its 46 buttons;
//   - CPU time of all threads over 5 s on a song list, where the music is off: from 1 s after
//     the click, while the output device is still open, and from 17 s, once it has closed;
//   - peak resident memory (VmHWM) at the end of the round.
// Prints each round and then a Markdown summary.
//
// With --first-window each process is killed as soon as its first window is mapped, and the
// round gives its CPU time up to then (user and system, all threads), which the load of other
// processes on the machine changes far less than the wall time. VENSTERS_VOOR puts a command
// in front of both (e.g. "perf record -g -o f.data --"); the whole process group then gets
// SIGINT instead of SIGKILL, so that the wrapper can write what it gathered.

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

using Klok = std::chrono::steady_clock;
const Klok::time_point Begin = Klok::now();

double nu() {
    return std::chrono::duration<double, std::milli>(Klok::now() - Begin).count();
}

// The screens are laid out on a design area of 12000 x 8400 twips, scaled as a whole to the
// window and centred: a button's centre on the screen, for a full-screen window.
struct Knop {
    const char* naam;
    int x, y, b, h; // twips
};
constexpr Knop Starten{"Starten", 8280, 3000, 2175, 735};
constexpr Knop LeukeDeuntjes{"leuke deuntjes", 8400, 4800, 3255, 735};
constexpr Knop KlasseKlassiek{"klasse klassiek", 8400, 3720, 3255, 735};
constexpr Knop Verder{"&Verder / &Sluiten", 5400, 7440, 1455, 615};

struct X {
    Display* d = nullptr;
    Window root = 0;
    int schermB = 0, schermH = 0;
    int damageBasis = 0;
    Damage damage = 0;
    std::vector<double> schade;                         // arrival of each damage event
    std::vector<std::pair<double, Window>> kaart;       // windows mapped, with the time
    std::vector<std::pair<double, XRectangle>> vlakken; // each damaged rectangle, with the time
    Window gevonden = 0;                                // the last window wachtOpVenster found

    void open() {
        d = XOpenDisplay(nullptr);
        if (!d) {
            std::fprintf(stderr, "no X display (DISPLAY=%s)\n", getenv("DISPLAY"));
            std::exit(2);
        }
        root = DefaultRootWindow(d);
        schermB = DisplayWidth(d, DefaultScreen(d));
        schermH = DisplayHeight(d, DefaultScreen(d));
        int fout = 0, a = 0, b = 0, c = 0;
        if (!XDamageQueryExtension(d, &damageBasis, &fout) ||
            !XTestQueryExtension(d, &a, &b, &c, &fout)) {
            std::fprintf(stderr, "the X server lacks DAMAGE or XTEST\n");
            std::exit(2);
        }
        XSelectInput(d, root, SubstructureNotifyMask);
        damage = XDamageCreate(d, root, XDamageReportRawRectangles);
        XSync(d, False);
    }

    // Handles the events that come within ms milliseconds.
    void pomp(double ms) {
        const double eind = nu() + ms;
        for (;;) {
            while (XPending(d)) {
                XEvent e;
                XNextEvent(d, &e);
                const double t = nu();
                if (e.type == damageBasis + XDamageNotify) {
                    schade.push_back(t);
                    vlakken.emplace_back(t, reinterpret_cast<XDamageNotifyEvent&>(e).area);
                } else if (e.type == MapNotify)
                    kaart.emplace_back(t, e.xmap.window);
            }
            const double rest = eind - nu();
            if (rest <= 0)
                return;
            pollfd p{ConnectionNumber(d), POLLIN, 0};
            poll(&p, 1, std::max(1, int(rest)));
        }
    }

    bool grootGenoeg(Window w, int minB, int minH) {
        XWindowAttributes a{};
        return XGetWindowAttributes(d, w, &a) && a.width >= minB && a.height >= minH;
    }

    // The moment the first window of at least minB x minH was mapped after `sinds`.
    std::optional<double> wachtOpVenster(double sinds, int minB, int minH, double maxMs) {
        const double eind = nu() + maxMs;
        size_t gezien = 0;
        while (nu() < eind) {
            for (; gezien < kaart.size(); ++gezien)
                if (kaart[gezien].first >= sinds && grootGenoeg(kaart[gezien].second, minB, minH)) {
                    gevonden = kaart[gezien].second;
                    return kaart[gezien].first;
                }
            pomp(5);
        }
        return std::nullopt;
    }

    // The first paint of window w after `sinds`: the first change on the screen that covers at
    // least half of it (a window manager's frame is drawn in smaller pieces).
    std::optional<double> wachtOpBeeld(Window w, double sinds, double maxMs) {
        XWindowAttributes a{};
        if (!XGetWindowAttributes(d, w, &a))
            return std::nullopt;
        const double eind = nu() + maxMs;
        size_t gezien = 0;
        while (nu() < eind) {
            for (; gezien < vlakken.size(); ++gezien) {
                const auto& [t, r] = vlakken[gezien];
                const int b = std::min(r.x + r.width, a.x + a.width) - std::max(int(r.x), a.x);
                const int h = std::min(r.y + r.height, a.y + a.height) - std::max(int(r.y), a.y);
                if (t >= sinds && b > 0 && h > 0 && 2.0 * b * h >= double(a.width) * a.height)
                    return t;
            }
            pomp(5);
        }
        return std::nullopt;
    }

    void beweeg(int x, int y) {
        XTestFakeMotionEvent(d, DefaultScreen(d), x, y, 0);
        XFlush(d);
    }

    // Press and release at (x, y), then the time to the last change before `stilte` ms
    // without one (at most 5 s). Nothing changed: nullopt.
    std::optional<double> klik(int x, int y, double stilte = 400) {
        beweeg(x, y);
        pomp(300); // the hover look settles first
        schade.clear();
        const double t0 = nu();
        XTestFakeButtonEvent(d, 1, True, 0);
        XTestFakeButtonEvent(d, 1, False, 0);
        XFlush(d);
        while (nu() - t0 < 5000) {
            pomp(10);
            const double laatste = schade.empty() ? t0 : schade.back();
            if (nu() - laatste >= stilte)
                break;
        }
        if (schade.empty())
            return std::nullopt;
        return schade.back() - t0;
    }

    std::pair<int, int> midden(const Knop& k) const {
        const double schaal = std::min(schermB / 800.0, schermH / 560.0);
        const int ox = int((schermB - 800 * schaal) / 2), oy = int((schermH - 560 * schaal) / 2);
        const double f = schaal / 15;
        return {ox + int(std::lround((k.x + k.b / 2.0) * f)),
                oy + int(std::lround((k.y + k.h / 2.0) * f))};
    }
};

// The words of VENSTERS_VOOR, put in front of the program.
std::vector<std::string> voorvoegsel() {
    std::vector<std::string> woorden;
    if (const char* voor = getenv("VENSTERS_VOOR")) {
        std::istringstream in(voor);
        for (std::string w; in >> w;)
            woorden.push_back(w);
    }
    return woorden;
}

// Started in a process group of its own, which can be stopped as a whole.
pid_t start(const std::string& programma) {
    std::vector<std::string> woorden = voorvoegsel();
    woorden.push_back(programma);
    std::vector<char*> argv;
    for (std::string& w : woorden)
        argv.push_back(w.data());
    argv.push_back(nullptr);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, &attr, argv.data(), environ) != 0) {
        std::perror(argv[0]);
        std::exit(2);
    }
    posix_spawnattr_destroy(&attr);
    return pid;
}

// Ends the process group at once and returns the CPU time of the process and the children it
// waited for, in ms.
double beeindig(pid_t pid) {
    kill(-pid, voorvoegsel().empty() ? SIGKILL : SIGINT);
    rusage gebruik{};
    wait4(pid, nullptr, 0, &gebruik);
    const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
    return ms(gebruik.ru_utime) + ms(gebruik.ru_stime);
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

double vmHwmMiB(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string regel;
    while (std::getline(f, regel))
        if (regel.rfind("VmHWM:", 0) == 0)
            return std::atof(regel.c_str() + 6) / 1024.0;
    return NAN;
}

// CPU time of all threads of the process, in ms (scheduler statistics, nanoseconds).
double cpuMs(pid_t pid) {
    const std::string taken = "/proc/" + std::to_string(pid) + "/task";
    double som = 0;
    if (DIR* map = opendir(taken.c_str())) {
        while (dirent* e = readdir(map)) {
            if (e->d_name[0] == '.')
                continue;
            std::ifstream f(taken + "/" + e->d_name + "/schedstat");
            double ns = 0;
            if (f >> ns)
                som += ns / 1e6;
        }
        closedir(map);
    }
    return som;
}

struct Reeks {
    std::vector<double> w;
    void voegToe(std::optional<double> v) {
        if (v)
            w.push_back(*v);
    }
    double kwantiel(double q) const {
        if (w.empty())
            return NAN;
        std::vector<double> s = w;
        std::sort(s.begin(), s.end());
        const double pos = q * double(s.size() - 1);
        const size_t i = size_t(pos);
        return i + 1 < s.size() ? s[i] + (pos - double(i)) * (s[i + 1] - s[i]) : s[i];
    }
    double mediaan() const { return kwantiel(0.5); }
};

using Reeksen = std::map<std::string, Reeks>;
const char* const Kaal = "bare Qt window: first window";
const char* const Ons = "program: first window";

void drukSamenvatting(Reeksen& r) {
    std::printf("\n| What | n | median | min | max |\n|---|---|---|---|---|\n");
    for (const auto& [naam, reeks] : r) {
        const bool mib = naam.find("VmHWM") != std::string::npos;
        const bool cpu = naam.find("CPU") != std::string::npos;
        const bool cpuMs = naam.find("CPU time") != std::string::npos;
        const char* eenheid = mib ? "MiB" : cpuMs ? "ms" : cpu ? "%" : "ms";
        const char* vorm = cpu && !cpuMs ? "| %s | %zu | %.2f %s | %.2f | %.2f |\n"
                                         : "| %s | %zu | %.1f %s | %.1f | %.1f |\n";
        std::printf(vorm, naam.c_str(), reeks.w.size(), reeks.mediaan(), eenheid, reeks.kwantiel(0),
                    reeks.kwantiel(1));
    }
    const auto verhouding = [&](const char* ons, const char* kaal, const char* wat) {
        if (r.count(ons) && r.count(kaal))
            std::printf("\n%s, program against the bare Qt window (medians): %.2f times\n", wat,
                        r[ons].mediaan() / r[kaal].mediaan());
    };
    verhouding(Ons, Kaal, "First window");
    verhouding("program: first paint", "bare Qt window: first paint", "First paint");
    verhouding("program: CPU time to the first window",
               "bare Qt window: CPU time to the first window", "CPU time to the first window");
}

// Only the first window: each process ends as soon as it is mapped.
int eersteVensters(X& x, const std::string& programma, const std::string& kaal, int rondes) {
    Reeksen r;
    for (int ronde = 0; ronde < rondes; ++ronde) {
        for (int stap = 0; stap < 2; ++stap) {
            const bool ons = (stap == 0) == (ronde % 2 == 0);
            x.pomp(200);
            const double t0 = nu();
            const pid_t pid = start(ons ? programma : kaal);
            const auto eerste = x.wachtOpVenster(t0, 200, 100, 60000);
            const double cpu = beeindig(pid);
            if (!eerste) {
                std::fprintf(stderr, "round %d: no window within 60 s\n", ronde + 1);
                return 1;
            }
            const std::string wie = ons ? "program: " : "bare Qt window: ";
            r[wie + "first window"].voegToe(*eerste - t0);
            r[wie + "CPU time to the first window"].voegToe(cpu);
            std::printf("round %2d %-8s first window %7.1f ms, CPU time %6.1f ms\n", ronde + 1,
                        ons ? "program" : "bare", *eerste - t0, cpu);
            std::fflush(stdout);
        }
    }
    drukSamenvatting(r);
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    const bool alleenEerste = argc > 1 && std::strcmp(argv[1], "--first-window") == 0;
    if (alleenEerste) {
        --argc;
        ++argv;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_vensters [--first-window] <program> <bare Qt window> "
                             "[rounds]\n");
        return 2;
    }
    const std::string programma = argv[1], kaal = argv[2];
    const int rondes = argc > 3 ? std::atoi(argv[3]) : 10;
    X x;
    x.open();
    // The pointer rests in a corner between the rounds.
    x.beweeg(x.schermB - 1, x.schermH - 1);
    if (alleenEerste)
        return eersteVensters(x, programma, kaal, rondes);

    Reeksen r;
    for (int ronde = 0; ronde < rondes; ++ronde) {
        for (int stap = 0; stap < 2; ++stap) {
            const bool onsEerst = ronde % 2 == 0;
            const bool ons = (stap == 0) == onsEerst;
            x.pomp(200);
            const double t0 = nu();
            const pid_t pid = start(ons ? programma : kaal);
            const auto eerste = x.wachtOpVenster(t0, 200, 100, 20000);
            if (!eerste) {
                std::fprintf(stderr, "round %d: no window within 20 s\n", ronde + 1);
                stop(pid);
                return 1;
            }
            const auto beeld = x.wachtOpBeeld(x.gevonden, *eerste, 5000);
            std::printf("round %2d %-8s first window %7.1f ms, first paint %7.1f ms", ronde + 1,
                        ons ? "program" : "bare", *eerste - t0, beeld ? *beeld - t0 : NAN);
            if (beeld)
                r[ons ? "program: first paint" : "bare Qt window: first paint"].voegToe(*beeld -
                                                                                        t0);
            if (!ons) {
                r[Kaal].voegToe(*eerste - t0);
                x.pomp(1000);
                const double c0 = cpuMs(pid);
                x.pomp(3000);
                r["bare Qt window: idle CPU"].voegToe((cpuMs(pid) - c0) / 3000 * 100);
                r["bare Qt window: VmHWM"].voegToe(vmHwmMiB(pid));
                std::printf("\n");
                stop(pid);
                continue;
            }
            r[Ons].voegToe(*eerste - t0);
            // The intro panel shows 3 s, then the full-screen window with the start screen.
            const auto start = x.wachtOpVenster(*eerste, x.schermB, x.schermH - 1, 20000);
            if (!start) {
                std::fprintf(stderr, "\nround %d: no start screen within 20 s\n", ronde + 1);
                stop(pid);
                return 1;
            }
            r["program: start screen shown"].voegToe(*start - t0);
            x.pomp(1500);
            auto klik = [&](const Knop& k, const char* naam) {
                const auto [kx, ky] = x.midden(k);
                const auto t = x.klik(kx, ky);
                if (naam)
                    r[naam].voegToe(t);
                return t;
            };
            const auto menu = klik(Starten, "switch: start screen to main menu");
            const auto lijst = klik(LeukeDeuntjes, "switch: main menu to a song list");
            // On the song list both players are silent. The output device stays open until the
            // stopped background music has rung out (at most 5 s) and 10 s of silence followed.
            x.beweeg(x.schermB - 1, x.schermH - 1);
            x.pomp(1000);
            double c0 = cpuMs(pid);
            x.pomp(5000);
            const double open = (cpuMs(pid) - c0) / 5000 * 100;
            r["program: CPU on a song list, 1-6 s, device open"].voegToe(open);
            x.pomp(11000);
            c0 = cpuMs(pid);
            x.pomp(5000);
            const double idle = (cpuMs(pid) - c0) / 5000 * 100;
            r["program: idle CPU, music off"].voegToe(idle);
            std::optional<double> volgende[3];
            for (auto& v : volgende)
                v = klik(Verder, "switch: a song list to the next");
            klik(Verder, nullptr); // the last list back to the main menu
            const auto klassiek = klik(KlasseKlassiek, "switch: main menu to the composer menu");
            const double hwm = vmHwmMiB(pid);
            r["program: VmHWM"].voegToe(hwm);
            auto ms = [](std::optional<double> v) { return v ? *v : NAN; };
            std::printf(", start screen %7.1f ms, menu %5.1f, list %5.1f, next %5.1f %5.1f %5.1f, "
                        "composers %5.1f ms, CPU %.2f %% then idle %.2f %%, VmHWM %.1f MiB\n",
                        *start - t0, ms(menu), ms(lijst), ms(volgende[0]), ms(volgende[1]),
                        ms(volgende[2]), ms(klassiek), open, idle, hwm);
            std::fflush(stdout);
            stop(pid);
        }
    }

    drukSamenvatting(r);
    return 0;
}
