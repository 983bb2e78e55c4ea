#include "shell/Sessie.h"

#include "base/Spoor.h"

namespace tralalino {

void Sessie::schrijf(Veld veld, const QString& waarde) {
    m_velden[veld] = waarde;
    // The name changes with every key press; only the values that steer a move are traced.
    if (veld != txtNaam)
        Spoor::schrijf(naam(veld) + QStringLiteral(" = ") + waarde);
}

QString Sessie::naam(Veld veld) {
    static const char* const namen[AantalVelden] = {"txtNaam", "txtLied",      "txtInfo",
                                                    "txtHelp", "txtComponist", "txtComponist2"};
    return QString::fromLatin1(namen[veld]);
}

} // namespace tralalino
