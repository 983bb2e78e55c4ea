#pragma once

#include "shell/ui/Scherm.h"

class QPlainTextEdit;
class QPushButton;

namespace tralalino {

// The usage agreement, reached from " INFO &PAVOLI"; its one button brings the start screen back.
class FrmGebruik : public Scherm {
    Q_OBJECT
public:
    explicit FrmGebruik(Schermen& schermen);

    QPlainTextEdit* Text2;
    QPushButton* cmdSluit;
};

} // namespace tralalino
