#pragma once

namespace tralalino {

// The song search and the classical search.
void registreerZoekSchermen();

} // namespace tralalino
