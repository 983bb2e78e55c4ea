#pragma once

#include <array>

namespace tralalino::Oefentempo {

// The practice tempos that "-" and "+" step through, in percent of the file's own; slower to
// the right.
inline constexpr std::array<int, 3> Stappen = {100, 75, 50};

// One step slower; the slowest stays. A tempo between the steps goes to the next one down.
constexpr int langzamer(int tempo) {
    for (int stap : Stappen)
        if (stap < tempo)
            return stap;
    return Stappen.back();
}

// One step faster; the file's own tempo stays. A tempo between the steps goes to the next one up.
constexpr int sneller(int tempo) {
    for (auto stap = Stappen.rbegin(); stap != Stappen.rend(); ++stap)
        if (*stap > tempo)
            return *stap;
    return Stappen.front();
}

} // namespace tralalino::Oefentempo
