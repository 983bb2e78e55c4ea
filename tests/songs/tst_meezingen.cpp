// Singing along: reading the timing files, and the listening screen lighting the sung line of a
// real sung version while the real player renders it into memory.
#include "shell/ui/AlleSchermen.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"
#include "songs/Luisterlied.h"
#include "songs/Meezingen.h"
#include "songs/ui/Luisterscherm.h"
#include "sound/Menger.h"
#include "sound/Muziek.h"
#include "tests/support/Testprogramma.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <functional>
#include <map>
#include <memory>

using namespace tralalino;

namespace {
const QString KleineSoundfont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
constexpr int Blok = 256;

// The listening screen of "Sinterklaasje, bonne, bonne, bonne." on the real players, in the
// program folder, with the timing file of one of its sound files.
struct EchtLuisteren {
    QString vorige = QDir::currentPath();
    bool klaar = false; // the files and the soundfont are there
    std::optional<Meezingen> tijden;
    Menger menger;
    Omgeving omgeving{{}, menger.MediaPlayer1(), menger.MediaPlayer2()};
    std::unique_ptr<Schermen> schermen;
    Luisterscherm* scherm = nullptr;

    explicit EchtLuisteren(const QString& geluid) {
        const QString programma = qEnvironmentVariable("TRALALINO_PROGRAMMAMAP");
        if (!QFile::exists(Meezingen::pad(programma + u'/' + geluid)) ||
            !QFile::exists(KleineSoundfont))
            return;
        QDir::setCurrent(programma);
        tijden = Meezingen::lees(geluid);
        menger.laadSoundfont(KleineSoundfont);
        Muziek::StartMuziek(menger.MediaPlayer1()); // as the start screen does
        schermen = std::make_unique<Schermen>(omgeving);
        omgeving.sessie.schrijf(Sessie::txtLied, QStringLiteral("1"));
        // The pictures are looked for beside the test program, and are not there: they come
        // from the program folder.
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("afbeelding niet te lezen")));
        scherm = qobject_cast<Luisterscherm*>(schermen->OpenScherm(QStringLiteral("frm3Luister")));
        if (!scherm)
            return;
        scherm->imgNoten->laad(programma + QStringLiteral("/Beeld4/bonne2.gif"));
        scherm->herschik();
        klaar = tijden.has_value();
    }
    ~EchtLuisteren() {
        schermen.reset();
        QDir::setCurrent(vorige);
    }
    // Presses the button and renders block by block until the song ends, following the player
    // after every block as the screen's timer does; blok gets the time heard so far.
    void speel(QPushButton* knop, const std::function<void(double)>& blok) {
        knop->click();
        QCOMPARE(menger.MediaPlayer2().playState(), MediaSpeler::Speelt);
        std::vector<float> uit(2 * Blok);
        long frames = 0;
        while (menger.MediaPlayer2().playState() == MediaSpeler::Speelt &&
               frames < 200L * Menger::Samplerate) {
            menger.render(uit.data(), Blok);
            frames += Blok;
            scherm->volgSpeler();
            blok(double(frames) / Menger::Samplerate);
        }
        QVERIFY(frames < 200L * Menger::Samplerate);
    }
};
} // namespace

class TstMeezingen : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registreerAlleSchermen(); }
    void init() { QTest::failOnWarning(QRegularExpression(QStringLiteral("."))); }

    void ontleed_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<bool>("goed");
        const QString kop = QStringLiteral("tralalino-tijden 1\n");
        QTest::newRow("regels en maten")
            << kop + "regel 1.0 2.5 0\nregel 3.0 4.0 1\n\nmaat 0 1.5 10 20 100 40\n"
            << true;
        QTest::newRow("leeg bestand") << QString() << false;
        QTest::newRow("alleen de kop") << kop << false;
        QTest::newRow("andere kop") << "tralalino-tijden 2\nregel 1 2 0\n" << false;
        QTest::newRow("onbekend woord") << kop + "strofe 1 2 0\n" << false;
        QTest::newRow("geen getal") << kop + "regel een 2 0\n" << false;
        QTest::newRow("te weinig velden") << kop + "maat 1 2 3 4 5\n" << false;
        QTest::newRow("einde voor begin") << kop + "regel 2 1 0\n" << false;
        QTest::newRow("terug in de tijd") << kop + "regel 2 3 0\nregel 1 2 1\n" << false;
        QTest::newRow("negatieve regel") << kop + "regel 1 2 -1\n" << false;
        QTest::newRow("afgebroken") << kop + "regel 1 2 0\nregel 3 4" << false;
    }
    void ontleed() {
        QFETCH(QString, tekst);
        QFETCH(bool, goed);
        QString fout;
        QCOMPARE(Meezingen::ontleed(tekst, &fout).has_value(), goed);
        QCOMPARE(fout.isEmpty(), goed);
    }

    // A breath between two lines keeps the line lit; an interlude after a stanza does not.
    void welkeRegel() {
        const auto m = Meezingen::ontleed(
            QStringLiteral("tralalino-tijden 1\nregel 2 4 0\nregel 4.3 6 1\nregel 9 11 3\n"
                           "maat 0 2 0 0 10 10\nmaat 2 4 10 0 10 10\n"));
        QVERIFY(m);
        const QList<std::pair<double, std::optional<int>>> gevallen = {
            {0.0, {}}, {1.99, {}}, {2.0, 0}, {4.2, 0},  {4.3, 1},  {6.5, 1},
            {6.6, {}}, {8.9, {}},  {9.0, 3}, {11.5, 3}, {11.6, {}}};
        for (const auto& [t, regel] : gevallen)
            QVERIFY2(m->regelOp(t) == regel, qPrintable(QString::number(t)));
        QCOMPARE(m->maatOp(1.0), QRect(0, 0, 10, 10));
        QCOMPARE(m->maatOp(2.0), QRect(10, 0, 10, 10));
        QVERIFY(!m->maatOp(4.0));
    }

    // A sung version without its timing file: one line on standard error, no line lit, and
    // the song plays as before.
    void zonderTijden() {
        QTemporaryDir map;
        QVERIFY(QDir(map.path()).mkpath(QStringLiteral("Geluid3")));
        const QString vorige = QDir::currentPath();
        QDir::setCurrent(map.path());
        // The start screen's picture, the song's and its sheet music: not beside the test.
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("afbeelding niet te lezen")));
        Testprogramma p;
        p.start();
        p.omgeving.sessie.schrijf(Sessie::txtLied, QStringLiteral("2"));
        auto* s = qobject_cast<Luisterscherm*>(p.open(QStringLiteral("frm3Luister")));
        QVERIFY(s);
        p.spoor.clear();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "tijden .*kapoentje.tijden.* ontbreekt")));
        p.klik(QStringLiteral("cmdZang"));
        QCOMPARE(p.spoor.join(QStringLiteral("; ")).replace(map.path(), QStringLiteral(".")),
                 QStringLiteral("stop MediaPlayer2; setFile MediaPlayer2 ./Geluid3/kapoentje.mp3; "
                                "play MediaPlayer2"));
        s->volgSpeler();
        QVERIFY(!s->verlichteRegel());
        QDir::setCurrent(vorige);
    }

    // The real thing: a sung version, its timing file from the content build, the real
    // players rendering into memory. Each sung line is lit within 0.1 s of its first note, in
    // order, and nothing is lit in the interlude between the stanzas; at a practice tempo too,
    // in the song's own time.
    void echtLied_data() {
        QTest::addColumn<int>("tempo");
        QTest::newRow("100 %") << 100;
        QTest::newRow("50 %") << 50;
    }
    void echtLied() {
        QFETCH(int, tempo);
        EchtLuisteren e(QStringLiteral("Geluid3/bonne.mp3"));
        if (!e.klaar)
            QSKIP("the sung versions are not built, or timgm6mb-soundfont is not installed");
        const Meezingen& tijden = *e.tijden;
        QVERIFY(tijden.regels.size() >= 8); // two stanzas of four lines
        std::map<int, double> eersteKeer;
        std::vector<int> volgorde;
        std::vector<std::pair<double, int>> verloop; // -1: no line lit
        e.menger.MediaPlayer2().zetTempo(tempo);
        e.speel(e.scherm->cmdZang, [&](double gehoord) {
            const double t = gehoord * tempo / 100; // in the song's time
            const auto regel = e.scherm->verlichteRegel();
            verloop.emplace_back(t, regel.value_or(-1));
            if (!regel)
                return;
            eersteKeer.try_emplace(*regel, t);
            if (volgorde.empty() || volgorde.back() != *regel)
                volgorde.push_back(*regel);
            const QString tekst = e.scherm->txtTekst->document()->findBlockByNumber(*regel).text();
            QVERIFY2(!tekst.trimmed().isEmpty(), qPrintable(QString::number(*regel)));
        });
        for (const Meezingen::Regel& r : tijden.regels) {
            QVERIFY2(eersteKeer.count(r.regel), qPrintable(QString::number(r.regel)));
            QVERIFY2(std::abs(eersteKeer[r.regel] - r.begin) <= 0.1,
                     qPrintable(QStringLiteral("line %1 lit at %2 s, sung at %3 s")
                                    .arg(r.regel)
                                    .arg(eersteKeer[r.regel])
                                    .arg(r.begin)));
        }
        QVERIFY(std::is_sorted(volgorde.begin(), volgorde.end()));
        QCOMPARE(volgorde.size(), tijden.regels.size());
        // Between the stanzas (after the empty line 4 of the lyrics) nothing is lit for a while.
        const double tweede = eersteKeer.upper_bound(4)->second;
        QVERIFY(std::any_of(verloop.begin(), verloop.end(), [&](const auto& v) {
            return v.first > tijden.regels.front().begin && v.first < tweede - 0.3 &&
                   v.second == -1;
        }));
        QVERIFY(!e.scherm->verlichteRegel()); // nothing stays lit at the end
    }

    // The short tune in the sheet-music view: a light marker stands on the bar being played,
    // in order, and on none during the introduction.
    void maatVolgt() {
        EchtLuisteren e(QStringLiteral("Geluid5/bonne.mid"));
        if (!e.klaar)
            QSKIP("the song tunes are not built, or timgm6mb-soundfont is not installed");
        const Meezingen& tijden = *e.tijden;
        QCOMPARE(tijden.maten.size(), std::size_t(8));
        Luisterscherm* s = e.scherm;
        s->resize(1024, 768);
        s->herschik();
        s->cmdNoten->click();
        const QSize blad = s->imgNoten->beeld().size();
        for (const Meezingen::Maat& m : tijden.maten)
            QVERIFY(QRect(QPoint(0, 0), blad).contains(m.plaats));
        std::size_t volgende = 0; // the next bar expected
        bool voorspelLeeg = true;
        e.speel(s->cmdKort, [&](double t) {
            if (t < tijden.maten.front().begin - 0.05)
                voorspelLeeg = voorspelLeeg && !s->maatMerk->isVisible();
            // Halfway through each bar, the marker stands on it.
            if (volgende == tijden.maten.size())
                return;
            const Meezingen::Maat& m = tijden.maten[volgende];
            if (t < (m.begin + m.einde) / 2)
                return;
            const double f = double(s->imgNoten->width()) / blad.width();
            QVERIFY2(s->maatMerk->isVisible(), qPrintable(QString::number(volgende)));
            QVERIFY(std::abs(s->maatMerk->x() - m.plaats.x() * f) <= 1);
            QVERIFY(std::abs(s->maatMerk->width() - m.plaats.width() * f) <= 1);
            ++volgende;
        });
        QVERIFY(voorspelLeeg);
        QCOMPARE(volgende, tijden.maten.size());
        QVERIFY(!s->maatMerk->isVisible()); // gone at the end
    }
};

QTEST_MAIN(TstMeezingen)
#include "tst_meezingen.moc"
