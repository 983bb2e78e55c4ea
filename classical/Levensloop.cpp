#include "classical/Levensloop.h"

#include <QFile>

namespace tralalino {

QString Levensloop::tekst(const QString& vak) {
    QFile bestand(QStringLiteral(":/levenslopen/") + vak + QStringLiteral(".txt"));
    if (vak.isEmpty() || !bestand.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(bestand.readAll());
}

} // namespace tralalino
