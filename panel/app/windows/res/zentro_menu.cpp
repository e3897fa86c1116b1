/*
 * Copies the catalogue's tool bar slots, in their order, into the Qt bar's buttons once and
 * returns that list.
 */
#include "panel/app/windows/res/zentro_menu.h"

namespace q3v::panel::app {

const std::vector<ui::ToolBarButton>& MainToolBarButtons() {
    static const std::vector<ui::ToolBarButton> buttons = [] {
        std::vector<ui::ToolBarButton> out;
        for (const ToolBarSlot& slot : MainToolBar()) out.push_back({slot.id, slot.picture});
        return out;
    }();
    return buttons;
}

} // namespace q3v::panel::app
