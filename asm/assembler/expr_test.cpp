/*
 * Feeds each expression through the real parser as the operand of a DW statement and evaluates it
 * inside the statement callback, while its nodes still exist. The fixture supplies a two-segment
 * environment and a small symbol table, keeps the last result and the codes of its operator tree,
 * and the tests compare these with expected values or look for message numbers in the collected
 * diagnostics. Parsing already folds constants, so a message may come from building the tree as
 * well as from evaluating it.
 */
#include "asm/assembler/parse_test_support.h"

#include <gtest/gtest.h>

namespace q3v::asm_ {
namespace {

// Segment 1: relocatable code segment; segment 2: absolute at 8000H.
class TwoSegments : public ExprEnv {
  public:
    // Filled in by the fixture after the symbol table exists; it is the relocation symbol that "$"
    // yields in segment 1.
    Symbol* seg1 = nullptr;
    uint16_t current_segment() const override { return 1; }
    uint16_t location() const override { return 0x20; }
    // Any other segment number gets the default view, with exists false.
    SegmentView segment(uint16_t n) const override {
        SegmentView v;
        if (n == 1) v.exists = true, v.name = seg1;
        if (n == 2) v.exists = true, v.absolute = true, v.start = 0x8000;
        return v;
    }
};

struct ExprFixture : ::testing::Test {
    test::Core c;
    TwoSegments env;
    // Its location and operator_tree point at nodes released with the statement, so once eval()
    // has returned they are good only for null tests.
    EvalResult last;
    uint16_t tree_code = 0, tree_left_code = 0; // read while the statement's nodes live
    void SetUp() override {
        c.exprs.set_env(&env);
        env.seg1 = def("?CSEG", kSegmentName, 0, 1);
        // Both labels lie in relocatable segment 1, so their distance, 30H - 10H = 20H, is known
        // although their addresses are not.
        def("L1", kLabel, 0x10, 1);
        def("L2", kLabel, 0x30, 1);
        // Offsets within segment 2, which starts at 8000H: this one stands for address 8004H.
        def("ABS1", kLabel, 4, 2);
        def("ABS2", kLabel, 0x14, 2);
        def("N5", kNumber, 5, kSegNone);
        def("S7", kSetSymbol, 7, kSegNone);
        Symbol* e = c.symbols.find_or_enter("EXT").first;
        e->attribute |= kAttrExternal;
    }
    // Enters the name or takes the existing entry, then overwrites its kind, value and segment.
    Symbol* def(const char* name, uint8_t kind, uint16_t value, uint16_t seg) {
        Symbol* s = c.symbols.find_or_enter(name).first;
        c.symbols.set_kind(*s, kind);
        s->value = value;
        s->segment = seg;
        return s;
    }
    // Only the first operand is evaluated. The callback holds opt by reference, so it serves just
    // the parse made by this call; each call installs its own.
    EvalResult eval(const std::string& expr, EvalOptions opt = {}) {
        c.sink.on_statement = [&](Statement& st) {
            last = st.items.empty() ? EvalResult{} : c.exprs.evaluate(st.items[0].expr, opt);
            tree_code = last.operator_tree ? last.operator_tree->code : 0;
            tree_left_code =
                last.operator_tree && last.operator_tree->left ? last.operator_tree->left->code : 0;
        };
        // Clears the previous result, so a parse that delivers no statement reads as a failure.
        last = EvalResult{};
        c.parse("DW " + expr + "\n");
        return last;
    }
    // Expectations here don't stop the test: the value is returned even when the evaluation
    // failed.
    uint32_t value(const std::string& expr) {
        EvalResult r = eval(expr);
        EXPECT_TRUE(r.ok) << expr;
        EXPECT_EQ(r.cls, ResultClass::Absolute) << expr;
        return r.value;
    }
};

// Rows pin down grouping as well as arithmetic: "8 SHR 1 + 1" is (8 SHR 1) + 1 = 5, and "6 OR 1
// XOR 3" is 7 XOR 3 = 4. True is 0FFH, and comparison is unsigned, so -1 (0FFFFH) is greater than
// 0.
TEST_F(ExprFixture, PrecedenceAndFolding) {
    struct Case {
        const char* expr;
        uint32_t value;
    } cases[] = {
        {"3 + 4 * 2", 11},        {"(3 + 4) * 2", 14},  {"1 OR 2 AND 0", 1},  {"6 OR 1 XOR 3", 4},
        {"8 SHR 1 + 1", 5},       {"1 + 2 EQ 3", 0xFF}, {"5 EQ 5", 0xFF},     {"5 GT 6", 0},
        {"-1 GT 0", 0xFF},        {"1 SHL 16", 0},      {"HIGH 1234H", 0x12}, {"LOW 1234H", 0x34},
        {"HIGH 1234H + 1", 0x13}, {"'AB'", 0x4142},     {"'A'", 0x41},        {"MASK(0, 3)", 9},
        {"NOT 0", 0xFFFF},        {"7 MOD 4", 3},       {"5 <> 4", 0xFF},     {"2 <= 2", 0xFF},
        {"N5 * 2", 10},           {"ONE + 1", 2},       {"- - 3", 3},         {"10 / 3", 3},
    };
    for (const Case& k : cases)
        EXPECT_EQ(value(k.expr), k.value) << k.expr;
    // Wrapping and shifting out all bits, as in "1 SHL 16", must be silent.
    EXPECT_EQ(c.messages(), "");
}

TEST_F(ExprFixture, FoldingErrors) {
    // The error is reported, yet folding still gives a usable constant 0; value() also checks that
    // the result is ok and absolute.
    EXPECT_EQ(value("7 / 0"), 0u);
    EXPECT_NE(c.messages().find("E2307: Division by zero"), std::string::npos);
    EXPECT_EQ(value("'ABC'"), 0u);
    EXPECT_NE(c.messages().find("E2305"), std::string::npos);
    eval("MASK(17)");
    EXPECT_NE(c.messages().find("E2306: Illegal number"), std::string::npos);
}

TEST_F(ExprFixture, TooComplexExpression) {
    std::string e = "L1";
    // 17 symbol references and 16 additions need 33 nodes, one more than kMaxNodes; symbols are
    // used because constants would fold.
    for (int i = 0; i < 16; ++i)
        e += " + L1";
    eval(e);
    std::string m = c.messages();
    EXPECT_NE(m.find("E2301: Too complex expression"), std::string::npos) << m;
    EXPECT_EQ(m.find("E2301"), m.rfind("E2301")); // once
    EXPECT_FALSE(last.ok);
}

TEST_F(ExprFixture, RelocatableAndAbsoluteResults) {
    EvalResult r = eval("L1 + 3");
    EXPECT_EQ(r.cls, ResultClass::Relocatable);
    EXPECT_EQ(r.symbol, c.symbols.find("L1"));
    // For a relocatable result the value is only the addend; the 10H offset of the label stays
    // with the symbol.
    EXPECT_EQ(r.value, 3u);
    EXPECT_EQ(r.type, kTypeRelocatable);

    EXPECT_EQ(value("L2 - L1"), 0x20u);              // same relocatable segment: absolute
    EXPECT_FALSE(eval("L1 + L2").ok);                // two relocatables
    EXPECT_FALSE(eval("L1 * 2").ok);                 // arithmetic on a relocatable
    // 8004H * 2 = 10008H, cut to 16 bits: 8.
    EXPECT_EQ(value("ABS1 * 2"), 0x10008u & 0xFFFF); // absolute segment: full address
    EXPECT_EQ(value("ABS1"), 0x8004u);

    r = eval("EXT + 1");
    EXPECT_EQ(r.cls, ResultClass::Relocatable);
    EXPECT_EQ(r.type, kTypeExternal);
    r = eval("HIGH EXT");
    EXPECT_EQ(r.cls, ResultClass::Operator);
    EXPECT_EQ(tree_code, tok::kHigh);
    // The "+" node is there even though the source wrote no addend.
    EXPECT_EQ(tree_left_code, tok::kPlus);

    r = eval("$");
    EXPECT_EQ(r.cls, ResultClass::Relocatable);
    EXPECT_EQ(r.symbol, env.seg1);
    EXPECT_EQ(r.value, 0x20u);
    EXPECT_FALSE(eval("L1 GT EXT").ok);
}

// A number added to or taken from an operator result is the outer addend; anything else
// over an operator result fails.
TEST_F(ExprFixture, OperatorResultWithOuterAddend) {
    // The outer addend is kept apart from the one under the operator: "(LOW (EXT + 2) + 3) + N5"
    // gives 3 + 5 = 8, with the 2 left inside the tree. It is 32 bits wide, so subtracting 1 gives
    // 0FFFFFFFFH.
    struct Case {
        const char* expr;
        bool ok;
        uint16_t op;
        uint32_t outer;
    } cases[] = {
        {"BANKNUM EXT + 0100H", true, tok::kBanknum, 0x100},
        {"0100H + BANKNUM EXT", true, tok::kBanknum, 0x100},
        {"HIGH EXT - 1", true, tok::kHigh, 0xFFFFFFFFu},
        {"(LOW (EXT + 2) + 3) + N5", true, tok::kLow, 8},
        {"HIGH EXT + 1 - 1", true, tok::kHigh, 0},
        {"1 - HIGH EXT", false, 0, 0},
        {"HIGH EXT + L1", false, 0, 0},
        {"HIGH EXT + LOW EXT", false, 0, 0},
        {"HIGH EXT * 2", false, 0, 0},
        {"HIGH (HIGH EXT + 1)", false, 0, 0},
    };
    for (const Case& k : cases) {
        EvalResult r = eval(k.expr);
        EXPECT_EQ(r.ok, k.ok) << k.expr;
        if (!k.ok || !r.ok) continue;
        EXPECT_EQ(r.cls, ResultClass::Operator) << k.expr;
        EXPECT_EQ(tree_code, k.op) << k.expr;
        EXPECT_EQ(r.value, k.outer) << k.expr;
    }
}

TEST_F(ExprFixture, EvaluationContexts) {
    EvalOptions absreq{EvalContext::AbsoluteRequired, true, false};
    EXPECT_FALSE(eval("$", absreq).ok);
    EXPECT_FALSE(eval("ABS1", absreq).ok); // SET of a label fails even in an absolute segment
    EXPECT_FALSE(eval("HIGH EXT", absreq).ok);
    EXPECT_TRUE(eval("S7 + N5", absreq).ok);
    EXPECT_EQ(last.value, 12u);

    EvalOptions def{EvalContext::Definition, true, false};
    EvalResult r = eval("ABS1", def); // tied to its location
    EXPECT_EQ(r.cls, ResultClass::Relocatable);
    EXPECT_EQ(r.type, kTypeKnownAddress);
    // Addition binds tighter than EQ, so this compares 1 with a relocatable sum.
    EXPECT_FALSE(eval("1 EQ 1 + L1", def).ok);
    EXPECT_EQ(eval("$", def).cls, ResultClass::Relocatable);

    // Differences of positions follow the decision record in both passes.
    c.decisions.reset();
    EvalOptions res{EvalContext::Reservation, true, false};
    r = eval("L2 - L1", res);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.value, 0x20u);
    // One difference of positions leaves exactly one entry, which pass 2 reads back in the same
    // order.
    EXPECT_EQ(c.decisions.size(), 1u);
    EXPECT_FALSE(eval("$", res).ok);

    EvalOptions branch{EvalContext::BranchTarget, false, false};
    // A branch target must be a place: the absolute distance is refused here, while "$" is
    // accepted and keeps its location node.
    EXPECT_FALSE(eval("L2 - L1", branch).ok);
    EXPECT_EQ(eval("$", branch).location != nullptr, true);

    // Defined symbols only: a forward reference fails; as a plain operand it is accepted.
    EXPECT_FALSE(eval("LATER", absreq).ok);
    r = eval("LATER");
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.forward_reference);
}

TEST_F(ExprFixture, SymbolChecks) {
    // In pass 2 a symbol that is still undefined is an error, where pass 1 takes it as a forward
    // reference.
    c.set_pass(2);
    c.symbols.begin_pass2();
    eval("NEVER");
    EXPECT_NE(c.messages().find("E2407: Undefined symbol reference 'NEVER'"), std::string::npos)
        << c.messages();
    c.set_pass(1);
    def("M", kMacroName, 0, kSegNone);
    eval("M + 1");
    EXPECT_NE(c.messages().find("E2304: Illegal symbol in expression 'M'"), std::string::npos);
}

} // namespace
} // namespace q3v::asm_
