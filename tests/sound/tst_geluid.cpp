// The players on an SDL output device: under the tests the silent one, as on a machine
// without sound. Times here are generous limits against a hang, not measurements.

#include "Maak.h"
#include "sound/Geluid.h"
#include "sound/Geluidsmodule.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

using namespace tralalino;
using namespace tralalino::test;

namespace {
const QString KleineSoundfont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

// Sets an environment variable for one test and puts the old value back.
class Omgeving {
public:
    Omgeving(const char* naam, const QByteArray& waarde)
        : naam_(naam), had_(qEnvironmentVariableIsSet(naam)), oud_(qgetenv(naam)) {
        qputenv(naam, waarde);
    }
    ~Omgeving() {
        if (had_)
            qputenv(naam_, oud_);
        else
            qunsetenv(naam_);
    }

private:
    const char* naam_;
    bool had_;
    QByteArray oud_;
};
} // namespace

class TestGeluid : public QObject {
    Q_OBJECT

    QTemporaryDir map_;
    QString pad(const QString& naam) const { return map_.filePath(naam); }

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo::exists(KleineSoundfont), "timgm6mb-soundfont is not installed");
        QVERIFY(map_.isValid());
        QVERIFY(
            schrijf(pad("kort.mid"), maakMidi({{0, Kwart / 2, 60}, {Kwart / 2, Kwart / 2, 64}})));
        QVERIFY(schrijf(pad("lang.mid"), maakMidi({{0, 40 * Kwart, 60}, {0, 40 * Kwart, 64}})));
        QVERIFY(!maakMp3(QDir(map_.path()), QStringLiteral("toon"), 44100, 5 * 44100).isEmpty());
    }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

    void eenPlayVoorDeStartSpeeltEnMeldtZijnEinde() {
        Geluid geluid(KleineSoundfont);
        // Asked at once, while the device opens and the soundfont loads.
        geluid.MediaPlayer2().setFile(pad("kort.mid"));
        geluid.MediaPlayer2().play();
        QCOMPARE(geluid.MediaPlayer2().playState(), MediaSpeler::Speelt);
        QVERIFY(geluid.wachtTotKlaar(20000));
        QVERIFY(!geluid.apparaat().isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(geluid.MediaPlayer2().playState(), MediaSpeler::Gestopt, 10000);
        QCOMPARE(geluid.MediaPlayer1().playState(), MediaSpeler::Gestopt);
    }

    // The program's players before and after the sound module has loaded: a play asked for
    // before sounds once it is there, and ends.
    void deModuleNeemtDeSpelersOver() {
        const QString module = qEnvironmentVariable("TRALALINO_PROGRAMMAMAP") + "/geluid.so";
        QVERIFY2(QFileInfo::exists(module), qPrintable(module));
        {
            Geluidsmodule geluid;
            geluid.MediaPlayer1().setFile(pad("kort.mid"));
            geluid.MediaPlayer1().play();
            QCOMPARE(geluid.MediaPlayer1().playState(), MediaSpeler::Speelt);
            geluid.laad(module, KleineSoundfont);
            QTRY_VERIFY_WITH_TIMEOUT(geluid.verbonden(), 20000);
            QTRY_COMPARE_WITH_TIMEOUT(geluid.MediaPlayer1().playState(), MediaSpeler::Gestopt,
                                      10000);
            geluid.MediaPlayer2().setFile(pad("lang.mid"));
            geluid.MediaPlayer2().play();
            QTRY_VERIFY_WITH_TIMEOUT(geluid.MediaPlayer2().positie() > 0, 10000);
        }                       // ended while it plays
        Geluidsmodule nogBezig; // and while it still loads
        nogBezig.laad(module, KleineSoundfont);
    }

    // Without the module the program stays silent and nothing waits for an end that never
    // comes: a wanted play ends once the load has failed, later plays at once.
    void zonderModuleBlijftHetStil() {
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("geluidsmodule niet te laden")));
        Geluidsmodule geluid;
        geluid.MediaPlayer1().setFile(pad("kort.mid"));
        geluid.MediaPlayer1().play();
        geluid.laad(pad("geen-module.so"));
        QTRY_COMPARE_WITH_TIMEOUT(geluid.MediaPlayer1().playState(), MediaSpeler::Gestopt, 10000);
        geluid.MediaPlayer2().play();
        QCOMPARE(geluid.MediaPlayer2().playState(), MediaSpeler::Gestopt);
        QVERIFY(!geluid.verbonden());
    }

    void zonderGeluidsapparaatSpeeltHetStil() {
        Omgeving driver("SDL_AUDIODRIVER", "geen-apparaat");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("geen geluidsapparaat")));
        {
            Geluid geluid(KleineSoundfont);
            QVERIFY(geluid.wachtTotKlaar(20000));
            QCOMPARE(geluid.apparaat(), QStringLiteral("dummy"));
            geluid.MediaPlayer1().setFile(pad("kort.mid"));
            geluid.MediaPlayer1().play();
            QCOMPARE(geluid.MediaPlayer1().playState(), MediaSpeler::Speelt);
            QTRY_COMPARE_WITH_TIMEOUT(geluid.MediaPlayer1().playState(), MediaSpeler::Gestopt,
                                      10000);
        }
    }

    // SDL's disk driver writes what a device would play into a file: the MIDI file, then the
    // MP3 started while the MIDI player is stopped.
    void hetApparaatKrijgtWatDeSpelersMaken() {
        const QString opname = pad("opname.raw");
        Omgeving driver("SDL_AUDIODRIVER", "disk");
        Omgeving bestand("SDL_DISKAUDIOFILE", QFile::encodeName(opname));
        {
            Geluid geluid(KleineSoundfont);
            QVERIFY(geluid.wachtTotKlaar(20000));
            QCOMPARE(geluid.apparaat(), QStringLiteral("disk"));
            geluid.MediaPlayer1().setFile(pad("kort.mid"));
            geluid.MediaPlayer1().play();
            QTRY_COMPARE_WITH_TIMEOUT(geluid.MediaPlayer1().playState(), MediaSpeler::Gestopt,
                                      10000);
            geluid.MediaPlayer2().setFile(pad("toon.mp3"));
            geluid.MediaPlayer2().play();
            QTest::qWait(300);
            geluid.MediaPlayer2().stop();
        }
        QFile f(opname);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray data = f.readAll();
        const auto* samples = reinterpret_cast<const float*>(data.constData());
        const size_t n = size_t(data.size()) / sizeof(float);
        size_t begin = 0;
        while (begin < n && std::fabs(samples[begin]) < 1e-3f)
            ++begin;
        QVERIFY(begin < n);
        // The piano notes first, then the 440 Hz tone at half scale.
        const size_t midi = std::min(n - begin, size_t(2 * 44100 / 2));
        QVERIFY2(piek(samples + begin, midi) > 0.01f && piek(samples + begin, midi) < 0.4f,
                 qPrintable(QString::number(piek(samples + begin, midi))));
        QVERIFY2(piek(samples, n) > 0.45f && piek(samples, n) < 0.55f,
                 qPrintable(QString::number(piek(samples, n))));
    }

    void eindigtTerwijlBeideSpelen_data() {
        QTest::addColumn<int>("wachten");
        QTest::newRow("nog aan het laden") << 0;
        QTest::newRow("midden in het spelen") << 300;
    }
    void eindigtTerwijlBeideSpelen() {
        QFETCH(int, wachten);
        Geluid geluid(KleineSoundfont);
        geluid.MediaPlayer1().setFile(pad("lang.mid"));
        geluid.MediaPlayer1().play();
        geluid.MediaPlayer2().setFile(pad("toon.mp3"));
        geluid.MediaPlayer2().play();
        if (wachten) {
            QVERIFY(geluid.wachtTotKlaar(20000));
            QThread::msleep(wachten);
            QCOMPARE(geluid.MediaPlayer1().playState(), MediaSpeler::Speelt);
            QCOMPARE(geluid.MediaPlayer2().playState(), MediaSpeler::Speelt);
        }
    }

    void deGeinstalleerdeSoundfont() {
        Geluid geluid;
        QVERIFY(geluid.wachtTotKlaar(30000));
        geluid.MediaPlayer1().setFile(pad("kort.mid"));
        geluid.MediaPlayer1().play();
        QTRY_COMPARE_WITH_TIMEOUT(geluid.MediaPlayer1().playState(), MediaSpeler::Gestopt, 10000);
    }
};

QTEST_GUILESS_MAIN(TestGeluid)
#include "tst_geluid.moc"
