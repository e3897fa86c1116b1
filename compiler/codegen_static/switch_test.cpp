// The static switch's choice between a compare chain and a table: the thresholds of count and
// spread for each type, -QC and -QL2, the largest value tested ahead of the table, values read
// signed or unsigned by the switch type.
#include "compiler/codegen/shared/statements.h"
#include "compiler/codegen_static/operand_test_env.h"
#include "compiler/codegen_static/switch.h"

#include <algorithm>
#include <numeric>

namespace q3v::cgs {
namespace {

using namespace q3v::core;
using testing::Lines;

// Checks the static switch at two levels: plan_switch is asked directly for its choice from bare
// case values, and switch_dispatch and cg_st run over small statement trees built in the test.
// Expectations sit in tables of rows, and each loop sets up its row's state before calling the
// code. These two bits are or-ed into a row's code_bits and reach the planner through options(),
// not as an argument.
constexpr std::uint32_t kQc = 0x08, kQl2 = 0x20;

// Gives count consecutive values starting at from, so run_of(65526, 10) ends exactly at 65535, the
// top of an unsigned word.
std::vector<std::uint32_t> run_of(std::uint32_t from, std::uint32_t count) {
    std::vector<std::uint32_t> v(count);
    std::iota(v.begin(), v.end(), from);
    return v;
}
// The extra value goes last whatever its size, so it also has the highest case index:
// with(run_of(1, 10), 250) puts 250 at index 10.
std::vector<std::uint32_t> with(std::vector<std::uint32_t> v, std::uint32_t extra) {
    v.push_back(extra);
    return v;
}
// Case values are held as 32-bit unsigned numbers, so -5 is stored as 0xFFFFFFFB and only the
// switch type tells the planner to read it as negative.
std::uint32_t neg(std::int32_t v) {
    return static_cast<std::uint32_t>(v);
}

class StaticSwitchPlan : public testing::StaticOperandTest {};

// Switches through the whole dispatch: a tree of the switch and its cases, the tracker set.
class StaticSwitchDispatch : public testing::StaticOperandTest {
  public:
    // The next statement's position is stored in the new record, so a list has to be built from
    // its last statement back to its first.
    std::uint32_t stmt(std::uint32_t kind, std::uint32_t a, std::uint32_t b, std::uint32_t next) {
        SnodeRec s;
        s.set_kind(kind);
        s.set_a(a);
        s.set_b(b);
        s.set_next(next);
        s.set_line(7);
        const std::uint32_t pos = snodeget();
        snode_store(pos, s);
        return pos;
    }
    // switch (v) { case 0: ... case 9: break; } on a variable of the type kind.
    SnodeRec ten_cases(std::uint32_t kind) {
        const std::uint32_t v = sym("v", typ(kind));
        std::uint32_t list = 0;
        // The test comes before the decrement, so the body sees 9 down to 0 and the unsigned
        // counter never wraps inside it. Each case is put ahead of the list so far, which leaves
        // case 0 at the head.
        for (std::uint32_t k = 10; k-- > 0;)
            list = stmt(kSnCase, int_const(static_cast<std::int32_t>(k)), stmt(kSnBreak, 0, 0, 0),
                        list);
        const std::uint32_t body = stmt(kSnCompound, 0, list, 0);
        return snode_load(stmt(kSnSwitch, enode(kOpIdent, 0, 0, v, typ(kind)), body, 0));
    }
    // The dispatch needs an open switch, so one is opened after the reset and closed once the
    // records have been captured. The 99 is the break label a value without a case goes to.
    Lines dispatch(const SnodeRec& n) {
        cg::statements_reset();
        EXPECT_TRUE(cg::open_switch());
        const Lines got = run([&] { switch_dispatch(n, 99); }).records;
        cg::close_switch();
        return got;
    }
    // Compares whole record texts, so a record with another operand or trailing field does not
    // count as found.
    static bool has(const Lines& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
};

// The table's entry is read through HL, else DE; with neither free the cases are compared.
TEST_F(StaticSwitchDispatch, EntryPairOrCompareChain) {
    // regs is the tracker state the row starts from. pair is read only for rows that expect a
    // table, so the 0 of the compare chain row is never used.
    struct Row {
        const char* name;
        const char* regs;
        bool table;
        std::uint32_t pair;
    };
    const std::vector<Row> rows = {
        {"every pair free: HL", "", true, kHL},
        {"HL reserved (__flashf): DE", "HL=reserved", true, kDE},
        {"DE a register variable: HL", "DE=regvar", true, kHL},
        {"HL reserved and DE a register variable: compare chain", "HL=reserved DE=regvar", false,
         0},
    };
    for (const Row& r : rows) {
        // The framework sets the fixture up once per test, not per row. Tearing down first and
        // then setting up again keeps the calls paired and stops one row's register state from
        // reaching the next.
        TearDown();
        SetUp();
        tracker(r.regs);
        const Lines got = dispatch(ten_cases(kTyUint));
        EXPECT_EQ(has(got, "br/1(AX)"), r.table) << r.name;
        if (!r.table) {
            // A chain must lack the table's range check as well as its jump. The later
            // expectations describe a table, so the row ends here.
            EXPECT_FALSE(has(got, "cmpw/1(AX, 9) 0x00000800")) << r.name;
            continue;
        }
        EXPECT_TRUE(has(got, "cmpw/1(AX, 9) 0x00000800")) << r.name;
        EXPECT_TRUE(has(got, r.pair == kHL ? "movw/30(HL, AX)" : "movw/30(DE, AX)")) << r.name;
        // The two ways of reaching the entry's second byte exclude each other: DE is stepped by an
        // incw, while HL stays put and uses an offset of 1.
        EXPECT_EQ(has(got, "incw/1(DE)"), r.pair == kDE) << r.name;
        EXPECT_EQ(has(got, "mov/8([hl+n], 1)"), r.pair == kHL) << r.name;
        // The dispatch must hand back its temporaries: AX or BC still marked busy would look taken
        // to the code generated after it.
        EXPECT_EQ(isreg(kAX), kStFree) << r.name;
        EXPECT_EQ(isreg(kBC), kStFree) << r.name;
    }
}

TEST_F(StaticSwitchPlan, ChainOrTableByTypeCountAndSpread) {
    using F = SwitchForm;
    // The 64-bit range fields hold both -1000 and 65535 without a change of sign.
    struct Row {
        const char* name;
        std::uint32_t code_bits, kind;
        std::vector<std::uint32_t> values;
        bool constant;
        F form;
        std::int64_t min, max;
        std::int64_t first; // the value tested ahead of the table, -1 for none
    };
    // Many rows come in pairs on either side of a limit: ten dense unsigned chars give a table and
    // nine a chain. With 1-10 and 250 the whole spread is 249, too wide for eleven cases, so 250
    // is tested first and the table covers just 1 to 10.
    const std::vector<Row> rows = {
        // Unsigned chars in byte arithmetic.
        {"uchar 1-6 with -QL2: tableh", kQc | kQl2, kTyUchar, run_of(1, 6), false, F::kTableh, 1, 6,
         -1},
        {"uchar 1-5 with -QL2: tableh", kQc | kQl2, kTyUchar, run_of(1, 5), false, F::kTableh, 1, 5,
         -1},
        {"uchar 1-4 with -QL2: chain", kQc | kQl2, kTyUchar, run_of(1, 4), false, F::kChain, 0, 0,
         -1},
        {"uchar 1-6 without -QL2: chain", kQc, kTyUchar, run_of(1, 6), false, F::kChain, 0, 0, -1},
        {"uchar 10 dense without -QL2: cmp", kQc, kTyUchar, run_of(100, 10), false, F::kByteRange,
         100, 109, -1},
        {"uchar 9 dense: chain", kQc, kTyUchar, run_of(100, 9), false, F::kChain, 0, 0, -1},
        {"uchar 10 over a range of 20: chain",
         kQc,
         kTyUchar,
         {0, 2, 4, 6, 8, 10, 12, 14, 16, 20},
         false,
         F::kChain,
         0,
         0,
         -1},
        {"uchar 10 over a range of 19: table",
         kQc,
         kTyUchar,
         {0, 2, 4, 6, 8, 10, 12, 14, 16, 18},
         false,
         F::kByteRange,
         0,
         18,
         -1},
        {"uchar 1-10 and 250: 250 first", kQc, kTyUchar, with(run_of(1, 10), 250), false,
         F::kByteRange, 1, 10, 250},
        {"uchar 1-5 and 200 with -QL2: chain (the rest needs six)", kQc | kQl2, kTyUchar,
         with(run_of(1, 5), 200), false, F::kChain, 0, 0, -1},
        {"uchar 1-6 and 200 with -QL2: 200 first", kQc | kQl2, kTyUchar, with(run_of(1, 6), 200),
         false, F::kTableh, 1, 6, 200},
        {"uchar 0-255 whole", kQc, kTyUchar, run_of(0, 256), false, F::kByteRange, 0, 255, -1},
        {"constant value: chain", kQc | kQl2, kTyUchar, run_of(1, 20), true, F::kChain, 0, 0, -1},
        // Chars in byte arithmetic: signed ranges.
        {"char -5..5: cscmp",
         kQc,
         kTyChar,
         {neg(-5), neg(-4), neg(-3), neg(-2), neg(-1), 0, 1, 2, 3, 4, 5},
         false,
         F::kCharRange,
         -5,
         5,
         -1},
        {"char 1-6 with -QL2: chain (only unsigned chars)", kQc | kQl2, kTyChar, run_of(1, 6),
         false, F::kChain, 0, 0, -1},
        {"char -128 and 0..9: chain (no largest first)", kQc, kTyChar,
         with(run_of(0, 9), neg(-128)), false, F::kChain, 0, 0, -1},
        // Words.
        {"int -1000..-990: iscmp",
         0,
         kTyInt,
         {neg(-1000), neg(-999), neg(-998), neg(-997), neg(-996), neg(-995), neg(-994), neg(-993),
          neg(-992), neg(-991)},
         false,
         F::kWordSigned,
         -1000,
         -991,
         -1},
        {"int 0-9 and 30000: chain", 0, kTyInt, with(run_of(0, 10), 30000), false, F::kChain, 0, 0,
         -1},
        {"enum -6..5: iscmp",
         kQc,
         kTyEnum,
         {neg(-6), neg(-5), neg(-4), neg(-3), neg(-2), neg(-1), 0, 1, 2, 3, 4, 5},
         false,
         F::kWordSigned,
         -6,
         5,
         -1},
        {"unsigned 65526-65535: cmpw", 0, kTyUint, run_of(65526, 10), false, F::kWordUnsigned,
         65526, 65535, -1},
        {"unsigned 0-9 and 40000: 40000 first", 0, kTyUint, with(run_of(0, 10), 40000), false,
         F::kWordUnsigned, 0, 9, 40000},
        {"unsigned 0-8 and 40000: chain (the rest needs ten)", 0, kTyUint,
         with(run_of(0, 9), 40000), false, F::kChain, 0, 0, -1},
        {"unsigned short 0-9: cmpw", 0, kTyUshort, run_of(0, 10), false, F::kWordUnsigned, 0, 9,
         -1},
        {"int 0-9 widened from an unsigned char: iscmp", 0, kTyInt, run_of(0, 10), false,
         F::kWordSigned, 0, 9, -1},
    };
    for (const Row& r : rows) {
        options(r.code_bits);
        std::vector<SwitchCase> cases;
        // Cases keep the order of the row's values, so an index in the plan is also an index into
        // r.values. The first field counts up from 1.
        for (std::uint32_t v : r.values)
            cases.push_back(SwitchCase{static_cast<std::uint32_t>(cases.size() + 1), v});
        const SwitchPlan p = plan_switch(cases, r.kind, r.constant);
        EXPECT_EQ(p.form, r.form) << r.name;
        // For a chain only the form is checked; the zeros and -1 in those rows are placeholders
        // that are not compared.
        if (r.form == F::kChain) continue;
        EXPECT_EQ(p.min, r.min) << r.name;
        EXPECT_EQ(p.max, r.max) << r.name;
        if (r.first < 0) {
            EXPECT_EQ(p.first, SwitchPlan::npos) << r.name;
        } else {
            // This has to be an ASSERT: npos used as an index on the next line would read far
            // outside the vector. A failure ends the test, leaving later rows unrun.
            ASSERT_NE(p.first, SwitchPlan::npos) << r.name;
            EXPECT_EQ(cases[p.first].value, static_cast<std::uint32_t>(r.first)) << r.name;
        }
    }
}

// What a statement list reports: 1 when control cannot leave its end (a break only inside
// a case list), the 615 at a statement no path reaches, the internal check of a kind the
// walk does not know.
TEST_F(StaticSwitchDispatch, StatementListReachability) {
    // printed is a piece of text the output must contain, and an empty string means that nothing
    // may be printed.
    struct Row {
        const char* name;
        std::vector<std::uint32_t> kinds;
        int caseflag, result;
        const char* printed;
    };
    const std::vector<Row> rows = {
        {"expression", {kSnExpr}, 0, 0, ""},
        {"goto", {kSnGoto}, 0, 1, ""},
        {"continue", {kSnContinue}, 0, 1, ""},
        {"break in a loop", {kSnBreak}, 0, 0, ""},
        {"break in a case", {kSnBreak}, 1, 1, ""},
        {"a statement after goto: 615", {kSnGoto, kSnExpr}, 0, 1, "0615"},
        {"a label after goto is reached", {kSnGoto, kSnLabel}, 0, 0, ""},
        {"an unknown kind", {9999}, 0, 0, "Unknown statement."},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        cg::statements_reset();
        // Gives break and continue statements a target, 90 and 91. It is repeated for every row
        // because the state is reset just before.
        ASSERT_TRUE(cg::pushbreak(90));
        ASSERT_TRUE(cg::pushcontinue(91));
        const std::uint32_t label = sym("L", 0, 0, 0, kClsLabel);
        std::uint32_t list = 0;
        // Walks the kinds backwards so that the finished list runs forwards: for goto then
        // expression, the expression is made first and the goto links to it.
        for (auto k = r.kinds.rbegin(); k != r.kinds.rend(); ++k) {
            // Goto and label statements share one symbol, so in the last goto row but one the jump
            // and the label name the same place; other kinds get no operand.
            const std::uint32_t a = *k == kSnGoto || *k == kSnLabel ? label : 0;
            list = stmt(*k, a, 0, list);
        }
        // No row expects -1, so a walk that never ran would fail the row.
        int result = -1;
        const std::string out = printed([&] { result = static_model_.cg_st(list, 0, r.caseflag); });
        EXPECT_EQ(result, r.result) << r.name;
        // Empty text needs its own branch, because find("") succeeds on any output and would let
        // an unexpected message pass.
        if (*r.printed == 0)
            EXPECT_EQ(out, "") << r.name;
        else
            EXPECT_NE(out.find(r.printed), std::string::npos) << r.name << ": " << out;
    }
}

} // namespace
} // namespace q3v::cgs
