#include "classical/ui/FrmKlassiek1.h"

#include "base/Logboek.h"
#include "base/Opzoeken.h"
#include "base/Paden.h"
#include "classical/Klassiekcatalogus.h"
#include "classical/Levensloop.h"
#include "classical/Muziekstuk.h"
#include "shell/ui/Prent.h"
#include "sound/MediaSpeler.h"
#include "sound/Muziek.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <optional>

namespace tralalino {

namespace {

// The century bar, left to right, and the colour that marks each century; "NU" is never
// marked.
struct Eeuwvak {
    const char* naam;
    const char* tekst;
    int breedte;
    std::optional<unsigned> kleur;
};
constexpr Eeuwvak balk[] = {
    {.naam = "lbl16", .tekst = "16e eeuw", .breedte = 1575, .kleur = FrmKlassiek1::kleurVan16},
    {.naam = "lbl17", .tekst = "17e eeuw", .breedte = 1575, .kleur = FrmKlassiek1::kleurVan17},
    {.naam = "lbl18", .tekst = "18e eeuw", .breedte = 1575, .kleur = Klassiekcatalogus::Roze},
    {.naam = "lbl19", .tekst = "19e eeuw", .breedte = 1575, .kleur = Klassiekcatalogus::Geel},
    {.naam = "lbl20", .tekst = "20e eeuw", .breedte = 1575, .kleur = Klassiekcatalogus::Groen},
    {.naam = "lbl21", .tekst = "NU", .breedte = 1455, .kleur = std::nullopt},
};
static_assert(std::size(balk) == std::tuple_size_v<decltype(FrmKlassiek1::lblEeuwen)>);

} // namespace

FrmKlassiek1::FrmKlassiek1(Schermen& schermen)
    : KlassiekScherm(schermen, QStringLiteral("frmKlassiek1"), Stijl::Standaard) {
    titelLabel(11175);
    label("Label2", QStringLiteral("TIJDSBALK"), {360, 720, 2055, 375}, arialVet(18), Kleur::Kop);
    for (int i = 0; i < int(std::size(balk)); ++i) {
        QLabel* l = label(balk[i].naam, QLatin1String(balk[i].tekst),
                          {2520 + 1560 * i, 720, balk[i].breedte, 375}, arialVet(14.25), Kleur::Kop,
                          Qt::AlignCenter);
        l->setFrameShape(QFrame::Box);
        l->setAutoFillBackground(true);
        kleur(l, Wit);
        lblEeuwen[i] = l;
    }

    maakPortret();
    imgKader->hide();
    imgComponist->hide();
    lblNaam = label("lblNaam", QString(), {360, 4680, 2535, 855}, arialVet(12), Kleur::Blauw);
    lblNaam->hide();
    lblGeluid2 = label("lblGeluid2", QStringLiteral("Je hoort nu :"), {360, 5520, 2415, 375},
                       arialVet(18), Kleur::Rood);
    lblGeluid2->hide();
    lblGeluid = label("lblGeluid", QString(), {360, 6000, 2535, 1335}, arialVet(12), Kleur::Blauw);
    lblGeluid->hide();
    txtInfo = tekstvak("txtInfo", {3120, 1200, 8775, 6135}, arialVet(12), Kleur::Rood,
                       Kleur::Tekstvak, true);
    txtInfo->setReadOnly(true);
    txtInfo->hide();
    // The prompt and "Tonen" lie over the biography box, which stays hidden until then.
    lblTonen = label("lblTonen", QStringLiteral("Klik op de knop 'TONEN'"), {4200, 3840, 5295, 615},
                     arialVet(18), Kleur::Rood);
    cmdTonen = knop("cmdTonen", QStringLiteral("Tonen"), {5400, 4680, 1455, 615}, arial(15.75),
                    Kleur::Geel);

    // Switches the composition, not the background music.
    cmdMediaPlayer = knop("cmdMediaPlayer", QStringLiteral("&MUZIEK AAN/UIT"),
                          {360, 7440, 1215, 615}, arialVet(9.75), Kleur::Bedieningsknop);
    cmdEinde = knopEinde(QStringLiteral("&Sluiten"));

    connect(cmdTonen, &QPushButton::clicked, this, &FrmKlassiek1::cmdTonen_Click);
    connect(cmdMediaPlayer, &QPushButton::clicked, this,
            [this] { Muziek::MuziekAanUit(MediaPlayer2()); });
    connect(cmdEinde, &QPushButton::clicked, this, [this] {
        MediaPlayer2().stop();
        // Stopped by the composer menu, so this starts the background music again.
        Muziek::MuziekAanUit(MediaPlayer1());
        if (open(QStringLiteral("frmMenu4")))
            sluit();
    });
}

void FrmKlassiek1::cmdTonen_Click() {
    for (QWidget* w : std::initializer_list<QWidget*>{imgComponist, lblNaam, lblGeluid, lblGeluid2,
                                                      txtInfo, imgKader})
        w->setVisible(true);
    lblTonen->setVisible(false);

    // Lookups compare the text; the record is read by its integer value.
    const QString nummer = sessie().lees(Sessie::txtComponist);
    LeesComponist(nummer);
    const bool metMuziek = KiesMuziek(nummer);
    KleurEeuw();
    ToonLevensloop(nummer, metMuziek);

    cmdTonen->setVisible(false);
    cmdTonen->setEnabled(false);
}

void FrmKlassiek1::LeesComponist(const QString& nummer) {
    const Muziekstuk stuk = Muziekstuk::lees(nummer);
    lblNaam->setText(stuk.naam.value_or(QString()));
    lblEeuw = stuk.eeuw.value_or(QString());
    lblGeluid->setText(stuk.titel.value_or(geenStuk()));
    laadPortret(stuk.prent);
}

bool FrmKlassiek1::KiesMuziek(const QString& nummer) {
    bool gevonden = true;
    if (const auto geluid = Klassiekcatalogus::Geluidsbestand(nummer)) {
        const QString pad = WerkmapPad(QStringLiteral("Geluid7"), *geluid + QStringLiteral(".mid"));
        MediaPlayer2().setFile(pad);
        gevonden = QFile::exists(pad);
        if (!gevonden)
            qCWarning(lcClassical).noquote() << QStringLiteral("muziek niet gevonden: ") + pad;
    }
    // Also without a match: the player then plays the file it held before, if any.
    MediaPlayer2().play();
    return gevonden;
}

void FrmKlassiek1::KleurEeuw() {
    if (const Eeuwvak* vak = zoekRij(balk, &Eeuwvak::tekst, lblEeuw); vak && vak->kleur)
        kleur(lblEeuwen[std::size_t(vak - balk)], *vak->kleur);
}

void FrmKlassiek1::ToonLevensloop(const QString& nummer, bool metMuziek) {
    QString tekst;
    if (const auto vak = Klassiekcatalogus::Levensloopvak(nummer))
        tekst = Levensloop::tekst(*vak);
    if (!metMuziek)
        tekst = geenMuziek() + QStringLiteral("\r\n\r\n") + tekst;
    // The texts keep Windows line ends; the box wants one character per line break.
    txtInfo->setPlainText(tekst.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void FrmKlassiek1::kleur(QLabel* eeuwlabel, unsigned kleur) {
    QPalette p = eeuwlabel->palette();
    p.setColor(QPalette::Window, vb(kleur));
    eeuwlabel->setPalette(p);
}

unsigned FrmKlassiek1::achtergrondVan(const QLabel* eeuwlabel) const {
    const QColor c = eeuwlabel->palette().color(QPalette::Window);
    return unsigned(c.red()) | unsigned(c.green()) << 8 | unsigned(c.blue()) << 16;
}

} // namespace tralalino
