#pragma once

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTest>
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

// Makes the window of a screen the active one, so that focus changes reach its controls as
// events, as they do on a desktop.
[[nodiscard]] inline bool maakActief(QWidget* scherm) {
    QWidget* venster = scherm->window();
    venster->activateWindow();
    return QTest::qWaitForWindowActive(venster);
}

// The controls that Tab visits on a screen, by name, once round from the first one.
inline QStringList tabRonde(QWidget* scherm) {
    QWidget* venster = scherm->window();
    if (QWidget* focus = venster->focusWidget())
        focus->clearFocus();
    QStringList namen;
    QWidget* eerste = nullptr;
    for (int stap = 0; stap < 100; ++stap) {
        QWidget* nu = venster->focusWidget();
        QTest::keyClick(nu ? nu : scherm, Qt::Key_Tab);
        QWidget* na = venster->focusWidget();
        if (!na || na == eerste || !scherm->isAncestorOf(na))
            break;
        if (!eerste)
            eerste = na;
        namen << na->objectName();
    }
    return namen;
}

// The control that has the focus in a screen's window.
inline QWidget* metFocus(QWidget* scherm) {
    return scherm->window()->focusWidget();
}

// The message box on top, or null.
inline QMessageBox* bovensteBox() {
    return qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
}

// Answers the box on top with one of its buttons, as a click would.
[[nodiscard]] inline bool beantwoord(QMessageBox::StandardButton knop) {
    QMessageBox* box = bovensteBox();
    QAbstractButton* b = box ? box->button(knop) : nullptr;
    if (!b)
        return false;
    b->click();
    return true;
}

} // namespace tralalino::test
