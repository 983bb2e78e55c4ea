// The players on the real synthesizer and decoder, rendered into memory block by block.

#include "Maak.h"
#include "sound/Menger.h"
#include "sound/Muziek.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <fluidsynth.h>

using namespace tralalino;
using namespace tralalino::test;

namespace {

const QString KleineSoundfont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");

} // namespace

class TestSpeler : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    QString pad(const QString& naam) const { return m_map.filePath(naam); }

private slots:
    void initTestCase() {
        QVERIFY2(QFileInfo::exists(KleineSoundfont), "timgm6mb-soundfont is not installed");
        QVERIFY(m_map.isValid());
        // Four quarter notes: the last note-off at 2.0 s.
        const QByteArray lied = maakMidi(
            {{0, Kwart, 60}, {Kwart, Kwart, 62}, {2 * Kwart, Kwart, 64}, {3 * Kwart, Kwart, 65}});
        QVERIFY(schrijf(pad("lied.mid"), lied));
        QVERIFY(schrijf(pad("lang.mid"), maakMidi({{0, 16 * Kwart, 67}}, 19))); // organ, 8 s
        QVERIFY(schrijf(pad("laat.mid"), maakMidi({{Kwart, Kwart, 72}})));      // starts at 0.5 s
        // Claves on the drum channel, 10 ms: the sample itself is over within 0.1 s.
        QVERIFY(schrijf(pad("klik.mid"), maakSmf({{0, 0, QByteArray("\xff\x51\x03\x07\xa1\x20", 6)},
                                                  {0, 2, bytes({0x99, 75, 110})},
                                                  {10, 1, bytes({0x89, 75, 0})},
                                                  {10, 3, QByteArray("\xff\x2f\x00", 3)}})));
        QVERIFY(schrijf(pad("afgebroken.mid"), lied.left(lied.size() * 6 / 10)));
        QVERIFY(schrijf(pad("leeg.mid"), {}));
        QVERIFY(schrijf(pad("alleenkop.mid"), lied.left(14)));
        QByteArray ruis(4096, 0);
        QRandomGenerator willekeur(42);
        for (char& c : ruis)
            c = char(willekeur.bounded(256));
        QVERIFY(schrijf(pad("ruis.mid"), ruis));
        QVERIFY(schrijf(pad("ruis.mp3"), ruis));
        QVERIFY(QDir(m_map.path()).mkdir(QStringLiteral("map.mid")));
        QVERIFY(!maakMp3(QDir(m_map.path()), QStringLiteral("toon44"), 44100, 44100).isEmpty());
        QVERIFY(!maakMp3(QDir(m_map.path()), QStringLiteral("toon22"), 22050, 11025).isEmpty());
        QVERIFY(!maakMp3(QDir(m_map.path()), QStringLiteral("toon48"), 48000, 48000).isEmpty());
        QFile mp3(pad("toon44.mp3"));
        QVERIFY(mp3.open(QIODevice::ReadOnly));
        QVERIFY(schrijf(pad("afgebroken.mp3"), mp3.readAll().chopped(int(mp3.size() / 2))));
    }

    // No line on standard error but the ones a test expects.
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

    void midiKlinktEnMeldtZijnEinde() {
        Menger menger;
        QCOMPARE(menger.laadSoundfont(KleineSoundfont), KleineSoundfont);
        MediaSpeler& speler = menger.MediaPlayer2();
        speler.setFile(pad("lied.mid"));
        speler.play();
        QCOMPARE(speler.playState(), MediaSpeler::Speelt);
        const auto audio = speelUit(menger, speler, 10);
        QCOMPARE(speler.playState(), MediaSpeler::Gestopt);
        QVERIFY2(seconden(audio) >= 2.0 && seconden(audio) < 3.0,
                 qPrintable(QString::number(seconden(audio))));
        QVERIFY(piek(audio.data(), audio.size()) > 0.05);
        // The end is reported soon after the last audible sample (-60 dB).
        const double stilte = seconden(audio) - double(eindeGeluid(audio, 1e-3f)) / Rate;
        QVERIFY2(stilte < 0.1, qPrintable(QString::number(stilte)));
        // Ended is ended: it does not start again by itself.
        const auto daarna = render(menger, 0.5);
        QCOMPARE(piek(daarna.data(), daarna.size()), 0.0f);
        QCOMPARE(speler.playState(), MediaSpeler::Gestopt);
    }

    void mp3HeleLengte_data() {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<double>("lengte");
        QTest::addColumn<double>("marge");
        // At the device's rate the decoder is gapless to the sample; resampled files within
        // 10 ms. The last chunk, which comes with the decoder's "done", must be heard.
        QTest::newRow("44.1 kHz") << QStringLiteral("toon44.mp3") << 1.0 << 64.0 / Rate;
        QTest::newRow("22.05 kHz") << QStringLiteral("toon22.mp3") << 0.5 << 0.01;
        QTest::newRow("48 kHz") << QStringLiteral("toon48.mp3") << 1.0 << 0.01;
    }
    void mp3HeleLengte() {
        QFETCH(QString, bestand);
        QFETCH(double, lengte);
        QFETCH(double, marge);
        Menger menger;
        menger.laadSoundfont(KleineSoundfont);
        MediaSpeler& speler = menger.MediaPlayer2();
        speler.setFile(pad(bestand));
        speler.play();
        const auto audio = speelUit(menger, speler, 5);
        QCOMPARE(speler.playState(), MediaSpeler::Gestopt);
        const double gehoord = double(eindeGeluid(audio, 0.05f)) / Rate;
        QVERIFY2(std::abs(gehoord - lengte) <= marge, qPrintable(QString::number(gehoord, 'f', 5)));
        // A 440 Hz tone at half scale, not noise from a wrong format.
        QVERIFY(piek(audio.data(), audio.size()) > 0.4f && piek(audio.data(), audio.size()) < 0.7f);
    }

    void stopIsMeteenStilEnLaatGeenStaartNa() {
        Menger menger;
        menger.laadSoundfont(KleineSoundfont);
        MediaSpeler& speler = menger.MediaPlayer2();
        speler.setFile(pad("lang.mid"));
        speler.play();
        const auto klinkt = render(menger, 0.5);
        QVERIFY(piek(klinkt.data() + klinkt.size() / 2, klinkt.size() / 2) > 0.01);
        speler.stop();
        QCOMPARE(speler.playState(), MediaSpeler::Gestopt);
        const auto blok = render(menger, double(Blok) / Rate);
        QCOMPARE(piek(blok.data(), blok.size()), 0.0f);
        speler.stop(); // harmless
        QCOMPARE(speler.playState(), MediaSpeler::Gestopt);
        // The next file's first note comes at 0.5 s: nothing of the organ before it.
        speler.setFile(pad("laat.mid"));
        speler.play();
        const auto begin = render(menger, 0.45);
        QVERIFY2(piek(begin.data(), begin.size()) < 1e-4f,
                 qPrintable(QString::number(piek(begin.data(), begin.size()))));
        const auto noot = render(menger, 0.3);
        QVERIFY(piek(noot.data(), noot.size()) > 0.01);
    }

    // Reverb and chorus at FluidSynth's defaults: a click leaves a tail. A stop is silent all
    // the same, and a play right after it starts clean, on either player: the stopped
    // synthesizer rings out unheard while the player goes on with the spare.
    void galmMaarStilNaEenStop() {
        Menger menger;
        menger.laadSoundfont(KleineSoundfont);
        MediaSpeler& speler = menger.MediaPlayer2();
        speler.setFile(pad("klik.mid"));
        speler.play();
        const auto klik = render(menger, 0.3);
        const auto staart = [&](double van, double tot) {
            return piek(klik.data() + 2 * size_t(van * Rate), 2 * size_t((tot - van) * Rate));
        };
        QVERIFY(staart(0, 0.05) > 0.05);
        QVERIFY2(staart(0.12, 0.2) > 1e-4f, qPrintable(QString::number(staart(0.12, 0.2))));

        const auto stopEnSpeel = [&](MediaSpeler& s) {
            s.setFile(pad("lang.mid"));
            s.play();
            const auto orgel = render(menger, 0.5);
            QVERIFY(piek(orgel.data(), orgel.size()) > 0.01);
            s.stop();
            const auto blok = render(menger, double(Blok) / Rate);
            QCOMPARE(piek(blok.data(), blok.size()), 0.0f);
            // The next file's first note comes at 0.5 s: nothing of the organ before it.
            s.setFile(pad("laat.mid"));
            s.play();
            const auto begin = render(menger, 0.45);
            QVERIFY2(piek(begin.data(), begin.size()) < 1e-4f,
                     qPrintable(QString::number(piek(begin.data(), begin.size()))));
            const auto noot = render(menger, 0.3);
            QVERIFY(piek(noot.data(), noot.size()) > 0.01);
        };
        stopEnSpeel(menger.MediaPlayer2());
        if (QTest::currentTestFailed())
            return;
        render(menger, 2.5); // the organ's tail has died away in the spare
        stopEnSpeel(menger.MediaPlayer1());
    }

    void playNaStopBegintVooraan_data() {
        QTest::addColumn<QString>("bestand");
        QTest::newRow("MIDI") << QStringLiteral("lied.mid");
        QTest::newRow("MP3") << QStringLiteral("toon44.mp3");
    }
    void playNaStopBegintVooraan() {
        QFETCH(QString, bestand);
        Menger menger;
        menger.laadSoundfont(KleineSoundfont);
        MediaSpeler& speler = menger.MediaPlayer1();
        speler.setFile(pad(bestand));
        speler.play();
        const auto eerst = render(menger, 0.3);
        render(menger, 0.4);
        speler.stop();
        speler.play();
        QCOMPARE(speler.playState(), MediaSpeler::Speelt);
        const auto opnieuw = render(menger, 0.3);
        QVERIFY(piek(eerst.data(), eerst.size()) > 0.05);
        float verschil = 0;
        for (size_t i = 0; i < eerst.size(); ++i)
            verschil = std::max(verschil, std::fabs(eerst[i] - opnieuw[i]));
        // The same start, up to tiny differences in the synthesizer (-66 dB).
        QVERIFY2(verschil < 1e-3f, qPrintable(QString::number(verschil)));
    }

    void beideSpelersKlinkenSamen_data() {
        QTest::addColumn<QString>("tweede");
        QTest::newRow("MIDI and MP3") << QStringLiteral("toon44.mp3");
        // The second synthesizer plays the soundfont the first one loaded.
        QTest::newRow("MIDI on both") << QStringLiteral("lied.mid");
    }

    void beideSpelersKlinkenSamen() {
        QFETCH(QString, tweede);
        auto speel = [&](bool een, bool twee) {
            Menger menger;
            menger.laadSoundfont(KleineSoundfont);
            if (een) {
                menger.MediaPlayer1().setFile(pad("lied.mid"));
                menger.MediaPlayer1().play();
            }
            if (twee) {
                menger.MediaPlayer2().setFile(pad(tweede));
                menger.MediaPlayer2().play();
            }
            return render(menger, 0.8);
        };
        const auto midi = speel(true, false);
        const auto mp3 = speel(false, true);
        const auto samen = speel(true, true);
        QVERIFY(piek(midi.data(), midi.size()) > 0.05 && piek(mp3.data(), mp3.size()) > 0.05);
        float verschil = 0;
        for (size_t i = 0; i < samen.size(); ++i)
            verschil = std::max(verschil, std::fabs(samen[i] - (midi[i] + mp3[i])));
        QVERIFY2(verschil < 1e-4f, qPrintable(QString::number(verschil)));
    }

    void eenPlayVoorDeSoundfontKlinktZodraDieErIs() {
        Menger menger;
        MediaSpeler& speler = menger.MediaPlayer1();
        speler.setFile(pad("lied.mid"));
        speler.play();
        const auto wachten = render(menger, 0.2);
        QCOMPARE(speler.playState(), MediaSpeler::Speelt);
        QCOMPARE(piek(wachten.data(), wachten.size()), 0.0f);
        menger.laadSoundfont(KleineSoundfont);
        const auto audio = speelUit(menger, speler, 10);
        QVERIFY(piek(audio.data(), audio.size()) > 0.05);
        QVERIFY(seconden(audio) >= 2.0 && seconden(audio) < 3.0);
    }

    // A file's presets load when it is handed to the player, never on the audio side: a tune
    // whose instruments nothing has played yet sounds from the first block after play, its
    // attack whole, exactly as on a synthesizer that holds every sample from the start.
    void eenNieuweKlankKlinktVanafHetEersteBlok() {
        // A violin and a bass drum on the first tick.
        const QByteArray stuk = maakSmf({{0, 0, bytes({0xc0, 40})},
                                         {0, 2, bytes({0x90, 67, 110})},
                                         {0, 2, bytes({0x99, 36, 110})},
                                         {Kwart, 1, bytes({0x80, 67, 0})},
                                         {Kwart, 1, bytes({0x89, 36, 0})},
                                         {Kwart, 3, QByteArray("\xff\x2f\x00", 3)}});
        QVERIFY(schrijf(pad("viool.mid"), stuk));
        Menger menger;
        menger.laadSoundfont(KleineSoundfont);
        QCOMPARE(menger.presetsGeladen(), 0);
        Speler& speler = menger.MediaPlayer2();
        {
            // play() returns while the presets load (they begin to at setFile); meanwhile the
            // player is silent but playing, and keeps the device.
            const auto tegen = menger.klankbank().houdLadenTegen();
            speler.setFile(pad("viool.mid"));
            speler.play();
            QCOMPARE(speler.playState(), MediaSpeler::Speelt);
            QVERIFY(speler.laadtKlanken());
            float stil[2 * Blok];
            for (int i = 0; i < 8; ++i) {
                menger.render(stil, Blok);
                QCOMPARE(piek(stil, 2 * Blok), 0.0f);
            }
            QVERIFY(menger.heeftApparaatNodig());
            QCOMPARE(speler.positie(), 0.0);
        }
        menger.wachtOpKlanken();
        QVERIFY(!speler.laadtKlanken());
        QCOMPARE(menger.presetsGeladen(), 2); // the violin and the drum kit
        // The first block the audio side renders of it.
        const auto blok = render(menger, double(Blok) / Rate);

        // The same file on a plain synthesizer with the whole soundfont in memory.
        fluid_settings_t* instellingen = new_fluid_settings();
        fluid_settings_setnum(instellingen, "synth.sample-rate", Rate);
        fluid_settings_setnum(instellingen, "synth.gain", 0.6);
        fluid_settings_setint(instellingen, "synth.cpu-cores", 1);
        fluid_settings_setstr(instellingen, "player.timing-source", "sample");
        fluid_synth_t* synth = new_fluid_synth(instellingen);
        QVERIFY(fluid_synth_sfload(synth, QFile::encodeName(KleineSoundfont).constData(), 1) !=
                FLUID_FAILED);
        fluid_player_t* fs = new_fluid_player(synth);
        fluid_player_add_mem(fs, stuk.constData(), size_t(stuk.size()));
        fluid_player_play(fs);
        std::vector<float> verwacht(2 * Blok);
        fluid_synth_write_float(synth, Blok, verwacht.data(), 0, 2, verwacht.data(), 1, 2);
        fluid_player_stop(fs);
        delete_fluid_player(fs);
        delete_fluid_synth(synth);
        delete_fluid_settings(instellingen);

        QVERIFY2(piek(verwacht.data(), verwacht.size()) > 0.02,
                 qPrintable(QString::number(piek(verwacht.data(), verwacht.size()))));
        QVERIFY(piek(blok.data(), blok.size()) < 1.0f); // not clipped by the mix
        float verschil = 0;
        for (size_t i = 0; i < blok.size(); ++i)
            verschil = std::max(verschil, std::fabs(blok[i] - verwacht[i]));
        QVERIFY2(verschil < 1e-6f, qPrintable(QString::number(verschil)));
    }

    // A preset goes once nothing holds it any more: not while a play sounds or waits with it,
    // a file handed over needs it, or a finished play's synthesizer still rings; it comes back
    // for the next play, which sounds from its first block.
    void eenKlankGaatAlsNiemandHemNogNodigHeeft() {
        Menger menger;
        menger.laadSoundfont(KleineSoundfont);
        const Klankbank& bank = menger.klankbank();
        constexpr std::pair Piano{0, 0}, Orgel{0, 19}, Drums{128, 0};
        const auto geladen = [&](std::pair<int, int> klank) {
            return bank.isGeladen(klank.first, klank.second);
        };
        Speler& een = menger.MediaPlayer1();
        Speler& twee = menger.MediaPlayer2();
        twee.setFile(pad("lied.mid"));
        twee.play();
        speelUit(menger, twee, 10);
        QCOMPARE(twee.playState(), MediaSpeler::Gestopt);
        // The piano is now held only by the play that ended, while its synthesizer rings out.
        twee.setFile(pad("klik.mid"));
        een.setFile(pad("lang.mid"));
        een.play();
        menger.wachtOpKlanken();
        menger.ruimOp();
        QVERIFY(geladen(Piano));
        render(menger, 2.0); // the organ plays on
        menger.ruimOp();
        QVERIFY(!geladen(Piano));
        QVERIFY(geladen(Orgel)); // playing
        QVERIFY(geladen(Drums)); // handed over
        QCOMPARE(menger.presetsGeladen(), 2);

        // A play that waits in the mailbox holds its presets; one that never sounded lets go.
        twee.play();
        twee.setFile(pad("leeg.mid"));
        menger.wachtOpKlanken();
        menger.ruimOp();
        QVERIFY(geladen(Drums));
        twee.stop();
        menger.ruimOp();
        QVERIFY(!geladen(Drums));

        // Files a screen offers stay loaded until the next list.
        twee.bereidVoor({pad("klik.mid"), pad("lied.mid")});
        menger.wachtOpKlanken();
        QVERIFY(geladen(Drums) && geladen(Piano));
        twee.bereidVoor({pad("klik.mid")});
        menger.wachtOpKlanken();
        menger.ruimOp();
        QVERIFY(geladen(Drums) && !geladen(Piano));

        een.stop();
        twee.setFile(pad("lied.mid"));
        twee.play();
        const auto eerste = render(menger, double(Blok) / Rate);
        QVERIFY(geladen(Piano));
        QVERIFY2(piek(eerste.data(), eerste.size()) > 0.02,
                 qPrintable(QString::number(piek(eerste.data(), eerste.size()))));
    }

    void eenStopOfNieuwerSpelTijdensHetLadenGaatVoor() {
        Menger menger;
        menger.laadSoundfont(KleineSoundfont);
        Speler& speler = menger.MediaPlayer2();
        speler.setFile(pad("lied.mid"));
        {
            const auto tegen = menger.klankbank().houdLadenTegen();
            speler.play();
            speler.stop();
            QCOMPARE(speler.playState(), MediaSpeler::Gestopt);
        }
        const auto stil = render(menger, 0.5);
        QCOMPARE(piek(stil.data(), stil.size()), 0.0f);
        QVERIFY(!menger.heeftApparaatNodig());
        QCOMPARE(speler.playState(), MediaSpeler::Gestopt);

        // The newer play, which starts at 0.5 s, is heard; the one it replaced is not.
        {
            const auto tegen = menger.klankbank().houdLadenTegen();
            speler.play();
            speler.setFile(pad("laat.mid"));
            speler.play();
        }
        const auto audio = render(menger, 0.7);
        const size_t halfweg = size_t(0.45 * Rate) * 2;
        QCOMPARE(piek(audio.data(), halfweg), 0.0f);
        QVERIFY(piek(audio.data() + halfweg, audio.size() - halfweg) > 0.05f);

        // A player that goes while its presets load waits for the load.
        speler.setFile(pad("lied.mid"));
        {
            const auto tegen = menger.klankbank().houdLadenTegen();
            speler.play();
        }
    }

    void zonderSoundfontIsMidiStilMaarLooptAf() {
        Menger menger;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("soundfont .* niet te laden")));
        QVERIFY(menger.laadSoundfont(pad("geen.sf2")).isEmpty());
        MediaSpeler& speler = menger.MediaPlayer2();
        speler.setFile(pad("lied.mid"));
        speler.play();
        QCOMPARE(speler.playState(), MediaSpeler::Speelt);
        const auto audio = speelUit(menger, speler, 10);
        QCOMPARE(speler.playState(), MediaSpeler::Gestopt);
        QCOMPARE(piek(audio.data(), audio.size()), 0.0f);
        QVERIFY(seconden(audio) >= 2.0 && seconden(audio) < 2.2);
    }

    // The program's own soundfont (Geluid/tralalino.sf3 in the working folder) comes first; when
    // it will not load, one line says so and the installed one takes over.
    void eenKapotteEigenSoundfontWijktVoorDeGeinstalleerde() {
        const QString werkmap = QDir::currentPath();
        QVERIFY(QDir(m_map.path()).mkpath(QStringLiteral("Geluid")));
        QVERIFY(schrijf(m_map.filePath(QStringLiteral("Geluid/tralalino.sf3")),
                        QByteArray("RIFF\x04\0\0\0sfbk", 12)));
        QVERIFY(QDir::setCurrent(m_map.path()));
        Menger menger;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "tralalino.sf3\" is niet te laden; de General MIDI-soundfont")));
        const QString geladen = menger.laadSoundfont();
        QDir::setCurrent(werkmap);
        QVERIFY(!geladen.isEmpty());
        QCOMPARE(geladen, Menger::zoekSoundfont());
        MediaSpeler& speler = menger.MediaPlayer1();
        speler.setFile(pad("lied.mid"));
        speler.play();
        const auto audio = speelUit(menger, speler, 10);
        QVERIFY(piek(audio.data(), audio.size()) > 0.05);
    }

    // An organ note without its note-off would sound for ever: 5 s after the last tick the
    // file has ended all the same.
    void eenNootZonderEindeStoptToch() {
        const QByteArray spoor =
            bytes({0x00, 0xc0, 19, 0x00, 0x90, 60, 100, 0x83, 0x60, 0xff, 0x2f, 0x00});
        QByteArray midi("MThd\0\0\0\x06\0\0\0\x01\x01\xe0MTrk\0\0\0", 21);
        midi.append(char(spoor.size())).append(spoor);
        QVERIFY(schrijf(pad("hangt.mid"), midi));
        Menger menger;
        menger.laadSoundfont(KleineSoundfont);
        MediaSpeler& speler = menger.MediaPlayer1();
        speler.setFile(pad("hangt.mid"));
        speler.play();
        const auto audio = speelUit(menger, speler, 20);
        QCOMPARE(speler.playState(), MediaSpeler::Gestopt);
        QVERIFY2(seconden(audio) > 5.4 && seconden(audio) < 5.6,
                 qPrintable(QString::number(seconden(audio))));
        QVERIFY(piek(audio.data() + audio.size() - 2 * Blok, 2 * Blok) > 0.01);
    }

    void naHetEindeStartMuziekAanUitHetOpnieuw() {
        Menger menger;
        menger.laadSoundfont(KleineSoundfont);
        MediaSpeler& achtergrond = menger.MediaPlayer1();
        achtergrond.setFile(pad("lied.mid"));
        achtergrond.play();
        speelUit(menger, achtergrond, 10);
        QCOMPARE(achtergrond.playState(), MediaSpeler::Gestopt);
        Muziek::MuziekAanUit(achtergrond);
        QCOMPARE(achtergrond.playState(), MediaSpeler::Speelt);
        const auto audio = render(menger, 0.3);
        QVERIFY(piek(audio.data(), audio.size()) > 0.05);
    }

    void fouten_data() {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QString>("melding"); // the one line on standard error; empty: none
        QTest::addColumn<bool>("klinkt");
        QTest::newRow("ontbreekt") << "nergens.mid"
                                   << "bestaat niet" << false;
        QTest::newRow("leeg") << "leeg.mid"
                              << "is leeg" << false;
        QTest::newRow("map") << "map.mid"
                             << "is een map" << false;
        QTest::newRow("ruis als MIDI") << "ruis.mid"
                                       << "geen MIDI-bestand" << false;
        QTest::newRow("ruis als MP3") << "ruis.mp3"
                                      << "geen MP3-bestand" << false;
        QTest::newRow("MIDI zonder sporen") << "alleenkop.mid"
                                            << "zonder sporen" << false;
        QTest::newRow("MIDI afgebroken") << "afgebroken.mid"
                                         << "afgebroken in spoor 1" << true;
        QTest::newRow("MP3 afgebroken") << "afgebroken.mp3"
                                        << "het bestand is afgebroken" << true;
    }
    void fouten() {
        QFETCH(QString, bestand);
        QFETCH(QString, melding);
        QFETCH(bool, klinkt);
        Menger menger;
        menger.laadSoundfont(KleineSoundfont);
        MediaSpeler& speler = menger.MediaPlayer2();
        // What played before is silenced by the play that fails.
        speler.setFile(pad("lang.mid"));
        speler.play();
        render(menger, 0.1);
        if (!melding.isEmpty())
            QTest::ignoreMessage(
                QtWarningMsg,
                QRegularExpression(
                    QStringLiteral("MediaPlayer2 speelt \".*") +
                    QRegularExpression::escape(bestand) + QStringLiteral("\" ") +
                    (klinkt ? QStringLiteral("maar ten dele") : QStringLiteral("niet")) +
                    QStringLiteral(": .*") + melding));
        speler.setFile(pad(bestand));
        speler.play();
        const auto audio = speelUit(menger, speler, 5);
        QCOMPARE(speler.playState(), MediaSpeler::Gestopt);
        const auto daarna = render(menger, 0.1);
        QCOMPARE(piek(daarna.data(), daarna.size()), 0.0f);
        QCOMPARE(piek(audio.data(), audio.size()) > 0.01f, klinkt);
        // The player goes on working.
        speler.setFile(pad("lied.mid"));
        speler.play();
        const auto weer = render(menger, 0.3);
        QVERIFY(piek(weer.data(), weer.size()) > 0.05);
    }
};

QTEST_GUILESS_MAIN(TestSpeler)
#include "tst_speler.moc"
