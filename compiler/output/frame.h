// The pass frame's own rules: the settings read from the environment, the phase line, and
// the size of a type record.
#pragma once

#include "compiler/core/pass_records.h"

#include <cstdint>
#include <functional>

namespace q3v::lo {

struct OutInfo {
    bool instruction_info = true; // size and clock comments in the assembler source
    bool function_info = true;    // function information in the source and its header
};

// CCQ3V_OUTINFO: "A" clears the instruction information, "F" the function information,
// "N" both; any other first character (or none) changes nothing.
OutInfo outinfo_from(const char* value);
// CCQ3V_DIRECTASSF: 1 unless the first character is "A" (3) or "N" (0).
std::uint8_t directass_from(const char* value);

// Whether the phase line is printed: with an error list asked for, always; else only when
// no error was counted and -O, -A or -P is given. The verbose byte is checked by the caller.
bool phase_line_wanted(bool error_list, bool no_errors, bool any_output);

// typesize: the size in bytes of the type at a $11 position; position 0 gives 0.
struct TypeSizeContext {
    bool normal_model = true;
    bool banked = false; // the device has banks
    std::function<core::TypRec(std::uint32_t)> type_at;
};
std::uint32_t typesize(std::uint32_t pos, const TypeSizeContext& ctx);

} // namespace q3v::lo
