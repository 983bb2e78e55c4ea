#include "shell/ui/Prent.h"

#include "shell/Leesbestand.h"
#include "shell/Logboek.h"

#include <QFile>
#include <QAccessibleWidget>
#include <QImageReader>
#include <QPainter>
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
} // namespace

Prent::Prent(bool uitgerekt, QWidget* ouder) : QWidget(ouder), m_uitgerekt(uitgerekt) {}

bool Prent::laad(const QString& pad) {
    QFile bestand(pad);
    QString fout = openOmTeLezen(bestand);
    QImage beeld;
    if (fout.isEmpty()) {
        QImageReader lezer(&bestand);
        const QByteArray formaat = lezer.format(); // before the read, which may forget it
        beeld = lezer.read();
        if (beeld.isNull())
            fout = lezer.errorString();
        else if (!heel(bestand, formaat))
            fout = QStringLiteral("het bestand is afgebroken");
    }
    if (!fout.isEmpty()) {
        qCWarning(lcShell).noquote()
            << QStringLiteral("afbeelding niet te lezen: %1 (%2)").arg(pad, fout);
        m_beeld = QImage();
        update();
        return false;
    }
    zetBeeld(beeld);
    return true;
}

void Prent::zetBeeld(const QImage& beeld) {
    m_beeld = beeld;
    update();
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
    if (m_uitgerekt)
        p.drawImage(rect(), m_beeld);
    else
        p.drawImage(QRect(QPoint(0, 0), size()), m_beeld);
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
