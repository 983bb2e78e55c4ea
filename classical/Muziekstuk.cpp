#include "classical/Muziekstuk.h"

#include "classical/Recordlezer.h"
#include "sound/Paden.h"

#include <QDebug>

namespace tralalino {

Muziekstuk Muziekstuk::lees(const QString& nummer) {
    const QString pad = WerkmapPad(QStringLiteral("Data"), QStringLiteral("Componist.txt"));
    const Recordlezer::Record record = Recordlezer::leesRecord(pad, nummer);
    if (record.fout != Recordlezer::Fout::Geen) {
        qWarning().noquote() << QStringLiteral("tralalino: ") + pad + QStringLiteral(": ") +
                                    Recordlezer::beschrijving(record.fout, nummer);
        return {};
    }
    const QStringList& v = record.velden;
    auto veld = [&v](int i) { return i < v.size() ? std::optional(v[i]) : std::nullopt; };
    Muziekstuk stuk{veld(1), veld(2), veld(3), veld(5)};
    if (v.size() < 6)
        qWarning().noquote() << QStringLiteral("tralalino: ") + pad +
                                    QStringLiteral(": regel %1 heeft %2 velden, 6 nodig")
                                        .arg(nummer.trimmed())
                                        .arg(v.size());
    return stuk;
}

} // namespace tralalino
