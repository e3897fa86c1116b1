/*
 * Lists the candidate paths in search order, then returns the first that resolves to a file that
 * can be read.
 */
#include "asm/assembler/include.h"

#include "platform/open_file.h"

namespace q3v::asm_ {

std::optional<IncludeFound> open_include(std::string_view name, std::string_view source_path,
                                         const std::vector<std::string>& include_dirs,
                                         std::string* last_tried) {
    std::vector<std::string> candidates;
    if (!name.empty() && name.front() == '/') {
        candidates.emplace_back(name);
    } else {
        size_t s = source_path.find_last_of('/');
        // The slash stays in the prefix: "src/main.asm" gives "src/". A source path without one
        // gives an empty prefix.
        std::string dir =
            s == std::string_view::npos ? "" : std::string(source_path.substr(0, s + 1));
        candidates.push_back(dir + std::string(name));
        // No separator is added, so each folder must already end in "/".
        for (const std::string& d : include_dirs)
            candidates.push_back(d + std::string(name));
    }
    for (const std::string& c : candidates) {
        if (last_tried) *last_tried = c;
        std::optional<std::string> real = platform::find_nocase(c);
        if (!real || !platform::is_file(*real)) continue;
        auto bytes = platform::read_file(*real);
        if (!bytes) continue;
        // The path keeps the candidate's spelling; `real` serves only to read the file.
        return IncludeFound{c, std::string(bytes->begin(), bytes->end())};
    }
    return std::nullopt;
}

} // namespace q3v::asm_
