#include "shell/screens/FrmEinde.h"

#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"

#include <QLineEdit>
#include <QTimer>

namespace tralalino {

FrmEinde::FrmEinde(Schermen& schermen)
    : Scherm(schermen, QStringLiteral("frmEinde"), Stijl::Standaard) {
    imgZing = prent("imgZing", {2640, 0, 6375, 6135}, true, QStringLiteral("Kinderen zingen"));
    label("Label2", QStringLiteral("Bedankt,  "), {3960, 6240, 1455, 375}, arialVet(15.75),
          Kleur::Rood);
    txtNaam2 = tekstregel("txtNaam2", {5520, 6120, 3375, 465}, arialVet(18), Kleur::Paars,
                          Kleur::Achtergrond);
    txtNaam2->setReadOnly(true);
    txtNaam2->setFrame(false);
    txtNaam2->setFocusPolicy(Qt::NoFocus);
    label("Label1",
          QStringLiteral("Vond je het de moeite waard ?                  Fijn zo !                "
                         "Bedankt voor je moeite en ...          tot een volgende keer !"),
          {3960, 6600, 4815, 1455}, arialVet(15.75), Kleur::Rood);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(3500);
    connect(Timer1, &QTimer::timeout, this, [this] { this->schermen().beeindig(); });
    Timer1->start();
}

void FrmEinde::Form_Load() {
    laadPrent(imgZing, QStringLiteral("Beeld3"), QStringLiteral("zingen.gif"));
}

} // namespace tralalino
