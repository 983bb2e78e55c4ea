// The compositions in Geluid7: one MIDI file for each row of assets/klassiek/stukken.tsv, named
// as the program's catalogue names it, built from an ABC source, and each a playable piece:
// readable, with notes, 30 s to 2.5 min long, and audible with the General MIDI soundfont.

#include "classical/Klassiekcatalogus.h"
#include "sound/MidiBestand.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>
#include <fluidsynth.h>

#include <cmath>

using namespace tralalino;

namespace {

QString programmamap() {
    return qEnvironmentVariable("TRALALINO_PROGRAMMAMAP");
}
QString klassiekmap() {
    return qEnvironmentVariable("TRALALINO_BRONMAP") + QStringLiteral("/assets/klassiek");
}

struct Stuk {
    int nummer;
    QString bestand;
};

} // namespace

class TestKlassiekMuziek : public QObject {
    Q_OBJECT

    QList<Stuk> m_stukken;
    fluid_settings_t* m_instellingen = nullptr;
    fluid_synth_t* m_synth = nullptr;

    // Renders the first seconds of a file and returns the loudest sample.
    float piek(const QString& pad, double seconden) {
        fluid_synth_system_reset(m_synth);
        fluid_player_t* speler = new_fluid_player(m_synth);
        fluid_player_add(speler, QFile::encodeName(pad).constData());
        fluid_player_play(speler);
        const int blok = 1024, frames = int(seconden * 22050);
        std::vector<float> links(blok), rechts(blok);
        float p = 0;
        for (int gedaan = 0;
             gedaan < frames && fluid_player_get_status(speler) == FLUID_PLAYER_PLAYING;
             gedaan += blok) {
            fluid_synth_write_float(m_synth, blok, links.data(), 0, 1, rechts.data(), 0, 1);
            for (int i = 0; i < blok; ++i)
                p = std::max({p, std::fabs(links[i]), std::fabs(rechts[i])});
        }
        fluid_player_stop(speler);
        delete_fluid_player(speler);
        return p;
    }

private slots:
    void initTestCase() {
        QFile tsv(klassiekmap() + QStringLiteral("/stukken.tsv"));
        QVERIFY(tsv.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList regels = QString::fromUtf8(tsv.readAll()).split(u'\n');
        QCOMPARE(regels.first(), QStringLiteral("nummer\tbestand\tcomponist\ttitel\teeuw\tbron"));
        const QSet<QString> eeuwen = {"16e eeuw", "17e eeuw", "18e eeuw", "19e eeuw", "20e eeuw"};
        for (const QString& regel : regels.mid(1)) {
            if (regel.isEmpty())
                continue;
            const QStringList v = regel.split(u'\t');
            QVERIFY2(v.size() == 6, qPrintable(regel));
            QVERIFY2(!v[2].isEmpty() && !v[3].isEmpty() && !v[5].isEmpty(), qPrintable(regel));
            QVERIFY2(eeuwen.contains(v[4]), qPrintable(regel));
            m_stukken.append({v[0].toInt(), v[1]});
        }

        m_instellingen = new_fluid_settings();
        fluid_settings_setnum(m_instellingen, "synth.sample-rate", 22050);
        fluid_settings_setint(m_instellingen, "synth.reverb.active", 0);
        fluid_settings_setint(m_instellingen, "synth.chorus.active", 0);
        // The player follows the rendered samples, not the wall clock.
        fluid_settings_setstr(m_instellingen, "player.timing-source", "sample");
        m_synth = new_fluid_synth(m_instellingen);
        const QString soundfont = qEnvironmentVariable("TRALALINO_SOUNDFONT");
        QVERIFY2(fluid_synth_sfload(m_synth, QFile::encodeName(soundfont).constData(), 1) !=
                     FLUID_FAILED,
                 qPrintable(soundfont));
    }

    void cleanupTestCase() {
        delete_fluid_synth(m_synth);
        delete_fluid_settings(m_instellingen);
    }

    // Row n is composition n, under the file name the program looks for, and every row has its
    // ABC source (and every source its row).
    void catalogus() {
        QCOMPARE(m_stukken.size(), 97);
        QSet<QString> bestanden;
        for (int i = 0; i < m_stukken.size(); ++i) {
            const Stuk& s = m_stukken[i];
            QCOMPARE(s.nummer, i + 1);
            QCOMPARE(s.bestand, Klassiekcatalogus::Geluidsbestand(QString::number(i + 1)).value());
            bestanden.insert(s.bestand + QStringLiteral(".abc"));
        }
        const QStringList abc = QDir(klassiekmap()).entryList({QStringLiteral("*.abc")});
        QCOMPARE(QSet<QString>(abc.begin(), abc.end()), bestanden);
    }

    void muziekstuk_data() {
        QTest::addColumn<QString>("pad");
        for (const Stuk& s : m_stukken)
            QTest::newRow(qPrintable(s.bestand)) << programmamap() + QStringLiteral("/Geluid7/") +
                                                        s.bestand + QStringLiteral(".mid");
    }

    void muziekstuk() {
        QFETCH(QString, pad);
        QFile f(pad);
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(pad));
        QString fout;
        const auto m = leesMidiInhoud(f.readAll(), &fout);
        QVERIFY2(m, qPrintable(fout));
        QVERIFY(m->noten() > 0);
        const double seconden = m->seconden(m->laatsteNoot());
        QVERIFY2(seconden >= 30 && seconden <= 150, qPrintable(QString::number(seconden)));
        // The player plays to the end of the tracks: no long silence after the music.
        const double spoorseconden = m->seconden(m->laatsteTik());
        QVERIFY2(
            spoorseconden - seconden < 3,
            qPrintable(
                QStringLiteral("%1 s of music, %2 s of tracks").arg(seconden).arg(spoorseconden)));
        // Something sounds within the first seconds: a melody on a silent program or channel,
        // or a piece that starts with a long rest, stays below this.
        QVERIFY2(piek(pad, 6) > 0.02f, "silent in the first seconds");
    }
};

QTEST_GUILESS_MAIN(TestKlassiekMuziek)
#include "tst_klassiekmuziek.moc"
