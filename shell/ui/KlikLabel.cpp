#include "shell/ui/KlikLabel.h"

#include "shell/ui/Knoptoegang.h"
#include "shell/ui/Prent.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>

namespace tralalino {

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
        gedaan = true;
    }
}

} // namespace tralalino
