// The writers of the macro code: one call per record, in the order of the translation
// (inputs by row, cells column by column, outputs by row). Rows of one panel come one after
// another, so the writer keeps the open line's output list between them.
#pragma once

#include "panel/compilers/translator/board_model.h"
#include "panel/compilers/translator/signals.h"

#include <string>

namespace q3v::panel::translator {

struct MacroWriter {
    MacroWriter(const BoardModel& b, double clock) : board(b), jumpers(b), peripheral_clock(clock) {}

    const BoardModel& board;
    Jumpers jumpers;
    double peripheral_clock;  // Hz; the assembler route's pulse-width settings
    Counters counters;        // W, BT, WH as the lines take them
    std::string macro, init;
    std::string outputs, init_outputs;  // of the open multi-row cell
    int pulse_rows = 0;
    bool init_cells_opened = false;
};

// One record's line pieces. The result is kOk, kJumperError, kWiringError or kLimitError.
Result EmitInputPanel(MacroWriter& w, const PanelRecord& p);
Result EmitProcessCell(MacroWriter& w, const CellRecord& c);
Result EmitOutputPanel(MacroWriter& w, const PanelRecord& p);

// The kinds both routes write alike (the assembler route's writers fall back on them).
Result c_route_input(MacroWriter& w, const PanelRecord& p);
Result c_route_output(MacroWriter& w, const PanelRecord& p, const std::string& src);
// A cell's up and left signals after the checks every cell passes; `skip` when the cell
// writes nothing.
struct CellSignals {
    std::string up, left, own;
    const std::string& src() const { return up.empty() ? left : up; }
    uint8_t sides = 0;
    bool skip = false;
};
Result check_cell(MacroWriter& w, const CellRecord& c, CellSignals& s);
// The source of a jumper-in whose signal is kept for earlier jumper-outs, and whether the
// simulation's start step leaves it at 1 (an ON or a NOT).
struct KeptJumper {
    std::string src;
    bool starts_set = false;
};
Result kept_jumper_source(MacroWriter& w, const CellRecord& jumper_in, KeptJumper& k);
Result c_route_cell(MacroWriter& w, const CellRecord& c, const CellSignals& s);
// The generic cell's pieces on the C route, per row mark.
Result c_route_generic_cell(MacroWriter& w, const CellRecord& c, const CellSignals& s);
// own once (sides 1 or 2) or twice (sides 3), each after a comma.
std::string own_outputs(const CellSignals& s);
// Output panel source: the signal reaching the row from the last column.
Result output_source(const MacroWriter& w, const PanelRecord& p, std::string& src);

// The assembler route.
Result asm_route_input(MacroWriter& w, const PanelRecord& p);
Result asm_route_cell(MacroWriter& w, const CellRecord& c);
Result asm_route_output(MacroWriter& w, const PanelRecord& p);

} // namespace q3v::panel::translator
