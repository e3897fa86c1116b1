// The translator's line readers and its macro writers from any bytes: every line is read in
// each section on both routes; the records stay on the board and the writers walk them. No
// reader or writer may crash, hang or index outside the board.
#include "panel/compilers/translator/line_readers.h"
#include "panel/compilers/translator/macro_writer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

using namespace q3v::panel::translator;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (Route route : {Route::C, Route::Assembler}) {
        BoardModel board(4, 6, route);
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != '\n') continue;
            const std::string_view line = text.substr(start, i - start);
            start = i + 1;
            (void)ParseInputLine(board, line);
            (void)ParseProcessLine(board, line);
            (void)ParseOutputLine(board, line);
        }
        MacroWriter w(board, 2'000'000);
        for (int row = 1; row <= board.rows(); ++row)
            if (int r = board.input_at(row)) (void)EmitInputPanel(w, board.inputs()[std::size_t(r - 1)]);
        for (int x = 1; x <= board.columns(); ++x)
            for (int y = 1; y <= board.rows(); ++y)
                if (int r = board.cell(x, y).record) (void)EmitProcessCell(w, board.cells()[std::size_t(r - 1)]);
        for (int row = 1; row <= board.rows(); ++row)
            if (int r = board.output_at(row).record) (void)EmitOutputPanel(w, board.outputs()[std::size_t(r - 1)]);
    }
    return 0;
}
