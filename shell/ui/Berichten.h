#pragma once

#include <QString>
#include <functional>

class QWidget;

// Modal message boxes: OK, or yes/no with yes the default, no icon, the system's words.
// A test answers them through antwoordVoorTest instead of a real box.
//
// A box belongs to its screen, and the program can close that screen while the box is open
// (presses on controls behind the box are refused, the mouse's and a screen reader's alike).
// The box then closes with it and counts as not answered; the caller must return at once and
// touch nothing of the screen.
namespace tralalino::Berichten {

// True only when yes was chosen: no, and a box closed with its screen, are false.
bool vraagJaNee(QWidget* ouder, const QString& tekst, const QString& titel);
// False when the screen was closed while the box was open.
[[nodiscard]] bool meld(QWidget* ouder, const QString& tekst, const QString& titel);

// The function gets the text and title and returns the answer (yes = true). Empty: real boxes.
using Antwoorder = std::function<bool(const QString& tekst, const QString& titel)>;
void antwoordVoorTest(Antwoorder antwoorder);

} // namespace tralalino::Berichten
