#include "shell/ui/Schaalstijl.h"

#include "shell/ui/Scherm.h"

#include <QMenu>
#include <cmath>

namespace tralalino {

namespace {
// The font of the design's menus.
constexpr Letter Menu = arial(9.75);
} // namespace

int Schaalstijl::schuifbalk(double schaal) {
    return std::max(1, int(std::lround(SchuifbalkOntwerp * schaal)));
}

int Schaalstijl::pixelMetric(PixelMetric metric, const QStyleOption* optie,
                             const QWidget* widget) const {
    switch (metric) {
    case PM_ScrollBarExtent:
        return schuifbalk(Scherm::schaalBij(widget));
    case PM_ScrollBarSliderMin:
        return int(std::lround(QProxyStyle::pixelMetric(metric, optie, widget) *
                               std::max(1.0, Scherm::schaalBij(widget))));
    default:
        return QProxyStyle::pixelMetric(metric, optie, widget);
    }
}

void Schaalstijl::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // Context menus of the text boxes: a popup of the box, so it finds the box's screen.
    if (qobject_cast<QMenu*>(widget))
        widget->setFont(Scherm::letterOpSchaal(Menu, Scherm::schaalBij(widget->parentWidget())));
}

} // namespace tralalino
