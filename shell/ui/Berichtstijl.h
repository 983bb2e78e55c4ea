#pragma once

class QMessageBox;
class QWidget;

namespace tralalino {

// Makes a message box fit the screens it stands on, for a child at a whiteboard: the design's
// font (Arial) at the design's scale, buttons at least as large as the design's exit button,
// no window buttons, and its whole title. Call it once the box has its title and text. The
// scale is the one of the screen that asks (ouder), or of the primary screen.
void maakLeesbaar(QMessageBox& box, const QWidget* ouder);

} // namespace tralalino
