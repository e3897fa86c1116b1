#include "ide/app/windows/main_frame.h"

#include "ide/app/windows/res/main_frame_res.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/menu_bar.h"
#include "ui/qt/status_service.h"

#include <QAction>
#include <QMenuBar>

namespace q3v::ide::app {

CMainFrame::CMainFrame(ui::CommandActions& actions)
    : tool_bar_(new ui::ToolBar(QString::fromUtf8("ｽﾀﾝﾀﾞｰﾄﾞ"), "General", this)),
      status_bar_(new util::CQlwStatusBar(this)) {
    setObjectName("main-frame");
    setWindowTitle("Orvex");
    BuildMenuFromRows(menu_, MainMenuRows());
    menu_bar_ = std::make_unique<ui::MenuBarBinding>(menuBar(), menu_, actions);
    SetWindowListModel(&menu_);

    tool_bar_->SetImageStrip(StandardBarImages());
    tool_bar_->SetButtons({StandardBarButtons().begin(), StandardBarButtons().end()}, [&actions, this](unsigned id) {
        const ui::MenuItem* item = menu_.root().FindItem(id);
        return actions.Action(id, item ? item->text : std::string());
    });
    addToolBar(Qt::TopToolBarArea, tool_bar_);

    std::vector<ui::StatusIndicator> panes;
    for (unsigned id : StatusIndicatorIds()) {
        const auto text = id ? ui::LoadString(static_cast<int>(id)) : std::nullopt;
        panes.push_back({id, text ? QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())) : QString()});
    }
    status_bar_->SetIndicators(panes);
    SetFrameStatusBar(status_bar_);
    OnSetMessageString(ui::StatusBarService::PromptText(ui::kIdsIdleMessage));
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::SetStatusLock(int unlock) { status_bar_->SetTextLock(unlock == 0); }

void CMainFrame::OnSetMessageString(const QString& text) {
    SetStatusLock(1);
    MdiFrameWnd::OnSetMessageString(text);
    SetStatusLock(0);
}

} // namespace q3v::ide::app
