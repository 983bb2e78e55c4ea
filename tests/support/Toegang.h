#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>

namespace tralalino::test {

// Presses a control as a screen reader or switch device does, through its accessibility
// "Press" action. Like a mouse click, a press on a control behind an open modal box is
// refused by the control; false only when the control offers no action at all.
inline bool drukToegankelijk(QWidget* w) {
    QAccessibleInterface* toegang = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    if (!toegang || !toegang->actionInterface())
        return false;
    toegang->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    return true;
}

// The message box on top, or null.
inline QMessageBox* bovensteBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Answers the box on top with one of its buttons, as a click would.
inline bool beantwoord(QMessageBox::StandardButton knop) {
    QMessageBox* box = bovensteBox();
    QAbstractButton* b = box ? box->button(knop) : nullptr;
    if (!b)
        return false;
    b->click();
    return true;
}

} // namespace tralalino::test
