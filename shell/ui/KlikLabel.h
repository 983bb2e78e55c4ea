#pragma once

#include <QLabel>

namespace tralalino {

// A label that reacts to a click anywhere in its rectangle, also beyond the end of its text.
// It can be reached with Tab like a button and pressed with Return or Space; the arrow keys
// move between the clickable labels of one screen, as in a list. Screen readers see it as a
// button with a Press action.
class KlikLabel : public QLabel {
    Q_OBJECT
public:
    explicit KlikLabel(const QString& tekst, QWidget* ouder = nullptr);
    explicit KlikLabel(QWidget* ouder = nullptr) : KlikLabel(QString(), ouder) {}

    void klik() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Gives the focus to the next (or previous) clickable label that can take it.
    bool naarBuur(bool volgende);

    bool m_ingedrukt = false;
};

// Makes Qt's accessibility find the Press action of every KlikLabel and the image role of every
// picture, and makes every screen usable without a mouse and with a finger: a focus mark that
// shows while the keyboard is used, scroll bars and context menus at the screens' scale.
// Called once at start, after the application object exists.
void installeerToegankelijkheid();

} // namespace tralalino
