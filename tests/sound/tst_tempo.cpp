// The practice tempo on the real players, rendered into memory: at half speed a MIDI tune and a
// sung version last twice as long at the same pitch, measured with the sung versions' own pitch
// script; a change while a file plays keeps its place in the file, and costs the audio side no
// allocation.

#include "Maak.h"
#include "sound/Menger.h"

#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstdlib>
#include <map>
#include <new>

using namespace tralalino;
using namespace tralalino::test;

namespace {

const QString KleineSoundfont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

// Allocations with operator new while telNieuw is set, on any thread (the stretcher allocates
// with new). The sanitizers bring their own operator new.
std::atomic<bool> telNieuw{false};
std::atomic<long> nieuw{0};

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TEMPO_EIGEN_NEW 0
#endif
#endif
#if !defined(TEMPO_EIGEN_NEW) && defined(__SANITIZE_ADDRESS__)
#define TEMPO_EIGEN_NEW 0
#endif
#ifndef TEMPO_EIGEN_NEW
#define TEMPO_EIGEN_NEW 1
#endif

// The pitch of each note (row of the notes table) as toonhoogte.praat measures it.
std::map<int, double> toonhoogten(const QString& wav, const QString& noten) {
    QProcess praat;
    praat.start(QStringLiteral("praat"), {QStringLiteral("--run"), QStringLiteral(TOONHOOGTE_PRAAT),
                                          wav, noten, QStringLiteral("0"), QStringLiteral("1")});
    praat.waitForFinished(120000);
    std::map<int, double> uit;
    const QStringList regels = QString::fromUtf8(praat.readAllStandardOutput()).split(u'\n');
    for (const QString& regel : regels) {
        const QStringList v = regel.split(u' ', Qt::SkipEmptyParts);
        if (v.size() == 3 && v[0] == u"noot")
            uit[v[1].toInt()] = v[2].toDouble();
    }
    return uit;
}

// The notes table with its times stretched by factor.
bool rekNoten(const QString& van, const QString& naar, double factor) {
    QFile in(van);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QByteArray uit = in.readLine(); // the header
    while (!in.atEnd()) {
        QList<QByteArray> v = in.readLine().simplified().split(' ');
        if (v.size() < 3)
            continue;
        v[0] = QByteArray::number(v[0].toDouble() * factor, 'f', 5);
        v[1] = QByteArray::number(v[1].toDouble() * factor, 'f', 5);
        uit += v.join(' ') + '\n';
    }
    return schrijf(naar, uit);
}

} // namespace

#if TEMPO_EIGEN_NEW
void* operator new(std::size_t n) {
    if (telNieuw.load(std::memory_order_relaxed))
        nieuw.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#endif

class TestTempo : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    QString pad(const QString& naam) const { return m_map.filePath(naam); }

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo::exists(KleineSoundfont), "timgm6mb-soundfont is not installed");
        QVERIFY(m_map.isValid());
        // A scale up and down on the organ, a quarter note each (0.5 s), and its notes table.
        QList<Noot> noten;
        QByteArray tabel("begin einde toon\n");
        const int tonen[] = {60, 62, 64, 65, 67, 69, 71, 72, 71, 69, 67, 65, 64, 62, 60};
        for (int i = 0; i < int(std::size(tonen)); ++i) {
            noten.append({i * Kwart, Kwart, tonen[i]});
            tabel += QByteArray::number(i * 0.5) + ' ' + QByteArray::number(i * 0.5 + 0.5) + ' ' +
                     QByteArray::number(tonen[i]) + '\n';
        }
        QVERIFY(schrijf(pad("toonladder.mid"), maakMidi(noten, 19)));
        QVERIFY(schrijf(pad("toonladder.txt"), tabel));
        QVERIFY(schrijf(pad("orgel.mid"), maakMidi({{0, 16 * Kwart, 67}}, 19))); // 8 s
        QVERIFY(!maakMp3(QDir(m_map.path()), QStringLiteral("toon"), 44100, 6 * 44100).isEmpty());
    }

    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

    void halveSnelheid_data() {
        QTest::addColumn<QString>("geluid");
        QTest::addColumn<QString>("noten");
        QTest::newRow("MIDI") << pad("toonladder.mid") << pad("toonladder.txt");
        QTest::newRow("gezongen") << qEnvironmentVariable("TRALALINO_PROGRAMMAMAP") +
                                         QStringLiteral("/Geluid3/kapoentje.mp3")
                                  << QStringLiteral(ZANG_WERKMAP "/kapoentje/noten.txt");
    }
    void halveSnelheid() {
        QFETCH(QString, geluid);
        QFETCH(QString, noten);
        if (!QFileInfo::exists(geluid) || !QFileInfo::exists(noten))
            QSKIP("the sung versions are not built");
        Menger menger;
        menger.laadSoundfont(KleineSoundfont);
        MediaSpeler& speler = menger.MediaPlayer2();
        const auto speel = [&](int tempo) {
            speler.zetTempo(tempo);
            speler.setFile(geluid);
            speler.play();
            auto audio = speelUit(menger, speler, 200);
            return audio;
        };
        const auto heel = speel(100);
        const auto half = speel(50);
        QCOMPARE(speler.playState(), MediaSpeler::Gestopt);

        // Twice as long to the last audible sound, within 2 %.
        const double verhouding = double(eindeGeluid(half)) / double(eindeGeluid(heel));
        QVERIFY2(std::abs(verhouding - 2) <= 0.04,
                 qPrintable(QStringLiteral("%1 s at 100 %, %2 s at 50 %")
                                .arg(double(eindeGeluid(heel)) / Rate)
                                .arg(double(eindeGeluid(half)) / Rate)));

        // The same pitch, note for note, within 10 cents (median); on the sung version's
        // notes, or the tune's.
        QVERIFY(schrijfWav(pad("heel.wav"), heel, Rate));
        QVERIFY(schrijfWav(pad("half.wav"), half, Rate));
        QVERIFY(rekNoten(noten, pad("heel.txt"), 1));
        QVERIFY(rekNoten(noten, pad("half.txt"), 2));
        const auto voor = toonhoogten(pad("heel.wav"), pad("heel.txt"));
        const auto na = toonhoogten(pad("half.wav"), pad("half.txt"));
        std::vector<double> centen;
        for (const auto& [rij, hz] : voor)
            if (na.count(rij))
                centen.push_back(std::abs(1200 * std::log2(na.at(rij) / hz)));
        QVERIFY2(centen.size() >= 10 && centen.size() + 1 >= voor.size(),
                 qPrintable(QStringLiteral("%1 of %2 notes measured at 50 %")
                                .arg(centen.size())
                                .arg(voor.size())));
        std::sort(centen.begin(), centen.end());
        const double mediaan = centen[centen.size() / 2];
        QVERIFY2(mediaan <= 10, qPrintable(QStringLiteral("%1 cents").arg(mediaan)));
    }

    // Slower and back while a file plays: the position goes on in the file's own time, without
    // a jump, and the file ends at the place the tempo changes have moved it to.
    void wisselTijdensSpelen_data() {
        QTest::addColumn<QString>("geluid");
        QTest::newRow("MIDI") << pad("orgel.mid");
        QTest::newRow("MP3") << pad("toon.mp3");
    }
    void wisselTijdensSpelen() {
        QFETCH(QString, geluid);
        Menger menger;
        menger.laadSoundfont(KleineSoundfont);
        MediaSpeler& speler = menger.MediaPlayer2();
        speler.setFile(geluid);
        speler.play();
        menger.wachtOpKlanken();
        double vorige = 0;
        double grootsteStap = 0;
        // Plays on; false, with a warning, when the position goes back.
        const auto speelVoort = [&](double seconden) {
            float blok[2 * Blok];
            for (int i = 0; i < seconden * Rate / Blok; ++i) {
                menger.render(blok, Blok);
                const double p = speler.positie();
                grootsteStap = std::max(grootsteStap, p - vorige);
                if (p < vorige) {
                    qWarning("position %g after %g", p, vorige);
                    return false;
                }
                vorige = p;
            }
            return true;
        };
        QVERIFY(speelVoort(1));
        QVERIFY(std::abs(speler.positie() - 1) < 0.01);
        speler.zetTempo(50);
        QCOMPARE(speler.tempo(), 50);
        nieuw = 0;
        telNieuw = true;
        const bool voort = speelVoort(2);
        telNieuw = false;
        QVERIFY(voort);
        if (TEMPO_EIGEN_NEW)
            QCOMPARE(nieuw.load(), 0L);
        QVERIFY2(std::abs(speler.positie() - 2) < 0.05,
                 qPrintable(QString::number(speler.positie())));
        speler.zetTempo(75);
        QVERIFY(speelVoort(4.0 / 3));
        QVERIFY2(std::abs(speler.positie() - 3) < 0.05,
                 qPrintable(QString::number(speler.positie())));
        speler.zetTempo(100);
        QVERIFY(speelVoort(1));
        QVERIFY2(std::abs(speler.positie() - 4) < 0.05,
                 qPrintable(QString::number(speler.positie())));
        // No more than a block of the file at a time.
        QVERIFY(grootsteStap < 2.0 * Blok / Rate);
        QCOMPARE(speler.playState(), MediaSpeler::Speelt);
        // Outside the range: the nearest tempo.
        speler.zetTempo(10);
        QCOMPARE(speler.tempo(), 50);
        speler.zetTempo(100);
    }
};

QTEST_MAIN(TestTempo)
#include "tst_tempo.moc"
