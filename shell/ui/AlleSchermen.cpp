#include "shell/ui/AlleSchermen.h"

#include "shell/screens/ShellSchermen.h"
#include "songs/ui/LiedjesSchermen.h"

namespace tralalino {

void registreerAlleSchermen() {
    registreerShellSchermen();
    registreerLiedjesSchermen();
}

} // namespace tralalino
