#pragma once

#include "shell/Sessie.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

class QStackedLayout;
class QWidget;

namespace tralalino {

class Scherm;

// The screen engine: at most one instance of each screen kind, one screen shown at a time.
// All screens but the start-up panel live in one full-screen window, so a move never shows
// the desktop between two screens.
class Schermen : public QObject {
    Q_OBJECT
public:
    using Maker = std::function<Scherm*(Schermen&)>;

    explicit Schermen(Omgeving& omgeving);
    ~Schermen() override;

    // Screen kinds are registered once, by name, before the first move.
    static void registreer(const QString& soort, Maker maker);
    static bool isGeregistreerd(const QString& soort);
    // Every registered kind, sorted.
    static QStringList soorten();

    Omgeving& omgeving() { return m_omgeving; }
    QWidget* venster() const;
    // The start-up panel's size: its design scaled to the primary screen. Invalid without a
    // screen.
    static QSize panelGrootte(const Scherm& panel);

    // OpenScherm up to the show: a hidden instance of the kind is discarded, a fresh one is
    // made and recorded in Eenform (unless told not to), its load step runs, it is shown.
    // The caller then closes or hides the screen it leaves.
    Scherm* OpenScherm(const QString& soort, bool inEenform = true);
    // ToonScherm: a hidden screen is shown again exactly as it was left, no load step.
    void ToonScherm(Scherm* scherm, bool inEenform = false);
    void sluit(Scherm* scherm);
    void verberg(Scherm* scherm);

    // The loaded instance of a kind, shown or hidden; null when not loaded.
    Scherm* instantie(const QString& soort) const;
    Scherm* getoond() const { return m_getoond; }

    // The program's start and end. The end defaults to leaving the event loop.
    void start();
    void beeindig();
    void zetEinde(std::function<void()> einde) { m_einde = std::move(einde); }

private:
    void toonInVenster(Scherm* scherm);

    Omgeving& m_omgeving;
    QWidget* m_venster;
    QStackedLayout* m_stapel;
    QHash<QString, Scherm*> m_instanties;
    Scherm* m_getoond = nullptr;
    std::function<void()> m_einde;
};

} // namespace tralalino
