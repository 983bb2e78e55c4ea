#include "songs/ui/Titellabel.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tralalino {

double Titellabel::versmalling() const {
    const int nodig = fontMetrics().horizontalAdvance(text());
    const int ruimte = contentsRect().width();
    return nodig > ruimte && nodig > 0 ? double(ruimte) / nodig : 1.0;
}

double Titellabel::haloBreedte() const {
    // The stroke is drawn on both sides of the outline: half of it lies outside the letters.
    return std::max(2.0, fontInfo().pixelSize() / 6.0);
}

void Titellabel::paintEvent(QPaintEvent*) {
    const QRect r = contentsRect();
    const double f = versmalling();
    QPainterPath pad;
    pad.addText(0, fontMetrics().ascent(), font(), text());
    const QColor halo =
        parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white);

    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(r.left(), r.top());
    p.scale(f, 1.0);
    p.strokePath(pad, QPen(halo, haloBreedte(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.fillPath(pad, palette().color(QPalette::WindowText));
}

} // namespace tralalino
