// The undo list: at most 1,024 records, a position between the undoable and the redoable
// ones, and the saved position that makes the document unmodified when reached again.
#include "ide/editor/doc_core.h"
#include "ide/editor/undo_group.h"

#include <iterator>

namespace q3v::ide {

namespace {

int g_groupDepth = 0;
uint32_t g_groupNumber = 0;

} // namespace

void UndoGroup::Begin() {
    if (g_groupDepth++ == 0 && ++g_groupNumber == 0) g_groupNumber = 1;
}

void UndoGroup::End() {
    if (g_groupDepth > 0) --g_groupDepth;
}

uint32_t UndoGroup::Current() { return g_groupDepth > 0 ? g_groupNumber : 0; }

namespace {

// The group a step of Undo or Redo takes with the record: none while a group is open. An undo
// played inside a macro's step takes back one record, as the undo recorded after typed keys
// did.
uint32_t StepGroup(const UNDOREC& rec) { return UndoGroup::Current() ? 0 : rec.group; }

} // namespace

void CQuilloDocCore::InitUndoRecord(UNDOREC& rec) { rec = UNDOREC(); }

void CQuilloDocCore::DropUndoRecord(std::list<UNDOREC>& list, std::list<UNDOREC>::iterator node,
                                    bool redoSide) {
    const UNDOREC& r = *node;
    // A record owns the lines it keeps detached: a removed run on the undo side, an inserted
    // or dropped run on the redo side, the fresh line that replaced a whole document once the
    // removal was undone, and a line that a join detached. A run is freed only while it is
    // detached: the removal of a drag move is followed by the drop that links the same run
    // elsewhere, and while that drop is undone the removal's record keeps the run.
    auto detached = [&](LINENODE* l) {
        return l && l->text && !l->back && m_buffer->firstLine != l;
    };
    auto freeDetached = [&](LINENODE* l) {
        if (detached(l)) FreeLines(l);
    };
    switch (r.kind) {
    case kUndoRemoveLines:
        if (!redoSide) freeDetached(r.runFirst);
        else freeDetached(r.freshLine);
        break;
    case kUndoDropMove:
        if (redoSide && !(node != list.begin() && std::prev(node)->kind == kUndoRemoveLines &&
                          std::prev(node)->runFirst == r.runFirst))
            freeDetached(r.runFirst);
        break;
    case kUndoInsertLines:
    case kUndoDropCopy:
        if (redoSide) freeDetached(r.runFirst);
        break;
    case kUndoSplitLine:
        // Undone, the split's second line was joined away and is kept detached here.
        if (redoSide) freeDetached(r.line);
        break;
    case kUndoDeleteChar:
        if (r.flagA && !redoSide) freeDetached(r.line);
        break;
    default:
        break;
    }
    list.erase(node);
}

bool CQuilloDocCore::AddUndoRecord(const UNDOREC& rec) {
    if (IsRecordingOff()) return true;
    auto& list = m_buffer->GetUndoList();
    const int32_t n = int32_t(list.size());
    int32_t p = m_buffer->GetUndoPosition();
    if (p < n) {
        for (int32_t k = n; k > p; --k) DropUndoRecord(list, std::prev(list.end()), true);
        if (m_savedUndoPos >= 0 && m_savedUndoPos > p) m_savedUndoPos = -1;
    } else if (size_t(n) >= kMaxUndoRecords) {
        DropUndoRecord(list, list.begin(), false);
        if (p > 0) --p;
        if (m_savedUndoPos >= 0) --m_savedUndoPos;
    }
    list.push_back(rec);
    list.back().group = UndoGroup::Current();
    if (rec.kind == kUndoRemoveLines && !rec.runLevel && rec.runFirst)
        list.back().runLevel = rec.runFirst->level;
    m_buffer->SetUndoPosition(p + 1);
    return true;
}

void CQuilloDocCore::ClearUndo() {
    auto& list = m_buffer->GetUndoList();
    const int32_t p = m_buffer->GetUndoPosition();
    while (!list.empty()) {
        const int32_t index = int32_t(list.size()) - 1;
        DropUndoRecord(list, std::prev(list.end()), index >= p);
    }
    m_buffer->SetUndoPosition(0);
    m_savedUndoPos = 0;
}

bool CQuilloDocCore::CanUndo() const { return m_buffer->GetUndoPosition() > 0; }

bool CQuilloDocCore::CanRedo() const {
    return m_buffer->GetUndoPosition() < int32_t(m_buffer->undoList.size());
}

void CQuilloDocCore::ReachedSavedPosition() {
    if (m_buffer->IsFileLocked()) UnlockDocFile();
    m_buffer->ClearModified();
    m_buffer->ClearAutoSavePending();
    int n = 0;
    for (LINENODE* l = m_buffer->firstLine; l && n < kMaxWalk; l = l->next, ++n)
        ClearLineModified(l, true);
    UpdateTitle();
}

// One step back: the record before the position, with the records of its group before it.
// A record whose replay fails stops the step there, with the message.
void CQuilloDocCore::Undo() {
    int32_t p = m_buffer->GetUndoPosition();
    if (p <= 0) return;
    m_buffer->SetFunctionListStale(true);
    SuspendRecording();
    UpdateChangedLines();
    auto it = std::next(m_buffer->undoList.begin(), p);
    const uint32_t group = StepGroup(*std::prev(it));
    bool ok = true;
    bool moved = false;
    do {
        --it;
        m_currentUndo = *it;
        ok = ReplayRecord(m_currentUndo, true);
        if (!ok) break;
        it->line = m_currentUndo.line;
        m_buffer->SetUndoPosition(--p);
        moved = true;
    } while (group && p > 0 && std::prev(it)->group == group);
    if (moved && p == m_savedUndoPos) ReachedSavedPosition();
    ResumeRecording();
    if (moved && IsKeyRecording()) RecordKeyOperation(44);
    UpdateAllViews();
    if (!ok) m_messages.ShowMessageBox(kMsgUndoFailed, kDetailUndo, {}, kMbIconError);
}

// One step forward: the record after the position, with the records of its group after it.
void CQuilloDocCore::Redo() {
    if (CheckDocFileInUse() == 2) return;
    int32_t p = m_buffer->GetUndoPosition();
    const int32_t n = int32_t(m_buffer->undoList.size());
    if (p >= n) return;
    m_buffer->SetFunctionListStale(true);
    SuspendRecording();
    UpdateChangedLines();
    auto it = std::next(m_buffer->undoList.begin(), p);
    const uint32_t group = StepGroup(*it);
    bool ok = true;
    bool moved = false;
    for (;;) {
        m_currentUndo = *it;
        ok = ReplayRecord(m_currentUndo, false);
        if (!ok) break;
        // A redone join names the line it detached.
        it->line = m_currentUndo.line;
        m_buffer->SetUndoPosition(++p);
        moved = true;
        if (!group || p >= n || std::next(it)->group != group) break;
        ++it;
    }
    if (moved && p == m_savedUndoPos) ReachedSavedPosition();
    ResumeRecording();
    if (moved && IsKeyRecording()) RecordKeyOperation(45);
    UpdateAllViews();
    if (!ok) m_messages.ShowMessageBox(kMsgRedoFailed, kDetailRedo, {}, kMbIconError);
}

bool CQuilloDocCore::CanRevertSource() {
    const CQuilloBuffer& b = *m_buffer;
    if (!b.IsModified() || b.IsReadOnly() || IsReadOnlyLine(b.caretLine)) return false;
    if (!b.IsNativeDocument()) return true;
    if (!b.caretLine) return false;
    LINENODE* top = b.caretLine;
    for (int n = 0; top->level >= 2 && n < kMaxWalk; ++n) {
        LINENODE* p = GetParentLine(top);
        if (p == top) break;
        top = p;
    }
    return IsLineModified(top);
}

} // namespace q3v::ide
