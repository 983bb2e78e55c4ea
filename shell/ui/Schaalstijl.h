#pragma once

#include <QProxyStyle>

namespace tralalino {

// The toolkit's own style, with the sizes that follow no font scaled like the rest of a
// screen: scroll bars as wide as the design's (17 design pixels) and context menus in a
// design font, so that a finger can use them on a large screen.
class Schaalstijl : public QProxyStyle {
    Q_OBJECT
public:
    static constexpr int SchuifbalkOntwerp = 17; // design pixels
    static int schuifbalk(double schaal);

    int pixelMetric(PixelMetric metric, const QStyleOption* optie = nullptr,
                    const QWidget* widget = nullptr) const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;
};

} // namespace tralalino
