// Singing along: reading the timing files, where the lyrics box stands, and the listening
// screen lighting the sung line and marking the sung syllable of real sung versions and tunes
// while the real players render them into memory.
#include "app/AlleSchermen.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"
#include "songs/Luisterlied.h"
#include "songs/Meezingen.h"
#include "songs/ui/Luisterscherm.h"
#include "sound/Menger.h"
#include "sound/Muziek.h"
#include "tests/support/Testprogramma.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

using namespace tralalino;

namespace {
const QString KleineSoundfont = QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2");
constexpr int Blok = 256;
constexpr double Rate = Menger::Samplerate;

// Listening to a recording (mono, at Rate) for the voice's pitch.

// How alike the recording is to itself one lag later, over a window of n samples around sample
// m: 1 for a sound repeating with that period.
double gelijkenis(const std::vector<float>& x, long m, int n, int lag) {
    const long a = m - n / 2;
    if (a < 0 || a + n + lag > long(x.size()))
        return 0;
    double xy = 0, xx = 0, yy = 0;
    for (long i = a; i < a + n; ++i) {
        xy += double(x[i]) * x[i + lag];
        xx += double(x[i]) * x[i];
        yy += double(x[i + lag]) * x[i + lag];
    }
    return xy / std::sqrt(xx * yy + 1e-12);
}

// The loudness (RMS) of a 30 ms window around sample m.
double sterkte(const std::vector<float>& x, long m) {
    const long n = long(0.03 * Rate);
    const long a = std::clamp(m - n / 2, 0L, long(x.size()) - n);
    double som = 0;
    for (long i = a; i < a + n; ++i)
        som += double(x[i]) * x[i];
    return std::sqrt(som / double(n));
}

// The same for the best lag within 2 % of a period (in samples).
double gelijkenisBij(const std::vector<float>& x, long m, double periode) {
    double best = 0;
    for (int lag = int(periode * 0.98); lag <= int(periode * 1.02) + 1; ++lag)
        best = std::max(best, gelijkenis(x, m, int(0.03 * Rate), lag));
    return best;
}

// The period of a voice around sample m (YIN: the first lag at which the cumulative-mean
// normalised difference dips below 0.15), for voices between 150 and 900 Hz; none when it is
// not voiced there.
std::optional<double> periode(const std::vector<float>& x, long m) {
    const int n = int(0.03 * Rate);
    const int kortst = int(Rate / 900);
    const int langst = int(Rate / 150);
    const long a = m - n / 2;
    if (a < 0 || a + n + langst + 1 > long(x.size()))
        return std::nullopt;
    std::vector<double> d(std::size_t(langst + 2), 0.0);
    for (int lag = 1; lag <= langst + 1; ++lag)
        for (long i = a; i < a + n; ++i) {
            const double v = double(x[i]) - x[i + lag];
            d[std::size_t(lag)] += v * v;
        }
    double som = 0;
    std::optional<double> beste;
    double laagste = 1e9;
    for (int lag = 1; lag <= langst; ++lag) {
        som += d[std::size_t(lag)];
        const double dn = d[std::size_t(lag)] * lag / std::max(som, 1e-12);
        const double volgende =
            d[std::size_t(lag + 1)] * (lag + 1) / std::max(som + d[std::size_t(lag + 1)], 1e-12);
        if (lag < kortst)
            continue;
        if (dn < 0.15 && dn <= volgende)
            return double(lag);
        if (dn < laagste) {
            laagste = dn;
            beste = double(lag);
        }
    }
    return laagste < 0.3 ? beste : std::nullopt;
}

// The voice's period over the middle of a stretch (seconds): the median of three looks.
std::optional<double> periodeIn(const std::vector<float>& x, double begin, double einde) {
    std::vector<double> gevonden;
    for (double deel : {0.35, 0.5, 0.65})
        if (const auto p = periode(x, long((begin + deel * (einde - begin)) * Rate)))
            gevonden.push_back(*p);
    if (gevonden.size() < 2)
        return std::nullopt;
    std::sort(gevonden.begin(), gevonden.end());
    return gevonden[gevonden.size() / 2];
}

// Where the voice moves from one pitch (period a) to another (period b) between two times: every
// 5 ms a 30 ms window votes for the pitch it resembles clearly more; the moment that splits
// the votes with the fewest on the wrong side is the change. Only windows about as loud as the
// sung vowels vote: in a consonant the voice is soft and the accompaniment's chords would
// speak for it. None unless both sides have votes enough and few are on the wrong side.
std::optional<double> toonwissel(const std::vector<float>& x, double van, double tot, double a,
                                 double b, double luid) {
    std::vector<std::pair<double, int>> stemmen; // time, -1 for a, +1 for b
    for (double t = van; t <= tot; t += 0.005) {
        if (sterkte(x, long(t * Rate)) < luid)
            continue;
        const double ga = gelijkenisBij(x, long(t * Rate), a);
        const double gb = gelijkenisBij(x, long(t * Rate), b);
        if (std::max(ga, gb) > 0.6 && std::abs(ga - gb) > 0.1)
            stemmen.emplace_back(t, ga > gb ? -1 : 1);
    }
    std::size_t besteSplit = 0;
    int minsteFout = int(stemmen.size()) + 1;
    for (std::size_t split = 0; split <= stemmen.size(); ++split) {
        int fout = 0;
        for (std::size_t i = 0; i < stemmen.size(); ++i)
            fout += (i < split) == (stemmen[i].second > 0);
        if (fout < minsteFout) {
            minsteFout = fout;
            besteSplit = split;
        }
    }
    const long voor = std::count_if(stemmen.begin(), stemmen.begin() + long(besteSplit),
                                    [](const auto& s) { return s.second < 0; });
    const long na = std::count_if(stemmen.begin() + long(besteSplit), stemmen.end(),
                                  [](const auto& s) { return s.second > 0; });
    if (voor < 3 || na < 3 || minsteFout * 5 > int(stemmen.size()))
        return std::nullopt;
    return stemmen[besteSplit].first;
}

// The listening screen of a song of "Sint en kerst" on the real players, in the program folder,
// with the timing file of one of its sound files.
struct EchtLuisteren {
    QString vorige = QDir::currentPath();
    bool klaar = false; // the files and the soundfont are there
    std::optional<Meezingen> tijden;
    Menger menger;
    Omgeving omgeving{{}, menger.MediaPlayer1(), menger.MediaPlayer2()};
    std::unique_ptr<Schermen> schermen;
    Luisterscherm* scherm = nullptr;
    std::vector<float> opname; // what was heard, mono
    double nulpunt = 0;        // where in opname the song's time 0 is, seconds

    explicit EchtLuisteren(const QString& geluid, int nummer = 1) {
        const QString programma = qEnvironmentVariable("TRALALINO_PROGRAMMAMAP");
        if (!QFile::exists(Meezingen::pad(programma + u'/' + geluid)) ||
            !QFile::exists(KleineSoundfont))
            return;
        QDir::setCurrent(programma);
        tijden = Meezingen::lees(geluid);
        menger.laadSoundfont(KleineSoundfont);
        Muziek::StartMuziek(menger.MediaPlayer1()); // as the start screen does
        schermen = std::make_unique<Schermen>(omgeving);
        omgeving.sessie.schrijf(Sessie::txtLied, QString::number(nummer));
        // The pictures are looked for beside the test program, and are not there: they come
        // from the program folder.
        for (int i = 0; i < 2; ++i)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("afbeelding niet te lezen")));
        scherm = qobject_cast<Luisterscherm*>(schermen->OpenScherm(QStringLiteral("frm3Luister")));
        if (!scherm)
            return;
        const Luisterlied* lied =
            Luisterlied::zoek(QStringLiteral("frmSintkerst"), QString::number(nummer));
        scherm->imgNoten->laad(programma + QStringLiteral("/Beeld4/") + *lied->notenblad());
        scherm->resize(1024, 768);
        scherm->herschik();
        klaar = tijden.has_value();
    }
    ~EchtLuisteren() {
        schermen.reset();
        QDir::setCurrent(vorige);
    }
    // Presses the button and renders block by block until the song ends, following the player
    // after every block as the screen's timer does; blok gets the song's time heard so far and
    // may check it. False when the song did not play, did not end, or a check in blok failed
    // (which stops the play there).
    [[nodiscard]] bool speel(QPushButton* knop, const std::function<void(double)>& blok) {
        knop->click();
        if (menger.MediaPlayer2().playState() != MediaSpeler::Speelt) {
            qWarning("the song does not play");
            return false;
        }
        menger.wachtOpKlanken();
        std::vector<float> uit(2 * Blok);
        long frames = 0;
        bool begonnen = false;
        while (menger.MediaPlayer2().playState() == MediaSpeler::Speelt &&
               frames < 200L * Menger::Samplerate) {
            menger.render(uit.data(), Blok);
            frames += Blok;
            for (int i = 0; i < Blok; ++i)
                opname.push_back((uit[2 * i] + uit[2 * i + 1]) / 2);
            const double positie = menger.MediaPlayer2().positie();
            if (!begonnen && positie > 0) {
                nulpunt = frames / Rate - positie;
                begonnen = true;
            }
            scherm->volgSpeler();
            blok(frames / Rate - nulpunt);
            if (QTest::currentTestFailed())
                return false;
        }
        if (frames >= 200L * Menger::Samplerate) {
            qWarning("the song did not end");
            return false;
        }
        return true;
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
        const QString kop = QStringLiteral("tralalino-tijden 2\n");
        // Files of the first version, before syllables were written, still read.
        QTest::newRow("versie 1: regels en maten")
            << "tralalino-tijden 1\nregel 1.0 2.5 0\nregel 3.0 4.0 1\n\nmaat 0 1.5 10 20 100 40\n"
            << true;
        QTest::newRow("versie 1 kent geen lettergrepen")
            << "tralalino-tijden 1\nregel 1 2 0\nlettergreep 1 2 0 0 3\n"
            << false;
        QTest::newRow("regels, lettergrepen en maten")
            << kop + "regel 1 2.5 0\nlettergreep 1 1.5 0 0 3\nlettergreep 1.5 2.5 0 4 4\n"
                     "maat 0 1.5 10 20 100 40\n"
            << true;
        QTest::newRow("leeg bestand") << QString() << false;
        QTest::newRow("alleen de kop") << kop << false;
        QTest::newRow("andere kop") << "tralalino-tijden 3\nregel 1 2 0\n" << false;
        QTest::newRow("onbekend woord") << kop + "strofe 1 2 0\n" << false;
        QTest::newRow("geen getal") << kop + "regel een 2 0\n" << false;
        QTest::newRow("te weinig velden") << kop + "maat 1 2 3 4 5\n" << false;
        QTest::newRow("lettergreep zonder einde") << kop + "lettergreep 1 2 0 3\n" << false;
        QTest::newRow("lettergreep achterstevoren") << kop + "lettergreep 1 2 0 5 3\n" << false;
        QTest::newRow("einde voor begin") << kop + "regel 2 1 0\n" << false;
        QTest::newRow("terug in de tijd") << kop + "regel 2 3 0\nregel 1 2 1\n" << false;
        QTest::newRow("lettergreep terug in de tijd")
            << kop + "regel 1 5 0\nlettergreep 2 3 0 0 2\nlettergreep 1 2 0 3 5\n"
            << false;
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

    // A breath between two lines keeps the line lit; an interlude after a stanza does not. A
    // syllable is marked from its note until the next one, within its lit line.
    void welkeRegel() {
        const auto m = Meezingen::ontleed(
            QStringLiteral("tralalino-tijden 2\nregel 2 4 0\nregel 4.3 6 1\nregel 9 11 3\n"
                           "lettergreep 2 3 0 0 4\nlettergreep 3 3.5 0 5 8\n"
                           "lettergreep 4.3 6 1 0 2\nlettergreep 9 11 3 2 6\n"
                           "maat 0 2 0 0 10 10\nmaat 2 4 10 0 10 10\n"));
        QVERIFY(m);
        const QList<std::pair<double, std::optional<int>>> gevallen = {
            {0.0, {}}, {1.99, {}}, {2.0, 0}, {4.2, 0},  {4.3, 1},  {6.5, 1},
            {6.6, {}}, {8.9, {}},  {9.0, 3}, {11.5, 3}, {11.6, {}}};
        for (const auto& [t, regel] : gevallen)
            QVERIFY2(m->regelOp(t) == regel, qPrintable(QString::number(t)));
        // (line, first character) of the syllable marked; none: -1.
        const QList<std::pair<double, std::pair<int, int>>> grepen = {
            {1.9, {-1, 0}}, {2.0, {0, 0}},  {2.99, {0, 0}}, {3.0, {0, 5}},
            {4.0, {0, 5}},  {4.2, {-1, 0}}, {4.3, {1, 0}},  {6.59, {1, 0}},
            {7.0, {-1, 0}}, {9.5, {3, 2}},  {11.7, {-1, 0}}};
        for (const auto& [t, greep] : grepen) {
            const auto g = m->lettergreepOp(t);
            QVERIFY2(g ? greep == std::pair(g->regel, g->van) : greep.first == -1,
                     qPrintable(QString::number(t)));
        }
        QCOMPARE(m->maatOp(1.0), QRect(0, 0, 10, 10));
        QCOMPARE(m->maatOp(2.0), QRect(10, 0, 10, 10));
        QVERIFY(!m->maatOp(4.0));
    }

    // Where the lyrics box stands, on a made-up box of lines 10 pixels high and 50 high in view:
    // the sung line high up with the next below it, gliding on shortly before the next line,
    // after a stanza at once, never outside the scroll range.
    void schuifplaats() {
        const auto m = Meezingen::ontleed(QStringLiteral(
            "tralalino-tijden 2\nregel 1 3 0\nregel 3 5 1\nregel 5 7 2\nregel 7 9 3\n"
            "regel 12 14 5\nregel 14 16 6\nregel 16 18 7\n"));
        QVERIFY(m);
        std::vector<Meezingen::Regelplaats> plaatsen;
        for (int i = 0; i < 8; ++i)
            plaatsen.push_back({4.0 + 10 * i, 14.0 + 10 * i});
        const double grootste = 88 - 50;
        const auto op = [&](double t) { return *m->schuifOp(t, plaatsen, 50, grootste); };
        QCOMPARE(op(0), 0.0);
        QCOMPARE(op(3), 4.0); // line 1 at 14: 10 (a fifth of the box) from the top
        QCOMPARE(op(4.4), 4.0);
        QVERIFY(op(4.75) > 4.0 && op(4.75) < 14.0);
        QCOMPARE(op(5), 14.0);
        // After line 3 (ends at 9) the box glides to the next stanza long before 12.
        QCOMPARE(op(9.2), 24.0);
        QCOMPARE(op(10), 38.0); // line 5 would stand at 44, but the box ends there
        QCOMPARE(op(30), grootste);
        QVERIFY(!Meezingen::ontleed(QStringLiteral("tralalino-tijden 2\nmaat 0 1 0 0 1 1\n"))
                     ->schuifOp(1, plaatsen, 50, grootste));
    }

    // Every sound file of every listening song has its timing beside it, as the build wrote
    // it: the syllables lie on their lines, each over letters, left to right within a line as
    // it is sung, and they cover nearly all letters of every line that is lit.
    void alleTijden() {
        const QString programma = qEnvironmentVariable("TRALALINO_PROGRAMMAMAP");
        if (!QFile::exists(programma + QStringLiteral("/Geluid3/zaksint.tijden")))
            QSKIP("the sound files are not built");
        int bestanden = 0;
        for (const Luisterlied& l : Luisterlied::alle()) {
            const QStringList regels =
                l.tekst().replace(QLatin1String("\r\n"), QLatin1String("\n")).split(u'\n');
            for (const auto& geluid : {l.gewoon(), l.extra(), l.gezongen()}) {
                if (!geluid)
                    continue;
                const QString pad = programma + u'/' + geluid->map + u'/' + geluid->bestand;
                const auto m = Meezingen::lees(pad);
                QVERIFY2(m && !m->lettergrepen.empty(), qPrintable(pad));
                ++bestanden;
                std::map<int, int> gedekt; // line -> letters under syllables, once per line
                std::map<int, std::vector<std::pair<int, int>>> perRegel;
                for (std::size_t k = 0; k < m->lettergrepen.size(); ++k) {
                    const Meezingen::Lettergreep& g = m->lettergrepen[k];
                    const QString waar = QStringLiteral("%1: syllable %2").arg(pad).arg(k);
                    QVERIFY2(g.regel < regels.size() && g.tot <= regels[g.regel].size(),
                             qPrintable(waar));
                    const QString stuk = regels[g.regel].mid(g.van, g.tot - g.van);
                    QVERIFY2(std::any_of(stuk.begin(), stuk.end(),
                                         [](QChar c) { return c.isLetterOrNumber(); }),
                             qPrintable(waar));
                    // Within one singing of a line the syllables go left to right.
                    const bool opnieuw = k == 0 || m->lettergrepen[k - 1].regel != g.regel ||
                                         m->lettergrepen[k - 1].van >= g.van;
                    QVERIFY2(opnieuw || m->lettergrepen[k - 1].tot <= g.tot, qPrintable(waar));
                    perRegel[g.regel].emplace_back(g.van, g.tot);
                }
                for (const Meezingen::Regel& r : m->regels) {
                    const QString& tekst = regels[r.regel];
                    std::vector<bool> onder(std::size_t(tekst.size()), false);
                    for (const auto& [van, tot] : perRegel[r.regel])
                        for (int i = van; i < tot; ++i)
                            onder[std::size_t(i)] = true;
                    int letters = 0;
                    int gevonden = 0;
                    for (qsizetype i = 0; i < tekst.size(); ++i)
                        if (tekst[i].isLetterOrNumber()) {
                            ++letters;
                            gevonden += onder[std::size_t(i)];
                        }
                    QVERIFY2(gevonden * 10 >= letters * 9,
                             qPrintable(QStringLiteral("%1: line %2 \"%3\": %4 of %5 letters")
                                            .arg(pad)
                                            .arg(r.regel)
                                            .arg(tekst)
                                            .arg(gevonden)
                                            .arg(letters)));
                }
            }
        }
        QCOMPARE(bestanden, 19 + 25 + 28);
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
        QVERIFY(p.klik(QStringLiteral("cmdZang")));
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
        QVERIFY(e.speel(e.scherm->cmdZang, [&](double gehoord) {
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
        }));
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
        QVERIFY(e.speel(s->cmdKort, [&](double t) {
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
        }));
        QVERIFY(voorspelLeeg);
        QCOMPARE(volgende, tijden.maten.size());
        QVERIFY(!s->maatMerk->isVisible()); // gone at the end
    }

    // The lyrics box of the longest song ("De zak van Sinterklaas.", 5 stanzas) against the
    // timing file of its sung version, at two window sizes: at every line's start, halfway and
    // end the sung line and the line after it stand wholly in the box, the sung line in its
    // upper half; a stanza's first line is in view before it is sung; the box glides, never
    // jumps.
    void schuiftMee_data() {
        QTest::addColumn<QSize>("venster");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void schuiftMee() {
        QFETCH(QSize, venster);
        const QString programma = qEnvironmentVariable("TRALALINO_PROGRAMMAMAP");
        if (!QFile::exists(programma + QStringLiteral("/Geluid3/zaksint.tijden")))
            QSKIP("the sung versions are not built");
        const QString vorige = QDir::currentPath();
        QDir::setCurrent(programma);
        for (int i = 0; i < 3; ++i)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("afbeelding niet te lezen")));
        Testprogramma p;
        p.start();
        p.omgeving.sessie.schrijf(Sessie::txtLied, QStringLiteral("5"));
        auto* s = qobject_cast<Luisterscherm*>(p.open(QStringLiteral("frm3Luister")));
        QVERIFY(s);
        s->resize(venster);
        s->herschik();
        p.mp2.zetPositie(0); // as a real player reports right after play
        QVERIFY(p.klik(QStringLiteral("cmdZang")));
        const auto tijden = Meezingen::lees(QStringLiteral("Geluid3/zaksint.mp3"));
        QDir::setCurrent(vorige);
        QVERIFY(tijden && tijden->regels.size() >= 30);

        QTextEdit* vak = s->txtTekst;
        const int hoogte = vak->viewport()->height();
        const double regelhoogte = QFontMetricsF(vak->font()).lineSpacing();
        QVERIFY(hoogte > 10 * regelhoogte); // the box scaled with the window
        const auto volg = [&](double t) {
            p.mp2.zetPositie(t);
            s->volgSpeler();
            return vak->verticalScrollBar()->value();
        };
        // Top and bottom of a line in the box as it stands.
        const auto plaats = [&](int regel) {
            const QTextBlock b = vak->document()->findBlockByNumber(regel);
            return vak->document()->documentLayout()->blockBoundingRect(b).translated(
                0, -vak->verticalScrollBar()->value());
        };
        const auto heel = [&](int regel) {
            if (regel >= vak->document()->blockCount())
                return true;
            const QRectF r = plaats(regel);
            return r.top() >= 0 && r.bottom() <= hoogte;
        };
        const int laatste = vak->document()->blockCount() - 1;
        for (std::size_t i = 0; i < tijden->regels.size(); ++i) {
            const Meezingen::Regel& r = tijden->regels[i];
            const QString waar = QStringLiteral("line %1 at %2 s").arg(r.regel);
            for (double t :
                 {r.begin - 0.3, r.begin, r.begin + 0.5, (r.begin + r.einde) / 2, r.einde - 0.01}) {
                volg(t);
                if (t < r.begin) { // the coming line already in view
                    QVERIFY2(heel(r.regel), qPrintable(waar.arg(t)));
                    continue;
                }
                QCOMPARE(s->verlichteRegel(), r.regel);
                QVERIFY2(heel(r.regel) && heel(std::min(r.regel + 1, laatste)),
                         qPrintable(waar.arg(t)));
                QVERIFY2(plaats(r.regel).top() <= hoogte / 2 ||
                             vak->verticalScrollBar()->value() ==
                                 vak->verticalScrollBar()->maximum(),
                         qPrintable(waar.arg(t)));
            }
        }
        QVERIFY(vak->verticalScrollBar()->value() > 0); // it did scroll
        int vorigeStand = volg(0);
        double grootsteStap = 0;
        for (double t = 0.02; t < tijden->regels.back().einde + 1; t += 0.02) {
            const int stand = volg(t);
            grootsteStap = std::max(grootsteStap, double(std::abs(stand - vorigeStand)));
            vorigeStand = stand;
        }
        QVERIFY2(grootsteStap <= regelhoogte / 2, qPrintable(QString::number(grootsteStap)));
    }

    // Every syllable of the timing file sounds where the file says, within 50 ms, and the
    // screen marks it then. The real sung version of the longest song, decoded by the real
    // player into memory. A syllable sounds where its vowel takes up its note's pitch (the
    // consonants before it lead in). The measure: where the sung pitch changes from one syllable
    // to the next (by 1.5 to 10 semitones, so that the two pitches are told apart and no octave
    // is taken for the other), each syllable's pitch is found in its middle (YIN); then every
    // 5 ms a short window as loud as a sung vowel votes for the pitch it resembles, and the
    // first window for the new pitch after the best split of the votes is where the syllable
    // sounds. It leans on no loudness step and no consonant, and a wider search finds the same
    // moment.
    void lettergrepenKlinken() {
        EchtLuisteren e(QStringLiteral("Geluid3/zaksint.mp3"), 5);
        if (!e.klaar)
            QSKIP("the sung versions are not built, or timgm6mb-soundfont is not installed");
        const std::vector<Meezingen::Lettergreep>& grepen = e.tijden->lettergrepen;
        QVERIFY(grepen.size() >= 200);
        std::map<std::size_t, double> gemerkt; // syllable -> when the screen first marked it
        std::size_t volgende = 0;
        QVERIFY(e.speel(e.scherm->cmdZang, [&](double t) {
            const auto merk = e.scherm->gemerkteLettergreep();
            for (std::size_t k = volgende; merk && k < grepen.size() && k < volgende + 3; ++k)
                if (Luisterscherm::Merk{grepen[k].regel, grepen[k].van, grepen[k].tot} == *merk) {
                    gemerkt.try_emplace(k, t);
                    volgende = k;
                }
        }));
        QVERIFY(!e.scherm->gemerkteLettergreep()); // nothing stays marked at the end
        for (std::size_t k = 0; k < grepen.size(); ++k) {
            QVERIFY2(gemerkt.count(k),
                     qPrintable(QStringLiteral("syllable %1 never marked").arg(k)));
            QVERIFY2(std::abs(gemerkt[k] - grepen[k].begin) <= 0.05,
                     qPrintable(QStringLiteral("syllable %1 marked at %2 s, sung at %3 s")
                                    .arg(k)
                                    .arg(gemerkt[k])
                                    .arg(grepen[k].begin)));
        }

        const std::vector<float>& x = e.opname;
        const auto inOpname = [&](double t) { return t + e.nulpunt; };
        int gemeten = 0;
        int kandidaten = 0;
        int zelfde = 0;
        double verst = 0; // the largest difference measured, for a render that comes close
        QStringList mis;
        for (std::size_t k = 1; k < grepen.size(); ++k) {
            const Meezingen::Lettergreep& a = grepen[k - 1];
            const Meezingen::Lettergreep& b = grepen[k];
            if (a.einde - a.begin < 0.15 || b.einde - b.begin < 0.15 || b.begin - a.einde > 0.05)
                continue;
            const auto pa = periodeIn(x, inOpname(a.begin), inOpname(a.einde));
            const auto pb = periodeIn(x, inOpname(b.begin), inOpname(b.einde));
            if (!pa || !pb)
                continue;
            const double interval = std::abs(12 * std::log2(*pa / *pb));
            if (interval < 1.5 || interval > 10)
                continue;
            ++kandidaten;
            const double van = std::max((a.begin + a.einde) / 2, b.begin - 0.15);
            const double tot = std::min((b.begin + b.einde) / 2, b.begin + 0.15);
            const double luid =
                0.35 * std::min(sterkte(x, long(inOpname((a.begin + a.einde) / 2) * Rate)),
                                sterkte(x, long(inOpname((b.begin + b.einde) / 2) * Rate)));
            const auto wissel = toonwissel(x, inOpname(van), inOpname(tot), *pa, *pb, luid);
            if (!wissel)
                continue;
            ++gemeten;
            const double klinkt = *wissel - e.nulpunt;
            verst = std::max(verst, std::abs(klinkt - b.begin));
            if (std::abs(klinkt - b.begin) > 0.05)
                mis << QStringLiteral("syllable %1 at %2 s, heard at %3 s")
                           .arg(k)
                           .arg(b.begin, 0, 'f', 3)
                           .arg(klinkt, 0, 'f', 3);
            // Looked for over the whole stretch from the middle of one syllable to the middle
            // of the next, the same moment: the guess does not steer the measure.
            const auto later = toonwissel(x, inOpname((a.begin + a.einde) / 2),
                                          inOpname((b.begin + b.einde) / 2), *pa, *pb, luid);
            zelfde += later && std::abs(*later - *wissel) <= 0.01;
        }
        qInfo("%d pitch changes measured of %d looked at, %d found again over a wider stretch, "
              "at most %.0f ms off",
              gemeten, kandidaten, zelfde, verst * 1000);
        QVERIFY2(mis.isEmpty(), qPrintable(mis.join(QStringLiteral("; "))));
        QVERIFY(gemeten >= 40 && gemeten * 10 >= kandidaten * 7);
        QVERIFY(zelfde * 10 >= gemeten * 8);
    }

    // The plain tunes: while the short or the long tune plays on the real synthesizer, each
    // syllable of its words is marked within 50 ms of its note, in order; the long tune's bars
    // are followed on the sheet music too.
    void tunesMerken_data() {
        QTest::addColumn<QString>("geluid");
        QTest::addColumn<QString>("knop");
        QTest::newRow("luisteren gewoon") << "Geluid5/bonne.mid"
                                          << "cmdKort";
        QTest::newRow("luisteren extra") << "Geluid5/bonne2.mid"
                                         << "cmdLang";
    }
    void tunesMerken() {
        QFETCH(QString, geluid);
        QFETCH(QString, knop);
        EchtLuisteren e(geluid);
        if (!e.klaar)
            QSKIP("the song tunes are not built, or timgm6mb-soundfont is not installed");
        const Meezingen& tijden = *e.tijden;
        QVERIFY(tijden.lettergrepen.size() >= 30);
        QVERIFY(!tijden.maten.empty());
        Luisterscherm* s = e.scherm;
        std::vector<std::pair<double, Luisterscherm::Merk>> merken; // each change of the mark
        std::size_t maat = 0;
        int opMaat = 0;
        QVERIFY(e.speel(s->findChild<QPushButton*>(knop), [&](double t) {
            if (const auto merk = s->gemerkteLettergreep();
                merk && (merken.empty() || !(merken.back().second == *merk)))
                merken.emplace_back(t, *merk);
            // Halfway through each bar, the marker stands on it (the view stays on the lyrics:
            // the marker follows all the same).
            if (maat < tijden.maten.size() &&
                t >= (tijden.maten[maat].begin + tijden.maten[maat].einde) / 2) {
                const double f = double(s->imgNoten->width()) / s->imgNoten->beeld().width();
                opMaat += std::abs(s->maatMerk->x() - tijden.maten[maat].plaats.x() * f) <= 1;
                ++maat;
            }
        }));
        QCOMPARE(maat, tijden.maten.size());
        QCOMPARE(opMaat, int(maat));
        QCOMPARE(merken.size(), tijden.lettergrepen.size());
        for (std::size_t k = 0; k < merken.size(); ++k) {
            const Meezingen::Lettergreep& g = tijden.lettergrepen[k];
            QCOMPARE(merken[k].second, (Luisterscherm::Merk{g.regel, g.van, g.tot}));
            QVERIFY2(std::abs(merken[k].first - g.begin) <= 0.05,
                     qPrintable(QStringLiteral("syllable %1 marked at %2 s, played at %3 s")
                                    .arg(k)
                                    .arg(merken[k].first)
                                    .arg(g.begin)));
        }
    }
};

QTEST_MAIN(TstMeezingen)
#include "tst_meezingen.moc"
