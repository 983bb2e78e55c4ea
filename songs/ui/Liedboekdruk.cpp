/*
 * Lays songs out on pages, for a PDF songbook or for one song on a paged device. Zetter measures
 * each song into a Stuk, a list of blocks that carry a height and a paint function; planStuk
 * passes the heights to planPaginas, and tekenPaginas paints each block where the resulting plan
 * puts it. Measuring needs the device but no active painter, so the whole plan and its page
 * numbers exist before begin(). The songbook is built in a memory buffer, gets a fixed date there
 * and goes to disk last.
 */
#include "songs/ui/Liedboekdruk.h"

#include "base/Logboek.h"
#include "base/Paden.h"
#include "songs/Liedboek.h"
#include "songs/Luisterlied.h"

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <functional>
#include <memory>

namespace tralalino {

namespace {

const QString kBoekmap = QStringLiteral("Liedboek");
// The text area of a page, in millimetres from the paper's edges.
const QMarginsF kMarges(20, 15, 20, 12);
constexpr double kTussenruimteMm = 6;
// The side of the square a picture is fitted into; it also sets the pixel limit for the stored
// image in maakStuk.
constexpr double kPrentMm = 42;

// A sheet of music engraved by the build (abcm2ps, SVG). Qt's SVG renderer draws text as
// outlines, which makes a page hundreds of kilobytes and its words unsearchable: the sheet's
// words and chord names are drawn here as text, the rest by the SVG renderer.
class Bladmuziek {
public:
    // A file that is missing or cannot be rendered leaves m_beeld null after a warning, and
    // geldig() then tells the caller to leave the sheet out.
    explicit Bladmuziek(const QString& pad) {
        QFile f(pad);
        if (!f.open(QIODevice::ReadOnly)) {
            qCWarning(lcSongs).noquote() << QStringLiteral("bladmuziek ontbreekt: ") + pad;
            return;
        }
        const QByteArray svg = f.readAll();
        // The words are collected from the complete SVG before they are cut out of the copy that
        // goes to the renderer.
        leesTeksten(svg);
        static const QRegularExpression tekst(QStringLiteral("<text[^>]*>[^<]*</text>"));
        QString zonder = QString::fromUtf8(svg);
        zonder.remove(tekst);
        m_beeld = std::make_unique<QSvgRenderer>(zonder.toUtf8());
        if (!m_beeld->isValid()) {
            qCWarning(lcSongs).noquote() << QStringLiteral("bladmuziek onleesbaar: ") + pad;
            m_beeld.reset();
        }
    }

    // Ask this first: hoogte() and teken() use m_beeld without a check of their own.
    bool geldig() const { return m_beeld != nullptr; }
    // The height for a given width.
    double hoogte(double breedte) const {
        // Keeps the proportions of the view box: one of 600 by 300 drawn 200 wide is 100 high. A
        // view box without width gives 0 instead of a division by zero.
        const QSizeF m = m_beeld->viewBoxF().size();
        return m.width() > 0 ? breedte * m.height() / m.width() : 0;
    }

    // Renders the wordless sheet first and then writes the words over it, through the same mapping
    // from view box to target, so that they land at their notes.
    void teken(QPainter& p, const QRectF& doel) const {
        m_beeld->render(&p, doel);
        const QRectF vak = m_beeld->viewBoxF();
        // With QTransform the left factor acts first: move the view box to the origin, scale it,
        // move it to the target. For a view box of 600 wide from 0 and a target of 1200 wide at
        // 100, x = 50 becomes 50 * 2 + 100 = 200.
        const QTransform naarDoel =
            QTransform::fromTranslate(-vak.x(), -vak.y()) *
            QTransform::fromScale(doel.width() / vak.width(), doel.height() / vak.height()) *
            QTransform::fromTranslate(doel.x(), doel.y());
        p.save();
        p.setPen(Qt::black);
        for (const Tekst& t : m_teksten) {
            // The position is in the coordinates of the text's own group, so the group's transform
            // comes before the one to the page.
            const QTransform heel = t.groep * naarDoel;
            QFont font(t.familie);
            font.setHintingPreference(QFont::PreferNoHinting);
            font.setBold(t.vet);
            font.setItalic(t.schuin);
            // The painter itself is not scaled, so the font takes the vertical scale: size 12 at
            // scale 2.5 gives 30 pixels. leesTransform yields no rotation, so m22 is that whole
            // scale. The minimum of 1 is there because Qt refuses a pixel size of 0.
            font.setPixelSize(std::max(1, qRound(t.grootte * std::abs(heel.m22()))));
            p.setFont(font);
            QPointF plek = heel.map(t.plek);
            const double breedte = QFontMetricsF(font, p.device()).horizontalAdvance(t.tekst);
            // drawText starts at the left end of the baseline, so other anchors are shifted by the
            // measured width: a text 40 wide anchored at 200 starts at 180 when centred and at 160
            // when it ends there.
            plek.rx() -= t.anker == Qt::AlignHCenter ? breedte / 2
                         : t.anker == Qt::AlignRight ? breedte
                                                     : 0;
            p.drawText(plek, t.tekst);
        }
        p.restore();
    }

private:
    // One text of the sheet, in SVG units. groep holds the combined transform of all groups around
    // it, so the group stack is not needed when drawing.
    struct Tekst {
        QPointF plek;
        QString tekst;
        QString familie;
        double grootte;
        bool vet, schuin;
        Qt::Alignment anker;
        QTransform groep;
    };
    // What a text takes from the groups around it: the font description and the combined
    // transform.
    struct Groep {
        QString font;
        QTransform transform;
    };

    // Reads a list of translate and scale steps; other kinds of step are passed over. With a
    // single number, scale uses it for both directions and translate takes 0 for the vertical one.
    static QTransform leesTransform(const QString& tekst) {
        static const QRegularExpression stap(
            QStringLiteral(R"((translate|scale)\(\s*([-\d.]+)(?:[\s,]+([-\d.]+))?\s*\))"));
        QTransform t;
        for (auto it = stap.globalMatch(tekst); it.hasNext();) {
            const auto m = it.next();
            const double a = m.captured(2).toDouble();
            const bool twee = m.hasCaptured(3) && !m.captured(3).isEmpty();
            const double b = twee ? m.captured(3).toDouble() : (m.captured(1) == u"scale" ? a : 0);
            const QTransform s = m.captured(1) == u"scale" ? QTransform::fromScale(a, b)
                                                           : QTransform::fromTranslate(a, b);
            // For "translate(10,20) scale(2)" the point (1,1) is first scaled to (2,2) and then
            // moved to (12,22).
            t = s * t; // the later step acts first
        }
        return t;
    }

    // Walks through the SVG with a stack of groups: a start tag pushes a changed copy of the
    // enclosing group, an end tag pops it, and a text takes its font and transform from the top.
    void leesTeksten(const QByteArray& svg) {
        QXmlStreamReader xml(svg);
        // The bottom entry serves texts outside any group, and groups that set no font of their
        // own.
        std::vector<Groep> groepen{{QStringLiteral("13px Arial"), {}}};
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"g") {
                Groep g = groepen.back();
                const auto a = xml.attributes();
                const QString stijl = a.value(QStringLiteral("style")).toString();
                // Only a style that begins with the font counts: "font:bold 12.00px Arial" leaves
                // "bold 12.00px Arial". With another style the enclosing group's font stays.
                if (stijl.startsWith(QLatin1String("font:")))
                    g.font = stijl.mid(5);
                // The group's own transform stands on the left and so acts before that of the
                // groups around it.
                if (a.hasAttribute(QStringLiteral("transform")))
                    g.transform = leesTransform(a.value(QStringLiteral("transform")).toString()) *
                                  g.transform;
                groepen.push_back(g);
            } else if (xml.isEndElement() && xml.name() == u"g" && groepen.size() > 1) {
                groepen.pop_back();
            } else if (xml.isStartElement() && xml.name() == u"text") {
                const auto a = xml.attributes();
                Tekst t;
                t.plek = {a.value(QStringLiteral("x")).toDouble(),
                          a.value(QStringLiteral("y")).toDouble()};
                const auto anker = a.value(QStringLiteral("text-anchor"));
                t.anker = anker == u"middle" ? Qt::AlignHCenter
                          : anker == u"end"  ? Qt::AlignRight
                                             : Qt::AlignLeft;
                t.groep = groepen.back().transform;
                leesFont(groepen.back().font, t);
                // This moves the reader on to the closing tag, so the attributes have to be
                // fetched before it.
                t.tekst = xml.readElementText(QXmlStreamReader::IncludeChildElements);
                if (!t.tekst.trimmed().isEmpty())
                    m_teksten.push_back(t);
            }
        }
    }

    // "bold 12.00px Arial", "italic 10.00px Arial", "13.00px Arial"
    static void leesFont(const QString& font, Tekst& t) {
        // The defaults hold for whatever the description leaves out. Words that are neither a
        // style nor a size together form the family, so a family name of several words is put back
        // together with spaces.
        t.vet = t.schuin = false;
        t.grootte = 13;
        QStringList familie;
        for (const QString& woord : font.split(u' ', Qt::SkipEmptyParts)) {
            if (woord == u"bold")
                t.vet = true;
            else if (woord == u"italic")
                t.schuin = true;
            else if (woord.endsWith(QLatin1String("px")))
                t.grootte = woord.chopped(2).toDouble();
            else
                familie << woord;
        }
        t.familie = familie.isEmpty() ? QStringLiteral("Arial") : familie.join(u' ');
        // These two names are replaced by one named family, so the choice is not left to the
        // system's font matching.
        if (t.familie == u"serif" || t.familie == u"Times")
            t.familie = QStringLiteral("Liberation Serif");
    }

    std::unique_ptr<QSvgRenderer> m_beeld;
    std::vector<Tekst> m_teksten;
};

// A block of a song on the page: its height and how it is painted in its rectangle.
struct Blok {
    // In device pixels at the full text width, before any scaling by the page plan.
    double hoogte;
    std::function<void(QPainter&, const QRectF&)> teken;
};

// One song, measured for one device, with its blocks from top to bottom. The plan refers to songs
// and blocks by their index, so neither order may change between planning and painting.
struct Stuk {
    QString bron; // its line in the footer
    std::vector<Blok> blokken;
};

// Sizes are in points, so text keeps its size on paper at any resolution; measure it with the
// metrics of the device, as Zetter does.
QFont letter(double punten, bool vet = false, bool schuin = false) {
    QFont f(QStringLiteral("Arial"));
    f.setPointSizeF(punten);
    f.setBold(vet);
    f.setItalic(schuin);
    return f;
}

// Lays out and paints pages on one device: the book and a printed song share it.
class Zetter {
public:
    // The margins must be set before the text area is read from the page layout. The area starts
    // at (0,0) because the painter's origin lies inside the margins.
    explicit Zetter(QPagedPaintDevice& apparaat) : m_apparaat(apparaat) {
        m_apparaat.setPageMargins(kMarges, QPageLayout::Millimeter);
        m_dpi = apparaat.logicalDpiY();
        m_vak =
            QRectF(QPointF(0, 0), QSizeF(m_apparaat.pageLayout().paintRectPixels(m_dpi).size()));
        m_voetFont = letter(7.5);
        // Room for the page number line and the space above it. Of the 5 mm, tekenVoet uses 1
        // below the sources and 1 between them and the rule, which leaves 3 clear above the rule.
        m_vasteVoet = regelhoogte(m_voetFont) + mm(5);
    }

    bool begin() { return m_p.begin(&m_apparaat); }
    bool eind() { return m_p.end(); }

    // Millimetres to device pixels: at 600 dots an inch, 6 mm is 6 * 600 / 25.4, about 141.7.
    double mm(double maat) const { return maat * m_dpi / 25.4; }
    double regelhoogte(const QFont& f) const { return QFontMetricsF(f, &m_apparaat).lineSpacing(); }
    // The height of 1e9 puts no limit on the wrapping, so the result is the full height of the
    // text at this width.
    double tekstHoogte(const QFont& f, double breedte, const QString& tekst) const {
        return QFontMetricsF(f, &m_apparaat)
            .boundingRect(QRectF(0, 0, breedte, 1e9), Qt::TextWordWrap, tekst)
            .height();
    }

    // The height for pieces: the text area less the page number line.
    double planhoogte() const { return m_vak.height() - m_vasteVoet; }
    // Used for planning as well as for painting the footer, so the room reserved for a source line
    // equals the room it takes.
    double voethoogte(const QString& bron) const {
        return tekstHoogte(m_voetFont, m_vak.width(), bron) + mm(1);
    }

    // Defined further down, after strofenRij, which it calls and which needs the complete Zetter.
    Stuk maakStuk(const Boeklied& lied, const QHash<QString, QString>& bronnen) const;

    // Pages of pieces as planned, numbered from eerste.
    void tekenPaginas(const std::vector<Stuk>& stukken, const Paginaplan& plan, int eerste,
                      bool eersteIsNieuw) {
        for (int pagina = 0; pagina < plan.paginas(); ++pagina) {
            // begin() already provides the first page, so a new one is started there only when
            // something has been painted on it before.
            if (pagina > 0 || eersteIsNieuw)
                m_apparaat.newPage();
            QStringList voet;
            for (int s : plan.stukkenOpPagina[std::size_t(pagina)]) {
                const Stuk& stuk = stukken[std::size_t(s)];
                // A song that runs over several pages has its source on each of them.
                voet << stuk.bron;
                for (std::size_t b = 0; b < stuk.blokken.size(); ++b) {
                    const Blokplaats& plaats = plan.plaatsen[std::size_t(s)][b];
                    if (plaats.pagina != pagina)
                        continue;
                    const Blok& blok = stuk.blokken[b];
                    m_p.save();
                    // The plan's y counts from the top of the text area, and the block paints from
                    // its own origin.
                    m_p.translate(m_vak.left(), m_vak.top() + plaats.y);
                    // A block scaled down to fit stays in the middle.
                    m_p.translate(m_vak.width() * (1 - plaats.schaal) / 2, 0);
                    // The shift has to come before the scaling, or it would shrink too: on a width
                    // of 1000 at 0.8 it is 100, and the block of 800 leaves 100 on either side.
                    m_p.scale(plaats.schaal, plaats.schaal);
                    // The block gets its unscaled rectangle, since the painter already carries the
                    // scale.
                    blok.teken(m_p, QRectF(0, 0, m_vak.width(), blok.hoogte));
                    m_p.restore();
                }
            }
            tekenVoet(voet, eerste + pagina);
        }
    }

    // Builds the footer up from the bottom edge: the page number line, the sources above it and a
    // rule on top. Without sources, as in the table of contents, the rule is left out.
    void tekenVoet(const QStringList& regels, int paginanummer) {
        m_p.save();
        m_p.setPen(Qt::black);
        m_p.setFont(m_voetFont);
        // The sources are measured first, because their total height decides where the first one
        // starts.
        double hoogte = 0;
        for (const QString& r : regels)
            hoogte += voethoogte(r);
        double y = m_vak.bottom() - regelhoogte(m_voetFont) - hoogte - mm(1);
        m_p.setPen(QPen(Qt::black, mm(0.2)));
        if (!regels.isEmpty())
            m_p.drawLine(QPointF(m_vak.left(), y - mm(1)), QPointF(m_vak.right(), y - mm(1)));
        for (const QString& r : regels) {
            const double h = voethoogte(r);
            m_p.drawText(QRectF(m_vak.left(), y, m_vak.width(), h), Qt::TextWordWrap, r);
            y += h;
        }
        const QRectF onder(m_vak.left(), m_vak.bottom() - regelhoogte(m_voetFont), m_vak.width(),
                           regelhoogte(m_voetFont));
        m_p.drawText(onder, Qt::AlignLeft, QStringLiteral("Tralalino 2 \u2013 liedboek"));
        m_p.drawText(onder, Qt::AlignRight, QString::number(paginanummer));
        m_p.restore();
    }

    QPainter& painter() { return m_p; }
    const QRectF& vak() const { return m_vak; }
    QPagedPaintDevice& apparaat() { return m_apparaat; }

private:
    QPagedPaintDevice& m_apparaat;
    QPainter m_p;
    int m_dpi;
    QRectF m_vak;
    QFont m_voetFont;
    double m_vasteVoet;
};

// Two stanzas side by side, each in its column.
Blok strofenRij(const Zetter& z, QStringList strofen) {
    const QFont font = letter(12);
    const double tussen = z.mm(8);
    // Within the margins an A4 page is 170 mm wide, so a column is (170 - 8) / 2 = 81 mm.
    const double kolom = (z.vak().width() - tussen) / 2;
    double hoogte = 0;
    // The taller stanza sets the height of the row.
    for (const QString& s : strofen)
        hoogte = std::max(hoogte, z.tekstHoogte(font, kolom, s));
    // The captures are copies because the block is painted long after this function has returned.
    return {hoogte, [font, tussen, kolom, strofen](QPainter& p, const QRectF& r) {
                p.setFont(font);
                p.setPen(Qt::black);
                // The second column starts at kolom + tussen; a single stanza stands in the left
                // one.
                for (int i = 0; i < strofen.size(); ++i)
                    p.drawText(QRectF(r.left() + i * (kolom + tussen), r.top(), kolom, r.height()),
                               Qt::TextWordWrap, strofen[i]);
            }};
}

// Measures a song and builds its blocks in reading order: title, sheet music, then stanzas in
// pairs. The paint functions hold copies of what they draw, so they do not depend on the song or
// this Zetter later.
Stuk Zetter::maakStuk(const Boeklied& lied, const QHash<QString, QString>& bronnen) const {
    Stuk stuk;
    const QString titel = lied.titel();
    const QString stam = lied.stam();
    // A song without an entry in the source list still gets a footer line, which says the source
    // is unknown.
    stuk.bron =
        titel + QStringLiteral(" \u2013 ") + bronnen.value(stam, QStringLiteral("bron onbekend"));
    const QString plaats =
        lijstKop(*lied.lijst) + QStringLiteral(", liedje ") + QString::number(lied.nummer);
    const double breedte = m_vak.width();

    // The title with the song's place in the program, and a listening song's picture beside it.
    const bool metPrent = lied.luisterlied != nullptr;
    const QFont titelFont = letter(metPrent ? 20 : 15, true);
    const QFont plaatsFont = letter(9.5, false, true);
    const double prent = metPrent ? mm(kPrentMm) : 0;
    // Beside a picture the title wraps earlier: on A4, 170 - 42 - 5 leaves 123 mm.
    const double tekstbreedte = breedte - (metPrent ? prent + mm(5) : 0);
    const double titelHoogte = tekstHoogte(titelFont, tekstbreedte, titel);
    // The head is at least as high as the picture's square, also when the picture fails to load.
    const double kopHoogte = std::max(prent, titelHoogte + mm(1.5) + regelhoogte(plaatsFont));
    QImage beeld;
    if (metPrent) {
        const QString pad = ProgrammaPad(QStringLiteral("Beeld4"), lied.luisterlied->prent());
        if (!beeld.load(pad))
            qCWarning(lcSongs).noquote() << QStringLiteral("prent ontbreekt: ") + pad;
        // 150 dots an inch are plenty for a picture on paper and keep the book small.
        const int stippen = qRound(kPrentMm / 25.4 * 150);
        // The limit comes to 42 / 25.4 * 150, rounded to 248 pixels. Smaller pictures are not
        // enlarged.
        if (beeld.width() > stippen || beeld.height() > stippen)
            beeld = beeld.scaled(stippen, stippen, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    // Converted to pixels here so that the paint function needs no Zetter.
    const double regelruimte = mm(1.5), rand = mm(0.3);
    stuk.blokken.push_back(
        {kopHoogte, [=](QPainter& p, const QRectF& r) {
             p.setPen(Qt::black);
             p.setFont(titelFont);
             p.drawText(QRectF(r.left(), r.top(), tekstbreedte, titelHoogte), Qt::TextWordWrap,
                        titel);
             p.setFont(plaatsFont);
             // drawText at a point takes the baseline, so the font's ascent is added to the top of
             // the line.
             p.drawText(QPointF(r.left(), r.top() + titelHoogte + regelruimte +
                                              QFontMetricsF(plaatsFont, p.device()).ascent()),
                        plaats);
             if (!beeld.isNull()) {
                 const QRectF vak(r.right() - prent, r.top(), prent, prent);
                 // Fits the picture into the square and centres it: 248 by 186 pixels becomes 42
                 // by 31.5 mm, with 5.25 mm free above and below.
                 const QSizeF maat = QSizeF(beeld.size()).scaled(vak.size(), Qt::KeepAspectRatio);
                 const QRectF doel(vak.center() - QPointF(maat.width(), maat.height()) / 2, maat);
                 p.drawImage(doel, beeld);
                 p.setPen(QPen(Qt::black, rand));
                 p.drawRect(doel);
             }
         }});

    // Shared because std::function must be copyable and a Bladmuziek, with its unique_ptr, is not.
    // The block keeps the sheet alive until it is painted.
    auto blad = std::make_shared<Bladmuziek>(ProgrammaPad(kBoekmap, stam + QStringLiteral(".svg")));
    if (blad->geldig())
        stuk.blokken.push_back(
            {blad->hoogte(breedte), [blad](QPainter& p, const QRectF& r) { blad->teken(p, r); }});

    if (lied.luisterlied) {
        QString tekst = lied.luisterlied->tekst();
        // Without this, a blank line in a text with "\r\n" line ends would not be the "\n\n" that
        // separates stanzas.
        tekst.remove(u'\r');
        QStringList strofen;
        for (const QString& s : tekst.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts))
            if (!s.trimmed().isEmpty())
                strofen << s.trimmed();
        // Five stanzas give rows of 2, 2 and 1, as mid() returns what is left at the end.
        for (int i = 0; i < strofen.size(); i += 2)
            stuk.blokken.push_back(strofenRij(*this, strofen.mid(i, 2)));
    }
    return stuk;
}

// Reduces a song to what the page planner works with: block heights, footer height and whether it
// wants a page of its own.
Boekstuk planStuk(const Zetter& z, const Stuk& stuk, bool eigenPagina) {
    Boekstuk b;
    for (const Blok& blok : stuk.blokken)
        b.blokken.push_back(blok.hoogte);
    b.voet = z.voethoogte(stuk.bron);
    b.eigenPagina = eigenPagina;
    return b;
}

// A reading error is logged but does not stop the book; songs without a known source get the
// fallback of maakStuk.
QHash<QString, QString> boekbronnen() {
    QString fout;
    auto bronnen = leesBoekbronnen(ProgrammaPad(kBoekmap, QStringLiteral("bronnen.txt")), &fout);
    if (!fout.isEmpty())
        qCWarning(lcSongs).noquote() << fout;
    return bronnen;
}

// Paints on the page that begin() opened, so it has to run before anything asks for a new page.
// The cover has no footer or page number.
void tekenOmslag(Zetter& z) {
    QPainter& p = z.painter();
    const QRectF vak = z.vak();
    p.setPen(Qt::black);
    p.setFont(letter(40, true));
    const double titel = z.regelhoogte(letter(40, true));
    p.drawText(QRectF(vak.left(), vak.top() + z.mm(30), vak.width(), titel), Qt::AlignHCenter,
               QStringLiteral("Tralalino 2"));
    p.setFont(letter(24));
    p.drawText(QRectF(vak.left(), vak.top() + z.mm(30) + titel, vak.width(), z.mm(14)),
               Qt::AlignHCenter, QStringLiteral("Liedboek"));
    QSvgRenderer tekening(QStringLiteral(":/liedboek/tralalino.svg"));
    const double maat = z.mm(90);
    // The drawing covers 80 to 170 mm from the top, which leaves 10 mm above the motto at 180.
    tekening.render(&p, QRectF(vak.center().x() - maat / 2, vak.top() + z.mm(80), maat, maat));
    p.setFont(letter(16, true, true));
    p.drawText(QRectF(vak.left(), vak.top() + z.mm(180), vak.width(), z.mm(12)), Qt::AlignHCenter,
               QStringLiteral("Tralalino : veel noten op je zang."));
    p.setFont(letter(11));
    p.drawText(
        QRectF(vak.left() + z.mm(15), vak.top() + z.mm(200), vak.width() - z.mm(30), z.mm(40)),
        Qt::AlignHCenter | Qt::TextWordWrap,
        QStringLiteral("De liedjes van de elf lijsten: bij een luisterliedje de prent, de "
                       "bladmuziek en alle strofen, bij een deuntje de bladmuziek. Onder "
                       "aan elke bladzijde staat waar melodie en tekst vandaan komen; de "
                       "prenten zijn eigen tekeningen."));
}

// Paints the columns two to a page. kolommen holds indexes into regels, so both must come from the
// same contents.
void tekenInhoud(Zetter& z, const std::vector<Inhoudsregel>& regels,
                 const std::vector<std::vector<int>>& kolommen, int eerstePagina) {
    QPainter& p = z.painter();
    const QRectF vak = z.vak();
    const QFont kop = letter(10, true), gewoon = letter(10);
    const double regel = z.regelhoogte(gewoon) * 1.15;
    const double kopHoogte = z.mm(14);
    const double tussen = z.mm(10);
    const double kolom = (vak.width() - tussen) / 2;
    for (std::size_t k = 0; k < kolommen.size(); ++k) {
        // An even column starts a page: columns 0 and 1 share the first, 2 and 3 the second. The
        // heading is printed once, but its height is kept free on every page.
        if (k % 2 == 0) {
            z.apparaat().newPage();
            if (k == 0) {
                p.setFont(letter(18, true));
                p.drawText(QRectF(vak.left(), vak.top(), vak.width(), kopHoogte), Qt::AlignLeft,
                           QStringLiteral("Inhoud"));
            }
            z.tekenVoet({}, eerstePagina + int(k / 2));
        }
        const double x = vak.left() + (k % 2) * (kolom + tussen);
        double y = vak.top() + kopHoogte;
        for (int i : kolommen[k]) {
            const Inhoudsregel& r = regels[std::size_t(i)];
            p.setPen(Qt::black);
            p.setFont(r.pagina == 0 ? kop : gewoon);
            const QRectF vakje(x, y, kolom, regel);
            // Page 0 marks a heading, which is printed bold and without a number.
            if (r.pagina == 0) {
                p.drawText(vakje, Qt::AlignLeft | Qt::AlignBottom, r.tekst);
            } else {
                const QString nummer = QString::number(r.pagina);
                const double nb = QFontMetricsF(gewoon, p.device()).horizontalAdvance(nummer);
                // The 8 mm are the indent of 3 plus at least 5 between title and number; a longer
                // title ends in an ellipsis.
                const QString titel =
                    QFontMetricsF(gewoon, p.device())
                        .elidedText(r.tekst, Qt::ElideRight, kolom - nb - z.mm(8));
                p.drawText(vakje.adjusted(z.mm(3), 0, 0, 0), Qt::AlignLeft | Qt::AlignBottom,
                           titel);
                p.drawText(vakje, Qt::AlignRight | Qt::AlignBottom, nummer);
            }
            y += regel;
        }
    }
}

// The font, the factor 1.15 and the 14 mm must match tekenInhoud, or a full column would run into
// the footer. A partial line is rounded away.
int regelsPerKolom(const Zetter& z) {
    const double regel = z.regelhoogte(letter(10)) * 1.15;
    return int((z.planhoogte() - z.mm(14)) / regel);
}

// The creation date of a reproducible build (SOURCE_DATE_EPOCH), or a fixed one: the same
// content gives the same file.
QByteArray pdfDatum() {
    // Stays false when the variable is unset or not a number, and then the fixed date applies.
    bool ok = false;
    const qint64 epoch = qEnvironmentVariableIntValue("SOURCE_DATE_EPOCH", &ok);
    // UTC keeps the result independent of the machine's time zone; the fixed moment gives
    // "20000101000000".
    const QDateTime t =
        QDateTime::fromSecsSinceEpoch(ok ? epoch : 946684800, Qt::UTC); // 2000-01-01
    return t.toString(QStringLiteral("yyyyMMddhhmmss")).toLatin1();
}

// Qt writes the moment of writing into the file, in two places of the same form and length:
// the date there becomes pdfDatum().
QByteArray vastDatum(QByteArray pdf) {
    // Equal length matters because a PDF's cross-reference table holds byte offsets.
    // "D:20240131101530" becomes "D:20000101000000", and the XMP form keeps its dashes, T and
    // colons.
    static const QRegularExpression datum(QStringLiteral(
        R"((D:|<xmp:CreateDate>|<xmp:ModifyDate>|<xmp:MetadataDate>)(\d{4})-?(\d{2})-?(\d{2})T?(\d{2}):?(\d{2}):?(\d{2}))"));
    const QByteArray vast = pdfDatum();
    // Latin-1 maps each byte to one character and back, so the binary parts of the PDF come
    // through unchanged.
    QString tekst = QString::fromLatin1(pdf);
    qsizetype vanaf = 0;
    QRegularExpressionMatch m;
    while ((m = datum.match(tekst, vanaf)).hasMatch()) {
        const bool xmp = m.captured(1) != u"D:";
        QString nieuw = m.captured(1);
        const QString v = QString::fromLatin1(vast);
        nieuw += xmp ? v.mid(0, 4) + u'-' + v.mid(4, 2) + u'-' + v.mid(6, 2) + u'T' + v.mid(8, 2) +
                           u':' + v.mid(10, 2) + u':' + v.mid(12, 2)
                     : v;
        tekst.replace(m.capturedStart(), m.capturedLength(), nieuw);
        // Continues after the replacement, which would otherwise match again without end.
        vanaf = m.capturedStart() + nieuw.size();
    }
    return tekst.toLatin1();
}

} // namespace

bool schrijfLiedboek(const QString& pdfPad) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The writer and the Zetter live in this block so that both are gone, and the PDF
        // complete, before the buffer is read.
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // Page size and resolution come before the Zetter, whose constructor derives its
        // measurements from them.
        pdf.setResolution(600);
        pdf.setTitle(QStringLiteral("Tralalino 2 \u2013 liedboek"));
        pdf.setCreator(QStringLiteral("Tralalino 2"));
        Zetter z(pdf);
        const auto liedjes = liedboekLiedjes();
        const auto bronnen = boekbronnen();
        std::vector<Stuk> stukken;
        std::vector<Boekstuk> plan;
        // stukken and plan get one entry for each song in the same order, so one index fits both.
        // Listening songs ask for a page of their own.
        for (const Boeklied& lied : liedjes) {
            stukken.push_back(z.maakStuk(lied, bronnen));
            plan.push_back(planStuk(z, stukken.back(), lied.luisterlied != nullptr));
        }
        const Paginaplan paginas = planPaginas(plan, z.planhoogte(), z.mm(kTussenruimteMm));
        // The contents' length does not depend on the page numbers in it.
        const int perKolom = regelsPerKolom(z);
        const auto kolommen = inhoudsKolommen(liedboekInhoud(liedjes, paginas, 0), perKolom);
        // Two columns a page, rounded up: 5 columns take 3 pages. With the cover as page 1 and the
        // contents from page 2, the songs then start on page 5.
        const int inhoudsPaginas = int((kolommen.size() + 1) / 2);
        const int eersteLiedpagina = 2 + inhoudsPaginas;
        // The same lines, now with the real page numbers; the column division made above still
        // fits them.
        const auto inhoud = liedboekInhoud(liedjes, paginas, eersteLiedpagina);
        if (!z.begin()) {
            qCWarning(lcSongs).noquote() << QStringLiteral("liedboek niet te maken: ") + pdfPad;
            return false;
        }
        tekenOmslag(z);
        // The painting order is the page order: cover, contents from page 2, then the songs on
        // pages of their own.
        tekenInhoud(z, inhoud, kolommen, 2);
        z.tekenPaginas(stukken, paginas, eersteLiedpagina, true);
        z.eind();
    }
    // QSaveFile replaces the target on commit(), so a failed write leaves an existing songbook as
    // it was.
    QSaveFile uit(pdfPad);
    if (!uit.open(QIODevice::WriteOnly) || uit.write(vastDatum(buffer.data())) < 0 ||
        !uit.commit()) {
        qCWarning(lcSongs).noquote() << QStringLiteral("liedboek niet te schrijven: ") + pdfPad +
                                            QStringLiteral(": ") + uit.errorString();
        return false;
    }
    return true;
}

// The song is found by address, so lied must be the very object the songbook's list points to; an
// equal copy is not found.
bool drukLied(QPagedPaintDevice& apparaat, const Luisterlied& lied) {
    for (const Boeklied& b : liedboekLiedjes()) {
        if (b.luisterlied != &lied)
            continue;
        Zetter z(apparaat);
        const Stuk stuk = z.maakStuk(b, boekbronnen());
        const Boekstuk stukplan[] = {planStuk(z, stuk, true)};
        const Paginaplan plan = planPaginas(stukplan, z.planhoogte(), z.mm(kTussenruimteMm));
        if (!z.begin()) {
            qCWarning(lcSongs).noquote() << QStringLiteral("afdrukken lukt niet: ") + b.titel();
            return false;
        }
        // The first page is already open after begin(), hence no new page, and numbering starts at
        // 1.
        z.tekenPaginas({stuk}, plan, 1, false);
        return z.eind();
    }
    // The song is not in the songbook: nothing has been painted and nothing is logged.
    return false;
}

} // namespace tralalino
