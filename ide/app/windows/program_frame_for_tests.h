// The main frame with its editor windows, services, workspace and build services joined as
// the program joins them, for offscreen tests.
#pragma once

#include "ide/app/windows/build_services.h"
#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/frame_services.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/workspace_host_frame.h"
#include "ide/app/workspace_host.h"
#include "ide/build/tool_host.h"
#include "ui/core/command.h"
#include "ui/qt/command_actions.h"

#include <memory>

namespace q3v::ide::app::testing {

struct ProgramFrame {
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

    ProgramFrame() = default;
    // Joined at once, for fixtures whose own members need the build services.
    struct JoinNow {};
    explicit ProgramFrame(JoinNow) { Join(); }

    // Joins the parts, shows the frame and makes the build services.
    void Join() {
        frame.SetServices(&services);
        workspaceFrame.SetWorkspace(&workspace);
        services.SetWorkspace(&workspace);
        frame.show();
        build = std::make_unique<COrvexBuild>(frame, editors, services, workspace);
    }
};

} // namespace q3v::ide::app::testing
