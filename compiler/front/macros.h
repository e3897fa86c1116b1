// The macro table's in-memory side: what the index of "$13" holds for each macro, kept also
// as text so that a lookup or an expansion reads no records.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace q3v::front {

struct Macro {
    std::string name;
    std::string body;
    bool function_like = false;
    std::vector<std::string> params; // empty with function_like: the "()" form
    std::uint32_t hash = 0;
    std::uint32_t rec = 0; // record in "$13"
    std::uint32_t file = 0, line = 0;
};
extern std::vector<Macro> g_macros;

} // namespace q3v::front
