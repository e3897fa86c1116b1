// The Build menu's commands, the Tools menu's debugger settings and the project window's
// Build: each checks its conditions (the letter rules below), then starts a make through the
// build engine, runs a build dialog or answers that there is no debugger. What the commands
// need of the workspace, the engine, the windows and the dialogs stands behind
// BuildCommandHost, so the rules and handlers are tested without a display.
#pragma once

#include "ide/app/window_command_rules.h" // kIdBatchBuild
#include "ide/util/command_ids.h"
#include "ui/core/ini_text.h"
#include "ui/core/command.h"
#include "ide/build/debugger_link.h"

#include <string>
#include <vector>

namespace q3v::ide::app {


inline constexpr int kMsgBatchNotSetE1512 = 2294;
inline constexpr int kMsgBatchNothingE1513 = 2295;
inline constexpr int kMsgAddModeFailedE1508 = 2210;
inline constexpr int kMsgDeleteModeFailedE1509 = 2211;

// The build messages' texts, once per process.
void RegisterBuildCommandStrings();

// The conditions of the rules, by their letters.
struct BuildConditions {
    bool workspace = false;   // W: a workspace is open
    int engineState = 0;      // I: 0 while the engine is free; 1-6 a make, 7-9 a stop
    bool project = false;     // C: a current project exists
    bool tools = false;       // T: it has a loaded tool plug-in
    bool device = false;      // D: its device file is installed
    bool sources = false;     // S: it has a source file (real-time OS files included)
    bool library = false;     // not N: it is a library project
    bool locked = false;      // a tool-link client holds the environment
    bool commandRunning = false; // a version-control command holds the runner
};

// The letters of a command's rule ("WITDS"); null for the commands whose rules are not
// letters only (Stop, Compile, Edit, the project window's Build, the download).
const char* BuildRuleLetters(unsigned id);
// True when every letter of `letters` holds (and the lock is clear).
bool BuildRuleHolds(const char* letters, const BuildConditions& c);

// What the active view is, for Compile.
struct CompileTarget {
    int viewKind = 0;                  // 1 editor view, 5 project view
    std::string editorFile;            // the editor view's file
    bool editorFileIsSource = false;   // it is a source of the current project
    bool filesPageActive = false;      // the project window's Files page is the active one
    bool selectionInCurrent = false;   // the tree selection belongs to the current project
    int nodeKind = 0;                  // the selected node's kind (7, 11, 13: a source)
    std::string nodePath;
};

// One added mode of the build-mode dialog.
struct AddedBuildMode {
    std::string name;
    std::string base;
};

class BuildCommandHost {
public:
    virtual ~BuildCommandHost() = default;
    virtual BuildConditions Conditions() = 0;
    virtual bool HasMainWindow() = 0;
    virtual CompileTarget ActiveCompileTarget() = 0;
    // The project window: it exists, and its selection's project is the current one.
    virtual bool ProjectWindowSelectionInCurrent() = 0;
    virtual bool ProjectFilesPageActive() = 0;

    // The engine.
    virtual void StartBuild(int kind) = 0;
    virtual void CompileFile(const std::string& path) = 0;
    virtual void StopBuild() = 0;
    virtual void SetDebugAfterBuild(bool on) = 0;
    // The workspace's batch list size, then the queue filled from it (its size).
    virtual int BatchListCount() = 0;
    virtual int FillBatchQueue() = 0;
    virtual void RunNextBatchBuild(bool rebuild) = 0;

    // The workspace.
    virtual void Clean() = 0;
    virtual std::string CurrentProjectFile() = 0;
    virtual bool IsReadOnly(const std::string& path) = 0;
    virtual bool AddBuildMode(const std::string& name, const std::string& base) = 0;
    virtual bool DeleteBuildMode(const std::string& name) = 0;
    virtual void SetCurrentBuildMode(const std::string& name) = 0;
    virtual void RefillBuildModeCombos(bool changed, const std::string& select) = 0;
    virtual void MarkWorkspaceChanged() = 0;

    // The dialogs: true on OK. The build-mode dialog hands back its results.
    virtual bool RunBuildSettings() = 0;
    virtual bool RunBuildModeDialog(std::vector<AddedBuildMode>& added, std::vector<std::string>& deleted,
                                    std::string& current) = 0;
    virtual bool RunBatchBuildDialog() = 0;

    // Edit.
    virtual void OpenProjectSelection() = 0;
    virtual bool UseExternalEditor() = 0;
    virtual void OpenExternalEditorEmpty() = 0;
    virtual void NewDocument() = 0;

    // The download's own conditions: the other chip family, "MuitiLoad" set, more than one
    // project in the group and a load-module list.
    virtual bool MultiLoadReady() = 0;
    // Until the debugger link exists every debugger command answers that there is none.
    virtual void NoDebugger() = 0;

    // The debugger link: Debug starts or finds the debugger and hands it the load module;
    // the Tools menu's debugger settings run their dialog.
    virtual void StartDebuggerCommand() { NoDebugger(); }
    virtual void RunDebuggerSettingsCommand() { NoDebugger(); }
    // The download of the group's load modules; without the link no debugger runs (E1511).
    virtual void DownloadModulesCommand() { ShowMessage(kMsgNoDebuggerRunningE1511, {}); }

    virtual int ShowMessage(int id, const std::vector<std::string>& args) = 0;
};

class BuildCommands : public ui::CommandTarget {
public:
    explicit BuildCommands(BuildCommandHost& host) : host_(host) {}
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;

    void OnBuild();
    void OnRebuild();
    void OnBuildDebug();
    void OnRebuildDebug();
    void OnCompile();
    void OnStopBuild();
    void OnBatchBuild();
    void OnBatchRebuild();
    void OnBatchBuildSettings();
    void OnBuildModeSettings();
    void OnBuildSettings();
    void OnClean();
    void OnEdit();
    void OnDebug();
    void OnDownloadModules();
    void OnDebuggerSettings();

    void OnUpdateLetters(ui::CmdUI& cmd);
    void OnUpdateProjectBuild(ui::CmdUI& cmd);
    void OnUpdateCompile(ui::CmdUI& cmd);
    void OnUpdateStopBuild(ui::CmdUI& cmd);
    void OnUpdateEdit(ui::CmdUI& cmd);
    void OnUpdateDownload(ui::CmdUI& cmd);

    static const ui::CommandEntry<BuildCommands> kCommands[];
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<BuildCommands>> CommandTable();

private:
    void Batch(bool rebuild);
    BuildCommandHost& host_;
};

} // namespace q3v::ide::app
