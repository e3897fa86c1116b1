// Painting and erasing the view.
#include "ide/editor/quillo_view.h"

namespace q3v::ide {

void CQuilloView::OnPaint(ui::DrawSurface*, const ui::ViewRect&) {}

} // namespace q3v::ide
