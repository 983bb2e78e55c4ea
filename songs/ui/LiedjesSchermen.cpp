/*
 * Tells Schermen how to make each list and listening screen under its soort; the makers hold
 * references to the design rows, which must therefore outlive the registration.
 */
#include "songs/ui/LiedjesSchermen.h"

#include "shell/ui/Schermen.h"
#include "songs/ui/Lijstscherm.h"
#include "songs/ui/Luisterscherm.h"

namespace tralalino {

void registreerLiedjesSchermen() {
    for (const Lijstscherm::Ontwerp& o : Lijstscherm::ontwerpen())
        Schermen::registreer(QLatin1String(o.soort),
                             [&o](Schermen& s) { return new Lijstscherm(s, o); });
    for (const Luisterscherm::Ontwerp& o : Luisterscherm::ontwerpen())
        Schermen::registreer(QLatin1String(o.soort),
                             [&o](Schermen& s) { return new Luisterscherm(s, o); });
}

} // namespace tralalino
