// The designer's grid view: the INPUT column, the process area and the OUTPUT column of the
// document's panel board, with the panels, the selection, the jumper relation lines and,
// while a simulation runs, the signal pictures; the selection and ROM texts of the status
// bar; printing of the design (page 1) and its property list (page 2); and the editing by
// mouse and keys (selecting, placing from a palette, dragging, moving, deleting, switching
// inputs during a simulation, the context menus and the two help commands).
//
// A plain C++ class: its window is a ui::ViewWindow (windows/view/view_window.h gives the
// one that paints through the panel pictures' renderer), and what it needs of the document,
// the main frame, the palette bars and the output bar comes through ZtViewEnv.
#pragma once

#include "panel/app/command_ids.h"
#include "panel/app/document.h"
#include "panel/app/grid_surface.h"
#include "panel/app/zentro_strings.h"
#include "panel/model/panel_board.h"
#include "ui/core/document.h"
#include "ui/core/menu_model.h"
#include "ui/core/view_host.h"

#include <memory>
#include <string>
#include <vector>

namespace q3v::panel::app {

// Status-bar panes the view writes; a pane's id is the id of the text it starts with.
enum ViewPane : int {
    kPaneMessage = 0,
    kPaneCell = kZsGridPane,
    kPaneRom = kZsRomPane,
};

// Resource ids of the view's pictures and cursors (icons).
enum ViewPicture : int {
    kBmpSignalOn = 316,
    kBmpSignalOff = 317,
    kBmpIncomplete = 227,
    kCurShiftSelect = 241,
    kCurDrag = 185,
    kCurPlace = 242,
    kCurBorder = 252,
    kMenuContext = 181,
};

// What the view needs of the document, the main frame and the bars.
class ZtViewEnv {
  public:
    virtual ~ZtViewEnv() = default;
    // Document.
    virtual CPanelBoard* Board() = 0;
    virtual bool IsSimulating() const = 0;
    virtual void SetModifiedFlag() = 0;
    virtual std::string DocumentTitle() const = 0;
    // Main frame: busy while a build or a simulation runs.
    virtual bool IsBusy() const = 0;
    virtual void SetPaneText(int pane, const std::string& text) = 0;
    // Palette bars: a selected item in either bar; a copy of its cell (the process
    // palette's when it has a selection, else the input/output palette's), owned by the
    // caller; clearing the selection of both bars; RefreshStates of both bars.
    virtual bool HasPaletteSelection() const = 0;
    virtual std::unique_ptr<CPanelCell> CopySelectedPaletteItem() = 0;
    virtual void ClearPaletteSelection() = 0;
    virtual void RefreshPaletteStates() = 0;
    // Output bar: shown when hidden, its help page navigated to `address`.
    virtual void ShowHelpPage(const std::string& address) = 0;
    // A popup of menu 181 shown at the client point, owned by the main frame; the chosen
    // command goes its usual route (the frame's update pass sets texts and states).
    virtual void TrackContextMenu(const ui::Menu& popup, ui::ViewPoint client) = 0;
    // The program's help folder ("<program folder>/help").
    virtual std::string HelpFolder() const = 0;
    virtual bool FileExists(const std::string& path) const;
};

// A cell (x, y): x -1 the INPUT column, -2 the OUTPUT column, 1..16 the process columns;
// y 1..40. (0, 0) is no cell.
struct GridCell {
    int x = 0, y = 0;
    bool operator==(const GridCell&) const = default;
};

// A range of cells as two corners.
struct GridRange {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool operator==(const GridRange&) const = default;
    bool empty() const { return x1 == 0 && y1 == 0 && x2 == 0 && y2 == 0; }
};

inline GridRange RangeOf(const GridSelection& s) {
    return {s.left, s.top, s.right, s.bottom};
}

// Interaction states.
enum ViewState : int {
    kStateRest = 0,
    kStatePressing = 2,
    kStateDragPalette = 4,
    kStatePlacing = 5,
    kStateMoving = 6,
    kStateBorder = 7,
};

// A print job's page information (the platform's print-info record).
struct ViewPrintInfo {
    int min_page = 1;
    int max_page = 0;
    int current_page = 1;
    bool preview = false;
    // The page's drawing rectangle in device units of the surface.
    ui::Rect page_device;
    // The same rectangle in the view's logical units once OnPrepareDC has mapped it.
    ui::Rect draw_rect;
};

// The view's geometry: logical rectangles of cells and ranges, the hit test.
class GridGeometry {
  public:
    GridGeometry(int columns, int rows) : cols_(columns), rows_(rows) {}
    int columns() const { return cols_; }
    int rows() const { return rows_; }
    // Logical rectangle of a cell; empty for x = 0 or y = 0.
    ui::Rect CellRect(int x, int y) const;
    // Union of the corner cells' rectangles; a second corner (0, 0) is the first cell
    // alone; a first corner with x1 = 0 or y1 = 0 is empty.
    ui::Rect RangeRect(const GridRange& r) const;
    // The cell of a logical point (client point plus scroll position).
    GridCell HitTest(int logical_x, int logical_y) const;
    ui::Rect Outline() const { return {30, 30, cols_ * 32 + 158, rows_ * 32 + 30}; }
    int ScrollWidth() const { return cols_ * 32 + 188; }
    int ScrollHeight() const { return rows_ * 32 + 60; }

  private:
    int cols_;
    int rows_;
};

// A panel's help address: a help name holding "http:" or "file:" as it stands, else the
// page of that name in the help folder as a file:// URL.
std::string PanelHelpAddress(const CPanelCell& cell, const std::string& help_folder);
// True when the panel has a part and its help name is an address, or a plain file name
// (no folder parts) that `exists` in the help folder.
bool PanelHelpAvailable(const CPanelCell& cell, const std::string& help_folder,
                        const ZtViewEnv& env);

class CZtQ3VView : public ui::View, public ui::ViewHandler, public DocumentView {
  public:
    explicit CZtQ3VView(ZtViewEnv& env);
    ~CZtQ3VView() override;
    CZtQ3VView(const CZtQ3VView&) = delete;
    CZtQ3VView& operator=(const CZtQ3VView&) = delete;

    // The window; set before OnInitialUpdate, cleared when the window goes.
    void SetWindow(ui::ViewHost* wnd) { m_pWnd = wnd; }
    ui::ViewHost* GetWindow() const { return m_pWnd; }

    // --- geometry and selection (view.cpp) ---
    GridGeometry Geometry() const;
    GridCell HitTestCell(ui::ViewPoint client) const;
    ui::ViewPoint ScrollPosition() const;
    // A logical rectangle in client coordinates (shifted by the scroll position).
    ui::Rect ToClient(const ui::Rect& logical) const;
    void SetSelection(int x1, int y1, int x2, int y2);
    // The normalised range (left, top, right, bottom).
    GridSelection GetSelection() const override;
    // The corners as stored.
    GridRange StoredSelection() const {
        return {m_selAnchor.x, m_selAnchor.y, m_selEnd.x, m_selEnd.y};
    }
    const ui::Rect& SelectionRect() const { return m_rcSel; }
    void InvalidatePanel(int x, int y);
    void ShowJumperRelation();
    bool JumperShown() const { return !m_jumperFrom.empty() || !m_jumperTo.empty(); }
    void OnSimulationStart() override;
    void OnSimulationStop() override;
    void UpdateRomStatus();
    // Pane texts.
    static std::string CellStatusText(int x, int y);

    // --- ui::View ---
    void OnInitialUpdate() override;
    void OnUpdate(ui::View* sender, std::intptr_t hint, void* object) override;
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;

    // --- drawing (view_draw.cpp) ---
    // Paints through a GridSurface (the view's window hands one over); a plain DrawSurface
    // is passed over.
    void OnPaint(ui::DrawSurface* surface, const ui::ViewRect& dirty) override;
    void OnDraw(GridSurface& surface);
    // Background erase paints nothing.
    bool OnEraseBkgnd() { return false; }
    void OnSize(int cx, int cy) override;
    // Scrolling (the platform's scroll view): total (700, 1340), page (0, 670) where a zero
    // page takes a tenth of the total, line (32, 32).
    void OnHScroll(int code, int pos) override;
    void OnVScroll(int code, int pos) override;
    bool OnMouseWheel(unsigned flags, int delta, ui::ViewPoint pt) override;
    void ScrollToPosition(ui::ViewPoint pos);

    // --- printing (view_print.cpp) ---
    // The job's pages (2); false (nothing printed) while the main frame is busy.
    bool OnPreparePrinting(ViewPrintInfo& info);
    void OnBeginPrinting();
    void OnEndPrinting();
    // Maps the print page: logical picture to info.page_device; sets info.draw_rect.
    void OnPrepareDC(GridSurface& surface, ViewPrintInfo* info);
    void OnPrint(GridSurface& surface, ViewPrintInfo& info);
    void PrintPropertyList(GridSurface& surface, const ui::Rect& draw_rect);
    bool IsPrinting() const { return m_bPrinting; }
    // The logical picture a printed page 1 maps onto the page.
    ui::Rect PrintWindow() const;
    void OnUpdateFilePrint(ui::CmdUI& cmd_ui);

    // --- editing (view_edit.cpp) ---
    void OnLButtonDown(unsigned flags, ui::ViewPoint pt) override;
    void OnLButtonUp(unsigned flags, ui::ViewPoint pt) override;
    void OnLButtonDblClk(unsigned flags, ui::ViewPoint pt) override;
    void OnRButtonDown(unsigned flags, ui::ViewPoint pt) override;
    void OnMouseMove(unsigned flags, ui::ViewPoint pt) override;
    void OnKeyDown(unsigned vk, unsigned repeat, unsigned mods) override;
    void OnHelpPanel();
    void OnUpdateHelpPanel(ui::CmdUI& cmd_ui);
    void OnHelpPaletteItem();
    void OnUpdateHelpPaletteItem(ui::CmdUI& cmd_ui);
    // The help address of a cell's help name; empty when the command is not offered.
    std::string HelpAddress(const CPanelCell& cell) const;
    bool HelpAvailable(const CPanelCell& cell) const;

    // State for tests and the window.
    int State() const { return m_nState; }
    // The icon id of the current cursor (0: the cursor current when the view was made).
    int CursorIcon() const { return m_cursorIcon; }
    bool DragFrameShown() const { return m_dragShown; }
    const ui::Rect& DragFrameRect() const { return m_rcDrag; }
    GridRange DragFrameRange() const { return m_dragRange; }
    const std::vector<GridCell>& JumperFrom() const { return m_jumperFrom; }
    const std::vector<GridCell>& JumperTo() const { return m_jumperTo; }

  private:
    void SetCursorIcon(int icon);
    void ClearJumper();
    GridRange PanelRangeAt(GridCell c) const;
    void SelectPanelAt(GridCell c);
    static bool Fits(const CPanelCell& cell, GridCell c);
    CPanelBoard* Board() const;
    void Scroll(int bar, int code, int pos);
    // Step 5 of a press: place a copy of the palette item at `c`; true when placed.
    bool PlaceFromPalette(GridCell c);
    void InvalidateColumn(int x);
    void Repaint();
    void BeginDragFrame(ui::ViewPoint pt, const GridRange& range);
    GridRange MoveDragFrame(ui::ViewPoint pt);
    GridRange EndDragFrame();
    void DrawCell(GridSurface& s, const CPanelCell& cell, const ui::Rect& r) const;
    void DrawSignal(GridSurface& s, int x, int y, char side, const ui::Rect& r) const;

    ZtViewEnv& m_env;
    ui::ViewHost* m_pWnd = nullptr;
    CPanelBoard* m_pBoard = nullptr;
    GridCell m_selAnchor;
    GridCell m_selEnd;
    ui::Rect m_rcSel;
    int m_rcSelLastTop = 0;
    int m_rcSelLastBottom = 0;
    int m_nState = kStateRest;
    ui::ViewPoint m_ptDown;
    // Drag frame.
    ui::Rect m_rcDrag;
    GridRange m_dragRange;
    GridRange m_dragStart;
    GridCell m_dragGrab;
    bool m_dragShown = false;
    std::vector<GridCell> m_jumperFrom;
    std::vector<GridCell> m_jumperTo;
    bool m_bPrinting = false;
    int m_cursorIcon = 0;
    int m_clientWidth = 0;
    int m_clientHeight = 0;
};

// Menu 181 in the language: popup 0 "Right" (editing), popup 1 "Right(SIM)" (simulation)
// and, in Japanese only, the palette bars' popup 2 "右クリック（パレット）" (in English
// item 2 is a plain entry, not a popup).
void BuildContextMenu181(ui::Menu& menu, bool japanese);
// Popup `index` of menu 181, or null where the language has none.
const ui::Menu* ContextPopup(const ui::Menu& menu, int index);

} // namespace q3v::panel::app
