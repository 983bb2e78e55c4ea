// The song tunes and sheet music in the program folder: every file by name, nothing more,
// each MIDI playable and of a sensible length, each sheet a readable picture, and every
// file made from the current ABC source whose words are those of the song's lyrics.
#include "songs/Liedjescatalogus.h"
#include "songs/Luisterlied.h"
#include "sound/MidiBestand.h"

#include <algorithm>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

using tralalino::Liedjescatalogus;
using tralalino::Liedjeslijst;
using tralalino::Luisterlied;

// The folders bestandenPrecies searches for MIDI files. A folder that verwachteMidi names but this
// list lacks would have its files reported as missing.
const QStringList muziekmappen = {"Geluid", "Geluid2", "Geluid4", "Geluid5"};

// Every MIDI file we make, as "folder/file", with the source it comes from.
QMap<QString, QString> verwachteMidi() {
    // Keyed by output path, so two songs that claim the same file collapse into one entry; the
    // fixed count in bestandenPrecies then no longer adds up.
    QMap<QString, QString> uit;
    for (const auto& l : Luisterlied::alle()) {
        // One source serves up to two tunes: stam.mid in the plain folder and stam2.mid in the
        // extra one. A folder that is not set leaves its tune out.
        const QString bron = QStringLiteral("luister/%1.abc").arg(QLatin1String(l.stam));
        if (l.gewoonMap)
            uit.insert(
                QStringLiteral("%1/%2.mid").arg(QLatin1String(l.gewoonMap), QLatin1String(l.stam)),
                bron);
        if (l.extraMap)
            uit.insert(
                QStringLiteral("%1/%2").arg(QLatin1String(l.extraMap), QLatin1String(l.stam)) +
                    "2.mid",
                bron);
    }
    // Here the catalogue's file name already has its extension; chopped(4) takes it off, so that
    // naam.mid comes from direct/naam.abc.
    for (const Liedjeslijst& lijst : Liedjescatalogus::lijsten())
        for (const auto& d : lijst.liedjes)
            if (d.speeltDirect())
                uit.insert(
                    QStringLiteral("%1/%2").arg(QLatin1String(lijst.geluidsmap),
                                                QLatin1String(d.bestand)),
                    QStringLiteral("direct/%1.abc").arg(QLatin1String(d.bestand).chopped(4)));
    // Belongs to no song list, and has its own limits for length in midi.
    uit.insert(QStringLiteral("Geluid/universe.mid"), QStringLiteral("universe.abc"));
    return uit;
}

// The sheet comes from the same source as the song's tunes. Its name ends in 2.gif, the pattern by
// which bestandenPrecies finds the sheets.
QMap<QString, QString> verwachteBladen() {
    QMap<QString, QString> uit;
    for (const auto& l : Luisterlied::alle())
        if (l.heeftNotenblad)
            uit.insert(QStringLiteral("Beeld4/%1").arg(QLatin1String(l.stam)) + "2.gif",
                       QStringLiteral("luister/%1.abc").arg(QLatin1String(l.stam)));
    return uit;
}

QString programmamap() {
    return qEnvironmentVariable("TRALALINO_PROGRAMMAMAP");
}
QString bronmap() {
    return qEnvironmentVariable("TRALALINO_BRONMAP") + QStringLiteral("/assets/liedjes");
}

// The pitches of the note-ons on channel 1, in time order.
QList<int> melodie(const tralalino::MidiInhoud& m) {
    // Channels count from zero here, so 0 is channel 1. The tracks are put one behind the other
    // first and only then brought into time order.
    QList<std::pair<quint64, int>> noten;
    for (const auto& spoor : m.sporen)
        for (const auto& g : spoor.gebeurtenissen)
            if (g.isNootAan() && g.kanaal() == 0)
                noten.append({g.tik, g.toon()});
    // Stable, so that notes on the same tick keep their file order and two tunes can be compared
    // note by note.
    std::stable_sort(noten.begin(), noten.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    QList<int> uit;
    for (const auto& n : noten)
        uit.append(n.second);
    return uit;
}

// A file that cannot be opened gives the same empty array as an empty one; the tests check for
// that before they use the contents.
QByteArray leesBestand(const QString& pad) {
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Words for comparison: lower case, letters and digits only; hyphens join syllables.
QStringList woorden(QString tekst) {
    // The tilde has to become a space before the split, and hyphens have to go without leaving
    // one: "ka-poen-tje" is one word, "'t~dak" two. What is left of a token such as "_" is empty
    // and drops out.
    tekst = tekst.toLower();
    tekst.replace(QLatin1Char('~'), QLatin1Char(' '));
    tekst.remove(QLatin1Char('-'));
    QStringList uit;
    for (QString w : tekst.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
        w.remove(QRegularExpression(QStringLiteral("[^\\p{L}\\p{N}]")));
        if (!w.isEmpty())
            uit.append(w);
    }
    return uit;
}

// The words of each stanza in an ABC source: stanza k is the k-th w: line under each music line.
QList<QStringList> abcStrofen(const QString& abc) {
    // Everything up to and including the K: line is header and is skipped. After that k counts the
    // w: lines since the last music line, so the words of one stanza are gathered from under all
    // its music lines.
    QList<QStringList> strofen;
    int k = 0;
    bool inKop = true;
    for (const QString& regel : abc.split(QLatin1Char('\n'))) {
        if (inKop) {
            inKop = !regel.startsWith(QLatin1String("K:"));
            continue;
        }
        if (regel.startsWith(QLatin1String("w:"))) {
            while (strofen.size() <= k)
                strofen.append(QStringList());
            strofen[k] += woorden(regel.mid(2));
            ++k;
        } else if (!regel.trimmed().isEmpty() && !regel.startsWith(QLatin1Char('%'))) {
            // The next line of music starts again at the first stanza. Blank lines and lines with
            // % do not come here, so a directive between two w: lines does not break the count.
            k = 0;
        }
    }
    // A w: line with nothing but placeholders at the end would otherwise count as a stanza that
    // the lyrics do not have. Empty ones further forward stay, or the later stanzas would shift.
    while (!strofen.isEmpty() && strofen.last().isEmpty())
        strofen.removeLast();
    return strofen;
}

// Stanzas are separated by blank lines, which may hold spaces; several in a row are one
// separation. Carriage returns go first, and trimming keeps an empty block from appearing at
// either end.
QList<QStringList> tekstStrofen(const QString& tekst) {
    QList<QStringList> strofen;
    const auto blokken = QString(tekst)
                             .remove(QLatin1Char('\r'))
                             .trimmed()
                             .split(QRegularExpression(QStringLiteral("\\n\\s*\\n")));
    for (const QString& blok : blokken)
        strofen.append(woorden(blok));
    return strofen;
}

// Reads the record of how one output file was made: for Geluid/universe.mid that is
// Geluid_universe.mid.txt in map, with a key=value on each line.
QMap<QString, QString> leesHerkomst(const QString& map, const QString& uitvoer) {
    QMap<QString, QString> velden;
    const QString naam = QString(uitvoer).replace(QLatin1Char('/'), QLatin1Char('_')) + ".txt";
    for (const QByteArray& regel : leesBestand(map + "/" + naam).split('\n')) {
        // Splits at the first equals sign, so a value may hold more of them; a line without one,
        // or without a key, is passed over. A missing record gives an empty map, on which the
        // comparisons in herkomst fail.
        const int is = regel.indexOf('=');
        if (is > 0)
            velden.insert(QString::fromUtf8(regel.left(is)), QString::fromUtf8(regel.mid(is + 1)));
    }
    return velden;
}

} // namespace

// Most tests take their rows from the catalogues through the functions above, so a new song is
// tested without a change here, except for the count in bestandenPrecies.
class TestLiedjes : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this first and skips the other tests when it fails, so a wrong folder gives one
    // clear message instead of a failure per file.
    void initTestCase() {
        QVERIFY2(QDir(programmamap()).exists(), qPrintable("no program folder: " + programmamap()));
        QVERIFY2(QDir(bronmap()).exists(), qPrintable("no sources: " + bronmap()));
    }

    // Exactly the named files: none missing, none extra in our sound folders and sheet names.
    void bestandenPrecies() {
        QSet<QString> verwacht;
        for (const QString& p : verwachteMidi().keys())
            verwacht.insert(p);
        for (const QString& p : verwachteBladen().keys())
            verwacht.insert(p);
        // Searched on disk independently of the catalogues, so that the two sets can be subtracted
        // both ways. A folder that does not exist adds nothing, and its files then show up as
        // missing.
        QSet<QString> gevonden;
        for (const QString& map : muziekmappen)
            for (const QString& f :
                 QDir(programmamap() + "/" + map).entryList({"*.mid"}, QDir::Files))
                gevonden.insert(map + "/" + f);
        for (const QString& f : QDir(programmamap() + "/Beeld4").entryList({"*2.gif"}, QDir::Files))
            gevonden.insert("Beeld4/" + f);
        // 138 files. Without this number a song that vanished from the catalogue together with its
        // files would go unnoticed, as both sets would shrink alike. Adjust it when songs are
        // added or removed.
        QCOMPARE(verwacht.size(), 19 + 25 + 66 + 1 + 27);
        const auto ontbreekt = QStringList((verwacht - gevonden).values());
        const auto teveel = QStringList((gevonden - verwacht).values());
        QVERIFY2(ontbreekt.isEmpty(), qPrintable("missing: " + ontbreekt.join(", ")));
        QVERIFY2(teveel.isEmpty(), qPrintable("not named anywhere: " + teveel.join(", ")));
    }

    void midi_data() {
        QTest::addColumn<QString>("pad");
        for (const QString& p : verwachteMidi().keys())
            QTest::newRow(qPrintable(p)) << p;
    }

    void midi() {
        QFETCH(QString, pad);
        const QByteArray d = leesBestand(programmamap() + "/" + pad);
        QVERIFY2(!d.isEmpty(), "missing or empty");
        QString fout;
        // QVERIFY2 leaves the function on failure, so m is not dereferenced below unless the file
        // could be read.
        const auto m = tralalino::leesMidiInhoud(d, &fout);
        QVERIFY2(m, qPrintable(fout));
        QVERIFY(m->noten() > 10);
        QVERIFY2(!melodie(*m).isEmpty(), "no melody on channel 1");
        // The one file that is no song: 60 to 180 seconds instead of 10 to 240.
        const bool achtergrond = pad == QLatin1String("Geluid/universe.mid");
        const double minst = achtergrond ? 60 : 10, hoogst = achtergrond ? 180 : 240;
        const double seconden = m->seconden(m->laatsteTik());
        QVERIFY2(seconden >= minst && seconden <= hoogst,
                 qPrintable(QStringLiteral("%1 s").arg(seconden)));
    }

    void notenblad_data() {
        QTest::addColumn<QString>("pad");
        for (const QString& p : verwachteBladen().keys())
            QTest::newRow(qPrintable(p)) << p;
    }

    // Shown at its own size in a box of about 1000 x 730 pixels: it must fit and be legible.
    void notenblad() {
        QFETCH(QString, pad);
        QImage beeld;
        QVERIFY2(beeld.load(programmamap() + "/" + pad, "GIF"), "does not decode as GIF");
        QCOMPARE(beeld.width(), 1000);
        QVERIFY2(beeld.height() >= 250 && beeld.height() <= 730,
                 qPrintable(QString::number(beeld.height())));
        // Opposite corners must be opaque white, as a transparent pixel does not equal Qt::white.
        // Column 999 exists because the width was checked above.
        QCOMPARE(beeld.pixelColor(0, 0), QColor(Qt::white));
        QCOMPARE(beeld.pixelColor(999, beeld.height() - 1), QColor(Qt::white));
        // Counts pixels darker than grey level 100 as ink. On a sheet of 1000 x 500 there must be
        // more than 10000 and fewer than 150000: a nearly blank page fails, and so does one that
        // is largely black.
        int inkt = 0;
        const QImage grijs = beeld.convertToFormat(QImage::Format_Grayscale8);
        for (int y = 0; y < grijs.height(); ++y)
            for (int x = 0; x < grijs.width(); ++x)
                inkt += qGray(grijs.pixel(x, y)) < 100;
        const double deel = double(inkt) / (grijs.width() * grijs.height());
        QVERIFY2(deel > 0.02 && deel < 0.3, qPrintable(QStringLiteral("ink %1").arg(deel)));
    }

    void herkomst_data() {
        QTest::addColumn<QString>("pad");
        QTest::addColumn<QString>("bron");
        // Looping over a QMap gives its values alone; the std::map gives path and source together.
        const auto alles = verwachteMidi().toStdMap();
        for (const auto& [pad, bron] : alles)
            QTest::newRow(qPrintable(pad)) << pad << bron;
        for (const auto& [pad, bron] : verwachteBladen().toStdMap())
            QTest::newRow(qPrintable(pad)) << pad << bron;
    }

    // Each file comes from the right source as it stands now, so a song's tunes, its sheet
    // and its sung version (which reads the same source) cannot drift apart.
    void herkomst() {
        QFETCH(QString, pad);
        QFETCH(QString, bron);
        // The folder with the records that leesHerkomst reads.
        const QString map = qEnvironmentVariable("LIEDJES_HERKOMST");
        QVERIFY2(!map.isEmpty(), "LIEDJES_HERKOMST not set");
        const auto velden = leesHerkomst(map, pad);
        QCOMPARE(velden.value("bron"), bron);
        // An unreadable source is refused here, before its hash is taken. The hash covers the raw
        // bytes, so even a changed comment or line ending in the source asks for its files to be
        // made again.
        const QByteArray inhoud = leesBestand(bronmap() + "/" + bron);
        QVERIFY(!inhoud.isEmpty());
        QCOMPARE(velden.value("sha256"),
                 QString::fromLatin1(
                     QCryptographicHash::hash(inhoud, QCryptographicHash::Sha256).toHex()));
    }

    // Songs with just one of the two tunes have nothing to compare and get no row.
    void kortIsBeginVanLang_data() {
        QTest::addColumn<QString>("kort");
        QTest::addColumn<QString>("lang");
        for (const auto& l : Luisterlied::alle())
            if (l.gewoonMap && l.extraMap)
                QTest::newRow(l.stam) << QStringLiteral("%1/%2.mid")
                                             .arg(QLatin1String(l.gewoonMap), QLatin1String(l.stam))
                                      << QStringLiteral("%1/%2").arg(QLatin1String(l.extraMap),
                                                                     QLatin1String(l.stam)) +
                                             "2.mid";
    }

    // The long tune opens with the same intro and first stanza as the short one.
    void kortIsBeginVanLang() {
        QFETCH(QString, kort);
        QFETCH(QString, lang);
        QString fout;
        const auto k = tralalino::leesMidiInhoud(leesBestand(programmamap() + "/" + kort), &fout);
        const auto l = tralalino::leesMidiInhoud(leesBestand(programmamap() + "/" + lang), &fout);
        QVERIFY2(k && l, qPrintable(fout));
        // Compares the order of pitches on channel 1, not note lengths or accompaniment.
        const QList<int> kortMelodie = melodie(*k), langMelodie = melodie(*l);
        // Strictly longer, so that mid below takes a full-length beginning and the long tune
        // really goes on after it.
        QVERIFY(langMelodie.size() > kortMelodie.size());
        QCOMPARE(langMelodie.mid(0, kortMelodie.size()), kortMelodie);
        QVERIFY(l->seconden(l->laatsteTik()) > k->seconden(k->laatsteTik()));
    }

    void woordenVergelijken_data() {
        QTest::addColumn<QString>("tekst");
        QTest::addColumn<QStringList>("verwacht");
        QTest::newRow("syllables")
            << "Sin-ter-klaas ka-poen-tje, _ _" << QStringList{"sinterklaas", "kapoentje"};
        // The tilde separates the words, while the apostrophe and the comma are dropped.
        QTest::newRow("joined on one note") << "'t~dak, hop!" << QStringList{"t", "dak", "hop"};
        QTest::newRow("lyric line") << "\"Kom erbij!\" Tring-tring, één been"
                                    << QStringList{"kom", "erbij", "tringtring", "één", "been"};
    }

    void woordenVergelijken() {
        QFETCH(QString, tekst);
        QFETCH(QStringList, verwacht);
        QCOMPARE(woorden(tekst), verwacht);
    }

    // CDEF has two w: lines, for stanzas 0 and 1. GABc sets the count back, so "vijf zes ze-ven"
    // joins stanza 0, which ends up with seven words, and "e f" joins stanza 1.
    void strofenUitAbc() {
        const QString abc = QStringLiteral("X:1\nK:C\nCDEF|\nw:een twee drie vier\nw:a b c d\n"
                                           "%%MIDI program 1\nGABc|\nw:vijf zes ze-ven\nw:e f\n");
        const QList<QStringList> verwacht = {
            {"een", "twee", "drie", "vier", "vijf", "zes", "zeven"},
            {"a", "b", "c", "d", "e", "f"}};
        QCOMPARE(abcStrofen(abc), verwacht);
    }

    void bron_data() {
        QTest::addColumn<QString>("bron");
        // The short and the long tune of a song share a source; the set gives it one row instead
        // of two.
        QSet<QString> bronnen;
        for (const QString& b : verwachteMidi().values())
            bronnen.insert(b);
        for (const QString& b : std::as_const(bronnen))
            QTest::newRow(qPrintable(b)) << b;
    }

    // A source names its tune, metre, note length, tempo, key, instrument and chords.
    void bron() {
        QFETCH(QString, bron);
        const auto abc = QString::fromUtf8(leesBestand(bronmap() + "/" + bron));
        // The first line that starts with K: ends the header. A missing source reads as empty
        // text, gives -1 and fails the check below.
        const int k = abc.indexOf(
            QRegularExpression(QStringLiteral("^K:"), QRegularExpression::MultilineOption));
        QVERIFY2(k > 0, "no K: line");
        const QString kop = abc.left(k);
        // Each must stand at the start of a line in the header; the one that is absent is the
        // failure message.
        for (const char* veld : {"X:", "T:", "M:", "L:", "Q:", "%%MIDI program"})
            QVERIFY2(kop.contains(QRegularExpression(QStringLiteral("^") + QLatin1String(veld),
                                                     QRegularExpression::MultilineOption)),
                     veld);
        // One chord between double quotes after the header is enough, such as "G7", "F#m" or
        // "Bbm7".
        QVERIFY2(abc.mid(k).contains(QRegularExpression(QStringLiteral("\"[A-G][b#]?m?7?\""))),
                 "no chord symbols");
    }

    void liedtekst_data() {
        QTest::addColumn<QString>("stam");
        for (const auto& l : Luisterlied::alle())
            QTest::newRow(l.stam) << QString::fromLatin1(l.stam);
    }

    // The words under the notes, stanza by stanza, are the song's lyrics word for word.
    void liedtekst() {
        QFETCH(QString, stam);
        const QString tekstpad =
            qEnvironmentVariable("TRALALINO_BRONMAP") + "/songs/liedteksten/" + stam + ".txt";
        const QByteArray tekst = leesBestand(tekstpad);
        QVERIFY2(!tekst.isEmpty(), qPrintable("no lyrics: " + tekstpad));
        const auto abc = QString::fromUtf8(leesBestand(bronmap() + "/luister/" + stam + ".abc"));
        const auto inAbc = abcStrofen(abc);
        const auto inTekst = tekstStrofen(QString::fromUtf8(tekst));
        // Equal counts first: QCOMPARE leaves the function when they differ, so inAbc[k] below
        // stays in range.
        QCOMPARE(inAbc.size(), inTekst.size());
        // Both sides went through woorden, so capitals, punctuation and syllable hyphens make no
        // difference. Joined into one string, a failure shows the words themselves.
        for (int k = 0; k < inTekst.size(); ++k)
            QCOMPARE(inAbc[k].join(' '), inTekst[k].join(' '));
    }
};

QTEST_MAIN(TestLiedjes)
#include "tst_liedjes.moc"
