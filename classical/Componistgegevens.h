#pragma once

namespace tralalino {

// What the program knows of one composer beyond the menu: the name as a child reads it, the
// years of his life and the box of his biography. Berlioz has a biography but no button.
struct Componistgegevens {
    const char* sleutel;
    const char* naam; // UTF-8; must fit the 8-bit code page of the data files
    const char* levensjaren;
    const char* levensloop; // "txt3".."txt63"
    int lengte;             // characters of the biography, CR LF counted as two
};

} // namespace tralalino
