/*
 * Answers the debugger link's questions from the current project, the build engine and the open
 * documents, and carries out what the link asks for, such as builds, messages, output and opening
 * files. The object owns the link and registers it for the program as long as it lives. Project
 * data is fetched anew for each question, and a missing project gives an empty or false answer.
 * Changes made in the settings dialog come back through a small store that writes to the current
 * project. Opening a file also records its path, which is used when the newest document is later
 * turned into an output document.
 */
#include "ide/app/windows/debugger_link_host.h"
#include "ide/util/ascii_case.h"

#include "ide/app/env_host.h"
#include "ide/app/message_box.h"
#include "ide/app/project_commands.h"
#include "ide/app/quillo_app.h"
#include "ide/app/windows/build_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/workspace_host.h"
#include "ide/build/windows/debugger_setting_dlg.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/project/workspace.h"
#include "platform/codepage.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <cctype>

namespace q3v::ide::app {

namespace {

// Null when there is no current project. Callers ask each time and do not keep the pointer, as the
// current project can change between calls.
CPrjEntry* Current(AppWorkspace& w) {
    return w.Workspace().GetCurrentProject();
}

} // namespace

// link_ is given platform_, so platform_ has to stay declared before it in the class. lastOpened_
// is constructed only after link_.
COrvexDebuggerLink::COrvexDebuggerLink(CEditorWindows& editors, AppWorkspace& workspace,
                                       COrvexBuild& build, std::string runtimeDir)
    : editors_(editors), workspace_(workspace), build_(build), platform_(std::move(runtimeDir)),
      link_(platform_, *this) {
    // Registered last, when all members exist.
    SetDebuggerLink(&link_);
}

COrvexDebuggerLink::~COrvexDebuggerLink() {
    // Only its own registration is withdrawn; a link that has been set in its place stays.
    if (GetDebuggerLink() == &link_) SetDebuggerLink(nullptr);
}

bool COrvexDebuggerLink::HasCurrentProject() {
    return Current(workspace_) != nullptr;
}
bool COrvexDebuggerLink::IsWorkSpaceOpen() {
    return workspace_.Workspace().IsWorkSpaceOpen();
}
std::string COrvexDebuggerLink::CurPrjDir() {
    return workspace_.Workspace().GetCurPrjDir();
}

std::string COrvexDebuggerLink::CurPrjTarget() {
    CPrjEntry* p = Current(workspace_);
    return p ? p->data.GetCurrentTarget() : std::string();
}

void COrvexDebuggerLink::GetCurPrjDebugger(std::string& name, std::string& options) {
    CPrjEntry* p = Current(workspace_);
    // Both outputs are written in either case, so the caller never keeps values of an earlier
    // project.
    name = p ? p->data.debugger : std::string();
    options = p ? p->data.debuggerOptions : std::string();
}

bool COrvexDebuggerLink::CurPrjDebCpuReset() {
    CPrjEntry* p = Current(workspace_);
    return p && p->data.debCpuReset != 0;
}

bool COrvexDebuggerLink::CurPrjDebSymReset() {
    CPrjEntry* p = Current(workspace_);
    return p && p->data.debSymReset != 0;
}

std::vector<std::string> COrvexDebuggerLink::CurPrjSourceFiles() {
    std::vector<std::string> out;
    CPrjEntry* p = Current(workspace_);
    if (!p) return out;
    // The count and the names must be asked with the same kind and flag, or the index would run
    // over a different set. An index without a name is skipped.
    const int n = p->data.GetFileCount(kKindSource, true);
    for (int i = 0; i < n; ++i)
        if (const std::string* name = p->data.GetFileName(i, kKindSource, true))
            out.push_back(*name);
    return out;
}

int COrvexDebuggerLink::CurPrjToolCount() {
    return workspace_.Workspace().GetCurPrjToolCount();
}
bool COrvexDebuggerLink::IsCurPrjOtherFamily() {
    return workspace_.Workspace().IsCurPrjOtherFamily();
}

bool COrvexDebuggerLink::IsLibraryProject() {
    CPrjEntry* p = Current(workspace_);
    if (!p) return false;
    // The series name decides if there is one, else the series itself. Upper case makes the search
    // ignore case: "MyLib-A" becomes "MYLIB-A" and counts as a library.
    const std::string series =
        UpperAscii(p->data.GetSeriesName().empty() ? p->data.GetSeries() : p->data.GetSeriesName());
    return series.find("LIB") != std::string::npos;
}

bool COrvexDebuggerLink::IsToolDialogRunning() {
    return workspace_.Workspace().IsToolDialogRunning();
}
int COrvexDebuggerLink::EngineState() {
    return build_.Engine().GetState();
}

std::string COrvexDebuggerLink::CurPrjRelatedFile5() {
    CPrjEntry* p = Current(workspace_);
    const int i = workspace_.Workspace().FindCurPrjRelatedFileOfType(5);
    // A negative index means that the project has no related file of this type, and must not reach
    // GetRelatedFile.
    const RelatedFileRecord* r = p && i >= 0 ? p->data.GetRelatedFile(i) : nullptr;
    return r ? r->path : std::string();
}

std::string COrvexDebuggerLink::InputType5Name() {
    CPrjEntry* p = Current(workspace_);
    return p ? workspace_.Workspace().ReadInputTypeText(p->data.GetSeries(), 5) : std::string();
}

bool COrvexDebuggerLink::ReplaceRelatedFile(const std::string& path) {
    CPrjEntry* p = Current(workspace_);
    // Fails until SetProjectCommands has been called with an object.
    if (!p || !projectCommands_) return false;
    const int i = workspace_.Workspace().FindCurPrjRelatedFileOfType(5);
    RelatedFileRecord current;
    // A copy, so that the changes below do not touch the project's own record. Without an existing
    // file the default record is used.
    if (const RelatedFileRecord* r = i >= 0 ? p->data.GetRelatedFile(i) : nullptr) current = *r;
    current.typeIndex = 5;
    // A record without a path has no flag of its own to carry over, so it goes through the
    // workspace before inputFlag is passed on.
    if (current.path.empty()) workspace_.Workspace().ReadInputType5Flag(current);
    return projectCommands_->ReplaceRelatedFile(path, &current, current.inputFlag, 5);
}

void COrvexDebuggerLink::BuildThenDebug() {
    build_.Commands().OnBuildDebug();
}

bool COrvexDebuggerLink::RunDebuggerSettings() {
    return RunDebuggerSettingsDialog();
}

namespace {

// The dialog's changes go into the current project.
class WorkspaceDebuggerStore : public DebuggerSettingsStore {
  public:
    // The setters that write the project's data directly look it up on each call and drop the
    // change if there is none; the others leave that to the workspace. Saving is a separate call.
    explicit WorkspaceDebuggerStore(CWorkSpace& ws) : ws_(ws) {}
    void SetCurPrjDebugger(const std::string& path, const std::string& options) override {
        if (CPrjEntry* p = ws_.GetCurrentProject()) {
            p->data.debugger = path;
            p->data.debuggerOptions = options;
        }
    }
    void SetCurPrjDebSymReset(bool on) override {
        if (CPrjEntry* p = ws_.GetCurrentProject()) p->data.debSymReset = on ? 1 : 0;
    }
    void SetCurPrjDebCpuReset(bool on) override {
        if (CPrjEntry* p = ws_.GetCurrentProject()) p->data.debCpuReset = on ? 1 : 0;
    }
    void SetCurPrjTargetIndex(int index) override { ws_.SetCurPrjTargetIndex(index); }
    void SetCurPrjMultiLoad(bool on) override { ws_.SetCurPrjMultiLoad(on ? 1 : 0); }
    void SetCurPrjLoadPrjList(const std::vector<std::string>& projects) override {
        ws_.SetCurPrjLoadPrjList(projects);
    }
    bool SaveCurProject(uint32_t sections) override { return ws_.SaveCurProject(sections); }

  private:
    CWorkSpace& ws_;
};

} // namespace

void COrvexDebuggerLink::DownloadModules() {
    CWorkSpace& ws = workspace_.Workspace();
    CPrjEntry* p = ws.GetCurrentProject();
    // Downloading a group needs the multiple load switched on and at least two projects in the
    // group; otherwise nothing is sent.
    if (!p || ws.GetCurPrjMultiLoad() == 0 || ws.GetCurPrjGroupSize() < 2) return;
    std::vector<std::string> loads, paths;
    ws.GetCurPrjLoadPrjList(loads);
    // Empty names are taken out first, so a list of "a", "" and "b" asks for the modules of "a"
    // and "b" only.
    loads.erase(std::remove(loads.begin(), loads.end(), std::string()), loads.end());
    for (const GroupLoadModule& m : ReadGroupLoadModules(loads, std::string(), {})) paths.push_back(m.loadModule);
    link_.DownloadLoadModules(paths);
}

// The next module a little later, so that a debugger busy downloading is not asked in a loop.
void COrvexDebuggerLink::PostNextLoadModule() {
    // Returns at once; the send runs from the event loop about 50 ms later, after the caller has
    // finished its own work.
    QTimer::singleShot(50, [this] { link_.SendNextLoadModule(); });
}

bool COrvexDebuggerLink::RunDebuggerSettingsDialog() {
    CWorkSpace& ws = workspace_.Workspace();
    CPrjEntry* p = ws.GetCurrentProject();
    if (!p) return false;
    // The dialog works on this copy of the settings; its changes reach the project through the
    // store.
    DebuggerSettingValues v;
    EnumDeviceRegistryValues(workspace_, v.records, p->data.GetSeries());
    v.debugger = p->data.debugger;
    v.options = p->data.debuggerOptions;
    v.symReset = p->data.debSymReset != 0;
    v.cpuReset = p->data.debCpuReset != 0;
    ws.GetCurPrjTargetList(v.targets);
    v.target = p->data.GetCurrentTarget();
    v.otherFamily = ws.IsCurPrjOtherFamily();
    v.multiLoad = ws.GetCurPrjMultiLoad() != 0;
    if (v.otherFamily) {
        std::vector<std::string> group;
        // The group is made of the projects with the current one's system name, itself included.
        // With system names A, A and B and the first project current it has two members, which is
        // just enough; a project alone in its system sets groupTooSmall and no modules are read.
        for (int i = 0; i < ws.GetProjectCount(); ++i)
            if (CPrjEntry* e = ws.GetProject(i); e && e->systemName == p->systemName)
                group.push_back(e->data.GetFilePath());
        v.groupTooSmall = group.size() < 2;
        std::vector<std::string> loads;
        ws.GetCurPrjLoadPrjList(loads);
        if (!v.groupTooSmall) v.group = ReadGroupLoadModules(group, p->data.GetFilePath(), loads);
    }
    // Declared before the dialog, which keeps using both while it runs, so they are destroyed
    // after it.
    WorkspaceDebuggerStore store(ws);
    EnvMessageSink messages;
    build::CDebuggerSettingDlg dlg(std::move(v), store, messages, QApplication::activeWindow());
    // Asked through a callback, so the dialog gets the state at that moment and not the one from
    // when it opened.
    dlg.debuggerRunning = [this] { return link_.GetDebuggerWnd() != 0; };
    dlg.updateDebugButton = [this](const std::string& program) {
        if (updateDebugButton) updateDebugButton(program);
    };
    return dlg.DoModal() == ui::kIdOk;
}

int COrvexDebuggerLink::ShowMessage(int id, const std::vector<std::string>& args) {
    return ShowMessageBoxWith(id, args);
}

void COrvexDebuggerLink::OutputText(std::string_view text) {
    // The window is opened first if there is none, so that the text has somewhere to go.
    if (!build_.HasOutputWindow()) build_.OpenOutputWindow();
    build_.OutputText(text, false);
}

int COrvexDebuggerLink::OpenFileAtLine(const std::string& path, int line) {
    // Remembered before the opening and whatever its result; MakeNewestDocumentOutput uses it to
    // move to a line.
    lastOpened_ = path;
    return build_.OpenFileAtLine(path, line, false);
}

int COrvexDebuggerLink::DocumentCount() {
    return static_cast<int>(editors_.App().m_docList.size());
}

std::vector<std::string> COrvexDebuggerLink::NewestDocumentLines() {
    std::vector<std::string> lines;
    const std::vector<CQuilloDoc*>& docs = editors_.App().m_docList;
    // The newest document is the last in the application's list.
    CQuilloDoc* doc = docs.empty() ? nullptr : docs.back();
    CQuilloBuffer* buf = doc ? doc->GetBuffer() : nullptr;
    if (!buf) return lines;
    for (LINENODE* l = buf->firstLine; l; l = l->next) {
        std::string text;
        doc->GetLineString(l, 0, text);
        // The buffer's text is CP932 and the link gets UTF-8. A line that cannot be converted is
        // passed on as it is, so the number of lines stays right.
        lines.push_back(platform::cp932_to_utf8(text).value_or(text));
    }
    return lines;
}

void COrvexDebuggerLink::MakeNewestDocumentOutput(int line) {
    const std::vector<CQuilloDoc*>& docs = editors_.App().m_docList;
    if (docs.empty()) return;
    // Taken before the file is opened again below: docs refers to the live list, and its last
    // entry could change with that call.
    CQuilloDoc* doc = docs.back();
    // The line counts from 0 here and from 1 in OpenFileAtLine, so 0 becomes 1. A negative line
    // leaves the position alone.
    if (line >= 0 && !lastOpened_.empty()) build_.OpenFileAtLine(lastOpened_, line + 1, false);
    // An output document: tag jumps as from the output window, read-only as it is but without
    // the mark, and left out of the reopened files.
    if (CQuilloBuffer* buffer = doc->GetBuffer()) buffer->SetReadOnly(false);
    doc->outputDocument = true;
    // Last, so that the title follows the changes just made to the document.
    doc->UpdateTitle();
}

} // namespace q3v::ide::app
