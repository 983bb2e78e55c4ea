// Message boxes and what lies behind them. A mouse cannot reach a screen behind a modal box,
// and neither can a screen reader's accessibility "Press": the control refuses it. A screen
// that the program itself closes while its box is open takes the box with it.
#include "search/ui/FrmZoek.h"
#include "search/ui/ZoekCombo.h"
#include "tests/support/Testprogramma.h"
#include "tests/support/Toegang.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

using namespace tralalino;
using namespace tralalino::test;

namespace {

// Runs `stap` every 20 ms until it returns true, inside whatever event loop is running: the
// test's own or a box's.
void elke20ms(QObject* eigenaar, std::function<bool()> stap) {
    auto* klok = new QTimer(eigenaar);
    QObject::connect(klok, &QTimer::timeout, klok, [klok, stap = std::move(stap)] {
        if (stap())
            klok->deleteLater();
    });
    klok->start(20);
}

} // namespace

class TstBerichten : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QDir::setCurrent(m_map.path());
        QDir().mkpath(QStringLiteral("Data"));
    }

    // Presses behind the open box, on buttons and on clickable labels, change nothing: the box
    // stays on top, the screen and the session as they were. The box's own buttons still work.
    void achterDeBoxGeweigerd_data() {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QStringList>("achter"); // the controls pressed behind the box
        QTest::newRow("Stoppen") << "frmStart" << QStringList{"cmdMenu1", "cmdEinde", "cmdInfo"};
        QTest::newRow("song list") << "frmSintkerst" << QStringList{"lbl01", "cmdEinde"};
    }
    void achterDeBoxGeweigerd() {
        QFETCH(QString, scherm);
        QFETCH(QStringList, achter);
        Testprogramma p;
        Berichten::antwoordVoorTest({}); // real boxes
        p.start();
        QPointer<Scherm> getoond = scherm == u"frmStart" ? p.getoond() : p.open(scherm);
        QVERIFY(getoond);
        p.stappen();
        QPointer<QMessageBox> box;
        int gedrukt = 0;
        int tikken = 0;
        bool antwoord = true;
        elke20ms(this, [&] {
            if (!bovensteBox())
                return false;
            if (!box) {
                box = bovensteBox();
                for (const QString& naam : achter)
                    gedrukt += drukToegankelijk(getoond->findChild<QWidget*>(naam));
                return false;
            }
            // The 100 ms a pressed button takes to click have passed twice over.
            if (++tikken < 10)
                return false;
            antwoord = bovensteBox() == box;
            beantwoord(QMessageBox::No) || beantwoord(QMessageBox::Ok);
            return true;
        });
        if (scherm == u"frmStart")
            QTimer::singleShot(0, getoond->findChild<QPushButton*>("cmdEinde"),
                               &QPushButton::click);
        else
            QTimer::singleShot(0, getoond,
                               [&] { (void)Berichten::meld(getoond, "Even", "Titel"); });
        QTRY_VERIFY_WITH_TIMEOUT(tikken >= 10 && !bovensteBox(), 5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(gedrukt, achter.size()); // each offered its Press action
        QVERIFY(antwoord);                // no second box came over the first
        QVERIFY(getoond);
        QCOMPARE(p.getoond(), getoond.data());
        QCOMPARE(p.stappen(), QStringList());
        QCOMPARE(p.omgeving.sessie.lees(Sessie::txtLied), QString());
    }

    // Both boxes of the search screen: the program closes the screen while its box is open
    // (as the end of the program would). The box goes with it, unanswered.
    void zoekschermSluitAchterDeBox_data() {
        QTest::addColumn<QString>("regel");
        QTest::addColumn<QString>("tekst");
        QTest::newRow("first edition") << "Alle eendjes zwemmen in het water|Tralalino 1 : "
                                          "kinderliedjes 1|5|ja|ja|ja|ja"
                                       << "naar het programma Tralalino 1";
        QTest::newRow("no part") << "Alle eendjes zwemmen in het water||12|ja|ja|ja|ja"
                                 << "Sorry vriendje !";
    }
    void zoekschermSluitAchterDeBox() {
        QFETCH(QString, regel);
        QFETCH(QString, tekst);
        QFile lijst(QStringLiteral("Data/Lijst1.txt"));
        QVERIFY(lijst.open(QIODevice::WriteOnly));
        lijst.write(regel.toLatin1() + "\r\n");
        lijst.close();

        Testprogramma p;
        Berichten::antwoordVoorTest({});
        p.start();
        QPointer<FrmZoek> zoek = qobject_cast<FrmZoek*>(p.open(QStringLiteral("frmLijst1")));
        QVERIFY(zoek);
        QPointer<QPushButton> sluiten = zoek->cmdEinde;
        bool gedrukt = false;
        QString gezien;
        elke20ms(this, [&] {
            QMessageBox* box = bovensteBox();
            if (!box)
                return false;
            gezien = box->text();
            gedrukt = true;
            sluiten->click();
            return true;
        });
        QTest::keyClicks(zoek->cboZoek->regel(), QStringLiteral("alle e"));
        QTimer::singleShot(0, zoek, [zoek] { zoek->cboZoek->kies(0); });
        QTRY_VERIFY_WITH_TIMEOUT(gedrukt && !bovensteBox(), 5000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY2(gezien.contains(tekst), qPrintable(gezien));
        QVERIFY(!zoek);
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmMenu"));
    }

private:
    QTemporaryDir m_map;
};

QTEST_MAIN(TstBerichten)
#include "tst_berichten.moc"
