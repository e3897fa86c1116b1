/*
 * Joins the search and replace across files and the file compare to the open editor windows. The
 * object hands itself as host to the dialogs, the replace session and the compare engine, which
 * call back to find, open, save, place and close documents. The searches from the dialog, from a
 * project and from a played keyword meet in SearchAndShow, which puts the hits into a new untitled
 * document; the replace instead refills one history document. Engine texts are CP932 and are
 * turned into UTF-8 for display. Documents that may be closed in the meantime are held by id and
 * looked up again at each use.
 */
#include "ide/app/windows/frame_global_tools.h"
#include "ide/util/messages.h"

#include "ide/app/message_box.h"
#include "ide/app/quillo_app.h"
#include "ide/app/shell_helpers.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/editor_window_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_search.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/message_dlg.h"
#include "ui/core/string_table.h"
#include "ide/document/quillo_doc.h"
#include "ide/util/file_util.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/view/windows/quillo_view_window.h"
#include "ide/project/workspace.h"
#include "ide/tools/windows/file_compare_dlg.h"
#include "ide/util/registry_keys.h"
#include "platform/codepage.h"
#include "platform/registry.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/prompt.h"

#include <QApplication>
#include <QFileDialog>

#include <QCoreApplication>

#include <strings.h>
#include <unistd.h>

namespace q3v::ide::app {

namespace {

constexpr int kMsgNotFoundInFiles = 2024;     // I3202
constexpr int kMsgNotFoundInDocument = 2025;  // I3201
constexpr const char* kCompareKey = "FileCompare";
constexpr const char* kEnvKey = "SOFTWARE\\KAV Tools\\Orvex\\Quillo_Env";

// Text that does not convert is passed on as it came, so a title or message still shows something.
std::string Utf8(const std::string& cp932) { return platform::cp932_to_utf8(cp932).value_or(cp932); }
// The other direction gives an empty string on failure, so UTF-8 bytes never pass as CP932.
std::string Cp932(const std::string& utf8) { return platform::utf8_to_cp932(utf8).value_or(std::string()); }

// Built at the first call and shared by the reading and writing of the compare settings.
CRegistry& Settings() {
    static CRegistry registry("Orvex");
    return registry;
}

// Visits the one or two panes of a window. A null child and an empty row are skipped, so callers
// can hand over the result of WindowOf without a test.
void ForEachPane(CChildFrame* child, const std::function<void(QuilloViewWindow&)>& each) {
    if (!child) return;
    for (int row = 0; row < 2; ++row)
        if (QuilloViewWindow* pane = child->Pane(row)) each(*pane);
}

} // namespace

// Lists the current project's sources first and its includes after them, which is also the order
// of the returned names. Without a current project the list is empty; entries without a name are
// left out.
std::vector<std::string> ProjectSearchFiles(CWorkSpace& workspace) {
    std::vector<std::string> files;
    CPrjEntry* entry = workspace.GetCurrentProject();
    if (!entry) return files;
    for (int kind : {kKindSource, kKindInclude}) {
        const int n = entry->data.GetFileCount(kind, true);
        for (int i = 0; i < n; ++i)
            if (const std::string* name = entry->data.GetFileName(i, kind, true)) files.push_back(*name);
    }
    return files;
}

CFrameGlobalTools::CFrameGlobalTools(CMainFrame& frame, CEditorWindows& editors, CFrameSearch& search)
    : frame_(frame), editors_(editors), search_(search),
      compare_(std::make_unique<CFileCompare>(*this)) {}

CFrameGlobalTools::~CFrameGlobalTools() {
    // The navigator was given compare_ and this object by reference, so it has to go here, before
    // the members are destroyed.
    if (navigator_) delete navigator_.data();
}

// ---------------------------------------------------------------- the search across files

std::string CFrameGlobalTools::SearchBoxText() {
    // searchBoxText is an optional callback; while none is set the box counts as empty. Its UTF-8
    // text becomes CP932 for the engine.
    return searchBoxText ? Cp932(searchBoxText()) : std::string();
}

bool CFrameGlobalTools::EditorViewActive() { return editors_.ActiveDocument() != nullptr; }

std::string CFrameGlobalTools::CurrentFolder() { return tools::WithSlash(GetCurrentFolder()); }

std::string CFrameGlobalTools::ChooseFolder(const std::string& folder) {
    return ui::ChooseFolder({folder, "ﾌｫﾙﾀﾞの参照", "ﾌｫﾙﾀﾞを選択してください。"});
}

void CFrameGlobalTools::Beep() { BeepIfEnabled(); }

// The options dialog leaves its choices in the shared engine, except the encoding, which is kept
// in encoding_ for SearchAndShow to read. Any answer but OK ends here, with encoding_ unchanged.
void CFrameGlobalTools::RunGlobalSearch() {
    CSearchEngine& engine = search_.Engine();
    tools::CGlobalSearchDlg dlg(engine, *this, &frame_);
    if (dlg.DoModal() != ui::kIdOk) return;
    encoding_ = dlg.m_encoding;
    // The search runs as the searching dialog's own work: the dialog is asked whether to stop and
    // is told each file name.
    tools::CSearchingDlg searching(
        [this](tools::CSearchingDlg& d) {
            SearchAndShow([&d] { return d.Interrupted(); },
                          [&d](const std::string& name) { d.Progress(name); }, false);
        },
        &frame_);
    searching.setObjectName("searching-dialog");
    // While this is set, SearchAndShow only stores a not-found message. It is shown after DoModal
    // has returned, so the box does not come up over the searching dialog.
    deferMessages_ = true;
    searching.DoModal();
    deferMessages_ = false;
    ShowPendingMessage();
}

void CFrameGlobalTools::ShowPendingMessage() {
    if (!notFound_) return;
    // The stored message is taken out and cleared before it is shown, so it appears once even if
    // showing it leads back here. The explicit null is needed because a moved-from std::function
    // has an unspecified value.
    const auto show = std::move(notFound_);
    notFound_ = nullptr;
    show();
}

// Borrows the shared engine for one word: the search string and the in-document switch are
// replaced for the run and put back after it, so the user's own search settings survive. There is
// no dialog, so the run cannot be interrupted and a not-found message appears at once.
void CFrameGlobalTools::SearchProject(const std::string& word) {
    CSearchEngine& engine = search_.Engine();
    const std::string keep = engine.m_searchString;
    const int keepInEdit = engine.m_InEdit;
    engine.m_searchString = CSearchEngine::CutToBuffer(word);
    engine.m_InEdit = 0;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SearchAndShow([] { return false; }, nullptr, true);
    QApplication::restoreOverrideCursor();
    engine.m_InEdit = keepInEdit;
    engine.m_searchString = keep;
}

// False means that nothing was searched: either the keyword is not one of the two grep keywords or
// no played search could be taken. True says only that the search ran, not that it found
// something.
bool CFrameGlobalTools::PlayGlobalSearch(uint16_t keyword) {
    if (keyword != kKwGrepFile && keyword != kKwGrepEdit) return false;
    GlobalSearchOptions played;
    bool inEdit = false;
    if (!TakePlayedGlobalSearch(search_.Engine(), played, &inEdit)) return false;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    SearchAndShow([] { return false; }, nullptr, false, &played);
    QApplication::restoreOverrideCursor();
    return true;
}

// The common path of the searches. A run result of 1 ends silently, 2 leads to the not-found
// message, and anything else builds the result document; the first two return null. The text,
// folder and patterns are read from the engine, so callers must set them there beforehand.
CQuilloDoc* CFrameGlobalTools::SearchAndShow(const std::function<bool()>& interrupted,
                                             const std::function<void(const std::string&)>& progress,
                                             bool projectSearch, const GlobalSearchOptions* played) {
    CSearchEngine& engine = search_.Engine();
    GlobalSearchOptions options;
    options.folder = Utf8(engine.m_folder);
    options.patterns = Utf8(engine.m_fileNamePattern);
    options.subFolders = engine.m_SubFolder != 0;
    options.dispSrc = engine.m_DispSrc != 0;
    options.dispFileName = engine.m_DispFileName;
    // A project search uses 0, a played one the encoding it carries, and any other the last choice
    // made in the dialog.
    options.encoding = projectSearch ? 0 : played ? played->encoding : encoding_;
    options.backupExtension = editors_.App().EnvString("BackupExt", ".bkl");

    CQuilloDoc* active = editors_.ActiveDocument();
    // With no active document a search meant for the document falls through to the search over
    // files.
    const bool inEdit = !projectSearch && engine.m_InEdit && active;
    std::string name;
    if (inEdit) {
        const CQuilloBuffer& b = *active->GetBuffer();
        // The name stays in CP932 like the engine's texts; an untitled buffer with number 3 gives
        // "Untitled3".
        if (b.IsUntitled() || b.pathName.empty()) name = "Untitled" + std::to_string(b.untitledNumber);
        else if (active == editors_.App().m_outputDocument) name = "OutPut";
        else name = Cp932(b.pathName);
    }
    if (!projectSearch) {
        CSearchEngine::AddToHistory(engine.m_fileNameHistory, engine.m_fileNamePattern, false);
        CSearchEngine::AddToHistory(engine.m_folderHistory, engine.m_folder, false);
    }
    engine.SetSearchBuffer(engine.m_searchString);
    // The project search leaves the histories alone.
    if (!projectSearch) engine.PrepareSearchString(false);

    GlobalSearchRun run(engine);
    run.interrupted = interrupted;
    run.progress = progress;
    int result = 1;
    if (inEdit) {
        // An untitled buffer is never plain; the test comes first, so its path is not examined.
        const bool plain = !active->GetBuffer()->IsUntitled() &&
                           DecideDocumentFileForm(active->GetBuffer()->pathName, options.backupExtension) ==
                               DocumentFileForm::plainText;
        result = run.SearchDocument(*active, name, plain, options);
    } else if (projectSearch) {
        // Without a projectFiles callback the list is empty, and the search runs over no files.
        result = run.SearchFileList(projectFiles ? projectFiles() : std::vector<std::string>(), options);
    } else {
        result = run.SearchFiles(options);
    }
    if (result == 1) return nullptr;
    // Reached with and without hits, but not after a result of 1, so only searches that ran
    // through are recorded.
    RecordGlobalSearch(engine, options,
                       inEdit ? GlobalSearchKind::document
                              : projectSearch ? GlobalSearchKind::project : GlobalSearchKind::files);
    const std::string search = Utf8(engine.SearchBuffer());
    if (result == 2) {
        // Shown once the searching dialog has gone (at once without one).
        const int files = run.FileCount();
        const std::string docName = Utf8(name);
        // Captures copies, because the message may be shown after this function has returned and
        // run and name are gone.
        notFound_ = [inEdit, files, docName, search] {
            if (inEdit) ShowMessageBoxStrings(kMsgNotFoundInDocument, docName, search);
            else ShowMessageBoxNumStr(kMsgNotFoundInFiles, files, search);
        };
        if (!deferMessages_) ShowPendingMessage();
        return nullptr;
    }
    std::string title;
    if (inEdit) title = search + " - " + Utf8(name);
    else if (projectSearch) title = search + " -";
    else title = search + " - " + options.folder + " " + options.patterns;
    // For the text "foo", folder "C:\src" and pattern "*.c" the title is "foo - C:\src *.c";
    // ShowResult adds the untitled number, as in "foo - C:\src *.c Untitled4".
    return ShowResult(run, title, name, inEdit);
}

// Turns the run's lines into a new untitled document and returns it, or null when no document
// could be made. The caret and the modified mark are set after filling, since they concern the
// finished text.
CQuilloDoc* CFrameGlobalTools::ShowResult(const GlobalSearchRun& run, const std::string& title,
                                          const std::string&, bool) {
    CQuilloDoc* doc = editors_.App().NewUntitledDocument();
    if (!doc) return nullptr;
    FillResultDocument(*doc, run.Result().Lines());
    CQuilloBuffer& b = *doc->GetBuffer();
    b.SetCaretLine(b.caretLine, true);
    b.SetCaretLineNumber(doc->VisibleLineNumber(b.caretLine));
    // The list was written by the program, so it must not count as an edit of the user's.
    b.ClearModified();
    editors_.SetFrameIcon(*doc, 129);
    const std::string shown = title + " Untitled" + std::to_string(b.untitledNumber);
    doc->UpdateTitle(shown, 11);
    editors_.UpdateTitleText(*doc, shown);
    const int caretNumber = doc->VisibleLineNumber(b.caretLine);
    // The caret number is worked out once and given to both panes, so a split window shows the
    // same line in each.
    ForEachPane(editors_.WindowOf(*doc), [doc, caretNumber](QuilloViewWindow& pane) {
        pane.View().m_bListView = true;
        pane.View().GoToLine(doc, caretNumber, false);
        pane.viewport()->update();
    });
    doc->UpdateAllViews();
    return doc;
}

// Keeps session_, the lineReplaced hook and replaceDlg_ alive just as long as the modal dialog.
// Callbacks that arrive outside that time find them empty and do nothing.
void CFrameGlobalTools::RunGlobalReplace() {
    CSearchEngine& engine = search_.Engine();
    session_ = std::make_unique<GlobalReplaceSession>(engine, *this);
    search_.lineReplaced = [this](CQuilloDocCore& doc, LINENODE* line) {
        if (session_) session_->LineReplaced(doc, line);
    };
    tools::CGlobalReplaceDlg dlg(engine, *session_, *this, &frame_);
    dlg.setObjectName("global-replace-dialog");
    dlg.protectedFolders = DefaultProtectedFolders(QCoreApplication::applicationDirPath().toStdString());
    replaceDlg_ = &dlg;
    dlg.DoModal();
    // The dialog lives on this stack frame, so the pointer is cleared as soon as DoModal returns.
    // The hook goes before the session it reports to.
    replaceDlg_ = nullptr;
    search_.lineReplaced = nullptr;
    session_.reset();
    // The history is what is left to read once the dialog has gone.
    if (CQuilloDoc* history = editors_.App().DocumentById(historyDoc_)) ActivateDocument(*history);
}

// Compares paths without regard to ASCII case, so "C:\A.C" finds a document opened as "c:\a.c".
// Documents without a path never match.
CQuilloDocCore* CFrameGlobalTools::FindOpenDocument(const std::string& path) {
    for (CQuilloDoc* doc : editors_.App().m_docList)
        if (!doc->GetBuffer()->pathName.empty() && strcasecmp(doc->GetBuffer()->pathName.c_str(), path.c_str()) == 0)
            return doc;
    return nullptr;
}

// Does nothing for a document that is not a CQuilloDoc or has no window. A minimized window is
// opened up first, so that activating it makes the text visible.
void CFrameGlobalTools::ActivateDocument(CQuilloDocCore& doc) {
    auto* d = dynamic_cast<CQuilloDoc*>(&doc);
    CChildFrame* child = d ? editors_.WindowOf(*d) : nullptr;
    if (!child) return;
    if (child->isMinimized()) child->showNormal();
    child->MDIActivate();
}

CQuilloDocCore* CFrameGlobalTools::OpenFile(const std::string& path) {
    // The limit is checked before opening: with kMaxDocuments already open the user gets the
    // message and the caller null.
    if (editors_.App().m_docList.size() >= CQuilloApp::kMaxDocuments) {
        ShowMessageBox(2002);  // F0201
        return nullptr;
    }
    return editors_.OpenFileInNewWindow(path);
}

// True needs both a save result of 1 and a buffer that is no longer modified. For a document that
// is not a CQuilloDoc it returns false before the setting is touched.
bool CFrameGlobalTools::SaveWithBackup(CQuilloDocCore& doc) {
    auto* d = dynamic_cast<CQuilloDoc*>(&doc);
    if (!d) return false;
    // A backup is written whatever the setting says; the setting is put back after.
    const auto kept = platform::registry_get_dword(platform::RootKey::current_user, kEnvKey, "BuckUpFile");
    platform::registry_set_dword(platform::RootKey::current_user, kEnvKey, "BuckUpFile", 1);
    const int r = d->OnFileSave();
    // The optional tells a stored 0 from a missing value: the first is written back, the second is
    // removed again.
    if (kept) platform::registry_set_dword(platform::RootKey::current_user, kEnvKey, "BuckUpFile", *kept);
    else platform::registry_delete_value(platform::RootKey::current_user, kEnvKey, "BuckUpFile");
    return r == 1 && !d->GetBuffer()->IsModified();
}

void CFrameGlobalTools::CloseDocument(CQuilloDocCore& doc) {
    auto* d = dynamic_cast<CQuilloDoc*>(&doc);
    CChildFrame* child = d ? editors_.WindowOf(*d) : nullptr;
    if (child) child->MDIDestroy();
}

// Returns true only for the dialog's answer 10. The check box is reported through dontShow
// whatever the answer was, so dontShow must not be null.
bool CFrameGlobalTools::AskSourceBlock(const std::string& sourceName, bool* dontShow) {
    CMessageDlg dlg(&frame_);
    dlg.m_nKind = 6;
    dlg.m_bShowCheckBox = true;
    dlg.m_strText = ui::FormatMessageText(ui::LoadString(kMsgReplaceSourceBlock).value_or(""), {Utf8(sourceName)});
    const int r = dlg.DoModal();
    *dontShow = dlg.m_nCheckState != 0;
    return r == 10;
}

// Refills the same document at each call. It is found by id, so if it has been closed since, the
// lookup gives null and a new one is made with title and icon.
void CFrameGlobalTools::ShowHistory(const GlobalResultDocument& history) {
    CQuilloDoc* doc = editors_.App().DocumentById(historyDoc_);
    if (!doc) {
        // Made once a walk starts; the file being replaced stays the active document.
        CQuilloDoc* active = editors_.ActiveDocument();
        // Raised only around the creation, and lowered before the null test so that a failed
        // creation cannot leave it set.
        editors_.Services().historyWindowOpening = true;
        doc = editors_.App().NewUntitledDocument();
        editors_.Services().historyWindowOpening = false;
        if (!doc) return;
        historyDoc_ = editors_.App().DocumentId(doc);
        const std::string title = "ｸﾞﾛｰﾊﾞﾙ置換ﾌｧｲﾙ履歴 Untitled" + std::to_string(doc->GetBuffer()->untitledNumber);
        doc->UpdateTitle(title, 11);
        editors_.UpdateTitleText(*doc, title);
        editors_.SetFrameIcon(*doc, 129);
        if (active) ActivateDocument(*active);
    }
    // The complete list is written each time, so the caret, the modified mark and the panes have
    // to be set again as well.
    FillResultDocument(*doc, history.Lines());
    CQuilloBuffer& b = *doc->GetBuffer();
    b.SetCaretLine(b.caretLine, true);
    b.ClearModified();
    const int caretNumber = doc->VisibleLineNumber(b.caretLine);
    ForEachPane(editors_.WindowOf(*doc), [doc, caretNumber](QuilloViewWindow& pane) {
        pane.View().m_bListView = true;
        pane.View().GoToLine(doc, caretNumber, false);
        pane.viewport()->update();
    });
}

bool CFrameGlobalTools::KeepsSourceUndivided(CQuilloDocCore& doc) {
    const auto* document = dynamic_cast<const CQuilloDoc*>(&doc);
    return document && document->singleSource;
}

// Gives the name part of the path without its folder, or an empty string when the document is not
// a CQuilloDoc.
std::string CFrameGlobalTools::UndividedSourceName(CQuilloDocCore& doc) {
    const auto* document = dynamic_cast<const CQuilloDoc*>(&doc);
    std::string name;
    if (document) CFileUtil::SplitPath(document->singleSourcePath, nullptr, &name);
    return name;
}

void CFrameGlobalTools::SetProgress(const std::string& name) {
    // replaceDlg_ is set only while the replace dialog runs; at other times the progress is
    // dropped.
    if (replaceDlg_) replaceDlg_->SetItemText(1194, Utf8(name));
}

// ---------------------------------------------------------------- the file compare

void CFrameGlobalTools::StartFileCompare() {
    // A visible navigator means that a compare is on show, so it is restarted. A hidden one counts
    // as none, and the compare begins from its start.
    if (navigator_ && navigator_->isVisible()) {
        navigator_->Restart();
        return;
    }
    compare_->Start();
}

// Returns a copy of the ids, so the caller's list stays valid while documents are opened or
// closed.
std::vector<CompareDocId> CFrameGlobalTools::OpenDocuments() {
    const CQuilloApp& app = editors_.App();
    return {app.m_docIds.begin(), app.m_docIds.end()};
}

CQuilloDocCore* CFrameGlobalTools::Document(CompareDocId id) { return editors_.App().DocumentById(id); }

std::string CFrameGlobalTools::DisplayName(CompareDocId id) {
    CQuilloDoc* doc = editors_.App().DocumentById(id);
    if (!doc) return {};
    return GetDocumentDisplayName(*doc, editors_.DisplayFullPath(), editors_.App().m_outputDocument);
}

int CFrameGlobalTools::ShowMessage(int id, const std::vector<std::string>& args) {
    // The replace's texts are CP932; the boxes show UTF-8.
    std::vector<std::string> shown;
    for (const std::string& a : args) shown.push_back(Utf8(a));
    if (id == kMsgReplaceAllFiles || id == kMsgReplaceEnded) {
        // These two go through the common message dialog.
        CMessageDlg dlg(&frame_);
        dlg.m_nKind = id;
        dlg.m_strText = ui::FormatMessageText(ui::LoadString(id).value_or(""), shown);
        return dlg.DoModal();
    }
    return ShowMessageBoxWith(id, shown);
}

int CFrameGlobalTools::AskQuestion(int id, const std::string& fileName) {
    // Yes and No under the warning icon, without the do-not-ask-again choice.
    CMessageDlg dlg(nullptr);
    dlg.m_nKind = 5;
    dlg.m_strText = ui::FormatMessageText(ui::LoadString(id).value_or(""), {fileName});
    dlg.m_bShowCheckBox = false;
    return dlg.DoModal();
}

// Qt stacks override cursors, so each switch-on needs one restore. The depth counts only the
// cursors set here: after on, on, off, off a third off does nothing and cannot take away a cursor
// set by other code.
void CFrameGlobalTools::SetWaitCursor(bool on) {
    if (on) {
        ++waitDepth_;
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else if (waitDepth_ > 0) {
        --waitDepth_;
        QApplication::restoreOverrideCursor();
    }
}

void CFrameGlobalTools::RunSetupDialog() {
    tools::CFileCompareSetDlg dlg(*compare_, *this, &frame_);
    // The three out values are zeroed on every call, even when the browse ends early. An empty
    // path stands for both the document limit and a cancelled file dialog.
    dlg.browse = [this](int* readOnly, int* encoding, int* layering) -> std::string {
        *readOnly = *encoding = *layering = 0;
        if (editors_.App().m_docList.size() >= CQuilloApp::kMaxDocuments) {
            ShowMessageBox(2002);  // F0201: the browse ends
            return {};
        }
        return QFileDialog::getOpenFileName(&frame_, QString::fromUtf8("ﾌｧｲﾙを開く")).toStdString();
    };
    dlg.DoModal();
}

// The dialog object is made once and reused; Create runs before every show, also for a reused one.
void CFrameGlobalTools::ShowNavigator() {
    if (!navigator_) {
        navigator_ = new tools::CFileCompareDlg(*compare_, *this, &frame_);
        navigator_->setObjectName("file-compare-navigator");
        navigator_->placement = &search_.Engine();
    }
    navigator_->Create();
    navigator_->show();
}

void CFrameGlobalTools::RaiseNavigator() {
    if (navigator_ && navigator_->isVisible()) {
        navigator_->raise();
        navigator_->activateWindow();
    }
}

void CFrameGlobalTools::DestroyNavigator() {
    // Only hides the window. The object stays for the next ShowNavigator and is deleted in the
    // destructor.
    if (navigator_) navigator_->hide();
}

void CFrameGlobalTools::InvalidateAllViews() {
    for (CQuilloDoc* doc : editors_.App().m_docList) doc->UpdateAllViews();
}

void CFrameGlobalTools::ActivateDocumentWindow(CompareDocId id) {
    CQuilloDoc* doc = editors_.App().DocumentById(id);
    if (CChildFrame* child = doc ? editors_.WindowOf(*doc) : nullptr) child->MDIActivate();
}

void CFrameGlobalTools::PlaceCaretRow(CompareDocId id, LINENODE* line) {
    // The view works out the caret's row itself when it is repainted.
    (void)id;
    (void)line;
}

// Brings the panes to the caret line already set in the buffer, so the engine has to move the
// caret before it calls this. The scroll bar is updated only when scrolled is set.
void CFrameGlobalTools::RepaintView(CompareDocId id, bool scrolled) {
    CQuilloDoc* doc = editors_.App().DocumentById(id);
    if (!doc) return;
    const int caretNumber = doc->VisibleLineNumber(doc->GetBuffer()->caretLine);
    ForEachPane(editors_.WindowOf(*doc), [doc, scrolled, caretNumber](QuilloViewWindow& pane) {
        // The view takes the caret line the engine set, at column 0.
        pane.View().GoToLine(doc, caretNumber, false);
        if (scrolled) pane.View().UpdateVScrollBar();
        pane.viewport()->update();
    });
    doc->UpdateAllViews();
}

// On false, when no child frame is active, rect is left as it was.
bool CFrameGlobalTools::LayoutRect(CompareRect* rect) {
    auto* child = dynamic_cast<CChildFrame*>(frame_.MDIGetActive());
    if (!child) return false;
    const WinRect r = child->GetInnerRect();
    *rect = {r.left, r.top, r.right, r.bottom};
    return true;
}

void CFrameGlobalTools::PlaceDocumentWindow(CompareDocId id, int x, int y, int w, int h) {
    CQuilloDoc* doc = editors_.App().DocumentById(id);
    CChildFrame* child = doc ? editors_.WindowOf(*doc) : nullptr;
    if (!child) return;
    // The window leaves its maximized or minimized state first, so that the rectangle applies to a
    // normal window.
    child->MDIRestore();
    child->setGeometry(x, y, w, h);
    child->update();
}

// Settings are stored as unsigned 32-bit values, and negative numbers survive the round trip: -1
// is written as 0xFFFFFFFF and read back as -1. The fallback goes through the same conversion.
int CFrameGlobalTools::GetCompareSetting(const std::string& name, int fallback) {
    return static_cast<int>(Settings().GetDword(kCompareKey, name.c_str(), static_cast<uint32_t>(fallback)));
}

void CFrameGlobalTools::SetCompareSetting(const std::string& name, int value) {
    Settings().WriteDword(kCompareKey, name.c_str(), static_cast<uint32_t>(value));
}

CompareDocId CFrameGlobalTools::ActiveViewDocument() {
    return editors_.App().DocumentId(editors_.ActiveDocument());
}

// Returns 0 when the limit is reached or the file does not open, so 0 stands for no document. Of
// the options only readOnly is used.
CompareDocId CFrameGlobalTools::OpenCompareFile(const std::string& path, int readOnly, int, int) {
    if (editors_.App().m_docList.size() >= CQuilloApp::kMaxDocuments) {
        ShowMessageBox(2002);  // F0201
        return 0;
    }
    CQuilloDoc* doc = editors_.OpenFileInNewWindow(path, readOnly != 0);
    return doc ? editors_.App().DocumentId(doc) : 0;
}

// Also remembers whether the value existed at all, which SetCaretUnderline needs. It has to be
// called before the underline is first switched on, or the value written then would pass for the
// user's own.
bool CFrameGlobalTools::GetCaretUnderline() {
    const auto v = platform::registry_get_dword(platform::RootKey::current_user, kEnvKey, "UnderLine");
    underlineStored_ = v.has_value();
    return v.value_or(0) != 0;
}

void CFrameGlobalTools::SetCaretUnderline(bool on) {
    // The views read the setting from the store; a value that was not there goes again.
    if (on || underlineStored_)
        platform::registry_set_dword(platform::RootKey::current_user, kEnvKey, "UnderLine", on ? 1 : 0);
    else
        platform::registry_delete_value(platform::RootKey::current_user, kEnvKey, "UnderLine");
    // The copy in the application's settings has to follow the store, and the repaint comes last
    // so that the views draw with the new value.
    editors_.App().m_set.UnderLine = on ? 1 : 0;
    InvalidateAllViews();
}

} // namespace q3v::ide::app
