/*
 * Walks a document's line tree to report broken links, levels, flags and counts as text, and
 * compares what the pools have handed out with what the tree can reach. CheckTree gathers the
 * faults it meets without stopping at the first, and TreeFaults joins them. The counters pair up:
 * records in use beyond those in the tree are held elsewhere, for instance by undo records.
 */
#include "ide/editor/testing/invariants.h"

namespace q3v::ide::testing {

namespace {
// The kMaxWalk bound ends the walk even when broken links form a cycle, so a count equal to
// kMaxWalk may be cut short.
template <class Visit> void walkAll(CQuilloDocCore& doc, Visit visit) {
    int n = 0;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l && n < kMaxWalk;
         l = GetNextLine(l, true), ++n)
        visit(l);
}
} // namespace

std::vector<std::string> CheckTree(CQuilloDocCore& doc) {
    std::vector<std::string> faults;
    CQuilloBuffer& b = *doc.GetBuffer();
    auto fault = [&](LINENODE* l, const std::string& what) {
        std::string t;
        doc.GetLineString(l, 0, t);
        faults.push_back("\"" + t + "\": " + what);
    };
    if (b.firstLine && b.firstLine->back) fault(b.firstLine, "first line has a back link");
    // Explicit stack over sibling chains: (first line of the chain, expected level, title).
    struct Chain {
        LINENODE* first;
        int level;
        LINENODE* title;
    };
    std::vector<Chain> stack;
    if (b.firstLine) stack.push_back({b.firstLine, 1, nullptr});
    int seen = 0;
    // seen runs on across the chains, so a loop in the next or firstChild links ends after
    // kMaxWalk lines instead of hanging the test.
    while (!stack.empty() && seen < kMaxWalk) {
        Chain c = stack.back();
        stack.pop_back();
        // The top chain carries a null title and is skipped here, since its back link was tested
        // above.
        if (c.first->back != c.title && c.title) fault(c.first, "first child's back is not its title");
        LINENODE* prev = nullptr;
        for (LINENODE* l = c.first; l && seen < kMaxWalk; prev = l, l = l->next, ++seen) {
            if (prev && l->back != prev) fault(l, "back link does not name the previous sibling");
            if (l->level != c.level)
                fault(l, "level " + std::to_string(l->level) + ", expected " +
                             std::to_string(c.level));
            if (l->level < 1 || l->level > kMaxLevel) fault(l, "level out of range");
            if (!l->text) fault(l, "no text chunk");
            if ((GetLineFlags(l) & LF_TITLE) && !l->firstChild) fault(l, "title bit without a layer");
            if (l->firstChild) stack.push_back({l->firstChild, c.level + 1, l});
        }
    }
    int visible = 0;
    for (LINENODE* l = b.firstLine; l && visible < kMaxWalk; l = GetNextLine(l, false)) ++visible;
    if (visible != b.visibleLineCount)
        faults.push_back("visible count " + std::to_string(b.visibleLineCount) + ", recount " +
                         std::to_string(visible));
    return faults;
}

std::string TreeFaults(CQuilloDocCore& doc) {
    std::string s;
    for (const auto& f : CheckTree(doc)) s += f + "\n";
    return s;
}

// Two blocks with three records on the free list give 2 * kLinesPerBlock - 3; null block slots add
// nothing.
int LinesInUse(CQuilloDocCore& doc) {
    CQuilloBuffer& b = *doc.GetBuffer();
    int blocks = 0;
    for (const auto& blk : b.lineBlocks) blocks += blk != nullptr;
    int free = 0;
    for (LINENODE* l = b.freeLines; l; l = l->next) ++free;
    return blocks * kLinesPerBlock - free;
}

int ChunksInUse(CQuilloDocCore& doc) {
    CQuilloBuffer& b = *doc.GetBuffer();
    int blocks = 0;
    for (const auto& blk : b.chunkBlocks) blocks += blk != nullptr;
    int free = 0;
    // Free chunks hang together by link, the field that also chains the chunks of a line's text.
    for (TEXTCHUNK* c = b.freeChunks; c; c = c->link) ++free;
    return blocks * kChunksPerBlock - free;
}

int LinesInTree(CQuilloDocCore& doc) {
    int n = 0;
    walkAll(doc, [&](LINENODE*) { ++n; });
    return n;
}

int ChunksInTree(CQuilloDocCore& doc) {
    int n = 0;
    walkAll(doc, [&](LINENODE* l) {
        for (TEXTCHUNK* c = l->text; c; c = c->link) ++n;
    });
    return n;
}

} // namespace q3v::ide::testing
