#pragma once

#include <QString>
#include <array>
#include <optional>

namespace tralalino {

// One composer with a screen of his own: line n of Data/Componist2.txt. A field that could
// not be read is nullopt; the fields before it are kept. "0" in titles 3..5 is an empty slot.
struct Componist {
    std::optional<QString> naam;                   // field 1
    std::optional<QString> prent;                  // field 2
    std::array<std::optional<QString>, 5> titels;  // fields 3..7
    std::array<std::optional<QString>, 5> stukken; // fields 8..12: composition numbers

    // Reads under the working directory; n is the integer value of `nummer`. A failed read
    // writes one line to standard error.
    static Componist lees(const QString& nummer);
};

} // namespace tralalino
