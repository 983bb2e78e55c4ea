#pragma once

#include "songs/Liedjeslijst.h"

#include <QHash>
#include <QString>
#include <span>
#include <vector>

namespace tralalino {

struct Luisterlied;

// A song of the songbook: a listening song (title, picture, sheet music and every stanza) or a
// direct-play tune (title and sheet music).
struct Boeklied {
    const Liedjeslijst* lijst;
    int nummer;
    const Luisterlied* luisterlied; // null for a direct-play tune

    // The listening screen's title, or the caption without "*** " and its trailing blanks.
    QString titel() const;
    // The stem of the song's files; its sheet is Liedboek/<stem>.svg.
    QString stam() const;
};

// The songs of the book, list by list in the program's order, each list's songs by number.
std::vector<Boeklied> liedboekLiedjes();
// A list's heading in the table of contents: its theme and its place in that theme's chain,
// e.g. "Sint en kerst 2".
QString lijstKop(const Liedjeslijst& lijst);

// The source lines of the songs, by stem: Liedboek/bronnen.txt, "stem|line" a line. Empty, with
// the reason in fout, when the file cannot be read or holds a line of another form.
QHash<QString, QString> leesBoekbronnen(const QString& pad, QString* fout);

// One piece of the book to place on pages: a song, as blocks that follow each other.
struct Boekstuk {
    std::vector<double> blokken; // the blocks' heights, in order
    double voet = 0;             // the height of its line in the footer of each page it is on
    bool eigenPagina = false;    // begins on a new page
};

struct Blokplaats {
    int pagina;    // from 0
    double y;      // the block's top, from the top of the page's text area
    double schaal; // 1, or less for a block taller than a page
    bool operator==(const Blokplaats&) const = default;
};

struct Paginaplan {
    std::vector<std::vector<Blokplaats>> plaatsen; // per piece, per block
    std::vector<std::vector<int>> stukkenOpPagina; // per page: its pieces, for its footer

    int paginas() const { return int(stukkenOpPagina.size()); }
    int beginpagina(int stuk) const { return plaatsen[std::size_t(stuk)].front().pagina; }
};

// Places the pieces on pages of the given text height, blocks one below the other with
// tussenruimte between them, the footer lines of a page's pieces taken from its height. A
// piece's first two blocks (its title and what follows) stay on one page; a block taller than
// a page is scaled down to fit one.
Paginaplan planPaginas(std::span<const Boekstuk> stukken, double hoogte, double tussenruimte);

// A line of the table of contents: a list's heading, or a song with the page it begins on.
struct Inhoudsregel {
    QString tekst;
    int pagina = 0; // 0 for a heading
    bool operator==(const Inhoudsregel&) const = default;
};

// The table of contents: per list its heading and its songs, each song with plan page + eerste.
std::vector<Inhoudsregel> liedboekInhoud(std::span<const Boeklied> liedjes, const Paginaplan& plan,
                                         int eerste);

// The lines of the table of contents in columns of at most regelsPerKolom lines; a heading
// never ends a column. Each column is a list of indexes into regels.
std::vector<std::vector<int>> inhoudsKolommen(std::span<const Inhoudsregel> regels,
                                              int regelsPerKolom);

} // namespace tralalino
