#include "shell/ui/Berichten.h"

#include "shell/ui/Berichtstijl.h"

#include <QMessageBox>

namespace tralalino::Berichten {

namespace {
Antwoorder& antwoorder() {
    static Antwoorder a;
    return a;
}
} // namespace

void antwoordVoorTest(Antwoorder nieuw) {
    antwoorder() = std::move(nieuw);
}

bool vraagJaNee(QWidget* ouder, const QString& tekst, const QString& titel) {
    if (antwoorder())
        return antwoorder()(tekst, titel);
    QMessageBox box(QMessageBox::NoIcon, titel, tekst, QMessageBox::Yes | QMessageBox::No, ouder);
    box.setDefaultButton(QMessageBox::Yes);
    maakLeesbaar(box, ouder);
    return box.exec() == QMessageBox::Yes;
}

void meld(QWidget* ouder, const QString& tekst, const QString& titel) {
    if (antwoorder()) {
        antwoorder()(tekst, titel);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, titel, tekst, QMessageBox::Ok, ouder);
    maakLeesbaar(box, ouder);
    box.exec();
}

} // namespace tralalino::Berichten
