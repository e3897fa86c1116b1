/*
 * Connects one mark list and the keyword grouping to the editor windows. The list and the dialogs
 * call back through the host methods, which turn a plain document core into its CQuilloDoc, child
 * frame or active view; where that lookup fails, the step is skipped or answered with null or
 * false. While the object lives, the document core reaches its list through a shared static
 * pointer. The destructor only withdraws that pointer, so StoreAtExit has to be called before it.
 */
#include "ide/app/windows/orvex_marks.h"

#include "ide/app/message_box.h"
#include "ide/app/windows/build_services.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/message_dlg.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/key_record.h"
#include "ide/editor/line_functions.h"
#include "ide/view/quillo_view.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/macro/macro_recorder.h"
#include "ide/tools/windows/keyword_group_dlg.h"
#include "ui/core/string_table.h"

#include <QApplication>

#include <algorithm>
#include <vector>
#include <QMdiSubWindow>

namespace q3v::ide::app {

namespace {

// Recording stays off while the environment itself opens a window.
struct NoRecording {
    // The sink that was set is kept and put back when the scope ends, so nested scopes and early
    // returns restore the right one.
    KeyRecordSink* previous = SetKeyRecordSink(nullptr);
    ~NoRecording() { SetKeyRecordSink(previous); }
};

} // namespace

// The store is declared before the list, so it is already built when the list takes it. The list
// is read only after it has been registered as the line watch.
COrvexMarks::COrvexMarks(CEditorWindows& editors, COrvexBuild& build, CSearchEngine& engine)
    : m_editors(editors), m_build(build), m_engine(engine), m_marks(m_store, *this) {
    CQuilloDocCore::s_lineWatch = &m_marks;
    m_marks.ReadFile_MarkJumpList();
}

COrvexMarks::~COrvexMarks() {
    // Clears the pointer only while it still names this list; another list registered since then
    // stays in place.
    if (CQuilloDocCore::s_lineWatch == &m_marks) CQuilloDocCore::s_lineWatch = nullptr;
}

void COrvexMarks::StoreAtExit() {
    // A document still open at the end (the program ended without closing its windows)
    // gives its marks their numbers as its close would.
    std::vector<CQuilloDocCore*> open;
    // Gathers each document once: marks in A, A and B give the list A, B, so the renewal below
    // runs once per document.
    for (int i = 0; i < m_marks.Count(); ++i)
        if (CQuilloDocCore* d = m_marks.At(i)->document)
            if (std::find(open.begin(), open.end(), d) == open.end()) open.push_back(d);
    // The numbers are renewed first, because the next call stores the list and empties it.
    for (CQuilloDocCore* d : open) m_marks.CloseFile_MarkJumpListRenewal(*d);
    m_marks.Record_Clear_MarkJumpList();
}

// Gives null when the core is no CQuilloDoc, has no window or has no active pane, so callers test
// the result before use.
CQuilloView* COrvexMarks::ViewOf(CQuilloDocCore& doc) {
    auto* d = dynamic_cast<CQuilloDoc*>(&doc);
    CChildFrame* child = d ? m_editors.WindowOf(*d) : nullptr;
    QuilloViewWindow* pane = child ? child->ActivePane() : nullptr;
    return pane ? &pane->View() : nullptr;
}

void COrvexMarks::InstallDialogs(QuilloViewWindow& window) {
    CQuilloView::DialogServices& dialogs = window.View().m_dialogServices;
    // The callbacks keep this object and the window by reference, so both must still exist
    // whenever the view calls them.
    dialogs.markJump = [this, &window](CQuilloView& view) {
        macro::CMarkJumpDlg2 dlg(m_marks, *this, view.GetDocPtr(), &window);
        dlg.DoModal();
    };
    dialogs.keywordGroup = [this, &window](CQuilloView&) {
        tools::CKeywordGroupDlg dlg(m_engine, *this, &window);
        dlg.DoModal();
    };
}

void COrvexMarks::RestoreGroupColor() { m_engine.RestoreGroupColor(*this, SourceDocument()); }

bool COrvexMarks::PlayStep(uint16_t keyword, macro::CMacroRecorder& recorder) {
    CQuilloDocCore* doc = SourceDocument();
    switch (keyword) {
    case macro::kKeywordAddMark: {
        std::string name;
        if (!recorder.GetNextStringArg(name)) return false;
        // A mark that is already in the list counts as played, even though adding it reported
        // false.
        return m_marks.Add_MarkJump(doc, name) || m_marks.IndexOf(name) >= 0;
    }
    case macro::kKeywordMarkJump: {
        const int p = int(recorder.GetNextNumberArg());
        MARKJUMPREC* m = m_marks.At(p);
        if (!m) return false;
        // A mark whose line has left its document is unbound here, so the next branch finds it
        // again by file and line number instead of using the old line pointer.
        if (m->IsBound() && !m_marks.IsLineInDocument(*m)) m->document = nullptr, m->line = nullptr;
        if (!m->IsBound()) {
            CQuilloDocCore* opened = OpenFileAtLine(m->file, m->lineNumber);
            if (!opened) return false;
            // The mark is bound to the line where opening left the caret, which need not be the
            // stored number.
            m_marks.Bind(*m, *opened, opened->GetBuffer()->caretLine);
            return true;
        }
        // The window comes to the front first, then the caret goes to column 0 of the marked line.
        ActivateDocument(*m->document);
        return GoToMark(*m->document, m->line, 0);
    }
    case groupkw::grouping:
        if (!doc) return false;
        m_engine.GroupByKeyword(*this, false);
        return true;
    default:
        return false;
    }
}

bool COrvexMarks::IsOutputDocument(CQuilloDocCore& doc) {
    auto* d = dynamic_cast<CQuilloDoc*>(&doc);
    return d && d->outputWindow;
}

CQuilloDocCore* COrvexMarks::OpenFileAtLine(const std::string& path, int line) {
    // Every result but the failure code counts as opened, and the document active afterwards is
    // taken to be the file's.
    if (m_build.OpenFileAtLine(path, line, false) == kOpenFileAtLineFailed) return nullptr;
    return m_editors.ActiveDocument();
}

void COrvexMarks::ActivateDocument(CQuilloDocCore& doc) {
    if (auto* d = dynamic_cast<CQuilloDoc*>(&doc)) {
        m_editors.ActivateDocWindow(*d);
        if (CChildFrame* child = m_editors.WindowOf(*d))
            for (QWidget* w = child; w; w = w->parentWidget())
                if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) {
                    if (sub->isMinimized()) sub->showNormal();
                    break;
                }
    }
}

void COrvexMarks::SetJumpBackPoint(CQuilloDocCore& doc) {
    const CQuilloBuffer& b = *doc.GetBuffer();
    if (CQuilloView* view = ViewOf(doc)) view->SetJumpBackPoint(b.caretLine, b.caretColumn);
}

bool COrvexMarks::GoToMark(CQuilloDocCore& doc, LINENODE* line, int column) {
    auto* d = dynamic_cast<CQuilloDoc*>(&doc);
    return d && d->GoToMark(line, column);
}

// Qt stacks override cursors, so each call with true needs one with false to bring the old cursor
// back.
void COrvexMarks::SetWaitCursor(bool on) {
    if (on) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else QGuiApplication::restoreOverrideCursor();
}

CQuilloDocCore* COrvexMarks::SourceDocument() { return m_editors.ActiveDocument(); }

CQuilloDocCore* COrvexMarks::OpenGroupingWindow() {
    NoRecording quiet;
    CQuilloDoc* before = m_editors.ActiveDocument();
    m_editors.App().OnFileNew();
    CQuilloDoc* doc = m_editors.ActiveDocument();
    // An unchanged active document means that no new window came up, which is reported as null.
    return doc != before ? doc : nullptr;
}

void COrvexMarks::CloseGroupingWindow(CQuilloDocCore& window) {
    if (auto* d = dynamic_cast<CQuilloDoc*>(&window)) m_editors.CloseDocumentWindow(*d, false, true);
}

void COrvexMarks::SetWindowTitle(CQuilloDocCore& window, const std::string& title) {
    // The title stands as given; retitling keeps it.
    if (auto* d = dynamic_cast<CQuilloDoc*>(&window)) {
        d->freeTitle = true;
        d->UpdateTitle(title, 11);
    }
}

int COrvexMarks::AskDelete(bool* dontAskAgain) {
    CMessageDlg dlg(QApplication::activeWindow());
    dlg.m_nKind = 1;
    dlg.m_strText = std::string(ui::LoadString(kMsgGroupAskDelete).value_or(""));
    dlg.m_bShowCheckBox = true;
    const int code = dlg.DoModal();
    *dontAskAgain = dlg.m_nCheckState != 0;
    return code;
}

void COrvexMarks::ShowMessage(int id) { ShowMessageBoxById(id); }

// 2: another program holds the file.
bool COrvexMarks::CheckInUse(CQuilloDocCore& doc) { return doc.CheckDocFileInUse() != 2; }

bool COrvexMarks::DeleteLine(CQuilloDocCore& doc, LINENODE* line) {
    CQuilloView* view = ViewOf(doc);
    auto* d = dynamic_cast<CQuilloDoc*>(&doc);
    if (!view || !d) return false;
    // The range starts and ends at the same line, so just that line is selected for the deletion.
    // The selection mode is dropped and the visible lines are counted again only after the line is
    // gone.
    doc.SelectLineRange(line, line, kSelLinesEndMoves);
    view->DeleteLineRange(d, true, nullptr);
    doc.GetBuffer()->SetSelectionMode(kSelNone);
    doc.CountVisibleLines();
    doc.NoteLineChanged(nullptr);
    return true;
}

void COrvexMarks::GroupInserted(CQuilloDocCore& doc, LINENODE* title) {
    auto* d = dynamic_cast<CQuilloDoc*>(&doc);
    if (!d) return;
    if (CQuilloView* view = ViewOf(doc)) view->SetScrollTop(title, 1);
    m_editors.LockDocFile(*d);
    d->UpdateCaretPos(10);
    d->UpdateTitle();
    d->UpdateAllViews();
}

void COrvexMarks::Redraw(CQuilloDocCore& doc) {
    if (CQuilloView* view = ViewOf(doc)) {
        view->UpdateVScrollBar();
        if (view->GetWindow()) view->GetWindow()->Invalidate();
    }
    doc.UpdateAllViews();
}

} // namespace q3v::ide::app
