#pragma once

// Which side of the hand-over between the user interface and the sound a function runs on, for
// the assertions of debug builds. The audio side is whatever runs inside a render: the device's
// callback, or a test or measurement that renders by hand on its own thread. Release builds
// (QT_NO_DEBUG) keep none of it.

#include <QtGlobal> // Q_ASSERT

namespace tralalino::draadrol {

#ifdef QT_NO_DEBUG

struct Audiokant {};
constexpr bool opAudiokant() {
    return false;
}

#else

inline thread_local int audiodiepte = 0;

// Held by render for as long as it runs.
struct Audiokant {
    Audiokant() { ++audiodiepte; }
    ~Audiokant() { --audiodiepte; }
    Audiokant(const Audiokant&) = delete;
    Audiokant& operator=(const Audiokant&) = delete;
};
inline bool opAudiokant() {
    return audiodiepte > 0;
}

#endif

} // namespace tralalino::draadrol
