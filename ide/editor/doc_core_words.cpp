// Word moves over the caret line and select all. The caret and anchor columns change here;
// the views repaint through the document's notifications.
#include "ide/editor/char_class.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/key_record.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// Gives an empty string both without a caret line and when GetLineString answers below zero, so
// callers handle one kind of failure.
std::string CaretText(CQuilloDocCore& doc) {
    std::string text;
    LINENODE* line = doc.GetBuffer()->caretLine;
    if (!line || doc.GetLineString(line, 0, text) < 0) text.clear();
    return text;
}

} // namespace

// Each output pointer may be null. A negative column means the caret column, but in kSelChars mode
// the anchor replaces the reference even when a column is passed.
int CQuilloDocCore::FindWordAt(int* start, int* end, std::string* copy, int* cls, int mode,
                               int column) {
    const CQuilloBuffer& b = *m_buffer;
    const std::string text = CaretText(*this);
    int ref = column < 0 ? b.caretColumn : column;
    if (b.selectionMode == kSelChars) ref = b.anchorColumn;
    WordRun run;
    const bool found = ide::FindWordAt(text, ref, mode, run);
    if (start) *start = run.start;
    if (end) *end = run.end;
    if (cls) *cls = run.cls;
    // substr throws when its start lies past the text, so the run must stay inside the text even
    // when nothing was found.
    if (copy) *copy = text.substr(size_t(run.start), size_t(run.end - run.start));
    return found ? 1 : 0;
}

// Looks from the anchor while characters are selected, otherwise from the caret. Selecting leaves
// the caret in place and stretches the range by moving the anchor.
void CQuilloDocCore::WordRight(uint8_t select) {
    CQuilloBuffer& b = *m_buffer;
    const bool resetSel = m_settings.GetInt("Quillo_Env", "ResetSel", 0) != 0;
    const bool hadChars = b.selectionMode == kSelChars;
    int start = 0, end = 0, cls = 0;
    FindWordAt(&start, &end, nullptr, &cls, kWordAfter);
    RepaintViews();
    bool ends = false;
    if (!select) {
        // Over blanks the caret goes on to the word after them.
        const int target = cls == kClassBlank ? end : start;
        // In "ab_1 cd" with caret 0 and anchor 2, the anchor goes to 5 and the caret stays. With
        // ResetSel on, the caret goes to 5 and the selection ends.
        if (hadChars && !resetSel) b.anchorColumn = target;
        else b.SetCaretColumn(target);
        ends = resetSel || (hadChars && start == b.caretColumn);
    } else {
        // Selecting stops at the start of the next run, blanks included: from column 0 of "ab_1
        // cd" the anchor becomes 4, not 5.
        b.anchorColumn = start;
        b.blockStartLine = b.blockEndLine = b.caretLine;
        b.SetSelectionMode(kSelChars);
        HideCaretAll();
        ends = start == b.caretColumn;
    }
    // A caret that meets the anchor marks an empty range, so the mode is dropped even when ends is
    // false.
    if (ends || b.caretColumn == b.anchorColumn) b.SetSelectionMode(kSelNone);
    UpdateCaretPos();
    RepaintViews();
    if (!IsRecordingOff() && IsKeyRecording())
        RecordKeyOperation(select ? kKeywordSelectRightWord : kKeywordRightWord);
}

void CQuilloDocCore::WordLeft(uint8_t select) {
    CQuilloBuffer& b = *m_buffer;
    const bool resetSel = m_settings.GetInt("Quillo_Env", "ResetSel", 0) != 0;
    const bool hadChars = b.selectionMode == kSelChars;
    const bool staying = hadChars && !resetSel;
    // The condition matches the branch below that moves the caret itself; the other branches move
    // only the anchor.
    if (!select && !staying) UpdateChangedLines();
    const int ref = hadChars ? b.anchorColumn : b.caretColumn;
    // Extending a selection needs the run before the anchor. A ResetSel move uses the run at the
    // anchor: in "ab_1 cd" anchor 5 puts the caret at 5.
    const int mode = staying || (select && hadChars) ? kWordBefore : kWordAt;
    int start = 0, cls = 0;
    FindWordAt(&start, nullptr, nullptr, &cls, mode, ref);
    int target = start;
    if (!hadChars && start >= ref) {
        // At a word start already: the word before, past one run of blanks.
        FindWordAt(&start, nullptr, nullptr, &cls, kWordBefore, ref);
        target = start;
        if (!select && cls == kClassBlank) {
            // From column 5 of "ab_1 cd" the first step back finds the blank at 4 and this one
            // finds 0. Passing target works because no characters are selected here; otherwise the
            // anchor would override it.
            FindWordAt(&start, nullptr, nullptr, &cls, kWordBefore, target);
            target = start;
        }
    }
    bool ends = false;
    if (!select) {
        if (staying) b.anchorColumn = target;
        else b.SetCaretColumn(target);
        ends = resetSel || (hadChars && target == b.caretColumn);
    } else {
        b.anchorColumn = target;
        if (target != b.caretColumn) {
            b.blockStartLine = b.blockEndLine = b.caretLine;
            b.SetSelectionMode(kSelChars);
            HideCaretAll();
        }
        ends = target == b.caretColumn;
    }
    if (ends || b.caretColumn == b.anchorColumn) b.SetSelectionMode(kSelNone);
    UpdateCaretPos();
    RepaintViews();
    if (!IsRecordingOff() && IsKeyRecording())
        RecordKeyOperation(select ? kKeywordSelectLeftWord : kKeywordLeftWord);
}

// Nonzero fromCaret deletes from the caret to the end of the run, zero the whole run: at column 6
// of "ab_1 cd" that is "d" or "cd". True is returned even when there was nothing to delete.
bool CQuilloDocCore::DeleteWord(uint8_t fromCaret) {
    CQuilloBuffer& b = *m_buffer;
    if (b.IsReadOnly() || !b.caretLine) return false;
    // A playing macro decides instead of the argument. The option means the whole word, hence the
    // negation, and it matches what is recorded below.
    if (ide::IsMacroPlaying()) fromCaret = !ide::PlayedOption(kKeywordAll);
    if (fromCaret && b.selectionMode == kSelChars &&
        b.anchorColumn < int(CaretText(*this).size())) {
        UpdateChangedLines();
        b.SetCaretColumn(b.anchorColumn);
        b.SetSelectionMode(kSelNone);
    }
    int start = 0, end = 0;
    FindWordAt(&start, &end, nullptr, nullptr, kWordAt);
    if (!fromCaret) b.SetCaretColumn(start);
    if (end > b.caretColumn) {
        // DeleteSelection works on the marked range, so the range from caret to end is set up as a
        // character selection within one line first.
        b.anchorColumn = end;
        b.blockStartLine = b.blockEndLine = b.caretLine;
        b.SetSelectionMode(kSelChars);
        DeleteSelection();
    }
    b.SetSelectionMode(kSelNone);
    if (!IsRecordingOff() && IsKeyRecording()) {
        if (fromCaret) RecordKeyOperation(kKeywordDeleteWord);
        else RecordKeyOptions(kKeywordDeleteWord, {kKeywordAll});
    }
    return true;
}

// Returns the byte count, or 0xFFFF with out untouched when the line can't be read. Columns past
// the end are clamped: 1 and 9 over "ab" give "b" and 1.
int CQuilloDocCore::GetWordSelection(std::string& out) {
    const CQuilloBuffer& b = *m_buffer;
    std::string text;
    if (!b.caretLine || GetLineString(b.caretLine, 0, text) < 0) return 0xFFFF;
    const int len = int(text.size());
    const int from = std::clamp(std::min(b.caretColumn, b.anchorColumn), 0, len);
    const int to = std::clamp(std::max(b.caretColumn, b.anchorColumn), 0, len);
    out = text.substr(size_t(from), size_t(to - from));
    return to - from;
}

void CQuilloDocCore::SelectAll() {
    CQuilloBuffer& b = *m_buffer;
    LINENODE* first = b.firstLine;
    if (!first) return;
    LINENODE* last = first;
    // Follows only next, so lines nested below a title are not visited; kMaxWalk bounds the loop
    // if the chain never ends.
    for (int n = 0; last->next && n < kMaxWalk; ++n) last = last->next;
    if (b.selectionMode == kSelLinesStartMoves && b.blockStartLine == first &&
        b.blockEndLine == last)
        return;
    b.blockStartLine = first;
    b.blockEndLine = last;
    b.SetSelectionMode(kSelLinesStartMoves);
    HideCaretAll();
    RepaintViews();
    if (!IsRecordingOff() && IsKeyRecording()) RecordKeyOperation(kKeywordSelectAll);
}

} // namespace q3v::ide
