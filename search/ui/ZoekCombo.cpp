#include "search/ui/ZoekCombo.h"

#include "search/Zoeklijst.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>

namespace tralalino {

ZoekCombo::ZoekCombo(QWidget* ouder)
    : QWidget(ouder), m_regel(new QLineEdit(this)), m_lijst(new QListWidget(this)) {
    m_regel->setObjectName(QStringLiteral("zoekregel"));
    m_regel->setAccessibleName(QStringLiteral("Beginletters"));
    m_lijst->setObjectName(QStringLiteral("titels"));
    m_lijst->setAccessibleName(QStringLiteral("Titels"));
    m_lijst->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lijst->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Long titles are shown whole, over more lines.
    m_lijst->setWordWrap(true);
    m_lijst->setTextElideMode(Qt::ElideNone);
    m_lijst->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFocusProxy(m_regel);

    // textEdited comes from the child's typing only, never from choosing a title.
    connect(m_regel, &QLineEdit::textEdited, this, [this] {
        zoek();
        emit veranderd();
    });
    connect(m_lijst, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { kies(m_lijst->row(item)); });
    m_regel->installEventFilter(this);
    m_lijst->installEventFilter(this);
}

void ZoekCombo::zetTitels(const QStringList& titels) {
    const QSignalBlocker stil(m_lijst);
    m_lijst->clear();
    m_lijst->addItems(titels);
    m_lijst->setCurrentRow(-1);
    hoogtes();
}

QString ZoekCombo::tekst() const {
    return m_regel->text();
}

void ZoekCombo::maakLeeg() {
    m_regel->clear();
    zoek();
    emit veranderd();
}

void ZoekCombo::kies(int index) {
    if (index < 0 || index >= m_lijst->count())
        return;
    {
        const QSignalBlocker stil(m_lijst);
        m_lijst->setCurrentRow(index);
    }
    // The whole title is selected with the cursor at its start: a long one shows its beginning,
    // and the next letter typed begins a new search.
    m_regel->setText(m_lijst->item(index)->text());
    selecteerRegel();
    emit gekozen(index);
}

void ZoekCombo::selecteerRegel() {
    m_regel->setSelection(int(m_regel->text().size()), -int(m_regel->text().size()));
}

int ZoekCombo::bovenste() const {
    const QListWidgetItem* item = m_lijst->itemAt(2, 2);
    return item ? m_lijst->row(item) : -1;
}

int ZoekCombo::geselecteerd() const {
    const auto items = m_lijst->selectedItems();
    return items.isEmpty() ? -1 : m_lijst->row(items.first());
}

void ZoekCombo::zoek() {
    QStringList titels;
    for (int i = 0; i < m_lijst->count(); ++i)
        titels << m_lijst->item(i)->text();
    const int index = eersteMetBegin(titels, m_regel->text());
    const QSignalBlocker stil(m_lijst);
    if (index < 0) {
        m_lijst->setCurrentRow(-1);
        m_lijst->clearSelection();
        m_lijst->scrollToTop();
        return;
    }
    m_lijst->setCurrentRow(index);
    m_lijst->scrollToItem(m_lijst->item(index), QAbstractItemView::PositionAtTop);
}

void ZoekCombo::beweeg(int stappen) {
    if (m_lijst->count() == 0)
        return;
    const int huidig = m_lijst->currentRow();
    const int van = huidig < 0 ? (stappen > 0 ? -1 : m_lijst->count()) : huidig;
    kies(std::clamp(van + stappen, 0, m_lijst->count() - 1));
    m_lijst->scrollToItem(m_lijst->currentItem());
}

bool ZoekCombo::eventFilter(QObject* object, QEvent* event) {
    // The line keeps its text when it loses the focus, but not its selection. Whenever it gets
    // the focus back other than by a click (Tab, a return from the help screen) the whole line
    // is selected again, so the first letter typed starts a new search. A click places the
    // cursor where it points.
    if (object == m_regel && event->type() == QEvent::FocusIn &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
        selecteerRegel();
    if (event->type() == QEvent::KeyPress && (object == m_regel || object == m_lijst)) {
        const int pagina = std::max(
            1, m_lijst->viewport()->height() / std::max(1, m_lijst->sizeHintForRow(0)) - 1);
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
            beweeg(-1);
            return true;
        case Qt::Key_Down:
            beweeg(1);
            return true;
        case Qt::Key_PageUp:
            beweeg(-pagina);
            return true;
        case Qt::Key_PageDown:
            beweeg(pagina);
            return true;
        case Qt::Key_Escape:
            maakLeeg();
            m_regel->setFocus();
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(object, event);
}

void ZoekCombo::resizeEvent(QResizeEvent*) {
    schik();
}

void ZoekCombo::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        schik();
}

void ZoekCombo::schik() {
    const int hoogte = fontMetrics().height() + 8;
    m_regel->setGeometry(0, 0, width(), hoogte);
    m_lijst->setGeometry(0, hoogte, width(), height() - hoogte);
    hoogtes();
}

// Each title as high as its lines at the list's width.
void ZoekCombo::hoogtes() {
    const int marge =
        2 * m_lijst->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_lijst) + 4;
    // The list's own width: its viewport may not have followed a resize yet.
    const int breedte = std::max(1, m_lijst->width() - 2 * m_lijst->frameWidth() -
                                        m_lijst->verticalScrollBar()->sizeHint().width() - marge);
    const QFontMetrics fm(m_lijst->font());
    for (int i = 0; i < m_lijst->count(); ++i) {
        QListWidgetItem* item = m_lijst->item(i);
        const QRect nodig =
            fm.boundingRect(QRect(0, 0, breedte, 1 << 20), Qt::TextWordWrap, item->text());
        item->setSizeHint(QSize(breedte + marge, nodig.height() + 4));
    }
}

} // namespace tralalino
