/*
 * Joins a base folder, a subfolder and a file name with slashes, without checking that the result
 * exists.
 */
#include "base/Paden.h"

#include <QCoreApplication>
#include <QDir>

namespace tralalino {

QString ProgrammaPad(const QString& map, const QString& bestand) {
    return QCoreApplication::applicationDirPath() + u'/' + map + u'/' + bestand;
}

QString WerkmapPad(const QString& map, const QString& bestand) {
    return QDir::currentPath() + u'/' + map + u'/' + bestand;
}

} // namespace tralalino
