// The view's clipboard, undo and redo commands: copy (plain and image), cut, paste, the
// append copy and cut, with their enable rules. The layered text itself is built and parsed
// by the document (doc_core_clipboard.cpp); the clipboard is ui::Clipboard.
#include "ide/document/quillo_doc.h"
#include "ide/util/command_ids.h"
#include "ide/util/messages.h"
#include "ide/editor/clip_text.h"
#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/picture_item.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/edit_codes.h"
#include "ui/core/clipboard.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace q3v::ide {

namespace {

// These numbers are handed to RecordCommandKeyword while keys are being recorded, after the
// command has got through its work.
inline constexpr uint16_t kKeywordCopy = 46;
inline constexpr uint16_t kKeywordImageCopy = 47;
inline constexpr uint16_t kKeywordPaste = 48;
inline constexpr uint16_t kKeywordCutForAppend = 127;
inline constexpr uint16_t kKeywordCopyForAppend = 128;
inline constexpr int kMsgTooMuchToCopy = 2071; // F0216
inline constexpr int kDetailTooMuchToCopy = 2001;
inline constexpr int kDetailCopyMemory = 27;
inline constexpr int kDetailAppendMemory = 28;
inline constexpr int kMsgPasteFailed = 2047; // F0213
inline constexpr int kDetailItemCopyFailed = 1641;
inline constexpr int kDetailPasteSpecialFailed = 1651;
inline constexpr int kMsgAskCheckOut = 2128;
inline constexpr int kDetailCheckOutPaste = 2982;
inline constexpr int kDetailCheckOutCut = 2983;
inline constexpr int kDetailCheckOutAppendCut = 2984;
// Text without a line break is shortened to this size in Paste, before PasteIntoLine compares the
// resulting line with its own limit.
inline constexpr size_t kMaxPasteLineBytes = 5120;
// CopySelection accepts a size equal to this limit and refuses anything above. AppendCopy works
// with a different limit and refuses its new text already when it reaches that one.
inline constexpr size_t kLargestCopy = 0xFE0000;

bool IsLineSelection(int kind) { return kind == kKindLines || kind == kKindOneLine; }

int Show(CQuilloDoc* doc, int id, int detail) {
    return doc->Messages().ShowMessageBox(id, detail, {}, 0);
}

// The clipboard's text, when it holds one.
bool ReadClipboard(ui::ClipboardText& out, ui::ClipboardStatus* status = nullptr) {
    // Having no clipboard object is reported as kCannotOpen, so callers handle it like one that
    // another program holds. That status differs from "no text", and both Paste and
    // AppendShapeMatches depend on the difference.
    ui::Clipboard* cb = ui::GetClipboard();
    const ui::ClipboardStatus st = cb ? cb->GetText(out) : ui::ClipboardStatus::kCannotOpen;
    if (status) *status = st;
    return st == ui::ClipboardStatus::kOk;
}

// Keeps what stands before the first zero byte. Without one, find returns npos and substr gives
// back the whole string.
std::string UpToZero(const std::string& s) { return s.substr(0, s.find('\0')); }

// A read-only document whose file waits to be checked out keeps its edit commands enabled:
// they lead to the check-out question.
bool WaitsForCheckOut(CQuilloDoc* doc, QuilloViewEnv& env) {
    // The environment is asked last, and only for a document that has lines and is read-only. An
    // editable document therefore gives false here.
    return doc && doc->HasLines() && doc->GetBuffer()->IsReadOnly() && env.NeedsCheckOut(*doc);
}

// A setting that is not present counts as off.
bool IsSettingSet(CQuilloDoc* doc, std::string_view key) {
    return doc->Settings().GetInt("Quillo_Env", key, 0) != 0;
}

} // namespace

// Shared by the plain, image and append copies, so that all of them use the same indentation width
// and ImgSave setting. A result of 0 means there is nothing to copy.
size_t CQuilloView::BuildCopyText(CQuilloDoc* doc, bool plain, std::string& text,
                                  ClipSideTable& table) {
    const bool spaces = doc->Settings().GetInt("Quillo_Env", "ImgSave", 0) != 0;
    return doc->BuildCopyText(text, plain, table, GetIndentSize(doc), spaces);
}

// Gives 1 only after the clipboard has taken the data, and 0 in every other case. OnEditCut
// deletes the selection on the strength of this result, so a path that fails must not return 1.
int CQuilloView::CopySelection(CQuilloDoc* doc, bool plain) {
    if (!doc || !doc->HasLines()) return 0;
    const int kind = GetSelectionKind(doc);
    if (kind != kKindInLine && !IsLineSelection(kind)) return 0;
    WaitCursor wait(m_env);
    std::string text;
    ClipSideTable table;
    // Emptied before the text is built, so that a picture left by an earlier copy cannot go out
    // with this one.
    m_strCopiedPng.clear();
    const size_t n = BuildCopyText(doc, plain, text, table);
    std::string png = std::move(m_strCopiedPng);
    // A string that was moved from has an unspecified value, so it is cleared to have a known one.
    m_strCopiedPng.clear();
    // Nothing was built, so the clipboard keeps its contents and no message appears.
    if (n == 0) return 0;
    if (n > kLargestCopy) {
        Show(doc, kMsgTooMuchToCopy, kDetailTooMuchToCopy);
        return 0;
    }
    ui::Clipboard* cb = ui::GetClipboard();
    // Text, side table and picture are handed over in a single call, so they belong to the same
    // copy.
    if (!cb || cb->SetTextAndPicture(text, EncodeSideTable(table), png) != ui::ClipboardStatus::kOk) {
        Show(doc, kMsgOutOfMemory, kDetailCopyMemory);
        return 0;
    }
    if (IsKeyRecording()) RecordCommandKeyword(plain ? kKeywordCopy : kKeywordImageCopy);
    return 1;
}

// Reads the clipboard's text, puts the selection's text behind it and writes the result back. The
// clipboard is not written until all checks have passed, so an early return leaves the old
// contents. OnAppendCut passes false for `record` because it records a keyword of its own.
int CQuilloView::AppendCopy(CQuilloDoc* doc, bool record) {
    if (!doc || !doc->HasLines()) return 0;
    WaitCursor wait(m_env);
    std::string text;
    ClipSideTable table;
    const size_t n = BuildCopyText(doc, true, text, table);
    if (n == 0) return 0;
    if (n >= kMaxCopyBytes) {
        Show(doc, kMsgTooMuchToCopy, kDetailTooMuchToCopy);
        return 0;
    }
    // A clipboard that cannot be read takes nothing: the append failed.
    ui::ClipboardText old;
    if (!ReadClipboard(old)) return 0;
    // Anything behind a zero byte is dropped before joining. Otherwise the new text would end up
    // behind that byte, where Paste, which also stops at it for a single line, would not reach it.
    const std::string oldText = UpToZero(old.cp932);
    std::string combined = oldText;
    // Layers the old text leaves open are closed first, so that the new lines do not become part
    // of them. A balance of 2 adds two marker lines, and a balance of 0 or less adds none.
    for (int open = OpenLayerBalance(oldText); open > 0; --open)
        combined += std::string(kLayerCloseMarker) + "\r\n";
    combined += text;
    // Both side tables go on only when the old text is our own unchanged plain copy.
    std::string side;
    ClipSideTable oldTable;
    if (old.ours && DecodeSideTable(old.layered, oldTable) && oldTable.plain) {
        // The old records come first, in the same order as the two texts are joined.
        oldTable.records.insert(oldTable.records.end(), table.records.begin(),
                                table.records.end());
        side = EncodeSideTable(oldTable);
    }
    ui::Clipboard* cb = ui::GetClipboard();
    if (!cb || cb->SetText(combined, side) != ui::ClipboardStatus::kOk) {
        Show(doc, kMsgOutOfMemory, kDetailAppendMemory);
        return 0;
    }
    if (record && IsKeyRecording()) RecordCommandKeyword(kKeywordCopyForAppend);
    return 1;
}

// Puts text without a line break into the caret line, or into a new line that replaces selected
// lines. The result tells Paste what to do: 24 means the line would be too long, 0x1100 that the
// insertion failed with the reason in `error`, and 8 that selected lines were replaced and the
// window needs a repaint. Otherwise the kind comes back as given. The length is checked before
// anything is deleted, so 24 leaves the document untouched.
int CQuilloView::PasteIntoLine(CQuilloDoc* doc, const std::string& text, int kind,
                               EditError* error) {
    CQuilloBuffer* b = doc->GetBuffer();
    const int len = int(text.size());
    const int lineLen = GetLineLength(b->caretLine);
    if (kind == kKindInLine) {
        // The selected part makes room for the new text: a line of 100 with 10 selected and 30
        // pasted is tested as 120.
        if (lineLen - GetSelectionWidth(doc) + len > kMaxLineBytes) return 24;
        DeleteInLine(doc);
        b->SetSelectionMode(kSelNone);
    } else if (kind == kKindNone) {
        if (lineLen + len > kMaxLineBytes) return 24;
    } else {
        // The text gets a line to itself, so only its own length counts.
        if (len > kMaxLineBytes) return 24;
        // The place has to be read before the deletion, which clears blockStartLine. The line
        // behind `back` is either its first child or a line following it, and `under` keeps which
        // of the two it was.
        LINENODE* back = b->blockStartLine->back;
        const bool under = back && back->firstChild == b->blockStartLine;
        bool whole = false;
        DeleteLineRangeForPaste(doc, &whole);
        // When the whole document was selected, the deletion leaves one empty line and the text
        // goes into that. Otherwise a new line is put where the block stood.
        if (!whole) {
            LINENODE* fresh = doc->AllocLine();
            if (!fresh) {
                *error = {kMsgOutOfMemory, kDetailCopyMemory};
                return 0x1100;
            }
            fresh->level = 1;
            doc->InsertLineRun(fresh, back, under);
            // Must follow InsertLineRun, because the undo record takes its anchor from the line's
            // back link.
            FileInsertedLines(doc, fresh, fresh, false);
            b->SetCaretLine(fresh, true);
        }
        b->SetCaretColumn(0);
        // A single selected line is treated like several from here on, so both return 8.
        kind = kKindLines;
    }
    // Read only now, since deleting the selection can move the caret.
    const int col = b->caretColumn;
    if (!InsertText(doc, b->caretLine, col, text.data(), len, true, error, nullptr))
        return 0x1100;
    // The caret normally goes behind the pasted text: column 4 with 3 bytes pasted becomes 7. With
    // CyaretNotMove set it stays in front of it.
    if (!IsSettingSet(doc, "CyaretNotMove")) b->SetCaretColumn(col + len);
    b->caretX = GetColumnX(doc, b->caretColumn);
    return kind == kKindLines ? 8 : kind;
}

// Deletes the selected lines and puts right what still refers to them. Afterwards the block's ends
// are null and no selection is active, so a caller must fetch whatever it needs from the block
// beforehand. `whole` reports that the entire document was selected.
void CQuilloView::DeleteLineRangeForPaste(CQuilloDoc* doc, bool* whole) {
    CQuilloBuffer* b = doc->GetBuffer();
    const int removed = DeleteLineRange(doc, false, whole);
    b->visibleLineCount = std::max(0, b->visibleLineCount - removed);
    // A line that no longer has a number among the visible lines cannot be jumped back to, so the
    // pointer is dropped.
    if (m_pJumpBackLine && !doc->VisibleLineNumber(m_pJumpBackLine)) m_pJumpBackLine = nullptr;
    b->blockStartLine = b->blockEndLine = nullptr;
    b->SetSelectionMode(kSelNone);
    // The one empty line that remains is counted here, whatever the subtraction above gave.
    if (*whole) b->visibleLineCount = 1;
}

// Adds the undo record for lines just inserted, unless recording is off. The run must already be
// linked in, since its anchor is read from first->back. `emptied` notes that the run replaced the
// whole document.
void CQuilloView::FileInsertedLines(CQuilloDoc* doc, LINENODE* first, LINENODE* last,
                                    bool emptied) {
    if (doc->IsRecordingOff()) return;
    UNDOREC r;
    doc->InitUndoRecord(r);
    r.kind = kUndoInsertLines;
    r.anchorLine = first->back;
    r.runFirst = first;
    r.runLast = last;
    r.flagA = emptied ? 1 : 0;
    doc->AddUndoRecord(r);
}

// Pastes text with line breaks as lines of their own, in place of selected lines or in front of
// the caret line. The text is parsed and the new total checked before anything is deleted, so a
// refusal leaves the document as it was. Gives 0 when the text yields no lines.
int CQuilloView::PasteLines(CQuilloDoc* doc, const ui::ClipboardText& ct, int kind) {
    CQuilloBuffer* b = doc->GetBuffer();
    ClipSideTable table;
    // The side table is used only if the clipboard data is our own and the table can be decoded.
    // Other text is parsed without one.
    const bool ours = ct.ours && DecodeSideTable(ct.layered, table);
    LINENODE* lastParsed = nullptr;
    LINENODE* run = doc->ParseClipboardLines(ct.cp932, ours ? &table : nullptr, &lastParsed);
    if (!run) return 0;
    int adds = 0;
    // The count may run one past kMaxWalk, which is enough to fail the size check without walking
    // a huge run to its end.
    for (LINENODE* l = run; l && adds <= kMaxWalk; l = GetNextLine(l, false)) ++adds;
    int removes = 0;
    if (IsLineSelection(kind)) {
        // Counts the lines the deletion would take, from the block's start through the last
        // descendant of its end line. A line at a lower level than the start ends the count early.
        for (LINENODE* l = b->blockStartLine; l && removes <= kMaxWalk; l = GetNextLine(l, false)) {
            if (l->level < b->blockStartLine->level) break;
            ++removes;
            if (l == GetLastDescendant(b->blockEndLine, false)) break;
        }
    }
    // Lines about to go are credited first: 100 lines with 10 selected and 25 pasted are tested as
    // 115.
    if (b->visibleLineCount - removes + adds > kMaxWalk) {
        // The run is not linked into the document yet, so it has to be freed here.
        doc->FreeLines(run);
        Show(doc, kMsgFileTooLarge, 0);
        return 1;
    }
    LINENODE* anchor = nullptr;
    bool under = false;
    bool emptied = false;
    // Taken before the edit, because the deletion can change both the caret line and the top line.
    const bool caretWasTop = b->caretLine == ViewTopLine();
    if (IsLineSelection(kind)) {
        anchor = b->blockStartLine->back;
        under = anchor && anchor->firstChild == b->blockStartLine;
        DeleteLineRangeForPaste(doc, &emptied);
        if (emptied) {
            // The empty line the deletion left stays with its undo record.
            b->firstLine = nullptr;
            // Nothing is left to attach the run to, so it is inserted without an anchor and
            // becomes the start of the document.
            anchor = nullptr;
        }
    } else {
        // The run takes the caret line's place, and that line moves down behind it. If the caret
        // line was its parent's first child, the run becomes the first child instead.
        LINENODE* caret = b->caretLine;
        anchor = caret->back;
        under = anchor && anchor->firstChild == caret;
    }
    // Must be found before the run is linked in. Afterwards the chain of siblings would lead on
    // into the document's own lines.
    LINENODE* lastTop = GetLastSibling(run);
    doc->InsertLineRun(run, anchor, under);
    // Top line and caret still refer to the line that was taken out, so both are pointed at the
    // new run.
    if (emptied) {
        b->topLine = run;
        b->SetCaretLine(run, true);
        b->SetCaretColumn(0);
    }
    // A level-1 title's first child keeps the title's file name.
    LINENODE* after = lastTop->next;
    if (run->level == 2 && run->back && run->back->level == 1 && run->back->firstChild == run &&
        after && after->fileAtom && !run->fileAtom) {
        // `after` is the former first child, now right behind the run. The atom is moved, not
        // copied, so that only one of the two holds it, and a run whose first line has its own
        // atom never gets here.
        run->fileAtom = after->fileAtom;
        after->fileAtom = 0;
    }
    MarkBlockChanged(doc, run, lastTop);
    // Lines inserted in front of the top line would land above the window, so the view is moved to
    // show them. The number is kept at 1 or more in case the line has none.
    if (caretWasTop || emptied) SetScrollTop(run, std::max(1, doc->VisibleLineNumber(run)));
    FileInsertedLines(doc, run, lastTop, emptied);
    if (ours) BindPastedObjects(doc, run, lastTop);
    // With CyaretNotMove set the caret goes to the first pasted line. Otherwise it is left on its
    // line, which without a selection is now below the pasted ones.
    if (IsSettingSet(doc, "CyaretNotMove")) {
        b->SetCaretLine(run, true);
        b->SetCaretColumn(0);
    }
    return 1;
}

void CQuilloView::MarkBlockChanged(CQuilloDoc* doc, LINENODE* first, LINENODE* lastTop) {
    CQuilloBuffer* b = doc->GetBuffer();
    // The first line after the block, including the descendants of its last top-level line. It is
    // null when the block ends the document, and the loop then stops on the null line instead.
    LINENODE* stop = GetNextLine(GetLastDescendant(lastTop, true), true);
    int n = 0;
    for (LINENODE* l = first; l && l != stop && n < kMaxWalk; l = GetNextLine(l, true), ++n)
        MarkLineModified(l);
    b->SetAutoSavePending();
    if (b->SetModified()) doc->UpdateTitle();
}

// With `query` set this only answers whether a paste is possible: it shows no clipboard message
// and changes no text, as OnUpdateEditPaste needs. Otherwise it makes the same checks, pastes, and
// then brings caret, scroll position and the other views up to date.
int CQuilloView::Paste(CQuilloDoc* doc, bool query) {
    if (!doc || !doc->HasLines()) return 0;
    CQuilloBuffer* b = doc->GetBuffer();
    if (!query) doc->CheckDocFileInUse();
    if (b->IsReadOnly() || !b->caretLine) return 0;
    ui::ClipboardText ct;
    ui::ClipboardStatus st;
    if (!ReadClipboard(ct, &st)) {
        // Only a clipboard that could not be opened is reported. One without text is passed over
        // silently.
        if (!query && st == ui::ClipboardStatus::kCannotOpen) Show(doc, kMsgOutOfMemory, 0);
        return 0;
    }
    const int kind = GetSelectionKind(doc);
    // A line break decides the way of pasting. Text with one is pasted as lines and cannot replace
    // characters selected within a line. Text without one goes into a line, which this test
    // refuses on a read-only line of level 1.
    const bool breaks = HasLineBreak(ct.cp932);
    int allowed = breaks ? kind != kKindInLine
                         : !(b->caretLine->level == 1 && IsReadOnlyLine(b->caretLine));
    // A selection will be replaced, so it must also be one that may be deleted.
    if (allowed && kind != kKindNone) allowed = CanDeleteSelection(doc, query, !query) == 1;
    if (query || !allowed) return allowed;
    WaitCursor wait(m_env);
    int result = 1;
    if (!breaks) {
        std::string text = UpToZero(ct.cp932);
        if (text.size() > kMaxPasteLineBytes) text.resize(kMaxPasteLineBytes);
        EditError err;
        const int r = PasteIntoLine(doc, text, kind, &err);
        if (r == 24) {
            Show(doc, kMsgLineTooLong, 0);
            return 1;
        }
        if (r == 0x1100) {
            // When the insertion gave no message of its own, lack of memory is reported.
            Show(doc, err.id ? err.id : kMsgOutOfMemory, err.detail);
            return 1;
        }
        if (r == 8 && m_pWnd) m_pWnd->Invalidate();
        NoteLineChanged(doc, b->caretLine);
    } else {
        result = PasteLines(doc, ct, kind);
        if (!result) return 0;
    }
    if (IsKeyRecording()) RecordCommandKeyword(kKeywordPaste);
    // Counted before the scrolling and the scroll bar update below, so that these work with the
    // new number of lines.
    doc->CountVisibleLines();
    // The caret was hidden while the selection lasted. This call does nothing during a selection,
    // so it has to come after the paste has ended it.
    ShowEditCaret(doc);
    if (m_pWnd) m_pWnd->Invalidate();
    doc->ScrollToLine(b->caretLine, 0, false, 0, false);
    doc->UpdateCaretPos(kCaretScroll);
    UpdateVScrollBar();
    // This view is passed as the one to leave out, since it has already been invalidated above.
    doc->UpdateAllViews(this, kHintWholeView, nullptr);
    return result;
}

// True means the command may go on, either because no check-out is needed or because the user
// agreed to it. It does not tell whether the file became writable, and Paste tests the read-only
// state again afterwards.
bool CQuilloView::ConfirmCheckOut(CQuilloDoc* doc, int detail) {
    if (!m_env.NeedsCheckOut(*doc)) return true;
    if (doc->Messages().ShowMessageBox(kMsgAskCheckOut, detail, {doc->GetBuffer()->pathName},
                                       kMbYesNo) != kIdYes)
        return false;
    m_env.CheckOutFile(*doc);
    return true;
}

// --- commands ---

void CQuilloView::OnEditCopy() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc) return;
    // Selected text or lines take precedence: the selected object is copied only when there is no
    // such selection.
    if (m_pSelection && GetSelectionKind(doc) == kKindNone) {
        if (!m_pSelection->CopyToClipboard()) Show(doc, kMsgCopyFailed, kDetailItemCopyFailed);
        return;
    }
    CopySelection(doc, true);
}

bool CQuilloView::CopyObjectItem(CQuilloDoc* doc, CQuilloCntrItem* item) {
    if (!item || !item->m_pLine) return false;
    // The item's line as a block of its own, copied as lines are.
    CQuilloBuffer* b = doc->GetBuffer();
    // Everything changed for the copy is saved here and put back below. A return added in between
    // would leave the user with the item's line selected.
    const uint16_t mode = b->selectionMode;
    LINENODE* start = b->blockStartLine;
    LINENODE* end = b->blockEndLine;
    LINENODE* caret = b->caretLine;
    b->blockStartLine = b->blockEndLine = item->m_pLine;
    b->caretLine = item->m_pLine;
    b->SetSelectionMode(kSelLinesEndMoves);
    const int done = CopySelection(doc, true);
    b->blockStartLine = start;
    b->blockEndLine = end;
    b->caretLine = caret;
    b->SetSelectionMode(mode);
    return done == 1;
}

void CQuilloView::OnImageCopy() {
    if (CQuilloDoc* doc = GetDocPtr()) CopySelection(doc, false);
}

void CQuilloView::OnEditCut() {
    CQuilloDoc* doc = GetDocPtr();
    // The check-out question comes first, because a document that is still read-only would fail
    // the checks further down.
    if (!doc || !doc->HasLines() || !ConfirmCheckOut(doc, kDetailCheckOutCut)) return;
    if (m_pSelection && !IsLineSelection(GetSelectionKind(doc))) {
        // The item alone is cut: the text at the caret stays.
        if (CutSelectedObject(doc)) m_env.CloseCompletionPopups(*doc);
        return;
    }
    // The order matters: the selection is deleted only after the copy has reached the clipboard,
    // so a failed copy loses no text.
    if (CanDeleteSelection(doc, true, false) == 1 && CopySelection(doc, true)) {
        m_env.CloseCompletionPopups(*doc);
        DeleteSelection(doc, false, true);
    }
}

void CQuilloView::OnEditPaste() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines() || !ConfirmCheckOut(doc, kDetailCheckOutPaste)) return;
    m_env.CloseCompletionPopups(*doc);
    // A picture goes in as an object when asked for, or when no text comes with it.
    std::string png;
    // With both a picture and text on the clipboard, the ObjPaste setting decides, and text is
    // pasted while it is off.
    if (ui::Clipboard* cb = ui::GetClipboard(); cb && cb->GetPicture(png)) {
        ui::ClipboardText ct;
        const bool text = ReadClipboard(ct);
        if (m_env.Settings().GetInt("Quillo_Env", "ObjPaste", 0) != 0 || !text) {
            PasteObject(doc, std::move(png));
            return;
        }
    }
    Paste(doc, false);
}

// Refuses silently for a read-only document or selected characters, and shows a message when no
// item can be made from the picture.
bool CQuilloView::PasteObject(CQuilloDoc* doc, std::string png) {
    WaitCursor wait(m_env);
    const CQuilloBuffer* b = doc->GetBuffer();
    // A run of characters selected in a line takes no object line.
    if (b->IsReadOnly() || b->selectionMode == kSelChars) return false;
    CPictureItem* item = doc->CreatePictureItem(std::move(png));
    if (!item) {
        Show(doc, kMsgPasteFailed, 0);
        return false;
    }
    return InsertObjectLine(doc, item);
}

void CQuilloView::OnAppendCopy() {
    if (CQuilloDoc* doc = GetDocPtr()) AppendCopy(doc, true);
}

void CQuilloView::OnAppendCut() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines() || !ConfirmCheckOut(doc, kDetailCheckOutAppendCut)) return;
    // AppendCopy is told not to record, so that the command is recorded once, as a cut, after the
    // deletion. If the append fails, nothing is deleted.
    if (CanDeleteSelection(doc, true, false) != 1 || !AppendCopy(doc, false)) return;
    m_env.CloseCompletionPopups(*doc);
    DeleteSelection(doc, false, true);
    if (IsKeyRecording()) RecordCommandKeyword(kKeywordCutForAppend);
}

void CQuilloView::OnEditUndo() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    m_env.CloseCompletionPopups(*doc);
    doc->Undo();
}

void CQuilloView::OnEditRedo() {
    if (CQuilloDoc* doc = GetDocPtr(); doc && doc->HasLines()) doc->Redo();
}

void CQuilloView::OnPasteSpecial() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    try {
        const int choice = m_env.RunPasteSpecial(*this);
        // Text is pasted by posting the ordinary paste command, and nothing happens when no
        // service for posting is set.
        if (choice == kPasteSpecialText && m_inputServices.postCommand) {
            m_inputServices.postCommand(*this, kCmdPaste);
        } else if (choice == kPasteSpecialObject) {
            std::string png;
            ui::Clipboard* cb = ui::GetClipboard();
            // The clipboard can change while the dialog is open, so the picture is fetched only
            // now. Its absence is thrown in order to reach the same message as other failures.
            if (!cb || !cb->GetPicture(png)) throw std::runtime_error("no picture");
            PasteObject(doc, std::move(png));
        }
    } catch (const std::exception&) {
        // The document keeps its lines; the failure is told.
        Show(doc, kMsgPasteFailed, kDetailPasteSpecialFailed);
    }
}

// --- enable rules ---

// The clipboard's text fits the selection for an append: characters go after a single line,
// lines after text with a line break.
bool CQuilloView::AppendShapeMatches(CQuilloDoc* doc) {
    ui::ClipboardText ct;
    ui::ClipboardStatus st;
    const bool read = ReadClipboard(ct, &st);
    // Only a clipboard known to hold no text rules the append out. One that could not be read
    // counts as text without a line break, so the command stays available for characters selected
    // in a line but not for selected lines.
    if (!read && st == ui::ClipboardStatus::kNoText) return false;
    const bool breaks = read && HasLineBreak(ct.cp932);
    const int kind = GetSelectionKind(doc);
    if (kind == kKindInLine) return !breaks;
    return IsLineSelection(kind) && breaks;
}

void CQuilloView::OnUpdateEditCopy(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    // The -1 for a missing or empty document keeps it apart from kKindNone, which still allows
    // copying when an object is selected.
    const int kind = doc && doc->HasLines() ? GetSelectionKind(doc) : -1;
    cmd.Enable(kind >= 0 && (kind != kKindNone || m_pSelection) && !m_env.IsDebuggerLocked());
}

void CQuilloView::OnUpdateImageCopy(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    const int kind = doc && doc->HasLines() ? GetSelectionKind(doc) : kKindNone;
    cmd.Enable(kind != kKindNone && !m_env.IsDebuggerLocked());
}

void CQuilloView::OnUpdateEditCut(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    bool on = false;
    if (doc && doc->HasLines() && !doc->GetBuffer()->IsReadOnly() &&
        CheckSelectionReadOnly(doc) != 1) {
        const int kind = GetSelectionKind(doc);
        // Without selected text the command can only cut an object, so one must be selected and
        // the caret's line must not be read-only.
        on = kind != kKindNone ? CanDeleteSelection(doc, true, false) == 1
                               : !IsReadOnlyLine(doc->GetBuffer()->caretLine) && m_pSelection;
    } else {
        // Also reached when an editable document has read-only lines in its selection.
        // WaitsForCheckOut is false for such a document, so the command is then off.
        on = WaitsForCheckOut(doc, m_env);
    }
    cmd.Enable(on && !m_env.IsDebuggerLocked());
}

void CQuilloView::OnUpdateAppendCut(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    bool on = false;
    if (doc && doc->HasLines() && !doc->GetBuffer()->IsReadOnly() &&
        CheckSelectionReadOnly(doc) != 1) {
        const int kind = GetSelectionKind(doc);
        // Characters selected within a line are not checked for deletion here. OnAppendCut makes
        // that check for every kind of selection before it copies.
        on = AppendShapeMatches(doc) &&
             (kind == kKindInLine || CanDeleteSelection(doc, true, false) == 1);
    } else {
        on = WaitsForCheckOut(doc, m_env);
    }
    cmd.Enable(on && !m_env.IsDebuggerLocked());
}

void CQuilloView::OnUpdateAppendCopy(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    cmd.Enable(doc && doc->HasLines() && AppendShapeMatches(doc) && !m_env.IsDebuggerLocked());
}

void CQuilloView::OnUpdateEditPaste(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    const CQuilloBuffer* b = doc ? doc->GetBuffer() : nullptr;
    if (!b || !doc->HasLines() || b->IsReadOnly() || !b->caretLine ||
        (b->selectionMode != kSelNone && SelectionHasReadOnlyLine(doc)) ||
        (b->selectionMode == kSelNone && b->caretLine->level >= 2 &&
         IsReadOnlyLine(b->caretLine))) {
        // The check-out question is still to be asked; the debugger lock is not consulted.
        cmd.Enable(WaitsForCheckOut(doc, m_env));
        return;
    }
    // Runs the checks of a real paste without pasting. A selected object turns the command off.
    cmd.Enable(Paste(doc, true) && !m_pSelection && !m_env.IsDebuggerLocked());
}

void CQuilloView::OnUpdatePasteSpecial(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    std::string png;
    ui::Clipboard* cb = ui::GetClipboard();
    // The picture is fetched only to learn whether there is one, and only if CanPasteObject has
    // said no.
    cmd.Enable(IsEditable(doc) && GetSelectionKind(doc) != kKindInLine && !m_pSelection &&
               (m_env.CanPasteObject() || (cb && cb->GetPicture(png))));
}

void CQuilloView::OnUpdateEditUndo(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    cmd.Enable(doc && !doc->GetBuffer()->IsReadOnly() && doc->CanUndo() &&
               !m_env.IsDebuggerLocked());
}

void CQuilloView::OnUpdateEditRedo(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    cmd.Enable(doc && !doc->GetBuffer()->IsReadOnly() && doc->CanRedo() &&
               !m_env.IsDebuggerLocked());
}

void CQuilloView::OnEscape() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc) return;
    // Completion popups are closed even if the document has no lines, so only this step depends on
    // them.
    if (doc->HasLines()) UpdateChangedLines(doc, true);
    m_env.CloseCompletionPopups(*doc);
}

} // namespace q3v::ide
