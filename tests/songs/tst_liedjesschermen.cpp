// The song list screens and the listening screens as a child uses them, with recording
// players: the songs behind the rows, markers, the buttons each listening song offers, and
// the background music around a visit.
#include "shell/ui/Focusrand.h"
#include "shell/ui/Prent.h"
#include "songs/Liedjescatalogus.h"
#include "songs/Luisterlied.h"
#include "songs/ui/Lijstscherm.h"
#include "songs/ui/Luisterscherm.h"
#include "songs/ui/Tempobediening.h"
#include "songs/ui/Titellabel.h"
#include "tests/support/Testprogramma.h"
#include "tests/support/Toegang.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>

using namespace tralalino;
using namespace tralalino::test;

namespace {

const QStringList lijstschermen = {"frmSintkerst",  "frmSintkerst2", "frmSintkerst3",
                                   "frmSintkerst4", "frmFeestspel",  "frmFeestspel2",
                                   "frmFeestspel3", "frmDeuntje1",   "frmDeuntje2",
                                   "frmDeuntje3",   "frmDeuntje4"};
const QStringList luisterschermen = {"frm3Luister", "frm3Luister2", "frm3Luister3",
                                     "frm5Luister", "frm5Luister2", "frm5Luister3"};

QString naamVan(int nummer) {
    return QStringLiteral("lbl%1").arg(nummer, 2, 10, QLatin1Char('0'));
}

// Opens a screen as the program reaches it: the start screen hidden behind it, both players
// stopped, the trace empty. A listening screen finds `lied` in the session.
Scherm* bereik(Testprogramma& p, const QString& scherm, const QString& lied = QStringLiteral("1")) {
    Scherm* start = p.start();
    p.omgeving.sessie.schrijf(Sessie::txtLied, lied);
    Scherm* s = p.open(scherm);
    p.schermen->verberg(start);
    p.mp1.stop();
    p.mp2.stop();
    p.stappen();
    p.spoor.clear();
    return s;
}

// The full trace since the last call, file paths relative to the current directory.
QString spoorTekst(Testprogramma& p) {
    QString t = p.spoor.join(QStringLiteral("; "));
    p.spoor.clear();
    return t.replace(QDir::currentPath() + u'/', QString());
}

// The practice tempo's note on a screen: its text while shown, empty while hidden.
QString tempoNotitie(Scherm* s) {
    const auto* notitie = s->findChild<QLabel*>(QStringLiteral("lblTempo"));
    return notitie && notitie->isVisible() ? notitie->text() : QString();
}

// A key as a child presses it, on whatever has the focus on the shown screen. False when the
// program's window could not be made the active one, as it is on the child's desktop.
[[nodiscard]] bool druk(Testprogramma& p, Qt::Key toets, Qt::KeyboardModifiers extra = {}) {
    if (!maakActief(p.getoond()))
        return false;
    QWidget* doel = QApplication::focusWidget() ? QApplication::focusWidget() : p.getoond();
    QTest::keyClick(doel, toets, extra);
    return true;
}

QStringList zichtbareMerken(Scherm* s) {
    QStringList uit;
    for (Prent* merk : static_cast<Lijstscherm*>(s)->img)
        if (merk && merk->isVisible())
            uit << merk->objectName();
    return uit;
}

} // namespace

class TstLiedjesschermen : public QObject {
    Q_OBJECT
private slots:
    // Rows that are not in number order: a click on a row chooses the song of its label, also
    // on the empty right part of the label.
    void rijNaarLiedje_data() {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<int>("rij");
        QTest::addColumn<int>("nummer");
        QTest::newRow("Sinterklaas 2, row 3") << "frmSintkerst2" << 3 << 7;
        QTest::newRow("Sinterklaas 2, row 10") << "frmSintkerst2" << 10 << 8;
        QTest::newRow("feesten, row 3") << "frmFeestspel" << 3 << 4;
        QTest::newRow("feesten, row 10, direct") << "frmFeestspel" << 10 << 8;
        QTest::newRow("spelen, row 6") << "frmFeestspel2" << 6 << 9;
        QTest::newRow("spelen 2, row 7, direct") << "frmFeestspel3" << 7 << 10;
    }
    void rijNaarLiedje() {
        QFETCH(QString, scherm);
        QFETCH(int, rij);
        QFETCH(int, nummer);
        Testprogramma p;
        auto* lijst = static_cast<Lijstscherm*>(bereik(p, scherm));
        KlikLabel* label = nullptr;
        for (KlikLabel* l : lijst->lbl)
            if (lijst->ontwerpVan(l)->top() == 1320 + 600 * (rij - 1))
                label = l;
        QVERIFY(label);
        QCOMPARE(label->objectName(), naamVan(nummer));
        const Liedje* liedje = Liedjescatalogus::liedje(scherm, QString::number(nummer));
        QCOMPARE(label->text(), liedje->caption());
        QTest::mouseClick(label, Qt::LeftButton, {},
                          QPoint(label->width() - 3, label->height() / 2));
        if (liedje->speeltDirect()) {
            QCOMPARE(lijst->gekozenLied(), QString::number(nummer));
            QVERIFY(p.mp2.bestand().endsWith(u'/' + QLatin1String(liedje->bestand)));
        } else {
            QCOMPARE(p.omgeving.sessie.lees(Sessie::txtLied), QString::number(nummer));
            QCOMPARE(p.getoond()->soort(), Liedjescatalogus::luisterscherm(scherm));
        }
    }

    // Each title label's width is its caption's: at any window size the caption is drawn on
    // one line, at most a little narrower, and it fills most of its label (all but one
    // fill more than 90 %).
    void titelsPassen_data() {
        QTest::addColumn<QSize>("venster");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void titelsPassen() {
        QFETCH(QSize, venster);
        Testprogramma p;
        p.start();
        for (const QString& scherm : lijstschermen) {
            auto* s = static_cast<Lijstscherm*>(p.open(scherm));
            s->resize(venster);
            for (Titellabel* l : s->lbl) {
                const double gevuld = double(l->fontMetrics().horizontalAdvance(l->text())) /
                                      l->contentsRect().width();
                QVERIFY2(
                    l->versmalling() > 0.95 && gevuld > 0.75,
                    qPrintable(scherm + u' ' + l->objectName() + u' ' + QString::number(gevuld)));
            }
        }
    }

    // A title may run onto the list's picture: every title of every list has a light halo, so
    // that a dark title stays readable on a dark sky. Drawn on black, it shows light pixels.
    void titelsLeesbaarOpDePrent() {
        Testprogramma p;
        p.start();
        for (const QString& scherm : lijstschermen) {
            auto* s = static_cast<Lijstscherm*>(p.open(scherm));
            s->resize(1024, 768);
            for (Titellabel* l : s->lbl) {
                QImage beeld(l->size(), QImage::Format_RGB32);
                beeld.fill(Qt::black);
                l->render(&beeld, {}, {}, QWidget::DrawChildren);
                const QColor tekst = l->palette().color(QPalette::WindowText);
                int licht = 0;
                int letter = 0;
                for (int y = 0; y < beeld.height(); ++y)
                    for (int x = 0; x < beeld.width(); ++x) {
                        const QColor c = beeld.pixelColor(x, y);
                        licht += c.red() >= 160 && c.green() >= 220 && c.blue() >= 160;
                        letter += c == tekst;
                    }
                QVERIFY2(licht > letter / 2 && letter > 0,
                         qPrintable(QStringLiteral("%1 %2: %3 halo, %4 letter pixels")
                                        .arg(scherm, l->objectName())
                                        .arg(licht)
                                        .arg(letter)));
            }
        }
    }

    // A marker may stand on the list's picture, also on a part of the marker's own colour: like
    // the titles, it has a light halo. Drawn on black, it shows light pixels round its shape.
    void merktekensLeesbaarOpDePrent() {
        Testprogramma p;
        p.start();
        for (const QString& scherm : lijstschermen) {
            auto* s = static_cast<Lijstscherm*>(p.open(scherm));
            s->resize(1024, 768);
            for (Prent* merk : s->img) {
                if (!merk)
                    continue;
                QVERIFY(merk->halo());
                QImage beeld(merk->size(), QImage::Format_RGB32);
                beeld.fill(Qt::black);
                merk->render(&beeld, {}, {}, QWidget::DrawChildren);
                int licht = 0;
                for (int y = 0; y < beeld.height(); ++y)
                    for (int x = 0; x < beeld.width(); ++x)
                        licht += beeld.pixelColor(x, y) == vb(Kleur::Achtergrond);
                QVERIFY2(licht > merk->width() + merk->height(),
                         qPrintable(QStringLiteral("%1 %2: %3 halo pixels")
                                        .arg(scherm, merk->objectName())
                                        .arg(licht)));
            }
        }
    }

    // Without a mouse: Tab visits the titles from top to bottom, then the buttons; the arrow
    // keys move between the titles; Space or Return on a title does what a click does, Return
    // on a button presses it. The focus mark stands round the title while the keys are used.
    void toetsenbord_data() {
        QTest::addColumn<QString>("scherm");
        for (const QString& scherm : lijstschermen)
            QTest::newRow(qPrintable(scherm)) << scherm;
    }
    void toetsenbord() {
        QFETCH(QString, scherm);
        Testprogramma p;
        auto* s = static_cast<Lijstscherm*>(bereik(p, scherm));
        QVERIFY(maakActief(s));
        const Lijstscherm::Ontwerp& ontwerp = *Lijstscherm::ontwerp(scherm);
        const Liedjeslijst& lijst = *Liedjescatalogus::lijst(scherm);
        QStringList verwacht;
        for (int nummer : ontwerp.rijen)
            verwacht << naamVan(nummer);
        for (QWidget* knop :
             {static_cast<QWidget*>(s->cmdMediaPlayer), static_cast<QWidget*>(s->cmdInfo),
              static_cast<QWidget*>(s->cmdEinde)})
            if (knop)
                verwacht << knop->objectName();
        QCOMPARE(tabRonde(s), verwacht);

        // Down from the last title goes round to the first, Up back.
        Titellabel* laatste = s->lbl[std::size_t(ontwerp.rijen[9] - 1)];
        laatste->setFocus(Qt::TabFocusReason);
        QTest::keyClick(laatste, Qt::Key_Down);
        QCOMPARE(metFocus(s), s->lbl[std::size_t(ontwerp.rijen[0] - 1)]);
        QTest::keyClick(metFocus(s), Qt::Key_Up);
        QCOMPARE(metFocus(s), laatste);
        QTest::keyClick(metFocus(s), Qt::Key_Down);
        QTest::keyClick(metFocus(s), Qt::Key_Down);
        const int nummer = ontwerp.rijen[1];
        QCOMPARE(metFocus(s), s->lbl[std::size_t(nummer - 1)]);
        QCOMPARE(s->focusrand()->rondom(), metFocus(s));
        QVERIFY(s->focusrand()->geometry().contains(metFocus(s)->geometry()));
        // A click elsewhere puts the mark away; the next key brings it back.
        QTest::mouseClick(s->findChild<QLabel*>(QStringLiteral("Label1")), Qt::LeftButton);
        QVERIFY(!s->focusrand()->isVisible());

        QTest::keyClick(metFocus(s), Qt::Key_Space);
        if (lijst.liedje(nummer).speeltDirect()) {
            QCOMPARE(zichtbareMerken(s), QStringList{Liedjeslijst::merkteken(nummer)});
            QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
            QTest::keyClick(metFocus(s), Qt::Key_Return); // again, from the beginning
            QCOMPARE(zichtbareMerken(s), QStringList{Liedjeslijst::merkteken(nummer)});
            s->cmdEinde->setFocus(Qt::TabFocusReason);
            QTest::keyClick(s->cmdEinde, Qt::Key_Return);
            QCOMPARE(p.getoond()->soort(), QLatin1String(lijst.uitgangDoel));
        } else {
            QCOMPARE(p.getoond()->soort(), QLatin1String(lijst.luisterscherm));
            QCOMPARE(p.omgeving.sessie.lees(Sessie::txtLied), QString::number(nummer));
        }
    }

    // Markers: none on a fresh list; after each direct play exactly the clicked one; the same
    // title twice starts the song again; a list screen opened anew shows none.
    void merktekens_data() {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<int>("eerste");
        QTest::addColumn<int>("tweede");
        QTest::newRow("Sinterklaas 3") << "frmSintkerst3" << 5 << 10;
        QTest::newRow("Kerstmis") << "frmSintkerst4" << 1 << 10;
        QTest::newRow("feesten") << "frmFeestspel" << 8 << 6;
        QTest::newRow("spelen 2") << "frmFeestspel3" << 7 << 9;
        QTest::newRow("deuntjes 1") << "frmDeuntje1" << 5 << 2;
        QTest::newRow("deuntjes 2") << "frmDeuntje2" << 10 << 1;
        QTest::newRow("deuntjes 3") << "frmDeuntje3" << 3 << 4;
        QTest::newRow("deuntjes 4") << "frmDeuntje4" << 9 << 8;
    }
    void merktekens() {
        QFETCH(QString, scherm);
        QFETCH(int, eerste);
        QFETCH(int, tweede);
        Testprogramma p;
        Scherm* s = bereik(p, scherm);
        QCOMPARE(zichtbareMerken(s), QStringList());
        // Exactly the markers of the direct-play songs exist.
        const Liedjeslijst* lijst = Liedjescatalogus::lijst(scherm);
        for (int n = 1; n <= 10; ++n)
            QCOMPARE(s->findChild<Prent*>(Liedjeslijst::merkteken(n)) != nullptr,
                     lijst->liedje(n).speeltDirect());

        const bool stoptMuziek = Lijstscherm::ontwerp(scherm)->spelenStoptMuziek;
        const QString speel =
            QStringLiteral("%1stop MediaPlayer2; setFile MediaPlayer2 %2/%3; play MediaPlayer2")
                .arg(stoptMuziek ? QStringLiteral("stop MediaPlayer1; ") : QString(),
                     QLatin1String(lijst->geluidsmap));
        for (int n : {eerste, tweede, tweede}) {
            QVERIFY(p.klik(naamVan(n)));
            QCOMPARE(spoorTekst(p), speel.arg(QLatin1String(lijst->liedje(n).bestand)));
            QCOMPARE(zichtbareMerken(s), QStringList{Liedjeslijst::merkteken(n)});
            QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
        }
        // Screen readers find the marker shown as an image, and no other.
        for (int n = 1; n <= 10; ++n) {
            if (!lijst->liedje(n).speeltDirect())
                continue;
            QAccessibleInterface* merk = QAccessible::queryAccessibleInterface(
                s->findChild<Prent*>(Liedjeslijst::merkteken(n)));
            QCOMPARE(merk->role(), QAccessible::Graphic);
            QCOMPARE(merk->text(QAccessible::Name), QStringLiteral("speelt nu"));
            QCOMPARE(bool(merk->state().invisible), n != tweede);
        }
        // Its marker stays while the background music is switched.
        if (s->findChild<QPushButton*>(QStringLiteral("cmdMediaPlayer"))) {
            QVERIFY(p.klik(QStringLiteral("cmdMediaPlayer")));
            QCOMPARE(p.mp1.playState(), MediaSpeler::Speelt); // both players sound together
            QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
            QCOMPARE(zichtbareMerken(s), QStringList{Liedjeslijst::merkteken(tweede)});
        }
        QVERIFY(p.open(scherm) != s);
        QCOMPARE(zichtbareMerken(p.getoond()), QStringList());
    }

    // The tune list behind the information screen: the song plays on, the marker stays.
    void merktekenAchterInfo() {
        Testprogramma p;
        Scherm* s = bereik(p, QStringLiteral("frmDeuntje1"));
        QVERIFY(p.klik(QStringLiteral("lbl03")));
        QVERIFY(p.klik(QStringLiteral("cmdInfo")));
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmInfo"));
        QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        QCOMPARE(p.getoond(), s);
        QCOMPARE(zichtbareMerken(s), QStringList{QStringLiteral("img03")});
        QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
    }

    // A direct-play song, then a listening visit: the list that comes back is new, without
    // markers, and the song player is silent.
    void merktekenWegNaLuisteren_data() {
        QTest::addColumn<QString>("scherm");
        QTest::newRow("feesten") << "frmFeestspel";
        QTest::newRow("Sinterklaas 3") << "frmSintkerst3";
    }
    void merktekenWegNaLuisteren() {
        QFETCH(QString, scherm);
        Testprogramma p;
        Scherm* s = bereik(p, scherm);
        QVERIFY(p.klik(QStringLiteral("lbl07")));
        QVERIFY(p.klik(QStringLiteral("lbl02")));
        QCOMPARE(p.mp2.playState(), MediaSpeler::Gestopt);
        QCOMPARE(p.mp1.playState(), MediaSpeler::Gestopt);
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        QCOMPARE(p.getoond()->soort(), scherm);
        QVERIFY(p.getoond() != s);
        QCOMPARE(zichtbareMerken(p.getoond()), QStringList());
        QCOMPARE(p.mp2.playState(), MediaSpeler::Gestopt);
        QCOMPARE(p.mp1.playState(), MediaSpeler::Speelt);
    }

    // A title that plays at once on a list without marker places (the build refuses such a
    // table; a screen made from one still plays): the song plays, no marker shows.
    void directZonderMerktekens() {
        Testprogramma p;
        bereik(p, QStringLiteral("frmFeestspel2"));
        Liedjeslijst lijst = *Liedjescatalogus::lijst(QStringLiteral("frmFeestspel2"));
        lijst.geluidsmap = "Geluid4";
        lijst.liedjes[0] = {.titel = "*** Proef.", .bestand = "proef.mid", .luisterlied = nullptr};
        Lijstscherm::Ontwerp ontwerp = *Lijstscherm::ontwerp(QStringLiteral("frmFeestspel2"));
        QVERIFY(!ontwerp.merkPrent);
        ontwerp.lijst = &lijst;
        Lijstscherm s(*p.schermen, ontwerp);
        s.show();
        QTest::mouseClick(s.lbl[0], Qt::LeftButton, {}, s.lbl[0]->rect().center());
        QCOMPARE(s.gekozenLied(), QStringLiteral("1"));
        QCOMPARE(spoorTekst(p),
                 "stop MediaPlayer2; setFile MediaPlayer2 Geluid4/proef.mid; play MediaPlayer2");
        QCOMPARE(zichtbareMerken(&s), QStringList());
        QVERIFY(s.tempo);
    }

    // The practice tempo: "-" slower, "+" (also with shift, or "=") faster, in steps of 100,
    // 75 and 50 %, for what the song player plays now and next; a note shows it while it is
    // not 100 %. Lists without direct-play songs have none.
    void oefentempo_data() {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("speel");
        QTest::newRow("luisterscherm") << "frm3Luister"
                                       << "cmdZang";
        QTest::newRow("deuntjes") << "frmDeuntje1"
                                  << "lbl04";
        QTest::newRow("feesten") << "frmFeestspel"
                                 << "lbl07";
    }
    void oefentempo() {
        QFETCH(QString, scherm);
        QFETCH(QString, speel);
        Testprogramma p;
        Scherm* s = bereik(p, scherm);
        QVERIFY(s->findChild<QLabel*>(QStringLiteral("lblTempo")));
        QCOMPARE(tempoNotitie(s), QString());
        const struct {
            Qt::Key toets;
            Qt::KeyboardModifiers extra;
            int tempo;
        } stappen[] = {
            {Qt::Key_Minus, {}, 75},
            {Qt::Key_Minus, Qt::KeypadModifier, 50},
            {Qt::Key_Minus, {}, 50}, // the slowest stays
            {Qt::Key_Plus, Qt::ShiftModifier, 75},
            {Qt::Key_Equal, {}, 100},
            {Qt::Key_Plus, Qt::KeypadModifier, 100}, // the file's own stays
            {Qt::Key_Minus, {}, 75},
        };
        for (const auto& stap : stappen) {
            QVERIFY(druk(p, stap.toets, stap.extra));
            QCOMPARE(p.mp2.tempo(), stap.tempo);
            QCOMPARE(tempoNotitie(s),
                     stap.tempo == 100 ? QString() : QStringLiteral("tempo %1 %").arg(stap.tempo));
        }
        // A new play keeps the tempo.
        QVERIFY(p.klik(speel));
        QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
        QCOMPARE(p.mp2.tempo(), 75);
        QCOMPARE(tempoNotitie(s), QStringLiteral("tempo 75 %"));
        // The note scales with the screen, like the buttons beside it.
        s->resize(1920, 1080);
        const auto* notitie = s->findChild<QLabel*>(QStringLiteral("lblTempo"));
        QCOMPARE(notitie->height(), int(std::lround(Tempobediening::Plaats.height() * s->schaal() /
                                                    Ontwerp::TwipsPerPixel)));

        // frmFeestspel2 plays nothing at once.
        Testprogramma q;
        Scherm* lijst = bereik(q, QStringLiteral("frmFeestspel2"));
        QVERIFY(!lijst->findChild<QLabel*>(QStringLiteral("lblTempo")));
        QVERIFY(druk(q, Qt::Key_Minus));
        QCOMPARE(q.mp2.tempo(), 100);
    }

    // Leaving the screen puts the song player back at 100 %: by its exit, to a listening
    // screen, behind the information screen (the tune plays on, at its own tempo).
    void oefentempoTerug_data() {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QStringList>("kliks");
        QTest::addColumn<QString>("daarna");
        QTest::newRow("Sluiten") << "frm5Luister2" << QStringList{"cmdZang", "cmdEinde"}
                                 << "frmFeestspel2";
        QTest::newRow("naar een luisterscherm")
            << "frmFeestspel" << QStringList{"lbl06", "lbl02"} << "frm5Luister";
        QTest::newRow("achter info")
            << "frmDeuntje1" << QStringList{"lbl03", "cmdInfo"} << "frmInfo";
    }
    void oefentempoTerug() {
        QFETCH(QString, scherm);
        QFETCH(QStringList, kliks);
        QFETCH(QString, daarna);
        Testprogramma p;
        Scherm* s = bereik(p, scherm);
        QVERIFY(druk(p, Qt::Key_Minus));
        QVERIFY(druk(p, Qt::Key_Minus));
        for (const QString& k : kliks) {
            QCOMPARE(p.mp2.tempo(), 50);
            QVERIFY(p.klik(k));
        }
        QCOMPARE(p.getoond()->soort(), daarna);
        QCOMPARE(p.mp2.tempo(), 100);
        QCOMPARE(tempoNotitie(p.getoond()), QString());
        if (daarna == u"frmInfo") {
            QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
            QVERIFY(p.klik(QStringLiteral("cmdEinde")));
            QCOMPARE(p.getoond(), s);
            QCOMPARE(tempoNotitie(s), QString());
        }
    }

    // Which buttons each listening song offers after the load: hidden ones leave their place
    // empty, the others stay where they are.
    void zetKnoppen_data() {
        QTest::addColumn<QString>("luister");
        QTest::addColumn<int>("nummer");
        QTest::addColumn<QStringList>("geboden");
        struct Verborgen {
            const char* scherm;
            const char* knop;
            QList<int> nummers;
        };
        // The buttons of each screen, and for which songs each one is hidden.
        const QList<Verborgen> tabel = {
            {"frm3Luister", "cmdKort", {3}},
            {"frm3Luister", "cmdLang", {}},
            {"frm3Luister", "cmdZang", {9, 10}},
            {"frm3Luister", "cmdNoten", {8, 9, 10}},
            {"frm3Luister2", "cmdKort", {5, 7, 8, 9, 10}},
            {"frm3Luister2", "cmdLang", {}},
            {"frm3Luister3", "cmdKort", {}},
            {"frm3Luister3", "cmdLang", {3, 4}},
            {"frm5Luister", "cmdZang", {}},
            {"frm5Luister", "cmdNoten", {}},
            {"frm5Luister", "cmdLang", {1, 2, 3, 5}},
            {"frm5Luister2", "cmdZang", {}},
            {"frm5Luister2", "cmdNoten", {}},
            {"frm5Luister2", "cmdKort", {2, 3, 4, 5, 6, 7, 8, 9, 10}},
            {"frm5Luister2", "cmdLang", {3, 4, 5, 6, 7, 8, 9, 10}},
            {"frm5Luister3", "cmdZang", {}},
            {"frm5Luister3", "cmdNoten", {}},
        };
        for (const QString& luister : luisterschermen) {
            const int aantal = Luisterscherm::ontwerp(luister)->aantal;
            for (int n = 1; n <= aantal; ++n) {
                QStringList geboden;
                for (const Verborgen& v : tabel)
                    if (luister == QLatin1String(v.scherm) && !v.nummers.contains(n))
                        geboden << QLatin1String(v.knop);
                geboden.sort();
                QTest::newRow(qPrintable(luister + u' ' + QString::number(n)))
                    << luister << n << geboden;
            }
        }
    }
    void zetKnoppen() {
        QFETCH(QString, luister);
        QFETCH(int, nummer);
        QFETCH(QStringList, geboden);
        Testprogramma p;
        Scherm* s = bereik(p, luister, QString::number(nummer));
        QStringList zichtbaar;
        for (QPushButton* k : s->findChildren<QPushButton*>()) {
            if (k->objectName() == QLatin1String("cmdEinde"))
                continue;
            QCOMPARE(k->isVisible(), k->isEnabled());
            if (k->isVisible())
                zichtbaar << k->objectName();
        }
        zichtbaar.sort();
        QCOMPARE(zichtbaar, geboden);
        const Luisterlied* lied =
            Luisterlied::zoek(Liedjescatalogus::lijstschermVan(luister), QString::number(nummer));
        QCOMPARE(p.control<QLabel>(QStringLiteral("lblTitel"))->text(), lied->titelTekst());
        const QString tekst = p.control<QTextEdit>(QStringLiteral("txtTekst"))->toPlainText();
        QCOMPARE(tekst, lied->tekst().replace(QLatin1String("\r\n"), QLatin1String("\n")));
    }

    // The play buttons and direct-play titles reach the right file, in the right order.
    void speelt_data() {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QStringList>("kliks");
        QTest::addColumn<QString>("spoor"); // of the last click
        QTest::newRow("vlieg op, dikke vlieg")
            << "frmDeuntje1" << QStringList{"lbl05"}
            << "stop MediaPlayer2; setFile MediaPlayer2 Geluid4/dikkevlieg.mid; play MediaPlayer2";
        QTest::newRow("een dikke vlieg")
            << "frmFeestspel3" << QStringList{"lbl08"}
            << "stop MediaPlayer1; stop MediaPlayer2; setFile MediaPlayer2 "
               "Geluid4/dikkevlieg2.mid; play MediaPlayer2";
        QTest::newRow("song 3 of Sinterklaas 2")
            << "frmSintkerst2" << QStringList{"lbl03", "cmdKort"}
            << "stop MediaPlayer2; setFile MediaPlayer2 Geluid5/goedeheer.mid; play MediaPlayer2";
        QTest::newRow("song 3 of Sinterklaas 3")
            << "frmSintkerst3" << QStringList{"lbl03", "cmdKort"}
            << "stop MediaPlayer2; setFile MediaPlayer2 Geluid5/wiedewiet.mid; play MediaPlayer2";
        QTest::newRow("short tune beside the background music")
            << "frmFeestspel2" << QStringList{"lbl01", "cmdKort"}
            << "stop MediaPlayer2; setFile MediaPlayer2 Geluid/zakdoekje.mid; play MediaPlayer2";
        QTest::newRow("sung, then long")
            << "frmFeestspel" << QStringList{"lbl04", "cmdZang", "cmdLang"}
            << "stop MediaPlayer2; setFile MediaPlayer2 Geluid2/langleven2.mid; play MediaPlayer2";
        QTest::newRow("sung version")
            << "frmSintkerst" << QStringList{"lbl01", "cmdZang"}
            << "stop MediaPlayer2; setFile MediaPlayer2 Geluid3/bonne.mp3; play MediaPlayer2";
        QTest::newRow("same button twice")
            << "frmSintkerst" << QStringList{"lbl02", "cmdLang", "cmdLang"}
            << "stop MediaPlayer2; setFile MediaPlayer2 Geluid5/kapoentje2.mid; play MediaPlayer2";
    }
    void speelt() {
        QFETCH(QString, scherm);
        QFETCH(QStringList, kliks);
        QFETCH(QString, spoor);
        Testprogramma p;
        bereik(p, scherm);
        for (const QString& k : kliks) {
            p.spoor.clear();
            QVERIFY(p.klik(k));
        }
        QCOMPARE(spoorTekst(p), spoor);
        QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
        // A listening screen offers its tunes when it opens, so their instruments are ready
        // at the press.
        if (qobject_cast<Luisterscherm*>(p.getoond()) &&
            p.mp2.bestand().endsWith(QLatin1String(".mid")))
            QVERIFY2(p.mp2.voorbereid().contains(p.mp2.bestand()),
                     qPrintable(p.mp2.voorbereid().join(u' ')));
    }

    // The background music is off during a visit and on after it, whatever it was before.
    void muziekOverBezoek_data() {
        QTest::addColumn<int>("ervoor");
        QTest::newRow("playing") << int(MediaSpeler::Speelt);
        QTest::newRow("stopped") << int(MediaSpeler::Gestopt);
    }
    void muziekOverBezoek() {
        QFETCH(int, ervoor);
        Testprogramma p;
        bereik(p, QStringLiteral("frmSintkerst"));
        if (ervoor == MediaSpeler::Speelt)
            p.mp1.play();
        QVERIFY(p.klik(QStringLiteral("lbl01")));
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frm3Luister"));
        QCOMPARE(p.mp1.playState(), MediaSpeler::Gestopt);
        QVERIFY(p.klik(QStringLiteral("cmdKort")));
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmSintkerst"));
        QCOMPARE(p.mp1.playState(), MediaSpeler::Speelt);
        QCOMPARE(p.mp2.playState(), MediaSpeler::Gestopt);
    }

    // Sheet music in place of the lyrics and back; the song that plays goes on.
    void notenblad() {
        Testprogramma p;
        Scherm* s = bereik(p, QStringLiteral("frm5Luister2"), QStringLiteral("1"));
        auto* tekst = s->findChild<QTextEdit*>(QStringLiteral("txtTekst"));
        auto* noten = s->findChild<Prent*>(QStringLiteral("imgNoten"));
        auto* cmdNoten = s->findChild<QPushButton*>(QStringLiteral("cmdNoten"));
        auto* cmdTekst = s->findChild<QPushButton*>(QStringLiteral("cmdTekst"));
        QCOMPARE(s->ontwerpVan(cmdNoten), s->ontwerpVan(cmdTekst));
        QVERIFY(tekst->isVisible() && !noten->isVisible());
        QVERIFY(p.klik(QStringLiteral("cmdZang")));
        p.spoor.clear();
        QVERIFY(p.klik(QStringLiteral("cmdNoten")));
        QVERIFY(!tekst->isVisible() && noten->isVisible());
        QVERIFY(cmdTekst->isVisible() && cmdTekst->isEnabled() && !cmdNoten->isVisible() &&
                !cmdNoten->isEnabled());
        QVERIFY(p.klik(QStringLiteral("cmdTekst")));
        QVERIFY(tekst->isVisible() && !noten->isVisible());
        QVERIFY(cmdNoten->isVisible() && !cmdTekst->isVisible() && !cmdTekst->isEnabled());
        QCOMPARE(spoorTekst(p), QString());
        QCOMPARE(p.mp2.playState(), MediaSpeler::Speelt);
    }

    // Without their pictures (the tests run beside no Beeld3 or Beeld4) the screens stay whole
    // and usable: empty boxes, markers from the program itself, working buttons, and a line on
    // standard error for each missing picture.
    void zonderPrenten() {
        Testprogramma p;
        Scherm* start = p.start();
        p.omgeving.sessie.schrijf(Sessie::txtLied, QStringLiteral("4"));
        // One line for each missing picture (and for the timing file beside the long tune),
        // nothing more, no message box.
        for (const char* prent : {"Beeld4/langleven.gif", "Beeld4/langleven2.gif",
                                  "Beeld3/feest.gif", "Geluid2/langleven2.tijden"})
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QRegularExpression::escape(QLatin1String(prent))));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        Scherm* s = p.open(QStringLiteral("frm5Luister"));
        p.schermen->verberg(start);
        QVERIFY(s->findChild<Prent*>(QStringLiteral("imgPrent"))->beeld().isNull());
        QVERIFY(s->findChild<Prent*>(QStringLiteral("imgNoten"))->beeld().isNull());
        QVERIFY(p.klik(QStringLiteral("cmdNoten")));
        QVERIFY(p.klik(QStringLiteral("cmdLang")));
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        Scherm* lijst = p.getoond();
        QCOMPARE(lijst->soort(), QStringLiteral("frmFeestspel"));
        QVERIFY(lijst->findChild<Prent*>(QStringLiteral("imgZing"))->beeld().isNull());
        QVERIFY(!lijst->findChild<Prent*>(QStringLiteral("img06"))->beeld().isNull());
        QVERIFY(p.klik(QStringLiteral("lbl06")));
        QCOMPARE(zichtbareMerken(lijst), QStringList{QStringLiteral("img06")});
        QVERIFY(p.berichten.isEmpty());
    }
};

QTEST_MAIN(TstLiedjesschermen)
#include "tst_liedjesschermen.moc"
