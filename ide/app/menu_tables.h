// The user's layout of the ten top menus: ten tables of 64 entries (0 free, separators, the
// two submenu places, command ids), their store in section "CustomMenu" and the built-in
// layout the environment takes when the user has none.
#pragma once

#include "ide/macro/default_menus.h"
#include "ide/util/command_ids.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CRegistry;

namespace q3v::ide::app {

inline constexpr char kCustomMenuSection[] = "CustomMenu";
// The names the tables are stored under, in table order.
extern const char* const kMenuTableNames[macro::kMenuTableCount];

// Ids with rules of their own.
inline constexpr uint32_t kRetiredDefinitionJump = 32920; // never shown, never in table 2
inline constexpr uint32_t kStoredWorkspaceHistory = 32961;
inline constexpr int kDisplayTable = 4;
inline constexpr int kWindowTable = 8;
inline constexpr int kBuildTable = 6;

class MenuTables {
public:
    MenuTables() { ClearMenuTables(); }

    void ClearMenuTables();
    void AddMenuEntry(uint32_t command, int table);
    void InsertMenuEntry(uint32_t anchor, uint32_t command, int table, bool before);
    // 0 for a bad table or entry index.
    uint32_t GetMenuEntry(int table, int index) const;
    void LoadDefaultMenus();
    // The stored tables; `newer_program` adds the batch-build commands to a customised Build
    // menu. An empty File table takes the built-in layout on top of what was loaded.
    void LoadCustomMenus(const CRegistry& reg, bool newer_program);
    void SaveCustomMenus(CRegistry& reg) const;
    // The table of a top-menu title, -1 for any other text.
    static int MenuIndexFromTitle(const std::string& title);

    const macro::MenuLayout& Table(int table) const { return tables_[static_cast<size_t>(table)]; }

private:
    // Steps every addition shares; false when the command does not go into `table`.
    bool Admits(uint32_t command, int table);
    std::array<macro::MenuLayout, macro::kMenuTableCount> tables_{};
    std::vector<uint32_t> pending_moves_; // (table, command) pairs
    bool loading_ = false;
};

} // namespace q3v::ide::app
