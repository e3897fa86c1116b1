// What the typing and caret code asks about the caret line: lengths, character sizes and
// kinds (Shift-JIS, scanned from the line's start), the selection's kind and width, and the
// bookkeeping and repaint after a line changed.
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/edit_codes.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cstdlib>

namespace q3v::ide {

namespace {

// Answers the caret code's questions about a line by copying its text and scanning the bytes, and
// holds the small steps that follow an edit, such as moving the caret column and repainting.
// Nothing is cached between calls, so an answer holds just until the line changes. Without a
// document or a line the text is empty, and the queries then report length 0, size 0 or end of
// line. Columns are byte offsets throughout.
std::string TextOf(const CQuilloView& view, LINENODE* line) {
    std::string t;
    if (CQuilloDoc* doc = view.GetDocPtr(); doc && line) doc->GetLineString(line, 0, t);
    return t;
}

// Start of the character that holds byte `col`.
int CharStart(const std::string& t, int col) {
    // For the bytes 61 93 FA 62 and col 2, the scan visits starts 0 and 1, steps by two to 3 and
    // stops, giving 1. A col past the end gives the start of the last character.
    int i = 0, start = 0;
    while (i <= col && i < int(t.size())) {
        start = i;
        // A lead byte that ends the line counts as one byte, so the scan never steps past the
        // text.
        i += platform::is_cp932_lead(uint8_t(t[size_t(i)])) && i + 1 < int(t.size()) ? 2 : 1;
    }
    return start;
}

} // namespace

void CQuilloView::BeepIfEnabled() {
    if (m_env.Settings().GetInt("Quillo_Env", "Beep", 1) != 0) m_env.Beep();
}

int CQuilloView::GetLineLength(LINENODE* line) {
    return std::min(int(TextOf(*this, line).size()), kMaxLineBytes);
}

int CQuilloView::GetSelectionWidth(CQuilloDoc* doc) {
    const CQuilloBuffer* b = doc->GetBuffer();
    // In bytes, and the same whichever side of the anchor the caret is on: caret 3 and anchor 7
    // give 4.
    return std::abs(b->caretColumn - b->anchorColumn);
}

int CQuilloView::GetSelectionKind(CQuilloDoc* doc) {
    const CQuilloBuffer* b = doc->GetBuffer();
    if (b->selectionMode == kSelNone) return kKindNone;
    if (b->selectionMode == kSelChars) return kKindInLine;
    // A title selected alone counts as kKindLines, not kKindOneLine.
    if (b->blockStartLine && b->blockStartLine == b->blockEndLine &&
        !IsTitleLine(b->blockStartLine))
        return kKindOneLine;
    return kKindLines;
}

bool CQuilloView::SelectionHasReadOnlyLine(CQuilloDoc* doc) {
    const CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* start = b->blockStartLine;
    // A selection that starts below level 1 is not searched at all and reports no read-only line.
    if (!start || start->level != 1) return false;
    int n = 0;
    // The walk follows next, not firstChild, and tests the end line before it stops. kMaxWalk
    // bounds it if blockEndLine is never met.
    for (LINENODE* l = start; l && n < kMaxWalk; l = l->next, ++n) {
        if (IsReadOnlyLine(l)) return true;
        if (l == b->blockEndLine) break;
    }
    return false;
}

int CQuilloView::GetCharKindAt(CQuilloDoc*, LINENODE* line, int col) {
    const std::string t = TextOf(*this, line);
    if (col >= int(t.size())) return 0;
    // The byte is judged alone, so col must be the start of a character: in 93 FA, column 1 would
    // also give 0x101, as FA is in the lead range. Unlike GetCharSizeAt, a lead byte at the end of
    // the line still counts as double here.
    return platform::is_cp932_lead(uint8_t(t[size_t(col)])) ? 0x101 : 1;
}

bool CQuilloView::IsSecondByteAt(LINENODE* line, int col) {
    const std::string t = TextOf(*this, line);
    if (col <= 0 || col >= int(t.size())) return false;
    return CharStart(t, col) != col;
}

int CQuilloView::GetCharSizeBefore(LINENODE* line, int col) {
    if (col <= 0) return 0;
    const std::string t = TextOf(*this, line);
    if (col > int(t.size())) return 1;
    // With 61 93 FA and col 3, the character holding byte 2 starts at 1, so the size is 2.
    return col - CharStart(t, col - 1) == 2 ? 2 : 1;
}

int CQuilloView::GetCharSizeAt(CQuilloDoc*, LINENODE* line, int col) {
    const std::string t = TextOf(*this, line);
    if (col >= int(t.size())) return 0;
    return platform::is_cp932_lead(uint8_t(t[size_t(col)])) && col + 1 < int(t.size()) ? 2 : 1;
}

bool CQuilloView::IsEndOfLineAt(CQuilloDoc*, LINENODE* line, int col) {
    return col >= int(TextOf(*this, line).size());
}

int CQuilloView::MeasureColumnX(CQuilloDoc* doc, int col) { return GetColumnX(doc, col); }

void CQuilloView::MoveCaretColumn(CQuilloDoc* doc, int delta, bool scroll) {
    CQuilloBuffer* b = doc->GetBuffer();
    b->SetCaretColumn(std::max(0, b->caretColumn + delta));
    if (!scroll) return;
    const int x = GetColumnX(doc, b->caretColumn);
    const int w = ViewVisibleColumns();
    const int t = GetTabSize(doc);
    // Nothing scrolls until the caret is a tab width past the edge: with w 80 and tab 8, x 87
    // stays and x 88 scrolls by 8.
    if (x >= w + t) ScrollColumns(doc, false, x - w);
    else if (x <= 0 && m_nLeftColumn > 0) ScrollColumns(doc, true, t - x);
}

void CQuilloView::RedrawEditedLine(CQuilloDoc* doc, const std::string&, int, int x, bool, int) {
    if (m_pWnd) {
        const ui::ViewRect client = m_pWnd->ClientRect();
        const int row = GetCaretRow(doc);
        ui::ViewRect band = client;
        // When the caret line has no row, the band keeps the full height of the client area.
        if (row >= 0) {
            band.top = row * m_nLineHeight;
            band.bottom = band.top + m_nLineHeight;
        }
        // The band starts two columns before x and runs to the right edge, because the text after
        // an edit shifts.
        band.left = std::max(0, (x - 2) * m_nCharWidth);
        m_pWnd->Invalidate(&band);
    }
    doc->UpdateAllViews(this, 1, doc->GetBuffer()->caretLine);
}

void CQuilloView::NoteLineChanged(CQuilloDoc* doc, LINENODE* line) {
    doc->NoteLineChanged(line);
}

} // namespace q3v::ide
