#pragma once

namespace tralalino {

// Start-up, welcome, closing, the three menus, the information and help screens.
void registreerShellSchermen();

} // namespace tralalino
