#pragma once

#include "shell/ui/Scherm.h"

#include <array>

class QPlainTextEdit;
class QPushButton;

namespace tralalino {

// The information screen (frmInfo) and the search help (frmHelp): a text stored with the
// program and one button that brings back the screen that opened it, exactly as it was left.
class FrmTekstscherm : public Scherm {
    Q_OBJECT
public:
    struct Terugweg {
        const char* code;
        const char* scherm;
    };
    struct Ontwerp {
        const char* soort;
        const char* titel;
        const char* tekst; // resource
        QRect tekstPlaats;
        bool alleenLezen;
        bool schuifbalk;
        QRect knopPlaats;
        Sessie::Veld codeVeld;              // which session field names the opener
        std::array<Terugweg, 5> terugwegen; // unused places stay empty
    };
    static const Ontwerp Info;
    static const Ontwerp Help;

    FrmTekstscherm(Schermen& schermen, const Ontwerp& ontwerp);

    QPlainTextEdit* Text1;
    QPushButton* cmdEinde;

private:
    void cmdEinde_Click();
    const Ontwerp& m_ontwerp;
};

} // namespace tralalino
