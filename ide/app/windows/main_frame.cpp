/*
 * Runs the main window: it routes commands, keeps menus, title and status panes in step with the
 * active child, and loads and stores the window's layout. The constructor builds the parts with
 * default contents, Create() then applies the settings and the stored layout, and
 * EndWithoutQuestions() writes the state back when the frame closes. Documents and the workspace
 * are reached through services_, which may be unset, so its users check it first. A close asked
 * for during modal work is put off and retried by timer until that work has ended.
 */
#include "ide/app/windows/main_frame.h"

#include <array>

#include "ide/app/windows/frame_macro_commands.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/macro/command_table.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/key_record.h"
#include "ide/editor/line_node.h"
#include "platform/codepage.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/mdi_child.h"
#include "ide/app/windows/frame_menus.h"
#include "ui/qt/menu_bar.h"
#include "ui/qt/status_service.h"
#include "ui/core/dispatcher.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace q3v::ide::app {

namespace {

// Where each indicator pane's number is kept, in the order the panes follow the message pane.
enum PaneSlot { kCodePane, kLineEndPane, kOverPane, kLayerPane, kColumnPane, kLinePane };

constexpr int kDefaultWidth = 1000;
constexpr int kDefaultHeight = 720;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Document and line texts are CP932 bytes.
QString FromDocumentBytes(const std::string& bytes) {
    // If the conversion fails the raw bytes are read as UTF-8 instead, so the pane still shows
    // something.
    const auto utf8 = platform::cp932_to_utf8(bytes);
    return FromUtf8(utf8 ? *utf8 : bytes);
}

// An id without a string gives an empty text, not an error.
QString StringText(int id) {
    const auto text = ui::LoadString(id);
    return text ? QString::fromUtf8(text->data(), static_cast<qsizetype>(text->size())) : QString();
}

} // namespace

// The range covers ten ids, the same ten that SetRecentFiles() fills and OnUpdateRecentFile()
// turns into indexes. The three have to change together.
const ui::CommandEntry<CMainFrame> CMainFrame::kCommands[] = {
    ui::Command(kIdToggleInsert, &CMainFrame::OnToggleInsert),
    ui::Command(kIdViewStatusBar, &CMainFrame::OnViewStatusBar, &CMainFrame::OnUpdateViewStatusBar),
    ui::CommandRange(kIdFirstRecentFile, kIdFirstRecentFile + 9, &CMainFrame::OnRecentFile,
                     &CMainFrame::OnUpdateRecentFile),
};

std::span<const ui::CommandEntry<CMainFrame>> CMainFrame::CommandTable() { return kCommands; }

// The auto-save callbacks read services_ and settings_ at each call, so they see values set after
// construction, and without services they report no documents.
CMainFrame::CMainFrame(ui::CommandActions& actions, FrameProfile& profile)
    : profile_(profile), status_bar_(new util::CQlwStatusBar(this)),
      auto_save_(
          this,
          [this] { return services_ ? services_->EditorDocuments() : std::vector<CQuilloDoc*>{}; },
          [this] { return settings_.saveTime; }),
      actions_(actions) {
    setObjectName("main-frame");
    resize(kDefaultWidth, kDefaultHeight); // the place a fresh store or an unusable one leaves
    // The order matters: the menu is filled first, the menu bar binding is built on it, and
    // FrameMenus takes references to both.
    BuildMenuFromRows(menu_, MainMenuRows());
    menu_bar_ = std::make_unique<ui::MenuBarBinding>(menuBar(), menu_, actions);
    SetWindowListModel(&menu_);
    menus_ = std::make_unique<FrameMenus>(menu_, *menu_bar_, *this);

    CreateToolBars();
    SetupStatusPanes();
    SetFrameStatusBar(status_bar_);
    OnSetMessageString(ui::StatusBarService::PromptText(ui::kIdsIdleMessage));
    // An empty list puts the disabled placeholder into the File menu until the real list arrives.
    SetRecentFiles({});
    UpdateFrameTitle();
}

// The menu bar's binding may watch a model the frame's menus own, and the menus hold the
// binding: the binding goes back to the fixed model, then the menus go, then the binding.
CMainFrame::~CMainFrame() {
    if (menu_bar_ && &menu_bar_->model() != &menu_) menu_bar_->SetModel(menu_);
    menus_.reset();
    menu_bar_.reset();
}

void CMainFrame::SetupCursors(AppCursors& cursors) {
    // The drag cursors of the editor stand for resources 335, 336, 341, 342 and 334.
    const std::pair<AppCursor, Qt::CursorShape> shapes[] = {
        {AppCursor::move, Qt::DragMoveCursor},   {AppCursor::moveInto, Qt::DragMoveCursor},
        {AppCursor::copy, Qt::DragCopyCursor},   {AppCursor::copyInto, Qt::DragCopyCursor},
        {AppCursor::margin, Qt::PointingHandCursor}, {AppCursor::wait, Qt::WaitCursor},
        {AppCursor::arrow, Qt::ArrowCursor},     {AppCursor::ibeam, Qt::IBeamCursor},
    };
    for (const auto& [which, shape] : shapes) {
        // The pointer handed over leads into the frame's own array, indexed by the enum value, and
        // not to a loop local. It stays valid as long as the frame does.
        QCursor& c = cursors_[static_cast<size_t>(which)];
        c = QCursor(shape);
        cursors.Set(which, &c);
    }
}

// Changes the buttons the bars hold at the time of the call, and keeps the choice in the settings.
void CMainFrame::SetToolbarsFlat(bool flat) {
    settings_.flatToolbar = flat;
    // Flat bars raise a button only under the mouse.
    for (util::CQlwToolbar* bar : bars_)
        for (QToolButton* button : bar->findChildren<QToolButton*>())
            button->setAutoRaise(flat);
}

// The settings are copied first because the later steps read them. created_ is set last, so a
// frame that never got this far does not overwrite the stored bars and display flags when it
// closes.
void CMainFrame::Create(const FrameSettings& settings) {
    settings_ = settings;
    no_project_refresh_ = false;
    display_ = ReadDisplayFlags(profile_);
    ApplyStoredPosition();
    // An empty bar stays hidden; its "Display" flag is kept for when it has buttons.
    const auto specs = FrameBars();
    // The same index picks the bar, its spec and its stored flag, so the three lists have to keep
    // one order. A bar shows only if its style, its flag and its button count all allow it.
    for (size_t i = 0; i < specs.size(); ++i)
        bars_[i]->setVisible((specs[i].style & kBarStyleVisible) && display_.bars[i] && bars_[i]->ButtonCount() > 0);
    SetToolbarsFlat(settings_.flatToolbar);
    status_bar_->setVisible(display_.statusBar == 1);
    SetInsertMode();
    if (settings_.autoSave) auto_save_.Start();
    // Comes after the setVisible calls because the saved Qt state carries its own visibility for
    // the bars and has the last word, apart from empty bars.
    RestoreBarLayout();
    created_ = true;
}

// View > Status Bar: shows or hides the bar; checked while it shows. The choice is stored
// with the other display flags at exit.
void CMainFrame::OnViewStatusBar() {
    // isHidden() reports the bar's own state. isVisible() would also be false while the frame
    // itself is not shown, and the toggle would then go the wrong way.
    const bool show = status_bar_->isHidden();
    status_bar_->setVisible(show);
    display_.statusBar = show ? 1 : 0;
}

void CMainFrame::OnUpdateViewStatusBar(ui::CmdUI& cmd_ui) {
    cmd_ui.Enable(true);
    cmd_ui.SetCheck(status_bar_->isHidden() ? 0 : 1);
}

bool CMainFrame::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    // The first handler that returns true ends the chain, so the order is the precedence: the
    // frame's own table first, the base class last. The macro and extra handlers may be absent,
    // but frame_commands_ is used unchecked and has to be set before the first command is routed.
    return ui::DispatchCommand(this, kCommands, id, phase, cmd_ui) ||
           (id == kCmdProductToolBar && OnProductBarCommand(product_bar_, product_bar_shown_, phase, cmd_ui)) ||
           (macro_commands_ && macro_commands_->OnCmdMsg(id, phase, cmd_ui)) ||
           frame_commands_->OnCmdMsg(id, phase, cmd_ui) ||
           (extra_commands_ && extra_commands_->OnCmdMsg(id, phase, cmd_ui)) || MdiFrameWnd::OnCmdMsg(id, phase, cmd_ui);
}

// While a watch is running a second start keeps it, ignores the new host and only sets the timer
// again. After a stop, the next start replaces the old watch with a new one. Without a dispatcher
// there are no ticks.
void CMainFrame::StartToolLinkWatch(ToolLinkWatchHost& host) {
    if (!tool_link_watch_running_) tool_link_watch_ = std::make_unique<ToolLinkWatch>(host);
    tool_link_watch_running_ = true;
    if (ui::Dispatcher* d = ui::GetDispatcher())
        d->SetTimer(this, kToolLinkWatchTimerId, std::chrono::milliseconds(kToolLinkWatchPeriodMs), [this] {
            if (tool_link_watch_) tool_link_watch_->Tick();
        });
}

void CMainFrame::StopToolLinkWatch() {
    // The watch stops itself from its own tick, so it is kept until the next start.
    if (!tool_link_watch_running_) return;
    tool_link_watch_running_ = false;
    if (ui::Dispatcher* d = ui::GetDispatcher()) d->KillTimer(this, kToolLinkWatchTimerId);
}

int CMainFrame::OnReloadProjectWindow() {
    if (services_) services_->ReloadProjectWindow();
    return 0;
}

// ---- placement ----

FrameRect CMainFrame::Desktop() const {
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect r = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    // Right and bottom are left plus width and top plus height, one past the last pixel, unlike
    // QRect::right() and bottom(). A screen at 0, 0 of 1024 by 768 gives 0, 0, 1024, 768.
    return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CMainFrame::ApplyStoredPosition() {
    // Missing values read as 0. The rectangle is applied only if the check against the desktop
    // accepts it, otherwise the size set by the constructor stays.
    const int x = profile_.GetInt(kPositionSection, "FrameX", 0);
    const int y = profile_.GetInt(kPositionSection, "FrameY", 0);
    const int cx = profile_.GetInt(kPositionSection, "FrameCX", 0);
    const int cy = profile_.GetInt(kPositionSection, "FrameCY", 0);
    if (StoredFramePositionUsable(x, y, cx, cy, Desktop())) setGeometry(x, y, cx, cy);
}

namespace {

// Takes the normal rectangle even while the frame is maximized, so the size to return to is not
// lost. The profile and the window state file both get these same five pairs.
std::array<std::pair<const char*, int>, 5> FramePlacementValues(const ui::WindowPlacement& p) {
    const QRect& n = p.normal;
    return {{{"FrameMax", p.maximized ? 1 : 0}, {"FrameX", n.x()}, {"FrameY", n.y()},
             {"FrameCX", n.width()}, {"FrameCY", n.height()}}};
}

} // namespace

// The setting governs only the copy in the profile. A file that is passed in gets the placement
// either way.
void CMainFrame::SaveFramePosition(WindowStateFile* file) {
    if (settings_.recWndQLW)
        for (const auto& [key, value] : FramePlacementValues(GetPlacement()))
            profile_.WriteInt(kPositionSection, key, value);
    if (file) SaveFramePlacement(*file);
}

void CMainFrame::SaveFramePlacement(WindowStateFile& file) {
    for (const auto& [key, value] : FramePlacementValues(GetPlacement()))
        file.Write("VorazorOvazeri", key, std::to_string(value));
}

// Returns false and leaves the frame untouched if there is no placement or if it does not suit the
// present desktop, for example after a screen has gone.
bool CMainFrame::RestorePlacement(const ui::WindowPlacement* placement) {
    if (!placement) return false;
    const QRect& n = placement->normal;
    if (!RestoredPlacementUsable({n.left(), n.top(), n.left() + n.width(), n.top() + n.height()}, Desktop()))
        return false;
    SetPlacement(*placement);
    return true;
}

// ---- bars ----

void CMainFrame::SaveToolBarButtons() {
    const std::vector<unsigned> standard = bars_[0]->CommandIds();
    const std::vector<unsigned> build = bars_[1]->CommandIds();
    // The qualified name is needed: inside the class the member of the same name hides the free
    // function.
    q3v::ide::app::SaveToolBarButtons(profile_, &standard, &build);
}

void CMainFrame::SaveBarLayout() {
    const QByteArray state = saveState();
    // The size is passed along because the state is binary and may contain zero bytes.
    profile_.WriteBinary(kLayoutSection, kLayoutKey, std::string_view(state.constData(), static_cast<size_t>(state.size())));
}

void CMainFrame::RestoreBarLayout() {
    const auto state = profile_.GetBinary(kLayoutSection, kLayoutKey);
    // Qt matches saved bars to existing ones by object name, so the bars have to be created before
    // this runs. Without a stored state the present layout stays.
    if (state) restoreState(QByteArray(state->data(), static_cast<qsizetype>(state->size())));
    // A saved layout may show a bar that has nothing on it yet.
    for (util::CQlwToolbar* bar : bars_)
        if (bar->ButtonCount() == 0) bar->hide();
}

// Unpacks two packed arguments. The halves of wparam are signed, so a point left of or above the
// bar stays negative: 0x0005FFFE is x = -2, y = 5. In lparam the low word is the command and the
// next one the bitmap: 0x00038001 is command 0x8001 with bitmap 3. The result is 1 whether or not
// a button was added.
int CMainFrame::OnAddToolBarButton(uint32_t wparam, int64_t lparam) {
    const QPoint at(static_cast<int16_t>(wparam & 0xFFFF), static_cast<int16_t>(wparam >> 16));
    const unsigned command = static_cast<unsigned>(lparam & 0xFFFF);
    const unsigned bitmap = static_cast<unsigned>((lparam >> 16) & 0xFFFF);
    util::CQlwToolbar& bar = *bars_[0];
    // A negative slot means that no button is inserted.
    const int slot = AddButtonSlot(bar.ButtonCount(), bar.SlotAt(at));
    if (slot >= 0) {
        bar.InsertCommandButton(slot, command, bitmap);
        if (QAction* action = actions_.Find(command)) action->setEnabled(true);
        bar.update();
        updateGeometry();
    }
    return 1;
}

// ---- status panes ----

void CMainFrame::SetupStatusPanes() {
    std::vector<ui::StatusIndicator> panes;
    // Id 0 gets an empty text, the other panes start with their string resource.
    for (unsigned id : StatusIndicatorIds()) panes.push_back({id, id ? StringText(static_cast<int>(id)) : QString()});
    status_bar_->SetIndicators(panes);
    // Has to follow the order of PaneSlot, because panes_ is indexed by it: the third entry here
    // is the one kOverPane (2) finds. The positions can be looked up only after SetIndicators()
    // has created the panes.
    const unsigned order[] = {kIdIndicatorCharCode, kIdIndicatorCrLf, kIdIndicatorOver,
                              kIdIndicatorLayer, kIdIndicatorX, kIdIndicatorY};
    for (size_t i = 0; i < panes_.size(); ++i) panes_[i] = status_bar_->CommandToIndex(order[i]);
}

// The width comes from one text and the content from the other, so a pane can keep its room while
// it shows something shorter.
void CMainFrame::SetPane(int pane, const PaneText& text) {
    status_bar_->SetPaneWidthToText(pane, FromUtf8(text.measure));
    status_bar_->SetPaneText(pane, FromUtf8(text.text));
}

// Without a document -1 is passed, the value that stands for no encoding here and for no line end
// in the next method.
void CMainFrame::SetEncodingPane(const CQuilloDoc* doc) { SetPane(panes_[kCodePane], EncodingPaneText(doc ? doc->encoding : -1)); }

void CMainFrame::SetLineEndPane(const CQuilloDoc* doc) { SetPane(panes_[kLineEndPane], LineEndPaneText(doc ? doc->lineEnd : -1)); }

// Also called from Create(), where services_ may still be unset. The mode and the pane are then
// set all the same and only the caret is left out.
void CMainFrame::SetInsertMode() {
    overwrite_ = 0;
    if (services_) services_->SetActiveViewCaret(false);
    SetPane(panes_[kOverPane], {"", StringText(static_cast<int>(kIdIndicatorOver)).toStdString()});
}

void CMainFrame::SetOverwriteMode() {
    overwrite_ = 1;
    if (services_) services_->SetActiveViewCaret(true);
    const std::string over = StringText(static_cast<int>(kIdIndicatorOver)).toStdString();
    SetPane(panes_[kOverPane], {over, over});
}

void CMainFrame::OnToggleInsert() {
    if (overwrite_) SetInsertMode();
    else SetOverwriteMode();
    // Recorded as the mode after switching.
    RecordCommandKeyword(overwrite_ ? kKeywordOverwriteMode : kKeywordInsertMode);
}

// Without a line the pane keeps its last text. The pane is measured by the text itself, so it
// widens when level 9, "L: 9", becomes "L: 10".
void CMainFrame::ShowLayerLevel(const LINENODE* line) {
    if (!line) return;
    const std::string text = "L: " + std::to_string(line->level);
    SetPane(panes_[kLayerPane], {text, text});
}

// With no child window open the message pane is left alone. A line without a file name brings back
// the idle prompt, so the name of an earlier line does not linger.
void CMainFrame::ShowLineFileName(const LINENODE* line, const LineFileContext& context) {
    if (!MDIGetActive()) return;
    const std::string name = LineFileName(line, context);
    if (name.empty()) ShowHelpPrompt();
    else SetStatusText(name.c_str());
}

void CMainFrame::ShowTagJumpText(const std::string& text) {
    const std::string rest = TagJumpRest(text);
    // The text comes from a document and needs the CP932 conversion, while SetStatusText() expects
    // UTF-8. An empty rest leaves the current message standing.
    if (!rest.empty()) status_bar_->SetPaneText(0, FromDocumentBytes(rest));
}

void CMainFrame::SetStatusText(const char* text) {
    if (text) status_bar_->SetPaneText(0, FromUtf8(text));
}

void CMainFrame::ShowHelpPrompt() { status_bar_->SetPaneText(0, StringText(ui::kIdsIdleMessage)); }

// The argument works the other way round from the name: 0 locks the text, any other value unlocks
// it.
void CMainFrame::SetStatusLock(int unlock) { status_bar_->SetTextLock(unlock == 0); }

void CMainFrame::OnSetMessageString(const QString& text) {
    // The lock is lifted just for the base class's message and set again afterwards, so the bar is
    // locked after each call, whatever its state before.
    SetStatusLock(1);
    MdiFrameWnd::OnSetMessageString(text);
    SetStatusLock(0);
}

// ---- title and active document ----

void CMainFrame::UpdateFrameTitle() {
    std::string proposed = "Orvex";
    // With a child titled sum.c this proposes the program name followed by " - sum.c".
    // SetProposedTitle() then joins the proposal with the workspace path, which is empty without
    // services.
    if (ui::MdiChildWnd* active = MDIGetActive()) proposed += " - " + active->windowTitle().toStdString();
    SetProposedTitle(proposed);
}

void CMainFrame::SetProposedTitle(const std::string& proposed) {
    const std::string workspace = services_ ? services_->WorkspaceFilePath() : std::string();
    SetFrameTitle(FromUtf8(ComposeFrameTitle(proposed, workspace)));
}

void CMainFrame::OnChildActivate(ui::MdiChildWnd* activated, ui::MdiChildWnd*) {
    menus_->SetChildDeactivated(activated == nullptr);
    menus_->RefreshMenus(false);
    // The former child's connection has to go first, or its later title changes would still update
    // the frame. With no new child none is made, and disconnecting an empty connection does
    // nothing.
    QObject::disconnect(title_watch_);
    if (activated)
        title_watch_ = connect(activated, &QWidget::windowTitleChanged, this, [this] { UpdateFrameTitle(); });
    UpdateFrameTitle();
    // May be null, with no editor document active, and both panes then show their text for no
    // document.
    const CQuilloDoc* doc = services_ ? services_->ActiveEditorDocument() : nullptr;
    SetEncodingPane(doc);
    SetLineEndPane(doc);
}

// The main window became the active one: the debugger link's pending related file.
void CMainFrame::changeEvent(QEvent* event) {
    ui::MdiFrameWnd::changeEvent(event);
    // The event also arrives when the window loses activation, which isActiveWindow() filters out.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && onActivate)
        // After the activation has settled, so that a question it asks is not its own cause.
        QTimer::singleShot(0, this, [this] {
            // Checked again because the callback may have been cleared between the event and the
            // timer.
            if (onActivate) onActivate();
        });
}

// ---- closing and files from outside ----

namespace {

// A modal prompt or dialog is open, or its loop is still unwinding: the work that opened it
// (a workspace being opened, a plug-in starting) is still on its way below it.
bool InsideModalWork() {
    // The application's own loop counts as level 1, a dialog's loop inside it as 2. The level
    // still tells of a dialog that is already hidden but whose exec() has not yet returned.
    return QApplication::activeModalWidget() != nullptr || QThread::currentThread()->loopLevel() > 1;
}

} // namespace

// The close decides; what the destroy and the destructor store follows once it agreed.
void CMainFrame::closeEvent(QCloseEvent* event) {
    // Asked while a prompt or dialog runs (the window it belongs to would be disabled): the
    // close comes once that work has ended, never from under it.
    if (!closing_ && InsideModalWork()) {
        event->ignore();
        // The flag keeps repeated close requests down to one chain of timers.
        if (!closePending_) {
            closePending_ = true;
            RetryPendingClose();
        }
        return;
    }
    // Once closing_ is set the questions are skipped, so a close after EndWithoutQuestions() goes
    // straight through. A false result from RunFrameClose() keeps the window open.
    if (!closing_ && services_ && !RunFrameClose(*services_)) {
        event->ignore();
        return;
    }
    EndWithoutQuestions();
    event->accept();
}

void CMainFrame::RetryPendingClose() {
    // Looks again every 100 ms while modal work lasts. The timer is bound to the frame and dies
    // with it.
    QTimer::singleShot(100, this, [this] {
        if (InsideModalWork()) {
            RetryPendingClose();
            return;
        }
        // Cleared before close(), which leads back to closeEvent(): if modal work has begun again
        // by then, a new wait can start.
        closePending_ = false;
        close();
    });
}

void CMainFrame::EndWithoutQuestions() {
    // The state is stored once at most, since closing_ is set below and a second call finds it. A
    // frame that Create() never finished stores nothing, but auto-save is stopped in either case.
    if (!closing_ && created_) {
        SaveToolBarButtons();
        if (services_) services_->SaveApplicationState();
        WriteDisplayFlags(profile_, display_);
    }
    closing_ = true;
    auto_save_.Stop();
}

void CMainFrame::SetRecentFiles(const std::vector<std::string>& paths) {
    // The File menu is the first popup.
    const auto& top = menu_.root().items();
    ui::Menu* file = top.empty() ? nullptr : top.front().popup.get();
    if (!file) return;
    recent_texts_.clear();
    menu_.BeginBatch();
    // Removes all ten ids, and with them the placeholder, which uses the first one.
    for (unsigned id = kIdFirstRecentFile; id < kIdFirstRecentFile + 10; ++id) file->RemoveItem(id);
    // Looked up after the removal, as that shifts the positions. With the exit item at 8 the
    // entries start at 7, so the item that was at 7 moves down and stays right above exit. The
    // result is never below 0.
    size_t at = static_cast<size_t>(std::max(file->IndexOf(kIdAppExit) - 1, 0));
    size_t n = 0;
    for (const std::string& path : paths) {
        // Empty paths are passed over without using up a number, and entries past the tenth are
        // dropped.
        if (path.empty() || n >= 10) continue;
        // The key digits run from 1 to 9 and then 0: the tenth entry has n = 9, and (9 + 1) % 10
        // is 0.
        std::string text = "&" + std::to_string((n + 1) % 10) + " ";
        // A single & would mark the next letter as a menu key, so a&b.c is written as a&&b.c.
        for (char c : path) text += c == '&' ? std::string("&&") : std::string(1, c);
        file->InsertItem(at++, kIdFirstRecentFile + static_cast<unsigned>(n), text);
        // The position in this list equals the id minus kIdFirstRecentFile, which is how the
        // update handler finds the text again.
        recent_texts_.push_back(text);
        ++n;
    }
    if (n == 0) file->InsertItem(at, kIdFirstRecentFile, kNoRecentFileText);
    menu_.EndBatch();
}

void CMainFrame::SetRecentWorkspaces(const std::vector<std::string>& paths) {
    constexpr unsigned kFirst = kIdWorkspaceHistoryFirst, kLast = kFirst + 9;
    const auto& top = menu_.root().items();
    ui::Menu* file = top.empty() ? nullptr : top.front().popup.get();
    // The first history item marks the place of the list, so it has to be in the menu already. An
    // empty list therefore puts a default item back under that id, or the next call would find no
    // position and return.
    const int at = file ? file->IndexOf(kFirst) : -1;
    if (at < 0) return;
    menu_.BeginBatch();
    for (unsigned id = kFirst; id <= kLast; ++id) file->RemoveItem(id);
    size_t pos = static_cast<size_t>(at);
    unsigned n = 0;
    // n counts only the paths that are not empty, so the ids stay without gaps and end at kLast.
    for (const std::string& path : paths)
        if (!path.empty() && kFirst + n <= kLast) file->InsertItem(pos++, kFirst + n++, path);
    if (n == 0) file->InsertItem(pos, kFirst, macro::MenuItemText(kFirst));
    menu_.EndBatch();
}

// The entries' texts change with the list, the commands stay: the update pass gives each its
// text before the menu shows.
void CMainFrame::OnUpdateRecentFile(ui::CmdUI& cmd) {
    const size_t index = cmd.id() - kIdFirstRecentFile;
    // Ids past the end of the list get the placeholder and are disabled, so with no recent files
    // the one entry can't be chosen.
    if (index < recent_texts_.size()) {
        cmd.SetText(recent_texts_[index]);
        cmd.Enable(true);
    } else {
        cmd.SetText(kNoRecentFileText);
        cmd.Enable(false);
    }
}

void CMainFrame::OnRecentFile(unsigned id) {
    // Passes the position in the list, counted from 0, not the command id.
    if (services_) services_->OpenRecentFile(static_cast<int>(id - kIdFirstRecentFile));
}

void CMainFrame::OnDropFiles(const std::vector<std::string>& paths) {
    if (services_) OpenDroppedFiles(*services_, paths);
    // The base class gets the paths in any case, even when there are no services to open them.
    MdiFrameWnd::OnDropFiles(paths);
}

void CMainFrame::OnFileInfo(HandOverFile* file) {
    if (services_) ReceiveHandOver(*services_, file);
}

} // namespace q3v::ide::app
