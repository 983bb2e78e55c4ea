#include "shell/screens/FrmGebruik.h"

#include "shell/Bronnen.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tralalino {

FrmGebruik::FrmGebruik(Schermen& schermen)
    : Scherm(schermen, QStringLiteral("frmGebruik"), Stijl::Grijs) {
    zetTitel(QStringLiteral("PAVOLI - Uw partner in educatieve software"));
    auto* logo =
        prent("imgPavoli", {360, 240, 3240, 2220}, true, QStringLiteral("Logo van Pavoli"));
    logo->laad(QStringLiteral(":/opgeslagen/logo.gif"));

    // contact.txt: the e-mail address on its first line, the website on its second.
    const QStringList contact =
        leesBron(QStringLiteral(":/teksten/contact.txt")).split(u'\n', Qt::SkipEmptyParts);
    const auto regel = [&](int i) { return contact.size() > i ? contact[i].trimmed() : QString(); };
    label("lblEmail", QStringLiteral("E-mail : "), {3840, 240, 1095, 375}, arialVet(12),
          Kleur::Blauw);
    label("lblEmailAdres", regel(0), {5760, 240, 3255, 375}, arialVet(12), Kleur::Blauw);
    label("lblWebsite", QStringLiteral("Website : "), {3840, 1680, 1455, 375}, arialVet(12),
          Kleur::Blauw);
    label("lblWebsiteAdres", regel(1), {5760, 1680, 3735, 375}, arialVet(12), Kleur::Blauw);
    auto* kop = label("lblGebruik", QStringLiteral("GEBRUIKSOVEREENKOMST"), {360, 2760, 4455, 495},
                      {14.25, true, true}, Kleur::Rood);
    kop->setAccessibleName(kop->text());

    // The design leaves its font to the system; Arial 9.75, as the smallest texts of the design,
    // scales with everything else.
    Text2 = tekstvak("Text2", {360, 3360, 11535, 3735}, arial(9.75), 0x00000000, Kleur::Tekstvak,
                     true);
    Text2->setReadOnly(true);
    Text2->setPlainText(leesBron(QStringLiteral(":/teksten/gebruik.txt")));
    Text2->setAccessibleName(QStringLiteral("Gebruiksovereenkomst"));

    cmdSluit = knop("cmdSluit", QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"),
                    {4680, 7440, 3375, 615}, arialVet(9.75));
    connect(cmdSluit, &QPushButton::clicked, this, [this] {
        this->schermen().ToonScherm(this->schermen().instantie(QStringLiteral("frmStart")), true);
        sluit();
    });
}

} // namespace tralalino
