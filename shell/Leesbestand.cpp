#include "shell/Leesbestand.h"

#include <QFile>
#include <QFileInfo>

namespace tralalino {

QString openOmTeLezen(QFile& bestand) {
    const QFileInfo info(bestand.fileName());
    if (bestand.fileName().isEmpty())
        return QStringLiteral("geen bestand gegeven");
    if (!info.exists())
        return QStringLiteral("het bestand bestaat niet");
    if (info.isDir())
        return QStringLiteral("dit is een map, geen bestand");
    // Checked before the open, which is where a FIFO would block.
    if (!info.isFile())
        return QStringLiteral("geen gewoon bestand (FIFO, apparaat of socket)");
    if (!bestand.open(QIODevice::ReadOnly))
        return QStringLiteral("niet te openen (%1)").arg(bestand.errorString());
    return {};
}

} // namespace tralalino
