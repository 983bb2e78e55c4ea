// The search lists on any bytes: reading, the titles, and finding a title by its first
// letters, with the first line's text as what is typed.
#include "search/Zoeklijst.h"
#include "fuzz/Fuzzmap.h"

#include <cstdint>

using namespace tralalino;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t grootte) {
    const QString pad = schrijfInvoer("Lijst1.txt", data, grootte);
    for (int velden : {2, 7}) {
        const Zoeklijst lijst = Zoeklijst::lees(pad, velden);
        const QStringList titels = lijst.titels();
        for (const QString& begin : {titels.value(0).left(3), titels.value(1), QStringLiteral("e")})
            (void)eersteMetBegin(titels, begin);
        (void)lijst.veld(0, velden);
        (void)lijst.veld(int(lijst.regels.size()), 1);
        (void)isEersteEditie(lijst.veld(0, 3));
    }
    return 0;
}
