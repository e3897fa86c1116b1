// Structured statements (IF, SWITCH, WHILE, FOR, REPEAT and the jumps) and assignment lines:
// their syntax, conditions, generated labels and the control stack.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "asm/utilities/preprocessor/operands.h"

namespace q3v::stq3v0 {

struct Frame {
    uint16_t code = 0;
    uint16_t top = 0, false_ = 0, exit = 0, fall = 0;
    bool first_case = false;
    bool has_step = false;
    Assignment step; // FOR
    Operand sw;      // SWITCH: the operand (or its via register) each CASE compares
};

inline constexpr size_t kMaxNesting = 31;
inline constexpr size_t kMaxConditions = 17;

class Statements {
  public:
    Env env;
    uint16_t labels = 0; // the last label number used
    std::vector<Frame> stack;

    // Translates a statement line (its first token a statement keyword) or an assignment line
    // into `out`; the entry that carries the source is marked. No output on failure.
    Err translate(const std::vector<Token>& tokens, OutList& out);
    // The messages for the entries still open at the end of the file, innermost last.
    std::vector<int> open_messages() const;
};

} // namespace q3v::stq3v0
