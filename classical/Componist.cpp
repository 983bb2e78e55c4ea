#include "classical/Componist.h"

#include "base/Recordlezer.h"

namespace tralalino {

Componist Componist::lees(const QString& nummer) {
    const std::optional<QStringList> velden =
        Recordlezer::leesGegevens(QStringLiteral("Componist2.txt"), nummer, 13);
    if (!velden)
        return {};
    const QStringList& v = *velden;
    auto veld = [&v](int i) { return i < v.size() ? std::optional(v[i]) : std::nullopt; };
    Componist componist;
    componist.naam = veld(1);
    componist.prent = veld(2);
    for (int i = 0; i < 5; ++i) {
        componist.titels[i] = veld(3 + i);
        componist.stukken[i] = veld(8 + i);
    }
    return componist;
}

} // namespace tralalino
