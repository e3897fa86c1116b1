/*
 * Keeps the open editor documents, each in a list entry that ties it to its child window and to
 * the adapter through which the application object fills it. Opening runs from
 * CreateEditorDocument, which builds entry, frame and adapter, to the application's read; a failed
 * read closes and discards the window again. Closing starts from the window's destruction: Forget
 * unregisters the document at once and frees it later from the event queue. In between, an entry
 * exists without a window, so WindowOf can answer null for a known document. The remaining methods
 * turn requests of the application and the documents into dialogs, progress, titles, icons and
 * fonts.
 */
#include "ide/app/windows/editor_windows.h"

#include "ide/editor/line_functions.h"
#include "ide/document/doc_messages.h"

#include "ide/app/messages.h"
#include "ide/app/shell_helpers.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_window_services.h"
#include "ide/app/windows/editor_file_dialog_calls.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/output_window.h"
#include "ide/app/windows/message_dlg.h"
#include "ide/app/windows/view_open_adapter.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/document/auto_layer.h"
#include "ide/document/quillo_doc.h"
#include "ide/util/file_util.h"
#include "ui/core/string_table.h"
#include "ui/qt/resources.h"

#include <QApplication>
#include <QProgressBar>

// The frame icons and the embedded help pages live in this static library: their resources are
// registered by hand, once, outside any namespace as the registration function is declared there.
static void InitAppWindowsResources() {
    // The initializer of a function-local static runs once per process, so further CEditorWindows
    // objects do not register the resources again.
    static const bool done = [] {
        Q_INIT_RESOURCE(app_windows);
        Q_INIT_RESOURCE(orvex_help);
        return true;
    }();
    (void)done;
}

namespace q3v::ide::app {

namespace {

// The common message dialog's kind of an information question with Yes and No and the box
// "次回起動時までこのﾒｯｾｰｼﾞを表示しない".
constexpr int kMessageDlgKindLayering = 8;

// The status bar's progress bar as the readers step it.
class StatusProgress : public ProgressBar {
public:
    explicit StatusProgress(QProgressBar* bar) : bar_(bar) {}
    // Steps past the maximum are dropped, so a reader may step more often than the bar has room
    // for.
    void StepIt() override {
        if (bar_ && bar_->value() < bar_->maximum()) bar_->setValue(bar_->value() + 1);
    }

private:
    // The status bar's widget is only watched: once Qt destroys it the pointer turns null and
    // StepIt does nothing.
    QPointer<QProgressBar> bar_;
};

} // namespace

// One open document. The entry owns the document and the open adapter, while the child window is
// only watched and turns null when Qt destroys it. Entries are held by unique_ptr, so a reference
// to one stays valid while the list grows.
struct CEditorWindows::Window {
    std::unique_ptr<CQuilloDoc> doc;
    QPointer<CChildFrame> child;
    std::unique_ptr<OpenView> view;
};

// Members are built in the order the class declares them, not as listed here: messages_ and
// settings_ must come before app_, and app_ before viewEnv_, since each is handed on to the later
// ones.
CEditorWindows::CEditorWindows(CMainFrame& frame)
    : frame_(frame), app_(messages_, settings_, *this),
      viewEnv_(settings_, app_, frame_, [this](const CQuilloView& v) -> CChildFrame* {
          const CQuilloDoc* doc = v.GetDocPtr();
          return doc ? WindowOf(*doc) : nullptr;
      }) {
    viewEnv_.sourceControl = &sourceControl;
    viewEnv_.linkedLinesReplaced = [this] { RefreshProjectView(); };
    RegisterDocumentStrings();
    // With "OutputWnd" on the output window keeps its place by the frame's edge.
    frame_.keepsPlaceOnArrange = [this](const ui::MdiChildWnd& child) {
        const CQuilloDoc* out = app_.m_outputDocument;
        return app_.m_set.OutputWnd != 0 && out && WindowOf(*out) == &child;
    };
    // Has to exist before the first document is created, because CreateEditorDocument hands it to
    // every child frame as its host.
    services_ = std::make_unique<CEditorWindowServices>(*this, frame_, messages_, settings_);
    app_.SetFileCommandHost(this);
    InitAppWindowsResources();
}

// The windows (and the views in them) go before their documents.
CEditorWindows::~CEditorWindows() {
    // The callback captures this object, so it is taken from the frame before anything here is
    // torn down.
    frame_.keepsPlaceOnArrange = nullptr;
    for (auto& w : windows_) {
        if (!w->child) continue;
        // Without the disconnect, each delete would run Forget, which posts a call that uses this
        // object after it is gone. The connection has no receiver object, so nothing else would
        // end it.
        QObject::disconnect(w->child, &QObject::destroyed, nullptr, nullptr);
        delete w->child.data();
    }
}

// Compares addresses only. A closed document is still found here until its queued removal has run.
CEditorWindows::Window* CEditorWindows::Find(const CQuilloDoc& doc) const {
    for (const auto& w : windows_)
        if (w->doc.get() == &doc) return w.get();
    return nullptr;
}

CChildFrame* CEditorWindows::WindowOf(const CQuilloDoc& doc) const {
    Window* w = Find(doc);
    return w ? w->child.data() : nullptr;
}

// Builds the list entry first, then the frame, and the adapter last, since it needs the frame's
// pane. A null answer means the frame came up without a first pane and has been discarded again.
CQuilloDoc* CEditorWindows::CreateEditorDocument() {
    auto w = std::make_unique<Window>();
    w->doc = std::make_unique<CQuilloDoc>(messages_, settings_, *this);
    CQuilloDoc& doc = *w->doc;
    Window& entry = *w;
    windows_.push_back(std::move(w));
    auto* child = new CChildFrame(doc, viewEnv_, viewEnv_.QtFonts(), services_.get());
    entry.child = child;
    frame_.AddChild(child);
    child->ActivateFrame();
    // Connected before the pane is checked, so a window discarded on the failure path also leaves
    // the list through Forget. The captured reference stays good because the entry is erased only
    // after Forget has run.
    QObject::connect(child, &QObject::destroyed, [this, &doc] { Forget(doc); });
    QuilloViewWindow* pane = child->Pane(0);
    if (!pane) {
        CloseDocumentWindow(doc, false, true);
        DiscardDocument(doc);
        return nullptr;
    }
    entry.view = std::make_unique<ViewOpenAdapter>(*pane);
    SetFrameIcon(doc, kEditorWindowIcon);
    return &doc;
}

CQuilloDoc* CEditorWindows::OpenFileInNewWindow(const std::string& path, bool readOnly,
                                                CQuilloDoc* linked) {
    // Set before the window is made, as OpeningPath is how the frame under construction can learn
    // its file; both ways out clear it.
    viewEnv_.openingPath = path;
    CQuilloDoc* doc = CreateEditorDocument();
    if (!doc) {
        viewEnv_.openingPath.clear();
        return nullptr;
    }
    // The link is in place before the read begins. The copy takes its number from the first
    // document's copy count as it stands now.
    if (linked) {
        CQuilloBuffer& b = *doc->GetBuffer();
        b.primaryDoc = linked;
        b.copyNumber = linked->GetBuffer()->copyCount;
    }
    // No file check runs on a half-read document.
    viewEnv_.EnableFileCheck(false);
    const bool ok =
        app_.OpenEditorFile(*doc, *Find(*doc)->view, path, 1, false, readOnly, true, 0);
    viewEnv_.EnableFileCheck(true);
    viewEnv_.openingPath.clear();
    if (ok) {
        if (readOnly) doc->GetBuffer()->SetReadOnly(false);
        return doc;
    }
    // Closes without asking to save, then removes the window. Only after that is null returned, so
    // the caller never sees the half-opened document.
    CloseDocumentWindow(*doc, false, true);
    DiscardDocument(*doc);
    return nullptr;
}

// Stops at the first document in the list with that path, so of several copies only one moves its
// caret. A file that is not open is left alone.
void CEditorWindows::ShowFileLine(const std::string& path, int line) {
    for (CQuilloDoc* doc : app_.m_docList) {
        if (!CFileUtil::IsSamePath(doc->GetBuffer()->pathName, path)) continue;
        ShowDocumentLine(*doc, line, 0);
        return;
    }
}

// The line by its number among all lines (a layer closed over it opens), the last one when
// the document is shorter; the caret goes to the column and is drawn there.
void CEditorWindows::ShowDocumentLine(CQuilloDoc& doc, int line, int column) {
    LINENODE* l = doc.GetBuffer()->firstLine;
    for (int n = 1; n < line && l; ++n) {
        LINENODE* next = GetNextLine(l, true);
        if (!next) break;
        l = next;
    }
    if (!l) return;
    doc.GetBuffer()->SetCaretColumn(column);
    doc.ShowLine(l);
}

// The active window may be one that is no editor window, which gives null. The test of the child
// pointer matters when no window is active: an entry waiting for removal has a null child too and
// would otherwise match.
CQuilloDoc* CEditorWindows::ActiveDocument() const {
    ui::MdiChildWnd* active = frame_.MDIGetActive();
    for (const auto& w : windows_)
        if (w->child && w->child.data() == active) return w->doc.get();
    return nullptr;
}

void CEditorWindows::BringMainWindowToFront() {
    frame_.raise();
    frame_.activateWindow();
}

int CEditorWindows::AskOpenFiles(OpenChoice& choice) {
    return RunOpenDialog(&frame_, settings_, registry_, choice);
}

bool CEditorWindows::AskInsertFiles(int& filterIndex,
                                    CQuilloView::DialogServices::InsertFileChoice& out) {
    std::string filter;
    app_.BuildFileFilter(filter);
    OpenChoice choice;
    // On cancel `out` keeps what the caller put there.
    if (RunInsertFileDialog(&frame_, settings_, registry_, filter, filterIndex, choice) != kIdOk)
        return false;
    out.paths = choice.paths;
    out.encodingPosition = choice.codePosition;
    out.layered = choice.layered;
    return true;
}

int CEditorWindows::AskSaveAs(SaveAsChoice& choice) {
    // A name without a folder (a new document's) is proposed in the current project's folder.
    const std::string folder = projectFolder ? projectFolder() : std::string();
    // The slash decides: a choice that already has a folder is offered unchanged, even when a
    // project is open.
    if (!folder.empty() && choice.path.find('/') == std::string::npos)
        choice.path = CFileUtil::AppendPath(folder, choice.path);
    return RunSaveAsDialog(&frame_, settings_, registry_, choice);
}

void CEditorWindows::FileSave() {
    if (CQuilloDoc* doc = ActiveDocument()) doc->OnFileSave();
}

void CEditorWindows::FileSaveAs() {
    if (CQuilloDoc* doc = ActiveDocument()) doc->OnFileSaveAs();
}

// The window's close asks what the document needs and closes its read-only copies.
void CEditorWindows::FileClose() {
    CQuilloDoc* doc = ActiveDocument();
    if (CChildFrame* child = doc ? WindowOf(*doc) : nullptr) child->MDIDestroy();
}

DocumentCloseHost& CEditorWindows::CloseServices() {
    return *services_;
}

void CEditorWindows::OpenCommandLineFiles(const QStringList& paths) {
    // The result is ignored, so a file that cannot be read does not keep the later ones from
    // opening.
    for (const QString& p : paths) OpenFileInNewWindow(CFileUtil::ResolvePath(p.toStdString()));
}

// The child window went (closed by the user or by a discard): the document leaves the list
// at once; the document itself goes once the window's destruction is over.
void CEditorWindows::Forget(const CQuilloDoc& doc) {
    // Unregistering comes first, so the loop below over the application's list looks at the
    // remaining documents only.
    app_.UnregisterDocument(const_cast<CQuilloDoc&>(doc));
    if (sourceControl.forget) sourceControl.forget(const_cast<CQuilloDoc&>(doc));
    // A copy whose document went by another way than File > Close keeps no link to it.
    for (CQuilloDoc* d : app_.m_docList)
        if (d->GetBuffer()->primaryDoc == &doc) d->GetBuffer()->primaryDoc = nullptr;
    // The captured address serves only as a key for the comparison and is not dereferenced;
    // erasing the entry is what deletes the document.
    QMetaObject::invokeMethod(
        qApp,
        [this, d = &doc] {
            std::erase_if(windows_, [d](const auto& w) { return w->doc.get() == d; });
        },
        Qt::QueuedConnection);
}

void CEditorWindows::AddRecentName(int count, const std::string& path) {
    // The full qualification reaches the free function; an unqualified name would find the members
    // of this class instead.
    q3v::ide::app::AddRecentName(count, path, &app_.m_recentFiles);
}

void CEditorWindows::AddRecentName(const std::string& path) {
    // With "RecentFile" on and "RecentFileLine" 9 the count is 10; with "RecentFile" off it is 0,
    // whatever the line setting says.
    const int count = settings_.GetInt("Quillo_Env", "RecentFile", 0)
                          ? settings_.GetInt("Quillo_Env", "RecentFileLine", 0) + 1
                          : 0;
    AddRecentName(count, path);
    if (onRecentChanged) onRecentChanged();
}

void CEditorWindows::UpdateRecentFileTable() {
    app_.UpdateRecentFileTable(NewWindowState{});
    if (onRecentChanged) onRecentChanged();
}

bool CEditorWindows::IsOverwriteMode() { return frame_.IsOverwriteMode(); }

// Without an active editor document all facts stay false. The output window counts as an editor
// view too and is told apart by the third fact alone.
int CEditorWindows::GetActiveViewKind() {
    CQuilloDoc* active = ActiveDocument();
    ActiveViewFacts facts;
    facts.hasView = facts.editorView = active != nullptr;
    facts.outputWindow = active && IsOutputWindow(active);
    return app::GetActiveViewKind(facts);
}

// On a miss `line` and `column` keep the caller's values.
bool CEditorWindows::FindRecentRecord(const std::string& path, int& line, int& column) {
    const RecentFileState* state = app_.m_recentFileStates.Find(path);
    if (!state) return false;
    line = static_cast<int>(state->caretLine);
    column = static_cast<int>(state->caretColumn);
    return true;
}

void CEditorWindows::BeginWaitCursor() {
    // Qt stacks override cursors, so each call needs its own EndWaitCursor, on failure paths as
    // well.
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CEditorWindows::EndWaitCursor() {
    QApplication::restoreOverrideCursor();
}

ProgressBar* CEditorWindows::CreateProgress() {
    QProgressBar* bar = frame_.m_wndStatusBar().ShowProgress();
    if (!bar) return nullptr;
    bar->setRange(0, 100);
    bar->setValue(0);
    // The caller gets a borrowed pointer. There is one progress object at a time, and creating
    // another destroys the one before it.
    progress_ = std::make_unique<StatusProgress>(bar);
    return progress_.get();
}

void CEditorWindows::DestroyProgress(ProgressBar* bar) {
    // A pointer that is not the current progress object leaves the status bar as it is.
    if (bar != progress_.get()) return;
    frame_.m_wndStatusBar().HideProgress();
    frame_.ShowHelpPrompt(); // the bar emptied the message pane
    progress_.reset();
}

OpenView* CEditorWindows::GetActiveDocView(CQuilloDoc& doc) {
    Window* w = Find(doc);
    return w ? w->view.get() : nullptr;
}

void CEditorWindows::ActivateDocWindow(CQuilloDoc& doc) {
    if (ui::MdiChildWnd* c = WindowOf(doc)) c->MDIActivate();
}

int CEditorWindows::CloseDocumentWindow(CQuilloDoc& doc, bool askSave, bool noMissingFileQuestion) {
    return doc.CloseDocumentWindow(askSave, noMissingFileQuestion);
}

// The document's close already ran: the window goes without running it again.
void CEditorWindows::DiscardDocument(CQuilloDoc& doc) {
    if (CChildFrame* c = WindowOf(doc)) {
        // The host is detached first because the frame asks it for the services of a close; with
        // it still set, the close would run a second time.
        c->SetHost(nullptr);
        c->MDIDestroy();
    }
}

void CEditorWindows::UpdateTitleText(CQuilloDoc& doc, const std::string& path) {
    const CQuilloBuffer& b = *doc.GetBuffer();
    // An untitled buffer numbered 3 shows "Untitled3" while the path is empty; as soon as a path
    // is given, that path is the title.
    doc.UpdateTitle(b.IsUntitled() && path.empty() ? "Untitled" + std::to_string(b.untitledNumber)
                                                   : path,
                    11);
}

void CEditorWindows::TitleChanged(CQuilloDoc& doc) {
    if (ui::MdiChildWnd* c = WindowOf(doc)) c->setWindowTitle(QString::fromStdString(doc.GetTitle()));
    // A save under another encoding or line end shows them at once in the status bar.
    if (&doc == ActiveDocument()) {
        frame_.SetEncodingPane(&doc);
        frame_.SetLineEndPane(&doc);
    }
}

void CEditorWindows::ForgetOutputWindow(const CQuilloDoc* doc) {
    // Checked before the application forgets the window, since the comparison relies on its
    // m_outputDocument.
    if (!doc || doc != app_.m_outputDocument) return;
    app_.ForgetOutputWindow(doc);
    SetFrameIcon(*doc, kEditorWindowIcon);
}

void CEditorWindows::SetFrameIcon(const CQuilloDoc& doc, int iconId) {
    QPointer<CChildFrame> child = WindowOf(doc);
    if (!child) return;
    // Using the child as context makes Qt drop the posted call if the window is destroyed before
    // it runs.
    QMetaObject::invokeMethod(
        child.data(),
        [child, iconId] {
            if (child) child->setWindowIcon(ui::Resources::IconSet(iconId));
        },
        Qt::QueuedConnection);
}

bool CEditorWindows::DisplayFullPath() { return app_.m_set.DispFull != 0; }

void CEditorWindows::LockDocFile(CQuilloDoc& doc) { doc.LockDocFile(); }

bool CEditorWindows::AutoLayerLines(CQuilloDoc& doc, ProgressBar* bar, bool closeNewLayers) {
    return AutoLayerByStoredRules(doc, bar, closeNewLayers, false);
}

LayerAnswer CEditorWindows::AskLayering() {
    CMessageDlg dlg(&frame_);
    // A Yes/No question with the box "not again until the next start": the message's own
    // number is no kind of the dialog, which would show it without text or buttons.
    dlg.m_nKind = kMessageDlgKindLayering;
    dlg.m_strText = std::string(ui::LoadString(kMsgAutoLayer).value_or(""));
    dlg.m_bShowCheckBox = true;
    const int code = dlg.DoModal();
    // The check box is reported whichever button ended the dialog.
    return {code, dlg.m_nCheckState != 0};
}

NativeViewSettings CEditorWindows::GetNativeViewSettings(CQuilloDoc& doc) {
    NativeViewSettings s;
    CQuilloView* view = doc.GetActiveDocView();
    // Without an active view the caller gets a default-made settings object.
    if (!view) return s;
    s.screenFace = view->GetFontName();
    s.screenSize = view->GetFontSize();
    s.printFace = view->GetPrintFontName();
    s.printSize = view->GetPrintFontSize();
    s.headerFace = view->GetHeaderFontName();
    s.headerSize = view->GetHeaderFontSize();
    s.footerFace = view->GetFooterFontName();
    s.footerSize = view->GetFooterFontSize();
    s.printHeaderFooter = view->m_bPrintHeaderFooter;
    s.wrapPrinting = view->m_bPrintWrap;
    return s;
}

void CEditorWindows::ApplyNativeViewSettings(CQuilloDoc& doc, const NativeViewSettings& s) {
    CQuilloView* view = doc.GetActiveDocView();
    if (!view) return;
    // A file without a face keeps the view's own fonts.
    if (!s.screenFace.empty() && s.screenSize > 0) {
        view->SetFontName(s.screenFace);
        view->SetFontSize(s.screenSize);
        view->CreateEditorFonts(s.screenFace, s.screenSize);
    }
    if (!s.printFace.empty()) {
        view->SetPrintFontName(s.printFace);
        view->SetPrintFontSize(s.printSize);
    }
    if (!s.headerFace.empty()) {
        view->SetHeaderFontName(s.headerFace);
        view->SetHeaderFontSize(s.headerSize);
    }
    if (!s.footerFace.empty()) {
        view->SetFooterFontName(s.footerFace);
        view->SetFooterFontSize(s.footerSize);
    }
    // Both print switches are taken over even when no face is given.
    view->m_bPrintHeaderFooter = s.printHeaderFooter;
    view->m_bPrintWrap = s.wrapPrinting;
}

int CEditorWindows::AskNewerMemberSource(const std::string& fileName, bool& applyToAll) {
    CMessageDlg dlg(&frame_);
    dlg.m_nKind = 4;
    dlg.m_strText = FormatMessage(kMsgMemberNewer, {fileName});
    dlg.m_bShowCheckBox = true;
    const int code = dlg.DoModal();
    applyToAll = dlg.m_nCheckState != 0;
    return code;
}

} // namespace q3v::ide::app

namespace q3v::ide::app {

// The group flag is the one the commands on all documents set through SetGroupOperation of the
// services.
bool CEditorWindows::SuppressProjectRefresh() {
    return frame_.NoProjectRefresh() || services_->GroupOperation();
}

void CEditorWindows::RebuildCompletionCandidates() {
    if (!services_->GroupOperation()) BuildCandidates();
}

// Keeps the view environment's switch and the application's m_changeCheck in step. The former
// state is read before the change, so a caller can put it back afterwards.
bool CEditorWindows::SetDiskCheck(bool on) {
    const bool was = viewEnv_.IsFileCheckEnabled();
    viewEnv_.EnableFileCheck(on);
    app_.m_changeCheck = on ? 1 : 0;
    return was;
}

bool CEditorWindows::AutoLayerInsertedLines(CQuilloDoc& doc) {
    // Runs the same stored rules as AutoLayerLines, but without a progress bar and with the last
    // argument on.
    return AutoLayerByStoredRules(doc, nullptr, false, true);
}

} // namespace q3v::ide::app
