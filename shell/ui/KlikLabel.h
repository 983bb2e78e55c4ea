#pragma once

#include <QLabel>

namespace tralalino {

// A label that reacts to a click anywhere in its rectangle, also beyond the end of its text.
// Screen readers see it as a button with a Press action.
class KlikLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    void klik() { emit clicked(); }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    bool m_ingedrukt = false;
};

// Makes Qt's accessibility find the Press action of every KlikLabel and the image role of every
// picture. Called once at start.
void installeerToegankelijkheid();

} // namespace tralalino
