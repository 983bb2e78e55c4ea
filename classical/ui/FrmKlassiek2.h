#pragma once

#include "classical/ui/KlassiekScherm.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tralalino {

class KlikLabel;

// The composer screen: the picture, name and two to five titles of one composer, read from his
// line of Data/Componist2.txt. A clicked title is the choice; "Beluisteren" hands it to the
// timeline.
class FrmKlassiek2 : public KlassiekScherm {
    Q_OBJECT
public:
    explicit FrmKlassiek2(Schermen& schermen);

    void Form_Load() override;

    QLabel* lblNaam;
    std::array<KlikLabel*, 5> lblGeluid{}; // lblGeluid1..lblGeluid5
    QLabel* lblKeuze2;
    QLabel* lblKeuze;
    QPushButton* cmdLuisteren;
    QPushButton* cmdEinde;
    // Hidden fields: the composition numbers behind the titles, and the one chosen last (this
    // screen's own, not the session's).
    std::array<QLineEdit*, 5> txtMuziek{};
    QLineEdit* txtComponist;

private:
    void LeesComponist2();
    void VerbergLeeg();
    void lblGeluid_Click(int i);
    void ToonKeuze();
};

} // namespace tralalino
