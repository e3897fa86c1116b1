// Undo, moving all panels, fill, clipboard, drag-move and jumper partners.
#include "panel/model/jumper_part.h"
#include "panel/model/panel_board.h"
#include "panel/model/strings.h"
#include "ui/core/prompt.h"

namespace q3v::panel {

namespace {
bool side_column(int x) { return x == kInputColumn || x == kOutputColumn; }
} // namespace

void CPanelBoard::ClearUndo() {
    last_edit_kind_ = -1;
    placed_.clear();
    for (CellRecord& r : removed_) delete r.cell;
    removed_.clear();
}

int CPanelBoard::Undo() {
    switch (last_edit_kind_) {
    case 5:
        for (int x : {kInputColumn, kOutputColumn}) MoveBlock(x, 2, x, kRows, x, 1);
        MoveBlock(1, 2, kColumns, kRows, 1, 1);
        break;
    case 6:
        for (int x : {kInputColumn, kOutputColumn}) MoveBlock(x, 1, x, kRows - 1, x, 2);
        MoveBlock(1, 1, kColumns, kRows - 1, 1, 2);
        break;
    case 7: MoveBlock(1, 1, kColumns - 1, kRows, 2, 1); break;
    case 8: MoveBlock(2, 1, kColumns, kRows, 1, 1); break;
    default: break;
    }
    // Only top cells carry uses; continuation cells and the empty record of a move do not.
    for (CellRecord& r : placed_) {
        if (!r.cell) continue;
        if (GetCell(r.x, r.y) == r.cell) SetCellAt(r.x, r.y, nullptr);
        if (!r.cell->IsContinuation()) {
            CountPorts(r.cell, false);
            ReleaseUse(r.cell);
        }
        delete r.cell;
    }
    placed_.clear();
    for (CellRecord& r : removed_) {
        if (!r.cell) continue;
        SetCellAt(r.x, r.y, r.cell);
        if (!r.cell->IsContinuation()) {
            CountPorts(r.cell, true);
            AddUse(r.cell);
        }
    }
    removed_.clear();
    ClearUndo();
    UpdateSegmentType();
    return 1;
}

int CPanelBoard::MoveBlock(int x1, int y1, int x2, int y2, int dx, int dy) {
    if (y2 < y1) return 1;
    std::vector<CPanelCell*> tmp;
    bool side = side_column(x1);
    int cols = side ? 1 : x2 - x1 + 1;
    if (cols < 1) return 1;
    for (int c = 0; c < cols; ++c)
        for (int y = y1; y <= y2; ++y) {
            int x = side ? x1 : x1 + c;
            tmp.push_back(GetCell(x, y));
            SetCellAt(x, y, nullptr);
        }
    size_t i = 0;
    for (int c = 0; c < cols; ++c)
        for (int y = 0; y <= y2 - y1; ++y) SetCellAt(side ? dx : dx + c, dy + y, tmp[i++]);
    return 1;
}

bool CPanelBoard::RefuseVerticalMove(int edge_row, bool top_edge) {
    std::vector<int> noted;
    bool refused = false;
    ForEachColumn([&](int x) {
        CPanelCell* c = GetCell(x, edge_row);
        if (!c) return;
        if (top_edge ? c->GetRowSpan() > 1 : c->IsContinuation()) refused = true;
        else if (!c->IsContinuation()) noted.push_back(x);
    });
    if (refused) {
        ui::Prompt(kStrCannotShift, {}, ui::kMbOk | ui::kMbIconExclamation);
        return true;
    }
    for (int x : noted) RemovePanelAt(x, edge_row);
    return false;
}

int CPanelBoard::MovePanelsDown() {
    ClearUndo();
    if (RefuseVerticalMove(kRows, false)) return 0;
    for (int x : {kInputColumn, kOutputColumn}) MoveBlock(x, 1, x, kRows - 1, x, 2);
    MoveBlock(1, 1, kColumns, kRows - 1, 1, 2);
    placed_.push_back({0, 0, nullptr});
    last_edit_kind_ = 5;
    return 1;
}

int CPanelBoard::MovePanelsUp() {
    ClearUndo();
    if (RefuseVerticalMove(1, true)) return 0;
    for (int x : {kInputColumn, kOutputColumn}) MoveBlock(x, 2, x, kRows, x, 1);
    MoveBlock(1, 2, kColumns, kRows, 1, 1);
    placed_.push_back({0, 0, nullptr});
    last_edit_kind_ = 6;
    return 1;
}

int CPanelBoard::MovePanelsLeft() {
    ClearUndo();
    for (int y = 1; y <= kRows; ++y)
        if (CPanelCell* c = GetCell(1, y); c && !c->IsContinuation()) RemovePanelAt(1, y);
    MoveBlock(2, 1, kColumns, kRows, 1, 1);
    placed_.push_back({0, 0, nullptr});
    last_edit_kind_ = 7;
    return 1;
}

int CPanelBoard::MovePanelsRight() {
    ClearUndo();
    for (int y = 1; y <= kRows; ++y)
        if (CPanelCell* c = GetCell(kColumns, y); c && !c->IsContinuation()) RemovePanelAt(kColumns, y);
    MoveBlock(1, 1, kColumns - 1, kRows, 2, 1);
    placed_.push_back({0, 0, nullptr});
    last_edit_kind_ = 8;
    return 1;
}

int CPanelBoard::FillPanels(int x, int y, char direction, const CPanelCell* cell) {
    if (!cell || cell->GetRowSpan() > 1) return 0;
    ClearUndo();
    int dx = 0, dy = 0;
    switch (direction) {
    case 'D': dy = 1; break;
    case 'U': dy = -1; break;
    case 'R': dx = 1; break;
    case 'L': dx = -1; break;
    default: return 1;
    }
    if (dx != 0 && side_column(x)) return 1;
    for (int cx = x + dx, cy = y + dy; slot(cx, cy); cx += dx, cy += dy) {
        if (GetCell(cx, cy)) break;
        if (CanAddPanel(cell->GetPaletteId())) PutCell(cx, cy, new CPanelCell(*cell));
    }
    return 1;
}

void CPanelBoard::ClearClipboard() {
    for (CellRecord& r : clipboard_) delete r.cell;
    clipboard_.clear();
}

void CPanelBoard::Copy(int x1, int y1, int x2, int y2) {
    ClearClipboard();
    if (x2 < x1 && !(x1 < 0 && x2 < 0)) return;
    bool stuck_out = false;
    auto column = [&](int c) {
        for (int r = y1; r <= y2; ++r) {
            CPanelCell* cell = GetCell(c, r);
            if (!cell) {
                clipboard_.push_back({c, r, nullptr});
            } else if (cell->IsContinuation()) {
                Position t = GetPanelTop(c, r), b = GetPanelBottom(c, r);
                if (t.y < y1 || b.y > y2) stuck_out = true;
                else clipboard_.push_back({c, r, new CPanelCell(std::string())});
            } else if (r + cell->GetRowSpan() - 1 > y2) {
                stuck_out = true;
            } else {
                clipboard_.push_back({c, r, new CPanelCell(*cell)});
            }
        }
    };
    if (x1 < 0) column(x1);
    else
        for (int c = x1; c <= x2; ++c) column(c);
    if (stuck_out &&
        ui::Prompt(kStrProtruded, {}, ui::kMbOkCancel | ui::kMbIconQuestion) != ui::kIdOk)
        ClearClipboard();
}

void CPanelBoard::Cut(int x1, int y1, int x2, int y2, int flag) {
    if (flag == 1) ClearUndo();
    Copy(x1, y1, x2, y2);
    auto column = [&](int c) {
        for (int r = y1; r <= y2; ++r) {
            CPanelCell* cell = GetCell(c, r);
            if (cell && !cell->IsContinuation() && r + cell->GetRowSpan() - 1 <= y2) RemovePanelAt(c, r);
        }
    };
    if (x1 < 0) column(x1);
    else
        for (int c = x1; c <= x2; ++c) column(c);
}

void CPanelBoard::GetClipboardSize(int& width, int& height) const {
    if (clipboard_.empty()) {
        width = height = 0;
        return;
    }
    width = clipboard_.back().x - clipboard_.front().x + 1;
    height = clipboard_.back().y - clipboard_.front().y + 1;
}

int CPanelBoard::CanPaste(int x, int y) const {
    if (clipboard_.empty()) return 0;
    int w, h;
    GetClipboardSize(w, h);
    if (y < 1 || y + h - 1 > kRows) return 0;
    if (side_column(x)) return clipboard_.front().x == x ? 1 : 0;
    return clipboard_.front().x > 0 && x >= 1 && x + w - 1 <= kColumns ? 1 : 0;
}

int CPanelBoard::Paste(int x, int y, int flag) {
    int w, h;
    GetClipboardSize(w, h);
    if (w == 0 || h == 0) return 0;
    bool side = side_column(x);
    if (y < 1 || y + h - 1 > kRows || (!side && (x < 1 || x + w - 1 > kColumns)) ||
        (side && clipboard_.front().x != x) || (!side && clipboard_.front().x < 1)) {
        ui::Prompt(kStrPasteNoFit, {}, ui::kMbOk | ui::kMbIconExclamation);
        return 0;
    }
    int x_end = side ? x : x + w - 1;
    bool occupied = false;
    for (int c = x; c <= x_end && !occupied; ++c)
        for (int r = y; r < y + h; ++r)
            if (GetCell(side ? x : c, r)) occupied = true;
    bool replace = false;
    if (occupied) {
        int answer = ui::Prompt(kStrPasteOver, {}, ui::kMbYesNoCancel | ui::kMbIconQuestion);
        if (answer != ui::kIdYes && answer != ui::kIdNo) return 0;
        replace = answer == ui::kIdYes;
    }
    if (flag == 1) ClearUndo();
    if (replace)
        for (int c = x; c <= x_end; ++c)
            for (int r = y; r < y + h; ++r)
                if (GetCell(c, r)) RemovePanelAt(c, r);
    const int ox = clipboard_.front().x, oy = clipboard_.front().y;
    int stop = 0;
    for (const CellRecord& rec : clipboard_) {
        if (!rec.cell || rec.cell->IsContinuation()) continue;
        int tx = side ? x : rec.x - ox + x, ty = rec.y - oy + y;
        bool free = true;
        for (int r = ty; r < ty + rec.cell->GetRowSpan(); ++r)
            if (!slot(tx, r) || GetCell(tx, r)) free = false;
        if (!free) {
            stop = kStrNotPasted;
            break;
        }
        if (!CanAddPanel(rec.cell->GetPaletteId())) {
            stop = kStrPanelLimit;
            break;
        }
        PutCell(tx, ty, new CPanelCell(*rec.cell));
    }
    if (!stop) return 1;
    ui::Prompt(stop, {}, ui::kMbOk | ui::kMbIconInformation);
    Undo();
    return 0;
}

int CPanelBoard::MoveSelection(int x1, int y1, int x2, int y2, int x, int y) {
    Cut(x1, y1, x2, y2, 1);
    if (CanPaste(x, y) && Paste(x, y, 0)) return 1;
    Undo();
    return 0;
}

void CPanelBoard::FindJumperPartners(int x, int y, std::vector<Position>& ins,
                                     std::vector<Position>& outs) const {
    CPanelCell* self = GetCell(x, y);
    if (!self || !self->GetPart()) return;
    int id = self->GetBitmapId();
    if (!IsJumperIn(id) && !IsJumperOut(id)) return;
    int number = self->GetPart()->jumper_number;
    for (int c = 1; c <= kColumns; ++c)
        for (int r = 1; r <= kRows; ++r) {
            CPanelCell* cell = GetCell(c, r);
            if (!cell || !cell->GetPart() || cell->GetPart()->jumper_number != number) continue;
            if (IsJumperOut(cell->GetBitmapId())) outs.push_back({c, r});
            else if (IsJumperIn(cell->GetBitmapId())) ins.push_back({c, r});
        }
}

} // namespace q3v::panel
