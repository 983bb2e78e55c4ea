#pragma once

#include "classical/Componistgegevens.h"
#include "classical/Componistknop.h"
#include "classical/Stukvermelding.h"

#include <QString>
#include <optional>
#include <span>

namespace tralalino {

// The classical part as it is fixed in the program: the 46 buttons of the composer menu, the
// sound file and biography box of each of the 97 compositions, and the composers behind them.
// Lookups by number compare text exactly: "7" finds composition 7; " 7", "07" and "98" find
// nothing.
class Klassiekcatalogus {
public:
    // Button colours, &H00BBGGRR&; the timeline marks the 18th, 19th and 20th century with them.
    static constexpr quint32 Roze = 0x00FF80FF;
    static constexpr quint32 Geel = 0x0000FFFF;
    static constexpr quint32 Groen = 0x0000FF00;

    static std::span<const Componistknop> knoppen();
    static std::span<const Stukvermelding> stukken();
    // The 47 composers with a biography: the 46 of the menu and Berlioz.
    static std::span<const Componistgegevens> componisten();

    // Sound file of a composition (without ".mid"), by its number as text.
    static std::optional<QString> Geluidsbestand(const QString& nummer);
    // Biography box ("txt5") of a composition, by its number as text.
    static std::optional<QString> Levensloopvak(const QString& nummer);

    static const Componistgegevens* componist(const QString& sleutel);
    // The button whose composer screen has this number (1..27).
    static const Componistknop* knopVanComponist(int componistnummer);
    // The picture of a composer, relative to the working directory, as the data files give it.
    static QString prentpad(const QString& sleutel);
};

} // namespace tralalino
