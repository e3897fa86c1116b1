// The customisation in the running program: the start-up loads of the keys, menu tables and
// popup lists, the shortcut-key hook, the menu bars' refresh, and the commands that open
// the shortcut list (31003), the customisation sheet (30804) and the popup menus at the
// caret (32907 to 32917).
#pragma once

#include "ide/app/customisation.h"
#include "ide/util/command_ids.h"
#include "ide/app/windows/pretranslate.h"
#include "ide/macro/windows/user_custom_sheet.h"
#include "ui/core/command.h"

#include <functional>
#include <memory>
#include <vector>

class CRegistry;

namespace q3v::ui {
class WinApp;
class ViewWindow;
} // namespace q3v::ui

namespace q3v::ide {
class CQuilloView;
}

namespace q3v::ide::app {

class CMainFrame;
class CQuilloApp;


class CustomisationWindows : public ui::CommandTarget, public macro::CustomSheetHost {
public:
    CustomisationWindows(ui::WinApp& app, CMainFrame& frame, CQuilloApp& quillo);
    ~CustomisationWindows() override;

    Customisation& custom();
    // The registered macros, from the recorder once the frame has one.
    std::function<std::vector<macro::RegisteredMacro>()> registeredMacros;
    // The keyword page: whether the project offers RTOS colouring, and the rebuild of the
    // keyword lists after its OK.
    std::function<bool()> rtosAvailable;
    std::function<void()> reloadKeywordLists;
    // The active editor view and its window, for the popups at the caret.
    std::function<std::pair<CQuilloView*, ui::ViewWindow*>()> activeEditorView;

    // Start-up steps.
    void ImportEditorShortcutKeys();
    void ImportEditorMacroFolder();
    void LoadShortcutKeys();
    // The main window's accelerator table, after the user's keys.
    void LoadAccelerators();
    void LoadCustomMenus();
    void LoadContextMenuLists();
    void BuildSearchShortcutCache();
    void RefreshMenus(bool all);
    // At exit, while the registry is still there.
    void SaveCustomMenus();

    // The right-button press of an editor view (from the mouse).
    void OnViewContextMenu(CQuilloView& view, int x, int y);
    // Builds and tracks a popup; `global` in screen coordinates.
    void ShowContextMenu(unsigned id, CQuilloView& view, int gx, int gy, bool from_mouse);

    // Commands.
    bool OnCmdMsg(unsigned id, ui::CommandPhase phase, ui::CmdUI* cmd_ui) override;
    void OnShortcutList();
    void OnCustomize();
    void OnPopupMenuCommand(unsigned id);

    // KeyboardPageHost
    const macro::ShortcutTable& Keys() override;
    std::vector<macro::RegisteredMacro> Macros() override;
    void InstallKeys(macro::ShortcutTable table) override;
    // MenuPageHost
    macro::MenuLayout MenuLayoutOf(int menu) override;
    void InstallMenuLayouts(const macro::MenuLayouts& layouts) override;
    // ToolbarPageHost
    std::vector<uint32_t> BarButtons(int bar) override;
    std::optional<std::vector<uint32_t>> BarDefaultButtons(int bar) override;
    void RebuildToolbar(int bar, const std::vector<uint32_t>& ids) override;
    // PopupPageHost
    macro::PopupMenuLists PopupMenus() override;
    std::vector<uint32_t> BuiltInRightButtonMenu() override;
    void InstallPopupMenus(const macro::PopupMenuLists& lists) override;
    // KeywordPageHost
    CRegistry* KeywordRegistry() override;
    bool RtosAvailable() override;
    bool HasCKeywords() override;
    void SetKeywordColors(const std::array<uint32_t, macro::kKeywordKindCount>& colors) override;
    void SetKeywordFlags(const std::array<int, macro::kKeywordKindCount>& flags) override;
    void ReloadKeywordLists() override;

    // The shortcut keys' pre-translation of every key press.
    ShortcutKeyHook& KeyHook() { return *hook_; }

private:
    static const ui::CommandEntry<CustomisationWindows> kCommands[];
public:
    // The command table, for the check of the command catalogue.
    static std::span<const ui::CommandEntry<CustomisationWindows>> CommandTable();
private:
    CRegistry* Registry();
    ui::WinApp& app_;
    CMainFrame& frame_;
    CQuilloApp& quillo_;
    std::unique_ptr<ShortcutKeyHook> hook_;
    std::unique_ptr<FrameAccelerators> accelerators_;
};

} // namespace q3v::ide::app
