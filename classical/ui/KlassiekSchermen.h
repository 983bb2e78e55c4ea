#pragma once

namespace tralalino {

// The composer menu (frmMenu4), the composer screen (frmKlassiek2) and the timeline
// (frmKlassiek1).
void registreerKlassiekSchermen();

} // namespace tralalino
