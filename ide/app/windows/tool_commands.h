// The Tools menu's commands that start outside programs, at the application level: the ten
// external-tool commands with their registration (the list lives here for the whole run,
// loaded at start-up and stored when the main window closes), and the other family's dump
// and stack-size tools.
#pragma once

#include "ide/build/ex_tools.h"
#include "ui/core/command.h"

#include <functional>
#include <string>
#include <vector>

namespace q3v::ide::app {

class AppWorkspace;
class CEditorWindows;
class CMainFrame;
class COrvexBuild;

class COrvexToolCommands : public ui::CommandTarget {
  public:
    COrvexToolCommands(CMainFrame& frame, CEditorWindows& editors, AppWorkspace& workspace,
                       COrvexBuild& build);
    ~COrvexToolCommands() override;

    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;

    // The list from the registry, then the bar; the start-up rebuilds the menus next.
    void LoadExTools();
    // The list and the bar flag into the registry; then the list is emptied.
    void SaveExTools();
    void ClearExTools();
    // The external-tool bar again from the list; the availability of each tool and the
    // status-bar prompts of the commands renewed.
    void SetExToolButtons();
    ExToolList& List() { return list_; }

    // The tool link has switched the menus off.
    std::function<bool()> menusOff;
    // The project window is active and its selected item is a source: its path.
    std::function<std::string()> selectedProjectSource;

  private:
    void RunExTool(int position);
    void OnRegisterExTools();
    void OnToolDump();
    void OnToolStack();
    bool OtherFamilyToolsEnabled();
    // The active editor's file or the project window's selection when it is a source of
    // the current project; empty otherwise.
    std::string GetActiveSourceFile();

    CMainFrame& frame_;
    CEditorWindows& editors_;
    AppWorkspace& workspace_;
    COrvexBuild& build_;
    ExToolList list_;
};

} // namespace q3v::ide::app
