// CCommandCatalog: the fixed list of customisable commands, menu by menu, with their names
// and tool-bar pictures. One catalogue serves the whole program; it is built by the first
// CCommandCatalog constructed and freed by FreeCommandCatalog at exit. Any code may
// construct one on the stack to ask it. Indexes are signed; out of range means "not found".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace q3v::ide::macro {

struct COMMANDENTRY {
    uint32_t CommandId = 0;
    uint32_t BitmapId = 0; // 0 no picture; 1 a tool-bar box without a picture of its own
    std::string Name;      // the menu text with its first "&" removed
};

// The layout markers and fixed ranges the user's menus may hold besides catalogue commands.
inline constexpr uint32_t kSeparatorId = 0xFFFFFFFFu;
inline constexpr uint32_t kMacroSubmenuId = 0xEEEEEEEEu;
inline constexpr uint32_t kToolSubmenuId = 0xEEEEEEEFu;

class CCommandCatalog {
public:
    CCommandCatalog();
    ~CCommandCatalog();

    int GetMenuCount() const;
    int GetCommandCountOfMenu(int menu) const;
    int GetTotalCommandCount() const;
    int GetFileCommandCount() const;
    // 0 when out of range.
    uint32_t GetCommandId(int menu, int index) const;
    // The menu text read from the string table again, with or without its first "&".
    std::optional<std::string> GetCommandText(int menu, int index, bool keep_marker) const;
    // Stores the menu text of `command` (first "&" removed unless kept) as the entry's name.
    static void GetCommandName(uint32_t command, COMMANDENTRY& entry, bool keep_marker);
    // The first entry of `command` in catalogue order.
    bool FindCommand(uint32_t command, std::string& name, uint32_t& bitmap) const;
    bool GetButtonBitmap(uint32_t command, uint32_t& bitmap) const;
    // The first command whose name is byte-for-byte `name`; 0 when none.
    uint32_t FindCommandByName(const std::string& name) const;
    // -1 when no menu has that catalogue name.
    int FindMenuIndex(const std::string& menu_name) const;
    bool IsToolMenu(int menu) const;
    // The n-th (from 0) of the menu's entries that have a picture.
    bool GetNthPictureCommand(int menu, int n, std::string& name, uint32_t& bitmap) const;
    // Whether a stored menu entry still names something: separators, the two submenu
    // markers, registered macros, external tools and catalogue commands.
    bool IsKnownCommand(uint32_t command) const;

    const std::string& GetMenuName(int menu) const;

private:
    static void Build();
};

// Frees every entry; called once by the application's exit.
void FreeCommandCatalog();

// The text after the last "\n" of a string (the whole string without one).
std::string MenuTextOf(std::string_view string);
// `text` with its first "&" removed.
std::string WithoutMarker(std::string text);

} // namespace q3v::ide::macro
