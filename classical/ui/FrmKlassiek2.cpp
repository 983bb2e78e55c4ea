#include "classical/ui/FrmKlassiek2.h"

#include "classical/Componist.h"
#include "shell/ui/KlikLabel.h"
#include "sound/MediaSpeler.h"
#include "sound/Muziek.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tralalino {

FrmKlassiek2::FrmKlassiek2(Schermen& schermen)
    : KlassiekScherm(schermen, QStringLiteral("frmKlassiek2"), Stijl::Standaard) {
    titelLabel(11175);
    label("Label1", QStringLiteral("Van deze componist kun je luisteren naar :"),
          {3120, 1080, 7455, 495}, arialVet(18), Kleur::Rood);
    maakPortret();
    lblNaam = label("lblNaam", QString(), {360, 4800, 2535, 855}, arialVet(12), Kleur::Blauw);
    for (int i = 0; i < 5; ++i) {
        const QByteArray naam = "lblGeluid" + QByteArray::number(i + 1);
        lblGeluid[i] = klikLabel(naam.constData(), QString(), {3600, 1680 + 720 * i, 8055, 495},
                                 arialVet(14.25), Kleur::Blauw);
        connect(lblGeluid[i], &KlikLabel::clicked, this, [this, i] { lblGeluid_Click(i); });
    }
    label("Label2", QStringLiteral("Klik op het muziekstuk dat je wil beluisteren"),
          {3120, 5280, 7695, 495}, arialVet(18), Kleur::Rood);
    lblKeuze2 = label("lblKeuze2", QStringLiteral("Je koos voor :"), {360, 6120, 2655, 495},
                      arialVet(18), Kleur::Rood);
    lblKeuze2->hide();
    cmdLuisteren = knop("cmdLuisteren", QStringLiteral("Beluisteren"), {5160, 6000, 1935, 615},
                        arial(15.75), Kleur::Geel);
    cmdLuisteren->hide();
    cmdLuisteren->setEnabled(false);
    lblKeuze = label("lblKeuze", QString(), {360, 6720, 11415, 495}, arialVet(18), Kleur::Blauw);
    lblKeuze->hide();
    cmdEinde = knopEinde(QStringLiteral("&Sluiten"));

    for (int i = 0; i < 5; ++i) {
        txtMuziek[i] = new QLineEdit(this);
        txtMuziek[i]->setObjectName(QStringLiteral("txtMuziek%1").arg(i + 1));
        txtMuziek[i]->hide();
    }
    txtComponist = new QLineEdit(this);
    txtComponist->setObjectName(QStringLiteral("txtComponist"));
    txtComponist->hide();

    connect(cmdLuisteren, &QPushButton::clicked, this, [this] {
        sessie().schrijf(Sessie::txtComponist, txtComponist->text());
        if (open(QStringLiteral("frmKlassiek1")))
            sluit();
    });
    connect(cmdEinde, &QPushButton::clicked, this, [this] {
        // The menu stopped the background music on the way here: this starts it again.
        Muziek::MuziekAanUit(MediaPlayer1());
        if (open(QStringLiteral("frmMenu4")))
            sluit();
    });
}

void FrmKlassiek2::Form_Load() {
    LeesComponist2();
    VerbergLeeg();
}

void FrmKlassiek2::LeesComponist2() {
    const Componist c = Componist::lees(sessie().lees(Sessie::txtComponist2));
    lblNaam->setText(c.naam.value_or(QString()));
    laadPortret(c.prent);
    for (int i = 0; i < 5; ++i) {
        lblGeluid[i]->setText(c.titels[i].value_or(QString()));
        txtMuziek[i]->setText(c.stukken[i].value_or(QString()));
    }

    // A short line: what was read stays; what is missing cannot be chosen, and the child is
    // told so where the first missing title would stand, or under the titles.
    bool gemeld = false;
    for (int i = 0; i < 5; ++i) {
        if (!c.titels[i]) {
            lblGeluid[i]->setEnabled(false);
            if (!gemeld) {
                lblGeluid[i]->setText(geenStukken());
                gemeld = true;
            }
        }
    }
    for (int i = 0; i < 5; ++i) {
        const bool leeg = i >= 2 && c.titels[i] == QLatin1String("0");
        if (c.titels[i] && !c.stukken[i] && !leeg) {
            lblGeluid[i]->setEnabled(false);
            if (!gemeld) {
                lblKeuze->setText(geenStukken());
                lblKeuze->show();
                gemeld = true;
            }
        }
    }
}

void FrmKlassiek2::VerbergLeeg() {
    for (int i = 2; i < 5; ++i)
        if (lblGeluid[i]->text() == QLatin1String("0")) {
            lblGeluid[i]->setEnabled(false);
            lblGeluid[i]->setVisible(false);
        }
}

void FrmKlassiek2::lblGeluid_Click(int i) {
    lblKeuze->setText(lblGeluid[i]->text());
    txtComponist->setText(txtMuziek[i]->text());
    ToonKeuze();
}

void FrmKlassiek2::ToonKeuze() {
    lblKeuze->setVisible(true);
    lblKeuze2->setVisible(true);
    cmdLuisteren->setVisible(true);
    cmdLuisteren->setEnabled(true);
}

} // namespace tralalino
