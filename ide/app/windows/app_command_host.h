// The application's command group in the program: the active view's kind and the output
// window from the editor windows, help through the help window. The function list, the
// project window, the workspace and the build engine are not there yet: their answers are
// AppCommandHost's stand-ins.
#pragma once

#include "ide/app/app_commands.h"

namespace q3v::ide::app {

class CEditorWindows;
class CMainFrame;

class COrvexAppCommandHost : public AppCommandHost {
public:
    COrvexAppCommandHost(CMainFrame& frame, CEditorWindows& editors) : frame_(frame), editors_(editors) {}
    AppCommandState State() override;
    void OpenOutputWindow() override;
    void CloseOutputWindow() override;
    void ShowMessage(int id) override;
    void ShowHelpTopic(unsigned topic) override;
    unsigned ActiveHelpTopic() override;
    void ShowHelpContents() override;

private:
    CMainFrame& frame_;
    CEditorWindows& editors_;
};

} // namespace q3v::ide::app
