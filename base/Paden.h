#pragma once

#include <QString>

namespace tralalino {

// The folder that holds the program, "/", folder, "/", file. Used for pictures.
QString ProgrammaPad(const QString& map, const QString& bestand);

// The current working directory at the moment of the call, "/", folder, "/", file.
// Used for sounds and data files, so a program started elsewhere finds none of them.
QString WerkmapPad(const QString& map, const QString& bestand);

} // namespace tralalino
