#pragma once

#include <QWidget>

namespace tralalino {

class Scherm;

// The mark around the control of a screen that has the keyboard focus: a dark ring with a
// light ring inside it, so that it shows on the screen's colour and on any picture, as wide as
// the screen's scale makes it. It shows while the keyboard (or a switch, which sends keys) is
// used and goes at the next mouse click, so a child with a mouse never sees a title marked.
class Focusrand : public QWidget {
    Q_OBJECT
public:
    explicit Focusrand(Scherm* scherm);

    // Stands around the screen's focus control, or hides when there is none or no keyboard use.
    void volg();
    // The control it stands around, or null when hidden.
    QWidget* rondom() const { return isVisible() ? m_rondom : nullptr; }

    // The width of the dark ring in pixels at a design scale; the light one is a third of it.
    static int breedte(double schaal);
    static bool toetsenbordInGebruik();
    // Watches the application's keys, clicks and focus changes. Once, after the application.
    static void volgToetsenbord();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Scherm* m_scherm;
    QWidget* m_rondom = nullptr;
};

} // namespace tralalino
