#pragma once

#include <QLoggingCategory>

// Every fault the program notices and survives is one warning line on standard error, in the
// category of the part of the program that noticed it: "tralalino.sound: <what>". Tests expect
// a line with QTest::ignoreMessage; a run can silence a part with QT_LOGGING_RULES.
namespace tralalino {

Q_DECLARE_LOGGING_CATEGORY(lcShell)     // screens, pictures, texts
Q_DECLARE_LOGGING_CATEGORY(lcSound)     // players, sound device, soundfont
Q_DECLARE_LOGGING_CATEGORY(lcSongs)     // song lists and lyrics
Q_DECLARE_LOGGING_CATEGORY(lcClassical) // compositions, composers and the data reader
Q_DECLARE_LOGGING_CATEGORY(lcSearch)    // the search lists

} // namespace tralalino
