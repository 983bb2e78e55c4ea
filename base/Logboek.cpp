#include "base/Logboek.h"

namespace tralalino {

// Warnings and worse are on by default; the parts' debug lines stay off.
Q_LOGGING_CATEGORY(lcShell, "tralalino.shell", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSound, "tralalino.sound", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSongs, "tralalino.songs", QtWarningMsg)
Q_LOGGING_CATEGORY(lcClassical, "tralalino.classical", QtWarningMsg)
Q_LOGGING_CATEGORY(lcSearch, "tralalino.search", QtWarningMsg)

} // namespace tralalino
