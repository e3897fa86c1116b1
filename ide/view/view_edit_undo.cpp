// The document's editing operations that undo and redo run again: the active view's own
// insertion, deletion, split and join, so that a replay changes the lines exactly as the
// keys did. Every view installs them when it is made.
#include "ide/document/quillo_doc.h"
#include "ide/util/messages.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/editor/edit_codes.h"

namespace q3v::ide {

namespace {

// Holds no state: each operation looks up the document's active view when it is called and reports
// failure if there is none, so one object can serve all documents.
class ViewEditing : public CQuilloDoc::Editing {
  public:
    // Returns 0 for success and a message number for failure, the reverse of the view's
    // InsertText, where 0 means refused. A refusal that names no message is reported as
    // kMsgOutOfMemory, so that it cannot be taken for success.
    int InsertText(CQuilloDoc& doc, const std::string& text) override {
        CQuilloView* view = doc.GetActiveDocView();
        CQuilloBuffer* b = doc.GetBuffer();
        if (!view || !b->caretLine) return kMsgOutOfMemory;
        CQuilloView::EditError err;
        const int col = b->caretColumn;
        if (!view->InsertText(&doc, b->caretLine, col, text.data(), int(text.size()), true, &err,
                              nullptr))
            return err.id ? err.id : kMsgOutOfMemory;
        // The caret is set from the column saved before the insertion, so the result does not
        // depend on where InsertText leaves it: four bytes inserted at column 3 put it at 7.
        b->SetCaretColumn(col + int(text.size()));
        view->NoteLineChanged(&doc, b->caretLine);
        return 0;
    }
    bool DeleteSelection(CQuilloDoc& doc) override {
        CQuilloView* view = doc.GetActiveDocView();
        return view && view->DeleteSelection(&doc, false, false) == 1;
    }
    bool SplitLineAtCaret(CQuilloDoc& doc) override {
        CQuilloView* view = doc.GetActiveDocView();
        return view && view->SplitLineAtCaret(&doc, kKindNone, false, nullptr) == kEditDone;
    }
    int SplitLineAtCaretResult(CQuilloDoc& doc) override {
        CQuilloView* view = doc.GetActiveDocView();
        if (!view) return kEditStopped;
        // The view's codes are narrowed for the caller: three pass unchanged, kEditNoLine becomes
        // 20, and an unexpected code counts as kEditStopped.
        switch (const int r = view->SplitLineAtCaret(&doc, kKindNone, false, nullptr)) {
        case kEditNoLine: return 20; // no line record left: the document is full
        case kEditDone:
        case kEditNoChunk:
        case kEditStopped: return r;
        default: return kEditStopped;
        }
    }
    bool DeleteBeforeCaret(CQuilloDoc& doc) override {
        CQuilloView* view = doc.GetActiveDocView();
        return view && view->DeleteBeforeCaret(&doc, false, false) == kEditDone;
    }
    bool RaiseLineRun(CQuilloDoc& doc, LINENODE* first, LINENODE* last) override {
        CQuilloView* view = doc.GetActiveDocView();
        return view && view->RaiseLevel(first, last);
    }
    bool LowerLineRun(CQuilloDoc& doc, LINENODE* first, LINENODE* last) override {
        CQuilloView* view = doc.GetActiveDocView();
        return view && view->LowerLevel(first, last, 1);
    }
    void RemarkCommentLines(CQuilloDoc& doc, LINENODE* line) override {
        // Passing the line as both ends makes a range of just that line.
        if (CQuilloView* view = doc.GetActiveDocView()) view->RemarkCommentLines(line, line);
    }
};

} // namespace

// view_doc_links.cpp
void InstallViewDocLinks();

void CQuilloView::InstallDocEditing() {
    // The static object is made on the first call and lives until the program ends, so the pointer
    // stored in CQuilloDoc outlives every view. Later calls store the same address again.
    static ViewEditing editing;
    CQuilloDoc::s_pEditing = &editing;
    InstallViewDocLinks();
}

} // namespace q3v::ide
