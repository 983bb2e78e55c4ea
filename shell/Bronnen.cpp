#include "shell/Bronnen.h"

#include "base/Leesbestand.h"
#include "base/Logboek.h"

#include <QFile>

namespace tralalino {

QString leesBron(const QString& pad) {
    QFile bestand(pad);
    if (const QString fout = openOmTeLezen(bestand); !fout.isEmpty()) {
        qCWarning(lcShell).noquote() << QStringLiteral("tekst ontbreekt: %1 (%2)").arg(pad, fout);
        return {};
    }
    return QString::fromUtf8(bestand.readAll());
}

} // namespace tralalino
