#include "ide/app/windows/frame_toolbars.h"
#include "ide/util/command_ids.h"
#include "ide/app/windows/frame_search.h"
#include "ide/app/windows/frame_global_tools.h"
#include "ide/app/windows/child_frame.h"
#include "ide/app/windows/frame_macro_commands.h"
#include "ide/view/quillo_view.h"
#include "ide/view/windows/quillo_view_window.h"

#include "ide/app/app_help.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/editor/key_record.h"
#include "ide/macro/command_table.h"
#include "ide/util/windows/qlw_toolbar_combo.h"
#include "ide/util/windows/toolbar_button_art.h"
#include "ui/core/services.h"
#include "ui/core/shell.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/file_icon.h"
#include "ui/qt/mdi_child.h"
#include "ui/qt/menu_bar.h"
#include "ui/qt/resources.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QStatusBar>

#include <algorithm>

namespace q3v::ide::app {

namespace {

constexpr std::array<uint32_t, 24> kStandardDefaults = {
    kIdFirstRecentFile, kIdFileNew, kIdFileOpen, kIdFileSave, 0, kIdFilePrintDirect, kIdFilePrintPreview, 0,
    kIdCut, kIdCopy, kCmdPaste, 0, kIdGlobalSearch, kIdSearchCombo, 0, kCmdRaiseLevel, kCmdLowerLevel,
    kCmdOpenOneLevel, kCmdFoldOneLevel, 0, kIdViewProjectWindow, kIdViewOutputWindow, 0, kIdHelpContents,
};
constexpr std::array<uint32_t, 10> kBuildDefaults = {
    kIdProjectCombo, kIdBuildModeCombo, 0, kIdCompile, kIdBuild, kIdRebuild, kIdBuildDebug, kIdStopBuild, 0,
    kIdDeviceFileInstaller,
};
// The message a keyword search of a help file without a viewer shows.
constexpr unsigned kKeywordHelpPage = 2400;
constexpr int kSearchHistoryShown = 10;
// Dock sides as GetStandardBarDockSide answers them.
enum DockSide { kDockTop = 0, kDockBottom = 1, kDockLeft = 2, kDockRight = 3, kDockFloating = 4 };

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

} // namespace

std::span<const uint32_t> StandardDefaultButtons() { return kStandardDefaults; }
std::span<const uint32_t> BuildDefaultButtons() { return kBuildDefaults; }

// ---- the bars' host ----

FrameBarSupport::FrameBarSupport(CMainFrame& frame) : frame_(frame), bar_menu_(nullptr), history_menu_(nullptr) {
    bar_menu_.AddItem(kIdEditorSettings, macro::MenuItemText(kIdEditorSettings));
    bar_menu_.AddSeparator();
    bar_menu_.AddItem(kIdCustomise, macro::MenuItemText(kIdCustomise));
}

FrameBarSupport::~FrameBarSupport() = default;

QAction* FrameBarSupport::CommandAction(unsigned command) {
    const ui::MenuItem* item = frame_.menu_model().root().FindItem(command);
    return frame_.Actions().Action(command, item ? item->text : std::string());
}

bool FrameBarSupport::IsWorkspaceOpen() { return frame_.Services() && frame_.Services()->WorkspaceOpen(); }

void FrameBarSupport::OpenBarMenu(int menu, const QPoint& global) {
    lastMenu = menu;
    if (menu == util::kBarMenu) ui::TrackPopupMenu(bar_menu_, global, frame_.Actions(), &frame_);
}

// The recent files as the File menu holds them, refilled each time the arrow opens it.
QMenu* FrameBarSupport::DropDownMenu(int menu) {
    if (menu != util::kFileHistoryMenu) return nullptr;
    if (!history_popup_) {
        history_popup_ = std::make_unique<QMenu>();
        history_popup_->setObjectName("menu444");
        QObject::connect(history_popup_.get(), &QMenu::aboutToShow, history_popup_.get(), [this] {
            lastMenu = util::kFileHistoryMenu;
            history_menu_.Clear();
            const std::vector<std::string>& texts = frame_.RecentTexts();
            for (size_t i = 0; i < texts.size(); ++i)
                history_menu_.AddItem(kIdFirstRecentFile + static_cast<unsigned>(i), texts[i]);
            if (texts.empty()) history_menu_.AddItem(kIdFirstRecentFile, kNoRecentFileText);
            history_popup_->clear();
            ui::BuildMenu(history_popup_.get(), history_menu_, frame_.Actions());
            frame_.Actions().UpdateMenu(history_popup_.get());
        });
    }
    return history_popup_.get();
}

void FrameBarSupport::RecalcToolbarLayout() { frame_.RecalcToolbarLayout(); }

util::ToolTipSources FrameBarSupport::TipSources() {
    util::ToolTipSources s;
    s.recentFile0 = recentFile0 ? recentFile0 : [] { return std::string(); };
    s.currentFolder = [] { return QDir::currentPath().toStdString(); };
    s.recording = recording ? recording : [] { return false; };
    s.pluginMenuText = pluginMenuText ? pluginMenuText : [](unsigned) { return std::string(); };
    s.exToolTip = [this](int tool) -> std::optional<std::string> {
        const std::string& tip = exToolTips[static_cast<size_t>(tool)];
        if (tip.empty()) return std::nullopt;
        return tip;
    };
    return s;
}

FrameCommandState FrameBarSupport::State() {
    FrameCommandState s;
    FrameServices* services = frame_.Services();
    if (services) {
        s.editorDocuments = static_cast<int>(services->EditorDocuments().size());
        s.searchableDocuments = s.editorDocuments;
        CQuilloDoc* active = services->ActiveEditorDocument();
        s.editorViewActive = active != nullptr;
        s.outputActive = active && services->IsOutputDocument(*active);
        s.workspaceOpen = services->WorkspaceOpen();
        s.buildBusy = services->BuildState() != kBuildIdle;
        s.analysisBusy = services->AnalysisBusy();
    }
    s.childActive = frame_.MDIGetActive() != nullptr;
    KeyRecordSink* sink = GetKeyRecordSink();
    s.macroPlaying = sink && sink->IsMacroPlaying();
    for (size_t i = 0; i < 4; ++i) {
        s.barVisible[i] = frame_.Bar(i).isVisible() || (!frame_.isVisible() && !frame_.Bar(i).isHidden());
        s.barButtons[i] = frame_.Bar(i).ButtonCount();
    }
    s.searchCombo = frame_.Bar(0).HasSearchCombo() || frame_.Bar(1).HasSearchCombo();
    s.buildModeCombo = frame_.Bar(0).HasBuildModeCombo() || frame_.Bar(1).HasBuildModeCombo();
    s.projectCombo = frame_.Bar(0).HasProjectCombo() || frame_.Bar(1).HasProjectCombo();
    if (externalHelp) s.externalHelp = externalHelp();
    return s;
}

void FrameBarSupport::ShowMessage(int id) {
    if (FrameServices* services = frame_.Services()) static_cast<CloseHost*>(services)->ShowMessage(id);
}

void FrameBarSupport::ShowBar(int bar, bool visible) { frame_.ToggleBar(static_cast<size_t>(bar), visible); }

void FrameBarSupport::FocusCombo(unsigned command) {
    for (size_t i = 0; i < 2; ++i) {
        util::CQlwToolbar& bar = frame_.Bar(i);
        const bool done = command == kIdSearchCombo      ? bar.FocusSearchCombo()
                          : command == kIdBuildModeCombo ? bar.FocusBuildModeCombo()
                                                          : bar.FocusProjectCombo();
        if (done) return;
    }
}

void FrameBarSupport::HandHelpFileToDesktop(const std::string& file) {
    const std::string folder = QFileInfo(FromUtf8(file)).absolutePath().toStdString();
    ui::ShellOpenFile(file, folder);
}

void FrameBarSupport::ShowKeywordHelpUnavailable(const std::string&, const std::string&, bool) {
    ShowHelpContext(kKeywordHelpPage);
}

void FrameBarSupport::ShowHelpContents() { app::ShowHelpContents(); }

void FrameBarSupport::ShowFindDialog() { if (search_) search_->ShowFindDialog(); }
void FrameBarSupport::ShowReplaceDialog() { if (search_) search_->ShowReplaceDialog(); }
void FrameBarSupport::SetSearchDirection(int down) { if (search_) search_->SetSearchDirection(down); }
bool FrameBarSupport::PrepareSearchString() { return search_ && search_->PrepareSearchString(); }
void FrameBarSupport::DoFind() { if (search_) search_->DoFind(); }
void FrameBarSupport::FocusSmallDialogOk() { if (search_) search_->FocusSmallDialogOk(); }

bool FrameBarSupport::SearchKeyFlag() { return search_ && search_->SearchKeyFlag(); }

void FrameBarSupport::ClearSearchKeyFlag() {
    if (search_) search_->ClearSearchKeyFlag();
}
void FrameBarSupport::FindWordAtCaret(int down) { if (search_) search_->FindWordAtCaret(down); }
void FrameBarSupport::RunGlobalSearch() { if (global_) global_->RunGlobalSearch(); }
void FrameBarSupport::RunGlobalReplace() { if (global_) global_->RunGlobalReplace(); }
void FrameBarSupport::StartFileCompare() { if (global_) global_->StartFileCompare(); }
void FrameBarSupport::SearchProject(const std::string& word) { if (global_) global_->SearchProject(word); }

void FrameBarSupport::RunMacroRegistration() {
    if (FrameMacroCommands* macros = frame_.MacroCommands()) macros->OnMacroRegister();
}

void FrameBarSupport::RunRegisteredMacro(unsigned id) {
    if (FrameMacroCommands* macros = frame_.MacroCommands()) macros->OnRegisteredMacro(id);
}

void FrameBarSupport::HideEditorCaret() {
    auto* child = dynamic_cast<CChildFrame*>(frame_.MDIGetActive());
    if (QuilloViewWindow* pane = child ? child->ActivePane() : nullptr)
        pane->View().HideCaretAll(pane->View().GetDocPtr());
}

void FrameBarSupport::RecordCommand(int keyword) { RecordCommandKeyword(uint16_t(keyword)); }

// ---- the frame's bar operations ----

void CMainFrame::CreateToolBars() {
    bar_support_ = std::make_unique<FrameBarSupport>(*this);
    frame_commands_ = std::make_unique<FrameCommands>(*bar_support_);
    bar_support_->recentFile0 = [this] { return RecentFilePath(0); };
    const auto specs = FrameBars();
    for (size_t i = 0; i < specs.size(); ++i) {
        const FrameBarSpec& spec = specs[i];
        auto* bar = new util::CQlwToolbar(QString::fromUtf8(spec.title), QString::fromUtf8(spec.name), this);
        bar->SetHost(bar_support_.get());
        bar->CreateBar(this, spec.style, spec.id);
        bars_[i] = bar;
        if (spec.floatDown >= 0) {
            // Floating bars start below the client origin; the saved layout may move them.
            addToolBar(Qt::TopToolBarArea, bar);
        } else {
            // The build bar starts on a row of its own, so that none of its buttons is cut off.
            if (i > 0) addToolBarBreak(Qt::TopToolBarArea);
            addToolBar((spec.style & kBarStyleAlignLeft) ? Qt::LeftToolBarArea : Qt::TopToolBarArea, bar);
        }
    }
    const std::span<const uint32_t> defaults[] = {StandardDefaultButtons(), BuildDefaultButtons()};
    for (size_t i = 0; i < 2; ++i) {
        util::CQlwToolbar& bar = *bars_[i];
        bar.SetDefaultButtons(defaults[i]);
        bar.AddComboEntry(kIdSearchCombo, util::kComboStyleDropDown);
        bar.AddComboEntry(kIdBuildModeCombo, util::kComboStyleDropDownList);
        bar.AddComboEntry(kIdProjectCombo, util::kComboStyleDropDownList);
    }
    LoadToolBarButtons();
}

// The File menu's entries read "&N path" with "&" doubled.
std::string CMainFrame::RecentFilePath(size_t index) const {
    if (index >= recent_texts_.size()) return {};
    const std::string& text = recent_texts_[index];
    const size_t blank = text.find(' ');
    std::string path;
    for (size_t i = blank == std::string::npos ? 0 : blank + 1; i < text.size(); ++i) {
        path += text[i];
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] == '&') ++i;
    }
    return path;
}

QRect CMainFrame::GetStandardBarRect() const {
    const util::CQlwToolbar& bar = *bars_[0];
    return QRect(bar.mapToGlobal(QPoint(0, 0)), bar.size());
}

QRect CMainFrame::GetStatusBarRect() const { return QRect(status_bar_->mapToGlobal(QPoint(0, 0)), status_bar_->size()); }

void CMainFrame::LoadToolBarButtons() {
    const auto value = [this](const std::string& name, uint32_t fallback) {
        const int v = profile_.GetInt("ToolBar", name, static_cast<int>(fallback));
        return static_cast<uint32_t>(v);
    };
    bars_[0]->LoadButtons(value, "StdBtn");
    bars_[1]->LoadButtons(value, "BldBtn");
}

void CMainFrame::ToggleBar(size_t index, bool visible) {
    bars_[index]->ShowBar(visible);
    if (index < 4) display_.bars[index] = visible ? 1 : 0;
}

void CMainFrame::RebuildToolbar(size_t index, const std::vector<uint32_t>& ids) {
    util::CQlwToolbar& bar = *bars_[index];
    const bool wasVisible =
        bar.isVisible() || (!isVisible() && !bar.isHidden() && display_.bars[index] != 0);
    if (index < 4) display_.bars[index] = wasVisible ? 1 : 0;
    bar.RemoveAllButtons();
    for (uint32_t id : ids)
        bar.InsertButton(bar.ButtonCount(), id);
    bar.PlaceComboBoxes();
    RecalcToolbarLayout();
    bar.ShowBar(bar.ButtonCount() > 0 && wasVisible);
}

void CMainFrame::SetBuildModeList(const std::vector<std::string>& modes) {
    for (const std::string& mode : modes)
        if (!mode.empty())
            for (size_t i = 0; i < 2; ++i) bars_[i]->AddBuildMode(mode);
}

void CMainFrame::SetProjectList(const std::vector<std::pair<std::string, std::string>>& projects) {
    for (const auto& [title, system] : projects)
        if (!title.empty() && !system.empty())
            for (size_t i = 0; i < 2; ++i) bars_[i]->AddProject(title, system);
}

void CMainFrame::SelectBuildMode(const std::string& name) {
    for (size_t i = 0; i < 2; ++i) bars_[i]->SelectBuildMode(name);
}

void CMainFrame::SelectActiveProject(const std::string& title, const std::string& system) {
    for (size_t i = 0; i < 2; ++i) bars_[i]->SelectProject(title, system);
}

void CMainFrame::ClearBuildModeList() {
    for (size_t i = 0; i < 2; ++i) bars_[i]->ClearBuildModes();
}

void CMainFrame::ClearProjectList() {
    for (size_t i = 0; i < 2; ++i) bars_[i]->ClearProjects();
}

void CMainFrame::EnableBuildModeCombo(bool enable) {
    for (size_t i = 0; i < 2; ++i) bars_[i]->EnableBuildModeCombo(enable);
}

void CMainFrame::EnableProjectCombo(bool enable) {
    for (size_t i = 0; i < 2; ++i) bars_[i]->EnableProjectCombo(enable);
}

void CMainFrame::SetSearchHistory(const std::vector<std::string>& history) {
    for (size_t i = 0; i < 2; ++i) bars_[i]->ClearSearchStrings();
    bool visited = false;
    for (size_t n = 0; n < history.size() && n < kSearchHistoryShown; ++n) {
        visited = true;
        if (history[n].empty()) continue;
        for (size_t i = 0; i < 2; ++i) bars_[i]->AddSearchString(history[n]);
    }
    if (visited)
        for (size_t i = 0; i < 2; ++i) bars_[i]->SelectSearchIndex(0);
}

std::string CMainFrame::GetSearchComboText() {
    const std::string text = bars_[0]->GetSearchComboText();
    return text.empty() ? bars_[1]->GetSearchComboText() : text;
}

QPixmap CMainFrame::IconToBitmap(const QPixmap& icon) {
    if (icon.isNull()) return {};
    QPixmap cell(16, 16);
    cell.fill(ui::kMaskGray);
    QPainter p(&cell);
    // Unscaled from the icon's top-left corner, over the grey.
    p.drawPixmap(0, 0, icon, 0, 0, 16, 16);
    p.end();
    return cell;
}

void CMainFrame::SetToolDllButtons(const std::vector<PluginButton>& commands) {
    util::CQlwToolbar& bar = *bars_[2];
    const int before = bar.ButtonCount();
    for (const PluginButton& c : commands) {
        if (c.icon == 0) continue;
        int index = bar.GetToolDllBtnBmpIdx(c.module.c_str(), c.icon - 1);
        if (index < 0) {
            const QString name = QFileInfo(FromUtf8(c.module)).completeBaseName();
            const QPixmap icon(QString(":/q3v/plugins/%1/icon%2.png").arg(name).arg(c.icon));
            if (icon.isNull()) continue;
            index = bar.AddImageRecord(c.module, c.icon - 1, IconToBitmap(icon));
        }
        bar.InsertPictureButton(-1, c.command, ui::Resources::Masked(bar.RecordImage(index), ui::kMaskGray));
    }
    // The frame is laid out again only when a button came.
    if (bar.ButtonCount() != before) RecalcToolbarLayout();
    bar.ShowBar(bar.ButtonCount() > 0 && display_.bars[2] != 0);
}

void CMainFrame::ClearToolDllBar() {
    if (bars_[2]->ButtonCount() > 0) bars_[2]->RemoveAllButtons();
}

void CMainFrame::HideToolDllBar() { bars_[2]->ShowBar(false); }

void CMainFrame::SetExToolButtons(const std::vector<std::string>& programs) {
    ClearExToolBar();
    util::CQlwToolbar& bar = *bars_[3];
    const bool wasVisible = bar.isVisible() || (!isVisible() && !bar.isHidden() && display_.bars[3]);
    const auto commands = util::ExToolCommands();
    for (size_t i = 0; i < programs.size() && i < commands.size(); ++i) {
        const QPixmap bitmap = ui::FileIconBitmap(programs[i]);
        ex_tool_icons_[i] = !bitmap.isNull();
        if (!bitmap.isNull()) bar.AddImageRecord(programs[i], 0, bitmap);
        // A tool without an icon shows the generic picture.
        bar.InsertPictureButton(-1, commands[i],
                                bitmap.isNull() ? util::ButtonArt(commands[i]) : ui::Resources::Masked(bitmap, ui::kMaskGray));
    }
    bar.ShowBar(bar.ButtonCount() > 0 && wasVisible);
}

void CMainFrame::ClearExToolBar() {
    if (bars_[3]->ButtonCount() > 0) bars_[3]->RemoveAllButtons();
}

void CMainFrame::AddProgramButton(unsigned command, const std::string& program) {
    if (program.empty()) return;
    util::CQlwToolbar& bar = *bars_[1];
    int index = bar.GetToolDllBtnBmpIdx(program.c_str(), 0);
    if (index < 0) {
        const QPixmap bitmap = ui::FileIconBitmap(program);
        if (bitmap.isNull()) return;
        index = bar.AddImageRecord(program, 0, bitmap);
    }
    bar.RemoveButton(bar.CommandToIndex(command));
    int at = -1;
    if (command == kIdEditButton && bar.CommandToIndex(kIdDebug) >= 0) at = bar.CommandToIndex(kIdDebug);
    bar.InsertPictureButton(at, command, ui::Resources::Masked(bar.RecordImage(index), ui::kMaskGray));
    RecalcToolbarLayout();
    bar.ShowBar(bar.ButtonCount() > 0 && display_.bars[1] != 0);
}

void CMainFrame::UpdateDebugButton(const std::string& program) { AddProgramButton(kIdDebug, program); }

void CMainFrame::UpdateEditButton(const std::string& program) { AddProgramButton(kIdEditButton, program); }

void CMainFrame::RemoveProgramButton(unsigned command) {
    util::CQlwToolbar& bar = *bars_[1];
    if (!bar.RemoveButton(bar.CommandToIndex(command))) return;
    bar.update();
    RecalcToolbarLayout();
    bar.ShowBar(bar.ButtonCount() > 0 && display_.bars[1] != 0);
}

void CMainFrame::RemoveDebugButton() { RemoveProgramButton(kIdDebug); }

void CMainFrame::RemoveEditButton() { RemoveProgramButton(kIdEditButton); }

int CMainFrame::FindDebugButton() const { return bars_[1]->CommandToIndex(kIdDebug); }

int CMainFrame::FindEditButton() const { return bars_[1]->CommandToIndex(kIdEditButton); }

int CMainFrame::GetStandardBarDockSide() {
    if (created_) SaveBarLayout();
    util::CQlwToolbar& bar = *bars_[0];
    if (bar.isHidden() || bar.isFloating()) return kDockFloating;
    switch (toolBarArea(&bar)) {
    case Qt::TopToolBarArea: return kDockTop;
    case Qt::BottomToolBarArea: return kDockBottom;
    case Qt::LeftToolBarArea: return kDockLeft;
    case Qt::RightToolBarArea: return kDockRight;
    default: return kDockFloating;
    }
}

void CMainFrame::RecalcToolbarLayout() {
    GetStandardBarDockSide();
    for (util::CQlwToolbar* bar : bars_)
        if (bar) bar->updateGeometry();
    updateGeometry();
}

} // namespace q3v::ide::app
