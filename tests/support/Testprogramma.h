#pragma once

#include "app/AlleSchermen.h"
#include "base/Spoor.h"
#include "shell/Sessie.h"
#include "shell/ui/Berichten.h"
#include "shell/ui/KlikLabel.h"
#include "shell/ui/Scherm.h"
#include "shell/ui/Schermen.h"
#include "tests/support/OpnameSpeler.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDebug>
#include <QStringList>
#include <QTest>
#include <memory>

namespace tralalino {

// The whole program with recording players, for screen tests: every screen registered, the
// trace collected, message boxes answered by the test, the end of the program only noted.
struct Testprogramma {
    OpnameSpeler mp1{QStringLiteral("MediaPlayer1")};
    OpnameSpeler mp2{QStringLiteral("MediaPlayer2")};
    Omgeving omgeving{{}, mp1, mp2};
    std::unique_ptr<Schermen> schermen;
    QStringList spoor;
    bool beeindigd = false;
    QStringList berichten; // "title|text" of every message box, in order
    bool antwoord = true;  // the answer to yes/no questions

    Testprogramma() {
        installeerToegankelijkheid();
        registreerAlleSchermen();
        schermen = std::make_unique<Schermen>(omgeving);
        schermen->zetEinde([this] { beeindigd = true; });
        Spoor::luister([this](const QString& stap) { spoor << stap; });
        Berichten::antwoordVoorTest([this](const QString& tekst, const QString& titel) {
            berichten << titel + u'|' + tekst;
            return antwoord;
        });
    }
    ~Testprogramma() {
        Spoor::luister({});
        Berichten::antwoordVoorTest({});
        schermen.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Opens the start screen as the intro would, then stops both players as the start screen
    // does when it closes, so that a test starts from a known state: nothing playing, the
    // background music still loaded, the trace empty.
    Scherm* start() {
        Scherm* s = schermen->OpenScherm(QStringLiteral("frmStart"), false);
        mp1.stop();
        mp2.stop();
        spoor.clear();
        return s;
    }
    Scherm* open(const QString& soort) { return schermen->OpenScherm(soort); }
    Scherm* getoond() const { return schermen->getoond(); }
    Scherm* instantie(const QString& soort) const { return schermen->instantie(soort); }

    // A control of the shown screen by its name.
    template <typename T = QWidget> T* control(const QString& naam) const {
        return getoond() ? getoond()->findChild<T*>(naam) : nullptr;
    }
    // Clicks a button or clickable label of the shown screen, as a child would with the mouse.
    // False, with a warning that names the control, when there is no such control or it cannot
    // be used; callers write QVERIFY(p.klik(...)) so that the test stops there.
    [[nodiscard]] bool klik(const QString& naam) {
        QWidget* w = control(naam);
        if (!w || !w->isVisible() || !w->isEnabled()) {
            qWarning().noquote() << (w ? naam + QStringLiteral(" not usable")
                                       : QStringLiteral("no control ") + naam);
            return false;
        }
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }
    // The trace since the last call, without the steps that do not steer a move.
    QStringList stappen() {
        QStringList uit;
        for (const QString& s : std::as_const(spoor))
            if (!s.startsWith(QLatin1String("play ")) && !s.startsWith(QLatin1String("setFile ")))
                uit << s;
        spoor.clear();
        return uit;
    }
};

} // namespace tralalino
