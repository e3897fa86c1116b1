// One input or output panel being read: its first record and the rows added below it,
// entered in the input or output table like the first; and the field readers both kinds of
// panel line share.
#pragma once

#include "panel/compilers/translator/board_model.h"
#include "panel/compilers/translator/line_cursor.h"

#include <string_view>

namespace q3v::panel::translator {

enum class Column { Input, Output };

class PanelRows {
  public:
    // Creates the first record on `row` and enters it in its table.
    PanelRows(BoardModel& board, Column column, int row, std::string tag);

    BoardModel& board() { return board_; }
    // References are valid until the next add_row().
    PanelRecord& first() { return list()[first_]; }
    PanelRecord& last() { return list()[last_]; }
    int rows() const { return int(last_ - first_) + 1; }
    bool has_added_rows() const { return last_ != first_; }

    // Adds a row directly below the last one: the first row's tag, mode and port text,
    // mark 'N'; the first row's 'T' becomes 'F'. kLimitError below the board.
    Result add_row();
    // At the end of the line: the last added row gets 'L'.
    void mark_last();

  private:
    std::vector<PanelRecord>& list();
    void enter(const PanelRecord& r);

    BoardModel& board_;
    Column column_;
    std::size_t first_ = 0, last_ = 0;
};

inline bool starts_with(std::string_view text, std::string_view head) {
    return text.substr(0, head.size()) == head;
}
// A UART0 panel: receive (UARTI0, UARI0), send (UARTO0, UARO0) or bit (UART0). The boards'
// one serial channel is UART6, so the readers refuse these as a limit error of their line.
inline bool is_uart0_panel(std::string_view tag) {
    for (std::string_view t : {"UARTI0", "UARI0", "UARTO0", "UARO0", "UART0"})
        if (starts_with(tag, t)) return true;
    return false;
}
// Level 'H' or 'L'.
bool take_level(LineCursor& c, char& mode);
// A property text running to the end, no longer than its field.
bool take_text(LineCursor& c, std::string& field);
// The head of an input or output line: `prefix` ("I_" or "O_"), the row, ':' and the tag.
// kLimitError for a row outside the board.
Result take_panel_head(LineCursor& c, const BoardModel& board, std::string_view prefix, int& row,
                       std::string& tag);
// 'L' n, no blank between: the first row's mode n, the added rows' their index.
Result take_generic_rows(LineCursor& c, PanelRows& p);

} // namespace q3v::panel::translator
