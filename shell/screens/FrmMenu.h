#pragma once

#include "shell/ui/Scherm.h"

class QPushButton;

namespace tralalino {

class Prent;

// The main menu behind "Starten": four themes, the song search and the way back.
class FrmMenu : public Scherm {
    Q_OBJECT
public:
    explicit FrmMenu(Schermen& schermen);

    void Form_Load() override;

    Prent* imgZing;
    QPushButton* Command4;
    QPushButton* Command3;
    QPushButton* Command1;
    QPushButton* Command5;
    QPushButton* cmdEinde;
    QPushButton* cmdInfo;
};

} // namespace tralalino
