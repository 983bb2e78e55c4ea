#include "shell/screens/FrmIntro.h"

#include "shell/Bronnen.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"

#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace tralalino {

namespace {
QString logo() {
    return QStringLiteral(":/opgeslagen/logo.gif");
}
} // namespace

void FrmIntro::leesVooruit() {
    Prent::leesVooruit(logo());
}

FrmIntro::FrmIntro(Schermen& schermen)
    : Scherm(schermen, QStringLiteral("frmIntro"), Stijl::Intro) {
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("FrameIntro"));
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    plaats(frame, {240, 240, 7200, 5730});

    // The controls sit in the frame at 240,240: their places are given on the panel.
    imgPavoli = prent("imgPavoli", {360, 480, 3495, 2175}, true, QStringLiteral("Logo van Pavoli"));
    label("lblProduct", QStringLiteral("Tralalino"), {4200, 480, 3120, 900}, arialVet(32.25),
          Kleur::Rood);
    label("Label5", QStringLiteral("2"), {6480, 1920, 720, 780}, arialVet(32.25), 0x00008000,
          Qt::AlignHCenter | Qt::AlignTop);
    label("lblVersion", QStringLiteral("Versie 2.0"), {4560, 2640, 1935, 330}, arialVet(12),
          Kleur::Blauw, Qt::AlignHCenter | Qt::AlignTop);
    const Letter klein = arialVet(9.75);
    label("lblIntro1", QStringLiteral(" HET VOLGENDE SCHERM BEVAT INFORMATIE :"),
          {840, 3120, 6375, 255}, klein, Kleur::Blauw);
    label("lblIntro2", QStringLiteral(" DEZE SOFTWARE IS \"FREEWARE\" (GRATIS)."),
          {840, 3600, 6375, 255}, klein, Kleur::Blauw);
    label("lblIntro3", QStringLiteral(" KLIK OP DE KNOP \"INFO PAVOLI\" VOOR UITLEG."),
          {840, 3840, 6375, 255}, klein, Kleur::Blauw);
    label("lblIntro4", QStringLiteral(" WIL JE WETEN HOE HET PROGRAMMA WERKT ?"),
          {840, 4320, 5055, 255}, klein, Kleur::Blauw);
    label("lblIntro5", QStringLiteral(" DAN KLIK JE OP DE KNOP \"INFO TRALALINO\". "),
          {840, 4560, 5415, 255}, klein, Kleur::Blauw);
    label("lblDank", leesBron(QStringLiteral(":/teksten/dank.txt")).trimmed(),
          {840, 5040, 5535, 735}, klein, Kleur::Rood);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &FrmIntro::Timer1_Timer);
    Timer1->start();
}

void FrmIntro::maakAf() {
    Scherm::maakAf();
    // Last: a logo read ahead has had the rest of the start-up to come in.
    imgPavoli->laad(logo());
}

void FrmIntro::Timer1_Timer() {
    // The start screen is not recorded in Eenform.
    if (schermen().OpenScherm(QStringLiteral("frmStart"), false))
        sluit();
}

} // namespace tralalino
