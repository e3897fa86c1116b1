// The folders on node buffers as the makers hold them: integer widths, shifts, division,
// floating arithmetic with its messages, short cuts and casts of constants.
#include "compiler/front/fold.h"

#include "compiler/core/softfloat.h"
#include "compiler/front/constants.h"
#include "compiler/front/front_test_env.h"
#include "compiler/front/types.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using namespace core;
using testing::FrontTest;

// Added to the kind of the constants built below, and looked for in the type of a folded node.
constexpr std::uint32_t C = kTqConst;

// Builds node records by hand and gives them to the folders directly, with no parser involved.
// Operands that a folder loads by position must first be stored with enode_store; the others can
// stay local records.
class FoldTest : public FrontTest {
  protected:
    void SetUp() override {
        FrontTest::SetUp();
        open_files();
        // Message 533 takes its position from these two globals, while 534 uses the file and line
        // of the divisor.
        yyfilename = file_;
        yylineno = 5;
    }
    // The value goes in as given, not cut to the kind, so a test can hand the folder an unsigned
    // int holding 0x10000 and see whether the folder reduces it.
    EnodeRec iconst(std::uint32_t kind, std::uint32_t value) {
        EnodeRec n;
        n.set_op(kOpInt);
        n.set_type(make_type(kind | C));
        n.set_value(value);
        n.set_file(file_);
        n.set_line(8);
        return n;
    }
    // Rounds to single precision first, as the folder does with its results, so that both sides of
    // a comparison have the same precision.
    EnodeRec fconst(const char* text) {
        fp::FpDouble d{};
        fp::fpatof(text, &d);
        EnodeRec n;
        n.set_op(kOpFloat);
        n.set_type(make_type(kTyFloat | C));
        n.set_value(store_double(round_to_single(d)));
        return n;
    }
    // Stands for a variable: an operand with a type but no constant value.
    EnodeRec ident(std::uint32_t kind) {
        EnodeRec n;
        n.set_op(kOpIdent);
        n.set_type(make_type(kind));
        return n;
    }
    // The type is made without the const bit, so finding that bit after a fold shows that the
    // folder set it.
    EnodeRec op_node(std::uint32_t op, std::uint32_t kind) {
        EnodeRec n;
        n.set_op(op);
        n.set_type(make_type(kind));
        return n;
    }
    struct Folded {
        // The folder's return value; the node beside it is the record after the call, which is
        // still the operator when this is 0.
        int folded;
        EnodeRec node;
        std::string messages;
    };
    // Messages are printed to standard output, so the call is run under capture and the text is
    // reduced to message numbers. An empty string means that nothing was reported. Pass null for r
    // with unary operators only, since expCalc aborts on a binary one without a right operand.
    Folded fold(std::uint32_t op, std::uint32_t kind, const EnodeRec& l, const EnodeRec* r) {
        Folded f{0, op_node(op, kind), ""};
        ::testing::internal::CaptureStdout();
        f.folded = expCalc(f.node, l, r);
        f.messages = message_numbers(::testing::internal::GetCapturedStdout());
        return f;
    }
    double as_double(const EnodeRec& n) {
        fp::FpDouble d = load_double(n.value());
        // The high word holds the sign and exponent, so it goes into the upper half. Copying the
        // bytes reinterprets the bits without breaking the aliasing rules, provided the host's
        // double is the 64-bit IEEE format.
        std::uint64_t bits = (static_cast<std::uint64_t>(d.hi) << 32) | d.lo;
        double out;
        std::memcpy(&out, &bits, sizeof out);
        return out;
    }
};

// Runs the integer operators at several widths, with the rows chosen around wrapping, sign and
// shift counts at or past the width.
TEST_F(FoldTest, IntegerOperatorsByWidthAndSign) {
    struct Case {
        const char* what;
        std::uint32_t op, kind; // kind of both operands and the result
        std::uint32_t a, b, result;
    };
    // Some rows traced: 200 + 100 is 300, or 0x12C, and the low 8 bits give 44; 200 << 1 is 400,
    // or 0x190, giving 144. The signed product 90000 is not cut, since signed results have no
    // mask. The count 20 in -8 >> 20 is limited to 15, which leaves -1.
    const Case cases[] = {
        {"unsigned int wraps", kOpAdd, kTyUint, 0xFFFF, 1, 0},
        {"unsigned int product wraps", kOpMul, kTyUint, 0x100, 0x100, 0},
        {"unsigned char wraps", kOpAdd, kTyUchar, 200, 100, 44},
        {"unsigned char shift", kOpShl, kTyUchar, 200, 1, 144},
        {"int product stays wide", kOpMul, kTyInt, 300, 300, 90000},
        {"1 << 16 is 0", kOpShl, kTyInt, 1, 16, 0},
        {"1 << 15", kOpShl, kTyInt, 1, 15, 0x8000},
        {"-8 >> 20 is -1", kOpShr, kTyInt, static_cast<std::uint32_t>(-8), 20, 0xFFFFFFFF},
        {"-8 >> 1", kOpShr, kTyInt, static_cast<std::uint32_t>(-8), 1,
         static_cast<std::uint32_t>(-4)},
        {"unsigned >> 16 is 0", kOpShr, kTyUint, 0x8000, 16, 0},
        {"unsigned >> 15", kOpShr, kTyUint, 0x8000, 15, 1},
        {"long << 31", kOpShl, kTyLong, 1, 31, 0x80000000},
        {"smallest long / -1", kOpDiv, kTyLong, 0x80000000, 0xFFFFFFFF, 0x80000000},
        {"smallest long % -1", kOpMod, kTyLong, 0x80000000, 0xFFFFFFFF, 0},
        {"-7 / 2 truncates", kOpDiv, kTyInt, static_cast<std::uint32_t>(-7), 2,
         static_cast<std::uint32_t>(-3)},
        {"-7 % 2 keeps the sign", kOpMod, kTyInt, static_cast<std::uint32_t>(-7), 2,
         static_cast<std::uint32_t>(-1)},
        {"unsigned long division", kOpDiv, kTyUlong, 0xFFFFFFFF, 2, 0x7FFFFFFF},
        {"signed compare", kOpLt, kTyInt, static_cast<std::uint32_t>(-1), 1, 1},
        {"unsigned compare", kOpLt, kTyUlong, 0xFFFFFFFF, 1, 0},
        {"unsigned int compare reduced", kOpEq, kTyUint, 0x10000, 0, 1},
        {"and", kOpAnd, kTyInt, 0xF0F, 0xFF, 0xF},
        {"xor", kOpXor, kTyInt, 0xF0F, 0xFF, 0xFF0},
        {"or", kOpOr, kTyInt, 0xF00, 0xF, 0xF0F},
        {"logical and", kOpAndAnd, kTyInt, 2, 3, 1},
        {"logical or of zeros", kOpOrOr, kTyInt, 0, 0, 0},
        {"ge", kOpGe, kTyInt, 3, 3, 1},
        {"ne", kOpNe, kTyInt, 3, 3, 0},
    };
    for (const auto& c : cases) {
        EnodeRec l = iconst(c.kind, c.a), r = iconst(c.kind, c.b);
        // Depends on the comparison codes being consecutive from kOpLt to kOpNe, as the folder
        // itself does.
        bool compare = c.op >= kOpLt && c.op <= kOpNe;
        Folded f =
            fold(c.op, compare || c.op == kOpAndAnd || c.op == kOpOrOr ? kTyInt : c.kind, l, &r);
        EXPECT_EQ(f.folded, 1) << c.what;
        EXPECT_EQ(f.node.op(), kOpInt) << c.what;
        EXPECT_EQ(f.node.value(), c.result) << c.what;
        // Checks that the folder marked the result type const, as constants built by the helper
        // are.
        EXPECT_NE(typeIs(f.node.type()) & C, 0u) << c.what;
        EXPECT_EQ(f.messages, "") << c.what;
    }
}

TEST_F(FoldTest, UnaryOperators) {
    struct Case {
        std::uint32_t op, kind, a, result;
    };
    // Negating 1 as unsigned int gives 0xFFFFFFFF, cut to 0xFFFF, while the same complement of 0
    // stays 0xFFFFFFFF for int. The smallest long has no positive counterpart and negates to
    // itself.
    const Case cases[] = {
        {kOpNeg, kTyInt, 5, static_cast<std::uint32_t>(-5)},
        {kOpNeg, kTyLong, 0x80000000, 0x80000000},
        {kOpNeg, kTyUint, 1, 0xFFFF},
        {kOpCompl, kTyUint, 0, 0xFFFF},
        {kOpCompl, kTyInt, 0, 0xFFFFFFFF},
        {kOpNot, kTyInt, 0, 1},
        {kOpNot, kTyInt, 7, 0},
        {kOpPlus, kTyChar, static_cast<std::uint32_t>(-3), static_cast<std::uint32_t>(-3)},
    };
    for (const auto& c : cases) {
        // The logical not has an int result, so its node kind is fixed rather than taken from the
        // operand.
        Folded f = fold(c.op, c.op == kOpNot ? kTyInt : c.kind, iconst(c.kind, c.a), nullptr);
        EXPECT_EQ(f.folded, 1) << c.op;
        EXPECT_EQ(f.node.value(), c.result) << c.op << " " << c.kind;
    }
}

// A division by a constant zero must stay in the tree as an operation and give exactly one
// message, 534.
TEST_F(FoldTest, DivisionByZeroStaysAndIsReported) {
    for (std::uint32_t op : {kOpDiv, kOpMod}) {
        EnodeRec zero = iconst(kTyInt, 0);
        // Both operands are constant here, which takes the check that follows the test of the left
        // operand.
        Folded constant = fold(op, kTyInt, iconst(kTyInt, 7), &zero);
        EXPECT_EQ(constant.folded, 0);
        EXPECT_EQ(constant.node.op(), op);
        EXPECT_EQ(constant.messages, "534");
        // With a variable dividend nothing could be folded anyway, yet the zero divisor is still
        // reported from the earlier check.
        Folded variable = fold(op, kTyInt, ident(kTyInt), &zero);
        EXPECT_EQ(variable.folded, 0);
        EXPECT_EQ(variable.messages, "534");
    }
    // A floating zero has to be recognised by its number, since the node's value field is a
    // handle. The report comes before any arithmetic, so no floating status message joins it.
    EnodeRec fzero = fconst("0.0");
    Folded f = fold(kOpDiv, kTyFloat, fconst("1.0"), &fzero);
    EXPECT_EQ(f.folded, 0);
    EXPECT_EQ(f.messages, "534");
}

// Covers the operand order of subtraction and division, where the library takes its arguments the
// other way round: 1.0 - 0.5 must be 0.5 and not -0.5.
TEST_F(FoldTest, FloatingArithmeticRoundsAndReports) {
    struct Case {
        const char* what;
        std::uint32_t op;
        const char *a, *b;
        double result;
        const char* messages;
    };
    // The product 1.0e60 is within the range of a double but beyond the largest single, about
    // 3.4e38; 1.0e-60 is likewise below the smallest single. Both are therefore reported although
    // the double holds them.
    const Case cases[] = {
        {"sum", kOpAdd, "1.5", "2.25", 3.75, ""},
        {"rounded to single", kOpDiv, "1.0", "3.0", static_cast<double>(1.0f / 3.0f), ""},
        {"overflow", kOpMul, "1.0e30", "1.0e30", 0, "314"},
        {"underflow", kOpMul, "1.0e-30", "1.0e-30", 0, "315"},
        {"difference", kOpSub, "1.0", "0.5", 0.5, ""},
    };
    for (const auto& c : cases) {
        EnodeRec r = fconst(c.b);
        Folded f = fold(c.op, kTyFloat, fconst(c.a), &r);
        // Overflow and underflow are reported, but the node still becomes a constant.
        EXPECT_EQ(f.folded, 1) << c.what;
        EXPECT_EQ(f.node.op(), kOpFloat) << c.what;
        EXPECT_EQ(f.messages, c.messages) << c.what;
        // Rows that expect a message do not have their value compared, so the 0 in them says
        // nothing about the result.
        if (*c.messages == '\0') {
            EXPECT_EQ(as_double(f.node), c.result) << c.what;
        }
    }
}

// The node kind is int while the operands are floating, which is the case where the folder must
// choose the floating path by the operands.
TEST_F(FoldTest, FloatingComparisonsFollowIeee) {
    struct Case {
        std::uint32_t op;
        const char *a, *b;
        std::uint32_t result;
    };
    // The two zeros differ in their sign bit, so comparing bits would make the first row 0 and the
    // second 1.
    const Case cases[] = {
        {kOpEq, "-0.0", "0.0", 1}, {kOpLt, "-0.0", "0.0", 0}, {kOpLt, "1.0", "2.0", 1},
        {kOpGt, "1.0", "2.0", 0},  {kOpNe, "1.0", "1.0", 0},  {kOpGe, "2.0", "2.0", 1},
    };
    for (const auto& c : cases) {
        EnodeRec r = fconst(c.b);
        Folded f = fold(c.op, kTyInt, fconst(c.a), &r);
        EXPECT_EQ(f.node.op(), kOpInt);
        EXPECT_EQ(f.node.value(), c.result) << c.a << " " << c.op << " " << c.b;
    }
}

// Here an operand is not constant, or is not evaluated at all, and the left side decides whether
// the fold goes ahead.
TEST_F(FoldTest, ShortCutsAndConstantConditions) {
    // The call can never be a constant, so a fold with it on the right shows that the left operand
    // alone was enough.
    EnodeRec call = op_node(kOpCall, kTyInt);
    Folded f = fold(kOpAndAnd, kTyInt, iconst(kTyInt, 0), &call);
    EXPECT_EQ(f.folded, 1);
    EXPECT_EQ(f.node.value(), 0u);
    f = fold(kOpOrOr, kTyInt, iconst(kTyInt, 2), &call);
    EXPECT_EQ(f.node.value(), 1u);
    // With 1 on the left the result depends on the call, so the operator has to remain.
    f = fold(kOpAndAnd, kTyInt, iconst(kTyInt, 1), &call);
    EXPECT_EQ(f.folded, 0);

    // ?: with a constant condition becomes the chosen arm
    std::uint32_t yes = gen_enode(), no = gen_enode();
    // The arms node refers to its arms by position and the folder loads the chosen one, so both
    // must be stored before the fold.
    enode_store(yes, iconst(kTyInt, 11));
    enode_store(no, iconst(kTyInt, 22));
    EnodeRec arms = op_node(kOpArms, kTyInt);
    arms.set_left(yes);
    arms.set_right(no);
    EXPECT_EQ(fold(kOpCond, kTyInt, iconst(kTyInt, 1), &arms).node.value(), 11u);
    EXPECT_EQ(fold(kOpCond, kTyInt, iconst(kTyInt, 0), &arms).node.value(), 22u);
    // A floating condition is tested as a number, so 0.0 selects the right arm just as the integer
    // 0 does.
    EXPECT_EQ(fold(kOpCond, kTyInt, fconst("0.0"), &arms).node.value(), 22u);
    EXPECT_EQ(fold(kOpCond, kTyInt, ident(kTyInt), &arms).folded, 0);

    // An arm of another type than the arms' common one: a constant converted to it, a variable
    // left for the generators (0 ? u : i is unsigned; it compares with -128 as unsigned).
    std::uint32_t minus = gen_enode(), var = gen_enode();
    enode_store(minus, iconst(kTyInt, 0xFFFFFFFF));
    enode_store(var, ident(kTyInt));
    // The common type of these arms is unsigned int, while both arms are int, so neither can be
    // taken over unchanged.
    EnodeRec mixed = op_node(kOpArms, kTyUint);
    mixed.set_left(var);
    mixed.set_right(minus);
    // Condition 0 selects the constant on the right. Its 0xFFFFFFFF is read as an int, -1, and
    // then cut to 16 bits for the unsigned type, giving 0xFFFF; the node also takes the common
    // type.
    f = fold(kOpCond, kTyUint, iconst(kTyInt, 0), &mixed);
    EXPECT_EQ(f.folded, 1);
    EXPECT_EQ(f.node.value(), 0xFFFFu);
    EXPECT_EQ(kindOf(f.node.type()), kTyUint);
    // Condition 1 selects the variable, whose conversion cannot be done here, so the conditional
    // is kept.
    EXPECT_EQ(fold(kOpCond, kTyUint, iconst(kTyInt, 1), &mixed).folded, 0);
}

// The elements are longs of 4 bytes, so an integer added to or taken from a pointer counts in
// steps of 4.
TEST_F(FoldTest, PointerArithmeticScalesByTheElement) {
    std::uint32_t ptr = make_type(kTyPointer, make_type(kTyLong));
    EnodeRec base = iconst(kTyInt, 0x100);
    // A pointer constant is an integer node with a pointer type; the type alone makes the folder
    // scale.
    base.set_type(ptr);
    EnodeRec two = iconst(kTyInt, 2);
    // 0x100 + 2 * 4 is 0x108, and the difference below is 0x100 - 8 = 0xF8.
    Folded f = fold(kOpAdd, kTyPointer, base, &two);
    EXPECT_EQ(f.node.value(), 0x108u);
    f = fold(kOpSub, kTyPointer, base, &two);
    EXPECT_EQ(f.node.value(), 0xF8u);
    EnodeRec other = iconst(kTyInt, 0x110);
    other.set_type(make_type(kTyPointer, make_type(kTyLong)));
    // The distance is 0x10 bytes, divided by the element size of 4. The node kind is int because a
    // difference of pointers is a number, not an address.
    f = fold(kOpSub, kTyInt, other, &base);
    EXPECT_EQ(f.node.value(), 4u);
    // a 16-bit pointer wraps
    EnodeRec top = iconst(kTyInt, 0xFFFC);
    top.set_type(ptr);
    // 0xFFFC + 2 * 4 is 0x10004, of which the low 16 bits are 4.
    EXPECT_EQ(fold(kOpAdd, kTyPointer, top, &two).node.value(), 4u);
}

// A cast reads the source at its own width first and then at the target's, so rows with stray high
// bits in the source check the first step.
TEST_F(FoldTest, CastsOfConstants) {
    struct Case {
        const char* what;
        std::uint32_t target, source, value, result;
    };
    // 70000 is 0x11170, and its low 16 bits, 0x1170, are 4464. In the row with 0x1FF the source is
    // an unsigned char, so it is cut to 0xFF before it is widened; 0x80 as a char is -128 and
    // widens with its sign.
    const Case cases[] = {
        {"(unsigned char)300", kTyUchar, kTyInt, 300, 44},
        {"(char)200", kTyChar, kTyInt, 200, static_cast<std::uint32_t>(-56)},
        {"(int)70000L", kTyInt, kTyLong, 70000, 4464},
        {"(unsigned)-1", kTyUint, kTyInt, 0xFFFFFFFF, 0xFFFF},
        {"(long)(unsigned char)", kTyLong, kTyUchar, 0x1FF, 0xFF},
        {"(long)(char)", kTyLong, kTyChar, 0x80, 0xFFFFFF80},
        {"(long)-1", kTyLong, kTyInt, 0xFFFFFFFF, 0xFFFFFFFF},
        {"(unsigned long)(unsigned)", kTyUlong, kTyUint, 0x18000, 0x8000},
        {"(short)0x8000u", kTyShort, kTyUint, 0x8000, 0xFFFF8000},
    };
    for (const auto& c : cases) {
        EnodeRec node = op_node(kOpCast, c.target);
        EXPECT_EQ(castCalc(node, node.type(), iconst(c.source, c.value)), 1) << c.what;
        EXPECT_EQ(node.op(), kOpInt) << c.what;
        EXPECT_EQ(node.value(), c.result) << c.what;
        // The folder sets the value and the const bit but must leave the kind that the node was
        // built with.
        EXPECT_EQ(kindOf(node.type()), c.target) << c.what;
    }
    struct FloatCase {
        std::uint32_t target;
        const char* text;
        std::uint32_t result;
    };
    // The fraction is dropped toward zero, so -2.75 gives -2. 300.0 is converted to 300 and then
    // cut to 44. The last row exceeds the signed 32-bit range and needs the unsigned conversion.
    const FloatCase from_float[] = {
        {kTyInt, "2.75", 2},
        {kTyInt, "-2.75", static_cast<std::uint32_t>(-2)},
        {kTyUchar, "300.0", 44},
        {kTyUlong, "3000000000.0", 3000000000u},
    };
    for (const auto& c : from_float) {
        EnodeRec node = op_node(kOpCast, c.target);
        EXPECT_EQ(castCalc(node, node.type(), fconst(c.text)), 1) << c.text;
        EXPECT_EQ(node.value(), c.result) << c.text;
    }
    EnodeRec to_float = op_node(kOpCast, kTyFloat);
    // The value 0xFFFF under a 16-bit signed type is -1, so the source must be sign-extended
    // before it is converted.
    EXPECT_EQ(castCalc(to_float, to_float.type(), iconst(kTyInt, 0xFFFF)), 1);
    EXPECT_EQ(to_float.op(), kOpFloat);
    EXPECT_EQ(as_double(to_float), -1.0);
    // pointers, bits and non-constants are not folded
    EnodeRec to_ptr = op_node(kOpCast, kTyPointer);
    EXPECT_EQ(castCalc(to_ptr, to_ptr.type(), iconst(kTyInt, 4)), 0);
    // A refused cast must leave the node as a cast, because the caller goes on to use it.
    EXPECT_EQ(to_ptr.op(), kOpCast);
    EnodeRec from_bit = op_node(kOpCast, kTyInt);
    EXPECT_EQ(castCalc(from_bit, from_bit.type(), iconst(kTyBit, 1)), 0);
    EXPECT_EQ(castCalc(from_bit, from_bit.type(), ident(kTyInt)), 0);
}

TEST_F(FoldTest, IntegerConstantBecomesFloating) {
    struct Case {
        std::uint32_t kind, value;
        double result;
    };
    // The same bits, 0xFFFFFFFF, give -1.0 or about 4.29e9 depending on the signedness of the
    // kind. The exact 4294967295 needs 32 bits of mantissa and a single has 24, so it rounds up to
    // 2 to the power 32.
    const Case cases[] = {
        {kTyInt, 0xFFFFFFFF, -1.0},
        {kTyUint, 0xFFFF, 65535.0},
        {kTyUlong, 0xFFFFFFFF, 4294967296.0}, // rounded to single precision
    };
    for (const auto& c : cases) {
        std::uint32_t pos = gen_enode();
        enode_store(pos, iconst(c.kind, c.value));
        // Works on the stored node, so the result has to be loaded again afterwards.
        iconToFcon(pos);
        EnodeRec n = enode_load(pos);
        EXPECT_EQ(n.op(), kOpFloat);
        EXPECT_EQ(as_double(n), c.result);
    }
}

// Builds small trees of casts, member accesses and indexing by hand, and checks both the address
// found and what is left in the tree when there is none.
TEST_F(FoldTest, ConstantAddressesOfObjectsAtFixedAddresses) {
    // struct S { int a[3]; int m; } at 0x100; m lies at offset 6
    std::uint32_t in = make_type(kTyInt);
    std::uint32_t arr = make_type(kTyArray, 3, in);
    std::uint32_t m_sym = make_sym("m", kClsObject | kClsMember, 0, 0, in);
    std::uint32_t a_sym = make_sym("a", kClsObject | kClsMember, 0, 0, arr);
    SymRec ms = sym_load(m_sym);
    // Three ints of 2 bytes lie before m. The folder takes this number from the symbol and does
    // not work out the layout.
    ms.set_value(6);
    sym_store(m_sym, ms);
    std::uint32_t st = make_type(kTyStruct, 8, gen_mem());
    // Stores a record at a new position and returns that position, since nodes refer to each other
    // by position.
    auto at = [&](EnodeRec n) {
        std::uint32_t pos = gen_enode();
        enode_store(pos, n);
        return pos;
    };
    // The kind given to op_node is a placeholder: set_type puts the wanted type position in its
    // place.
    auto with = [&](std::uint32_t op, std::uint32_t type, std::uint32_t left, std::uint32_t right) {
        EnodeRec n = op_node(op, kTyVoid);
        n.set_type(type);
        n.set_left(left);
        n.set_right(right);
        return at(n);
    };
    std::uint32_t sptr = make_type(kTyPointer, st);
    // The folder looks for the constant in the right operand of a cast; the left one here holds
    // the type.
    std::uint32_t placed = with(kOpCast, sptr, sptr, at(iconst(kTyInt, 0x100)));
    std::uint32_t m = at(ident(kTyInt));
    {
        EnodeRec r = enode_load(m);
        // The member node leads to its symbol through its value, and the symbol leads to the
        // offset 6.
        r.set_value(m_sym);
        enode_store(m, r);
    }
    std::uint32_t a = at(ident(kTyArray));
    {
        EnodeRec r = enode_load(a);
        r.set_type(arr);
        r.set_value(a_sym);
        enode_store(a, r);
    }
    std::uint32_t iptr = make_type(kTyPointer, in);

    // &((struct S *)0x100)->m
    std::uint32_t addr = with(kOpAddr, iptr, with(kOpArrow, in, placed, m), 0);
    // The base 0x100 plus the offset 6 gives 0x106, and the integer that replaces the expression
    // keeps its pointer type.
    EXPECT_EQ(constExpCalc(addr), 1);
    EnodeRec got = enode_load(addr);
    EXPECT_EQ(got.op(), kOpInt);
    EXPECT_EQ(got.value(), 0x106u);
    EXPECT_EQ(got.type(), iptr);

    // &(*(struct S *)0x100).m
    std::uint32_t dot = with(kOpDot, in, with(kOpDeref, st, placed, 0), m);
    std::uint32_t addr2 = with(kOpAddr, iptr, dot, 0);
    // Here the base is reached through an indirection of the placed pointer, which adds no offset
    // of its own, so the sum is the same.
    EXPECT_EQ(constExpCalc(addr2), 1);
    EXPECT_EQ(enode_load(addr2).value(), 0x106u);

    // ((struct S *)0x100)->a[2], as an address: the member array decays
    std::uint32_t arrow_a = with(kOpArrow, iptr, placed, a);
    std::uint32_t elem = with(kOpDeref, in, with(kOpAdd, iptr, arrow_a, at(iconst(kTyInt, 2))), 0);
    std::uint32_t addr3 = with(kOpAddr, iptr, elem, 0);
    // The member a lies at offset 0 and the index 2 counts ints of 2 bytes: 0x100 + 0 + 2 * 2 =
    // 0x104.
    EXPECT_EQ(constExpCalc(addr3), 1);
    EXPECT_EQ(enode_load(addr3).value(), 0x104u);

    // constants are done; a variable's address and a plain sum are not constant
    EXPECT_EQ(constExpCalc(at(iconst(kTyInt, 5))), 1);
    std::uint32_t var_addr = with(kOpAddr, iptr, at(ident(kTyInt)), 0);
    EXPECT_EQ(constExpCalc(var_addr), 0);
    // A failed attempt must leave the address node in place for later use.
    EXPECT_EQ(enode_load(var_addr).op(), kOpAddr);
    // Both operands are constant, but sums are not among the operators this function starts from;
    // folding them is the work of expCalc.
    EXPECT_EQ(constExpCalc(with(kOpAdd, in, at(iconst(kTyInt, 1)), at(iconst(kTyInt, 1)))), 0);
    // &*(int *)0x200 becomes the cast itself, a constant under its cast
    std::uint32_t int_placed = with(kOpCast, iptr, iptr, at(iconst(kTyInt, 0x200)));
    std::uint32_t addr_deref = with(kOpAddr, iptr, with(kOpDeref, in, int_placed, 0), 0);
    EXPECT_EQ(constExpCalc(addr_deref), 1);
    // The return value is 1 although the stored node is a cast, so a caller cannot take 1 to mean
    // that an integer node is there.
    EXPECT_EQ(enode_load(addr_deref).op(), kOpCast);
    // an element of a plain pointer at a fixed address is no placed structure
    std::uint32_t int_elem =
        with(kOpDeref, in, with(kOpAdd, iptr, int_placed, at(iconst(kTyInt, 1))), 0);
    // The base address is constant, but its cast leads to an int and not to a structure or union,
    // so the address is not computed.
    EXPECT_EQ(constExpCalc(with(kOpAddr, iptr, int_elem, 0)), 0);
}

} // namespace
} // namespace q3v::front
