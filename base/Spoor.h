#pragma once

#include <QString>
#include <functional>

// A trace of the steps that matter for the order of a move between screens: screen opens,
// closes and hides, session writes and player steps. Nobody listens in the program itself;
// tests listen to compare a move with the screen graph.
namespace tralalino::Spoor {

using Ontvanger = std::function<void(const QString&)>;

void schrijf(const QString& stap);
// Installs a listener (an empty one removes it).
void luister(Ontvanger ontvanger);

} // namespace tralalino::Spoor
