// The designer's command catalogue: one row per command of the main frame with its menu
// texts in both languages, its keys, its status prompt and tool tip, its tool-bar picture and
// the target that serves it. Menu 128 (the Japanese Help menu adds the panel description),
// accelerator table 128, the prompts, the tool tips and tool bar 256 are built from it; the
// handlers stay in their classes' command tables (CMainFrame, CZtQ3VView), which a test holds
// to the rows.
#pragma once

#include "panel/app/command_ids.h"
#include "ui/core/keys.h"
#include "ui/core/menu_model.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::panel::app {

inline constexpr unsigned kMainMenuId = 128;

struct CommandTexts {
    std::string_view en, ja;
};

// What serves a command: the main frame's own handler, the frame's editing and settings
// commands (CFrameCommands, which the frame hands them to), the grid view, or nothing.
enum class CommandTarget { frame, frame_commands, view, none };

// How a key of a row is used: named after the menu item's text, bound in table 128, or both.
enum KeyUse : unsigned char { kKeyShown = 1, kKeyBound = 2, kKeyShownAndBound = 3 };
struct CommandKey {
    ui::KeyStroke stroke;
    KeyUse use = kKeyShownAndBound;
};

struct FrameCommandRow {
    unsigned id;
    unsigned last;                 // the last id of a range (the recent files); else `id`
    CommandTexts menu;             // the item's text before its key; empty: no item in that language
    CommandKey keys[2];            // vk 0: none
    CommandTexts prompt;           // status prompt "\n" tool tip ("\n" item text while simulating)
    int picture;                   // the cell of tool bar 256's image strip; -1: no button
    CommandTarget target;
};

// Every row, in menu order; ids are unique.
std::span<const FrameCommandRow> FrameCommandCatalogue();
// The row whose id range holds `id`; null for none.
const FrameCommandRow* FindFrameCommand(unsigned id);

// The item text of command `id` in menu 128: its text, then "\t" and its shown key.
std::string MenuItemText(unsigned id, bool japanese);

// Fills `menu` (menu 128) in the language; the recent-file slot lists `recent` ("&1 path"
// with ids 57616 on), or shows "Recent File" when the list is empty.
void BuildMainMenu(ui::MenuModel& menu, bool japanese, const std::vector<std::string>& recent = {});

struct Accelerator {
    ui::KeyStroke key;
    unsigned command;
};
// Accelerator table 128: every bound key of the catalogue, the character keys first by
// character, then the other keys by name.
const std::vector<Accelerator>& MainAccelerators();

// A slot of tool bar 256: a command and its picture, or a gap (id 0).
struct ToolBarSlot {
    unsigned id;
    int picture;
};
// Tool bar 256: New, Open, Save, gap, Print, Preview, gap, Cut, Copy, Paste, Undo, gap,
// Start and Stop simulation, gap, Build.
const std::vector<ToolBarSlot>& MainToolBar();

// The status prompt (before "\n") and tool tip (after it) of a frame command; "" for none.
std::string CommandPrompt(unsigned id, bool japanese);
std::string CommandToolTip(unsigned id, bool japanese);
// The simulation item's text (32823) while a simulation runs or not.
std::string SimulationItemText(bool running, bool japanese);

} // namespace q3v::panel::app
