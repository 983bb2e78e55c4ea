// The entry point of the sound module (modules/geluid.so in the program folder).

#include "sound/Geluid.h"
#include "sound/Geluidsmotor.h"

namespace {

// Wraps a Geluid as a Geluidsmotor and hands it out through one C function, which the program
// finds by name with dlsym.
class Motor final : public tralalino::Geluidsmotor {
public:
    explicit Motor(const char* soundfont) : geluid_(QString::fromUtf8(soundfont)) {}
    tralalino::MediaSpeler& MediaPlayer1() override { return geluid_.MediaPlayer1(); }
    tralalino::MediaSpeler& MediaPlayer2() override { return geluid_.MediaPlayer2(); }

private:
    tralalino::Geluid geluid_;
};

} // namespace

// C linkage keeps the name unmangled, so that it equals MaakGeluidsmotorNaam. The caller owns the
// engine returned.
extern "C" __attribute__((visibility("default"))) tralalino::Geluidsmotor*
tralalino_maak_geluidsmotor(const char* soundfont) {
    // The loader casts dlsym's untyped pointer, so only this check ties the signature to the type
    // it is called through.
    static_assert(
        std::is_same_v<decltype(&tralalino_maak_geluidsmotor), tralalino::MaakGeluidsmotor>);
    return new Motor(soundfont ? soundfont : "");
}
