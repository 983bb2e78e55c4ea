/*
 * Builds a song list screen from one table row and handles its clicks. A title either plays at
 * once on MediaPlayer2 with a marker beside it, or opens the list's listening screen. The two
 * routes keep the chosen number apart: direct play stores it in the screen's own txtLied, the
 * listening route in the session. The exit button carries out the steps listed in the row, in
 * their order.
 */
#include "songs/ui/Lijstscherm.h"

#include "base/Logboek.h"
#include "base/Opzoeken.h"
#include "shell/ui/KlikLabel.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"
#include "songs/Liedjeslijst.h"
#include "songs/ui/Liedjesschermtabel.h" // written from songs/lijsten.tabel
#include "songs/ui/Tempobediening.h"
#include "songs/ui/Titellabel.h"
#include "sound/MediaSpeler.h"
#include "sound/Muziek.h"

#include <QImage>
#include <QPushButton>

namespace tralalino {

namespace {

using enum Lijstscherm::Stap;
using enum Lijstscherm::KnopLinks;

// clang-format off
// Title colours by label number; the Sinterklaas lists differ in lbl08..lbl10.
constexpr unsigned titelkleuren[10] = {
    0x00400040, 0x00008000, 0x00C00000, 0x000040C0, 0x00FF0000, 0x00008080, 0x00C000C0,
    0x00800000, 0x008080FF, 0x00800080};
// Index 0 belongs to label 8, and so on up to label 10.
constexpr unsigned sintkleuren[3] = {0x00808000, 0x000000FF, 0x00800000};
// clang-format on

unsigned titelkleur(int nummer, bool sint) {
    // The number must be 1 to 10. With sint set, label 9 takes sintkleuren[1]; label 7 still takes
    // titelkleuren[6].
    return sint && nummer >= 8 ? sintkleuren[nummer - 8] : titelkleuren[nummer - 1];
}

QString nummerTekst(int nummer) {
    return QString::number(nummer);
}

} // namespace

const Lijstscherm::Ontwerp* Lijstscherm::ontwerp(const QString& soort) {
    return zoekRij(schermtabel::lijstschermen, &Ontwerp::soort, soort);
}

std::span<const Lijstscherm::Ontwerp> Lijstscherm::ontwerpen() {
    return schermtabel::lijstschermen;
}

Lijstscherm::Lijstscherm(Schermen& schermen, const Ontwerp& ontwerp)
    : Scherm(schermen, QLatin1String(ontwerp.soort), Stijl::Standaard), m_ontwerp(ontwerp),
      m_lijst(*ontwerp.lijst) {
    titelLabel();
    label("Label1", QStringLiteral("KLIK OP DE NAAM VAN HET LIEDJE DAT JE WENST"),
          {360, 720, 9255, 495}, arialVet(18), Kleur::Rood);
    imgZing = prent("imgZing", ontwerp.zing, true, QString::fromUtf8(ontwerp.omschrijving));

    // The row decides only the height on the screen, from 1320 for the first to 6720 for the
    // tenth. Song, name, colour and width go by the label number, which may differ from the row.
    for (int rij = 0; rij < 10; ++rij) {
        const int nummer = ontwerp.rijen[std::size_t(rij)];
        // Pads to two digits: 7 gives "lbl07".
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
        // The number is captured by value, since each label must keep its own after the loop has
        // moved on.
        connect(l, &KlikLabel::clicked, this, [this, nummer] { lbl_Click(nummer); });
        // Stored by label number, not by row, so lbl[0] is lbl01 wherever it stands.
        lbl[std::size_t(nummer - 1)] = l;
    }

    // Markers stand in front of the picture; they are stored with the screen.
    if (ontwerp.merkPrent) {
        const QString bron =
            QStringLiteral(":/opgeslagen/%1.gif").arg(QLatin1String(ontwerp.merkPrent));
        const QImage merk(bron);
        // An unreadable picture is logged, and the screen is still built.
        if (merk.isNull())
            qCWarning(lcSongs).noquote() << QStringLiteral("afbeelding niet te lezen: ") + bron;
        // Songs with a listening screen are skipped, so their entry in img stays null and users of
        // img must check for that.
        for (int nummer = 1; nummer <= 10; ++nummer) {
            if (!m_lijst.liedje(nummer).speeltDirect())
                continue;
            const QByteArray naam = Liedjeslijst::merkteken(nummer).toLatin1();
            Prent* p = prent(naam.constData(),
                             {ontwerp.merkPlaatsen[std::size_t(nummer - 1)], ontwerp.merkGrootte},
                             true, QStringLiteral("speelt nu"));
            p->zetBeeld(merk);
            p->zetHalo(true);
            // Hidden until SpeelLiedje shows the marker of the song that plays.
            p->hide();
            img[std::size_t(nummer - 1)] = p;
        }
    }

    if (ontwerp.knopLinks == MuziekKnop)
        cmdMediaPlayer = knopMuziek();
    else if (ontwerp.knopLinks == InfoKnop)
        cmdInfo = knopInfo(360, QStringLiteral("5"));
    cmdEinde = knopEinde(QLatin1String(m_lijst.uitgangKnop));
    connect(cmdEinde, &QPushButton::clicked, this, &Lijstscherm::cmdEinde_Click);
    // A list that plays its tunes at once can play them slower.
    if (m_lijst.heeftDirecteLiedjes())
        tempo = new Tempobediening(
            *this, label("lblTempo", {}, Tempobediening::Plaats, arialVet(12), Kleur::Keuzevraag));
}

void Lijstscherm::Form_Load() {
    laadPrent(imgZing, QStringLiteral("Beeld3"), QLatin1String(m_lijst.prent));
}

// Decides for each song, not for the whole list, so one list may mix both kinds.
void Lijstscherm::lbl_Click(int nummer) {
    if (m_lijst.liedje(nummer).speeltDirect()) {
        // The own field, not the session's.
        txtLied = nummerTekst(nummer);
        SpeelLiedje();
    } else {
        // Written before the listening screen is opened, so the number is there when that screen
        // loads.
        sessie().schrijf(Sessie::txtLied, nummerTekst(nummer));
        OpenLuisterscherm();
    }
}

void Lijstscherm::OpenLuisterscherm() {
    // Its load step toggles the background music; stopping it afterwards leaves it off.
    if (!open(QLatin1String(m_lijst.luisterscherm)))
        return;
    // Reached only when the listening screen did open; otherwise this screen stays visible and the
    // sound goes on as it was.
    verberg();
    MediaPlayer1().stop();
    if (m_ontwerp.luisterenStoptLied)
        MediaPlayer2().stop();
}

// Clears the old marker and stops the old tune before the new file is set, so clicking another
// title switches over and clicking the same one starts it again.
void Lijstscherm::SpeelLiedje() {
    if (m_ontwerp.spelenStoptMuziek)
        MediaPlayer1().stop();
    VerbergMerktekens();
    MediaPlayer2().stop();
    // txtLied holds the number as text, so the song is found by comparing texts; of the ten, one
    // can match.
    for (int nummer = 1; nummer <= 10; ++nummer)
        if (m_lijst.liedje(nummer).speeltDirect() && txtLied == nummerTekst(nummer))
            MediaPlayer2().setFile(m_lijst.geluidspad(nummer));
    MediaPlayer2().play();
    // A list without marker places has none to show.
    for (int nummer = 1; nummer <= 10; ++nummer)
        if (img[std::size_t(nummer - 1)] && txtLied == nummerTekst(nummer))
            img[std::size_t(nummer - 1)]->show();
}

void Lijstscherm::VerbergMerktekens() {
    for (Prent* p : img)
        if (p)
            p->hide();
}

// Runs through all the steps of the row; the Niets entries that fill up the array do nothing.
void Lijstscherm::cmdEinde_Click() {
    for (Stap stap : m_ontwerp.uitgang) {
        switch (stap) {
        case Niets:
            break;
        case StopLied:
            MediaPlayer2().stop();
            break;
        case Open:
            // Leaving here skips the steps that follow, such as closing this screen, but those
            // before it have already taken effect.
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
