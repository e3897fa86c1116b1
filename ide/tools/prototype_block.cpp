/*
 * Writes function prototypes into an editor document and brings an earlier block up to date.
 * CheckHeaderTarget settles the header file and whether to go on without changing the document,
 * GetLayerPrototypeRange picks the part of the prototype list that belongs to one source layer,
 * and WritePrototypeBlock turns such a range into lines. What ties runs together is LF_PROTO_MARK:
 * it is set on written lines, and later decides which lines are found, reused or passed over for
 * includes. Walks with GetNextLine stop after kMaxWalk lines, so what lies beyond is not seen.
 */
#include "ide/tools/prototype_block.h"
#include "ide/util/ascii_case.h"
#include "ide/util/messages.h"

#include "ide/editor/atom_table.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace q3v::ide {

namespace {

// The functions that ask this treat top-level lines as the borders of source layers in a native
// document, and ignore levels in others.
bool IsLayered(CQuilloDocCore& doc) { return doc.GetBuffer()->IsNativeDocument(); }


void MarkGenerated(LINENODE* line) {
    AddLineFlags(line, LF_PROTO_MARK);
    MarkLineModified(line);
}

// A new line holding `text`, or null with the message shown.
LINENODE* NewLine(CQuilloDocCore& doc, const std::string& text, int detail) {
    LINENODE* l = doc.AllocLine();
    // SetLineString returning 0 counts as failure. The line is in no chain yet, so it is freed
    // here; the detail number tells at which step the records ran out.
    if (!l || doc.SetLineString(l, 0, text) == 0) {
        if (l) doc.FreeLine(l);
        doc.Messages().ShowMessageBox(kMsgFileTooLarge, detail, {}, kMbOk | kMbIconError);
        return nullptr;
    }
    return l;
}

// Takes a childless line out of its chain and frees it.
void UnlinkLine(CQuilloDocCore& doc, LINENODE* line) {
    CQuilloBuffer* b = doc.GetBuffer();
    LINENODE* back = line->back;
    // The back link of a first child leads to its parent, and that of other lines to the sibling
    // before, so this test decides which link has to skip the line.
    if (back && back->firstChild == line) {
        back->firstChild = line->next;
        // With its last child gone the parent is no longer a title.
        if (!back->firstChild) ClearTitleFlags(back);
    } else if (back) {
        back->next = line->next;
    } else {
        b->firstLine = line->next;
    }
    if (line->next) line->next->back = back;
    // The caret, the top of the window and the block ends may rest on this line; they move to the
    // line before or the parent, as the record is about to be freed.
    for (LINENODE** p : {&b->caretLine, &b->topLine, &b->blockStartLine, &b->blockEndLine})
        if (*p == line) *p = back;
    line->next = nullptr;
    doc.FreeLine(line);
}

} // namespace

std::string HeaderLayerTitle(const std::string& path) {
    return path.empty() ? "/* Function Prototypes*/" : "/* Function Prototypes : " + path + "*/";
}

LINENODE* FindPrototypeBlock(LINENODE* line, bool withinLayer) {
    int n = 0;
    for (LINENODE* l = line; l && n < kMaxWalk; l = GetNextLine(l, true), ++n) {
        // The starting line is exempt, since it is usually the top-level title whose layer is
        // searched. It is still tested for the mark itself.
        if (withinLayer && l != line && l->level <= 1) return nullptr;
        if (!HasLineFlag(l, LF_PROTO_MARK)) continue;
        if (withinLayer || l->level <= 1) return l;
    }
    return nullptr;
}

// Walks the document and the list side by side, so the list has to be in document order. With
// lines {a, b, null, c}, a in an earlier layer and b and c in this one, first is 1 and last is 3,
// giving [1, 4) with the null entry inside. On false, start and end are left untouched.
bool GetLayerPrototypeRange(CQuilloDocCore& doc, LINENODE* title,
                            const std::vector<LINENODE*>& lines, int* start, int* end) {
    const bool layered = IsLayered(doc);
    size_t k = 0;
    int first = -1, last = -1;
    bool inside = false;
    int n = 0;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l && n < kMaxWalk && k < lines.size();
         l = GetNextLine(l, true), ++n) {
        if (l == title) inside = true;
        else if (inside && layered && l->level <= 1) break;
        // A loop and not a single test, because several definitions may share a line; null entries
        // are stepped over so that they do not hold up the rest.
        while (k < lines.size() && (lines[k] == l || !lines[k])) {
            if (inside && lines[k]) {
                if (first < 0) first = int(k);
                last = int(k);
            }
            ++k;
        }
    }
    if (first < 0) return false;
    if (start) *start = first;
    if (end) *end = last + 1;
    return true;
}

bool WritePrototypeBlock(CQuilloDocCore& doc, LINENODE* anchor, const CandidateSet& set,
                         int start, int end, bool newBlock) {
    const int count = int(set.prototypes.size());
    end = std::min(end, count);
    if (!anchor || start >= end || count == 0) return false;
    const bool layered = IsLayered(doc);
    if (layered && IsReadOnlyLine(GetTopLevelLine(anchor))) return false;

    // The old block's lines, rewritten in place.
    LINENODE* reuse = nullptr;
    if (!newBlock) {
        LINENODE* r = GetNextLine(anchor, true);
        // In a layered document a marked top-level line is the title of a generated layer, not
        // part of this block, so it is not overwritten.
        if (r && HasLineFlag(r, LF_PROTO_MARK) && !(layered && r->level <= 1)) reuse = r;
    }
    LINENODE* before = anchor;
    bool written = false;
    int detail = kDetailFirstNewLine;
    if (newBlock) {
        LINENODE* heading = NewLine(doc, kPrototypeHeading, detail);
        if (!heading) return false;
        // Under an anchor on level 1 or 2 the heading becomes its first child; deeper down it
        // follows the anchor as a sibling.
        if (layered && anchor->level <= 2) doc.InsertChildLines(anchor, heading, false);
        else doc.InsertLinesAfter(anchor, heading);
        MarkGenerated(heading);
        before = heading;
        written = true;
        detail = kDetailAfterHeading;
    }
    // Uses up the old lines first and then adds new ones: with two old lines and three prototypes,
    // two are rewritten and the third goes in after them. With four old lines and two prototypes,
    // two are left for the loop below.
    for (int i = start; i < end; ++i) {
        const std::string text = set.prototypes[size_t(i)] + ";";
        LINENODE* line = nullptr;
        if (reuse) {
            line = reuse;
            reuse = line->next && HasLineFlag(line->next, LF_PROTO_MARK) ? line->next : nullptr;
            doc.SetLineString(line, 0, text);
        } else {
            line = NewLine(doc, text, detail);
            if (!line) {
                // False means that nothing was written. Once a line or the heading is in, a
                // failure just ends the block, and the result is still true.
                if (detail == kDetailFirstNewLine && !written) return false;
                break;
            }
            // The first new line goes below the heading or anchor, and the rest follow it as
            // siblings. If the first prototype reused an old line, new ones simply come after
            // that.
            if (layered && i == start) doc.InsertChildLines(before, line, false);
            else doc.InsertLinesAfter(before, line);
        }
        MarkGenerated(line);
        before = line;
        written = true;
        detail = kDetailLaterLine;
    }
    if (written) doc.GetBuffer()->SetModified();
    // What is left of the old block goes.
    while (reuse) {
        // Fetched before the line is freed, as its links are gone afterwards.
        LINENODE* next =
            reuse->next && HasLineFlag(reuse->next, LF_PROTO_MARK) ? reuse->next : nullptr;
        if (reuse->firstChild) break; // never drop a line with lines below it
        RemoveLineFlags(reuse, LF_PROTO_MARK);
        doc.TruncateLine(reuse, 0);
        UnlinkLine(doc, reuse);
        reuse = next;
    }
    return true;
}

void InsertIncludeLines(CQuilloDocCore& doc, const std::string& headerPath) {
    const size_t slash = headerPath.find_last_of('/');
    const std::string name = slash == std::string::npos ? headerPath : headerPath.substr(slash + 1);
    const std::string upperName = UpperAscii(name);
    const std::string includeText = "#include \"" + name + "\"";

    LINENODE* layer = nullptr;
    bool needs = false;
    // Closes the layer collected so far. It runs when the next layer starts and once more after
    // the walk, since nothing follows the last layer to trigger it.
    auto finish = [&]() {
        if (!layer || !needs) return true;
        LINENODE* l = NewLine(doc, includeText, kDetailIncludeLine);
        if (!l) return false;
        doc.InsertChildLines(layer, l, true);
        MarkLineModified(l);
        doc.GetBuffer()->SetModified();
        return true;
    };
    std::string text;
    int n = 0;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l && n < kMaxWalk;
         l = GetNextLine(l, true), ++n) {
        // The first line opens a layer whatever it is; later on it takes a writable top-level
        // title.
        const bool starts = !layer || (l->level <= 1 && IsTitleLine(l) && !IsReadOnlyLine(l));
        if (starts) {
            if (!finish()) return;
            layer = l;
            needs = !HasLineFlag(l, LF_PROTO_MARK);
        }
        if (!needs) continue;
        doc.GetLineString(l, 0, text);
        const std::string up = UpperAscii(text);
        // Case and folder do not matter: for the header /p/Proto.h, a line with #include
        // "../inc/proto.h" counts as including it.
        if (up.find("#INCLUDE ") != std::string::npos && up.find(upperName) != std::string::npos)
            needs = false;
    }
    finish();
}

std::string ProposeHeaderName(const std::string& folder,
                              const std::function<bool(const std::string&)>& exists,
                              const std::vector<std::string>& titleFiles, bool newDocument) {
    auto usable = [&](const std::string& path) {
        if (exists(path)) return false;
        if (newDocument) return true;
        return std::none_of(titleFiles.begin(), titleFiles.end(),
                            [&](const std::string& t) { return EqualNoCase(t, path); });
    };
    if (usable(folder + "Header.h")) return folder + "Header.h";
    // If Header.h exists and Header0.h is the file of a title, the answer is Header1.h. After the
    // loop Header9999.h is returned without a test.
    for (int i = 0; i <= 9998; ++i) {
        const std::string path = folder + "Header" + std::to_string(i) + ".h";
        if (usable(path)) return path;
    }
    return folder + "Header9999.h";
}

std::string ProposeHeaderNameFor(CQuilloDocCore& doc, const std::string& currentFolder,
                                 const std::function<bool(const std::string&)>& exists) {
    const CQuilloBuffer& b = *doc.GetBuffer();
    const size_t slash = b.pathName.find_last_of('/');
    const std::string folder = b.pathName.empty() || slash == std::string::npos
                                   ? currentFolder
                                   : b.pathName.substr(0, slash + 1);
    std::vector<std::string> titles;
    // Follows next from the first line, so titles inside layers are not looked at.
    for (LINENODE* l = b.firstLine; l; l = l->next)
        if (IsTitleLine(l) && l->fileAtom) titles.push_back(LocalAtoms().GetAtomName(l->fileAtom));
    return ProposeHeaderName(folder, exists, titles, b.pathName.empty() || b.IsUntitled());
}

bool PrototypeConfirmSwitches::*PrototypeConfirmSwitches::Slot(int message) {
    switch (message) {
    case kMsgReplaceBlock: return &PrototypeConfirmSwitches::m_replace;
    case kMsgUndoCleared: return &PrototypeConfirmSwitches::m_undo;
    case kMsgReadOnlySources: return &PrototypeConfirmSwitches::m_readOnly;
    default: return nullptr;
    }
}

bool PrototypeConfirmSwitches::IsOn(int message) const {
    const auto on = Slot(message);
    return !on || this->*on;
}

bool PrototypeConfirmSwitches::Confirm(int message, const std::function<ConfirmAnswer(int)>& show) {
    const auto on = Slot(message);
    if (on && !(this->*on)) return true;
    const ConfirmAnswer a = show(message);
    // A No with the box ticked leaves the switch on; turned off, it would answer Yes from then on.
    if (on && a.yes && a.doNotShow) this->*on = false;
    return a.yes;
}

HeaderTarget CheckHeaderTarget(CQuilloDocCore& doc, const std::string& name,
                               const HeaderServices& services) {
    HeaderTarget t;
    const CQuilloBuffer& b = *doc.GetBuffer();
    if (b.IsReadOnly()) {
        t.verdict = HeaderVerdict::close;
        return t;
    }
    if (name.empty()) {
        doc.Messages().ShowMessageBox(kMsgNoFileName, kDetailNoFileName, {}, kMbOk | kMbIconError);
        t.verdict = HeaderVerdict::stay;
        return t;
    }
    const size_t docSlash = b.pathName.find_last_of('/');
    const std::string folder = b.pathName.empty() || docSlash == std::string::npos
                                   ? services.currentFolder
                                   : b.pathName.substr(0, docSlash + 1);
    // In /src/doc.qlw the name inc/p.h becomes /src/inc/p.h, while a name starting with / is taken
    // as it is.
    t.path = name[0] == '/' ? name : folder + name;
    if (b.pathName.size() >= size_t(PATH_MAX) || services.currentFolder.size() >= size_t(PATH_MAX) - 2 ||
        t.path.size() >= size_t(PATH_MAX)) {
        t.verdict = HeaderVerdict::close;
        return t;
    }
    if (IsLayered(doc)) {
        for (LINENODE* l = b.firstLine; l; l = l->next) {
            if (IsReadOnlyLine(l) || !l->fileAtom) continue;
            if (!EqualNoCase(LocalAtoms().GetAtomName(l->fileAtom), t.path)) continue;
            if (!HasLineFlag(l, LF_PROTO_MARK)) {
                doc.Messages().ShowMessageBox(kMsgSrcSameName, kDetailSameAsSource, {},
                                              kMbOk | kMbIconError);
                t.verdict = HeaderVerdict::stay;
                return t;
            }
            if (!services.ask(kMsgReplaceBlock, "")) {
                t.verdict = HeaderVerdict::close;
                return t;
            }
            // Returns before the file test below, so a user who has agreed to replace the layer is
            // not asked about the file as well.
            t.layer = l;
            return t;
        }
    }
    if (services.exists(t.path)) {
        const size_t slash = t.path.find_last_of('/');
        const std::string file = t.path.substr(slash + 1);
        const int q = services.writable(t.path) ? kMsgSrcFileExists : kMsgSrcReadOnlyExists;
        // After a Yes the verdict stays proceed with a null layer, which tells the caller that
        // there is no earlier layer to update.
        if (!services.ask(q, file)) t.verdict = HeaderVerdict::close;
    }
    return t;
}

} // namespace q3v::ide
