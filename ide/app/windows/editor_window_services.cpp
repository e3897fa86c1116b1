/*
 * Carries out the commands that act on the editor windows together, such as saving, closing and
 * stepping through them, and supplies the facts and actions that saving and closing need.
 * Documents come from the application's list and their child windows from the editor windows; a
 * document may have no window, so each lookup is tested. ChildActivated() makes one buffer at a
 * time report its caret here, and the position goes to the status bar's panes. A close asks first,
 * then updates the recent-file record, then discards the document, and a cancel stops it before
 * the record is touched.
 */
#include "ide/app/windows/editor_window_services.h"

#include "ide/app/windows/editor_windows.h"
#include "ide/app/quillo_app.h"
#include "ide/app/shell_helpers.h"
#include "ide/app/windows/child_frame.h"
#include "ide/tools/windows/window_list_dlg.h"
#include "ide/app/windows/main_frame.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/line_node.h"
#include "ide/util/registry_keys.h"
#include "ui/core/ini_text.h"
#include "ui/qt/mdi_frame.h"

#include "ide/view/quillo_view.h"

#include <QGuiApplication>
#include <QInputMethod>
#include <QMdiArea>

#include <sys/stat.h>

#include <algorithm>

namespace q3v::ide::app {

namespace {

constexpr char kEnv[] = "Quillo_Env";
constexpr char kOutputPosKey[] = "OutputPos";
constexpr char kStateSection[] = "VorazorOvazeri"; // the window-state file's
// Where the frame keeps its position panes among PaneNumbers().
constexpr size_t kLayerPane = 3, kColumnPane = 4, kLinePane = 5;

} // namespace

// The project window's command has an update entry but no handler here: this class decides whether
// it is enabled, while carrying it out is left to another target.
const ui::CommandEntry<CEditorWindowServices> CEditorWindowServices::kCommands[] = {
    ui::Command(kIdFileSaveAll, &CEditorWindowServices::OnSaveAll, &CEditorWindowServices::OnUpdate),
    ui::Command(kIdFileSaveModified, &CEditorWindowServices::OnSaveModified, &CEditorWindowServices::OnUpdate),
    ui::Command(kIdFileSaveAllSources, &CEditorWindowServices::OnSaveAllSources, &CEditorWindowServices::OnUpdate),
    ui::Command(kIdFileSaveCloseAll, &CEditorWindowServices::OnSaveCloseAll, &CEditorWindowServices::OnUpdate),
    ui::Command(kIdFileCloseAll, &CEditorWindowServices::OnCloseAll, &CEditorWindowServices::OnUpdate),
    ui::Command(kIdFileDiscardCloseAll, &CEditorWindowServices::OnDiscardCloseAll, &CEditorWindowServices::OnUpdate),
    ui::Command(kIdNextWindow, &CEditorWindowServices::OnNextWindow, &CEditorWindowServices::OnUpdate),
    ui::Command(kIdPrevWindow, &CEditorWindowServices::OnPrevWindow, &CEditorWindowServices::OnUpdate),
    ui::Command(kIdWindowListDlg, &CEditorWindowServices::OnWindowList, &CEditorWindowServices::OnUpdate),
    ui::CommandUpdate(kIdProjectWindow, &CEditorWindowServices::OnUpdate),
};

std::span<const ui::CommandEntry<CEditorWindowServices>> CEditorWindowServices::CommandTable() { return kCommands; }

CEditorWindowServices::CEditorWindowServices(CEditorWindows& windows, CMainFrame& frame,
                                             MessageSink& messages, SettingsReader& settings)
    : windows_(windows), frame_(frame), messages_(messages), settings_(settings) {}

// Returns a copy of the list, so closing documents while walking it does not disturb the loop. A
// pointer in the copy goes stale once its document is destroyed.
std::vector<CQuilloDoc*> CEditorWindowServices::OpenDocuments() {
    return windows_.App().m_docList;
}

int CEditorWindowServices::Ask(int id, const std::vector<std::string>& args) {
    return messages_.ShowMessageBox(id, 0, args, 0);
}

// The record of the document's path keeps where its window was and where its caret.
void CEditorWindowServices::SaveRecentFileState(CQuilloDoc& doc) {
    const CQuilloBuffer& b = *doc.GetBuffer();
    CChildFrame* child = windows_.WindowOf(doc);
    // An untitled document has no path to file a record under, and without a window there is no
    // placement to keep.
    if (b.IsUntitled() || b.pathName.empty() || !child) return;
    // Only an existing record is updated; a path that has none is not added here.
    RecentFileState* r = windows_.App().m_recentFileStates.Find(b.pathName);
    if (!r) return;
    const ui::WindowPlacement p = child->GetPlacement();
    r->maximised = p.maximized ? 1 : 0;
    r->left = p.normal.left();
    r->top = p.normal.top();
    // Right and bottom are stored as left plus width and top plus height, so a window at left 10
    // that is 100 wide gets right 110, and right minus left gives the width back.
    r->right = p.normal.left() + p.normal.width();
    r->bottom = p.normal.top() + p.normal.height();
    r->caretColumn = static_cast<uint32_t>(b.caretColumn);
    // The line is raised to at least 1 before the cast, since a negative number would become a
    // huge unsigned one.
    r->caretLine = static_cast<uint32_t>(std::max(1, b.caretLineNumber));
    // Without a first pane, or with no positive font size, the record keeps the font it had.
    if (const CQuilloView* view = child->FirstPaneView(); view && view->GetFontSize() > 0) {
        r->fontSize = static_cast<uint32_t>(view->GetFontSize());
        r->fontName = CutAtCharBoundary(view->GetFontName(), kFontNameBytes - 1);
    }
}

bool CEditorWindowServices::IsOutputDocument(CQuilloDoc& doc) {
    return &doc == windows_.App().m_outputDocument;
}

void CEditorWindowServices::SaveOutputWindowPos() {
    if (CQuilloDoc* out = windows_.App().m_outputDocument)
        if (CChildFrame* child = windows_.WindowOf(*out)) child->SaveOutputWindowPos(nullptr);
}

void CEditorWindowServices::WriteOutputWindowPos(CIniText& stateFile) {
    if (CQuilloDoc* out = windows_.App().m_outputDocument)
        if (CChildFrame* child = windows_.WindowOf(*out)) child->SaveOutputWindowPos(&stateFile);
}

void CEditorWindowServices::ForgetOutputWindow(CQuilloDoc& doc) {
    windows_.ForgetOutputWindow(&doc);
}

// Discards the document at once, with no question and no update of its recent-file record. The
// overload that takes askSave does both steps before it comes to the same discard.
void CEditorWindowServices::CloseDocument(CQuilloDoc& doc) {
    windows_.DiscardDocument(doc);
}

// Takes the first source that is set: the override here, then the application's, then the user's
// setting. A negative value means not set, so 0 is a real mode. With -1 here and 2 in the
// application the result is 2, and the setting is not read.
int CEditorWindowServices::OpeningMode() {
    if (openModeOverride >= 0) return openModeOverride;
    const int special = windows_.App().m_editMaxSizeOverride;
    return special >= 0 ? special : settings_.GetInt(kEnv, "EditMaxSize", kOpenFillClient);
}

std::string CEditorWindowServices::OpeningPath() { return windows_.OpeningPath(); }

bool CEditorWindowServices::OutputOrProjectWindowOpen() {
    return windows_.App().m_outputDocument != nullptr || windows_.ProjectWindowOpen();
}

const RecentFileStates* CEditorWindowServices::RecentStates() {
    return &windows_.App().m_recentFileStates;
}

// With "RestoreEachWorkspace" on, an open workspace's window-state file decides where its
// output window goes, when it names a place.
std::string CEditorWindowServices::StoredOutputPos() {
    // The registry's text is the starting value and stays unless the workspace's file can be
    // loaded and holds a text that is not empty.
    std::string text = CRegistry("Orvex").GetString(kPositionSection, kOutputPosKey, "");
    // An empty path means that no file is consulted: the setting is off, no function is set to
    // name the file, or that function gave none.
    const std::string prk = windows_.App().m_set.RestoreEachWorkspace && stateFilePath ? stateFilePath() : "";
    CIniText state;
    if (!prk.empty() && state.Load(prk.c_str()))
        if (std::string stored = state.GetKey(kStateSection, kOutputPosKey, ""); !stored.empty())
            text = std::move(stored);
    return text;
}

// The registry copy is written in every case, because StoredOutputPos() falls back on it when the
// workspace's file has no place to offer.
void CEditorWindowServices::StoreOutputPos(const std::string& text, CIniText* stateFile) {
    CRegistry("Orvex").WriteString(kPositionSection, kOutputPosKey, text.c_str());
    if (stateFile) stateFile->SetKey(kStateSection, kOutputPosKey, text.c_str());
}

bool CEditorWindowServices::UnderlineCaretLine() {
    return settings_.GetInt(kEnv, "UnderLine", 0) != 0;
}

void CEditorWindowServices::ChildActivated(CQuilloDoc* doc) {
    if (!doc) return;
    // Detaches every open buffer before attaching the activated one, so that a window in the
    // background cannot write its caret into the panes.
    for (CQuilloDoc* other : OpenDocuments()) other->GetBuffer()->SetCaretStatus(nullptr);
    doc->GetBuffer()->SetCaretStatus(this);
    const CQuilloBuffer& b = *doc->GetBuffer();
    // The buffer counts columns from 0 and the pane shows them from 1: caretColumn 0 appears as
    // "X: 1". The line number is shown as it is. Without a caret line the layer pane keeps only
    // its prefix.
    SetPositionPanes("Y: " + std::to_string(b.caretLineNumber),
                     "X: " + std::to_string(b.caretColumn + 1),
                     b.caretLine ? "L: " + std::to_string(b.caretLine->level) : "L: ");
}

void CEditorWindowServices::SetPositionPanes(const std::string& line, const std::string& column,
                                             const std::string& layer) {
    util::CQlwStatusBar& bar = frame_.m_wndStatusBar();
    // The pane constants are positions in this table and not pane numbers themselves, so they have
    // to go through it before the status bar can use them.
    const auto& panes = frame_.PaneNumbers();
    for (const auto& [pane, text] : {std::pair{kLinePane, line}, std::pair{kColumnPane, column},
                                     std::pair{kLayerPane, layer}}) {
        const QString q = QString::fromStdString(text);
        bar.SetPaneWidthToText(panes[pane], q);
        bar.SetPaneText(panes[pane], q);
    }
}

bool CEditorWindowServices::HasFrame(CQuilloDoc& doc) {
    return windows_.WindowOf(doc) != nullptr;
}

bool CEditorWindowServices::IsMacroPlaying() { return windows_.App().m_macroPlaying != 0; }

// Anything stat() can reach counts, a directory included. A failure of any kind, such as a folder
// on the way that may not be searched, counts as no file.
bool CEditorWindowServices::FileExists(const std::string& path) {
    struct stat st{};
    return ::stat(path.c_str(), &st) == 0;
}

void CEditorWindowServices::StopCommentScan(CQuilloDoc& doc) {
    for (ui::View* v : doc.views())
        if (auto* view = dynamic_cast<CQuilloView*>(v)) view->StopCommentScan();
}

// The last editor document gone, a composition still under way is given up.
void CEditorWindowServices::CloseInputMethod(CQuilloDoc&) {
    if (QInputMethod* im = QGuiApplication::inputMethod()) {
        im->reset();
        im->hide();
    }
}

void CEditorWindowServices::RefreshProjectView() { windows_.RefreshProjectView(); }

bool CEditorWindowServices::IsWorkspaceDocument(CQuilloDoc& doc) {
    return windows_.IsWorkspaceDocument(doc);
}

void CEditorWindowServices::BuildCandidates(CQuilloDoc&) { windows_.BuildCandidates(); }

bool CEditorWindowServices::ProjectWindowOpen() { return windows_.ProjectWindowOpen(); }

// The caller's list is emptied once its files are scanned, so the same names are not scanned again
// the next time it is passed.
void CEditorWindowServices::RescanFunctionInfo(std::vector<std::string>& files) {
    for (const std::string& f : files) windows_.RefreshFunctionInfo(f);
    files.clear();
}

void CEditorWindowServices::UnregisterDocument(CQuilloDoc& doc) {
    windows_.App().UnregisterDocument(doc);
}

int CEditorWindowServices::OpenEditorDocumentCount() {
    return static_cast<int>(windows_.App().m_docList.size());
}

namespace {
// Does for one pane what SetPositionPanes() does for three, so a change of column leaves the other
// two alone. The length is passed on because a string_view need not end in a null character.
void SetPane(CMainFrame& frame, int pane, std::string_view text) {
    util::CQlwStatusBar& bar = frame.m_wndStatusBar();
    const QString q = QString::fromUtf8(text.data(), qsizetype(text.size()));
    bar.SetPaneWidthToText(frame.PaneNumbers()[pane], q);
    bar.SetPaneText(frame.PaneNumbers()[pane], q);
}
} // namespace

// The text is shown as it comes: unlike ChildActivated(), this adds no "Y: " prefix, so the caller
// has to supply it.
void CEditorWindowServices::ShowCaretLine(std::string_view text) { SetPane(frame_, kLinePane, text); }
void CEditorWindowServices::ShowCaretColumn(std::string_view text) {
    SetPane(frame_, kColumnPane, text);
}
void CEditorWindowServices::ShowLineLevel(std::string_view text) { SetPane(frame_, kLayerPane, text); }

void CEditorWindowServices::ResetPositionPanes() {
    SetPositionPanes("Y: ", "X: ", "L: ");
}

// A window that stays active while another closes keeps showing its own codes.
void CEditorWindowServices::ClearCodePanes() {
    CQuilloDoc* active = windows_.ActiveDocument();
    const auto& open = windows_.App().m_docList;
    // While a document closes it can still be the active one although it has left the list. It
    // then counts as none, so that its codes do not stay in the panes. Only addresses are
    // compared, so the document itself is not touched.
    if (active && std::find(open.begin(), open.end(), active) == open.end()) active = nullptr;
    frame_.SetEncodingPane(active);
    frame_.SetLineEndPane(active);
}

int CEditorWindowServices::SaveDocument(CQuilloDoc& doc) {
    return doc.OnFileSave();
}

// Returns the answer of the document's own close. After any answer but cancel the document has
// been discarded, and the caller must no longer use doc.
int CEditorWindowServices::CloseDocument(CQuilloDoc& doc, bool askSave) {
    // A close that does not ask asks nothing, not even about a file gone from disk.
    const int answer = doc.CloseDocumentWindow(askSave, !askSave);
    if (answer == kIdCancel) return answer;
    // Has to come before the discard, because the record is filled from the document's buffer and
    // its window.
    SaveRecentFileState(doc);
    windows_.DiscardDocument(doc);
    return answer;
}

bool CEditorWindowServices::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    return ui::DispatchCommand(this, kCommands, id, phase, cmd_ui);
}

// Without an active document only the count is filled in and the other fields keep their defaults;
// activeSplit also keeps its default when the document has no window. The fields layered and
// plainText are always opposites here.
WindowCommandState CEditorWindowServices::CommandState() {
    WindowCommandState s;
    s.documentCount = OpenEditorDocumentCount();
    if (CQuilloDoc* doc = windows_.ActiveDocument()) {
        const CQuilloBuffer& b = *doc->GetBuffer();
        s.hasDocument = true;
        s.outputDocument = IsOutputDocument(*doc);
        s.layered = b.IsNativeDocument();
        s.untitled = b.IsUntitled();
        s.readOnly = b.IsReadOnly();
        s.plainText = !b.IsNativeDocument();
        if (CChildFrame* child = windows_.WindowOf(*doc)) s.activeSplit = child->IsSplit();
    }
    return s;
}

void CEditorWindowServices::OnSaveAllSources() {
    if (CQuilloDoc* doc = windows_.ActiveDocument()) OnFileSaveAllSources(*this, *doc);
}

// Gathers the state anew for each command asked about. A command for which WindowCommandEnabled()
// has no answer is disabled.
void CEditorWindowServices::OnUpdate(ui::CmdUI& cmd) {
    cmd.Enable(WindowCommandEnabled(cmd.id(), CommandState()).value_or(false));
}

namespace {

// The window list over the editor documents: each entry is its document.
class EditorWindowList : public tools::WindowListHost {
public:
    explicit EditorWindowList(CEditorWindows& windows) : windows_(windows) {}
    // The document's address goes along with its name and is what the dialog hands back to
    // Activate() and Close().
    std::vector<tools::WindowListEntry> Entries() override {
        CQuilloApp& app = windows_.App();
        std::vector<tools::WindowListEntry> e;
        for (CQuilloDoc* doc : app.m_docList)
            e.push_back({GetDocumentDisplayName(*doc, app.m_set.DispFull != 0, app.m_outputDocument), doc});
        return e;
    }
    const void* ActiveWindow() override { return windows_.ActiveDocument(); }
    void Activate(const void* window) override {
        if (CQuilloDoc* doc = Find(window)) windows_.ActivateDocWindow(*doc);
    }
    // Asks the child window to close instead of discarding the document, so the window's own close
    // handling runs and may refuse; the entry can therefore still be there afterwards.
    void Close(const void* window) override {
        if (CQuilloDoc* doc = Find(window))
            if (CChildFrame* child = windows_.WindowOf(*doc)) child->close();
    }

private:
    // Searches the current list by address and does not look into the pointer it was given, so an
    // entry whose document has closed since the list was built is simply not found.
    CQuilloDoc* Find(const void* window) {
        for (CQuilloDoc* doc : windows_.App().m_docList)
            if (doc == window) return doc;
        return nullptr;
    }
    CEditorWindows& windows_;
};

} // namespace

void CEditorWindowServices::OnWindowList() {
    EditorWindowList host(windows_);
    tools::CWindowListDlg dlg(host, &frame_);
    dlg.DoModal();
}

// Both step through the windows in the order they were opened, so that repeated steps
// visit every window.
void CEditorWindowServices::StepWindow(int step) {
    const QList<QMdiSubWindow*> list = frame_.MdiClient()->subWindowList(QMdiArea::CreationOrder);
    // With fewer than two windows there is nowhere to step to, and leaving here also keeps the
    // remainder below from dividing by zero.
    if (list.size() < 2) return;
    const qsizetype n = list.size();
    const qsizetype at = list.indexOf(frame_.MdiClient()->activeSubWindow());
    // Adding n keeps the sum from going negative when stepping back from the first window: with 4
    // windows, index 0 and step -1 give (0 - 1 + 4) % 4 = 3, the last one. Stepping on from index
    // 3 gives 8 % 4 = 0. If no window is active, the step is counted from the first.
    const qsizetype next = ((at < 0 ? 0 : at) + step + n) % n;
    if (auto* child = qobject_cast<ui::MdiChildWnd*>(list[next])) frame_.MDIActivate(child);
}

// --- source control at a window's close ---

bool CEditorWindowServices::SourceControlOn() { return windows_.SourceControlOn(); }

// With no function set, the document counts as not checked out.
bool CEditorWindowServices::CheckedOutHere(CQuilloDoc& doc) {
    const SourceControlHooks& sc = windows_.sourceControl;
    return sc.checkedOut && sc.checkedOut(doc);
}

// Here a missing function counts as yes, the reverse of CheckedOutHere(). CheckInFile() still does
// nothing unless a check-in function is set.
bool CEditorWindowServices::CheckinOnClose() {
    const SourceControlHooks& sc = windows_.sourceControl;
    return !sc.checkinOnClose || sc.checkinOnClose();
}

void CEditorWindowServices::CheckInFile(CQuilloDoc& doc) {
    if (windows_.sourceControl.checkIn) windows_.sourceControl.checkIn(doc);
}

} // namespace q3v::ide::app
