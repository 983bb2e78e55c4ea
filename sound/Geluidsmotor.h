#pragma once

#include "sound/MediaSpeler.h"

namespace tralalino {

// The sound engine as the program sees it once its module has loaded: the two players, on the
// output device. Deleting it ends both, also while they play.
class Geluidsmotor {
public:
    virtual ~Geluidsmotor() = default;
    virtual MediaSpeler& MediaPlayer1() = 0;
    virtual MediaSpeler& MediaPlayer2() = 0;
};

// The module's one entry point. soundfont: UTF-8, empty for the installed General MIDI one.
// The engine returns at once; it opens the device and loads the soundfont on its own thread.
using MaakGeluidsmotor = Geluidsmotor* (*)(const char* soundfont);
inline constexpr char MaakGeluidsmotorNaam[] = "tralalino_maak_geluidsmotor";

} // namespace tralalino
