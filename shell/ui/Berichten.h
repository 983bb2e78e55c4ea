#pragma once

#include <QString>
#include <functional>

class QWidget;

// Modal message boxes: OK, or yes/no with yes the default, no icon, the system's words.
// A test answers them through antwoordVoorTest instead of a real box.
namespace tralalino::Berichten {

bool vraagJaNee(QWidget* ouder, const QString& tekst, const QString& titel);
void meld(QWidget* ouder, const QString& tekst, const QString& titel);

// The function gets the text and title and returns the answer (yes = true). Empty: real boxes.
using Antwoorder = std::function<bool(const QString& tekst, const QString& titel)>;
void antwoordVoorTest(Antwoorder antwoorder);

} // namespace tralalino::Berichten
