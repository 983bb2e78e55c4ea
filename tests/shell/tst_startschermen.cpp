// The start, welcome and closing screens and the menus as a child meets them, the look at
// several screen sizes, and what screen readers find.
#include "shell/screens/FrmStart.h"
#include "shell/ui/Prent.h"
#include "songs/ui/Titellabel.h"
#include "tests/support/Testprogramma.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace tralalino;

namespace {
// Dereferences the control without a null check, so the screen with txtNaam must be up: both
// callers first compare getoond() with the start screen.
QString naamVak(Testprogramma& p) {
    return p.control<QLineEdit>(QStringLiteral("txtNaam"))->text();
}

// An empty label fits anywhere.
bool tekstPast(const QLabel* l) {
    // The text is wrapped at the width of the label's contents, so a longer text grows downwards;
    // the width goes over only when a piece that cannot be broken is wider than the box.
    const QRect vak = l->contentsRect();
    const QRect nodig =
        l->fontMetrics().boundingRect(vak, int(l->alignment()) | Qt::TextWordWrap, l->text());
    // One pixel of slack in each direction absorbs rounding: in a box 100 wide, a text that needs
    // 101 passes and one that needs 102 fails.
    return l->text().isEmpty() ||
           (nodig.width() <= vak.width() + 1 && nodig.height() <= vak.height() + 1);
}
} // namespace

// Qt Test runs each private slot as a test, once per row where a slot of the same name with _data
// fills a table. A test that needs the program builds its own Testprogramma, so typed names,
// answers and players do not carry over through it.
class TstStartschermen : public QObject {
    Q_OBJECT
private slots:
    void achtergrondmuziekStartMetStartscherm() {
        Testprogramma p;
        // Opens the screen directly instead of through p.start(), so the music checked below must
        // come from opening it.
        p.schermen->OpenScherm(QStringLiteral("frmStart"), false); // as the intro does
        QCOMPARE(p.mp1.playState(), MediaSpeler::Speelt);
        QVERIFY(p.mp1.bestand().endsWith(QLatin1String("/Geluid/universe.mid")));
        QCOMPARE(p.mp2.playState(), MediaSpeler::Gestopt);
    }

    void naamHoogstens15Tekens() {
        Testprogramma p;
        p.start();
        auto* naam = p.control<QLineEdit>(QStringLiteral("txtNaam"));
        // Types 19 characters: the 14 of the first name, the hyphen as the fifteenth, and four
        // more that must be dropped.
        QTest::keyClicks(naam, QStringLiteral("Maximiliaantje-Anna"));
        QCOMPARE(naam->text(), QStringLiteral("Maximiliaantje-"));
        // The session must hold the same shortened text as the field, not the full text that was
        // typed.
        QCOMPARE(p.omgeving.sessie.lees(Sessie::txtNaam), QStringLiteral("Maximiliaantje-"));
    }

    // The name is still there after each of the three returns to the start screen.
    void naamBlijftBijTerugkeer_data() {
        QTest::addColumn<QStringList>("weg");
        // Each row lists the buttons in the order they are clicked: the first leaves the start
        // screen, the second comes back to it.
        QTest::newRow("main menu") << QStringList{"cmdMenu1", "cmdEinde"};
        QTest::newRow("agreement") << QStringList{"cmdPavoli", "cmdSluit"};
        QTest::newRow("information") << QStringList{"cmdInfo", "cmdEinde"};
    }
    void naamBlijftBijTerugkeer() {
        QFETCH(QStringList, weg);
        Testprogramma p;
        Scherm* start = p.start();
        QTest::keyClicks(p.control(QStringLiteral("txtNaam")), QStringLiteral("Anna"));
        for (const QString& knop : weg)
            QVERIFY(p.klik(knop));
        // Compares pointers, so the very same screen object has to return; a newly built frmStart
        // would fail here even with the right name in it.
        QCOMPARE(p.getoond(), start);
        QCOMPARE(naamVak(p), QStringLiteral("Anna"));
    }

    void stoppen_data() {
        QTest::addColumn<QString>("naam");
        QTest::addColumn<bool>("antwoord");
        QTest::addColumn<QString>("bedankt");
        // The expected thanks is left blank because a "no" returns from the test before that
        // column is compared.
        QTest::newRow("no") << "Anna" << false << "";
        QTest::newRow("yes, Anna") << "Anna" << true << "Anna";
        // Only an empty name is replaced by "vriendje"; the next row shows that three blanks count
        // as a name and come through untrimmed.
        QTest::newRow("yes, no name") << "" << true << "vriendje";
        QTest::newRow("yes, blanks") << "   " << true << "   ";
    }
    void stoppen() {
        QFETCH(QString, naam);
        QFETCH(bool, antwoord);
        QFETCH(QString, bedankt);
        Testprogramma p;
        Scherm* start = p.start();
        // Both players are set going by hand, so that "no" has something to leave playing and
        // "yes" something to stop.
        p.mp1.play();
        p.mp2.play();
        QTest::keyClicks(p.control(QStringLiteral("txtNaam")), naam);
        // The answer has to be in place before the click, because the question is asked while the
        // click is being handled.
        p.antwoord = antwoord;
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        // Each recorded message is title and text joined by a bar. Comparing the whole list also
        // proves that the question was asked exactly once.
        QCOMPARE(p.berichten, QStringList{QStringLiteral(
                                  "Spijtig - berichtje|Ben je zeker dat je wil stoppen ?")});
        if (!antwoord) {
            QCOMPARE(p.getoond(), start);
            QCOMPARE(naamVak(p), naam);
            QCOMPARE(p.mp1.playState(), MediaSpeler::Speelt);
            QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
            return;
        }
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmEinde"));
        QCOMPARE(p.control<QLineEdit>(QStringLiteral("txtNaam2"))->text(), bedankt);
        // The comparison is literal, so the two blanks after the comma belong to the expected
        // text.
        QCOMPARE(p.control<QLabel>(QStringLiteral("Label2"))->text(), QStringLiteral("Bedankt,  "));
        QCOMPARE(p.mp1.playState(), MediaSpeler::Gestopt);
        QCOMPARE(p.mp2.playState(), MediaSpeler::Gestopt);
        // After "yes" the start screen can no longer be looked up, so the pointer start must not
        // be used on this path.
        QVERIFY(!p.instantie(QStringLiteral("frmStart")));
    }

    void eindeNaDrieEnHalveSeconde() {
        Testprogramma p;
        p.start();
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        auto* timer = p.getoond()->findChild<QTimer*>(QStringLiteral("Timer1"));
        // The null test comes first because && stops there, which keeps a missing timer from being
        // dereferenced.
        QVERIFY(timer && timer->isActive() && timer->isSingleShot());
        // The exact delay is checked here; the 5000 ms below is only an upper limit that leaves
        // 1500 ms for a slow machine.
        QCOMPARE(timer->interval(), 3500);
        // No events have been processed since the closing screen appeared, so the timer cannot
        // have fired yet.
        QVERIFY(!p.beeindigd);
        QTRY_VERIFY_WITH_TIMEOUT(p.beeindigd, 5000);
    }

    // The real end of the program leaves the event loop, although the window refuses to close.
    void eindeVerlaatDeGebeurtenislus() {
        Testprogramma p;
        p.start();
        // With an empty function set as the end, beeindig() itself has to make exec() return.
        p.schermen->zetEinde({});
        // Queued rather than called directly, because leaving an event loop has an effect only
        // once that loop runs.
        QTimer::singleShot(0, [&] { p.schermen->beeindig(); });
        QTimer::singleShot(5000, [] { QCoreApplication::exit(1); }); // the loop did not end
        // The exit code tells the two ways out apart: 0 from the program's own end, 1 from the
        // five-second timer above, which turns a hang into a failure.
        QCOMPARE(QCoreApplication::exec(), 0);
    }

    // The panel goes on the screen before any font is loaded or its picture decoded; it is
    // complete before it can be painted: its texts fitted, its logo in.
    void introIsAfZodraHetGetoondIs() {
        Testprogramma p;
        p.schermen->start();
        Scherm* intro = p.getoond();
        // No event loop has run between start() and these checks, so everything up to the end of
        // this test must be finished by the time start() returns.
        QVERIFY(intro && intro->isVisible());
        QVERIFY(!intro->findChild<Prent*>(QStringLiteral("imgPavoli"))->beeld().isNull());
        const QList<QLabel*> labels = intro->findChildren<QLabel*>();
        // The fixed count keeps the loop below from passing on an empty or shortened list; adding
        // or removing a label on this screen means changing it.
        QCOMPARE(labels.size(), 9);
        for (QLabel* l : labels)
            QVERIFY2(tekstPast(l), qPrintable(l->objectName()));
    }

    void introOpentStartschermNaDrieSeconden() {
        Testprogramma p;
        p.schermen->start();
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmIntro"));
        QVERIFY(p.getoond()->isWindow());
        QCOMPARE(p.getoond()->findChild<QTimer*>(QStringLiteral("Timer1"))->interval(), 3000);
        QCOMPARE(p.mp1.playState(), MediaSpeler::Gestopt);
        // The macro evaluates getoond() anew at every try, so it follows the change from the intro
        // to the start screen; a pointer fetched beforehand would stay with the intro.
        QTRY_COMPARE_WITH_TIMEOUT(p.getoond()->soort(), QStringLiteral("frmStart"), 5000);
        QCOMPARE(p.mp1.playState(), MediaSpeler::Speelt);
        QVERIFY(p.omgeving.sessie.Eenform().isEmpty());
    }

    // The music toggle on a theme menu: off, on again.
    void muziekKnop() {
        Testprogramma p;
        p.start();
        // Started by hand so that the first click on the toggle has playing music to stop.
        p.mp1.play();
        p.open(QStringLiteral("frmMenu2"));
        QVERIFY(p.klik(QStringLiteral("cmdMediaPlayer")));
        QCOMPARE(p.mp1.playState(), MediaSpeler::Gestopt);
        QVERIFY(p.klik(QStringLiteral("cmdMediaPlayer")));
        QCOMPARE(p.mp1.playState(), MediaSpeler::Speelt);
    }

    // A missing picture leaves an empty box; the screen works on.
    void ontbrekendePrent() {
        Testprogramma p;
        p.start();
        auto* zing = p.control<Prent>(QStringLiteral("imgZing"));
        QVERIFY(zing);
        // The empty picture is demanded only where the file is absent beside the test program;
        // where it exists, just the steps below are checked.
        if (!QFile::exists(QCoreApplication::applicationDirPath() + "/Beeld3/zingen.gif"))
            QVERIFY(zing->beeld().isNull());
        QVERIFY(p.klik(QStringLiteral("cmdMenu1")));
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmMenu"));
    }

    // Every text of every shell screen fits its control, whatever the window size.
    void ontwerpPastZonderAfknippen_data() {
        QTest::addColumn<QSize>("venster");
        // The design measures 12000 by 8400 units, 800 by 560 pixels at scale 1. This size
        // therefore fits by width, while 1366x768 is limited by its height: 768 / 560 gives about
        // 1.37, and a design about 1097 wide.
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("3840x2160") << QSize(3840, 2160);
    }
    void ontwerpPastZonderAfknippen() {
        QFETCH(QSize, venster);
        Testprogramma p;
        Scherm* start = p.start();
        for (const char* soort : {"frmStart", "frmGebruik", "frmMenu", "frmMenu2", "frmMenu3",
                                  "frmInfo", "frmHelp", "frmEinde"}) {
            // The start screen is already open after p.start() and is reused; the others are
            // opened here one after another.
            Scherm* s = soort == QLatin1String("frmStart") ? start : p.open(QLatin1String(soort));
            QVERIFY(s);
            s->resize(venster);
            // Lays the screen out at once for the new size, so that the scale and the measurements
            // below do not depend on a resize event being handled first.
            s->herschik();
            const double schaal = s->schaal();
            QVERIFY(schaal > 0);
            // The design fills the window in one direction and is centred in the other.
            const QSize ontwerp = (QSizeF(12000, 8400) / 15 * schaal).toSize();
            // Two pixels of slack cover rounding. At 1024x768 a scale of 1.28 gives 1024 by 717,
            // which matches in width and passes although the height differs.
            QVERIFY(qAbs(ontwerp.width() - venster.width()) <= 2 ||
                    qAbs(ontwerp.height() - venster.height()) <= 2);
            for (QLabel* l : s->findChildren<QLabel*>()) {
                QVERIFY2(tekstPast(l), qPrintable(QStringLiteral("%1.%2 clipped at %3x%4")
                                                      .arg(soort, l->objectName())
                                                      .arg(venster.width())
                                                      .arg(venster.height())));
            }
            for (QPushButton* k : s->findChildren<QPushButton*>()) {
                // The ampersand marks the shortcut letter and is not drawn as a character, so it
                // must not count in the width. Buttons do not wrap, so each line between explicit
                // breaks is measured by itself.
                const QStringList regels = k->text().remove(u'&').split(u'\n');
                for (const QString& regel : regels)
                    QVERIFY2(
                        k->fontMetrics().horizontalAdvance(regel) <= k->width(),
                        qPrintable(QStringLiteral("%1.%2 clipped").arg(soort, k->objectName())));
                // The height needed is the number of lines times the font's line height; a text
                // without a break still counts as one line.
                QVERIFY2(regels.size() * k->fontMetrics().height() <= k->height(),
                         qPrintable(QStringLiteral("%1.%2 too high").arg(soort, k->objectName())));
                QVERIFY(s->rect().contains(k->geometry()));
            }
        }
    }

    // For a child at a whiteboard: the message boxes and the agreement text scale with the
    // design, the boxes' buttons are at least the design's exit button, and the boxes have no
    // window buttons and room for their whole title.
    void leesbaarOpElkeGrootte_data() {
        QTest::addColumn<QSize>("venster");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void leesbaarOpElkeGrootte() {
        QFETCH(QSize, venster);
        Testprogramma p;
        Scherm* start = p.start();
        start->resize(venster);
        start->herschik();
        const double schaal = start->schaal();
        // The exit button is 1455 by 615 design units, 97 by 41 pixels at scale 1; at scale 1.28
        // the minimum becomes 124 by 52.
        const QSize knop = (QSizeF(1455, 615) * schaal / 15).toSize();
        // A failing check inside this lambda returns only from the lambda, so the test must ask
        // currentTestFailed() after each box. The null check comes first because all later lines
        // dereference the box.
        const auto bekijk = [&](QMessageBox* box) {
            QVERIFY(box);
            // The factor 4/3 turns points into pixels at 96 dpi. The cast cuts off the fraction:
            // 16 pixels at scale 1, and 20.48 becomes 20 at scale 1.28.
            QCOMPARE(box->font().pixelSize(), int(12 * 4 / 3.0 * schaal));
            for (QAbstractButton* b : box->buttons()) {
                QVERIFY2(b->width() >= knop.width() && b->height() >= knop.height(),
                         qPrintable(QStringLiteral("%1x%2").arg(b->width()).arg(b->height())));
                QCOMPARE(b->font().pixelSize(), int(15.75 * 4 / 3 * schaal));
            }
            // No title bar, so no window buttons: the title stands in the box, whole.
            QVERIFY(box->windowFlags().testFlag(Qt::FramelessWindowHint));
            // This is the object name Qt itself gives to the text label of a message box.
            auto* tekst = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            QVERIFY(tekst);
            // The title is escaped before the search because the label holds it as HTML, where a
            // character such as & is written differently.
            QVERIFY(tekst->text().contains(box->windowTitle().toHtmlEscaped()));
            // Wrapped where it must be, never cut.
            QVERIFY2(tekst->height() >= tekst->heightForWidth(tekst->width()),
                     qPrintable(QStringLiteral("text %1 high in %2x%3")
                                    .arg(tekst->heightForWidth(tekst->width()))
                                    .arg(tekst->width())
                                    .arg(tekst->height())));
        };
        // The real boxes, as the program shows them.
        Berichten::antwoordVoorTest({});
        // Set by the timer's function, so a question that returned without ever showing a box
        // cannot pass unnoticed.
        bool bekeken = false;
        // Must be queued before the question is asked: vraagJaNee() blocks in the box's own event
        // loop, and the timer fires inside that loop, when the box is up.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            bekijk(box);
            bekeken = true;
            // The box is answered even when a check on it has failed; otherwise its event loop
            // would keep the test waiting.
            if (box)
                box->button(QMessageBox::No)->click();
        });
        QVERIFY(!Berichten::vraagJaNee(start, QStringLiteral("Ben je zeker dat je wil stoppen ?"),
                                       QStringLiteral("Spijtig - berichtje")));
        QVERIFY(bekeken);
        if (QTest::currentTestFailed()) // in bekijk
            return;
        // Reset for the second box, or the first one's true would hide that it never appeared.
        bekeken = false;
        // The first box's event loop laid the window out again at the test screen's size.
        start->resize(venster);
        start->herschik();
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            bekijk(box);
            bekeken = true;
            if (box)
                box->button(QMessageBox::Ok)->click();
        });
        // A plain message is answered with Ok and has to report true, unlike the question above,
        // where No gives false.
        QVERIFY(Berichten::meld(start,
                                QStringLiteral("Hiervoor moet je naar het programma Tralalino 1."),
                                QStringLiteral("Sorry ! Een ander programma nodig. Lees even !")));
        QVERIFY(bekeken);
        if (QTest::currentTestFailed()) // in bekijk
            return;

        // Arial 9.75 for the agreement, as every other text of the design, scaled.
        Scherm* gebruik = p.open(QStringLiteral("frmGebruik"));
        gebruik->resize(venster);
        gebruik->herschik();
        const QFont tekst = p.control<QPlainTextEdit>(QStringLiteral("Text2"))->font();
        QCOMPARE(tekst.family(), QStringLiteral("Arial"));
        // Uses the scale taken from the start screen, so both screens must come to the same scale
        // at this window size. At scale 1 the text is 13 pixels high; 16.64 at scale 1.28 is cut
        // to 16.
        QCOMPARE(tekst.pixelSize(), int(9.75 * 4 / 3 * schaal));
    }

    void toegankelijkeNamen() {
        Testprogramma p;
        p.start();
        auto* starten = p.control<QPushButton>(QStringLiteral("cmdMenu1"));
        QAccessibleInterface* knop = QAccessible::queryAccessibleInterface(starten);
        QVERIFY(knop);
        QCOMPARE(knop->text(QAccessible::Name), QStringLiteral("Starten"));
        QAccessibleInterface* info =
            QAccessible::queryAccessibleInterface(p.control(QStringLiteral("cmdPavoli")));
        QCOMPARE(info->text(QAccessible::Name), QStringLiteral("INFO PAVOLI"));
        QAccessibleInterface* clown =
            QAccessible::queryAccessibleInterface(p.control(QStringLiteral("Image1")));
        QVERIFY(!clown->text(QAccessible::Name).isEmpty());
        QCOMPARE(clown->role(), QAccessible::Graphic);
        QVERIFY(clown->imageInterface());
        // The description of the image must equal its accessible name, so a reader that asks for
        // either gets the same words.
        QCOMPARE(clown->imageInterface()->imageDescription(), clown->text(QAccessible::Name));

        // A clickable label, a song title too: a button with a Press action that clicks it.
        KlikLabel klikLabel(QStringLiteral("*** Sinterklaas kapoentje."));
        Titellabel titel(QStringLiteral("*** Sinterklaas kapoentje."));
        // The cast gives both elements the type KlikLabel*, which the braced list needs, and the
        // song title is then tested purely through its base class.
        for (KlikLabel* label : {&klikLabel, static_cast<KlikLabel*>(&titel)}) {
            int geklikt = 0;
            // The function keeps a reference to a counter that ends with this round of the loop,
            // so the label must not be clicked after it.
            connect(label, &KlikLabel::clicked, [&] { ++geklikt; });
            QAccessibleInterface* l = QAccessible::queryAccessibleInterface(label);
            QVERIFY(l);
            QCOMPARE(l->role(), QAccessible::Button);
            QCOMPARE(l->text(QAccessible::Name), label->text());
            QAccessibleActionInterface* actie = l->actionInterface();
            QVERIFY(actie);
            QVERIFY(actie->actionNames().contains(QAccessibleActionInterface::pressAction()));
            actie->doAction(QAccessibleActionInterface::pressAction());
            // Checked without running an event loop, so the press has to emit clicked before
            // doAction() returns, and exactly once.
            QCOMPARE(geklikt, 1);
        }
    }

    // A click anywhere in a clickable label's rectangle counts, also beyond its text.
    void klikLabelOverHeleVlak() {
        KlikLabel label(QStringLiteral("kort"));
        label.resize(400, 40);
        label.show();
        int geklikt = 0;
        connect(&label, &KlikLabel::clicked, [&] { ++geklikt; });
        // The point lies 10 pixels from the right edge of a label 400 wide, far past the end of
        // the short text.
        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(390, 20));
        QCOMPARE(geklikt, 1);
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TstStartschermen)
#include "tst_startschermen.moc"
