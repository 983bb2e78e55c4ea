#include "shell/screens/FrmStart.h"

#include "shell/screens/FrmEinde.h"
#include "shell/ui/Berichten.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"
#include "sound/MediaSpeler.h"
#include "sound/Muziek.h"

#include <QLineEdit>
#include <QPushButton>

namespace tralalino {

FrmStart::FrmStart(Schermen& schermen)
    : Scherm(schermen, QStringLiteral("frmStart"), Stijl::Standaard) {
    titelLabel();
    imgZing = prent("imgZing", {360, 840, 6135, 7455}, true, QStringLiteral("Kinderen zingen"));
    label("lblNaam", QStringLiteral("      Dag vriendje.      Vul even je naam in."),
          {7560, 840, 3615, 855}, arialVet(18), Kleur::Rood);
    txtNaam = tekstregel("txtNaam", {7800, 1800, 3135, 495}, arialVet(15.75), Kleur::Paars,
                         Kleur::Tekstvak);
    txtNaam->setMaxLength(15);
    txtNaam->setAlignment(Qt::AlignCenter);
    txtNaam->setAccessibleName(QStringLiteral("Je naam"));
    connect(txtNaam, &QLineEdit::textChanged, this,
            [this](const QString& naam) { sessie().schrijf(Sessie::txtNaam, naam); });
    label("Label3", QStringLiteral("Klik dan nu even op :"), {7560, 2400, 3855, 495}, arialVet(18),
          Kleur::Rood, Qt::AlignHCenter | Qt::AlignTop);
    cmdMenu1 = knop("cmdMenu1", QStringLiteral("Starten"), {8280, 3000, 2175, 735}, arialVet(20.25),
                    Kleur::Geel);
    auto* clown = prent("Image1", {7080, 3840, 3735, 3495}, true,
                        QStringLiteral("Clown met een bloem op zijn hoed"));
    clown->laad(QStringLiteral(":/opgeslagen/clown.gif"));
    cmdPavoli = knop("cmdPavoli", QStringLiteral(" INFO &PAVOLI"), {7320, 7440, 1215, 615},
                     arialVet(9.75), Kleur::Bedieningsknop);
    cmdEinde = knopEinde(QStringLiteral("&Stoppen"), {8640, 7440, 1455, 615});
    cmdInfo = knopInfo(10200, QStringLiteral("1"));

    connect(cmdMenu1, &QPushButton::clicked, this, [this] {
        if (open(QStringLiteral("frmMenu")))
            verberg();
    });
    connect(cmdPavoli, &QPushButton::clicked, this, [this] {
        if (open(QStringLiteral("frmGebruik")))
            verberg();
    });
    connect(cmdEinde, &QPushButton::clicked, this, &FrmStart::cmdEinde_Click);
    txtNaam->setFocus();
}

void FrmStart::Form_Load() {
    Muziek::StartMuziek(MediaPlayer1());
    laadPrent(imgZing, QStringLiteral("Beeld3"), QStringLiteral("zingen.gif"));
}

void FrmStart::Form_Unload() {
    // The session ends with this screen, and so do both players.
    MediaPlayer1().stop();
    MediaPlayer2().stop();
}

void FrmStart::cmdEinde_Click() {
    if (!Berichten::vraagJaNee(this, QStringLiteral("Ben je zeker dat je wil stoppen ?"),
                               QStringLiteral("Spijtig - berichtje")))
        return;
    auto* einde = qobject_cast<FrmEinde*>(schermen().OpenScherm(QStringLiteral("frmEinde"), false));
    if (!einde)
        return;
    // Only the empty name gets "vriendje": a name of blanks is copied as it is.
    const QString naam = txtNaam->text();
    einde->txtNaam2->setText(naam.isEmpty() ? QStringLiteral("vriendje") : naam);
    sluit();
}

} // namespace tralalino
