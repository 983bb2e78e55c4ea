#include "shell/ui/Berichten.h"

#include "shell/ui/Berichtstijl.h"

#include <QMessageBox>
#include <QPointer>
#include <optional>

namespace tralalino::Berichten {

namespace {
Antwoorder& antwoorder() {
    static Antwoorder a;
    return a;
}

// Every box is made and run here. It lives on the heap as a child of its screen, so that
// closing the screen inside the box's event loop deletes it once, ends that loop, and leaves
// the pointers below empty: no answer.
std::optional<QMessageBox::StandardButton> toon(QWidget* ouder, const QString& tekst,
                                                const QString& titel,
                                                QMessageBox::StandardButtons knoppen) {
    const QPointer<QWidget> scherm(ouder);
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::NoIcon, titel, tekst, knoppen, ouder);
    box->setDefaultButton(knoppen & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
    maakLeesbaar(*box, ouder);
    const int antwoord = box->exec();
    if (!box || (ouder && !scherm))
        return std::nullopt;
    delete box.data();
    return QMessageBox::StandardButton(antwoord);
}
} // namespace

void antwoordVoorTest(Antwoorder nieuw) {
    antwoorder() = std::move(nieuw);
}

bool vraagJaNee(QWidget* ouder, const QString& tekst, const QString& titel) {
    if (antwoorder())
        return antwoorder()(tekst, titel);
    return toon(ouder, tekst, titel, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool meld(QWidget* ouder, const QString& tekst, const QString& titel) {
    if (antwoorder()) {
        antwoorder()(tekst, titel);
        return true;
    }
    return toon(ouder, tekst, titel, QMessageBox::Ok).has_value();
}

} // namespace tralalino::Berichten
