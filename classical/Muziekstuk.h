#pragma once

#include <QString>
#include <optional>

namespace tralalino {

// One composition as the timeline shows it: line n of Data/Componist.txt. A field that could
// not be read (no file, no such line, too few fields) is nullopt; the fields before it are
// kept. Field 0 and field 4 are not used.
struct Muziekstuk {
    std::optional<QString> naam;  // field 1
    std::optional<QString> eeuw;  // field 2
    std::optional<QString> prent; // field 3
    std::optional<QString> titel; // field 5

    // Reads under the working directory; n is the integer value of `nummer`. A failed read
    // writes one line to standard error.
    static Muziekstuk lees(const QString& nummer);
    bool volledig() const { return naam && eeuw && prent && titel; }
};

} // namespace tralalino
