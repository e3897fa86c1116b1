/*
 * Routes the application's commands and carries out its own. OnCmdMsg tries the command table,
 * then the added targets, then the base class. File commands are passed on to files_, and the
 * About box is given the current project, or an empty one when there is none. The handlers allow
 * for files_, project_ and main_window_ being null.
 */
#include "ide/app/windows/orvex_app.h"

#include "ide/app/env_host.h"
#include "ide/app/windows/about_dlg.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/build/device_file_reader.h"

namespace q3v::ide::app {

namespace {

// Before the workspace is attached to the application (and after it goes) no project is active.
class NoProject : public AboutProject {
public:
    std::string GetCurPrjFilePath(bool) const override { return {}; }
    std::string GetCurPrjSeries() const override { return {}; }
};

// The project's device file through the machine's device registration.
class RegisteredDeviceFile : public AboutDeviceFile {
  public:
    bool OpenDevice(const std::string& projectPath) override {
        return reader_.OpenDevice(projectPath);
    }
    std::string DeviceName() const override { return reader_.DeviceName(); }
    std::string SecondName() const override { return reader_.SecondName(); }
    std::string FilePath() const override { return reader_.FilePath(); }
    std::string GetVersionText() const override { return reader_.GetVersionText(); }

  private:
    MachineDeviceRegistry registry_;
    EnvMessageSink messages_;
    // Must stay below registry_ and messages_: members are built in the order declared, and the
    // reader is given both.
    CDeviceFile reader_{registry_, &messages_};
};

} // namespace

// Close, Save and Save As have an update handler that greys them without a document; New and Open
// need none.
const ui::CommandEntry<COrvexApp> COrvexApp::kCommands[] = {
    ui::Command(kIdAppAbout, &COrvexApp::OnAppAbout),
    ui::Command(kIdAppExit, &COrvexApp::OnAppExit),
    ui::Command(kIdFileNew, &COrvexApp::OnFileNew),
    ui::Command(kIdFileOpen, &COrvexApp::OnFileOpen),
    ui::Command(kIdFileClose, &COrvexApp::OnFileClose, &COrvexApp::OnUpdateDocumentCommand),
    ui::Command(kIdFileSave, &COrvexApp::OnFileSave, &COrvexApp::OnUpdateDocumentCommand),
    ui::Command(kIdFileSaveAs, &COrvexApp::OnFileSaveAs, &COrvexApp::OnUpdateDocumentCommand),
};

std::span<const ui::CommandEntry<COrvexApp>> COrvexApp::CommandTable() { return kCommands; }

COrvexApp::COrvexApp(QApplication& app) : ui::WinApp(app) {}

bool COrvexApp::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    if (ui::DispatchCommand(this, kCommands, id, phase, cmd_ui)) return true;
    // Targets are asked in list order, and the first to return true ends the search.
    for (ui::CommandTarget* t : targets_)
        if (t->OnCmdMsg(id, phase, cmd_ui)) return true;
    return ui::WinApp::OnCmdMsg(id, phase, cmd_ui);
}

void COrvexApp::OnAppAbout() {
    NoProject none;
    RegisteredDeviceFile device;
    // The cast lets both branches yield a const AboutProject reference. `none` and `device` are
    // declared before the dialog, so they outlive it.
    CAboutDlg dlg(main_window_, project_ ? *project_ : static_cast<const AboutProject&>(none), device);
    dlg.set_help_context(kAboutHelpContext);
    dlg.DoModal();
}

void COrvexApp::OnFileNew() {
    if (files_) files_->FileNew();
}

void COrvexApp::OnFileOpen() {
    if (files_) files_->FileOpen();
}

void COrvexApp::OnFileClose() {
    if (files_) files_->FileClose();
}

void COrvexApp::OnFileSave() {
    if (files_) files_->FileSave();
}

void COrvexApp::OnFileSaveAs() {
    if (files_) files_->FileSaveAs();
}

void COrvexApp::OnUpdateDocumentCommand(ui::CmdUI& cmd) {
    // Without files_ the commands are disabled and HasActiveDocument is not called.
    cmd.Enable(files_ && files_->HasActiveDocument());
}

void COrvexApp::OnAppExit() {
    // Closing goes through the window's close event, so the window can still refuse.
    if (main_window_) main_window_->close();
}

} // namespace q3v::ide::app
