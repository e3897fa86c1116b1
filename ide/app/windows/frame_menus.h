// The main frame's menu bars by kind of active child window: kinds 0 and 2 show the frame's
// fixed menus (their submenus refilled), kinds 1 and 3 bars rebuilt from the menu tables.
// Two bit words (kind k is bit 1 << k) say which bars need a rebuild and which their key
// texts; a refresh waits while a menu is open.
#pragma once

#include "ide/app/customisation.h"
#include "ide/app/menu_rebuild.h"
#include "ui/core/menu_model.h"

#include <array>
#include <functional>
#include <memory>

namespace q3v::ui {
class MenuBarBinding;
class MdiFrameWnd;
} // namespace q3v::ui

namespace q3v::ide::app {

class FrameMenus {
public:
    FrameMenus(ui::MenuModel& fixed, ui::MenuBarBinding& binding, ui::MdiFrameWnd& frame);
    ~FrameMenus();

    // What the bars are built from (set before the first refresh).
    Customisation* custom = nullptr;
    std::function<SubmenuSources()> sources;
    // The registered external tools, when `sources` names none.
    std::function<std::vector<ExternalToolItem>()> exTools;
    // The kind of the active child window (0 to 3).
    std::function<int()> activeKind;
    // A bar rebuilt from the menu tables (kinds 1 and 3) gets the entries others place in
    // it again (the current project's plug-in entries).
    std::function<void()> rebuilt;

    int GetActiveMenuKind() const;
    // With `all` every kind's bar is marked for both. Does nothing while a menu is open or a
    // refresh runs; the marks stay for the next one.
    void RefreshMenus(bool all);
    void RebuildMainMenu();
    void SetMenuShortcutTexts();
    void MarkAllShortcutTexts() { shortcut_mask_ = kAllMenuKinds; }
    // A child window went (true) or one came (false).
    void SetChildDeactivated(bool deactivated) { child_deactivated_ = deactivated; }
    void SetMenuOpen(bool open) { menu_open_ = open; }

    ui::MenuModel& ModelOf(int kind);
    uint32_t rebuild_mask() const { return rebuild_mask_; }
    uint32_t shortcut_mask() const { return shortcut_mask_; }

private:
    void ShowKind(int kind);
    ui::MenuModel& fixed_;
    ui::MenuBarBinding& binding_;
    ui::MdiFrameWnd& frame_;
    ui::MenuModel editor_{1}, project_{3};
    uint32_t rebuild_mask_ = kAllMenuKinds;
    uint32_t shortcut_mask_ = kAllMenuKinds;
    bool busy_ = false;
    bool menu_open_ = false;
    bool child_deactivated_ = false;
    int shown_kind_ = 0;
};

} // namespace q3v::ide::app
