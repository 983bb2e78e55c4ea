#pragma once

#include "shell/ui/Scherm.h"

#include <array>
#include <span>

class QPushButton;

namespace tralalino {

class Titellabel;
class Tempobediening;
class Prent;
struct Liedjeslijst;

// The eleven song list screens: ten clickable titles and a large picture. A title opens the
// list's listening screen or plays its tune at once with a marker beside it.
class Lijstscherm : public Scherm {
    Q_OBJECT
public:
    // What the exit button does, in the order it does it.
    enum class Stap { Niets, StopLied, Open, Sluit, MuziekAanUit };
    enum class KnopLinks { Geen, MuziekKnop, InfoKnop };

    // A row of songs/lijsten.tabel, written into the program by songs/maakliedjes.py.
    struct Ontwerp {
        const char* soort;
        const Liedjeslijst* lijst;    // its catalogue facts and songs
        std::array<int, 10> rijen;    // the label number in each row, top to bottom
        std::array<int, 10> breedtes; // lbl01..lbl10
        QRect zing;                   // imgZing
        const char* omschrijving;     // what imgZing shows, for screen readers
        KnopLinks knopLinks;
        bool sintkleuren;            // the Sinterklaas colours of lbl08..lbl10
        std::array<Stap, 4> uitgang; // the exit button's steps, padded with Niets
        bool luisterenStoptLied;     // opening the listening screen also stops MediaPlayer2
        bool spelenStoptMuziek;      // a direct-play title also stops the background music
        const char* merkPrent;       // stored picture of the markers; nullptr: no markers
        QSize merkGrootte;
        std::array<QPoint, 10> merkPlaatsen; // img01..img10; unused for listening songs
    };
    static const Ontwerp* ontwerp(const QString& soort);
    static std::span<const Ontwerp> ontwerpen();

    Lijstscherm(Schermen& schermen, const Ontwerp& ontwerp);

    void Form_Load() override;

    Prent* imgZing;
    std::array<Titellabel*, 10> lbl{}; // lbl01..lbl10 at index 0..9
    std::array<Prent*, 10> img{};      // markers, null for listening songs
    QPushButton* cmdMediaPlayer = nullptr;
    QPushButton* cmdInfo = nullptr;
    QPushButton* cmdEinde;
    Tempobediening* tempo = nullptr; // "-" and "+" on lists with direct-play songs

    // The own txtLied: the number of the direct-play song clicked last, "" before any.
    const QString& gekozenLied() const { return txtLied; }

private:
    void lbl_Click(int nummer);
    void cmdEinde_Click();
    void OpenLuisterscherm();
    void SpeelLiedje();
    void VerbergMerktekens();

    const Ontwerp& m_ontwerp;
    const Liedjeslijst& m_lijst;
    QString txtLied; // the own field, not the session's: the direct-play song clicked last
};

} // namespace tralalino
