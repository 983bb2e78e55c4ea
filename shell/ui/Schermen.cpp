#include "shell/ui/Schermen.h"

#include "base/Logboek.h"
#include "base/Spoor.h"
#include "shell/ui/Scherm.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QStackedLayout>

namespace tralalino {

namespace {

QHash<QString, Schermen::Maker>& register_() {
    static QHash<QString, Schermen::Maker> r;
    return r;
}

// The one full-screen window. It has no window buttons, and a request of the window system
// to close it (a keyboard shortcut, say) is refused: "&Stoppen" is the only way out.
class Venster : public QWidget {
public:
    Venster() {
        setWindowFlag(Qt::FramelessWindowHint);
        QPalette p = palette();
        p.setColor(QPalette::Window, vb(Kleur::Achtergrond));
        setPalette(p);
        setAutoFillBackground(true);
    }

protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

} // namespace

Schermen::Schermen(Omgeving& omgeving) : m_omgeving(omgeving), m_venster(new Venster) {
    m_stapel = new QStackedLayout(m_venster);
    m_stapel->setContentsMargins(0, 0, 0, 0);
    // Shown between two screens only: never a glimpse of the desktop.
    auto* leeg = new QWidget;
    leeg->setObjectName(QStringLiteral("leeg"));
    m_stapel->addWidget(leeg);
}

Schermen::~Schermen() {
    for (Scherm* s : std::as_const(m_instanties))
        if (s->stijl() == Scherm::Stijl::Intro)
            delete s;
    m_instanties.clear();
    delete m_venster;
}

void Schermen::registreer(const QString& soort, Maker maker) {
    register_().insert(soort, std::move(maker));
}

bool Schermen::isGeregistreerd(const QString& soort) {
    return register_().contains(soort);
}

QStringList Schermen::soorten() {
    QStringList uit = register_().keys();
    uit.sort();
    return uit;
}

QWidget* Schermen::venster() const {
    return m_venster;
}

QSize Schermen::panelGrootte(const Scherm& panel) {
    const QScreen* beeldscherm = QGuiApplication::primaryScreen();
    if (!beeldscherm)
        return {};
    const QSize scherpte = beeldscherm->geometry().size();
    const QSize ontwerp = panel.ontwerpGrootte();
    const double schaal = std::min(scherpte.width() / (Ontwerp::Breedte / 15.0),
                                   scherpte.height() / (Ontwerp::Hoogte / 15.0));
    return {int(ontwerp.width() / 15.0 * schaal), int(ontwerp.height() / 15.0 * schaal)};
}

Scherm* Schermen::OpenScherm(const QString& soort, bool inEenform) {
    const auto maker = register_().constFind(soort);
    if (maker == register_().constEnd()) {
        qCWarning(lcShell).noquote() << QStringLiteral("onbekend scherm ") + soort;
        return nullptr;
    }
    // At most one instance of a kind: a hidden one is dropped without a trace.
    if (Scherm* oud = m_instanties.take(soort)) {
        if (oud == m_getoond) {
            m_stapel->setCurrentIndex(0);
            m_getoond = nullptr;
        }
        m_stapel->removeWidget(oud);
        oud->hide();
        oud->deleteLater();
    }
    Spoor::schrijf(QStringLiteral("open ") + soort);
    Scherm* nieuw = (*maker)(*this);
    m_instanties.insert(soort, nieuw);
    if (inEenform)
        m_omgeving.sessie.zetEenform(soort);
    nieuw->Form_Load();
    // The panel, made at its size, is not resized at its show: what its load step placed is
    // placed here, and fitted once the panel is on the screen.
    if (nieuw->stijl() == Scherm::Stijl::Intro)
        nieuw->herschik();
    toonInVenster(nieuw);
    return nieuw;
}

void Schermen::ToonScherm(Scherm* scherm, bool inEenform) {
    if (!scherm)
        return;
    Spoor::schrijf(QStringLiteral("show ") + scherm->soort());
    if (inEenform)
        m_omgeving.sessie.zetEenform(scherm->soort());
    toonInVenster(scherm);
}

void Schermen::toonInVenster(Scherm* scherm) {
    if (scherm->stijl() == Scherm::Stijl::Intro) {
        // A fixed panel in the middle of the screen, without title bar or taskbar entry.
        scherm->setParent(nullptr);
        scherm->setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
        const QRect scherpte = QGuiApplication::primaryScreen()->geometry();
        const QSize grootte = panelGrootte(*scherm);
        scherm->resize(grootte);
        scherm->move(scherpte.center() - QPoint(grootte.width() / 2, grootte.height() / 2));
        scherm->show();
        // The window is asked for at the show; what needs fonts and the logo comes after it,
        // before the panel's first paint.
        scherm->maakAf();
        m_getoond = scherm;
        return;
    }
    if (m_stapel->indexOf(scherm) < 0)
        m_stapel->addWidget(scherm);
    m_stapel->setCurrentWidget(scherm);
    m_venster->setWindowTitle(scherm->titel());
    if (!m_venster->isVisible())
        m_venster->showFullScreen();
    m_getoond = scherm;
}

void Schermen::sluit(Scherm* scherm) {
    if (!scherm)
        return;
    Spoor::schrijf(QStringLiteral("close ") + scherm->soort());
    scherm->Form_Unload();
    if (m_instanties.value(scherm->soort()) == scherm)
        m_instanties.remove(scherm->soort());
    if (m_getoond == scherm) {
        m_stapel->setCurrentIndex(0);
        m_getoond = nullptr;
    }
    m_stapel->removeWidget(scherm);
    scherm->hide();
    // The handler that closes its own screen still runs on it: delete later.
    scherm->deleteLater();
}

void Schermen::verberg(Scherm* scherm) {
    if (!scherm)
        return;
    Spoor::schrijf(QStringLiteral("hide ") + scherm->soort());
    if (m_getoond == scherm) {
        if (scherm->stijl() == Scherm::Stijl::Intro)
            scherm->hide();
        else
            m_stapel->setCurrentIndex(0);
        m_getoond = nullptr;
    }
}

Scherm* Schermen::instantie(const QString& soort) const {
    return m_instanties.value(soort);
}

void Schermen::start() {
    OpenScherm(QStringLiteral("frmIntro"), false);
}

void Schermen::beeindig() {
    if (m_einde)
        m_einde();
    else // exit, not quit: quit asks the windows to close, and this one refuses
        QCoreApplication::exit(0);
}

} // namespace tralalino
