#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLoggingCategory>
#include <QString>
#include <QTemporaryDir>

// A working directory of its own with a Data folder, as the program has, and the program's
// warning lines switched off: each input would print a few. Give these fuzzers absolute
// folder names: the working directory changes at the first input.
inline const QString& fuzzmap() {
    static QTemporaryDir map;
    static const QString pad = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("tralalino.*=false"));
        QDir(map.path()).mkdir(QStringLiteral("Data"));
        QDir::setCurrent(map.path());
        return map.path();
    }();
    return pad;
}

// Writes the input as Data/<naam> and returns its path.
inline QString schrijfInvoer(const char* naam, const uint8_t* data, size_t grootte) {
    const QString pad = fuzzmap() + QStringLiteral("/Data/") + QLatin1String(naam);
    QFile f(pad);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(reinterpret_cast<const char*>(data), qint64(grootte));
    return pad;
}
