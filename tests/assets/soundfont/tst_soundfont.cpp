// The program's own soundfont, Geluid/tralalino.sf3, taken from FluidR3_GM by the build: no
// MIDI file of the program folder asks for a sound that it lacks (FluidSynth would put
// another instrument in its place), every preset sounds, and a song sounds as it does with
// the full soundfont: the same samples before compression, close to them after.

#include "../../sound/Maak.h"
#include "sound/Menger.h"

#include <QDirIterator>
#include <QTemporaryDir>
#include <QTest>
#include <fluidsynth.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

using namespace tralalino;
using namespace tralalino::test;

namespace {

QString programmamap() {
    return qEnvironmentVariable("TRALALINO_PROGRAMMAMAP");
}

QString eigenSoundfont() {
    return programmamap() + QStringLiteral("/Geluid/tralalino.sf3");
}

// (bank, program) of every preset, read by FluidSynth itself.
std::set<std::pair<int, int>> presets(const QString& soundfont) {
    std::set<std::pair<int, int>> uit;
    fluid_settings_t* instellingen = new_fluid_settings();
    fluid_synth_t* synth = new_fluid_synth(instellingen);
    const int id = fluid_synth_sfload(synth, QFile::encodeName(soundfont).constData(), 0);
    if (fluid_sfont_t* sf = id == FLUID_FAILED ? nullptr : fluid_synth_get_sfont_by_id(synth, id)) {
        fluid_sfont_iteration_start(sf);
        while (fluid_preset_t* p = fluid_sfont_iteration_next(sf))
            uit.insert({fluid_preset_get_banknum(p), fluid_preset_get_num(p)});
    }
    delete_fluid_synth(synth);
    delete_fluid_settings(instellingen);
    return uit;
}

QString naam(const std::pair<int, int>& klank) {
    return QStringLiteral("%1:%2").arg(klank.first).arg(klank.second);
}

} // namespace

class TestSoundfont : public QObject {
    Q_OBJECT

    std::set<std::pair<int, int>> m_presets;
    std::unique_ptr<Menger> m_menger;
    QTemporaryDir m_map;

private slots:
    void initTestCase() {
        m_presets = presets(eigenSoundfont());
        QVERIFY2(!m_presets.empty(), qPrintable(eigenSoundfont() + QStringLiteral(" not loaded")));
        m_menger = std::make_unique<Menger>();
        QCOMPARE(m_menger->laadSoundfont(eigenSoundfont()), eigenSoundfont());
    }

    void elkeKlankVanElkBestandIsEenPreset() {
        int bestanden = 0;
        QStringList ontbreekt;
        QDirIterator it(programmamap(), {QStringLiteral("*.mid")}, QDir::Files,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        while (it.hasNext()) {
            const QString pad = it.next();
            if (!pad.mid(programmamap().size() + 1).startsWith(QStringLiteral("Geluid")))
                continue;
            QFile f(pad);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const MidiBestand midi = leesMidi(f.readAll());
            QVERIFY2(midi.bruikbaar && midi.fout.isEmpty(),
                     qPrintable(pad + QStringLiteral(": ") + midi.fout));
            for (const auto& klank : klanken(midi.data))
                if (!m_presets.contains(klank))
                    ontbreekt << QFileInfo(pad).fileName() + QStringLiteral(" ") + naam(klank);
            ++bestanden;
        }
        QVERIFY(bestanden > 200);
        QVERIFY2(ontbreekt.isEmpty(), qPrintable(ontbreekt.join(QStringLiteral(", "))));
    }

    void elkePresetKlinkt_data() {
        QTest::addColumn<int>("bank");
        QTest::addColumn<int>("programma");
        for (const auto& [bank, programma] : m_presets)
            QTest::newRow(qPrintable(naam({bank, programma}))) << bank << programma;
    }

    // A note in each octave from C2 to C6 on the preset's channel (the drum kit on channel 10):
    // an instrument need not reach every octave (the contrabass stops below C4).
    void elkePresetKlinkt() {
        QFETCH(int, bank);
        QFETCH(int, programma);
        const int kanaal = bank == 128 ? 9 : 0;
        std::vector<Gebeurtenis> lijst{{0, 0, bytes({0xb0 | kanaal, 0, bank & 0x7f})},
                                       {0, 0, bytes({0xc0 | kanaal, programma})}};
        int tik = 0;
        for (int toon = 36; toon <= 84; toon += 12, tik += Kwart) {
            lijst.push_back({tik, 2, bytes({0x90 | kanaal, toon, 100})});
            lijst.push_back({tik + Kwart, 1, bytes({0x80 | kanaal, toon, 0})});
        }
        lijst.push_back({tik, 3, QByteArray("\xff\x2f\x00", 3)});
        const QByteArray midi = maakSmf(std::move(lijst));
        const QString pad = m_map.filePath(naam({bank, programma}) + QStringLiteral(".mid"));
        QVERIFY(schrijf(pad, midi));
        MediaSpeler& speler = m_menger->MediaPlayer1();
        speler.setFile(pad);
        speler.play();
        const auto audio = speelUit(*m_menger, speler, 8);
        QCOMPARE(speler.playState(), MediaSpeler::Gestopt);
        QVERIFY2(piek(audio.data(), audio.size()) > 0.01,
                 qPrintable(QString::number(piek(audio.data(), audio.size()))));
    }

    // The background music's first seconds: the uncompressed soundfont that the build makes
    // first has the same presets and samples as FluidR3_GM, so it sounds the same to the
    // sample; the compressed one differs by what Vorbis changes, about 18 dB below the music
    // (a wrong or missing sample would come near 0 dB).
    void eenLiedKlinktAlsMetDeVolleSoundfont() {
        const QString lied = programmamap() + QStringLiteral("/Geluid/universe.mid");
        const QString soundfonts[3] = {qEnvironmentVariable("TRALALINO_SOUNDFONT"),
                                       qEnvironmentVariable("TRALALINO_SOUNDFONT_SF2"),
                                       eigenSoundfont()};
        std::vector<float> opnames[3];
        for (int i = 0; i < 3; ++i) {
            Menger menger;
            QCOMPARE(menger.laadSoundfont(soundfonts[i]), soundfonts[i]);
            menger.MediaPlayer1().setFile(lied);
            menger.MediaPlayer1().play();
            opnames[i] = render(menger, 6);
        }
        QVERIFY(piek(opnames[0].data(), opnames[0].size()) > 0.05);
        float verschil = 0;
        double muziek = 0;
        double ruis = 0;
        for (size_t i = 0; i < opnames[0].size(); ++i) {
            verschil = std::max(verschil, std::fabs(opnames[0][i] - opnames[1][i]));
            muziek += double(opnames[1][i]) * opnames[1][i];
            ruis += double(opnames[2][i] - opnames[1][i]) * (opnames[2][i] - opnames[1][i]);
        }
        QCOMPARE(verschil, 0.0f);
        const double db = 10 * std::log10(ruis / muziek);
        qInfo("SF3 against SF2: difference %.1f dB below the music", -db);
        QVERIFY2(db < -15, qPrintable(QString::number(db)));
    }
};

QTEST_GUILESS_MAIN(TestSoundfont)
#include "tst_soundfont.moc"
