// The designer's main window: a single-document frame with menu 128, tool bar 256 (32 × 32
// buttons), the status bar (message, grid position 59143, ROM 59145), the process palette on
// the left, the input/output palette on the right, the output bar at the bottom and the
// grid view in the middle. Its state (busy, build messages, simulation clock, signal
// recording, close guard, panes, bars) is the frame state's; this window shows it and
// carries out what the state asks of a window.
#pragma once

#include "panel/app/frame_commands.h"
#include "panel/app/frame_state.h"
#include "panel/app/view.h"
#include "panel/app/view_env.h"
#include "ui/core/command.h"
#include "ui/core/menu_model.h"
#include "ui/qt/sdi_frame.h"

#include <QByteArray>

#include <memory>
#include <string>
#include <vector>

class QDialog;
class QPrinter;

namespace q3v::ui {
class DropTarget;
class MenuBarBinding;
class StatusBar;
class ToolBar;
} // namespace q3v::ui

namespace q3v::panel::app {

class COutputBar;
class CPaletteBarWnd;
class CZtQ3VViewWindow;

// Store values of the frame below the designer's key.
inline constexpr const char* kPlacementValue = "WindowPlacement"; // in `Settings`
inline constexpr const char* kBarStateKey = "Settings\\BarState";
inline constexpr const char* kBarStateValue = "State";

class CMainFrame : public ui::SdiFrameWnd, public FrameWindow {
    Q_OBJECT
public:
    // Builds the whole window for `app` and its one document; `screen` is the full-screen
    // client size the first size is limited to (empty: the primary screen's).
    CMainFrame(CZtQ3VApp& app, CZtQ3VDoc& doc, QSize screen = {});
    ~CMainFrame() override;

    CFrameState& State() { return state_; }
    CZtQ3VDoc& Doc() { return doc_; }
    CZtQ3VView& View() { return *view_; }
    CZtQ3VViewWindow* ViewWnd() const { return view_wnd_; }
    COutputBar* GetOutputBar() const { return output_; }
    CPaletteBarWnd* GetRightPaletteBar() const { return right_; }
    CPaletteBarWnd* GetLeftPaletteBar() const { return left_; }
    ui::StatusBar* GetStatusBar() const { return status_; }
    ui::ToolBar* GetToolBar() const { return tool_bar_; }
    ui::MenuModel& Menu() { return menu_; }

    // The grid view takes the keyboard focus.
    void FocusView();
    // Restores placement and bar layout from the store (after the first show).
    void RestoreLayout();
    // Writes placement and bar layout into the store.
    void SaveLayout() const;

    // FrameWindow.
    void SetWindowTitle(const std::string& title) override;
    void RefreshViews() override;
    void InvalidateSignalTrace() override;
    void SetPaneText(int id, const std::string& text) override;
    bool IsOutputBarHidden() const override;
    void ShowOutputBar(bool show) override;
    std::optional<std::string> ChooseOpenFile(const FileChoice& choice) override;
    std::optional<std::string> ChooseSaveFile(const FileChoice& choice) override;

    // The grid view's environment: the document, the frame state and this window.
    ZtFrameViewEnv& ViewEnv() { return env_; }
    // What the view's help commands ask for: the output bar shown, its pane on the page.
    void ShowHelpPage(const std::string& address) { env_.ShowHelpPage(address); }
    // The program's own folder (no trailing separator).
    std::string ProgramFolder() const;

    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;
    void TrackContextMenu(const ui::Menu& popup, ui::ViewPoint client);

    // Commands.
    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFileSaveAs();
    void OnBuild();
    // The document's builds run on CBuildThread (main_frame_build.cpp).
    void InstallBuildThread();
    void OnRecentFile(unsigned id);
    // The editing and settings commands of frame_commands.h.
    void OnFrameCommand(unsigned id);
    void OnToggleSimulation();
    void OnOutputWindow();
    void OnViewToolBar();
    void OnAppAbout();
    void OnHelpManual();
    void OnAppExit();
    void OnFilePrint();
    void OnFilePrintPreview();
    void OnFilePrintSetup();
    void OnUpdateNotBusy(ui::CmdUI& cmd_ui);
    void OnUpdateFileOpen(ui::CmdUI& cmd_ui);
    void OnUpdateFileSave(ui::CmdUI& cmd_ui);
    void OnUpdateFileSaveAs(ui::CmdUI& cmd_ui);
    void OnUpdateBuild(ui::CmdUI& cmd_ui);
    void OnUpdateRecentFile(ui::CmdUI& cmd_ui);
    // The rules of frame_commands.h for the editing, simulation, output-window and
    // settings commands.
    void OnUpdateFrameCommand(ui::CmdUI& cmd_ui);
    CommandContext CommandContextNow() const;
    void OnUpdateViewToolBar(ui::CmdUI& cmd_ui);

    // The preview window of the last Preview (null before one).
    QDialog* Preview() const { return preview_; }

    // The menu's recent-file slot follows the list (checked on idle).
    void UpdateRecentMenu();

protected:
    void closeEvent(QCloseEvent* event) override;
    void OnSetMessageString(const QString& text) override;

private:
    void CreateBars();
    void DropFiles(const std::vector<std::string>& paths);
    void HandPaletteDragToView(QPoint global, bool released);
    bool Japanese() const;

    CZtQ3VApp& app_;
    CZtQ3VDoc& doc_;
    CFrameState state_;
    ZtFrameViewEnv env_;
    ui::MenuModel menu_{128};
    std::unique_ptr<ui::MenuBarBinding> menu_binding_;
    std::vector<std::string> menu_recent_;
    std::unique_ptr<CZtQ3VView> view_;
    std::unique_ptr<SettingsDialogRunner> dialogs_;
    std::unique_ptr<CFrameCommands> commands_;
    std::unique_ptr<PropertyDialogRunner> property_runner_;
    PropertyDialogRunner* previous_property_runner_ = nullptr;
    CZtQ3VViewWindow* view_wnd_ = nullptr;
    ui::ToolBar* tool_bar_ = nullptr;
    ui::StatusBar* status_ = nullptr;
    CPaletteBarWnd* left_ = nullptr;
    CPaletteBarWnd* right_ = nullptr;
    COutputBar* output_ = nullptr;
    ui::DropTarget* drop_ = nullptr;
    // The printer of Print, Preview and Print Setup (its paper and margins are kept).
    std::unique_ptr<QPrinter> printer_;
    QDialog* preview_ = nullptr;
    int idle_token_ = 0;
    int key_token_ = 0;
    bool closing_ = false;

    static const ui::CommandEntry<CMainFrame> kCommands[];
};

} // namespace q3v::panel::app
