// Text insertion and deletion on the view's document: text into one line, a run out of one
// line, a block of whole lines with their layers, and the delete commands built on them.
// Each change files one undo record and leaves the caret on a line of the document.
#include "ide/document/quillo_doc.h"
#include "ide/util/messages.h"
#include "ide/editor/key_record.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/edit_codes.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// Lines a sibling run shows: each line and the lines below it through open layers.
int CountShownLines(LINENODE* first, LINENODE* last) {
    int n = 0;
    // The walk steps from sibling to sibling and goes down inside each one, so an open title with
    // two children followed by a plain line gives 4. Both loops share the kMaxWalk bound, which
    // ends the count even if the links form a ring.
    for (LINENODE* r = first; r && n < kMaxWalk; r = r->next) {
        LINENODE* end = GetLastDescendant(r, false);
        for (LINENODE* l = r; l && n < kMaxWalk; l = GetNextLine(l, false)) {
            ++n;
            // Stopping at the last shown descendant keeps the inner walk out of the next sibling,
            // which the outer loop would otherwise count again.
            if (l == end) break;
        }
        if (r == last) break;
    }
    return n;
}

bool IsSettingSet(CQuilloDoc* doc, std::string_view key) {
    return doc->Settings().GetInt("Quillo_Env", key, 0) != 0;
}

} // namespace

// Reads the line from col to its end, then writes the new text and that tail back in one call.
// Returns 1 when the text is in, 0 when nothing changed.
int CQuilloView::InsertText(CQuilloDoc* doc, LINENODE* line, int col, const char* text,
                            int length, bool rescan, EditError* error, LINENODE* replaced) {
    EditError none;
    EditError& err = error ? *error : none;
    // The error starts as out of memory, so the early returns need not set it. Success clears it
    // at the end.
    err = {kMsgOutOfMemory, 0};
    std::string tail;
    if (!line || doc->GetLineString(line, col, tail) < 0) return 0;
    // The whole new line is measured: col 10, 3 new bytes and a tail of 5 make 18. A line of
    // exactly kMaxLineBytes still passes.
    if (int(tail.size()) + length + col > kMaxLineBytes) {
        err = {kMsgLineTooLong, 0};
        return 0;
    }
    // One write of text and tail: a failed write leaves the line as it was.
    const std::string inserted(text, size_t(length));
    if (!doc->SetLineString(line, col, inserted + tail)) return 0;
    UNDOREC r;
    doc->InitUndoRecord(r);
    // With a replaced line the record holds that node as a run of one line, anchored at its back
    // link, and carries neither column nor text. Without it the record describes just the inserted
    // bytes.
    if (replaced) {
        r.kind = kUndoInsertLines;
        r.runFirst = r.runLast = replaced;
        r.anchorLine = replaced->back;
    } else {
        r.kind = kUndoInsertText;
        r.line = line;
        r.column = col;
        r.text = inserted;
        r.length = length;
        r.firstLineFlag = line == doc->GetBuffer()->firstLine;
    }
    doc->AddUndoRecord(r);
    if (rescan) doc->RemarkCommentLines(line);
    err = {};
    return 1;
}

// Removes the bytes between caret and anchor, whichever comes first, and returns how many went. It
// returns 0 when the range is empty or the line can't be read or written.
int CQuilloView::DeleteInLine(CQuilloDoc* doc) {
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* line = b->caretLine;
    const int start = std::min(b->caretColumn, b->anchorColumn);
    const int end = std::max(b->caretColumn, b->anchorColumn);
    std::string text;
    if (!line || start == end || doc->GetLineString(line, 0, text) < 0) return 0;
    // An anchor past the line end is cut back: in "abc" with columns 1 and 40, stop is 3, "bc"
    // goes and the result is 2.
    const int stop = std::min(end, int(text.size()));
    if (start >= stop) return 0;
    // The rest of the line is written over the start column: for "abcdef" with columns 2 to 4,
    // "ef" lands at 2 and gives "abef". The undo text comes from the copy read earlier, since the
    // line no longer has it.
    if (!doc->SetLineString(line, start, text.substr(size_t(stop)))) return 0;
    b->SetCaretColumn(start);
    doc->RemarkCommentLines(line);
    UNDOREC r;
    doc->InitUndoRecord(r);
    r.kind = kUndoDeleteText;
    r.line = line;
    r.column = start;
    r.length = stop - start;
    r.text = text.substr(size_t(start), size_t(stop - start));
    r.firstLineFlag = line == b->firstLine;
    doc->AddUndoRecord(r);
    return stop - start;
}

// Unlinks the siblings from blockStartLine to blockEndLine, with all their layers, and returns how
// many shown lines went, or 0 when nothing was removed. Both ends must be on one sibling chain,
// start first, because just the links at the two ends are changed. The nodes are not freed here.
int CQuilloView::DeleteLineRange(CQuilloDoc* doc, bool noUndo, bool* wholeRemoved) {
    CQuilloBuffer* b = doc->GetBuffer();
    if (wholeRemoved) *wholeRemoved = false;
    LINENODE* first = b->blockStartLine;
    LINENODE* last = b->blockEndLine;
    if (!first || !last) return 0;
    // This is the next line in document order, closed layers included, and may be on another
    // level. For the last child of a title, next is null while after can be the line following
    // that title.
    LINENODE* after = GetNextLine(GetLastDescendant(last, true), true);
    LINENODE* before = GetPrevLine(first, false);
    LINENODE* next = last->next;
    LINENODE* back = first->back;
    // The back link leads to the previous sibling or, for a first child, to the parent. The
    // parent's firstChild tells the two apart and decides which link is mended below.
    const bool firstChild = back && back->firstChild == first;
    // A document left without lines gets one empty line; take it before anything changes.
    LINENODE* fresh = nullptr;
    if (first == b->firstLine && !after) {
        // Allocating here means a failure returns with the tree untouched.
        fresh = doc->AllocLine();
        if (!fresh) return 0;
        fresh->level = 1;
    }
    // Whatever points at the lines from outside lets go of them before they leave.
    if (CQuilloDocCore::s_lineWatch) CQuilloDocCore::s_lineWatch->LinesLeaving(*doc, first, last);
    // Lines inside closed layers leave too but are not counted, because DeleteSelection takes this
    // number off visibleLineCount.
    const int shown = CountShownLines(first, last);
    // These members outlive the call: DeleteSelection reads the back link and level to mark the
    // neighbouring line as changed.
    m_pDeletedHead = first;
    m_nDeletedLevel = first->level;
    m_pDeletedBack = back;

    if (firstChild) {
        back->firstChild = next;
        // With its last child gone the parent is no longer a title.
        if (!next) ClearTitleFlags(back);
    } else if (back) {
        back->next = next;
    }
    if (next) next->back = back;
    // When the run began the document, the first line, caret and top line all pointed into it, so
    // they move to the following line or to the fresh one.
    if (first == b->firstLine) {
        b->firstLine = after ? after : fresh;
        b->firstLine->back = nullptr;
        b->SetCaretLine(b->firstLine, false);
        b->topLine = b->firstLine;
        if (fresh && wholeRemoved) *wholeRemoved = true;
    }
    // Cutting both outer links makes the run a chain of its own, so a walk over the removed lines
    // can't wander back into the document.
    first->back = nullptr;
    last->next = nullptr;

    // The view's top may have gone with the run.
    LINENODE* top = ViewTopLine();
    if (!top || !doc->VisibleLineNumber(top)) {
        // The new top is the line after the run, else the one before, else the first line.
        LINENODE* t = after ? after : (before ? before : b->firstLine);
        SetScrollTop(t, std::max(1, doc->VisibleLineNumber(t)));
    }
    // The caret goes to the start of the line after the run. If the run was last, it goes to the
    // end of the line before, or to column 0 of the fresh line.
    if (after) {
        doc->ScrollToLine(after, 1, false, 0, true);
        b->SetCaretColumn(0);
    } else {
        LINENODE* to = before ? before : b->firstLine;
        doc->ScrollToLine(to, 1, false, 0, true);
        b->SetCaretColumn(fresh ? 0 : ColumnFromX(doc, to, kXLineEnd));
    }
    // The included-file name of a level-1 title's first child stays with the first child.
    if (firstChild && back->level == 1 && after && after->level == 2 && after->back == back &&
        first->fileAtom) {
        after->fileAtom = first->fileAtom;
        first->fileAtom = 0;
    }
    // The record keeps the run's ends, its anchor and the fresh line. With noUndo nothing is
    // filed, and m_pDeletedHead still leads to the run.
    if (!noUndo) {
        UNDOREC r;
        doc->InitUndoRecord(r);
        r.kind = kUndoRemoveLines;
        r.anchorLine = back;
        r.runFirst = first;
        r.runLast = last;
        r.freshLine = fresh;
        r.flagA = fresh ? 1 : 0;
        doc->AddUndoRecord(r);
    }
    if (after) doc->RemarkCommentLines(after);
    return shown;
}

int CQuilloView::CanDeleteSelection(CQuilloDoc* doc, bool query, bool ask) {
    // Cleared on each call, so an earlier "no" can't stop a later deletion.
    m_bDeleteDeclined = false;
    const int kind = GetSelectionKind(doc);
    if (kind != kKindInLine && kind != kKindLines && kind != kKindOneLine) return 0;
    if (doc->GetBuffer()->IsReadOnly()) return 0;
    // The cheap tests come first, so the question appears just for a real deletion of whole lines
    // that include a read-only one. A query never opens it.
    if (!query && ask && kind != kKindInLine && SelectionHasReadOnlyLine(doc) &&
        doc->Messages().ShowMessageBox(kMsgAskDeleteReadOnly, 0, {}, kMbYesNo) != kIdYes) {
        m_bDeleteDeclined = true;
        return 0;
    }
    return 1;
}

// With query set it answers whether a selection can go and changes nothing. Otherwise the
// selection mode picks the work: characters, the position at the caret, or a line block.
int CQuilloView::DeleteSelection(CQuilloDoc* doc, bool query, bool ask) {
    if (!doc || !doc->HasLines()) return 0;
    CQuilloBuffer* b = doc->GetBuffer();
    if (!query && doc->CheckDocFileInUse() == kFileHeldElsewhere) return 0;
    // A real run doesn't stop on 0 here: with nothing selected the result is 0, yet DeleteAtCaret
    // below still has work to do.
    const int allowed = CanDeleteSelection(doc, query, ask);
    if (query) return allowed;
    if (m_bDeleteDeclined) return 0;
    // A read-only document is never changed, whether or not the caller asked first.
    if (b->IsReadOnly() || b->IsEditLocked()) {
        BeepIfEnabled();
        return 0;
    }
    const uint16_t mode = b->selectionMode;
    if (mode == kSelChars) {
        DeleteInLine(doc);
        NoteLineChanged(doc, b->caretLine);
    } else if (mode == kSelNone) {
        if (IsReadOnlyLine(b->caretLine)) {
            BeepIfEnabled();
            return 0;
        }
        // This branch returns 1 even after a refusal, and skips the redrawing below.
        if (DeleteAtCaret(doc, true) == kEditRefused) BeepIfEnabled();
        return 1;
    } else {
        // An internal check: a block without its start has nothing to remove.
        if (!b->blockStartLine) return 0;
        bool whole = false;
        const int removed = DeleteLineRange(doc, false, &whole);
        b->visibleLineCount -= removed;
        // The fresh line must be counted: a document of 5 shown lines drops to 0 above and is set
        // to 1 here.
        if (whole) {
            b->visibleLineCount = 1;
            SetScrollTop(b->firstLine, 1);
        }
        if (m_pJumpBackLine && !doc->VisibleLineNumber(m_pJumpBackLine)) m_pJumpBackLine = nullptr;
        if (m_pDeletedBack && m_nDeletedLevel >= 2) NoteLineChanged(doc, m_pDeletedBack);
        b->SetAutoSavePending();
        if (b->SetModified()) doc->UpdateTitle();
        // After a removal these pointers would lead to detached nodes.
        b->blockStartLine = b->blockEndLine = nullptr;
    }
    b->SetSelectionMode(kSelNone);
    ShowEditCaret(doc);
    if (m_pWnd) m_pWnd->Invalidate();
    doc->ScrollToLine(b->caretLine, 0, false, 0, false);
    UpdateVScrollBar();
    m_env.UpdatePaneScrollBars(*this);
    doc->UpdateAllViews(this, kHintWholeView, nullptr);
    doc->UpdateCaretPos(kCaretScroll);
    return 1;
}

// With test set it reports whether the command may run, without a beep or a change. Otherwise it
// turns the caret line into a one-line block and lets DeleteSelection remove it with its layers.
int CQuilloView::DeleteCaretLine(CQuilloDoc* doc, bool test) {
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* line = b->caretLine;
    const bool refused = !line || GetSelectionKind(doc) == kKindLines ||
                         (IsSettingSet(doc, "NotLowDel") && IsTitleLine(line)) || b->IsReadOnly();
    if (refused) {
        if (!test) BeepIfEnabled();
        return 0;
    }
    if (test) return 1;
    b->blockStartLine = b->blockEndLine = line;
    b->SetSelectionMode(kSelLineCommand);
    DeleteSelection(doc, false, true);
    b->SetSelectionMode(kSelNone);
    // The column is worked out again from the kept x position, since the caret now stands on a
    // different line.
    b->SetCaretColumn(ColumnFromX(doc, b->caretLine, b->caretX));
    doc->UpdateCaretPos(kCaretScroll);
    if (IsKeyRecording()) RecordCommandKeyword(kKeywordDeleteLine);
    return 1;
}

void CQuilloView::DeleteToLineStart(CQuilloDoc* doc) {
    CQuilloBuffer* b = doc->GetBuffer();
    if (b->IsReadOnly() || !b->caretLine || b->caretColumn <= 0) {
        BeepIfEnabled();
        return;
    }
    // An anchor at 0 makes DeleteInLine take everything before the caret: "one" with the caret at
    // 2 becomes "e".
    b->anchorColumn = 0;
    b->SetSelectionMode(kSelChars);
    b->blockStartLine = b->blockEndLine = b->caretLine;
    DeleteSelection(doc, false, true);
    b->SetSelectionMode(kSelNone);
    if (IsKeyRecording()) RecordCommandKeyword(kKeywordDeleteBefore);
}

void CQuilloView::DeleteToLineEnd(CQuilloDoc* doc) {
    CQuilloBuffer* b = doc->GetBuffer();
    // Without a caret line the end is 0, and the test below refuses before the line is used.
    const int end = b->caretLine ? GetLineLength(b->caretLine) : 0;
    if (b->IsReadOnly() || !b->caretLine || b->caretColumn >= end) {
        BeepIfEnabled();
        return;
    }
    b->anchorColumn = end;
    b->SetSelectionMode(kSelChars);
    b->blockStartLine = b->blockEndLine = b->caretLine;
    DeleteSelection(doc, false, true);
    b->SetSelectionMode(kSelNone);
    if (IsKeyRecording()) RecordCommandKeyword(kKeywordDeleteAfter);
}

} // namespace q3v::ide
