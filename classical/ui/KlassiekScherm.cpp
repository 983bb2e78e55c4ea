#include "classical/ui/KlassiekScherm.h"

#include "shell/ui/Prent.h"

#include <QLabel>

namespace tralalino {

QString KlassiekScherm::geenStukken() {
    return QStringLiteral("Oei, de muziekstukken van deze componist kan ik nu niet vinden.");
}
QString KlassiekScherm::geenStuk() {
    return QStringLiteral("Oei, dit muziekstuk kan ik nu niet vinden.");
}
QString KlassiekScherm::geenPrent() {
    return QStringLiteral("Oei, de prent van de componist kan ik nu niet tonen.");
}
QString KlassiekScherm::geenMuziek() {
    return QStringLiteral("Oei, de muziek van dit stuk kan ik nu niet vinden. Je kunt wel lezen "
                          "over de componist.");
}

void KlassiekScherm::maakPortret() {
    imgKader = prent("imgKader", {360, 1200, 2655, 3435}, true, QStringLiteral("Lijst"));
    imgKader->laad(QStringLiteral(":/opgeslagen/kader.gif"));
    imgComponist =
        prent("imgComponist", {480, 1320, 2415, 3195}, true, QStringLiteral("De componist"));
    // Over the picture box, seen only when the picture cannot be read.
    lblPrentFout = label("lblPrentFout", QString(), {600, 2400, 2175, 1215}, arialVet(12),
                         Kleur::Blauw, Qt::AlignCenter);
    lblPrentFout->hide();
}

void KlassiekScherm::laadPortret(const std::optional<QString>& pad) {
    lblPrentFout->hide();
    if (!pad || pad->isEmpty()) {
        imgComponist->zetBeeld({});
        return;
    }
    if (!imgComponist->laad(*pad)) {
        lblPrentFout->setText(geenPrent());
        lblPrentFout->show();
    }
}

} // namespace tralalino
