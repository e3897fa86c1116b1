// The view's commands on its selected embedded item: cut (with the clipboard copy), delete,
// and activation through Insert New Object; Delete without an item deletes the selection.
#include "ide/document/quillo_doc.h"
#include "ide/util/messages.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/picture_item.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/undo_record.h"
#include "ide/editor/edit_codes.h"

namespace q3v::ide {

namespace {

// Commands acting on m_pSelection, the item selected in this view, or on the lines when there is
// none. Cut is the clipboard copy followed by the removal that Delete uses, so both leave the same
// document state and the same undo record. Insert New Object either activates the selected item or
// has a picture chosen, turned into an item and handed to InsertObjectLine.
inline constexpr int kDetailCutCopyFailed = 1641;
inline constexpr int kMsgObjectNotCreated = 2149; // F0211
inline constexpr int kDetailObjectNotCreated = 3420;

} // namespace

// The item is not destroyed here: it is detached and keeps its m_pLine, while the line loses its
// object flag but stays in the document. The undo record names just that line.
void CQuilloView::RemoveSelectedObject(CQuilloDoc* doc) {
    CQuilloCntrItem* item = m_pSelection;
    if (!item) return;
    item->m_bAttached = false;
    m_pSelection = nullptr;
    LINENODE* line = item->m_pLine;
    if (!line) return;
    RemoveLineFlags(line, LF_OBJECT);
    doc->UpdateAllViews(nullptr, kHintFromRowAboveDown, line);
    ShowEditCaret(doc);
    NoteLineChanged(doc, line);
    doc->UpdateCaretPos(kCaretPlaceOnly);
    if (doc->IsRecordingOff()) return;
    UNDOREC r;
    doc->InitUndoRecord(r);
    r.kind = kUndoCutObject;
    r.line = line;
    doc->AddUndoRecord(r);
}

bool CQuilloView::CutSelectedObject(CQuilloDoc* doc) {
    // The copy comes first, so a failure returns with item, line and undo list untouched. The
    // caller must make sure that an item is selected.
    if (!m_pSelection->CopyToClipboard()) {
        doc->Messages().ShowMessageBox(kMsgCopyFailed, kDetailCutCopyFailed, {}, 0);
        return false;
    }
    RemoveSelectedObject(doc);
    return true;
}

void CQuilloView::OnEditDelete() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines()) return;
    if (m_pSelection) {
        RemoveSelectedObject(doc);
        return;
    }
    DeleteSelection(doc, false, true);
}

void CQuilloView::OnUpdateEditDelete(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    cmd.Enable(doc && doc->HasLines() && !doc->GetBuffer()->IsReadOnly() &&
               CheckSelectionReadOnly(doc) != 1 && !m_env.IsDebuggerLocked());
}

void CQuilloView::OnInsertObject() {
    // A selected item is activated in place of a new one; a static one cannot be.
    if (m_pSelection) {
        if (!m_pSelection->IsStatic()) m_pSelection->DoPrimaryVerb(*this);
        return;
    }
    OnInsertPictureFile();
}

void CQuilloView::OnUpdateInsertObject(ui::CmdUI& cmd) {
    CQuilloDoc* doc = GetDocPtr();
    // A selected item is enough by itself, since the command then inserts nothing.
    cmd.Enable(m_pSelection || (IsEditable(doc) && GetSelectionKind(doc) != 1));
}

void CQuilloView::OnInsertPictureFile() {
    CQuilloDoc* doc = GetDocPtr();
    if (!doc || !doc->HasLines() || doc->GetBuffer()->IsReadOnly()) return;
    std::string png;
    if (!m_env.ChoosePictureFile(*this, png)) return;
    WaitCursor wait(m_env);
    CPictureItem* item = doc->CreatePictureItem(std::move(png));
    if (!item) {
        doc->Messages().ShowMessageBox(kMsgObjectNotCreated, kDetailObjectNotCreated, {}, 0);
        return;
    }
    // On failure InsertObjectLine removes the item from the document itself, so there is nothing
    // to clean up here.
    InsertObjectLine(doc, item);
}

} // namespace q3v::ide
