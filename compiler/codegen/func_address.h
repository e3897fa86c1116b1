// What the address of a function carries besides its value: the call-kind byte stored after
// it, and the table address of an extension-table function.
#pragma once

#include <cstdint>

namespace q3v::cg {

// 1 for a banked function called through the bank switch, plus 2 for an extension-table
// function; 0 under the old bank scheme.
std::uint32_t check_func_if(std::uint32_t sym);
// The extension-table address of a function reached through the table, else 0.
std::uint32_t isflashadr(std::uint32_t sym);
// The high word of the function's banked address into a pair (claimed already): the bank
// number with the call kind in its high byte, or the call kind alone for a function reached
// through the flash table.
void bank_word(std::uint32_t pair, std::uint32_t sym);

} // namespace q3v::cg
