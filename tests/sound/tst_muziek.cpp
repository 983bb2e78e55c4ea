// The music toggle and the two path helpers.

#include "base/Paden.h"
#include "base/Spoor.h"
#include "sound/Muziek.h"
#include "tests/support/OpnameSpeler.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace tralalino;

// Checks how the music toggle answers each player status, which file StartMuziek hands to the
// player, and which folder each path helper builds on. Steps reported through Spoor collect in
// m_spoor, so a test can compare the exact calls and their order as well as the status left
// behind. Qt Test runs init and cleanup around each data row, so every row starts with an empty
// list.
class TestMuziek : public QObject {
    Q_OBJECT

    QStringList m_spoor;

private slots:
    void init() {
        m_spoor.clear();
        Spoor::luister([this](const QString& stap) { m_spoor << stap; });
    }
    // The empty function replaces the lambda from init, which captures this and must not outlive
    // the test object.
    void cleanup() { Spoor::luister({}); }

    void muziekAanUit_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("stappen");
        QTest::addColumn<int>("daarna");
        QTest::newRow("speelt: stop") << 2 << QStringList{"MuziekAanUit", "stop MediaPlayer1"} << 0;
        QTest::newRow("gestopt: play")
            << 0 << QStringList{"MuziekAanUit", "play MediaPlayer1"} << 2;
        QTest::newRow("gepauzeerd: niets") << 1 << QStringList{"MuziekAanUit"} << 1;
        // With 9, neither 0 nor 2, the toggle records only its own name and the status stays 9.
        QTest::newRow("bezig met openen: niets") << 9 << QStringList{"MuziekAanUit"} << 9;
    }
    void muziekAanUit() {
        QFETCH(int, status);
        QFETCH(QStringList, stappen);
        QFETCH(int, daarna);
        OpnameSpeler speler(QStringLiteral("MediaPlayer1"));
        speler.zetStatus(status);
        Muziek::MuziekAanUit(speler);
        QCOMPARE(m_spoor, stappen);
        QCOMPARE(speler.playState(), daarna);
    }

    void startMuziekSpeeltUniverseUitDeWerkmap() {
        QTemporaryDir werkmap;
        const QString vorige = QDir::currentPath();
        QVERIFY(QDir::setCurrent(werkmap.path()));
        OpnameSpeler speler(QStringLiteral("MediaPlayer1"));
        Muziek::StartMuziek(speler);
        // Go back before comparing: a failing QCOMPARE returns at once and would leave later tests
        // in a temporary folder that is then deleted.
        QDir::setCurrent(vorige);
        const QString verwacht = QDir(werkmap.path()).absolutePath() + "/Geluid/universe.mid";
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        QCOMPARE(m_spoor, (QStringList{"setFile MediaPlayer1 " + verwacht, "play MediaPlayer1"}));
        QCOMPARE(speler.playState(), 2);
    }

    // Started from another folder, the program finds its pictures beside itself and looks
    // for sounds and data in that other folder.
    void padenVanuitEenAndereMap() {
        QTemporaryDir elders;
        const QString vorige = QDir::currentPath();
        QVERIFY(QDir::setCurrent(elders.path()));
        const QString werk = WerkmapPad(QStringLiteral("Geluid"), QStringLiteral("universe.mid"));
        const QString programma =
            ProgrammaPad(QStringLiteral("Beeld3"), QStringLiteral("zingen.gif"));
        QDir::setCurrent(vorige);
        QCOMPARE(werk, QDir(elders.path()).absolutePath() + "/Geluid/universe.mid");
        QCOMPARE(programma, QCoreApplication::applicationDirPath() + "/Beeld3/zingen.gif");
        // The working directory counts at the moment of the call.
        QCOMPARE(WerkmapPad(QStringLiteral("Data"), QStringLiteral("Lijst1.txt")),
                 vorige + "/Data/Lijst1.txt");
    }
};

// Creates a QCoreApplication without a GUI, which applicationDirPath needs.
QTEST_GUILESS_MAIN(TestMuziek)
#include "tst_muziek.moc"
