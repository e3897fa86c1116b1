/*
 * Sizes the tables and the grid once from the board's columns and rows, all entries starting at 0,
 * and then only appends to the three record lists. Each record is numbered by its position, so
 * record n is found at index n - 1.
 */
#include "panel/compilers/translator/board_model.h"

#include <utility>

namespace q3v::panel::translator {

BoardModel::BoardModel(int columns, int rows, Route route)
    : columns_(columns), rows_(rows), route_(route), input_table_(std::size_t(rows)),
      output_table_(std::size_t(rows)), grid_(std::size_t(columns) * std::size_t(rows)) {}

namespace {

PanelRecord& append(std::vector<PanelRecord>& list, int row, std::string tag) {
    // A later append to the same list may reallocate it, which ends the life of this reference.
    PanelRecord& r = list.emplace_back();
    r.sequence = int(list.size());
    r.row = row;
    r.tag = std::move(tag);
    return r;
}

} // namespace

PanelRecord& BoardModel::add_input(int row, std::string tag) { return append(inputs_, row, std::move(tag)); }

PanelRecord& BoardModel::add_output(int row, std::string tag) { return append(outputs_, row, std::move(tag)); }

CellRecord& BoardModel::add_cell(int x, int y, std::string tag) {
    CellRecord& r = cells_.emplace_back();
    r.sequence = int(cells_.size());
    r.x = x;
    r.y = y;
    r.tag = std::move(tag);
    return r;
}

} // namespace q3v::panel::translator
