// The screen graph against the program. `rij` walks every row of every screen: each exit leads
// to its target, leaves its screen closed or hidden, and takes its steps in the listed order.
// `elkeKlikIsEenRij` clicks every usable button and title label of every screen and finds each
// move it makes among the rows. Together: every row is a move and every move is a row.
// The screens read the data files the build writes into the program folder.
#include "base/Paden.h"
#include "classical/Klassiekcatalogus.h"
#include "classical/ui/FrmKlassiek2.h"
#include "search/Zoeklijst.h"
#include "search/ui/FrmZoek.h"
#include "search/ui/ZoekCombo.h"
#include "songs/Liedjescatalogus.h"
#include "songs/Luisterlied.h"
#include "tests/shell/Schermgraaf.h"
#include "tests/support/Testprogramma.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

using namespace tralalino;

namespace {

QString latijn(const char* s) {
    return QString::fromLatin1(s);
}

// "lbl01..lbl10" as the numbers 1..10; any other control as {0, 0}.
std::pair<int, int> labelreeks(const QString& control) {
    static const QRegularExpression reeks(QStringLiteral("^lbl(\\d\\d)\\.\\.lbl(\\d\\d)$"));
    const auto m = reeks.match(control);
    return m.hasMatch() ? std::pair{m.captured(1).toInt(), m.captured(2).toInt()} : std::pair{0, 0};
}

// The rows of the composer menu name a button by where it leads.
const char* componistRij(Knopdoel doel) {
    return doel == Knopdoel::Tijdsbalk ? "composition" : "composer screen";
}

// One walk of one row: the row, the control clicked, and what stands for <n>, <k>, <lijst>
// and <opener>.
struct Wandeling {
    int index;
    QString control;
    QString n, k, lijst, opener;
};

// Reaches a screen as the program does: the start screen loaded behind it, both players
// stopped, the trace empty. The session holds what the screen reads when it loads.
Scherm* bereik(Testprogramma& p, const QString& scherm) {
    p.omgeving.sessie.schrijf(Sessie::txtLied, QStringLiteral("1"));
    p.omgeving.sessie.schrijf(Sessie::txtComponist, QStringLiteral("1"));
    p.omgeving.sessie.schrijf(Sessie::txtComponist2, QStringLiteral("4"));
    Scherm* s = nullptr;
    if (scherm == QLatin1String("frmIntro")) {
        p.schermen->start();
        s = p.getoond();
    } else {
        Scherm* start = p.start();
        s = start;
        if (scherm != QLatin1String("frmStart")) {
            s = p.open(scherm);
            p.schermen->verberg(start);
        }
    }
    p.mp1.stop();
    p.mp2.stop();
    p.stappen();
    return s;
}

// The first move in a trace: the screen opened fresh or shown again.
QString doelIn(const QStringList& stappen) {
    for (const QString& s : stappen)
        if (s.startsWith(QLatin1String("open ")) || s.startsWith(QLatin1String("show ")))
            return s.mid(5);
    return {};
}

} // namespace

Q_DECLARE_METATYPE(Wandeling)

class TstSchermgraaf : public QObject {
    Q_OBJECT

    QString m_vorige;

private slots:
    void initTestCase() {
        registreerAlleSchermen();
        m_vorige = QDir::currentPath();
        QVERIFY(QDir::setCurrent(qEnvironmentVariable("TRALALINO_PROGRAMMAMAP")));
        QVERIFY(QFile::exists(WerkmapPad(QStringLiteral("Data"), QStringLiteral("Lijst1.txt"))));
    }
    void cleanupTestCase() { QDir::setCurrent(m_vorige); }

    // The graph names exactly the registered screens.
    void schermenZijnRijen() {
        QStringList inGraaf;
        for (const GraafRij& rij : Schermgraaf())
            if (!inGraaf.contains(latijn(rij.scherm)))
                inGraaf << latijn(rij.scherm);
        for (const GraafRij& rij : Schermgraaf()) {
            const QString doel = latijn(rij.doel);
            if (!doel.isEmpty() && !doel.startsWith(u'<'))
                QVERIFY2(inGraaf.contains(doel), qPrintable(doel));
        }
        inGraaf.sort();
        QCOMPARE(inGraaf, Schermen::soorten());
    }

    void rij_data() {
        QTest::addColumn<Wandeling>("w");
        const auto rijen = Schermgraaf();
        for (int i = 0; i < int(rijen.size()); ++i) {
            const GraafRij& rij = rijen[i];
            const QString scherm = latijn(rij.scherm);
            const QString control = latijn(rij.control);
            const QString naam = scherm + u' ';
            if (const auto [van, tot] = labelreeks(control); van) {
                for (int n = van; n <= tot; ++n) {
                    const QString label = QStringLiteral("lbl%1").arg(n, 2, 10, QLatin1Char('0'));
                    QTest::newRow(qPrintable(naam + label))
                        << Wandeling{i, label, QString::number(n), {}, {}, {}};
                }
            } else if (scherm == QLatin1String("frmMenu4") &&
                       !control.startsWith(QLatin1String("cmd"))) {
                for (const Componistknop& k : Klassiekcatalogus::knoppen())
                    if (control == QLatin1String(componistRij(k.doel))) {
                        const QString knop = QStringLiteral("Command%1").arg(k.knop);
                        QTest::newRow(qPrintable(naam + knop))
                            << Wandeling{i, knop, {}, latijn(k.nummer), {}, {}};
                    }
            } else if (latijn(rij.doel) == QLatin1String("<lijst>")) {
                // "&VERDER" leads to the song list with the chosen song's list number.
                for (const Liedjeslijst& l : Liedjescatalogus::lijsten())
                    if (*l.lijstnummer)
                        QTest::newRow(qPrintable(naam + control + u' ' + latijn(l.lijstnummer)))
                            << Wandeling{i,  control,          latijn(l.lijstnummer),
                                         {}, latijn(l.scherm), {}};
            } else if (latijn(rij.doel) == QLatin1String("<opener>")) {
                // Every screen that hides itself behind this one gets it back.
                for (const GraafRij& heen : rijen)
                    if (latijn(heen.doel) == scherm)
                        QTest::newRow(qPrintable(naam + control + QStringLiteral(" to ") +
                                                 latijn(heen.scherm)))
                            << Wandeling{i, control, {}, {}, {}, latijn(heen.scherm)};
            } else {
                QTest::newRow(qPrintable(naam + control)) << Wandeling{i, control, {}, {}, {}, {}};
            }
        }
    }

    void rij() {
        QFETCH(Wandeling, w);
        const GraafRij& rij = Schermgraaf()[w.index];
        const QString scherm = latijn(rij.scherm);
        QString doel = latijn(rij.doel);
        QString control = w.control;
        QString verwacht = latijn(rij.stappen);

        Testprogramma p;
        Scherm* opener = nullptr;
        if (!w.opener.isEmpty()) {
            // Reach the opener, then this screen through the opener's own exit.
            opener = bereik(p, w.opener);
            for (const GraafRij& heen : Schermgraaf())
                if (latijn(heen.scherm) == w.opener && latijn(heen.doel) == scherm)
                    QVERIFY(p.klik(latijn(heen.control)));
            QCOMPARE(p.getoond()->soort(), scherm);
            p.stappen();
            doel = w.opener;
            verwacht.replace(QLatin1String("<opener>"), w.opener);
        } else {
            bereik(p, scherm);
        }
        const QString eenform = p.omgeving.sessie.Eenform();

        if (control.endsWith(QLatin1String(" ja")) || control.endsWith(QLatin1String(" nee"))) {
            p.antwoord = control.endsWith(QLatin1String(" ja"));
            control = control.section(u' ', 0, 0);
        }
        if (scherm == QLatin1String("frmKlassiek2") && control == QLatin1String("cmdLuisteren")) {
            // "Beluisteren" hands on the title clicked last: the second.
            auto* k2 = qobject_cast<FrmKlassiek2*>(p.getoond());
            QVERIFY(k2);
            QVERIFY(p.klik(QStringLiteral("lblGeluid2")));
            QCOMPARE(p.stappen(), QStringList());
            w.k = k2->txtMuziek[1]->text();
        }
        if (!w.lijst.isEmpty()) {
            // Choose a song of that list in the search; the panel shows "&VERDER".
            const Zoeklijst lijst = Zoeklijst::lees(
                WerkmapPad(QStringLiteral("Data"), QStringLiteral("Lijst1.txt")), 7);
            const QStringList titels = lijst.titels();
            int gekozen = -1;
            for (int i = 0; i < titels.size() && gekozen < 0; ++i)
                if (lijst.veld(i, 3) == w.n)
                    gekozen = i;
            QVERIFY2(gekozen >= 0, qPrintable(QStringLiteral("no song of list ") + w.n));
            qobject_cast<FrmZoek*>(p.getoond())->cboZoek->kies(gekozen);
            QCOMPARE(p.berichten, QStringList());
            p.stappen();
            doel = w.lijst;
            verwacht.replace(QLatin1String("<lijst>"), w.lijst);
        } else if (scherm == QLatin1String("frmLijst2") && control == QLatin1String("cmdZoek")) {
            qobject_cast<FrmZoek*>(p.getoond())->cboZoek->kies(0);
            QCOMPARE(p.berichten, QStringList());
            p.stappen();
        }

        if (control == QLatin1String("Timer1")) {
            // The timer goes with its screen when the screen closes.
            QPointer<QTimer> timer = p.getoond()->findChild<QTimer*>(QStringLiteral("Timer1"));
            QVERIFY(timer && timer->isActive() && timer->isSingleShot());
            QTRY_VERIFY_WITH_TIMEOUT(!timer || !timer->isActive(), 5000);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            QVERIFY(p.klik(control));
        }

        verwacht.replace(QLatin1String("<n>"), w.n).replace(QLatin1String("<k>"), w.k);
        QCOMPARE(p.stappen().join(QStringLiteral("; ")), verwacht);
        switch (rij.beweging) {
        case Beweging::Vers:
        case Beweging::Terug:
            QVERIFY(p.getoond());
            QCOMPARE(p.getoond()->soort(), doel);
            QVERIFY(p.getoond()->isVisible());
            break;
        case Beweging::Geen:
            QCOMPARE(p.getoond()->soort(), scherm);
            break;
        case Beweging::Einde:
            QVERIFY(p.beeindigd);
            break;
        }
        if (rij.verlaten == Verlaten::Gesloten)
            QVERIFY(!p.instantie(scherm));
        if (rij.verlaten == Verlaten::Verborgen) {
            QVERIFY(p.instantie(scherm));
            QVERIFY(!p.instantie(scherm)->isVisible());
        }
        // Eenform names the screen a fresh move opened; the start screen's return sets it too.
        if (rij.beweging == Beweging::Vers && doel != QLatin1String("frmStart") &&
            doel != QLatin1String("frmEinde"))
            QCOMPARE(p.omgeving.sessie.Eenform(), doel);
        if (opener) {
            // The very same instance, as it was left, with no load step.
            QCOMPARE(p.getoond(), opener);
            QCOMPARE(p.omgeving.sessie.Eenform(), eenform);
        }
        if (!w.n.isEmpty() && w.lijst.isEmpty()) {
            // The listening screen took the number and shows that song.
            const Luisterlied* lied = Luisterlied::zoek(scherm, w.n);
            QVERIFY(lied);
            QCOMPARE(p.control<QLabel>(QStringLiteral("lblTitel"))->text(), lied->titelTekst());
        }
    }

    // Every control a child can click on any screen: a move it makes is a row of the graph.
    void elkeKlikIsEenRij_data() {
        QTest::addColumn<QString>("scherm");
        for (const QString& s : Schermen::soorten())
            QTest::newRow(qPrintable(s)) << s;
    }
    void elkeKlikIsEenRij() {
        QFETCH(QString, scherm);
        QStringList controls;
        {
            Testprogramma p;
            Scherm* s = bereik(p, scherm);
            QVERIFY(s);
            const auto bruikbaar = [&](QWidget* w) {
                if (w->isVisible() && w->isEnabled() && !w->objectName().isEmpty())
                    controls << w->objectName();
            };
            for (QAbstractButton* k : s->findChildren<QAbstractButton*>())
                bruikbaar(k);
            for (KlikLabel* l : s->findChildren<KlikLabel*>())
                bruikbaar(l);
        }
        int zetten = 0;
        for (const QString& control : std::as_const(controls)) {
            Testprogramma p;
            bereik(p, scherm);
            QVERIFY(p.klik(control));
            const QStringList stappen = p.stappen();
            const QString doel = p.beeindigd ? QString() : doelIn(stappen);
            if (doel.isEmpty() && !p.beeindigd)
                continue;
            ++zetten;
            bool gevonden = false;
            for (const GraafRij& rij : Schermgraaf()) {
                if (latijn(rij.scherm) != scherm)
                    continue;
                const QString rijControl = latijn(rij.control);
                const auto [van, tot] = labelreeks(rijControl);
                bool zelfde = rijControl == control || rijControl.startsWith(control + u' ') ||
                              (van && control.startsWith(QLatin1String("lbl")) &&
                               control.mid(3).toInt() >= van && control.mid(3).toInt() <= tot);
                if (scherm == QLatin1String("frmMenu4"))
                    for (const Componistknop& k : Klassiekcatalogus::knoppen())
                        if (control == QStringLiteral("Command%1").arg(k.knop))
                            zelfde = rijControl == QLatin1String(componistRij(k.doel));
                const QString rijDoel = latijn(rij.doel);
                if (zelfde && (rijDoel == doel || rijDoel.startsWith(u'<') || p.beeindigd))
                    gevonden = true;
            }
            QVERIFY2(gevonden, qPrintable(QStringLiteral("%1 %2 moves to %3 (%4), not a row")
                                              .arg(scherm, control, doel,
                                                   stappen.join(QStringLiteral("; ")))));
        }
        // Every screen but the two start-up ones, whose exits are timers, moves on a click.
        if (scherm != QLatin1String("frmIntro") && scherm != QLatin1String("frmEinde"))
            QVERIFY(zetten > 0);
    }

    // "Starten", "&Zoeken", "&Sluiten": one main menu, one instance.
    void eenHoofdmenu() {
        Testprogramma p;
        p.start();
        QVERIFY(p.klik(QStringLiteral("cmdMenu1")));
        Scherm* eerste = p.getoond();
        QVERIFY(p.klik(QStringLiteral("cmdInfo")));
        QVERIFY(p.klik(QStringLiteral("cmdEinde")));
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmMenu"));
        QVERIFY(p.getoond() != eerste);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(p.schermen->venster()->findChildren<Scherm*>(QStringLiteral("frmMenu")).size(), 1);
    }
};

QTEST_MAIN(TstSchermgraaf)
#include "tst_schermgraaf.moc"
