#include "search/ui/ZoekSchermen.h"

#include "search/ui/FrmZoek.h"
#include "shell/ui/Schermen.h"

namespace tralalino {

void registreerZoekSchermen() {
    Schermen::registreer("frmLijst1", [](Schermen& s) { return new FrmZoek(s, FrmZoek::Liedjes); });
    Schermen::registreer("frmLijst2",
                         [](Schermen& s) { return new FrmZoek(s, FrmZoek::Klassiek); });
}

} // namespace tralalino
