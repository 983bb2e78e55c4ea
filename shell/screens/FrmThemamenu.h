#pragma once

#include "shell/ui/Scherm.h"

class QPushButton;

namespace tralalino {

class Prent;

// The two theme menus, "Sint en kerst" (frmMenu2) and "feest en spel" (frmMenu3): two song
// lists side by side, each with a large picture.
class FrmThemamenu : public Scherm {
    Q_OBJECT
public:
    struct Keuze {
        const char* knop; // Command2 (left) or Command1 (right)
        const char* tekst;
        QRect plaats;
        const char* prent; // its picture in Beeld3
        QRect prentPlaats;
        const char* omschrijving;
        const char* doel; // the song list it opens
        bool stoptMuziek; // the background music stops before the list opens
    };
    struct Ontwerp {
        const char* soort;
        Keuze links;
        Keuze rechts;
        const char* infoCode;
    };
    static const Ontwerp Sintkerst; // frmMenu2
    static const Ontwerp Feestspel; // frmMenu3

    FrmThemamenu(Schermen& schermen, const Ontwerp& ontwerp);

    void Form_Load() override;

    Prent* img01;
    Prent* img02;
    QPushButton* Command2;
    QPushButton* Command1;
    QPushButton* cmdMediaPlayer;
    QPushButton* cmdInfo;
    QPushButton* cmdEinde;

private:
    QPushButton* keuzeknop(const Keuze& keuze);
    const Ontwerp& m_ontwerp;
};

} // namespace tralalino
