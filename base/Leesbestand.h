#pragma once

#include <QString>

class QFile;

namespace tralalino {

// Opens a file for reading, but only a regular file: a FIFO or a device in its place would
// block the user interface for ever at the open, a folder reads as nothing. Every file the
// program reads at run time goes through here. Returns empty when the file is open, else why
// not, for the caller's one line on standard error.
QString openOmTeLezen(QFile& bestand);

} // namespace tralalino
