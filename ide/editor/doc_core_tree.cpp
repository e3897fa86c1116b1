// Linking runs into the layer tree, whole-document walks and block helpers.
#include "ide/editor/doc_core.h"

namespace q3v::ide {

// Links detached runs of lines into the tree, and walks it to count, number and select lines. A
// line's back points to the sibling before it or, for a first child, to its title; a document's
// first line has none. Both insert methods set the run's levels and repair these links. The walks
// stop after about kMaxWalk steps, so a damaged chain cannot hang them.
LINENODE* CQuilloDocCore::InsertLinesAfter(LINENODE* line, LINENODE* run) {
    if (!run) return nullptr;
    LINENODE* last;
    if (line) {
        SetRunLevel(run, line->level, kMaxLevel);
        last = GetLastSibling(run);
        // The run's end must take over line->next before line->next is pointed at the run.
        last->next = line->next;
        if (last->next) last->next->back = last;
        line->next = run;
        run->back = line;
    } else {
        SetRunLevel(run, 1, kMaxLevel);
        last = GetLastSibling(run);
        last->next = m_buffer->firstLine;
        if (last->next) last->next->back = last;
        run->back = nullptr;
        m_buffer->firstLine = run;
    }
    return last;
}

LINENODE* CQuilloDocCore::InsertChildLines(LINENODE* title, LINENODE* run, bool keepState) {
    if (!title) return InsertLinesAfter(nullptr, run);
    // Nothing can be nested below the deepest level, so the run follows the title as siblings
    // instead.
    if (title->level >= kMaxLevel) return InsertLinesAfter(title, run);
    SetRunLevel(run, uint8_t(title->level + 1), kMaxLevel);
    LINENODE* last = GetLastSibling(run);
    last->next = title->firstChild;
    // The former first child pointed back to the title and now follows the run.
    if (last->next) last->next->back = last;
    title->firstChild = run;
    run->back = title;
    MarkTitle(title);
    if (!keepState) OpenTitle(title);
    return last;
}

LINENODE* CQuilloDocCore::GetLastLine(bool all) {
    // Starting at the end of the caret line's siblings skips most of the walk; GetNextLine then
    // goes on to the end.
    LINENODE* cur = GetLastSibling(m_buffer->caretLine);
    LINENODE* last = cur;
    for (int n = 0; cur && n < kMaxWalk; ++n) {
        last = cur;
        cur = GetNextLine(cur, all);
    }
    return last;
}

void CQuilloDocCore::CountVisibleLines() {
    int n = 0;
    for (LINENODE* l = m_buffer->firstLine; l && n < kMaxWalk; l = GetNextLine(l, false)) ++n;
    m_buffer->visibleLineCount = n;
}

// Counts from 1; 0 means the line is hidden or not in this document.
int CQuilloDocCore::VisibleLineNumber(LINENODE* line) {
    int n = 1;
    for (LINENODE* l = m_buffer->firstLine; l && n <= kMaxWalk; l = GetNextLine(l, false), ++n)
        if (l == line) return n;
    return 0;
}

// Returns 1 for a line from the block's start to its end, 2 for a line below the end line in the
// tree, and 0 outside. With a block A to B on level 1, B's visible child gives 2 and the next
// level-1 line gives 0.
int CQuilloDocCore::GetLineBlockState(LINENODE* line) {
    LINENODE* start = m_buffer->blockStartLine;
    LINENODE* end = m_buffer->blockEndLine;
    if (!start || !line || line->level < start->level) return 0;
    bool passedEnd = false;
    LINENODE* cur = start;
    for (int n = 0; n < kMaxWalk; ++n) {
        if (cur == line) return passedEnd ? 2 : 1;
        if (cur == end) passedEnd = true;
        // Layers are entered only when the line sought lies deeper than the current one; otherwise
        // whole subtrees are skipped.
        LINENODE* step = (line->level > cur->level || !cur->next) ? GetNextLine(cur, false)
                                                                  : cur->next;
        if (!step) return 0;
        if (passedEnd && end && step->level <= end->level) return 0;
        cur = step;
    }
    return 0;
}

void CQuilloDocCore::SelectLineRange(LINENODE* first, LINENODE* last, uint16_t caretEnd) {
    UpdateChangedLines();
    int firstNo = 0, lastNo = 0, n = 1;
    for (LINENODE* l = m_buffer->firstLine; l && n <= kMaxWalk; l = GetNextLine(l, false), ++n) {
        if (l == first) firstNo = n;
        if (l == last) {
            lastNo = n;
            break;
        }
    }
    // Refuses a hidden end or a reversed range before the selection is touched.
    if (!firstNo || !lastNo || firstNo > lastNo) return;
    m_buffer->SetCaretLineNumber(caretEnd == kSelLinesEndMoves ? firstNo : lastNo);
    m_buffer->blockStartLine = first;
    m_buffer->blockEndLine = last;
    m_buffer->SetSelectionMode(kSelLinesEndMoves);
    HideCaretAll();
}

void CQuilloDocCore::SelectInLine(void*, LINENODE* line, int column, int length) {
    UpdateChangedLines();
    m_buffer->SetSelectionMode(kSelChars);
    // The caret takes the left end: column 4 and length 3 put the anchor at 7 and the caret at 4.
    m_buffer->anchorColumn = column + length;
    m_buffer->blockStartLine = m_buffer->blockEndLine = line;
    m_buffer->SetCaretLine(line, true);
    m_buffer->SetCaretColumn(column);
    HideCaretAll();
}

} // namespace q3v::ide
