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

// The palette: every colour of the screens, as the design writes it (&H00BBGGRR&). A colour
// with one use is named for that use; the plain colours serve many captions and buttons.
namespace Kleur {
// Backgrounds.
constexpr unsigned Achtergrond = 0x00C0FFC0; // the standard screens, light green
constexpr unsigned Dialoog = 0x00E0E0E0;     // agreement, information and help screens, grey
constexpr unsigned Tekstvak = 0x00C0FFFF;    // text boxes and the search line, pale yellow
// The small buttons "INFO", "MUZIEK AAN/UIT", "HELP MIJ", and "leuke deuntjes"; light blue.
constexpr unsigned Bedieningsknop = 0x00FFC0C0;
constexpr unsigned Kop = 0x00004000; // the headings of the main menu and the timeline, dark green

// The listening screens.
constexpr unsigned Liedtitel = 0x000000C0;    // the song's title, dark red
constexpr unsigned Keuzevraag = 0x00C00000;   // "Kies wat je wenst", dark blue
constexpr unsigned KnopGewoon = 0x0080FFFF;   // "luisteren gewoon", light yellow
constexpr unsigned KnopGezongen = 0x00FF80FF; // "het lied gezongen", pink
constexpr unsigned KnopTekst = 0x0080C0FF;    // "de liedjestekst", light orange

// The song search: the "ja" answers and the part, the "neen" answers and the music box.
constexpr unsigned Ja = 0x00800000;   // dark blue
constexpr unsigned Neen = 0x008080FF; // salmon

// The timeline's marks for the 16th and 17th centuries (the later ones are plain colours).
constexpr unsigned Eeuw16 = 0x00C0E0FF; // light orange
constexpr unsigned Eeuw17 = 0x000080FF; // orange

// Plain colours.
constexpr unsigned Blauw = 0x00FF0000;
constexpr unsigned Rood = 0x000000FF;
constexpr unsigned Geel = 0x0000FFFF;
constexpr unsigned Groen = 0x0000FF00;
constexpr unsigned Cyaan = 0x00FFFF00;
constexpr unsigned Paars = 0x00800080;
constexpr unsigned Wit = 0x00FFFFFF;
} // namespace Kleur

} // namespace tralalino
