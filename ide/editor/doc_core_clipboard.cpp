// Layered text for the clipboard: the copy text of the selection (plain with layer markers,
// or an image with indentation), the lines a pasted text makes, and their insertion.
#include "ide/editor/atom_table.h"
#include "ide/editor/clip_text.h"
#include "ide/editor/doc_core.h"

#include <algorithm>

namespace q3v::ide {

namespace {

// The included-file name a copied line carries over: a level-1 line's own, or that of a
// named first line of a named level-1 title.
std::string CopiedName(const LINENODE* line) {
    if (!line->fileAtom) return {};
    // A first child's back is its title, while a later sibling's back is the line before it on the
    // same level. A level-2 line whose back is at level 1 is therefore the title's first line.
    const bool carries = line->level == 1 ||
                         (line->level == 2 && line->back && line->back->level == 1 &&
                          line->back->fileAtom);
    return carries ? LocalAtoms().GetAtomName(line->fileAtom) : std::string();
}

} // namespace

// Appends one line's text and record, preceded in plain mode by the markers for the level change
// since the line copied before. prevLevel carries over between calls and into the recursion, so
// lines must come in document order. Levels 2, 3, 4, 2 give an open marker before the second and
// the third line, two close markers before the fourth, and depths 0, 1, 2, 0.
bool CQuilloDocCore::CopyLineText(LINENODE* line, CopyState& st, bool includeHidden) {
    if (!st.first) {
        if (line->level > st.prevLevel) {
            if (st.depth < kMaxLevel) ++st.depth;
            if (st.plain) st.out += std::string(kLayerOpenMarker) + "\r\n";
        }
        for (int l = st.prevLevel; l > line->level; --l) {
            if (st.depth > 0) --st.depth;
            if (st.plain) st.out += std::string(kLayerCloseMarker) + "\r\n";
        }
    }
    st.first = false;
    st.prevLevel = line->level;
    std::string text;
    if (GetLineString(line, 0, text) < 0) return false;
    if (st.plain && HasLineFlag(line, LF_OBJECT) && s_objectCopyText) {
        std::string file;
        if (s_objectCopyText(*this, line, file)) text = file;
    }
    // The indentation goes in before length and sum are taken, so both cover it. A depth of 2 with
    // an indentWidth of 4 gives 8 spaces.
    if (!st.plain)
        text.insert(0, st.imageSpaces ? std::string(size_t(st.depth * st.indentWidth), ' ')
                                      : std::string(size_t(st.depth), '\t'));
    st.out += text;
    ClipLineRecord rec;
    rec.flags = GetLineFlags(line) & ~(LF_PROTO_MARK | (st.plain ? 0u : LF_TITLE | LF_OBJECT));
    rec.length = uint16_t(text.size());
    rec.sum = ByteSum(text);
    rec.name = CopiedName(line);
    // Marker lines get no record. ParseClipboardLines relies on this when it compares the number
    // of records with the number of lines it made.
    st.table.records.push_back(std::move(rec));
    st.out += "\r\n";
    // The caller's walk skips what a closed title hides, so those lines are added here. This inner
    // walk already reaches all depths, hence the recursion without includeHidden; with it, lines
    // below a nested closed title would be copied twice.
    if (includeHidden && IsClosedTitle(line)) {
        LINENODE* l = GetNextLine(line, true);
        for (int n = 0; l && l->level > line->level && n < kMaxWalk; ++n) {
            if (!CopyLineText(l, st, false)) return false;
            l = GetNextLine(l, true);
        }
    }
    return true;
}

size_t CQuilloDocCore::BuildCopyText(std::string& out, bool plain, ClipSideTable& table,
                                     int indentWidth, bool imageSpaces) {
    CQuilloBuffer& b = *m_buffer;
    table = {};
    table.plain = plain;
    out.clear();
    if (b.selectionMode == kSelNone || !b.caretLine) return 0;
    // Selected characters give bare text and leave the record table empty.
    if (b.selectionMode == kSelChars) {
        if (GetWordSelection(out) == 0xFFFF) out.clear();
        return out.size();
    }
    LINENODE* start = b.blockStartLine;
    LINENODE* end = b.blockEndLine;
    if (!start || !end) return 0;
    CopyState st{out, table, plain, indentWidth, imageSpaces};
    bool passedEnd = false;
    LINENODE* l = start;
    for (int n = 0; l && n < kMaxWalk; ++n) {
        if (l->level < start->level) break;
        // Deeper lines below the end line still belong to the copy. With levels 2 (start), 3, 2
        // (end), 3, 2, the first four lines are copied and the fifth stops the walk.
        if (l->level == start->level && passedEnd) break;
        if (!CopyLineText(l, st, plain)) {
            out.clear();
            table.records.clear();
            return 0;
        }
        if (l == end) passedEnd = true;
        l = GetNextLine(l, false);
    }
    return out.size();
}

// Builds the tree while reading: `level` is what the markers ask for and `prev` the line made
// last. Each new line becomes the sibling of `prev`, its first child, or a sibling further up. A
// failed allocation frees the whole run.
LINENODE* CQuilloDocCore::ParseClipboardLines(std::string_view text, const ClipSideTable* table,
                                              LINENODE** lastOut) {
    if (lastOut) *lastOut = nullptr;
    LINENODE* first = nullptr;
    LINENODE* prev = nullptr;
    std::vector<LINENODE*> made;
    int level = 1;
    for (const ClipLine& cl : SplitClipLines(text, kMaxLineBytes)) {
        const int marker = MarkerOf(cl.text);
        if (marker) {
            level = std::clamp(level + marker, 1, kMaxLevel);
            continue;
        }
        LINENODE* n = AllocLine();
        if (!n || SetLineString(n, 0, cl.text) < 0) {
            if (n) FreeLine(n);
            if (first) FreeLines(first);
            return nullptr;
        }
        n->level = uint8_t(level);
        made.push_back(n);
        if (!first) {
            n->level = 1;
            level = 1;
            first = n;
        } else if (prev->level == n->level) {
            prev->next = n;
            n->back = prev;
        } else if (prev->level > n->level) {
            LINENODE* a = prev;
            for (int k = 0; a && a->level > n->level && k < kMaxWalk; ++k) a = GetParentLine(a);
            if (!a || a->level != n->level) {
                // A marker closed more layers than were open: the line joins the top level.
                a = GetLastSibling(first);
                n->level = 1;
                level = 1;
            } else {
                a = GetLastSibling(a);
            }
            a->next = n;
            n->back = a;
        } else {
            // A line can lie only one level below its predecessor, and `level` is pulled back to
            // match. For A, open, open, B, close, C the markers ask for level 3, B gets 2, and the
            // single close then puts C beside A at level 1.
            n->level = uint8_t(prev->level + 1);
            level = n->level;
            prev->firstChild = n;
            n->back = prev;
            MarkTitle(prev);
            CloseTitle(prev);
        }
        prev = n;
    }
    if (!first) return nullptr;
    if (lastOut) *lastOut = prev;
    // Records are matched to lines by position alone, so a different count means the table is
    // ignored and the lines keep just their text and structure.
    if (table && table->records.size() == made.size()) {
        for (size_t i = 0; i < made.size(); ++i) {
            const ClipLineRecord& r = table->records[i];
            // The lines' own structure decides which are titles. An object line keeps its
            // flag: the view binds it to the item its text names, or makes it text again.
            uint32_t flags = r.flags & ~(LF_TITLE | LF_OPEN | LF_READ_ONLY | LF_GROUPED |
                                         LF_PROTO_MARK);
            if (made[i]->firstChild) flags |= LF_TITLE;
            SetLineFlags(made[i], flags);
            if (!r.name.empty()) made[i]->fileAtom = LocalAtoms().AddAtom(r.name);
        }
    }
    return first;
}

int CQuilloDocCore::InsertLineRun(LINENODE* run, LINENODE* anchor, bool under) {
    CQuilloBuffer& b = *m_buffer;
    int count = 0;
    // Stops at kMaxWalk + 1, which is already enough to refuse the run. The refusal comes before
    // any linking, so the run is still detached and remains the caller's.
    for (LINENODE* l = run; l && count <= kMaxWalk; l = GetNextLine(l, false)) ++count;
    if (b.visibleLineCount + count > kMaxWalk) return 3;
    if (under) InsertChildLines(anchor, run, false);
    else InsertLinesAfter(anchor, run);
    // Needs the run linked, since the layers to open are found from its place in the document. The
    // recount follows because opened layers bring more lines into view.
    OpenParentLayers(run);
    CountVisibleLines();
    // A level-1 name stays unique; deeper lines carry no names of their own.
    if (run->fileAtom) {
        LINENODE* stop = GetNextLine(GetLastDescendant(GetLastSibling(run), true), true);
        int n = 0;
        for (LINENODE* l = run; l && l != stop && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
            if (!l->fileAtom) continue;
            bool keep = l->level == 1;
            const std::string name = LocalAtoms().GetAtomName(l->fileAtom);
            // Compares with the names of all other top-level lines. If two lines in the walk share
            // a name, the one visited first loses it and the later one, finding no rival left,
            // keeps it.
            for (LINENODE* o = b.firstLine; keep && o; o = o->next)
                keep = o == l || !o->fileAtom || LocalAtoms().GetAtomName(o->fileAtom) != name;
            if (!keep) {
                LocalAtoms().DeleteAtom(l->fileAtom);
                l->fileAtom = 0;
            }
        }
    }
    RemarkCommentLines(run);
    return 1;
}

int CQuilloDocCore::CloneBlockLines(LINENODE** firstOut, LINENODE** lastOut, bool forCopy) {
    *firstOut = *lastOut = nullptr;
    LINENODE* start = m_buffer->blockStartLine;
    LINENODE* end = m_buffer->blockEndLine;
    if (!start || !end) return 0;
    LINENODE* first = nullptr;
    // Holds the latest copy at each level. Entries deeper than a new line are cleared, so for
    // levels 1, 2, 1, 2 the last line becomes a child of the second title, not a sibling of the
    // first title's child. The two spare slots keep the fill's start in range at kMaxLevel.
    std::vector<LINENODE*> lastAt(size_t(kMaxLevel) + 2, nullptr);
    bool passedEnd = false;
    int count = 0;
    for (LINENODE* l = start; l && count < kMaxWalk; l = GetNextLine(l, true)) {
        // Lines deeper than the end line are its descendants and are still copied; the first one
        // at its level or above ends the walk.
        if (passedEnd && l->level <= end->level) break;
        if (l != start && l->level < start->level) break;
        LINENODE* n = AllocLine();
        std::string text;
        if (!n || GetLineString(l, 0, text) < 0 || SetLineString(n, 0, text) < 0) {
            if (n) FreeLine(n);
            if (first) FreeLines(first);
            return 0;
        }
        n->objectRows = l->objectRows;
        SetLineFlags(n, GetLineFlags(l) & ~(forCopy ? LF_READ_ONLY : 0u));
        n->level = l->level;
        if (HasLineFlag(l, LF_OBJECT)) CloneObjectItem(l, n);
        if (l->fileAtom && !(forCopy && !first))
            n->fileAtom = LocalAtoms().AddAtom(LocalAtoms().GetAtomName(l->fileAtom));
        const size_t lv = size_t(l->level);
        if (!first) {
            first = n;
        } else if (LINENODE* prev = lastAt[lv]; prev && prev->level == l->level) {
            prev->next = n;
            n->back = prev;
        } else if (LINENODE* title = lastAt[lv - 1]) {
            title->firstChild = n;
            n->back = title;
        }
        lastAt[lv] = n;
        std::fill(lastAt.begin() + long(lv) + 1, lastAt.end(), nullptr);
        ++count;
        if (l == end) {
            *lastOut = n;
            passedEnd = true;
        }
    }
    *firstOut = first;
    return count;
}

bool CQuilloDocCore::InsertLineBlock(LINENODE* run) {
    CQuilloBuffer& b = *m_buffer;
    if (!run || b.selectionMode == kSelChars) return false;
    LINENODE* anchor = nullptr;
    bool under = false;
    if (b.selectionMode != kSelNone && b.blockStartLine && b.blockEndLine) {
        // The selected block gives way; its lines stay with the undo records that name them.
        LINENODE* first = b.blockStartLine;
        LINENODE* last = b.blockEndLine;
        // For a first child, back is the title itself, so the firstChild test tells "under the
        // anchor" from "after the anchor". A null anchor means the head of the document.
        anchor = first->back;
        under = anchor && anchor->firstChild == first;
        LINENODE* next = last->next;
        if (under) anchor->firstChild = next;
        else if (anchor) anchor->next = next;
        else b.firstLine = next;
        if (next) next->back = anchor;
        if (under && !next) ClearTitleFlags(anchor);
        // Cutting both outer links makes the removed block a run of its own, so following it from
        // an undo record does not lead back into the document.
        first->back = nullptr;
        last->next = nullptr;
        b.blockStartLine = b.blockEndLine = nullptr;
        b.SetSelectionMode(kSelNone);
    } else if (LINENODE* caret = b.caretLine) {
        // Without a selected block the run goes in before the caret line, by linking it after
        // whatever precedes that line.
        anchor = caret->back;
        under = anchor && anchor->firstChild == caret;
    }
    if (InsertLineRun(run, anchor, under) != 1) return false;
    // The old top line may have left with the block or be hidden now; VisibleLineNumber gives 0
    // for both, and the view then starts at the first line.
    if (!b.topLine || !VisibleLineNumber(b.topLine)) b.topLine = b.firstLine;
    return true;
}

} // namespace q3v::ide
