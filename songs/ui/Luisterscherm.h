#pragma once

#include "shell/ui/Scherm.h"
#include "songs/Meezingen.h"

#include <optional>
#include <span>
#include <vector>

class QLabel;
class QPushButton;
class QTextEdit;
class QTimer;

namespace tralalino {

class Prent;
class Tempobediening;
struct Geluidsbestand;
struct Luisterlied;

// The six listening screens: a song's title, picture and lyrics (or its sheet music), and up
// to three ways to hear it.
class Luisterscherm : public Scherm {
    Q_OBJECT
public:
    // A row of songs/lijsten.tabel, written into the program by songs/maakliedjes.py, with
    // its songs' count and picture box from songs/liedjes.tabel. A button's top in twips (left
    // 360); 0 when the screen has no such button.
    struct Ontwerp {
        const char* soort;
        const char* lijst;  // the list screen it serves and returns to
        int aantal;         // songs 1..aantal of that list
        int kort;           // cmdKort "luisteren gewoon"
        int lang;           // cmdLang "luisteren extra"
        int zang;           // cmdZang "het lied gezongen"
        int noten;          // cmdNoten and cmdTekst; 0 also means no sheet music at all
        bool kortLangDicht; // cmdKort and cmdLang hidden and disabled before the load steps
        int label2;         // top of Label2
        QSize prentvak;     // imgPrent's size
        bool zetKnoppen;    // whether the load runs ZetKnoppen
    };
    static const Ontwerp* ontwerp(const QString& soort);
    static std::span<const Ontwerp> ontwerpen();

    Luisterscherm(Schermen& schermen, const Ontwerp& ontwerp);

    void Form_Load() override;

    // Singing along: while a version of the song plays, the line being sung is lit in the
    // lyrics with its syllable marked, the lyrics box scrolls ahead, and a light marker follows
    // the bar on the sheet music. A timer calls this while such a play goes on; it follows the
    // foreground player's position in the song.
    void volgSpeler();
    // What the screen shows at a moment of the song being followed.
    void volgOp(double seconden);
    // The line lit now (from 0), if any.
    std::optional<int> verlichteRegel() const;
    // The syllable marked now: its line and its characters in that line.
    struct Merk {
        int regel = 0;
        int van = 0;
        int tot = 0;
        bool operator==(const Merk&) const = default;
    };
    std::optional<Merk> gemerkteLettergreep() const;
    // Ctrl+P: the system's print dialog for the song's pages, laid out as in the songbook.
    void drukAf();

    QLabel* lblTitel;
    Prent* imgPrent;
    QLabel* Label2;
    QPushButton* cmdKort = nullptr;
    QPushButton* cmdLang = nullptr;
    QPushButton* cmdZang = nullptr;
    QPushButton* cmdNoten = nullptr;
    QPushButton* cmdTekst = nullptr;
    QTextEdit* txtTekst; // scrolls by pixels, so that it can glide along with the song
    Prent* imgNoten = nullptr;
    QPushButton* cmdEinde;
    QWidget* maatMerk = nullptr; // over imgNoten: the bar being played
    Tempobediening* tempo;       // "-" and "+": the practice tempo

private:
    void VulTekst();
    void ToonTitel();
    void ToonPrent();
    void LaadNotenblad();
    void ZetKnoppen();
    void speel(std::optional<Geluidsbestand> (Luisterlied::*bestand)() const);
    void cmdNoten_Click();
    void cmdTekst_Click();
    void cmdEinde_Click();
    // The song whose number is in the own txtLied; null when it matches none.
    const Luisterlied* lied() const;

    void toonRegel(std::optional<int> regel, std::optional<Meezingen::Lettergreep> greep);
    void toonMaat(std::optional<QRect> maat);
    void schuif(double seconden);

    const Ontwerp& m_ontwerp;
    QString txtLied;          // the song number, copied from the session at load
    std::vector<QString> txt; // txt01..: the lyrics of the screen's songs 1..aantal
    std::optional<Meezingen> m_meezingen;
    QTimer* m_volger;
};

} // namespace tralalino
