// Version control in the program: the Project menu's CVS commands (the target file from the
// active editor or the project window's Files page, the dialogs, the hand-over to the build
// engine's runner) and, in source-control mode, the editor's SourceSafe commands with the
// status check of files read, the check-in offered at close and the edit-time check-out.
#pragma once

#include "ide/build/cvs_commands.h"
#include "ide/build/vss_commands.h"
#include "ui/core/command.h"

#include <functional>
#include <string>

namespace q3v::ide {
class CQuilloDoc;
}

namespace q3v::ide::app {

class AppWorkspace;
class CEditorWindows;
class CMainFrame;
class COrvexBuild;
class COrvexProjectWindow;
class COrvexStartup;

class COrvexSourceControl : public ui::CommandTarget, private VssHost {
public:
    COrvexSourceControl(CMainFrame& frame, CEditorWindows& editors, COrvexBuild& build,
                        COrvexProjectWindow& projectWindow, AppWorkspace& workspace);
    ~COrvexSourceControl() override;

    // 33075-33079 and, in source-control mode, 32897-32900 and 32906.
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;

    std::string CvsTargetFile();
    // The tool link's menus-off flag, once the link is wired.
    std::function<bool()> menusOff;
    // Command 32900: the settings sheet opened on its source-control page (the frame's
    // settings command).
    std::function<void()> openSettingsAtSourceControlPage;

    // Source-control mode (the "VSS" flag of the command line).
    void SetSourceControlMode(bool on) { vssMode_ = on; }
    bool SourceControlMode() const { return vssMode_; }
    CVssCommands& Vss() { return vss_; }
    // Start-up in source-control mode: 0, or 100 when the user's name could not be read.
    int PrepareSourceControl();
    // What the editor and the closes ask.
    bool CheckedOut(CQuilloDoc& doc) const { return vss_.CheckedOut(&doc); }
    bool NeedsCheckOut(const CQuilloDoc& doc) const;
    void CheckOut(CQuilloDoc& doc);
    void CheckStatusOnOpen(CQuilloDoc& doc, const std::string& path);
    // One document's check-in (null: every checked-out document): 7, 2 or 6.
    int CheckIn(CQuilloDoc* doc);
    void Forget(CQuilloDoc& doc) { vss_.Forget(&doc); }
    // Answers the editor windows' and the start-up's source-control questions from here
    // until the object goes.
    void Connect(COrvexStartup* startup);

private:
    void RunCvsDialog(unsigned id);
    void RunCvsDiff();
    bool CvsEnabled();
    CQuilloDoc* ActiveEditorDocument() const;

    // VssHost
    VssSettings Settings() override;
    void SetStatusText(const std::string& text) override;
    int ShowMessage(int id, const std::vector<std::string>& args) override;
    bool Escaped() override;
    std::vector<VssDoc> OpenDocuments() override;
    std::string DocumentPath(VssDoc doc) override;
    bool DocumentModified(VssDoc doc) override;
    void SaveDocument(VssDoc doc) override;
    void UpdateReadOnlyState(VssDoc doc) override;
    void ReloadFromDisk(VssDoc doc) override;
    bool RunCheckInDialog(std::vector<std::string>& paths, bool& keep, std::string& comment) override;
    std::string TempFolder() override;
    void ShowText(const std::string& text) override;

    CMainFrame& frame_;
    CEditorWindows& editors_;
    COrvexBuild& build_;
    COrvexProjectWindow& projectWindow_;
    AppWorkspace& workspace_;
    CVssCommands vss_{*this};
    bool vssMode_ = false;
    COrvexStartup* startup_ = nullptr;
};

} // namespace q3v::ide::app
