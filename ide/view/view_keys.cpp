// Typed characters and the editing keys: single- and double-byte characters inserted or
// overwritten at the caret, Enter splitting the line, Backspace and Delete removing a
// character or joining two lines, and a selection replaced by what is typed.
#include "ide/document/quillo_doc.h"
#include "ide/util/messages.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/edit_codes.h"
#include "ide/view/view_settings.h"
#include "platform/codepage.h"
#include "ui/core/keys.h"

#include <algorithm>

namespace q3v::ide {

// Turns typed bytes into edits at the caret. ProcessChar checks that the place may be changed,
// lets FilterChar sort the byte, removes a selection and then calls the method for Backspace,
// Enter or a character, whose result code decides between silence, a beep and a message. A
// double-byte character arrives in two calls; its first byte waits in static state, shared by all
// views, and the text changes only with the second. If whole lines were selected, the empty line
// put in their place is handed on, so that the undo record can name it. Delete is a step to the
// right followed by Backspace.
uint8_t CQuilloView::s_nPendingByte = 0;
// The line that replaced a selection, kept from the first byte of a double-byte character to the
// second, because the undo record is written only then.
LINENODE* CQuilloView::s_pPendingLink = nullptr;

namespace {

// Value of s_nPendingByte that means "drop the next byte". 0 means nothing is pending, and a
// larger value is a waiting lead byte; lead bytes of code page 932 start at 0x81, so they cannot
// be mistaken for this one.
constexpr uint8_t kPendingSwallow = 1;

// The range test comes before the cast, which would otherwise cut 0x181 down to the lead byte
// 0x81.
bool IsLead(unsigned ch) { return ch < 0x100 && platform::is_cp932_lead(uint8_t(ch)); }

// A character code page 932 prints as one byte.
bool IsPrintableSingle(unsigned ch) { return (ch >= 0x20 && ch < 0x7F) || (ch >= 0xA1 && ch <= 0xDF); }

// Packs a character as the undo record stores it: the bytes 0x83 0x5C give 0x835C. The casts keep
// bytes from 0x80 up from being sign-extended. With size 2 the text must reach at least to at + 1.
uint16_t CharCode(const std::string& text, size_t at, int size) {
    if (size == 2) return uint16_t(uint8_t(text[at]) << 8 | uint8_t(text[at + 1]));
    return uint8_t(text[at]);
}

// A null line gives an empty text.
std::string TextOf(CQuilloDoc* doc, LINENODE* line) {
    std::string t;
    if (line) doc->GetLineString(line, 0, t);
    return t;
}

} // namespace

// Returns 0 to go on with the byte, 1 to refuse it with a beep and 2 to drop it silently. The
// order counts: a waiting lead byte is looked at before the modifier keys, so its second byte
// passes even where it would be refused alone.
int CQuilloView::FilterChar(unsigned ch) {
    if (ch == kChEscape) return 2;
    if (s_nPendingByte > kPendingSwallow) return 0; // a second byte always completes its character
    if (s_nPendingByte == 0 && ch == kChRefusedLead) {
        // The refused lead is dropped here and its second byte by the next call, which then clears
        // the mark. Otherwise that second byte would be inserted as a character of its own.
        s_nPendingByte = kPendingSwallow;
        return 2;
    }
    if (s_nPendingByte == kPendingSwallow) {
        s_nPendingByte = 0;
        return 2;
    }
    // Printable single-byte characters pass even with Ctrl or Alt held; other codes are refused
    // then.
    if (!IsPrintableSingle(ch) && (m_nKeyMods & (ui::kModCtrl | ui::kModAlt))) return 1;
    return 0;
}

void CQuilloView::ProcessChar(CQuilloDoc* doc, unsigned ch) {
    if (!doc || !doc->HasLines()) return;
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* caret = b->caretLine;
    const auto refuse = [this] { BeepIfEnabled(); };
    if (b->IsReadOnly() || b->IsEditLocked() || !caret) return refuse();
    if (IsReadOnlyLine(caret)) {
        // Enter at the end of a read-only line leaves its text unchanged and only adds a line
        // after it. This holds on level 1 and not for an open title, where the new line would
        // become its first child.
        const bool enterAtEnd = ch == kChEnter && caret->level == 1 &&
                                b->caretColumn >= GetLineLength(caret) && !IsOpenTitle(caret);
        if (!enterAtEnd) return refuse();
    }
    if (b->selectionMode != kSelNone && SelectionHasReadOnlyLine(doc)) return refuse();
    if (HasLineFlag(caret, LF_OBJECT) && ch != kChEnter && ch != kChBackspace) return refuse();
    switch (FilterChar(ch)) {
    case 1: return refuse();
    case 2: return;
    default: break;
    }
    // Taken before the selection is removed, since SplitLineAtCaret still has to know afterwards
    // what kind it was.
    const int kind = GetSelectionKind(doc);
    if (ch == kChBackspace && kind != kKindNone) {
        DeleteSelection(doc, false, true);
        return;
    }
    // With lines selected Tab shifts them and does not replace them; Shift+Tab takes a tab away.
    if (ch == kChTab && (kind == kKindLines || kind == kKindOneLine)) {
        if (m_nKeyMods & ui::kModShift) doc->RemoveLineStartTabs();
        else doc->InsertLineStartTabs();
        return;
    }
    // A double-byte character typed over the last byte of a full line goes without a sound.
    if (ch != kChEnter && s_nPendingByte == 0 && kind == kKindInLine &&
        GetLineLength(caret) >= kMaxLineBytes && GetSelectionWidth(doc) == 1 && IsLead(ch)) {
        // One byte less and two more would make the line kMaxLineBytes + 1 long. Leaving before
        // the selection is deleted keeps the text whole, and the mark makes the second byte vanish
        // too.
        s_nPendingByte = kPendingSwallow;
        return;
    }
    LINENODE* newLine = nullptr;
    if (!DeleteSelectionForInput(doc, kind, &newLine)) return;
    int result;
    if (ch == kChBackspace) result = DeleteBeforeCaret(doc, false, true);
    else if (ch == kChEnter) result = SplitLineAtCaret(doc, kind, true, newLine);
    else result = InsertCharAtCaret(doc, ch, newLine);
    if (result == kEditRefused) BeepIfEnabled();
    else if (result == kEditTooLong)
        doc->Messages().ShowMessageBox(kMsgLineTooLong, kDetailTypedTooLong, {}, kMbIconError);
}

// Returns 1 when typing may go on and 0 when it must stop. newLine is set only when whole lines
// were replaced by an empty one; for characters within a line, or for the whole document, it stays
// null.
int CQuilloView::DeleteSelectionForInput(CQuilloDoc* doc, int kind, LINENODE** newLine) {
    *newLine = nullptr;
    if (kind == kKindNone) return 1;
    CQuilloBuffer* b = doc->GetBuffer();
    if (kind == kKindInLine) {
        DeleteInLine(doc);
        NoteLineChanged(doc, b->caretLine);
        UpdateChangedLines(doc, false);
        if (m_pWnd) m_pWnd->Invalidate();
        return 1;
    }
    LINENODE* start = b->blockStartLine;
    LINENODE* end = b->blockEndLine;
    if (!start || !end) return 0;
    // The block runs from the first line to a line with no successor, so it covers the whole
    // document. No replacement line is allocated in that case.
    const bool whole = start == b->firstLine && !end->next;
    LINENODE* fresh = nullptr;
    // Allocated before anything is deleted, so a failure leaves the document as it was.
    if (!whole && !(fresh = doc->AllocLine())) return 0;
    bool restart = false;
    const int removed = DeleteLineRange(doc, false, &restart);
    // One line stands in for the removed ones: after taking out three shown lines the count falls
    // by two.
    b->visibleLineCount -= removed - 1;
    if (restart) SetScrollTop(b->firstLine, 1);
    // Number 0 means the line is gone or hidden, so the way back is forgotten before anyone
    // follows the pointer.
    if (m_pJumpBackLine && !doc->VisibleLineNumber(m_pJumpBackLine)) m_pJumpBackLine = nullptr;
    if (fresh) {
        LINENODE* before = m_pDeletedBack;
        // A lower level before the gap means that line is the parent, and the removed lines began
        // its layer, so the new line becomes its first child. On the same level it becomes the
        // next sibling. With nothing before the gap it is the document's first line.
        if (before && before->level < m_nDeletedLevel) doc->InsertChildLines(before, fresh, false);
        else if (before) doc->InsertLinesAfter(before, fresh);
        else {
            doc->InsertLinesAfter(nullptr, fresh);
            b->firstLine = fresh;
            SetScrollTop(fresh, 1);
        }
        b->SetCaretLine(fresh, true);
        // Can be asked only now, since the number is found through the links made above.
        b->SetCaretLineNumber(doc->VisibleLineNumber(fresh));
    }
    b->SetCaretColumn(0);
    if (doc->ScrollToLine(b->caretLine, 1, false, 0, true) && m_pWnd) m_pWnd->Invalidate();
    UpdateVScrollBar();
    // The old block lines have been taken out of the document, so the block must not keep pointing
    // at them.
    b->blockStartLine = b->blockEndLine = nullptr;
    UpdateChangedLines(doc, false);
    if (m_pWnd) m_pWnd->Invalidate();
    *newLine = fresh;
    return 1;
}

// Inserts one character or, in overwrite mode, replaces the one at the caret. Every length check
// comes before the write, so a refused character leaves the line unchanged.
int CQuilloView::InsertCharAtCaret(CQuilloDoc* doc, unsigned ch, LINENODE* undoLink) {
    if (doc->CheckDocFileInUse() == kFileHeldElsewhere) return kEditStopped;
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* line = b->caretLine;
    const int col = b->caretColumn;
    // Measured before the write. Together with the position measured afterwards it gives the
    // distance by which the rest of the line moves.
    const int x = GetColumnX(doc, col);
    const bool overwrite = m_env.IsOverwriteMode();
    // Minus the bytes that overwriting frees. A single byte typed over a double-byte character
    // changes the length by 1 - 2 = -1, so it fits even on a full line.
    const int r = overwrite ? -GetCharSizeAt(doc, line, col) : 0;
    const std::string text = TextOf(doc, line);
    std::string tail;
    int width = 1;
    uint16_t code = uint8_t(ch);
    LINENODE* link = undoLink;
    if (s_nPendingByte > kPendingSwallow) {
        // The second byte: the whole character is written now.
        const uint8_t lead = s_nPendingByte;
        // Both pending values are cleared before the write, so that a failure further down does
        // not turn the next key into a second byte.
        s_nPendingByte = 0;
        link = s_pPendingLink;
        s_pPendingLink = nullptr;
        tail = std::string{char(lead), char(ch)};
        width = 2;
        code = uint16_t(lead << 8 | uint8_t(ch));
    } else if (IsLead(ch)) {
        s_pPendingLink = undoLink;
        // Room for both bytes is checked at the first one. When inserting into a line one byte
        // short of the limit, the sum is kMaxLineBytes + 1: the message comes now and the second
        // byte is swallowed.
        const int need = GetLineLength(line) + 2 + r;
        if (need > kMaxLineBytes) {
            s_nPendingByte = kPendingSwallow;
            return kEditTooLong;
        }
        s_nPendingByte = uint8_t(ch);
        return kEditDone;
    } else {
        if (GetLineLength(line) + 1 + r > kMaxLineBytes) return kEditTooLong;
        tail = std::string(1, char(ch));
    }
    // substr throws when its start lies beyond the end, so a caret behind the text gets an empty
    // rest.
    std::string rest = size_t(col) < text.size() ? text.substr(size_t(col)) : std::string();
    std::string overwritten;
    if (overwrite && r < 0) {
        overwritten = rest.substr(0, size_t(-r));
        rest.erase(0, size_t(-r));
    }
    tail += rest;
    // Rewrites the line from the caret on, with the new character in front of the kept rest.
    if (!doc->SetLineString(line, col, tail)) return kEditNoChunk;
    if (width == 1) m_strTypedText = tail;
    const int dx = MeasureColumnX(doc, col + width) - x;
    NoteLineChanged(doc, line);
    StartCommentScan(line);
    RedrawEditedLine(doc, tail, dx, x, !overwritten.empty(), col);
    MoveCaretColumn(doc, width, true);
    doc->UpdateCaretPos(kCaretScroll);
    UNDOREC u;
    doc->InitUndoRecord(u);
    // When the character went into a line that replaced a selection, the record covers the
    // insertion of that line, with the character already in it. Otherwise the single character is
    // recorded, along with what it overwrote.
    if (link) {
        u.kind = kUndoInsertLines;
        u.runFirst = u.runLast = link;
        u.anchorLine = link->back;
    } else {
        u.kind = kUndoTypeChar;
        u.line = line;
        u.character = code;
        u.column = col;
        u.firstLineFlag = line == b->firstLine;
        u.text = overwritten;
    }
    doc->AddUndoRecord(u);
    return kEditDone;
}

// Moves the text behind the caret to a new line below. With whole lines selected, the empty line
// that replaced them already is the new line, so only the caret moves on and the insertion is
// recorded.
int CQuilloView::SplitLineAtCaret(CQuilloDoc* doc, int kind, bool redraw, LINENODE* undoLink) {
    if (doc->CheckDocFileInUse() == kFileHeldElsewhere) return kEditStopped;
    CQuilloBuffer* b = doc->GetBuffer();
    doc->UpdateCaretPos(redraw ? kCaretScroll : kCaretPlaceOnly);
    LINENODE* line = b->caretLine;
    if (kind != kKindNone && kind != kKindInLine) {
        // The selected lines became one empty line: the caret goes to the line after it.
        CaretRight(doc, false, false, redraw);
        // Null when the whole document was selected, because no replacement line was made then.
        if (undoLink) {
            NoteLineChanged(doc, undoLink);
            doc->RemarkCommentLines(undoLink);
            UNDOREC u;
            doc->InitUndoRecord(u);
            u.kind = kUndoInsertLines;
            u.runFirst = u.runLast = undoLink;
            u.anchorLine = undoLink->back;
            doc->AddUndoRecord(u);
        }
        doc->UpdateAllViews(this, kHintFromLineDown, line);
        return kEditDone;
    }
    const std::string text = TextOf(doc, line);
    // Held within the text, because substr and the truncation below both need a valid position.
    const size_t col = std::min(size_t(std::max(b->caretColumn, 0)), text.size());
    bool indent = false;
    // With recording off the choice comes from the current undo record and not from the setting,
    // so a repeated split indents as the recorded one did, even if the setting has changed since.
    if (doc->IsRecordingOff()) indent = doc->CurrentUndoRecord().indentFlag != 0;
    else indent = doc->Settings().GetInt("Quillo_Env", "AutoIndent", 1) != 0;
    // Counts blanks and tabs only up to the caret. Splitting "\t\tabcd" after "ab" gives 2 and the
    // new line "\t\tcd"; with the caret after the first tab it gives 1, and the new line keeps
    // exactly two tabs.
    size_t lead = 0;
    if (indent)
        while (lead < col && (text[lead] == ' ' || text[lead] == '\t')) ++lead;
    LINENODE* fresh = doc->AllocLine();
    if (!fresh) return kEditNoLine;
    // The new line's text first: when it cannot be written nothing has changed yet.
    if (!doc->SetLineString(fresh, 0, text.substr(0, lead) + text.substr(col))) {
        doc->FreeLine(fresh);
        return kEditNoChunk;
    }
    // The line shown right below an open title is its first child, so the new line goes there.
    // Behind the title it would appear after the whole layer.
    if (IsOpenTitle(line)) {
        LINENODE* oldFirst = line->firstChild;
        doc->InsertChildLines(line, fresh, true);
        // The atom is kept on the first child of a level-1 title, so it moves to the new first
        // child.
        if (line->level == 1 && oldFirst && oldFirst->fileAtom) {
            fresh->fileAtom = oldFirst->fileAtom;
            oldFirst->fileAtom = 0;
        }
    } else {
        doc->InsertLinesAfter(line, fresh);
    }
    ++b->visibleLineCount;
    if (redraw) UpdateVScrollBar();
    // Cut only after the new line holds a copy of the tail and is linked in, so no failure above
    // can lose text.
    doc->TruncateLine(line, int(col));
    if (redraw) {
        doc->RemarkCommentLines(line);
        // The rows from the caret row down move; the ones above stay as they are.
        const int row = GetCaretRow(doc);
        if (m_pWnd) {
            ui::ViewRect band = m_pWnd->ClientRect();
            if (row >= 0) band.top = row * m_nLineHeight;
            m_pWnd->Invalidate(&band);
        }
        // With the caret on the last row the new line would lie below the window, so the view
        // scrolls by one.
        if (row >= ViewVisibleRows() - 1) ScrollTopBy(doc, 1);
    }
    b->AddCaretLineNumber(1);
    b->SetCaretLine(fresh, true);
    b->SetCaretColumn(int(lead));
    NoteLineChanged(doc, line);
    NoteLineChanged(doc, fresh);
    doc->UpdateCaretPos(redraw ? kCaretScroll : kCaretPlaceOnly);
    UNDOREC u;
    doc->InitUndoRecord(u);
    u.kind = kUndoSplitLine;
    u.anchorLine = line;
    u.line = fresh;
    u.column = int(col);
    // The number of indent bytes copied, which lets undo tell them from the text that was moved.
    // The flag set next is the one read at the start of a repeated split.
    u.length = int(lead);
    u.flagA = u.indentFlag = lead > 0 ? 1 : 0;
    doc->AddUndoRecord(u);
    doc->UpdateAllViews(this, kHintFromLineDown, line);
    return kEditDone;
}

// Removes the character before the caret or, in column 0, joins the line to the one before it.
// fromDelete changes nothing but a flag in the undo record.
int CQuilloView::DeleteBeforeCaret(CQuilloDoc* doc, bool fromDelete, bool redraw) {
    if (doc->CheckDocFileInUse() == kFileHeldElsewhere) return kEditStopped;
    CQuilloBuffer* b = doc->GetBuffer();
    doc->UpdateCaretPos(redraw ? kCaretScroll : kCaretPlaceOnly);
    LINENODE* line = b->caretLine;
    if (!line) return kEditRefused;
    const std::string text = TextOf(doc, line);
    const int col = std::min(b->caretColumn, int(text.size()));
    UNDOREC u;
    doc->InitUndoRecord(u);
    u.kind = kUndoDeleteChar;
    u.flagC = fromDelete ? 1 : 0;
    if (col >= 1) {
        // 2 for a double-byte character, so that one is never cut in half. In "ab" with the caret
        // at 2, the line is rewritten from column 1 with an empty tail.
        const int n = GetCharSizeBefore(line, col);
        const int to = std::max(col - n, 0);
        const int oldX = GetColumnX(doc, col);
        const std::string tail = text.substr(size_t(col));
        if (!doc->SetLineString(line, to, tail)) {
            doc->Messages().ShowMessageBox(kMsgOutOfMemory, kDetailBackspaceNoMemory, {}, kMbIconError);
            return kEditNoLine;
        }
        // Taken from the copy made at the start, since the line itself no longer holds the
        // character.
        m_strDeletedText = text.substr(size_t(to), size_t(col - to));
        b->SetCaretColumn(to);
        const int dx = GetColumnX(doc, to) - oldX;
        if (redraw) RedrawEditedLine(doc, tail, dx, oldX, false, std::max(to - 1, 0));
        NoteLineChanged(doc, line);
        u.line = line;
        u.column = to;
        u.character = CharCode(text, size_t(to), col - to);
        u.firstLineFlag = line == b->firstLine;
        doc->AddUndoRecord(u);
        doc->UpdateAllViews(this, 1, line);
    } else {
        // Joining the line to the one before it.
        LINENODE* prev = line->back;
        // back leads to the previous sibling or, for the first line of a layer, to its title. The
        // two cases need different unlinking and are told apart for undo by flagB.
        const bool asFirstChild = prev && prev->firstChild == line;
        // A title would leave its layer without an owner. If the previous sibling is an open
        // title, the line above on the screen is the last one of its layer and not that title, so
        // a join would put the text in the wrong place.
        if (IsTitleLine(line) || !prev || (!asFirstChild && IsOpenTitle(prev)) ||
            HasLineFlag(line, LF_OBJECT) || HasLineFlag(prev, LF_OBJECT) ||
            IsReadOnlyLine(line) || IsReadOnlyLine(prev))
            return kEditRefused;
        const std::string prevText = TextOf(doc, prev);
        const int prevLen = int(prevText.size());
        if (prevLen + int(text.size()) > kMaxLineBytes) return kEditTooLong;
        // Both are read while the line is still linked, because afterwards its place cannot be
        // found.
        LINENODE* visiblePrev = GetPrevLine(line, false);
        const bool wasTop = ViewTopLine() == line;
        // The joined text is written before the links change, so a failure leaves both lines in
        // place.
        if (!doc->SetLineString(prev, prevLen, text)) return kEditNoChunk;
        LINENODE* after = line->next;
        if (asFirstChild) {
            prev->firstChild = after;
            // The layer has lost its only line, so the line above is no longer a title.
            if (!after) ClearTitleFlags(prev);
            // As in the split, the atom has to stay with the first line of the layer, here the one
            // that moves up.
            if (line->level == 2 && prev->level == 1 && after && line->fileAtom) {
                after->fileAtom = line->fileAtom;
                line->fileAtom = 0;
            }
        } else {
            prev->next = after;
        }
        if (after) after->back = prev;
        line->back = line->next = nullptr;
        // The undo record keeps the joined line, so it is not freed here.
        doc->KeepJoinedLine(line);
        // The top line must not be one that has left the document. The number is kept at 1 or
        // more.
        if (wasTop) SetScrollTop(visiblePrev, std::max(1, m_nTopLineNo - 1));
        --b->visibleLineCount;
        if (redraw) UpdateVScrollBar();
        b->AddCaretLineNumber(-1);
        if (b->caretLineNumber < m_nTopLineNo) SetScrollTop(prev, b->caretLineNumber);
        b->SetCaretLine(prev, true);
        b->SetCaretColumn(prevLen);
        // The joined line lives on only in the undo record, so no jump may lead back to it.
        if (m_pJumpBackLine == line) m_pJumpBackLine = nullptr;
        if (m_pWnd) m_pWnd->Invalidate();
        NoteLineChanged(doc, prev);
        if (redraw) doc->RemarkCommentLines(prev);
        u.anchorLine = prev;
        u.line = line;
        // The old length of the upper line is the column where undo has to split the text again.
        u.column = prevLen;
        u.flagA = 1;
        u.flagB = asFirstChild ? 1 : 0;
        u.firstLineFlag = prev == b->firstLine;
        doc->AddUndoRecord(u);
        doc->UpdateAllViews(this, kHintFromLineDown, prev);
    }
    doc->UpdateCaretPos(redraw ? kCaretScroll : kCaretPlaceOnly);
    return kEditDone;
}

// Steps right and then deletes backwards: at the end of "ab" above "cd" the caret goes to column 0
// of "cd", and the join gives "abcd".
int CQuilloView::DeleteAtCaret(CQuilloDoc* doc, bool redraw) {
    CQuilloBuffer* b = doc->GetBuffer();
    LINENODE* line = b->caretLine;
    if (!line) return kEditRefused;
    // An object line cannot be joined, so this is checked before the caret has moved.
    if (IsEndOfLineAt(doc, line, b->caretColumn)) {
        LINENODE* next = GetNextLine(line, true);
        if (next && HasLineFlag(next, LF_OBJECT)) return kEditStopped;
    }
    // The caret could not move, so there is nothing behind it to delete, and that counts as done.
    if (CaretRight(doc, false, true, false) == 0) return kEditDone;
    const int r = DeleteBeforeCaret(doc, true, redraw);
    if (r == kEditDone) {
        doc->UpdateCaretPos(redraw ? kCaretScroll : kCaretPlaceOnly);
        return kEditDone;
    }
    if (r == kEditTooLong)
        doc->Messages().ShowMessageBox(kMsgLineTooLong, kDetailDeleteTooLong, {}, kMbIconError);
    else if (r == kEditNoLine || r == kEditNoChunk)
        doc->Messages().ShowMessageBox(kMsgOutOfMemory, kDetailDeleteNoMemory, {}, kMbIconError);
    // Nothing was deleted, so the step to the right is taken back.
    CaretLeft(doc, true, redraw);
    // Failures shown in a message above are reported as done, so only a refusal or a stop reaches
    // the caller.
    return r == kEditRefused || r == kEditStopped ? r : kEditDone;
}

} // namespace q3v::ide
