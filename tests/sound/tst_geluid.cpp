// The players on an SDL output device: under the tests the silent one, as on a machine
// without sound. Times here are generous limits against a hang, not measurements.

#include "Maak.h"
#include "sound/Geluid.h"
#include "sound/Geluidsmodule.h"
#include "sound/Menger.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <chrono>
#include <cstring>
#include <vector>

using namespace tralalino;
using namespace tralalino::test;
using namespace std::chrono_literals;

namespace {
const QString KleineSoundfont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

// Polls every millisecond, so that the next step comes at a time of the test's choosing.
bool wachtTotGestopt(const MediaSpeler& speler, int ms) {
    for (int i = 0; i < ms && speler.playState() != MediaSpeler::Gestopt; ++i)
        QThread::msleep(1);
    return speler.playState() == MediaSpeler::Gestopt;
}

// Sets an environment variable for one test and puts the old value back.
class Omgeving {
public:
    Omgeving(const char* naam, const QByteArray& waarde)
        : m_naam(naam), m_had(qEnvironmentVariableIsSet(naam)), m_oud(qgetenv(naam)) {
        qputenv(naam, waarde);
    }
    ~Omgeving() {
        if (m_had)
            qputenv(m_naam, m_oud);
        else
            qunsetenv(m_naam);
    }

private:
    const char* m_naam;
    bool m_had;
    QByteArray m_oud;
};
// What SDL's disk driver wrote (interleaved stereo float), and where the first sound in it is.
struct Opname {
    std::vector<float> samples;
    size_t begin = 0;
};
Opname leesOpname(const QString& pad) {
    Opname o;
    QFile f(pad);
    if (!f.open(QIODevice::ReadOnly))
        return o;
    const QByteArray data = f.readAll();
    o.samples.resize(size_t(data.size()) / sizeof(float));
    std::memcpy(o.samples.data(), data.constData(), o.samples.size() * sizeof(float));
    while (o.begin < o.samples.size() && std::fabs(o.samples[o.begin]) < 1e-3f)
        ++o.begin;
    return o;
}
} // namespace

class TestGeluid : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    QString pad(const QString& naam) const { return m_map.filePath(naam); }

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo::exists(KleineSoundfont), "timgm6mb-soundfont is not installed");
        QVERIFY(m_map.isValid());
        QVERIFY(
            schrijf(pad("kort.mid"), maakMidi({{0, Kwart / 2, 60}, {Kwart / 2, Kwart / 2, 64}})));
        QVERIFY(schrijf(pad("lang.mid"), maakMidi({{0, 40 * Kwart, 60}, {0, 40 * Kwart, 64}})));
        QVERIFY(schrijf(pad("leeg.mid"), maakMidi({})));
        QVERIFY(!maakMp3(QDir(m_map.path()), QStringLiteral("toon"), 44100, 5 * 44100).isEmpty());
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
    // before sounds once it is there, and ends; a practice tempo set before is the engine's.
    void deModuleNeemtDeSpelersOver() {
        const QString module =
            qEnvironmentVariable("TRALALINO_PROGRAMMAMAP") + "/modules/geluid.so";
        QVERIFY2(QFileInfo::exists(module), qPrintable(module));
        {
            Geluidsmodule geluid;
            geluid.MediaPlayer1().setFile(pad("kort.mid"));
            geluid.MediaPlayer1().play();
            QCOMPARE(geluid.MediaPlayer1().playState(), MediaSpeler::Speelt);
            geluid.MediaPlayer2().zetTempo(75);
            QCOMPARE(geluid.MediaPlayer2().tempo(), 75);
            geluid.laad(module, KleineSoundfont);
            QTRY_VERIFY_WITH_TIMEOUT(geluid.verbonden(), 20000);
            QCOMPARE(geluid.MediaPlayer2().tempo(), 75);
            geluid.MediaPlayer2().zetTempo(100);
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
                             QRegularExpression(QStringLiteral(
                                 "geluidsmodule \".*/geen-module\\.so\" niet te laden: het "
                                 "bestand bestaat niet; er klinkt niets")));
        Geluidsmodule geluid;
        geluid.MediaPlayer1().setFile(pad("kort.mid"));
        geluid.MediaPlayer1().play();
        geluid.laad(pad("geen-module.so"));
        QTRY_COMPARE_WITH_TIMEOUT(geluid.MediaPlayer1().playState(), MediaSpeler::Gestopt, 10000);
        geluid.MediaPlayer2().play();
        QCOMPARE(geluid.MediaPlayer2().playState(), MediaSpeler::Gestopt);
        QVERIFY(!geluid.verbonden());
    }

    // A callback that comes more than two periods after the one before is late; the count
    // starts anew when the device opens, and the first block after that has none before it.
    void laatKomersWordenGeteld() {
        Menger menger;
        constexpr int Frames = 4096; // a period of 93 ms: a busy test machine is not late
        std::vector<float> blok(2 * Frames);
        menger.render(blok.data(), Frames);
        menger.render(blok.data(), Frames);
        QCOMPARE(menger.laatKomers(), 0);
        QThread::msleep(250);
        menger.render(blok.data(), Frames);
        QCOMPARE(menger.laatKomers(), 1);
        menger.heropen();
        QCOMPARE(menger.laatKomers(), 0);
        QThread::msleep(250);
        menger.render(blok.data(), Frames);
        QCOMPARE(menger.laatKomers(), 0);
    }

    // A machine that does not keep up gets twice the period each time, up to 256 frames, and
    // the music playing goes on from where it was.
    void eenTragerApparaatKrijgtEenLangerePeriode() {
        Geluid geluid(KleineSoundfont);
        QVERIFY(geluid.wachtTotKlaar(20000));
        QCOMPARE(geluid.periode(), 64); // nobody hears the silent driver run dry
        MediaSpeler& muziek = geluid.MediaPlayer1();
        muziek.setFile(pad("lang.mid"));
        muziek.play();
        QTRY_VERIFY_WITH_TIMEOUT(muziek.positie() > 0.1, 10000);
        for (const int verwacht : {128, 256, 256}) {
            geluid.loopAchterVoorTest();
            QTRY_COMPARE_WITH_TIMEOUT(geluid.periode(), verwacht, 10000);
        }
        const double plek = muziek.positie();
        QTRY_VERIFY_WITH_TIMEOUT(geluid.staatOpen() && muziek.positie() > plek + 0.1, 10000);
        QCOMPARE(muziek.playState(), MediaSpeler::Speelt);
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
        const Opname o = leesOpname(opname);
        const float* samples = o.samples.data();
        const size_t n = o.samples.size();
        const size_t begin = o.begin;
        QVERIFY(begin < n);
        // The piano notes first, then the 440 Hz tone at half scale.
        const size_t midi = std::min(n - begin, size_t(2 * 44100 / 2));
        QVERIFY2(piek(samples + begin, midi) > 0.01f && piek(samples + begin, midi) < 0.4f,
                 qPrintable(QString::number(piek(samples + begin, midi))));
        QVERIFY2(piek(samples, n) > 0.45f && piek(samples, n) < 0.55f,
                 qPrintable(QString::number(piek(samples, n))));
    }

    // The output goes away under a running player, as when the sound server restarts: one
    // line says so, the device opens again (the disk driver then writes its new file), and
    // the running player and a new play are heard in the next blocks.
    void eenWeggevallenApparaatGaatWeerOpen() {
        const QString voor = pad("voor.raw");
        const QString na = pad("na.raw");
        Omgeving driver("SDL_AUDIODRIVER", "disk");
        Omgeving bestand("SDL_DISKAUDIOFILE", QFile::encodeName(voor));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "het geluidsapparaat \\(disk\\) is weggevallen")));
        {
            Geluid geluid(KleineSoundfont);
            QVERIFY(geluid.wachtTotKlaar(20000));
            MediaSpeler& achtergrond = geluid.MediaPlayer1();
            achtergrond.setFile(pad("lang.mid"));
            achtergrond.play();
            QTRY_VERIFY_WITH_TIMEOUT(achtergrond.positie() > 0.2, 10000);
            qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(na));
            geluid.verliesApparaatVoorTest();
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(na).size() > 0, 10000);
            QVERIFY(geluid.staatOpen());
            geluid.MediaPlayer2().setFile(pad("kort.mid"));
            geluid.MediaPlayer2().play();
            QTest::qWait(400);
            QCOMPARE(achtergrond.playState(), MediaSpeler::Speelt);
        }
        const Opname o = leesOpname(na);
        QVERIFY2(o.begin < o.samples.size(), "nothing heard after the device came back");
        QVERIFY2(piek(o.samples.data(), o.samples.size()) > 0.01f,
                 qPrintable(QString::number(piek(o.samples.data(), o.samples.size()))));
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

    // After the silence the device closes; a play opens it again on the driver found at the
    // start, and is heard from its beginning: each open of the disk driver starts its file
    // anew. Without a sound card the silent driver opens again, without a second warning.
    void sluitNaDeStilteEnOpentVoorEenPlay_data() {
        QTest::addColumn<QByteArray>("driver");
        QTest::newRow("disk") << QByteArray("disk");
        QTest::newRow("zonder geluidsapparaat") << QByteArray("geen-apparaat");
    }
    void sluitNaDeStilteEnOpentVoorEenPlay() {
        QFETCH(QByteArray, driver);
        const QString opname = pad("heropend.raw");
        Omgeving omgeving("SDL_AUDIODRIVER", driver);
        Omgeving bestand("SDL_DISKAUDIOFILE", QFile::encodeName(opname));
        if (driver != "disk")
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("geen geluidsapparaat")));
        {
            Geluid geluid(KleineSoundfont, 300ms);
            QVERIFY(geluid.wachtTotKlaar(20000));
            const QString gebruikt = geluid.apparaat();
            QTRY_VERIFY_WITH_TIMEOUT(!geluid.staatOpen(), 10000);
            MediaSpeler& speler = geluid.MediaPlayer1();
            speler.setFile(pad("kort.mid"));
            speler.play();
            QCOMPARE(speler.playState(), MediaSpeler::Speelt);
            QTRY_VERIFY_WITH_TIMEOUT(geluid.staatOpen(), 10000);
            QTRY_COMPARE_WITH_TIMEOUT(speler.playState(), MediaSpeler::Gestopt, 10000);
            QCOMPARE(geluid.apparaat(), gebruikt);
            QTRY_VERIFY_WITH_TIMEOUT(!geluid.staatOpen(), 10000);
        }
        if (driver != "disk")
            return;
        const Opname o = leesOpname(opname);
        const float* samples = o.samples.data();
        const size_t n = o.samples.size();
        const size_t begin = o.begin;
        QVERIFY(n > 0);
        // The piano note from its attack, at once: SDL runs a just-opened device paused for a
        // period or more (more on a busy machine) before it is started, then comes the note.
        QVERIFY2(begin < 44100 / 10, qPrintable(QString::number(begin)));
        QVERIFY2(piek(samples, n) > 0.01f && piek(samples, n) < 0.4f,
                 qPrintable(QString::number(piek(samples, n))));
    }

    // The device closes as soon as a play has died away; the next plays come at every moment
    // of that, 4 ms apart from one to the next: before, while and after it closes. Each one
    // sounds and ends.
    void eenPlayTerwijlHetApparaatSluitKlinktToch() {
        Geluid geluid(KleineSoundfont, 0ms);
        QVERIFY(geluid.wachtTotKlaar(20000));
        MediaSpeler& speler = geluid.MediaPlayer2();
        speler.setFile(pad("leeg.mid"));
        for (int wachten = 0; wachten < 160; wachten += 4) {
            speler.play();
            QVERIFY2(wachtTotGestopt(speler, 5000), qPrintable(QString::number(wachten)));
            QThread::msleep(wachten);
        }
    }

    // The destructor in each state of the device thread ends without a hang.
    void eindigtInElkeToestand_data() {
        QTest::addColumn<int>("stap");
        QTest::newRow("nog aan het openen, een play gevraagd") << 0;
        QTest::newRow("dicht") << 1;
        QTest::newRow("dicht, een play op komst") << 2;
        QTest::newRow("tijdens het sluiten") << 3;
    }
    void eindigtInElkeToestand() {
        QFETCH(int, stap);
        Geluid geluid(KleineSoundfont, 0ms);
        MediaSpeler& speler = geluid.MediaPlayer1();
        speler.setFile(pad("leeg.mid"));
        if (stap == 0) {
            speler.play();
            return;
        }
        QVERIFY(geluid.wachtTotKlaar(20000));
        if (stap == 3) {
            speler.play();
            QVERIFY(wachtTotGestopt(speler, 5000));
            // Its synthesizer rings out for 50 ms; then the device closes.
            QThread::msleep(50);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(!geluid.staatOpen(), 10000);
        if (stap == 2)
            speler.play();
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
