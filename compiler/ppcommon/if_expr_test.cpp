#include "compiler/ppcommon/if_expr.h"

#include <gtest/gtest.h>

namespace q3v::pp {
namespace {

// An expression as token numbers and texts; the value the postfix form gives, and the
// messages raised on the way.
struct Tok {
    std::int32_t code;
    const char* text;
};

std::int32_t value(std::initializer_list<Tok> toks, std::vector<int>& msgs, bool uns = false) {
    IfReport report = [&](int n) { msgs.push_back(n); };
    IfPostfix post(report, 0);
    for (const Tok& t : toks)
        post.token(t.code, t.text);
    const std::vector<IfItem> list = post.finish();
    if (post.failed()) return 0;
    return if_value(
        list, uns, report, [](int, core::MsgArg) {}, 0);
}

TEST(IfExpr, ValuesAsInC) {
    constexpr std::int32_t I = 259, C = 261;
    const struct {
        const char* what;
        std::initializer_list<Tok> toks;
        std::int32_t value;
        std::vector<int> msgs;
        bool uns = false;
    } cases[] = {
        {"unary minus", {{310, "-"}, {I, "1"}}, -1, {}},
        {"precedence",
         {{I, "2"}, {310, "-"}, {I, "1"}, {308, "*"}, {I, "1"}, {310, "-"}, {I, "1"}},
         0,
         {}},
        {"division by zero gives 1 and 501", {{I, "7"}, {313, "/"}, {I, "0"}}, 1, {501}},
        {"?: is right-associative",
         {{I, "0"},
          {327, "?"},
          {I, "2"},
          {328, ":"},
          {I, "1"},
          {327, "?"},
          {I, "4"},
          {328, ":"},
          {I, "5"}},
         4,
         {}},
        {"?: takes the lowest precedence",
         {{I, "1"}, {327, "?"}, {I, "2"}, {328, ":"}, {I, "3"}, {309, "+"}, {I, "4"}},
         2,
         {}},
        {"unsigned comparison", {{310, "-"}, {I, "1"}, {317, "<"}, {I, "0u"}}, 0, {}},
        {"a character of 80H and above is negative", {{C, "\\x80"}}, -128, {}},
        {"unless plain char is unsigned", {{C, "\\x80"}}, 128, {}, true},
        {"two characters", {{C, "ab"}}, 0x6162, {}},
        {"a missing operand", {{I, "1"}, {309, "+"}}, 0, {501}},
        {"an unclosed parenthesis", {{300, "("}, {I, "1"}}, 0, {501}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> msgs;
        EXPECT_EQ(value(c.toks, msgs, c.uns), c.value);
        EXPECT_EQ(msgs, c.msgs);
    }
}

} // namespace
} // namespace q3v::pp
