// One logic-panel design: the INPUT column (x = -1), the OUTPUT column (x = -2) and the
// 16 x 40 process grid, with use counts, use limits, the memory total, the location file,
// the checks before a build, one-step undo, the editing commands and the simulation step.
#pragma once

#include "panel/model/panel_cell.h"

#include <map>
#include <string>
#include <vector>

namespace q3v::panel {

// The side columns are negative so that they cannot clash with grid columns 1 to 16. DeletePanels
// and CountPanels also take a negative x as a sign to handle a single column.
inline constexpr int kInputColumn = -1;
inline constexpr int kOutputColumn = -2;
inline constexpr int kColumns = 16;
inline constexpr int kRows = 40;
// ReleaseUse returns 0 for this id and leaves the counts alone.
inline constexpr unsigned kNoPaletteItem = 60000;

// Who holds the cell depends on the list: one in placed_ was also put in a slot, while
// RemovePanelAt empties the slot of one it adds to removed_.
struct CellRecord {
    int x = 0, y = 0;
    CPanelCell* cell = nullptr;
};

struct Position {
    int x = 0, y = 0;
    bool operator==(const Position&) const = default;
};

struct DroppedLine {
    int line = 0;
    std::string reason;
};

struct LoadResult {
    int ok = 0;
    std::vector<DroppedLine> dropped;
};

// Owns its cells through raw pointers. A panel of n rows takes n slots in one column: the top cell
// with the part, then n - 1 continuation cells. Code that changes slots must keep these together.
class CPanelBoard {
public:
    CPanelBoard();
    // A copied board would hold the same cell pointers, and both destructors would delete them.
    CPanelBoard(const CPanelBoard&) = delete;
    CPanelBoard& operator=(const CPanelBoard&) = delete;
    virtual ~CPanelBoard();

    void InitGrid();
    // Gives 0 until InitGrid has run.
    int GetColumnCount() const { return column_count_; }
    int GetRowCount() const { return row_count_; }
    // Null for an empty slot as well as for a place off the board. The cell can be changed even
    // through a const board.
    CPanelCell* GetCell(int x, int y) const;
    CPanelCell* FindCell(int x, int y) const { return GetCell(x, y); }
    void SetCellAt(int x, int y, CPanelCell* cell);
    Position GetPanelTop(int x, int y) const;
    Position GetPanelBottom(int x, int y) const;
    int CanAddPanel(unsigned palette_id) const;
    // On 1 the board owns the cell; on 0 the caller keeps it.
    int PlacePanel(int x, int y, CPanelCell* cell);
    // The unchecked step beneath PlacePanel, which tests span, limit and occupied rows first.
    void PutCell(int x, int y, CPanelCell* cell);
    // Returns the number of rows of the panel, or 0 when no panel covers the place.
    int RemovePanelAt(int x, int y);
    int DeletePanels(int x1, int y1, int x2, int y2);
    int EditPanel(int x, int y);
    int RotatePanel(int x, int y);
    void RemoveAll();
    int AddUse(const CPanelCell* cell);
    int ReleaseUse(const CPanelCell* cell);
    int CountPanels(int x1, int y1, int x2, int y2) const;
    CPanelCell* FindPanelByBitmap(int bitmap_id) const;
    void UpdateSegmentType();

    // Location file.
    std::string SaveLocationText() const;
    int SaveLocationFile(const std::string& path);
    LoadResult LoadLocationFile(const std::string& path);
    LoadResult LoadLocationBytes(const std::string& bytes);
    void ApplyUartLine(const std::string& text);

    // Checks.
    int CheckBoard();
    int CheckProperties();
    int CheckPortConflicts();
    int CheckWebPanels();
    int CheckConnections();
    int CheckJumpers();
    void CollectUsedPorts(std::vector<std::string>& in, std::vector<std::string>& out) const;
    void CollectJumpers(std::vector<uint16_t>& in, std::vector<uint16_t>& out) const;
    const std::string& GetReportText() const { return report_; }

    // Editing.
    void ClearUndo();
    // Either list is enough: placing on free slots fills only placed_, deleting fills only
    // removed_, and replacing fills both.
    int CanUndo() const { return placed_.empty() && removed_.empty() ? 0 : 1; }
    int Undo();
    int MovePanelsDown();
    int MovePanelsUp();
    int MovePanelsLeft();
    int MovePanelsRight();
    int MoveBlock(int x1, int y1, int x2, int y2, int dx, int dy);
    int FillPanels(int x, int y, char direction, const CPanelCell* cell);
    void Copy(int x1, int y1, int x2, int y2);
    void Cut(int x1, int y1, int x2, int y2, int flag);
    int CanPaste(int x, int y) const;
    int Paste(int x, int y, int flag);
    void ClearClipboard();
    void GetClipboardSize(int& width, int& height) const;
    int MoveSelection(int x1, int y1, int x2, int y2, int x, int y);
    void FindJumperPartners(int x, int y, std::vector<Position>& ins, std::vector<Position>& outs) const;

    // Simulation.
    void SimulateStep(int clock);
    void BeginSimulation();
    void EndSimulation();

    // Read access for the views and tools.
    int GetMemoryTotal() const { return memory_total_; }
    int GetSegmentType() const { return segment_type_; }
    int GetLastEditKind() const { return last_edit_kind_; }
    const std::map<unsigned, int>& UseCounts() const { return use_counts_; }
    // Hands out the map itself, so limits set here take effect at the next CanAddPanel.
    std::map<unsigned, int>& UseLimits() { return use_limits_; }
    const std::vector<CellRecord>& Clipboard() const { return clipboard_; }

    // INPUT column, OUTPUT column, then grid columns 1 to 16.
    template <class F> void ForEachColumn(F f) const {
        // The order matters to FindPanelByBitmap, which returns the first panel it meets.
        f(kInputColumn);
        f(kOutputColumn);
        for (int x = 1; x <= kColumns; ++x) f(x);
    }

private:
    CPanelCell** slot(int x, int y);
    CPanelCell* const* slot(int x, int y) const;
    CPanelCell* TopCell(int x, int y) const;
    void CountPorts(const CPanelCell* cell, bool add);
    void AppendReport(int id, std::vector<std::string> args);
    bool RefuseVerticalMove(int edge_row, bool top);
    bool PortKnown(const std::string& port) const;

    int memory_total_ = 0;
    std::string report_;
    int last_edit_kind_ = -1;
    // The kind of the display panel with bitmap 10088, or 0 without one. PutCell gives it to digit
    // panels that have no type yet.
    int segment_type_ = 0;
    int column_count_ = 0;
    int row_count_ = 0;
    std::vector<CellRecord> clipboard_;
    // The two lists describe one undo step. Code that changes slots without logging here cannot be
    // undone through them.
    std::vector<CellRecord> placed_;
    std::vector<CellRecord> removed_;
    // One entry per row, with row y at index y - 1; null marks a free slot.
    std::vector<CPanelCell*> input_;
    std::vector<CPanelCell*> output_;
    // Rows lie one after another, 16 entries each. slot() refuses access unless the size is
    // exactly 640.
    std::vector<CPanelCell*> grid_;
    // Keyed by palette item id. An entry stays with count 0 after the last panel of its item is
    // gone.
    std::map<unsigned, int> use_counts_;
    std::map<unsigned, int> use_limits_;
};

} // namespace q3v::panel
