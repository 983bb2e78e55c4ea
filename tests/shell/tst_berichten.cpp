// Message boxes whose screen is closed while they are open. A mouse cannot reach a screen
// behind a modal box; a screen reader's accessibility "Press" can, and the screen may then be
// closed inside the box's own event loop.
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

    // Stoppen, then Stoppen again behind the box, then Ja on the box on top: the start screen
    // closes while the first box is still open. The first box counts as not answered.
    void stoppenAchterDeBox() {
        Testprogramma p;
        Berichten::antwoordVoorTest({}); // real boxes
        p.start();
        QPointer<QPushButton> stoppen = p.control<QPushButton>(QStringLiteral("cmdEinde"));
        QVERIFY(stoppen);
        QPointer<QMessageBox> eerste;
        int stap = 0;
        bool gedrukt = false;
        elke20ms(this, [&] {
            QMessageBox* box = bovensteBox();
            if (!box)
                return false;
            if (stap == 0) {
                eerste = box;
                ++stap;
                gedrukt = drukToegankelijk(stoppen);
            } else if (box != eerste) {
                ++stap;
                beantwoord(QMessageBox::Yes);
                return true;
            }
            return false;
        });
        QTimer::singleShot(0, stoppen, &QPushButton::click);
        QTRY_COMPARE_WITH_TIMEOUT(stap, 2, 5000);
        QVERIFY(gedrukt);
        QTRY_VERIFY(!bovensteBox());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!eerste);
        QVERIFY(!stoppen); // the start screen is gone
        QVERIFY(p.getoond());
        QCOMPARE(p.getoond()->soort(), QStringLiteral("frmEinde"));
    }

    // Both boxes of the search screen: the screen is closed with Sluiten behind the box.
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
            gedrukt = drukToegankelijk(sluiten);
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
