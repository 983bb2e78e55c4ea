#pragma once

namespace tralalino {

// Registers the eleven song list screens and the six listening screens.
void registreerLiedjesSchermen();

} // namespace tralalino
