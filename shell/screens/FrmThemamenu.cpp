#include "shell/screens/FrmThemamenu.h"

#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"
#include "sound/MediaSpeler.h"

#include <QPushButton>

namespace tralalino {

// clang-format off
const FrmThemamenu::Ontwerp FrmThemamenu::Sintkerst = {
    "frmMenu2",
    {"Command2", "Sinterklaas",      {840, 1680, 1935, 615},  "sint5.gif",      {360, 1200, 5865, 6120},
     "Sinterklaas",         "frmSintkerst",  false},
    {"Command1", "Kerstmis",         {9120, 1680, 1935, 615}, "kerst5.gif",     {6240, 1200, 5505, 6120},
     "Kerstmis",            "frmSintkerst4", true},
    "8"};
const FrmThemamenu::Ontwerp FrmThemamenu::Feestspel = {
    "frmMenu3",
    {"Command2", "Allerlei feesten", {2520, 1440, 2415, 615}, "feestspel1.gif", {360, 1200, 4665, 6120},
     "Feest",               "frmFeestspel",  false},
    {"Command1", "Allerlei spelen",  {5640, 1440, 2415, 615}, "feestspel2.gif", {5040, 1200, 6705, 6120},
     "Kinderen spelen",     "frmFeestspel2", true},
    "7"};
// clang-format on

FrmThemamenu::FrmThemamenu(Schermen& schermen, const Ontwerp& ontwerp)
    : Scherm(schermen, QLatin1String(ontwerp.soort), Stijl::Standaard), m_ontwerp(ontwerp) {
    titelLabel();
    label("Label1", QStringLiteral("KLIK OP DE KNOP VAN HET ONDERDEEL DAT JE WENST"),
          {360, 720, 10335, 495}, arialVet(18), Kleur::Rood);
    img01 =
        prent("img01", ontwerp.links.prentPlaats, true, QLatin1String(ontwerp.links.omschrijving));
    img02 = prent("img02", ontwerp.rechts.prentPlaats, true,
                  QLatin1String(ontwerp.rechts.omschrijving));
    // The buttons stand over the pictures.
    Command2 = keuzeknop(ontwerp.links);
    Command1 = keuzeknop(ontwerp.rechts);
    cmdMediaPlayer = knopMuziek();
    cmdInfo = knopInfo(1680, QLatin1String(ontwerp.infoCode));
    cmdEinde = knopEinde(QStringLiteral("&Sluiten"));
    connect(cmdEinde, &QPushButton::clicked, this, [this] {
        if (open(QStringLiteral("frmMenu")))
            sluit();
    });
}

QPushButton* FrmThemamenu::keuzeknop(const Keuze& keuze) {
    auto* k =
        knop(keuze.knop, QString::fromUtf8(keuze.tekst), keuze.plaats, arial(15.75), Kleur::Geel);
    connect(k, &QPushButton::clicked, this, [this, &keuze] {
        if (keuze.stoptMuziek)
            MediaPlayer1().stop();
        if (open(QLatin1String(keuze.doel)))
            sluit();
    });
    return k;
}

void FrmThemamenu::Form_Load() {
    laadPrent(img01, QStringLiteral("Beeld3"), QLatin1String(m_ontwerp.links.prent));
    laadPrent(img02, QStringLiteral("Beeld3"), QLatin1String(m_ontwerp.rechts.prent));
}

} // namespace tralalino
