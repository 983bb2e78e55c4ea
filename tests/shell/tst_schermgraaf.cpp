// Walks the rows of the screen graph for the shell's screens: each exit must lead to its
// target, leave its screen closed or hidden, and take its steps in the listed order.
#include "shell/Schermgraaf.h"
#include "tests/support/Testprogramma.h"

#include <QPointer>
#include <QTimer>

using namespace tralalino;

namespace {
const QStringList shellSchermen = {"frmIntro", "frmStart", "frmGebruik", "frmMenu",
                                   "frmMenu2", "frmMenu3", "frmEinde"};
} // namespace

class TstSchermgraaf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registreerAlleSchermen(); }

    void rij_data() {
        QTest::addColumn<int>("index");
        const auto rijen = Schermgraaf();
        for (int i = 0; i < int(rijen.size()); ++i)
            if (shellSchermen.contains(QLatin1String(rijen[i].scherm)))
                QTest::newRow(
                    qPrintable(QStringLiteral("%1 %2").arg(rijen[i].scherm, rijen[i].control)))
                    << i;
    }

    void rij() {
        QFETCH(int, index);
        const GraafRij& rij = Schermgraaf()[index];
        const QString scherm = QLatin1String(rij.scherm);
        const QString doel = QLatin1String(rij.doel);
        if (!doel.isEmpty() && !Schermen::isGeregistreerd(doel))
            QSKIP("target screen not part of this build");

        Testprogramma p;
        // Reach the screen the way the program does: the start screen stays loaded behind it.
        if (scherm == QLatin1String("frmIntro")) {
            p.schermen->start();
        } else {
            Scherm* start = p.start();
            if (scherm != QLatin1String("frmStart")) {
                QVERIFY(p.open(scherm));
                p.schermen->verberg(start);
            }
        }
        p.mp1.stop();
        p.mp2.stop();
        p.stappen();

        QString control = QLatin1String(rij.control);
        if (control.endsWith(QLatin1String(" ja")) || control.endsWith(QLatin1String(" nee"))) {
            p.antwoord = control.endsWith(QLatin1String(" ja"));
            control = control.section(u' ', 0, 0);
        }
        if (control == QLatin1String("Timer1")) {
            // The timer goes with its screen when the screen closes.
            QPointer<QTimer> timer = p.getoond()->findChild<QTimer*>(QStringLiteral("Timer1"));
            QVERIFY(timer && timer->isActive() && timer->isSingleShot());
            QTRY_VERIFY_WITH_TIMEOUT(!timer || !timer->isActive(), 5000);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        } else {
            p.klik(control);
        }

        const QString verwacht = QLatin1String(rij.stappen);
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
        const bool zetEenform = rij.beweging == Beweging::Vers &&
                                doel != QLatin1String("frmStart") &&
                                doel != QLatin1String("frmEinde");
        if (zetEenform)
            QCOMPARE(p.omgeving.sessie.Eenform(), doel);
    }

    // The information screen returns to the screen that opened it, as it was left.
    void infoTerug_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("code");
        QTest::newRow("start") << "frmStart"
                               << "1";
        QTest::newRow("tunes") << "frmDeuntje1"
                               << "5";
        QTest::newRow("composers") << "frmMenu4"
                                   << "6";
        QTest::newRow("feest en spel") << "frmMenu3"
                                       << "7";
        QTest::newRow("Sint en kerst") << "frmMenu2"
                                       << "8";
    }
    void infoTerug() {
        QFETCH(QString, opener);
        QFETCH(QString, code);
        if (!Schermen::isGeregistreerd(opener))
            QSKIP("opener not part of this build");
        Testprogramma p;
        Scherm* start = p.start();
        Scherm* scherm = opener == QLatin1String("frmStart") ? start : p.open(opener);
        if (scherm != start)
            p.schermen->verberg(start);
        p.stappen();
        p.klik(QStringLiteral("cmdInfo"));
        QCOMPARE(p.stappen().join(QStringLiteral("; ")),
                 QStringLiteral("open frmInfo; txtInfo = %1; hide %2").arg(code, opener));
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmInfo"));
        const QString eenform = p.omgeving.sessie.Eenform();
        p.klik(QStringLiteral("cmdEinde"));
        QCOMPARE(p.stappen().join(QStringLiteral("; ")),
                 QStringLiteral("show %1; close frmInfo").arg(opener));
        QCOMPARE(p.getoond(), scherm); // the very same instance, no load step
        QCOMPARE(p.omgeving.sessie.Eenform(), eenform);
        QCOMPARE(p.omgeving.sessie.lees(Sessie::txtInfo), code);
    }

    // "Starten", "&Zoeken", "&Sluiten": one main menu, one instance.
    void eenHoofdmenu() {
        if (!Schermen::isGeregistreerd(QStringLiteral("frmLijst1")))
            QSKIP("song search not part of this build");
        Testprogramma p;
        p.start();
        p.klik(QStringLiteral("cmdMenu1"));
        Scherm* eerste = p.getoond();
        p.klik(QStringLiteral("cmdInfo"));
        p.klik(QStringLiteral("cmdEinde"));
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmMenu"));
        QVERIFY(p.getoond() != eerste);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(p.schermen->venster()->findChildren<Scherm*>(QStringLiteral("frmMenu")).size(), 1);
    }
};

QTEST_MAIN(TstSchermgraaf)
#include "tst_schermgraaf.moc"
