#include "ide/editor/visible_rows.h"

#include "ide/editor/line_functions.h"
#include "platform/codepage.h"

namespace q3v::ide {

RowViewSource::~RowViewSource() = default;

void ReadLineBytes(const LINENODE* line, std::string& out) {
    out.clear();
    for (const TEXTCHUNK* c = line ? line->text : nullptr; c; c = c->link) {
        for (int k = 0; k < kChunkBytes; ++k) {
            if (int(out.size()) >= kMaxLineBytes || c->text[k] == 0) return;
            out += char(c->text[k]);
        }
    }
}

bool EndsWithBackslash(std::string_view text) {
    if (text.empty() || text.back() != '\\') return false;
    size_t i = 0;
    while (i + 1 < text.size()) i += platform::is_cp932_lead(uint8_t(text[i])) ? 2 : 1;
    return i == text.size() - 1;
}

namespace {

// A line's own inputs for the builder; `text` and `prev` hold the bytes read.
RowLine LineInputs(LINENODE* line, RowViewSource& view, std::string& text, std::string& prev) {
    RowLine in;
    ReadLineBytes(line, text);
    in.text = text;
    in.title = IsTitleLine(line);
    in.flags = GetLineFlags(line);
    in.indentX = view.GetLineIndentX(line);
    if (LINENODE* p = GetPrevLine(line, true)) {
        in.prevFlags = GetLineFlags(p);
        if ((in.prevFlags & LF_COMMENT_SPLICED) && (in.flags & LF_COMMENT_SPLICED)) {
            ReadLineBytes(p, prev);
            in.prevEndsWithBackslash = EndsWithBackslash(prev);
        }
    }
    return in;
}

} // namespace

void BuildVisibleRows(const RowFrame& frame, RowViewSource& view, RowBuilder& builder,
                      CommentDelimiters& delimiters, std::vector<RowDisplayList>& out,
                      std::vector<ObjectRow>* objects) {
    size_t used = 0;
    struct Trim { // keeps the lists' cell buffers for the next paint
        std::vector<RowDisplayList>& out;
        size_t& used;
        ~Trim() { out.resize(used); }
    } trim{out, used};
    LINENODE* line = frame.top;
    if (!line || frame.first > frame.rows) return;
    for (int r = 0; r < frame.first; ++r) {
        line = GetNextLine(line, false);
        if (!line) return;
    }
    view.GetCommentDelimiters(line, delimiters);
    RowContext ctx = frame.ctx;
    ctx.delimiters = &delimiters;
    const int startLevel = frame.blockStart ? frame.blockStart->level : 0;
    RowSelection sel = frame.selection;
    const bool perMember = view.DelimitersPerMember();
    std::string text, prev;
    // Rows before the band pass without moving the line; rows after it move it without
    // drawing, except the partly visible bottom row.
    for (int r = frame.first; r <= frame.rows && line;) {
        // Lines passed below the band still carry the selection state on.
        sel = AdvanceSelection(sel, line == frame.blockStart, line == frame.blockEnd,
                               line->level, startLevel);
        LINENODE* next = GetNextLine(line, false);
        const int objectRows = objects ? view.ObjectRows(line) : 0;
        const int rowHere = r;
        r += objectRows > 0 ? objectRows : 1;
        if (objectRows > 0) objects->push_back({line, rowHere, IsBlockSelected(sel)});
        if (rowHere <= frame.last || rowHere == frame.rows) {
            if (used == out.size()) out.emplace_back();
            RowDisplayList& row = out[used++];
            RowLine in = LineInputs(line, view, text, prev);
            if (objectRows > 0) in.text = {}; // the item stands where the text would
            builder.Build(in, ctx, sel, rowHere, row);
            if (!next) {
                builder.AddEndOfFile(row);
                return;
            }
        }
        if (next && perMember && next->level == 1) view.GetCommentDelimiters(next, delimiters);
        line = next;
    }
}

} // namespace q3v::ide
