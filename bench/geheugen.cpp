// Peak memory of the program over a session: start-up with the background music, a walk
// through the four themes with one tune played on each of the eleven song lists (on a listening
// screen its short tune), and one composition on the timeline. The real screens and the real
// sound module, in one process as the program runs them; each tune plays for a few seconds.
//
//   bench_geheugen [seconds a tune]
//
// The program finds its pictures beside its own file: the measurement first copies itself into
// a temporary folder beside links to everything in the program folder, and runs from there.
// Prints VmRSS and VmHWM after each step, then the peak.

#include "app/AlleSchermen.h"
#include "shell/Sessie.h"
#include "shell/ui/KlikLabel.h"
#include "shell/ui/Scherm.h"
#include "shell/ui/Schermen.h"
#include "songs/Liedjescatalogus.h"
#include "sound/Geluidsmodule.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <malloc.h>
#include <string>

using namespace tralalino;

namespace {

double kib(const char* veld) {
    std::ifstream f("/proc/self/status");
    std::string regel;
    const std::string sleutel = std::string(veld) + ":";
    while (std::getline(f, regel))
        if (regel.rfind(sleutel, 0) == 0)
            return std::stod(regel.substr(sleutel.size()));
    return 0;
}

void wacht(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Closed screens go as they would in the program's event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void meld(const char* stap) {
    std::printf("| %s | %.1f MiB | %.1f MiB |\n", stap, kib("VmRSS") / 1024, kib("VmHWM") / 1024);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    const QString programmamap = QStringLiteral(TRALALINO_PROGRAMMAMAP);
    if (!qEnvironmentVariableIsSet("TRALALINO_GEHEUGEN_KOPIE")) {
        QCoreApplication kern(argc, argv);
        QTemporaryDir map;
        const QDir programma(programmamap);
        for (const QString& naam : programma.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            QFile::link(programma.filePath(naam), map.filePath(naam));
        const QString kopie = map.filePath(QStringLiteral("bench_geheugen"));
        QFile::copy(QCoreApplication::applicationFilePath(), kopie);
        qputenv("TRALALINO_GEHEUGEN_KOPIE", "1");
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(kopie, QCoreApplication::arguments().mid(1));
        p.waitForFinished(-1);
        return p.exitCode();
    }
    QApplication app(argc, argv);
    const int seconden = argc > 1 ? std::atoi(argv[1]) : 4;
    QDir::setCurrent(programmamap);
    installeerToegankelijkheid();
    registreerAlleSchermen();
    Geluidsmodule geluid;
    Omgeving omgeving{{}, geluid.MediaPlayer1(), geluid.MediaPlayer2()};
    Schermen schermen(omgeving);
    std::printf("| Step | VmRSS | VmHWM |\n|---|---|---|\n");
    meld("Qt, before the first screen");
    schermen.OpenScherm(QStringLiteral("frmStart"), false);
    mallopt(M_MMAP_THRESHOLD, 128 * 1024); // as the program does after its first window
    geluid.laad();
    wacht(3000);
    meld("start screen, background music playing");

    auto klik = [&](const char* naam) {
        QWidget* w = schermen.getoond() ? schermen.getoond()->findChild<QWidget*>(naam) : nullptr;
        if (!w || !w->isVisible() || !w->isEnabled())
            return false;
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    };
    // As a child moves, every screen but the start screen closes when the next one opens
    // (the start screen stays, hidden).
    QStringList geopend;
    auto open = [&](const char* soort) {
        for (const QString& oud : std::as_const(geopend))
            if (Scherm* s = schermen.instantie(oud))
                schermen.sluit(s);
        geopend = {QString::fromLatin1(soort)};
        schermen.OpenScherm(geopend.front());
        wacht(300);
    };
    // The four themes: their menus, then each song list with its first title.
    for (const char* menu : {"frmMenu", "frmMenu2", "frmMenu3", "frmMenu4"})
        open(menu);
    meld("the menus");
    for (const Liedjeslijst& lijst : Liedjescatalogus::lijsten()) {
        open(lijst.scherm);
        klik("lbl01");
        wacht(300);
        // A listening screen opened: its short tune.
        if (klik("cmdKort"))
            geopend << schermen.getoond()->soort();
        wacht(seconden * 1000);
        meld(lijst.scherm);
    }
    omgeving.sessie.schrijf(Sessie::txtComponist, QStringLiteral("1"));
    open("frmKlassiek1");
    klik("cmdTonen");
    wacht(seconden * 1000);
    meld("timeline, composition 1");
    std::printf("\nPeak (VmHWM): %.1f MiB\n", kib("VmHWM") / 1024);
    return 0;
}
