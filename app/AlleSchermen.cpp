/*
 * Gathers the screen registrations of shell, songs, search and classical music into one call,
 * which main makes before schermen.start().
 */
#include "app/AlleSchermen.h"

#include "classical/ui/KlassiekSchermen.h"
#include "search/ui/ZoekSchermen.h"
#include "shell/screens/ShellSchermen.h"
#include "songs/ui/LiedjesSchermen.h"

namespace tralalino {

void registreerAlleSchermen() {
    registreerShellSchermen();
    registreerLiedjesSchermen();
    registreerZoekSchermen();
    registreerKlassiekSchermen();
}

} // namespace tralalino
