// The translator's picture of one board: the input and output tables, the grid of process
// cells and the three record lists, as the line readers fill them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::panel::translator {

enum class Route { C, Assembler };

// Result codes of a translation.
enum Result : uint8_t {
    kOk = 0,
    kReadError = 1,
    kWriteError = 2,
    kSyntaxError = 3,
    kResourceError = 4,
    kLimitError = 5,
    kJumperError = 6,
    kWiringError = 7,
};

// Field sizes; a longer item is a syntax error of its line.
inline constexpr std::size_t kTagChars = 15;
inline constexpr std::size_t kPortChars = 16;
inline constexpr std::size_t kPanelPropertyChars = 113;
inline constexpr std::size_t kCellPropertyChars = 129;

struct PanelRecord {
    int sequence = 0;
    int row = 0;
    std::string tag;
    char mode = 0;
    std::string port;
    int value = 0;
    uint8_t second = 0;
    char mark = 0;
    std::string property;
};

struct CellRecord {
    int sequence = 0;
    int x = 0, y = 0;
    std::string tag;
    uint8_t number = 0;
    char mode = 0;
    uint16_t value = 0;
    uint8_t code = 0;
    char mark = 0;
    std::string property;
};

struct GridCell {
    int record = 0;
    int up = 0;
    int left = 0;
    uint8_t join = 0;
    uint8_t sides = 0;
};

struct OutputEntry {
    int record = 0;
    int source = 0;
};

struct Counters {
    int w = 0, bt = 0, wh = 0;
};

class BoardModel {
  public:
    BoardModel(int columns, int rows, Route route);

    int columns() const { return columns_; }
    int rows() const { return rows_; }
    Route route() const { return route_; }

    // Sequence numbers are 1-based positions in the lists.
    PanelRecord& add_input(int row, std::string tag);
    PanelRecord& add_output(int row, std::string tag);
    CellRecord& add_cell(int x, int y, std::string tag);

    std::vector<PanelRecord>& inputs() { return inputs_; }
    std::vector<PanelRecord>& outputs() { return outputs_; }
    std::vector<CellRecord>& cells() { return cells_; }
    const std::vector<PanelRecord>& inputs() const { return inputs_; }
    const std::vector<PanelRecord>& outputs() const { return outputs_; }
    const std::vector<CellRecord>& cells() const { return cells_; }

    // Row 1..rows(); 0 = no record.
    int& input_at(int row) { return input_table_[std::size_t(row - 1)]; }
    int input_at(int row) const { return input_table_[std::size_t(row - 1)]; }
    OutputEntry& output_at(int row) { return output_table_[std::size_t(row - 1)]; }
    const OutputEntry& output_at(int row) const { return output_table_[std::size_t(row - 1)]; }
    // Column 1..columns(), row 1..rows().
    GridCell& cell(int x, int y) { return grid_[index(x, y)]; }
    const GridCell& cell(int x, int y) const { return grid_[index(x, y)]; }

    Counters counters;

  private:
    std::size_t index(int x, int y) const { return std::size_t(x - 1) * std::size_t(rows_) + std::size_t(y - 1); }

    int columns_, rows_;
    Route route_;
    std::vector<int> input_table_;
    std::vector<OutputEntry> output_table_;
    std::vector<GridCell> grid_;
    std::vector<PanelRecord> inputs_, outputs_;
    std::vector<CellRecord> cells_;
};

} // namespace q3v::panel::translator
