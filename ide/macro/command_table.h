// The environment's commands, one row each (command_table.cpp): the menu, the tool-bar
// picture, the menu texts and status-bar prompts in both languages, the built-in key and the
// class that handles the command.
// The customisation catalogue, the command strings, the shortcut defaults and the frame's
// first menu are built from these rows.
#pragma once

#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

namespace q3v::ide::macro {

inline constexpr int kCatalogueMenuCount = 10;
inline constexpr int kCatalogueCommandCount = 176;

struct MenuTitle {
    std::string_view name;    // the catalogue's own menu name, with its "&" marker
    std::string_view english; // for readers of the table only
};

// A built-in one-stroke key: the modifier bits (kKeyCtrl, kKeyShift of shortcut_table.h) and
// the virtual-key code; `rank` is its place (from 1) in the built-in key table, whose order
// the stores and lists keep. key 0: the command has no built-in key.
struct DefaultKey {
    uint8_t flags = 0;
    uint32_t key = 0;
    int rank = 0;
};

// The class whose command table (or command switch) holds a command's handler and enable
// rule, in the order the router offers a command: the active view, the child frame, the main
// frame and the parts it asks, the application and the parts it asks.
enum class CommandTarget : uint8_t {
    none,             // no handler: the command stays greyed
    view,             // CQuilloView, the editor view
    child_frame,      // CChildFrame
    mdi_child,        // the window layer's MDI child (Split)
    main_frame,       // CMainFrame's own table
    frame_macro,      // FrameMacroCommands: key recording and macros
    frame_commands,   // FrameCommands: bars, windows and panes
    mdi_frame,        // the window layer's MDI frame (Cascade, Tile)
    application,      // COrvexApp's own table
    app_commands,     // AppCommands: files and documents
    project_commands, // ProjectCommands: workspace and project
    build_commands,   // BuildCommands
    workspace,        // AppWorkspace
    editor_windows,   // CEditorWindowServices
    editor_settings,  // CEditorSettingsWindows
    customisation,    // CustomisationWindows
    source_tools,     // COrvexSourceTools (a command switch)
    tag_jump,         // CTagJumpCommands (a command switch)
    tools,            // COrvexToolCommands (a command switch)
    source_control,   // COrvexSourceControl (a command switch)
};

struct CommandRow {
    int menu;              // 0 (File) to 9 (Help)
    uint32_t command;      // the menu command id; its string has the same id
    uint32_t bitmap;       // 0 no picture, 1 a tool-bar box without a picture of its own
    std::string_view text;    // the Japanese menu text as the string table holds it
    std::string_view english; // the English one, at id + 10000
    DefaultKey key;
    CommandTarget target;
    std::string_view prompt;         // the status-bar prompt
    std::string_view prompt_english;
};

extern const MenuTitle kCatalogueMenus[kCatalogueMenuCount];
// In catalogue order: menu by menu, each menu's commands in menu order.
extern const CommandRow kCatalogueCommands[kCatalogueCommandCount];

// The row of `command`; nullptr for an id that is no catalogue command.
const CommandRow* FindCommandRow(uint32_t command);
// The command's menu text and, after a tab, its built-in key's text when it has one (Ctrl+N
// for New); empty for an id that is no catalogue command.
std::string MenuItemText(uint32_t command);

// The tool tip of a menu text: without its mnemonic ("(&X)" or "&") and its "...".
std::string TipOfMenuText(std::string_view menu_text);

// Adds the command strings ("prompt\ntip\nmenu text") to the environment's string table
// (once is enough).
void RegisterCommandStrings();

} // namespace q3v::ide::macro
