// Names of the back end's numbers: registers and work areas, memory forms, run-time
// routines, function-information kinds. Each table is data in names.cpp; lookups by name
// are exact (register and work-area names in upper case, as the text form writes them).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace q3v::cg {

// Register numbers of the back end (pairs, bytes, longs, the carry flag, the stack pointer).
enum Reg : std::uint32_t {
    AX = 0,
    BC = 1,
    DE = 2,
    HL = 3,
    SP = 4,
    BCDE = 10,
    AXBC = 11,
    CY = 15,
    X = 16,
    A = 17,
    C = 18,
    B = 19,
    E = 20,
    D = 21,
    L = 22,
    H = 23,
    RTARG0 = 130,
    RTW0 = 138,
    RTW1 = 139,
    RTW2 = 140,
    RTW3 = 141,
    RTL0 = 142,
    RTL1 = 143,
};

// Name of a register or work-area number (AX, E, BCDE, _@KREG12, _@RTARG4, ...); empty when
// the number has none.
std::string_view reg_name(std::uint32_t number);
std::optional<std::uint32_t> reg_number(std::string_view name);
// Work-area codes only (32-150).
bool is_area_code(std::uint32_t number);

// Memory-form codes of the byte moves through a pointer register: "[de]", "[hl+n]", and for
// the codes that print alike a second spelling with the code ("[hl]#28").
std::string_view mem_name(std::uint32_t code);
std::optional<std::uint32_t> mem_code(std::string_view name);
// The assembler spelling of a memory form ("[hl]" for 5, 28 and 32).
std::string_view mem_asm(std::uint32_t code);

// Run-time routine name by number; empty for a number without one.
std::string_view rt_name(std::uint32_t number);
// Whether another number carries the same name (the text form then adds "#number").
bool rt_name_shared(std::uint32_t number);
// The number of a routine name; "name#number" selects one of a shared name.
std::optional<std::uint32_t> rt_number(std::string_view name);
inline constexpr std::uint32_t kRtCount = 282;
std::uint8_t rt_flags(std::uint32_t number);

// Kinds of function-information records.
std::string_view info_kind_name(std::uint8_t kind);
std::optional<std::uint8_t> info_kind(std::string_view name);

} // namespace q3v::cg
