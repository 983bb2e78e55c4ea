// What the shared widget layer gives every screen for fingers and assistive technology: scroll
// bars and context menus at the screens' scale, and message boxes whose buttons stand apart and
// tell their true place on the screen.
#include "search/ui/ZoekCombo.h"
#include "shell/ui/Focusrand.h"
#include "shell/ui/Schaalstijl.h"
#include "tests/support/Testprogramma.h"
#include "tests/support/Toegang.h"

#include <QAccessible>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>
#include <memory>

using namespace tralalino;
using namespace tralalino::test;

class TstBediening : public QObject {
    Q_OBJECT
private slots:
    void init() {
        QVERIFY(QDir::setCurrent(m_map.path()));
        QDir().mkpath(QStringLiteral("Data"));
        QFile lijst(QStringLiteral("Data/Lijst1.txt"));
        QVERIFY(lijst.open(QIODevice::WriteOnly));
        for (int i = 0; i < 60; ++i)
            lijst.write("Liedje " + QByteArray::number(i) + "|Een deel|13|ja|ja|ja|ja\r\n");
    }

    // Every scroll bar is the design's 17 pixels at the screen's scale, as are the focus mark
    // and the context menu's letters: a window of 1024 x 768 scales the 800 x 560 design by
    // 1.28, one of 1920 x 1080 by 1.93.
    void opSchaal_data() {
        QTest::addColumn<QString>("scherm");
        QTest::addColumn<QString>("vak");
        QTest::addColumn<QSize>("grootte");
        const std::pair<const char*, const char*> vakken[] = {
            {"frmGebruik", "Text2"}, {"frmInfo", "Text1"}, {"frmLijst1", "titels"}};
        for (const QSize grootte : {QSize(1024, 768), QSize(1920, 1080)})
            for (const auto& [scherm, vak] : vakken)
                QTest::addRow("%s %dx%d", scherm, grootte.width(), grootte.height())
                    << scherm << vak << grootte;
    }
    void opSchaal() {
        QFETCH(QString, scherm);
        QFETCH(QString, vak);
        QFETCH(QSize, grootte);
        Testprogramma p;
        p.start();
        Scherm* s = p.open(scherm);
        s->resize(grootte);
        const double schaal = std::min(grootte.width() / 800.0, grootte.height() / 560.0);
        QCOMPARE(s->schaal(), schaal);
        auto* doos = s->findChild<QAbstractScrollArea*>(vak);
        QVERIFY(doos);
        QCOMPARE(doos->verticalScrollBar()->width(), int(std::lround(17 * schaal)));
        QCOMPARE(doos->viewport()->width() + doos->verticalScrollBar()->width() +
                     2 * doos->frameWidth(),
                 doos->width());
        QCOMPARE(Focusrand::breedte(s->schaal()), int(std::lround(3 * schaal)));

        // The context menu of the text box, or of the search line above the list.
        std::unique_ptr<QMenu> menu;
        if (auto* tekst = qobject_cast<QPlainTextEdit*>(doos))
            menu.reset(tekst->createStandardContextMenu());
        else
            menu.reset(s->findChild<ZoekCombo*>()->regel()->createStandardContextMenu());
        menu->ensurePolished();
        QCOMPARE(menu->font().pixelSize(), int(9.75 * 4 / 3 * schaal));
    }

    // The Stoppen question, again and again: the box in the middle, half a button between "Ja"
    // and "Nee", and the place screen readers are told for "Ja" is where it stands on the
    // screen: the box's place plus its place in the box.
    void stoppenVraag() {
        Testprogramma p;
        Berichten::antwoordVoorTest({}); // real boxes
        Scherm* start = p.start();
        QVERIFY(QTest::qWaitForWindowExposed(start->window()));
        QTest::qWait(50); // the full-screen window has its size
        auto* stoppen = start->findChild<QAbstractButton*>(QStringLiteral("cmdEinde"));
        for (int keer = 0; keer < 5; ++keer) {
            // Checked inside the box's own event loop, then answered "Nee".
            QString fout;
            bool klaar = false;
            int stap = 0;
            QTimer klok;
            connect(&klok, &QTimer::timeout, this, [&] {
                QMessageBox* box = bovensteBox();
                if (!box || !box->isVisible())
                    return;
                const QPoint midden = start->window()->geometry().center() -
                                      QPoint(box->width() / 2, box->height() / 2);
                if (stap++ == 0) {
                    if (box->pos() != midden)
                        fout += QStringLiteral("box not in the middle. ");
                    // A place reported wrongly after the show (as a window manager may report
                    // the box's place in its own frame) is set back to the middle.
                    box->move(0, 0);
                    return;
                }
                klok.stop();
                if (box->pos() != midden)
                    fout += QStringLiteral("box left in the corner. ");
                QAbstractButton* ja = box->button(QMessageBox::Yes);
                QAbstractButton* nee = box->button(QMessageBox::No);
                const QRect jaRect(ja->mapTo(box, QPoint(0, 0)), ja->size());
                const QRect neeRect(nee->mapTo(box, QPoint(0, 0)), nee->size());
                const int tussen =
                    std::max(neeRect.left() - jaRect.right(), jaRect.left() - neeRect.right()) - 1;
                if (tussen < ja->width() / 2)
                    fout += QStringLiteral("%1 px between buttons %2 px wide. ")
                                .arg(tussen)
                                .arg(ja->width());
                const QRect gemeld = QAccessible::queryAccessibleInterface(ja)->rect();
                const QRect echt = jaRect.translated(box->geometry().topLeft());
                if (gemeld != echt)
                    fout += QStringLiteral("Ja tells %1,%2 but stands at %3,%4. ")
                                .arg(gemeld.x())
                                .arg(gemeld.y())
                                .arg(echt.x())
                                .arg(echt.y());
                if (!beantwoord(QMessageBox::No))
                    fout += QStringLiteral("no button No. ");
                klaar = true;
            });
            klok.start(20);
            QTimer::singleShot(0, stoppen, &QAbstractButton::click);
            QTRY_VERIFY_WITH_TIMEOUT(klaar, 5000);
            QVERIFY2(fout.isEmpty(), qPrintable(fout));
            QTRY_VERIFY(!bovensteBox());
            QCOMPARE(p.getoond(), start);
        }
    }

private:
    QTemporaryDir m_map;
};

QTEST_MAIN(TstBediening)
#include "tst_bediening.moc"
