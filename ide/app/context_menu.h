// The editor view's popup menus: the right-button menu and the ten user menus from their
// command lists, the fixed object menu, the output window's own menu by mouse, and the
// source-control entries first in source-control mode.
#pragma once

#include "ide/app/key_takeover.h"
#include "ui/core/menu_model.h"

namespace q3v::ide::app {

inline constexpr uint32_t kIdRightButtonMenu = 32907;
inline constexpr uint32_t kIdFirstUserMenu = 32908; // to 32917
inline constexpr uint32_t kIdLastUserMenu = 32917;

struct ContextMenuRequest {
    uint32_t command = kIdRightButtonMenu; // 32907 to 32917
    bool from_mouse = false;
    bool object_selected = false; // an embedded picture is selected
    bool output_view = false;     // the view shows the output window
    bool source_control = false;  // started from version control
};

// Fills the empty `popup` for the request.
void BuildContextMenu(ui::Menu& popup, const ContextMenuRequest& request, const ContextMenuLists& lists);

// Adds the texts of the popups' commands that the catalogue lacks.
void RegisterContextMenuStrings();

} // namespace q3v::ide::app
