// The designer's tool bar 256 for the Qt bar; its slots are the catalogue's (frame_menu.h).
#pragma once

#include "panel/app/frame_menu.h"
#include "ui/qt/tool_bar.h"

#include <vector>

namespace q3v::panel::app {

inline constexpr unsigned kToolBarId = 256;

// Tool bar 256 (frame_menu.h's MainToolBar) as the bar's buttons; images from bitmap 256
// (32 × 32 cells).
const std::vector<ui::ToolBarButton>& MainToolBarButtons();

} // namespace q3v::panel::app
