// The document's editing operations that undo and redo run again: the active view's own
// insertion, deletion, split and join, so that a replay changes the lines exactly as the
// keys did.
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/editor/quillo_view.h"
#include "ide/editor/view_edit_codes.h"

namespace q3v::ide {

int CQuilloDoc::InsertText(const std::string& text) {
    CQuilloView* view = GetActiveDocView();
    CQuilloBuffer* b = GetBuffer();
    if (!view || !b->caretLine) return kMsgNoMemory;
    CQuilloView::EditError err;
    const int col = b->caretColumn;
    if (!view->InsertText(this, b->caretLine, col, text.data(), int(text.size()), true, &err,
                          nullptr))
        return err.id ? err.id : kMsgNoMemory;
    b->SetCaretColumn(col + int(text.size()));
    view->NoteLineChanged(this, b->caretLine);
    return 0;
}

bool CQuilloDoc::DeleteSelection() {
    CQuilloView* view = GetActiveDocView();
    return view && view->DeleteSelection(this, false, false) == 1;
}

bool CQuilloDoc::SplitLineAtCaret() {
    CQuilloView* view = GetActiveDocView();
    return view && view->SplitLineAtCaret(this, kKindNone, false, nullptr) == kEditDone;
}

bool CQuilloDoc::DeleteBeforeCaret() {
    CQuilloView* view = GetActiveDocView();
    return view && view->DeleteBeforeCaret(this, false, false) == kEditDone;
}

} // namespace q3v::ide
