/*
 * Walks and changes the tree of lines. `next` leads to the next sibling, `firstChild` into a
 * title's layer, and `back` to the previous sibling or, from a first child, to the title above it;
 * comparing levels tells the two apart. GetNextLine and GetPrevLine turn this into document order,
 * and several of the other functions build on them. The loops here stop after a bounded number of
 * steps, so a chain that runs in a circle cannot hang them.
 */
#include "ide/editor/line_functions.h"

namespace q3v::ide {

// Marks backwards up to the level-1 line and stops at the first line already marked; this relies
// on a marked line having the lines before it in its block marked too.
void MarkLineModified(LINENODE* line) {
    if (!line) return;
    AddLineFlags(line, LF_MODIFIED);
    LINENODE* cur = line;
    for (int n = 0; cur->level >= 2 && n < kMaxWalk; ++n) {
        LINENODE* prev = GetPrevLine(cur, true);
        if (!prev || IsLineModified(prev)) break;
        AddLineFlags(prev, LF_MODIFIED);
        cur = prev;
    }
}

void ClearLineModified(LINENODE* line, bool wholeBlock) {
    if (!line) return;
    RemoveLineFlags(line, LF_MODIFIED);
    if (!wholeBlock) return;
    LINENODE* cur = GetNextLine(line, true);
    for (int n = 0; cur && cur->level >= 2 && n < kMaxWalk; ++n) {
        RemoveLineFlags(cur, LF_MODIFIED);
        cur = GetNextLine(cur, true);
    }
}

LINENODE* GetNextLine(LINENODE* line, bool all) {
    if (!line) return nullptr;
    if (IsTitleLine(line) && (all || HasLineFlag(line, LF_OPEN))) return line->firstChild;
    if (line->next) return line->next;
    if (line->level <= 1) return nullptr;
    LINENODE* cur = line;
    for (int steps = 0; steps < kMaxWalk; ++steps) {
        // Climb to the title that holds cur.
        const uint8_t lv = cur->level;
        // `back` passes the earlier siblings until a line of a lower level, the title, turns up.
        // The inner loop shares `steps` with the outer one, so the limit covers both.
        LINENODE* t = cur->back;
        while (t && t->level >= lv && ++steps < kMaxWalk) t = t->back;
        if (!t || t->level >= lv) return nullptr;
        if (t->next) return t->next;
        if (t->level <= 1) return nullptr;
        cur = t;
    }
    return nullptr;
}

LINENODE* GetPrevLine(LINENODE* line, bool all) {
    if (!line || !line->back) return nullptr;
    LINENODE* b = line->back;
    if (b->level < line->level) return b;
    if (all) return GetLastDescendant(b, true);
    for (int n = 0; IsOpenTitle(b) && n < kMaxWalk; ++n) b = GetLastSibling(b->firstChild);
    return b;
}

LINENODE* GetLastSibling(LINENODE* line) {
    if (!line) return line;
    for (int n = 0; line->next && n < kMaxWalk; ++n) line = line->next;
    return line;
}

LINENODE* GetLastDescendant(LINENODE* line, bool all) {
    if (!line) return line;
    for (int n = 0; n < kMaxWalk; ++n) {
        if (!IsTitleLine(line) || (!all && !HasLineFlag(line, LF_OPEN))) return line;
        line = GetLastSibling(line->firstChild);
    }
    return line;
}

// Returns the line itself when there is no parent; GetTopLevelLine takes that as its sign to stop.
LINENODE* GetParentLine(LINENODE* line) {
    if (!line) return nullptr;
    if (line->level < 2) return line;
    LINENODE* b = line->back;
    for (int n = 0; b && n < kMaxWalk; ++n, b = b->back)
        if (b->level < line->level) return b;
    return line;
}

LINENODE* GetTopLevelLine(LINENODE* line) {
    LINENODE* cur = line;
    for (int n = 0; cur && cur->level >= 2 && n < 128; ++n) {
        LINENODE* p = GetParentLine(cur);
        if (p == cur) break;
        cur = p;
    }
    return cur;
}

int CountLayerLines(LINENODE* line) {
    if (!line) return 0;
    int count = 1;
    LINENODE* cur = GetNextLine(line, true);
    for (; cur && cur->level > line->level && count < kMaxWalk; ++count)
        cur = GetNextLine(cur, true);
    return count;
}

void SetRunLevel(LINENODE* run, uint8_t level, uint16_t maxLevel) {
    if (!run || run->level == level) return;
    const bool lowering = level < run->level;
    // Taken before the walk, which changes run->level itself. With maxLevel 5, a run going from 2
    // to 5 has d 3; its children at 3 have room for 2 and are set to 5.
    const int d = lowering ? run->level - level : level - run->level;
    bool clamped = false;
    ForEachInRunReverse(run, [&](LINENODE* l) {
        if (lowering) {
            l->level = uint8_t(l->level - d);
        } else if (int(maxLevel) - int(l->level) < d) {
            l->level = uint8_t(maxLevel);
            clamped = true;
        } else {
            l->level = uint8_t(l->level + d);
        }
    });
    if (!clamped) return;
    // A title at the deepest level cannot keep a layer: its lines become its siblings.
    LINENODE* cur = run;
    for (int n = 0; cur && n < kMaxWalk; ++n) {
        if (cur->level == maxLevel && cur->firstChild) {
            LINENODE* first = cur->firstChild;
            LINENODE* last = GetLastSibling(first);
            // The layer is spliced in between cur and cur->next, so the old cur->next must be
            // linked to `last` before it is overwritten. The walk then goes on to `first`, so
            // titles inside the layer are flattened too.
            last->next = cur->next;
            if (cur->next) cur->next->back = last;
            cur->next = first;
            first->back = cur;
            cur->firstChild = nullptr;
            ClearTitleFlags(cur);
        }
        cur = GetNextLine(cur, true);
    }
}

} // namespace q3v::ide
