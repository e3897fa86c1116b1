// The row loop of a paint: which lines land on which rows of the update band, with their
// selection state and comment delimiters, built into display lists. Only the rows of the
// band and the partly visible bottom row are laid out, so a paint costs the same whatever
// the document's length.
#pragma once

#include "ide/editor/line_node.h"
#include "ide/editor/row_display_list.h"

#include <string>
#include <vector>

namespace q3v::ide {

// What the loop asks of the view for each line.
class RowViewSource {
  public:
    virtual ~RowViewSource();
    virtual int GetLineIndentX(LINENODE* line) = 0;
    virtual void GetCommentDelimiters(LINENODE* line, CommentDelimiters& out) = 0;
    // A saved layered document with generated-source layers in split mode: every member
    // file (a level-1 line) has its own delimiters.
    virtual bool DelimitersPerMember() = 0;
    // The rows an object line's item takes in the view (less those scrolled away above it);
    // 0 for a line without an item.
    virtual int ObjectRows(LINENODE* line) { (void)line; return 0; }
};

// An object line met by the loop: its item is drawn over the rows it takes.
struct ObjectRow {
    LINENODE* line = nullptr;
    int row = 0;
    bool inBlock = false;
};

struct RowFrame {
    LINENODE* top = nullptr; // the view's top line
    int first = 0, last = 0; // rows of the update band
    int rows = 0;            // visible rows; row `rows` is the partly visible bottom row
    RowSelection selection = RowSelection::None; // for the top line of the band
    LINENODE* blockStart = nullptr; // start line of the block (the in-line selection's line)
    LINENODE* blockEnd = nullptr;
    RowContext ctx;
};

// The line's bytes, read from its chunks (at most 5119).
void ReadLineBytes(const LINENODE* line, std::string& out);
// The text ends with a backslash that is not the second byte of a double-byte character.
bool EndsWithBackslash(std::string_view text);

// Lists of the rows drawn, in row order; the last carries "[EOF]" when the document ends
// on it. `delimiters` receives the delimiters the view keeps afterwards. Object lines take
// the rows of their items: their row shows the layer mark only, and `objects` (when given)
// lists them.
void BuildVisibleRows(const RowFrame& frame, RowViewSource& view, RowBuilder& builder,
                      CommentDelimiters& delimiters, std::vector<RowDisplayList>& out,
                      std::vector<ObjectRow>* objects = nullptr);

} // namespace q3v::ide
