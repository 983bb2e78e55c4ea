#include "songs/ui/Titellabel.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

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
    const QColor halo =
        parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white);
    const QPointF basis(0, fontMetrics().ascent());

    QPainter p(this);
    p.translate(r.left(), r.top());
    if (f < 1.0)
        p.scale(f, 1.0);
    // The halo is a ring of copies of the text around it: it looks like a stroke around the
    // letters, but comes from the glyph cache. Stroking the outlines took most of a list
    // screen's first paint.
    p.setPen(halo);
    const double straal = haloBreedte() / 2;
    constexpr int Kopieen = 16;
    for (int i = 0; i < Kopieen; ++i) {
        const double hoek = 2 * std::numbers::pi * i / Kopieen;
        p.drawText(basis + QPointF(straal * std::cos(hoek), straal * std::sin(hoek)), text());
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(basis, text());
}

} // namespace tralalino
