// What the main frame's bars and its frame-level command group need of the frame: the
// commands' actions, the bar menus (387 on the right button, 444 under the file history),
// the tips' sources, and the state the update rules read. The objects of later subsystems
// (find dialogs, search engine, compare, macros) keep the stand-in answers of
// FrameCommandHost.
#pragma once

#include "ide/app/frame_commands.h"
#include "ide/util/windows/qlw_toolbar.h"
#include "ui/core/menu_model.h"

#include <array>
#include <memory>
#include <string>

class QMenu;

namespace q3v::ide::app {

class CMainFrame;
class CFrameSearch;
class CFrameGlobalTools;

// The standard and build bars' default lists.
std::span<const uint32_t> StandardDefaultButtons();
std::span<const uint32_t> BuildDefaultButtons();

class FrameBarSupport : public util::ToolbarHost, public FrameCommandHost {
public:
    explicit FrameBarSupport(CMainFrame& frame);
    ~FrameBarSupport() override;

    // util::ToolbarHost
    QAction* CommandAction(unsigned command) override;
    bool IsWorkspaceOpen() override;
    QWidget* CurrentDialog() override { return current_dialog_; }
    void SetCurrentDialog(QWidget* widget) override { current_dialog_ = widget; }
    void OpenBarMenu(int menu, const QPoint& global) override;
    QMenu* DropDownMenu(int menu) override;
    void RecalcToolbarLayout() override;
    util::ToolTipSources TipSources() override;

    // FrameCommandHost: the frame's own parts.
    FrameCommandState State() override;
    void ShowMessage(int id) override;
    void ShowBar(int bar, bool visible) override;
    void FocusCombo(unsigned command) override;
    void HandHelpFileToDesktop(const std::string& file) override;
    void ShowKeywordHelpUnavailable(const std::string& file, const std::string& key, bool finder) override;
    void ShowHelpContents() override;
    // The find dialogs and the search engine, once the frame's search exists.
    void SetSearch(CFrameSearch* search) { search_ = search; }
    bool FindDialogsExist() override { return search_ != nullptr; }
    void ShowFindDialog() override;
    void ShowReplaceDialog() override;
    void SetSearchDirection(int down) override;
    bool PrepareSearchString() override;
    void DoFind() override;
    void FocusSmallDialogOk() override;
    bool SearchKeyFlag() override;
    void ClearSearchKeyFlag() override;
    void FindWordAtCaret(int down) override;
    // The search across files and the file compare, once the frame has them.
    void SetGlobalTools(CFrameGlobalTools* tools) { global_ = tools; }
    void RunGlobalSearch() override;
    void RunGlobalReplace() override;
    void StartFileCompare() override;
    void SearchProject(const std::string& word) override;
    // The active editor view serves 30303 before the frame does; without one the command is
    // disabled, so nothing is left to do here.
    void MarkJump() override {}
    // The macro registration and the registered macros, through the frame's macro commands.
    void RunMacroRegistration() override;
    void RunRegisteredMacro(unsigned id) override;
    // The active editor view's caret goes while a bar's box has the focus.
    void HideEditorCaret() override;
    void RecordCommand(int keyword) override;

    // The tips' sources the frame does not hold itself.
    void ResetGroupingColors() override {
        if (resetGrouping) resetGrouping();
    }
    std::function<void()> resetGrouping;
    std::function<std::string()> recentFile0;
    std::function<bool()> recording;
    std::function<std::string(unsigned)> pluginMenuText;
    // "Help1".."Help3" as the settings hold them now.
    std::function<std::array<std::string, 3>()> externalHelp;
    // The external tools' tips, by tool number ("" for a tool the frame's list lacks).
    std::array<std::string, 10> exToolTips;
    // The menu a bar menu was last asked for, and the popup chosen (tests read them).
    int lastMenu = 0;

private:
    CMainFrame& frame_;
    CFrameSearch* search_ = nullptr;
    CFrameGlobalTools* global_ = nullptr;
    QWidget* current_dialog_ = nullptr;
    ui::Menu bar_menu_;
    ui::Menu history_menu_;
    std::unique_ptr<QMenu> history_popup_;
};

} // namespace q3v::ide::app
