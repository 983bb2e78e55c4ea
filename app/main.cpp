#include "app/AlleSchermen.h"
#include "base/Paden.h"
#include "shell/Sessie.h"
#include "shell/screens/FrmIntro.h"
#include "shell/ui/KlikLabel.h"
#include "shell/ui/Scherm.h"
#include "shell/ui/Schermen.h"
#include "songs/ui/Liedboekdruk.h"
#include "sound/Geluidsmodule.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHashFunctions>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <malloc.h>
#include <optional>
#include <utility>

namespace {

// Runs a step once the window has been painted for the first time, or after a second at the
// latest (a window that is never painted).
class NaEersteBeeld : public QObject {
public:
    NaEersteBeeld(QWidget* venster, std::function<void()> stap) : m_stap(std::move(stap)) {
        if (venster)
            venster->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { doe(); });
    }

protected:
    bool eventFilter(QObject* venster, QEvent* e) override {
        if (e->type() == QEvent::Paint) {
            venster->removeEventFilter(this);
            // After the painted frame has gone to the screen.
            QTimer::singleShot(0, this, [this] { doe(); });
        }
        return false;
    }

private:
    void doe() {
        if (auto stap = std::exchange(m_stap, nullptr))
            stap();
    }
    std::function<void()> m_stap;
};

// tralalino --toon-liedboek: the installed songbook in the desktop's viewer (the desktop entry's
// action "Liedboek").
std::optional<int> toonLiedboekAlsGevraagd(int argc, char* argv[]) {
    if (argc != 2 || qstrcmp(argv[1], "--toon-liedboek") != 0)
        return std::nullopt;
    QGuiApplication app(argc, argv);
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    const QString pad =
        tralalino::ProgrammaPad(QStringLiteral("Liedboek"), QStringLiteral("liedboek.pdf"));
    if (!QFileInfo(pad).isFile()) {
        fprintf(stderr, "tralalino: geen liedboek: %s\n", qPrintable(pad));
        return 1;
    }
    return QDesktopServices::openUrl(QUrl::fromLocalFile(pad)) ? 0 : 1;
}

// tralalino --liedboek FILE.pdf: writes the songbook and ends, without a window or sound, also
// where there is no display (the build makes the installed songbook this way).
std::optional<int> schrijfLiedboekAlsGevraagd(int argc, char* argv[]) {
    if (argc < 2 || qstrcmp(argv[1], "--liedboek") != 0)
        return std::nullopt;
    if (argc != 3) {
        fprintf(stderr, "gebruik: tralalino --liedboek BESTAND.pdf\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The PDF writer names and orders its fonts by hash: a fixed seed gives the same bytes for
    // the same book.
    QHashSeed::setDeterministicGlobalSeed();
    QGuiApplication app(argc, argv);
    const QString uit = QFileInfo(QString::fromLocal8Bit(argv[2])).absoluteFilePath();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    return tralalino::schrijfLiedboek(uit) ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[]) {
    using namespace tralalino;
    if (const auto klaar = schrijfLiedboekAlsGevraagd(argc, argv))
        return *klaar;
    if (const auto klaar = toonLiedboekAlsGevraagd(argc, argv))
        return *klaar;
    Scherm::leesLettertypenVooruit();
    QApplication app(argc, argv);
    // The intro's picture decodes on the other core while the intro is made and shown.
    FrmIntro::leesVooruit();
    QApplication::setApplicationName(QStringLiteral("tralalino"));
    // The program works in its own folder, where its sounds and data files are, from wherever
    // it was started (bin/tralalino is a link to it).
    QDir::setCurrent(QCoreApplication::applicationDirPath());

    // The message boxes speak Dutch: "Ja", "Nee".
    QTranslator qtNederlands;
    if (qtNederlands.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtNederlands);

    installeerToegankelijkheid();
    registreerAlleSchermen();

    // The sound engine loads in the background while the intro shows, once the intro has been
    // painted: on two cores its libraries and the soundfont's 85 MB would otherwise hold back
    // the first window. It needs about a second; the background music starts three seconds
    // after the intro.
    Geluidsmodule geluid;
    Omgeving omgeving{{}, geluid.MediaPlayer1(), geluid.MediaPlayer2()};
    Schermen schermen(omgeving);
    schermen.start();
    NaEersteBeeld naEersteBeeld(schermen.getoond(), [&geluid] {
        // From here on, blocks of 128 KiB and more (pictures, the soundfont's samples) always
        // get pages of their own, which go back to the system when freed; glibc would otherwise
        // raise that bound to the largest block freed so far and keep such blocks in its heap.
        // Set once the first window is there: start-up stays as it was.
        mallopt(M_MMAP_THRESHOLD, 128 * 1024);
        geluid.laad();
    });
    return QApplication::exec();
}
