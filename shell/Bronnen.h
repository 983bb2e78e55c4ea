#pragma once

#include <QString>

namespace tralalino {

// A text stored with the program (a Qt resource, UTF-8). Empty, with one line on standard
// error, when it is not there.
QString leesBron(const QString& pad);

} // namespace tralalino
