// The environment's main frame as far as it is built: an MDI frame with its menu bar, the
// standard tool bar and the status bar with the message pane and six indicator panes.
#pragma once

#include "ide/util/windows/qlw_status_bar.h"
#include "ui/core/menu_model.h"
#include "ui/qt/mdi_frame.h"
#include "ui/qt/tool_bar.h"

#include <memory>

namespace q3v::ui {
class CommandActions;
class MenuBarBinding;
} // namespace q3v::ui

namespace q3v::ide::app {

class CMainFrame : public ui::MdiFrameWnd {
    Q_OBJECT
public:
    // Builds the bars from the frame's resources; the commands go through `actions`.
    explicit CMainFrame(ui::CommandActions& actions);
    ~CMainFrame() override;

    util::CQlwStatusBar& m_wndStatusBar() { return *status_bar_; }
    ui::ToolBar& m_wndToolBar() { return *tool_bar_; }
    ui::MenuModel& menu_model() { return menu_; }

    // Unlocks the status bar's text (nonzero) or locks it again (zero).
    void SetStatusLock(int unlock);

protected:
    // Menu prompts are ordinary text: the bar takes them only while the frame unlocks it.
    void OnSetMessageString(const QString& text) override;

private:
    ui::MenuModel menu_;
    std::unique_ptr<ui::MenuBarBinding> menu_bar_;
    ui::ToolBar* tool_bar_;
    util::CQlwStatusBar* status_bar_;
};

} // namespace q3v::ide::app
