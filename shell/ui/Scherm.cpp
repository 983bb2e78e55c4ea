/*
 * Builds the controls of a screen in design twips and turns those into screen pixels whenever the
 * size changes. The helpers that make labels, buttons, text boxes and pictures hand their control
 * to plaats(), which records it in m_plaatsen. zetSchaal() derives one scale and origin from the
 * current size, and schik() applies them to a recorded control, its font and its caption.
 * Resizing, herschik() and maakAf() run over that same list again, so layout follows from the
 * stored twips and not from earlier pixels. Moves to other screens are passed on to Schermen.
 */
#include "shell/ui/Scherm.h"

#include "base/Paden.h"
#include "shell/ui/Focusrand.h"
#include "shell/ui/KlikLabel.h"
#include "shell/ui/Prent.h"
#include "shell/ui/Schermen.h"
#include "sound/Muziek.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <future>

namespace tralalino {

namespace {
// A caption without its "&" markers, as screen readers say it.
// A button's caption broken over lines at its blanks where one line is too wide, as the
// buttons of the design do.
QString breekOpschrift(const QString& opschrift, const QFontMetrics& fm, int breedte) {
    // Measured without "&", which marks a shortcut key and takes no width of its own on the
    // button; the markers stay in the text that is returned.
    const auto breedteVan = [&](const QString& t) {
        return fm.horizontalAdvance(QString(t).remove(u'&'));
    };
    if (breedteVan(opschrift) <= breedte)
        return opschrift;
    // Runs of blanks and a leading blank vanish here, but only for a caption that has to be
    // broken: " INFO &TRALALINO" becomes "INFO" above "&TRALALINO", while one that fits is
    // returned untouched.
    const QStringList woorden = opschrift.split(u' ', Qt::SkipEmptyParts);
    QStringList regels;
    // Greedy filling: a word joins the last line as long as the whole still fits. A single word
    // wider than the box gets a line of its own and stays too wide.
    for (const QString& woord : woorden) {
        if (!regels.isEmpty() && breedteVan(regels.last() + u' ' + woord) <= breedte)
            regels.last() += u' ' + woord;
        else
            regels << woord;
    }
    return regels.join(u'\n');
}

// Some captions break into lines by long runs of blanks between their phrases; the lines
// come out the same whatever the font's exact widths.
QString regelsBijBlanken(const QString& tekst) {
    // Five or more blanks count as a break, and only between two visible characters, so shorter
    // gaps and blanks at either end of the text are kept.
    static const QRegularExpression run(QStringLiteral("(?<=\\S) {5,}(?=\\S)"));
    return QString(tekst).replace(run, QStringLiteral("\n"));
}

// The one future shared by leesLettertypenVooruit(), which fills it, and pasIn(), which empties it
// with get(). It is valid only while a started read has not been collected yet.
std::future<void>& lettertypenVooruit() {
    static std::future<void> vooruit;
    return vooruit;
}

// A doubled "&&" stands for a real ampersand, so it is parked as the character 1 while the single
// markers are removed, then put back as "&". The final simplified() trims blanks: " INFO
// &TRALALINO" is read as "INFO TRALALINO".
QString zonderAmpersand(QString tekst) {
    tekst.replace(QLatin1String("&&"), QLatin1String("\x01"));
    tekst.remove(u'&');
    tekst.replace(u'\x01', u'&');
    return tekst.simplified();
}
} // namespace

// m_af starts true for every style but Intro, so other screens fit their label texts from the
// first placing, while the panel waits for maakAf(). The members are set before the body runs
// because panelGrootte() asks this object for its design size, which depends on m_stijl.
Scherm::Scherm(Schermen& schermen, const QString& soort, Stijl stijl)
    : m_schermen(schermen), m_soort(soort), m_stijl(stijl), m_focusrand(new Focusrand(this)),
      m_af(stijl != Stijl::Intro) {
    setObjectName(soort);
    if (stijl == Stijl::Standaard)
        m_titel = QStringLiteral("TRALALINO   2");
    zetAchtergrond(stijl == Stijl::Standaard ? Kleur::Achtergrond : Kleur::Dialoog);
    // The start-up panel is made at the size it is shown at: its controls are laid out and
    // their fonts loaded once, at the scale they are seen at, before the program's first window.
    if (stijl == Stijl::Intro)
        if (const QSize grootte = Schermen::panelGrootte(*this); grootte.isValid())
            resize(grootte);
}

Omgeving& Scherm::omgeving() {
    return m_schermen.omgeving();
}
Sessie& Scherm::sessie() {
    return omgeving().sessie;
}
MediaSpeler& Scherm::MediaPlayer1() {
    return omgeving().MediaPlayer1;
}
MediaSpeler& Scherm::MediaPlayer2() {
    return omgeving().MediaPlayer2;
}

// Without the automatic fill a child widget would not paint the Window colour of its palette, and
// what lies behind it would show through.
void Scherm::zetAchtergrond(unsigned kleur) {
    QPalette p = palette();
    p.setColor(QPalette::Window, vb(kleur));
    setPalette(p);
    setAutoFillBackground(true);
}

QSize Scherm::ontwerpGrootte() const {
    if (m_stijl == Stijl::Intro)
        return {7665, 6270};
    return {Ontwerp::Breedte, Ontwerp::Hoogte};
}

QFont Scherm::letterOpSchaal(const Letter& letter, double schaal) {
    QFont font(QStringLiteral("Arial"));
    // One point is 20 twips, so 4/3 design pixel.
    font.setPixelSize(std::max(1, int(letter.punten * 4.0 / 3.0 * schaal)));
    font.setBold(letter.vet);
    font.setUnderline(letter.onderstreept);
    return font;
}

// Walks up from the widget itself, so passing a Scherm gives its own scale and null goes straight
// to the primary screen. That fallback is never below 1, whereas the scale of a small screen can
// be.
double Scherm::schaalBij(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget())
        if (auto* scherm = qobject_cast<const Scherm*>(w))
            return scherm->schaal();
    const QScreen* scherm = QGuiApplication::primaryScreen();
    if (!scherm)
        return 1.0;
    const QSize grootte = scherm->size();
    return std::max(1.0,
                    std::min(grootte.width() * double(Ontwerp::TwipsPerPixel) / Ontwerp::Breedte,
                             grootte.height() * double(Ontwerp::TwipsPerPixel) / Ontwerp::Hoogte));
}

Scherm* Scherm::open(const QString& doel) {
    return m_schermen.OpenScherm(doel);
}
// Schermen runs Form_Unload() at once but deletes the screen later, so a handler of this screen
// may call this and still finish.
void Scherm::sluit() {
    m_schermen.sluit(this);
}
void Scherm::verberg() {
    m_schermen.verberg(this);
}

// The control is recorded first, because a changed scale places the whole list, the new one
// included. The list keeps plain pointers and nothing takes them out again, so a placed control
// has to live as long as its screen is laid out.
void Scherm::plaats(QWidget* control, QRect twips, Letter letter) {
    m_plaatsen.push_back({control, twips, letter});
    // At an unchanged scale the controls placed before stay as they are.
    if (zetSchaal()) {
        herschikOpSchaal();
    } else {
        schik(m_plaatsen.back());
        m_focusrand->volg();
    }
}

std::optional<QRect> Scherm::ontwerpVan(const QWidget* control) const {
    for (const Plaats& p : m_plaatsen)
        if (p.control == control)
            return p.twips;
    return std::nullopt;
}

// The accessible name comes from the unbroken text with its blanks collapsed, so a screen reader
// hears one sentence where the eye sees separate lines.
QLabel* Scherm::label(const char* naam, const QString& tekst, QRect twips, Letter letter,
                      unsigned tekstkleur, Qt::Alignment uitlijning) {
    auto* l = new QLabel(regelsBijBlanken(tekst), this);
    l->setObjectName(QLatin1String(naam));
    l->setAccessibleName(tekst.simplified());
    l->setWordWrap(true);
    l->setAlignment(uitlijning);
    l->setTextFormat(Qt::PlainText);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, vb(tekstkleur));
    l->setPalette(p);
    plaats(l, twips, letter);
    return l;
}

KlikLabel* Scherm::klikLabel(const char* naam, const QString& tekst, QRect twips, Letter letter,
                             unsigned tekstkleur) {
    auto* l = new KlikLabel(tekst, this);
    l->setObjectName(QLatin1String(naam));
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    l->setCursor(Qt::PointingHandCursor);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, vb(tekstkleur));
    l->setPalette(p);
    plaats(l, twips, letter);
    return l;
}

QPushButton* Scherm::knop(const char* naam, const QString& tekst, QRect twips, Letter letter,
                          std::optional<unsigned> achtergrond) {
    auto* k = new QPushButton(tekst, this);
    k->setObjectName(QLatin1String(naam));
    k->setAccessibleName(zonderAmpersand(tekst));
    k->setAutoDefault(false);
    // A style sheet takes over the drawing of the button from the system style, so the border, the
    // focus mark and the pressed shade are spelled out as well.
    if (achtergrond) {
        const QColor kleur = vb(*achtergrond);
        k->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black;"
                                        " border: 1px solid #6f6f6f; border-radius: 3px; }"
                                        " QPushButton:focus { border: 2px solid #303030; }"
                                        " QPushButton:pressed { background-color: %2; }")
                             .arg(kleur.name(), kleur.darker(115).name()));
    }
    // The whole caption is kept apart from the shown text, which may contain line breaks, so that
    // each placing breaks it afresh for the new width. It must be set before plaats(): schik()
    // writes the button's text from this property, and without it the button would go blank.
    k->setProperty("opschrift", tekst);
    plaats(k, twips, letter);
    return k;
}

// Change captions through here: a bare setText() would be replaced by the old property at the next
// placing. The breaking uses the button's present font and width, with the same 6 pixels of margin
// as schik().
void Scherm::zetOpschrift(QPushButton* knop, const QString& tekst) {
    knop->setProperty("opschrift", tekst);
    knop->setAccessibleName(zonderAmpersand(tekst));
    knop->setText(breekOpschrift(tekst, knop->fontMetrics(), knop->width() - 6));
}

QLineEdit* Scherm::tekstregel(const char* naam, QRect twips, Letter letter, unsigned tekstkleur,
                              unsigned achtergrond) {
    auto* t = new QLineEdit(this);
    t->setObjectName(QLatin1String(naam));
    QPalette p = t->palette();
    p.setColor(QPalette::Base, vb(achtergrond));
    p.setColor(QPalette::Text, vb(tekstkleur));
    t->setPalette(p);
    plaats(t, twips, letter);
    return t;
}

QPlainTextEdit* Scherm::tekstvak(const char* naam, QRect twips, Letter letter, unsigned tekstkleur,
                                 unsigned achtergrond, bool schuifbalk) {
    auto* t = new QPlainTextEdit(this);
    t->setObjectName(QLatin1String(naam));
    QPalette p = t->palette();
    p.setColor(QPalette::Base, vb(achtergrond));
    p.setColor(QPalette::Text, vb(tekstkleur));
    t->setPalette(p);
    t->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is either permanently there or absent, so the width left for wrapping does not jump
    // as the text grows.
    t->setVerticalScrollBarPolicy(schuifbalk ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    plaats(t, twips, letter);
    return t;
}

Prent* Scherm::prent(const char* naam, QRect twips, bool uitgerekt, const QString& omschrijving) {
    auto* p = new Prent(uitgerekt, this);
    p->setObjectName(QLatin1String(naam));
    p->setAccessibleName(omschrijving);
    plaats(p, twips, {});
    return p;
}

void Scherm::laadPrent(Prent* p, const QString& map, const QString& bestand) {
    p->laad(ProgrammaPad(map, bestand));
    herschik(); // an own-size picture takes the size of what was loaded
}

QLabel* Scherm::titelLabel(int breedte) {
    return label("lblReken", QStringLiteral("Tralalino : veel noten op je zang."),
                 {360, 0, breedte, 735}, arialVet(27.75), Kleur::Blauw);
}

QPushButton* Scherm::knopEinde(const QString& tekst, QRect twips) {
    return knop("cmdEinde", tekst, twips, arial(15.75));
}

QPushButton* Scherm::knopMuziek() {
    auto* k = knop("cmdMediaPlayer", QStringLiteral("&MUZIEK AAN/UIT"), {360, 7440, 1215, 615},
                   arialVet(9.75), Kleur::Bedieningsknop);
    connect(k, &QPushButton::clicked, this, [this] { Muziek::MuziekAanUit(MediaPlayer1()); });
    return k;
}

QPushButton* Scherm::knopInfo(int links, const QString& code) {
    auto* k = knop("cmdInfo", QStringLiteral(" INFO &TRALALINO"), {links, 7440, 1215, 615},
                   arialVet(9.75), Kleur::Bedieningsknop);
    // The order matters: opening runs the load step of the information screen, and the code is
    // written after it, so that step cannot overwrite the code. By then the other screen is the
    // one shown, so hiding this one leaves the view alone, and its instance stays loaded to be
    // shown again.
    connect(k, &QPushButton::clicked, this, [this, code] {
        open(QStringLiteral("frmInfo"));
        sessie().schrijf(Sessie::txtInfo, code);
        verberg();
    });
    return k;
}

void Scherm::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // The show of a screen made at its size comes with one of the same size: nothing moves.
    if (zetSchaal())
        herschikOpSchaal();
}

void Scherm::keyPressEvent(QKeyEvent* e) {
    // A button ignores Return unless it is a dialog's default; it comes here.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) && !e->isAutoRepeat()) {
        // Auto-repeat is left out above, so holding Return down presses the button once.
        auto* knop = qobject_cast<QAbstractButton*>(focusWidget());
        if (knop && isAncestorOf(knop) && knop->isVisible() && knop->isEnabled()) {
            // Accepted before the click, and nothing of this screen is used after it, since the
            // handler may close the screen.
            e->accept();
            knop->click();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

// Does nothing while an earlier read is still waiting to be collected.
void Scherm::leesLettertypenVooruit() {
    if (!lettertypenVooruit().valid())
        lettertypenVooruit() = std::async(std::launch::async, [] { FcInit(); });
}

void Scherm::pasIn(QLabel* label, QFont font, QSize vak) {
    // The fonts here are metric-compatible, but their line spacing is a pixel or two larger
    // than the design's: a text that would lose its last pixels gets a slightly smaller size
    // rather than be clipped.
    if (label->text().isEmpty())
        return;
    // Qt would otherwise read fontconfig's configuration a second time beside the thread.
    if (lettertypenVooruit().valid())
        lettertypenVooruit().get();
    // At most three steps of one pixel, and none from 6 pixels down: a 37 pixel font can end at
    // 36, 35 or 34. The size after the third step is not measured again. The label already has the
    // starting font from schik(), so a text that fits needs no change.
    for (int stap = 0; stap < 3 && font.pixelSize() > 6; ++stap) {
        const QRect nodig = QFontMetrics(font).boundingRect(
            QRect(QPoint(0, 0), vak), int(label->alignment()) | Qt::TextWordWrap, label->text());
        if (nodig.width() <= vak.width() && nodig.height() <= vak.height())
            return;
        font.setPixelSize(font.pixelSize() - 1);
        label->setFont(font);
    }
}

// The flag goes first, because schik() calls pasIn() only when it is set. Schermen calls this
// right after the panel's show().
void Scherm::maakAf() {
    m_af = true;
    herschikOpSchaal();
}

// Places everything even when the scale is unchanged, which is needed when the content and not the
// window changed, such as a newly loaded picture.
void Scherm::herschik() {
    zetSchaal();
    herschikOpSchaal();
}

void Scherm::herschikOpSchaal() {
    for (const Plaats& p : m_plaatsen)
        schik(p);
    // Comes after the placing, so that the focus mark follows the control's new position.
    m_focusrand->volg();
}

// The smaller of the two ratios wins, so the whole design fits, and the space left over is split
// evenly. The Intro design of 7665 by 6270 twips is 511 by 418 pixels at 15 twips each; in 1022 by
// 900 the scale is min(2.0, 2.15) = 2.0 and the origin is (0, 32).
bool Scherm::zetSchaal() {
    const QSize ontwerp = ontwerpGrootte();
    const double ontwerpB = double(ontwerp.width()) / Ontwerp::TwipsPerPixel;
    const double ontwerpH = double(ontwerp.height()) / Ontwerp::TwipsPerPixel;
    const double vorigeSchaal = m_schaal;
    const QPoint vorigeOorsprong = m_oorsprong;
    m_schaal = std::min(width() / ontwerpB, height() / ontwerpH);
    // A screen without width or height would give scale 0 and with it controls and fonts of no
    // size.
    if (m_schaal <= 0)
        m_schaal = 1.0;
    m_oorsprong =
        QPoint(int((width() - ontwerpB * m_schaal) / 2), int((height() - ontwerpH * m_schaal) / 2));
    // A moved origin alone still means every control has to be placed again, but the scroll bars
    // depend on the scale only and can be skipped.
    if (m_schaal == vorigeSchaal)
        return m_oorsprong != vorigeOorsprong;
    // The scroll bars' width follows the scale (the style asks the screen), but their frames
    // keep the size they computed before: they are told it changed.
    for (QScrollBar* balk : findChildren<QScrollBar*>()) {
        // m_schaal already holds the new value here, which matters because the style reads it back
        // through schaalBij().
        balk->updateGeometry();
        if (QWidget* houder = balk->parentWidget(); houder && houder->layout())
            houder->layout()->activate();
    }
    for (QAbstractScrollArea* vak : findChildren<QAbstractScrollArea*>()) {
        QEvent opnieuw(QEvent::LayoutRequest);
        // Sent and not posted, so the scroll areas lay out their bars before this method returns.
        QCoreApplication::sendEvent(vak, &opnieuw);
    }
    return true;
}

// Twips become pixels by one factor: at scale 2 and 15 twips per pixel, {360, 7440, 1215, 615}
// lands 48 right of and 992 below the origin, 162 wide and 82 high.
void Scherm::schik(const Plaats& p) {
    const double f = m_schaal / Ontwerp::TwipsPerPixel;
    QRect r(m_oorsprong.x() + int(std::lround(p.twips.x() * f)),
            m_oorsprong.y() + int(std::lround(p.twips.y() * f)),
            int(std::lround(p.twips.width() * f)), int(std::lround(p.twips.height() * f)));
    // A picture at its own size keeps the top left corner of its design place but takes its size
    // from the image; while that size is invalid the design rectangle stands.
    if (auto* prent = qobject_cast<Prent*>(p.control); prent && !prent->uitgerekt()) {
        const QSize eigen = prent->eigenGrootte(m_schaal);
        if (eigen.isValid())
            r.setSize(eigen);
    }
    p.control->setGeometry(r);
    // A control placed without a letter size keeps the font it has.
    if (p.letter.punten > 0) {
        QFont font = letterOpSchaal(p.letter, m_schaal);
        p.control->setFont(font);
        if (auto* label = qobject_cast<QLabel*>(p.control); label && m_af)
            pasIn(label, font, r.size());
    }
    // Done last, because the line breaks depend on the font just set and on the new width.
    if (auto* knop = qobject_cast<QPushButton*>(p.control))
        knop->setText(breekOpschrift(knop->property("opschrift").toString(), knop->fontMetrics(),
                                     r.width() - 6));
}

} // namespace tralalino
