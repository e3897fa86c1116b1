// "#if" expressions after their tokens have been read and their macros expanded: the postfix
// form built with an operator stack, and its value with the usual arithmetic conversions of
// C (an unsigned operand makes the operation unsigned long; "?:" as in C). The front end and
// the preprocess list both use it, so the list shows the branch the compiler took.
#pragma once

#include "compiler/ppcommon/escapes.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace q3v::pp {

struct IfItem {
    std::int32_t code;
    std::string text;
};

// Reports 501 (a malformed expression, a division by zero) at the caller's position.
using IfReport = std::function<void(int number)>;

class IfPostfix {
  public:
    // operator_limit: the most operators stacked at once (0: no limit).
    IfPostfix(IfReport report, std::size_t operator_limit);
    // An operand of the caller's own (a "defined" answer, a name, a number).
    void operand(std::int32_t code, std::string text);
    // Any other token of the expression: "(", ")", an operator, or an operand.
    void token(std::int32_t code, const std::string& text);
    void fail();
    bool failed() const { return failed_; }
    // The postfix list; empty after a failure.
    std::vector<IfItem> finish();

  private:
    struct Op {
        std::int32_t code;
        int prio;
    };
    void push_op(Op op);
    IfReport report_;
    std::size_t limit_;
    std::vector<IfItem> list_;
    std::vector<Op> ops_;
    bool after_operand_ = false;
    bool failed_ = false;
};

// The value of a postfix list. value_limit: the deepest value stack (0: no limit).
std::int32_t if_value(const std::vector<IfItem>& list, bool char_unsigned, const IfReport& report,
                      EscapeReport escapes, std::size_t value_limit);

// The value of a character constant's text: each character shifted in by 8 bits; one
// character of 80H and above is negative unless plain char is unsigned.
std::int32_t ctov(const std::string& text, bool char_unsigned, const IfReport& report,
                  EscapeReport escapes);

} // namespace q3v::pp
