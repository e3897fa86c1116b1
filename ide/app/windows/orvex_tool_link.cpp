/*
 * Joins the tool-link client to the workspace, the build engine and the main frame. Login creates
 * the client, which calls back through the environment methods to open workspaces, build and lock
 * the user interface, while the frame's watch timer calls the liveness and recovery methods. The
 * client pointer is null before a successful Login and after Logout, so methods that use it
 * unchecked may run only in between. The debugger requests go through three hooks that
 * JoinDebuggerLink fills.
 */
#include "ide/app/windows/orvex_tool_link.h"

#include "ide/app/message_box.h"
#include "ide/app/windows/build_services.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/workspace_host.h"
#include "ide/build/debugger_link.h"
#include "ui/core/command.h"
#include "ui/qt/command_actions.h"

#include <unistd.h>

namespace q3v::ide::app {

namespace {
constexpr int kMsgManagerDownF0700 = 2251;
}

// All three are references to objects owned elsewhere. The frame must still exist when this object
// is destroyed, because the destructor's Logout may stop its watch.
COrvexToolLink::COrvexToolLink(CMainFrame& frame, AppWorkspace& workspace, COrvexBuild& build)
    : frame_(frame), workspace_(workspace), build_(build) {}

COrvexToolLink::~COrvexToolLink() {
    Logout();
}

bool COrvexToolLink::Login() {
    // The client is assigned only once its constructor has returned, so client_ does not yet point
    // to it during construction. One that is not ready is dropped at once, so after Login a
    // non-null client_ means a usable link.
    client_ = std::make_unique<toollink::CDivoVuzeClient>(*this, toollink::kMemberName, "");
    if (!client_->Ready()) client_.reset();
    return client_ != nullptr;
}

void COrvexToolLink::Logout() {
    // The watch stops before the client goes, since its tick would otherwise call through a null
    // pointer. A second Logout finds no client and does nothing.
    if (client_ && client_->State().timerRunning) frame_.StopToolLinkWatch();
    client_.reset();
}

void COrvexToolLink::Notice(std::string_view command, std::string_view argument) {
    if (client_) client_->Notice(command, argument);
}

// A workspace the link opened keeps the output window's text when it closes, whoever closes
// it; the mark goes with that close.
bool COrvexToolLink::OpenWorkSpace(const std::string& path) {
    // The workspace's own hook takes precedence when it is set; the direct call is the fallback.
    const bool opened = workspace_.openWorkSpace ? workspace_.openWorkSpace(path)
                                                 : workspace_.OpenWorkSpace(path, 0);
    toollink::ToolLinkState& state = client_->State();
    if (opened && state.openedByLink) workspace_.SetKeepOutput(true);
    // Cleared after a failed open as well, so the mark covers a single attempt and a later open by
    // the user does not inherit it.
    state.openedByLink = false;
    return opened;
}

bool COrvexToolLink::CloseWorkSpace() {
    return workspace_.CloseWorkSpace(1, true);
}

std::string COrvexToolLink::WorkSpaceFilePath() {
    return workspace_.Workspace().GetWorkSpaceFilePath();
}

std::string COrvexToolLink::CurrentProjectFilePath() {
    return workspace_.Workspace().IsWorkSpaceOpen() ? workspace_.Workspace().GetCurPrjFilePath()
                                                    : std::string();
}

void COrvexToolLink::SetActiveProjectByPath(const std::string& path) {
    workspace_.Workspace().SetActiveProjectByPath(path, 0);
}

int COrvexToolLink::ProjectCount() {
    return workspace_.Workspace().GetProjectCount();
}

std::string COrvexToolLink::ProjectFilePath(int index) {
    CPrjEntry* entry = workspace_.Workspace().GetProject(index);
    // An index without a project gives an empty path instead of a null access.
    return entry ? entry->data.GetFilePath() : std::string();
}

bool COrvexToolLink::Building() {
    return build_.Engine().IsBuilding();
}

bool COrvexToolLink::StartBuild(int kind) {
    return build_.Engine().StartBuild(kind, "", true);
}

void COrvexToolLink::StopBuild() {
    build_.Engine().StopBuild();
}

int COrvexToolLink::BuildErrorFlag() {
    return build_.Engine().GetErrorFlag();
}

void COrvexToolLink::OpenFileAtLine(const std::string& path, int line) {
    build_.OpenFileAtLine(path, line, false);
}

// The environment's window is its process on the bus.
uint32_t COrvexToolLink::MainWindowHandle() {
    // COrvexStartup puts the same process id into the path of its second endpoint, so this number
    // leads other programs to that endpoint.
    return static_cast<uint32_t>(getpid());
}

void COrvexToolLink::ShowMessageBoxes(bool on) {
    MessagesShown = on;
}

// The tool bars show the new states at once, not at the next idle turn.
void COrvexToolLink::LockMenus(bool on) {
    // The lock is set before UpdateAll, which would otherwise show the old states. Without a
    // router only the update runs.
    if (ui::CommandRouter* router = ui::GetCommandRouter()) router->SetLocked(on);
    frame_.Actions().UpdateAll();
}

void COrvexToolLink::AcceptDroppedFiles(bool on) {
    frame_.setAcceptDrops(on);
}

void COrvexToolLink::EnableBuildModeCombos(bool on) {
    frame_.EnableBuildModeCombo(on);
}

// The frame gets this object as its watch host, so the watch has to be stopped before the object
// goes.
void COrvexToolLink::StartWatchTimer() {
    frame_.StartToolLinkWatch(*this);
}

void COrvexToolLink::StopWatchTimer() {
    frame_.StopToolLinkWatch();
    // Clearing the flag tells a later Logout that the watch has already stopped. The check allows
    // the call when there is no client.
    if (client_) client_->State().timerRunning = false;
}

// Only the return code matters; the member list is thrown away. The client must exist, so
// ClientExists() has to be asked first.
int COrvexToolLink::Liveness() {
    std::string members;
    return client_->TLGetMemberList(members);
}

void COrvexToolLink::ClientError(int code) {
    client_->ErrProc(code);
}

// The build-mode boxes were disabled with the menus and come back with them.
void COrvexToolLink::ClearMenusOffLock() {
    client_->SetMenusOff(false);
    EnableBuildModeCombos(true);
}

void COrvexToolLink::EnableMessageDisplay() {
    client_->SetMessagesOn(true);
}

void COrvexToolLink::AllowFileDrop() {
    AcceptDroppedFiles(true);
}

void COrvexToolLink::ShowManagerDown() {
    ShowMessageBox(kMsgManagerDownF0700, 4440);
}

int COrvexToolLink::StartDebuggerForAnalysisTool(bool download) {
    // An empty hook must not be called, since std::function would throw; 0 stands for no debugger
    // started.
    return startDebuggerForAnalysisTool ? startDebuggerForAnalysisTool(download) : 0;
}

bool COrvexToolLink::DebuggerRunning() {
    return debuggerRunning && debuggerRunning();
}

bool COrvexToolLink::TerminateDebugger(int saveMode) {
    return terminateDebugger && terminateDebugger(saveMode);
}

// The three lambdas keep a reference to the link, so it must live as long as they can be called.
// Joining again replaces them.
void COrvexToolLink::JoinDebuggerLink(CDebuggerLink& link) {
    startDebuggerForAnalysisTool = [&link](bool download) {
        return link.StartDebuggerForAnalysisTool(download);
    };
    // A non-zero window handle counts as running, so a handle of 0 makes DebuggerRunning() answer
    // false.
    debuggerRunning = [&link] { return link.GetDebuggerWnd() != 0; };
    terminateDebugger = [&link](int saveMode) { return link.TerminateDebugger(saveMode); };
}

} // namespace q3v::ide::app
