#pragma once

#include <QImage>
#include <QWidget>

class QAccessibleInterface;

namespace tralalino {

// A picture box. Stretched pictures fill their box; the others are shown at their own size,
// which scales with the design like everything else. A picture that cannot be read leaves an
// empty, neutral box and one line on standard error: the screen stays usable.
class Prent : public QWidget {
    Q_OBJECT
public:
    explicit Prent(bool uitgerekt, QWidget* ouder = nullptr);

    // From a file; false (and one line on standard error) when it cannot be read.
    bool laad(const QString& pad);
    // Starts reading a file on a thread of its own: the next laad() of the same path takes
    // what was read, waiting for the rest. The first window's picture is read so while the
    // window is being made.
    static void leesVooruit(const QString& pad);
    void zetBeeld(const QImage& beeld);
    const QImage& beeld() const { return m_beeld; }
    bool uitgerekt() const { return m_uitgerekt; }

    // Pictures shown at their own size are made at twice the design's pixel size.
    static constexpr int PixelsPerOntwerpPixel = 2;
    // Size at a design scale (design pixels to screen pixels) for own-size pictures.
    QSize eigenGrootte(double schaal) const;

    // A thin ring in the screen's own colour around the picture's shape, as the song titles
    // have, so that a small picture standing on a larger one stays visible on any colour. The
    // picture then keeps the ring's width free inside its box.
    void zetHalo(bool aan);
    bool halo() const { return m_halo; }
    // The ring's width in pixels at a design scale.
    static double haloBreedte(double schaal);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage m_beeld;
    bool m_uitgerekt;
    bool m_halo = false;
    QImage m_silhouet; // the picture at its drawn size in the halo's colour
    QColor m_silhouetKleur;
};

// Screen readers see a picture box as an image (role Graphic) with its accessible name; a
// hidden one, such as a marker not shown, as an invisible image.
QAccessibleInterface* prentToegang(const QString& klasse, QObject* object);

} // namespace tralalino
