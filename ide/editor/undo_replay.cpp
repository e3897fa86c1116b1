// Replaying one undo record by calling the editing operations that made it, with recording
// switched off.
#include "ide/editor/doc_core.h"
#include "ide/util/messages.h"
#include "platform/codepage.h"

namespace q3v::ide {

int CQuilloDocCore::InsertText(const std::string&) { return kMsgOutOfMemory; }
bool CQuilloDocCore::DeleteSelection() { return false; }
bool CQuilloDocCore::SplitLineAtCaret() { return false; }
bool CQuilloDocCore::DeleteBeforeCaret() { return false; }
bool CQuilloDocCore::RaiseLineRun(LINENODE*, LINENODE*) { return false; }
bool CQuilloDocCore::LowerLineRun(LINENODE*, LINENODE*) { return false; }
bool CQuilloDocCore::ScrollToLine(LINENODE*) { return false; }

// Climbs with GetParentLine from the line to level 1 and opens each title on the way whose LF_OPEN
// bit is clear. A level-3 line takes two steps; a null or level-1 line takes none and gives false.
// ShowLine uses the result to choose between a local and a full repaint.
bool CQuilloDocCore::OpenParentLayers(LINENODE* line) {
    bool opened = false;
    for (LINENODE* cur = line; cur && cur->level >= 2;) {
        LINENODE* t = GetParentLine(cur);
        if (t == cur) break;
        if (!HasLineFlag(t, LF_OPEN)) {
            OpenTitle(t);
            opened = true;
        }
        cur = t;
    }
    // One count after the climb covers however many titles were opened.
    if (opened) CountVisibleLines();
    return opened;
}

// With firstLineFlag set, the record means whatever line is first now, so it still replays after
// that line was replaced by another node and the stored pointer went stale.
LINENODE* CQuilloDocCore::RecordLine(const UNDOREC& rec) {
    return rec.firstLineFlag ? m_buffer->firstLine : rec.line;
}

// A null anchor goes to InsertLinesAfter whatever underAnchor says, since there is no line to put
// children under.
void CQuilloDocCore::LinkRun(LINENODE* anchor, LINENODE* run, bool underAnchor) {
    if (underAnchor && anchor) InsertChildLines(anchor, run, false);
    else InsertLinesAfter(anchor, run);
}

void CQuilloDocCore::ShowLine(LINENODE* line) {
    const bool opened = OpenParentLayers(line);
    m_buffer->SetCaretLine(line, true);
    const bool moved = ScrollToLine(line);
    // Opening a layer or scrolling shifts other lines too, so either one calls for a repaint of
    // the views; otherwise it is enough to make this line visible.
    if (!moved && !opened) MakeLineVisible(line);
    else RepaintViews();
    UpdateCaretPos();
    UpdateAllViews();
    NoteLineChanged(line);
}

// Undoes a removal. With flagA clear the kept run is linked back at its anchor; with flagA set the
// current first line is selected and InsertLineBlock puts the run in.
bool CQuilloDocCore::RelinkRemovedLines(const UNDOREC& rec) {
    LINENODE* run = rec.runFirst;
    if (!run) return false;
    // Must be read before the caret moves to the run: it tells whether the view's top line has to
    // become the run as well.
    const bool wasTop = m_buffer->caretLine == m_buffer->topLine;
    if (!rec.flagA) {
        LINENODE* anchor = rec.anchorLine;
        // The recorded level decides between child and sibling. A run removed at level 2 below a
        // level-1 anchor and then dropped at level 1 still compares 2 > 1 and goes back under the
        // anchor; its present level would make it a sibling.
        const int level = rec.runLevel ? rec.runLevel : run->level;
        LinkRun(anchor, run, anchor && level > anchor->level);
        m_buffer->SetCaretLine(run, false);
        RemarkCommentLines(run);
        // The first line of a level-1 layer carries the layer's file atom.
        LINENODE* after = GetLastSibling(run)->next;
        if (anchor && anchor->level == 1 && run->level == 2 && after && after->fileAtom &&
            !run->fileAtom) {
            // The atom is moved, not copied, so that the line after the run does not keep it as
            // well.
            run->fileAtom = after->fileAtom;
            after->fileAtom = 0;
        }
    } else {
        LINENODE* fresh = m_buffer->firstLine;
        SelectLineRange(fresh, fresh, kSelLinesEndMoves);
        m_buffer->SetCaretLine(fresh, false);
        if (!InsertLineBlock(run)) return false;
        m_buffer->SetCaretLine(run, false);
    }
    if (wasTop) m_buffer->topLine = run;
    OpenParentLayers(m_buffer->caretLine);
    CountVisibleLines();
    ScrollToLine(m_buffer->caretLine);
    m_buffer->SetCaretColumn(0);
    RepaintViews();
    return true;
}

// Serves both the redo of a removal and the undo of an insertion or drop. A record with a
// freshLine skips selecting and deleting: that line is cut from its old neighbours, set to level 1
// and made the whole document.
bool CQuilloDocCore::RemoveRecordLines(const UNDOREC& rec) {
    if (rec.freshLine) {
        LINENODE* fresh = rec.freshLine;
        fresh->back = fresh->next = nullptr;
        fresh->level = 1;
        m_buffer->firstLine = fresh;
        m_buffer->topLine = fresh;
        m_buffer->SetCaretLine(fresh, false);
        CountVisibleLines();
        RepaintViews();
        return true;
    }
    LINENODE* first = rec.runFirst;
    LINENODE* last = rec.runLast;
    // Without an anchor the run began the document, so its start is taken from the buffer. For a
    // one-line run the end must follow, or the selection would run from the current first line to
    // a stale node.
    if (!rec.anchorLine) {
        const bool single = first == last;
        first = m_buffer->firstLine;
        if (single) last = first;
    }
    if (!first || !last) return false;
    m_buffer->SetCaretLine(first, false);
    OpenParentLayers(first);
    SelectLineRange(first, last, kSelLinesEndMoves);
    return DeleteSelection();
}

bool CQuilloDocCore::RelinkInsertedLines(const UNDOREC& rec) {
    LINENODE* run = rec.runFirst;
    if (!run) return false;
    const bool wasTop = m_buffer->caretLine == m_buffer->topLine;
    LINENODE* anchor = rec.anchorLine;
    // The run's own level is compared here, because runLevel is filled in for kind 1 alone.
    LinkRun(anchor, run, anchor && run->level > anchor->level);
    m_buffer->SetCaretLine(run, false);
    if (wasTop) m_buffer->topLine = run;
    ShowLine(run);
    m_buffer->SetCaretColumn(0);
    RemarkCommentLines(run);
    CountVisibleLines();
    UpdateAllViews();
    return true;
}

bool CQuilloDocCore::RelinkDroppedLines(const UNDOREC& rec) {
    LINENODE* run = rec.runFirst;
    if (!run) return false;
    // A drop records its placement in flagA, so levels are not compared.
    LinkRun(rec.anchorLine, run, rec.flagA != 0);
    m_buffer->SetCaretLine(run, false);
    MarkLinesChanged(rec.runFirst, rec.runLast);
    if (m_buffer->SetModified()) UpdateTitle();
    OpenParentLayers(run);
    CountVisibleLines();
    ScrollToLine(run);
    m_buffer->SetCaretLineNumber(VisibleLineNumber(run));
    UpdateCaretPos();
    RemarkCommentLines(run);
    RepaintViews();
    return true;
}

// Rewrites the line's text with the character put in or taken out; rec.text holds what typing
// replaced. For an x typed over the b of "abc" at column 1, redo erases "b" from the rest and
// gives "axc" with the caret at 2; undo puts "b" back and leaves the caret at 1.
bool CQuilloDocCore::ReplayCharacter(const UNDOREC& rec, bool inserting) {
    LINENODE* line = RecordLine(rec);
    std::string text;
    if (!line || GetLineString(line, 0, text) < 0) return false;
    std::string ch;
    // A lead byte in the high half means two bytes: 0x82A2 is stored as 82 A2, while '!' has a
    // zero high half and is stored as one byte.
    if (platform::is_cp932_lead(uint8_t(rec.character >> 8)))
        ch = {char(rec.character >> 8), char(rec.character & 0xFF)};
    else ch = std::string(1, char(rec.character & 0xFF));
    // Held to the text's length because substr throws when it starts past the end.
    const size_t col = size_t(rec.column) < text.size() ? size_t(rec.column) : text.size();
    const bool typed = rec.kind == kUndoTypeChar;
    int caret = rec.column;
    if (!inserting) {
        std::string rest = col + ch.size() <= text.size() ? text.substr(col + ch.size()) : "";
        text = text.substr(0, col) + (typed ? rec.text : std::string()) + rest;
    } else {
        std::string rest = text.substr(col);
        if (typed) rest.erase(0, rec.text.size() < rest.size() ? rec.text.size() : rest.size());
        text = text.substr(0, col) + ch + rest;
        // With flagC set, a restored character leaves the caret in front of it; otherwise the
        // caret goes behind.
        if (!(rec.kind == kUndoDeleteChar && rec.flagC)) caret = int(col + ch.size());
    }
    if (!SetLineString(line, 0, text)) return false;
    m_buffer->SetCaretColumn(caret);
    RemarkCommentLines(line);
    ShowLine(line);
    return true;
}

bool CQuilloDocCore::ReplayLineStartTabs(const UNDOREC& rec, bool add) {
    if (!rec.runFirst || !rec.runLast) return false;
    SelectLineRange(rec.runFirst, rec.runLast, kSelLinesEndMoves);
    // Exactly 1 counts as success; the caret is placed after the run either way.
    const bool ok = (add ? InsertLineStartTabs() : RemoveLineStartTabs()) == 1;
    RepaintViews();
    LINENODE* caret = GetLastDescendant(rec.runLast, false);
    m_buffer->SetCaretLine(caret, true);
    m_buffer->SetCaretColumn(0);
    m_buffer->SetCaretLineNumber(VisibleLineNumber(caret));
    return ok;
}

bool CQuilloDocCore::ReinsertRecordText(const UNDOREC& rec) {
    LINENODE* line = RecordLine(rec);
    if (!line) return false;
    m_buffer->SetCaretLine(line, true);
    m_buffer->SetCaretColumn(rec.column);
    // A nonzero result is a message number. It is shown here, so it comes before the message for
    // the failed undo or redo itself.
    if (const int msg = InsertText(rec.text)) {
        m_messages.ShowMessageBox(msg, 0, {}, kMbIconError);
        return false;
    }
    ShowLine(line);
    return true;
}

bool CQuilloDocCore::RemoveRecordText(const UNDOREC& rec) {
    LINENODE* line = RecordLine(rec);
    if (!line) return false;
    m_buffer->SetCaretLine(line, true);
    OpenParentLayers(line);
    SelectInLine(nullptr, line, rec.column, rec.length);
    return DeleteSelection();
}

// Joins a line to the one before it, to undo a split or redo a join. Undo finds the second line in
// rec.line; redo looks from the anchor, taking the next line in document order with flagB set,
// else the next sibling.
bool CQuilloDocCore::RejoinLine(const UNDOREC& rec, bool redo) {
    LINENODE* second = rec.line;
    if (redo) second = rec.flagB ? GetNextLine(rec.anchorLine, true)
                                 : (rec.anchorLine ? rec.anchorLine->next : nullptr);
    if (!second) return false;
    OpenParentLayers(second);
    m_buffer->SetCaretLine(second, true);
    m_buffer->SetCaretColumn(0);
    m_buffer->SetCaretLineNumber(VisibleLineNumber(second));
    // Bytes the split put at the start of the second line go first, or they would end up inside
    // the joined text: "  t" and "  a" with length 2 must give "  ta", not "  t  a".
    if (rec.kind == kUndoSplitLine && rec.flagA && rec.length > 0) {
        SelectInLine(nullptr, second, 0, rec.length);
        if (!DeleteSelection()) return false;
        m_buffer->SetCaretLine(second, true);
        m_buffer->SetCaretColumn(0);
    }
    // Cleared first, so that a value found afterwards comes from this join.
    m_lastJoined = nullptr;
    if (!DeleteBeforeCaret()) return false;
    if (m_lastJoined) m_currentUndo.line = m_lastJoined;
    m_lastJoined = nullptr;
    return true;
}

bool CQuilloDocCore::ResplitLine(const UNDOREC& rec) {
    LINENODE* anchor = rec.anchorLine;
    if (!anchor) return false;
    OpenParentLayers(anchor);
    m_buffer->SetCaretLine(anchor, true);
    m_buffer->SetCaretLineNumber(VisibleLineNumber(anchor));
    m_buffer->SetCaretColumn(rec.column);
    // The split takes back the line that the join detached.
    m_reuseLine = rec.line;
    const bool split = SplitLineAtCaret();
    // Cleared before the result is tested, so a failed split leaves no line behind for a later one
    // to pick up.
    m_reuseLine = nullptr;
    if (!split) return false;
    LINENODE* made = m_buffer->caretLine;
    // The caret is on the second line after the split; RejoinLine needs that line to undo it.
    m_currentUndo.line = made;
    // The deleted break stood before a line one level deeper, so the new line is lowered again.
    if (rec.kind == kUndoDeleteChar && rec.flagB) {
        OpenParentLayers(made);
        LowerLineRun(made, made);
    }
    return true;
}

// Opposite kinds share their methods: undoing one is redoing the other, with the direction passed
// as a flag. An unknown kind gives false.
bool CQuilloDocCore::ReplayRecord(const UNDOREC& rec, bool undo) {
    switch (rec.kind) {
    case kUndoRemoveLines:
        return undo ? RelinkRemovedLines(rec) : RemoveRecordLines(rec);
    case kUndoInsertLines:
        return undo ? RemoveRecordLines(rec) : RelinkInsertedLines(rec);
    case kUndoDropMove:
    case kUndoDropCopy:
        return undo ? RemoveRecordLines(rec) : RelinkDroppedLines(rec);
    case kUndoTypeChar:
        return ReplayCharacter(rec, !undo);
    case kUndoDeleteChar:
        // With flagA set the deletion joined two lines, so there is no character to replay.
        if (rec.flagA) return undo ? ResplitLine(rec) : RejoinLine(rec, true);
        return ReplayCharacter(rec, undo);
    case kUndoAddTabs:
        return ReplayLineStartTabs(rec, !undo);
    case kUndoRemoveTabs:
        return ReplayLineStartTabs(rec, undo);
    case kUndoDeleteText:
        return undo ? ReinsertRecordText(rec) : RemoveRecordText(rec);
    case kUndoInsertText:
        return undo ? RemoveRecordText(rec) : ReinsertRecordText(rec);
    case kUndoSplitLine:
        return undo ? RejoinLine(rec, false) : ResplitLine(rec);
    case kUndoRaiseRun:
    case kUndoLowerRun: {
        // True for undoing a raise and for redoing a lowering; the other two cases raise.
        const bool lower = (rec.kind == kUndoRaiseRun) == undo;
        OpenParentLayers(rec.runFirst);
        if (lower) LowerLineRun(rec.runFirst, rec.runLast);
        else RaiseLineRun(rec.runFirst, rec.runLast);
        return true;
    }
    case kUndoCutObject:
        // Undo sets the object bit again and redo clears it, each before ShowObjectItem is called;
        // a null line only refreshes the views.
        if (LINENODE* l = rec.line) {
            if (undo) AddLineFlags(l, LF_OBJECT);
            else RemoveLineFlags(l, LF_OBJECT);
            ShowObjectItem(l, undo);
        }
        UpdateAllViews();
        return true;
    default:
        return false;
    }
}

} // namespace q3v::ide
