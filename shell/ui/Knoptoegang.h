#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace tralalino {

// Whether a modal box is open that w is not part of: the mouse cannot reach w then, and
// neither may a screen reader or switch device. Their presses are refused.
bool achterModaleBox(const QWidget* w);

// The accessibility interface of a push button, as Qt's own (role Button, its text without
// "&", the Press action), except that a press behind an open modal box is refused, as a
// mouse click would be. For QAccessible::installFactory.
QAccessibleInterface* knopToegang(const QString& klasse, QObject* object);

} // namespace tralalino
