/*
 * Tests the classical data layer without any widget: the catalogue tables of buttons, compositions
 * and composers, the biography texts, the line reader and the two record types built on it. Where
 * a slot has a twin ending in _data, QTest calls the twin first to fill a table and then runs the
 * test once per row. The record tests write small files below a temporary folder that initTestCase
 * makes the working directory, because Muziekstuk and Componist find their data by relative path.
 * A warning that a read is expected to log is announced before that read, since QTest matches
 * announced messages against those that follow.
 */
#include "base/Recordlezer.h"
#include "classical/Componist.h"
#include "classical/Klassiekcatalogus.h"
#include "classical/Levensloop.h"
#include "classical/Muziekstuk.h"
#include "base/Recordlezer.h"
#include "tests/support/Bestanden.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

using namespace tralalino;
using namespace tralalino::test;

// QTest finds the tests through the private slots, which is why the class needs Q_OBJECT and the
// moc include at the end. One object serves the whole run, so the folder lives until after
// cleanupTestCase.
class TestKern : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    // The working directory from before the run, noted before the move so that cleanupTestCase can
    // go back to it.
    QString m_vorige;

private slots:
    void initTestCase() {
        QVERIFY(m_map.isValid());
        m_vorige = QDir::currentPath();
        // The records are read under the working directory, as the program does.
        QVERIFY(QDir::setCurrent(m_map.path()));
    }
    // Runs before the destructor of m_map removes the folder; on Windows a folder that is still
    // the working directory cannot be removed.
    void cleanupTestCase() { QDir::setCurrent(m_vorige); }

    // The menu: 27 composer screens numbered 1..27 in the order of the buttons (alphabetical),
    // and 19 buttons that each name a composition of their own composer.
    void knoppen() {
        const auto knoppen = Klassiekcatalogus::knoppen();
        // 27 composer buttons and 19 composition buttons make 46; the two counters below check
        // that split.
        QCOMPARE(knoppen.size(), 46u);
        int componist = 0, tijdsbalk = 0;
        QSet<QString> stukken;
        for (std::size_t i = 0; i < knoppen.size(); ++i) {
            // Taken by reference, because the address of k is compared with what
            // knopVanComponist() returns. A copy would have an address of its own and the
            // comparison would fail.
            const Componistknop& k = knoppen[i];
            // Buttons count from 1 and the table from 0: index 0 holds button 1, index 45 holds
            // button 46.
            QCOMPARE(k.knop, int(i) + 1);
            QVERIFY(k.kleur == Klassiekcatalogus::Roze || k.kleur == Klassiekcatalogus::Geel ||
                    k.kleur == Klassiekcatalogus::Groen);
            // Also guards the lookup further down, which dereferences the composer found for this
            // key.
            QVERIFY(Klassiekcatalogus::componist(QLatin1String(k.sleutel)));
            if (k.doel == Knopdoel::Componistscherm) {
                // The counter goes up inside the comparison, so the first composer button must
                // carry "1", the next "2", with composition buttons in between skipped. The line
                // below uses the raised value to find the same button again.
                QCOMPARE(QLatin1String(k.nummer), QString::number(++componist));
                QCOMPARE(Klassiekcatalogus::knopVanComponist(componist), &k);
            } else {
                ++tijdsbalk;
                const QString nummer = QLatin1String(k.nummer);
                QVERIFY(Klassiekcatalogus::Geluidsbestand(nummer));
                // Reaches the biography box by two roads, from the composition number and from the
                // button's composer key. A button that named a piece by somebody else would give
                // two different boxes.
                QCOMPARE(*Klassiekcatalogus::Levensloopvak(nummer),
                         QLatin1String(Klassiekcatalogus::componist(k.sleutel)->levensloop));
                // A set drops duplicates, so 19 entries for 19 buttons means that no composition
                // stands on two buttons.
                stukken.insert(nummer);
            }
        }
        QCOMPARE(componist, 27);
        QCOMPARE(tijdsbalk, 19);
        QCOMPARE(stukken.size(), 19);
        // The numbers just outside 1..27 give a null pointer, not the nearest button.
        QVERIFY(!Klassiekcatalogus::knopVanComponist(0));
        QVERIFY(!Klassiekcatalogus::knopVanComponist(28));
    }

    void stukkenInVolgorde() {
        const auto stukken = Klassiekcatalogus::stukken();
        QCOMPARE(stukken.size(), 97u);
        QSet<QString> bestanden, vakken;
        for (std::size_t i = 0; i < stukken.size(); ++i) {
            // The number of a composition is its position plus one: index 0 is "1", index 96 is
            // "97". A line inserted in the middle of the table would shift the numbers after it
            // and fail here.
            QCOMPARE(QLatin1String(stukken[i].nummer), QString::number(i + 1));
            bestanden.insert(QLatin1String(stukken[i].geluid));
            vakken.insert(QLatin1String(stukken[i].levensloop));
        }
        // As many names as compositions: no two pieces share a sound file. Boxes are shared, 46
        // for 97 pieces, since pieces by one composer point at the same biography.
        QCOMPARE(bestanden.size(), 97);
        // 46 boxes are shown; Berlioz's is kept but belongs to no composition.
        QCOMPARE(vakken.size(), 46);
        QVERIFY(!vakken.contains(QStringLiteral("txt7")));
        QCOMPARE(QLatin1String(Klassiekcatalogus::componist(QStringLiteral("berlioz"))->levensloop),
                 QStringLiteral("txt7"));
    }

    void opzoekenOpNummer_data() {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("geluid");
        QTest::addColumn<QString>("vak");
        QTest::newRow("first") << "1"
                               << "anoniem1"
                               << "txt11";
        QTest::newRow("Beethoven") << "7"
                                   << "beethoven1"
                                   << "txt5";
        // The box follows the composer and not the name of the sound file: number 5 plays bachjs3
        // but belongs to txt4.
        QTest::newRow("Bartok piece in Bach's files") << "5"
                                                      << "bachjs3"
                                                      << "txt4";
        QTest::newRow("single s") << "49"
                                  << "mendelsohn1"
                                  << "txt33";
        QTest::newRow("last") << "97"
                              << "weber"
                              << "txt63";
        QTest::newRow("blank before") << " 7"
                                      << ""
                                      << "";
        QTest::newRow("leading zero") << "07"
                                      << ""
                                      << "";
        QTest::newRow("zero") << "0"
                              << ""
                              << "";
        QTest::newRow("past the end") << "98"
                                      << ""
                                      << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void opzoekenOpNummer() {
        QFETCH(QString, nummer);
        QFETCH(QString, geluid);
        QFETCH(QString, vak);
        // value_or turns "not found" into the empty text that the five refused rows expect.
        QCOMPARE(Klassiekcatalogus::Geluidsbestand(nummer).value_or(QString()), geluid);
        QCOMPARE(Klassiekcatalogus::Levensloopvak(nummer).value_or(QString()), vak);
    }

    // Each biography: Dutch prose with CR LF line ends, paragraphs apart by an empty line, and
    // about as long as the box was made for.
    void levenslopen() {
        // One more than the 46 boxes that the compositions use; the extra one is txt7, checked in
        // stukkenInVolgorde().
        QCOMPARE(Klassiekcatalogus::componisten().size(), 47u);
        for (const Componistgegevens& c : Klassiekcatalogus::componisten()) {
            const QString vak = QLatin1String(c.levensloop);
            const QString tekst = Levensloop::tekst(vak);
            QVERIFY2(!tekst.isEmpty(), qPrintable(vak));
            QVERIFY2(tekst.endsWith(QStringLiteral("\r\n")), qPrintable(vak));
            // Finds an LF after something other than CR, or a CR before something other than LF; a
            // proper CR LF pair matches neither half. A lone CR as the very last character has
            // nothing behind it to match, but the check above on the ending catches that.
            QVERIFY2(!tekst.contains(QRegularExpression(QStringLiteral("[^\r]\n|\r[^\n]"))),
                     qPrintable(vak));
            // The margin is 15 percent in whole numbers: for a length of 1000 it is 150, so 850 to
            // 1150 characters pass; for 90 it is 1350 / 100 = 13. Multiplying comes first, because
            // 15 / 100 alone would be 0.
            QVERIFY2(qAbs(tekst.size() - c.lengte) <= c.lengte * 15 / 100,
                     qPrintable(QStringLiteral("%1: %2 characters, about %3 wanted")
                                    .arg(vak)
                                    .arg(tekst.size())
                                    .arg(c.lengte)));
            // Two line ends in a row make one empty line between paragraphs, which is asked of the
            // longer texts only. Three in a row would be two empty lines, and the check after this
            // one forbids that at every length.
            if (c.lengte > 1000)
                QVERIFY2(tekst.contains(QStringLiteral("\r\n\r\n")), qPrintable(vak));
            QVERIFY2(!tekst.contains(QStringLiteral("\r\n\r\n\r\n")), qPrintable(vak));
        }
        QCOMPARE(Levensloop::tekst(QStringLiteral("txt11")),
                 QStringLiteral("Over de componist hiervan is niets bekend. Toch klinkt het "
                                "wijsje je wellicht bekend in de oren.\r\n"));
        // A name without a biography and a null name both give an empty text.
        QCOMPARE(Levensloop::tekst(QStringLiteral("txt1")), QString());
        QCOMPARE(Levensloop::tekst(QString()), QString());
    }

    void leesRecordOpRegelnummer_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QStringList>("velden");
        QTest::addColumn<int>("fout");
        // The error code travels through the table as an int, which QTest can store and print
        // without a metatype declaration.
        const int geen = int(Recordlezer::Fout::Geen);
        QTest::newRow("first line, nothing skipped") << 1 << QStringList{"een", "1"} << geen;
        QTest::newRow("zero reads line 1") << 0 << QStringList{"een", "1"} << geen;
        QTest::newRow("negative reads line 1") << -4 << QStringList{"een", "1"} << geen;
        // Five bars always make six fields, also when the line starts or ends with a bar, so a
        // field keeps its position whatever its neighbours hold.
        QTest::newRow("empty fields kept") << 2 << QStringList{"", "twee", "", "", "2", ""} << geen;
        QTest::newRow("Windows-1252 beyond Latin-1")
            << 3 << QStringList{"€ Š œ Ÿ", "Saint-Saëns", "Händel"} << geen;
        // An empty line is a record with one empty field and no error. Past the end there is no
        // field at all, and the error code tells the two apart.
        QTest::newRow("empty line") << 4 << QStringList{""} << geen;
        QTest::newRow("last line without line end") << 5 << QStringList{"vijf"} << geen;
        QTest::newRow("past the end") << 6 << QStringList{} << int(Recordlezer::Fout::VoorbijEinde);
    }
    void leesRecordOpRegelnummer() {
        QFETCH(int, n);
        QFETCH(QStringList, velden);
        QFETCH(int, fout);
        const QString pad = m_map.filePath(QStringLiteral("lijst.txt"));
        // Bytes 0x80, 0x8a, 0x9c and 0x9f are printable signs in Windows-1252 but control codes in
        // Latin-1. A hex escape in C++ goes on for as long as hex digits follow, so the sign
        // behind each one here has to be something else, such as a blank, a bar or an n.
        QVERIFY(schrijf(pad,
                        "een|1\r\n|twee|||2|\r\n\x80 \x8a \x9c \x9f|Saint-Sa\xebns|H\xe4ndel\r\n"
                        "\r\nvijf"));
        const Recordlezer::Record record = Recordlezer::leesRecord(pad, n);
        QCOMPARE(int(record.fout), fout);
        QCOMPARE(record.velden, velden);
    }

    void leesRecordOpTekst_data() {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("regel");
        QTest::addColumn<int>("fout");
        QTest::newRow("7") << "7"
                           << "zeven" << int(Recordlezer::Fout::Geen);
        QTest::newRow("blank before") << " 7"
                                      << "zeven" << int(Recordlezer::Fout::Geen);
        QTest::newRow("leading zero") << "07"
                                      << "zeven" << int(Recordlezer::Fout::Geen);
        QTest::newRow("0") << "0"
                           << "een" << int(Recordlezer::Fout::Geen);
        QTest::newRow("past the end") << "8"
                                      << "" << int(Recordlezer::Fout::VoorbijEinde);
        QTest::newRow("letters") << "zeven"
                                 << "" << int(Recordlezer::Fout::GeenGetal);
        QTest::newRow("empty") << ""
                               << "" << int(Recordlezer::Fout::GeenGetal);
    }
    void leesRecordOpTekst() {
        QFETCH(QString, nummer);
        QFETCH(QString, regel);
        QFETCH(int, fout);
        const QString pad = m_map.filePath(QStringLiteral("zeven.txt"));
        QVERIFY(schrijf(pad, "een\r\ntwee\r\ndrie\r\nvier\r\nvijf\r\nzes\r\nzeven\r\n"));
        const Recordlezer::Record record = Recordlezer::leesRecord(pad, nummer);
        QCOMPARE(int(record.fout), fout);
        // value(0) gives an empty text when the record has no fields, where an index would run
        // outside the list.
        QCOMPARE(record.velden.value(0), regel);
    }

    // What the reader decodes without doubt, and what it refuses: each with one line.
    void coderingen_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("regels"); // empty: refused
        QTest::addColumn<QString>("melding");
        // The ř does not exist in Windows-1252, so a reader that took the UTF-8 or UTF-16 rows for
        // that encoding could not produce the expected lines.
        const QString tekst = QStringLiteral("Saint-Saëns|€\r\nDvořák|2\r\n");
        const QStringList goed = {QStringLiteral("Saint-Saëns|€"), QStringLiteral("Dvořák|2")};
        // These encoders write no byte-order mark by themselves; the rows "with mark" put it in
        // front by hand.
        QStringEncoder le(QStringConverter::Utf16LE), be(QStringConverter::Utf16BE);
        QTest::newRow("Windows-1252") << QByteArray("Saint-Sa\xebns|\x80\r\nDvorak|2\r\n")
                                      << QStringList{"Saint-Saëns|€", "Dvorak|2"} << QString();
        QTest::newRow("LF only") << QByteArray("a|b\nc\n") << QStringList{"a|b", "c"} << QString();
        QTest::newRow("CR only") << QByteArray("a|b\rc\r") << QStringList{"a|b", "c"}
                                 << "de regels eindigen op CR alleen";
        QTest::newRow("UTF-8 without mark")
            << tekst.toUtf8() << goed << "is UTF-8 zonder byte-order mark";
        QTest::newRow("UTF-16 LE with mark")
            << "\xFF\xFE" + QByteArray(le(tekst)) << goed << "UTF-16-byte-order mark \\(little";
        QTest::newRow("UTF-16 BE with mark")
            << "\xFE\xFF" + QByteArray(be(tekst)) << goed << "UTF-16-byte-order mark \\(big";
        QTest::newRow("UTF-16 LE without mark")
            << QByteArray(le(tekst)) << goed << "is UTF-16 \\(little-endian\\) zonder";
        QTest::newRow("UTF-16 BE without mark, CR only")
            << QByteArray(be(QString(tekst).replace(QStringLiteral("\r\n"), QStringLiteral("\r"))))
            << goed
            << "is UTF-16 \\(big-endian\\) zonder byte-order mark.*; de regels eindigen op CR "
               "alleen";
        // The length is given because a QByteArray made from a plain C string stops at the first
        // NUL. The 24 bytes run up to the 2 on the second line.
        QTest::newRow("a NUL in Windows-1252")
            << QByteArray("Saint-Sa\xebns|1\r\nDvo\0rak|2\r\n", 24) << QStringList{}
            << "bevat NUL-bytes";
        QTest::newRow("UTF-16 of odd length")
            << QByteArray(le(tekst)).chopped(1) << QStringList{} << "bevat NUL-bytes";
    }
    void coderingen() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, regels);
        QFETCH(QString, melding);
        const QString pad = m_map.filePath(QStringLiteral("codering.txt"));
        QVERIFY(schrijf(pad, bytes));
        // The text from the table is itself a pattern, hence the escaped brackets in the rows. An
        // announced message that does not come fails the test, so rows without one announce
        // nothing.
        if (!melding.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("codering\\.txt: .*" + melding));
        // Makes a failure of each warning that was not announced, so the rows with an empty
        // melding prove that the reader stays silent.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const auto gelezen = Recordlezer::leesRegels(pad);
        QCOMPARE(gelezen.value_or(QStringList()), regels);
        // Checked apart from the lines, because value_or makes a refused file look like a file
        // without lines.
        QCOMPARE(gelezen.has_value(), !regels.isEmpty());
    }

    void ontbrekendBestandEnGeenGeheugen() {
        const QString pad = m_map.filePath(QStringLiteral("nieuw.txt"));
        QCOMPARE(int(Recordlezer::leesRecord(pad, 1).fout),
                 int(Recordlezer::Fout::BestandOntbreekt));
        QVERIFY(!Recordlezer::leesRegels(pad));
        QVERIFY(!QFile::exists(pad)); // reading creates nothing
        QVERIFY(schrijf(pad, "a|b\r\nc\r\n"));
        QCOMPARE(Recordlezer::leesRegels(pad), QStringList({"a|b", "c"}));
        // Every read opens the file again: a changed file is read as it is now.
        QVERIFY(schrijf(pad, "x|y\r\n"));
        QCOMPARE(Recordlezer::leesRecord(pad, 1).velden, QStringList({"x", "y"}));
        QCOMPARE(Recordlezer::leesRegels(pad), QStringList({"x|y"}));
    }

    // The two records keep the fields read before a missing one, and say what went wrong on
    // standard error, one line each.
    void muziekstukRecord() {
        QVERIFY(
            schrijf(QStringLiteral("Data/Componist.txt"),
                    "1|Onbekend|16e eeuw|Beeld3/componisten/onbekend.gif|?|Greensleeves|extra\r\n"
                    "2|Kort|17e eeuw|prent.gif\r\n"));
        const Muziekstuk heel = Muziekstuk::lees(QStringLiteral("1"));
        QVERIFY(heel.volledig());
        QCOMPARE(*heel.naam, QStringLiteral("Onbekend"));
        QCOMPARE(*heel.eeuw, QStringLiteral("16e eeuw"));
        QCOMPARE(*heel.prent, QStringLiteral("Beeld3/componisten/onbekend.gif"));
        QCOMPARE(*heel.titel, QStringLiteral("Greensleeves"));

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "Componist.txt: regel 2 heeft 4 velden")));
        const Muziekstuk kort = Muziekstuk::lees(QStringLiteral("2"));
        QCOMPARE(kort.naam.value_or(QString()), QStringLiteral("Kort"));
        QCOMPARE(kort.prent.value_or(QString()), QStringLiteral("prent.gif"));
        QVERIFY(!kort.titel);

        // The $ asks that the message ends there, so nothing may follow the word.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("Componist.txt: regel 3 ontbreekt$")));
        QVERIFY(!Muziekstuk::lees(QStringLiteral("3")).naam);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("\"twee\" is geen getal")));
        QVERIFY(!Muziekstuk::lees(QStringLiteral("twee")).naam);
        QFile::remove(QStringLiteral("Data/Componist.txt"));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("bestand niet te openen")));
        QVERIFY(!Muziekstuk::lees(QStringLiteral("1")).naam);
    }

    void componistRecord() {
        QVERIFY(schrijf(QStringLiteral("Data/Componist2.txt"),
                        "1|Bizet|b.gif|A|B|0|0|0|12|13|0|0|0\r\n"
                        "2|Kort|k.gif|A|B|C|0|0|5\r\n"));
        const Componist heel = Componist::lees(QStringLiteral("1"));
        QCOMPARE(*heel.naam, QStringLiteral("Bizet"));
        QCOMPARE(*heel.prent, QStringLiteral("b.gif"));
        QCOMPARE(*heel.titels[1], QStringLiteral("B"));
        // The record keeps a "0" as ordinary text; leaving out empty slots is done by the composer
        // screen.
        QCOMPARE(*heel.titels[4], QStringLiteral("0"));
        QCOMPARE(*heel.stukken[0], QStringLiteral("12"));
        QCOMPARE(*heel.stukken[4], QStringLiteral("0"));

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("regel 2 heeft 9 velden")));
        const Componist kort = Componist::lees(QStringLiteral("2"));
        QCOMPARE(*kort.titels[2], QStringLiteral("C"));
        QCOMPARE(*kort.stukken[0], QStringLiteral("5"));
        QVERIFY(!kort.stukken[1]);

        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("regel 30 ontbreekt$")));
        QVERIFY(!Componist::lees(QStringLiteral("30")).naam);
    }
};

// Texts and files need no window system, so the run does with a QCoreApplication.
QTEST_GUILESS_MAIN(TestKern)
#include "tst_klassiekkern.moc"
