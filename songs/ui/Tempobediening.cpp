#include "songs/ui/Tempobediening.h"

#include "shell/ui/Scherm.h"
#include "songs/Oefentempo.h"
#include "sound/MediaSpeler.h"

#include <QEvent>
#include <QLabel>
#include <QShortcut>

namespace tralalino {

Tempobediening::Tempobediening(Scherm& scherm, QLabel* notitie)
    : QObject(&scherm), m_scherm(scherm), m_notitie(notitie) {
    m_notitie->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_notitie->hide();
    // Only while this screen is shown: the hidden ones keep their keys to themselves.
    // "+" comes with shift on most keyboards, and some key maps report the shift with it. One
    // press that matches two of these keys is "ambiguous" to Qt, and still one press here.
    auto* trager = new QShortcut(&scherm);
    trager->setKeys({QKeySequence(Qt::Key_Minus)});
    auto* vlugger = new QShortcut(&scherm);
    vlugger->setKeys({QKeySequence(Qt::Key_Plus), QKeySequence(Qt::ShiftModifier | Qt::Key_Plus),
                      QKeySequence(Qt::Key_Equal)});
    for (auto signaal : {&QShortcut::activated, &QShortcut::activatedAmbiguously}) {
        connect(trager, signaal, this, &Tempobediening::langzamer);
        connect(vlugger, signaal, this, &Tempobediening::sneller);
    }
    scherm.installEventFilter(this);
}

void Tempobediening::langzamer() {
    zet(Oefentempo::langzamer(m_scherm.MediaPlayer2().tempo()));
}

void Tempobediening::sneller() {
    zet(Oefentempo::sneller(m_scherm.MediaPlayer2().tempo()));
}

void Tempobediening::zet(int tempo) {
    m_scherm.MediaPlayer2().zetTempo(tempo);
    toon();
}

void Tempobediening::toon() {
    const int tempo = m_scherm.MediaPlayer2().tempo();
    m_notitie->setText(QStringLiteral("tempo %1 %").arg(tempo));
    m_notitie->setAccessibleName(m_notitie->text());
    m_notitie->setVisible(tempo != Oefentempo::Stappen.front());
}

bool Tempobediening::eventFilter(QObject* object, QEvent* event) {
    // A screen that is left (closed, or hidden for another) takes its tempo with it; one that
    // is shown again shows the player's. A screen destroyed while shown hides in QWidget's
    // destructor, when it is no Scherm any more and has no players to ask.
    if (object == &m_scherm && qobject_cast<Scherm*>(object) && !event->spontaneous()) {
        if (event->type() == QEvent::Hide)
            zet(Oefentempo::Stappen.front());
        else if (event->type() == QEvent::Show)
            toon();
    }
    return QObject::eventFilter(object, event);
}

} // namespace tralalino
