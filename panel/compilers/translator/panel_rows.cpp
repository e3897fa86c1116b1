/*
 * Builds the rows of one input or output panel and reads the line parts that several panel kinds
 * share. PanelRows keeps indexes into the board's list, and enters each new record in the table of
 * its column. The readers take text from a LineCursor and report failure by their return value;
 * rows added before a failure stay on the board.
 */
#include "panel/compilers/translator/panel_rows.h"

#include <utility>

namespace q3v::panel::translator {

PanelRows::PanelRows(BoardModel& board, Column column, int row, std::string tag)
    : board_(board), column_(column) {
    const PanelRecord& r = column == Column::Input ? board.add_input(row, std::move(tag))
                                                   : board.add_output(row, std::move(tag));
    first_ = last_ = list().size() - 1;
    enter(r);
}

std::vector<PanelRecord>& PanelRows::list() {
    return column_ == Column::Input ? board_.inputs() : board_.outputs();
}

void PanelRows::enter(const PanelRecord& r) {
    if (column_ == Column::Input) {
        board_.input_at(r.row) = r.sequence;
    } else {
        board_.output_at(r.row) = {r.sequence, board_.columns() * 100 + r.row};
    }
}

Result PanelRows::add_row() {
    const int row = last().row + 1;
    // Tested before anything is added, so a refused row leaves the records and the first row's
    // mark unchanged.
    if (row > board_.rows()) return kLimitError;
    // Copied by value, because adding a record can move the list and leave references to the first
    // row dangling.
    const std::string tag = first().tag, port = first().port;
    const char mode = first().mode;
    PanelRecord& r = column_ == Column::Input ? board_.add_input(row, tag) : board_.add_output(row, tag);
    r.mode = mode;
    r.port = port;
    r.mark = 'N';
    last_ = list().size() - 1;
    enter(r);
    if (first().mark == 'T') first().mark = 'F';
    return kOk;
}

void PanelRows::mark_last() {
    if (has_added_rows()) last().mark = 'L';
}

bool take_level(LineCursor& c, char& mode) {
    const auto l = c.next_char();
    if (l != 'H' && l != 'L') return false;
    mode = *l;
    return true;
}

bool take_text(LineCursor& c, std::string& field) {
    field = c.text_to_end();
    return field.size() <= kPanelPropertyChars;
}

Result take_panel_head(LineCursor& c, const BoardModel& board, std::string_view prefix, int& row,
                       std::string& tag) {
    if (!c.accept(prefix)) return kSyntaxError;
    const auto n = c.number();
    if (!n) return kSyntaxError;
    if (*n < 1 || *n > board.rows()) return kLimitError;
    if (!c.accept(":")) return kSyntaxError;
    const auto t = c.tag();
    if (!t || t->size() > kTagChars) return kSyntaxError;
    row = *n;
    tag = *t;
    return kOk;
}

Result take_generic_rows(LineCursor& c, PanelRows& p) {
    c.skip_blanks();
    // The character after L is tested here so that a blank before the number is refused.
    if (!c.accept("L") || c.rest().empty() || c.rest()[0] == ' ' || c.rest()[0] == '\t')
        return kSyntaxError;
    const auto n = c.number();
    if (!n) return kSyntaxError;
    // Set before the loop, since add_row turns only a 'T' into 'F'. L3 gives modes 3, 1, 2 from
    // top to bottom; L1 adds no row and keeps 'T'.
    p.first().mark = 'T';
    for (int i = 1; i < *n; ++i) {
        if (Result r = p.add_row(); r != kOk) return r;
        p.last().mode = char(i);
    }
    p.mark_last();
    p.first().mode = char(*n);
    return kOk;
}

} // namespace q3v::panel::translator
