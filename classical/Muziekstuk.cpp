#include "classical/Muziekstuk.h"

#include "classical/Recordlezer.h"

namespace tralalino {

Muziekstuk Muziekstuk::lees(const QString& nummer) {
    const std::optional<QStringList> velden =
        Recordlezer::leesGegevens(QStringLiteral("Componist.txt"), nummer, 6);
    if (!velden)
        return {};
    const QStringList& v = *velden;
    auto veld = [&v](int i) { return i < v.size() ? std::optional(v[i]) : std::nullopt; };
    Muziekstuk stuk{veld(1), veld(2), veld(3), veld(5)};
    return stuk;
}

} // namespace tralalino
