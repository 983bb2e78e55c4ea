#include "shell/ui/Focusrand.h"

#include "shell/ui/Scherm.h"

#include <QApplication>
#include <QPainter>
#include <cmath>

namespace tralalino {

namespace {

bool toetsenbord = false;

// The screens share one window: a control's screen is the nearest screen above it.
void volgIn(QWidget* w) {
    for (; w; w = w->parentWidget())
        if (auto* scherm = qobject_cast<Scherm*>(w)) {
            scherm->focusrand()->volg();
            return;
        }
}

class Wachter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* object, QEvent* e) override {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::TouchBegin: {
            const bool metToetsen = e->type() == QEvent::KeyPress;
            if (toetsenbord != metToetsen) {
                toetsenbord = metToetsen;
                volgIn(QApplication::focusWidget());
            }
            break;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // The window's focus control has changed already when either event arrives.
            if (object->isWidgetType())
                volgIn(static_cast<QWidget*>(object));
            break;
        default:
            break;
        }
        return false;
    }
};

} // namespace

Focusrand::Focusrand(Scherm* scherm) : QWidget(scherm), m_scherm(scherm) {
    setObjectName(QStringLiteral("focusrand"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

int Focusrand::breedte(double schaal) {
    return std::max(2, int(std::lround(3 * schaal)));
}

bool Focusrand::toetsenbordInGebruik() {
    return toetsenbord;
}

void Focusrand::volgToetsenbord() {
    static bool gedaan = false;
    if (!gedaan && qApp) {
        qApp->installEventFilter(new Wachter(qApp));
        gedaan = true;
    }
}

void Focusrand::volg() {
    QWidget* doel = m_scherm->window()->focusWidget();
    if (!toetsenbord || !doel || !m_scherm->isAncestorOf(doel) || doel == this ||
        !doel->isVisible()) {
        m_rondom = nullptr;
        hide();
        return;
    }
    m_rondom = doel;
    const int b = breedte(m_scherm->schaal());
    const int marge = b + std::max(1, b / 3);
    setGeometry(QRect(doel->mapTo(m_scherm, QPoint(0, 0)), doel->size())
                    .adjusted(-marge, -marge, marge, marge));
    raise();
    show();
    update();
}

void Focusrand::paintEvent(QPaintEvent*) {
    const int b = breedte(m_scherm->schaal());
    const int licht = std::max(1, b / 3);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(Qt::NoBrush);
    const QRectF buiten = QRectF(rect()).adjusted(b / 2.0, b / 2.0, -b / 2.0, -b / 2.0);
    p.setPen(QPen(QColor(0x10, 0x10, 0x60), b));
    p.drawRoundedRect(buiten, b, b);
    const double d = b / 2.0 + licht / 2.0;
    p.setPen(QPen(Qt::white, licht));
    p.drawRoundedRect(buiten.adjusted(d, d, -d, -d), b / 2.0, b / 2.0);
}

} // namespace tralalino
