#pragma once

#include "shell/ui/KlikLabel.h"

namespace tralalino {

// A song title on a list screen. Its width fits the caption with little room, so a font that
// rounds a little wide at some window size would cut off the end: then the text is drawn
// slightly narrower instead. A title may run onto the list's picture, so every title has a thin
// halo in the screen's own colour: unseen on the screen, and dark titles stay readable on dark
// parts of the picture.
class Titellabel : public KlikLabel {
    Q_OBJECT
public:
    using KlikLabel::KlikLabel;

    // How much narrower the caption is drawn: 1 when it fits.
    double versmalling() const;
    // The width of the halo in pixels at the current font.
    double haloBreedte() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};

} // namespace tralalino
