#pragma once

#include "sound/Geluidsmotor.h"

#include <QString>
#include <chrono>
#include <memory>

namespace tralalino {

class Menger;

// The sound engine: both players on one output device. Construction returns at once; the
// device opens and the soundfont loads on a thread of their own, and a play asked for before
// then sounds as soon as they are ready. Without a sound device the players run on a silent
// one, so they still report the end of a file. Once all has been silent for a while the device
// closes, so that the idle program costs no CPU; a play opens it again and sounds from its
// beginning. A device that goes away while open (a sound server that restarts) is opened anew,
// within a second or at the next play. The destructor ends both players, also while they play.
class Geluid final : public Geluidsmotor {
public:
    // soundfont: empty for the program's own, else the installed General MIDI soundfont.
    explicit Geluid(const QString& soundfont = {});
    // sluitNa: the silence before the device closes, in place of Menger::StilVoorSluiten.
    Geluid(const QString& soundfont, std::chrono::milliseconds sluitNa);
    ~Geluid() override;
    Geluid(const Geluid&) = delete;
    Geluid& operator=(const Geluid&) = delete;

    MediaSpeler& MediaPlayer1() override;
    MediaSpeler& MediaPlayer2() override;

    // Waits until the device is open and the soundfont loaded; false after ms milliseconds.
    bool wachtTotKlaar(int ms);
    // The device in use ("pulseaudio", "alsa", "dummy", ...), once ready.
    QString apparaat() const;
    // Whether the device is open now.
    bool staatOpen() const;
    // The device's period in frames: 64 at first, doubled up to 256 each time its callbacks
    // come late a few times (a busy machine), which would otherwise be heard as dropouts. A
    // device nobody hears keeps its period.
    int periode() const;
    // As a heard machine whose audio thread does not keep up at the current period.
    void loopAchterVoorTest();
    // Closes SDL's device under the players, as a sound server that stops does; the engine
    // notices, says so once and opens it again.
    void verliesApparaatVoorTest();

    struct Binnen;

private:
    std::unique_ptr<Binnen> m_binnen;
};

} // namespace tralalino
