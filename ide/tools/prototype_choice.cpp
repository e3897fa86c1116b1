/*
 * Decides by a chain of cases which target the dialog starts with, reading the buffer and its
 * top-level lines but editing none of them. Plain, read-only, untitled and single-source
 * documents, and those with an embedded assembler source, return early. The others are walked
 * layer by layer, and what the walk finds, such as a generated header or a writable source, picks
 * the target. The last lines then narrow the enabled choices.
 */
#include "ide/tools/prototype_choice.h"

#include "ide/editor/atom_table.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/quillo_buffer.h"

namespace q3v::ide {

PrototypeChoiceState InitialPrototypeChoice(CQuilloDocCore& doc, bool singleFile,
                                            bool embedsAssembler) {
    PrototypeChoiceState s;
    const CQuilloBuffer& b = *doc.GetBuffer();
    LINENODE* first = b.firstLine;
    LINENODE* caretLayer = b.caretLine ? GetTopLevelLine(b.caretLine) : first;
    if (!caretLayer) caretLayer = first;
    const bool caretMarked = caretLayer && HasLineFlag(caretLayer, LF_PROTO_MARK);
    const bool writable = !b.IsReadOnly();

    if (!b.IsNativeDocument()) {
        s.target = writable ? PrototypeTarget::fileHead : PrototypeTarget::newWindow;
        s.fileHeadEnabled = writable;
        return s;
    }
    if (!writable) {
        s.target = PrototypeTarget::newWindow;
        return s;
    }
    if (b.pathName.empty() || singleFile) {
        // An empty document has no title to offer, so it takes the file head instead of the layer
        // choices.
        bool allTitles = first != nullptr;
        for (LINENODE* l = first; l; l = l->next)
            if (!IsTitleLine(l)) allTitles = false;
        if (allTitles) {
            s.target = caretMarked ? PrototypeTarget::everyLayer : PrototypeTarget::caretLayer;
            s.everyLayerEnabled = true;
            s.caretLayerEnabled = !caretMarked;
        } else {
            s.target = PrototypeTarget::fileHead;
        }
        s.fileHeadEnabled = true;
        return s;
    }
    if (embedsAssembler) {
        const bool firstWritable = first && !IsReadOnlyLine(first);
        s.target = firstWritable ? PrototypeTarget::fileHead : PrototypeTarget::newWindow;
        s.fileHeadEnabled = firstWritable;
        return s;
    }

    LINENODE* header = nullptr;
    bool fileHead = false;
    for (LINENODE* l = first; l; l = l->next) {
        if (!IsTitleLine(l)) {
            fileHead = true;
            s.target = PrototypeTarget::fileHead;
            s.fileHeadEnabled = true;
            break;
        }
        // The first marked layer becomes the header and is not counted as a source, so a header
        // above read-only sources leaves writableSourceFound false.
        if (!header && HasLineFlag(l, LF_PROTO_MARK)) {
            header = l;
            s.headerName = l->fileAtom ? LocalAtoms().GetAtomName(l->fileAtom) : std::string();
            s.target = PrototypeTarget::header;
        } else if (IsReadOnlyLine(l)) {
            s.readOnlyLayerFound = true;
        } else {
            s.writableSourceFound = true;
        }
    }
    if (header) {
        if (IsReadOnlyLine(header)) {
            s.target = PrototypeTarget::newWindow;
        } else {
            s.target = PrototypeTarget::header;
            s.headerEnabled = true;
        }
        s.everyLayerEnabled = true;
        s.caretLayerEnabled = !caretMarked;
    } else if (!s.writableSourceFound) {
        s.target = PrototypeTarget::header;
        s.headerEnabled = true;
        s.proposeHeaderName = true;
    } else if (!fileHead) {
        // A caret in a read-only layer can't be the target: with a.c read-only and b.c writable,
        // every layer is chosen and the caret choice stays off.
        if (b.caretLine && !IsReadOnlyLine(b.caretLine)) {
            s.target = caretMarked ? PrototypeTarget::everyLayer : PrototypeTarget::caretLayer;
            s.headerEnabled = s.everyLayerEnabled = s.caretLayerEnabled = true;
        } else {
            s.target = PrototypeTarget::everyLayer;
            s.headerEnabled = s.everyLayerEnabled = true;
        }
    }
    // The header case enables every layer without looking at the sources; this takes it back when
    // none of them was found writable.
    s.everyLayerEnabled = s.everyLayerEnabled && s.writableSourceFound;
    // The name field depends on the chosen target too: with plain source layers the header choice
    // is enabled while its name stays off.
    s.headerNameEnabled = s.target == PrototypeTarget::header && s.headerEnabled;
    s.includeEnabled = s.headerNameEnabled && s.writableSourceFound;
    return s;
}

} // namespace q3v::ide
