#include "songs/ui/Luisterscherm.h"

#include "base/Opzoeken.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"
#include "songs/Luisterlied.h"
#include "songs/ui/Liedboekdruk.h"
#include "songs/ui/Liedjesschermtabel.h" // written from songs/lijsten.tabel
#include "songs/ui/Tempobediening.h"
#include "sound/MediaSpeler.h"
#include "sound/Muziek.h"

#include <QAbstractTextDocumentLayout>
#include <QFrame>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <cmath>

namespace tralalino {

namespace {

void bied(QPushButton* knop, bool aan) {
    if (!knop)
        return;
    knop->setVisible(aan);
    knop->setEnabled(aan);
}

// The lyrics keep CR LF; the text box wants plain line feeds.
QString alsRegels(QString tekst) {
    return tekst.replace(QLatin1String("\r\n"), QLatin1String("\n"));
}

} // namespace

const Luisterscherm::Ontwerp* Luisterscherm::ontwerp(const QString& soort) {
    return zoekRij(schermtabel::luisterschermen, &Ontwerp::soort, soort);
}

std::span<const Luisterscherm::Ontwerp> Luisterscherm::ontwerpen() {
    return schermtabel::luisterschermen;
}

Luisterscherm::Luisterscherm(Schermen& schermen, const Ontwerp& ontwerp)
    : Scherm(schermen, QLatin1String(ontwerp.soort), Stijl::Standaard), m_ontwerp(ontwerp) {
    titelLabel();
    lblTitel = label("lblTitel", {}, {360, 840, 11415, 495}, arialVet(18), Kleur::Liedtitel,
                     Qt::AlignCenter);
    lblTitel->setFrameStyle(QFrame::Box | QFrame::Plain);
    imgPrent = prent("imgPrent", {{360, 1320}, ontwerp.prentvak}, true,
                     QStringLiteral("Prent bij het liedje"));
    // The picture's single border, drawn over its edge so that the picture keeps its box.
    auto* rand = new QFrame(this);
    rand->setObjectName(QStringLiteral("imgPrentRand"));
    rand->setFrameStyle(QFrame::Box | QFrame::Plain);
    rand->setAttribute(Qt::WA_TransparentForMouseEvents);
    plaats(rand, {{360, 1320}, ontwerp.prentvak});
    Label2 = label("Label2", QStringLiteral("Kies wat je wenst"), {360, ontwerp.label2, 3015, 495},
                   arialVet(18), Kleur::Keuzevraag);

    const auto speelknop = [this](const char* naam, const char* tekst, int top, unsigned kleur) {
        return top ? knop(naam, QLatin1String(tekst), {360, top, 3015, 615}, arialVet(15.75), kleur)
                   : nullptr;
    };
    cmdKort = speelknop("cmdKort", "luisteren gewoon", ontwerp.kort, Kleur::KnopGewoon);
    cmdLang = speelknop("cmdLang", "luisteren extra", ontwerp.lang, Kleur::Groen);
    cmdZang = speelknop("cmdZang", "het lied gezongen", ontwerp.zang, Kleur::KnopGezongen);
    cmdNoten = speelknop("cmdNoten", "het notenblad", ontwerp.noten, Kleur::Cyaan);
    cmdTekst = speelknop("cmdTekst", "de liedjestekst", ontwerp.noten, Kleur::KnopTekst);
    bied(cmdTekst, false);
    if (ontwerp.kortLangDicht) {
        bied(cmdKort, false);
        bied(cmdLang, false);
    }

    txtTekst = new QTextEdit(this);
    txtTekst->setObjectName(QStringLiteral("txtTekst"));
    QPalette p = txtTekst->palette();
    p.setColor(QPalette::Base, vb(Kleur::Achtergrond));
    p.setColor(QPalette::Text, Qt::black);
    txtTekst->setPalette(p);
    txtTekst->setAcceptRichText(false);
    txtTekst->setLineWrapMode(QTextEdit::WidgetWidth);
    txtTekst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtTekst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTekst->setReadOnly(true);
    plaats(txtTekst, {3480, 1320, 8295, 6015}, arialVet(14.25));
    if (ontwerp.noten) {
        imgNoten = prent("imgNoten", {3480, 1320, 8235, 6015}, false, QStringLiteral("Notenblad"));
        imgNoten->hide();
        maatMerk = new QWidget(imgNoten);
        maatMerk->setObjectName(QStringLiteral("maatMerk"));
        maatMerk->setAttribute(Qt::WA_TransparentForMouseEvents);
        QPalette licht = maatMerk->palette();
        licht.setColor(QPalette::Window, QColor(255, 255, 0, 90));
        maatMerk->setPalette(licht);
        maatMerk->setAutoFillBackground(true);
        maatMerk->hide();
    }
    // Often enough to mark a syllable within a few hundredths of a second of its note.
    m_volger = new QTimer(this);
    m_volger->setInterval(20);
    connect(m_volger, &QTimer::timeout, this, &Luisterscherm::volgSpeler);
    cmdEinde = knopEinde(QStringLiteral("&Sluiten"));
    tempo = new Tempobediening(
        *this, label("lblTempo", {}, Tempobediening::Plaats, arialVet(12), Kleur::Keuzevraag));

    for (int nummer = 1; nummer <= ontwerp.aantal; ++nummer) {
        const Luisterlied* l =
            Luisterlied::zoek(QLatin1String(ontwerp.lijst), QString::number(nummer));
        txt.push_back(l ? alsRegels(l->tekst()) : QString());
    }

    if (cmdKort)
        connect(cmdKort, &QPushButton::clicked, this, [this] { speel(&Luisterlied::gewoon); });
    if (cmdLang)
        connect(cmdLang, &QPushButton::clicked, this, [this] { speel(&Luisterlied::extra); });
    if (cmdZang)
        connect(cmdZang, &QPushButton::clicked, this, [this] { speel(&Luisterlied::gezongen); });
    if (cmdNoten) {
        connect(cmdNoten, &QPushButton::clicked, this, &Luisterscherm::cmdNoten_Click);
        connect(cmdTekst, &QPushButton::clicked, this, &Luisterscherm::cmdTekst_Click);
    }
    connect(cmdEinde, &QPushButton::clicked, this, &Luisterscherm::cmdEinde_Click);
    // Ctrl+P: the song's page of the songbook on the teacher's printer; the screen stays as it is.
    auto* afdrukken = new QShortcut(QKeySequence::Print, this);
    afdrukken->setObjectName(QStringLiteral("afdrukken"));
    connect(afdrukken, &QShortcut::activated, this, &Luisterscherm::drukAf);
}

void Luisterscherm::drukAf() {
    const Luisterlied* l = lied();
    if (!l)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The document's name is the title without its closing point: the dialog proposes it as a
    // file name with ".pdf" after it.
    QString naam = l->titelTekst();
    while (naam.endsWith(u'.') || naam.endsWith(u' ') || naam.endsWith(u'?'))
        naam.chop(1);
    printer.setDocName(naam);
    QPrintDialog dialoog(&printer, this);
    dialoog.setWindowTitle(QStringLiteral("Afdrukken: ") + l->titelTekst());
    if (dialoog.exec() == QDialog::Accepted)
        drukLied(printer, *l);
}

const Luisterlied* Luisterscherm::lied() const {
    for (int n = 1; n <= m_ontwerp.aantal; ++n)
        if (txtLied == QString::number(n))
            return Luisterlied::zoek(QLatin1String(m_ontwerp.lijst), txtLied);
    return nullptr;
}

void Luisterscherm::Form_Load() {
    txtLied = sessie().lees(Sessie::txtLied);
    Muziek::MuziekAanUit(MediaPlayer1());
    VulTekst();
    ToonTitel();
    ToonPrent();
    if (imgNoten)
        LaadNotenblad();
    if (m_ontwerp.zetKnoppen)
        ZetKnoppen();
    // The song's tunes sound at the press of their button, without waiting for instruments.
    if (const Luisterlied* l = lied()) {
        QStringList versies;
        for (const auto& b : {l->gewoon(), l->extra()})
            if (b)
                versies << b->pad();
        MediaPlayer2().bereidVoor(versies);
    }
}

void Luisterscherm::VulTekst() {
    for (int n = 1; n <= m_ontwerp.aantal; ++n)
        if (txtLied == QString::number(n))
            txtTekst->setPlainText(txt[std::size_t(n - 1)]);
}

void Luisterscherm::ToonTitel() {
    if (const Luisterlied* l = lied())
        lblTitel->setText(l->titelTekst());
}

void Luisterscherm::ToonPrent() {
    if (const Luisterlied* l = lied())
        laadPrent(imgPrent, QStringLiteral("Beeld4"), l->prent());
}

void Luisterscherm::LaadNotenblad() {
    if (const Luisterlied* l = lied(); l && l->notenblad())
        laadPrent(imgNoten, QStringLiteral("Beeld4"), *l->notenblad());
}

void Luisterscherm::ZetKnoppen() {
    const Luisterlied* l = lied();
    if (!l)
        return;
    bied(cmdKort, l->heeftGewoon());
    bied(cmdLang, l->heeftExtra());
    bied(cmdZang, l->heeftGezongen);
    bied(cmdNoten, l->heeftNotenblad);
    bied(cmdTekst, false);
}

void Luisterscherm::speel(std::optional<Geluidsbestand> (Luisterlied::*bestand)() const) {
    const Luisterlied* l = lied();
    const std::optional<Geluidsbestand> b = l ? (l->*bestand)() : std::nullopt;
    if (!b)
        return; // the button is not offered for this song
    MediaPlayer2().stop();
    MediaPlayer2().setFile(b->pad());
    MediaPlayer2().play();
    // Every version of a listening song has its timing beside it.
    m_meezingen = Meezingen::lees(b->pad());
    volgSpeler();
    if (m_meezingen)
        m_volger->start();
}

void Luisterscherm::volgSpeler() {
    const double positie = MediaPlayer2().positie();
    if (!m_meezingen || MediaPlayer2().playState() != MediaSpeler::Speelt || positie < 0) {
        m_volger->stop();
        m_meezingen.reset();
        toonRegel(std::nullopt, std::nullopt);
        toonMaat(std::nullopt);
        return;
    }
    volgOp(positie);
}

void Luisterscherm::volgOp(double seconden) {
    if (!m_meezingen)
        return;
    toonRegel(m_meezingen->regelOp(seconden), m_meezingen->lettergreepOp(seconden));
    toonMaat(m_meezingen->maatOp(seconden));
    schuif(seconden);
}

std::optional<int> Luisterscherm::verlichteRegel() const {
    const auto selecties = txtTekst->extraSelections();
    if (selecties.isEmpty())
        return std::nullopt;
    return selecties.first().cursor.blockNumber();
}

std::optional<Luisterscherm::Merk> Luisterscherm::gemerkteLettergreep() const {
    const auto selecties = txtTekst->extraSelections();
    if (selecties.size() < 2)
        return std::nullopt;
    const QTextCursor& c = selecties[1].cursor;
    const int begin = c.block().position();
    return Merk{c.blockNumber(), c.selectionStart() - begin, c.selectionEnd() - begin};
}

void Luisterscherm::toonRegel(std::optional<int> regel,
                              std::optional<Meezingen::Lettergreep> greep) {
    const QTextBlock blok = regel ? txtTekst->document()->findBlockByNumber(*regel) : QTextBlock();
    // A syllable past the end of its line belongs to other lyrics: left unmarked.
    std::optional<Merk> merk;
    if (greep && blok.isValid() && greep->tot < blok.length())
        merk = Merk{greep->regel, greep->van, greep->tot};
    if (regel == verlichteRegel() && merk == gemerkteLettergreep())
        return;
    QList<QTextEdit::ExtraSelection> selecties;
    if (blok.isValid()) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(blok);
        s.format.setBackground(QColor(255, 255, 128));
        s.format.setProperty(QTextFormat::FullWidthSelection, true);
        selecties << s;
    }
    if (blok.isValid() && merk) {
        // Karaoke: the syllable being sung in a strong colour, seen from the back of a class.
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(blok);
        s.cursor.setPosition(blok.position() + merk->van);
        s.cursor.setPosition(blok.position() + merk->tot, QTextCursor::KeepAnchor);
        s.format.setBackground(QColor(255, 140, 0));
        s.format.setForeground(QColor(128, 0, 0));
        s.format.setFontUnderline(true);
        s.format.setUnderlineColor(QColor(192, 0, 0));
        selecties << s;
    }
    txtTekst->setExtraSelections(selecties);
}

void Luisterscherm::schuif(double seconden) {
    QTextDocument* doc = txtTekst->document();
    std::vector<Meezingen::Regelplaats> plaatsen;
    plaatsen.reserve(std::size_t(doc->blockCount()));
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QRectF r = doc->documentLayout()->blockBoundingRect(b);
        plaatsen.push_back({r.top(), r.bottom()});
    }
    QScrollBar* balk = txtTekst->verticalScrollBar();
    if (const auto y = m_meezingen->schuifOp(seconden, plaatsen, txtTekst->viewport()->height(),
                                             balk->maximum()))
        balk->setValue(int(std::lround(*y)));
}

void Luisterscherm::toonMaat(std::optional<QRect> maat) {
    if (!maatMerk)
        return;
    const QImage& blad = imgNoten->beeld();
    if (!maat || blad.isNull()) {
        maatMerk->hide();
        return;
    }
    // The sheet music is shown at its own size, scaled with the design.
    const double f = double(imgNoten->width()) / blad.width();
    maatMerk->setGeometry(
        QRectF(maat->x() * f, maat->y() * f, maat->width() * f, maat->height() * f).toRect());
    maatMerk->show();
}

// The view switch leaves both players alone: a song that plays goes on.
void Luisterscherm::cmdNoten_Click() {
    imgNoten->show();
    txtTekst->hide();
    bied(cmdTekst, true);
    bied(cmdNoten, false);
}

void Luisterscherm::cmdTekst_Click() {
    imgNoten->hide();
    txtTekst->show();
    bied(cmdTekst, false);
    bied(cmdNoten, true);
}

void Luisterscherm::cmdEinde_Click() {
    MediaPlayer2().stop();
    if (!open(QLatin1String(m_ontwerp.lijst)))
        return;
    sluit();
    Muziek::MuziekAanUit(MediaPlayer1());
}

} // namespace tralalino
