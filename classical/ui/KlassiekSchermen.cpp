#include "classical/ui/KlassiekSchermen.h"

#include "classical/ui/FrmKlassiek1.h"
#include "classical/ui/FrmKlassiek2.h"
#include "classical/ui/FrmMenu4.h"
#include "shell/ui/Schermen.h"

namespace tralalino {

void registreerKlassiekSchermen() {
    Schermen::registreer("frmMenu4", [](Schermen& s) { return new FrmMenu4(s); });
    Schermen::registreer("frmKlassiek2", [](Schermen& s) { return new FrmKlassiek2(s); });
    Schermen::registreer("frmKlassiek1", [](Schermen& s) { return new FrmKlassiek1(s); });
}

} // namespace tralalino
