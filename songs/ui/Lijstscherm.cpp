#include "songs/ui/Lijstscherm.h"

#include "shell/Logboek.h"
#include "shell/ui/KlikLabel.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"
#include "songs/Liedjescatalogus.h"
#include "songs/ui/Titellabel.h"
#include "sound/MediaSpeler.h"
#include "sound/Muziek.h"

#include <QImage>
#include <QLineEdit>
#include <QPushButton>

namespace tralalino {

namespace {

using enum Lijstscherm::Stap;
using enum Lijstscherm::KnopLinks;

constexpr std::array<int, 10> opVolgorde = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
constexpr std::array<QPoint, 10> geenMerken = {};

// clang-format off
const Lijstscherm::Ontwerp tabel[] = {
//  screen, rows top to bottom, widths of lbl01..lbl10, imgZing, what it shows,
//  button at 360,7440, Sinterklaas colours, exit steps, listening stops the song, playing stops
//  the music, marker picture, marker size, marker places img01..img10
    {"frmSintkerst", opVolgorde,
     {6735, 4455, 6135, 6015, 4575, 3735, 6135, 4455, 5775, 6255}, {6360, 1320, 5415, 6225}, "Sneeuw",
     MuziekKnop, true, {Open, Sluit, Niets, Niets}, false, false,
     nullptr, {}, geenMerken},
    {"frmSintkerst2", {1, 2, 7, 3, 4, 10, 9, 5, 6, 8},
     {6975, 5655, 5295, 4695, 4575, 5775, 6375, 5895, 4935, 3735}, {5760, 1200, 6015, 6345}, "Skien",
     MuziekKnop, true, {Open, Sluit, Niets, Niets}, false, false,
     nullptr, {}, geenMerken},
    {"frmSintkerst3", opVolgorde,
     {6735, 5295, 5775, 5655, 5775, 4575, 3135, 6255, 4935, 3855}, {6480, 1440, 5295, 6105}, "Slee",
     MuziekKnop, true, {Open, Sluit, StopLied, MuziekAanUit}, true, true,
     "merk_sintkerst3", {705, 840},
     {{{}, {}, {}, {}, {6240, 3480}, {5040, 4080}, {3600, 4680}, {6720, 5280}, {5400, 5880}, {4320, 6480}}}},
    {"frmSintkerst4", opVolgorde,
     {5895, 5055, 5175, 4335, 4575, 2655, 3735, 4335, 3375, 3375}, {5160, 1200, 6615, 6345}, "Sneeuw",
     Geen, false, {StopLied, Open, Sluit, MuziekAanUit}, false, false,
     "merk_sintkerst4", {705, 720},
     {{{6240, 1080}, {5520, 1680}, {5640, 2280}, {4680, 2880}, {4920, 3480}, {3000, 4080}, {4080, 4680},
       {4680, 5280}, {3720, 5880}, {3720, 6480}}}},
    {"frmFeestspel", {1, 2, 4, 3, 5, 6, 7, 9, 10, 8},
     {3495, 3615, 5535, 3735, 3855, 2895, 2775, 5535, 2175, 4095}, {5400, 1320, 6255, 6225}, "Feest",
     MuziekKnop, false, {Open, StopLied, MuziekAanUit, Sluit}, true, true,
     "merk_feestspel", {1065, 840},
     {{{}, {}, {}, {}, {}, {3240, 4080}, {3120, 4680}, {5880, 6480}, {2520, 5280}, {4440, 5880}}}},
    {"frmFeestspel2", {1, 2, 3, 5, 4, 9, 7, 10, 8, 6},
     {3735, 5655, 4335, 3855, 7215, 3495, 4095, 2415, 5895, 6615}, {5880, 1320, 5895, 6225}, "Kinderen spelen",
     MuziekKnop, false, {Open, Sluit, StopLied, MuziekAanUit}, true, false,
     nullptr, {}, geenMerken},
    {"frmFeestspel3", {1, 2, 3, 4, 5, 6, 10, 8, 9, 7},
     {4575, 2895, 4935, 3615, 2895, 5895, 4215, 3255, 3255, 4935}, {5520, 1320, 6255, 6225}, "Kinderen spelen",
     MuziekKnop, false, {Open, Sluit, StopLied, MuziekAanUit}, true, true,
     "merk_feestspel3", {1065, 840},
     {{{}, {}, {}, {}, {}, {6240, 4080}, {4680, 6480}, {3720, 5280}, {3720, 5880}, {5400, 4680}}}},
    {"frmDeuntje1", opVolgorde,
     {3735, 5055, 2535, 3135, 4095, 3375, 2055, 3855, 1935, 2415}, {4920, 1200, 6855, 6345}, "Fietsen",
     InfoKnop, false, {StopLied, Open, Sluit, Niets}, false, false,
     "merk_deuntje1", {585, 720},
     {{{4200, 1200}, {5520, 1800}, {3000, 2400}, {3600, 3000}, {4560, 3600}, {3840, 4200}, {2520, 4800},
       {4320, 5400}, {2400, 6000}, {2880, 6600}}}},
    {"frmDeuntje2", opVolgorde,
     {4935, 3255, 3015, 3975, 4095, 3495, 3015, 2895, 3255, 1935}, {5160, 1320, 6615, 6225}, "School",
     Geen, false, {StopLied, Open, Sluit, Niets}, false, false,
     "merk_deuntje2", {705, 720},
     {{{5400, 1200}, {3720, 1800}, {3480, 2400}, {4440, 3000}, {4560, 3600}, {3960, 4200}, {3480, 4800},
       {3360, 5400}, {3720, 6000}, {2400, 6600}}}},
    {"frmDeuntje3", opVolgorde,
     {5175, 4935, 5055, 2295, 3015, 2175, 4935, 2415, 2775, 4935}, {6120, 1200, 5655, 6345}, "Schommel",
     Geen, false, {StopLied, Open, Sluit, Niets}, false, false,
     "merk_deuntje3", {585, 600},
     {{{5640, 1200}, {5400, 1800}, {5520, 2400}, {2760, 3000}, {3480, 3600}, {2640, 4200}, {5400, 4800},
       {2880, 5400}, {3240, 6000}, {5400, 6600}}}},
    {"frmDeuntje4", opVolgorde,
     {2655, 4575, 2295, 2175, 4215, 1695, 2655, 5535, 5175, 6375}, {6600, 1200, 5175, 5745}, "Sneeuwpop",
     Geen, false, {StopLied, Open, Sluit, MuziekAanUit}, false, false,
     "merk_deuntje4", {705, 720},
     {{{3120, 1200}, {5040, 1800}, {2760, 2400}, {2640, 3000}, {4680, 3600}, {2160, 4200}, {3120, 4800},
       {6000, 5400}, {5640, 6000}, {6840, 6600}}}},
};

// Title colours by label number; the Sinterklaas lists differ in lbl08..lbl10.
constexpr unsigned titelkleuren[10] = {
    0x00400040, 0x00008000, 0x00C00000, 0x000040C0, 0x00FF0000, 0x00008080, 0x00C000C0,
    0x00800000, 0x008080FF, 0x00800080};
constexpr unsigned sintkleuren[3] = {0x00808000, 0x000000FF, 0x00800000};
// clang-format on

unsigned titelkleur(int nummer, bool sint) {
    return sint && nummer >= 8 ? sintkleuren[nummer - 8] : titelkleuren[nummer - 1];
}

QString nummerTekst(int nummer) {
    return QString::number(nummer);
}

} // namespace

const Lijstscherm::Ontwerp* Lijstscherm::ontwerp(const QString& soort) {
    for (const Ontwerp& o : tabel)
        if (soort == QLatin1String(o.soort))
            return &o;
    return nullptr;
}

std::span<const Lijstscherm::Ontwerp> Lijstscherm::ontwerpen() {
    return tabel;
}

Lijstscherm::Lijstscherm(Schermen& schermen, const Ontwerp& ontwerp)
    : Scherm(schermen, QLatin1String(ontwerp.soort), Stijl::Standaard), m_ontwerp(ontwerp),
      m_lijst(*Liedjescatalogus::lijst(QLatin1String(ontwerp.soort))) {
    titelLabel();
    label("Label1", QStringLiteral("KLIK OP DE NAAM VAN HET LIEDJE DAT JE WENST"),
          {360, 720, 9255, 495}, arialVet(18), Kleur::Rood);
    imgZing = prent("imgZing", ontwerp.zing, true, QString::fromUtf8(ontwerp.omschrijving));

    for (int rij = 0; rij < 10; ++rij) {
        const int nummer = ontwerp.rijen[std::size_t(rij)];
        const QByteArray naam = "lbl" + QByteArray::number(nummer).rightJustified(2, '0');
        // The widths fit the captions with little room: one line, drawn narrower if need be.
        auto* l = new Titellabel(m_lijst.liedje(nummer).caption(), this);
        l->setObjectName(QLatin1String(naam));
        l->setTextFormat(Qt::PlainText);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setCursor(Qt::PointingHandCursor);
        QPalette kleur = l->palette();
        kleur.setColor(QPalette::WindowText, vb(titelkleur(nummer, ontwerp.sintkleuren)));
        l->setPalette(kleur);
        plaats(l, {360, 1320 + 600 * rij, ontwerp.breedtes[std::size_t(nummer - 1)], 495},
               arialVet(18));
        connect(l, &KlikLabel::clicked, this, [this, nummer] { lbl_Click(nummer); });
        lbl[std::size_t(nummer - 1)] = l;
    }

    // Markers stand in front of the picture; they are stored with the screen.
    if (ontwerp.merkPrent) {
        const QString bron =
            QStringLiteral(":/opgeslagen/%1.gif").arg(QLatin1String(ontwerp.merkPrent));
        const QImage merk(bron);
        if (merk.isNull())
            qCWarning(lcSongs).noquote() << QStringLiteral("afbeelding niet te lezen: ") + bron;
        for (int nummer = 1; nummer <= 10; ++nummer) {
            if (!m_lijst.liedje(nummer).speeltDirect())
                continue;
            const QByteArray naam = Liedjeslijst::merkteken(nummer).toLatin1();
            Prent* p = prent(naam.constData(),
                             {ontwerp.merkPlaatsen[std::size_t(nummer - 1)], ontwerp.merkGrootte},
                             true, QStringLiteral("speelt nu"));
            p->zetBeeld(merk);
            p->hide();
            img[std::size_t(nummer - 1)] = p;
        }
        txtLied = new QLineEdit(this);
        txtLied->setObjectName(QStringLiteral("txtLied"));
        plaats(txtLied, {0, 0, 375, 375});
        txtLied->hide();
    }

    if (ontwerp.knopLinks == MuziekKnop)
        cmdMediaPlayer = knopMuziek();
    else if (ontwerp.knopLinks == InfoKnop)
        cmdInfo = knopInfo(360, QStringLiteral("5"));
    cmdEinde = knopEinde(QLatin1String(m_lijst.uitgangKnop));
    connect(cmdEinde, &QPushButton::clicked, this, &Lijstscherm::cmdEinde_Click);
}

void Lijstscherm::Form_Load() {
    laadPrent(imgZing, QStringLiteral("Beeld3"), QLatin1String(m_lijst.prent));
}

void Lijstscherm::lbl_Click(int nummer) {
    if (m_lijst.liedje(nummer).speeltDirect()) {
        // The own field, not the session's: nothing outside this screen reads it.
        txtLied->setText(nummerTekst(nummer));
        SpeelLiedje();
    } else {
        sessie().schrijf(Sessie::txtLied, nummerTekst(nummer));
        OpenLuisterscherm();
    }
}

void Lijstscherm::OpenLuisterscherm() {
    // Its load step toggles the background music; stopping it afterwards leaves it off.
    if (!open(QLatin1String(m_lijst.luisterscherm)))
        return;
    verberg();
    MediaPlayer1().stop();
    if (m_ontwerp.luisterenStoptLied)
        MediaPlayer2().stop();
}

void Lijstscherm::SpeelLiedje() {
    if (m_ontwerp.spelenStoptMuziek)
        MediaPlayer1().stop();
    VerbergMerktekens();
    MediaPlayer2().stop();
    const QString gekozen = txtLied->text();
    for (int nummer = 1; nummer <= 10; ++nummer)
        if (m_lijst.liedje(nummer).speeltDirect() && gekozen == nummerTekst(nummer))
            MediaPlayer2().setFile(m_lijst.geluidspad(nummer));
    MediaPlayer2().play();
    for (int nummer = 1; nummer <= 10; ++nummer)
        if (img[std::size_t(nummer - 1)] && gekozen == nummerTekst(nummer))
            img[std::size_t(nummer - 1)]->show();
}

void Lijstscherm::VerbergMerktekens() {
    for (Prent* p : img)
        if (p)
            p->hide();
}

void Lijstscherm::cmdEinde_Click() {
    for (Stap stap : m_ontwerp.uitgang) {
        switch (stap) {
        case Niets:
            break;
        case StopLied:
            MediaPlayer2().stop();
            break;
        case Open:
            if (!open(QLatin1String(m_lijst.uitgangDoel)))
                return; // an unknown target: stay
            break;
        case Sluit:
            sluit();
            break;
        case MuziekAanUit:
            Muziek::MuziekAanUit(MediaPlayer1());
            break;
        }
    }
}

} // namespace tralalino
