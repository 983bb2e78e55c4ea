// The song catalogue, the listening-song records and the lyrics built into the program.
#include "songs/Liedjescatalogus.h"
#include "songs/Luisterlied.h"

#include <QRegularExpression>
#include <QTest>

using namespace tralalino;

namespace {
QString pad(const Geluidsbestand& g) {
    return g.map + u'/' + g.bestand;
}
} // namespace

class TstLiedjeskern : public QObject {
    Q_OBJECT
private slots:
    void lijstenEnLiedjes() {
        QCOMPARE(Liedjescatalogus::lijsten().size(), std::size_t(11));
        int luister = 0, direct = 0;
        QStringList bestanden;
        for (const Liedjeslijst& l : Liedjescatalogus::lijsten()) {
            bool directGezien = false;
            for (int n = 1; n <= 10; ++n) {
                const Liedje& s = l.liedje(n);
                QVERIFY2(s.caption().startsWith(QLatin1String("*** ")), s.titel);
                if (s.speeltDirect()) {
                    ++direct;
                    directGezien = true;
                    QVERIFY(QByteArray(l.geluidsmap) == "Geluid4" ||
                            QByteArray(l.geluidsmap) == "Geluid5");
                    bestanden << QLatin1String(s.bestand);
                } else {
                    ++luister;
                    // Listening songs come first and have a listening screen and a record.
                    QVERIFY2(!directGezien, l.scherm);
                    QVERIFY(!QByteArray(l.luisterscherm).isEmpty());
                    QVERIFY(Luisterlied::zoek(QLatin1String(l.scherm), QString::number(n)));
                }
            }
        }
        QCOMPARE(luister, 44);
        QCOMPARE(direct, 66);
        bestanden.removeDuplicates();
        QCOMPARE(bestanden.size(), 66); // no MIDI file serves two songs
    }

    // Captions that are easy to get wrong: trailing blanks, accents, odd punctuation.
    void bijzondereCaptions_data() {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("caption");
        QTest::newRow("blank 1") << "frmFeestspel"
                                 << "2"
                                 << "*** Bim bam beieren. ";
        QTest::newRow("blank 2") << "frmFeestspel2"
                                 << "1"
                                 << "*** Zakdoekje leggen. ";
        QTest::newRow("blank 3") << "frmFeestspel2"
                                 << "3"
                                 << "*** Jan Huygen in de ton. ";
        QTest::newRow("accent 1") << "frmFeestspel"
                                  << "1" << QString::fromUtf8("*** Er is er \u00e9\u00e9n jarig.");
        QTest::newRow("accent 2") << "frmFeestspel2"
                                  << "7" << QString::fromUtf8("*** Mijn \u00e9\u00e9n been staat.");
        QTest::newRow("dots") << "frmFeestspel"
                              << "8"
                              << "*** We wish ... merry christmas).";
        QTest::newRow("no apostrophe") << "frmFeestspel2"
                                       << "10"
                                       << "*** k Heb de zon zien zakken in de zee.";
        QTest::newRow("song 10") << "frmDeuntje4"
                                 << "10"
                                 << "*** In Amsterdam daar staat een huis.";
    }
    void bijzondereCaptions() {
        QFETCH(QString, scherm);
        QFETCH(QString, nummer);
        QFETCH(QString, caption);
        const Liedje* l = Liedjescatalogus::liedje(scherm, nummer);
        QVERIFY(l);
        QCOMPARE(l->caption(), caption);
    }

    // Numbers are text: only "1".."10" name a song.
    void nummersAlsTekst() {
        for (const char* fout : {"0", "01", " 1", "11", "", "1 "})
            QVERIFY2(!Liedjescatalogus::liedje(QStringLiteral("frmDeuntje1"), QLatin1String(fout)),
                     fout);
        QVERIFY(!Liedjescatalogus::liedje(QStringLiteral("frmMenu"), QStringLiteral("1")));
        QVERIFY(!Luisterlied::zoek(QStringLiteral("frmSintkerst3"), QStringLiteral("5")));
    }

    void lijstnummers() {
        const QStringList schermen = {"frmSintkerst",  "frmSintkerst2", "frmSintkerst3",
                                      "frmSintkerst4", "frmFeestspel",  "frmFeestspel2",
                                      "frmFeestspel3"};
        for (int i = 0; i < schermen.size(); ++i)
            QCOMPARE(Liedjescatalogus::lijstschermMetNummer(QString::number(10 + i)), schermen[i]);
        for (const char* fout : {"", "9", "17", "1", "010"})
            QVERIFY2(Liedjescatalogus::lijstschermMetNummer(QLatin1String(fout)).isEmpty(), fout);
        for (const char* deuntje : {"frmDeuntje1", "frmDeuntje2", "frmDeuntje3", "frmDeuntje4"})
            QCOMPARE(QByteArray(Liedjescatalogus::lijst(QLatin1String(deuntje))->lijstnummer),
                     QByteArray());
    }

    void luisterschermenEnHunLijst() {
        const QList<QPair<QString, QString>> paren = {
            {"frmSintkerst", "frm3Luister"},   {"frmSintkerst2", "frm3Luister2"},
            {"frmSintkerst3", "frm3Luister3"}, {"frmFeestspel", "frm5Luister"},
            {"frmFeestspel2", "frm5Luister2"}, {"frmFeestspel3", "frm5Luister3"}};
        for (const auto& [lijst, luister] : paren) {
            QCOMPARE(Liedjescatalogus::luisterscherm(lijst), luister);
            QCOMPARE(Liedjescatalogus::lijstschermVan(luister), lijst);
        }
        QVERIFY(Liedjescatalogus::luisterscherm(QStringLiteral("frmSintkerst4")).isEmpty());
        QVERIFY(Liedjescatalogus::lijstschermVan(QString()).isEmpty());
        QVERIFY(Liedjescatalogus::lijstschermVan(QStringLiteral("frmMenu")).isEmpty());
    }

    void tweeDikkeVliegen() {
        QCOMPARE(QByteArray(Liedjescatalogus::liedje("frmDeuntje1", "5")->bestand),
                 "dikkevlieg.mid");
        QCOMPARE(QByteArray(Liedjescatalogus::liedje("frmFeestspel3", "8")->bestand),
                 "dikkevlieg2.mid");
    }

    // What each record offers, counted, and the files the stem rule and the list give.
    void luisterliederen() {
        int blad = 0, gewoon = 0, extra = 0, gezongen = 0;
        for (const Luisterlied& l : Luisterlied::alle()) {
            blad += l.heeftNotenblad;
            gewoon += l.heeftGewoon();
            extra += l.heeftExtra();
            gezongen += l.heeftGezongen;
            // The listening screen shows the caption's title without the marks and blanks.
            const QString caption =
                Liedjescatalogus::liedje(QLatin1String(l.lijstscherm), QString::number(l.nummer))
                    ->caption();
            QCOMPARE(caption.mid(4).trimmed(), l.titelTekst());
        }
        QCOMPARE(Luisterlied::alle().size(), std::size_t(44));
        QCOMPARE(blad, 27);
        QCOMPARE(gewoon, 19);
        QCOMPARE(extra, 25);
        QCOMPARE(gezongen, 28);

        const Luisterlied* bonne = Luisterlied::zoek("frmSintkerst", "1");
        QCOMPARE(bonne->prent(), QStringLiteral("bonne.gif"));
        QCOMPARE(*bonne->notenblad(), QStringLiteral("bonne2.gif"));
        QCOMPARE(pad(*bonne->gewoon()), QStringLiteral("Geluid5/bonne.mid"));
        QCOMPARE(pad(*bonne->extra()), QStringLiteral("Geluid5/bonne2.mid"));
        QCOMPARE(pad(*bonne->gezongen()), QStringLiteral("Geluid3/bonne.mp3"));
        const Luisterlied* zakdoekje = Luisterlied::zoek("frmFeestspel2", "1");
        QCOMPARE(pad(*zakdoekje->gewoon()), QStringLiteral("Geluid/zakdoekje.mid"));
        QCOMPARE(pad(*zakdoekje->extra()), QStringLiteral("Geluid2/zakdoekje2.mid"));
        const Luisterlied* paardenvoetjes = Luisterlied::zoek("frmSintkerst", "3");
        QVERIFY(!paardenvoetjes->gewoon());
        QVERIFY(paardenvoetjes->heeftMuziek());
        QVERIFY(!Luisterlied::zoek("frmFeestspel", "1")->heeftMuziek());
        QVERIFY(!Luisterlied::zoek("frmSintkerst", "9")->notenblad());
        QCOMPARE(Luisterlied::zoek("frmFeestspel2", "10")->titelTekst(),
                 QStringLiteral("k Heb de zon zien zakken in de zee."));
    }

    // Every song's lyrics have the shape of the song: lines, stanzas, about the length.
    void liedteksten_data() {
        QTest::addColumn<QString>("lijst");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<int>("regels");
        QTest::addColumn<int>("strofen");
        QTest::addColumn<int>("lengte");
        struct Vorm {
            const char* lijst;
            int nummer, regels, strofen, lengte;
        };
        // clang-format off
        const Vorm vormen[] = {
            {"frmSintkerst", 1, 8, 2, 260},   {"frmSintkerst", 2, 4, 1, 105},   {"frmSintkerst", 3, 25, 6, 783},
            {"frmSintkerst", 4, 10, 2, 402},  {"frmSintkerst", 5, 38, 5, 1024}, {"frmSintkerst", 6, 10, 2, 312},
            {"frmSintkerst", 7, 24, 6, 686},  {"frmSintkerst", 8, 12, 4, 426},  {"frmSintkerst", 9, 24, 3, 619},
            {"frmSintkerst", 10, 24, 3, 675},
            {"frmSintkerst2", 1, 24, 5, 799}, {"frmSintkerst2", 2, 20, 2, 651}, {"frmSintkerst2", 3, 18, 1, 516},
            {"frmSintkerst2", 4, 8, 2, 227},  {"frmSintkerst2", 5, 24, 1, 591}, {"frmSintkerst2", 6, 4, 1, 109},
            {"frmSintkerst2", 7, 32, 8, 955}, {"frmSintkerst2", 8, 16, 2, 512}, {"frmSintkerst2", 9, 24, 3, 732},
            {"frmSintkerst2", 10, 18, 4, 578},
            {"frmSintkerst3", 1, 8, 2, 272},  {"frmSintkerst3", 2, 16, 2, 432}, {"frmSintkerst3", 3, 4, 1, 135},
            {"frmSintkerst3", 4, 7, 1, 181},
            {"frmFeestspel", 1, 7, 1, 231},   {"frmFeestspel", 2, 5, 1, 126},   {"frmFeestspel", 3, 6, 1, 166},
            {"frmFeestspel", 4, 15, 4, 383},  {"frmFeestspel", 5, 4, 1, 105},
            {"frmFeestspel2", 1, 6, 1, 173},  {"frmFeestspel2", 2, 4, 1, 90},   {"frmFeestspel2", 3, 4, 1, 114},
            {"frmFeestspel2", 4, 8, 1, 278},  {"frmFeestspel2", 5, 6, 1, 228},  {"frmFeestspel2", 6, 6, 1, 151},
            {"frmFeestspel2", 7, 8, 2, 214},  {"frmFeestspel2", 8, 6, 1, 200},  {"frmFeestspel2", 9, 8, 1, 199},
            {"frmFeestspel2", 10, 4, 1, 135},
            {"frmFeestspel3", 1, 2, 1, 66},   {"frmFeestspel3", 2, 4, 1, 97},   {"frmFeestspel3", 3, 6, 2, 188},
            {"frmFeestspel3", 4, 5, 1, 92},   {"frmFeestspel3", 5, 8, 2, 224},
        };
        // clang-format on
        for (const Vorm& v : vormen)
            QTest::newRow(
                Luisterlied::zoek(QLatin1String(v.lijst), QString::number(v.nummer))->stam)
                << QString::fromLatin1(v.lijst) << v.nummer << v.regels << v.strofen << v.lengte;
    }
    void liedteksten() {
        QFETCH(QString, lijst);
        QFETCH(int, nummer);
        QFETCH(int, regels);
        QFETCH(int, strofen);
        QFETCH(int, lengte);
        const Luisterlied* lied = Luisterlied::zoek(lijst, QString::number(nummer));
        QVERIFY(lied->heeftTekst());
        const QString tekst = lied->tekst();
        QVERIFY(!tekst.isEmpty());
        QVERIFY2(!tekst.contains(QRegularExpression(QStringLiteral("[^\\r]\\n|^\\n|\\r(?!\\n)"))),
                 "line ends must be CR LF");
        QVERIFY2(!tekst.startsWith(QLatin1String("\r\n")), "no empty first line");
        QVERIFY2(!tekst.contains(QLatin1String("\r\n\r\n\r\n")), "one empty line between stanzas");

        QStringList r = tekst.split(QStringLiteral("\r\n"));
        while (!r.isEmpty() && r.last().isEmpty())
            r.removeLast();
        int gevuld = 0, gevonden = 1;
        for (const QString& regel : std::as_const(r)) {
            if (regel.trimmed().isEmpty())
                ++gevonden;
            else
                ++gevuld;
        }
        QCOMPARE(gevuld, regels);
        QCOMPARE(gevonden, strofen);
        const int lang = int(tekst.size());
        QVERIFY2(
            lang >= lengte * 0.8 && lang <= lengte * 1.2,
            qPrintable(QStringLiteral("%1 characters, about %2 expected").arg(lang).arg(lengte)));
    }

    void ontbrekendeTekst() {
        Luisterlied geen = Luisterlied::alle()[0];
        geen.stam = "bestaatniet";
        QVERIFY(!geen.heeftTekst());
        QVERIFY(geen.tekst().isEmpty());
    }
};

QTEST_MAIN(TstLiedjeskern)
#include "tst_liedjeskern.moc"
