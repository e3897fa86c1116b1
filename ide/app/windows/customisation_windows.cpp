/*
 * Ties the application's tables of shortcut keys, menus and popup lists to the registry, the
 * frame's menus, the key hook and the customisation sheet. The Load methods fill the tables from
 * the registry, and the sheet reads them through the host methods and gives changed ones back
 * through the Install methods. The frame and the hook hold pointers to the tables, so a change has
 * to be followed by a refresh of the menu texts, which the Install methods for keys and menus do
 * themselves. Where there is no registry, loading and saving are skipped and the tables in memory
 * still serve.
 */
#include "ide/app/windows/customisation_windows.h"

#include "ide/app/context_menu.h"
#include "ide/app/quillo_app.h"
#include "ide/app/shell_helpers.h"
#include "ide/app/shortcut_list.h"
#include "ide/app/windows/frame_menus.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/shortcut_dialogs.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/keyword_coloring.h"
#include "ide/view/quillo_view.h"
#include "ide/macro/key_files.h"
#include "ide/macro/shortcut_store.h"
#include "ide/macro/windows/user_custom_sheet.h"
#include "ide/util/registry_keys.h"
#include "ui/core/prompt.h"
#include "ui/qt/menu_bar.h"
#include "ui/qt/view_window.h"
#include "ui/qt/win_app.h"

#include <QApplication>
#include <QPointer>
#include <algorithm>
#include <filesystem>

namespace q3v::ide::app {
namespace {

// A modal dialog gives the keyboard back to the widget that had it, as on closing it the
// user expects to type on where they were.
template <class Run> auto KeepingFocus(Run run) {
    // The pointer turns null if the widget is deleted while run() is in progress, so the test
    // afterwards covers that case as well as the one where nothing had the focus.
    QPointer<QWidget> had = QApplication::focusWidget();
    auto result = run();
    if (had) {
        // The window comes first: setFocus() brings the keyboard to a widget only once its window
        // is the active one.
        had->activateWindow();
        had->setFocus();
    }
    return result;
}

} // namespace

// The popup commands share one handler, which receives the id itself and passes it on in the menu
// request.
const ui::CommandEntry<CustomisationWindows> CustomisationWindows::kCommands[] = {
    ui::Command(kIdShortcutList, &CustomisationWindows::OnShortcutList),
    ui::Command(kIdCustomise, &CustomisationWindows::OnCustomize),
    ui::CommandRange(kIdRightButtonMenu, kIdLastUserMenu, &CustomisationWindows::OnPopupMenuCommand),
};

std::span<const ui::CommandEntry<CustomisationWindows>> CustomisationWindows::CommandTable() { return kCommands; }

CustomisationWindows::CustomisationWindows(ui::WinApp& app, CMainFrame& frame, CQuilloApp& quillo)
    : app_(app), frame_(frame), quillo_(quillo), hook_(std::make_unique<ShortcutKeyHook>(app, frame)) {
    FrameMenus& menus = frame_.Menus();
    // The menus get a pointer and not a copy, so keys and tables installed later are seen without
    // being handed over again.
    menus.custom = &quillo_.m_custom;
    menus.sources = [this] {
        // The vector is static to outlive the call, so a result that refers to it stays usable
        // until the next call refills it.
        static std::vector<macro::RegisteredMacro> macros;
        macros = Macros();
        return SubmenuSources{macros, {}};
    };
    frame_.SetExtraCommands(this);
}

// The frame outlives this object: it must not reach back into it, nor into the
// application's tables, while the windows go.
CustomisationWindows::~CustomisationWindows() {
    frame_.SetExtraCommands(nullptr);
    frame_.Menus().custom = nullptr;
    frame_.Menus().sources = nullptr;
}

Customisation& CustomisationWindows::custom() {
    return quillo_.m_custom;
}

// May be null, which is why the callers test it before they load or save.
CRegistry* CustomisationWindows::Registry() {
    return quillo_.Registry();
}

void CustomisationWindows::ImportEditorShortcutKeys() {
    if (CRegistry* reg = Registry())
        app::ImportEditorShortcutKeys(CRegistry(kEditorKeyName), *reg);
}

void CustomisationWindows::ImportEditorMacroFolder() {
    if (CRegistry* reg = Registry())
        app::ImportEditorMacroFolder(CRegistry(kEditorKeyName), *reg);
}

void CustomisationWindows::LoadAccelerators() {
    // Created once; a second call keeps the existing table.
    if (!accelerators_) accelerators_ = std::make_unique<FrameAccelerators>(app_);
}

void CustomisationWindows::LoadShortcutKeys() {
    CRegistry* reg = Registry();
    if (!reg)
        return;
    macro::RegisterStrings();
    // The callback turns a message id and its single argument into a prompt, so the loading code
    // needs no window of its own.
    custom().keys = macro::StartupShortcuts(*reg, macro::KeyFileFolder(), true,
                                            [](int id, const std::string& arg) { ui::Prompt(id, {arg}); });
    // The hook is given the address of the application's table, which stays the same when
    // InstallKeys replaces the contents.
    hook_->translator().SetTable(&custom().keys);
}

// A program newer than the one that stored the user's menus inserts the Build menu's
// entries that came with it (the version is recorded later in the start-up).
void CustomisationWindows::LoadCustomMenus() {
    CRegistry* reg = Registry();
    if (!reg) return;
    std::error_code ec;
    // The link names the running executable. With the error code overload a failure does not
    // throw: the test of ec then skips the version comparison, and the menus are loaded as for a
    // program that is not newer.
    const std::string program = std::filesystem::read_symlink("/proc/self/exe", ec).string();
    std::string version;
    const bool newer = !ec && IsNewerProgramVersion(*reg, GetProgramFileVersion(program), version);
    custom().menus.LoadCustomMenus(*reg, newer);
}

void CustomisationWindows::LoadContextMenuLists() {
    if (CRegistry* reg = Registry())
        app::LoadContextMenuLists(*reg, custom().lists);
}

void CustomisationWindows::BuildSearchShortcutCache() {
    hook_->translator().BuildSearchShortcutCache();
}

void CustomisationWindows::RefreshMenus(bool all) {
    frame_.Menus().RefreshMenus(all);
}

void CustomisationWindows::SaveCustomMenus() {
    if (CRegistry* reg = Registry())
        custom().menus.SaveCustomMenus(*reg);
}

bool CustomisationWindows::OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) {
    return ui::DispatchCommand(this, kCommands, id, phase, cmd_ui);
}

void CustomisationWindows::OnShortcutList() {
    const std::vector<macro::RegisteredMacro> macros = Macros();
    CShortcutKeyListDlg dlg(macros, custom().keys, nullptr);
    dlg.set_help_context(kShortcutListHelp);
    KeepingFocus([&] { return dlg.DoModal(); });
}

void CustomisationWindows::OnCustomize() {
    // Asked before the sheet opens, because the modal sheet takes the activation and the answer
    // might differ afterwards. An unset hook counts as no active editor.
    const bool editor_active = activeEditorView && activeEditorView().first != nullptr;
    macro::CUserCustomSheet sheet(*this, custom().sheet_page, &frame_);
    if (KeepingFocus([&] { return sheet.DoModal(); }) == ui::kIdOk && editor_active) {
        // The keyword colours and flags are one set for the whole application, so the views of all
        // documents are updated, not just the active one.
        for (CQuilloDoc* doc : quillo_.m_docList)
            doc->UpdateAllViews();
    }
}

void CustomisationWindows::OnPopupMenuCommand(unsigned id) {
    if (!activeEditorView)
        return;
    auto [view, window] = activeEditorView();
    if (!view || !window)
        return;
    // Below the caret line, at the caret.
    const QRect caret = window->CaretRect();
    const QPoint at(caret.left(), caret.top() + view->GetLineHeight());
    // The popup wants screen coordinates: with the window's corner at (200, 300), the point (40,
    // 116) becomes (240, 416).
    const QPoint global = window->mapToGlobal(at);
    ShowContextMenu(id, *view, global.x(), global.y(), false);
}

void CustomisationWindows::ShowContextMenu(unsigned id, CQuilloView& view, int gx, int gy, bool from_mouse) {
    ContextMenuRequest request;
    request.command = id;
    request.from_mouse = from_mouse;
    request.object_selected = view.m_pSelection != nullptr;
    // The first test is needed because two null pointers compare equal: a view without a document
    // would otherwise count as the output view whenever there is no output document.
    request.output_view = view.GetDocPtr() && view.GetDocPtr() == quillo_.m_outputDocument;
    request.source_control = quillo_.m_startedFromVersionControl;
    ui::MenuModel popup;
    BuildContextMenu(popup.root(), request, custom().lists);
    ui::TrackPopupMenu(popup.root(), QPoint(gx, gy), app_.actions(), &frame_);
}

void CustomisationWindows::OnViewContextMenu(CQuilloView& view, int gx, int gy) {
    ShowContextMenu(kIdRightButtonMenu, view, gx, gy, true);
}

const macro::ShortcutTable& CustomisationWindows::Keys() {
    return custom().keys;
}

std::vector<macro::RegisteredMacro> CustomisationWindows::Macros() {
    // The hook is optional; until it is set the list is empty.
    return registeredMacros ? registeredMacros() : std::vector<macro::RegisteredMacro>{};
}

void CustomisationWindows::InstallKeys(macro::ShortcutTable table) {
    // The assignment comes first, as the saving, the menu texts and the hook below all read the
    // table from its place in the application and no longer from the parameter. Without a registry
    // the new keys hold for this run only.
    custom().keys = std::move(table);
    if (CRegistry* reg = Registry())
        macro::SaveShortcuts(*reg, &custom().keys, true);
    frame_.Menus().MarkAllShortcutTexts();
    frame_.Menus().SetMenuShortcutTexts();
    hook_->translator().SetTable(&custom().keys);
}

} // namespace q3v::ide::app

namespace q3v::ide::app {

macro::MenuLayout CustomisationWindows::MenuLayoutOf(int menu) {
    return custom().menus.Table(menu);
}

void CustomisationWindows::InstallMenuLayouts(const macro::MenuLayouts& layouts) {
    MenuTables& tables = custom().menus;
    // Entries are added one by one, so the old ones have to go first or they would stay in front
    // of the new layout.
    tables.ClearMenuTables();
    for (int m = 0; m < macro::kMenuTableCount; ++m)
        for (uint32_t entry : layouts[static_cast<size_t>(m)])
            if (entry != 0) tables.AddMenuEntry(entry, m);
    // The rebuild also puts the project's tool entries back (the menus' rebuilt hook).
    RefreshMenus(true);
}

std::vector<uint32_t> CustomisationWindows::BarButtons(int bar) {
    const std::vector<unsigned> ids = frame_.Bar(static_cast<size_t>(bar)).CommandIds();
    return {ids.begin(), ids.end()};
}

std::optional<std::vector<uint32_t>> CustomisationWindows::BarDefaultButtons(int bar) {
    // Only bars 0 and 1 have defaults. No value tells the caller so, which is different from a
    // default set that is empty.
    if (bar < 0 || bar > 1) return std::nullopt;
    std::vector<uint32_t> ids;
    frame_.Bar(static_cast<size_t>(bar)).GetDefaultButtons(ids);
    // Cut at the end to the number of rows the customisation can hold.
    if (ids.size() > static_cast<size_t>(macro::kMaxCustomRows)) ids.resize(macro::kMaxCustomRows);
    return ids;
}

void CustomisationWindows::RebuildToolbar(int bar, const std::vector<uint32_t>& ids) {
    frame_.RebuildToolbar(static_cast<size_t>(bar), ids);
}

macro::PopupMenuLists CustomisationWindows::PopupMenus() {
    macro::PopupMenuLists out;
    // Slot 0 is the right-button menu and user menu k sits in slot k + 1, so user[0] goes to
    // out[1]. InstallPopupMenus reverses the same mapping, and the two must change together.
    out[0] = custom().lists.right_button;
    for (int k = 0; k < kUserMenuCount; ++k)
        out[static_cast<size_t>(k + 1)] = custom().lists.user[static_cast<size_t>(k)];
    return out;
}

std::vector<uint32_t> CustomisationWindows::BuiltInRightButtonMenu() {
    return BuiltInRightButtonList();
}

void CustomisationWindows::InstallPopupMenus(const macro::PopupMenuLists& lists) {
    custom().lists.right_button = lists[0];
    for (int k = 0; k < kUserMenuCount; ++k)
        custom().lists.user[static_cast<size_t>(k)] = lists[static_cast<size_t>(k + 1)];
    // Stored at once, unlike the menu layouts.
    if (CRegistry* reg = Registry()) macro::SavePopupMenus(*reg, lists);
}

CRegistry* CustomisationWindows::KeywordRegistry() {
    return Registry();
}

bool CustomisationWindows::RtosAvailable() {
    return rtosAvailable && rtosAvailable();
}

bool CustomisationWindows::HasCKeywords() {
    const auto& entries = AppKeywordLists().Entries();
    return std::any_of(entries.begin(), entries.end(),
                       [](const KeywordEntry& e) { return e.kind == kKeywordC; });
}

void CustomisationWindows::SetKeywordColors(
    const std::array<uint32_t, macro::kKeywordKindCount>& colors) {
    // The page's kinds and the settings' fields differ in name: the Sfr kind goes to
    // RegKeywordColor and the User kind to StrKeywordColor. Views already open show the change
    // when OnCustomize updates them after OK.
    KeywordSettings& k = quillo_.m_keywords;
    k.CKeywordColor = colors[macro::kKindC];
    k.ComKeywordColor = colors[macro::kKindComment];
    k.RtosKeywordColor = colors[macro::kKindRtos];
    k.RegKeywordColor = colors[macro::kKindSfr];
    k.StrKeywordColor = colors[macro::kKindUser];
}

void CustomisationWindows::SetKeywordFlags(const std::array<int, macro::kKeywordKindCount>& flags) {
    KeywordSettings& k = quillo_.m_keywords;
    k.Keyword_C = flags[macro::kKindC];
    k.Keyword_Com = flags[macro::kKindComment];
    k.Keyword_Rtos = flags[macro::kKindRtos];
    k.Keyword_Sfr = flags[macro::kKindSfr];
    k.Keyword_User = flags[macro::kKindUser];
}

void CustomisationWindows::ReloadKeywordLists() {
    if (reloadKeywordLists) reloadKeywordLists();
}

} // namespace q3v::ide::app
