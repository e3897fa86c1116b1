// The first main frame's resources: its menu, its tool bar, its status panes and their
// strings, and the tool bar's images.
#pragma once

#include "ide/app/window_command_rules.h" // kIdAppExit
#include "ide/util/command_ids.h"
#include "ui/core/string_table.h"

#include <QImage>

#include <span>

namespace q3v::ui {
class MenuModel;
struct StatusIndicator;
struct ToolBarButton;
} // namespace q3v::ui

namespace q3v::ide::app {

// The File menu's entry while the recent-file list is empty.
inline constexpr char kNoRecentFileText[] = "最近使ったﾌｧｲﾙ";
// Indicator ids of the status panes after the message pane.
inline constexpr unsigned kIdIndicatorCharCode = 109;
inline constexpr unsigned kIdIndicatorCrLf = 110;
inline constexpr unsigned kIdIndicatorOver = 108;
inline constexpr unsigned kIdIndicatorLayer = 105;
inline constexpr unsigned kIdIndicatorX = 106;
inline constexpr unsigned kIdIndicatorY = 107;

// One row of a menu table.
struct MenuRow {
    enum Kind { popup, item, separator, window_list, end } kind;
    unsigned id;      // item: the command; popup: the catalogue menu (0 File to 9 Help)
    const char* text; // popup and item; nullptr: the catalogue's text (with the item's key)
};

std::span<const MenuRow> MainMenuRows();
// Fills `model` from the rows.
void BuildMenuFromRows(ui::MenuModel& model, std::span<const MenuRow> rows);

std::span<const ui::ToolBarButton> StandardBarButtons();
// The standard bar's images: 16 x 16 cells, RGB(192,192,192) for the transparent pixels.
QImage StandardBarImages();

// The message pane and the indicators, in pane order.
std::span<const unsigned> StatusIndicatorIds();

std::span<const ui::StringEntry> FrameStrings();

} // namespace q3v::ide::app
