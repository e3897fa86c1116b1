// Painting and erasing the view.
#include "ide/document/quillo_doc.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/row_paint.h"

#include <mutex>

namespace q3v::ide {

void CQuilloView::OnPaint(ui::DrawSurface* surface, const ui::ViewRect& dirty) {
    // Only a rectangle with both top and bottom at 0 is turned away; m_rcPaint and the colours
    // then stay as they were.
    if (!surface || (dirty.top == 0 && dirty.bottom == 0)) return;
    m_rcPaint = dirty;
    // Erasing first also reloads the colours, so the underline drawn at the end of this pass uses
    // the current settings.
    OnEraseBkgnd(*surface, dirty);
    {
        // The comment worker may be marking lines below: painting holds the line store.
        CQuilloDoc* doc = GetDocPtr();
        LineStoreLock* lock = doc ? &doc->lineStoreLock : nullptr;
        std::unique_lock<LineStoreLock> hold;
        // When this thread already holds the store, hold stays empty, and leaving the scope
        // releases only a lock taken here.
        if (lock && !lock->HeldByThisThread()) hold = std::unique_lock<LineStoreLock>(*lock);
        OnDraw(*surface);
    }
    DrawCaretUnderline(surface);
    m_rcPaint = {};
}

bool CQuilloView::OnEraseBkgnd(ui::DrawSurface& dc, const ui::Rect& clip) {
    SettingsReader& s = m_env.Settings();
    ViewColors& c = m_env.Colors();
    // Fallbacks come from a fresh ViewColors, not from the colours in use, so a key missing from
    // the settings gives the default again.
    const ViewColors defaults;
    auto read = [&](const char* key, uint32_t fallback) {
        return static_cast<uint32_t>(s.GetInt("Quillo_Env", key, static_cast<int>(fallback)));
    };
    c.charColor = read("CharColor", defaults.charColor);
    c.bkColor = read("BkColor", defaults.bkColor);
    c.underlineColor = read("UnderlineColor", defaults.underlineColor);
    c.crlfColor = read("CrlfColor", defaults.crlfColor);
    c.readOnlyColor = read("ReadOnlyColor", defaults.readOnlyColor);
    dc.FillRect(clip, ToColor(c.bkColor));
    return true;
}

void CQuilloView::OnDraw(ui::DrawSurface& dc) { DrawViewRows(dc); }

} // namespace q3v::ide
