#pragma once

#include "sound/MediaSpeler.h"

#include <QObject>
#include <QString>
#include <memory>
#include <thread>

namespace tralalino {

class Geluidsmotor;

// The program's sound, from a module of its own (modules/geluid.so in the program folder). Its
// libraries, FluidSynth, SDL, mpg123 and some forty that they bring, would otherwise load
// before the first window. The players are there from the start: what a screen asks of them
// before the module has loaded is passed on once it has. Without the module the program runs
// on, silent, and one line says so. Made, used and ended on one thread (the user interface's).
//
// The module is checked before it is loaded: a file cut short would kill the program inside
// the dynamic loader, and a FIFO in its place would block the loader there, holding the lock
// that the user interface needs for its next plug-in.
class Geluidsmodule {
public:
    Geluidsmodule();
    ~Geluidsmodule(); // waits for a load under way, then ends the engine
    Geluidsmodule(const Geluidsmodule&) = delete;
    Geluidsmodule& operator=(const Geluidsmodule&) = delete;

    // Loads the module on a thread of its own; a second call does nothing. The players pass
    // everything on from the first turn of the event loop after it has loaded.
    void laad(const QString& module = standaardModule(), const QString& soundfont = {});
    // In the folder "modules" of the program folder.
    static QString standaardModule();
    // What keeps the file at pad from being loaded as this program's module: not a regular
    // file, no ELF shared object for this program's machine, or a segment beyond the end of
    // the file. Empty when the loader may have it.
    static QString gebrek(const QString& pad);

    MediaSpeler& MediaPlayer1();
    MediaSpeler& MediaPlayer2();
    // The engine's players are in use (false before, and for ever without a module).
    bool verbonden() const;

    class Doorgever;

private:
    void verbind();

    QObject m_context; // the queued hand-over runs on its thread, and is dropped with it
    std::unique_ptr<Doorgever> m_speler1;
    std::unique_ptr<Doorgever> m_speler2;
    std::unique_ptr<Geluidsmotor> m_motor; // written by the loading thread, then read here
    std::thread m_lader;
    bool m_verbonden = false;
};

} // namespace tralalino
