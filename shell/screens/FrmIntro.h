#pragma once

#include "shell/ui/Scherm.h"

class QTimer;

namespace tralalino {

class Prent;

// The start-up panel: after three seconds it opens the start screen and closes itself.
class FrmIntro : public Scherm {
    Q_OBJECT
public:
    explicit FrmIntro(Schermen& schermen);
    // Starts reading the panel's picture beside the rest of the start-up.
    static void leesVooruit();

    QTimer* Timer1;

protected:
    void maakAf() override;

private:
    Prent* imgPavoli;
    void Timer1_Timer();
};

} // namespace tralalino
