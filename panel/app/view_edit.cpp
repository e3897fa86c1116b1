// Editing on the grid: selecting, placing from a palette (by press, while moving and by
// dragging an item), moving and deleting panels with the drag frame, switching inputs
// during a simulation, keys, the context menu and the two help commands.
#include "panel/app/view.h"

#include "ui/core/keys.h"
#include "ui/core/string_table.h"

#include <cstdlib>

namespace q3v::panel::app {

namespace {

// Both distances must stay under 10 pixels, so a move of 9 by 9 is still a click, while 10 on
// either axis counts as a drag.
bool Near(ui::ViewPoint a, ui::ViewPoint b) {
    return std::abs(a.x - b.x) < 10 && std::abs(a.y - b.y) < 10;
}

// Left and top edges belong to the rectangle, right and bottom do not: with left 100 and right
// 132, x runs from 100 to 131. An empty rectangle holds no point.
bool Contains(const ui::Rect& r, ui::ViewPoint p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

} // namespace

// Tests only that the area suits the panel's kind. Occupied cells are not looked at, so PlacePanel
// can still refuse a cell that fits.
bool CZtQ3VView::Fits(const CPanelCell& cell, GridCell c) {
    if (c.y <= 0) return false;
    if (cell.IsProcessPanel()) return c.x > 0;
    if (cell.IsInputPanel()) return c.x == kInputColumn;
    if (cell.IsOutputPanel()) return c.x == kOutputColumn;
    return false;
}

// Any row of a panel gives the whole panel: the top is looked up first, then the bottom from that
// top. Without a board the cell stands for itself.
GridRange CZtQ3VView::PanelRangeAt(GridCell c) const {
    const CPanelBoard* b = Board();
    if (!b) return {c.x, c.y, c.x, c.y};
    const Position top = b->GetPanelTop(c.x, c.y);
    const Position bottom = b->GetPanelBottom(top.x, top.y);
    return {c.x, top.y, c.x, bottom.y};
}

void CZtQ3VView::SelectPanelAt(GridCell c) {
    const GridRange r = PanelRangeAt(c);
    SetSelection(r.x1, r.y1, r.x2, r.y2);
}

bool CZtQ3VView::PlaceFromPalette(GridCell c) {
    CPanelBoard* b = Board();
    // The copy belongs to this method until the board accepts it; on every early return the
    // unique_ptr frees it.
    std::unique_ptr<CPanelCell> copy = m_env.CopySelectedPaletteItem();
    if (!b || !copy || !Fits(*copy, c)) return false;
    // The plain pointer is kept because the palette id is still read after release() has emptied
    // the unique_ptr.
    CPanelCell* cell = copy.get();
    if (!b->PlacePanel(c.x, c.y, cell)) return false;
    copy.release(); // the board owns it now
    if (!b->CanAddPanel(cell->GetPaletteId())) m_env.ClearPaletteSelection();
    InvalidateColumn(c.x);
    // A second corner of (0, 0) means the first cell alone. OnLButtonUp later stretches this
    // selection over all rows of the new panel.
    SetSelection(c.x, c.y, 0, 0);
    m_env.SetModifiedFlag();
    return true;
}

// --- the drag frame --------------------------------------------------------------------

void CZtQ3VView::BeginDragFrame(ui::ViewPoint pt, const GridRange& range) {
    // The frame is kept in client coordinates, while the ranges are in cells; OnDraw adds the
    // scroll position again.
    m_rcDrag = ToClient(Geometry().RangeRect(range));
    m_dragRange = range;
    m_dragStart = range;
    m_dragShown = true;
    if (m_pWnd) m_pWnd->Invalidate(&m_rcDrag);
    GridCell grab = HitTestCell(pt);
    const int left = std::min(range.x1, range.x2), right = std::max(range.x1, range.x2);
    const int top = std::min(range.y1, range.y2), bottom = std::max(range.y1, range.y2);
    // The drag begins only after the mouse has moved some way, so the point may already lie in a
    // neighbouring cell. Clamping keeps the grip inside the range: for (3,5)-(3,6) a hit at (4,5)
    // becomes (3,5). std::clamp needs ordered bounds, hence the min and max above.
    grab.x = std::clamp(grab.x, left, right);
    grab.y = std::clamp(grab.y, top, bottom);
    m_dragGrab = grab;
}

GridRange CZtQ3VView::MoveDragFrame(ui::ViewPoint pt) {
    const GridCell hit = HitTestCell(pt);
    // The offset is taken from the grip and applied to the starting range, not to the last one, so
    // moves do not add up. Start (3,5)-(3,6), grip (3,6), mouse at (5,8): the offset is 2, 2 and
    // the frame covers (5,7)-(5,8).
    const int dx = hit.x - m_dragGrab.x, dy = hit.y - m_dragGrab.y;
    const GridRange range{m_dragStart.x1 + dx, m_dragStart.y1 + dy, m_dragStart.x2 + dx,
                          m_dragStart.y2 + dy};
    const ui::Rect next = ToClient(Geometry().RangeRect(range));
    // Both rectangles are invalidated, the old one to wipe the frame and the new one to draw it.
    // Moves within the same cell cost no repaint.
    if (m_pWnd && (next != m_rcDrag || !m_dragShown)) {
        m_pWnd->Invalidate(&m_rcDrag);
        m_pWnd->Invalidate(&next);
    }
    m_rcDrag = next;
    m_dragRange = range;
    m_dragShown = true;
    return range;
}

GridRange CZtQ3VView::EndDragFrame() {
    if (m_pWnd && m_dragShown) m_pWnd->Invalidate(&m_rcDrag);
    // Saved before the reset, since the caller may need the final range for placing. m_dragStart
    // and m_dragGrab are left alone, which lets MoveDragFrame show the frame again with the same
    // grip.
    const GridRange last = m_dragRange;
    m_rcDrag = {};
    m_dragRange = {};
    m_dragShown = false;
    return last;
}

// --- mouse -------------------------------------------------------------------------------

void CZtQ3VView::OnLButtonDown(unsigned flags, ui::ViewPoint pt) {
    CPanelBoard* b = Board();
    const GridCell hit = HitTestCell(pt);
    if (m_env.IsSimulating()) {
        // An input panel's row switches its signal.
        if (!b) return;
        // The connector row counts from the panel's top: a press on row 7 of a panel starting at
        // row 5 switches row 2. A value of 0 becomes 1, and anything else becomes 0.
        const Position top = b->GetPanelTop(hit.x, hit.y);
        CPanelCell* cell = b->FindCell(top.x, top.y);
        if (cell && cell->IsInputPanel()) {
            const int row = hit.y - top.y;
            cell->SetConnector('R', row, cell->GetConnector('R', row) == 0 ? 1 : 0);
        }
        return;
    }

    m_ptDown = pt;
    if (JumperShown()) {
        if (m_pWnd) m_pWnd->Invalidate();
        ClearJumper();
    }
    if (m_env.IsBusy()) {
        // A build reads the board on its own thread: a press only selects.
        m_nState = kStateRest;
        SelectPanelAt(hit);
        Repaint();
        return;
    }
    // OnMouseMove has set this state over the edge of the selection. It must be handled before
    // SelectPanelAt, which would shrink a selection of several panels to the one under the mouse.
    if (m_nState == kStateBorder) {
        m_nState = kStateMoving;
        BeginDragFrame(pt, RangeOf(GetSelection()));
        SetCursorIcon(kCurDrag);
        Repaint();
        if (m_pWnd) m_pWnd->SetCapture();
        return;
    }
    SelectPanelAt(hit);
    Repaint();
    // Shift goes before the palette: with it held, a press starts a range selection even when a
    // palette item is chosen.
    if (flags & ui::kMkShift) {
        m_nState = kStatePressing;
        SetCursorIcon(kCurShiftSelect);
    } else if (!m_env.HasPaletteSelection()) {
        m_nState = kStatePressing;
    } else {
        m_nState = kStatePlacing;
        SetCursorIcon(kCurPlace);
        PlaceFromPalette(hit);
        if (m_rcDrag != ui::Rect{}) m_env.ClearPaletteSelection();
    }
    Repaint();
    // With the capture, moves and the release still arrive when the mouse is outside the window;
    // OnLButtonUp relies on that to recognise a panel dragged out.
    if (m_pWnd) m_pWnd->SetCapture();
}

void CZtQ3VView::OnMouseMove(unsigned flags, ui::ViewPoint pt) {
    CPanelBoard* b = Board();
    const GridCell hit = HitTestCell(pt);

    // The message pane names the panel under the mouse.
    std::string caption;
    if (b) {
        int y = hit.y;
        const CPanelCell* cell = b->GetCell(hit.x, y);
        // Only the first cell of a panel carries the caption, so the loop climbs from continuation
        // rows, stopping at row 1. Over an empty cell the caption stays empty and the pane is
        // cleared.
        while (cell && cell->IsContinuation() && y > 1)
            cell = b->GetCell(hit.x, --y);
        if (cell && cell->GetPart()) caption = cell->GetCaption();
    }
    m_env.SetPaneText(kPaneMessage, caption);

    // The edge state lasts for one move only: it is dropped here and set again below if the mouse
    // is still on the edge.
    if (m_nState == kStateBorder) {
        m_nState = kStateRest;
        SetCursorIcon(0);
    }
    const bool palette = m_env.HasPaletteSelection();
    if (palette) SetCursorIcon(kCurPlace);

    if (m_env.IsBusy()) return;
    if (!(flags & ui::kMkLButton)) {
        if (StoredSelection().empty() || m_nState != kStateRest) return;
        const ui::Rect r = ToClient(m_rcSel);
        // The band is three pixels wide on the inside, because Contains cuts off what lies
        // outside. With left 100 and right 132 it covers x 100 to 102 and 129 to 131.
        const bool on_edge = std::abs(pt.y - r.top) <= 2 || std::abs(pt.y - (r.bottom - 1)) <= 2 ||
                             std::abs(pt.x - r.left) <= 2 || std::abs(pt.x - (r.right - 1)) <= 2;
        if (Contains(r, pt) && on_edge) {
            m_nState = kStateBorder;
            SetCursorIcon(kCurBorder);
        }
        return;
    }
    // Small movements with the button held are ignored, so a slightly shaky click does not turn
    // into a drag.
    if (Near(pt, m_ptDown)) return;

    switch (m_nState) {
    case kStateRest:
        // The button went down in a palette bar and the mouse came onto the grid.
        if (palette) {
            // The press never reached OnLButtonDown, so the capture is taken here. The frame
            // itself appears with the next move, in the kStateDragPalette case.
            m_nState = kStateDragPalette;
            SetCursorIcon(kCurDrag);
            if (m_pWnd) m_pWnd->SetCapture();
        }
        break;
    case kStatePressing:
        if (flags & ui::kMkShift) {
            SetCursorIcon(kCurShiftSelect);
            // The anchor stays where the press put it and only the second corner follows the
            // mouse, so the range can grow in any direction.
            SetSelection(m_selAnchor.x, m_selAnchor.y, hit.x, hit.y);
            Repaint();
        } else if (const CPanelCell* c = b ? b->GetCell(m_selAnchor.x, m_selAnchor.y) : nullptr;
                   c && !c->IsContinuation()) {
            // The anchor is the top cell of the pressed panel, so a press on any of its rows can
            // start the move. An empty anchor cell has nothing to drag and ends in the branch
            // below.
            m_nState = kStateMoving;
            SetCursorIcon(kCurDrag);
            BeginDragFrame(pt, RangeOf(GetSelection()));
        } else {
            SetSelection(m_selAnchor.x, m_selAnchor.y, m_selEnd.x, m_selEnd.y);
        }
        break;
    case kStateDragPalette: {
        // This copy only supplies the kind and row span and is freed at the end of the case. A
        // panel of 3 rows with the mouse at row 4 gets a frame over rows 4 to 6, its top cell
        // under the mouse.
        std::unique_ptr<CPanelCell> copy = m_env.CopySelectedPaletteItem();
        if (copy && Fits(*copy, hit)) {
            if (m_dragShown)
                MoveDragFrame(pt);
            else
                BeginDragFrame(pt, {hit.x, hit.y, hit.x, hit.y + copy->GetRowSpan() - 1});
        } else if (m_dragShown) {
            // The frame is hidden where the panel does not fit and is begun afresh when the mouse
            // comes back to a fitting cell.
            EndDragFrame();
        }
        break;
    }
    case kStatePlacing:
        if (hit != m_selAnchor) m_selAnchor = {0, 0};
        // Occupied cells are passed over, so moving with the button held puts further copies on
        // free cells as long as the palette item stays selected.
        if (b && b->GetCell(hit.x, hit.y)) break;
        PlaceFromPalette(hit);
        break;
    case kStateMoving: {
        // Process panels may go to any process column, input and output panels only within their
        // own column. An anchor at x 3 accepts hits from column 1 up, while an anchor at -1
        // accepts only -1.
        const bool same_area = m_selAnchor.x >= 0 ? hit.x > 0 : hit.x == m_selAnchor.x;
        if (same_area)
            MoveDragFrame(pt);
        else if (m_dragShown)
            EndDragFrame();
        break;
    }
    default:
        break;
    }
}

void CZtQ3VView::OnLButtonUp(unsigned, ui::ViewPoint pt) {
    CPanelBoard* b = Board();
    const GridCell hit = HitTestCell(pt);
    const ui::Rect client = m_pWnd ? m_pWnd->ClientRect() : ui::Rect{};
    if (m_env.IsSimulating()) return;
    // A build may have started while the button was held: the release changes nothing.
    if (m_env.IsBusy()) m_nState = kStateRest;

    if (m_nState == kStateDragPalette) {
        std::unique_ptr<CPanelCell> copy = m_env.CopySelectedPaletteItem();
        if (b && copy && Fits(*copy, hit)) {
            // The frame's last range gives the place, and its first corner is the panel's top
            // cell.
            const GridRange range = EndDragFrame();
            CPanelCell* cell = copy.get();
            if (b->PlacePanel(range.x1, range.y1, cell)) {
                copy.release();
                if (!b->CanAddPanel(cell->GetPaletteId())) m_env.ClearPaletteSelection();
                InvalidateColumn(range.x1);
                SetSelection(range.x1, range.y1, 0, 0);
                m_env.SetModifiedFlag();
                // A drag places one panel.
                m_env.ClearPaletteSelection();
            }
        }
    } else if (m_nState == kStateMoving && Contains(client, pt)) {
        const GridSelection sel = GetSelection();
        // The size test fails when the frame was hidden over a foreign area, so a release there
        // moves nothing.
        if (!Near(pt, m_ptDown) && m_rcDrag.width() > 0 && m_rcDrag.height() > 0 && b) {
            const bool several = sel.left != sel.right || sel.top != sel.bottom;
            // A range may be gripped anywhere, so its new top-left cell is read from the frame,
            // one pixel inside. Selection (3,5)-(3,6) gripped at row 6 and released at row 9 has
            // its frame top at row 8, so the target is (3,8). A single cell goes where the mouse
            // is.
            const GridCell target =
                several ? HitTestCell({m_rcDrag.left + 1, m_rcDrag.top + 1}) : hit;
            if (target.y >= 1 && target.y <= Geometry().rows()) {
                if (target.x == sel.left && target.y == sel.top) {
                    m_env.SetModifiedFlag();
                } else {
                    // The frame may go only now, since the target above was worked out from
                    // m_rcDrag.
                    EndDragFrame();
                    if (b->MoveSelection(sel.left, sel.top, sel.right, sel.bottom, target.x,
                                         target.y)) {
                        // Both stored corners shift by the same offset, but a second corner of (0,
                        // 0) is a marker for a single cell and must stay as it is; shifted, it
                        // would name a real cell.
                        const int dx = target.x - sel.left, dy = target.y - sel.top;
                        SetSelection(m_selAnchor.x + dx, m_selAnchor.y + dy,
                                     m_selEnd.x == 0 && m_selEnd.y == 0 ? 0 : m_selEnd.x + dx,
                                     m_selEnd.x == 0 && m_selEnd.y == 0 ? 0 : m_selEnd.y + dy);
                    }
                    if (m_pWnd) m_pWnd->Invalidate();
                    m_env.SetModifiedFlag();
                }
            }
        }
    } else if (m_nState == kStateMoving) {
        // Dragged out of the window: the panel is removed.
        if (b && b->DeletePanels(m_selAnchor.x, m_selAnchor.y, m_selAnchor.x, m_selAnchor.y))
            m_env.SetModifiedFlag();
        if (m_pWnd) m_pWnd->Invalidate();
    }

    Repaint();
    m_env.RefreshPaletteStates();
    UpdateRomStatus();
    if (m_pWnd) m_pWnd->ReleaseCapture();
    // Catches a frame that no branch above has ended, for example after a refused drop or when a
    // build began during the drag.
    if (m_dragShown) EndDragFrame();
    // Completes a selection left with one corner by placing. A panel of 3 rows placed at (4,10)
    // goes from (4,10,0,0) to (4,10,4,12).
    if (m_selEnd.x == 0 && b) {
        const Position bottom = b->GetPanelBottom(m_selAnchor.x, m_selAnchor.y);
        SetSelection(m_selAnchor.x, m_selAnchor.y, m_selAnchor.x == 0 ? 0 : bottom.x, bottom.y);
    }
    m_nState = kStateRest;
    SetCursorIcon(m_env.HasPaletteSelection() ? kCurPlace : 0);
    Repaint();
}

void CZtQ3VView::OnLButtonDblClk(unsigned, ui::ViewPoint pt) {
    CPanelBoard* b = Board();
    if (m_env.IsSimulating() || !b) return;
    const GridCell hit = HitTestCell(pt);
    // Selecting comes before the busy test, so a double click still selects during a build but
    // edits nothing.
    SelectPanelAt(hit);
    const Position top = b->GetPanelTop(hit.x, hit.y);
    if (m_env.IsBusy()) return;
    if (b->EditPanel(top.x, top.y)) {
        // The rows are read from the board again, so the selection matches the panel as it is
        // after the edit.
        SelectPanelAt({top.x, top.y});
        if (m_pWnd) m_pWnd->Invalidate();
        Repaint();
        m_env.RefreshPaletteStates();
        m_env.SetModifiedFlag();
    }
}

void CZtQ3VView::OnRButtonDown(unsigned, ui::ViewPoint pt) {
    // A click inside the selection keeps it, so a range of several panels survives opening the
    // menu.
    if (StoredSelection().empty() || !Contains(ToClient(m_rcSel), pt)) {
        SelectPanelAt(HitTestCell(pt));
        Repaint();
    }
    ui::Menu menu(nullptr);
    BuildContextMenu181(menu, ui::GetStringLanguage() == ui::StringLanguage::japanese);
    // Popup 1 is chosen during a build as well as during a simulation, because IsBusy covers both.
    if (const ui::Menu* popup = ContextPopup(menu, m_env.IsBusy() ? 1 : 0))
        m_env.TrackContextMenu(*popup, pt);
}

// --- keys --------------------------------------------------------------------------------

void CZtQ3VView::OnKeyDown(unsigned vk, unsigned, unsigned mods) {
    CPanelBoard* b = Board();
    const GridGeometry g = Geometry();
    const bool ctrl = (mods & ui::kModCtrl) != 0;
    if (JumperShown()) {
        if (m_pWnd) m_pWnd->Invalidate();
        ClearJumper();
    }
    const GridSelection sel = GetSelection();
    const bool selected = !StoredSelection().empty() && sel.left != 0 && sel.top != 0;
    // Without a board each row counts as a panel of its own.
    auto bottom_of = [&](int x, int y) { return b ? b->GetPanelBottom(x, y).y : y; };
    auto top_of = [&](int x, int y) { return b ? b->GetPanelTop(x, y).y : y; };

    switch (vk) {
    case ui::kVkEscape:
        m_env.ClearPaletteSelection();
        SetSelection(0, 0, 0, 0);
        SetCursorIcon(0);
        m_nState = kStateRest;
        break;
    case ui::kVkPrior:
    case ui::kVkNext: {
        const ui::ViewPoint s = ScrollPosition();
        ScrollToPosition({s.x, s.y + (vk == ui::kVkPrior ? -670 : 670)});
        break;
    }
    case ui::kVkLeft:
    case ui::kVkRight: {
        if (!selected) break;
        // The columns run -1, 1 to 16, -2 on the screen, so the steps at the borders are spelled
        // out: left from 1 gives -1, left from -2 gives the last process column. At the outer
        // columns the selection stays in its column.
        int x = sel.left;
        if (vk == ui::kVkLeft) {
            if (ctrl)
                x = kInputColumn;
            else if (x == kOutputColumn)
                x = g.columns();
            else if (x == 1)
                x = kInputColumn;
            else if (x > 1)
                x -= 1;
        } else {
            if (ctrl)
                x = kOutputColumn;
            else if (x == kInputColumn)
                x = 1;
            else if (x == g.columns())
                x = kOutputColumn;
            else if (x > 0 && x < g.columns())
                x += 1;
        }
        // Takes the whole panel that covers this row in the new column, so the selected top row
        // can change on a sideways step.
        SelectPanelAt({x, sel.top});
        break;
    }
    case ui::kVkUp:
        if (!selected) break;
        if (ctrl) {
            SetSelection(sel.left, 1, sel.right, 1);
        } else if (sel.top != 1) {
            // Steps by panels, not rows: from row 5 with a panel on rows 2 to 4 above, t is 2 and
            // the selection becomes rows 2 to 4. The left column decides for the whole range.
            const int t = top_of(sel.left, sel.top - 1);
            SetSelection(sel.left, t, sel.right, bottom_of(sel.left, t));
        }
        break;
    case ui::kVkDown:
        if (!selected) break;
        if (ctrl) {
            SetSelection(sel.left, g.rows(), sel.right, g.rows());
        } else {
            // The next row after the panel at the selection's top: from a panel on rows 5 to 7 it
            // is row 8. Past the last row the selection stays.
            const int y = bottom_of(sel.left, sel.top) + 1;
            if (y <= g.rows()) SetSelection(sel.left, y, sel.right, bottom_of(sel.left, y));
        }
        break;
    case ui::kVkDelete:
        // As the Delete command, refused while a build or a simulation runs.
        if (!StoredSelection().empty() && b && !m_env.IsBusy()) {
            if (b->DeletePanels(sel.left, sel.top, sel.right, sel.bottom)) m_env.SetModifiedFlag();
            if (m_pWnd) m_pWnd->Invalidate();
        }
        break;
    default:
        break;
    }
    UpdateRomStatus();
    Repaint();
    m_env.RefreshPaletteStates();
}

// --- help --------------------------------------------------------------------------------

std::string PanelHelpAddress(const CPanelCell& cell, const std::string& help_folder) {
    const std::string name = cell.GetHelpFile();
    if (name.find("http:") != std::string::npos || name.find("file:") != std::string::npos)
        return name;
    return "file://" + help_folder + "/" + name;
}

bool PanelHelpAvailable(const CPanelCell& cell, const std::string& help_folder,
                        const ZtViewEnv& env) {
    if (!cell.GetPart()) return false;
    const std::string name = cell.GetHelpFile();
    // Addresses count as available without any look at whether the page can be reached.
    if (name.find("http:") != std::string::npos || name.find("file:") != std::string::npos)
        return true;
    // A plain name must be one file of the help folder.
    if (name.empty() || name.find('/') != std::string::npos || name == "." || name == "..")
        return false;
    return env.FileExists(help_folder + "/" + name);
}

std::string CZtQ3VView::HelpAddress(const CPanelCell& cell) const {
    // Nothing is tested here; both help commands ask HelpAvailable first.
    return PanelHelpAddress(cell, m_env.HelpFolder());
}

bool CZtQ3VView::HelpAvailable(const CPanelCell& cell) const {
    return PanelHelpAvailable(cell, m_env.HelpFolder(), m_env);
}

namespace {

// Finds the panel at the selection's top-left cell, going to its first row, where the part is. The
// result is null for an empty cell and belongs to the board otherwise.
const CPanelCell* PanelAtSelection(const CPanelBoard* b, const GridSelection& sel) {
    if (!b) return nullptr;
    const Position top = b->GetPanelTop(sel.left, sel.top);
    const CPanelCell* c = b->FindCell(top.x, top.y);
    return c && c->GetPart() ? c : nullptr;
}

} // namespace

void CZtQ3VView::OnHelpPanel() {
    const CPanelCell* c = PanelAtSelection(Board(), GetSelection());
    // The same test as in OnUpdateHelpPanel, so the command does nothing whenever its menu item
    // would be disabled.
    if (!c || !HelpAvailable(*c)) return;
    m_env.ShowHelpPage(HelpAddress(*c));
}

void CZtQ3VView::OnUpdateHelpPanel(ui::CmdUI& cmd_ui) {
    const CPanelCell* c = PanelAtSelection(Board(), GetSelection());
    cmd_ui.Enable(c && HelpAvailable(*c));
}

void CZtQ3VView::OnHelpPaletteItem() {
    if (!m_env.HasPaletteSelection()) return;
    // The palette hands out a copy owned by the caller; it lives until the page has been shown.
    std::unique_ptr<CPanelCell> copy = m_env.CopySelectedPaletteItem();
    if (!copy || !HelpAvailable(*copy)) return;
    m_env.ShowHelpPage(HelpAddress(*copy));
}

void CZtQ3VView::OnUpdateHelpPaletteItem(ui::CmdUI& cmd_ui) {
    // Each update makes a copy just for the test, and a null copy disables the command.
    std::unique_ptr<CPanelCell> copy =
        m_env.HasPaletteSelection() ? m_env.CopySelectedPaletteItem() : nullptr;
    cmd_ui.Enable(copy && HelpAvailable(*copy));
}

} // namespace q3v::panel::app
