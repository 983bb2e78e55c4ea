#pragma once

#include "base/Spoor.h"
#include "sound/MediaSpeler.h"

#include <QString>
#include <QStringList>
#include <utility>

namespace tralalino {

// A player for screen tests: makes no sound, writes each step to the trace
// ("setFile MediaPlayer2 <path>", "play MediaPlayer1", "stop MediaPlayer1") and keeps what it was
// given. Its state becomes 2 after play and 0 after stop; zetStatus sets any other value, as a
// real player that is still opening a file or has reached its end would report; zetPositie sets
// how far the play has come.
class OpnameSpeler : public MediaSpeler {
public:
    explicit OpnameSpeler(QString naam) : naam_(std::move(naam)) {}

    void setFile(const QString& pad) override {
        bestand_ = pad;
        Spoor::schrijf(QStringLiteral("setFile ") + naam_ + u' ' + pad);
    }
    void play() override {
        status_ = Speelt;
        Spoor::schrijf(QStringLiteral("play ") + naam_);
    }
    void stop() override {
        status_ = Gestopt;
        Spoor::schrijf(QStringLiteral("stop ") + naam_);
    }
    int playState() const override { return status_; }
    // Kept, not traced: the tempo steers no move between screens.
    void zetTempo(int procent) override { tempo_ = procent; }
    int tempo() const override { return tempo_; }
    double positie() const override { return positie_; }
    // Kept, not traced: preparing loads instruments and steers nothing.
    void bereidVoor(const QStringList& paden) override { voorbereid_ = paden; }

    const QString& naam() const { return naam_; }
    const QString& bestand() const { return bestand_; }
    const QStringList& voorbereid() const { return voorbereid_; }
    void zetStatus(int status) { status_ = status; }
    void zetPositie(double seconden) { positie_ = seconden; }

private:
    QString naam_;
    QString bestand_;
    QStringList voorbereid_;
    int status_ = Gestopt;
    int tempo_ = 100;
    double positie_ = -1;
};

} // namespace tralalino
