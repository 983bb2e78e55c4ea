#include "songs/Luisterlied.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QSize>
#include <QTest>

// The pictures the screens and data files name, with their size in pixels: twice the box at
// 800x600 for the folder pictures, twice the stored size for the pictures kept with the screens.
namespace {

struct Prent {
    QString map; // "programma" (Beeld3, Beeld4) or "opgeslagen"
    QString pad;
    QSize maat;
};

QList<Prent> alleprenten() {
    QList<Prent> lijst;
    auto voeg = [&](const QString& map, const QString& pad, int b, int h) {
        lijst.append({map, pad, QSize(b, h)});
    };
    voeg("programma", "Beeld3/zingen.gif", 1026, 926);
    voeg("programma", "Beeld3/sint5.gif", 782, 816);
    voeg("programma", "Beeld3/kerst5.gif", 734, 816);
    voeg("programma", "Beeld3/feestspel1.gif", 622, 816);
    voeg("programma", "Beeld3/feestspel2.gif", 894, 816);
    voeg("programma", "Beeld3/vraagteken.gif", 494, 304);
    voeg("programma", "Beeld3/sneeuw2.gif", 722, 830);
    voeg("programma", "Beeld3/ski.gif", 802, 846);
    voeg("programma", "Beeld3/slede.gif", 706, 814);
    voeg("programma", "Beeld3/sneeuw.gif", 882, 846);
    voeg("programma", "Beeld3/feest.gif", 834, 830);
    voeg("programma", "Beeld3/spel1.gif", 786, 830);
    voeg("programma", "Beeld3/spel2.gif", 834, 830);
    voeg("programma", "Beeld3/fiets.gif", 914, 846);
    voeg("programma", "Beeld3/school.gif", 882, 830);
    voeg("programma", "Beeld3/schommel.gif", 754, 846);
    voeg("programma", "Beeld3/sneeuwpop.gif", 690, 766);

    const QStringList componisten = {
        "onbekend",    "bach",           "bartok",    "beethoven", "benoit",     "bernstein",
        "bizet",       "borodin",        "brahms",    "chopin",    "debussy",    "dukas",
        "dvorak",      "faure",          "gershwin",  "grieg",     "handel",     "haydn",
        "joplin",      "katchaturian",   "kodaly",    "lehar",     "mahler",     "mendelssohn",
        "moessorgsky", "mozart",         "offenbach", "orff",      "prokofiev",  "rachmaninoff",
        "ravel",       "rimskykorsakov", "rodrigo",   "rossini",   "saintsaens", "schubert",
        "schumann",    "smetana",        "straussj",  "straussr",  "strawinsky", "tjaikowsky",
        "verdi",       "vivaldi",        "wagner",    "weber"};
    for (const QString& sleutel : componisten)
        voeg("programma", "Beeld3/componisten/" + sleutel + ".gif", 322, 426);

    // Song pictures: twice their box on the listening screen at 800x600 (15 twips a pixel).
    for (const tralalino::Luisterlied& l : tralalino::Luisterlied::alle())
        voeg("programma", QStringLiteral("Beeld4/%1.gif").arg(QLatin1String(l.stam)),
             l.prentvak.width() * 2 / 15, l.prentvak.height() * 2 / 15);

    voeg("opgeslagen", "logo.gif", 720, 408);
    voeg("opgeslagen", "clown.gif", 340, 352);
    voeg("opgeslagen", "ledenpop.gif", 400, 372);
    voeg("opgeslagen", "boeken.gif", 330, 294);
    voeg("opgeslagen", "kader.gif", 350, 444);
    voeg("opgeslagen", "merk_sintkerst3.gif", 142, 200);
    voeg("opgeslagen", "merk_sintkerst4.gif", 142, 208);
    voeg("opgeslagen", "merk_feestspel.gif", 200, 150);
    voeg("opgeslagen", "merk_feestspel3.gif", 86, 90);
    voeg("opgeslagen", "merk_deuntje1.gif", 110, 110);
    voeg("opgeslagen", "merk_deuntje2.gif", 160, 160);
    voeg("opgeslagen", "merk_deuntje3.gif", 80, 80);
    voeg("opgeslagen", "merk_deuntje4.gif", 110, 100);
    return lijst;
}

QString mapVan(const QString& soort) {
    return qEnvironmentVariable(soort == "opgeslagen" ? "TRALALINO_OPGESLAGEN"
                                                      : "TRALALINO_PROGRAMMAMAP");
}

// How the sources table names a picture: the folder pictures by their path in the program
// folder, the stored ones under opgeslagen/.
QString naamInBronnen(const Prent& p) {
    return p.map == "opgeslagen" ? "opgeslagen/" + p.pad : p.pad;
}

} // namespace

class TstPrenten : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariable("TRALALINO_PROGRAMMAMAP").isEmpty(),
                 "TRALALINO_PROGRAMMAMAP not set");
        QVERIFY2(!qEnvironmentVariable("TRALALINO_OPGESLAGEN").isEmpty(),
                 "TRALALINO_OPGESLAGEN not set");
        QVERIFY(QImageReader::supportedImageFormats().contains("gif"));
    }

    void prent_data() {
        QTest::addColumn<QString>("bestand");
        QTest::addColumn<QSize>("maat");
        for (const Prent& p : alleprenten())
            QTest::newRow(qPrintable(naamInBronnen(p)))
                << QDir(mapVan(p.map)).filePath(p.pad) << p.maat;
    }

    // Exists, is a GIF that decodes at its intended size, and shows something: a render that
    // lost its clip art or figures leaves a nearly empty picture.
    void prent() {
        QFETCH(QString, bestand);
        QFETCH(QSize, maat);
        QVERIFY2(QFile::exists(bestand), qPrintable(bestand + " is missing"));
        QImageReader lezer(bestand);
        QCOMPARE(lezer.format(), QByteArray("gif"));
        QCOMPARE(lezer.size(), maat);
        const QImage beeld = lezer.read();
        QVERIFY2(!beeld.isNull(), qPrintable(lezer.errorString()));
        QCOMPARE(beeld.size(), maat);

        // A marker may stand on a picture: where the drawing leaves it open, it is see-through,
        // and the drawing covers a good part of it.
        if (QFileInfo(bestand).fileName().startsWith("merk_")) {
            int open = 0;
            for (int y = 0; y < beeld.height(); ++y)
                for (int x = 0; x < beeld.width(); ++x)
                    open += qAlpha(beeld.pixel(x, y)) == 0;
            QVERIFY2(open > beeld.width() * beeld.height() / 10 &&
                         open < beeld.width() * beeld.height() * 9 / 10,
                     qPrintable(QString("%1 transparent pixels").arg(open)));
            return;
        }
        QSet<QRgb> kleuren;
        for (int y = 0; y < beeld.height(); y += 4)
            for (int x = 0; x < beeld.width(); x += 4)
                kleuren.insert(beeld.pixel(x, y));
        QVERIFY2(kleuren.size() >= 6, qPrintable(QString("only %1 colours").arg(kleuren.size())));
    }

    // Every picture has a row in the sources table, and the local source files that the rows
    // name exist.
    void bronnen() {
        const QString bronmap = qEnvironmentVariable("TRALALINO_BRONMAP") + "/assets/prenten";
        QFile bestand(QDir(bronmap).filePath("BRONNEN.md"));
        QVERIFY2(bestand.open(QIODevice::ReadOnly | QIODevice::Text), "BRONNEN.md not readable");
        QSet<QString> beschreven;
        QStringList ontbrekend;
        const QRegularExpression eerste(R"(^\|\s*`([^`]+)`)");
        const QRegularExpression bron(
            R"(`((?:beeld3|beeld4|opgeslagen|componisten|deel)/[^`]+|tralalino\.svg)`)");
        const QStringList regels = QString::fromUtf8(bestand.readAll()).split('\n');
        for (const QString& regel : regels) {
            const auto m = eerste.match(regel);
            if (!m.hasMatch())
                continue;
            beschreven.insert(m.captured(1));
            const QString bronnenkolom = regel.section('|', 2, 2);
            for (auto it = bron.globalMatch(bronnenkolom); it.hasNext();) {
                const QString pad = it.next().captured(1);
                if (!QFile::exists(QDir(bronmap).filePath(pad)))
                    ontbrekend << pad;
            }
        }
        QStringList zonderRegel;
        for (const Prent& p : alleprenten())
            if (!beschreven.contains(naamInBronnen(p)))
                zonderRegel << naamInBronnen(p);
        QVERIFY2(zonderRegel.isEmpty(), qPrintable("no source row: " + zonderRegel.join(", ")));
        QVERIFY2(ontbrekend.isEmpty(), qPrintable("named but missing: " + ontbrekend.join(", ")));
    }
};

QTEST_GUILESS_MAIN(TstPrenten)
#include "tst_prenten.moc"
