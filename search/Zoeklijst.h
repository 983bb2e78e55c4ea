#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tralalino {

// A search data file (Data/Lijst1.txt, Data/Lijst2.txt): one title a line with its hidden
// columns, split on "|" (a Zoekregel), in file order.
struct Zoeklijst {
    // Every line's fields, padded with empty fields to at least the number asked for.
    std::vector<QStringList> regels;

    QStringList titels() const;
    // Field `positie` (counted from 1) of line `index`; empty when there is no such line.
    QString veld(int index, int positie) const;

    // A missing or empty file gives an empty list, short lines get empty fields; either way
    // one line on standard error (for the short lines one, naming the first MeldKorteRegels)
    // and the screen stays usable.
    static Zoeklijst lees(const QString& pad, int aantalVelden);
    static constexpr int MeldKorteRegels = 10;
};

// The first title, in list order, that begins with the typed text, ignoring case and accents
// ("e" finds "Één"); -1 when the text is empty or no title begins with it.
int eersteMetBegin(const QStringList& titels, const QString& begin);

// Text folded for that comparison: no case, no accents.
QString vouw(const QString& tekst);

// The list numbers of the first edition, which this program does not hold: "1".."9", "17".."20".
bool isEersteEditie(const QString& lijstnummer);

} // namespace tralalino
