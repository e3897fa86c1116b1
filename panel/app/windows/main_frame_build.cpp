// The frame's side of Build & Write: every build of the document runs on its own
// CBuildThread, whose messages reach this frame through the dispatcher.
#include "panel/app/build_thread.h"
#include "panel/app/windows/main_frame.h"

namespace q3v::panel::app {

void CMainFrame::InstallBuildThread() {
    doc_.SetBuildRunnerFactory([] { return std::make_unique<CBuildThread>(); });
}

} // namespace q3v::panel::app
