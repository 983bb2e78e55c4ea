#pragma once

#include <span>

namespace tralalino {

// How a move treats its target: opened fresh (a new instance with its load step), brought
// back as it was left, no move at all, or the end of the program.
enum class Beweging { Vers, Terug, Geen, Einde };

// What happens to the screen that is left.
enum class Verlaten { Gesloten, Verborgen, Blijft };

// One exit of one screen. `stappen` lists, in the order they run, the steps that a trace of
// the move shows: "open X" (a fresh X is created; its load step follows at once), "show X"
// (a hidden X comes back), "close X", "hide X", "stop MediaPlayerN", "MuziekAanUit" and the
// session writes "txtVeld = waarde". In `control`, "lbl01..lbl10" stands for ten labels and
// "<n>" in the steps for the label's number; "<k>" is a number taken from a catalogue;
// "<lijst>" and "<opener>" are targets that depend on a session value.
struct GraafRij {
    const char* scherm;
    const char* control;
    const char* doel;
    Beweging beweging;
    Verlaten verlaten;
    const char* stappen;
};

// The complete screen graph, one row per exit.
std::span<const GraafRij> Schermgraaf();

} // namespace tralalino
