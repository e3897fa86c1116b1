// The setup menu's command list: the file "cmdlist" beside the program, records of three
// items (caption, command, file). Items are separated by commas or line ends; an item in
// double quotes may hold commas and line ends, and its quotes are not part of it. Only the
// first four records are read; records missing at the end count as empty.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::setupmenu {

inline constexpr int kCheckBoxes = 4;
inline constexpr int kTableSize = 6;

// Three parallel tables, as the menu keeps them; entries 0 to 3 are used.
struct CommandList {
    std::array<std::string, kTableSize> captions{};
    std::array<std::string, kTableSize> commands{};
    std::array<std::string, kTableSize> files{};
};

// The records of the list's text (UTF-8; a text that is not UTF-8 is read as CP932).
CommandList ParseCommandList(std::string_view text);

// "cmdlist" in `folder`; nullopt when it is missing or cannot be read.
std::optional<CommandList> LoadCommandList(const std::string& folder);

// The argument vector of record `i`: its command split into words, the program word found
// in the program folder (a trailing ".exe" dropped when only the name without it is
// there), then, for a non-empty file, the file's full path in the program folder as one
// more argument.
std::vector<std::string> CommandArguments(const CommandList& list, int i,
                                          const std::string& folder);

} // namespace q3v::setupmenu
