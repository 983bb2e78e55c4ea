#pragma once

#include <QColor>
#include <QRect>

namespace tralalino {

// The screens are designed in twips on a drawing area of 12000 x 8400 twips; 15 twips make
// one design pixel, so the design is 800 x 560 pixels and is scaled as a whole to the window.
namespace Ontwerp {
constexpr int TwipsPerPixel = 15;
constexpr int Breedte = 12000;
constexpr int Hoogte = 8400;
} // namespace Ontwerp

// A colour written as the design writes it, &H00BBGGRR&: blue, green and red bytes.
constexpr QRgb vbRgb(unsigned waarde) {
    return qRgb(waarde & 0xFF, (waarde >> 8) & 0xFF, (waarde >> 16) & 0xFF);
}
inline QColor vb(unsigned waarde) {
    return QColor(vbRgb(waarde));
}

// A font of the design: Arial at a size in points.
struct Letter {
    double punten = 0; // 0: the widget keeps the toolkit's font
    bool vet = false;
    bool onderstreept = false;
};
constexpr Letter arial(double punten, bool vet = false) {
    return {punten, vet, false};
}
constexpr Letter arialVet(double punten) {
    return {punten, true, false};
}

// The colours that recur on many screens.
namespace Kleur {
constexpr unsigned Achtergrond = 0x00C0FFC0; // light green of the standard screens
constexpr unsigned Grijs = 0x00E0E0E0;       // agreement, information and help screens
constexpr unsigned Blauw = 0x00FF0000;
constexpr unsigned Rood = 0x000000FF;
constexpr unsigned Geel = 0x0000FFFF;
constexpr unsigned LichtGeel = 0x00C0FFFF;
constexpr unsigned LichtBlauw = 0x00FFC0C0;
constexpr unsigned Groen = 0x0000FF00;
constexpr unsigned Cyaan = 0x00FFFF00;
constexpr unsigned Paars = 0x00800080;
constexpr unsigned Wit = 0x00FFFFFF;
} // namespace Kleur

} // namespace tralalino
