// The view's editing, word, caret and selection commands with their enable rules, the
// selection read-only tests and the jump-back point.
#include "ide/document/quillo_doc.h"
#include "ide/editor/char_class.h"
#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/edit_codes.h"
#include "ui/core/keys.h"

namespace q3v::ide {

namespace {

// The numbers reach the key recorder as they stand, and the tests compare them literally, so they
// must stay fixed.
inline constexpr uint16_t kKeywordSelectWord = 164;
inline constexpr uint16_t kKeywordBackJump = 170;

} // namespace

// The caret line and the selected lines are tested separately. The document tests come first, so a
// null document gives false and callers may pass one straight in.
bool CQuilloView::IsEditable(CQuilloDoc* doc) {
    if (!doc || !doc->HasLines()) return false;
    const CQuilloBuffer* b = doc->GetBuffer();
    return !b->IsReadOnly() && !IsReadOnlyLine(b->caretLine) && !SelectionHasReadOnlyLine(doc) &&
           !m_env.IsDebuggerLocked();
}

// Adds to IsEditable that neither a line block, even of one line, nor an object may be selected.
// IsEditable has already ruled out a null document.
bool CQuilloView::IsEditableForChars(CQuilloDoc* doc) {
    if (!IsEditable(doc)) return false;
    const int kind = GetSelectionKind(doc);
    return kind != kKindLines && kind != kKindOneLine && !m_pSelection;
}

// Characters may be selected: a document, no line block, no object; unlocked.
bool CQuilloView::CanSelectWords(CQuilloDoc* doc) {
    if (!doc || !doc->HasLines() || m_pSelection || m_env.IsDebuggerLocked()) return false;
    // Read-only state is not asked here, as selecting changes no text; in the rules test the word
    // selections stay enabled on a read-only buffer.
    const int kind = GetSelectionKind(doc);
    return kind != kKindLines && kind != kKindOneLine;
}

// Returns -1 when the question doesn't apply or no read-only line is found. Otherwise 1 or 0
// depends on the level of the block's first line and on the selection mode.
int CQuilloView::CheckSelectionReadOnly(CQuilloDoc* doc) {
    if (!doc) return -1;
    const CQuilloBuffer* b = doc->GetBuffer();
    if (b->IsUntitled() || !doc->linkedSources || doc->noSourceGeneration != 0 || doc->singleSource ||
        b->selectionMode == kSelNone)
        return -1;
    LINENODE* line = b->blockStartLine;
    // The walk follows siblings and does not enter their layers, so a read-only line below a title
    // in the block goes unnoticed here.
    for (int n = 0; line && n < kMaxWalk; ++n, line = line->next) {
        if (IsReadOnlyLine(line)) {
            // A block starting on level 2 or deeper gives 1. On level 1 a run of characters gives
            // 1 and a block of lines gives 0.
            if (b->blockStartLine->level >= 2) return 1;
            return b->selectionMode == kSelChars ? 1 : 0;
        }
        // Checked after the read-only test, so the end line itself is covered too.
        if (line == b->blockEndLine) break;
    }
    return -1;
}

// --- words and deletions ---

void CQuilloView::OnDeleteWord() { DeleteWordCommand(false); }
void CQuilloView::OnDeleteWordRight() { DeleteWordCommand(true); }

void CQuilloView::DeleteWordCommand(bool fromCaret) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    // The argument chooses the extent: 1 deletes from the caret on, 0 takes the whole word. A
    // result of 0 means nothing was done and leads to the beep.
    if (!doc->DeleteWord(fromCaret ? 1 : 0)) BeepIfEnabled();
    doc->UpdateCaretPos(kCaretScroll);
}

void CQuilloView::OnDeleteLine() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || doc->GetBuffer()->IsReadOnly()) return;
    // The test call goes first, so a refused command ends silently here, whereas a direct call to
    // DeleteCaretLine would beep.
    if (DeleteCaretLine(doc, true)) DeleteCaretLine(doc, false);
}

void CQuilloView::OnDeleteToLineStart() {
    CQuilloDoc* doc = GetDocPtr();
    // A read-only buffer is filtered out before the call, so the menu command stays quiet where
    // DeleteToLineStart would beep.
    if (doc && !doc->GetBuffer()->IsReadOnly()) DeleteToLineStart(doc);
}

void CQuilloView::OnDeleteToLineEnd() {
    CQuilloDoc* doc = GetDocPtr();
    if (doc && !doc->GetBuffer()->IsReadOnly()) DeleteToLineEnd(doc);
}

void CQuilloView::OnInsertLineTabs() {
    if (CQuilloDoc* doc = GetDocPtr()) doc->InsertLineStartTabs();
}

void CQuilloView::OnRemoveLineTabs() {
    if (CQuilloDoc* doc = GetDocPtr()) doc->RemoveLineStartTabs();
}

void CQuilloView::OnWordRight() {
    // The four word commands differ in direction and in the argument: 0 moves the caret, 1
    // selects.
    if (CQuilloDoc* doc = GetDocPtr(); doc && doc->HasLines()) doc->WordRight(0);
}
void CQuilloView::OnWordLeft() {
    if (CQuilloDoc* doc = GetDocPtr(); doc && doc->HasLines()) doc->WordLeft(0);
}
void CQuilloView::OnSelectWordRight() {
    if (CQuilloDoc* doc = GetDocPtr(); doc && doc->HasLines()) doc->WordRight(1);
}
void CQuilloView::OnSelectWordLeft() {
    if (CQuilloDoc* doc = GetDocPtr(); doc && doc->HasLines()) doc->WordLeft(1);
}
void CQuilloView::OnSelectAll() {
    if (CQuilloDoc* doc = GetDocPtr(); doc && doc->HasLines()) doc->SelectAll();
}

void CQuilloView::OnSelectWord() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    CQuilloBuffer* b = doc->GetBuffer();
    // With characters already selected the search starts from the anchor, not the caret. The
    // column is read before UpdateChangedLines runs.
    const int reference = b->selectionMode == kSelChars ? b->anchorColumn : b->caretColumn;
    UpdateChangedLines(doc, true);
    int start = 0, end = 0;
    // Finding no word leaves caret and selection columns as they were.
    if (!doc->FindWordAt(&start, &end, nullptr, nullptr, kWordAt, reference)) return;
    HideCaretAll(doc);
    // The anchor takes the word's end and the caret its start: in "ab_1 cd" with the caret at 2,
    // the anchor becomes 4 and the caret 0.
    b->anchorColumn = end;
    b->SetSelectionMode(kSelChars);
    b->SetCaretLine(b->caretLine, true);
    b->SetCaretColumn(start);
    // DeleteCaretLine turns caretX back into a column, so it has to follow each caret move made
    // here.
    b->caretX = GetColumnX(doc, start);
    b->blockStartLine = b->blockEndLine = b->caretLine;
    MakeLineVisible(doc, b->caretLine, false);
    if (IsKeyRecording()) RecordCommandKeyword(kKeywordSelectWord);
}

// --- caret moves ---

void CQuilloView::MoveOneStep(unsigned vk) {
    // A command moves one step: no modifier may turn it into a fast move or a selection.
    const unsigned mods = m_nKeyMods;
    m_nKeyMods = 0;
    ProcessKeyDown(vk);
    // The held modifiers come back for the next real key.
    m_nKeyMods = mods;
}

void CQuilloView::OnLineUp() { MoveOneStep(ui::kVkUp); }
void CQuilloView::OnLineDown() { MoveOneStep(ui::kVkDown); }
void CQuilloView::OnCharRight() { MoveOneStep(ui::kVkRight); }
void CQuilloView::OnCharLeft() { MoveOneStep(ui::kVkLeft); }

// --- the jump-back point ---

void CQuilloView::SetJumpBackPoint(LINENODE* line, int column) {
    // The view points at the line without owning it. Null means there is no point; DeleteSelection
    // resets it when the line has lost its visible number.
    m_pJumpBackLine = line;
    m_nJumpBackColumn = column;
}

bool CQuilloView::IsJumpBackPointInRange(LINENODE* first, LINENODE* last) {
    // Without a document the answer is true, not false.
    if (!GetDocPtr()) return true;
    LINENODE* line = first;
    // Closed layers are walked as well. The last line is compared before the walk stops, so both
    // ends belong to the range.
    for (int n = 0; line && n < kMaxWalk; ++n, line = GetNextLine(line, true)) {
        if (line == m_pJumpBackLine) return true;
        if (line == last) return false;
    }
    return false;
}

// Carries the point from an old run of lines to its copy by walking both in step: the nth old line
// maps to the nth new one. The two runs must therefore have the same shape.
void CQuilloView::MoveJumpBackPoint(LINENODE* firstOld, LINENODE* lastOld, LINENODE* firstNew) {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !m_pJumpBackLine) return;
    LINENODE* o = firstOld;
    LINENODE* c = firstNew;
    for (int n = 0; o && c && n < kMaxWalk; ++n) {
        if (o == m_pJumpBackLine) {
            // The column comes from the present caret, not from the old point.
            SetJumpBackPoint(c, doc->GetBuffer()->caretColumn);
            return;
        }
        if (o == lastOld) return;
        o = GetNextLine(o, true);
        c = GetNextLine(c, true);
    }
}

void CQuilloView::OnJumpBack() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines() || !m_pJumpBackLine) return;
    CQuilloBuffer* b = doc->GetBuffer();
    if (m_pJumpBackLine == b->caretLine) return;
    // The caret's place must be saved before ScrollToLine moves it, because it becomes the new
    // jump-back point. A second jump thus returns to where the first began.
    LINENODE* savedLine = b->caretLine;
    const int savedColumn = b->caretColumn;
    if (b->selectionMode != kSelNone) UpdateChangedLines(doc, true);
    LINENODE* target = m_pJumpBackLine;
    // A target inside a closed layer has to be opened up before it can be scrolled to.
    doc->OpenParentLayers(target);
    doc->ScrollToLine(target);
    // The line may have become shorter since the point was set: a kept column of 12 on a line of 5
    // bytes becomes 5.
    b->SetCaretColumn(std::min(m_nJumpBackColumn, GetLineLength(target)));
    b->caretX = GetColumnX(doc, b->caretColumn);
    doc->UpdateCaretPos(kCaretScroll);
    if (m_pWnd) m_pWnd->Invalidate();
    SetJumpBackPoint(savedLine, savedColumn);
    if (IsKeyRecording()) RecordCommandKeyword(kKeywordBackJump);
}

// --- enable rules ---

void CQuilloView::OnUpdateEditableForChars(ui::CmdUI& cmd) {
    cmd.Enable(IsEditableForChars(GetDocPtr()));
}

void CQuilloView::OnUpdateDeleteLine(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    // IsEditable must come first, since DeleteCaretLine uses the document without a null test.
    cmd.Enable(IsEditable(doc) && DeleteCaretLine(doc, true));
}

void CQuilloView::OnUpdateInsertLineTabs(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    // The argument 1 asks for a test: the tab commands answer whether they could run and leave the
    // lines alone.
    cmd.Enable(doc && doc->HasLines() && doc->InsertLineStartTabs(1));
}

void CQuilloView::OnUpdateRemoveLineTabs(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    cmd.Enable(doc && doc->HasLines() && doc->RemoveLineStartTabs(1));
}

void CQuilloView::OnUpdateWordMove(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    // 0xFFFF stands in when there is no document or it has no lines, and matches neither mode
    // below.
    const uint16_t mode = doc && doc->HasLines() ? doc->GetBuffer()->selectionMode : 0xFFFF;
    cmd.Enable(mode == kSelChars || (mode == kSelNone && !m_pSelection));
}

void CQuilloView::OnUpdateWordSelect(ui::CmdUI& cmd) { cmd.Enable(CanSelectWords(GetDocPtr())); }

// The rule doesn't look for a document; OnSelectAll does that itself.
void CQuilloView::OnUpdateSelectAll(ui::CmdUI& cmd) { cmd.Enable(!m_env.IsDebuggerLocked()); }

void CQuilloView::OnUpdateJumpBack(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    // The same conditions as in OnJumpBack, so the command is disabled where it would return
    // without doing anything.
    cmd.Enable(doc && doc->HasLines() && m_pJumpBackLine &&
               m_pJumpBackLine != doc->GetBuffer()->caretLine);
}

void CQuilloView::OnUpdateInsertFile(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    // A line block is allowed, unlike in IsEditableForChars; just a run of characters within a
    // line disables the command.
    cmd.Enable(IsEditable(doc) && GetSelectionKind(doc) != kKindInLine);
}

void CQuilloView::OnUpdateSave(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    cmd.Enable(doc && !doc->GetBuffer()->IsReadOnly() && !m_env.IsDebuggerLocked());
}

void CQuilloView::OnUpdateLineEnds(ui::CmdUI& cmd) {
    cmd.Enable(GetDocPtr() && !m_pSelection);
}

void CQuilloView::OnUpdateHeadingLine(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    const LINENODE* caret = doc ? doc->GetBuffer()->caretLine : nullptr;
    cmd.Enable(caret && caret->level >= 2);
}

} // namespace q3v::ide
