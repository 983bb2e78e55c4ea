#pragma once

#include "shell/ui/Scherm.h"

class QLineEdit;
class QTimer;

namespace tralalino {

class Prent;

// The closing screen thanks the child by name; 3.5 s later the program ends.
class FrmEinde : public Scherm {
    Q_OBJECT
public:
    explicit FrmEinde(Schermen& schermen);

    void Form_Load() override;

    Prent* imgZing;
    QLineEdit* txtNaam2;
    QTimer* Timer1;
};

} // namespace tralalino
