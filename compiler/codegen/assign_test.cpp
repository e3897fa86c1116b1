/*
 * Feeds hand-built operand pairs to cg_assign and compares three results with literals: the
 * emitted records, the text of the destination node afterwards, and the printed diagnostics. The
 * table tests describe each store as a row; the fixture turns both sides into nodes, resets itself
 * between rows and runs the store. The remaining tests bypass the table and pass operands or tree
 * nodes the generator must refuse, checking either a printed message or an abort.
 */
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/operand_test_env.h"

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;
using namespace core;

// Adjacent literals join into one string, a line per symbol. No storage class is given here:
// whether a symbol is treated as frame, static or short direct comes from the state in the row
// that names it.
constexpr const char* kSymbols = "sym s type=char size=1\n"
                                 "sym w type=int size=2\n"
                                 "sym x type=int size=2\n"
                                 "sym c type=char size=1\n";

class Assign : public testing::OperandTest {
  public:
    struct Side {
        std::uint32_t state;
        const char* sym; // or null: the register or constant value below
        std::uint32_t reg_or_value;
    };
    struct Row {
        const char* name;
        // Applied to both sides, so a row cannot describe a store between different types.
        std::uint32_t kind;
        Side dst, src;
        // Compared as a whole vector, so order counts and an extra or missing record fails the
        // row.
        Lines want;
        const char* after;
    };
    ENode make(const Side& s, std::uint32_t kind) {
        ENode n = node(s.state, kind, s.sym ? named(s.sym) : s.reg_or_value);
        if (s.sym == nullptr && !holds_reg(s.state) && s.state != kRegVarOp)
            n_sym(&n) = s.reg_or_value;
        // An absolute operand carries its number in the offset with symbol 0, so 0xFE30 ends up as
        // ofs=65072.
        if (s.state == kAbsolute) n_sym(&n) = 0, n_ofs(&n) = s.reg_or_value;
        if (holds_reg(s.state)) owns(n);
        return n;
    }
    // The framework has already run SetUp when a test body starts, so each row tears that state
    // down before building its own; the last SetUp is matched by the framework's TearDown. Symbols
    // are declared again after every reset.
    void run_rows(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            TearDown();
            SetUp();
            declare(kSymbols);
            ENode d = make(r.dst, r.kind), s = make(r.src, r.kind);
            auto got = run([&] { cg_assign(&d, &s); });
            EXPECT_EQ(got.records, r.want) << r.name;
            // cg_assign rewrites the destination in place, so this describes the value of the
            // assignment, not the operand passed in.
            EXPECT_EQ(node_text(d), r.after) << r.name;
            EXPECT_EQ(got.printed, "") << r.name;
        }
    }
};

// Variable values travel through A, and the destination then becomes a register node. Constants go
// straight to short-direct memory and leave a memory node; 0x1FF is cut to its low byte, 255.
TEST_F(Assign, CharStoresBetweenStates) {
    run_rows({
        {"frame from static",
         kTyChar,
         {kFrame, "c", 0},
         {kStatic, "s", 0},
         {"mov/16(A, s, 0)", "mov/11(A, c, 0)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"static from frame",
         kTyChar,
         {kStatic, "s", 0},
         {kFrame, "c", 0},
         {"mov/10(A, c, 0)", "mov/17(A, s, 0)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"through HL from A",
         kTyChar,
         {kIndirect, nullptr, HL},
         {kInReg, nullptr, A},
         {"mov/9([hl+n], 0)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"register variable from static",
         kTyChar,
         {kRegVarOp, nullptr, C},
         {kStatic, "s", 0},
         {"mov/16(A, s, 0)", "mov/18(C, A)"},
         "state=1004 reg=C ofs=0 kind=char"},
        {"short direct from constant",
         kTyChar,
         {kShortDirect, "s", 0},
         {kOpIcon, nullptr, 7},
         {"mov/3(s, 0, 7)"},
         "state=1005 ofs=0 kind=char"},
        // mov saddr,#byte at the number (an SFR form would reach FF30H).
        {"short-direct absolute from constant",
         kTyChar,
         {kAbsolute, nullptr, 0xFE30},
         {kOpIcon, nullptr, 0x1FF},
         {"mov/23(0FE30H, 255)"},
         "state=2002 ofs=65072 kind=char"},
        {"absolute from frame",
         kTyChar,
         {kAbsolute, nullptr, 0xFE30},
         {kFrame, "c", 0},
         {"mov/10(A, c, 0)", "mov/20(A, 0FE30H)"},
         "state=1000 reg=A ofs=0 kind=char"},
    });
}

// A is the high half of AX. The frame store writes offset 1 first, while DE is stepped upwards and
// so takes the low byte first. 0x1234 is 4660 as a word, or 18 and 52 as bytes, with 18 at the
// higher address.
TEST_F(Assign, WordStoresBetweenStates) {
    run_rows({
        {"frame from static",
         kTyInt,
         {kFrame, "x", 0},
         {kStatic, "w", 0},
         {"movw/11(AX, w, 0)", "mov/11(A, x, 1)", "xch/0(A, X)", "mov/11(A, x, 0)"},
         "state=1002 reg=AX ofs=0 kind=int"},
        {"static from constant",
         kTyInt,
         {kStatic, "w", 0},
         {kOpIcon, nullptr, 0x1234},
         {"movw/1(AX, 4660)", "movw/12(AX, w, 0)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"through DE from AX",
         kTyInt,
         {kIndirect, nullptr, DE},
         {kInReg, nullptr, AX},
         {"xch/0(A, X)", "mov/9([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/9([de], 0)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"short direct from frame",
         kTyInt,
         {kShortDirect, "w", 0},
         {kFrame, "x", 0},
         {"mov/10(A, x, 0)", "xch/0(A, X)", "mov/10(A, x, 1)", "movw/9(AX, w, 0)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        // A constant at an even short-direct number in one movw, at an odd one byte by byte
        // (a word access there would not reach the two bytes), the high byte first.
        {"even short-direct absolute from constant",
         kTyInt,
         {kAbsolute, nullptr, 0xFE40},
         {kOpIcon, nullptr, 0x1234},
         {"movw/38(0FE40H, 4660)"},
         "state=2002 ofs=65088 kind=int"},
        {"odd short-direct absolute from constant",
         kTyInt,
         {kAbsolute, nullptr, 0xFE41},
         {kOpIcon, nullptr, 0x1234},
         {"mov/23(0FE42H, 18)", "mov/23(0FE41H, 52)"},
         "state=2002 ofs=65089 kind=int"},
    });
}

TEST_F(Assign, UnknownKindsAndOperatorsAreInternalChecks) {
    declare(kSymbols);
    ENode d = node(kStatic, kTyVoid, named("w")), s = node(kOpIcon, kTyInt, 0);
    auto got = run([&] { cg_assign(&d, &s); });
    EXPECT_NE(got.printed.find("cg_assign ltype=0 rtype=5"), std::string::npos) << got.printed;
    bool aborted = false;
    // A valid int destination, so the refusal comes from the operator rather than from the void
    // kind used above.
    ENode d2 = node(kStatic, kTyInt, named("w"));
    const std::string out = printed([&] { cg_exop(kOpMulAssign, &d2, &s); }, &aborted);
    EXPECT_TRUE(aborted);
    EXPECT_NE(out.find("Illegal operand."), std::string::npos) << out;
}

TEST_F(Assign, WalkRefusesNodesTheFrontEndNeverWrites) {
    // 328 and the argument-list codes reach the walk only from a broken tree.
    for (std::uint32_t code : {328u, 406u, 408u, 411u, 999u}) {
        ENode n;
        n.w[0] = code;
        auto got = run([&] { cg_exp(&n); });
        // Matched letter for letter against the emitted message, spelling included.
        EXPECT_NE(got.printed.find("cg_exp: Unknown expresion token "), std::string::npos)
            << code << ": " << got.printed;
    }
    // A call without its function expression stops the pass.
    ENode call;
    call.w[0] = kOpCall;
    bool aborted = false;
    const std::string out = printed([&] { cg_exp(&call); }, &aborted);
    // Only the abort is required here; the printed text just helps to explain a failure.
    EXPECT_TRUE(aborted) << out;
}

} // namespace
} // namespace q3v::cg
