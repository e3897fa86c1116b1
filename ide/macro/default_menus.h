// The built-in layouts of the ten menus of the menu bar, as the menu page offers them and as
// the application takes them when the user has none of its own.
#pragma once

#include "ide/macro/command_catalog.h"
#include "ide/util/command_ids.h" // kIdFirstRecentFile: the recent-file list's place in a layout

#include <array>
#include <cstdint>
#include <span>

namespace q3v::ide::macro {

inline constexpr int kMenuTableCount = 10;
inline constexpr int kMenuTableSize = 64;

using MenuLayout = std::array<uint32_t, kMenuTableSize>;

// The used entries of menu `menu`'s built-in layout; empty for a bad index.
std::span<const uint32_t> DefaultMenuEntries(int menu);
// The built-in layout of one menu written into `layout` (the rest of the slots 0).
void SetDefaultLayout(int menu, MenuLayout& layout);

} // namespace q3v::ide::macro
