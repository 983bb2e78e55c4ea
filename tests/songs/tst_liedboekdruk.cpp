// The songbook as the program writes it (tralalino --liedboek, no display, no sound) and one
// song sent to a printer, both read back with poppler's tools as a reader would see them.
#include "songs/Liedboek.h"
#include "songs/Luisterlied.h"
#include "songs/ui/Liedboekdruk.h"
#include "songs/ui/Luisterscherm.h"
#include "tests/support/Testprogramma.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QShortcut>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace tralalino;

namespace {

QString voerUit(const QString& programma, const QStringList& argumenten) {
    QProcess p;
    p.start(programma, argumenten);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QStringLiteral("FOUT: ") + programma + u' ' + argumenten.join(u' ') + u' ' +
               QString::fromUtf8(p.readAllStandardError());
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of each page, blanks run together.
QStringList paginateksten(const QString& pdf, bool opmaak = false) {
    QStringList args;
    if (opmaak)
        args << QStringLiteral("-layout");
    QStringList paginas =
        voerUit(QStringLiteral("pdftotext"), args << pdf << QStringLiteral("-")).split(u'\f');
    if (!opmaak)
        for (QString& p : paginas)
            p = p.simplified();
    return paginas;
}

QStringList strofen(const Luisterlied& l) {
    QString tekst = l.tekst();
    tekst.remove(u'\r');
    QStringList uit;
    for (const QString& s : tekst.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
        if (!s.trimmed().isEmpty())
            uit << s.simplified();
    return uit;
}

QString eersteRegel(const Luisterlied& l) {
    QString tekst = l.tekst();
    tekst.remove(u'\r');
    return tekst.section(u'\n', 0, 0).simplified();
}

} // namespace

class TstLiedboekdruk : public QObject {
    Q_OBJECT

    QString m_programmamap;
    QTemporaryDir m_map;

private slots:
    void initTestCase() {
        m_programmamap = qEnvironmentVariable("TRALALINO_PROGRAMMAMAP");
        QVERIFY(QFile::exists(m_programmamap + QStringLiteral("/Liedboek/bronnen.txt")));
        for (const char* hulp : {"pdftotext", "pdffonts", "pdftoppm", "pdfinfo"})
            QVERIFY2(!QStandardPaths::findExecutable(QLatin1String(hulp)).isEmpty(), hulp);
        // A printed song finds its picture and sheet beside this test as beside the program.
        for (const char* map : {"Beeld3", "Beeld4", "Liedboek"}) {
            const QString link = QCoreApplication::applicationDirPath() + u'/' + QLatin1String(map);
            QFile::remove(link);
            QVERIFY(QFile::link(m_programmamap + u'/' + QLatin1String(map), link));
        }
    }

    void liedboek() {
        // As the build runs it: no display named, a sound driver that would fail loudly if
        // the program tried to start its sound.
        const QString pdf = m_map.filePath(QStringLiteral("liedboek.pdf"));
        QProcessEnvironment omgeving = QProcessEnvironment::systemEnvironment();
        omgeving.remove(QStringLiteral("QT_QPA_PLATFORM"));
        omgeving.remove(QStringLiteral("DISPLAY"));
        omgeving.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("geen"));
        omgeving.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_map.path());
        omgeving.insert(QStringLiteral("SOURCE_DATE_EPOCH"), QStringLiteral("1700000000"));
        const auto schrijf = [&](const QString& uit) {
            QProcess p;
            p.setProcessEnvironment(omgeving);
            p.start(m_programmamap + QStringLiteral("/tralalino"),
                    {QStringLiteral("--liedboek"), uit});
            QVERIFY(p.waitForFinished(120000));
            QCOMPARE(p.exitCode(), 0);
            QCOMPARE(QString::fromUtf8(p.readAllStandardError()), QString());
        };
        schrijf(pdf);
        if (QTest::currentTestFailed())
            return;
        QFile boek(pdf);
        QVERIFY(boek.open(QIODevice::ReadOnly));
        const QByteArray bytes = boek.readAll();
        QVERIFY2(bytes.size() < 3'000'000, qPrintable(QString::number(bytes.size())));

        // Deterministic: the same book gives the same bytes, dated SOURCE_DATE_EPOCH.
        schrijf(m_map.filePath(QStringLiteral("nogmaals.pdf")));
        if (QTest::currentTestFailed())
            return;
        QFile nogmaals(m_map.filePath(QStringLiteral("nogmaals.pdf")));
        QVERIFY(nogmaals.open(QIODevice::ReadOnly));
        QVERIFY(nogmaals.readAll() == bytes);
        QVERIFY(voerUit(QStringLiteral("pdfinfo"), {QStringLiteral("-isodates"), pdf})
                    .contains(QStringLiteral("2023-11-14T22:13:20")));

        // Every font is embedded.
        const QStringList fonts =
            voerUit(QStringLiteral("pdffonts"), {pdf}).split(u'\n', Qt::SkipEmptyParts).mid(2);
        QVERIFY(!fonts.isEmpty());
        for (const QString& f : fonts)
            QVERIFY2(f.split(u' ', Qt::SkipEmptyParts).value(4) == u"yes", qPrintable(f));

        // The table of contents, read as laid out: "title   page" in two columns.
        const QStringList paginas = paginateksten(pdf);
        const QStringList opgemaakt = paginateksten(pdf, true);
        const auto liedjes = liedboekLiedjes();
        QHash<QString, int> inhoud;
        static const QRegularExpression regel(
            QStringLiteral(R"((\S(?:\S| (?=\S))*)\s{2,}(\d+)(?=\s|$))"));
        for (int p = 1; p < paginas.size() && !paginas[p].startsWith(liedjes.front().titel()); ++p)
            for (const QString& r : opgemaakt[p].split(u'\n'))
                for (auto it = regel.globalMatch(r); it.hasNext();) {
                    const auto m = it.next();
                    inhoud.insert(m.captured(1), m.captured(2).toInt());
                }

        QSet<int> beginpaginas;
        int luisterliedjes = 0;
        for (const Boeklied& lied : liedjes) {
            const QString titel = lied.titel();
            QVERIFY2(inhoud.contains(titel), qPrintable(titel));
            const int pagina = inhoud.value(titel);
            QVERIFY2(pagina > 1 && pagina < paginas.size(), qPrintable(titel));
            const QString tekst = paginas[pagina - 1];
            if (lied.luisterlied) {
                // On a page of its own, the title first; the words below the sheet, which may
                // go on over the next page.
                ++luisterliedjes;
                QVERIFY2(tekst.startsWith(titel), qPrintable(titel + u'|' + tekst.left(80)));
                QVERIFY2((tekst + paginas.value(pagina)).contains(eersteRegel(*lied.luisterlied)),
                         qPrintable(titel));
                QVERIFY2(!beginpaginas.contains(pagina), qPrintable(titel));
                beginpaginas.insert(pagina);
            } else {
                QVERIFY2(tekst.contains(titel), qPrintable(titel));
            }
            // The footer names the song's sources.
            QVERIFY2(tekst.contains(titel + QStringLiteral(" \u2013 Melodie: ")),
                     qPrintable(titel));
        }
        QCOMPARE(luisterliedjes, 44);

        // The sheet on a song's page: rows of dark dots across most of the text's width are
        // its staff lines (five a staff), under the title and above the words.
        const int pagina = inhoud.value(QStringLiteral("Sinterklaas kapoentje."));
        const QString beeld = m_map.filePath(QStringLiteral("pagina"));
        voerUit(QStringLiteral("pdftoppm"),
                {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("100"),
                 QStringLiteral("-singlefile"), QStringLiteral("-f"), QString::number(pagina),
                 QStringLiteral("-l"), QString::number(pagina), pdf, beeld});
        const QImage blad(beeld + QStringLiteral(".pgm"));
        QVERIFY(!blad.isNull());
        int lijnen = 0;
        for (int y = 0; y < blad.height() / 2; ++y) {
            int donker = 0;
            for (int x = 0; x < blad.width(); ++x)
                donker += qGray(blad.pixel(x, y)) < 160;
            lijnen += donker > blad.width() * 0.6;
        }
        QVERIFY2(lijnen >= 10, qPrintable(QString::number(lijnen)));
    }

    // What the print dialog's OK does: the song's pages on the printer, here a PDF file.
    void drukEenLied() {
        const Luisterlied* bonne = Luisterlied::zoek(QStringLiteral("frmSintkerst"), "1");
        QVERIFY(bonne);
        const QString pdf = m_map.filePath(QStringLiteral("bonne.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        QVERIFY(drukLied(printer, *bonne));
        const QString tekst = paginateksten(pdf).join(u' ');
        QVERIFY(tekst.startsWith(QStringLiteral("Sinterklaasje, bonne, bonne, bonne.")));
        const QStringList s = strofen(*bonne);
        QCOMPARE(s.size(), 2);
        QVERIFY2(tekst.contains(s[1]), qPrintable(tekst));
        QVERIFY(tekst.contains(QStringLiteral("Melodie: traditioneel")));
    }

    // Ctrl+P on a listening screen; what it opens is the system's dialog, which a test leaves.
    void sneltoets() {
        Testprogramma p;
        p.start();
        p.omgeving.sessie.schrijf(Sessie::txtLied, QStringLiteral("1"));
        Scherm* s = p.open(QStringLiteral("frm3Luister"));
        auto* toets = s->findChild<QShortcut*>(QStringLiteral("afdrukken"));
        QVERIFY(toets);
        QCOMPARE(toets->key(), QKeySequence(Qt::CTRL | Qt::Key_P));
    }
};

QTEST_MAIN(TstLiedboekdruk)
#include "tst_liedboekdruk.moc"
