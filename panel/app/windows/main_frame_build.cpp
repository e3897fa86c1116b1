// The frame's side of Build & Write (32775): the command and its enabling rule, and the
// worker every build of the document runs on (CBuildThread), whose messages reach this frame
// through the dispatcher.
#include "panel/app/build_thread.h"
#include "panel/app/windows/main_frame.h"

namespace q3v::panel::app {

void CMainFrame::InstallBuildThread() {
    doc_.SetBuildRunnerFactory([] { return std::make_unique<CBuildThread>(); });
}

void CMainFrame::OnBuild() { doc_.OnBuild(); }

// Not while a build or a simulation runs.
void CMainFrame::OnUpdateBuild(ui::CmdUI& cmd_ui) { cmd_ui.Enable(!state_.IsBusy() && doc_.CanBuild()); }

} // namespace q3v::panel::app
