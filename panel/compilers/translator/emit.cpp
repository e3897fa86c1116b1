// The per-record writers of both routes.
#include "panel/compilers/translator/macro_writer.h"

namespace q3v::panel::translator {

Result EmitInputPanel(MacroWriter& w, const PanelRecord& p) {
    return w.board.route() == Route::C ? c_route_input(w, p) : asm_route_input(w, p);
}

Result EmitProcessCell(MacroWriter& w, const CellRecord& c) {
    if (w.board.route() == Route::Assembler) return asm_route_cell(w, c);
    CellSignals s;
    if (const Result r = check_cell(w, c, s); r != kOk || s.skip) return r;
    return c_route_cell(w, c, s);
}

Result EmitOutputPanel(MacroWriter& w, const PanelRecord& p) {
    if (w.board.route() == Route::Assembler) return asm_route_output(w, p);
    std::string src;
    if (const Result r = output_source(w, p, src); r != kOk) return r;
    return c_route_output(w, p, src);
}

} // namespace q3v::panel::translator
