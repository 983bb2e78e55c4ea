#include "songs/ui/Titellabel.h"

#include <QPainter>

namespace tralalino {

double Titellabel::versmalling() const {
    const int nodig = fontMetrics().horizontalAdvance(text());
    const int ruimte = contentsRect().width();
    return nodig > ruimte && nodig > 0 ? double(ruimte) / nodig : 1.0;
}

void Titellabel::paintEvent(QPaintEvent* e) {
    const double f = versmalling();
    if (f >= 1.0) {
        KlikLabel::paintEvent(e);
        return;
    }
    const QRect r = contentsRect();
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    p.translate(r.left(), 0);
    p.scale(f, 1.0);
    p.drawText(QRectF(0, r.top(), r.width() / f, r.height()), int(alignment()), text());
}

} // namespace tralalino
