// Include files: the search over the source's folder and the include folders (-i, then
// INCQ3V0).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::asm_ {

struct IncludeFound {
    std::string path; // the name opened
    std::string text; // its contents
};

// A name beginning with "/" is opened as given; otherwise the source's folder, then every
// include folder in order. Each candidate is tried as written, then case-insensitively.
// nullopt when none opens; `last_tried` names the last candidate.
std::optional<IncludeFound> open_include(std::string_view name, std::string_view source_path,
                                         const std::vector<std::string>& include_dirs,
                                         std::string* last_tried);

} // namespace q3v::asm_
