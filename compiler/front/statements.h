// Statement nodes and the state of the function being defined: the makers of parser.h check
// what can be checked at the statement (labels of a switch, break and continue, conditions,
// return values) and keep the counters that the function's end reads.
#pragma once

#include <cstdint>

namespace q3v::front {

inline constexpr std::uint32_t kMaxSwitchLabels = 257; // case and default labels of one switch

// ---- The function being defined (fndef is the parser's) ----
extern std::uint32_t funcTypeIsVoid; // its return type is void
extern std::uint32_t retCount;       // returns with a value so far
extern std::uint32_t leaffuncf;      // static model: no call of an ordinary function yet

// A statement node of that kind at a parser position (nullptr: the lexer's) with its operands.
std::uint32_t make_statement(std::uint32_t kind, const void* pos, std::uint32_t a = 0,
                             std::uint32_t b = 0, std::uint32_t c = 0, std::uint32_t d = 0);

// Back to the state outside any function (a new function or a new pass).
void statements_reset();

} // namespace q3v::front
