#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace tralalino {

// Singing along: when each line of the lyrics is sung in a sung version, and when each bar of
// a short tune is played with its place on the sheet music. The content build writes this
// beside the sound file, with the same name and the extension ".tijden":
//
//     tralalino-tijden 1
//     regel BEGIN END LINE          a line of the lyrics, counted from 0 as the box shows them
//     maat BEGIN END X Y W H        a bar, its rectangle in pixels of the sheet-music picture
//
// Times are seconds from the start of the sound file, in the order they sound.
struct Meezingen {
    struct Regel {
        double begin = 0;
        double einde = 0;
        int regel = 0;
    };
    struct Maat {
        double begin = 0;
        double einde = 0;
        QRect plaats;
    };
    std::vector<Regel> regels;
    std::vector<Maat> maten;

    // The timing file of a sound file.
    static QString pad(const QString& geluidspad);
    // Reads the timing file of a sound file. Missing or damaged: nothing, and one line on
    // standard error.
    static std::optional<Meezingen> lees(const QString& geluidspad);
    // From the text of a timing file; nothing, with the reason, when it is damaged.
    static std::optional<Meezingen> ontleed(const QString& tekst, QString* fout = nullptr);

    // The line being sung at a moment: from its first note until the next line begins, but
    // not in a long rest after it (the interlude between stanzas).
    std::optional<int> regelOp(double seconden) const;
    // The bar being played at a moment.
    std::optional<QRect> maatOp(double seconden) const;
};

} // namespace tralalino
