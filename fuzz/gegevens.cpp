// The data-file reader on any bytes: record by number, with its key and field checks, and
// every line.
#include "base/Recordlezer.h"
#include "classical/Componist.h"
#include "classical/Muziekstuk.h"
#include "fuzz/Fuzzmap.h"

#include <cstdint>

using namespace tralalino;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
    const QString pad = schrijfInvoer("Componist.txt", data, grootte);
    QFile::remove(fuzzmap() + QStringLiteral("/Data/Componist2.txt"));
    QFile::copy(pad, fuzzmap() + QStringLiteral("/Data/Componist2.txt"));
    for (const char* nummer : {"1", "2", "5", "97", " 07", "x"}) {
        (void)Muziekstuk::lees(QLatin1String(nummer));
        (void)Componist::lees(QLatin1String(nummer));
    }
    (void)Recordlezer::leesRegels(pad);
    return 0;
}
