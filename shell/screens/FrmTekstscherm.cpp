#include "shell/screens/FrmTekstscherm.h"

#include "base/Logboek.h"
#include "base/Opzoeken.h"
#include "shell/Bronnen.h"
#include "shell/ui/Schermen.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace tralalino {

const FrmTekstscherm::Ontwerp FrmTekstscherm::Info = {
    .soort = "frmInfo",
    .titel = "Uitleg over het programma TRALALINO   2",
    .tekst = ":/teksten/info.txt",
    .tekstPlaats = {600, 360, 10935, 6975},
    .alleenLezen = true,
    .schuifbalk = true,
    .knopPlaats = {5400, 7440, 1455, 615},
    .codeVeld = Sessie::txtInfo,
    .terugwegen = {{{"1", "frmStart"},
                    {"5", "frmDeuntje1"},
                    {"6", "frmMenu4"},
                    {"7", "frmMenu3"},
                    {"8", "frmMenu2"}}},
};
const FrmTekstscherm::Ontwerp FrmTekstscherm::Help = {
    .soort = "frmHelp",
    .titel = "Hulp bij het gebruik van : OPZOEKEN - TRALALINO   2",
    .tekst = ":/teksten/help.txt",
    .tekstPlaats = {1560, 480, 9015, 4815},
    .alleenLezen = false,
    .schuifbalk = false,
    .knopPlaats = {5400, 7560, 1455, 615},
    .codeVeld = Sessie::txtHelp,
    .terugwegen = {{{"1", "frmLijst1"}, {"2", "frmLijst2"}}},
};

FrmTekstscherm::FrmTekstscherm(Schermen& schermen, const Ontwerp& ontwerp)
    : Scherm(schermen, QLatin1String(ontwerp.soort), Stijl::Grijs), m_ontwerp(ontwerp) {
    zetTitel(QString::fromUtf8(ontwerp.titel));
    Text1 = tekstvak("Text1", ontwerp.tekstPlaats, arialVet(12), Kleur::Rood, Kleur::Tekstvak,
                     ontwerp.schuifbalk);
    Text1->setReadOnly(ontwerp.alleenLezen);
    Text1->setTabStopDistance(Text1->fontMetrics().horizontalAdvance(u' ') * 8);
    Text1->setPlainText(leesBron(QLatin1String(ontwerp.tekst)));
    Text1->setAccessibleName(QString::fromUtf8(ontwerp.titel));
    cmdEinde = knopEinde(QStringLiteral("&Sluiten"), ontwerp.knopPlaats);
    connect(cmdEinde, &QPushButton::clicked, this, &FrmTekstscherm::cmdEinde_Click);
}

void FrmTekstscherm::cmdEinde_Click() {
    const QString code = sessie().lees(m_ontwerp.codeVeld);
    // Each code stands once in a design's returns.
    const Terugweg* terug = zoekRij(m_ontwerp.terugwegen, &Terugweg::code, code);
    Scherm* opener = terug ? schermen().instantie(QLatin1String(terug->scherm)) : nullptr;
    if (!opener) {
        // Every opener writes its code first, so this does not happen; should it, the child
        // lands on the start screen rather than in an empty window.
        qCWarning(lcShell).noquote()
            << QStringLiteral("geen scherm om naar terug te keren (code \"%1\")").arg(code);
        opener = schermen().instantie(QStringLiteral("frmStart"));
    }
    schermen().ToonScherm(opener);
    sluit();
}

} // namespace tralalino
