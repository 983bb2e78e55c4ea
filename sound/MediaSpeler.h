#pragma once

#include <QString>
#include <QStringList>

namespace tralalino {

// What the screens ask of a player, and nothing more: set file, play, stop, play state, and
// for singing along the position in the play.
class MediaSpeler {
public:
    static constexpr int Gestopt = 0;
    static constexpr int Speelt = 2;

    virtual ~MediaSpeler() = default;

    // The next play starts this file from its beginning. What the file needs to sound starts
    // loading now, so that a play some time after sounds at once.
    virtual void setFile(const QString& pad) = 0;
    // For a screen that offers files to play: loads what they need to sound, ahead of their
    // plays, and keeps it until the next call (an empty list lets it all go). Never blocks.
    virtual void bereidVoor(const QStringList& paden) { (void)paden; }
    // Plays the set file; after a stop the same file sounds again from its beginning.
    virtual void play() = 0;
    // Silent at once; stopping a stopped player is harmless.
    virtual void stop() = 0;
    // 0 stopped, 2 playing, any other value neither. Never blocks.
    virtual int playState() const = 0;
    // How far the current play has come, in seconds of sound; negative when nothing plays or
    // the player cannot tell. Never blocks.
    virtual double positie() const { return -1; }
    // A practice tempo in percent of the file's own, 50 to 100, for this play and the ones
    // that follow; the pitch stays, and positie() stays in the file's own seconds. Never
    // blocks.
    virtual void zetTempo(int procent) { (void)procent; }
    virtual int tempo() const { return 100; }
};

} // namespace tralalino
