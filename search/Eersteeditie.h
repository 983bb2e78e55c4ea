#pragma once

#include <span>

namespace tralalino {

// Songs of the first edition, which the song search names so that a child who looks for one
// learns where it is. None of them is in this program.
struct EersteEditieLied {
    const char* titel;
    const char* deel;
    const char* lijstnummer; // "1".."9", "17".."20"
};

std::span<const EersteEditieLied> eersteEditieLiedjes();

} // namespace tralalino
