// An empty body for the drawing routine, until view_draw.cpp defines it (this file then
// goes).
#include "ide/editor/quillo_view.h"

namespace q3v::ide {

void CQuilloView::DrawViewRows(ui::DrawSurface&) {}

} // namespace q3v::ide
