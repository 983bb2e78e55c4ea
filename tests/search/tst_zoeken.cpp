// The two search screens: the prefix search of the combo box, the searching and result
// states, the first-edition message, "&VERDER", the help screen's return, faulty data files.
#include "search/Lijst1.h"
#include "search/Zoeklijst.h"
#include "search/ui/FrmZoek.h"
#include "search/ui/ZoekCombo.h"
#include "songs/Liedjescatalogus.h"
#include "tests/support/Bestanden.h"
#include "tests/support/Testprogramma.h"
#include "tests/support/Toegang.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace tralalino;
using namespace tralalino::test;

namespace {

// A working directory with Data/<name> written as the program's data files are: Windows-1252,
// CR LF line ends.
struct Werkmap {
    // Destruction order matters here: the destructor body first puts the old working directory
    // back, and only then does QTemporaryDir remove its folder, which some platforms refuse while
    // a process still stands in it.
    QTemporaryDir map;
    // Filled while the members are initialised, so before the constructor body moves to the new
    // directory; taken later it would hold the temporary path itself.
    QString vorige = QDir::currentPath();
    Werkmap() {
        QDir(map.path()).mkdir(QStringLiteral("Data"));
        QDir::setCurrent(map.path());
    }
    ~Werkmap() { QDir::setCurrent(vorige); }
    // Hands back a bool instead of checking it here, because QVERIFY only returns from the
    // function it stands in; the test itself has to stop.
    [[nodiscard]] bool schrijf(const QString& naam, const QStringList& regels) const {
        return schrijfRegels(map.filePath(QStringLiteral("Data/") + naam), regels);
    }
    // For content that the line writer could not produce, such as undefined bytes. The test::
    // prefix is needed because the member schrijf hides the free function of that name.
    [[nodiscard]] bool schrijfBytes(const QString& naam, const QByteArray& bytes) const {
        return test::schrijf(map.filePath(QStringLiteral("Data/") + naam), bytes);
    }
};

// Title, part, list number and four ja/neen fields, split by '|'. Tests address the rows by index:
// 0 is a plain hit, 1 has a first-edition number, 3 holds a "?", 5 has no part. Inserting or
// moving a row shifts those numbers in several tests.
const QStringList liedjes = {
    "Antoinette heeft de bal.|feest en spel : Allerlei spelen 2|16|ja|ja|neen|ja",
    "Altijd is Kortjakje ziek|Tralalino 1 : kinderliedjes 1|5|ja|neen|ja|neen",
    "Een dikke vlieg.|feest en spel : Allerlei spelen 2|16|neen|neen|ja|neen",
    "Één jarig|feest en spel : Allerlei feesten|14|ja|?|ja|ja",
    "Jingle bells.|Sint en kerst : Kerstmis|13|neen|neen|ja|neen",
    "Onbekend liedje||12|ja|ja|ja|ja",
    "Op de hoge, hoge daken.|Sint en kerst : Sinterklaas 2|11|ja|neen|ja|neen",
    "Vreemd nummer|ergens|42|ja|ja|ja|ja",
};

// True only when the child exists and is really on view: isVisible also needs every parent to be
// shown, so the screen must be open before this is asked.
bool zichtbaar(Scherm* s, const char* naam) {
    auto* w = s->findChild<QWidget*>(QLatin1String(naam));
    return w && w->isVisible();
}

} // namespace

// Each test builds its own Werkmap and Testprogramma, so none leans on the outcome of another. The
// Werkmap is declared first and therefore outlives the program that reads from it. A slot ending
// in _data supplies the rows for the slot of the same name without that ending.
class TstZoeken : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this once before the other slots; the tests then open screens by name through
    // Testprogramma.
    void initTestCase() { registreerAlleSchermen(); }

    void beginletters_data() {
        QTest::addColumn<QString>("getikt");
        QTest::addColumn<int>("gevonden");
        // Rows 0 and 1 both begin with an "a"; the lowest index must win.
        QTest::newRow("lower case finds capital") << "a" << 0;
        QTest::newRow("two letters") << "al" << 1;
        QTest::newRow("e finds É") << "e" << 2;
        // Accents count for nothing on either side: "éé" already matches row 2, "Een dikke
        // vlieg.", and so stops before "Één jarig" in row 3.
        QTest::newRow("accent typed") << "éé" << 2;
        // Row 2 agrees up to the space and then has a "d" instead of the "j", so the search has to
        // go on to row 3.
        QTest::newRow("accents on both sides") << "één j" << 3;
        QTest::newRow("capital typed") << "JI" << 4;
        QTest::newRow("no match") << "x" << -1;
        // Every text begins with the empty text, so without a case of its own this would give row
        // 0.
        QTest::newRow("empty") << "" << -1;
        // The title must begin with what is typed, not the other way round: row 0 is used up
        // before the typed text ends, and that is no match.
        QTest::newRow("longer than any title") << "antoinette heeft de bal. en meer" << -1;
    }
    void beginletters() {
        QFETCH(QString, getikt);
        QFETCH(int, gevonden);
        QStringList titels;
        for (const QString& r : liedjes)
            titels << r.section(u'|', 0, 0);
        QCOMPARE(eersteMetBegin(titels, getikt), gevonden);
    }

    // Typing selects and scrolls without choosing; keys and clicks choose.
    void comboBox() {
        ZoekCombo combo;
        // Small on purpose: 41 titles cannot fit in this height, so the scrolling checks below
        // have something to measure.
        combo.resize(300, 120);
        QStringList titels;
        // Gives "Titel 00" to "Titel 39" in rows 0 to 39, which puts "Zomer" in row 40, the last
        // one.
        for (int i = 0; i < 40; ++i)
            titels << QStringLiteral("Titel %1").arg(i, 2, 10, QChar(u'0'));
        titels << QStringLiteral("Zomer");
        combo.zetTitels(titels);
        combo.show();
        QList<int> gekozen;
        int veranderd = 0;
        connect(&combo, &ZoekCombo::gekozen, [&](int i) { gekozen << i; });
        connect(&combo, &ZoekCombo::veranderd, [&] { ++veranderd; });

        QTest::keyClicks(combo.regel(), QStringLiteral("zo"));
        QCOMPARE(combo.geselecteerd(), 40);
        // The found title should come to the top, but a last row cannot rise that far once the
        // list is at its end; the bar standing at its maximum is then just as good.
        QVERIFY(combo.lijst()->visualItemRect(combo.lijst()->item(40)).top() <= 2 ||
                combo.lijst()->verticalScrollBar()->value() ==
                    combo.lijst()->verticalScrollBar()->maximum());
        QVERIFY(gekozen.isEmpty());
        // One signal for each letter typed, "z" and "o"; the selection that follows from them adds
        // none.
        QCOMPARE(veranderd, 2);

        // The line now reads "zox", which fits no title: the selection is dropped and the list
        // goes back to its top, rather than staying at the last hit.
        QTest::keyClicks(combo.regel(), QStringLiteral("x"));
        QCOMPARE(combo.geselecteerd(), -1);
        QCOMPARE(combo.bovenste(), 0);

        QTest::keyClick(combo.regel(), Qt::Key_Down); // from nothing: the first title
        QCOMPARE(gekozen, QList<int>{0});
        QCOMPARE(combo.tekst(), QStringLiteral("Titel 00"));
        QTest::keyClick(combo.regel(), Qt::Key_Down);
        QTest::keyClick(combo.regel(), Qt::Key_PageDown);
        // Down has brought the choice to row 1; a page must move it by more than a single row.
        QVERIFY(gekozen.last() > 2);
        QTest::keyClick(combo.regel(), Qt::Key_Up);
        // Down, Down, PageDown and Up: each key chose exactly once.
        QCOMPARE(gekozen.size(), 4);
        QCOMPARE(veranderd, 3); // choosing is no change

        // The top row is certain to be on view, whereas the rectangle of a row that is scrolled
        // away lies outside the viewport and the click would miss.
        const QRect vak = combo.lijst()->visualItemRect(combo.lijst()->item(combo.bovenste()));
        // Mouse events of an item view go to its viewport; sent to the list widget itself they
        // would not reach a row.
        QTest::mouseClick(combo.lijst()->viewport(), Qt::LeftButton, {}, vak.center());
        QCOMPARE(gekozen.last(), combo.bovenste());

        QTest::keyClick(combo.regel(), Qt::Key_Escape);
        QVERIFY(combo.tekst().isEmpty());
        // Emptying the line with Escape does count as a change, unlike choosing: z, o, x and now
        // this one.
        QCOMPARE(veranderd, 4);
    }

    // Searching -> result -> searching again, with the ja/neen colours carried over.
    void toestanden() {
        Werkmap w;
        // The list is read when the screen opens, so the file has to be there before p.open.
        QVERIFY(w.schrijf(QStringLiteral("Lijst1.txt"), liedjes));
        Testprogramma p;
        p.start();
        auto* zoek = qobject_cast<FrmZoek*>(p.open(QStringLiteral("frmLijst1")));
        QVERIFY(zoek);
        // Rows without a part or with an unknown number are listed as well; what is wrong with
        // them only shows once they are chosen.
        QCOMPARE(zoek->cboZoek->lijst()->count(), liedjes.size());
        QVERIFY(zichtbaar(zoek, "Image1") && zichtbaar(zoek, "Image2"));
        QVERIFY(!zichtbaar(zoek, "txtZoek1") && !zichtbaar(zoek, "cmdZoek"));
        // Disabled as well as hidden while there is no result to go on to.
        QVERIFY(!zoek->cmdZoek->isEnabled());

        zoek->cboZoek->kies(0);
        for (const char* naam :
             {"lblZoek5", "lblZoek6", "lblZoek7", "lblZoek8", "lblZoek9", "lblZoek10", "lblZoek",
              "lblZoek2", "txtZoek1", "txtZoek2", "txtZoek3", "txtZoek4", "txtZoek5", "cmdZoek"})
            QVERIFY2(zichtbaar(zoek, naam), naam);
        QVERIFY(!zichtbaar(zoek, "Image1") && !zichtbaar(zoek, "Image2"));
        QCOMPARE(p.control<QLineEdit>(QStringLiteral("txtZoek1"))->text(),
                 QStringLiteral("feest en spel : Allerlei spelen 2"));
        // The third field of the row, kept as text; the button's way on depends on it.
        QCOMPARE(zoek->txtLijst, QStringLiteral("16"));
        // Reads the palette anew at each call, so the same lambda serves again after another title
        // is chosen.
        auto kleur = [&](const char* naam) {
            return p.control<QLineEdit>(QLatin1String(naam))->palette().color(QPalette::Text);
        };
        // txtZoek2 to txtZoek5 show the last four fields. Row 0 ends in ja, ja, neen, ja, so
        // txtZoek3 gives the colour for "ja" and txtZoek4 the one for "neen".
        QCOMPARE(kleur("txtZoek3"), vb(0x00800000));
        QCOMPARE(kleur("txtZoek4"), vb(0x008080FF));

        // "?" keeps the colour that "ja" gave.
        zoek->cboZoek->kies(3);
        QCOMPARE(p.control<QLineEdit>(QStringLiteral("txtZoek3"))->text(), QStringLiteral("?"));
        QCOMPARE(kleur("txtZoek3"), vb(0x00800000));
        QVERIFY(p.berichten.isEmpty());

        zoek->cboZoek->regel()->selectAll(); // the child types over the chosen title
        QTest::keyClicks(zoek->cboZoek->regel(), QStringLiteral("o"));
        QVERIFY(!zichtbaar(zoek, "txtZoek1") && !zichtbaar(zoek, "cmdZoek"));
        QVERIFY(zichtbaar(zoek, "Image1") && zichtbaar(zoek, "Image2"));
        // The old result is wiped, not just hidden.
        QVERIFY(p.control<QLineEdit>(QStringLiteral("txtZoek1"))->text().isEmpty());
        QCOMPARE(zoek->cboZoek->geselecteerd(), 5); // "Onbekend liedje", not chosen
    }

    void sorryEnEersteEditie() {
        Werkmap w;
        QVERIFY(w.schrijf(QStringLiteral("Lijst1.txt"), liedjes));
        Testprogramma p;
        p.start();
        auto* zoek = qobject_cast<FrmZoek*>(p.open(QStringLiteral("frmLijst1")));

        // An empty part: the sorry message, the line emptied, the panel hidden again.
        QTest::keyClicks(zoek->cboZoek->regel(), QStringLiteral("on"));
        zoek->cboZoek->kies(5);
        QCOMPARE(p.berichten.size(), 1);
        QVERIFY(p.berichten[0].contains(QLatin1String(
            "Sorry vriendje !  Er is blijkbaar iets niet in orde ! Klik even op de knop 'HELP MIJ' "
            "om te kijken wat het probleem kan zijn ! ")));
        QVERIFY(zoek->cboZoek->tekst().isEmpty());
        QVERIFY(!zichtbaar(zoek, "txtZoek1"));

        // A first-edition song: its panel without the way on, and the message.
        p.berichten.clear();
        zoek->cboZoek->kies(1);
        // Row 1 has number 5: its details are worth showing, but there is no list to go to, so
        // only the labels and button of the way on stay away.
        QVERIFY(zichtbaar(zoek, "txtZoek1") && zichtbaar(zoek, "txtZoek5"));
        QVERIFY(!zichtbaar(zoek, "lblZoek") && !zichtbaar(zoek, "lblZoek2") &&
                !zichtbaar(zoek, "cmdZoek"));
        QCOMPARE(p.berichten.size(), 1);
        QVERIFY(p.berichten[0].startsWith(
            QLatin1String("Sorry ! Een ander programma nodig. Lees even !|Hiervoor moet je naar "
                          "het programma Tralalino 1.")));
    }

    void eersteEditieNummers() {
        // Runs past both ends to catch a shifted border: 0 and 21 to 25 must be refused, and so
        // must 10 to 16, the gap between the two ranges.
        for (int n = 0; n <= 25; ++n) {
            const bool verwacht = (n >= 1 && n <= 9) || (n >= 17 && n <= 20);
            QCOMPARE(isEersteEditie(QString::number(n)), verwacht);
        }
        // The number is compared as text, so "05" is not taken for 5.
        QVERIFY(!isEersteEditie(QStringLiteral("05")));
        QVERIFY(!isEersteEditie(QString()));
    }

    void verder_data() {
        QTest::addColumn<QString>("nummer");
        QTest::addColumn<QString>("lijst");
        // The expected screen comes from the catalogue rather than from a written-out name, so the
        // test holds the search screen and the catalogue to the same answer.
        for (const char* n : {"10", "11", "12", "13", "14", "15", "16"})
            QTest::newRow(n) << n << Liedjescatalogus::lijstschermMetNummer(QLatin1String(n));
        // 42 is neither a first-edition number nor that of a list; the empty name tells the test
        // to expect no step at all.
        QTest::newRow("42 does nothing") << "42"
                                         << "";
    }
    void verder() {
        QFETCH(QString, nummer);
        QFETCH(QString, lijst);
        Werkmap w;
        QVERIFY(w.schrijf(QStringLiteral("Lijst1.txt"),
                          {QStringLiteral("Een liedje|Een deel|%1|ja|ja|ja|ja").arg(nummer)}));
        Testprogramma p;
        p.start();
        auto* zoek = qobject_cast<FrmZoek*>(p.open(QStringLiteral("frmLijst1")));
        zoek->cboZoek->kies(0);
        // Reading the steps also empties them; this throws away those of opening and choosing, so
        // that only the click is left to compare.
        p.stappen();
        QVERIFY(p.klik(QStringLiteral("cmdZoek")));
        if (lijst.isEmpty()) {
            QVERIFY(p.stappen().isEmpty());
            QCOMPARE(p.getoond(), zoek);
            return;
        }
        // The new screen opens before the old one closes. After this zoek belongs to a closed
        // screen and is no longer used.
        QCOMPARE(p.stappen(),
                 (QStringList{QStringLiteral("open ") + lijst, QStringLiteral("close frmLijst1")}));
        QCOMPARE(p.getoond()->soort(), lijst);
    }

    // The help screen brings back the search screen exactly as it was left.
    void hulpTerug_data() {
        QTest::addColumn<QString>("scherm");
        QTest::newRow("songs") << "frmLijst1";
        QTest::newRow("classical") << "frmLijst2";
    }
    void hulpTerug() {
        QFETCH(QString, scherm);
        Werkmap w;
        QVERIFY(w.schrijf(QStringLiteral("Lijst1.txt"), liedjes));
        // Both files are written for either row, so the same body can open whichever screen it is
        // given.
        QVERIFY(
            w.schrijf(QStringLiteral("Lijst2.txt"),
                      {QStringLiteral("Boléro|Ravel"), QStringLiteral("Voor Elise|v. Beethoven")}));
        Testprogramma p;
        p.start();
        auto* zoek = qobject_cast<FrmZoek*>(p.open(scherm));
        // Focus is only really given inside an active window; without this the focus checks
        // further down would have nothing to go by.
        QVERIFY(maakActief(zoek));
        zoek->cboZoek->kies(0);
        const QString regel = zoek->cboZoek->tekst();
        p.stappen();
        // A click with the mouse gives the button the focus.
        p.control(QStringLiteral("cmdHelp"))->setFocus(Qt::MouseFocusReason);
        QVERIFY(p.klik(QStringLiteral("cmdHelp")));
        const QString code = scherm == QLatin1String("frmLijst1") ? "1" : "2";
        // txtHelp is set before frmHelp opens, so the new screen can find it there. The search
        // screen is hidden, not closed, which keeps its state and keeps the zoek pointer usable.
        QCOMPARE(p.stappen().join(QStringLiteral("; ")),
                 QStringLiteral("txtHelp = %1; open frmHelp; hide %2").arg(code, scherm));
        // Typed now so that the second visit can show that these words were not kept.
        QTest::keyClicks(p.control(QStringLiteral("Text1")), QStringLiteral("typen mag"));
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        QCOMPARE(p.stappen().join(QStringLiteral("; ")),
                 QStringLiteral("show %1; close frmHelp").arg(scherm));
        QCOMPARE(p.getoond(), zoek);
        QCOMPARE(zoek->cboZoek->tekst(), regel);
        QCOMPARE(zoek->cboZoek->geselecteerd(), 0);
        QVERIFY(zichtbaar(zoek, "txtZoek1") && zichtbaar(zoek, "cmdZoek"));
        // The arrow keys that the help speaks of work at once: the focus is in the search line.
        QWidget* focus = p.schermen->venster()->focusWidget();
        QCOMPARE(focus, zoek->cboZoek->regel());
        QTest::keyClick(focus, Qt::Key_Down);
        QCOMPARE(zoek->cboZoek->geselecteerd(), 1);
        // The next help screen shows its stored text again.
        p.control(QStringLiteral("cmdHelp"))->setFocus(Qt::MouseFocusReason);
        QVERIFY(p.klik(QStringLiteral("cmdHelp")));
        QVERIFY(!p.control<QPlainTextEdit>(QStringLiteral("Text1"))
                     ->toPlainText()
                     .contains(QLatin1String("typen mag")));
        // Back again, the whole title is selected: the first letter typed starts a new search
        // instead of standing in front of the old title.
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        QLineEdit* regelVak = zoek->cboZoek->regel();
        QCOMPARE(metFocus(zoek), regelVak);
        QCOMPARE(regelVak->selectedText(), zoek->cboZoek->tekst());
        // The cursor stands at the front although everything is selected, so a title too long for
        // the line shows its beginning.
        QCOMPARE(regelVak->cursorPosition(), 0);
        QTest::keyClick(regelVak, Qt::Key_O);
        QCOMPARE(zoek->cboZoek->tekst(), QStringLiteral("o"));
    }

    // Without a mouse: Tab reaches the search line, the list, the result's button and the
    // bottom buttons in screen order; the arrow keys choose a title; Return presses a button.
    void toetsenbord_data() {
        QTest::addColumn<QString>("scherm");
        // The buttons that follow the list in Tab order; the song screen has cmdZoek2 in addition.
        QTest::addColumn<QStringList>("rest");
        QTest::newRow("songs") << "frmLijst1"
                               << QStringList{"cmdZoek2", "cmdMediaPlayer", "cmdHelp", "cmdEinde"};
        QTest::newRow("classical")
            << "frmLijst2" << QStringList{"cmdMediaPlayer", "cmdHelp", "cmdEinde"};
    }
    void toetsenbord() {
        QFETCH(QString, scherm);
        QFETCH(QStringList, rest);
        Werkmap w;
        QVERIFY(w.schrijf(QStringLiteral("Lijst1.txt"),
                          {QStringLiteral("Een liedje|Sint en kerst : Kerstmis|13|ja|ja|ja|ja")}));
        QVERIFY(w.schrijf(QStringLiteral("Lijst2.txt"), {QStringLiteral("Boléro|Ravel")}));
        Testprogramma p;
        p.start();
        auto* zoek = qobject_cast<FrmZoek*>(p.open(scherm));
        QVERIFY(maakActief(zoek));
        const QStringList kop = {"zoekregel", "titels"};
        // Nothing is chosen yet, so cmdZoek is hidden and Tab passes it by.
        QCOMPARE(tabRonde(zoek), kop + rest);
        zoek->cboZoek->lijst()->setFocus(Qt::TabFocusReason);
        QTest::keyClick(zoek->cboZoek->lijst(), Qt::Key_Down);
        QCOMPARE(zoek->cboZoek->geselecteerd(), 0);
        QVERIFY(zichtbaar(zoek, "txtZoek1"));
        // With a result on view the button joins the round between the list and the bottom
        // buttons, not at the end.
        QCOMPARE(tabRonde(zoek), (kop + QStringList{"cmdZoek"} + rest));
        zoek->cmdZoek->setFocus(Qt::TabFocusReason);
        QTest::keyClick(zoek->cmdZoek, Qt::Key_Return);
        // Number 13 decides the song screen's goal; the classical screen goes to frmMenu4.
        QCOMPARE(p.getoond()->soort(), scherm == u"frmLijst1" ? QStringLiteral("frmSintkerst4")
                                                              : QStringLiteral("frmMenu4"));
    }

    // Long titles are shown whole, over more lines, on both search screens; a chosen title
    // shows its beginning in the search line.
    void heleTitels_data() {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("regel");
        const QString lang = QStringLiteral(
            "Symfonie nr. 9 in e klein, Uit de Nieuwe Wereld, tweede deel: Largo, voor orkest");
        QTest::newRow("songs") << "frmLijst1" << lang + "|Sint en kerst : Kerstmis|13|ja|ja|ja|ja";
        QTest::newRow("classical") << "frmLijst2" << lang + "|Dvorak";
    }
    void heleTitels() {
        QFETCH(QString, scherm);
        QFETCH(QString, regel);
        const QString titel = regel.section(u'|', 0, 0);
        Werkmap w;
        QVERIFY(w.schrijf(scherm == QLatin1String("frmLijst1") ? QStringLiteral("Lijst1.txt")
                                                               : QStringLiteral("Lijst2.txt"),
                          {QStringLiteral("Boléro|Ravel|13|ja|ja|ja|ja"), regel}));
        Testprogramma p;
        p.start();
        auto* zoek = qobject_cast<FrmZoek*>(p.open(scherm));
        // A fixed size makes the widths below repeatable; herschik lays the screen out for it, and
        // the pending events must be handled before row rectangles are read.
        zoek->resize(1024, 768);
        zoek->herschik();
        QListWidget* lijst = zoek->cboZoek->lijst();
        QCoreApplication::processEvents();
        QCOMPARE(lijst->textElideMode(), Qt::ElideNone);
        const QFontMetrics fm(lijst->font());
        const QRect rij = lijst->visualItemRect(lijst->item(1));
        // Guards the test itself: if the title fitted on one line, the wrapping checks would prove
        // nothing.
        QVERIFY(fm.horizontalAdvance(titel) > rij.width()); // one line would not do
        // Measures the wrapped text in the width of the viewport less 8 pixels; the height of 1 <<
        // 20 is there only to be no limit.
        const QRect nodig = fm.boundingRect(QRect(0, 0, lijst->viewport()->width() - 8, 1 << 20),
                                            Qt::TextWordWrap, titel);
        // More than one line is needed, and the row must be tall enough for all of them.
        QVERIFY2(nodig.height() > fm.height() && nodig.height() <= rij.height(),
                 qPrintable(QStringLiteral("%1 px for the text, %2 px for the row")
                                .arg(nodig.height())
                                .arg(rij.height())));
        zoek->cboZoek->kies(1);
        QLineEdit* zoekregel = zoek->cboZoek->regel();
        QVERIFY(zoekregel->fontMetrics().horizontalAdvance(titel) > zoekregel->width());
        QCOMPARE(zoekregel->cursorPosition(), 0);
        QCOMPARE(zoekregel->selectedText(), titel);
    }

    void klassiekeZoeker() {
        Werkmap w;
        QVERIFY(w.schrijf(QStringLiteral("Lijst2.txt"),
                          {QStringLiteral("Boléro|Ravel"), QStringLiteral("Zonder componist|")}));
        Testprogramma p;
        p.start();
        auto* zoek = qobject_cast<FrmZoek*>(p.open(QStringLiteral("frmLijst2")));
        zoek->cboZoek->kies(0);
        QCOMPARE(p.control<QLineEdit>(QStringLiteral("txtZoek1"))->text(), QStringLiteral("Ravel"));
        for (const char* naam : {"lblZoek", "lblZoek2", "lblZoek3", "lblZoek4", "cmdZoek"})
            QVERIFY2(zichtbaar(zoek, naam), naam);
        QVERIFY(!zichtbaar(zoek, "Image1"));
        QVERIFY(zichtbaar(zoek, "Image2")); // the books stay
        // An empty composer is treated as an empty part is on the song screen: one message and no
        // panel.
        zoek->cboZoek->kies(1);
        QCOMPARE(p.berichten.size(), 1);
        QVERIFY(!zichtbaar(zoek, "txtZoek1"));
        if (Schermen::isGeregistreerd(QStringLiteral("frmMenu4"))) {
            // Chosen again straight after the refused title, so this also shows that the screen
            // recovers from it.
            zoek->cboZoek->kies(0);
            p.stappen();
            QVERIFY(p.klik(QStringLiteral("cmdZoek")));
            QCOMPARE(p.stappen().join(QStringLiteral("; ")),
                     QStringLiteral("open frmMenu4; close frmLijst2"));
        }
    }

    // Faulty search files leave a usable screen.
    void fouteBestanden() {
        // Data exists but is left empty, so the first opening meets a missing file.
        Werkmap w;
        Testprogramma p;
        p.start();
        // Missing: an empty list.
        auto* zoek = qobject_cast<FrmZoek*>(p.open(QStringLiteral("frmLijst1")));
        QCOMPARE(zoek->cboZoek->lijst()->count(), 0);
        // No check follows these keys: the point is that typing and Down on an empty list do no
        // harm.
        QTest::keyClicks(zoek->cboZoek->regel(), QStringLiteral("a"));
        QTest::keyClick(zoek->cboZoek->regel(), Qt::Key_Down);

        // Short lines, bytes that are no text, a very long line.
        QByteArray bytes = "Kort|deel|13\r\nNiets\r\nRaar \x81\x8d\xff|deel|14|ja|ja|ja|ja\r\n";
        bytes += QByteArray(200000, 'x') + "|lang|10|ja|ja|ja|ja\r\n";
        QVERIFY(w.schrijfBytes(QStringLiteral("Lijst1.txt"), bytes));
        // Opened anew because the first screen read its list before the file existed; zoek has to
        // point to this one from here on.
        zoek = qobject_cast<FrmZoek*>(p.open(QStringLiteral("frmLijst1")));
        QCOMPARE(zoek->cboZoek->lijst()->count(), 4);
        zoek->cboZoek->kies(0);
        QCOMPARE(zoek->txtLijst, QStringLiteral("13"));
        // Fields that the line lacks read as empty text.
        QVERIFY(p.control<QLineEdit>(QStringLiteral("txtZoek2"))->text().isEmpty());
        p.berichten.clear();
        zoek->cboZoek->kies(1); // no part: the sorry message
        QCOMPARE(p.berichten.size(), 1);
        // After the refused row the screen must still work, even with a title of 200000
        // characters.
        zoek->cboZoek->kies(3);
        QCOMPARE(zoek->txtLijst, QStringLiteral("10"));
    }

    // The data files that the build puts beside the program agree with the catalogues: the
    // song list line for line, the classical list title for title with Componist.txt.
    void gebouwdeBestanden() {
        // The folder of the built program comes from the environment, not from a Werkmap: this
        // test reads the real files.
        const QString data =
            qEnvironmentVariable("TRALALINO_PROGRAMMAMAP") + QStringLiteral("/Data/");
        const Zoeklijst lijst1 = Zoeklijst::lees(data + QStringLiteral("Lijst1.txt"), 7);
        QStringList regels;
        for (const QStringList& r : lijst1.regels)
            regels << r.join(u'|');
        // Order counts here: the lines must agree one by one.
        QCOMPARE(regels, lijst1Regels());

        const Zoeklijst lijst2 = Zoeklijst::lees(data + QStringLiteral("Lijst2.txt"), 2);
        const Zoeklijst componisten = Zoeklijst::lees(data + QStringLiteral("Componist.txt"), 6);
        // Checked before the loop, since a failing QCOMPARE leaves the test and so keeps the
        // indices 0 to 96 within both lists.
        QCOMPARE(int(lijst2.regels.size()), 97);
        QCOMPARE(int(componisten.regels.size()), 97);
        QStringList uitLijst2, uitComponist;
        for (int i = 0; i < 97; ++i) {
            // Rows count from 0 but fields from 1. Title and composer are fields 1 and 2 here, and
            // fields 6 and 2 in Componist.txt.
            uitLijst2 << lijst2.veld(i, 1) + u'|' + lijst2.veld(i, 2);
            uitComponist << componisten.veld(i, 6) + u'|' + componisten.veld(i, 2);
        }
        // The two files need not share an order, so both are sorted; a title missing or doubled on
        // one side still shows as a difference.
        uitLijst2.sort();
        uitComponist.sort();
        QCOMPARE(uitLijst2, uitComponist);
    }

    // Lijst1.txt tells the truth about the seven searchable lists.
    void lijst1VolgtCatalogus() {
        // Taken from the catalogue and not from disk; gebouwdeBestanden ties the built file to
        // these same lines.
        const QStringList regels = lijst1Regels();
        int dezeEditie = 0;
        for (const QString& regel : regels) {
            const QStringList v = regel.split(u'|');
            // split keeps empty parts, so a missing field and a '|' too many both show up in this
            // count.
            QCOMPARE(v.size(), 7);
            QVERIFY(!v[0].isEmpty() && !v[1].isEmpty());
            // The "?" that the screen puts up with is not allowed in the real list.
            for (int i = 3; i < 7; ++i)
                QVERIFY(v[i] == QLatin1String("ja") || v[i] == QLatin1String("neen"));
            // Each number must lead somewhere: to a list screen of this edition or to the
            // first-edition message. A number that does neither, like 42 above, fails here.
            if (!Liedjescatalogus::lijstschermMetNummer(v[2]).isEmpty())
                ++dezeEditie;
            else
                QVERIFY(isEersteEditie(v[2]));
        }
        // A fixed total, so it must be changed along with the catalogue when songs are added or
        // removed.
        QCOMPARE(dezeEditie, 70);
        // A direct-play Christmas song: music only; a listening song: what its record holds.
        QVERIFY(regels.contains(QStringLiteral(
            "Stille nacht, heilige nacht.|Sint en kerst : Kerstmis|13|neen|neen|ja|neen")));
        QVERIFY(regels.contains(QStringLiteral(
            "Zoetjes gaan de paardenvoetjes.|Sint en kerst : Sinterklaas 1|10|ja|ja|ja|ja")));
        QVERIFY(regels.contains(
            QStringLiteral("Bim bam beieren.|feest en spel : Allerlei feesten|14|ja|ja|neen|ja")));
    }
};

// Q_OBJECT stands in a .cpp and not in a header, so the moc output has to be included below, after
// the class is complete.
QTEST_MAIN(TstZoeken)
#include "tst_zoeken.moc"
