// The checks of the comma lists the option pages and the list editor confirm: include
// folders and symbol definitions. A refusal names its message and the text put before the
// message's own text ("<prefix>\n\n<message>"; no prefix: the message alone).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace q3v::plugin {

struct ListRefusal {
    int message_id = 0;
    std::optional<std::string> prefix;
    bool operator==(const ListRefusal&) const = default;
};

// The message ids of the checks (the plug-ins share the numbers).
struct ListMessages {
    int missing = 601;     // a folder that does not exist
    int duplicate = 813;   // the same folder twice
    int too_long = 814;    // a folder over the length limit
    int too_many = 815;    // more folders than the limit
    int symbol_twice = 816;
    int name_too_long = 817;
    int too_many_symbols = 818;
    int symbol_blank = 819;
};

// Which of a list editor's buttons are usable.
struct ListButtons {
    bool add = true;
    bool remove = false;
    bool up = false;
    bool down = false;
    bool subfolders = false;
    bool operator==(const ListButtons&) const = default;
};

struct ListLimits {
    int folders = 64;
    int folder_length = 259;
    int symbols = 30;
    int symbol_length = 31;
};

// Include folders: when `must_exist`, each folder (taken against `base` when relative) must
// be an existing folder; then the count and length limits; then no folder twice (the same
// folder by SameFolder: a final separator, a symbolic link; case counts).
std::optional<ListRefusal> CheckFolderList(std::string_view text, std::string_view base,
                                           bool must_exist, const ListLimits& limits = {},
                                           const ListMessages& messages = {});
// Symbol definitions "NAME" or "NAME=VALUE": the count and name-length limits over the
// names, then per entry: no blank, no name (exact case) given twice.
std::optional<ListRefusal> CheckSymbolList(std::string_view text, const ListLimits& limits = {},
                                           const ListMessages& messages = {});

} // namespace q3v::plugin
