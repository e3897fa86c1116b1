// The environment's main frame: an MDI frame with its menu bar, the four tool bars and the
// status bar with the message pane and six indicator panes; its placement, the window title
// that names the workspace and the active document, the typing mode, the auto-save timer,
// the close and shut-down query, and the files handed over by a second start or dropped on
// it. What lies behind (documents, workspace, build) comes through FrameServices.
#pragma once

#include "ide/app/frame_jump_services.h"
#include "ide/util/command_ids.h"
#include "ide/app/windows/auto_save_timer.h"
#include "ide/app/work_buffers.h"
#include "ide/app/windows/frame_bars.h"
#include "ide/app/windows/frame_close.h"
#include "ide/app/windows/frame_placement_rules.h"
#include "ide/app/windows/frame_texts.h"
#include "ide/app/windows/frame_toolbars.h"
#include "ide/app/windows/hand_over_receiver.h"
#include "ide/util/windows/qlw_status_bar.h"
#include "ide/util/windows/qlw_toolbar.h"
#include "ui/core/menu_model.h"
#include "ui/qt/mdi_frame.h"
#include "ui/qt/tool_bar.h"

#include <QCursor>

#include <functional>

#include <array>
#include <memory>
#include <string>

namespace q3v::ui {
class CommandActions;
class MenuBarBinding;
} // namespace q3v::ui

namespace q3v::ide {
class CQuilloDoc;
struct LINENODE;
} // namespace q3v::ide

namespace q3v::ide::app {

class FrameMacroCommands;
class FrameMenus;
class FrameProfile;

// The settings of the environment the frame reads (section "Quillo_Env").
struct FrameSettings {
    bool recWndQLW = true;
    bool autoSave = false;
    int saveTime = 10;
    bool flatToolbar = true;
};

// The rest of the environment as the frame needs it.
class FrameServices : public CloseHost, public ReceiverHost {
public:
    // The open editor documents, for the auto-save.
    virtual std::vector<CQuilloDoc*> EditorDocuments() = 0;
    // The open workspace file, "" when none.
    virtual std::string WorkspaceFilePath() = 0;
    // The document of the active editor window, or null.
    virtual CQuilloDoc* ActiveEditorDocument() = 0;
    // Entry `index` of the recent-file list was chosen.
    virtual void OpenRecentFile(int index) = 0;
    // After an orderly close: the application's settings, recent lists and window states.
    virtual void SaveApplicationState() = 0;
    // The active view's caret for the typing mode.
    virtual void SetActiveViewCaret(bool overwrite) = 0;
    // Message 0x4D0: the project window is loaded again.
    virtual void ReloadProjectWindow() {}
};

// Window-state file values of a workspace: section "VorazorOvazeri".
class WindowStateFile {
public:
    virtual ~WindowStateFile() = default;
    virtual void Write(const std::string& section, const std::string& key, const std::string& value) = 0;
};

inline constexpr unsigned kIdToggleInsert = 30125;
inline constexpr char kPositionSection[] = "Position";
inline constexpr char kLayoutSection[] = "General-Summary";
inline constexpr char kLayoutKey[] = "Bars";

class CMainFrame : public ui::MdiFrameWnd {
    Q_OBJECT
public:
    // Builds the menus, bars and panes from the frame's resources; the commands go through
    // `actions`, the frame's own values are read from and written to `profile`.
    CMainFrame(ui::CommandActions& actions, FrameProfile& profile);
    ~CMainFrame() override;

    // The creation with the settings: stored position, "Display" flags, typing mode, the
    // auto-save timer and the saved bar layout. A frame never created stores nothing.
    void Create(const FrameSettings& settings);
    // The cursors of the application: its own five (move, move into, copy, copy into,
    // margin) and the system's wait, arrow and I-beam, handed to `cursors` in that order.
    void SetupCursors(AppCursors& cursors);
    bool IsCreated() const { return created_; }

    void SetServices(FrameServices* services) { services_ = services; }
    FrameSettings& Settings() { return settings_; }

    util::CQlwStatusBar& m_wndStatusBar() { return *status_bar_; }
    util::CQlwToolbar& m_wndToolBar() { return *bars_[0]; }
    util::CQlwToolbar& Bar(size_t index) { return *bars_[index]; }
    ui::MenuModel& menu_model() { return menu_; }
    // The menu bars by kind of active child window.
    FrameMenus& Menus() { return *menus_; }
    // Further commands the frame routes after its own (the customisation's).
    void SetExtraCommands(ui::CommandTarget* target) { extra_commands_ = target; }
    const DisplayFlags& Display() const { return display_; }

    // Placement: the stored "Position" values at start, the store at close, a workspace's.
    void ApplyStoredPosition();
    void SaveFramePosition(WindowStateFile* file);
    // The same five values into a window-state file only.
    void SaveFramePlacement(WindowStateFile& file);
    bool RestorePlacement(const ui::WindowPlacement* placement);
    // The screen's available area.
    FrameRect Desktop() const;

    // Bars.
    void SaveToolBarButtons();
    // The toolkit's layout blob of the bars.
    void SaveBarLayout();
    void RestoreBarLayout();
    // Message 0x4C8: a button for `lparam`'s command and bitmap at the point in `wparam`.
    int OnAddToolBarButton(uint32_t wparam, int64_t lparam);

    // ---- the customisable bars and the frame's command group (frame_toolbars.cpp) ----
    void CreateToolBars();
    void LoadToolBarButtons();
    void ToggleBar(size_t index, bool visible);
    // The customisation's new buttons of bar `index` (0 for a separator); the bar keeps
    // whether it was visible.
    void RebuildToolbar(size_t index, const std::vector<uint32_t>& ids);
    FrameBarSupport& BarSupport() { return *bar_support_; }
    FrameCommands& FrameCommandGroup() { return *frame_commands_; }
    ui::CommandActions& Actions() { return actions_; }
    FrameServices* Services() const { return services_; }
    const std::vector<std::string>& RecentTexts() const { return recent_texts_; }
    // The path of recent-file entry `index`, "" when there is none.
    std::string RecentFilePath(size_t index) const;
    // The screen rectangles of the standard bar and of the status bar.
    QRect GetStandardBarRect() const;
    QRect GetStatusBarRect() const;
    void SetBuildModeList(const std::vector<std::string>& modes);
    // (title, system name) of each project.
    void SetProjectList(const std::vector<std::pair<std::string, std::string>>& projects);
    void SelectBuildMode(const std::string& name);
    void SelectActiveProject(const std::string& title, const std::string& system);
    void ClearBuildModeList();
    void ClearProjectList();
    void EnableBuildModeCombo(bool enable);
    void EnableProjectCombo(bool enable);
    void SetSearchHistory(const std::vector<std::string>& history);
    std::string GetSearchComboText();
    struct PluginButton {
        std::string module; // the plug-in's file
        unsigned command;
        int icon; // 0: none
    };
    void SetToolDllButtons(const std::vector<PluginButton>& commands);
    void ClearToolDllBar();
    void HideToolDllBar();
    // The programs of the registered external tools, tool 0 first.
    void SetExToolButtons(const std::vector<std::string>& programs);
    void ClearExToolBar();
    bool ExToolHasIcon(size_t tool) const { return tool < ex_tool_icons_.size() && ex_tool_icons_[tool]; }
    void UpdateDebugButton(const std::string& program);
    void UpdateEditButton(const std::string& program);
    void RemoveDebugButton();
    void RemoveEditButton();
    int FindDebugButton() const;
    int FindEditButton() const;
    // A 16 x 16 picture of the icon's top-left part on the mask grey.
    static QPixmap IconToBitmap(const QPixmap& icon);
    void RecalcToolbarLayout();
    // The four bars' buttons raised only under the mouse (flat) or always.
    void SetToolbarsFlat(bool flat);
    // 0 top, 1 bottom, 2 left, 3 right, 4 floating or hidden; the layout is stored first.
    int GetStandardBarDockSide();

    // Status panes.
    void SetEncodingPane(const CQuilloDoc* doc);
    void SetLineEndPane(const CQuilloDoc* doc);
    void SetInsertMode();
    void SetOverwriteMode();
    bool IsOverwriteMode() const { return overwrite_ != 0; }
    void OnToggleInsert();
    void OnViewStatusBar();
    void OnUpdateViewStatusBar(ui::CmdUI& cmd_ui);
    void ShowLayerLevel(const LINENODE* line);
    void ShowLineFileName(const LINENODE* line, const LineFileContext& context);
    void ShowTagJumpText(const std::string& text);
    void SetStatusText(const char* text);
    void ShowHelpPrompt();
    // Unlocks the status bar's text (nonzero) or locks it again (zero).
    void SetStatusLock(int unlock);
    // The pane numbers of code, line end, overwrite, layer, column and line.
    const std::array<int, 6>& PaneNumbers() const { return panes_; }

    // The title from what the toolkit would show: the application and the active document.
    void UpdateFrameTitle();
    // A title set on the frame: rewritten into the workspace's name and the text after the
    // first "-" in brackets, as every title the frame gets.
    void SetProposedTitle(const std::string& proposed);
    // The File menu's recent files (commands 57616 on), most recent first.
    void SetRecentFiles(const std::vector<std::string>& paths);
    // The File menu's workspace history: one entry 33051 + n per non-empty path (their texts
    // come from the history's update rule), the single entry 33051 when there is none.
    void SetRecentWorkspaces(const std::vector<std::string>& paths);
    void OnRecentFile(unsigned id);
    void OnUpdateRecentFile(ui::CmdUI& cmd);

    // Files from outside.
    void OnFileInfo(HandOverFile* file);

    AutoSaveTimer& AutoSave() { return auto_save_; }
    // The end without questions (the program is ended from outside): what an agreed close
    // stores (tool bars, settings, display flags) is stored now, and a later close asks
    // nothing.
    void EndWithoutQuestions();
    // The tool-link watch (timer 4, every five seconds) while an outside tool has switched
    // the menus or message boxes off; `host` is the tool-link client's side.
    void StartToolLinkWatch(ToolLinkWatchHost& host);
    void StopToolLinkWatch();
    bool ToolLinkWatchRunning() const { return tool_link_watch_running_; }
    // Message 0x4D0 (answers 0) and message 0x4D5: saving no longer refreshes the project
    // window until the frame is created again.
    int OnReloadProjectWindow();
    // Files handled as a drop on the main window (the project window hands a workspace on).
    void DropFiles(const std::vector<std::string>& paths) { OnDropFiles(paths); }
    void OnNoProjectRefresh() { no_project_refresh_ = true; }
    bool NoProjectRefresh() const { return no_project_refresh_; }
    // The product tool bar (command 32882); a frame without one leaves the command to others.
    void SetProductBar(ProductBar* bar) { product_bar_ = bar; }
    bool ProductBarShown() const { return product_bar_shown_; }
    // The key-operation macros (commands 30500-30504 and the recorder) join the route.
    void SetMacroCommands(FrameMacroCommands* commands) { macro_commands_ = commands; }
    FrameMacroCommands* MacroCommands() const { return macro_commands_; }
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;
    // The main window became the active window (the debugger link's pending related file).
    std::function<void()> onActivate;

  protected:
    // Menu prompts are ordinary text: the bar takes them only while the frame unlocks it.
    void OnSetMessageString(const QString& text) override;
    void OnDropFiles(const std::vector<std::string>& paths) override;
    void OnChildActivate(ui::MdiChildWnd* activated, ui::MdiChildWnd* deactivated) override;
    void closeEvent(QCloseEvent* event) override;
    // Tries a close that had to wait again, once no modal prompt or dialog runs.
    void RetryPendingClose();
    void changeEvent(QEvent* event) override;

  private:
    static const ui::CommandEntry<CMainFrame> kCommands[];
  public:
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<CMainFrame>> CommandTable();
  private:
    void SetupStatusPanes();
    void SetPane(int pane, const PaneText& text);

    FrameProfile& profile_;
    FrameSettings settings_;
    DisplayFlags display_;
    ui::MenuModel menu_;
    std::unique_ptr<ui::MenuBarBinding> menu_bar_;
    std::array<util::CQlwToolbar*, 4> bars_{};
    std::unique_ptr<FrameBarSupport> bar_support_;
    std::unique_ptr<FrameCommands> frame_commands_;
    std::array<bool, 10> ex_tool_icons_{};
    void AddProgramButton(unsigned command, const std::string& program);
    void RemoveProgramButton(unsigned command);
    std::unique_ptr<FrameMenus> menus_;
    ui::CommandTarget* extra_commands_ = nullptr;
    util::CQlwStatusBar* status_bar_;
    std::array<int, 6> panes_{};
    int overwrite_ = 0;
    AutoSaveTimer auto_save_;
    std::unique_ptr<ToolLinkWatch> tool_link_watch_;
    bool tool_link_watch_running_ = false;
    bool no_project_refresh_ = false;
    ProductBar* product_bar_ = nullptr;
    bool product_bar_shown_ = false;
    FrameServices* services_ = nullptr;
    FrameMacroCommands* macro_commands_ = nullptr;
    ui::CommandActions& actions_;
    QMetaObject::Connection title_watch_;
    bool closing_ = false;
    bool closePending_ = false; // a close waits for a modal prompt or dialog to end
    bool created_ = false;
    std::vector<std::string> recent_texts_;
    std::array<QCursor, kAppCursorCount> cursors_;
};

} // namespace q3v::ide::app
