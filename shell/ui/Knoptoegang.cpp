#include "shell/ui/Knoptoegang.h"

#include <QAccessibleWidget>
#include <QApplication>
#include <QKeySequence>
#include <QPushButton>

namespace tralalino {

bool achterModaleBox(const QWidget* w) {
    const QWidget* box = QApplication::activeModalWidget();
    if (!box || !w)
        return false;
    // The box itself, and every window opened from it, still take clicks.
    for (const QWidget* venster = w->window(); venster;
         venster = venster->parentWidget() ? venster->parentWidget()->window() : nullptr)
        if (venster == box)
            return false;
    return true;
}

namespace {

class KnopToegang : public QAccessibleWidget {
public:
    explicit KnopToegang(QPushButton* knop) : QAccessibleWidget(knop, QAccessible::Button) {}

    QPushButton* knop() const { return static_cast<QPushButton*>(widget()); }

    QString text(QAccessible::Text t) const override {
        QString tekst;
        if (t == QAccessible::Name) {
            tekst = knop()->accessibleName();
            if (tekst.isEmpty()) {
                tekst = knop()->text();
                tekst.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
                tekst.remove(u'&');
                tekst.replace(u'\x01', u'&');
            }
        } else if (t == QAccessible::Accelerator) {
            tekst = knop()->isDefault()
                        ? QKeySequence(Qt::Key_Enter).toString(QKeySequence::NativeText)
                        : QKeySequence::mnemonic(knop()->text()).toString(QKeySequence::NativeText);
        }
        return tekst.isEmpty() ? QAccessibleWidget::text(t) : tekst;
    }

    QAccessible::State state() const override {
        QAccessible::State toestand = QAccessibleWidget::state();
        toestand.pressed = knop()->isDown();
        toestand.defaultButton = knop()->isDefault();
        return toestand;
    }

    QStringList actionNames() const override {
        QStringList namen;
        if (widget()->isEnabled())
            namen << pressAction();
        return namen << QAccessibleWidget::actionNames();
    }

    void doAction(const QString& actie) override {
        if (actie != pressAction())
            return QAccessibleWidget::doAction(actie);
        if (widget()->isEnabled() && !achterModaleBox(widget()))
            knop()->animateClick();
    }

    QStringList keyBindingsForAction(const QString& actie) const override {
        if (actie == pressAction())
            return {QKeySequence::mnemonic(knop()->text()).toString()};
        return {};
    }
};

} // namespace

QAccessibleInterface* knopToegang(const QString&, QObject* object) {
    // Push buttons only: check boxes and radio buttons have other roles and actions.
    if (auto* knop = qobject_cast<QPushButton*>(object); knop && !knop->isCheckable())
        return new KnopToegang(knop);
    return nullptr;
}

} // namespace tralalino
