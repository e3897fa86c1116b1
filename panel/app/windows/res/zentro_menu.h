// The designer's tool bar 256; the menu and accelerator tables are in frame_menu.h.
#pragma once

#include "panel/app/frame_menu.h"
#include "ui/qt/tool_bar.h"

#include <vector>

namespace q3v::panel::app {

inline constexpr unsigned kToolBarId = 256;

// Tool bar 256: New, Open, Save, gap, Print, Preview, gap, Cut, Copy, Paste, Undo, gap,
// Start and Stop simulation, gap, Build; images from bitmap 256 (32 × 32 cells).
const std::vector<ui::ToolBarButton>& MainToolBarButtons();

} // namespace q3v::panel::app
