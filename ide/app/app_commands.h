// The application's commands of the View, Build and Help menus and of the project window's
// context menus: function list, project and output windows, file order of the project
// window, the link directive generator, memos, help by topic and the dependency update. The
// objects they hand work to (function list, project window, workspace, build engine) come
// through AppCommandHost, whose bodies are the stand-ins: nothing there, not busy.
#pragma once

#include "ui/core/command.h"
#include "ide/util/command_ids.h"

#include <string>
#include <vector>

namespace q3v::ide::app {

struct AppCommandState {
    int activeViewKind = 0; // GetActiveViewKind
    bool outputWindowOpen = false;
    bool projectWindowOpen = false;
    int projectWindowKind = 0; // 1 paged view, 2 tree view
    bool functionListOpen = false;
    bool workspaceOpen = false;
    bool buildBusy = false;
    bool debuggerLock = false;
    bool projectHasPlugins = false;
    bool projectOtherFamily = false;
    int projectBuildInterface = 0; // the plug-in's build interface version (5 and later)
    bool deviceInfoReady = false;  // SetupCurPrjDeviceInfo succeeded
    bool projectContextAllowed = false;
    int memoCount = 0;
    bool memoSelection = false;
    bool contextHelpMode = false;
    bool printPreview = false;
};

inline constexpr unsigned kIdSortByRegistration = 33072;
inline constexpr unsigned kIdSortAscending = 33073;
inline constexpr unsigned kIdHelp = 57670;
inline constexpr int kMaxMemos = 256;
// The build interface from which on a project's plug-ins serve the link directive generator.
inline constexpr int kFirstLinkGeneratorInterface = 5;

class AppCommandHost {
public:
    virtual ~AppCommandHost() = default;
    virtual AppCommandState State() = 0;
    virtual void OpenFunctionList() = 0;
    virtual void ActivateFunctionList() = 0;
    virtual void OpenProjectWindow() = 0;
    virtual void CloseProjectWindow() = 0;
    virtual void OpenOutputWindow() = 0;
    virtual void CloseOutputWindow() = 0;
    virtual void SortFilesByRegistration() = 0;
    virtual void SortFilesAscending() = 0;
    // The workspace starts the generator; its result (2244: it could not).
    virtual int StartLinkDirectiveGenerator() = 0;
    virtual void ShowMessage(int id) = 0;
    // The new-memo dialog: the text after OK, "" after Cancel.
    virtual std::string AskMemoText() = 0;
    // AddMemoNow; false when the workspace refused.
    virtual bool AddMemoNow(const std::string& text) = 0;
    virtual void ShowNewMemo() = 0;
    virtual std::vector<int> SelectedMemos() = 0;
    virtual std::string MemoTitle(int index) = 0;
    virtual void DeleteMemo(int index) = 0;
    virtual void RemoveMemoEntries(const std::vector<int>& indexes) = 0;
    virtual void MarkWorkspaceChanged() = 0;
    virtual void UpdateDependencies() = 0;
    virtual void ShowHelpTopic(unsigned topic) = 0;
    // The active dialog's or window's own topic (F1), 0 when it has none.
    virtual unsigned ActiveHelpTopic() = 0;
    // F1 in the output window: the help of the tool message at the caret; false when the
    // caret stands on none (the general help follows).
    virtual bool ShowToolMessageHelp() = 0;
    virtual void ShowHelpContents() = 0;
};

class AppCommands : public ui::CommandTarget {
public:
    explicit AppCommands(AppCommandHost& host) : host_(host) {}
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;

    void OnViewFunctionList();
    void OnViewProjectWindow();
    void OnViewOutputWindow();
    void OnSortFilesByRegistration();
    void OnSortFilesAscending();
    void OnOpenLinkDirectiveGenerator();
    void OnAddMemo();
    void OnDeleteMemo();
    void OnHelpMainWindow();
    void OnHelpCurrentWindow();
    void OnUpdateDependencies() { host_.UpdateDependencies(); }
    void OnHelp();

    void OnUpdateViewFunctionList(ui::CmdUI& cmd);
    void OnUpdateViewProjectWindow(ui::CmdUI& cmd);
    void OnUpdateViewOutputWindow(ui::CmdUI& cmd);
    void OnUpdateOpenLinkDirectiveGenerator(ui::CmdUI& cmd);
    void OnUpdateAddMemo(ui::CmdUI& cmd);
    void OnUpdateDeleteMemo(ui::CmdUI& cmd);
    void OnUpdateAlways(ui::CmdUI& cmd) { cmd.Enable(true); }
    void OnUpdateUpdateDependencies(ui::CmdUI& cmd);

private:
    static const ui::CommandEntry<AppCommands> kCommands[];
public:
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<AppCommands>> CommandTable();
private:
    AppCommandHost& host_;
};

} // namespace q3v::ide::app
