#include "search/ui/FrmZoek.h"

#include "base/Paden.h"
#include "search/ui/ZoekCombo.h"
#include "shell/ui/Berichten.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"
#include "songs/Liedjescatalogus.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace tralalino {

namespace {

// clang-format off
constexpr FrmZoek::Tekst liedjesPaneel[] = {
    {"lblZoek5",  "Dit liedje vind je in het deel",  {6360, 2040, 4815, 495}, Kleur::Blauw},
    {"lblZoek6",  "Van dit liedje vind je de :",     {6600, 3240, 4455, 495}, Kleur::Blauw},
    {"lblZoek7",  "tekst",                           {6240, 3720, 1335, 495}, Kleur::Blauw},
    {"lblZoek8",  "noten",                           {9000, 3720, 1215, 495}, Kleur::Blauw},
    {"lblZoek9",  "muziek",                          {6240, 4320, 1335, 495}, Kleur::Blauw},
    {"lblZoek10", "zang",                            {9000, 4320, 1215, 495}, Kleur::Blauw},
    {"lblZoek",   "Wil je het liedje beluisteren ?", {6240, 4920, 5175, 495}, Kleur::Blauw},
    {"lblZoek2",  "Klik dan even op : ",             {6240, 5520, 3255, 495}, Kleur::Blauw},
};
constexpr FrmZoek::Vak liedjesVakken[] = {
    {.naam = "txtZoek1", .veld = 2, .plaats = {6240, 2640, 5175, 495},  .kleur = Kleur::Ja, .jaNeen = false}, // the part
    {.naam = "txtZoek2", .veld = 4, .plaats = {7680, 3720, 1095, 495},  .kleur = Kleur::Rood,        .jaNeen = true},  // lyrics
    {.naam = "txtZoek3", .veld = 5, .plaats = {10320, 3720, 1095, 495}, .kleur = Kleur::Rood,        .jaNeen = true},  // sheet music
    {.naam = "txtZoek4", .veld = 6, .plaats = {7680, 4320, 1095, 495},  .kleur = Kleur::Neen,        .jaNeen = true},  // music
    {.naam = "txtZoek5", .veld = 7, .plaats = {10320, 4320, 1095, 495}, .kleur = Kleur::Rood,        .jaNeen = true},  // sung version
};
constexpr FrmZoek::Tekst liedjesVast[] = {
    {"lblZoek3", "Zoek je naar klassieke muziek ?", {6240, 6360, 5535, 495}, Kleur::Rood},
    {"lblZoek4", "Klik dan even hier :",            {6240, 6960, 3495, 495}, Kleur::Rood},
};

constexpr FrmZoek::Tekst klassiekPaneel[] = {
    {"lblZoek",  "Dit muziekstuk werd geschreven",      {6000, 2040, 5775, 495}, Kleur::Blauw},
    {"lblZoek3", "door deze componist",                 {6840, 2520, 3735, 495}, Kleur::Blauw},
    {"lblZoek4", "Wil je het muziekstuk beluisteren ?", {5640, 3720, 6135, 495}, Kleur::Blauw},
    {"lblZoek2", "Klik dan even op :",                  {6480, 4320, 3135, 495}, Kleur::Blauw},
};
constexpr FrmZoek::Vak klassiekVakken[] = {
    {.naam = "txtZoek1", .veld = 2, .plaats = {6480, 3120, 4335, 480}, .kleur = Kleur::Rood, .jaNeen = false}, // the composer
};
// clang-format on

} // namespace

const FrmZoek::Ontwerp FrmZoek::Liedjes = {
    .soort = "frmLijst1",
    .bestand = "Lijst1.txt",
    .velden = 7,
    .kop = {"lblBoom",
            "Klik in de lijst op het liedje dat je zoekt.",
            {360, 720, 10095, 615},
            0x00000080},
    .aanwijzing = {"Label3",
                   "Tik enkele beginletters in als je het liedje niet ziet staan.",
                   {360, 1440, 7935, 495},
                   Kleur::Rood},
    .combo = {360, 1920, 5655, 5460},
    .paneelTeksten = liedjesPaneel,
    .paneelVakken = liedjesVakken,
    .vasteTeksten = liedjesVast,
    .verder = {9840, 5400, 1575, 615},
    .mannequin = {8160, 1680, 3735, 2655},
    .boeken = {6120, 4320, 2775, 2055},
    .boekenWijken = true,
    .klassiekKnop = true,
    .helpBreedte = 1215,
    .helpCode = "1",
    .lijstVeld = 3,
    .verderDoel = nullptr,
};

const FrmZoek::Ontwerp FrmZoek::Klassiek = {
    .soort = "frmLijst2",
    .bestand = "Lijst2.txt",
    .velden = 2,
    .kop = {"lblBoom",
            "Klik in de lijst op het muziekstuk dat je zoekt.",
            {360, 720, 11295, 615},
            0x00000080},
    .aanwijzing = {"Label3",
                   "Tik enkele beginletters in als je het muziekstuk niet ziet staan.",
                   {360, 1440, 8775, 495},
                   Kleur::Rood},
    .combo = {360, 1920, 5175, 5460},
    .paneelTeksten = klassiekPaneel,
    .paneelVakken = klassiekVakken,
    .vasteTeksten = {},
    .verder = {9720, 4200, 1575, 615},
    .mannequin = {8040, 1920, 3615, 2895},
    .boeken = {5760, 4920, 3135, 2535},
    .boekenWijken = false,
    .klassiekKnop = false,
    .helpBreedte = 1095,
    .helpCode = "2",
    .lijstVeld = 0,
    .verderDoel = "frmMenu4",
};

FrmZoek::FrmZoek(Schermen& schermen, const Ontwerp& ontwerp)
    : Scherm(schermen, QLatin1String(ontwerp.soort), Stijl::Standaard), m_ontwerp(ontwerp) {
    titelLabel(11175);
    label(ontwerp.kop.naam, QString::fromUtf8(ontwerp.kop.tekst), ontwerp.kop.plaats,
          arialVet(26.25), ontwerp.kop.kleur);
    label(ontwerp.aanwijzing.naam, QString::fromUtf8(ontwerp.aanwijzing.tekst),
          ontwerp.aanwijzing.plaats, arialVet(14.25), ontwerp.aanwijzing.kleur);

    cboZoek = new ZoekCombo(this);
    cboZoek->setObjectName(QStringLiteral("cboZoek"));
    for (QWidget* deel :
         {static_cast<QWidget*>(cboZoek->regel()), static_cast<QWidget*>(cboZoek->lijst())}) {
        QPalette p = deel->palette();
        p.setColor(QPalette::Base, vb(Kleur::Tekstvak));
        p.setColor(QPalette::Text, vb(Kleur::Rood));
        deel->setPalette(p);
    }
    plaats(cboZoek, ontwerp.combo, arialVet(14.25));

    // The two pictures share the panel's place: they show exactly when it does not.
    Image1 = prent("Image1", ontwerp.mannequin, true,
                   QStringLiteral("Een houten ledenpop zit te denken"));
    Image1->laad(QStringLiteral(":/opgeslagen/ledenpop.gif"));
    Image2 = prent("Image2", ontwerp.boeken, true, QStringLiteral("Een stapel boeken"));
    Image2->laad(QStringLiteral(":/opgeslagen/boeken.gif"));

    for (const Tekst& t : ontwerp.paneelTeksten)
        m_paneel.push_back(
            label(t.naam, QString::fromUtf8(t.tekst), t.plaats, arialVet(18), t.kleur));
    for (const Vak& v : ontwerp.paneelVakken) {
        QLineEdit* vak = tekstregel(v.naam, v.plaats, arialVet(15.75), v.kleur, Kleur::Tekstvak);
        vak->setReadOnly(true);
        vak->setAlignment(Qt::AlignCenter);
        vak->setFocusPolicy(Qt::NoFocus);
        m_paneel.push_back(vak);
    }
    for (const Tekst& t : ontwerp.vasteTeksten)
        label(t.naam, QString::fromUtf8(t.tekst), t.plaats, arialVet(18), t.kleur);

    cmdZoek =
        knop("cmdZoek", QStringLiteral("&VERDER"), ontwerp.verder, arialVet(15.75), Kleur::Geel);
    connect(cmdZoek, &QPushButton::clicked, this, &FrmZoek::cmdZoek_Click);
    if (ontwerp.klassiekKnop) {
        cmdZoek2 = knop("cmdZoek2", QStringLiteral("&ZOEKEN"), {9840, 6840, 1575, 615},
                        arialVet(15.75), Kleur::Geel);
        connect(cmdZoek2, &QPushButton::clicked, this, [this] {
            if (open(QStringLiteral("frmLijst2")))
                sluit();
        });
    }
    cmdMediaPlayer = knopMuziek();
    cmdHelp = knop("cmdHelp", QStringLiteral("&HELP MIJ"), {1680, 7440, ontwerp.helpBreedte, 615},
                   arialVet(9.75), Kleur::Bedieningsknop);
    connect(cmdHelp, &QPushButton::clicked, this, [this] {
        // Back from the help, the arrow keys it speaks of work at once in the search line.
        cboZoek->setFocus();
        sessie().schrijf(Sessie::txtHelp, QLatin1String(m_ontwerp.helpCode));
        if (open(QStringLiteral("frmHelp")))
            verberg();
    });
    cmdEinde = knopEinde(QStringLiteral("&Sluiten"));
    connect(cmdEinde, &QPushButton::clicked, this, [this] {
        if (open(QStringLiteral("frmMenu")))
            sluit();
    });

    connect(cboZoek, &ZoekCombo::veranderd, this, &FrmZoek::cboZoek_Change);
    connect(cboZoek, &ZoekCombo::gekozen, this, &FrmZoek::cboZoek_Click);
    toonPaneel(false);
    cmdZoek->setEnabled(false);
    cboZoek->setFocus();
}

void FrmZoek::Form_Load() {
    // Read afresh at every fresh opening.
    m_lijst = Zoeklijst::lees(WerkmapPad(QStringLiteral("Data"), QLatin1String(m_ontwerp.bestand)),
                              m_ontwerp.velden);
    cboZoek->zetTitels(m_lijst.titels());
}

QLineEdit* FrmZoek::vak(const char* naam) const {
    return findChild<QLineEdit*>(QLatin1String(naam));
}

void FrmZoek::toonPaneel(bool tonen) {
    for (QWidget* w : m_paneel)
        w->setVisible(tonen);
    Image1->setVisible(!tonen);
    if (m_ontwerp.boekenWijken)
        Image2->setVisible(!tonen);
    cmdZoek->setVisible(tonen);
    cmdZoek->setEnabled(tonen);
}

void FrmZoek::cboZoek_Change() {
    vak("txtZoek1")->clear();
    toonPaneel(false);
}

void FrmZoek::cboZoek_Click(int index) {
    for (const Vak& v : m_ontwerp.paneelVakken)
        vak(v.naam)->setText(m_lijst.veld(index, v.veld));
    if (m_ontwerp.lijstVeld > 0)
        txtLijst = m_lijst.veld(index, m_ontwerp.lijstVeld);
    toonPaneel(true);

    if (vak("txtZoek1")->text().isEmpty()) {
        if (!Berichten::meld(
                this,
                QStringLiteral("Sorry vriendje !  Er is blijkbaar iets niet in orde ! Klik "
                               "even op de knop 'HELP MIJ' om te kijken wat het probleem "
                               "kan zijn ! "),
                titel()))
            return;
        cboZoek->maakLeeg();
        cboZoek->setFocus();
    }
    KleurJaNeen();
    if (m_ontwerp.lijstVeld > 0 && isEersteEditie(txtLijst)) {
        for (const char* naam : {"lblZoek", "lblZoek2"})
            findChild<QLabel*>(QLatin1String(naam))->hide();
        cmdZoek->hide();
        // The last step: nothing of the screen is touched after the box.
        (void)Berichten::meld(
            this,
            QStringLiteral("Hiervoor moet je naar het programma Tralalino 1.\n\n"
                           "Je gebruikt nu het programma Tralalino 2.\n\n"
                           "Als je Tralalino 1 nog niet op je pc hebt, haal je het\n"
                           "best even af op onze website. Dank je."),
            QStringLiteral("Sorry ! Een ander programma nodig. Lees even !"));
    }
}

// "ja" in dark blue, "neen" in salmon; any other text keeps the colour the box had.
void FrmZoek::KleurJaNeen() {
    for (const Vak& v : m_ontwerp.paneelVakken) {
        if (!v.jaNeen)
            continue;
        QLineEdit* box = vak(v.naam);
        std::optional<unsigned> kleur;
        if (box->text() == QLatin1String("ja"))
            kleur = Kleur::Ja;
        else if (box->text() == QLatin1String("neen"))
            kleur = Kleur::Neen;
        if (kleur) {
            QPalette p = box->palette();
            p.setColor(QPalette::Text, vb(*kleur));
            box->setPalette(p);
        }
    }
}

void FrmZoek::cmdZoek_Click() {
    const QString doel = m_ontwerp.verderDoel ? QLatin1String(m_ontwerp.verderDoel)
                                              : Liedjescatalogus::lijstschermMetNummer(txtLijst);
    // Any other list number: the button does nothing and the search stays.
    if (doel.isEmpty())
        return;
    if (open(doel))
        sluit();
}

} // namespace tralalino
