// Stable text of the records that the passes leave in "$11", "$12" and "$13" and of the
// reference lists, for the test harness of every pass. Records are named by kind and first
// appearance ("sym#3"), not by position, so a record allocated elsewhere does not change every
// line; positions can be added for debugging.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace q3v::core {

struct DumpOptions {
    bool positions = false;  // "sym#3@57"
    bool all_macros = false; // also the predefined macros
};

struct DumpInput {
    int vmsym = -1, vmnode = -1, vmmac = -1; // open slots; -1 leaves the part out
    std::uint32_t mactbl_pos = 0;            // macro index in "$13", 0: none
    std::uint32_t macro_count = 0;
    int last_predefined = -1;           // entries 0 to this one are predefined
    std::vector<std::uint32_t> symbols; // the symbol table, listed last (sorted by name)
    std::string macro_refs;             // ".$17" path, empty: none
    std::string symbol_refs;            // ".$18" path, empty: none
};

// The dump's forms of a text (quoted, with escapes) and of a number in hexadecimal, for the
// lines that the harness adds.
std::string dump_quoted(std::string_view s);
std::string dump_hex(std::uint32_t v);

// Writes the parts: the root and the top-level list with every record reachable from it,
// the section chains, the macros, the reference lists and the symbol table.
void dump_records(const DumpInput& in, const DumpOptions& opt, std::ostream& out);

} // namespace q3v::core
