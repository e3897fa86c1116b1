/*
 * Runs cg_typadj over tables of operand pairs and checks which side was converted. For each row,
 * run_rows resets the fixture, sets the code bits, builds both nodes with operand() and captures
 * what the call emits. The nodes are changed in place, so their kinds are read back afterwards,
 * and an empty record list shows that retyping alone was enough.
 */
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/operand_test_env.h"

namespace q3v::cg {
namespace {

using namespace core;

// Which side the adjustment converts or retypes: the kinds of both operands afterwards and
// whether code was written.
class TypAdj : public testing::OperandTest {
  public:
    struct Row {
        const char* name;
        std::uint32_t code_bits, op;
        std::uint32_t lkind;
        std::int64_t lconst; // -1000: a variable in the frame, else a constant
        std::uint32_t rkind;
        std::int64_t rconst;
        std::uint32_t want_l, want_r;
        bool code;
    };
    ENode operand(std::uint32_t kind, std::int64_t c) {
        // The node takes the row's kind, not the symbol's: an unsigned char variable is still
        // named w.
        if (c == -1000) return node(kFrame, kind, named(kind == kTyChar ? "c" : "w"));
        return node(kOpIcon, kind, static_cast<std::uint32_t>(c));
    }
    void run_rows(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            // The framework has already run SetUp once, so TearDown comes first; no row then sees
            // registers or symbols left by the one before.
            TearDown();
            SetUp();
            context({r.code_bits, 0, false});
            declare("sym c type=char size=1\nsym w type=int size=2\n");
            ENode l = operand(r.lkind, r.lconst), rt = operand(r.rkind, r.rconst);
            auto got = run([&] { cg_typadj(r.op, &l, &rt, 0); });
            EXPECT_EQ(type_kind(n_type(&l)), r.want_l) << r.name;
            EXPECT_EQ(type_kind(n_type(&rt)), r.want_r) << r.name;
            EXPECT_EQ(!got.records.empty(), r.code) << r.name;
            EXPECT_EQ(got.printed, "") << r.name;
        }
    }
};

constexpr std::int64_t kVar = -1000;

// The pair 200 and 300 brackets the byte limit: 200 is below 256, so r_rel_const only retypes the
// constant, while 300 falls through to r_general, which widens the one-byte operand with code.
TEST_F(TypAdj, NarrowWhereSafe) {
    run_rows({
        {"uchar == 200 stays 8-bit", 0, kOpEq, kTyUchar, kVar, kTyInt, 200, kTyUchar, kTyUchar,
         false},
        {"uchar == 300 promotes the uchar", 0, kOpEq, kTyUchar, kVar, kTyInt, 300, kTyInt, kTyInt,
         true},
        {"char + 1 converts the char to int", 0, kOpAdd, kTyChar, kVar, kTyInt, 1, kTyInt, kTyInt,
         true},
        {"char + 1 with char arithmetic stays char", 0x08, kOpAdd, kTyChar, kVar, kTyChar, 1,
         kTyChar, kTyChar, false},
        {"int + unsigned short casts the int", 0, kOpAdd, kTyInt, kVar, kTyUshort, kVar, kTyUshort,
         kTyUshort, false},
        {"char == -5 types the constant char", 0, kOpEq, kTyChar, kVar, kTyInt, -5, kTyChar,
         kTyChar, false},
        {"uchar & 0x0F without char arithmetic", 0, kOpAnd, kTyUchar, kVar, kTyInt, 0x0F, kTyUchar,
         kTyUchar, false},
        {"char >> uchar count keeps the signed value", 0x08, kOpShr, kTyChar, kVar, kTyUchar, kVar,
         kTyChar, kTyUchar, false},
        {"int << long count keeps the int", 0, kOpShl, kTyInt, kVar, kTyLong, 3, kTyInt, kTyLong,
         false},
    });
}

// An assignment skips to r_general, which casts the right operand to the left one's type: the
// constant 7 needs no code, the char variable does.
TEST_F(TypAdj, AssignmentCastsTheSource) {
    run_rows({
        {"char = int constant", 0, kOpAssign, kTyChar, kVar, kTyInt, 7, kTyChar, kTyChar, false},
        {"int = char variable", 0, kOpAssign, kTyInt, kVar, kTyChar, kVar, kTyInt, kTyInt, true},
    });
}

} // namespace
} // namespace q3v::cg
