#include "base/Leesbestand.h"

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>

namespace tralalino {

QString openOmTeLezen(QFile& bestand) {
    const QFileInfo info(bestand.fileName());
    if (bestand.fileName().isEmpty())
        return QStringLiteral("geen bestand gegeven");
    if (!info.exists()) {
        // The true reason: a link that leads nowhere is no missing file to the one who made it.
        struct stat st;
        if (::stat(QFile::encodeName(bestand.fileName()).constData(), &st) != 0 && errno == ELOOP)
            return QStringLiteral("symbolische koppelingen in een kring (symlink loop)");
        if (info.isSymLink())
            return QStringLiteral("de symbolische koppeling wijst naar \"%1\", dat niet bestaat")
                .arg(info.symLinkTarget());
        return QStringLiteral("het bestand bestaat niet");
    }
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
