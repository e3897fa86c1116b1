/*
 * Builds the declaration text in fixed sections: work words, flip-flop bits with the kept jumper
 * flags, then input and cell flags. Counted names run from 0 up to the board's counters, while the
 * others come from the same naming helpers the line writers use, so both texts agree.
 */
#include "panel/compilers/translator/declarations.h"

#include "panel/compilers/translator/signals.h"
#include "panel/compilers/translator/text_format.h"

namespace q3v::panel::translator {
namespace {

// The match is by prefix, so UART also covers UART0, while the 7S4 tags keep their flag.
bool has_flag(const std::string& tag) {
    for (const char* none : {"JPI", "UART", "7S_B", "7S_D", "7S_S"})
        if (tag.starts_with(none)) return false;
    return true;
}

} // namespace

std::string flag_declarations(const BoardModel& board) {
    const Counters& n = board.counters;
    std::string r = ";\n;   Declare Code\n;\n;\n;   Work Area\nP_WORD\t\tDSEG\t\tSADDRP\n";
    for (int i = 0; i < n.w; ++i) r += format("W%02x:\t\tDS\t2\n", i);
    if (board.route() == Route::Assembler)
        for (int i = 0; i < n.wh; ++i) r += format("WH%02x:\t\tDS\t1\n", i);
    r += ";\n;   FF Area\nP_BIT\t\tBSEG\n";
    for (int i = 0; i < n.bt; ++i) r += format("BT%02x\t\tDBIT\n", i);
    // Each BT bit has an FBT partner: a count of 2 declares BT00, BT01, FBT00 and FBT01.
    for (int i = 0; i < n.bt; ++i) r += format("FBT%02x\t\tDBIT\n", i);
    for (const CellRecord& c : board.cells())
        if (jumper_kept(board, c))
            r += (board.route() == Route::Assembler ? jumper_flag(c.number) : c_jumper_flag(c.number)) + "\t\tDBIT\n";
    r += ";\n;   Panel Flag\nP_FLAG\t\tBSEG\n";
    for (int row = 1; row <= board.rows(); ++row)
        if (board.input_at(row)) r += input_flag(row) + "\t\tDBIT\n";
    r += ";\n";
    for (int x = 1; x <= board.columns(); ++x)
        for (int y = 1; y <= board.rows(); ++y) {
            // Zero marks an empty cell and must be ruled out before the 1-based number is turned
            // into an index.
            const int rec = board.cell(x, y).record;
            if (rec && has_flag(board.cells()[std::size_t(rec - 1)].tag)) r += cell_flag(x, y) + "\t\tDBIT\n";
        }
    r += ";\n;   Code END\n;\n";
    return r;
}

} // namespace q3v::panel::translator
