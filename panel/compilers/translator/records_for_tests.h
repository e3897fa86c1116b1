// Texts of the translator's records for the unit tests' tables.
#pragma once

#include "panel/compilers/translator/board_model.h"

#include <string>
#include <vector>

namespace q3v::panel::translator::testing {

inline std::string show_char(char c) {
    if (c >= 0x21 && c <= 0x7E) return std::string(1, c);
    return std::to_string(int(c));
}

// One record a line, "row tag mode port value second mark [property]".
inline std::string show_panels(const std::vector<PanelRecord>& list) {
    std::string r;
    for (const PanelRecord& p : list) {
        r += std::to_string(p.row) + " " + p.tag + " " + show_char(p.mode) + " " +
             (p.port.empty() ? "-" : p.port) + " " + std::to_string(p.value) + " " +
             std::to_string(p.second) + " " + show_char(p.mark);
        if (!p.property.empty()) r += " [" + p.property + "]";
        r += "\n";
    }
    return r;
}

// The inputs, then the rows whose input table entry is set, as "row=sequence".
inline std::string show_inputs(const BoardModel& b) {
    std::string r = show_panels(b.inputs());
    for (int row = 1; row <= b.rows(); ++row)
        if (b.input_at(row)) r += std::to_string(row) + "=" + std::to_string(b.input_at(row)) + " ";
    return r;
}

// The outputs, then the output table as "row=sequence/source".
inline std::string show_outputs(const BoardModel& b) {
    std::string r = show_panels(b.outputs());
    for (int row = 1; row <= b.rows(); ++row)
        if (b.output_at(row).record)
            r += std::to_string(row) + "=" + std::to_string(b.output_at(row).record) + "/" +
                 std::to_string(b.output_at(row).source) + " ";
    return r;
}

} // namespace q3v::panel::translator::testing

namespace q3v::panel::translator::testing {

// The cell records, "x,y tag number mode value code mark [property]", then every grid cell
// that holds anything, "x,y:record/up/left/join/sides".
inline std::string show_cells(const BoardModel& b) {
    std::string r;
    for (const CellRecord& c : b.cells()) {
        r += std::to_string(c.x) + "," + std::to_string(c.y) + " " + c.tag + " " +
             std::to_string(c.number) + " " + show_char(c.mode) + " " + std::to_string(c.value) +
             " " + (c.code >= 0x21 && c.code <= 0x7E ? std::string(1, char(c.code)) : std::to_string(c.code)) + " " + show_char(c.mark);
        if (!c.property.empty()) r += " [" + c.property + "]";
        r += "\n";
    }
    for (int x = 1; x <= b.columns(); ++x)
        for (int y = 1; y <= b.rows(); ++y) {
            const GridCell& g = b.cell(x, y);
            if (g.record || g.up || g.left || g.join || g.sides)
                r += std::to_string(x) + "," + std::to_string(y) + ":" + std::to_string(g.record) + "/" +
                     std::to_string(g.up) + "/" + std::to_string(g.left) + "/" +
                     std::to_string(g.join) + "/" + std::to_string(g.sides) + " ";
        }
    return r;
}

} // namespace q3v::panel::translator::testing
