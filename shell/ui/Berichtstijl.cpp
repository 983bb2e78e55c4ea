#include "shell/ui/Berichtstijl.h"

#include "shell/ui/Scherm.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace tralalino {

namespace {

// The design's own texts to read (the information and help texts) and its exit button.
constexpr Letter Tekst = arialVet(12);
constexpr Letter Knop = arial(15.75);
constexpr QSize KnopTwips{1455, 615};

// Keeps half a button's width between the buttons of a button row: the row makes its layout
// anew at every change of style, and the spacing with it.
class Tussenruimte : public QObject {
public:
    explicit Tussenruimte(QWidget* rij) : QObject(rij) { zet(rij); }

protected:
    bool eventFilter(QObject* rij, QEvent* e) override {
        if (e->type() == QEvent::Show || e->type() == QEvent::LayoutRequest)
            zet(static_cast<QWidget*>(rij));
        return false;
    }

private:
    static void zet(QWidget* rij) {
        int breedte = 0;
        for (const QAbstractButton* b : rij->findChildren<QAbstractButton*>())
            breedte = std::max({breedte, b->sizeHint().width(), b->minimumWidth()});
        const int ruimte = (breedte + 1) / 2;
        if (rij->layout() && rij->layout()->spacing() != ruimte)
            rij->layout()->setSpacing(ruimte);
    }
};

// Keeps a box centred on the screen that asks, and keeps the toolkit knowing that place. A
// window manager that puts a frameless box in a frame of its own may report the box's place in
// that frame (0,0) as its place on the screen, while the box stands in the middle: the toolkit
// then believes it is in the corner and tells screen readers every control's place relative to
// the box. When that report comes before the true one it changes the window's place without
// any move event, so the place is checked at the box's events and a few times after the show,
// and set again when it differs; the window manager confirms it with the true place.
class Midden : public QObject {
public:
    Midden(QWidget* box, const QWidget* ouder) : QObject(box), m_ouder(ouder) {}

protected:
    bool eventFilter(QObject* object, QEvent* e) override {
        auto* box = static_cast<QWidget*>(object);
        switch (e->type()) {
        case QEvent::Show:
            m_hersteld = 0;
            m_plaats = bedoeld(*box);
            box->move(m_plaats);
            for (int ms : {50, 250, 1000, 3000})
                QTimer::singleShot(ms, this, [this, box] { controleer(*box); });
            break;
        case QEvent::Resize:
            // The box may still grow a little once it is shown.
            if (box->isVisible()) {
                m_plaats = bedoeld(*box);
                box->move(m_plaats);
            }
            break;
        case QEvent::Move:
        case QEvent::WindowActivate:
        case QEvent::Paint:
            controleer(*box);
            break;
        default:
            break;
        }
        return false;
    }

private:
    // A window manager that insists on a place of its own gets it after this many tries.
    static constexpr int MaxHerstel = 5;

    QPoint bedoeld(const QWidget& box) const {
        QRect over;
        if (m_ouder && m_ouder->window()->isVisible())
            over = m_ouder->window()->geometry();
        else if (const QScreen* scherm = box.screen())
            over = scherm->availableGeometry();
        return over.center() - QPoint(box.width() / 2, box.height() / 2);
    }

    void controleer(QWidget& box) {
        QWindow* venster = box.windowHandle();
        if (!box.isVisible() || !venster || m_hersteld >= MaxHerstel)
            return;
        if (box.geometry().topLeft() == m_plaats && venster->position() == m_plaats)
            return;
        ++m_hersteld;
        box.move(m_plaats);
        if (venster->position() != m_plaats)
            venster->setPosition(m_plaats);
    }

    const QWidget* m_ouder;
    QPoint m_plaats;
    int m_hersteld = 0;
};

} // namespace

void maakLeesbaar(QMessageBox& box, const QWidget* ouder) {
    const double schaal = Scherm::schaalBij(ouder);
    // No title bar: a window manager draws it in its own small font, cuts a long title short
    // and adds window buttons that some ignore being told to leave out. The title stands at
    // the top of the box instead, whole, in the design's font; a border shows the box's edge.
    box.setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    box.setStyleSheet(QStringLiteral("QMessageBox { border: %1px solid %2; }")
                          .arg(std::max(2, int(2 * schaal)))
                          .arg(vb(Kleur::Blauw).name()));
    const auto html = [](const QString& t) {
        return t.toHtmlEscaped().replace(u'\n', QLatin1String("<br>"));
    };
    const QString zonderOpmaak = box.text();
    box.setTextFormat(Qt::RichText);
    box.setText(QStringLiteral("<p style=\"white-space:pre; color:%1\"><big>%2</big></p><p>%3</p>")
                    .arg(vb(Kleur::Blauw).name(), html(box.windowTitle()), html(box.text())));
    const QFont letter = Scherm::letterOpSchaal(Tekst, schaal);
    box.setFont(letter);
    // The box is as wide as its longest line, so that the lines stay as written (the box
    // would otherwise break them at half the screen's width), within most of the screen.
    if (auto* tekst = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        QFont groot = letter;
        groot.setPixelSize(letter.pixelSize() * 6 / 5); // <big>
        int breedte = QFontMetrics(groot).horizontalAdvance(box.windowTitle());
        for (const QString& regel : zonderOpmaak.split(u'\n'))
            breedte = std::max(breedte, QFontMetrics(letter).horizontalAdvance(regel));
        const QScreen* scherm = QGuiApplication::primaryScreen();
        const int ruimte = scherm ? scherm->availableGeometry().width() * 4 / 5 : breedte;
        tekst->setMinimumWidth(std::min(breedte + letter.pixelSize(), ruimte));
    }
    const QSize knop = (QSizeF(KnopTwips) * schaal / Ontwerp::TwipsPerPixel).toSize();
    for (QAbstractButton* b : box.buttons()) {
        b->setFont(Scherm::letterOpSchaal(Knop, schaal));
        b->setMinimumSize(knop);
    }
    box.installEventFilter(new Midden(&box, ouder));
    // Half a button between "Ja" and "Nee": a finger that slips off one does not hit the other.
    if (auto* rij = box.findChild<QDialogButtonBox*>())
        rij->installEventFilter(new Tussenruimte(rij));
}

} // namespace tralalino
