#pragma once

#include <QString>

namespace tralalino {

// The biographies that come with the program, one per box name ("txt5"), Dutch prose in
// paragraphs with CR LF line ends.
class Levensloop {
public:
    // The text of a box; empty when there is no such box.
    static QString tekst(const QString& vak);
};

} // namespace tralalino
