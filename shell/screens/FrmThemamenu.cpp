#include "shell/screens/FrmThemamenu.h"

#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"
#include "sound/MediaSpeler.h"

#include <QPushButton>

namespace tralalino {

const FrmThemamenu::Ontwerp FrmThemamenu::Sintkerst = {
    .soort = "frmMenu2",
    .links = {.knop = "Command2",
              .tekst = "Sinterklaas",
              .plaats = {840, 1680, 1935, 615},
              .prent = "sint5.gif",
              .prentPlaats = {360, 1200, 5865, 6120},
              .omschrijving = "Sinterklaas",
              .doel = "frmSintkerst",
              .stoptMuziek = false},
    .rechts = {.knop = "Command1",
               .tekst = "Kerstmis",
               .plaats = {9120, 1680, 1935, 615},
               .prent = "kerst5.gif",
               .prentPlaats = {6240, 1200, 5505, 6120},
               .omschrijving = "Kerstmis",
               .doel = "frmSintkerst4",
               .stoptMuziek = true},
    .infoCode = "8",
};
const FrmThemamenu::Ontwerp FrmThemamenu::Feestspel = {
    .soort = "frmMenu3",
    .links = {.knop = "Command2",
              .tekst = "Allerlei feesten",
              .plaats = {2520, 1440, 2415, 615},
              .prent = "feestspel1.gif",
              .prentPlaats = {360, 1200, 4665, 6120},
              .omschrijving = "Feest",
              .doel = "frmFeestspel",
              .stoptMuziek = false},
    .rechts = {.knop = "Command1",
               .tekst = "Allerlei spelen",
               .plaats = {5640, 1440, 2415, 615},
               .prent = "feestspel2.gif",
               .prentPlaats = {5040, 1200, 6705, 6120},
               .omschrijving = "Kinderen spelen",
               .doel = "frmFeestspel2",
               .stoptMuziek = true},
    .infoCode = "7",
};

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
