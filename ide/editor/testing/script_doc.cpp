/*
 * Edits the line tree in place and describes the edits in undo records. The script steps set up
 * the caret or a selection and then run the overridden operations, or change the links themselves;
 * undo replays call the same overrides with recording off. Lines cut out of the tree are not freed
 * here, because the records point at them and a later step may link them back. Steps that change
 * which lines show end with CountVisibleLines, which keeps the stored count equal to a recount.
 */
#include "ide/editor/testing/script_doc.h"
#include "ide/util/messages.h"

#include "ide/editor/testing/tree_fixture.h"
#include "platform/codepage.h"

#include <utility>

namespace q3v::ide::testing {

// Counts down only while recording is off, so forward steps neither fail nor use up the failures
// set for replays.
bool ScriptDoc::failing() {
    if (IsRecordingOff() && failReplays > 0) {
        --failReplays;
        return true;
    }
    return false;
}

// ---- the operations undo calls ----

int ScriptDoc::InsertText(const std::string& text) {
    if (failing()) return kMsgOutOfMemory;
    CQuilloBuffer& b = *m_buffer;
    LINENODE* l = b.caretLine;
    std::string t;
    if (GetLineString(l, 0, t) < 0) return kMsgOutOfMemory;
    // A caret beyond the text is pulled back to its end. With "abcd", column 2 and "XY", the line
    // becomes "abXYcd" and the caret lands on 4.
    const size_t col = std::min(size_t(b.caretColumn), t.size());
    t.insert(col, text);
    if (!SetLineString(l, 0, t)) return kMsgOutOfMemory;
    UNDOREC r;
    r.kind = kUndoInsertText;
    r.line = l;
    r.firstLineFlag = l == b.firstLine;
    r.column = int(col);
    r.text = text;
    r.length = int(text.size());
    // The record is added only after the text has been stored, so a failed insertion leaves
    // nothing to undo.
    AddUndoRecord(r);
    b.SetCaretColumn(int(col + text.size()));
    return 0;
}

// Cuts the sibling run first..last, with the layers below it, out of the tree. first->back is null
// at the top of the document, the title for a first child, and otherwise the previous sibling; the
// three branches follow from that. Levels and the visible count are left to the caller.
void ScriptDoc::Detach(LINENODE* first, LINENODE* last) {
    CQuilloBuffer& b = *m_buffer;
    LINENODE* anchor = first->back;
    LINENODE* after = last->next;
    if (!anchor) b.firstLine = after;
    else if (anchor->firstChild == first) {
        anchor->firstChild = after;
        // A title that loses its last child must lose its title bit too, or CheckTree reports a
        // title without a layer.
        if (!after) ClearTitleFlags(anchor);
    } else anchor->next = after;
    if (after) after->back = anchor;
    first->back = nullptr;
    last->next = nullptr;
    // The view's top line may have gone with the run, either as its first line or deeper inside
    // it, so it falls back to the first line of the document.
    if (b.topLine && (b.topLine == first || !VisibleLineNumber(b.topLine))) b.topLine = b.firstLine;
}

bool ScriptDoc::DeleteSelection() {
    if (failing()) return false;
    CQuilloBuffer& b = *m_buffer;
    // A selection inside one line runs from caretColumn up to anchorColumn, so the caret must be
    // at the lower end. In "abcdef" with caret 1 and anchor 4, "bcd" is removed and recorded at
    // column 1.
    if (b.selectionMode == kSelChars) {
        LINENODE* l = b.blockStartLine;
        std::string t;
        GetLineString(l, 0, t);
        const size_t from = std::min(size_t(b.caretColumn), t.size());
        const size_t to = std::min(size_t(b.anchorColumn), t.size());
        UNDOREC r;
        r.kind = kUndoDeleteText;
        r.line = l;
        r.firstLineFlag = l == b.firstLine;
        r.column = int(from);
        r.text = t.substr(from, to - from);
        r.length = int(to - from);
        t.erase(from, to - from);
        if (!SetLineString(l, 0, t)) return false;
        AddUndoRecord(r);
        b.SetSelectionMode(kSelNone);
        b.SetCaretLine(l, false);
        b.SetCaretColumn(int(from));
        return true;
    }
    LINENODE* first = b.blockStartLine;
    LINENODE* last = b.blockEndLine;
    if (!first || !last) return false;
    UNDOREC r;
    r.kind = kUndoRemoveLines;
    r.anchorLine = first->back;
    r.runFirst = first;
    r.runLast = last;
    // The caret goes to the line after the run, or else to the previous sibling or title. This is
    // read before Detach, which clears both links.
    LINENODE* caret = last->next ? last->next : first->back;
    Detach(first, last);
    // Removing the whole top level would leave no line for the caret, so an empty level 1 line
    // takes its place. While recording, the record keeps that line in freshLine and marks the case
    // with flagA.
    if (!b.firstLine) {
        LINENODE* fresh = AllocLine();
        if (!fresh) return false;
        fresh->level = 1;
        b.firstLine = b.topLine = fresh;
        caret = fresh;
        if (!IsRecordingOff()) {
            r.freshLine = fresh;
            r.flagA = 1;
        }
    }
    b.SetSelectionMode(kSelNone);
    b.blockStartLine = b.blockEndLine = nullptr;
    b.SetCaretLine(caret, false);
    b.SetCaretColumn(0);
    CountVisibleLines();
    AddUndoRecord(r);
    return true;
}

// Moves the text from the caret on to a new line after the current one. With indent, the leading
// blanks before the caret are repeated: "  foo" split at column 4 gives "  fo" and "  o", with the
// caret at column 2.
bool ScriptDoc::SplitAt(bool indent) {
    CQuilloBuffer& b = *m_buffer;
    LINENODE* l = b.caretLine;
    std::string t;
    GetLineString(l, 0, t);
    const size_t col = std::min(size_t(b.caretColumn), t.size());
    std::string lead;
    if (indent)
        while (lead.size() < col && (t[lead.size()] == ' ' || t[lead.size()] == '\t'))
            lead += t[lead.size()];
    LINENODE* n = AllocLine();
    if (!n) return false;
    // The new line is not linked yet, so on failure it can simply be given back to the pool.
    if (!SetLineString(n, 0, lead + t.substr(col)) || !SetLineString(l, 0, t.substr(0, col))) {
        FreeLine(n);
        return false;
    }
    InsertLinesAfter(l, n);
    UNDOREC r;
    r.kind = kUndoSplitLine;
    r.anchorLine = l;
    r.line = n;
    r.column = int(col);
    r.length = int(lead.size());
    // An indenting split of a line without leading blanks is recorded as a plain one.
    r.flagA = r.indentFlag = indent && !lead.empty();
    AddUndoRecord(r);
    b.SetCaretLine(n, false);
    b.SetCaretColumn(int(lead.size()));
    CountVisibleLines();
    return true;
}

bool ScriptDoc::SplitLineAtCaret() {
    if (failing()) return false;
    // A replay takes the indent choice from the record being replayed; outside a replay the split
    // is plain.
    return SplitAt(IsRecordingOff() ? CurrentUndoRecord().indentFlag != 0 : false);
}

int ScriptDoc::SplitLineAtCaretResult() {
    // A scripted result is used once and reset to 0, and the document is not touched. Otherwise 1
    // stands for success and 10 for failure.
    if (const int r = std::exchange(splitResult, 0)) return r;
    return SplitLineAtCaret() ? 1 : 10;
}

// Appends the caret line to the one before it, which may be its title. A line with a layer of its
// own is refused, as its children would be cut off with it. Joining "cd" to "ab" gives "abcd" with
// the caret at column 2.
bool ScriptDoc::JoinIntoPrevious() {
    CQuilloBuffer& b = *m_buffer;
    LINENODE* l = b.caretLine;
    LINENODE* prev = GetPrevLine(l, false);
    if (!prev || l->firstChild) return false;
    std::string a, c;
    GetLineString(prev, 0, a);
    GetLineString(l, 0, c);
    if (!SetLineString(prev, 0, a + c)) return false;
    UNDOREC r;
    r.kind = kUndoDeleteChar;
    r.flagA = 1;
    r.anchorLine = prev;
    r.column = int(a.size());
    // Whether the line was its title's first child must be noted before Detach rewrites
    // firstChild.
    r.flagB = prev->firstChild == l;
    r.line = l;
    Detach(l, l);
    KeepJoinedLine(l);
    AddUndoRecord(r);
    b.SetCaretLine(prev, false);
    b.SetCaretColumn(int(a.size()));
    CountVisibleLines();
    return true;
}

bool ScriptDoc::DeleteBeforeCaret() {
    if (failing()) return false;
    CQuilloBuffer& b = *m_buffer;
    if (b.caretColumn == 0) return JoinIntoPrevious();
    LINENODE* l = b.caretLine;
    std::string t;
    GetLineString(l, 0, t);
    size_t col = std::min(size_t(b.caretColumn), t.size());
    // Step back over one character.
    size_t start = 0;
    // The scan starts at the beginning of the line because a CP932 trail byte can have the value
    // of a lead byte, so looking back from the caret is ambiguous. For the bytes 82 A0 41 and
    // column 3, start moves from 0 to 2 and only the 41 goes.
    for (size_t i = 0; i < col;) {
        start = i;
        i += platform::is_cp932_lead(uint8_t(t[i])) && i + 1 < t.size() ? 2 : 1;
    }
    UNDOREC r;
    r.kind = kUndoDeleteChar;
    r.line = l;
    r.firstLineFlag = l == b.firstLine;
    r.column = int(start);
    // A two-byte character is packed with its lead byte high: 82 A0 becomes 0x82A0.
    r.character = col - start == 2 ? uint16_t(uint8_t(t[start]) << 8 | uint8_t(t[start + 1]))
                                   : uint8_t(t[start]);
    r.flagC = m_deleteKey;
    t.erase(start, col - start);
    if (!SetLineString(l, 0, t)) return false;
    AddUndoRecord(r);
    b.SetCaretColumn(int(start));
    return true;
}

int ScriptDoc::InsertLineStartTabs(uint8_t) {
    if (failing()) return false;
    CQuilloBuffer& b = *m_buffer;
    for (LINENODE* l = b.blockStartLine; l; l = GetNextLine(l, false)) {
        std::string t;
        GetLineString(l, 0, t);
        if (!SetLineString(l, 0, "\t" + t)) return false;
        // The end is tested after the edit, so blockEndLine gets its tab as well.
        if (l == b.blockEndLine) break;
    }
    UNDOREC r;
    r.kind = kUndoAddTabs;
    r.runFirst = b.blockStartLine;
    r.runLast = b.blockEndLine;
    AddUndoRecord(r);
    return true;
}

int ScriptDoc::RemoveLineStartTabs(uint8_t) {
    if (failing()) return false;
    CQuilloBuffer& b = *m_buffer;
    for (LINENODE* l = b.blockStartLine; l; l = GetNextLine(l, false)) {
        std::string t;
        GetLineString(l, 0, t);
        // At most one tab goes from a line, "\t\ta" becoming "\ta", and a line that does not start
        // with a tab is passed over.
        if (!t.empty() && t[0] == '\t' && !SetLineString(l, 0, t.substr(1))) return false;
        if (l == b.blockEndLine) break;
    }
    UNDOREC r;
    r.kind = kUndoRemoveTabs;
    r.runFirst = b.blockStartLine;
    r.runLast = b.blockEndLine;
    AddUndoRecord(r);
    return true;
}

// Puts a removed run back as the whole top level, replacing the lone line that DeleteSelection
// left. That line must be the selected one, first in the document and without a next sibling, or
// nothing is changed.
bool ScriptDoc::InsertLineBlock(LINENODE* run) {
    if (failing()) return false;
    CQuilloBuffer& b = *m_buffer;
    LINENODE* fresh = b.blockStartLine;
    if (!fresh || fresh != b.firstLine || fresh->next) return false;
    b.firstLine = nullptr;
    fresh->back = fresh->next = nullptr;
    InsertLinesAfter(nullptr, run);
    b.topLine = run;
    b.SetSelectionMode(kSelNone);
    b.blockStartLine = b.blockEndLine = nullptr;
    CountVisibleLines();
    return true;
}

// Moves the run into the layer of its previous sibling, at the end if there is one already. When
// back is the title, the run starts its layer and has no sibling to go under.
bool ScriptDoc::LowerLineRun(LINENODE* first, LINENODE* last) {
    LINENODE* prev = first->back;
    if (!prev || prev->firstChild == first) return false;
    Detach(first, last);
    if (prev->firstChild) InsertLinesAfter(GetLastSibling(prev->firstChild), first);
    else InsertChildLines(prev, first, false);
    OpenTitle(prev);
    UNDOREC r;
    r.kind = kUndoLowerRun;
    r.runFirst = first;
    r.runLast = last;
    AddUndoRecord(r);
    CountVisibleLines();
    return true;
}

bool ScriptDoc::RaiseLineRun(LINENODE* first, LINENODE* last) {
    if (first->level < 2 || last->next) return false; // the run ends its layer
    // The title is looked up before Detach cuts the run's way up. Raising y from title A with
    // children x and y leaves x under A and puts y right after A.
    LINENODE* title = GetParentLine(first);
    Detach(first, last);
    InsertLinesAfter(title, first);
    UNDOREC r;
    r.kind = kUndoRaiseRun;
    r.runFirst = first;
    r.runLast = last;
    AddUndoRecord(r);
    CountVisibleLines();
    return true;
}

// ---- script steps ----

bool ScriptDoc::TypeChar(LINENODE* line, int column, uint16_t ch, bool overwrite) {
    std::string t;
    GetLineString(line, 0, t);
    // Values above 0xFF are two-byte characters, stored lead byte first.
    std::string c = ch > 0xFF ? std::string{char(ch >> 8), char(ch & 0xFF)} : std::string(1, char(ch));
    UNDOREC r;
    r.kind = kUndoTypeChar;
    r.line = line;
    r.firstLineFlag = line == m_buffer->firstLine;
    r.column = column;
    r.character = ch;
    if (overwrite) {
        // Overwriting takes as many bytes as the new character has, fewer at the end of the line,
        // and keeps them in the record. The column must not exceed the text length.
        r.text = t.substr(size_t(column), c.size());
        t.erase(size_t(column), r.text.size());
    }
    t.insert(size_t(column), c);
    if (!SetLineString(line, 0, t)) return false;
    AddUndoRecord(r);
    return true;
}

bool ScriptDoc::DeleteText(LINENODE* line, int column, int length) {
    SelectInLine(nullptr, line, column, length);
    return DeleteSelection();
}

bool ScriptDoc::InsertTextAt(LINENODE* line, int column, const std::string& text) {
    m_buffer->SetCaretLine(line, false);
    m_buffer->SetCaretColumn(column);
    return InsertText(text) == 0;
}

bool ScriptDoc::Split(LINENODE* line, int column, bool indent) {
    m_buffer->SetCaretLine(line, false);
    m_buffer->SetCaretColumn(column);
    return SplitAt(indent);
}

bool ScriptDoc::Backspace(LINENODE* line, int column) {
    m_buffer->SetCaretLine(line, false);
    m_buffer->SetCaretColumn(column);
    m_deleteKey = false;
    return DeleteBeforeCaret();
}

bool ScriptDoc::DeleteKey(LINENODE* line, int column) {
    std::string t;
    GetLineString(line, 0, t);
    // Deleting forwards is done as a backspace from behind the character. For column 1 of "abc"
    // the caret is set to 2, and "b" is removed and recorded at column 1 with flagC set.
    const int len = platform::is_cp932_lead(uint8_t(t[size_t(column)])) ? 2 : 1;
    m_buffer->SetCaretLine(line, false);
    m_buffer->SetCaretColumn(column + len);
    m_deleteKey = true;
    const bool ok = DeleteBeforeCaret();
    // Reset so that later deletions, replays included, are not taken for the Delete key.
    m_deleteKey = false;
    return ok;
}

bool ScriptDoc::RemoveLines(LINENODE* first, LINENODE* last) {
    SelectLineRange(first, last, kSelLinesEndMoves);
    // Deletes only if the selection came out in the mode asked for.
    return m_buffer->selectionMode == kSelLinesEndMoves && DeleteSelection();
}

bool ScriptDoc::InsertLines(LINENODE* anchor, const std::string& fixture, bool under) {
    LINENODE* run = BuildRun(*this, fixture);
    if (!run) return false;
    // The end of the run is found before linking; afterwards its next links may lead on to lines
    // that were there already.
    LINENODE* last = GetLastSibling(run);
    if (under) InsertChildLines(anchor, run, false);
    else InsertLinesAfter(anchor, run);
    UNDOREC r;
    r.kind = kUndoInsertLines;
    // Read after linking, so it names the actual previous sibling or title, or null at the top.
    r.anchorLine = run->back;
    r.runFirst = run;
    r.runLast = last;
    AddUndoRecord(r);
    CountVisibleLines();
    return true;
}

bool ScriptDoc::AddTabs(LINENODE* first, LINENODE* last) {
    SelectLineRange(first, last, kSelLinesEndMoves);
    return InsertLineStartTabs();
}

bool ScriptDoc::StripTabs(LINENODE* first, LINENODE* last) {
    SelectLineRange(first, last, kSelLinesEndMoves);
    return RemoveLineStartTabs();
}

bool ScriptDoc::Raise(LINENODE* first, LINENODE* last) { return RaiseLineRun(first, last); }
bool ScriptDoc::Lower(LINENODE* first, LINENODE* last) { return LowerLineRun(first, last); }

LINENODE* ScriptDoc::CopyRun(LINENODE* first, LINENODE* last) {
    std::string f;
    for (LINENODE* r = first;; r = r->next) {
        // Re-read the run's lines through the dump format.
        LINENODE* keep = r->next;
        // DumpRun follows next to further siblings, so the line is cut loose to dump only itself
        // and its layer. Both links are restored before the loop moves on.
        r->next = nullptr;
        LINENODE* back = r->back;
        r->back = nullptr;
        f += DumpRun(*this, r);
        r->next = keep;
        r->back = back;
        if (r == last) break;
    }
    return BuildRun(*this, f);
}

bool ScriptDoc::LinkDropped(LINENODE* run, LINENODE* last, LINENODE* to, bool under,
                            int kind) {
    if (under) InsertChildLines(to, run, false);
    else InsertLinesAfter(to, run);
    UNDOREC r;
    r.kind = kind;
    r.anchorLine = to;
    r.flagA = under;
    r.runFirst = run;
    r.runLast = last;
    AddUndoRecord(r);
    CountVisibleLines();
    return true;
}

bool ScriptDoc::DragMove(LINENODE* first, LINENODE* last, LINENODE* to, bool under) {
    // The removal leaves the lines allocated, so the same ones are linked at the target. The
    // target must lie outside the run.
    return RemoveLines(first, last) && LinkDropped(first, last, to, under, kUndoDropMove);
}

bool ScriptDoc::DragCopy(LINENODE* first, LINENODE* last, LINENODE* to, bool under) {
    // The copy is complete before it is linked, so a drop inside the source's own layer does not
    // copy itself.
    LINENODE* run = CopyRun(first, last);
    return run && LinkDropped(run, GetLastSibling(run), to, under, kUndoDropCopy);
}

bool ScriptDoc::CutObject(LINENODE* line) {
    // Only the flag goes; the line keeps its text and its place.
    RemoveLineFlags(line, LF_OBJECT);
    UNDOREC r;
    r.kind = kUndoCutObject;
    r.line = line;
    AddUndoRecord(r);
    return true;
}

} // namespace q3v::ide::testing
