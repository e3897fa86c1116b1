// The grid view's geometry, selection, status texts, scrolling, commands, strings and its
// context menu.
#include "panel/app/view.h"

#include "panel/app/frame_state.h"

#include "ui/core/string_table.h"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdio>

namespace q3v::panel::app {

namespace {

// Scroll sizes of the grid: the page step (0 horizontally: a tenth of the total) and the
// line step.
constexpr int kPageStepY = 670;
// The height of one grid row, so a line step moves by exactly one cell.
constexpr int kLineStep = 32;

// Both numbers are passed every time; a format with a single field ignores the second. Longer
// results are cut to the buffer.
std::string Format(const char* format, int a, int b) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, a, b);
    return buf;
}

} // namespace

// Follows symbolic links and accepts regular files only, so a folder of that name does not count.
bool ZtViewEnv::FileExists(const std::string& path) const {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// --- geometry --------------------------------------------------------------------------

ui::Rect GridGeometry::CellRect(int x, int y) const {
    // Column or row 0 means no cell and gives an empty rectangle.
    if (x == 0 || y == 0) return {};
    // Rows count from 1 and are 32 high, so row 1 spans 30 to 62. The INPUT column is 64 wide,
    // from 30 to 94, and column 1 follows at 94. With 10 columns, column 10 ends at 414, where the
    // OUTPUT column begins. HitTest relies on the same numbers, so both must change together.
    const int top = y * 32 - 2, bottom = y * 32 + 30;
    if (x == kInputColumn) return {30, top, 94, bottom};
    if (x == kOutputColumn) return {cols_ * 32 + 94, top, cols_ * 32 + 158, bottom};
    return {x * 32 + 62, top, x * 32 + 94, bottom};
}

ui::Rect GridGeometry::RangeRect(const GridRange& r) const {
    if (r.x1 == 0 || r.y1 == 0) return {};
    // A second corner of (0, 0) is not chosen yet, and the range is its first cell.
    if (r.x2 == 0 && r.y2 == 0) return CellRect(r.x1, r.y1);
    const ui::Rect a = CellRect(std::min(r.x1, r.x2), std::min(r.y1, r.y2));
    const ui::Rect b = CellRect(std::max(r.x1, r.x2), std::max(r.y1, r.y2));
    // The edges are compared again because column numbers do not follow the screen order: OUTPUT
    // has a negative number but lies at the far right.
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

// The inverse of CellRect, except that points outside the grid go to the nearest cell, so a drag
// past the edge still has a cell. The point (130, 70) gives X = 100 and Y = 40, hence column 36 /
// 32 + 1 = 2 and row 40 / 32 + 1 = 2.
GridCell GridGeometry::HitTest(int logical_x, int logical_y) const {
    const int X = logical_x - 30, Y = logical_y - 30;
    GridCell c;
    if (X < 64)
        c.x = kInputColumn;
    else if (X < (cols_ + 2) * 32)
        c.x = (X - 64) / 32 + 1;
    else
        c.x = kOutputColumn;
    // Tested apart because integer division rounds toward zero: Y = -40 would give row 0, which
    // means no cell.
    if (Y < 0)
        c.y = 1;
    else if (Y < rows_ * 32)
        c.y = Y / 32 + 1;
    else
        c.y = rows_;
    return c;
}

// --- the view ---------------------------------------------------------------------------

CZtQ3VView::CZtQ3VView(ZtViewEnv& env) : m_env(env) {}

CZtQ3VView::~CZtQ3VView() = default;

// Until OnInitialUpdate has stored the board, the environment is asked each time. The result can
// be null, and callers check for it.
CPanelBoard* CZtQ3VView::Board() const {
    return m_pBoard ? m_pBoard : m_env.Board();
}

// Built anew on each call, so it follows the board's present size; without a board the default
// size applies.
GridGeometry CZtQ3VView::Geometry() const {
    const CPanelBoard* b = Board();
    return b ? GridGeometry(b->GetColumnCount(), b->GetRowCount()) : GridGeometry(kColumns, kRows);
}

// Without a window the origin is returned, so hit tests then take client coordinates as logical
// ones.
ui::ViewPoint CZtQ3VView::ScrollPosition() const {
    if (!m_pWnd) return {};
    return {m_pWnd->GetScrollInfo(ui::kSbHorz).pos, m_pWnd->GetScrollInfo(ui::kSbVert).pos};
}

GridCell CZtQ3VView::HitTestCell(ui::ViewPoint client) const {
    const ui::ViewPoint s = ScrollPosition();
    return Geometry().HitTest(client.x + s.x, client.y + s.y);
}

// The opposite of the shift in HitTestCell. The result holds only for the present scroll position,
// so it must be computed again after scrolling.
ui::Rect CZtQ3VView::ToClient(const ui::Rect& r) const {
    const ui::ViewPoint s = ScrollPosition();
    return {r.left - s.x, r.top - s.y, r.right - s.x, r.bottom - s.y};
}

// Works in a fixed order: limit the second corner, invalidate the old rectangle, store and
// invalidate the new one, scroll it into view, then write the status text.
void CZtQ3VView::SetSelection(int x1, int y1, int x2, int y2) {
    const GridGeometry g = Geometry();
    // A selection never spans the INPUT or OUTPUT column and another column. A second
    // corner (0, 0) is none yet (a panel just placed; the release completes it) and stays.
    if (x2 != 0 || y2 != 0) {
        // From column 3, a drag into INPUT ends at column 1 and a drag into OUTPUT ends at the
        // last column. A selection begun in INPUT or OUTPUT stays in that column.
        if (x1 == kInputColumn || x1 == kOutputColumn)
            x2 = x1;
        else if (x2 == kInputColumn)
            x2 = 1;
        else if (x2 == kOutputColumn)
            x2 = g.columns();
    }

    if (m_pWnd) {
        // Must come before m_rcSel is overwritten, or the old frame would stay on the screen.
        const ui::Rect old = ToClient(m_rcSel);
        m_pWnd->Invalidate(&old);
    }
    m_selAnchor = {x1, y1};
    m_selEnd = {x2, y2};
    // Clearing the selection leaves m_rcSel as it was. Its edges then equal the remembered ones,
    // so the tests below do not scroll.
    if (x1 != 0 || y1 != 0 || x2 != 0 || y2 != 0) {
        m_rcSel = g.RangeRect({x1, y1, x2, y2});
        if (m_pWnd) {
            const ui::Rect now = ToClient(m_rcSel);
            m_pWnd->Invalidate(&now);
        }
    }

    if (m_pWnd) {
        const ui::ViewPoint s = ScrollPosition();
        const ui::Rect client = m_pWnd->ClientRect();
        // Scrolls only when the edge is out of view and has also moved further that way since the
        // last call, so selecting the same cells again leaves the view in place. With a client
        // height of 400 at position 0, row 12 has its bottom at 414 and the view goes to 414 - 400
        // + 50 = 64, if the scroll range allows it.
        if (m_rcSel.bottom > s.y + client.height() && m_rcSel.bottom > m_rcSelLastBottom)
            ScrollToPosition({s.x, m_rcSel.bottom - client.height() + 50});
        else if (m_rcSel.top < s.y + client.top && m_rcSel.top < m_rcSelLastTop)
            ScrollToPosition({s.x, m_rcSel.top - 50});
    }
    m_rcSelLastTop = m_rcSel.top;
    m_rcSelLastBottom = m_rcSel.bottom;

    m_env.SetPaneText(kPaneCell, CellStatusText(x1, y1));
}

GridSelection CZtQ3VView::GetSelection() const {
    // Columns are ordered by number: the INPUT (-1) and OUTPUT (-2) columns never share
    // a selection with another column.
    // A selection without its second corner is its first cell.
    const GridCell end = m_selEnd == GridCell{} ? m_selAnchor : m_selEnd;
    // The corners come out ordered whichever way the drag went: an anchor at (5, 4) and an end at
    // (2, 6) give (2, 4) to (5, 6).
    return {std::min(m_selAnchor.x, end.x), std::min(m_selAnchor.y, end.y),
            std::max(m_selAnchor.x, end.x), std::max(m_selAnchor.y, end.y)};
}

std::string CZtQ3VView::CellStatusText(int x, int y) {
    if (x == 0) return "  -- , -- ";
    if (x == kInputColumn) return Format("  IN , %2d ", y, 0);
    if (x == kOutputColumn) return Format("  OUT, %2d ", y, 0);
    return Format("  %2d , %2d ", x, y);
}

void CZtQ3VView::UpdateRomStatus() {
    const CPanelBoard* b = Board();
    m_env.SetPaneText(kPaneRom,
                      RomPaneText(b ? b->GetMemoryTotal() : 0,
                                  ui::GetStringLanguage() == ui::StringLanguage::japanese));
}

// Empties the lists only; the caller must invalidate the view for the marks to vanish.
void CZtQ3VView::ClearJumper() {
    m_jumperFrom.clear();
    m_jumperTo.clear();
}

void CZtQ3VView::InvalidatePanel(int x, int y) {
    if (!m_pWnd) return;
    const CPanelBoard* b = Board();
    if (x != 0 && y != 0 && b) {
        // A panel can cover several rows, and (x, y) may be any of its cells, so the top is found
        // first and the bottom from there.
        const Position top = b->GetPanelTop(x, y);
        const Position bottom = b->GetPanelBottom(top.x, top.y);
        const ui::Rect r = ToClient(Geometry().RangeRect({x, top.y, x, bottom.y}));
        m_pWnd->Invalidate(&r);
    } else {
        m_pWnd->Invalidate();
    }
    // The partners can lie anywhere in the grid, so the whole view is invalidated. The question
    // must come before the lists are emptied.
    if (JumperShown()) {
        m_pWnd->Invalidate();
        ClearJumper();
    }
}

// Looks up the partners of the selection's anchor cell. Without a board both lists stay empty,
// which removes earlier marks.
void CZtQ3VView::ShowJumperRelation() {
    ClearJumper();
    const CPanelBoard* b = Board();
    if (b) {
        std::vector<Position> ins, outs;
        b->FindJumperPartners(m_selAnchor.x, m_selAnchor.y, ins, outs);
        for (const Position& p : ins)
            m_jumperFrom.push_back({p.x, p.y});
        for (const Position& p : outs)
            m_jumperTo.push_back({p.x, p.y});
    }
    if (m_pWnd) m_pWnd->Invalidate();
    Repaint();
}

// The selection is dropped at the start of a simulation, and stopping it does not bring it back.
void CZtQ3VView::OnSimulationStart() {
    m_env.ClearPaletteSelection();
    SetSelection(0, 0, 0, 0);
    SetCursorIcon(0);
    m_nState = kStateRest;
}

void CZtQ3VView::OnSimulationStop() {
    SetCursorIcon(0);
    m_nState = kStateRest;
}

void CZtQ3VView::SetCursorIcon(int icon) {
    // Remembered even without a window; icons not named in the switch, 0 among them, show the
    // arrow.
    m_cursorIcon = icon;
    if (!m_pWnd) return;
    ui::ViewCursor c = ui::ViewCursor::kArrow;
    switch (icon) {
    case kCurShiftSelect:
        c = ui::ViewCursor::kCross;
        break;
    case kCurDrag:
        c = ui::ViewCursor::kSizeAll;
        break;
    case kCurPlace:
        c = ui::ViewCursor::kHand;
        break;
    case kCurBorder:
        c = ui::ViewCursor::kSizeAll;
        break;
    default:
        break;
    }
    m_pWnd->SetCursor(c);
}

void CZtQ3VView::Repaint() {
    if (m_pWnd) m_pWnd->UpdateNow();
}

// Also works for the INPUT and OUTPUT columns, since RangeRect accepts their numbers.
void CZtQ3VView::InvalidateColumn(int x) {
    if (!m_pWnd) return;
    const ui::Rect r = ToClient(Geometry().RangeRect({x, 1, x, Geometry().rows()}));
    m_pWnd->Invalidate(&r);
}

// --- ui::View ---------------------------------------------------------------------------

void CZtQ3VView::OnInitialUpdate() {
    ui::View::OnInitialUpdate();
    ClearJumper();
    // Stored before OnSize, which takes the scroll ranges from this board's geometry.
    m_pBoard = m_env.Board();
    if (m_pWnd) {
        const ui::Rect c = m_pWnd->ClientRect();
        OnSize(c.width(), c.height());
    }
    m_env.RefreshPaletteStates();
    UpdateRomStatus();
}

void CZtQ3VView::OnUpdate(ui::View*, std::intptr_t, void*) {
    ClearJumper();
    if (m_pWnd) m_pWnd->Invalidate();
}

// --- scrolling --------------------------------------------------------------------------

void CZtQ3VView::OnSize(int cx, int cy) {
    m_clientWidth = cx;
    m_clientHeight = cy;
    if (!m_pWnd) return;
    const GridGeometry g = Geometry();
    // Read before the bars are set anew; ScrollToPosition then restores it within the new range,
    // so a larger window does not end up beyond the grid.
    const ui::ViewPoint s = ScrollPosition();
    m_pWnd->SetScrollInfo(ui::kSbHorz, {0, g.ScrollWidth() - 1, std::max(0, cx), 0});
    m_pWnd->SetScrollInfo(ui::kSbVert, {0, g.ScrollHeight() - 1, std::max(0, cy), 0});
    ScrollToPosition(s);
}

void CZtQ3VView::ScrollToPosition(ui::ViewPoint pos) {
    if (!m_pWnd) return;
    const GridGeometry g = Geometry();
    const ui::Rect c = m_pWnd->ClientRect();
    // Not below 0, because std::clamp needs a lower bound that does not exceed the upper one, and
    // the client area may be larger than the grid.
    const int max_x = std::max(0, g.ScrollWidth() - c.width());
    const int max_y = std::max(0, g.ScrollHeight() - c.height());
    pos.x = std::clamp(pos.x, 0, max_x);
    pos.y = std::clamp(pos.y, 0, max_y);
    ui::ScrollInfo h = m_pWnd->GetScrollInfo(ui::kSbHorz);
    ui::ScrollInfo v = m_pWnd->GetScrollInfo(ui::kSbVert);
    // An unchanged position costs no repaint.
    if (h.pos == pos.x && v.pos == pos.y) return;
    h.pos = pos.x;
    v.pos = pos.y;
    m_pWnd->SetScrollInfo(ui::kSbHorz, h);
    m_pWnd->SetScrollInfo(ui::kSbVert, v);
    m_pWnd->Invalidate();
}

// Computes only the wished position along one bar and keeps the other. Values below 0 or past the
// end are allowed here, because ScrollToPosition limits them.
void CZtQ3VView::Scroll(int bar, int code, int pos) {
    if (!m_pWnd) return;
    const GridGeometry g = Geometry();
    const ui::ViewPoint s = ScrollPosition();
    const int now = bar == ui::kSbHorz ? s.x : s.y;
    const int page = bar == ui::kSbHorz ? g.ScrollWidth() / 10 : kPageStepY;
    const int total = bar == ui::kSbHorz ? g.ScrollWidth() : g.ScrollHeight();
    int next = now;
    switch (code) {
    case ui::kSbLineUp:
        next = now - kLineStep;
        break;
    case ui::kSbLineDown:
        next = now + kLineStep;
        break;
    case ui::kSbPageUp:
        next = now - page;
        break;
    case ui::kSbPageDown:
        next = now + page;
        break;
    case ui::kSbThumbPosition:
    case ui::kSbThumbTrack:
        next = pos;
        break;
    case ui::kSbTop:
        next = 0;
        break;
    case ui::kSbBottom:
        // The total lies beyond the last valid position and is cut back to it.
        next = total;
        break;
    default:
        return;
    }
    ScrollToPosition(bar == ui::kSbHorz ? ui::ViewPoint{next, s.y} : ui::ViewPoint{s.x, next});
}

void CZtQ3VView::OnHScroll(int code, int pos) {
    Scroll(ui::kSbHorz, code, pos);
}
void CZtQ3VView::OnVScroll(int code, int pos) {
    Scroll(ui::kSbVert, code, pos);
}

bool CZtQ3VView::OnMouseWheel(unsigned, int delta, ui::ViewPoint) {
    const ui::ViewPoint s = ScrollPosition();
    // A positive delta moves up: 120 gives 120 * 3 * 32 / 120 = 96, or three rows. Multiplying
    // before dividing lets smaller deltas count too: 40 gives 32.
    ScrollToPosition({s.x, s.y - delta * 3 * kLineStep / 120});
    return true;
}

// --- commands ---------------------------------------------------------------------------

bool CZtQ3VView::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    // The print entries carry only an update handler: the view decides whether they are enabled,
    // but has no handler here to run them. The array's size must match the number of entries.
    static constexpr std::array<ui::CommandEntry<CZtQ3VView>, 5> kCommands = {{
        ui::Command<CZtQ3VView>(kCmdHelpPanel, &CZtQ3VView::OnHelpPanel,
                                &CZtQ3VView::OnUpdateHelpPanel),
        ui::Command<CZtQ3VView>(kCmdHelpPaletteItem, &CZtQ3VView::OnHelpPaletteItem,
                                &CZtQ3VView::OnUpdateHelpPaletteItem),
        ui::CommandUpdate<CZtQ3VView>(kCmdFilePrintSetup, &CZtQ3VView::OnUpdateFilePrint),
        ui::CommandUpdate<CZtQ3VView>(kCmdFilePrint, &CZtQ3VView::OnUpdateFilePrint),
        ui::CommandUpdate<CZtQ3VView>(kCmdFilePrintPreview, &CZtQ3VView::OnUpdateFilePrint),
    }};
    return ui::DispatchCommand<CZtQ3VView>(this, kCommands, id, phase, cmd_ui);
}

void CZtQ3VView::OnUpdateFilePrint(ui::CmdUI& cmd_ui) {
    cmd_ui.Enable(!m_env.IsBusy());
}

// --- menu 181 ----------------------------------------------------------------

void BuildContextMenu181(ui::Menu& menu, bool japanese) {
    // Emptied first, so the menu can be built again when the language changes. The order of the
    // entries matters, since ContextPopup finds them by position: 0 for editing, 1 for simulation,
    // 2 for the palette.
    menu.Clear();
    ui::Menu& edit = menu.AddPopup("Right");
    edit.AddItem(kCmdRotate, "Rotate")
        .AddItem(kCmdCut, "Cut")
        .AddItem(kCmdCopy, "Copy")
        .AddItem(kCmdPaste, "Paste")
        .AddItem(kCmdDelete, "Delete")
        .AddItem(kCmdJumperRelation, "Jumper Relation")
        .AddItem(kCmdProperty, "Property setting...");
    if (japanese) edit.AddItem(kCmdHelpPanel, "説明(&H)");
    menu.AddPopup("Right(SIM)").AddItem(kCmdSimulation, "&Start simulation");
    if (japanese)
        menu.AddPopup("右クリック（パレット）").AddItem(kCmdHelpPaletteItem, "説明(&H)");
    else
        menu.AddItem(0, "RightClick(PALETTE)");
}

const ui::Menu* ContextPopup(const ui::Menu& menu, int index) {
    // The sign is tested before the cast, which would turn -1 into a huge number. The English menu
    // has a plain item at position 2, so asking for that popup gives null there, and callers must
    // expect it. The popup still belongs to the menu.
    if (index < 0 || static_cast<size_t>(index) >= menu.size()) return nullptr;
    const ui::MenuItem& item = menu.items()[static_cast<size_t>(index)];
    return item.kind == ui::MenuItem::Kind::popup ? item.popup.get() : nullptr;
}

} // namespace q3v::panel::app
