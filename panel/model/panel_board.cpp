/*
 * Keeps the panels of one board in three arrays of cell pointers and keeps the use counts, port
 * counts and segment type in step with them. slot() turns a coordinate into an array place, and
 * the other methods reach cells through it, directly or by way of GetCell. Edits go through
 * PutCell and RemovePanelAt, which log what they did in placed_ and removed_ so that one step can
 * be undone; commands call ClearUndo first to begin that step. InitGrid must run before a cell can
 * be stored.
 */
#include "panel/model/panel_board.h"

#include "panel/model/app_services.h"
#include "panel/model/strings.h"
#include "ui/core/prompt.h"

namespace q3v::panel {

namespace {

// 265 counts as a digit panel only on request: UpdateSegmentType retypes it with the others, while
// PutCell leaves it as it was placed.
bool is_digit_panel(int id, bool with_4s) {
    switch (id) {
    case 262: case 263: case 264: case 10038: case 10039: case 10041: case 10042: return true;
    case 265: return with_4s;
    default: return false;
    }
}

} // namespace

// The arrays stay empty here, so slot() finds nothing until InitGrid has sized them.
CPanelBoard::CPanelBoard() { RegisterPanelStrings(); }

CPanelBoard::~CPanelBoard() {
    RemoveAll();
    ClearUndo();
    ClearClipboard();
}

// Overwrites the pointers without deleting the cells, so a board that holds panels needs RemoveAll
// first.
void CPanelBoard::InitGrid() {
    input_.assign(kRows, nullptr);
    output_.assign(kRows, nullptr);
    grid_.assign(kColumns * kRows, nullptr);
    memory_total_ = 0;
    column_count_ = kColumns;
    row_count_ = kRows;
}

CPanelCell** CPanelBoard::slot(int x, int y) {
    // The lookup is written once, in the const overload; casting const away is allowed because
    // this object is not const here.
    return const_cast<CPanelCell**>(static_cast<const CPanelBoard*>(this)->slot(x, y));
}

// Coordinates count from 1 and the grid is stored row by row: (3, 2) is index 1 * 16 + 2 = 18.
// Null means off the board or not yet sized, and callers rely on that instead of checking ranges
// themselves.
CPanelCell* const* CPanelBoard::slot(int x, int y) const {
    if (y < 1 || y > kRows) return nullptr;
    size_t r = static_cast<size_t>(y - 1);
    if (x == kInputColumn) return input_.size() == kRows ? &input_[r] : nullptr;
    if (x == kOutputColumn) return output_.size() == kRows ? &output_[r] : nullptr;
    if (x < 1 || x > kColumns || grid_.size() != kColumns * kRows) return nullptr;
    return &grid_[r * kColumns + static_cast<size_t>(x - 1)];
}

CPanelCell* CPanelBoard::GetCell(int x, int y) const {
    auto s = slot(x, y);
    return s ? *s : nullptr;
}

// Neither deletes the cell that stood there nor logs the change; a place off the board is ignored.
void CPanelBoard::SetCellAt(int x, int y, CPanelCell* cell) {
    if (auto s = slot(x, y)) *s = cell;
}

// Climbs over continuation cells to the cell that owns the part: for a panel on rows 5 to 7, row 7
// gives 5. When the climb ends on an empty slot or on another continuation, the position comes
// back unchanged, so the caller must still test the cell there.
Position CPanelBoard::GetPanelTop(int x, int y) const {
    int t = y;
    while (t > 1) {
        CPanelCell* c = GetCell(x, t);
        if (!c || !c->IsContinuation()) break;
        --t;
    }
    CPanelCell* c = GetCell(x, t);
    if (!c || c->IsContinuation()) return {x, y};
    return {x, t};
}

// Null for an empty slot and also for a continuation cell that has no panel above it.
CPanelCell* CPanelBoard::TopCell(int x, int y) const {
    if (!GetCell(x, y)) return nullptr;
    Position p = GetPanelTop(x, y);
    CPanelCell* c = GetCell(p.x, p.y);
    return c && !c->IsContinuation() ? c : nullptr;
}

// Computed from the top cell's span: top row 5 with span 3 gives row 7.
Position CPanelBoard::GetPanelBottom(int x, int y) const {
    CPanelCell* top = TopCell(x, y);
    if (!top) return {x, y};
    Position p = GetPanelTop(x, y);
    return {x, p.y + top->GetRowSpan() - 1};
}

// An item without an entry, or with limit -1, is unlimited. With limit 2, a count of 1 still
// allows one more panel and a count of 2 does not.
int CPanelBoard::CanAddPanel(unsigned id) const {
    auto lim = use_limits_.find(id);
    if (lim == use_limits_.end() || lim->second == -1) return 1;
    auto cnt = use_counts_.find(id);
    int count = cnt == use_counts_.end() ? 0 : cnt->second;
    return count >= lim->second ? 0 : 1;
}

int CPanelBoard::PlacePanel(int x, int y, CPanelCell* cell) {
    if (!cell || !slot(x, y)) return 0;
    int span = cell->GetRowSpan();
    if (y + span - 1 > kRows) return 0;
    // A part whose rows exceed the side rows of its signals cannot stand on the board.
    if (cell->GetPart() && cell->GetPart()->SpanTooLarge()) return 0;
    if (!CanAddPanel(cell->GetPaletteId())) return 0;
    // The refusals that need no question come before this line, so they leave the last undo step
    // intact.
    ClearUndo();
    bool occupied = false;
    // A display panel placed or replaced sets the type of every digit panel.
    bool display = cell->GetBitmapId() == 10088;
    // Looks before it touches anything: the question must be answered while the old panels still
    // stand, so that Cancel leaves the board as it was. One yes covers the remaining rows.
    for (int r = y; r < y + span; ++r) {
        if (!GetCell(x, r)) continue;
        occupied = true;
        CPanelCell* top = TopCell(x, r);
        if (top && top->GetBitmapId() == 10088) display = true;
        if (top && top->HasProperties() && !top->IsIncomplete()) {
            if (ui::Prompt(kStrReplacePanel, {}, ui::kMbOkCancel | ui::kMbIconQuestion) != ui::kIdOk)
                return 0;
            break;
        }
    }
    // Removing one panel can empty several of these rows, so each is tested again. A panel that
    // only overlaps the range is taken off whole, even where it starts above y.
    if (occupied)
        for (int r = y; r < y + span; ++r)
            if (GetCell(x, r)) RemovePanelAt(x, r);
    PutCell(x, y, cell);
    if (display) UpdateSegmentType();
    return 1;
}

// Adding and removing read the port names from the cell itself, so a cell on the board must keep
// its names until it is removed, or the counts no longer balance.
void CPanelBoard::CountPorts(const CPanelCell* cell, bool add) {
    if (!cell || cell->IsContinuation()) return;
    std::string ports = cell->GetPortName();
    PanelAppServices* app = GetPanelAppServices();
    if (ports.empty() || !app) return;
    for (const std::string& p : SplitCommaList(ports)) app->TargetPorts().CountUse(p, add);
}

// Makes no checks: the caller has made sure that the span fits and that the slots are free, since
// a pointer already there would simply be overwritten.
void CPanelBoard::PutCell(int x, int y, CPanelCell* cell) {
    SetCellAt(x, y, cell);
    placed_.push_back({x, y, cell});
    CountPorts(cell, true);
    AddUse(cell);
    // A digit panel without a type takes the board's through SetKind, so that its tag and
    // bitmap follow the type (the bare field would leave a "7S_" panel claiming type 2,
    // and the later SetKind of the same type would change nothing).
    if (CPanelPart* part = cell->GetPart())
        if (is_digit_panel(part->bitmap_id, false) && part->segment_type == 0 && segment_type_ != 0)
            cell->SetKind(segment_type_);
    // The rows below the top get cells made from empty text, which have no part and so count as
    // continuations.
    for (int k = 1; k < cell->GetRowSpan(); ++k) {
        auto* cont = new CPanelCell(std::string());
        SetCellAt(x, y + k, cont);
        placed_.push_back({x, y + k, cont});
    }
}

// Takes off the whole panel that covers (x, y), whichever of its rows is named, and returns its
// span. The cells are not deleted but move to removed_, where undo can find them.
int CPanelBoard::RemovePanelAt(int x, int y) {
    CPanelCell* top = TopCell(x, y);
    if (!top) {
        // A continuation cell without its top cannot stand; take it off alone.
        if (CPanelCell* c = GetCell(x, y)) {
            removed_.push_back({x, y, c});
            SetCellAt(x, y, nullptr);
        }
        return 0;
    }
    Position t = GetPanelTop(x, y);
    int span = top->GetRowSpan();
    for (int r = t.y; r < t.y + span; ++r) {
        CPanelCell* c = GetCell(x, r);
        if (!c) continue;
        // A cell with its own part belongs to the next panel, even if the span claims this row.
        if (r > t.y && !c->IsContinuation()) break;
        removed_.push_back({x, r, c});
        if (r == t.y) CountPorts(c, false);
    }
    ReleaseUse(top);
    for (int r = t.y; r < t.y + span; ++r) {
        CPanelCell* c = GetCell(x, r);
        if (!c || (r > t.y && !c->IsContinuation())) break;
        SetCellAt(x, r, nullptr);
    }
    return span;
}

// Removes each panel that the block touches, even if only one of its rows lies inside. A negative
// column number limits the work to column x1.
int CPanelBoard::DeletePanels(int x1, int y1, int x2, int y2) {
    ClearUndo();
    bool asked = false;
    auto visit = [&](int x) -> bool {
        for (int y = y1; y <= y2; ++y) {
            if (!GetCell(x, y)) continue;
            CPanelCell* top = TopCell(x, y);
            if (!asked && top && top->HasProperties() && !top->IsIncomplete()) {
                asked = true;
                if (ui::Prompt(kStrDeletePanel, {}, ui::kMbOkCancel | ui::kMbIconQuestion) != ui::kIdOk) {
                    // Panels may already have been removed before the question came up; this puts
                    // them back.
                    Undo();
                    return false;
                }
            }
            RemovePanelAt(x, y);
        }
        return true;
    };
    if (x1 < 0 || x2 < 0) {
        if (!visit(x1)) return 0;
    } else {
        for (int x = x1; x <= x2; ++x)
            if (!visit(x)) return 0;
    }
    UpdateSegmentType();
    return 1;
}

int CPanelBoard::EditPanel(int x, int y) {
    CPanelCell* top = TopCell(x, y);
    if (!top) return 0;
    int t = GetPanelTop(x, y).y;
    // Counts the rows the edited panel may fill: its own continuations and the empty slots below,
    // up to the next panel or the board's end. A top at row 38 with nothing below gives r = 41, so
    // three rows.
    int r = t + 1;
    while (r <= kRows) {
        CPanelCell* c = GetCell(x, r);
        if (c && !c->IsContinuation()) break;
        ++r;
    }
    ClearUndo();
    // The edit works on a copy, so that Cancel changes nothing and the old cell still names the
    // ports that RemovePanelAt has to uncount.
    auto* copy = new CPanelCell(*top);
    if (copy->EditProperties() != 1) {
        delete copy;
        return 0;
    }
    if (r - t >= copy->GetRowSpan() && !(copy->GetPart() && copy->GetPart()->SpanTooLarge())) {
        bool was_display = top->GetBitmapId() == 10088;
        RemovePanelAt(x, t);
        PutCell(x, t, copy);
        if (was_display) UpdateSegmentType();
        return 1;
    }
    delete copy;
    ui::Prompt(kStrCannotResize, {}, ui::kMbOk | ui::kMbIconExclamation);
    return 0;
}

// Works only on the panel's top cell, because a continuation has no part to rotate.
int CPanelBoard::RotatePanel(int x, int y) {
    ClearUndo();
    CPanelCell* c = GetCell(x, y);
    if (!c || !c->CanRotate()) return 0;
    c->Rotate();
    return 1;
}

void CPanelBoard::RemoveAll() {
    for (auto* area : {&input_, &output_, &grid_})
        for (CPanelCell*& c : *area) {
            delete c;
            c = nullptr;
        }
    use_counts_.clear();
    ClearUndo();
    memory_total_ = 0;
    segment_type_ = 0;
    ClearClipboard();
    if (PanelAppServices* app = GetPanelAppServices()) {
        CPortTable& t = app->TargetPorts();
        for (int i = 0; i < t.GetCount(); ++i) {
            // Uses are taken off one at a time until the port is free, whoever counted them. The
            // use limits are kept.
            std::string id = t.GetPortId(i);
            while (t.IsUsed(id)) t.CountUse(id, false);
        }
    }
}

int CPanelBoard::AddUse(const CPanelCell* cell) {
    unsigned key = cell->GetPaletteId();
    auto it = use_counts_.find(key);
    int count;
    if (it != use_counts_.end()) {
        // Counts saturate rather than wrap.
        count = it->second < 255 ? it->second + 1 : 255;
    } else {
        count = 1;
        if (cell->GetPart()) memory_total_ += cell->GetPart()->GetMemorySize();
    }
    use_counts_[key] = count;
    return count;
}

int CPanelBoard::ReleaseUse(const CPanelCell* cell) {
    unsigned key = cell->GetPaletteId();
    auto it = use_counts_.find(key);
    if (key == kNoPaletteItem || it == use_counts_.end()) return 0;
    if (it->second >= 2) {
        --it->second;
        return it->second;
    }
    it->second = 0;
    if (cell->GetPart()) {
        memory_total_ -= cell->GetPart()->GetMemorySize();
        if (memory_total_ < 0) memory_total_ = 0;
    }
    return 0;
}

// Counts panels by their top cell, so one that starts above y1 is left out.
int CPanelBoard::CountPanels(int x1, int y1, int x2, int y2) const {
    int n = 0;
    auto count = [&](int x) {
        for (int y = y1; y <= y2; ++y)
            if (CPanelCell* c = GetCell(x, y); c && !c->IsContinuation()) ++n;
    };
    if (x1 < 0 || x2 < 0) count(x1);
    else
        for (int x = x1; x <= x2; ++x) count(x);
    return n;
}

// The first match in the order of ForEachColumn wins.
CPanelCell* CPanelBoard::FindPanelByBitmap(int id) const {
    CPanelCell* found = nullptr;
    ForEachColumn([&](int x) {
        for (int y = 1; y <= kRows && !found; ++y)
            if (CPanelCell* c = GetCell(x, y); c && c->GetPart() && c->GetBitmapId() == id) found = c;
    });
    return found;
}

void CPanelBoard::UpdateSegmentType() {
    CPanelCell* display = FindPanelByBitmap(10088);
    // Without a display panel the type goes back to 0, and the digit panels of the grid follow it.
    segment_type_ = display ? display->GetPart()->GetKind() : 0;
    for (int x = 1; x <= kColumns; ++x)
        for (int y = 1; y <= kRows; ++y)
            if (CPanelCell* c = GetCell(x, y); c && c->GetPart() && is_digit_panel(c->GetBitmapId(), true))
                c->SetKind(segment_type_);
}

} // namespace q3v::panel
