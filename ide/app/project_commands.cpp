/*
 * Carries out the workspace and project commands of the menus and the project window. A table
 * pairs command ids with a handler and an update rule; OnCmdMsg sends both the execution and the
 * enabling of an entry through it. A handler takes its target from the tree selection or the
 * current project, asks the user through replaceable dialog functions where it needs to, changes
 * the workspace, and then brings the tree and the host's lists into line. optionsGeneration_ is
 * shared between them: commands that may change file options advance it, which makes the cached
 * answer in CanClearFileOptions out of date.
 */
#include "ide/app/project_commands.h"
#include "ide/util/ascii_case.h"
#include "ui/core/ini_text.h"

#include "ide/app/recent_lists.h"
#include "ide/editor/key_record.h"
#include "ide/util/file_util.h"
#include "ui/core/menu_model.h"
#include "ui/core/prompt.h"
#include "ui/core/string_table.h"
#include "ide/util/messages.h"
#include "ide/project/messages.h"
#include "ide/build/debugger_link.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>

namespace q3v::ide::app {

namespace {

// Related and other files need a path below this size in bytes, so 259 is the longest accepted.
constexpr size_t kMaxName = 260;
constexpr size_t kTitleLength = 30;

std::string Text(int id) {
    return std::string(ui::LoadString(id).value_or(""));
}

int Show(int id, std::vector<std::string> args = {}) {
    return ui::Prompt(id, std::move(args));
}

std::string FolderOf(const std::string& path) {
    std::string folder;
    CFileUtil::SplitPath(path, &folder, nullptr);
    return folder;
}

// At most `length` characters (UTF-8 kept whole), "..." after a cut.
std::string Abbreviate(const std::string& text, size_t length) {
    size_t chars = 0, i = 0;
    while (i < text.size() && chars < length) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        // The lead byte gives the length of the sequence: 0xE3 starts one of three bytes. For
        // three such characters and a length of 2, i stops at 6 of 9 bytes, and the result is the
        // first two characters and the dots.
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++chars;
    }
    // A sequence cut short at the end of the text can carry i past the size, hence >= and not ==.
    if (i >= text.size())
        return text;
    return text.substr(0, i) + "...";
}

// The %s takes the path or address handed to Show, so the Japanese and English texts of a message
// need the same placeholders. In the file filters, label and pattern alternate between bars.
const ui::StringEntry kStrings[] = {
    {kMsgE1702, "E1702: %s\r\n\r\ndevfileregの起動に失敗しました。\r\n"
                "ﾊﾟｽおよびﾌｧｲﾙ名を確認してください。"},
    {kMsgE1705, "E1705: %s\r\n\r\n指定したURLを開くことは、できませんでした。\r\n"
                "URLを開くｱﾌﾟﾘｹｰｼｮﾝを指定してください。"},
    {kMsgE1720, "E1720: Pelkを実行するためには、使用するﾃﾞｨﾊﾞｯｶﾞの選択が必要です。\r\n"
                "[ﾃﾞｨﾊﾞｯｶﾞの設定]で使用するﾃﾞｨﾊﾞｯｶﾞを選択してください。"},
    // The messages in English (id + 10000).
    {kMsgE1702 + 10000, "E1702: %s\r\n\r\ndevfilereg could not be started.\r\n"
                        "Check the path and the file name."},
    {kMsgE1705 + 10000, "E1705: %s\r\n\r\nThe URL could not be opened.\r\n"
                        "Give the application that opens URLs."},
    {kMsgE1720 + 10000, "E1720: Pelk needs the debugger to use.\r\n"
                        "Choose the debugger with [Debugger Settings]."},
    {kStrInsertProjectFilter, "ﾌﾟﾛｼﾞｪｸﾄ･ﾌｧｲﾙ(*.prj)|*.prj||"},
    {kStrOtherFileFilter, "ﾄﾞｷｭﾒﾝﾄ･ﾌｧｲﾙ(*.doc;*.xls)|*.doc;*.xls|すべて表示(*.*)| *.*||"},
    {kStrOtherFileTitle, "その他のﾌｧｲﾙの追加"},
};

} // namespace

// The initializer of a local static runs once, even when threads meet here, so OnCmdMsg can call
// this for each command without registering anything twice.
void RegisterProjectCommandStrings() {
    static const bool done = [] {
        ui::RegisterStrings(kStrings);
        msg::RegisterStrings();
        RegisterDebuggerLinkStrings();
        return true;
    }();
    (void)done;
}

using PC = ProjectCommands;

// Several ids share a handler and differ only in the update rule: both settings commands run
// OnProjectSettings, but the project-window one also needs the selection to lie in the current
// project. The plug-in menus take 100 ids for each block. Blocks 0 to 2 are one range here, so
// they must follow each other without a gap.
const ui::CommandEntry<PC> PC::kCommands[] = {
    // Workspace and projects.
    ui::Command(kIdNewWorkSpace, &PC::OnNewWorkSpace, &PC::OnUpdateNoBuildNoLock),
    ui::Command(kIdAddNewProject, &PC::OnAddNewProject, &PC::OnUpdateInsertProject),
    ui::Command(kIdPrjWndAddNewProject, &PC::OnPrjWndAddNewProject, &PC::OnUpdateNoBuildNoLock),
    ui::CommandRange(kIdWorkspaceHistoryFirst, kIdWorkspaceHistoryLast, &PC::OnWorkSpaceHistory,
                     &PC::OnUpdateHistory),
    ui::Command(kIdInsertProject, &PC::OnInsertProject, &PC::OnUpdateInsertProject),
    ui::Command(kIdPrjWndInsertProject, &PC::OnPrjWndInsertProject, &PC::OnUpdateInsertProject),
    ui::Command(kIdSelectActiveProject, &PC::OnSelectActiveProject,
                &PC::OnUpdateSelectActiveProject),
    ui::Command(kIdSetActiveProject, &PC::OnSetActiveProject, &PC::OnUpdateSetActiveProject),
    ui::Command(kIdRenameProjectGroup, &PC::OnRenameProjectGroup, &PC::OnUpdateRenameProjectGroup),
    ui::Command(kIdChangeProjectTitle, &PC::OnChangeProjectTitle, &PC::OnUpdateNoBuildNoLock),
    ui::Command(kIdDeleteProject, &PC::OnDeleteProject, &PC::OnUpdateNoBuildNoLock),
    ui::Command(kIdExportMakefile, &PC::OnExportMakefile, &PC::OnUpdateExportMakefile),
    ui::Command(kIdProjectSettings, &PC::OnProjectSettings, &PC::OnUpdateProjectSettings),
    ui::Command(kIdPrjWndProjectSettings, &PC::OnProjectSettings,
                &PC::OnUpdatePrjWndProjectSettings),
    ui::CommandRange(32978u, 32982u, &PC::OnNothingIn, &PC::OnUpdateSourceControl),
    ui::CommandRange(32985u, 32988u, &PC::OnNothingIn, &PC::OnUpdateSourceControl),
    // Membership.
    ui::Command(kIdPrjAddSourceFile, &PC::OnPrjAddSourceFile, &PC::OnUpdatePrjAddSourceFile),
    ui::Command(kIdPrjWndAddSourceFile, &PC::OnPrjWndAddSourceFile,
                &PC::OnUpdatePrjWndAddSourceFile),
    ui::Command(kIdPrjAddRelatedFile, &PC::OnPrjAddRelatedFile, &PC::OnUpdatePrjAddRelatedFile),
    ui::Command(kIdPrjWndAddRelatedFile, &PC::OnPrjAddRelatedFile, &PC::OnUpdatePrjWndRelatedFile),
    ui::Command(kIdPrjAddOtherFile, &PC::OnPrjAddOtherFile, &PC::OnUpdatePrjAddOtherFile),
    ui::Command(kIdPrjWndAddOtherFile, &PC::OnPrjWndAddOtherFile, &PC::OnUpdatePrjWndAddOtherFile),
    ui::Command(kIdPrjWndRemoveSourceFile, &PC::RemoveSourceFiles, &PC::OnUpdateRemoveSourceFile),
    ui::Command(kIdPrjWndRemoveIncludeFile, &PC::OnNothing, &PC::OnUpdateNoLock),
    ui::Command(kIdPrjWndRemoveRelatedFile, &PC::OnRemoveRelatedFile,
                &PC::OnUpdatePrjWndRelatedFile),
    ui::Command(kIdPrjWndRemoveOtherFile, &PC::OnRemoveOtherFile, &PC::OnUpdateNoBuildNoLock),
    ui::Command(kIdPrjWndCompilerOptions, &PC::OnCompilerOptions, &PC::OnUpdateFileOptions),
    ui::Command(kIdPrjWndAssemblerOptions, &PC::OnAssemblerOptions, &PC::OnUpdateFileOptions),
    ui::Command(kIdPrjWndStructAsmOptions, &PC::OnStructAsmOptions, &PC::OnUpdateFileOptions),
    ui::Command(kIdPrjWndClearCompilerOptions, &PC::ClearFileOptions,
                &PC::OnUpdateClearFileOptions),
    ui::Command(kIdPrjWndClearAssemblerOptions, &PC::ClearFileOptions,
                &PC::OnUpdateClearFileOptions),
    ui::Command(kIdPrjWndClearStructAsmOptions, &PC::ClearFileOptions,
                &PC::OnUpdateClearFileOptions),
    ui::Command(kIdPrjWndOpenFile, &PC::OnOpenFile, &PC::OnUpdateAlways),
    ui::Command(kIdPrjWndOpenWithAssociation, &PC::OnOpenWithAssociation, &PC::OnUpdateAlways),
    ui::Command(kIdPrjWndFileProperties, &PC::OnFileProperties, &PC::OnUpdateNothing),
    ui::Command(kIdPrjWndFixWindow, &PC::OnFixWindow, &PC::OnUpdateFixWindow),
    ui::Command(kIdPrjWndDispRegistration, &PC::OnDispType, &PC::OnUpdateDispType),
    ui::Command(kIdPrjWndDispAscending, &PC::OnDispType, &PC::OnUpdateDispType),
    // Tools, help, plug-ins.
    ui::Command(kIdDeviceFileInstaller, &PC::OnDeviceFileInstaller, &PC::OnUpdateAlways),
    ui::Command(kIdHelpMakerWeb, &PC::OnMakerWeb, &PC::OnUpdateAlways),
    ui::Command(kIdHelpOtherFamilyFaq, &PC::OnOtherFamilyFaq, &PC::OnUpdateAlways),
    ui::Command(kIdHelpFamilyFaq, &PC::OnFamilyFaq, &PC::OnUpdateAlways),
    ui::CommandRange(kToolMenuFirstId[0], kToolMenuFirstId[2] + 99, &PC::OnPluginMenu,
                     &PC::OnUpdatePluginMenu),
    ui::CommandRange(kToolMenuFirstId[3], kToolMenuFirstId[3] + 99, &PC::OnPluginMenu,
                     &PC::OnUpdatePluginMenuTool),
    ui::CommandRange(kToolMenuFirstId[4], kToolMenuFirstId[4] + 99, &PC::OnPluginMenu,
                     &PC::OnUpdatePluginMenu),
    ui::CommandRange(kIdPluginHelpFirst, kIdPluginHelpLast, &PC::OnPluginHelpTopic,
                     &PC::OnUpdatePluginHelpTopic),
};

std::span<const ui::CommandEntry<ProjectCommands>> PC::CommandTable() { return kCommands; }

// The strings are registered first because a handler may show a message or load a title right
// away.
bool PC::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    RegisterProjectCommandStrings();
    return ui::DispatchCommand(this, kCommands, id, phase, cmd_ui);
}

// False means that the message has already been shown, so callers just return. An empty path
// passes, and callers that cannot work without a path test for that themselves.
bool PC::Writable(const std::string& prjPath) {
    if (!prjPath.empty() && CFileUtil::IsReadOnly(prjPath)) {
        Show(kMsgReadOnlySettings, {prjPath});
        return false;
    }
    return true;
}

// True means that the user has already been told, so the calling command ends without a message of
// its own.
bool PC::ProgramRunning() {
    if (!host_.UserProgramRunning())
        return false;
    Show(kMsgUserProgramRunningE1505);
    return true;
}

// ---- Update rules ----

// An entry shows "&n path" for its slot of the history; an empty slot is disabled.
void PC::OnUpdateHistory(ui::CmdUI& cmd) {
    const int index = static_cast<int>(cmd.id() - kIdWorkspaceHistoryFirst);
    RecentFileList* list = host_.RecentWorkspaces();
    const std::string path = list ? (*list)[index] : std::string();
    if (!path.empty()) {
        // Slots 0 to 8 get the access keys 1 to 9, and slot 9 gets 0 through the remainder.
        std::string text = "&" + std::to_string((index + 1) % 10) + " ";
        // A single & would be taken as the mark of an access key, so R&D in a path is written as
        // R&&D.
        for (char c : path)
            text += c == '&' ? std::string("&&") : std::string(1, c);
        cmd.SetText(text);
    }
    cmd.Enable(Free() && !path.empty());
}
void PC::OnUpdateInsertProject(ui::CmdUI& cmd) {
    cmd.Enable(Open() && Free());
}
void PC::OnUpdateSelectActiveProject(ui::CmdUI& cmd) {
    cmd.Enable(Open() && ws_.GetProjectCount() > 0 && Free());
}
// Offered only for a selection outside the current project, as inside it the project would already
// be the active one.
void PC::OnUpdateSetActiveProject(ui::CmdUI& cmd) {
    cmd.Enable(Open() && !SelInCurrent() && Free());
}
void PC::OnUpdateRenameProjectGroup(ui::CmdUI& cmd) {
    cmd.Enable(Open() && tree_.GetSelKind() == kNodeGroup && !host_.ToolLinkLocked());
}
void PC::OnUpdateNoBuildNoLock(ui::CmdUI& cmd) {
    cmd.Enable(Free());
}
void PC::OnUpdateExportMakefile(ui::CmdUI& cmd) {
    cmd.Enable(Open() && !host_.Building() && PluginsLoaded());
}
void PC::OnUpdateProjectSettings(ui::CmdUI& cmd) {
    cmd.Enable(Open() && ws_.GetCurrentProject() && Free());
}
// Stricter than the menu's rule because the shared handler works on the current project. On a node
// of another project it would open the settings of the wrong one.
void PC::OnUpdatePrjWndProjectSettings(ui::CmdUI& cmd) {
    cmd.Enable(Open() && ws_.GetCurrentProject() && Free() && SelInCurrent());
}
void PC::OnUpdateSourceControl(ui::CmdUI& cmd) {
    cmd.Enable(Open() && !host_.ToolLinkLocked());
}
void PC::OnUpdatePrjAddSourceFile(ui::CmdUI& cmd) {
    cmd.Enable(Open() && ws_.GetProjectCount() > 0 && Free());
}
void PC::OnUpdatePrjWndAddSourceFile(ui::CmdUI& cmd) {
    cmd.Enable(Open() && PluginsLoaded() && Free());
}
// The path is tested here because the handler gives up without one, and the entry would then do
// nothing.
void PC::OnUpdatePrjAddRelatedFile(ui::CmdUI& cmd) {
    cmd.Enable(ws_.CurPrjHasV5Tools() && Open() && PluginsLoaded() &&
               !ws_.GetCurPrjFilePath().empty() && Free());
}
void PC::OnUpdatePrjWndRelatedFile(ui::CmdUI& cmd) {
    cmd.Enable(ws_.CurPrjHasV5Tools() && Open() && SelInCurrent() && PluginsLoaded() && Free());
}
void PC::OnUpdatePrjAddOtherFile(ui::CmdUI& cmd) {
    cmd.Enable(Open() && !ws_.GetCurPrjFilePath().empty() && Free());
}
void PC::OnUpdatePrjWndAddOtherFile(ui::CmdUI& cmd) {
    cmd.Enable(Open() && PluginsLoaded() && Free());
}
// OS source nodes are left out, in step with RemoveSourceFiles, which acts on source and function
// nodes only.
void PC::OnUpdateRemoveSourceFile(ui::CmdUI& cmd) {
    cmd.Enable(Open() && PluginsLoaded() && tree_.GetSelKind() != kNodeOsSource && Free());
}
void PC::OnUpdateNoLock(ui::CmdUI& cmd) {
    cmd.Enable(!host_.ToolLinkLocked());
}
void PC::OnUpdateFileOptions(ui::CmdUI& cmd) {
    cmd.Enable(CanSetFileOptions() && Free());
}
// Free() comes first, so the look at the selected file's options is skipped whenever the command
// is blocked anyway.
void PC::OnUpdateClearFileOptions(ui::CmdUI& cmd) {
    cmd.Enable(Free() && CanClearFileOptions());
}
void PC::OnUpdateFixWindow(ui::CmdUI& cmd) {
    cmd.Enable(true);
    cmd.SetCheck(fixWindow_ ? 1 : 0);
}
// Without an open workspace and project window this makes no call, and the entry keeps the state
// it came with.
void PC::OnUpdateDispType(ui::CmdUI& cmd) {
    if (Open() && host_.ProjectWindowOpen())
        cmd.Enable(true);
}
void PC::OnUpdatePluginMenu(ui::CmdUI& cmd) {
    cmd.Enable(!host_.Building() && PluginsLoaded());
}
// n is the place of the entry in block 3. For a project of the other family, a Pelk entry also
// needs the tool link's client; the other entries follow the general rule.
void PC::OnUpdatePluginMenuTool(ui::CmdUI& cmd) {
    bool on = !host_.Building() && PluginsLoaded();
    const int n = static_cast<int>(cmd.id() - kToolMenuFirstId[3]);
    if (on && ws_.IsCurPrjOtherFamily() && ws_.IsPelkMenuCmd(n))
        on = host_.ToolLinkClient();
    cmd.Enable(on);
}
void PC::OnUpdatePluginHelpTopic(ui::CmdUI& cmd) {
    cmd.Enable(!host_.BatchBuilding() && PluginsLoaded());
}

// ---- Workspace and projects ----

void PC::AddRecentWorkspace(const std::string& path) {
    RecentFileList* list = host_.RecentWorkspaces();
    if (!list)
        return;
    // A fixed list passes its line setting plus one, so 4 gives 5. Otherwise the count is 0.
    AddRecentName(host_.RecentWorkspaceFixed() ? host_.RecentWorkspaceLine() + 1 : 0, path, list);
    host_.RecentWorkspacesChanged();
}

// Replaces the open workspace and tries to bring the previous one back when the new one fails to
// open. The result speaks of the requested file only: after a successful return to the previous
// workspace it is still false. The history gets the path only when the requested file did open and
// noHistory is false.
bool PC::OpenWorkSpace(const std::string& pathIn, bool noHistory) {
    // Advanced before any check, so the options answer cached for the old workspace is not reused,
    // however the open ends.
    ++optionsGeneration_;
    host_.AcceptDroppedFiles(false);
    // File drops are off while workspaces change over. The destructor turns them on again on every
    // return below.
    struct AcceptAgain {
        ProjectCommandHost& host;
        ~AcceptAgain() { host.AcceptDroppedFiles(true); }
    } acceptAgain{host_};
    if (pathIn.empty())
        return false;
    const std::string path = pathIn.substr(0, std::min(pathIn.size(), kMaxName));
    host_.CloseUnusedUntitled();
    // Checked before the present workspace is closed, so a path that no longer exists leaves the
    // user's work open.
    if (!CFileUtil::IsFileExist(path)) {
        Show(kMsgFileNotFound, {path});
        return false;
    }
    // The path has to be taken now, because it is needed to reopen this workspace after it has
    // been closed.
    const std::string previous = ws_.IsWorkSpaceOpen() ? ws_.GetWorkSpaceFilePath() : std::string();
    // The close can be refused, or report success with the workspace still open. In both cases the
    // new one must not be loaded over it.
    if (ws_.IsWorkSpaceOpen() && (!host_.CloseWorkSpace() || ws_.IsWorkSpaceOpen()))
        return false;
    bool opened = host_.OpenWorkSpaceFile(path, noHistory);
    if (!opened) {
        // When there was no previous workspace, or it fails to reopen as well, the host gets no
        // opened notice. After a successful reopening it does, just as for a new workspace.
        if (previous.empty() || !host_.OpenWorkSpaceFile(previous, noHistory))
            return false;
    } else if (!noHistory) {
        AddRecentWorkspace(path);
    }
    host_.OnWorkSpaceOpened();
    return opened;
}

void PC::OnWorkSpaceHistory(unsigned id) {
    if (ProgramRunning())
        return;
    if (id < kIdWorkspaceHistoryFirst || id > kIdWorkspaceHistoryLast)
        return;
    RecentFileList* list = host_.RecentWorkspaces();
    if (!list)
        return;
    // A copy, since a successful open puts the path into this same list and so changes it while
    // the path is still in use.
    const std::string path = (*list)[static_cast<int>(id - kIdWorkspaceHistoryFirst)];
    if (!path.empty())
        OpenWorkSpace(path, false);
}

// Takes the entries of unfilled history slots out of the menu. `used` counts the filled slots up
// to the first empty one but gives at least 1, so one entry of each list stays even when there is
// no history. With 3 recent files, the ids from kIdFirstRecentFile + 3 to + 9 are removed.
void PC::TrimRecentFileMenu(ui::Menu& popup) {
    auto used = [](RecentFileList* list) {
        int n = 0;
        while (list && n < list->GetSize() && !(*list)[n].empty())
            ++n;
        return std::max(n, 1);
    };
    const int files = used(host_.RecentFiles());
    const int workspaces = used(host_.RecentWorkspaces());
    // Goes from the last position down, so a removal does not shift the positions still to be
    // visited.
    for (size_t pos = popup.size(); pos-- > 0;) {
        const ui::MenuItem& item = popup.items()[pos];
        if (item.kind != ui::MenuItem::Kind::command)
            continue;
        const bool file = item.id >= kIdFirstRecentFile + static_cast<unsigned>(files) &&
                          item.id <= kIdFirstRecentFile + 9;
        const bool workspace = item.id >= kIdWorkspaceHistoryFirst + static_cast<unsigned>(workspaces) &&
                               item.id <= kIdWorkspaceHistoryLast;
        if (file || workspace)
            popup.RemoveAt(pos);
    }
}

// The group offered first is the text of the selected node when called from the project window,
// else the group of the current project.
void PC::InsertProject(bool fromProjectWindow) {
    if (ProgramRunning())
        return;
    auto& dialogs = GetProjectDialogServices();
    InsertProjectRequest request;
    if (ws_.IsWorkSpaceOpen())
        request.startFolder = ws_.GetWorkSpaceDir();
    if (fromProjectWindow) {
        if (const char* text = tree_.GetSelNode())
            request.groupName = text;
    } else if (ws_.GetCurrentProject()) {
        request.groupName = ws_.GetCurPrjSystemName();
    }
    for (int i = 0; i < ws_.GetSystemCount(); ++i)
        if (const std::string* name = ws_.GetSystemName(i))
            request.groups.push_back(*name);
    for (;;) {
        if (!dialogs.insertProject)
            return;
        const InsertProjectResult result = dialogs.insertProject(request);
        if (result.code != kDlgOk)
            return;
        // A result of 0 brings the dialog up again with the group just chosen. Any other value
        // ends the command.
        if (ws_.InsertProject(result.groupName, result.path) != 0)
            return;
        request.groupName = result.groupName;
    }
}

std::vector<ProjectLine> ProjectLines(const CWorkSpace& ws) {
    std::vector<ProjectLine> lines;
    for (int i = 0; i < ws.GetProjectCount(); ++i) {
        const CPrjEntry* p = ws.GetProject(i);
        const std::string title = p->data.GetStoredTitle();
        if (title.empty())
            continue;
        // i is the project's index in the workspace and not the place of the line. If only
        // projects 0 and 2 have titles, the second line carries 2, and OnSelectActiveProject
        // depends on that to find the project again.
        lines.push_back({i, p->systemName ? *p->systemName : std::string(), title,
                         p->data.GetFilePath()});
    }
    return lines;
}

void PC::OnSelectActiveProject() {
    auto& dialogs = GetProjectDialogServices();
    if (!dialogs.selectActiveProject)
        return;
    SelectProjectRequest request;
    request.projects = ProjectLines(ws_);
    request.currentPrjPath = ws_.GetCurPrjFilePath();
    const SelectProjectResult result = dialogs.selectActiveProject(request);
    if (result.code != kDlgOk)
        return;
    // The line's project index decides; the path only when no index came back.
    std::string path = result.prjPath;
    if (const CPrjEntry* p = ws_.GetProject(result.index))
        path = p->data.GetFilePath();
    if (!path.empty()) {
        ws_.SetActiveProjectByPath(path, kSwitchUser);
        host_.RefillProjectLists();
    }
}

// While a macro plays, the path comes from PlayedPath instead of the tree, and nothing happens
// when that project is already the current one.
void PC::OnSetActiveProject() {
    std::string path;
    if (IsMacroPlaying()) {
        if (!PlayedPath(path) || path == ws_.GetCurPrjFilePath())
            return;
    } else {
        const char* data = tree_.GetSelData();
        if (!data)
            return;
        path = data;
    }
    ws_.SetActiveProjectByPath(path, kSwitchUser);
    host_.RefillProjectLists();
}

void PC::OnRenameProjectGroup() {
    auto& dialogs = GetProjectDialogServices();
    const char* text = tree_.GetSelNode();
    if (!dialogs.rename || !text)
        return;
    RenameRequest request;
    request.currentName = text;
    for (int i = 0; i < ws_.GetSystemCount(); ++i)
        if (const std::string* name = ws_.GetSystemName(i))
            request.groups.push_back(*name);
    const RenameResult result = dialogs.rename(request);
    if (result.code != kDlgOk || !result.changed)
        return;
    // The workspace is renamed first, and the tree follows only if that worked, so the two cannot
    // show different names after a refusal.
    if (ws_.RenameSystem(request.currentName, result.newName))
        tree_.RenameSystemNode(request.currentName, result.newName);
}

void PC::OnChangeProjectTitle() {
    const char* data = tree_.GetSelData();
    if (!data)
        return;
    const std::string path = data;
    if (!Writable(path))
        return;
    auto& dialogs = GetProjectDialogServices();
    if (!dialogs.rename)
        return;
    RenameRequest request;
    // The same dialog serves groups and titles, and this flag tells it that a title is being
    // changed.
    request.title = true;
    // The stored title is preferred; the text of the node is used only when the workspace does not
    // know the project.
    if (const CPrjEntry* p = ws_.FindProjectByPath(path))
        request.currentName = p->data.GetStoredTitle();
    else if (const char* text = tree_.GetSelNode())
        request.currentName = text;
    request.prjPath = path;
    const RenameResult result = dialogs.rename(request);
    if (result.code == kDlgOk && result.changed) {
        ws_.SetProjectTitle(path, result.newName);
        host_.RefillProjectLists();
    }
}

void PC::OnDeleteProject() {
    const char* data = tree_.GetSelData();
    if (!data)
        return;
    // The lookup can fail for a path that is not in the workspace. The index is then negative and
    // nothing is removed.
    const int index = ws_.FindProjectIndex(data);
    if (index >= 0) {
        ws_.RemoveProject(index, true);
        host_.RefillProjectLists();
    }
}

void PC::OnExportMakefile() {
    ws_.ExportMakeFile();
}

// Opens the settings of the current project at the page last shown. The keyword lists are loaded
// again only after OK with a change, while the project is closed after any change or when the
// sheet had a temporary entry.
void PC::OnProjectSettings() {
    const std::string path = ws_.GetCurPrjFilePath();
    if (!Writable(path))
        return;
    auto& dialogs = GetProjectDialogServices();
    if (!dialogs.settingsSheet)
        return;
    SettingsSheetRequest request;
    request.workspace = &ws_;
    request.entry = ws_.GetCurrentProject();
    request.prjPath = path;
    request.startPage = settingsPage;
    const SettingsSheetResult result = dialogs.settingsSheet(request);
    // Advanced whatever button ended the sheet, so the next look at a file's own options asks the
    // workspace afresh.
    ++optionsGeneration_;
    settingsPage = result.lastPage;
    if (result.code == kDlgOk && result.changed)
        host_.LoadKeywordLists();
    if (result.changed || result.hadTempEntry)
        ws_.CloseCurProject();
}

// ---- Membership ----

void PC::OnPrjAddSourceFile() {
    AddSourceFiles(ws_.GetCurPrjFilePath());
}

void PC::OnPrjWndAddSourceFile() {
    // Takes the project the selected node belongs to, which need not be the current one.
    AddSourceFiles(CPrjTreeList::GetNodeProjectPath(tree_.SelectedNode()));
}

// Serves the menu and the project window alike. The names come from the dialog or from a whole
// folder, go into the project, and are then carried on to the include category, the completion
// list and the published source folders.
void PC::AddSourceFiles(const std::string& prjPath) {
    if (prjPath.empty() || !Writable(prjPath))
        return;
    auto& dialogs = GetProjectDialogServices();
    if (!dialogs.addSources)
        return;
    AddSourcesRequest request;
    request.prjPath = prjPath;
    request.startFolder = FolderOf(prjPath);
    if (const CPrjEntry* p = ws_.FindProjectByPath(prjPath)) {
        request.title = Abbreviate(p->data.GetTitle(), kTitleLength);
        for (int i = 0; i < p->data.GetFileCount(kKindSource, false); ++i)
            if (const std::string* name = p->data.GetFileName(i, kKindSource, false); name && !name->empty())
                request.registered.push_back(*name);
    }
    std::vector<std::string> names;
    // Goes round again only for OK with retry set. The folder the user last stood in becomes the
    // start folder, both for the next round and for adding a folder's files.
    for (;;) {
        const AddSourcesResult result = dialogs.addSources(request);
        if (!result.currentFolder.empty())
            request.startFolder = result.currentFolder;
        if (result.code == kDlgOk) {
            if (result.retry)
                continue;
            names = result.accepted;
        } else if (result.folderRequested && dialogs.addFolderFiles) {
            names = dialogs.addFolderFiles(request, request.startFolder);
        }
        break;
    }
    // Done before the test for an empty list, so a result made up of empty names alone does not
    // touch the project.
    std::erase_if(names, [](const std::string& n) { return n.empty(); });
    if (names.empty())
        return;
    AddSourceFileEntries(prjPath, names);
    tree_.RefreshIncludeCategory(prjPath);
    host_.UpdateCompletionList();
    const std::vector<std::string> published = host_.PublishedSourceFolders();
    for (const std::string& n : names) {
        // Both sides are lower-cased and go through RemoveBackslash, so spellings that differ in
        // case or in a closing backslash count as one folder.
        const std::string folder = LowerAscii(CFileUtil::RemoveBackslash(FolderOf(n)));
        const bool known = std::any_of(published.begin(), published.end(), [&](const std::string& p) {
            return LowerAscii(CFileUtil::RemoveBackslash(p)) == folder;
        });
        if (!known) {
            // The call takes no folder of its own, so one unknown folder is reason enough and the
            // remaining names need no check.
            host_.PublishSourceFolders();
            break;
        }
    }
}

int PC::AddSourceFileEntries(const std::string& prjPath, const std::vector<std::string>& names) {
    return ws_.AddSourceFileEntries(prjPath, names);
}

// Gathers what a new source is checked against: the sources already in the project, its OS
// sources, its related files with type index 4 and the source extensions. A project that is not in
// the workspace gives three empty lists.
CAddFileCheck PC::MakeAddFileCheck(const std::string& prjPath) const {
    std::vector<std::string> registered, os, startup;
    if (const CPrjEntry* p = ws_.FindProjectByPath(prjPath)) {
        for (int i = 0; i < p->data.GetFileCount(kKindSource, false); ++i)
            if (const std::string* n = p->data.GetFileName(i, kKindSource, false); n && !n->empty())
                registered.push_back(*n);
        for (int i = 0; i < p->data.GetFileCount(kKindOsSource, false); ++i)
            if (const std::string* n = p->data.GetFileName(i, kKindOsSource, false); n && !n->empty())
                os.push_back(*n);
        for (int i = 0; i < p->data.GetRelatedFileCount(); ++i)
            if (const RelatedFileRecord* r = p->data.GetRelatedFile(i); r->typeIndex == 4 && !r->path.empty())
                startup.push_back(r->path);
    }
    return CAddFileCheck(std::move(registered), std::move(os), std::move(startup),
                         ws_.GetProjectSourceExtensions(prjPath));
}

// Dropped names have not been through the add dialog, so CheckFiles sorts them here. Nothing is
// changed when none of them is accepted.
void PC::AddDroppedSources(const std::string& prjPath, const std::vector<std::string>& names) {
    if (prjPath.empty() || names.empty() || !Writable(prjPath))
        return;
    CAddFileCheck check = MakeAddFileCheck(prjPath);
    std::vector<std::string> accepted, rejected;
    const uint32_t options = 0;
    check.CheckFiles(names, accepted, rejected, &options);
    if (accepted.empty())
        return;
    AddSourceFileEntries(prjPath, accepted);
    tree_.RefreshIncludeCategory(prjPath);
    host_.UpdateCompletionList();
}

void PC::OnPrjAddRelatedFile() {
    AddRelatedFileToPrj(ws_.GetCurPrjFilePath());
}

// The path passed must be that of the current project, as OnPrjAddRelatedFile does it, because the
// search and the replacement below work on the current project whatever the path says.
void PC::AddRelatedFileToPrj(const std::string& prjPath) {
    if (prjPath.empty() || !Writable(prjPath))
        return;
    auto& dialogs = GetProjectDialogServices();
    if (!dialogs.addRelated)
        return;
    AddRelatedRequest request;
    request.startFolder = ws_.GetCurPrjDir();
    if (const CPrjEntry* p = ws_.FindProjectByPath(prjPath)) {
        request.title = Abbreviate(p->data.GetTitle(), kTitleLength);
        request.seriesKey = p->data.GetSeries();
    }
    AddRelatedResult result;
    do {
        result = dialogs.addRelated(request);
        if (result.code != kDlgOk)
            return;
    } while (result.retry);
    for (const RelatedFileChoice& choice : result.records) {
        // A bad name is reported and skipped, and the choices after it are still handled.
        if (choice.path.size() >= kMaxName) {
            Show(kMsgNameTooLong);
            continue;
        }
        const int blanks = CFileUtil::CheckSpaceInPath(choice.path);
        // A negative result is refused, and so is one with bit 2 set: 2 and 3 are turned away, 0
        // and 1 pass.
        if (blanks < 0 || (blanks & 2)) {
            Show(msg::kE1027, {choice.path});
            continue;
        }
        const int present = ws_.FindCurPrjRelatedFileOfType(choice.inputType);
        RelatedFileRecord current;
        if (present >= 0) {
            // Copied, because the record is about to be replaced in the list it points into.
            current = *ws_.GetCurrentProject()->data.GetRelatedFile(present);
            std::string typeName;
            int flag = 0;
            RelatedFileRecord probe;
            probe.typeIndex = choice.inputType;
            ws_.ReadInputType(probe, typeName, flag);
            // The question names the type, the present file and the new one. A No ends the whole
            // command, so later choices are dropped as well, while files already replaced stay
            // replaced.
            if (Show(kMsgRelatedFileSetQ2400, {typeName, current.path, choice.path}) == ui::kIdNo)
                return;
        }
        // With no file of this type present, `current` is still a blank record, and the call only
        // adds.
        ReplaceRelatedFile(choice.path, &current, choice.flag, choice.inputType);
    }
}

// Adds the new file before it removes the old one, so a failed add leaves the project with the
// file it had.
bool PC::ReplaceRelatedFile(const std::string& name, const RelatedFileRecord* current,
                            uint32_t flag, uint32_t inputType) {
    if (!current)
        return false;
    RelatedFileRecord record;
    record.path = name;
    record.inputFlag = flag;
    record.typeIndex = inputType;
    if (ws_.AddCurPrjRelatedFile(record) == 0)
        return false;
    if (!current->path.empty()) {
        // Looked up only now, after the add, because an index found earlier need not fit the
        // changed list.
        const int old = ws_.FindCurPrjRelatedFile(current->path);
        if (old >= 0)
            ws_.RemoveCurPrjRelatedFile(old, false);
    }
    tree_.UpdateRelatedFileItems(true);
    return true;
}

void PC::OnPrjAddOtherFile() {
    AddOtherFileToPrj(tree_.FindCurProjectNode());
}

void PC::OnPrjWndAddOtherFile() {
    AddOtherFileToPrj(CPrjTreeList::FindProjectNode(tree_.SelectedNode()));
}

// Adds the chosen files one by one and saves the project once at the end. A name that is too long
// or a full list stops the loop, but what was added before it is still saved.
void PC::AddOtherFileToPrj(PRJTREENODE* projectNode) {
    if (!projectNode || projectNode->path.empty())
        return;
    const std::string prjPath = projectNode->path;
    if (!Writable(prjPath))
        return;
    CPrjEntry* entry = ws_.FindProjectByPath(prjPath);
    if (!entry)
        return;
    std::string title = Text(kStrOtherFileTitle);
    if (const std::string t = entry->data.GetStoredTitle(); !t.empty())
        title += " - " + Abbreviate(t, kTitleLength);
    std::vector<std::string> paths;
    if (!host_.AskOtherFiles(title, Text(kStrOtherFileFilter), paths))
        return;
    bool added = false;
    for (const std::string& p : paths) {
        if (p.empty())
            continue;
        if (p.size() >= kMaxName) {
            Show(kMsgNameTooLong);
            break;
        }
        if (entry->data.GetOtherFileCount() >= kMaxOtherFiles) {
            Show(msg::kE1421);
            break;
        }
        if (!ws_.AddOtherFile(prjPath, p))
            continue;
        added = true;
        // The node is to show the path as the project stores it, so it is read back from the last
        // place in the list.
        const std::string* stored = entry->data.GetOtherFile(entry->data.GetOtherFileCount() - 1);
        PRJTREENODE* category = CPrjTreeList::FindCategory(projectNode, kNodeOtherCategory);
        if (category && stored)
            tree_.AddOtherFileNode(category, *stored);
    }
    if (added)
        ws_.SaveProject(entry, kSaveOthers);
}

// Works on source and function nodes, since both carry the path of a source file. Any other
// selection is ignored without a message.
void PC::RemoveSourceFiles() {
    PRJTREENODE* node = tree_.SelectedNode();
    if (!node || (node->kind != kNodeSource && node->kind != kNodeFunction))
        return;
    // File and project path are copied before the removal, which may take the node they come from
    // out of the tree.
    const std::string file = node->path;
    const std::string prjPath = CPrjTreeList::GetNodeProjectPath(node);
    if (!Writable(prjPath) || file.empty() || prjPath.empty())
        return;
    const int index = ws_.FindProjectIndex(prjPath);
    if (index < 0)
        return;
    if (ws_.RemoveProjectSourceFile(index, file, true)) {
        // Includes are saved along with the sources, and the completion list and targets are
        // renewed, but only when the file was really removed.
        ws_.SaveProject(ws_.GetProject(index), kSaveSources | kSaveIncludes);
        host_.UpdateCompletionList();
        ws_.UpdateCurPrjTargets();
    }
}

void PC::OnRemoveRelatedFile() {
    if (!Writable(ws_.GetCurPrjFilePath()))
        return;
    if (host_.ProjectWindowOpen())
        host_.RemoveSelRelatedFile();
}

void PC::OnRemoveOtherFile() {
    PRJTREENODE* node = tree_.SelectedNode();
    if (!node || node->path.empty())
        return;
    const std::string file = node->path;
    const std::string prjPath = CPrjTreeList::GetNodeProjectPath(node);
    if (!Writable(prjPath))
        return;
    if (!ws_.RemoveOtherFile(prjPath, file))
        return;
    // The view has to hear of it while the node still exists. After DeleteNode the pointer must
    // not be used, which is why file and project path were copied above.
    tree_.NotifyViewDelete(node);
    tree_.DeleteNode(node);
    if (CPrjEntry* entry = ws_.FindProjectByPath(prjPath))
        ws_.SaveProject(entry, kSaveOthers);
}

bool PC::CanSetFileOptions() {
    return Open() && PluginsLoaded() && SelInCurrent();
}

namespace {

// The node kinds that stand for a source file with options of its own.
bool IsOptionFileKind(int32_t kind) {
    return kind == kNodeSource || kind == kNodeFunction || kind == kNodeOsSource;
}

// Removes the access-key mark so that a menu text can be compared with a label: "A&BC" becomes
// "ABC". Only the first & goes.
std::string WithoutFirstAmpersand(std::string text) {
    if (const size_t amp = text.find('&'); amp != std::string::npos)
        text.erase(amp, 1);
    return text;
}

} // namespace

// Asked whenever the menu entry is updated, so the cheap tests come first and the workspace's
// answer about own options is kept until something it depends on changes.
bool PC::CanClearFileOptions() {
    if (!ws_.CurPrjHasV5Tools() || !PluginsLoaded() || !Open() || !SelInCurrent())
        return false;
    const PRJTREENODE* node = tree_.SelectedNode();
    if (!node || !IsOptionFileKind(node->kind) || node->path.empty())
        return false;
    if (!ws_.IsToolFileExt(node->path))
        return false;
    // The answer holds for one file, one project object and one options generation. The generation
    // is needed because options can change while the same file stays selected, and file and
    // project alone would then give the old answer.
    const std::string key = node->path + '\n' +
                            std::to_string(reinterpret_cast<uintptr_t>(ws_.GetCurrentProject())) +
                            '\n' + std::to_string(optionsGeneration_);
    if (key != ownOptionsKey_) {
        ownOptions_ = ws_.CurPrjFileHasOwnOptions(node->path);
        ownOptionsKey_ = key;
    }
    return ownOptions_;
}

// Finds the tool whose menu text begins with the given label and runs it, for the selected file if
// there is one and else for the project. At most the 100 ids of block 3 are tried, and only the
// first match runs.
void PC::OpenFileOptions(const OptionLabels& labels) {
    ++optionsGeneration_;
    for (unsigned id = kToolMenuFirstId[3]; id < kToolMenuFirstId[3] + 100; ++id) {
        std::string toolFile;
        ToolMenuItem item{};
        // Set to -1 beforehand, so an id that fills in no tool is recognized as the end of the
        // menu.
        item.tool = -1;
        ws_.GetToolCommandString(id, &toolFile, &item);
        if (item.tool < 0)
            break;
        // The text sits in a fixed array that may be full to the last byte without a closing zero,
        // so its length is limited to the array's size.
        const std::string text = WithoutFirstAmpersand(
            std::string(item.entry.text, strnlen(item.entry.text, sizeof item.entry.text)));
        size_t at = text.find(labels.longLabel);
        if (at == std::string::npos)
            at = text.find(labels.shortLabel);
        // The label has to stand at the very start. The short one is tried only when the long one
        // occurs nowhere, so an entry with the long label further inside is passed over.
        if (at != 0)
            continue;
        const int n = static_cast<int>(id - kToolMenuFirstId[3]);
        const PRJTREENODE* node = tree_.SelectedNode();
        if (node && IsOptionFileKind(node->kind) && !node->path.empty()) {
            // Copied, as the path is needed again after the tool has run and the node may have
            // changed by then.
            const std::string path = node->path;
            // The mark in the tree is set from a fresh query, since the user may have given the
            // file options or taken them away.
            if (ws_.RunToolMenuCmd(n, path.c_str()) != 0 && host_.ProjectWindowOpen())
                host_.MarkSelFileOptions(ws_.CurPrjFileHasOwnOptions(path));
        } else {
            ws_.RunToolMenuCmd(n, nullptr);
        }
        return;
    }
}

// Checks the selection again by itself, because it can be reached without the update rule having
// run. The mark goes only if options were really cleared.
void PC::ClearFileOptions() {
    ++optionsGeneration_;
    if (!Open() || !SelInCurrent())
        return;
    const PRJTREENODE* node = tree_.SelectedNode();
    if (!node || !IsOptionFileKind(node->kind) || node->path.empty())
        return;
    if (ws_.ClearFileOwnOptions(node->path) && host_.ProjectWindowOpen())
        host_.MarkSelFileOptions(false);
}

// The tree gets the command posted with 0 to open the file. OnOpenWithAssociation posts 1 in the
// same way.
void PC::OnOpenFile() {
    if (host_.ProjectWindowOpen())
        host_.PostTreeCommand(0);
}

void PC::OnOpenWithAssociation() {
    if (host_.ProjectWindowOpen())
        host_.PostTreeCommand(1);
}

void PC::OnFileProperties() {
    if (const char* data = tree_.GetSelData())
        host_.ShowFileProperties(data);
}

// Both display commands lead here and act as one switch. The stored order decides, not the entry
// chosen: 1 sorts by registration and stores 0, anything else sorts ascending and stores 1.
void PC::OnDispType() {
    if (!host_.ProjectWindowOpen())
        return;
    if (ws_.GetFileDisplayOrder() == 1) {
        host_.SortFilesByRegistration();
        ws_.SetFileDisplayOrder(0);
    } else {
        host_.SortFilesAscending();
        ws_.SetFileDisplayOrder(1);
    }
}

// ---- Tools, help, plug-ins ----

void PC::OnDeviceFileInstaller() {
    // A running installer is brought to the front. If that fails, the code goes on and starts it
    // anew.
    if (host_.InstallerRunning() && host_.RaiseInstaller())
        return;
    const std::string folder = host_.ProgramFolder();
    if (folder.empty())
        return;
    const std::string path = CFileUtil::AppendPath(folder, kInstallerProgram);
    if (CFileUtil::IsFileExist(path)) {
        if (host_.StartProgram(path))
            return;
        // The program exists but did not start; a missing program gets the other message below, so
        // the user can tell the two apart.
        Show(kMsgE1702, {path});
        return;
    }
    Show(kMsgPathNotFound, {path});
}

void PC::OpenWebPage(int index) {
    const std::string address = host_.WebPage(index);
    if (!host_.ShellOpen(address))
        Show(kMsgE1705, {address});
}

// One handler for all plug-in menus. The distance from the first id gives block and entry: 305 is
// entry 5 of block 3. This works only while the blocks follow each other in steps of 100.
void PC::OnPluginMenu(unsigned id) {
    ++optionsGeneration_;
    const unsigned block = (id - kToolMenuFirstId[0]) / 100;
    const int n = static_cast<int>((id - kToolMenuFirstId[0]) % 100);
    switch (block) {
    case 0: ws_.RunFileMenuCmd(n); break;
    case 1: ws_.RunBuildMenuCmd(n); break;
    case 2: ws_.RunProjectMenuCmd(n); break;
    case 3: {
        // A Pelk entry in a project of the other family needs a debugger chosen, so the user is
        // told to pick one and nothing is run.
        if (ws_.IsCurPrjOtherFamily() && ws_.IsPelkMenuCmd(n) && ws_.GetCurrentProject() &&
            ws_.GetCurrentProject()->data.debugger.empty()) {
            Show(kMsgE1720);
            return;
        }
        // An entry runs for the active editor's file when that is a source of the current
        // project (its own options), else for the project.
        const std::string doc = host_.ActiveFilePath();
        bool source = false;
        if (!doc.empty() && ws_.GetCurrentProject()) {
            const std::filesystem::path folder = ws_.GetCurPrjDir();
            for (int i = 0, count = ws_.GetCurPrjSourceCount(); i < count && !source; ++i) {
                std::error_code ec;
                // Asks the file system whether both names mean the same file, so different
                // spellings of a path still match. The form with an error code gives false for a
                // file that is gone, where the other one would throw.
                source = std::filesystem::equivalent(folder / ws_.GetCurPrjSourceFile(i), doc, ec);
            }
        }
        // Without a matching source the null pointer makes the entry run for the project.
        ws_.RunToolMenuCmd(n, source ? doc.c_str() : nullptr);
        break;
    }
    default: ws_.RunHelpMenuCmd(n); break;
    }
}

void PC::OnPluginHelpTopic(unsigned id) {
    ws_.RunHelpInfoCmd(static_cast<int>(id - kIdPluginHelpFirst));
}

} // namespace q3v::ide::app
