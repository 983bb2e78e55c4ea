#pragma once

#include "shell/ui/Scherm.h"

class QLineEdit;
class QPushButton;

namespace tralalino {

class Prent;

// The start screen: the child's name, the way in and the only way out. It owns the session
// and the players for the whole run.
class FrmStart : public Scherm {
    Q_OBJECT
public:
    explicit FrmStart(Schermen& schermen);

    void Form_Load() override;
    void Form_Unload() override;

    Prent* imgZing;
    QLineEdit* txtNaam;
    QPushButton* cmdMenu1;
    QPushButton* cmdPavoli;
    QPushButton* cmdEinde;
    QPushButton* cmdInfo;

private:
    void cmdEinde_Click();
};

} // namespace tralalino
