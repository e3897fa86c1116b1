// The view's jump commands: first and last line, line start and end, heading line, same
// level up and down, matching bracket, function definition, a line by its number, and the
// first error line of tool output.
//
// The remembered caret x of a jump to a line start is the line's start cell
// (GetLineIndentX), so that a following vertical move keeps the column the caret shows at.
#include "ide/document/quillo_doc.h"
#include "ide/util/command_ids.h"
#include "ide/editor/char_class.h"
#include "ide/editor/completion_candidates.h"
#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/edit_codes.h"
#include "platform/codepage.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace q3v::ide {

namespace {

// Moves the caret, or the moving end of a selection, to a target line or column, then scrolls,
// repaints and records the command. The line jumps share one path: OpenLineJump saves the
// jump-back point while the caret is still on the old line, the command changes the caret or
// block, ScrollTo shows the target, and CloseJump places the caret and records a keyword. A
// whole-line block lies between blockStartLine and blockEndLine, and selectionMode tells which of
// the two moves. Targets inside closed layers need their parent layers opened before they are
// shown or numbered.
constexpr uint16_t kKeywordSelectBefore = 55;
constexpr uint16_t kKeywordSelectAfter = 56;
constexpr uint16_t kKeywordTopOfLine = 147;
constexpr uint16_t kKeywordEndOfLine = 148;
constexpr uint16_t kKeywordJump = 151;
constexpr uint16_t kKeywordTopLine = 152;
constexpr uint16_t kKeywordIndexLine = 153;
constexpr uint16_t kKeywordFuncDefinition = 155;
constexpr uint16_t kKeywordBottomLine = 157;
constexpr uint16_t kKeywordJumpParent = 167;
constexpr uint16_t kKeywordUpSameLayer = 168;
constexpr uint16_t kKeywordDownSameLayer = 169;

constexpr int kMsgNoDefinition = 2135; // I3206
constexpr int kDetailNoDefinition = 3141;

void Record(uint16_t keyword) {
    if (IsKeyRecording()) RecordCommandKeyword(keyword);
}

// In other modes, kSelNone among them, the jumps move a plain caret instead of a block.
bool Selecting(uint16_t mode) {
    return mode == kSelChars || mode == kSelLinesStartMoves || mode == kSelLinesEndMoves;
}

bool ResetSelOn(CQuilloView& view) {
    return view.m_env.Settings().GetInt("Quillo_Env", "ResetSel", 0) != 0;
}

// The first line of the layer that holds a line: the document's first line on level 1.
LINENODE* FirstOfLayer(CQuilloBuffer* b, LINENODE* line) {
    if (!line || line->level <= 1) return b->firstLine;
    // If the parent lookup yields nothing or the line itself, the line counts as the first of its
    // own layer.
    LINENODE* title = GetParentLine(line);
    return title && title != line ? title->firstChild : line;
}

// Wholly inside a block comment: the comment neither opens nor closes on the line.
bool WithinComment(const LINENODE* line) {
    return TestLineFlags(line, LF_IN_COMMENT | LF_COMMENT_OPENS | LF_COMMENT_CLOSES) ==
           LF_IN_COMMENT;
}

} // namespace

// The opening shared by the line jumps: the jump-back point, the selection reset and the
// underline of the old caret line. False without a document.
static bool OpenLineJump(CQuilloView& view, CQuilloDoc* doc, bool alwaysReset) {
    if (!doc || !doc->HasLines()) return false;
    CQuilloBuffer* b = doc->GetBuffer();
    // Must come before the caret moves, since it stores the place to return to.
    view.SetJumpBackPoint(b->caretLine, b->caretColumn);
    if (alwaysReset || ResetSelOn(view)) {
        if (view.m_pWnd && b->selectionMode != kSelNone) view.m_pWnd->Invalidate();
        view.UpdateChangedLines(doc, false);
    }
    // The caret line is still the old one here, so this takes the underline off the row being
    // left.
    if (view.UnderlineOn()) view.RedrawCaretLine(false);
    return true;
}

// The target shown and made the caret line; the scroll bar and the view follow a move.
static void ScrollTo(CQuilloView& view, CQuilloDoc* doc, LINENODE* line) {
    if (doc->ScrollToLine(line, 1, false, 0, true)) {
        view.UpdateVScrollBar();
        if (view.m_pWnd) view.m_pWnd->Invalidate();
    }
}

// Recording comes last, so a jump that OpenLineJump refused leaves nothing in the key record.
static void CloseJump(CQuilloView& view, CQuilloDoc* doc, uint16_t keyword) {
    doc->UpdateCaretPos(kCaretScroll);
    if (view.m_pWnd) view.m_pWnd->UpdateNow();
    Record(keyword);
}

void CQuilloView::OnTopLine() {
    CQuilloDoc* doc = GetDocPtr();
    if (!OpenLineJump(*this, doc, false)) return;
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* first = b->firstLine;
    const bool moves = b->caretLine != first;
    const bool selecting = Selecting(b->selectionMode);
    if (selecting) {
        if (m_pWnd) m_pWnd->Invalidate();
        // The anchor stays: a block grown downwards turns round at its start.
        if (b->selectionMode == kSelLinesEndMoves) b->blockEndLine = b->blockStartLine;
        // A selection within a line becomes a one-line block at the caret before it grows.
        if (b->selectionMode == kSelChars) b->blockEndLine = b->blockStartLine = b->caretLine;
        b->blockStartLine = FirstOfLayer(b, b->blockStartLine);
        b->SetSelectionMode(kSelLinesStartMoves);
        HideCaretAll(doc, true);
    } else {
        b->SetCaretColumn(0);
    }
    // A first line that is an object can be scrolled part way. The offset is cleared even if the
    // caret is already on that line, a case in which ScrollTo is skipped.
    if (HasLineFlag(first, LF_OBJECT) && m_nTopObjectRow) {
        m_nTopObjectRow = 0;
        if (m_pWnd) m_pWnd->Invalidate();
    }
    if (moves) ScrollTo(*this, doc, selecting ? b->blockStartLine : first);
    // Runs after ScrollTo because only then is caretLine the target whose indent is wanted.
    if (!selecting) b->caretX = GetLineIndentX(doc, b->caretLine);
    CloseJump(*this, doc, kKeywordTopLine);
}

// Mirrors OnTopLine: without a selection the caret goes to the end of the last line reachable
// without entering closed layers; with one, the block grows to the last sibling of its end line.
void CQuilloView::OnBottomLine() {
    CQuilloDoc* doc = GetDocPtr();
    if (!OpenLineJump(*this, doc, false)) return;
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* target = b->caretLine;
    int n = 0;
    for (LINENODE* l = GetNextLine(target, false); l && n < kMaxWalk; l = GetNextLine(l, false), ++n)
        target = l;
    const bool moves = target != b->caretLine;
    const bool selecting = Selecting(b->selectionMode);
    if (selecting) {
        if (m_pWnd) m_pWnd->Invalidate();
        if (b->selectionMode == kSelChars) b->blockEndLine = b->blockStartLine = b->caretLine;
        if (b->selectionMode == kSelLinesStartMoves) b->blockStartLine = b->blockEndLine;
        b->blockEndLine = GetLastSibling(b->blockEndLine);
        b->SetSelectionMode(kSelLinesEndMoves);
        HideCaretAll(doc, true);
    } else {
        b->SetCaretLine(target, true);
        b->SetCaretColumn(GetLineLength(target));
    }
    if (moves || selecting) ScrollTo(*this, doc, selecting ? b->blockEndLine : target);
    doc->UpdateCaretPos(kCaretPlaceOnly);
    // The remembered x is the end cell here, so a following vertical move aims at that cell and
    // not at the indent.
    if (!selecting) b->caretX = GetLineEndX(doc, target);
    if (m_pWnd) m_pWnd->UpdateNow();
    Record(kKeywordBottomLine);
}

// Gives the cell just after the line's last character. Tab stops count from the start of the text,
// not from the window: with indent 2, tab size 4 and "a\tb", x runs 2, 3, 6, 7. Each other byte
// takes one cell, so a two-byte character takes two.
int CQuilloView::GetLineEndX(CQuilloDoc* doc, const LINENODE* line) {
    if (!doc || !line) return 0;
    int x = GetLineIndentX(doc, line);
    const int start = x;
    // At least 1, because the size is the divisor of the modulo below.
    const int tab = std::max(1, GetTabSize(doc));
    std::string text;
    doc->GetLineString(const_cast<LINENODE*>(line), 0, text);
    for (size_t i = 0; i < text.size() && x < kMaxLineBytes; ++i)
        x += text[i] == '\t' ? tab - (x - start) % tab : 1;
    return x;
}

// The characters from the caret to the line start (or end) selected; false when there is
// nothing between them.
static bool SelectToLineEdge(CQuilloView& view, CQuilloDoc* doc, bool toEnd) {
    CQuilloBuffer* b = doc->GetBuffer();
    const int col = b->caretColumn;
    const int len = view.GetLineLength(b->caretLine);
    if (!toEnd && col > 0) {
        // The length is signed, and a negative one selects backwards. At column 5 of a 12-byte
        // line this passes -5, while the branch for the line end passes 7.
        doc->SelectInLine(&view, b->caretLine, col, -col);
        return true;
    }
    if (toEnd && len > col) {
        doc->SelectInLine(&view, b->caretLine, col, len - col);
        return true;
    }
    // With nothing to select, the old selection is reset instead.
    view.UpdateChangedLines(doc, false);
    return false;
}

// Serves both line edges, with and without selecting. An existing selection inside the line is
// extended even when select is false.
static void MoveToLineEdge(CQuilloView& view, bool toEnd, bool select) {
    CQuilloDoc* doc = view.GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    CQuilloBuffer* b = doc->GetBuffer();
    if (!b->caretLine) return;
    if (view.m_pWnd && b->selectionMode != kSelNone) view.m_pWnd->Invalidate();
    if (ResetSelOn(view)) view.UpdateChangedLines(doc, false);
    // A whole-line block has no column to extend from, so it is dropped first.
    if (view.GetSelectionKind(doc) != kKindInLine) b->SetSelectionMode(kSelNone);
    if (Selecting(b->selectionMode) || select) {
        if (b->selectionMode == kSelLinesStartMoves) b->blockEndLine = b->caretLine;
        else if (b->selectionMode != kSelNone) b->blockStartLine = b->caretLine;
        SelectToLineEdge(view, doc, toEnd);
        if (view.m_pWnd) view.m_pWnd->Invalidate();
    } else if (toEnd) {
        b->SetCaretColumn(view.GetLineLength(b->caretLine));
    } else {
        b->SetCaretColumn(0);
    }
    if (doc->ScrollToLine(b->caretLine, 0, false, 0, true)) {
        view.UpdateVScrollBar();
        if (view.m_pWnd) view.m_pWnd->Invalidate();
    }
    if (toEnd || doc->GetActiveDocView() == &view) doc->UpdateCaretPos(kCaretScroll);
    // While a selection exists the remembered x stays as it was.
    if (b->selectionMode == kSelNone)
        b->caretX = toEnd ? view.GetLineEndX(doc, b->caretLine)
                          : view.GetLineIndentX(doc, b->caretLine);
    // The keyword follows the select argument alone: a plain move that happened to extend a
    // selection is recorded as a plain move.
    if (select) Record(toEnd ? kKeywordSelectAfter : kKeywordSelectBefore);
    else Record(toEnd ? kKeywordEndOfLine : kKeywordTopOfLine);
}

void CQuilloView::MoveToLineStart(bool select) { MoveToLineEdge(*this, false, select); }
void CQuilloView::MoveToLineEnd(bool select) { MoveToLineEdge(*this, true, select); }

void CQuilloView::OnHeadingLine() {
    CQuilloDoc* doc = GetDocPtr();
    if (!OpenLineJump(*this, doc, false)) return;
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* target = GetParentLine(b->caretLine);
    if (Selecting(b->selectionMode)) {
        if (m_pWnd) m_pWnd->Invalidate();
        if (b->selectionMode == kSelChars) b->blockEndLine = b->blockStartLine = b->caretLine;
        // A block that already touches the document's first line cannot grow further up, so the
        // command is only recorded.
        if (b->blockStartLine == b->firstLine || b->blockEndLine == b->firstLine) {
            CloseJump(*this, doc, kKeywordIndexLine);
            return;
        }
        if (b->selectionMode == kSelLinesEndMoves) b->blockEndLine = b->blockStartLine;
        // A level-1 block start takes the document's first line, as the first-line jump does.
        b->blockStartLine = FirstOfLayer(b, b->blockStartLine);
        b->SetSelectionMode(kSelLinesStartMoves);
        // With a selection the target is the first line of the block's layer, not its heading,
        // which keeps the block's ends on one level.
        target = b->blockStartLine;
        HideCaretAll(doc, true);
    } else {
        b->SetCaretColumn(0);
    }
    ScrollTo(*this, doc, target);
    CloseJump(*this, doc, kKeywordIndexLine);
}

// Takes the next sibling if there is one, else the next line of equal level in a later layer,
// closed ones included. With no such line it returns the line it was given, so the caller stays
// put; null comes back only for null.
LINENODE* CQuilloView::NextSameLevelLine(LINENODE* line) {
    if (!line) return nullptr;
    if (line->next) return line->next;
    int n = 0;
    for (LINENODE* l = GetNextLine(line, true); l && n < kMaxWalk; l = GetNextLine(l, true), ++n)
        if (l->level == line->level) return l;
    return line;
}

// Unlike the other line jumps this resets the selection whatever ResetSel says. If no line of the
// same level is found, the target stays the caret line, and the caret still goes to column 0.
static void JumpToSameLevel(CQuilloView& view, bool down) {
    CQuilloDoc* doc = view.GetDocPtr();
    if (!OpenLineJump(view, doc, true)) return;
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* caret = b->caretLine;
    LINENODE* target = caret;
    if (down) {
        target = view.NextSameLevelLine(caret);
    } else {
        int n = 0;
        for (LINENODE* l = caret->back; l && n < kMaxWalk; l = GetPrevLine(l, true), ++n)
            if (l->level == caret->level) {
                target = l;
                break;
            }
    }
    // The search also enters closed layers, so the target may be hidden until its parents are
    // opened.
    if (doc->OpenParentLayers(target) && view.m_pWnd) view.m_pWnd->Invalidate();
    b->SetCaretColumn(0);
    ScrollTo(view, doc, target);
    CloseJump(view, doc, down ? kKeywordDownSameLayer : kKeywordUpSameLayer);
}

void CQuilloView::OnUpSameLevel() { JumpToSameLevel(*this, false); }
void CQuilloView::OnDownSameLevel() { JumpToSameLevel(*this, true); }

// --- brackets ---

bool CQuilloView::BlankNonCode(std::string& text, const LINENODE* line) {
    // Comments and the contents of literals are overwritten with blanks, byte for byte, so an
    // index in the result is still a caret column. Only the tail from a "//" on is cut off: f("(")
    // // ) becomes f(" ") and a blank. Bytes beyond kMaxLineBytes are dropped too.
    const size_t n = std::min(text.size(), size_t(kMaxLineBytes));
    bool comment = TestLineFlags(line, LF_COMMENT_CLOSES) != 0; // begun on an earlier line
    char quote = 0;
    bool escaped = false;
    size_t i = 0;
    while (i < n) {
        const uint8_t c = uint8_t(text[i]);
        if (comment) {
            if (c == '*' && i + 1 < n && text[i + 1] == '/') {
                text[i] = text[i + 1] = ' ';
                i += 2;
                comment = false;
                continue;
            }
            if (platform::is_cp932_lead(c) && i + 1 < n) text[i++] = ' ';
            text[i++] = ' ';
            continue;
        }
        // The second byte of a CP932 character can have the value of a backslash or a bracket, so
        // both bytes are blanked together. An escape pending before the character is used up by
        // it.
        if (platform::is_cp932_lead(c) && i + 1 < n) {
            text[i] = text[i + 1] = ' ';
            i += 2;
            escaped = false;
            continue;
        }
        if (quote) {
            // Inside a literal only its own quote ends it; a quote of the other kind is text.
            if (escaped) escaped = false;
            else if (c == '\\') escaped = true;
            else if (c == uint8_t(quote)) {
                // The closing quote itself is kept, and so is the opening one; just what lies
                // between them is blanked.
                quote = 0;
                ++i;
                continue;
            }
            text[i++] = ' ';
            continue;
        }
        if (c == '/' && i + 1 < n && text[i + 1] == '/') break;
        if (c == '/' && i + 1 < n && text[i + 1] == '*') {
            text[i] = text[i + 1] = ' ';
            i += 2;
            comment = true;
            continue;
        }
        if (c == '"' || c == '\'') quote = char(c);
        ++i;
    }
    text.resize(i);
    // False tells the caller that no code is left, as on an empty line or one that begins with
    // "//".
    return i > 0;
}

// Counts brackets from the caret column of the start line: +1 for the same kind, -1 for the
// partner, and the match is where the count returns to 0. For "(a(b)c)" from column 0 the count
// goes 1, 2, 1, 0 and ends at column 6. Null means the walk ran out without a match.
LINENODE* CQuilloView::FindMatchingBracket(LINENODE* start, char partner, char bracket,
                                           bool backwards, bool setCaret) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !start) return nullptr;
    CQuilloBuffer* b = doc->GetBuffer();
    const int startCol = b->caretColumn;
    std::string text;
    doc->GetLineString(start, 0, text);
    // The caret must already stand on the bracket, since the start column is read from the buffer
    // and not passed in.
    if (startCol < 0 || size_t(startCol) >= text.size() || text[size_t(startCol)] != bracket) {
        if (setCaret) b->SetCaretColumn(0);
        return nullptr;
    }
    int count = 0;
    int n = 0;
    for (LINENODE* l = start; l && n < kMaxWalk;
         l = backwards ? GetPrevLine(l, true) : GetNextLine(l, true), ++n) {
        // BlankNonCode starts inside a comment only on a line where one closes; a line wholly
        // within a comment would be read as code, so it is skipped here.
        if (WithinComment(l)) continue;
        doc->GetLineString(l, 0, text);
        if (!BlankNonCode(text, l)) continue;
        const int len = int(text.size());
        if (!backwards) {
            for (int i = l == start ? startCol : 0; i < len && i < kMaxLineBytes; ++i) {
                if (text[size_t(i)] == bracket) ++count;
                else if (text[size_t(i)] == partner) --count;
                if (count == 0) {
                    if (setCaret) b->SetCaretColumn(i);
                    return l;
                }
            }
        } else {
            // Blanking may have cut a "//" tail, so the start column is held within the shortened
            // text.
            for (int i = l == start ? std::min(startCol, len - 1) : len - 1; i >= 0; --i) {
                if (text[size_t(i)] == bracket) ++count;
                else if (text[size_t(i)] == partner) --count;
                if (count == 0) {
                    if (setCaret) b->SetCaretColumn(i);
                    return l;
                }
            }
        }
    }
    return nullptr;
}

// The caret stands inside a comment: a "//" before it, a "/*" still open at it, or the
// line continues a comment that has not closed before the caret.
static bool CaretInComment(const std::string& text, int col, const LINENODE* line) {
    // Counts comment openings minus closings before the caret.
    int depth = 0;
    for (int i = 0; i < col && size_t(i) < text.size(); ++i) {
        const uint8_t c = uint8_t(text[size_t(i)]);
        if (platform::is_cp932_lead(c)) {
            ++i;
            continue;
        }
        if (c == '/' && size_t(i + 1) < text.size()) {
            if (text[size_t(i + 1)] == '/') return true;
            if (text[size_t(i + 1)] == '*') {
                ++depth;
                ++i;
                continue;
            }
        }
        if (c == '*' && size_t(i + 1) < text.size() && text[size_t(i + 1)] == '/') {
            --depth;
            ++i;
        }
    }
    return depth > 0 || (depth == 0 && TestLineFlags(line, LF_COMMENT_CLOSES));
}

void CQuilloView::OnMatchingBracket() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* line = b->firstLine;
    // The line is found by counting visible lines up to caretLineNumber, so that number must be
    // current.
    for (int k = 1; line && k < b->caretLineNumber && k < kMaxWalk; ++k)
        line = GetNextLine(line, false);
    if (!line) return;
    std::string text;
    doc->GetLineString(line, 0, text);
    const int col = b->caretColumn;
    if (col >= 0 && size_t(col) < text.size() && platform::is_cp932_lead(uint8_t(text[size_t(col)])))
        return;
    if (WithinComment(line) || CaretInComment(text, col, line)) return;
    LINENODE* oldLine = b->caretLine;
    LINENODE* result = nullptr;
    bool tried = false;
    // The character at the caret is tried first, then the one before it. In "f()" with the caret
    // at column 3, past the end, the ")" at column 2 is used.
    for (int c : {col, col - 1}) {
        if (c < 0 || size_t(c) >= text.size()) continue;
        char partner;
        bool backwards;
        switch (text[size_t(c)]) {
        case '(': partner = ')', backwards = false; break;
        case ')': partner = '(', backwards = true; break;
        case '[': partner = ']', backwards = false; break;
        case ']': partner = '[', backwards = true; break;
        case '{': partner = '}', backwards = false; break;
        case '}': partner = '{', backwards = true; break;
        default: continue;
        }
        // FindMatchingBracket reads its start column from the buffer, so the caret must be put on
        // the bracket first.
        b->SetCaretColumn(c);
        tried = true;
        result = FindMatchingBracket(line, partner, text[size_t(c)], backwards, true);
        break;
    }
    // No bracket near the caret: the line itself becomes the result, so the steps below still run
    // and the caret keeps its column.
    if (!tried) {
        b->SetCaretColumn(col);
        result = line;
    } else if (!result) {
        return;
    }
    // The saved line and column are used because the search has already moved the buffer's caret
    // column.
    SetJumpBackPoint(oldLine, col);
    const bool opened = doc->OpenParentLayers(result);
    b->SetCaretLine(result, true);
    // Numbered only after the layers are opened, as opening them changes which lines are visible.
    b->SetCaretLineNumber(std::max(1, doc->VisibleLineNumber(result)));
    UpdateChangedLines(doc, true);
    doc->UpdateCaretPos(kCaretScroll);
    if (UnderlineOn()) RedrawCaretLine(true);
    if (opened && m_pWnd) {
        m_pWnd->Invalidate();
        m_pWnd->UpdateNow();
    }
    Record(kKeywordJumpParent);
}

// --- function definition ---

void CQuilloView::OnUpdateFunctionDefinition(ui::CmdUI& cmd) {
    // Decides whether the command is enabled and leaves the name for OnFunctionDefinition in
    // m_szFuncName. Clearing it first means that every refusal below leaves an empty name, on
    // which that command does nothing.
    m_szFuncName[0] = 0;
    CQuilloDoc* doc = GetDocPtr();
    const bool noFunctions = doc && m_dialogServices.noFunctions && m_dialogServices.noFunctions(*doc);
    std::string code;
    if (!doc || !doc->HasLines() || noFunctions || !doc->GetBuffer()->caretLine ||
        !GetCodeLineText(doc->GetBuffer()->caretLine, code))
        return cmd.Enable(false);
    std::string name;
    const int kind = GetSelectionKind(doc);
    bool ok = false;
    if (kind == kKindNone) {
        int start = 0, end = 0, cls = 0;
        // A name is a run of word characters; blanks and punctuation name nothing.
        ok = doc->FindWordAt(&start, &end, &name, &cls, kWordAt) && cls != kClassBlank &&
             cls != kClassOtherByte && !name.empty();
    } else if (kind == kKindInLine) {
        // Both 0 and 0xFFFF from GetWordSelection count as no usable word.
        const int got = doc->GetWordSelection(name);
        ok = got > 0 && got != 0xFFFF && !name.empty();
    }
    if (!ok) return cmd.Enable(false);
    // One byte is held back for the closing zero, so a longer name is cut.
    const size_t len = std::min(name.size(), m_szFuncName.size() - 1);
    std::copy_n(name.begin(), len, m_szFuncName.begin());
    m_szFuncName[len] = 0;
    cmd.Enable(true);
}

// Relies on the name stored by the update handler. The command is recorded only if the jump
// succeeds; otherwise a message box names the function.
void CQuilloView::OnFunctionDefinition() {
    CQuilloDoc* doc = GetDocPtr();
    const std::string name(m_szFuncName.data());
    if (name.empty() || !doc || !m_dialogServices.jumpToFunction) return;
    if (m_dialogServices.jumpToFunction(*this, name)) {
        Record(kKeywordFuncDefinition);
        return;
    }
    doc->Messages().ShowMessageBox(kMsgNoDefinition, kDetailNoDefinition, {name},
                                   kMbIconInformation);
}

// --- a line by its number ---

void CQuilloView::GoToLine(CQuilloDoc* doc, int n, bool closedLayers) {
    StopCommentScan(); // the walk may open layers
    if (!doc || !doc->HasLines() || n <= 0) return;
    CQuilloBuffer* b = doc->GetBuffer();
    if (ResetSelOn(*this)) {
        if (m_pWnd && b->selectionMode != kSelNone) m_pWnd->Invalidate();
        UpdateChangedLines(doc, false);
    }
    n = std::min(n, kMaxWalk);
    LINENODE* target = b->firstLine;
    for (int k = 1; k < n; ++k) {
        LINENODE* next = GetNextLine(target, closedLayers);
        if (!next) break;
        target = next;
    }
    if (doc->OpenParentLayers(target) && m_pWnd) m_pWnd->Invalidate();
    const bool record = IsKeyRecording() && m_bGoToLineCommand;
    // True means the selection was extended, with scrolling and painting done. False leaves a
    // plain jump, or a block whose moving end is already the target and only needs showing.
    if (!ExtendSelectionToLine(doc, target)) {
        SetJumpBackPoint(b->caretLine, b->caretColumn);
        if (b->selectionMode == kSelNone) {
            if (UnderlineOn()) RedrawCaretLine(false);
            ScrollTo(*this, doc, target);
            b->SetCaretColumn(0);
        } else {
            ScrollTo(*this, doc, b->blockStartLine);
        }
        doc->UpdateCaretPos(kCaretScroll);
        if (m_pWnd) {
            m_pWnd->Invalidate();
            m_pWnd->UpdateNow();
        }
    }
    // The recorded number is the requested one, limited to kMaxWalk, and not the line actually
    // reached.
    if (record) RecordNumberCommand(kKeywordJump, n, {});
}

// Follows the same course as GoToLine but in the active view, with a given column, and without
// setting a jump-back point or recording. False only if there is no active view or no line.
bool CQuilloDoc::GoToMark(LINENODE* line, int column) {
    CQuilloView* view = GetActiveDocView();
    if (!view || !line) return false;
    CQuilloBuffer* b = GetBuffer();
    if (OpenParentLayers(line)) {
        view->UpdateVScrollBar();
        if (view->m_pWnd) view->m_pWnd->Invalidate();
    }
    if (ResetSelOn(*view)) {
        if (view->m_pWnd && b->selectionMode != kSelNone) view->m_pWnd->Invalidate();
        view->UpdateChangedLines(this, false);
    }
    if (view->ExtendSelectionToLine(this, line)) return true;
    if (b->selectionMode == kSelNone) {
        if (view->UnderlineOn()) view->RedrawCaretLine(false);
        ScrollTo(*view, this, line);
        b->SetCaretColumn(column);
    } else {
        ScrollTo(*view, this, b->blockStartLine);
    }
    UpdateCaretPos(kCaretScroll);
    if (view->m_pWnd) {
        view->m_pWnd->Invalidate();
        view->m_pWnd->UpdateNow();
    }
    return true;
}

// Grows or turns a selection so that it reaches the target. Callers open the target's layers
// first, because the direction is found by comparing visible line numbers.
bool CQuilloView::ExtendSelectionToLine(CQuilloDoc* doc, LINENODE* target) {
    if (!doc || !target) return false;
    CQuilloBuffer* b = doc->GetBuffer();
    const int kind = GetSelectionKind(doc);
    if (kind == kKindNone) return false;
    const uint16_t mode = b->selectionMode;
    if ((mode == kSelLinesStartMoves && target == b->blockStartLine) ||
        (mode == kSelLinesEndMoves && target == b->blockEndLine))
        return false;
    LINENODE* anchor;
    if (kind == kKindInLine) {
        b->blockStartLine = b->blockEndLine = b->caretLine;
        anchor = b->caretLine;
    } else {
        // The anchor is the end that does not move: the block's end if its start moves, else its
        // start.
        anchor = mode == kSelLinesStartMoves ? b->blockEndLine : b->blockStartLine;
    }
    if (!anchor || !b->blockStartLine) return false;
    const int anchorRow = doc->VisibleLineNumber(anchor);
    const int targetRow = doc->VisibleLineNumber(target);
    // A target on the selection's own line makes no block; a line-start command is posted instead
    // and the jump counts as handled.
    if (kind == kKindInLine && targetRow == anchorRow) {
        if (m_inputServices.postCommand) m_inputServices.postCommand(*this, kCmdLineStart);
        return true;
    }
    const int level = b->blockStartLine->level;
    if (targetRow == anchorRow) {
        // The target is the anchor itself, so the block shrinks to that one line.
        if (mode == kSelLinesStartMoves) b->blockStartLine = b->blockEndLine;
        else b->blockEndLine = b->blockStartLine;
        b->SetSelectionMode(kSelLinesEndMoves);
    } else {
        const bool down = targetRow > anchorRow;
        LINENODE* reached = anchor;
        int n = 0;
        for (LINENODE* l = down ? GetNextLine(anchor, false) : GetPrevLine(anchor, false);
             l && n < kMaxWalk; l = down ? GetNextLine(l, false) : GetPrevLine(l, false), ++n) {
            // Both ends must share a level. Deeper lines are passed over and a shallower one stops
            // the walk, so with levels 2, 3, 2, 1 the block ends on the third line even if the
            // target is the fourth.
            if (l->level < level) break;
            if (l->level == level) reached = l;
            if (l == target) break;
        }
        if (down) {
            if (mode != kSelLinesEndMoves) b->blockStartLine = b->blockEndLine;
            b->blockEndLine = reached;
            b->SetSelectionMode(kSelLinesEndMoves);
        } else {
            if (mode != kSelLinesStartMoves) b->blockEndLine = b->blockStartLine;
            b->blockStartLine = reached;
            b->SetSelectionMode(kSelLinesStartMoves);
        }
    }
    ScrollTo(*this, doc, b->blockStartLine);
    HideCaretAll(doc, true);
    if (m_pWnd) {
        m_pWnd->Invalidate();
        m_pWnd->UpdateNow();
    }
    return true;
}

// --- the first error line of tool output ---

bool CQuilloView::IsErrorMessageLine(const std::string& text) {
    // Accepts a file name, a blank or "(", a line number, and later a colon, one blank and E or F.
    // With an existing main.c, "main.c(3) : E0101" passes, while a W in place of the E does not.
    // The name ends at its first blank or "(".
    const size_t sep = text.find_first_of(" (");
    std::string name = text.substr(0, sep);
    if (name.empty() || sep == std::string::npos) return false;
    size_t i = sep + 1;
    const size_t digitsStart = i;
    while (i < text.size() && text[i] != ' ' && text[i] != ')') {
        if (!std::isdigit(uint8_t(text[i]))) return false;
        ++i;
    }
    if (i == digitsStart) return false;
    // Names with backslashes are turned to forward slashes before the file is looked up.
    std::replace(name.begin(), name.end(), '\\', '/');
    const bool exists = m_dialogServices.fileExists
                            ? m_dialogServices.fileExists(name)
                            : std::filesystem::is_regular_file(std::filesystem::path(name));
    if (!exists) return false;
    // Searching from behind the number skips a colon inside the name, such as the one after a
    // drive letter.
    const size_t colon = text.find(':', i);
    if (colon == std::string::npos || colon + 2 >= text.size() || text[colon + 1] != ' ')
        return false;
    return text[colon + 2] == 'E' || text[colon + 2] == 'F';
}

// Searches from the first line, closed layers included, and stops at the first match. Without a
// match the caret and the layers stay as they are.
void CQuilloView::GoToFirstErrorLine() {
    StopCommentScan(); // the walk may open layers
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    CQuilloBuffer* b = doc->GetBuffer();
    std::string text;
    int n = 0;
    for (LINENODE* l = b->firstLine; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        doc->GetLineString(l, 0, text);
        if (!IsErrorMessageLine(text)) continue;
        doc->OpenParentLayers(l);
        b->SetCaretLine(l, true);
        b->SetCaretLineNumber(std::max(1, doc->VisibleLineNumber(l)));
        // The column comes from the remembered x, so the caret keeps its horizontal place on the
        // new line.
        b->SetCaretColumn(ColumnFromX(doc, l, b->caretX));
        doc->UpdateCaretPos(kCaretScroll);
        if (m_env.ActiveFrameView()) m_env.UpdatePaneScrollBars(*this);
        else UpdateVScrollBar();
        return;
    }
}

} // namespace q3v::ide
