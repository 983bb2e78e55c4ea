#pragma once

#include "shell/ui/Scherm.h"

#include <optional>

class QLabel;

namespace tralalino {

class Prent;

// What the composer screen and the timeline share: the composer's picture in its frame, and a
// short sentence for the child where something could not be read.
class KlassiekScherm : public Scherm {
    Q_OBJECT
public:
    using Scherm::Scherm;

    // The sentences a child sees in place of what could not be read.
    static QString geenStukken(); // composer screen: no titles
    static QString geenStuk();    // timeline: no composer, century or title
    static QString geenPrent();   // the composer's picture
    static QString geenMuziek();  // the composition's sound file

    Prent* imgKader = nullptr;
    Prent* imgComponist = nullptr;
    QLabel* lblPrentFout = nullptr;

protected:
    // The frame (stored with the program) and the picture box inside it.
    void maakPortret();
    // A path from a data file, unchanged, so a relative one is read under the working
    // directory. An empty or absent path leaves the box empty; an unreadable one shows
    // geenPrent() in its place.
    void laadPortret(const std::optional<QString>& pad);
};

} // namespace tralalino
