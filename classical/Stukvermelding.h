#pragma once

namespace tralalino {

// The fixed facts of one composition: its sound file in Geluid7 (without ".mid") and the
// box of the biography that the timeline shows for it.
struct Stukvermelding {
    const char* nummer; // "1".."97"
    const char* geluid;
    const char* levensloop; // "txt3".."txt63"
};

} // namespace tralalino
