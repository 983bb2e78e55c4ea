#include "shell/screens/FrmMenu.h"

#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"
#include "sound/MediaSpeler.h"

#include <QPushButton>

namespace tralalino {

FrmMenu::FrmMenu(Schermen& schermen)
    : Scherm(schermen, QStringLiteral("frmMenu"), Stijl::Standaard) {
    titelLabel();
    label("Label1", QStringLiteral("KIES DE KNOP VAN HET DEEL WAARMEE JE WIL BEGINNEN"),
          {360, 720, 10815, 495}, arialVet(18), Kleur::Kop);
    imgZing = prent("imgZing", {360, 1320, 7695, 6945}, true, QStringLiteral("Kinderen zingen"));
    const Letter groot = arialVet(20.25);
    Command4 = knop("Command4", QStringLiteral("feest en spel"), {8400, 1560, 3255, 735}, groot,
                    Kleur::Geel);
    Command3 = knop("Command3", QStringLiteral("Sint en kerst"), {8400, 2640, 3255, 735}, groot,
                    Kleur::Groen);
    Command1 = knop("Command1", QStringLiteral("klasse klassiek"), {8400, 3720, 3255, 735}, groot,
                    Kleur::Cyaan);
    Command5 = knop("Command5", QStringLiteral("leuke deuntjes"), {8400, 4800, 3255, 735}, groot,
                    Kleur::Bedieningsknop);
    cmdEinde = knopEinde(QStringLiteral("&Sluiten"), {8400, 7440, 1335, 615});
    cmdInfo =
        knop("cmdInfo", QStringLiteral("&Zoeken"), {9840, 7440, 1815, 615}, groot, Kleur::Geel);

    const auto naar = [this](QPushButton* k, const char* doel) {
        connect(k, &QPushButton::clicked, this, [this, doel] {
            if (open(QLatin1String(doel)))
                sluit();
        });
    };
    naar(Command4, "frmMenu3");
    naar(Command3, "frmMenu2");
    naar(Command1, "frmMenu4");
    connect(Command5, &QPushButton::clicked, this, [this] {
        if (!open(QStringLiteral("frmDeuntje1")))
            return;
        sluit();
        MediaPlayer1().stop();
    });
    connect(cmdInfo, &QPushButton::clicked, this, [this] {
        // Hidden, never brought back: the search's exits open a fresh main menu.
        if (open(QStringLiteral("frmLijst1")))
            verberg();
    });
    connect(cmdEinde, &QPushButton::clicked, this, [this] {
        this->schermen().ToonScherm(this->schermen().instantie(QStringLiteral("frmStart")), true);
        sluit();
    });
}

void FrmMenu::Form_Load() {
    laadPrent(imgZing, QStringLiteral("Beeld3"), QStringLiteral("zingen.gif"));
}

} // namespace tralalino
