#pragma once

namespace tralalino {

// Registers every screen kind of the program with the screen engine.
void registreerAlleSchermen();

} // namespace tralalino
