#pragma once

#include <QRect>
#include <QString>
#include <optional>
#include <vector>

namespace tralalino {

// Singing along: when each line and each syllable of the lyrics is sung or played, and when
// each bar of a tune is played with its place on the sheet music. The content build writes this
// beside the sound file, with the same name and the extension ".tijden":
//
//     tralalino-tijden 2
//     regel BEGIN END LINE          a line of the lyrics, counted from 0 as the box shows them
//     lettergreep BEGIN END LINE FROM TO
//                                   a syllable: characters FROM up to TO of its line, counted
//                                   from 0 in UTF-16 code units as the box holds the text
//     maat BEGIN END X Y W H        a bar, its rectangle in pixels of the sheet-music picture
//
// Times are seconds from the start of the sound file, each kind in the order it sounds.
// Version 1 files have no syllables and still read.
struct Meezingen {
    struct Regel {
        double begin = 0;
        double einde = 0;
        int regel = 0;
    };
    struct Lettergreep {
        double begin = 0;
        double einde = 0;
        int regel = 0;
        int van = 0; // first character
        int tot = 0; // one past the last
        bool operator==(const Lettergreep&) const = default;
    };
    struct Maat {
        double begin = 0;
        double einde = 0;
        QRect plaats;
    };
    // A line of the lyrics box: its top and bottom in the box's document, in pixels.
    struct Regelplaats {
        double boven = 0;
        double onder = 0;
    };
    std::vector<Regel> regels;
    std::vector<Lettergreep> lettergrepen;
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
    // The syllable being sung at a moment, within the line being sung: from its first note
    // until the next syllable begins, but not in a rest after its line.
    std::optional<Lettergreep> lettergreepOp(double seconden) const;
    // The bar being played at a moment.
    std::optional<QRect> maatOp(double seconden) const;

    // Where the lyrics box stands at a moment: its scroll offset in pixels (0 up to grootste),
    // given where each line of the box is and how high its visible part is. The line being sung
    // stands in the upper part with the line after it below; shortly before the next line
    // begins the box glides on to that line's place, and after the last line of a stanza it
    // glides at once, so that the next stanza shows before it is sung. Nothing when the file
    // has no lines.
    std::optional<double> schuifOp(double seconden, const std::vector<Regelplaats>& plaatsen,
                                   double hoogte, double grootste) const;
};

} // namespace tralalino
