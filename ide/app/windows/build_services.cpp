/*
 * Ties the make engine to the main frame, the editor windows and the workspace. The engine calls
 * back through the BuildFrame half of COrvexBuild for output, messages, status and jumps, while
 * the Build menu's commands come in through the BuildCommandHost half and go on to the engine, the
 * workspace or a dialog. Jumps to a source line and message lists are run by free functions, which
 * reach the windows through two small adapters built for a single call. What the user enters in a
 * dialog is written back after OK alone. Debugger commands go to optional callbacks, with a
 * fallback while these are unset.
 */
#include "ide/app/windows/build_services.h"
#include "ide/util/ascii_case.h"
#include "ide/build/debugger_link.h"

#include "ide/app/external_editor.h"
#include "ide/app/message_box.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_services.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/output_window.h"
#include "ide/app/windows/shortcut_dialogs.h"
#include "ide/app/workspace_host.h"
#include "ide/build/windows/build_dialogs.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/view/quillo_view.h"
#include "ide/util/file_util.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace q3v::ide::app {

namespace {

// Compares the files meant, not the spelling: links and ".." are resolved first, and parts of a
// path that do not exist are accepted. The error_code overload reports failures without throwing.
bool SamePath(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

// Makes a project's relative path absolute: "../src/a.c" in folder "/p/prj" gives "/p/src/a.c". An
// absolute path, an empty path, or a path with no folder to start from comes back unchanged.
std::string Resolve(const std::string& path, const std::string& folder) {
    if (path.empty() || path[0] == '/' || folder.empty()) return path;
    return (std::filesystem::path(folder) / path).lexically_normal().string();
}

} // namespace

// The frame, editors, services and workspace are held by reference and must outlive this object.
// The engine is owned here and gets this object as its BuildFrame.
COrvexBuild::COrvexBuild(CMainFrame& frame, CEditorWindows& editors, CFrameServices& services,
                         AppWorkspace& workspace)
    : frame_(frame), editors_(editors), services_(services), workspace_(workspace),
      engine_(std::make_unique<CMakeEngine>(workspace.Workspace(), *this)) {
    RegisterBuildCommandStrings();
}

COrvexBuild::~COrvexBuild() = default;

// Null while no output document is open, and also when its first view is not a CQuilloView, so
// callers test the result.
CQuilloView* COrvexBuild::OutputView() const {
    CQuilloDoc* doc = editors_.App().m_outputDocument;
    return doc ? dynamic_cast<CQuilloView*>(doc->GetFirstView()) : nullptr;
}

// True for the application's current output document and for a document that carries the
// outputDocument flag itself. A view without a document is not an output view.
bool COrvexBuild::IsOutputView(const CQuilloView& view) const {
    CQuilloDoc* doc = view.GetDocPtr();
    return doc && (doc == editors_.App().m_outputDocument || doc->outputDocument);
}

// --- the frame as the engine sees it ---

bool COrvexBuild::HasOutputWindow() { return editors_.App().m_outputDocument != nullptr; }

bool COrvexBuild::OpenOutputWindow() {
    CQuilloDoc* doc = ShowOutputWindow(editors_);
    if (!doc) return false;
    // The text and the view's output state are reset together. With the text cleared alone, the
    // first-line flag and the stored part line would still describe the previous output.
    doc->ClearAllText();
    if (CQuilloView* view = OutputView()) {
        view->m_bOutputFirstLine = true;
        view->m_strOutputPartLine.clear();
    }
    return true;
}

void COrvexBuild::OutputText(std::string_view text, bool cp932) { AppendOutputText(editors_, text, cp932); }

// Walks the buffer's linked list of lines from the first to the last. The text keeps the
// document's own encoding, so Japanese output comes back as CP932 bytes. Without an output
// document or its buffer the list is empty.
std::vector<std::string> COrvexBuild::OutputLines() {
    std::vector<std::string> lines;
    CQuilloDoc* doc = editors_.App().m_outputDocument;
    CQuilloBuffer* buf = doc ? doc->GetBuffer() : nullptr;
    if (!buf) return lines;
    for (LINENODE* l = buf->firstLine; l; l = l->next) {
        std::string text;
        doc->GetLineString(l, 0, text);
        lines.push_back(std::move(text));
    }
    return lines;
}

int COrvexBuild::ShowMessage(int id, const std::vector<std::string>& args) { return ShowMessageBoxWith(id, args); }

void COrvexBuild::SetStatusText(std::string_view text) { frame_.SetStatusText(std::string(text).c_str()); }

// A build holds the project and its build mode: the bars' boxes wait for its end.
void COrvexBuild::EnableBuildCombos(bool on) {
    frame_.EnableBuildModeCombo(on);
    frame_.EnableProjectCombo(on);
}

void COrvexBuild::EnableFileDrop(bool on) { frame_.setAcceptDrops(on); }

void COrvexBuild::ShowBuildModeInCombos(std::string_view mode) { frame_.SelectBuildMode(std::string(mode)); }

// The loop returns at the first document that qualifies, since that one's walk covers the rest.
// The output document is passed over, and with no other document open there is nothing to save and
// the answer is true.
bool COrvexBuild::SaveProjectDocuments() {
    // The documents' own walk saves every modified document of the project, titled or not.
    for (CQuilloDoc* doc : services_.EditorDocuments())
        if (doc != editors_.App().m_outputDocument && doc->GetBuffer()) return doc->SaveProjectDocuments() == 1;
    return true;
}

namespace {

// The editor windows as the frame's jump uses them.
class FrameJumpHost : public FileAtLineHost {
public:
    // jumpDoc is a reference to COrvexBuild's own field, so what the jump sets through
    // SetJumpDocument shows at once in JumpDocument() and outlasts this short-lived host.
    FrameJumpHost(COrvexBuild& build, CEditorWindows& editors, CFrameServices& services, CQuilloDoc*& jumpDoc)
        : build_(build), editors_(editors), services_(services), jumpDoc_(jumpDoc) {}
    bool UseExternalEditor() override { return build_.UseExternalEditor(); }
    bool OpenInExternalEditor(const std::string& path, int line) override {
        return build_.OpenInExternalEditor(path, line);
    }
    void CloseUnusedUntitled() override { services_.CloseUnusedUntitled(); }
    CQuilloDoc* FirstTextDocument() override {
        for (CQuilloDoc* doc : editors_.OpenDocuments())
            if (doc->GetBuffer()) return doc;
        return nullptr;
    }
    bool OpenHostDocument(const std::string& path) override { return services_.OpenFile(path, true); }
    void SetJumpDocument(CQuilloDoc* doc) override { jumpDoc_ = doc; }
    // The file's window opened or brought up, then the caret put on the line.
    // An open file's window is brought up as it is (a jump asks nothing).
    int JumpToFileLine(CQuilloDoc&, const std::string& path, int line, bool) override {
        // Answers 0 when the file is open and the caret was sent to the line, 1 when the file
        // could not be opened. A file that is already open is found by comparing paths, and the
        // first match wins.
        CQuilloDoc* open = nullptr;
        for (CQuilloDoc* doc : editors_.OpenDocuments())
            if (!open && CFileUtil::IsSamePath(doc->GetBuffer()->pathName, path)) open = doc;
        if (open)
            editors_.ActivateDocWindow(*open);
        else if (!services_.OpenFile(path, true))
            return 1;
        // Lines count from 1, so 0 or a negative number is raised to 1. This runs for a file just
        // opened as well as for one brought up, because neither step above sets the caret.
        services_.OpenFileAtLine(path, static_cast<uint32_t>(std::max(line, 1)), 0);
        return 0;
    }
    CQuilloDoc* ActiveEditorDocument() override { return editors_.ActiveDocument(); }
    std::string DocumentPath(CQuilloDoc& doc) override { return doc.GetBuffer()->pathName; }
    void CloseWithoutAsking(CQuilloDoc& doc) override { editors_.CloseDocumentWindow(doc, false, true); }

private:
    COrvexBuild& build_;
    CEditorWindows& editors_;
    CFrameServices& services_;
    CQuilloDoc*& jumpDoc_;
};

// The open output window, and the build log while the engine writes one.
class OutputListSink : public MessageListSink {
public:
    OutputListSink(CEditorWindows& editors, CMakeEngine& engine) : editors_(editors), engine_(engine) {}
    void ShowOutput() override { ShowOutputWindow(editors_); }
    // The log gets the text before the window does, and gets it only for texts the caller marks
    // with buildLog. The window gets all of them.
    void Write(const std::string& text, bool buildLog) override {
        if (buildLog) engine_.LogOutput(text);
        AppendOutputText(editors_, text, false);
    }

private:
    CEditorWindows& editors_;
    CMakeEngine& engine_;
};

} // namespace

// The engine's form of the jump: it drops the result and passes select as false. The
// three-argument form below does the work.
void COrvexBuild::OpenFileAtLine(std::string_view path, int line) { OpenFileAtLine(std::string(path), line, false); }

int COrvexBuild::OpenFileAtLine(const std::string& path, int line, bool select) {
    FrameJumpHost host(*this, editors_, services_, jumpDoc_);
    // The app:: prefix is needed: the member functions of the same name would otherwise hide the
    // free function.
    return app::OpenFileAtLine(host, path, line, select);
}

// Needs just the settings and no COrvexBuild, so code without a build object can call it too. The
// lambda shows the message when the start fails, and the caller gets false.
bool OpenInUsersEditor(const AppSettings& s, const std::string& path, int line) {
    return app::OpenInExternalEditor(s.ExEditor, s.TagJumpFormat, path, line,
                                     {{}, [](int id, const std::vector<std::string>& args) {
                                          ShowMessageBoxWith(id, args);
                                      }});
}

bool COrvexBuild::OpenInExternalEditor(const std::string& path, int line) {
    return OpenInUsersEditor(editors_.App().m_set, path, line);
}

// The sink lives for this one call and joins the output window to the engine's log. As with the
// jump, app:: selects the free function over this member.
void COrvexBuild::OutputMessageList(const std::vector<std::string>& texts, int messageId) {
    OutputListSink sink(editors_, *engine_);
    app::OutputMessageList(sink, texts, messageId);
}

// The settings are stored as integers, and any value other than 0 counts as on. They are read anew
// at each call, so changes made in the settings dialog are seen without telling the engine.
BuildSettings COrvexBuild::Settings() {
    const AppSettings& s = editors_.App().m_set;
    return {s.OpenLogFile != 0, s.BatchBuildErrStop != 0, s.BuildErrStop != 0, s.DispMessageStopBuild != 0};
}

// --- the Build menu's host ---

BuildConditions COrvexBuild::Conditions() {
    CWorkSpace& ws = workspace_.Workspace();
    BuildConditions c;
    c.workspace = ws.IsWorkSpaceOpen();
    c.engineState = engine_->GetState();
    c.commandRunning = engine_->IsCommandRunning();
    const CPrjEntry* prj = ws.GetCurrentProject();
    c.project = prj != nullptr;
    if (prj) {
        c.tools = ws.GetCurPrjToolCount() > 0;
        c.device = prj->data.LookUpDeviceFile().has_value();
        c.sources = ws.GetCurPrjSourceCount() > 0;
        // A project counts as a library when its series name contains "LIB" in any letter case, so
        // "xxLib" does too. The plain series stands in when the name is empty.
        const std::string series = UpperAscii(prj->data.GetSeriesName().empty() ? prj->data.GetSeries() : prj->data.GetSeriesName());
        c.library = series.find("LIB") != std::string::npos;
    }
    return c;
}

// Describes the file that the compile command would act on. With no active document, or with the
// output window active, the default target is returned and viewKind is not set.
CompileTarget COrvexBuild::ActiveCompileTarget() {
    CompileTarget t;
    CQuilloDoc* doc = editors_.ActiveDocument();
    if (!doc || doc == editors_.App().m_outputDocument) return t;
    t.viewKind = 1;
    t.editorFile = doc->GetPathName();
    CWorkSpace& ws = workspace_.Workspace();
    const std::string dir = ws.GetCurPrjDir();
    // Project sources may be stored relative to the project folder, so each is resolved before the
    // comparison: "src/a.c" in "/p" matches an editor file "/p/src/a.c". The search ends at the
    // first match, and an untitled document with an empty path matches nothing.
    for (int i = 0; i < ws.GetCurPrjSourceCount() && !t.editorFileIsSource; ++i)
        t.editorFileIsSource = !t.editorFile.empty() && SamePath(Resolve(ws.GetCurPrjSourceFile(i), dir), t.editorFile);
    return t;
}

void COrvexBuild::StartBuild(int kind) { engine_->StartBuild(kind, "", true); }
void COrvexBuild::CompileFile(const std::string& path) { engine_->CompileFile(path); }
void COrvexBuild::StopBuild() { engine_->StopBuild(); }
void COrvexBuild::SetDebugAfterBuild(bool on) { engine_->SetDebugAfterBuild(on); }

// Counts the whole batch list, including entries that are not checked. FillBatchQueue counts what
// the workspace makes of that list.
int COrvexBuild::BatchListCount() { return static_cast<int>(workspace_.Workspace().BatchBuild().size()); }

int COrvexBuild::FillBatchQueue() {
    std::vector<BatchQueueEntry> queue;
    workspace_.Workspace().MakeBatchBuildList(queue);
    return static_cast<int>(queue.size());
}

void COrvexBuild::RunNextBatchBuild(bool rebuild) { engine_->StartBatchBuild(rebuild); }

void COrvexBuild::Clean() { workspace_.Workspace().CleanCurProject(); }

std::string COrvexBuild::CurrentProjectFile() { return workspace_.Workspace().GetCurPrjFilePath(); }

bool COrvexBuild::IsReadOnly(const std::string& path) { return CFileUtil::IsReadOnly(path); }

bool COrvexBuild::AddBuildMode(const std::string& name, const std::string& base) {
    return workspace_.Workspace().AddCurPrjBuildMode(name, base);
}

bool COrvexBuild::DeleteBuildMode(const std::string& name) {
    return workspace_.Workspace().RemoveCurPrjBuildMode(name);
}

void COrvexBuild::SetCurrentBuildMode(const std::string& name) { workspace_.Workspace().SetCurPrjBuildMode(name); }

// When the modes have changed, the list is refilled before the selection, as the mode to select
// may be one that was just added. Otherwise the list stays and only the selection moves.
void COrvexBuild::RefillBuildModeCombos(bool changed, const std::string& select) {
    CWorkSpace& ws = workspace_.Workspace();
    if (changed) {
        std::vector<std::string> modes;
        for (int i = 0; i < ws.GetCurPrjBuildModeCount(); ++i) modes.push_back(ws.GetCurPrjBuildModeName(i));
        frame_.ClearBuildModeList();
        frame_.SetBuildModeList(modes);
    }
    frame_.SelectBuildMode(select);
}

void COrvexBuild::MarkWorkspaceChanged() { workspace_.Workspace().SetModified(true); }

// The sheet edits a copy of the stop settings and of the project's before and after commands.
// Cancel therefore leaves both the application settings and the project as they were. False is
// also the answer when there is no current project.
bool COrvexBuild::RunBuildSettings() {
    CWorkSpace& ws = workspace_.Workspace();
    CPrjEntry* prj = ws.GetCurrentProject();
    if (!prj) return false;
    AppSettings& s = editors_.App().m_set;
    build::BuildSettingValues values{{s.OpenLogFile, s.BatchBuildErrStop, s.BuildErrStop, s.DispMessageStopBuild},
                                     prj->data.beforeCommands,
                                     prj->data.afterCommands};
    // Both dialogs share one contract: text is replaced and true returned after OK, and on cancel
    // text stays untouched. The second starts from the command being edited, the first from an
    // empty dialog.
    build::CommandTextDialogs dialogs{[](std::string& text) {
                                          CAddCommandDlg dlg;
                                          if (dlg.DoModal() != ui::kIdOk) return false;
                                          text = dlg.m_command;
                                          return true;
                                      },
                                      [](std::string& text) {
                                          CEditCommandDlg dlg;
                                          dlg.m_strCommand = text;
                                          if (dlg.DoModal() != ui::kIdOk) return false;
                                          text = dlg.m_strCommand;
                                          return true;
                                      }};
    build::CBuildSettingSheet sheet(values, dialogs, sheetPage_, &frame_);
    if (sheet.DoModal() != ui::kIdOk) return false;
    s.OpenLogFile = values.stop.openLogFile;
    s.BatchBuildErrStop = values.stop.batchBuildErrStop;
    s.BuildErrStop = values.stop.buildErrStop;
    s.DispMessageStopBuild = values.stop.dispMessageStopBuild;
    prj->data.beforeCommands = values.before;
    prj->data.afterCommands = values.after;
    // The project is saved after both command lists are copied back; saved earlier, the file would
    // still hold the old ones.
    ws.SaveProject(prj);
    return true;
}

// The three results are touched after OK alone. New modes are appended to added, so the caller
// should pass it empty, while deleted and current are overwritten. The workspace itself is not
// changed here: AddBuildMode, DeleteBuildMode and SetCurrentBuildMode do that.
bool COrvexBuild::RunBuildModeDialog(std::vector<AddedBuildMode>& added, std::vector<std::string>& deleted,
                                     std::string& current) {
    CWorkSpace& ws = workspace_.Workspace();
    std::vector<std::string> modes;
    for (int i = 0; i < ws.GetCurPrjBuildModeCount(); ++i) modes.push_back(ws.GetCurPrjBuildModeName(i));
    build::CBuildModeDlg dlg(modes, ws.GetCurPrjBuildMode(), ws.GetCurrentProject() && ws.CurPrjHasPluginBuildModes(),
                             &frame_);
    if (dlg.DoModal() != ui::kIdOk) return false;
    for (const build::BuildModeEntry& e : dlg.GetBuildModeEntry()) added.push_back({e.name, e.base});
    deleted = dlg.GetModeName();
    current = dlg.GetCurrentModeName();
    return true;
}

bool COrvexBuild::RunBatchBuildDialog() {
    CWorkSpace& ws = workspace_.Workspace();
    // Adds the title and group for display. A batch entry whose project is no longer in the
    // workspace keeps them empty but still gets its row, so it can be seen in the dialog.
    const auto itemFor = [&ws](const std::string& project, const std::string& mode, int checked) {
        build::BatchItem item{project, "", "", mode, checked};
        if (const CPrjEntry* e = ws.FindProjectByPath(project)) {
            item.title = e->data.GetTitle();
            item.group = e->systemName ? *e->systemName : std::string();
        }
        return item;
    };
    std::vector<build::BatchItem> list;
    for (const BatchBuildEntry& e : ws.BatchBuild()) list.push_back(itemFor(e.project, e.mode, e.checked));
    std::vector<build::BatchItem> offered;
    // Offers every build mode of every project: two projects with three modes each give six items.
    // An item starts checked when it is the current project in its current mode.
    for (int n = 0; n < ws.GetProjectCount(); ++n) {
        const CPrjEntry* e = ws.GetProject(n);
        for (int m = 0; m < ws.GetProjectBuildModeCount(n); ++m) {
            const std::string mode = ws.GetProjectBuildModeName(n, m);
            offered.push_back(itemFor(e->data.GetFilePath(), mode,
                                      e == ws.GetCurrentProject() && mode == ws.GetCurPrjBuildMode()));
        }
    }
    // The dialog works on list itself, which is read again after OK; offered is handed over and
    // must not be used afterwards.
    build::CBatchBuildDlg dlg(list, std::move(offered), &frame_);
    if (dlg.DoModal() != ui::kIdOk) return false;
    // The stored batch list is replaced as a whole. Titles and groups are not stored, as they are
    // looked up again each time the dialog opens.
    ws.BatchBuild().clear();
    for (const build::BatchItem& item : list) ws.BatchBuild().push_back({item.project, item.mode, item.checked});
    return true;
}

bool COrvexBuild::UseExternalEditor() { return editors_.App().m_set.UseExEditor != 0; }

void COrvexBuild::OpenExternalEditorEmpty() { OpenInExternalEditor("", 0); }

void COrvexBuild::NewDocument() { editors_.App().OnFileNew(); }

void COrvexBuild::NoDebugger() {
    // No debugger can be started yet: the user is told there is none running.
    ShowMessageBoxWith(kMsgNoDebuggerRunningE1511, {});
}

} // namespace q3v::ide::app

namespace q3v::ide::app {

// Reached from the menu and also from the engine through StartDebugger(). An empty std::function
// throws when called, hence the test; the callback's integer result is not used.
void COrvexBuild::StartDebuggerCommand() {
    if (startDebugger)
        startDebugger();
    else
        NoDebugger();
}

void COrvexBuild::RunDebuggerSettingsCommand() {
    if (runDebuggerSettings)
        runDebuggerSettings();
    else
        NoDebugger();
}

bool COrvexBuild::MultiLoadReady() { return workspace_.Workspace().CurPrjMultiLoadReady(); }

// Without a callback the base class's own handling runs, not the message that no debugger is
// running.
void COrvexBuild::DownloadModulesCommand() {
    if (downloadModules)
        downloadModules();
    else
        BuildCommandHost::DownloadModulesCommand();
}

} // namespace q3v::ide::app
