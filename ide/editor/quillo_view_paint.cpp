// Painting and erasing the view.
#include "ide/editor/quillo_view.h"
#include "ide/editor/row_paint.h"

namespace q3v::ide {

void CQuilloView::OnPaint(ui::DrawSurface* surface, const ui::ViewRect& dirty) {
    // Only top and bottom are tested, so a dirty area with both at 0 is skipped whatever its
    // width.
    if (!surface || (dirty.top == 0 && dirty.bottom == 0)) return;
    m_rcPaint = dirty;
    // Erasing comes first because it also reloads the view's colours; the rows and the caret
    // underline then go on top of the fresh background.
    OnEraseBkgnd(*surface, dirty);
    OnDraw(*surface);
    DrawCaretUnderline(surface);
    m_rcPaint = {};
}

bool CQuilloView::OnEraseBkgnd(ui::DrawSurface& dc, const ui::Rect& clip) {
    SettingsReader& s = m_env.Settings();
    ViewColors& c = m_env.Colors();
    // The fallbacks come from a new ViewColors, not from `c`, which still holds the values of the
    // previous paint.
    const ViewColors defaults;
    auto read = [&](const char* key, uint32_t fallback) {
        return static_cast<uint32_t>(s.GetInt("Quillo_Env", key, static_cast<int>(fallback)));
    };
    c.charColor = read("CharColor", defaults.charColor);
    c.bkColor = read("BkColor", defaults.bkColor);
    c.underlineColor = read("UnderlineColor", defaults.underlineColor);
    c.crlfColor = read("CrlfColor", defaults.crlfColor);
    c.readOnlyColor = read("ReadOnlyColor", defaults.readOnlyColor);
    // Filled after the reads, so a changed BkColor shows in this same paint.
    dc.FillRect(clip, ToColor(c.bkColor));
    return true;
}

void CQuilloView::OnDraw(ui::DrawSurface& dc) { DrawViewRows(dc); }

} // namespace q3v::ide
