#pragma once

#include <QString>

class QPagedPaintDevice;

namespace tralalino {

struct Luisterlied;

// The songbook as a PDF file: a cover, the table of contents by list and every song of the
// lists, a listening song with its picture, sheet music and every stanza, a direct-play tune
// with its sheet music, each page with the sources of its songs. The sheets (SVG) and source
// lines come from the folder Liedboek, the pictures from Beeld4 of the program folder. False,
// with one warning line, when the file cannot be written.
bool schrijfLiedboek(const QString& pdfPad);

// One listening song's pages on a printer (or any paged device), laid out as in the songbook.
bool drukLied(QPagedPaintDevice& apparaat, const Luisterlied& lied);

} // namespace tralalino
