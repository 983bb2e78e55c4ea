#pragma once

#include "classical/ui/KlassiekScherm.h"

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tralalino {

// The timeline: a century bar and the prompt to press "Tonen", which plays the composition
// chosen before (session field txtComponist), lights up its century and shows the composer's
// picture, name, the title and his biography.
class FrmKlassiek1 : public KlassiekScherm {
    Q_OBJECT
public:
    explicit FrmKlassiek1(Schermen& schermen);

    // The colour with which the bar marks a century, &H00BBGGRR&.
    static constexpr unsigned Wit = Kleur::Wit;
    static constexpr unsigned kleurVan16 = Kleur::Eeuw16;
    static constexpr unsigned kleurVan17 = Kleur::Eeuw17;

    // lbl16..lbl20 and lbl21 ("NU").
    std::array<QLabel*, 6> lblEeuwen{};
    QLabel* lblNaam;
    QLabel* lblGeluid2;
    QLabel* lblGeluid;
    QPlainTextEdit* txtInfo;
    QLabel* lblTonen;
    QPushButton* cmdTonen;
    QPushButton* cmdMediaPlayer;
    QPushButton* cmdEinde;

    // The background of a century label as it is now, &H00BBGGRR&.
    unsigned achtergrondVan(const QLabel* eeuwlabel) const;
    // The century read with the composition, as the data file gives it.
    const QString& eeuw() const { return lblEeuw; }

private:
    void cmdTonen_Click();
    void LeesComponist(const QString& nummer);
    // False when the composition's sound file is not there (it is handed to the player anyway).
    bool KiesMuziek(const QString& nummer);
    void KleurEeuw();
    void ToonLevensloop(const QString& nummer, bool metMuziek);
    void kleur(QLabel* eeuwlabel, unsigned kleur);

    QString lblEeuw; // never shown: only KleurEeuw reads it
};

} // namespace tralalino
