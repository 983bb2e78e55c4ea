#include "shell/ui/Berichtstijl.h"

#include "shell/ui/Scherm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

namespace tralalino {

namespace {

// The design's own texts to read (the information and help texts) and its exit button.
constexpr Letter Tekst = arialVet(12);
constexpr Letter Knop = arial(15.75);
constexpr QSize KnopTwips{1455, 615};

double schaalVan(const QWidget* ouder) {
    for (const QWidget* w = ouder; w; w = w->parentWidget())
        if (auto* scherm = qobject_cast<const Scherm*>(w))
            return scherm->schaal();
    const QScreen* scherm = QGuiApplication::primaryScreen();
    if (!scherm)
        return 1.0;
    const QSize grootte = scherm->size();
    return std::max(1.0,
                    std::min(grootte.width() * double(Ontwerp::TwipsPerPixel) / Ontwerp::Breedte,
                             grootte.height() * double(Ontwerp::TwipsPerPixel) / Ontwerp::Hoogte));
}

} // namespace

void maakLeesbaar(QMessageBox& box, const QWidget* ouder) {
    const double schaal = schaalVan(ouder);
    // A title bar without buttons: the window manager draws the title only.
    box.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    box.setFont(Scherm::letterOpSchaal(Tekst, schaal));
    const QSize knop = (QSizeF(KnopTwips) * schaal / Ontwerp::TwipsPerPixel).toSize();
    for (QAbstractButton* b : box.buttons()) {
        b->setFont(Scherm::letterOpSchaal(Knop, schaal));
        b->setMinimumSize(knop);
    }
    // The box takes the width of its text and buttons; the title bar is drawn in the window
    // manager's font, which the box cannot know: the text is kept at least as wide as the
    // title in a bold font half as large again as the system's, with room for the frame.
    if (auto* tekst = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        QFont titelLetter = QApplication::font();
        titelLetter.setBold(true);
        titelLetter.setPointSizeF(titelLetter.pointSizeF() * 1.5);
        tekst->setMinimumWidth(QFontMetrics(titelLetter).horizontalAdvance(box.windowTitle()) +
                               knop.height());
    }
}

} // namespace tralalino
