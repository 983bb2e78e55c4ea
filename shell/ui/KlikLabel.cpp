#include "shell/ui/KlikLabel.h"

#include "shell/ui/Focusrand.h"
#include "shell/ui/Knoptoegang.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Schaalstijl.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tralalino {

KlikLabel::KlikLabel(const QString& tekst, QWidget* ouder) : QLabel(tekst, ouder) {
    // Tab and a click give it the focus, as they do a button.
    setFocusPolicy(Qt::StrongFocus);
}

void KlikLabel::mousePressEvent(QMouseEvent* e) {
    m_ingedrukt = e->button() == Qt::LeftButton;
    e->accept();
}

void KlikLabel::mouseReleaseEvent(QMouseEvent* e) {
    const bool klikte = m_ingedrukt && e->button() == Qt::LeftButton && rect().contains(e->pos());
    m_ingedrukt = false;
    e->accept();
    if (klikte && isEnabled())
        emit clicked();
}

void KlikLabel::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (!e->isAutoRepeat() && e->modifiers() == Qt::NoModifier && isEnabled()) {
            e->accept();
            klik();
            return;
        }
        break;
    case Qt::Key_Up:
    case Qt::Key_Left:
    case Qt::Key_Down:
    case Qt::Key_Right:
        if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
            naarBuur(e->key() == Qt::Key_Down || e->key() == Qt::Key_Right);
            e->accept();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(e);
}

bool KlikLabel::naarBuur(bool volgende) {
    // The focus chain is in screen order and closes on itself: the last title leads to the
    // first. Other controls are passed over.
    for (QWidget* w = volgende ? nextInFocusChain() : previousInFocusChain(); w && w != this;
         w = volgende ? w->nextInFocusChain() : w->previousInFocusChain()) {
        auto* buur = qobject_cast<KlikLabel*>(w);
        if (buur && buur->parentWidget() == parentWidget() && buur->isVisible() &&
            buur->isEnabled() && (buur->focusPolicy() & Qt::TabFocus)) {
            buur->setFocus(volgende ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

namespace {

// A QLabel has no action of its own; this one is a button that can be pressed.
class KlikLabelToegang : public QAccessibleWidget {
public:
    explicit KlikLabelToegang(KlikLabel* label) : QAccessibleWidget(label, QAccessible::Button) {}

    QString text(QAccessible::Text t) const override {
        auto* label = static_cast<KlikLabel*>(widget());
        if (t == QAccessible::Name) {
            const QString naam = label->accessibleName();
            return naam.isEmpty() ? label->text() : naam;
        }
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& actie) override {
        if (actie == pressAction() && widget()->isEnabled() && !achterModaleBox(widget()))
            static_cast<KlikLabel*>(widget())->klik();
    }
};

// Every clickable label, of whatever subclass, is a button to screen readers.
QAccessibleInterface* maakToegang(const QString&, QObject* object) {
    if (auto* label = qobject_cast<KlikLabel*>(object))
        return new KlikLabelToegang(label);
    return nullptr;
}

} // namespace

void installeerToegankelijkheid() {
    static bool gedaan = false;
    if (!gedaan) {
        QAccessible::installFactory(maakToegang);
        QAccessible::installFactory(prentToegang);
        QAccessible::installFactory(knopToegang);
        Focusrand::volgToetsenbord();
        QApplication::setStyle(new Schaalstijl);
        gedaan = true;
    }
}

} // namespace tralalino
