#pragma once

#include "search/Zoeklijst.h"
#include "shell/ui/Scherm.h"

#include <span>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tralalino {

class Prent;
class ZoekCombo;

// The two search screens, the song search (frmLijst1) and the classical search (frmLijst2):
// a search line above the titles of a data file and, for a chosen title, a result panel
// that names where to find it.
class FrmZoek : public Scherm {
    Q_OBJECT
public:
    struct Tekst {
        const char* naam;
        const char* tekst;
        QRect plaats;
        unsigned kleur;
    };
    // A box of the result panel that shows one field of the chosen line.
    struct Vak {
        const char* naam;
        int veld; // position in the line, from 1
        QRect plaats;
        unsigned kleur;
        bool jaNeen; // coloured by "ja" / "neen"
    };
    struct Ontwerp {
        const char* soort;
        const char* bestand; // in Data
        int velden;          // fields every line needs
        Tekst kop;           // lblBoom
        Tekst aanwijzing;    // Label3
        QRect combo;
        std::span<const Tekst> paneelTeksten;
        std::span<const Vak> paneelVakken;
        std::span<const Tekst> vasteTeksten; // always shown
        QRect verder;
        QRect mannequin;
        QRect boeken;
        bool boekenWijken; // the books give way to the panel too
        bool klassiekKnop; // "&ZOEKEN" to the classical search
        int helpBreedte;
        const char* helpCode;
        int lijstVeld;          // the field with the list number (0: none)
        const char* verderDoel; // nullptr: the list screen with that number
    };
    static const Ontwerp Liedjes;  // frmLijst1
    static const Ontwerp Klassiek; // frmLijst2

    FrmZoek(Schermen& schermen, const Ontwerp& ontwerp);

    void Form_Load() override;

    ZoekCombo* cboZoek;
    QPushButton* cmdZoek;
    QPushButton* cmdZoek2 = nullptr;
    QPushButton* cmdHelp;
    QPushButton* cmdMediaPlayer;
    QPushButton* cmdEinde;
    Prent* Image1;
    Prent* Image2;
    QString txtLijst; // the chosen song's list number

private:
    void cboZoek_Change();
    void cboZoek_Click(int index);
    void KleurJaNeen();
    void cmdZoek_Click();
    void toonPaneel(bool tonen);
    QLineEdit* vak(const char* naam) const;

    const Ontwerp& m_ontwerp;
    Zoeklijst m_lijst;
    std::vector<QWidget*> m_paneel;
};

} // namespace tralalino
