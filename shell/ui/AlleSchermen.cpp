#include "shell/ui/AlleSchermen.h"

#include "shell/screens/ShellSchermen.h"
#include "search/ui/ZoekSchermen.h"
#include "songs/ui/LiedjesSchermen.h"

namespace tralalino {

void registreerAlleSchermen() {
    registreerShellSchermen();
    registreerLiedjesSchermen();
    registreerZoekSchermen();
}

} // namespace tralalino
