// Shifting a block of whole lines right or left by one tab at their starts. Hidden lines of
// closed titles in the block move with their titles, so the block keeps its shape.
#include "ide/editor/doc_core.h"
#include "ide/util/messages.h"
#include "ide/editor/key_record.h"
#include "ide/editor/edit_codes.h"

#include <vector>

namespace q3v::ide {

namespace {

// The block's lines in document order: its start through the last line below its end,
// closed layers included. Empty when there is no line block.
std::vector<LINENODE*> BlockLines(const CQuilloBuffer& b) {
    std::vector<LINENODE*> lines;
    if (!b.blockStartLine || !b.blockEndLine) return lines;
    LINENODE* last = GetLastDescendant(b.blockEndLine, true);
    for (LINENODE* l = b.blockStartLine; l && int(lines.size()) < kMaxWalk;
         l = GetNextLine(l, true)) {
        lines.push_back(l);
        if (l == last) break;
    }
    return lines;
}

} // namespace

bool CQuilloDocCore::CanShiftLineStartTabs() {
    CQuilloBuffer& b = *m_buffer;
    if (b.IsReadOnly() || IsReadOnlyLine(b.caretLine)) return false;
    LINENODE* start = b.blockStartLine;
    if (b.selectionMode != kSelNone && start && start->level == 1) {
        int n = 0;
        for (LINENODE* l = start; l && n < kMaxWalk; l = l->next, ++n) {
            if (IsReadOnlyLine(l)) return false;
            if (l == b.blockEndLine) break;
        }
    }
    if (CheckDocFileInUse() == 2) return false;
    return b.selectionMode != kSelNone && b.selectionMode != kSelChars && start &&
           b.blockEndLine;
}

int CQuilloDocCore::ShiftLineStartTabs(bool insert, uint8_t test) {
    if (!CanShiftLineStartTabs()) return 0;
    CQuilloBuffer& b = *m_buffer;
    const std::vector<LINENODE*> lines = BlockLines(b);
    std::vector<std::string> texts(lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        if (GetLineString(lines[i], 0, texts[i]) < 0) return 0;
        const std::string& t = texts[i];
        if (insert && int(t.size()) >= kMaxLineBytes) {
            if (!test) m_messages.ShowMessageBox(kMsgLineTooLong, 0, {}, kMbIconError);
            return 0;
        }
        if (!insert && !t.empty() && t[0] != '\t') return 0;
    }
    if (test) return 1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string& t = texts[i];
        if (t.empty()) continue;
        if (!SetLineString(lines[i], 0, insert ? "\t" + t : t.substr(1))) {
            // Out of text chunks: put back what was shifted, so the block moves whole or not.
            for (size_t k = 0; k <= i; ++k) SetLineString(lines[k], 0, texts[k]);
            m_messages.ShowMessageBox(kMsgOutOfMemory, kDetailChunkBlockMemory, {}, kMbIconError);
            return 0;
        }
        AddLineFlags(lines[i], LF_MODIFIED);
        b.SetAutoSavePending();
        if (b.SetModified()) UpdateTitle();
        NoteLineChanged(lines[i]);
    }
    RepaintViews();
    UNDOREC r;
    InitUndoRecord(r);
    r.kind = insert ? kUndoAddTabs : kUndoRemoveTabs;
    r.runFirst = b.blockStartLine;
    r.runLast = b.blockEndLine;
    AddUndoRecord(r);
    // Undo and redo replay the shift; only the command itself is recorded.
    if (!IsRecordingOff() && IsKeyRecording())
        RecordKeyOperation(insert ? kKeywordInsertTabLine : kKeywordDeletingTabLine);
    return 1;
}

int CQuilloDocCore::InsertLineStartTabs(uint8_t test) { return ShiftLineStartTabs(true, test); }
int CQuilloDocCore::RemoveLineStartTabs(uint8_t test) { return ShiftLineStartTabs(false, test); }

} // namespace q3v::ide
