#include "shell/ui/Prent.h"

#include "shell/Logboek.h"

#include <QAccessibleWidget>
#include <QImageReader>
#include <QPainter>

namespace tralalino {

Prent::Prent(bool uitgerekt, QWidget* ouder) : QWidget(ouder), m_uitgerekt(uitgerekt) {}

bool Prent::laad(const QString& pad) {
    QImageReader lezer(pad);
    QImage beeld = lezer.read();
    if (beeld.isNull()) {
        qCWarning(lcShell).noquote()
            << QStringLiteral("afbeelding niet te lezen: %1 (%2)").arg(pad, lezer.errorString());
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
