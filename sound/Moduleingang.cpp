// The entry point of the sound module (modules/geluid.so in the program folder).

#include "sound/Geluid.h"
#include "sound/Geluidsmotor.h"

extern "C" __attribute__((visibility("default"))) tralalino::Geluidsmotor*
tralalino_maak_geluidsmotor(const char* soundfont) {
    static_assert(
        std::is_same_v<decltype(&tralalino_maak_geluidsmotor), tralalino::MaakGeluidsmotor>);
    return new tralalino::Geluid(QString::fromUtf8(soundfont ? soundfont : ""));
}
