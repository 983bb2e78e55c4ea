#include "classical/Componist.h"

#include "classical/Recordlezer.h"
#include "sound/Paden.h"

#include <QDebug>

namespace tralalino {

Componist Componist::lees(const QString& nummer) {
    const QString pad = WerkmapPad(QStringLiteral("Data"), QStringLiteral("Componist2.txt"));
    const Recordlezer::Record record = Recordlezer::leesRecord(pad, nummer);
    if (record.fout != Recordlezer::Fout::Geen) {
        qWarning().noquote() << QStringLiteral("tralalino: ") + pad + QStringLiteral(": ") +
                                    Recordlezer::beschrijving(record.fout, nummer);
        return {};
    }
    const QStringList& v = record.velden;
    auto veld = [&v](int i) { return i < v.size() ? std::optional(v[i]) : std::nullopt; };
    Componist componist;
    componist.naam = veld(1);
    componist.prent = veld(2);
    for (int i = 0; i < 5; ++i) {
        componist.titels[i] = veld(3 + i);
        componist.stukken[i] = veld(8 + i);
    }
    if (v.size() < 13)
        qWarning().noquote() << QStringLiteral("tralalino: ") + pad +
                                    QStringLiteral(": regel %1 heeft %2 velden, 13 nodig")
                                        .arg(nummer.trimmed())
                                        .arg(v.size());
    return componist;
}

} // namespace tralalino
