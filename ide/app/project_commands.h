// The application's workspace, project, membership, tool and plug-in menu commands: the
// workspace history and the open every caller shares, inserting and choosing projects,
// renaming groups and titles, deleting projects, the makefile export and the settings
// sheet; adding and removing sources, related and other files, per-file options, the
// project window's presentation commands; the device-file installer, the web pages and the
// plug-ins' menu blocks 35000-35599. The workspace and its tree are the model's; the
// dialogs come through ProjectDialogServices; everything else (frame, project view,
// processes, the bus) through ProjectCommandHost, whose bodies are quiet stand-ins.
#pragma once

#include "ide/build/debugger_link.h"
#include "ide/util/command_ids.h"
#include "ui/core/ini_text.h"
#include "ide/project/messages.h"

#include <algorithm>

#include "ide/app/project_dialog_services.h"
#include "ide/project/add_file_check.h"
#include "ide/project/prj_tree_list.h"
#include "ide/project/workspace.h"
#include "ui/core/command.h"
#include "ide/util/messages.h"

#include <string>
#include <vector>

namespace q3v::ui {
class Menu;
}

namespace q3v::ide::app {

class RecentFileList;

// Command ids.
inline constexpr unsigned kIdWorkspaceHistoryLast = 33060;
inline constexpr unsigned kIdPrjWndRemoveIncludeFile = 33048;
inline constexpr unsigned kIdPluginHelpFirst = 35500;
inline constexpr unsigned kIdPluginHelpLast = 35599;

// Messages.
inline constexpr int kMsgE1702 = 2202;
inline constexpr int kMsgE1705 = 2164;
inline constexpr int kMsgE1720 = 2262;
// Strings.
inline constexpr int kStrInsertProjectFilter = 513;
inline constexpr int kStrOtherFileFilter = 586;
inline constexpr int kStrOtherFileTitle = 587;
inline constexpr unsigned kInsertProjectHelp = 5290;

// The web pages of the Help menu are settings ("WebPage1".."WebPage3" of "Quillo_Env");
// by default they are these pages of the tool set's own documentation.
inline constexpr const char* kDefaultWebPages[3] = {
    "instruction-set.md",
    "limits.md",
    "c-compiler.md",
};

// The lock the device-file installer holds while its window is shown, and the program.
inline constexpr const char* kInstallerLock = "Device File Installer";
inline constexpr const char* kInstallerProgram = "devfilereg";

// Per-file option labels: long and short form.
struct OptionLabels {
    const char* longLabel;
    const char* shortLabel;
};
inline constexpr OptionLabels kCompilerLabels = {"コンパイラオプション", "ｺﾝﾊﾟｲﾗｵﾌﾟｼｮﾝ"};
inline constexpr OptionLabels kAssemblerLabels = {"アセンブラオプション", "ｱｾﾝﾌﾞﾗｵﾌﾟｼｮﾝ"};
inline constexpr OptionLabels kStructAsmLabels = {"構造化アセンブラオプション",
                                                  "構造化ｱｾﾝﾌﾞﾗｵﾌﾟｼｮﾝ"};

class ProjectCommandHost {
  public:
    virtual ~ProjectCommandHost() = default;
    // The conditions of the update rules.
    virtual bool Building() = 0;
    virtual bool BatchBuilding() = 0; // the engine's state is 4 or 5
    virtual bool ToolLinkLocked() = 0;
    virtual bool UserProgramRunning() {
        CDebuggerLink* link = GetDebuggerLink();
        return link && link->IsUserProgramRunning() != 0;
    }
    virtual bool ToolLinkClient() = 0;
    virtual bool ProjectWindowOpen() = 0; // Opening a workspace: drops refused meanwhile, the unused untitled window closed,
    // the open workspace closed (saved, the documents offered for closing; false when the
    // user kept it), the file opened as the workspace, the after-open steps.
    virtual void AcceptDroppedFiles(bool) = 0;
    virtual void CloseUnusedUntitled() = 0;
    virtual bool CloseWorkSpace() = 0;
    virtual bool OpenWorkSpaceFile(const std::string& path, bool noHistory) = 0;
    virtual void OnWorkSpaceOpened() = 0; // The history changed: the File menu's entries are made again.
    virtual void RecentWorkspacesChanged() = 0; // The recent-workspace list (null without one) and the settings that place entries.
    virtual RecentFileList* RecentWorkspaces() = 0;
    virtual RecentFileList* RecentFiles() = 0;
    virtual bool RecentWorkspaceFixed() = 0;
    virtual int RecentWorkspaceLine() = 0; // The main frame and editor.
    virtual bool HasMainFrame() = 0; // The frame's plug-in tool bar is shown; the wizards put it back when they do not finish.
    virtual bool PluginBarVisible() = 0;
    virtual void SetPluginBarVisible(bool) = 0;
    virtual void RefillProjectLists() = 0;
    virtual void LoadKeywordLists() = 0;
    virtual void UpdateCompletionList() = 0;
    virtual std::string ActiveFilePath() = 0;
    // The debugger's source folders ("PIP_SrcPath.mem"), published again and announced.
    virtual std::vector<std::string> PublishedSourceFolders() {
        std::vector<std::string> out;
        if (CDebuggerLink* link = GetDebuggerLink()) {
            const std::string text = link->GetSrcPathInfo();
            for (size_t start = 0; start < text.size();) {
                const size_t semi = std::min(text.find(';', start), text.size());
                if (semi > start) out.push_back(text.substr(start, semi - start));
                start = semi + 1;
            }
        }
        return out;
    }
    virtual void PublishSourceFolders() {
        if (CDebuggerLink* link = GetDebuggerLink()) {
            link->PutSrcPathInfo();
            link->NotifySrcPathChanged();
        }
    }

    // The project view (only while the project window is open).
    virtual void PostTreeCommand(int which) = 0;
    virtual void MarkSelFileOptions(bool own) = 0;
    virtual void SortFilesByRegistration() = 0;
    virtual void SortFilesAscending() = 0; // The Files page removes the selected related file (the plug-ins told).
    virtual void RemoveSelRelatedFile() = 0;
    virtual void ShowFileProperties(const std::string& path) = 0; // The project window's frame follows the fix-window setting.
    virtual void FixWindowChanged(bool on) = 0; // The open dialog of other files: the paths chosen, false after Cancel.
    virtual bool AskOtherFiles(const std::string& title, const std::string& filter,
                               std::vector<std::string>& paths) = 0;

    // Outside programs.
    virtual std::string ProgramFolder() = 0;
    // The installer's lock is held: the raise request was delivered.
    virtual bool InstallerRunning() = 0;
    virtual bool RaiseInstaller() = 0;
    virtual bool StartProgram(const std::string& path) = 0;
    virtual std::string WebPage(int index) = 0;
    virtual bool ShellOpen(const std::string& address) = 0;
};

class ProjectCommands : public ui::CommandTarget {
  public:
    ProjectCommands(CWorkSpace& ws, CPrjTreeList& tree, ProjectCommandHost& host)
        : ws_(ws), tree_(tree), host_(host) {}
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;

    // Workspace and projects.
    bool OpenWorkSpace(const std::string& path, bool noHistory);
    // The new-workspace wizard in its two modes; `group` preselects the project step's group.
    void OnNewWorkSpace();
    void AddNewProject(const std::string& group);
    void OnWorkSpaceHistory(unsigned id);
    void InsertProject(bool fromProjectWindow);
    void OnSelectActiveProject();
    void OnSetActiveProject();
    void OnRenameProjectGroup();
    void OnChangeProjectTitle();
    void OnDeleteProject();
    void OnExportMakefile();
    void OnProjectSettings();
    void TrimRecentFileMenu(ui::Menu& popup);

    // Membership.
    void AddSourceFiles(const std::string& prjPath);
    int AddSourceFileEntries(const std::string& prjPath, const std::vector<std::string>& names);
    // Files dropped on the project window for that project: the names that pass the
    // add-file checks (no creation of missing files) become its sources.
    void AddDroppedSources(const std::string& prjPath, const std::vector<std::string>& names);
    // The check of the project's names: its registered sources, its OS sources, its start-up
    // file (the related file of input type 4) and its source extensions.
    CAddFileCheck MakeAddFileCheck(const std::string& prjPath) const;
    void AddRelatedFileToPrj(const std::string& prjPath);
    // False when the file could not be set.
    bool ReplaceRelatedFile(const std::string& name, const RelatedFileRecord* current,
                            uint32_t flag, uint32_t inputType);
    void AddOtherFileToPrj(PRJTREENODE* projectNode);
    void RemoveSourceFiles();
    void OnRemoveRelatedFile();
    void OnRemoveOtherFile();
    void OpenFileOptions(const OptionLabels& labels);
    void ClearFileOptions();
    bool CanSetFileOptions();
    bool CanClearFileOptions();
    void OnDispType();
    bool FixWindowOn() const { return fixWindow_; }

    // Tools, help and plug-ins.
    void OnDeviceFileInstaller();
    void OpenWebPage(int index);
    void OnPluginMenu(unsigned id);
    void OnPluginHelpTopic(unsigned id);

    // The settings sheet's page the application remembers.
    int settingsPage = 0;

  private:
    static const ui::CommandEntry<ProjectCommands> kCommands[];
  public:
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<ProjectCommands>> CommandTable();
  private:
    // Dispatch bodies.
    void OnPrjAddSourceFile();
    void OnPrjWndAddSourceFile();
    void OnPrjAddRelatedFile();
    void OnPrjAddOtherFile();
    void OnPrjWndAddOtherFile();
    void OnCompilerOptions() { OpenFileOptions(kCompilerLabels); }
    void OnAssemblerOptions() { OpenFileOptions(kAssemblerLabels); }
    void OnStructAsmOptions() { OpenFileOptions(kStructAsmLabels); }
    void OnOpenFile();
    void OnOpenWithAssociation();
    void OnFileProperties();
    void OnFixWindow() {
        fixWindow_ = !fixWindow_;
        host_.FixWindowChanged(fixWindow_);
    }
    void OnAddNewProject() { AddNewProject({}); }
    void OnPrjWndAddNewProject();
    void OnInsertProject() { InsertProject(false); }
    void OnPrjWndInsertProject() { InsertProject(true); }
    void OnMakerWeb() { OpenWebPage(0); }
    void OnOtherFamilyFaq() { OpenWebPage(1); }
    void OnFamilyFaq() { OpenWebPage(2); }
    void OnNothing() {}
    void OnNothingIn(unsigned) {}

    // Update rules.
    void OnUpdateHistory(ui::CmdUI& cmd);
    void OnUpdateInsertProject(ui::CmdUI& cmd);
    void OnUpdateSelectActiveProject(ui::CmdUI& cmd);
    void OnUpdateSetActiveProject(ui::CmdUI& cmd);
    void OnUpdateRenameProjectGroup(ui::CmdUI& cmd);
    void OnUpdateNoBuildNoLock(ui::CmdUI& cmd);
    void OnUpdateExportMakefile(ui::CmdUI& cmd);
    void OnUpdateProjectSettings(ui::CmdUI& cmd);
    void OnUpdatePrjWndProjectSettings(ui::CmdUI& cmd);
    void OnUpdateSourceControl(ui::CmdUI& cmd);
    void OnUpdatePrjAddSourceFile(ui::CmdUI& cmd);
    void OnUpdatePrjWndAddSourceFile(ui::CmdUI& cmd);
    void OnUpdatePrjAddRelatedFile(ui::CmdUI& cmd);
    void OnUpdatePrjWndRelatedFile(ui::CmdUI& cmd);
    void OnUpdatePrjAddOtherFile(ui::CmdUI& cmd);
    void OnUpdatePrjWndAddOtherFile(ui::CmdUI& cmd);
    void OnUpdateRemoveSourceFile(ui::CmdUI& cmd);
    void OnUpdateNoLock(ui::CmdUI& cmd);
    void OnUpdateFileOptions(ui::CmdUI& cmd);
    void OnUpdateClearFileOptions(ui::CmdUI& cmd);
    void OnUpdateAlways(ui::CmdUI& cmd) { cmd.Enable(true); }
    void OnUpdateNothing(ui::CmdUI&) {}
    void OnUpdateFixWindow(ui::CmdUI& cmd);
    void OnUpdateDispType(ui::CmdUI& cmd);
    void OnUpdatePluginMenu(ui::CmdUI& cmd);
    void OnUpdatePluginMenuTool(ui::CmdUI& cmd);
    void OnUpdatePluginHelpTopic(ui::CmdUI& cmd);

    bool Free() { return !host_.Building() && !host_.ToolLinkLocked(); }
    bool Open() const { return ws_.IsWorkSpaceOpen(); }
    bool PluginsLoaded() const { return ws_.GetCurPrjToolCount() > 0; }
    bool SelInCurrent() const { return tree_.SelInActiveProject(); }
    // E1022 for a read-only project file; true when it may be written.
    bool Writable(const std::string& prjPath);
    bool ProgramRunning();
    void AddRecentWorkspace(const std::string& path);

    CWorkSpace& ws_;
    CPrjTreeList& tree_;
    ProjectCommandHost& host_;
    bool fixWindow_ = false;
    // The plug-ins' answer whether the selected file has options of its own, asked once per
    // file, current project and change of options (the update passes ask often).
    std::string ownOptionsKey_;
    bool ownOptions_ = false;
    unsigned optionsGeneration_ = 0;
};

// The makefile that the new-workspace command deletes after Finish: the project's makefile
// name resolved against the project file, when it names a file directly in the project's
// folder whose name ends in ".mak" (any case); "" otherwise, so that a damaged "MakeFile"
// value cannot reach another file.
std::string OwnOldMakefile(const std::string& prjPath, const std::string& makefileName);

// The lines of the project choosers: every titled project in workspace order.
std::vector<ProjectLine> ProjectLines(const CWorkSpace& ws);

// The texts the commands show, once per process.
void RegisterProjectCommandStrings();

} // namespace q3v::ide::app
