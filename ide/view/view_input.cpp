// Mouse and keyboard events of the editor view: what the view decides itself (double-click
// actions, the right-button caret, the menu key) and where it hands the rest.
#include "ide/document/quillo_doc.h"
#include "ide/editor/key_record.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/edit_codes.h"
#include "platform/codepage.h"
#include "ui/core/keys.h"

#include <algorithm>
#include <cctype>

namespace q3v::ide {

namespace {

// Hit areas.
constexpr int kAreaText = 0;
// HitTestArea returns exactly one of these values, never a combination, although they are distinct
// bits.
constexpr int kAreaLeftMargin = 1;
constexpr int kAreaRightEdge = 2;
constexpr int kAreaTopMargin = 4;
constexpr int kAreaBottomEdge = 8;
constexpr int kAreaNearIndent = 16;
constexpr int kAreaBelowText = 32;
constexpr int kAreaFarIndent = 512;
constexpr int kMarginPixels = 2;
// Columns left of a line's text that still count as near it.
constexpr int kNearIndentColumns = 2;

// "DblSel" values.
constexpr int kDblSelLayers = 0;
constexpr int kDblSelWord = 1;
constexpr int kDblSelTagJump = 2;

// A line whose first character is one of these is no tag-jump target.
constexpr std::string_view kNoJumpStarts = "\"<>*?|";

// The parameter is unsigned because std::isalnum is undefined for negative values, which a plain
// char above 0x7F may give.
bool IsWordByte(uint8_t c) { return std::isalnum(c) || c == '_'; }

// The word around byte `col`: a run of letters, digits and '_' or a run of double-byte
// characters; {start, end}, empty when none.
std::pair<int, int> WordAt(const std::string& t, int col) {
    // Byte offsets at which characters begin. Working on these keeps a trail byte from being taken
    // for a character of its own; a lead byte that ends the text counts as a single byte.
    std::vector<int> starts;
    for (int i = 0; i < int(t.size());) {
        starts.push_back(i);
        i += platform::is_cp932_lead(uint8_t(t[size_t(i)])) && i + 1 < int(t.size()) ? 2 : 1;
    }
    // 2 is a double-byte character, 1 a letter, digit or '_', and 0 anything else, which never
    // forms a word.
    const auto kindOf = [&](int s) {
        const uint8_t c = uint8_t(t[size_t(s)]);
        if (platform::is_cp932_lead(c) && s + 1 < int(t.size())) return 2;
        return IsWordByte(c) ? 1 : 0;
    };
    // Picks the last character starting at or before `col`, so a column inside a double-byte
    // character finds that character and one past the end finds the last. In "int foo;" column 5
    // picks the first "o", and the run grows to {4, 7}. k stays -1 for an empty text.
    int k = -1;
    for (int i = 0; i < int(starts.size()); ++i)
        if (starts[size_t(i)] <= col) k = i;
    if (k < 0 || kindOf(starts[size_t(k)]) == 0) return {0, 0};
    const int kind = kindOf(starts[size_t(k)]);
    int a = k, z = k;
    while (a > 0 && kindOf(starts[size_t(a - 1)]) == kind) --a;
    while (z + 1 < int(starts.size()) && kindOf(starts[size_t(z + 1)]) == kind) ++z;
    const int end = z + 1 < int(starts.size()) ? starts[size_t(z + 1)] : int(t.size());
    return {starts[size_t(a)], end};
}

} // namespace

// Null means no line there: y is negative, lies below the last line, or the line height is not yet
// known.
LINENODE* CQuilloView::LineFromY(int y) {
    if (m_nLineHeight <= 0 || y < 0) return nullptr;
    LINENODE* l = ViewTopLine();
    // An object line covers all the rows of its item.
    for (int row = y / m_nLineHeight; l;) {
        // With lines of one row 16 pixels high, y = 40 starts at row 2; the third line takes it to
        // -1 and is the one hit.
        row -= RowsOfLine(l);
        if (row < 0) break;
        l = GetNextLine(l, false);
    }
    return l;
}

int CQuilloView::HitTestArea(ui::ViewPoint pt) {
    // Without a window the rectangle is empty, so no point gets as far as the line lookup.
    const ui::ViewRect client = m_pWnd ? m_pWnd->ClientRect() : ui::ViewRect{};
    if (pt.x < kMarginPixels) return kAreaLeftMargin;
    if (pt.x >= client.right) return kAreaRightEdge;
    if (pt.y < kMarginPixels) return kAreaTopMargin;
    if (pt.y >= client.bottom) return kAreaBottomEdge;
    LINENODE* line = LineFromY(pt.y);
    if (!line) return kAreaBelowText;
    const int cell = m_nCharWidth > 0 ? pt.x / m_nCharWidth : 0;
    const int indent = GetLineIndentX(GetDocPtr(), line);
    if (cell >= indent) return kAreaText;
    // With an indent of 4, cells 2 and 3 are near the text and cells 0 and 1 are far from it.
    return cell >= indent - kNearIndentColumns ? kAreaNearIndent : kAreaFarIndent;
}

void CQuilloView::OnKeyDown(unsigned vk, unsigned, unsigned mods) {
    StopCommentScan(); // a key may change lines: the worker must not walk them meanwhile
    m_nKeyMods = mods;
    // The completion list sees the key first, and false from it means the key is used up, the menu
    // key included.
    if (m_pCompletion && !m_pCompletion->BeforeKeyDown(vk)) return;
    if (vk == ui::kVkApps) {
        // The menu opens where the mouse pointer is, not at the caret.
        const ui::ViewPoint at = m_inputServices.cursorPos ? m_inputServices.cursorPos()
                                                           : ui::ViewPoint{};
        // Sharing the right-button path means that, with nothing selected, the caret moves to the
        // line under the pointer too, and over a margin no menu opens.
        OnRButtonDown(0, at);
        return;
    }
    ProcessKeyDown(vk);
}

void CQuilloView::OnKeyUp(unsigned, unsigned, unsigned mods) { m_nKeyMods = mods; }

void CQuilloView::OnChar(unsigned byte, unsigned) {
    StopCommentScan();
    if (m_pCompletion) {
        // Both hooks must run before ProcessChar changes the text. Enter can be taken over by the
        // list, and is then neither typed nor recorded; Backspace is only announced.
        if (byte == kChEnter && !m_pCompletion->BeforeEnter()) return;
        if (byte == kChBackspace) m_pCompletion->BeforeBackspace();
    }
    ProcessChar(GetDocPtr(), byte);
    if (m_pCompletion) m_pCompletion->AfterChar(byte);
    if (!IsKeyRecording()) return;
    // Enter and Backspace are recorded as commands, and printable bytes and tabs as characters
    // with the current insert or overwrite mode. Other control bytes are not recorded.
    if (byte == kChEnter) RecordKey(kMacroKeyDown, byte, kKeywordInsertReturn, kMacroCountArg);
    else if (byte == kChBackspace) RecordKey(kMacroKeyDown, byte, kKeywordBackspace, kMacroCountArg);
    else if (byte >= 0x20 || byte == '\t')
        RecordKey(kMacroChar, byte, m_env.IsOverwriteMode() ? kKeywordOverwrite : kKeywordInsert,
                  kMacroCharArg);
}

void CQuilloView::OnCharUnmappable() { BeepIfEnabled(); }

void CQuilloView::OnLButtonDblClk(unsigned flags, ui::ViewPoint pt) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    CQuilloBuffer* b = doc->GetBuffer();
    // Hands over the caret line from its first character that is no blank, so "  a.c 12" arrives
    // as "a.c 12". A blank line starts no jump.
    const auto tagJumpOnCaretLine = [&] {
        std::string t;
        doc->GetLineString(b->caretLine, 0, t);
        const size_t at = t.find_first_not_of(" \t");
        if (at == std::string::npos || kNoJumpStarts.find(t[at]) != std::string_view::npos) return;
        if (m_inputServices.tagJump) m_inputServices.tagJump(*this, t.substr(at));
    };
    // Comes before the Shift and area tests, so in an output view a double-click jumps wherever it
    // lands.
    if (m_inputServices.isOutputView && m_inputServices.isOutputView(*this)) {
        tagJumpOnCaretLine();
        return;
    }
    if (flags & ui::kMkShift) return;
    if (HitTestArea(pt) != kAreaText) return;
    LINENODE* clicked = LineFromY(pt.y);
    if (!clicked) return;
    // In a list view a caret line without children jumps whatever "DblSel" says; a title goes on
    // to the setting.
    if (m_bListView && b->caretLine && !b->caretLine->firstChild) {
        tagJumpOnCaretLine();
        return;
    }
    switch (m_env.Settings().GetInt("Quillo_Env", "DblSel", kDblSelLayers)) {
    case kDblSelWord: {
        std::string t;
        doc->GetLineString(clicked, 0, t);
        // The column is the caret's, not computed from the click, so this counts on the caret
        // already standing at the clicked place.
        const auto [start, end] = WordAt(t, b->caretColumn);
        if (start == end) break;
        HideCaretAll(doc);
        // The anchor takes the word's end and the caret its start, so for {4, 7} the selection
        // runs from 7 back to 4.
        b->anchorColumn = end;
        b->SetSelectionMode(kSelChars);
        b->SetCaretLine(clicked, true);
        b->SetCaretColumn(start);
        b->blockStartLine = b->blockEndLine = clicked;
        MakeLineVisible(doc, clicked, false);
        break;
    }
    case kDblSelLayers:
        if (IsOpenTitle(clicked)) {
            if (m_inputServices.foldOneLevel) m_inputServices.foldOneLevel(*this);
        } else if (IsClosedTitle(clicked)) {
            if (m_inputServices.openOneLevel) m_inputServices.openOneLevel(*this);
        }
        break;
    case kDblSelTagJump: tagJumpOnCaretLine(); break;
    default: break;
    }
}

void CQuilloView::OnRButtonDown(unsigned, ui::ViewPoint pt) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    CQuilloBuffer* b = doc->GetBuffer();
    m_env.CloseCompletionPopups(*doc);
    // An existing selection is left alone, caret included, so that the menu applies to it; the
    // area is then not tested either.
    if (b->selectionMode == kSelNone) {
        const int area = HitTestArea(pt);
        if (area != kAreaText && area != kAreaNearIndent && area != kAreaBelowText) return;
        LINENODE* line = LineFromY(pt.y);
        if (!line) {
            // Below the text: the last line shown.
            line = ViewTopLine();
            // The walk ends at the last line; the count bounds it should the links and
            // visibleLineCount disagree.
            for (int i = 0; line && i < b->visibleLineCount + 2; ++i) {
                LINENODE* n = GetNextLine(line, false);
                if (!n) break;
                line = n;
            }
        }
        if (!line) return;
        b->SetCaretLineNumber(GetLineNumber(doc, line));
        b->SetCaretLine(line, true);
        b->SetCaretColumn(ColumnFromX(doc, line, m_nCharWidth > 0 ? pt.x / m_nCharWidth : 0));
        doc->UpdateCaretPos(kCaretScroll);
    }
    if (m_inputServices.contextMenu) m_inputServices.contextMenu(*this, pt);
}

} // namespace q3v::ide
