#include "shell/Bronnen.h"

#include <QFile>
#include <cstdio>

namespace tralalino {

QString leesBron(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "tralalino: tekst ontbreekt: %s\n", qPrintable(pad));
        return {};
    }
    return QString::fromUtf8(bestand.readAll());
}

} // namespace tralalino
