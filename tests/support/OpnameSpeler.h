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
    explicit OpnameSpeler(QString naam) : m_naam(std::move(naam)) {}

    void setFile(const QString& pad) override {
        m_bestand = pad;
        Spoor::schrijf(QStringLiteral("setFile ") + m_naam + u' ' + pad);
    }
    void play() override {
        m_status = Speelt;
        Spoor::schrijf(QStringLiteral("play ") + m_naam);
    }
    void stop() override {
        m_status = Gestopt;
        Spoor::schrijf(QStringLiteral("stop ") + m_naam);
    }
    int playState() const override { return m_status; }
    // Kept, not traced: the tempo steers no move between screens.
    void zetTempo(int procent) override { m_tempo = procent; }
    int tempo() const override { return m_tempo; }
    double positie() const override { return m_positie; }
    // Kept, not traced: preparing loads instruments and steers nothing.
    void bereidVoor(const QStringList& paden) override { m_voorbereid = paden; }

    const QString& naam() const { return m_naam; }
    const QString& bestand() const { return m_bestand; }
    const QStringList& voorbereid() const { return m_voorbereid; }
    void zetStatus(int status) { m_status = status; }
    void zetPositie(double seconden) { m_positie = seconden; }

private:
    QString m_naam;
    QString m_bestand;
    QStringList m_voorbereid;
    int m_status = Gestopt;
    int m_tempo = 100;
    double m_positie = -1;
};

} // namespace tralalino
