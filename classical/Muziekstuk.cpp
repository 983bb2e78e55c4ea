#include "classical/Muziekstuk.h"

#include "base/Recordlezer.h"

namespace tralalino {

Muziekstuk Muziekstuk::lees(const QString& nummer) {
    const std::optional<QStringList> velden =
        Recordlezer::leesGegevens(QStringLiteral("Componist.txt"), nummer, 6);
    if (!velden)
        return {};
    const QStringList& v = *velden;
    // Filled field by field: an aggregate of optionals built from temporaries trips GCC 12's
    // -Wmaybe-uninitialized.
    Muziekstuk stuk;
    auto vul = [&v](std::optional<QString>& doel, int i) {
        if (i < v.size())
            doel = v[i];
    };
    vul(stuk.naam, 1);
    vul(stuk.eeuw, 2);
    vul(stuk.prent, 3);
    vul(stuk.titel, 5);
    return stuk;
}

} // namespace tralalino
