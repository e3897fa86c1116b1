// A shown main frame with its editor windows and a scratch folder, for the tests of the
// frame's commands; the objects a test adds on top go before the editor windows.
#pragma once

#include "ide/app/windows/editor_windows.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/main_frame.h"
#include "ide/document/test_files.h"
#include "ui/qt/command_actions.h"

#include <QApplication>

#include <memory>
#include <string>

namespace q3v::ide::app::testing {

struct FrameWithEditors {
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;
    CMainFrame frame{actions, profile};
    ide::testing::ScratchDir dir;
    std::unique_ptr<CEditorWindows> editors;

    FrameWithEditors() {
        router.SetTarget(ui::RouteLevel::main_frame, &frame);
        frame.show();
        editors = std::make_unique<CEditorWindows>(frame);
    }
    ~FrameWithEditors() {
        editors.reset();
        router.Forget(&frame);
    }
    // Writes the file into the scratch folder and opens it in a window of its own.
    CQuilloDoc* OpenFile(const std::string& name, const std::string& text) {
        ide::testing::WriteFile(dir / name, text);
        CQuilloDoc* doc = editors->OpenFileInNewWindow(dir / name);
        QApplication::processEvents();
        return doc;
    }
};

} // namespace q3v::ide::app::testing
