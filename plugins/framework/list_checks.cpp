/*
 * Checks comma lists of folders and of symbol definitions and gives the first rule a list breaks,
 * with the text to show, or nullopt. Both checks accept an empty list, test the limits through
 * LimitCommaList and only then compare the entries with each other, so a list that breaks several
 * rules gets a single refusal.
 */
#include "plugins/framework/list_checks.h"

#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/string_list.h"

namespace q3v::plugin {

namespace {

// With no = in the entry, find gives npos and the whole entry is the name: A=1 and A both give A.
std::string NameOf(const std::string& entry) {
    return entry.substr(0, entry.find('='));
}

} // namespace

std::optional<ListRefusal> CheckFolderList(std::string_view text, std::string_view base,
                                           bool must_exist, const ListLimits& limits,
                                           const ListMessages& messages) {
    if (text.empty())
        return std::nullopt;
    const StringList folders = SplitString(text, ',');
    if (must_exist)
        for (const std::string& f : folders)
            if (GetPathKind(MakeAbsolutePath(base, f)) != 2)
                return ListRefusal{messages.missing, f};
    // LimitCommaList gets a string of its own because text is only a view; what that string holds
    // after the call is the prefix for a folder that is too long.
    std::string limited(text);
    switch (LimitCommaList(limited, limits.folders, limits.folder_length)) {
    case 1: return ListRefusal{messages.too_many, std::nullopt};
    case 2: return ListRefusal{messages.too_long, limited};
    default: break;
    }
    for (size_t i = 0; i < folders.size(); ++i)
        for (size_t j = i + 1; j < folders.size(); ++j)
            if (SameFolder(folders[i], folders[j], base))
                return ListRefusal{messages.duplicate, folders[i]};
    return std::nullopt;
}

std::optional<ListRefusal> CheckSymbolList(std::string_view text, const ListLimits& limits,
                                           const ListMessages& messages) {
    if (text.empty())
        return std::nullopt;
    const StringList entries = SplitString(text, ',');
    StringList names;
    for (const std::string& e : entries)
        names.push_back(NameOf(e));
    std::string joined = JoinStringList(names, ",");
    switch (LimitCommaList(joined, limits.symbols, limits.symbol_length)) {
    case 1: return ListRefusal{messages.too_many_symbols, std::nullopt};
    case 2: return ListRefusal{messages.name_too_long, joined};
    default: break;
    }
    // A,A,B C is refused for the double A, since entry 0 is compared with the others before entry
    // 2 is searched for a blank.
    for (size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].find(' ') != std::string::npos)
            return ListRefusal{messages.symbol_blank, entries[i]};
        for (size_t j = 0; j < entries.size(); ++j)
            if (j != i && names[j] == names[i])
                return ListRefusal{messages.symbol_twice, names[i]};
    }
    return std::nullopt;
}

} // namespace q3v::plugin
