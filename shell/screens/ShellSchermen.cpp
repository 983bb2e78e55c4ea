#include "shell/screens/ShellSchermen.h"

#include "shell/screens/FrmEinde.h"
#include "shell/screens/FrmGebruik.h"
#include "shell/screens/FrmIntro.h"
#include "shell/screens/FrmMenu.h"
#include "shell/screens/FrmStart.h"
#include "shell/screens/FrmTekstscherm.h"
#include "shell/screens/FrmThemamenu.h"
#include "shell/ui/Schermen.h"

namespace tralalino {

void registreerShellSchermen() {
    Schermen::registreer("frmIntro", [](Schermen& s) { return new FrmIntro(s); });
    Schermen::registreer("frmStart", [](Schermen& s) { return new FrmStart(s); });
    Schermen::registreer("frmGebruik", [](Schermen& s) { return new FrmGebruik(s); });
    Schermen::registreer("frmEinde", [](Schermen& s) { return new FrmEinde(s); });
    Schermen::registreer("frmMenu", [](Schermen& s) { return new FrmMenu(s); });
    Schermen::registreer("frmMenu2",
                         [](Schermen& s) { return new FrmThemamenu(s, FrmThemamenu::Sintkerst); });
    Schermen::registreer("frmMenu3",
                         [](Schermen& s) { return new FrmThemamenu(s, FrmThemamenu::Feestspel); });
    Schermen::registreer("frmInfo",
                         [](Schermen& s) { return new FrmTekstscherm(s, FrmTekstscherm::Info); });
    Schermen::registreer("frmHelp",
                         [](Schermen& s) { return new FrmTekstscherm(s, FrmTekstscherm::Help); });
}

} // namespace tralalino
