/*
 * Connects the application's commands to the windows and the workspace: one method gathers the
 * state the commands are judged by, and the others forward an action to the object that carries it
 * out. The project window, workspace and tool links may be null, in which case an action does
 * nothing and a query gives an empty, zero or false result. The editor windows and the frame are
 * used without such a check. The help methods do more than forward, as they work out a topic from
 * the active dialog, the active window or the output window's caret line.
 */
#include "ide/app/windows/app_command_host.h"

#include "ide/app/app_help.h"
#include "ide/app/message_box.h"
#include "ide/app/message_help.h"
#include "ide/app/quillo_app.h"
#include "ide/app/shell_helpers.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_services.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/output_window.h"
#include "ide/app/windows/project_window_link.h"
#include "ide/app/windows/source_tools_link.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/quillo_buffer.h"
#include "ide/project/workspace.h"
#include "ide/util/registry_keys.h"
#include "ui/core/services.h"
#include "ui/qt/dialog.h"

#include <QApplication>

#include <filesystem>

namespace q3v::ide::app {

// Builds a new snapshot on each call, and whatever cannot be determined keeps the default of its
// field.
AppCommandState COrvexAppCommandHost::State() {
    AppCommandState s;
    s.activeViewKind = editors_.GetActiveViewKind();
    s.outputWindowOpen = editors_.App().m_outputDocument != nullptr;
    s.projectWindowKind = 1; // the paged view
    if (project_) {
        s.projectWindowOpen = project_->IsOpen();
        s.memoCount = project_->MemoCount();
        // Selected memos count just while the memo page is the active one, so a selection left on
        // a hidden page does not enable memo commands.
        if (CProjectView* view = project_->View(); view && view->IsMemoPageActive())
            s.memoSelection = view->MemoPage().GetSelCount() > 0;
    }
    s.workspaceOpen = ws_ && ws_->IsWorkSpaceOpen();
    // The dependency update: a current project with tool plug-ins and its device, no build;
    // in the project window's menu also a selection inside the current project. The link
    // directive generator: a project of the other family with plug-ins of the version-5
    // build interface.
    if (s.workspaceOpen && ws_->HasCurrentProject()) {
        s.projectHasPlugins = ws_->GetCurPrjToolCount() > 0;
        // This is a call into the workspace for the current project, not a plain field read, and
        // it runs each time the state is gathered with a project current.
        s.deviceInfoReady = ws_->SetupPrjDeviceInfo(ws_->GetCurrentProject());
        s.projectOtherFamily = ws_->IsCurPrjOtherFamily();
        // The snapshot carries a number rather than a flag: the lowest accepted interface when the
        // project has such tools, else 0.
        s.projectBuildInterface = ws_->CurPrjHasV5Tools() ? kFirstLinkGeneratorInterface : 0;
        CProjectView* view = project_ ? project_->View() : nullptr;
        // The plug-in test comes first, so without plug-ins the view's selection is not asked for.
        s.projectContextAllowed = s.projectHasPlugins && view && view->IsSelInCurrentProject() != 0;
    }
    FrameServices* services = frame_.Services();
    // Any build state other than idle counts as busy; with no frame services there is no build to
    // wait for.
    s.buildBusy = services && services->BuildState() != kBuildIdle;
    s.functionListOpen = tools_ && tools_->FunctionListOpen();
    return s;
}

void COrvexAppCommandHost::OpenFunctionList() {
    if (tools_) tools_->OpenFunctionList();
}
// Activating goes through the same call as opening.
void COrvexAppCommandHost::ActivateFunctionList() {
    if (tools_) tools_->OpenFunctionList();
}

void COrvexAppCommandHost::OpenProjectWindow() {
    if (project_) project_->Open();
}
void COrvexAppCommandHost::CloseProjectWindow() {
    if (project_) project_->Close();
}
void COrvexAppCommandHost::SortFilesByRegistration() {
    if (CProjectView* view = project_ ? project_->View() : nullptr) view->SortFilesByRegistration();
}
void COrvexAppCommandHost::SortFilesAscending() {
    if (CProjectView* view = project_ ? project_->View() : nullptr) view->SortFilesAscending();
}
// Without a project window the answer is an empty string.
std::string COrvexAppCommandHost::AskMemoText() { return project_ ? project_->AskMemoText() : std::string(); }
bool COrvexAppCommandHost::AddMemoNow(const std::string& text) { return project_ && project_->AddMemoNow(text); }
void COrvexAppCommandHost::ShowNewMemo() {
    if (project_) project_->ShowNewMemo();
}
std::vector<int> COrvexAppCommandHost::SelectedMemos() {
    return project_ ? project_->SelectedMemos() : std::vector<int>();
}
std::string COrvexAppCommandHost::MemoTitle(int index) { return project_ ? project_->MemoLine(index) : std::string(); }
void COrvexAppCommandHost::DeleteMemo(int index) {
    if (project_) project_->DeleteMemo(index);
}
void COrvexAppCommandHost::RemoveMemoEntries(const std::vector<int>& indexes) {
    if (project_) project_->RemoveMemoLines(indexes);
}
void COrvexAppCommandHost::MarkWorkspaceChanged() {
    if (ws_) ws_->SetModified(true);
}

// Passes the workspace's result through unchanged, and gives 0 when there is no workspace.
int COrvexAppCommandHost::StartLinkDirectiveGenerator() {
    return ws_ ? ws_->RunLinkDirectiveGenerator() : 0;
}

void COrvexAppCommandHost::UpdateDependencies() {
    if (ws_) ws_->UpdateDependencies();
}

void COrvexAppCommandHost::OpenOutputWindow() { ShowOutputWindow(editors_); }

// The namespace is needed here: inside the class the bare name finds this method, which takes no
// argument, and hides the free function.
void COrvexAppCommandHost::CloseOutputWindow() { app::CloseOutputWindow(editors_); }

void COrvexAppCommandHost::ShowMessage(int id) { ShowMessageBoxById(id); }

void COrvexAppCommandHost::ShowHelpTopic(unsigned topic) { ShowHelpContext(topic); }

// A dialog's own topic; else the topic of the active document window; else none.
unsigned COrvexAppCommandHost::ActiveHelpTopic() {
    // A modal dialog whose topic is 0 does not end the search; the active document window is tried
    // next.
    if (auto* dialog = qobject_cast<ui::Dialog*>(QApplication::activeModalWidget()))
        if (dialog->help_context()) return dialog->help_context();
    // Only the view kind is used, yet the whole snapshot is gathered for it, including the device
    // setup.
    if (frame_.MDIGetActive()) return CurrentWindowHelpTopic(State().activeViewKind);
    return 0;
}

// Without the namespace this would call itself without end.
void COrvexAppCommandHost::ShowHelpContents() { app::ShowHelpContents(); }

// The caret line of the output window names a tool message: its page in the tool's help
// file, or the page that says it has none.
bool COrvexAppCommandHost::ShowToolMessageHelp() {
    CQuilloDoc* doc = editors_.ActiveDocument();
    CQuilloBuffer* buffer = doc ? doc->GetBuffer() : nullptr;
    // Help is offered for the output window alone, and it needs a caret line; false tells the
    // caller that nothing was shown.
    if (!buffer || !buffer->caretLine || !editors_.IsOutputWindow(doc)) return false;
    std::string line;
    if (doc->GetLineString(buffer->caretLine, 0, line) < 0) return false;
    // In a character selection the column where the selection began is used, otherwise the
    // caret's.
    const int column =
        buffer->selectionMode == kSelChars ? buffer->anchorColumn : buffer->caretColumn;
    // The error code keeps a failed link read from throwing; the path is then empty, and so is the
    // program folder.
    std::error_code ec;
    const std::string program =
        std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().string();
    const std::string helpDir = GetMessageHelpDir(
        CRegistry(platform::RootKey::local_machine, "Software\\KAV Tools\\"), program);
    // The project's family decides which message format the line is read as; without a workspace
    // the ordinary tool format applies.
    const std::optional<MessageHelpTopic> topic =
        ws_ && ws_->IsCurPrjOtherFamily() ? ZccMessageHelpTopic(line, column, helpDir, {})
                                          : ToolMessageHelpTopic(line, column, helpDir);
    if (!topic) return false;
    // Cuts off the anchor, because the file on disk carries none: "a.htm#x" becomes "a.htm", and a
    // page without "#" is kept whole.
    const std::string page = topic->page.substr(0, topic->page.find('#'));
    std::string folder = topic->helpFile;
    // Relies on the name having at least the four characters of its extension: "cc.chm" becomes
    // "cc".
    folder.resize(folder.size() - 4); // the ".chm" stands for its page folder
    // The page is looked for on disk first, and an error during that check counts as not found,
    // which leads to the fallback page.
    if (std::filesystem::is_regular_file(std::filesystem::path(folder) / page, ec))
        ui::ShowHelpTopic(topic->Topic());
    else
        ui::ShowHelpTopic(kNoMessageHelpPage);
    // True in both cases, since the fallback page is also an answer to the request.
    return true;
}

} // namespace q3v::ide::app
