// Tests, marks and walks on single lines of the layer tree.
//
// Document order is pre-order: a title, its layer, then its next sibling. With `all` false a
// walk never enters a closed layer. Every walk gives up after kMaxWalk steps, so a damaged
// tree cannot make it run forever.
#pragma once

#include "ide/editor/line_node.h"

namespace q3v::ide {

inline bool IsValidLine(const LINENODE* l) { return l != nullptr; }
inline bool IsNullLine(const LINENODE* l) { return l == nullptr; }
inline bool IsReadOnlyLine(const LINENODE* l) { return l && HasLineFlag(l, LF_READ_ONLY); }
inline bool IsTitleLine(const LINENODE* l) {
    return l->firstChild != nullptr && HasLineFlag(l, LF_TITLE);
}
inline bool IsOpenTitle(const LINENODE* l) { return IsTitleLine(l) && HasLineFlag(l, LF_OPEN); }
inline bool IsClosedTitle(const LINENODE* l) {
    return IsTitleLine(l) && !HasLineFlag(l, LF_OPEN);
}
inline void MarkTitle(LINENODE* l) { AddLineFlags(l, LF_TITLE); }
inline void OpenTitle(LINENODE* l) { AddLineFlags(l, LF_OPEN); }
inline void CloseTitle(LINENODE* l) { RemoveLineFlags(l, LF_OPEN); }
inline void ClearTitleFlags(LINENODE* l) { RemoveLineFlags(l, LF_TITLE | LF_OPEN); }
inline bool IsLineModified(const LINENODE* l) { return HasLineFlag(l, LF_MODIFIED); }

void MarkLineModified(LINENODE* line);
void ClearLineModified(LINENODE* line, bool wholeBlock);
LINENODE* GetNextLine(LINENODE* line, bool all);
LINENODE* GetPrevLine(LINENODE* line, bool all);
LINENODE* GetLastSibling(LINENODE* line);
LINENODE* GetLastDescendant(LINENODE* line, bool all);
LINENODE* GetParentLine(LINENODE* line);
LINENODE* GetTopLevelLine(LINENODE* line);
int CountLayerLines(LINENODE* line);
void SetRunLevel(LINENODE* run, uint8_t level, uint16_t maxLevel);

// Calls visit(L) for every line of the sibling run starting at `run` and everything below
// each, in reverse document order per sibling (deepest last line first), reading L.back
// before the call so that visit may free L. Bounded by kMaxWalk visits in all.
template <class Visit> void ForEachInRunReverse(LINENODE* run, Visit visit) {
    int budget = kMaxWalk;
    for (LINENODE* r = run; r && budget > 0;) {
        LINENODE* l = GetLastDescendant(r, true);
        while (l != r && budget-- > 0) {
            LINENODE* b = l->back;
            const bool firstChild = b->firstChild == l;
            visit(l);
            l = firstChild ? b : GetLastDescendant(b, true);
        }
        LINENODE* next = r->next;
        --budget;
        visit(r);
        r = next;
    }
}

} // namespace q3v::ide
