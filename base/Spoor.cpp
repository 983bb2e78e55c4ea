/*
 * Keeps one process-wide listener in a function-local static; while none is installed, a step is
 * dropped.
 */
#include "base/Spoor.h"

namespace tralalino::Spoor {

namespace {
Ontvanger& ontvanger() {
    static Ontvanger o;
    return o;
}
} // namespace

void schrijf(const QString& stap) {
    if (ontvanger())
        ontvanger()(stap);
}

void luister(Ontvanger nieuw) {
    ontvanger() = std::move(nieuw);
}

} // namespace tralalino::Spoor
