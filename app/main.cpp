#include "shell/Sessie.h"
#include "shell/ui/AlleSchermen.h"
#include "shell/ui/KlikLabel.h"
#include "shell/ui/Schermen.h"
#include "sound/Geluid.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[]) {
    using namespace tralalino;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tralalino"));

    // The message boxes speak Dutch: "Ja", "Nee".
    QTranslator qtNederlands;
    if (qtNederlands.load(QLocale(QLocale::Dutch), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtNederlands);

    installeerToegankelijkheid();
    registreerAlleSchermen();

    // Returns at once: the soundfont loads in the background while the intro shows.
    Geluid geluid;
    Omgeving omgeving{{}, geluid.MediaPlayer1(), geluid.MediaPlayer2()};
    Schermen schermen(omgeving);
    schermen.start();
    return QApplication::exec();
}
