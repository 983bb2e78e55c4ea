// The composer menu, the composer screen and the timeline, with real widgets, recording players
// and small data files written into a temporary working directory.

#include "classical/Klassiekcatalogus.h"
#include "classical/Levensloop.h"
#include "classical/ui/FrmKlassiek1.h"
#include "classical/ui/FrmKlassiek2.h"
#include "classical/ui/FrmMenu4.h"
#include "classical/ui/KlassiekSchermen.h"
#include "shell/ui/KlikLabel.h"
#include "shell/ui/Prent.h"
#include "tests/support/Bestanden.h"
#include "tests/support/Testprogramma.h"
#include "tests/support/Toegang.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace tralalino;
using namespace tralalino::test;

namespace {

// Relative to the working directory; initTestCase() saves a real picture here, so the ordinary
// data lines point at something that loads.
const QString prentpad = QStringLiteral("Beeld3/componisten/proef.png");

// Line n of the composition file: a name, a century and a title that name the line.
QString stukregel(int n, const QString& eeuw = QStringLiteral("19e eeuw")) {
    // The first arg() replaces all three %1 at once. The century and the path then go in together,
    // so a percent sign in one of them would not be taken for a marker. With n = 7 the line is
    // "7|Componist 7|19e eeuw|...|Titel 7", six fields in all.
    return QStringLiteral("%1|Componist %1|%2|%3|1800-1900|Titel %1").arg(n).arg(eeuw, prentpad);
}

// Line k of the composer file: two titles, slots 3..5 empty.
QString componistregel(int k) {
    // Composer k gets compositions 2k and 2k + 1: composer 5 has 10 and 11, composer 27 has 54 and
    // 55. All of them stay within the 97 lines of the composition file.
    return QStringLiteral("%1|Componist %1|%2|Stuk %1a|Stuk %1b|0|0|0|%3|%4|0|0|0")
        .arg(k)
        .arg(prentpad)
        .arg(2 * k)
        .arg(2 * k + 1);
}

// Writes a complete set of data: both record files and a sound file for each composition in the
// catalogue. The tests replace or remove parts of it to make their own case. It stops at the first
// write that fails, and the caller has to look at the result.
[[nodiscard]] bool schrijfGewoneGegevens() {
    QStringList stukken, componisten;
    for (int n = 1; n <= 97; ++n)
        stukken << stukregel(n);
    for (int k = 1; k <= 27; ++k)
        componisten << componistregel(k);
    componisten[4] = QStringLiteral("5|Georges Bizet|%1|Habanera|Torero|Ouverture|Farandole|"
                                    "Duet|12|13|14|15|16")
                         .arg(prentpad);
    if (!schrijfRegels(QStringLiteral("Data/Componist.txt"), stukken) ||
        !schrijfRegels(QStringLiteral("Data/Componist2.txt"), componisten))
        return false;
    // Without these files "Tonen" would warn about missing music and put an extra sentence above
    // the biography, as ontbrekendeMuziek() shows, and the tests that compare the whole text would
    // fail.
    for (const Stukvermelding& s : Klassiekcatalogus::stukken())
        if (!schrijf(QStringLiteral("Geluid7/") + QLatin1String(s.geluid) + QStringLiteral(".mid"),
                     "MThd"))
            return false;
    return true;
}

// Joins the steps into one line that can be compared with a single text. Asking for the steps also
// empties the trace, so the next call starts from here.
QString stappen(Testprogramma& p) {
    return p.stappen().join(QStringLiteral("; "));
}

} // namespace

// Each test makes a Testprogramma of its own, brings it to a screen with one of the static
// helpers, presses buttons by name and then looks at the widgets, the session, the two players and
// the trace. In the checks below mp1 carries the background music and mp2 the composition.
class TestSchermen : public QObject {
    Q_OBJECT

    QTemporaryDir m_map;
    QString m_vorige;

    // The program with the start screen loaded behind `scherm`, players stopped, trace empty.
    static Scherm* bereik(Testprogramma& p, const QString& scherm) {
        // The start screen is loaded first and afterwards hidden, not closed, so that it is still
        // there when the other screen runs.
        Scherm* start = p.start();
        Scherm* s = p.open(scherm);
        p.schermen->verberg(start);
        p.mp1.stop();
        p.mp2.stop();
        // Comes last, so that opening, hiding and stopping leave nothing in the trace that a test
        // would have to expect.
        p.stappen();
        return s;
    }
    static FrmKlassiek1* tijdsbalk(Testprogramma& p, const QString& nummer) {
        // The session holds a composition number here and a composer number in componistscherm();
        // the same "7" means different things in the two. It is stored as text, so "07" or "twee"
        // reaches the screen unchanged.
        p.omgeving.sessie.schrijf(Sessie::txtComponist, nummer);
        return qobject_cast<FrmKlassiek1*>(bereik(p, QStringLiteral("frmKlassiek1")));
    }
    static FrmKlassiek2* componistscherm(Testprogramma& p, const QString& nummer) {
        // Has to be written before the screen opens: the composer screen reads its record while
        // opening, and the tests look at the titles without pressing anything first.
        p.omgeving.sessie.schrijf(Sessie::txtComponist2, nummer);
        return qobject_cast<FrmKlassiek2*>(bereik(p, QStringLiteral("frmKlassiek2")));
    }

private slots:
    void initTestCase() {
        // The helpers ask for screens by name, such as "frmKlassiek1", so the names are registered
        // before the first test opens one.
        registreerKlassiekSchermen();
        QVERIFY(m_map.isValid());
        m_vorige = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_map.path()));
        // QImage::save() makes no folders, so the path must exist before the picture is written.
        QDir().mkpath(QStringLiteral("Beeld3/componisten"));
        QImage beeld(20, 30, QImage::Format_RGB32);
        beeld.fill(Qt::darkRed);
        QVERIFY(beeld.save(prentpad));
    }
    void init() {
        // Every test starts in its own folder, also after one that used the built data.
        QVERIFY(QDir::setCurrent(m_map.path()));
        // QTest calls init() before each row of a table as well, so a test may overwrite or delete
        // data files without putting them back.
        QVERIFY(schrijfGewoneGegevens());
    }
    void cleanupTestCase() { QDir::setCurrent(m_vorige); }

    void menuOpbouw() {
        Testprogramma p;
        auto* menu = qobject_cast<FrmMenu4*>(bereik(p, QStringLiteral("frmMenu4")));
        QVERIFY(menu);
        // Read down the columns, the captions are in alphabetical order.
        QStringList captions;
        // Button names count from 1 and the array from 0: "Command1" is Command[0], "Command46" is
        // Command[45]. Looking up by name has to give the very widget in the array.
        for (int i = 0; i < 46; ++i) {
            QPushButton* k = p.control<QPushButton>(QStringLiteral("Command%1").arg(i + 1));
            QCOMPARE(k, menu->Command[i]);
            QVERIFY(k->isVisible());
            captions << k->text();
            QCOMPARE(menu->ontwerpVan(k)->size(), QSize(2175, 495));
        }
        QCOMPARE(captions.first(), QStringLiteral("Onbekend"));
        // Rows start at 1320 and lie 600 apart, so row index 9 is at 1320 + 5400 = 6720. The
        // middle column begins at row index 4, at 1320 + 2400 = 3720, and holds indexes 20 to 25;
        // the space above it is for the picture.
        QCOMPARE(menu->ontwerpVan(menu->Command[9])->topLeft(), QPoint(360, 1320 + 9 * 600));
        QCOMPARE(menu->ontwerpVan(menu->Command[20])->topLeft(), QPoint(4920, 1320 + 4 * 600));
        QCOMPARE(menu->ontwerpVan(menu->Command[25])->topLeft(), QPoint(4920, 1320 + 9 * 600));
        QCOMPARE(menu->ontwerpVan(menu->Command[45])->topLeft(), QPoint(9480, 1320 + 9 * 600));
        QCOMPARE(menu->Command[31]->text(), QStringLiteral("Rimsky-Korsakov"));
        // This one button is bold and has a smaller font than the button before it. The sizes are
        // compared with each other and not with fixed numbers, so the check holds at any scale of
        // the screen.
        QVERIFY(menu->Command[31]->font().bold());
        QVERIFY(!menu->Command[30]->font().bold());
        QVERIFY(menu->Command[31]->font().pixelSize() < menu->Command[30]->font().pixelSize());
        // The middle column stands below the picture.
        const QRect prent = *menu->ontwerpVan(menu->img01);
        // Overlap is tested on the designed rectangles for the six buttons of the middle column.
        for (int i = 20; i < 26; ++i)
            QVERIFY(!menu->ontwerpVan(menu->Command[i])->intersects(prent));
    }

    void bizetEnBenoit() {
        Testprogramma p;
        bereik(p, QStringLiteral("frmMenu4"));
        QVERIFY(p.klik(QStringLiteral("Command7")));
        QCOMPARE(p.omgeving.sessie.lees(Sessie::txtComponist2), QStringLiteral("5"));
        auto* k2 = qobject_cast<FrmKlassiek2*>(p.getoond());
        QVERIFY(k2);
        QCOMPARE(k2->lblNaam->text(), QStringLiteral("Georges Bizet"));
        QStringList titels;
        for (KlikLabel* l : k2->lblGeluid) {
            QVERIFY(l->isVisible());
            titels << l->text();
        }
        QCOMPARE(titels, QStringList({"Habanera", "Torero", "Ouverture", "Farandole", "Duet"}));
        QCOMPARE(k2->txtMuziek[4]->text(), QStringLiteral("16"));
        QVERIFY(!k2->imgComponist->beeld().isNull());

        // A second program with its own session, players and screens. In the first one the
        // composer screen was opened, so the last check of this test would mean nothing there.
        Testprogramma q;
        bereik(q, QStringLiteral("frmMenu4"));
        QVERIFY(q.klik(QStringLiteral("Command5")));
        // This button names a composition instead of a composer, so the session gets composition
        // "10" and the timeline opens at once, without a composer screen in between.
        QCOMPARE(q.omgeving.sessie.lees(Sessie::txtComponist), QStringLiteral("10"));
        auto* k1 = qobject_cast<FrmKlassiek1*>(q.getoond());
        QVERIFY(k1);
        // Nothing is read or played before "Tonen".
        QVERIFY(k1->lblTonen->isVisible() && k1->cmdTonen->isVisible());
        QVERIFY(!k1->txtInfo->isVisible() && !k1->lblNaam->isVisible());
        QVERIFY(q.mp2.bestand().isEmpty());
        QVERIFY(!q.instantie(QStringLiteral("frmKlassiek2")));
    }

    // "0" hides title slots 3..5 only; in slots 1 and 2 it is an ordinary title.
    void verbergLeeg_data() {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QList<bool>>("zichtbaar");
        // Each line has 13 fields: three for number, name and picture, then five titles and five
        // composition numbers. The expected list has one entry per title.
        QTest::newRow("two titles")
            << "1|A|x.gif|Een|Twee|0|0|0|1|2|0|0|0" << QList<bool>{true, true, false, false, false};
        QTest::newRow("gap in the middle") << "1|A|x.gif|Een|Twee|Drie|0|Vijf|1|2|3|0|5"
                                           << QList<bool>{true, true, true, false, true};
        QTest::newRow("zero in slots 1 and 2")
            << "1|A|x.gif|0|0|Drie|0|0|7|8|9|0|0" << QList<bool>{true, true, true, false, false};
        // Only a field that is exactly "0" means an empty slot. " 0", "00" and "0 " are shown as
        // titles, so the field may not be trimmed or turned into a number before the comparison.
        QTest::newRow("zero with blanks is a title")
            << "1|A|x.gif|Een|Twee| 0|00|0 |1|2|3|4|5" << QList<bool>{true, true, true, true, true};
    }
    void verbergLeeg() {
        QFETCH(QString, regel);
        QFETCH(QList<bool>, zichtbaar);
        QVERIFY(schrijfRegels(QStringLiteral("Data/Componist2.txt"), {regel}));
        Testprogramma p;
        FrmKlassiek2* k2 = componistscherm(p, QStringLiteral("1"));
        for (int i = 0; i < 5; ++i) {
            // Visible and enabled must agree, so that an empty slot can neither be seen nor
            // chosen.
            QCOMPARE(k2->lblGeluid[i]->isVisible(), zichtbaar[i]);
            QCOMPARE(k2->lblGeluid[i]->isEnabled(), zichtbaar[i]);
        }
        // A "0" in slot 1 is shown and can be chosen like any title.
        QVERIFY(p.klik(QStringLiteral("lblGeluid1")));
        QCOMPARE(k2->lblKeuze->text(), k2->lblGeluid[0]->text());
        // Choosing a title copies the number of the same slot. In the row with zeros in slots 1
        // and 2, the title "0" brings number "7".
        QCOMPARE(k2->txtComponist->text(), k2->txtMuziek[0]->text());
    }

    void keuzeVervangenEnDoorgegeven() {
        // The numbers 54 to 58 belong to slots 1 to 5, so the number that arrives tells which slot
        // was used: slot 4 gives 57.
        QVERIFY(
            schrijfRegels(QStringLiteral("Data/Componist2.txt"),
                          {QStringLiteral("1|Mozart|%1|Nachtmusik|Turkse mars|Papageno|40e|Ah vous|"
                                          "54|55|56|57|58")
                               .arg(prentpad)}));
        Testprogramma p;
        FrmKlassiek2* k2 = componistscherm(p, QStringLiteral("1"));
        // Nothing chosen yet: no choice shown, "Beluisteren" cannot be pressed.
        QVERIFY(!k2->lblKeuze->isVisible() && !k2->lblKeuze2->isVisible());
        QVERIFY(!k2->cmdLuisteren->isVisible() && !k2->cmdLuisteren->isEnabled());
        QVERIFY(p.klik(QStringLiteral("lblGeluid2")));
        QCOMPARE(k2->lblKeuze->text(), QStringLiteral("Turkse mars"));
        QVERIFY(k2->lblKeuze->isVisible() && k2->lblKeuze2->isVisible());
        QVERIFY(k2->cmdLuisteren->isVisible() && k2->cmdLuisteren->isEnabled());
        // The second choice replaces the first one, both the title shown and the number behind it.
        QVERIFY(p.klik(QStringLiteral("lblGeluid4")));
        QCOMPARE(k2->lblKeuze->text(), QStringLiteral("40e"));
        QCOMPARE(k2->txtComponist->text(), QStringLiteral("57"));
        // Choosing writes nothing into the session; "Beluisteren" does.
        QCOMPARE(stappen(p), QString());
        QVERIFY(p.klik(QStringLiteral("cmdLuisteren")));
        QCOMPARE(p.omgeving.sessie.lees(Sessie::txtComponist), QStringLiteral("57"));
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmKlassiek1"));
    }

    // Without a mouse, from the composer menu to the music: Tab reaches the composer buttons,
    // the titles and "Beluisteren" in screen order; Return presses buttons and titles alike.
    void toetsenbord() {
        QVERIFY(
            schrijfRegels(QStringLiteral("Data/Componist2.txt"),
                          {QStringLiteral("1|Mozart|%1|Nachtmusik|Turkse mars|Papageno|40e|Ah vous|"
                                          "54|55|56|57|58")
                               .arg(prentpad)}));
        Testprogramma p;
        auto* menu = qobject_cast<FrmMenu4*>(bereik(p, QStringLiteral("frmMenu4")));
        // Keyboard focus works only in an active window, so the screen is activated before Tab is
        // tried.
        QVERIFY(maakActief(menu));
        QStringList verwacht;
        for (const Componistknop& k : Klassiekcatalogus::knoppen())
            verwacht << QStringLiteral("Command%1").arg(k.knop);
        verwacht << QStringLiteral("cmdMediaPlayer") << QStringLiteral("cmdInfo")
                 << QStringLiteral("cmdEinde");
        QCOMPARE(tabRonde(menu), verwacht);
        // The button is looked up by its composer number, not by a fixed place in the menu, so the
        // test does not depend on where composer 1 stands. Button numbers count from 1, hence the
        // minus one.
        QPushButton* mozart = nullptr;
        for (const Componistknop& k : Klassiekcatalogus::knoppen())
            if (k.doel == Knopdoel::Componistscherm && QLatin1String(k.nummer) == u"1")
                mozart = menu->Command[k.knop - 1];
        QVERIFY(mozart);
        mozart->setFocus(Qt::TabFocusReason);
        QTest::keyClick(mozart, Qt::Key_Return);

        auto* k2 = qobject_cast<FrmKlassiek2*>(p.getoond());
        QVERIFY(k2);
        const QStringList titels = {"lblGeluid1", "lblGeluid2", "lblGeluid3", "lblGeluid4",
                                    "lblGeluid5"};
        // "Beluisteren" is missing from the round as long as nothing is chosen, because a hidden
        // button takes no focus. The round ends where it began, on the first title, and the next
        // line checks that.
        QCOMPARE(tabRonde(k2), (titels + QStringList{"cmdEinde"}));
        QCOMPARE(metFocus(k2), k2->lblGeluid[0]);
        // Down moves from the first title to the second without choosing it; Return makes the
        // choice.
        QTest::keyClick(metFocus(k2), Qt::Key_Down);
        QTest::keyClick(metFocus(k2), Qt::Key_Return);
        QCOMPARE(k2->lblKeuze->text(), QStringLiteral("Turkse mars"));
        // The choice makes "Beluisteren" visible, and it takes its place between the titles and
        // "cmdEinde".
        QCOMPARE(tabRonde(k2), (titels + QStringList{"cmdLuisteren", "cmdEinde"}));
        k2->cmdLuisteren->setFocus(Qt::TabFocusReason);
        QTest::keyClick(k2->cmdLuisteren, Qt::Key_Space);

        auto* k1 = qobject_cast<FrmKlassiek1*>(p.getoond());
        QVERIFY(k1);
        // The number of slot 2, so the title chosen with the keys is the one passed on.
        QCOMPARE(p.omgeving.sessie.lees(Sessie::txtComponist), QStringLiteral("55"));
        QCOMPARE(tabRonde(k1), (QStringList{"cmdTonen", "cmdMediaPlayer", "cmdEinde"}));
        k1->cmdTonen->setFocus(Qt::TabFocusReason);
        QTest::keyClick(k1->cmdTonen, Qt::Key_Return);
        QVERIFY(k1->txtInfo->isVisible() && !k1->cmdTonen->isVisible());
        QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
        // The biography can be read with the keys: its box takes the focus.
        QCOMPARE(tabRonde(k1), (QStringList{"txtInfo", "cmdMediaPlayer", "cmdEinde"}));
    }

    void kleurEeuw_data() {
        // The second column is an index into lblEeuwen: 0 for the 16th century up to 4 for the
        // 20th. The text must match completely, so another century, a capital or a blank at the
        // end colours nothing.
        QTest::addColumn<QString>("eeuw");
        QTest::addColumn<int>("label"); // -1: none
        QTest::addColumn<unsigned>("kleur");
        QTest::newRow("16") << "16e eeuw" << 0 << 0x00C0E0FFu;
        QTest::newRow("17") << "17e eeuw" << 1 << 0x000080FFu;
        QTest::newRow("18") << "18e eeuw" << 2 << 0x00FF80FFu;
        QTest::newRow("19") << "19e eeuw" << 3 << 0x0000FFFFu;
        QTest::newRow("20") << "20e eeuw" << 4 << 0x0000FF00u;
        QTest::newRow("21") << "21e eeuw" << -1 << 0u;
        QTest::newRow("NU") << "NU" << -1 << 0u;
        QTest::newRow("capital") << "19e Eeuw" << -1 << 0u;
        QTest::newRow("blank after") << "19e eeuw " << -1 << 0u;
        QTest::newRow("empty") << "" << -1 << 0u;
    }
    void kleurEeuw() {
        QFETCH(QString, eeuw);
        QFETCH(int, label);
        QFETCH(unsigned, kleur);
        QVERIFY(schrijfRegels(QStringLiteral("Data/Componist.txt"),
                              {stukregel(1), stukregel(2, eeuw)}));
        Testprogramma p;
        FrmKlassiek1* k1 = tijdsbalk(p, QStringLiteral("2"));
        // The labels must be white before "Tonen", or a colour found afterwards would prove
        // nothing.
        for (QLabel* l : k1->lblEeuwen)
            QCOMPARE(k1->achtergrondVan(l), FrmKlassiek1::Wit);
        QVERIFY(p.klik(QStringLiteral("cmdTonen")));
        QCOMPARE(k1->eeuw(), eeuw);
        // Goes through all six labels, so that a second coloured label is noticed too. No row of
        // the table expects a colour on the sixth.
        for (int i = 0; i < 6; ++i)
            QCOMPARE(k1->achtergrondVan(k1->lblEeuwen[i]), i == label ? kleur : FrmKlassiek1::Wit);
    }

    // Composition 7: line 7, beethoven1.mid from Geluid7 under the working directory, the
    // Beethoven biography; "Tonen" is gone afterwards.
    void tonen() {
        Testprogramma p;
        // Gives the player an earlier file, so that the test can tell a replaced file from one
        // that was left in place.
        p.mp2.setFile(QStringLiteral("eerder.mid"));
        FrmKlassiek1* k1 = tijdsbalk(p, QStringLiteral("7"));
        QVERIFY(p.klik(QStringLiteral("cmdTonen")));
        const QString midi = QDir::currentPath() + QStringLiteral("/Geluid7/beethoven1.mid");
        // The order matters: the file is set first and played second. The other way round the
        // earlier piece would start.
        QCOMPARE(p.spoor, QStringList({"setFile MediaPlayer2 " + midi, "play MediaPlayer2"}));
        QCOMPARE(k1->lblNaam->text(), QStringLiteral("Componist 7"));
        QCOMPARE(k1->lblGeluid->text(), QStringLiteral("Titel 7"));
        // The text box returns its contents with LF as line end, while the biography is stored
        // with CR LF, so the expected text is converted before the comparison.
        QCOMPARE(k1->txtInfo->toPlainText(),
                 Levensloop::tekst(QStringLiteral("txt5")).replace(QStringLiteral("\r\n"), "\n"));
        QVERIFY(k1->txtInfo->toPlainText().contains(QStringLiteral("Beethoven")));
        QVERIFY(!k1->imgComponist->beeld().isNull());
        for (QWidget* w :
             std::initializer_list<QWidget*>{k1->imgComponist, k1->imgKader, k1->lblNaam,
                                             k1->lblGeluid, k1->lblGeluid2, k1->txtInfo})
            QVERIFY(w->isVisible());
        // "Tonen" works once per visit: its button is hidden and disabled as well, so neither
        // mouse nor keys can start it again.
        QVERIFY(!k1->lblTonen->isVisible());
        QVERIFY(!k1->cmdTonen->isVisible() && !k1->cmdTonen->isEnabled());
        QVERIFY(!k1->lblPrentFout->isVisible());
    }

    // A number that names no composition: the player plays what it held, the box stays empty.
    void tonenOnbekendNummer_data() {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("titel");
        QTest::newRow("leading zero reads line 7") << "07"
                                                   << "Titel 7";
        QTest::newRow("zero reads line 1") << "0"
                                           << "Titel 1";
        // Neither the record nor the catalogue knows 98, so a sentence stands in place of the
        // title.
        QTest::newRow("past the last") << "98" << KlassiekScherm::geenStuk();
    }
    void tonenOnbekendNummer() {
        QFETCH(QString, nummer);
        QFETCH(QString, titel);
        Testprogramma p;
        p.mp2.setFile(QStringLiteral("/liedjes/eerder.mid"));
        FrmKlassiek1* k1 = tijdsbalk(p, nummer);
        p.spoor.clear();
        // Only this row logs a warning. Announcing it for the others would fail them, as the
        // message would not come.
        if (nummer == QLatin1String("98"))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("regel 98")));
        QVERIFY(p.klik(QStringLiteral("cmdTonen")));
        // There is no setFile in the trace: without a sound file the player keeps its earlier one
        // and is still told to play.
        QCOMPARE(p.spoor, QStringList({"play MediaPlayer2"}));
        QCOMPARE(p.mp2.bestand(), QStringLiteral("/liedjes/eerder.mid"));
        QCOMPARE(k1->txtInfo->toPlainText(), QString());
        QCOMPARE(k1->lblGeluid->text(), titel);
    }

    // The data files that come with the program: composition 5 sounds in Bach's file names,
    // but its title, composer and biography are Bartok's, and his screen lists it.
    void echteGegevens() {
        // The build or the caller has to set this variable to the folder with the program's data.
        // Without it the path becomes "/Data/Componist.txt", and the test fails on the next line
        // unless such a file exists.
        const QString map = qEnvironmentVariable("TRALALINO_PROGRAMMAMAP");
        QVERIFY(QFile::exists(map + QStringLiteral("/Data/Componist.txt")));
        // The data files are found through the working directory, so the move comes before the
        // program is made; init() moves back before the next test.
        QVERIFY(QDir::setCurrent(map));
        Testprogramma p;
        FrmKlassiek1* k1 = tijdsbalk(p, QStringLiteral("5"));
        QVERIFY(p.klik(QStringLiteral("cmdTonen")));
        QCOMPARE(k1->lblNaam->text(), QStringLiteral("Béla Bartók"));
        QCOMPARE(k1->lblGeluid->text(), QStringLiteral("Roemeense volksdansen: Stokdans"));
        QVERIFY(k1->txtInfo->toPlainText().startsWith(QStringLiteral("Béla Bartók werd geboren")));
        // Label 4 is that of the 20th century, with the same colour as in kleurEeuw_data().
        QCOMPARE(k1->achtergrondVan(k1->lblEeuwen[4]), 0x0000FF00u);
        QVERIFY(p.mp2.bestand().endsWith(QStringLiteral("/Geluid7/bachjs3.mid")));
        // Closes the timeline and lands on the composer menu, where the next click picks the
        // composer's own button.
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        QVERIFY(p.klik(QStringLiteral("Command3")));
        auto* k2 = qobject_cast<FrmKlassiek2*>(p.getoond());
        QVERIFY(k2);
        QCOMPARE(k2->lblGeluid[0]->text(), QStringLiteral("Roemeense volksdansen: Stokdans"));
        QCOMPARE(k2->txtMuziek[0]->text(), QStringLiteral("5"));
        QCOMPARE(k2->txtMuziek[1]->text(), QStringLiteral("6"));
        QVERIFY(!k2->lblGeluid[2]->isVisible());
    }

    void anoniem() {
        Testprogramma p;
        // The written data file calls this composer "Componist 2", yet the biography is the one
        // for an unknown composer: it is found through the catalogue number and not through the
        // name in the record.
        FrmKlassiek1* k1 = tijdsbalk(p, QStringLiteral("2"));
        QVERIFY(p.klik(QStringLiteral("cmdTonen")));
        QCOMPARE(k1->txtInfo->toPlainText(),
                 QStringLiteral("Over de componist hiervan is niets bekend. Toch klinkt het "
                                "wijsje je wellicht bekend in de oren.\n"));
    }

    // The timeline's music button switches the composition player, never the background.
    void muziekknopTijdsbalk() {
        Testprogramma p;
        p.mp2.setFile(QStringLiteral("eerder.mid"));
        tijdsbalk(p, QStringLiteral("7"));
        // The background player is put in a known state, so that the last check of this test shows
        // that none of the clicks touched it.
        p.mp1.zetStatus(MediaSpeler::Gestopt);
        QVERIFY(p.klik(QStringLiteral("cmdMediaPlayer"))); // before "Tonen": the earlier file plays
        QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
        QCOMPARE(p.mp2.bestand(), QStringLiteral("eerder.mid"));
        QVERIFY(p.klik(QStringLiteral("cmdTonen")));
        p.spoor.clear();
        QVERIFY(p.klik(QStringLiteral("cmdMediaPlayer")));
        QVERIFY(p.klik(QStringLiteral("cmdMediaPlayer")));
        // "Tonen" left the player playing, so the first click stops it and the second starts it
        // again. In the trace the button's own step comes before the call to the player.
        QCOMPARE(p.spoor, QStringList({"MuziekAanUit", "stop MediaPlayer2", "MuziekAanUit",
                                       "play MediaPlayer2"}));
        // A player in another state (still opening its file) is left alone.
        p.mp2.zetStatus(1);
        QVERIFY(p.klik(QStringLiteral("cmdMediaPlayer")));
        QCOMPARE(p.mp2.playState(), 1);
        QCOMPARE(p.mp1.playState(), MediaSpeler::Gestopt);
    }

    // The child comes back to the composer menu with the background music playing, whether it
    // was on or off when the composer was chosen.
    void achtergrondmuziekTerug_data() {
        QTest::addColumn<bool>("uitgezet");
        QTest::addColumn<QString>("knop");
        // "Command7" leads to the composer screen and "Command5" straight to the timeline, so both
        // ways out of the menu are tried with the music on and off.
        QTest::newRow("composer screen") << false << "Command7";
        QTest::newRow("composer screen, music off") << true << "Command7";
        QTest::newRow("timeline") << false << "Command5";
        QTest::newRow("timeline, music off") << true << "Command5";
    }
    void achtergrondmuziekTerug() {
        QFETCH(bool, uitgezet);
        QFETCH(QString, knop);
        Testprogramma p;
        // The helper bereik() is not used, because it stops both players, and here the background
        // music has to be playing on arrival in the menu.
        p.start();
        p.mp1.play(); // the background music, as the start screen left it
        p.open(QStringLiteral("frmMenu4"));
        p.schermen->verberg(p.instantie(QStringLiteral("frmStart")));
        QCOMPARE(p.mp1.playState(), MediaSpeler::Speelt);
        if (uitgezet) {
            // On the menu this button switches the background player, unlike the button of the
            // same name on the timeline.
            QVERIFY(p.klik(QStringLiteral("cmdMediaPlayer")));
            QCOMPARE(p.mp1.playState(), MediaSpeler::Gestopt);
        }
        QVERIFY(p.klik(knop));
        // Leaving the menu stops the background music, also where it was already off, so it does
        // not sound through the composition.
        QCOMPARE(p.mp1.playState(), MediaSpeler::Gestopt);
        if (knop == QLatin1String("Command5")) {
            QVERIFY(p.klik(QStringLiteral("cmdTonen")));
            QCOMPARE(p.mp1.playState(), MediaSpeler::Gestopt);
        }
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmMenu4"));
        // The music plays again even in the rows where it had been switched off: coming back
        // starts it and does not restore the earlier state.
        QCOMPARE(p.mp1.playState(), MediaSpeler::Speelt);
        QCOMPARE(p.mp2.playState(), MediaSpeler::Gestopt);
        // "&Sluiten" on the menu leaves the music alone.
        p.stappen();
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        // The next menu opens before this one closes, so there is a screen throughout the change.
        QCOMPARE(stappen(p), QStringLiteral("open frmMenu; close frmMenu4"));
        QCOMPARE(p.mp1.playState(), MediaSpeler::Speelt);
    }

    // What cannot be read: the program goes on, what was read is shown, the child reads one
    // short sentence where the missing part would be, and standard error gets one line.
    void foutenTijdsbalk_data() {
        QTest::addColumn<QStringList>("regels"); // Data/Componist.txt; empty: no file
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QString>("titel");
        QTest::addColumn<bool>("prentFout");
        QTest::addColumn<bool>("prent"); // a picture is shown
        // Two lines are enough to make "3" a record past the end.
        const QStringList gewoon{stukregel(1), stukregel(2)};
        const QString geen = KlassiekScherm::geenStuk();
        QTest::newRow("no data file") << QStringList{} << "2"
                                      << "bestand niet te openen"
                                      << "" << geen << false << false;
        QTest::newRow("record past the end") << gewoon << "3"
                                             << "regel 3 ontbreekt"
                                             << "" << geen << false << false;
        // Four fields reach as far as the picture. Name and picture are therefore shown as usual,
        // and only the title is replaced by the sentence.
        QTest::newRow("too few fields")
            << QStringList{stukregel(1), "2|Kort|18e eeuw|" + prentpad} << "2"
            << "regel 2 heeft 4 velden"
            << "Kort" << geen << false << true;
        QTest::newRow("not a number") << gewoon << "twee"
                                      << "\"twee\" is geen getal"
                                      << "" << geen << false << false;
        QTest::newRow("unreadable picture")
            << QStringList{stukregel(1), "2|Naam|19e eeuw|Beeld3/kapot.gif|-|Titel"} << "2"
            << ""
            << "Naam"
            << "Titel" << true << false;
        // An empty picture field is not an error: no picture appears, and no sentence about one
        // either.
        QTest::newRow("no picture given")
            << QStringList{stukregel(1), "2|Naam|19e eeuw||-|Titel"} << "2"
            << ""
            << "Naam"
            << "Titel" << false << false;
    }
    void foutenTijdsbalk() {
        QFETCH(QStringList, regels);
        QFETCH(QString, nummer);
        QFETCH(QString, melding);
        QFETCH(QString, naam);
        QFETCH(QString, titel);
        QFETCH(bool, prentFout);
        QFETCH(bool, prent);
        if (regels.isEmpty())
            QFile::remove(QStringLiteral("Data/Componist.txt"));
        else
            QVERIFY(schrijfRegels(QStringLiteral("Data/Componist.txt"), regels));
        // Starts like a GIF file but holds no image data, so the picture exists and can be opened
        // but not decoded.
        QVERIFY(schrijf(QStringLiteral("Beeld3/kapot.gif"), "GIF89a, maar niet echt"));
        Testprogramma p;
        FrmKlassiek1* k1 = tijdsbalk(p, nummer);
        // Announced after the screen is open, because the timeline reads its record at "Tonen" and
        // not before. The message is plain text in this table, so it is escaped before it becomes
        // a pattern.
        if (!melding.isEmpty())
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QRegularExpression::escape(melding)));
        QVERIFY(p.klik(QStringLiteral("cmdTonen")));
        QCOMPARE(k1->lblNaam->text(), naam);
        QCOMPARE(k1->lblGeluid->text(), titel);
        QCOMPARE(k1->lblPrentFout->isVisible(), prentFout);
        if (prentFout)
            QCOMPARE(k1->lblPrentFout->text(), KlassiekScherm::geenPrent());
        QCOMPARE(!k1->imgComponist->beeld().isNull(), prent);
        // The rest of "Tonen" still ran, and the screen can be left as always.
        QVERIFY(!k1->cmdTonen->isVisible());
        // The player is started in each of these rows, also when the number or the record was no
        // use.
        QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmMenu4"));
    }

    void ontbrekendeMuziek() {
        // init() wrote this file just before the test and writes it again before the next one.
        QFile::remove(QStringLiteral("Geluid7/beethoven1.mid"));
        Testprogramma p;
        FrmKlassiek1* k1 = tijdsbalk(p, QStringLiteral("7"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "muziek niet gevonden: .*/Geluid7/beethoven1.mid")));
        QVERIFY(p.klik(QStringLiteral("cmdTonen")));
        // Handed to the player all the same; the child reads why it stays silent.
        QVERIFY(p.mp2.bestand().endsWith(QStringLiteral("/Geluid7/beethoven1.mid")));
        // The sentence comes first, then an empty line, then the whole biography, so the missing
        // sound does not cost the child the text.
        QVERIFY(k1->txtInfo->toPlainText().startsWith(KlassiekScherm::geenMuziek() + "\n\n"));
        QVERIFY(k1->txtInfo->toPlainText().endsWith(
            Levensloop::tekst(QStringLiteral("txt5")).replace(QStringLiteral("\r\n"), "\n")));
        QCOMPARE(k1->lblGeluid->text(), QStringLiteral("Titel 7"));
    }

    void foutenComponistscherm_data() {
        QTest::addColumn<QStringList>("regels"); // Data/Componist2.txt; empty: no file
        QTest::addColumn<QString>("melding");
        QTest::addColumn<QString>("naam");
        QTest::addColumn<QStringList>("titels");
        QTest::addColumn<QList<bool>>("kiesbaar");
        QTest::addColumn<QString>("keuze"); // lblKeuze when the screen opens
        const QString geen = KlassiekScherm::geenStukken();
        // The first title slot carries the sentence and the other four stay empty. None of the
        // five can be chosen, the sentence included.
        QTest::newRow("no data file") << QStringList{} << "bestand niet te openen"
                                      << "" << QStringList{geen, "", "", "", ""}
                                      << QList<bool>{false, false, false, false, false} << "";
        QTest::newRow("record past the end")
            << QStringList{componistregel(1)} << "regel 2 ontbreekt"
            << "" << QStringList{geen, "", "", "", ""}
            << QList<bool>{false, false, false, false, false} << "";
        QTest::newRow("only a name")
            << QStringList{componistregel(1), "2|Alleen naam"} << "regel 2 heeft 2 velden"
            << "Alleen naam" << QStringList{geen, "", "", "", ""}
            << QList<bool>{false, false, false, false, false} << "";
        // Nine fields give five titles and one number. "Een" has number 5 and can be chosen;
        // "Twee" and "Drie" are filled titles without a number, so they are disabled and the
        // sentence appears where the choice would be.
        QTest::newRow("numbers missing")
            << QStringList{componistregel(1), "2|Naam|x.gif|Een|Twee|Drie|0|0|5"}
            << "regel 2 heeft 9 velden"
            << "Naam" << QStringList{"Een", "Twee", "Drie", "0", "0"}
            << QList<bool>{true, false, false, false, false} << geen;
        // Ten fields give numbers to the first two titles. The missing three belong to slots with
        // "0", so the child misses nothing and no sentence appears, though the warning is still
        // logged.
        QTest::newRow("numbers of empty slots missing")
            << QStringList{componistregel(1), "2|Naam|x.gif|Een|Twee|0|0|0|5|6"}
            << "regel 2 heeft 10 velden"
            << "Naam" << QStringList{"Een", "Twee", "0", "0", "0"}
            << QList<bool>{true, true, false, false, false} << "";
    }
    void foutenComponistscherm() {
        QFETCH(QStringList, regels);
        QFETCH(QString, melding);
        QFETCH(QString, naam);
        QFETCH(QStringList, titels);
        QFETCH(QList<bool>, kiesbaar);
        QFETCH(QString, keuze);
        if (regels.isEmpty())
            QFile::remove(QStringLiteral("Data/Componist2.txt"));
        else
            QVERIFY(schrijfRegels(QStringLiteral("Data/Componist2.txt"), regels));
        Testprogramma p;
        // Announced before the screen opens, unlike in foutenTijdsbalk(), because the composer
        // screen reads its record while opening.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QRegularExpression::escape(melding)));
        FrmKlassiek2* k2 = componistscherm(p, QStringLiteral("2"));
        QVERIFY(k2);
        QCOMPARE(k2->lblNaam->text(), naam);
        for (int i = 0; i < 5; ++i) {
            // The text of a label is compared even where it is not shown, so an empty slot still
            // holds the "0" from the file.
            QCOMPARE(k2->lblGeluid[i]->text(), titels[i]);
            QCOMPARE(k2->lblGeluid[i]->isEnabled(), kiesbaar[i]);
        }
        QCOMPARE(k2->lblKeuze->isVisible(), !keuze.isEmpty());
        QCOMPARE(k2->lblKeuze->text(), keuze);
        QVERIFY(!k2->cmdLuisteren->isVisible());
        // Where the first title has its number, the way to the timeline must still work; both such
        // rows give slot 1 the number 5. Otherwise the screen must at least lead back to the menu.
        if (kiesbaar[0]) {
            QVERIFY(p.klik(QStringLiteral("lblGeluid1")));
            QVERIFY(p.klik(QStringLiteral("cmdLuisteren")));
            QCOMPARE(p.omgeving.sessie.lees(Sessie::txtComponist), QStringLiteral("5"));
        } else {
            QVERIFY(p.klik(QStringLiteral("cmdEinde")));
            QCOMPARE(p.getoond()->soort(), QStringLiteral("frmMenu4"));
        }
    }

    void onleesbarePrentComponistscherm() {
        QVERIFY(schrijf(QStringLiteral("Beeld3/kapot.gif"), "geen prent"));
        // The record itself is complete, so the picture is the only thing that goes wrong. Name
        // and titles must appear as usual, and the titles stay available.
        QVERIFY(
            schrijfRegels(QStringLiteral("Data/Componist2.txt"),
                          {QStringLiteral("1|Naam|Beeld3/kapot.gif|Een|Twee|0|0|0|3|4|0|0|0")}));
        Testprogramma p;
        FrmKlassiek2* k2 = componistscherm(p, QStringLiteral("1"));
        QVERIFY(k2->imgComponist->beeld().isNull());
        QVERIFY(k2->lblPrentFout->isVisible());
        QCOMPARE(k2->lblPrentFout->text(), KlassiekScherm::geenPrent());
        QCOMPARE(k2->lblNaam->text(), QStringLiteral("Naam"));
        QCOMPARE(k2->lblGeluid[1]->text(), QStringLiteral("Twee"));
        QVERIFY(k2->lblGeluid[1]->isEnabled());
    }
};

// Real widgets need a QApplication, which this macro makes; the macro in the test of the data
// layer gives none.
QTEST_MAIN(TestSchermen)
#include "tst_klassiekschermen.moc"
