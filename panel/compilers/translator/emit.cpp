// The per-record writers of both routes.
#include "panel/compilers/translator/macro_writer.h"
#include "panel/compilers/translator/signals.h"
#include "panel/compilers/translator/text_format.h"

namespace q3v::panel::translator {

Result EmitInputPanel(MacroWriter& w, const PanelRecord& p) {
    return w.board.route() == Route::C ? c_route_input(w, p) : asm_route_input(w, p);
}

namespace {
// A jumper-out that runs before its jumper-in shows the signal of the pass before, as in the
// simulation: the jumper-in keeps it in a flag the jumper-out reads. The C route's flags all
// start at 0, so a flag whose start value is 1 holds the inverted signal.
Result c_route_jumper_in(MacroWriter& w, const CellRecord& c) {
    if (!jumper_kept(w.board, c)) return kOk;
    KeptJumper k;
    if (const Result r = kept_jumper_source(w, c, k); r != kOk) return r;
    w.macro += format("%s\t\t%s,%s\n", k.starts_set ? "NOTF" : "MOVF", c_jumper_flag(c.number).c_str(), k.src.c_str());
    return kOk;
}
} // namespace

Result EmitProcessCell(MacroWriter& w, const CellRecord& c) {
    if (w.board.route() == Route::Assembler) return asm_route_cell(w, c);
    CellSignals s;
    if (const Result r = check_cell(w, c, s); r != kOk || s.skip)
        return r == kOk && c.tag.starts_with("JPI") ? c_route_jumper_in(w, c) : r;
    if (c.tag.starts_with("JPO")) {
        if (const CellRecord* in = w.jumpers.find_in(c.number); in && runs_before(c, *in) && jumper_kept(w.board, *in)) {
            KeptJumper k;
            if (const Result r = kept_jumper_source(w, *in, k); r != kOk) return r;
            w.macro += format("%s\t\t%s,%s\n", k.starts_set ? "NOTF" : "MOVF", s.own.c_str(), c_jumper_flag(c.number).c_str());
            return kOk;
        }
    }
    return c_route_cell(w, c, s);
}

Result EmitOutputPanel(MacroWriter& w, const PanelRecord& p) {
    if (w.board.route() == Route::Assembler) return asm_route_output(w, p);
    std::string src;
    if (const Result r = output_source(w, p, src); r != kOk) return r;
    return c_route_output(w, p, src);
}

} // namespace q3v::panel::translator
