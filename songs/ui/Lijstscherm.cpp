#include "songs/ui/Lijstscherm.h"

#include "base/Logboek.h"
#include "shell/ui/KlikLabel.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"
#include "songs/Liedjescatalogus.h"
#include "songs/ui/Tempobediening.h"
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

const Lijstscherm::Ontwerp tabel[] = {
    {
        .soort = "frmSintkerst",
        .rijen = opVolgorde,
        .breedtes = {6735, 4455, 6135, 6015, 4575, 3735, 6135, 4455, 5775, 6255},
        .zing = {6360, 1320, 5415, 6225},
        .omschrijving = "Sneeuw",
        .knopLinks = MuziekKnop,
        .sintkleuren = true,
        .uitgang = {Open, Sluit, Niets, Niets},
        .luisterenStoptLied = false,
        .spelenStoptMuziek = false,
        .merkPrent = nullptr,
        .merkGrootte = {},
        .merkPlaatsen = geenMerken,
    },
    {
        .soort = "frmSintkerst2",
        .rijen = {1, 2, 7, 3, 4, 10, 9, 5, 6, 8},
        .breedtes = {6975, 5655, 5295, 4695, 4575, 5775, 6375, 5895, 4935, 3735},
        .zing = {5760, 1200, 6015, 6345},
        .omschrijving = "Skien",
        .knopLinks = MuziekKnop,
        .sintkleuren = true,
        .uitgang = {Open, Sluit, Niets, Niets},
        .luisterenStoptLied = false,
        .spelenStoptMuziek = false,
        .merkPrent = nullptr,
        .merkGrootte = {},
        .merkPlaatsen = geenMerken,
    },
    {
        .soort = "frmSintkerst3",
        .rijen = opVolgorde,
        .breedtes = {6735, 5295, 5775, 5655, 5775, 4575, 3135, 6255, 4935, 3855},
        .zing = {6480, 1440, 5295, 6105},
        .omschrijving = "Slee",
        .knopLinks = MuziekKnop,
        .sintkleuren = true,
        .uitgang = {Open, Sluit, StopLied, MuziekAanUit},
        .luisterenStoptLied = true,
        .spelenStoptMuziek = true,
        .merkPrent = "merk_sintkerst3",
        .merkGrootte = {705, 840},
        .merkPlaatsen = {{{},
                          {},
                          {},
                          {},
                          {6240, 3480},
                          {5040, 4080},
                          {3600, 4680},
                          {6720, 5280},
                          {5400, 5880},
                          {4320, 6480}}},
    },
    {
        .soort = "frmSintkerst4",
        .rijen = opVolgorde,
        .breedtes = {5895, 5055, 5175, 4335, 4575, 2655, 3735, 4335, 3375, 3375},
        .zing = {5160, 1200, 6615, 6345},
        .omschrijving = "Sneeuw",
        .knopLinks = Geen,
        .sintkleuren = false,
        .uitgang = {StopLied, Open, Sluit, MuziekAanUit},
        .luisterenStoptLied = false,
        .spelenStoptMuziek = false,
        .merkPrent = "merk_sintkerst4",
        .merkGrootte = {705, 720},
        .merkPlaatsen = {{{6240, 1080},
                          {5520, 1680},
                          {5640, 2280},
                          {4680, 2880},
                          {4920, 3480},
                          {3000, 4080},
                          {4080, 4680},
                          {4680, 5280},
                          {3720, 5880},
                          {3720, 6480}}},
    },
    {
        .soort = "frmFeestspel",
        .rijen = {1, 2, 4, 3, 5, 6, 7, 9, 10, 8},
        .breedtes = {3495, 3615, 5535, 3735, 3855, 2895, 2775, 5535, 2175, 4095},
        .zing = {5400, 1320, 6255, 6225},
        .omschrijving = "Feest",
        .knopLinks = MuziekKnop,
        .sintkleuren = false,
        .uitgang = {Open, StopLied, MuziekAanUit, Sluit},
        .luisterenStoptLied = true,
        .spelenStoptMuziek = true,
        .merkPrent = "merk_feestspel",
        .merkGrootte = {1065, 840},
        .merkPlaatsen = {{{},
                          {},
                          {},
                          {},
                          {},
                          {3240, 4080},
                          {3120, 4680},
                          {5880, 6480},
                          {2520, 5280},
                          {4440, 5880}}},
    },
    {
        .soort = "frmFeestspel2",
        .rijen = {1, 2, 3, 5, 4, 9, 7, 10, 8, 6},
        .breedtes = {3735, 5655, 4335, 3855, 7215, 3495, 4095, 2415, 5895, 6615},
        .zing = {5880, 1320, 5895, 6225},
        .omschrijving = "Kinderen spelen",
        .knopLinks = MuziekKnop,
        .sintkleuren = false,
        .uitgang = {Open, Sluit, StopLied, MuziekAanUit},
        .luisterenStoptLied = true,
        .spelenStoptMuziek = false,
        .merkPrent = nullptr,
        .merkGrootte = {},
        .merkPlaatsen = geenMerken,
    },
    {
        .soort = "frmFeestspel3",
        .rijen = {1, 2, 3, 4, 5, 6, 10, 8, 9, 7},
        .breedtes = {4575, 2895, 4935, 3615, 2895, 5895, 4215, 3255, 3255, 4935},
        .zing = {5520, 1320, 6255, 6225},
        .omschrijving = "Kinderen spelen",
        .knopLinks = MuziekKnop,
        .sintkleuren = false,
        .uitgang = {Open, Sluit, StopLied, MuziekAanUit},
        .luisterenStoptLied = true,
        .spelenStoptMuziek = true,
        .merkPrent = "merk_feestspel3",
        .merkGrootte = {1065, 840},
        .merkPlaatsen = {{{},
                          {},
                          {},
                          {},
                          {},
                          {6240, 4080},
                          {4680, 6480},
                          {3720, 5280},
                          {3720, 5880},
                          {5400, 4680}}},
    },
    {
        .soort = "frmDeuntje1",
        .rijen = opVolgorde,
        .breedtes = {3735, 5055, 2535, 3135, 4095, 3375, 2055, 3855, 1935, 2415},
        .zing = {4920, 1200, 6855, 6345},
        .omschrijving = "Fietsen",
        .knopLinks = InfoKnop,
        .sintkleuren = false,
        .uitgang = {StopLied, Open, Sluit, Niets},
        .luisterenStoptLied = false,
        .spelenStoptMuziek = false,
        .merkPrent = "merk_deuntje1",
        .merkGrootte = {585, 720},
        .merkPlaatsen = {{{4200, 1200},
                          {5520, 1800},
                          {3000, 2400},
                          {3600, 3000},
                          {4560, 3600},
                          {3840, 4200},
                          {2520, 4800},
                          {4320, 5400},
                          {2400, 6000},
                          {2880, 6600}}},
    },
    {
        .soort = "frmDeuntje2",
        .rijen = opVolgorde,
        .breedtes = {4935, 3255, 3015, 3975, 4095, 3495, 3015, 2895, 3255, 1935},
        .zing = {5160, 1320, 6615, 6225},
        .omschrijving = "School",
        .knopLinks = Geen,
        .sintkleuren = false,
        .uitgang = {StopLied, Open, Sluit, Niets},
        .luisterenStoptLied = false,
        .spelenStoptMuziek = false,
        .merkPrent = "merk_deuntje2",
        .merkGrootte = {705, 720},
        .merkPlaatsen = {{{5400, 1200},
                          {3720, 1800},
                          {3480, 2400},
                          {4440, 3000},
                          {4560, 3600},
                          {3960, 4200},
                          {3480, 4800},
                          {3360, 5400},
                          {3720, 6000},
                          {2400, 6600}}},
    },
    {
        .soort = "frmDeuntje3",
        .rijen = opVolgorde,
        .breedtes = {5175, 4935, 5055, 2295, 3015, 2175, 4935, 2415, 2775, 4935},
        .zing = {6120, 1200, 5655, 6345},
        .omschrijving = "Schommel",
        .knopLinks = Geen,
        .sintkleuren = false,
        .uitgang = {StopLied, Open, Sluit, Niets},
        .luisterenStoptLied = false,
        .spelenStoptMuziek = false,
        .merkPrent = "merk_deuntje3",
        .merkGrootte = {585, 600},
        .merkPlaatsen = {{{5640, 1200},
                          {5400, 1800},
                          {5520, 2400},
                          {2760, 3000},
                          {3480, 3600},
                          {2640, 4200},
                          {5400, 4800},
                          {2880, 5400},
                          {3240, 6000},
                          {5400, 6600}}},
    },
    {
        .soort = "frmDeuntje4",
        .rijen = opVolgorde,
        .breedtes = {2655, 4575, 2295, 2175, 4215, 1695, 2655, 5535, 5175, 6375},
        .zing = {6600, 1200, 5175, 5745},
        .omschrijving = "Sneeuwpop",
        .knopLinks = Geen,
        .sintkleuren = false,
        .uitgang = {StopLied, Open, Sluit, MuziekAanUit},
        .luisterenStoptLied = false,
        .spelenStoptMuziek = false,
        .merkPrent = "merk_deuntje4",
        .merkGrootte = {705, 720},
        .merkPlaatsen = {{{3120, 1200},
                          {5040, 1800},
                          {2760, 2400},
                          {2640, 3000},
                          {4680, 3600},
                          {2160, 4200},
                          {3120, 4800},
                          {6000, 5400},
                          {5640, 6000},
                          {6840, 6600}}},
    },
};

// clang-format off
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
            p->zetHalo(true);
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
    // A list that plays its tunes at once can play them slower.
    if (txtLied)
        tempo = new Tempobediening(
            *this, label("lblTempo", {}, Tempobediening::Plaats, arialVet(12), Kleur::Keuzevraag));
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
