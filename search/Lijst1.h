#pragma once

#include <QStringList>

namespace tralalino {

// The lines of Data/Lijst1.txt, the song search list, made from the song catalogue and the
// listening-song records, so that the search tells the truth about what the program holds:
// title|part|list number|lyrics|sheet music|music|sung version, sorted by title.
QStringList lijst1Regels();

} // namespace tralalino
