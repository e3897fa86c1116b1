// What the environment takes over from the stand-alone editor's settings (its shortcut keys
// and macro folder), and the command lists of the right-button menu and the ten user menus
// in section "RMenu".
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class CRegistry;

namespace q3v::ide::app {

inline constexpr char kEditorKeyName[] = "Quillo";
inline constexpr char kContextMenuSection[] = "RMenu";
inline constexpr uint32_t kContextMenuSeparator = 1;
inline constexpr int kUserMenuCount = 10;

// Copies the editor's entries into the environment's "ShortCutKey", without the commands of
// the tool plug-ins (35000 to 35599), which differ from project to project.
void ImportEditorShortcutKeys(const CRegistry& editor, CRegistry& env);
// A non-empty "MacroDir" of the editor replaces the environment's.
void ImportEditorMacroFolder(const CRegistry& editor, CRegistry& env);

struct ContextMenuLists {
    std::vector<uint32_t> right_button;
    std::array<std::vector<uint32_t>, kUserMenuCount> user; // user menus 1 to 10
};

// The 14 entries the right-button menu has until the user stores a list.
const std::vector<uint32_t>& BuiltInRightButtonList();
void LoadContextMenuLists(const CRegistry& reg, ContextMenuLists& lists);

} // namespace q3v::ide::app
