// The songbook's logic without painting: which songs, in which order and under which titles,
// the source lines, the page plan and the table of contents.
#include "songs/Liedboek.h"
#include "songs/Liedjescatalogus.h"
#include "songs/Luisterlied.h"

#include <QTemporaryDir>
#include <QTest>

using namespace tralalino;

using Plaatsen = std::vector<std::vector<Blokplaats>>;
Q_DECLARE_METATYPE(std::vector<Boekstuk>)
Q_DECLARE_METATYPE(Plaatsen)
Q_DECLARE_METATYPE(std::vector<std::vector<int>>)

namespace {

Boekstuk stuk(std::vector<double> blokken, bool eigenPagina = true, double voet = 0) {
    return {std::move(blokken), voet, eigenPagina};
}

} // namespace

class TstLiedboek : public QObject {
    Q_OBJECT

private slots:
    void liedjes() {
        const auto alle = liedboekLiedjes();
        QCOMPARE(alle.size(), std::size_t(110));
        QCOMPARE(std::count_if(alle.begin(), alle.end(),
                               [](const Boeklied& l) { return l.luisterlied != nullptr; }),
                 44);
        // In the program's order, and a listening song is its list's own record.
        QCOMPARE(QLatin1String(alle.front().lijst->scherm), QLatin1String("frmSintkerst"));
        QCOMPARE(alle.front().titel(), QStringLiteral("Sinterklaasje, bonne, bonne, bonne."));
        QCOMPARE(QLatin1String(alle.back().lijst->scherm), QLatin1String("frmDeuntje4"));
        QCOMPARE(alle.back().stam(), QStringLiteral("amsterdam"));
        for (const Boeklied& l : alle)
            if (l.luisterlied) {
                QCOMPARE(l.luisterlied, Luisterlied::zoek(QLatin1String(l.lijst->scherm),
                                                          QString::number(l.nummer)));
                QCOMPARE(l.stam(), QLatin1String(l.luisterlied->stam));
            }
        // A tune's title is its caption without "*** " and without trailing blanks; a listening
        // song's is the screen's ("Bim bam beieren. " on the list).
        const auto titel = [&](const char* scherm, int nr) {
            for (const Boeklied& l : alle)
                if (QLatin1String(l.lijst->scherm) == QLatin1String(scherm) && l.nummer == nr)
                    return l.titel() + u'|' + l.stam();
            return QString();
        };
        QCOMPARE(titel("frmFeestspel", 2), QStringLiteral("Bim bam beieren.|bimbam"));
        QCOMPARE(titel("frmFeestspel", 8), QStringLiteral("We wish ... merry christmas).|wewish"));
        QCOMPARE(titel("frmDeuntje4", 5), QStringLiteral("Acht kleine vogeltjes.|8vogeltjes"));
        QCOMPARE(titel("frmFeestspel3", 8), QStringLiteral("Een dikke vlieg.|dikkevlieg2"));
    }

    void lijstkoppen() {
        QStringList koppen;
        for (const auto& l : Liedjescatalogus::lijsten())
            koppen << lijstKop(l);
        QCOMPARE(koppen, QStringList({"Sint en kerst 1", "Sint en kerst 2", "Sint en kerst 3",
                                      "Sint en kerst 4", "feest en spel 1", "feest en spel 2",
                                      "feest en spel 3", "leuke deuntjes 1", "leuke deuntjes 2",
                                      "leuke deuntjes 3", "leuke deuntjes 4"}));
    }

    void bronnen_data() {
        QTest::addColumn<QByteArray>("inhoud");
        QTest::addColumn<QString>("bonne");
        QTest::addColumn<QString>("fout");
        QTest::newRow("goed") << QByteArray("bonne|Melodie: traditioneel.\n\nzon|Melodie: eigen.\n")
                              << "Melodie: traditioneel."
                              << "";
        QTest::newRow("zonder streep") << QByteArray("bonne|a\nzon Melodie\n") << ""
                                       << "regel 2 is geen";
        QTest::newRow("lege bron") << QByteArray("bonne|\n") << ""
                                   << "regel 1 is geen";
    }
    void bronnen() {
        QFETCH(QByteArray, inhoud);
        QFETCH(QString, bonne);
        QFETCH(QString, fout);
        QTemporaryDir map;
        QFile f(map.filePath("bronnen.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(inhoud);
        f.close();
        QString gemeld;
        const auto bronnen = leesBoekbronnen(f.fileName(), &gemeld);
        QCOMPARE(bronnen.value("bonne"), bonne);
        QVERIFY2(fout.isEmpty() ? gemeld.isEmpty() : gemeld.contains(fout), qPrintable(gemeld));

        gemeld.clear();
        QVERIFY(leesBoekbronnen(map.filePath("weg.txt"), &gemeld).isEmpty());
        QVERIFY(gemeld.contains("weg.txt"));
    }

    // Pages of height 100 with gaps of 5.
    void plan_data() {
        QTest::addColumn<std::vector<Boekstuk>>("stukken");
        QTest::addColumn<Plaatsen>("plaatsen");
        QTest::addColumn<std::vector<std::vector<int>>>("opPagina");

        QTest::newRow("a song on its own page, blocks below each other")
            << std::vector{stuk({20, 30}), stuk({10, 10})}
            << Plaatsen{{{0, 0, 1}, {0, 25, 1}}, {{1, 0, 1}, {1, 15, 1}}}
            << std::vector<std::vector<int>>{{0}, {1}};
        QTest::newRow("tunes share a page while they fit")
            << std::vector{stuk({10, 30}, false), stuk({10, 30}, false), stuk({10, 30}, false)}
            << Plaatsen{{{0, 0, 1}, {0, 15, 1}}, {{0, 50, 1}, {0, 65, 1}}, {{1, 0, 1}, {1, 15, 1}}}
            << std::vector<std::vector<int>>{{0, 1}, {2}};
        QTest::newRow("the footer lines of a page's songs count")
            << std::vector{stuk({10, 30}, false, 8), stuk({10, 30}, false, 8)}
            << Plaatsen{{{0, 0, 1}, {0, 15, 1}}, {{1, 0, 1}, {1, 15, 1}}}
            << std::vector<std::vector<int>>{{0}, {1}};
        QTest::newRow("a title does not stay behind without its sheet")
            << std::vector{stuk({60}, false), stuk({10, 30}, false)}
            << Plaatsen{{{0, 0, 1}}, {{1, 0, 1}, {1, 15, 1}}}
            << std::vector<std::vector<int>>{{0}, {1}};
        QTest::newRow("stanzas go on over the next page")
            << std::vector{stuk({20, 40, 30, 30})}
            << Plaatsen{{{0, 0, 1}, {0, 25, 1}, {0, 70, 1}, {1, 0, 1}}}
            << std::vector<std::vector<int>>{{0}, {0}};
        // 60 % of a page is left under the title: the sheet is scaled into it.
        QTest::newRow("a long sheet stays under its title, smaller")
            << std::vector{stuk({20, 90, 10})}
            << Plaatsen{{{0, 0, 1}, {0, 25, 75.0 / 90}, {1, 0, 1}}}
            << std::vector<std::vector<int>>{{0}, {0}};
        QTest::newRow("a block taller than a page is scaled to one")
            << std::vector{stuk({50, 5, 200})} << Plaatsen{{{0, 0, 1}, {0, 55, 1}, {1, 0, 0.5}}}
            << std::vector<std::vector<int>>{{0}, {0}};
    }
    void plan() {
        QFETCH(std::vector<Boekstuk>, stukken);
        QFETCH(Plaatsen, plaatsen);
        QFETCH(std::vector<std::vector<int>>, opPagina);
        const Paginaplan p = planPaginas(stukken, 100, 5);
        QCOMPARE(p.plaatsen.size(), plaatsen.size());
        for (std::size_t s = 0; s < plaatsen.size(); ++s) {
            QCOMPARE(p.plaatsen[s].size(), plaatsen[s].size());
            for (std::size_t b = 0; b < plaatsen[s].size(); ++b) {
                const QString waar = QStringLiteral("piece %1 block %2").arg(s).arg(b);
                QVERIFY2(p.plaatsen[s][b].pagina == plaatsen[s][b].pagina, qPrintable(waar));
                QVERIFY2(qFuzzyCompare(p.plaatsen[s][b].y + 1, plaatsen[s][b].y + 1),
                         qPrintable(waar + QStringLiteral(" y %1").arg(p.plaatsen[s][b].y)));
                QVERIFY2(qFuzzyCompare(p.plaatsen[s][b].schaal, plaatsen[s][b].schaal),
                         qPrintable(waar));
            }
        }
        QCOMPARE(p.stukkenOpPagina, opPagina);
    }

    void inhoud() {
        const auto alle = liedboekLiedjes();
        std::vector<Boekstuk> stukken;
        for (const Boeklied& l : alle)
            stukken.push_back(stuk({10, 30}, l.luisterlied != nullptr));
        const Paginaplan p = planPaginas(stukken, 100, 5);
        const auto regels = liedboekInhoud(alle, p, 4);
        QCOMPARE(regels.size(), std::size_t(110 + 11));
        QCOMPARE(regels[0], (Inhoudsregel{"Sint en kerst 1", 0}));
        QCOMPARE(regels[1], (Inhoudsregel{"Sinterklaasje, bonne, bonne, bonne.", 4}));
        QCOMPARE(regels[2], (Inhoudsregel{"Sinterklaas kapoentje.", 5}));
        for (std::size_t i = 1; i < regels.size(); ++i)
            if (regels[i].pagina && regels[i - 1].pagina)
                QVERIFY(regels[i].pagina >= regels[i - 1].pagina);

        // A heading never ends a column; every line is in one column, in order.
        for (int perKolom : {3, 7, 40}) {
            const auto kolommen = inhoudsKolommen(regels, perKolom);
            int volgende = 0;
            for (const auto& kolom : kolommen) {
                QVERIFY(int(kolom.size()) <= perKolom);
                QVERIFY(regels[std::size_t(kolom.back())].pagina != 0 ||
                        kolom.back() == int(regels.size()) - 1);
                for (int i : kolom)
                    QCOMPARE(i, volgende++);
            }
            QCOMPARE(volgende, int(regels.size()));
        }
    }
};

QTEST_GUILESS_MAIN(TstLiedboek)
#include "tst_liedboek.moc"
