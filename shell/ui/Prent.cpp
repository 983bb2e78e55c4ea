#include "shell/ui/Prent.h"

#include "base/Leesbestand.h"
#include "base/Logboek.h"
#include "shell/ui/Scherm.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <cmath>
#include <future>
#include <map>
#include <numbers>
#include <utility>

namespace tralalino {

namespace {
// A file cut short decodes in part, the rest black, and the decoder says nothing. A whole file
// ends with its format's closing mark; a picture without it is shown as no picture at all.
bool heel(QFile& bestand, const QByteArray& formaat) {
    static const std::pair<QByteArray, QByteArray> slotstukken[] = {
        {"gif", QByteArray("\x3B", 1)},
        {"png", QByteArray("IEND\xAE\x42\x60\x82", 8)},
        {"jpeg", QByteArray("\xFF\xD9", 2)},
    };
    for (const auto& [soort, slot] : slotstukken) {
        if (formaat != soort)
            continue;
        return bestand.size() >= slot.size() && bestand.seek(bestand.size() - slot.size()) &&
               bestand.read(slot.size()) == slot;
    }
    return true; // other formats: the decoder's word
}

struct Gelezen {
    QImage beeld;
    QString fout; // why not, when it could not be read
};

// Any thread: reads and decodes, and says nothing.
Gelezen lees(const QString& pad) {
    QFile bestand(pad);
    Gelezen uit{{}, openOmTeLezen(bestand)};
    if (uit.fout.isEmpty()) {
        QImageReader lezer(&bestand);
        const QByteArray formaat = lezer.format(); // before the read, which may forget it
        uit.beeld = lezer.read();
        if (uit.beeld.isNull())
            uit.fout = lezer.errorString();
        else if (!heel(bestand, formaat))
            uit.fout = QStringLiteral("het bestand is afgebroken");
    }
    return uit;
}

// The files being read ahead, by path (used on the user interface's thread only).
std::map<QString, std::future<Gelezen>>& vooruit() {
    static std::map<QString, std::future<Gelezen>> lezingen;
    return lezingen;
}
} // namespace

Prent::Prent(bool uitgerekt, QWidget* ouder) : QWidget(ouder), m_uitgerekt(uitgerekt) {}

void Prent::leesVooruit(const QString& pad) {
    if (!vooruit().contains(pad))
        vooruit().emplace(pad, std::async(std::launch::async, lees, pad));
}

bool Prent::laad(const QString& pad) {
    auto vooraf = vooruit().extract(pad);
    const Gelezen gelezen = vooraf ? vooraf.mapped().get() : lees(pad);
    if (!gelezen.fout.isEmpty()) {
        qCWarning(lcShell).noquote()
            << QStringLiteral("afbeelding niet te lezen: %1 (%2)").arg(pad, gelezen.fout);
        m_beeld = QImage();
        update();
        return false;
    }
    zetBeeld(gelezen.beeld);
    return true;
}

void Prent::zetBeeld(const QImage& beeld) {
    m_beeld = beeld;
    m_silhouet = QImage();
    update();
}

void Prent::zetHalo(bool aan) {
    m_halo = aan;
    update();
}

double Prent::haloBreedte(double schaal) {
    return std::max(2.0, 2.0 * schaal);
}

QSize Prent::eigenGrootte(double schaal) const {
    if (m_beeld.isNull())
        return {};
    return (QSizeF(m_beeld.size()) * schaal / PixelsPerOntwerpPixel).toSize();
}

void Prent::paintEvent(QPaintEvent*) {
    if (m_beeld.isNull())
        return; // an empty box in the screen's own colour
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!m_halo) {
        p.drawImage(rect(), m_beeld);
        return;
    }
    const double straal = haloBreedte(Scherm::schaalBij(this));
    const int rand = int(std::ceil(straal));
    const QRect doel = rect().adjusted(rand, rand, -rand, -rand);
    if (doel.isEmpty())
        return;
    const QColor kleur =
        parentWidget() ? parentWidget()->palette().color(QPalette::Window) : QColor(Qt::white);
    if (m_silhouet.size() != doel.size() || m_silhouetKleur != kleur) {
        // The picture's shape from its transparency, filled with the ring's colour.
        m_silhouet = m_beeld.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                         .scaled(doel.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        QPainter kleuren(&m_silhouet);
        kleuren.setCompositionMode(QPainter::CompositionMode_SourceIn);
        kleuren.fillRect(m_silhouet.rect(), kleur);
        m_silhouetKleur = kleur;
    }
    // A ring of copies, as around the titles.
    constexpr int Kopieen = 16;
    for (int i = 0; i < Kopieen; ++i) {
        const double hoek = 2 * std::numbers::pi * i / Kopieen;
        p.drawImage(
            QPointF(doel.left() + straal * std::cos(hoek), doel.top() + straal * std::sin(hoek)),
            m_silhouet);
    }
    p.drawImage(doel, m_beeld);
}

namespace {

class PrentToegang : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit PrentToegang(Prent* prent) : QAccessibleWidget(prent, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ImageInterface)
            return static_cast<QAccessibleImageInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QString imageDescription() const override { return widget()->accessibleName(); }
    QSize imageSize() const override { return widget()->size(); }
    QPoint imagePosition() const override { return rect().topLeft(); }
};

} // namespace

QAccessibleInterface* prentToegang(const QString&, QObject* object) {
    if (auto* prent = qobject_cast<Prent*>(object))
        return new PrentToegang(prent);
    return nullptr;
}

} // namespace tralalino
