#include "shell/Bronnen.h"

#include "shell/Logboek.h"

#include <QFile>

namespace tralalino {

QString leesBron(const QString& pad) {
    QFile bestand(pad);
    if (!bestand.open(QIODevice::ReadOnly)) {
        qCWarning(lcShell).noquote() << QStringLiteral("tekst ontbreekt: ") + pad;
        return {};
    }
    return QString::fromUtf8(bestand.readAll());
}

} // namespace tralalino
