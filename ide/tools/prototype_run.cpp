/*
 * Carries out the dialog's choice: it asks the needed questions, finds or creates the heading line
 * for the target, and has WritePrototypeBlock fill in the prototypes below it. Questions come
 * before the edits they concern, so a No at the first one leaves the document as it was. Undo is
 * cleared only after a successful write. The result tells whether a block was written.
 */
#include "ide/tools/prototype_run.h"

#include "ide/editor/atom_table.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"

namespace q3v::ide {

namespace {

// Without a confirm callback each question counts as answered with Yes.
bool Ask(const PrototypeRunServices& s, int message) { return !s.confirm || s.confirm(message); }

// A new top-level line with `text` and the generated mark at the document's head.
LINENODE* NewHeadLine(CQuilloDocCore& doc, const std::string& text) {
    CQuilloBuffer* b = doc.GetBuffer();
    LINENODE* l = doc.AllocLine();
    if (!l) {
        doc.Messages().ShowMessageBox(kMsgFileTooLarge, kDetailFirstNewLine, {}, kMbOk | kMbIconError);
        return nullptr;
    }
    doc.SetLineString(l, 0, text);
    l->level = 1;
    // InsertLineBlock takes no position, so the caret is moved to the first line beforehand to get
    // the new line to the head.
    b->SetCaretLine(b->firstLine, true);
    if (!doc.InsertLineBlock(l)) return nullptr;
    AddLineFlags(l, LF_PROTO_MARK);
    MarkLineModified(l);
    b->SetModified();
    return l;
}

LINENODE* TopLevelAt(CQuilloDocCore& doc, LINENODE* line) {
    LINENODE* l = line ? line : doc.GetBuffer()->firstLine;
    for (int n = 0; l && l->level > 1 && n < kMaxWalk; ++n) l = GetParentLine(l);
    return l;
}

// The block of one source layer: its earlier block (asked once per run), else a new one.
bool WriteLayer(CQuilloDocCore& doc, LINENODE* title, const CandidateSet& set,
                const PrototypeRunServices& s, bool& asked, bool& stop) {
    int start = 0, end = 0;
    if (!GetLayerPrototypeRange(doc, title, set.lines, &start, &end)) return false;
    LINENODE* block = FindPrototypeBlock(title, true);
    // asked and stop belong to the caller and last for the whole run, so one Yes covers the blocks
    // of all later layers. A No ends the run, but layers already written before it keep their new
    // blocks.
    if (block && !asked) {
        asked = true;
        if (!Ask(s, kMsgReplaceBlock)) {
            stop = true;
            return false;
        }
    }
    // An earlier block is rewritten below its heading; else a new one goes under the title.
    const bool ok = block ? WritePrototypeBlock(doc, block, set, start, end, false)
                          : WritePrototypeBlock(doc, title, set, start, end, true);
    if (ok) doc.ClearUndo();
    return ok;
}

} // namespace

bool RunPrototypeGeneration(CQuilloDocCore& doc, const PrototypeRunRequest& r, const CandidateSet& set,
                            const PrototypeRunServices& s) {
    const int count = int(set.prototypes.size());
    // An empty set ends here, before a question is asked or an old block is touched.
    if (count == 0) return false;
    CQuilloBuffer* b = doc.GetBuffer();
    const bool layered = b->IsNativeDocument();
    switch (r.target) {
    case PrototypeTarget::newWindow: {
        CQuilloDocCore* nd = s.newDocument ? s.newDocument() : nullptr;
        if (!nd || !nd->GetBuffer()->firstLine) return false;
        LINENODE* first = nd->GetBuffer()->firstLine;
        // Writing with false keeps the heading line's own text, so text and mark have to be set
        // first. The source document isn't changed, which is why no undo question is asked.
        nd->SetLineString(first, 0, kPrototypeHeading);
        MarkLineModified(first);
        AddLineFlags(first, LF_PROTO_MARK);
        return WritePrototypeBlock(*nd, first, set, 0, count, false);
    }
    case PrototypeTarget::header: {
        if (!Ask(s, kMsgUndoCleared)) return false;
        LINENODE* layer = r.headerLayer;
        if (!layer && !(layer = NewHeadLine(doc, HeaderLayerTitle(r.headerPath)))) return false;
        // A reused layer may stand for another path, so its file and title are both set anew; a
        // null headerLayer means one was just created above.
        layer->fileAtom = LocalAtoms().AddAtom(r.headerPath);
        AddLineFlags(layer, LF_PROTO_MARK);
        doc.SetLineString(layer, 0, HeaderLayerTitle(r.headerPath));
        MarkLineModified(layer);
        b->SetModified();
        if (!WritePrototypeBlock(doc, layer, set, 0, count, false)) return false;
        b->SetCaretLine(layer, true);
        if (r.includeLines) InsertIncludeLines(doc, r.headerPath);
        doc.ClearUndo();
        return true;
    }
    case PrototypeTarget::everyLayer: {
        if (!Ask(s, kMsgUndoCleared)) return false;
        if (r.readOnlyLayerFound && !Ask(s, kMsgReadOnlySources)) return false;
        bool any = false, asked = false, stop = false;
        for (LINENODE* t = b->firstLine; t && !stop; t = t->next) {
            if (t->level != 1 || HasLineFlag(t, LF_PROTO_MARK)) continue;
            // WriteLayer stands on the left of || on purpose: with any first, the layers after the
            // first success would be skipped.
            any = WriteLayer(doc, t, set, s, asked, stop) || any;
        }
        return any;
    }
    case PrototypeTarget::caretLayer: {
        if (!Ask(s, kMsgUndoCleared)) return false;
        bool asked = false, stop = false;
        return WriteLayer(doc, TopLevelAt(doc, b->caretLine), set, s, asked, stop);
    }
    case PrototypeTarget::fileHead: {
        if (!Ask(s, kMsgUndoCleared)) return false;
        LINENODE* block = nullptr;
        for (LINENODE* t = b->firstLine; t && !block; t = t->next)
            if (HasLineFlag(t, LF_PROTO_MARK)) block = t;
        bool ok = false;
        // An earlier block is found by its mark on a top-level line, and replacing it needs a
        // second Yes. Without one, a plain document gets the block below its first line.
        if (block) {
            if (!Ask(s, kMsgReplaceBlock)) return false;
            ok = WritePrototypeBlock(doc, block, set, 0, count, false);
        } else if (!layered) {
            ok = WritePrototypeBlock(doc, b->firstLine, set, 0, count, true);
        } else {
            // In a layered document the heading becomes a top-level line of its own, so the
            // prototypes don't end up inside the first source layer.
            LINENODE* head = NewHeadLine(doc, kPrototypeHeading);
            ok = head && WritePrototypeBlock(doc, head, set, 0, count, false);
        }
        if (ok) {
            doc.ClearUndo();
            b->SetCaretLine(b->firstLine, true);
        }
        return ok;
    }
    }
    return false;
}

} // namespace q3v::ide
