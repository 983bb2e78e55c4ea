#include "classical/ui/FrmMenu4.h"

#include "classical/Klassiekcatalogus.h"
#include "shell/ui/Prent.h"
#include "sound/MediaSpeler.h"

#include <QPushButton>

namespace tralalino {

FrmMenu4::FrmMenu4(Schermen& schermen)
    : Scherm(schermen, QStringLiteral("frmMenu4"), Stijl::Standaard) {
    titelLabel();
    label("Label1", QStringLiteral("KLIK OP DE KNOP VAN DE COMPONIST DIE JE WENST"),
          {360, 720, 10335, 495}, arialVet(18), Kleur::Rood);
    img01 = prent("img01", {4080, 1320, 3705, 2280}, true, QStringLiteral("Een vraagteken"));

    for (const Componistknop& k : Klassiekcatalogus::knoppen()) {
        const QByteArray naam = "Command" + QByteArray::number(k.knop);
        // The one long name gets a smaller letter to fit its button.
        const Letter letter = k.knop == 32 ? arialVet(12) : arial(15.75);
        QPushButton* knop = this->knop(naam.constData(), QString::fromUtf8(k.caption),
                                       plaatsVan(k.knop), letter, k.kleur);
        connect(knop, &QPushButton::clicked, this, [this, &k] { Command_Click(k); });
        Command[k.knop - 1] = knop;
    }

    cmdMediaPlayer = knopMuziek();
    cmdInfo = knopInfo(1680, QStringLiteral("6"));
    cmdEinde = knopEinde(QStringLiteral("&Sluiten"));
    connect(cmdEinde, &QPushButton::clicked, this, [this] {
        if (open(QStringLiteral("frmMenu")))
            sluit();
    });
}

QRect FrmMenu4::plaatsVan(int knop) {
    // Columns of ten, but the middle column holds six, below the picture.
    static constexpr int eerste[] = {1, 11, 21, 27, 37, 47};
    static constexpr int links[] = {360, 2640, 4920, 7200, 9480};
    for (int kolom = 0; kolom < 5; ++kolom)
        if (knop >= eerste[kolom] && knop < eerste[kolom + 1]) {
            const int rij = (kolom == 2 ? 4 : 0) + knop - eerste[kolom];
            return {links[kolom], 1320 + 600 * rij, 2175, 495};
        }
    return {};
}

void FrmMenu4::Form_Load() {
    laadPrent(img01, QStringLiteral("Beeld3"), QStringLiteral("vraagteken.gif"));
}

void FrmMenu4::Command_Click(const Componistknop& knop) {
    // The field is written first: the composer screen reads it while it loads.
    const QString nummer = QLatin1String(knop.nummer);
    if (knop.doel == Knopdoel::Componistscherm) {
        sessie().schrijf(Sessie::txtComponist2, nummer);
        OpenComponist();
    } else {
        sessie().schrijf(Sessie::txtComponist, nummer);
        OpenTijdsbalk();
    }
}

void FrmMenu4::OpenComponist() {
    MediaPlayer1().stop();
    if (open(QStringLiteral("frmKlassiek2")))
        sluit();
}

void FrmMenu4::OpenTijdsbalk() {
    MediaPlayer1().stop();
    if (open(QStringLiteral("frmKlassiek1")))
        sluit();
}

} // namespace tralalino
