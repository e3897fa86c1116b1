// A main frame with its editor windows, services, workspace and build engine wired to each
// other as the program wires them, for offscreen tests of the commands that run on them.
#pragma once

#include "ide/app/windows/build_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/frame_services.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/workspace_host_frame.h"
#include "ide/app/workspace_host.h"
#include "ui/qt/command_actions.h"

#include <memory>

namespace q3v::ide::app::testing {

struct FrameWithBuild {
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;
    CMainFrame frame{actions, profile};
    CEditorWindows editors{frame};
    CFrameServices services{frame, editors};
    MachineDeviceRegistry registry;
    CWorkspaceFrame workspaceFrame{frame, editors, services};
    AppWorkspace workspace{workspaceFrame, registry};
    std::unique_ptr<COrvexBuild> build;

    // `shown`: the frame is shown before the build engine comes.
    explicit FrameWithBuild(bool shown = false) {
        frame.SetServices(&services);
        workspaceFrame.SetWorkspace(&workspace);
        services.SetWorkspace(&workspace);
        if (shown) frame.show();
        build = std::make_unique<COrvexBuild>(frame, editors, services, workspace);
    }
};

} // namespace q3v::ide::app::testing
