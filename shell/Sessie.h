#pragma once

#include <QString>

namespace tralalino {

class MediaSpeler;

// The values that travel between screens: all text, empty at start, never cleared, compared
// exactly. Writes go through schrijf() so that the order of a move can be traced.
class Sessie {
public:
    enum Veld { txtNaam, txtLied, txtInfo, txtHelp, txtComponist, txtComponist2, AantalVelden };

    const QString& lees(Veld veld) const { return m_velden[veld]; }
    void schrijf(Veld veld, const QString& waarde);

    // The kind of the screen that the last switch opened.
    const QString& Eenform() const { return m_eenform; }
    void zetEenform(const QString& soort) { m_eenform = soort; }

    static QString naam(Veld veld);

private:
    QString m_velden[AantalVelden];
    QString m_eenform;
};

// Everything a screen may reach of the start screen: the session and both players.
struct Omgeving {
    Sessie sessie;
    MediaSpeler& MediaPlayer1; // background music
    MediaSpeler& MediaPlayer2; // songs, tunes and compositions
};

} // namespace tralalino
