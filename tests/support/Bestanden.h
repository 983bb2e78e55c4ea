#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringEncoder>
#include <QStringList>

namespace tralalino::test {

// Writes a file whole, making its folder first. False when it cannot be written: callers write
// QVERIFY(schrijf(...)), so that a test stops where its files could not be made.
[[nodiscard]] inline bool schrijf(const QString& pad, const QByteArray& inhoud) {
    QDir().mkpath(QFileInfo(pad).path());
    QFile f(pad);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(inhoud) == inhoud.size();
}

// A data file as the program reads it: Windows-1252, each line ended by CR LF.
[[nodiscard]] inline bool schrijfRegels(const QString& pad, const QStringList& regels) {
    QStringEncoder cp1252("windows-1252");
    QByteArray inhoud;
    for (const QString& r : regels)
        inhoud += cp1252.encode(r) + "\r\n";
    return schrijf(pad, inhoud);
}

} // namespace tralalino::test
