#pragma once

#include <QObject>
#include <QRect>

class QLabel;

namespace tralalino {

class Scherm;

// The practice tempo on a screen that plays songs: "-" slower, "+" (or "=", the same key
// without shift) faster, in the steps of Oefentempo, for whatever the foreground player plays
// now and next. A small note shows the tempo while it is not the file's own. Leaving the
// screen puts the player back to its own tempo.
class Tempobediening : public QObject {
    Q_OBJECT
public:
    // Where the screens put the note: beside the exit button, clear of the lyrics and pictures.
    static constexpr QRect Plaats{7080, 7620, 2055, 375};

    // notitie: a label the screen placed at Plaats; hidden while the tempo is 100 %.
    Tempobediening(Scherm& scherm, QLabel* notitie);

    void langzamer();
    void sneller();

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void zet(int tempo);
    void toon();

    Scherm& m_scherm;
    QLabel* m_notitie;
};

} // namespace tralalino
