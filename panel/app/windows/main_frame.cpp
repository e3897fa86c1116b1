/*
 * Builds the application's main window and connects it to one document, one view and the frame
 * state. The constructor creates the models first, then the widgets and the application-wide
 * handlers, and gives the frame state its window last; the destructor takes these links apart
 * again. Commands from menu, tool bar and keys come in through the command table, whose handlers
 * pass the work to the document, the frame state or the shared command runner. State, document and
 * view reach the window through callbacks and small display methods. The layout is read from the
 * registry and written back when a close is agreed.
 */
#include "panel/app/windows/main_frame.h"

#include "panel/app/startup.h"
#include "panel/app/windows/output_bar.h"
#include "panel/app/windows/palette_bar_wnd.h"
#include "panel/app/windows/settings_dlg_wnd.h"
#include "panel/model/windows/panel_dialog_wnd.h"
#include "panel/app/windows/res/zentro_menu.h"
#include "panel/app/windows/view/view_window.h"
#include "panel/app/windows/zentro_about.h"
#include "panel/app/zentro_strings.h"
#include "panel/art/art_init.h"
#include "platform/registry.h"
#include "ui/core/shell.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/drop_target.h"
#include "ui/qt/file_dialog.h"
#include "ui/qt/menu_bar.h"
#include "ui/qt/print_dialog.h"
#include "ui/qt/resources.h"
#include "ui/qt/status_bar.h"
#include "ui/qt/tool_bar.h"
#include "ui/qt/win_app.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QLabel>
#include <QPrintPreviewWidget>
#include <QPushButton>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>
#include <memory>

namespace q3v::panel::app {

namespace {

using platform::RootKey;

// RestoreLayout and SaveLayout both take their paths from these two helpers, so what one writes
// the other finds. A change to either path orphans layouts that are already stored.
std::string SettingsKey() { return std::string(kDesignerKey) + "\\Settings"; }
std::string BarStateKey() { return std::string(kDesignerKey) + "\\" + kBarStateKey; }

// A missing value becomes an empty array, which RestoreLayout takes as nothing stored. The size is
// passed explicitly because the layout data is binary and may hold zero bytes.
QByteArray Bytes(const std::optional<std::string>& s) {
    return s ? QByteArray(s->data(), static_cast<qsizetype>(s->size())) : QByteArray();
}
// The result only borrows the bytes of b. In SaveLayout, b is a temporary that lives until the
// registry call has returned, which is long enough; keeping the view beyond that statement would
// leave it dangling.
std::string_view BytesView(const QByteArray& b) {
    return std::string_view(b.constData(), static_cast<size_t>(b.size()));
}

// A FileChoice's start: the folder (with its separator, so the dialog opens in it), and a
// file name when the choice names one ("*.loc" names none).
std::string StartName(const FileChoice& choice) {
    // Only the name has its backslashes turned round, on a copy: "a\b.loc" becomes "a/b.loc".
    std::string name = choice.initial_name;
    for (char& c : name)
        if (c == '\\') c = '/';
    if (!name.empty() && name.find('*') == std::string::npos) return name;
    std::string folder = choice.initial_folder;
    // The folder "a/b" with the name "*.loc" gives "a/b/". An empty folder stays empty, so it does
    // not turn into the root "/".
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

} // namespace

// OnFrameCommand takes the command id as its argument, which is why even single commands are
// entered as a range whose first and last id are the same. Handlers entered with Command take no
// id. An entry without an update handler leaves the enabling of its command to others.
const ui::CommandEntry<CMainFrame> CMainFrame::kCommands[] = {
    ui::Command(kCmdFileNew, &CMainFrame::OnFileNew, &CMainFrame::OnUpdateNotBusy),
    ui::Command(kCmdFileOpen, &CMainFrame::OnFileOpen, &CMainFrame::OnUpdateFileOpen),
    ui::Command(kCmdFileSave, &CMainFrame::OnFileSave, &CMainFrame::OnUpdateFileSave),
    ui::Command(kCmdFileSaveAs, &CMainFrame::OnFileSaveAs, &CMainFrame::OnUpdateFileSaveAs),
    ui::Command(kCmdBuild, &CMainFrame::OnBuild, &CMainFrame::OnUpdateBuild),
    ui::CommandRange(kCmdFileMru1, kCmdFileMruLast, &CMainFrame::OnRecentFile,
                     &CMainFrame::OnUpdateRecentFile),
    ui::CommandRange(kCmdEditUndo, kCmdEditUndo, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdCut, kCmdCut, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdCopy, kCmdCopy, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdPaste, kCmdPaste, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdDelete, kCmdDelete, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdRotate, kCmdRotate, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdProperty, kCmdProperty, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdJumperRelation, kCmdJumperRelation, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdMoveUp, kCmdMoveUp, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdMoveRight, kCmdMoveRight, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdMoveLeft, kCmdMoveLeft, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdMoveDown, kCmdMoveDown, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdRepeatLeft, kCmdRepeatDown, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::Command(kCmdSimulation, &CMainFrame::OnToggleSimulation, &CMainFrame::OnUpdateFrameCommand),
    ui::Command(kCmdSimStart, &CMainFrame::OnToggleSimulation, &CMainFrame::OnUpdateFrameCommand),
    ui::Command(kCmdSimStop, &CMainFrame::OnToggleSimulation, &CMainFrame::OnUpdateFrameCommand),
    ui::Command(kCmdOutputWindow, &CMainFrame::OnOutputWindow, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdTargetCpu, kCmdTargetCpu, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdUart0, kCmdUart0, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdUart6, kCmdUart6, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdNetwork, kCmdNetwork, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdFlashProgrammer, kCmdFlashProgrammer, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdAssignedPorts, kCmdAssignedPorts, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::CommandRange(kCmdFolders, kCmdFolders, &CMainFrame::OnFrameCommand, &CMainFrame::OnUpdateFrameCommand),
    ui::Command(kCmdViewToolBar, &CMainFrame::OnViewToolBar, &CMainFrame::OnUpdateViewToolBar),
    ui::Command(kCmdAppAbout, &CMainFrame::OnAppAbout),
    ui::Command(kCmdHelpManual, &CMainFrame::OnHelpManual),
    ui::Command(kCmdAppExit, &CMainFrame::OnAppExit),
    // The view's update handlers refuse printing while the frame is busy.
    ui::Command(kCmdFilePrint, &CMainFrame::OnFilePrint),
    ui::Command(kCmdFilePrintPreview, &CMainFrame::OnFilePrintPreview),
    ui::Command(kCmdFilePrintSetup, &CMainFrame::OnFilePrintSetup, &CMainFrame::OnUpdateNotBusy),
};

// The frame's own table is asked first; the base class sees an id only when the table did not
// handle it.
bool CMainFrame::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    return ui::DispatchCommand(this, kCommands, id, phase, cmd_ui) ||
           SdiFrameWnd::OnCmdMsg(id, phase, cmd_ui);
}

// state_ starts without a window, because the view and the bars it will drive do not exist yet;
// SetWindow follows at the end of the constructor. env_ is built from state_, so state_ has to be
// declared before it in the class.
CMainFrame::CMainFrame(CZtQ3VApp& app, CZtQ3VDoc& doc, QSize screen)
    : app_(app), doc_(doc), state_(app, doc, nullptr), env_(doc, state_, this) {
    art::InitPanelArt();
    setObjectName("zentro");
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    setWindowIcon(ui::Resources::IconSet(128));
    ui::WinApp* win_app = ui::WinApp::Get();
    // The first size: 945 × 1440, limited to the screen's full-screen client area.
    if (screen.isEmpty()) {
        QScreen* primary = QGuiApplication::primaryScreen();
        // With neither a given size nor a primary screen, the wanted size itself stands in for the
        // screen.
        screen = primary ? primary->availableGeometry().size() : QSize(945, 1440);
    }
    const FrameSize size = InitialFrameSize(screen.width(), screen.height());
    resize(size.width, size.height);

    // The menu and the tool bar share one action per command.
    BuildMainMenu(menu_, Japanese(), app_.m_recent.Entries());
    // This copy is what UpdateRecentMenu compares with later, so it must match the entries the
    // menu was just built from.
    menu_recent_ = app_.m_recent.Entries();
    if (win_app) menu_binding_ = std::make_unique<ui::MenuBarBinding>(menuBar(), menu_, win_app->actions());

    // Both callbacks are set before the view is constructed from env_, so the view has them from
    // its start.
    env_.track_menu = [this](const ui::Menu& popup, ui::ViewPoint client) { TrackContextMenu(popup, client); };
    env_.on_help = [](const COutputBarModel::HelpAction& action) { HandToDesktop(action); };
    view_ = std::make_unique<CZtQ3VView>(env_);
    dialogs_ = std::make_unique<CSettingsDialogWindows>(Japanese(), this);
    commands_ = std::make_unique<CFrameCommands>(app_, doc_, state_, *dialogs_);
    // The panels' property dialogs open over this window.
    property_runner_ = std::make_unique<CPanelDialogRunner>(this);
    // The earlier runner is kept so that the destructor can put it back. The installed pointer
    // refers to a member of this window and must not stay registered after it.
    previous_property_runner_ = SetPropertyDialogRunner(property_runner_.get());
    doc_.AddView(view_.get());
    view_wnd_ = new CZtQ3VViewWindow(*view_, this);
    view_wnd_->setObjectName("grid");
    SetView(view_wnd_);
    CreateBars();
    InstallBuildThread();

    if (win_app) {
        SetRouter(&win_app->router());
        win_app->router().SetActiveView(view_.get());
        // The idle and key handlers capture this window, so their tokens are kept and the
        // destructor removes them.
        idle_token_ = win_app->AddIdleHandler([this] { UpdateRecentMenu(); });
        // Accelerator table 128, outside modal dialogs.
        key_token_ = win_app->AddKeyHandler([this, win_app](QObject*, const ui::KeyStroke& key, bool down) {
            // Key releases are passed over, as are keys pressed while a modal dialog is open or
            // another window is active. Without the modal test, a shortcut could start a frame
            // command behind an open dialog.
            if (!down || QApplication::activeModalWidget() || !isActiveWindow()) return false;
            for (const Accelerator& a : MainAccelerators())
                if (a.key == key) {
                    // Keys go through the same dispatch object as the menu and the buttons, marked
                    // with their source. The first matching table row wins.
                    win_app->actions().Dispatch(a.command, ui::CommandSource::key);
                    return true;
                }
            return false;
        });
    }
    drop_ = new ui::DropTarget(this, [this](const std::vector<std::string>& paths) { DropFiles(paths); });
    setAcceptDrops(true);

    // The order matters here: the document gets its host, the state gets its window, and only then
    // does OnCreate run, when the view and all bars are in place to receive what it sends.
    doc_.SetHost(&state_);
    state_.SetWindow(this);
    state_.OnCreate();
    // The output bar's tabs come with the frame state's creation.
    if (output_) output_->Sync();
}

// Everything outside that points at this window or its members is detached first: application
// handlers, active view, dispatcher entry, document host and view, router and dialog runner. The
// window key is read while the state still has its window.
CMainFrame::~CMainFrame() {
    if (ui::WinApp* win_app = ui::WinApp::Get()) {
        if (idle_token_) win_app->RemoveIdleHandler(idle_token_);
        if (key_token_) win_app->RemoveKeyHandler(key_token_);
        win_app->router().SetActiveView(nullptr);
    }
    if (ui::Dispatcher* d = ui::GetDispatcher()) d->ForgetWindow(state_.GetWindowKey());
    state_.SetWindow(nullptr);
    doc_.SetHost(nullptr);
    if (view_) doc_.RemoveView(view_.get());
    SetRouter(nullptr);
    SetPropertyDialogRunner(previous_property_runner_);
    // The view's window refers to the view, which goes with the members, before the widget
    // tree is taken down: the window goes first.
    delete view_wnd_;
    // FocusView, RefreshViews and the other users of this pointer test it for null, so a late call
    // during the rest of the teardown does nothing.
    view_wnd_ = nullptr;
}

bool CMainFrame::Japanese() const { return app_.m_bJapanese; }

// The texts are chosen once, from the language at creation; nothing here renews them later.
void CMainFrame::CreateBars() {
    const bool ja = Japanese();
    tool_bar_ = new ui::ToolBar(ja ? "ツールバー" : "Toolbar", "toolbar256", this);
    tool_bar_->SetButtonSize(QSize(39, 38), 32);
    tool_bar_->SetImageStrip(ui::Resources::Bitmap(kToolBarId).toImage(), ui::kMaskGray);
    // Without an application object the tool bar is still created, only without buttons, so the
    // code that shows or hides it needs no null test.
    if (ui::WinApp* win_app = ui::WinApp::Get()) {
        ui::CommandActions& actions = win_app->actions();
        // Each command's prompt goes on its action, so the status bar shows it for the menu
        // item and the button under the keyboard or the mouse.
        for (const FrameCommandRow& row : FrameCommandCatalogue())
            for (unsigned id = row.id; id <= row.last; ++id) {
                // A catalogue row can cover several ids, from id up to and including last. An id
                // without a prompt is skipped before its action is requested.
                const std::string prompt = CommandPrompt(id, ja);
                if (!prompt.empty()) actions.Action(id)->setStatusTip(QString::fromStdString(prompt));
            }
        // The callback hands back the shared action itself, so a tool tip set here belongs to the
        // command and not to one button.
        tool_bar_->SetButtons(MainToolBarButtons(), [&](unsigned id) {
            QAction* a = actions.Action(id);
            const std::string tip = CommandToolTip(id, ja);
            if (!tip.empty()) a->setToolTip(QString::fromStdString(tip));
            return a;
        });
    }
    addToolBar(Qt::TopToolBarArea, tool_bar_);

    status_ = new ui::StatusBar(this);
    // SetPaneText looks panes up by these ids, so a pane whose id is changed here no longer
    // receives its text.
    status_->SetIndicators({{0, {}},
                            {kPaneCell, QString::fromStdString(ZentroText(kZsGridPane, ja))},
                            {kPaneRom, QString::fromStdString(ZentroText(kZsRomPane, ja))}});
    SetFrameStatusBar(status_);

    setDockOptions(QMainWindow::AnimatedDocks);
    // Both bottom corners go to the side areas: the palettes keep the full height and the output
    // bar lies between them instead of running underneath.
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    left_ = new CPaletteBarWnd(state_.GetLeftPaletteBar(), "palette131", ja ? "処理パネル" : "Process", this);
    right_ = new CPaletteBarWnd(state_.GetRightPaletteBar(), "palette130", ja ? "入出力パネル" : "In/Out", this);
    addDockWidget(Qt::LeftDockWidgetArea, left_);
    addDockWidget(Qt::RightDockWidgetArea, right_);
    for (CPaletteBarWnd* bar : {left_, right_}) {
        // During a drag the palette reports global positions, since the pointer may already be
        // over another widget; the view gets them as mouse events of its own.
        bar->m_onDragOut = [this](QPoint global, bool released) { HandPaletteDragToView(global, released); };
        bar->m_onPopup = [this](QPoint global) {
            // Popup 2 of menu 181, which only the Japanese menu has.
            ui::MenuModel menu(kMenuContext);
            // The menu is built anew for each popup and lives only inside this handler. When
            // ContextPopup finds no such popup, nothing is shown.
            BuildContextMenu181(menu.root(), Japanese());
            const ui::Menu* popup = ContextPopup(menu.root(), 2);
            if (ui::WinApp* win_app = ui::WinApp::Get(); win_app && popup)
                ui::TrackPopupMenu(*popup, global, win_app->actions(), this);
        };
    }
    output_ = new COutputBar(state_.GetOutputBar(), this);
    addDockWidget(Qt::BottomDockWidgetArea, output_);
    output_->ApplyKeptSize();
}

void CMainFrame::FocusView() {
    if (view_wnd_) view_wnd_->setFocus(Qt::ActiveWindowFocusReason);
}

// ---- placement and bar layout ----

void CMainFrame::RestoreLayout() {
    // Needs the bars from CreateBars: output_ is used without a test, and Qt's restoreState
    // matches docks and tool bars by object name, so renaming one loses its stored position. Where
    // a state or placement is not stored, the one set by the constructor stays.
    const QByteArray state = Bytes(platform::registry_get_binary(RootKey::current_user, BarStateKey(), kBarStateValue));
    if (!state.isEmpty()) restoreState(state);
    output_->LoadBarSizes(kBarStateKey);
    const QByteArray placement =
        Bytes(platform::registry_get_binary(RootKey::current_user, SettingsKey(), kPlacementValue));
    if (!placement.isEmpty()) restoreGeometry(placement);
}

// Writes the same three items that RestoreLayout reads. It has to run while the bars still stand
// as the user left them.
void CMainFrame::SaveLayout() const {
    output_->SaveBarSizes(kBarStateKey);
    platform::registry_set_binary(RootKey::current_user, BarStateKey(), kBarStateValue, BytesView(saveState()));
    platform::registry_set_binary(RootKey::current_user, SettingsKey(), kPlacementValue, BytesView(saveGeometry()));
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Once a close has been agreed, a further close event is accepted at once, so the user is not
    // asked twice and the layout is not saved again.
    if (closing_) {
        event->accept();
        return;
    }
    // While a build runs the frame stays (59457); the document asks about its changes; a
    // simulation does not hold it (it is stopped).
    if (!state_.OnClose()) {
        // closing_ is still false here, so the next attempt asks again from the beginning.
        event->ignore();
        return;
    }
    // The layout is saved only after OnClose has agreed and before OnExit lets the state wind
    // down.
    closing_ = true;
    SaveLayout();
    state_.OnExit();
    event->accept();
}

void CMainFrame::OnSetMessageString(const QString& text) {
    SdiFrameWnd::OnSetMessageString(text);
}

// ---- FrameWindow ----

void CMainFrame::SetWindowTitle(const std::string& title) { setWindowTitle(QString::fromStdString(title)); }

void CMainFrame::RefreshViews() {
    // repaint() draws before it returns, so the grid is up to date when the caller goes on.
    // InvalidateSignalTrace uses update() instead, which queues the drawing and merges repeated
    // requests.
    if (view_wnd_) view_wnd_->viewport()->repaint();
}

void CMainFrame::InvalidateSignalTrace() {
    if (output_) output_->SignalTrace()->viewport()->update();
}

void CMainFrame::SetPaneText(int id, const std::string& text) {
    // Texts that arrive before the status bar exists are dropped, and so are texts for an id that
    // has no pane.
    if (!status_) return;
    const int index = status_->CommandToIndex(static_cast<unsigned>(id));
    if (index >= 0) status_->SetPaneText(index, QString::fromStdString(text));
}

// A bar that does not exist counts as hidden, so command states can be worked out without it.
bool CMainFrame::IsOutputBarHidden() const { return !output_ || output_->IsHidden(); }

void CMainFrame::ShowOutputBar(bool show) {
    if (output_) output_->ShowBar(show);
}

// Gives nullopt both when the user cancels and when the dialog returns no path, so a caller has
// one case to handle. Only the first path is used.
std::optional<std::string> CMainFrame::ChooseOpenFile(const FileChoice& choice) {
    unsigned flags = ui::kOfnHideReadOnly | ui::kOfnExplorer;
    if (choice.must_exist) flags |= ui::kOfnFileMustExist | ui::kOfnPathMustExist;
    ui::FileDialog dlg(true, choice.default_ext, StartName(choice), flags, choice.filter, this);
    if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty()) return std::nullopt;
    return dlg.Paths().front();
}

std::optional<std::string> CMainFrame::ChooseSaveFile(const FileChoice& choice) {
    // The folder must exist in every case, since a file is to be written there; the question
    // before overwriting appears only when the choice asks for it.
    unsigned flags = ui::kOfnHideReadOnly | ui::kOfnPathMustExist | ui::kOfnExplorer;
    if (choice.ask_overwrite) flags |= ui::kOfnOverwritePrompt;
    ui::FileDialog dlg(false, choice.default_ext, StartName(choice), flags, choice.filter, this);
    if (dlg.DoModal() != ui::kIdOk || dlg.Paths().empty()) return std::nullopt;
    return dlg.Paths().front();
}

// ---- the view's context menu ----

void CMainFrame::TrackContextMenu(const ui::Menu& popup, ui::ViewPoint client) {
    ui::WinApp* win_app = ui::WinApp::Get();
    if (!win_app || !view_wnd_) return;
    // The view gives the point relative to its viewport, while the popup needs a screen position.
    // Mapping from the frame instead would shift the menu by the height of the bars above the
    // grid.
    const QPoint global = view_wnd_->viewport()->mapToGlobal(QPoint(client.x, client.y));
    ui::TrackPopupMenu(popup, global, win_app->actions(), this);
}

std::string CMainFrame::ProgramFolder() const {
    // "/opt/app/" becomes "/opt/app", while a lone "/" is kept, because stripping it would leave
    // an empty folder.
    std::string folder = app_.m_strProgramFolder;
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}

// ---- drops and the palette drag ----

void CMainFrame::DropFiles(const std::vector<std::string>& paths) { state_.OnDropFiles(paths); }

// Turns a palette drag into left button events for the view. Positions become relative to the
// viewport: with its corner at (100, 200) on the screen, the point (150, 260) arrives as (50, 60).
void CMainFrame::HandPaletteDragToView(QPoint global, bool released) {
    if (!view_wnd_) return;
    QWidget* port = view_wnd_->viewport();
    const QPoint p = port->mapFromGlobal(global);
    // Moves outside the grid are dropped unless the view has the mouse captured. A release is let
    // through from anywhere, since otherwise the view could keep a drag open after the button went
    // up.
    if (!released && !port->rect().contains(p) && !view_wnd_->HasCapture()) return;
    ui::ViewHandler* handler = view_wnd_->Handler();
    if (!handler) return;
    const ui::ViewPoint at{p.x(), p.y()};
    // A release carries no button flag because the button is already up; a move reports it as
    // held, which marks it as a drag.
    if (released)
        handler->OnLButtonUp(0, at);
    else
        handler->OnMouseMove(ui::kMkLButton, at);
}

// ---- commands ----

void CMainFrame::OnUpdateNotBusy(ui::CmdUI& cmd_ui) { cmd_ui.Enable(!state_.IsBusy()); }

void CMainFrame::OnFileNew() {
    // The busy test comes first, so no question about unsaved changes appears while the frame is
    // busy. A false result from SaveModified leaves the current document open.
    if (state_.IsBusy() || !doc_.SaveModified()) return;
    doc_.OnNewDocument();
}
void CMainFrame::OnFileOpen() { doc_.OnFileOpen(); }
void CMainFrame::OnFileSave() { doc_.OnFileSave(); }
void CMainFrame::OnFileSaveAs() { doc_.OnFileSaveAs(); }
void CMainFrame::OnUpdateFileOpen(ui::CmdUI& cmd_ui) { cmd_ui.Enable(!state_.IsBusy() && doc_.CanFileOpen()); }
void CMainFrame::OnUpdateFileSave(ui::CmdUI& cmd_ui) { cmd_ui.Enable(!state_.IsBusy() && doc_.CanFileSave()); }
void CMainFrame::OnUpdateFileSaveAs(ui::CmdUI& cmd_ui) { cmd_ui.Enable(!state_.IsBusy() && doc_.CanFileSaveAs()); }

// Menu ids become list positions counted from zero: kCmdFileMru1 opens entry 0, the next id entry
// 1. OnUpdateRecentFile must use the same mapping, or an item would be enabled for a different
// file than it opens.
void CMainFrame::OnRecentFile(unsigned id) { state_.OnOpenRecent(static_cast<int>(id - kCmdFileMru1)); }
void CMainFrame::OnUpdateRecentFile(ui::CmdUI& cmd_ui) {
    cmd_ui.Enable(state_.CanOpenRecent(static_cast<int>(cmd_ui.id() - kCmdFileMru1)));
}

// The context is gathered at the moment of the command, not kept, so the command works with the
// current selection and state.
void CMainFrame::OnFrameCommand(unsigned id) { commands_->Run(id, view_.get(), CommandContextNow()); }

void CMainFrame::OnUpdateFrameCommand(ui::CmdUI& cmd_ui) {
    // An id without a rule leaves the item untouched. The text is replaced only when the rule
    // brings one, so other items keep their menu text.
    if (const auto rule = FrameCommandState(cmd_ui.id(), CommandContextNow(), Japanese())) {
        cmd_ui.Enable(rule->enabled);
        cmd_ui.SetCheck(rule->check);
        if (rule->text) cmd_ui.SetText(*rule->text);
    }
}

CommandContext CMainFrame::CommandContextNow() const {
    // Without a view the selection is an empty one. The last argument says whether the output bar
    // is visible, hence the negation.
    return MakeCommandContext(state_, doc_, app_.m_board, view_ ? view_->GetSelection() : GridSelection{},
                              !IsOutputBarHidden());
}

// The general simulation command, Start and Stop all arrive here and flip the state; the direction
// depends on the present state, not on the id. Which of them is offered is up to
// OnUpdateFrameCommand.
void CMainFrame::OnToggleSimulation() { state_.ToggleSimulation(); }
// The present hidden state serves as the new show value: hidden gives true and shows the bar,
// visible gives false and hides it.
void CMainFrame::OnOutputWindow() { ShowOutputBar(IsOutputBarHidden()); }
void CMainFrame::OnViewToolBar() { tool_bar_->setVisible(!tool_bar_->isVisible()); }
void CMainFrame::OnUpdateViewToolBar(ui::CmdUI& cmd_ui) { cmd_ui.SetCheck(tool_bar_->isVisible() ? 1 : 0); }

void CMainFrame::OnAppAbout() {
    CAboutDlg dlg(Japanese(), this);
    dlg.DoModal();
}

void CMainFrame::OnHelpManual() {
    // The manual file of the INI file; a relative name is beside the program.
    std::string file = app_.ManualFile();
    // Without a configured manual the command does nothing.
    if (file.empty()) return;
    // A leading "/" or a ":" anywhere, as in a drive letter or a URL, marks the name as complete.
    // Any other name is joined to the program folder without a separator, so m_strProgramFolder
    // has to end with one.
    if (file.front() != '/' && file.find(':') == std::string::npos) file = app_.m_strProgramFolder + file;
    ui::ShellOpenFile(file, ProgramFolder());
}

// Goes through closeEvent, so leaving by the menu asks the same questions and saves the layout
// just as the window's close button does.
void CMainFrame::OnAppExit() { close(); }

// Printing, preview and page setup share printer_, so paper and printer chosen in one of them hold
// for the others while the window lives.
void CMainFrame::OnFilePrint() {
    ui::PrintDialog dlg(*printer_, this);
    if (dlg.DoModal() == ui::kIdOk) PrintView(*view_, *printer_);
}

// The view's two pages on the printer's paper, in a window of their own, with the bar of a
// print preview: Print (the print dialog, after the preview closed), the next and the
// previous page, one or two pages at a time, two zoom steps above the whole page, Close.
void CMainFrame::OnFilePrintPreview() {
    const bool ja = Japanese();
    // The dialog lives on the stack and owns the widgets made below. The connections name it as
    // their context, so they end with it.
    QDialog dlg(this);
    dlg.setObjectName("print-preview");
    dlg.setWindowTitle(ja ? "印刷プレビュー" : "Print Preview");
    auto* layout = new QVBoxLayout(&dlg);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(bar);
    auto button = [&](const char* name, const char* en, const char* jp) {
        auto* b = new QPushButton(QString::fromUtf8(ja ? jp : en), &dlg);
        b->setObjectName(name);
        // Push buttons in a QDialog are automatic defaults, and Enter would press one of them;
        // this turns that off.
        b->setAutoDefault(false);
        bar->addWidget(b);
        return b;
    };
    QPushButton* print = button("preview-print", "&Print...", "印刷(&P)...");
    QPushButton* next = button("preview-next", "&Next Page", "次ﾍﾟｰｼﾞ(&N)");
    QPushButton* prev = button("preview-prev", "Pre&v Page", "前ﾍﾟｰｼﾞ(&V)");
    QPushButton* pages = button("preview-pages", "&One Page", "1ﾍﾟｰｼﾞ(&O)");
    QPushButton* zoom_in = button("preview-zoom-in", "Zoom &In", "拡大(&I)");
    QPushButton* zoom_out = button("preview-zoom-out", "Zoom &Out", "縮小(&O)");
    QPushButton* close = button("preview-close", "&Close", "閉じる(&C)");
    auto* where = new QLabel(&dlg);
    where->setObjectName("preview-where");
    bar->addWidget(where, 1);
    auto* preview = new QPrintPreviewWidget(printer_.get(), &dlg);
    preview->setObjectName("preview");
    layout->addWidget(preview, 1);
    // The preview draws through the same PrintView as real printing, so the pages shown match
    // those printed.
    connect(preview, &QPrintPreviewWidget::paintRequested, &dlg, [this](QPrinter* p) { PrintView(*view_, *p); });
    // Two pages at a time (the view prints two) until One Page; zoom 0 fits the page.
    struct State {
        bool two = true;
        int zoom = 0;
        // The zoom factor at which the page fits, noted when zooming starts; the larger steps are
        // multiples of it.
        double fit = 1;
    };
    // The lambdas below capture by copy. Sharing the state through a pointer lets them all see the
    // same values, where a plain struct would give each its own.
    auto state = std::make_shared<State>();
    // Brings buttons and page text in line with the state. Pages count from 1: on page 1 of 2 in
    // single view, Next is enabled and Previous is not. While all pages are shown, both are off,
    // as there is nothing to step through.
    auto refresh = [=] {
        const int count = preview->pageCount(), page = preview->currentPage();
        const bool both = state->two && count > 1;
        next->setEnabled(!state->two && page < count);
        prev->setEnabled(!state->two && page > 1);
        // The button names the view it will switch to, not the current one.
        pages->setText(QString::fromUtf8(state->two ? (ja ? "1ﾍﾟｰｼﾞ(&O)" : "&One Page") : (ja ? "2ﾍﾟｰｼﾞ(&T)" : "&Two Page")));
        pages->setEnabled(count > 1);
        zoom_in->setEnabled(state->zoom < 2);
        zoom_out->setEnabled(state->zoom > 0);
        where->setText(both ? QString::fromUtf8(ja ? "%1-%2ﾍﾟｰｼﾞ" : "Pages %1-%2").arg(1).arg(count)
                            : QString::fromUtf8(ja ? "%1ﾍﾟｰｼﾞ" : "Page %1").arg(page));
    };
    auto zoom = [=](int step) {
        // Only at step 0 is the widget's factor the fitting one. With a fit of 0.4, step 1 shows
        // 0.8 and step 2 shows 1.2; going back to step 1 gives 0.8 again, since the factors are
        // not multiplied onto each other.
        if (state->zoom == 0) state->fit = preview->zoomFactor();
        state->zoom = std::clamp(state->zoom + step, 0, 2);
        // Fitting is handed back to the widget instead of setting the noted factor, so the page
        // keeps fitting when the dialog is resized.
        if (state->zoom == 0) preview->fitInView();
        else preview->setZoomFactor(state->fit * (state->zoom == 1 ? 2 : 3));
        // A zoomed page shows its top left corner first, where the grid and its texts begin.
        if (auto* area = preview->findChild<QAbstractScrollArea*>()) {
            // QPrintPreviewWidget offers no access to its scroll area, so it is looked up among
            // the children; if none is found, the position simply stays.
            area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->minimum());
            area->verticalScrollBar()->setValue(area->verticalScrollBar()->minimum());
        }
        refresh();
    };
    // The preview is dismissed first and printing is queued, so the print dialog does not open
    // inside this click handler. The call is queued on the frame and not on dlg, which may be gone
    // by the time it runs.
    connect(print, &QPushButton::clicked, &dlg, [&dlg, this] {
        dlg.accept();
        QMetaObject::invokeMethod(this, [this] { OnFilePrint(); }, Qt::QueuedConnection);
    });
    connect(close, &QPushButton::clicked, &dlg, &QDialog::reject);
    connect(next, &QPushButton::clicked, &dlg, [=] {
        // No range test is needed, because refresh() enables the button only while a following
        // page exists.
        preview->setCurrentPage(preview->currentPage() + 1);
        refresh();
    });
    connect(prev, &QPushButton::clicked, &dlg, [=] {
        preview->setCurrentPage(preview->currentPage() - 1);
        refresh();
    });
    connect(pages, &QPushButton::clicked, &dlg, [=] {
        state->two = !state->two;
        preview->setViewMode(state->two ? QPrintPreviewWidget::AllPagesView : QPrintPreviewWidget::SinglePageView);
        // The fitting factor differs between one page and several, so it is worked out again; a
        // zoomed view keeps its factor.
        if (state->zoom == 0) preview->fitInView();
        refresh();
    });
    connect(zoom_in, &QPushButton::clicked, &dlg, [=] { zoom(1); });
    connect(zoom_out, &QPushButton::clicked, &dlg, [=] { zoom(-1); });
    // The page count is known only once the preview has been generated, so the buttons are brought
    // up to date whenever the preview reports a change.
    connect(preview, &QPrintPreviewWidget::previewChanged, &dlg, refresh);
    preview->setViewMode(QPrintPreviewWidget::AllPagesView);
    preview->setZoomMode(QPrintPreviewWidget::FitInView);
    // Slightly smaller than the frame: a frame of 945 × 1440 gives a preview of 905 × 1360.
    dlg.resize(width() - 40, height() - 80);
    // Points to a stack object, so it is valid only while exec() runs and is cleared straight
    // after.
    preview_ = &dlg;
    dlg.exec();
    preview_ = nullptr;
}

void CMainFrame::OnFilePrintSetup() {
    ui::PageSetupDialog dlg(*printer_, this);
    dlg.DoModal();
}

// Runs whenever the application is idle, so it returns at once while the list is unchanged.
// Otherwise it refills the same menu_ object that the menu bar binding was given, after renewing
// the copy used for comparison.
void CMainFrame::UpdateRecentMenu() {
    if (app_.m_recent.Entries() == menu_recent_) return;
    menu_recent_ = app_.m_recent.Entries();
    BuildMainMenu(menu_, Japanese(), menu_recent_);
}

} // namespace q3v::panel::app
