// A random walk over the real screens: clicks, keys, typed text in several scripts, answers
// to message boxes, and accessibility presses on controls behind an open box. After every
// step an independent model of the session rules is checked: the name the child typed is
// kept, one screen is shown and it is the one the program holds current, an open box belongs
// to it, a press behind a box changes nothing, and the background music plays only its own
// file and is silent while a listening screen is shown.
//
// TRALALINO_WANDELING_STAPPEN (default 2000), TRALALINO_WANDELING_SECONDEN (default 120) and
// TRALALINO_WANDELING_ZAAD (default 14) bound and steer a run; a failure names the seed and
// the last steps.
#include "shell/screens/FrmEinde.h"
#include "tests/support/Testprogramma.h"
#include "tests/support/Toegang.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPointer>
#include <QRandomGenerator>
#include <QSet>
#include <QStackedLayout>
#include <QTimer>
#include <memory>

using namespace tralalino;
using namespace tralalino::test;

namespace {

int getal(const char* naam, int standaard) {
    bool goed = false;
    const int n = qEnvironmentVariableIntValue(naam, &goed);
    return goed ? n : standaard;
}

QString herhaal(const QString& stuk, int tekens) {
    QString uit;
    while (uit.size() < tekens)
        uit += stuk;
    return uit.left(tekens);
}

const QStringList korteTeksten = {
    QStringLiteral("Anna"),     QStringLiteral("Jef"),
    QStringLiteral("alle e"),   QStringLiteral("Привет, Саша"),
    QStringLiteral("你好世界"), QStringLiteral("مرحبا يا صديقي"),
    QStringLiteral("😀🎵🎹"),      QStringLiteral("   "),
    QStringLiteral("Één"),      QStringLiteral("Zoetjes gaan de"),
    QStringLiteral("b"),        QStringLiteral("Sinterklaas"),
};

// Types text as a keyboard with any layout or an input method would, one character (code
// point) a key press; QTest::keyClicks knows Latin-1 only.
void typ(QWidget* w, const QString& tekst) {
    for (qsizetype i = 0; i < tekst.size(); ++i) {
        const qsizetype n = tekst[i].isHighSurrogate() && i + 1 < tekst.size() ? 2 : 1;
        const QString teken = tekst.mid(i, n);
        i += n - 1;
        QKeyEvent in(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, teken);
        QKeyEvent uit(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, teken);
        QApplication::sendEvent(w, &in);
        QApplication::sendEvent(w, &uit);
    }
}

class Wandeling {
public:
    Wandeling(quint32 zaad, int stappen, int seconden)
        : m_toeval(zaad), m_zaad(zaad), m_stappen(stappen), m_seconden(seconden) {}

    void start() {
        m_klok.start();
        nieuwProgramma();
        QTimer::singleShot(0, [this] { stap(); });
    }

    bool klaar() const { return m_klaar; }
    const QString& fout() const { return m_fout; }
    int gezet() const { return m_gezet; }
    int sessies() const { return m_sessies; }
    int boxen() const { return m_boxen; }
    int achterDeBox() const { return m_achterDeBox; }
    QStringList bezocht() const { return QStringList(m_bezocht.begin(), m_bezocht.end()); }

private:
    void nieuwProgramma() {
        m_p.reset();
        m_p = std::make_unique<Testprogramma>();
        Berichten::antwoordVoorTest({}); // real boxes, answered by the walk
        m_p->start();
        m_p->mp1.play(); // as the program starts: with the background music
        m_naam.clear();
        ++m_sessies;
    }

    void log(const QString& wat) {
        m_laatste << QStringLiteral("%1: %2").arg(m_gezet).arg(wat);
        if (m_laatste.size() > 25)
            m_laatste.removeFirst();
    }

    void faal(const QString& wat) {
        if (m_fout.isEmpty())
            m_fout = QStringLiteral("seed %1, step %2: %3\nlast steps:\n  %4")
                         .arg(m_zaad)
                         .arg(m_gezet)
                         .arg(wat, m_laatste.join(QStringLiteral("\n  ")));
    }

    // Runs in whatever event loop is running, a box's included: the next step is scheduled
    // before this one acts, so that a box opened now is answered by a later step.
    void stap() {
        // An accessibility press on a button clicks it 100 ms later: the walk waits for it,
        // so that what it opens behind or over a box is met.
        if (m_klok.elapsed() < m_pauzeTot) {
            QTimer::singleShot(20, [this] { stap(); });
            return;
        }
        const bool genoeg =
            m_gezet >= m_stappen || m_klok.elapsed() > m_seconden * 1000 || !m_fout.isEmpty();
        if (genoeg && !bovensteBox()) {
            m_klaar = true;
            return;
        }
        QTimer::singleShot(0, [this] { stap(); });
        if (genoeg) { // only answering what is still open
            beantwoord(QMessageBox::No) || beantwoord(QMessageBox::Ok);
            return;
        }
        ++m_gezet;
        controleer();
        if (!m_fout.isEmpty())
            return;
        // The closing screen has been checked above; its timer need not be waited for.
        const bool einde =
            m_p->beeindigd || !m_p->getoond() || qobject_cast<FrmEinde*>(m_p->getoond());
        if (einde && !bovensteBox()) {
            log(QStringLiteral("new session"));
            nieuwProgramma();
            return;
        }
        doeIets();
    }

    QList<QWidget*> controls() const {
        QList<QWidget*> uit;
        Scherm* s = m_p->getoond();
        if (!s)
            return uit;
        const QList<QWidget*> alle = s->findChildren<QWidget*>();
        for (QWidget* w : alle)
            if (w->isVisible() && w->isEnabled() && !qobject_cast<QMessageBox*>(w->window()) &&
                (qobject_cast<QAbstractButton*>(w) || qobject_cast<KlikLabel*>(w) ||
                 qobject_cast<QLineEdit*>(w) || qobject_cast<QListWidget*>(w)))
                uit << w;
        return uit;
    }

    QString tekst() {
        const QString kort = korteTeksten[m_toeval.bounded(int(korteTeksten.size()))];
        switch (m_toeval.bounded(20)) {
        case 0:
            return herhaal(kort, 500);
        case 1:
            return herhaal(kort, 1500);
        default:
            return kort;
        }
    }

    static QString naamVan(QWidget* w) {
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                         : w->objectName();
    }

    void doeIets() {
        const QString scherm = m_p->getoond() ? m_p->getoond()->soort() : QStringLiteral("-");
        m_bezocht.insert(scherm);
        const QList<QWidget*> lijst = controls();
        QWidget* w = lijst.isEmpty() ? nullptr : lijst[m_toeval.bounded(int(lijst.size()))];
        if (bovensteBox()) {
            // Answer the box, or reach behind it as a screen reader can.
            if (w && m_toeval.bounded(2) == 0) {
                ++m_achterDeBox;
                log(QStringLiteral("%1: Press %2 behind the box").arg(scherm, naamVan(w)));
                m_boxVoorDruk = bovensteBox();
                m_schermVoorDruk = m_p->getoond();
                druk(w);
            } else {
                const bool ja = m_toeval.bounded(2) == 0;
                log(ja ? QStringLiteral("box: yes") : QStringLiteral("box: no"));
                (ja ? beantwoord(QMessageBox::Yes) : beantwoord(QMessageBox::No)) ||
                    beantwoord(QMessageBox::Ok);
            }
            return;
        }
        // The one box of the start screen is asked for more often than chance would: boxes
        // and what reaches behind them are where this walk looks hardest.
        if (scherm == u"frmStart" && m_toeval.bounded(4) == 0)
            if (auto* stoppen = m_p->control<QAbstractButton>(QStringLiteral("cmdEinde")))
                w = stoppen;
        const int soort = m_toeval.bounded(10);
        if (!w || soort == 9) {
            static const int toetsen[] = {Qt::Key_Tab,       Qt::Key_Return, Qt::Key_Escape,
                                          Qt::Key_Down,      Qt::Key_Up,     Qt::Key_PageDown,
                                          Qt::Key_Backspace, Qt::Key_Space,  Qt::Key_Left};
            QWidget* doel =
                QApplication::focusWidget() ? QApplication::focusWidget() : m_p->getoond();
            if (m_toeval.bounded(3) == 0) {
                const char letter = char('A' + m_toeval.bounded(26));
                log(QStringLiteral("%1: Alt+%2").arg(scherm).arg(QLatin1Char(letter)));
                QTest::keyClick(doel, Qt::Key(Qt::Key_A + (letter - 'A')), Qt::AltModifier);
            } else {
                const int toets = toetsen[m_toeval.bounded(int(std::size(toetsen)))];
                log(QStringLiteral("%1: key %2").arg(scherm).arg(toets, 0, 16));
                QTest::keyClick(doel, Qt::Key(toets));
            }
        } else if (auto* regel = qobject_cast<QLineEdit*>(w); regel && soort < 5) {
            const QString t = tekst();
            log(QStringLiteral("%1: type %2 characters into %3")
                    .arg(scherm)
                    .arg(t.size())
                    .arg(naamVan(w)));
            regel->selectAll();
            typ(regel, t);
            if (scherm == u"frmStart" && regel->objectName() == u"txtNaam" &&
                regel->text().size() > 15)
                faal(QStringLiteral("the name holds more than 15 characters"));
        } else if (auto* titels = qobject_cast<QListWidget*>(w); titels && titels->count() > 0) {
            const int i = m_toeval.bounded(titels->count());
            log(QStringLiteral("%1: click title %2").arg(scherm).arg(i));
            const QRect vak = titels->visualItemRect(titels->item(i));
            if (vak.isValid())
                QTest::mouseClick(titels->viewport(), Qt::LeftButton, {}, vak.center());
        } else if (soort < 8) {
            log(QStringLiteral("%1: click %2").arg(scherm, naamVan(w)));
            QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        } else {
            log(QStringLiteral("%1: Press %2").arg(scherm, naamVan(w)));
            druk(w);
        }
    }

    void druk(QWidget* w) {
        drukToegankelijk(w);
        m_pauzeTot = m_klok.elapsed() + 150;
    }

    // The model: what the session rules say must hold between steps.
    void controleer() {
        if (m_p->beeindigd)
            return;
        int zichtbaar = 0;
        for (QWidget* w : QApplication::allWidgets())
            if (qobject_cast<Scherm*>(w) && w->isVisible())
                ++zichtbaar;
        Scherm* getoond = m_p->getoond();
        if (zichtbaar != 1 || !getoond || !getoond->isVisible())
            return faal(QStringLiteral("%1 screens shown").arg(zichtbaar));
        const QString soort = getoond->soort();

        // What the child sees is what the program holds current: the screen on top of the
        // window, the box over it belonging to it, a press behind the box refused.
        if (getoond->window() != m_p->schermen->venster() && getoond->window() != getoond)
            return faal(QStringLiteral("%1 is shown outside the window").arg(soort));
        if (auto* stapel = qobject_cast<QStackedLayout*>(m_p->schermen->venster()->layout());
            stapel && getoond->window() == m_p->schermen->venster() &&
            stapel->currentWidget() != getoond)
            return faal(QStringLiteral("the window shows %1, the program holds %2 current")
                            .arg(naamVan(stapel->currentWidget()), soort));
        if (QMessageBox* box = bovensteBox(); box && box->parentWidget() != getoond)
            return faal(QStringLiteral("a box of %1 stands over %2")
                            .arg(box->parentWidget() ? naamVan(box->parentWidget())
                                                     : QStringLiteral("nothing"),
                                 soort));
        if (m_boxVoorDruk || m_schermVoorDruk) {
            const bool zelfde = bovensteBox() == m_boxVoorDruk && getoond == m_schermVoorDruk;
            m_boxVoorDruk = nullptr;
            m_schermVoorDruk = nullptr;
            if (!zelfde)
                return faal(
                    QStringLiteral("a press behind the box changed what is shown: %1").arg(soort));
        }
        const Sessie& sessie = m_p->omgeving.sessie;

        // The name: typed on the start screen, kept everywhere else.
        if (soort == u"frmStart" && !bovensteBox()) {
            m_naam = m_p->control<QLineEdit>(QStringLiteral("txtNaam"))->text();
        } else if (sessie.lees(Sessie::txtNaam) != m_naam) {
            return faal(QStringLiteral("the name became \"%1\", was \"%2\"")
                            .arg(sessie.lees(Sessie::txtNaam), m_naam));
        }
        if (auto* einde = qobject_cast<FrmEinde*>(getoond)) {
            const QString verwacht = m_naam.isEmpty() ? QStringLiteral("vriendje") : m_naam;
            if (einde->txtNaam2->text() != verwacht)
                return faal(QStringLiteral("the closing screen says \"%1\", not \"%2\"")
                                .arg(einde->txtNaam2->text(), verwacht));
        }

        // The background music.
        if (m_p->mp1.playState() == MediaSpeler::Speelt &&
            !m_p->mp1.bestand().endsWith(QLatin1String("/Geluid/universe.mid")))
            return faal(QStringLiteral("background music plays ") + m_p->mp1.bestand());
        if (soort.contains(QLatin1String("Luister")) && !bovensteBox() &&
            m_p->mp1.playState() == MediaSpeler::Speelt)
            return faal(QStringLiteral("background music plays on ") + soort);
        if (bovensteBox())
            ++m_boxen;
    }

    QRandomGenerator m_toeval;
    const quint32 m_zaad;
    const int m_stappen;
    const int m_seconden;
    QElapsedTimer m_klok;
    qint64 m_pauzeTot = 0;
    // The box and the screen under it at the last press behind a box.
    QPointer<QMessageBox> m_boxVoorDruk;
    QPointer<Scherm> m_schermVoorDruk;
    std::unique_ptr<Testprogramma> m_p;
    QString m_naam;
    QStringList m_laatste;
    QString m_fout;
    bool m_klaar = false;
    int m_gezet = 0;
    int m_sessies = 0;
    int m_boxen = 0;
    int m_achterDeBox = 0;
    QSet<QString> m_bezocht;
};

} // namespace

class TstWandeling : public QObject {
    Q_OBJECT
private slots:
    void wandeling() {
        const int stappen = getal("TRALALINO_WANDELING_STAPPEN", 2000);
        const int seconden = getal("TRALALINO_WANDELING_SECONDEN", 120);
        Wandeling w(quint32(getal("TRALALINO_WANDELING_ZAAD", 14)), stappen, seconden);
        // The many missing-picture lines of a walk beside no program folder say nothing here.
        QLoggingCategory::setFilterRules(QStringLiteral("tralalino.*.warning=false"));
        w.start();
        QTRY_VERIFY_WITH_TIMEOUT(w.klaar(), (seconden + 60) * 1000);
        QLoggingCategory::setFilterRules({});
        qInfo("%d steps in %d sessions over %d screens, %d with a box open, %d presses behind "
              "a box",
              w.gezet(), w.sessies(), int(w.bezocht().size()), w.boxen(), w.achterDeBox());
        if (qEnvironmentVariableIsSet("TRALALINO_WANDELING_SPOOR"))
            qInfo("%s", qPrintable(w.bezocht().join(u' ')));
        QVERIFY2(w.fout().isEmpty(), qPrintable(w.fout()));
        // The walk reached behind open boxes, where the session and the screen drift apart.
        QVERIFY(w.achterDeBox() > 0);
    }
};

QTEST_MAIN(TstWandeling)
#include "tst_wandeling.moc"
