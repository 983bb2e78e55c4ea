#include "shell/ui/AlleSchermen.h"

#include "shell/screens/ShellSchermen.h"

namespace tralalino {

void registreerAlleSchermen() {
    registreerShellSchermen();
}

} // namespace tralalino
