#pragma once

#include "shell/ui/Scherm.h"

#include <array>

class QPushButton;

namespace tralalino {

class Prent;
struct Componistknop;

// The composer menu: 46 coloured buttons in five columns, in alphabetical order. A button
// opens its composer's screen, or the timeline with his one composition.
class FrmMenu4 : public Scherm {
    Q_OBJECT
public:
    explicit FrmMenu4(Schermen& schermen);

    void Form_Load() override;

    // The place of Command<knop> on the design.
    static QRect plaatsVan(int knop);

    Prent* img01;
    std::array<QPushButton*, 46> Command{}; // Command[0] is Command1
    QPushButton* cmdMediaPlayer;
    QPushButton* cmdInfo;
    QPushButton* cmdEinde;

private:
    void Command_Click(const Componistknop& knop);
    void OpenComponist();
    void OpenTijdsbalk();
};

} // namespace tralalino
