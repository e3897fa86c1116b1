#include "panel/compilers/translator/board_model.h"

#include <utility>

namespace q3v::panel::translator {

BoardModel::BoardModel(int columns, int rows, Route route)
    : columns_(columns), rows_(rows), route_(route), input_table_(std::size_t(rows)),
      output_table_(std::size_t(rows)), grid_(std::size_t(columns) * std::size_t(rows)) {}

PanelRecord& BoardModel::add_input(int row, std::string tag) {
    PanelRecord& r = inputs_.emplace_back();
    r.sequence = int(inputs_.size());
    r.row = row;
    r.tag = std::move(tag);
    return r;
}

PanelRecord& BoardModel::add_output(int row, std::string tag) {
    PanelRecord& r = outputs_.emplace_back();
    r.sequence = int(outputs_.size());
    r.row = row;
    r.tag = std::move(tag);
    return r;
}

CellRecord& BoardModel::add_cell(int x, int y, std::string tag) {
    CellRecord& r = cells_.emplace_back();
    r.sequence = int(cells_.size());
    r.x = x;
    r.y = y;
    r.tag = std::move(tag);
    return r;
}

} // namespace q3v::panel::translator
