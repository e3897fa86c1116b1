// The operator table: for each operator group and pairs of operand kinds, the result kind,
// the kinds the operands' records were converted to, and the messages, with char arithmetic
// off and on.
#include "compiler/front/makers_test_env.h"

#include <gtest/gtest.h>

namespace q3v::front {
namespace {

using namespace core;
using testing::kindName;

// Declares one variable for each operand kind under a short name. The operand strings in the
// tables below are either these names or constants, so a new kind of operand needs a declaration
// here before a row can use it.
class OperatorTable : public testing::MakersTest {
  protected:
    void SetUp() override {
        MakersTest::SetUp();
        std::uint32_t sym = make_sym("m", kClsObject | kClsMember, 0, 0, make_type(kTyInt));
        std::uint32_t mem = gen_mem();
        // The struct is linked from the inside out: the symbol goes into a member record, and that
        // record becomes the list of the struct type. All of it must be stored before "s" is
        // declared with the type.
        MemRec mr;
        mr.set_sym(sym);
        mem_store(mem, mr);
        struct_ = type(kTyStruct, 0);
        TypRec st = typ_load(struct_);
        st.set_size(2);
        st.set_list(mem);
        typ_store(struct_, st);
        declare("c", type(kTyChar));
        declare("uc", type(kTyUchar));
        declare("i", type(kTyInt));
        declare("u", type(kTyUint));
        declare("l", type(kTyLong));
        declare("ul", type(kTyUlong));
        declare("f", type(kTyFloat));
        declare("e", type(kTyEnum));
        // The two bit-fields behave differently under char arithmetic: bf8 + uc stays a uchar sum,
        // while bf4 + uc is worked in uint.
        declare("bf8", field(kTyField, 8, 8));
        declare("bf4", field(kTyUfield, 6, 4));
        declare("b", type(kTyBit), kStAuto | kStSreg);
        declare("p", type(kTyPointer, type(kTyInt)));
        declare("q", type(kTyPointer, type(kTyChar)));
        declare("vp", type(kTyPointer, type(kTyVoid)));
        declare("s", struct_);
        // The const int is there for the rows that modify it and expect 406.
        declare("k", type(kTyInt | kTqConst));
        declare("av", type(kTyArray, type(kTyInt), 4));
        // av and ap differ only in kStParam. Both show up as pointers in an expression, but the
        // parameter can be assigned to, while assigning to av gives 405.
        declare("ap", type(kTyArray, type(kTyInt), 4), kStParam);
    }
    std::uint32_t struct_ = 0;
};

// One row of the binary table. The two converted kinds are read from the operands after the node
// is made, so they show whether the operator rewrote an operand's type or left it alone.
struct BinaryCase {
    bool char_arith;
    const char* left;
    std::uint32_t op;
    const char* right;
    const char* result;     // the node's kind
    const char* left_conv;  // the left operand's kind afterwards
    const char* right_conv; // the right operand's kind afterwards
    // Message numbers in the order they are given, separated by one space. The whole string is
    // compared, so an extra message fails the row just as a missing one does, and an empty string
    // demands silence.
    const char* messages;
};

constexpr bool OFF = false, ON = true;

// A refused operator still yields a node with a usable kind: s * i reports 533 517 and is int. Bit
// operands keep the kind bit in every row, and only the node's kind varies, as in b + b, which is
// int with char arithmetic off and uchar with it on. In c = i both sides keep their kinds and 401
// reports the loss, whereas c /= 3 with char arithmetic on turns the constant into a char. For uc
// == -1 both operands become int and 540 is given, but uc == 200 can stay in uchar.
const BinaryCase kBinary[] = {
    // Arithmetic conversions.
    {OFF, "c", kOpAdd, "i", "int", "int", "int", ""},
    {OFF, "c", kOpAdd, "c", "int", "int", "int", ""},
    {OFF, "uc", kOpAdd, "200", "int", "int", "int", ""},
    {ON, "c", kOpAdd, "1", "char", "char", "char", ""},
    {ON, "uc", kOpAdd, "200", "uchar", "uchar", "uchar", ""},
    {ON, "uc", kOpAdd, "300", "int", "int", "int", ""},
    {ON, "c", kOpAdd, "i", "int", "int", "int", ""},
    {OFF, "u", kOpAdd, "l", "long", "long", "long", ""},
    {OFF, "i", kOpAdd, "ul", "ulong", "ulong", "ulong", ""},
    {OFF, "i", kOpMul, "f", "float", "float", "float", ""},
    {OFF, "1", kOpAdd, "f", "float", "float", "float", ""},
    {OFF, "e", kOpSub, "i", "int", "int", "int", ""},
    {OFF, "bf8", kOpAdd, "i", "uint", "uint", "uint", ""},
    {ON, "bf8", kOpAdd, "uc", "uchar", "bfield", "uchar", ""},
    {ON, "bf4", kOpAdd, "uc", "uint", "uint", "uint", ""},
    {OFF, "i", kOpMod, "f", "int", "int", "float", "533 521"},
    {OFF, "s", kOpMul, "i", "int", "struct", "int", "533 517"},
    {OFF, "i", kOpDiv, "p", "int", "int", "ptr", "533 520"},
    // Bitwise operators and shifts.
    {OFF, "i", kOpAnd, "u", "uint", "uint", "uint", ""},
    {ON, "c", kOpXor, "uc", "uchar", "char", "uchar", ""},
    {OFF, "p", kOpAnd, "i", "int", "ptr", "int", "533 520"},
    {OFF, "c", kOpShl, "1", "int", "int", "int", ""},
    {ON, "c", kOpShl, "1", "char", "char", "int", ""},
    {ON, "uc", kOpShr, "uc", "uchar", "uchar", "uchar", ""},
    {OFF, "u", kOpShr, "l", "uint", "uint", "long", ""},
    {OFF, "bf4", kOpShl, "1", "uint", "wfield", "int", ""},
    {OFF, "f", kOpShl, "1", "float", "float", "int", "533 521"},
    // Comparisons: int in both modes.
    {OFF, "i", kOpLt, "u", "int", "uint", "uint", ""},
    {ON, "c", kOpLt, "c", "int", "char", "char", ""},
    {ON, "uc", kOpLt, "uc", "int", "uchar", "uchar", ""},
    // A signed with an unsigned char: compared, divided, taken the remainder of as ints.
    {ON, "c", kOpLt, "uc", "int", "int", "int", ""},
    {ON, "uc", kOpEq, "c", "int", "int", "int", ""},
    {ON, "uc", kOpEq, "-1", "int", "int", "int", "540"},
    {ON, "uc", kOpEq, "200", "int", "uchar", "uchar", ""},
    {ON, "c", kOpDiv, "uc", "int", "int", "int", ""},
    {ON, "uc", kOpMod, "c", "int", "int", "int", ""},
    {ON, "c", kOpDiv, "c", "char", "char", "char", ""},
    {OFF, "uc", kOpLt, "-1", "int", "int", "int", "540"},
    {OFF, "uc", kOpLt, "255", "int", "int", "int", ""},
    {OFF, "p", kOpLt, "i", "int", "ptr", "int", "414"},
    {OFF, "p", kOpLt, "q", "int", "ptr", "ptr", "412"},
    {OFF, "p", kOpGe, "p", "int", "ptr", "ptr", ""},
    {OFF, "i", kOpLt, "p", "int", "int", "ptr", "533 520"},
    {OFF, "p", kOpEq, "0", "int", "ptr", "int", ""},
    {OFF, "0", kOpNe, "p", "int", "int", "ptr", ""},
    {OFF, "p", kOpEq, "1", "int", "ptr", "int", "412"},
    {OFF, "p", kOpEq, "q", "int", "ptr", "ptr", "412"},
    {OFF, "s", kOpEq, "i", "int", "struct", "int", "533 518"},
    {OFF, "f", kOpEq, "l", "int", "float", "float", ""},
    // Logical operators.
    {OFF, "i", kOpAndAnd, "f", "int", "int", "float", ""},
    {OFF, "p", kOpOrOr, "i", "int", "ptr", "int", ""},
    {ON, "c", kOpAndAnd, "c", "int", "char", "char", ""},
    {OFF, "s", kOpOrOr, "i", "int", "struct", "int", "533 517"},
    // Bit operands.
    {OFF, "b", kOpAdd, "i", "int", "bit", "int", ""},
    {OFF, "b", kOpAdd, "c", "int", "bit", "char", ""},
    {ON, "b", kOpAdd, "c", "char", "bit", "char", ""},
    {OFF, "b", kOpAdd, "b", "int", "bit", "bit", ""},
    {ON, "b", kOpAdd, "b", "uchar", "bit", "bit", ""},
    {OFF, "b", kOpAnd, "b", "int", "bit", "bit", ""},
    {ON, "b", kOpAnd, "i", "bit", "bit", "int", ""},
    {ON, "b", kOpOr, "1", "bit", "bit", "char", ""},
    {OFF, "b", kOpXor, "b", "bit", "bit", "bit", ""},
    {OFF, "b", kOpOr, "2", "int", "bit", "int", ""},
    {OFF, "b", kOpLt, "i", "int", "bit", "int", ""},
    {ON, "b", kOpEq, "i", "char", "bit", "int", ""},
    {OFF, "b", kOpMod, "f", "float", "bit", "float", "533 521"},
    {OFF, "b", kOpAndAnd, "s", "int", "bit", "struct", "533 517"},
    {ON, "b", kOpOrOr, "i", "char", "bit", "int", ""},
    {OFF, "b", kOpShl, "3", "bit", "bit", "int", ""},
    {OFF, "b", kOpAssign, "1", "bit", "bit", "int", ""},
    {OFF, "b", kOpAssign, "2", "bit", "bit", "int", "523"},
    {OFF, "i", kOpAssign, "b", "int", "int", "bit", ""},
    {OFF, "b", kOpMulAssign, "s", "bit", "bit", "struct", "402"},
    {OFF, "b", kOpOrAssign, "i", "bit", "bit", "int", ""},
    // Pointer arithmetic.
    {OFF, "p", kOpAdd, "i", "ptr", "ptr", "int", ""},
    {OFF, "i", kOpAdd, "p", "ptr", "int", "ptr", ""},
    {OFF, "p", kOpAdd, "q", "ptr", "ptr", "ptr", "535"},
    {OFF, "p", kOpAdd, "f", "ptr", "ptr", "float", "536"},
    {OFF, "p", kOpSub, "i", "ptr", "ptr", "int", ""},
    {OFF, "p", kOpSub, "p", "int", "ptr", "ptr", ""},
    {OFF, "p", kOpSub, "q", "int", "ptr", "ptr", "537"},
    {OFF, "p", kOpSub, "f", "ptr", "ptr", "float", "532"},
    {OFF, "i", kOpSub, "p", "int", "int", "ptr", "533 520"},
    {OFF, "s", kOpAdd, "i", "int", "struct", "int", "533 517"},
    // Assignment.
    {OFF, "i", kOpAssign, "c", "int", "int", "char", ""},
    {OFF, "c", kOpAssign, "i", "char", "char", "int", "401"},
    {OFF, "i", kOpAssign, "f", "int", "int", "float", "401"},
    {OFF, "l", kOpAssign, "f", "long", "long", "float", "401"},
    {OFF, "c", kOpAssign, "1", "char", "char", "int", ""},
    {OFF, "p", kOpAssign, "i", "ptr", "ptr", "int", "410"},
    {OFF, "p", kOpAssign, "0", "ptr", "ptr", "int", ""},
    {OFF, "p", kOpAssign, "f", "ptr", "ptr", "float", "532"},
    {OFF, "i", kOpAssign, "p", "int", "int", "ptr", "410"},
    {OFF, "p", kOpAssign, "q", "ptr", "ptr", "ptr", "411"},
    {OFF, "p", kOpAssign, "vp", "ptr", "ptr", "ptr", ""},
    {OFF, "s", kOpAssign, "i", "struct", "struct", "int", "404"},
    {OFF, "s", kOpAssign, "s", "struct", "struct", "struct", ""},
    {OFF, "k", kOpAssign, "1", "int", "int", "int", "406"},
    {OFF, "5", kOpAssign, "i", "int", "int", "int", "405"},
    {OFF, "ap", kOpAssign, "p", "ptr", "ptr", "ptr", ""},
    {OFF, "av", kOpAssign, "p", "ptr", "ptr", "ptr", "405"},
    // Compound assignments.
    {OFF, "s", kOpAddAssign, "i", "struct", "struct", "int", "402"},
    {OFF, "p", kOpAddAssign, "i", "ptr", "ptr", "int", ""},
    {OFF, "p", kOpSubAssign, "f", "ptr", "ptr", "float", "402"},
    {OFF, "c", kOpAddAssign, "i", "char", "char", "int", "401"},
    {OFF, "f", kOpModAssign, "i", "float", "float", "int", "402"},
    {OFF, "i", kOpShlAssign, "l", "int", "int", "long", ""},
    {OFF, "i", kOpAndAssign, "l", "int", "int", "long", "401"},
    {OFF, "uc", kOpMulAssign, "f", "uchar", "uchar", "float", "401"},
    {OFF, "c", kOpDivAssign, "3", "char", "char", "int", ""},
    {ON, "c", kOpDivAssign, "3", "char", "char", "char", ""},
    {ON, "uc", kOpModAssign, "200", "uchar", "uchar", "uchar", ""},
    {OFF, "k", kOpXorAssign, "1", "int", "int", "int", "406"},
};

TEST_F(OperatorTable, BinaryOperators) {
    for (const BinaryCase& c : kBinary) {
        // Rows mix both modes, so the mode is set for each one; otherwise a row would run in the
        // mode of the row before it.
        charArith(c.char_arith);
        // Each row needs new operands, because building a node may convert an operand's type
        // record in place. A reused "c" that an earlier row had turned into int would no longer
        // test a char.
        std::uint32_t l = operand(c.left), r = operand(c.right);
        std::uint32_t n = run([&] { return bin(c.op, l, r); });
        // EXPECT checks do not stop the loop, so this text is what tells which row failed.
        std::string what = std::string(c.left) + " " + opSpelling(c.op) + " " + c.right +
                           (c.char_arith ? " (char arithmetic)" : "");
        EXPECT_EQ(kindName(kind(n)), c.result) << what;
        // l and r are indexes, so kind() here sees the records as the operator left them, not as
        // they were built.
        EXPECT_EQ(kindName(kind(l)), c.left_conv) << what;
        EXPECT_EQ(kindName(kind(r)), c.right_conv) << what;
        EXPECT_EQ(messages_, c.messages) << what;
    }
}

// Char arithmetic kept in bytes: a byte sum (uc + uc) keeps its byte where only the byte
// counts and is worked in int, its operands promoted, where its whole value is used.
struct WholeCase {
    std::uint32_t op;
    // The side matters: sum >> 1 needs the whole value being shifted, while in uc << sum the sum
    // is the shift count.
    bool sum_left;     // the sum is the left operand (else the right)
    const char* other; // the other operand
    // The sum starts as uchar. If the outer operator needs its whole value, building that operator
    // changes the sum to int afterwards.
    const char* sum;   // the sum's kind afterwards
    // This can differ from the sum's kind: in uc << (uc + uc) the count is worked in int, yet the
    // result stays uchar.
    const char* node;  // the outer node's kind
};

// Take 200 + 100, which is 300 but leaves 44 in a byte. For +, *, & and a store into a char, only
// the low byte of the sum reaches a byte result, so 44 is enough. A comparison, division,
// remainder or right shift would go wrong: 300 >> 1 is 150, but 44 >> 1 is 22. Storing into an int
// or using the sum as a truth value needs all of it too, since 256 is true and its low byte is 0.
const WholeCase kWhole[] = {
    {kOpAdd, true, "uc", "uchar", "uchar"},  {kOpMul, true, "c", "uchar", "uchar"},
    {kOpAnd, true, "uc", "uchar", "uchar"},  {kOpAssign, false, "c", "uchar", "char"},
    {kOpLt, true, "uc", "int", "int"},       {kOpEq, false, "c", "int", "int"},
    {kOpDiv, true, "uc", "int", "int"},      {kOpMod, false, "uc", "int", "int"},
    {kOpShr, true, "1", "int", "int"},       {kOpShl, false, "uc", "int", "uchar"},
    {kOpAssign, false, "i", "int", "int"},   {kOpAssign, false, "u", "int", "uint"},
    {kOpAdd, true, "i", "int", "int"},       {kOpAddAssign, false, "i", "int", "int"},
    {kOpAddAssign, false, "c", "uchar", "char"}, {kOpDivAssign, false, "c", "int", "char"},
    {kOpAndAnd, true, "c", "int", "int"},    {kOpAdd, true, "bf4", "uint", "uint"},
};

TEST_F(OperatorTable, ByteResultsWhoseWholeValueCountsAreWorkedInInt) {
    // One setting serves the whole table, as a byte sum arises only with char arithmetic on; with
    // it off, uc + uc would be int from the start.
    charArith(true);
    for (const WholeCase& c : kWhole) {
        std::uint32_t a = operand("uc"), b = operand("uc");
        // The sum is finished in a run of its own before the outer operator exists. This checks
        // that the outer operator goes back and reworks a node already built, not that the sum was
        // made in int at once.
        std::uint32_t sum = run([&] { return bin(kOpAdd, a, b); });
        std::uint32_t other = operand(c.other);
        std::uint32_t n = run([&] {
            return c.sum_left ? bin(c.op, sum, other) : bin(c.op, other, sum);
        });
        std::string what = std::string(c.sum_left ? "(uc + uc) " : "") + c.other + " " +
                           opSpelling(c.op) + (c.sum_left ? "" : " (uc + uc)");
        EXPECT_EQ(kindName(kind(sum)), c.sum) << what;
        EXPECT_EQ(kindName(kind(n)), c.node) << what;
        // Worked in int, the sum's operands are promoted as C promotes them.
        const char* leaves = std::string(c.sum) == "uchar" ? "uchar" : "int";
        // In the bf4 row the sum ends as uint, yet its leaves are int: a uchar promotes to int,
        // and the conversion to uint applies to the sum as a whole.
        EXPECT_EQ(kindName(kind(a)), leaves) << what;
        EXPECT_EQ(kindName(kind(b)), leaves) << what;
    }
}

// One row for i ? first : second. The result is the kind of the whole conditional, and the arms'
// own converted kinds are not checked.
struct ArmsCase {
    bool char_arith;
    const char* first;
    const char* second;
    const char* result;
    const char* messages;
};

// Arms of one byte kind keep it under char arithmetic, but c with uc gives int, as neither byte
// kind holds the values of both. The constant 200 joins uc as uchar, but with c it gives int,
// because it lies above 127. A mismatch such as p with i is reported with 414 and the node still
// becomes a pointer. The vp and p row is silent, unlike p and q.
const ArmsCase kArms[] = {
    {OFF, "c", "uc", "int", ""},   {ON, "c", "uc", "int", ""},
    {ON, "uc", "uc", "uchar", ""}, {ON, "c", "c", "char", ""},    {OFF, "i", "u", "uint", ""},
    {OFF, "l", "u", "long", ""},   {OFF, "ul", "i", "ulong", ""},
    {OFF, "f", "i", "float", ""},  {OFF, "e", "c", "int", ""},
    {OFF, "b", "b", "int", ""},    {ON, "b", "b", "bit", ""},
    {OFF, "b", "c", "int", ""},    {ON, "b", "c", "char", ""},
    {ON, "1", "c", "char", ""},    {ON, "200", "uc", "uchar", ""},
    {ON, "200", "c", "int", ""},   {OFF, "p", "0", "ptr", ""},
    {OFF, "0", "p", "ptr", ""},    {OFF, "p", "i", "ptr", "414"},
    {OFF, "s", "s", "struct", ""}, {OFF, "s", "i", "int", "533 517"},
    {OFF, "p", "q", "ptr", "411"}, {OFF, "vp", "p", "ptr", ""},
    {OFF, "bf8", "uc", "int", ""}, {ON, "bf8", "uc", "uchar", ""},
    {ON, "bf4", "uc", "uint", ""},
};

TEST_F(OperatorTable, ConditionalArms) {
    for (const ArmsCase& c : kArms) {
        charArith(c.char_arith);
        // The condition is a plain int in every row, so whatever is reported comes from the arms.
        std::uint32_t a = operand(c.first), b = operand(c.second), cond = operand("i");
        // A conditional takes two nodes: kOpArms joins the two values, and kOpCond has the
        // condition on its left and that pair on its right. The inner call must finish first, as
        // its index is an argument of the outer one.
        std::uint32_t n = run([&] { return bin(kOpCond, cond, bin(kOpArms, a, b)); });
        std::string what = std::string("i ? ") + c.first + " : " + c.second +
                           (c.char_arith ? " (char arithmetic)" : "");
        // Checks that the result is still a conditional, so that the kind below is not read from
        // some other node put in its place.
        EXPECT_EQ(node(n).op(), kOpCond) << what;
        EXPECT_EQ(kindName(kind(n)), c.result) << what;
        EXPECT_EQ(messages_, c.messages) << what;
    }
}

// When one side points to void, the other operand's pointer type is rewritten to point to void as
// well. The rewrite must reach only the type of the expression node; if the node shared its type
// record with the symbol, a single use would change the declaration for all later uses.
TEST_F(OperatorTable, VoidPointerArmsAndEqualityRewriteTheOtherPointer) {
    std::uint32_t vp = operand("vp"), p = operand("p");
    run([&] { return bin(kOpCond, operand("i"), bin(kOpArms, vp, p)); });
    EXPECT_EQ(messages_, "");
    EXPECT_EQ(kindOf(typ_load(node(p).type()).ref()), kTyVoid);
    // The value of an identifier node is its symbol index, so these two checks go through the
    // symbol to its declared type and find it still a pointer to int.
    EXPECT_EQ(kindOf(sym_load(node(p).value()).type()), kTyPointer);
    EXPECT_EQ(kindOf(typ_load(sym_load(node(p).value()).type()).ref()), kTyInt); // declared

    std::uint32_t q = operand("q");
    // The void pointer is on the right this time, so the rewrite has to work from either side. Two
    // pointers to different object types would give 412 here.
    run([&] { return bin(kOpEq, q, operand("vp")); });
    EXPECT_EQ(messages_, "");
    EXPECT_EQ(kindOf(typ_load(node(q).type()).ref()), kTyVoid);
}

// The table compares message numbers only. This test also looks at the printed text, which has to
// name the constant in quotes.
TEST_F(OperatorTable, ModifiedConstantIsNamed) {
    run([&] { return bin(kOpAddAssign, operand("k"), operand("1")); });
    EXPECT_EQ(messages_, "406");
    EXPECT_NE(out_.find("'k'"), std::string::npos) << out_;
}

// The arms are plain constants that give no message, so 538 can only come from the struct
// condition. The second run expects silence, which also relies on messages_ holding just the
// latest run's messages.
TEST_F(OperatorTable, ConditionMustBeScalarOrBit) {
    run([&] { return bin(kOpCond, operand("s"), bin(kOpArms, operand("1"), operand("2"))); });
    EXPECT_EQ(messages_, "538");
    run([&] { return bin(kOpCond, operand("b"), bin(kOpArms, operand("1"), operand("2"))); });
    EXPECT_EQ(messages_, "");
}

// One row of the unary table. Unlike the binary table it has no column for the operand's converted
// kind, so only the node and the messages are checked.
struct UnaryCase {
    bool char_arith;
    std::uint32_t op;
    const char* operand;
    const char* result;
    const char* messages;
};

// 2147483648 is 0x80000000, one more than the largest signed 32-bit value, so its negation is
// long, or ulong with a U suffix. A refused operator keeps the operand's kind, as -s stays struct
// and ~f stays float, with av counting as a pointer. Logical not follows the mode for a variable,
// giving char for c, while !1 is int even with char arithmetic on.
const UnaryCase kUnary[] = {
    {OFF, kOpNeg, "c", "int", ""},
    {ON, kOpNeg, "c", "char", ""},
    {ON, kOpNeg, "uc", "uchar", ""},
    {OFF, kOpPlus, "uc", "int", ""},
    {OFF, kOpNeg, "f", "float", ""},
    {OFF, kOpNeg, "2147483648", "long", ""},
    {OFF, kOpNeg, "0x80000000L", "long", ""},
    {OFF, kOpNeg, "2147483648U", "ulong", ""},
    {OFF, kOpNeg, "0x80000000ul", "ulong", ""},
    {OFF, kOpNeg, "s", "struct", "533 517"},
    {OFF, kOpNeg, "p", "ptr", "533 520"},
    {OFF, kOpNeg, "b", "int", ""},
    {ON, kOpNeg, "b", "bit", ""},
    {OFF, kOpCompl, "uc", "int", ""},
    {OFF, kOpCompl, "u", "uint", ""},
    {OFF, kOpCompl, "f", "float", "533 521"},
    {OFF, kOpCompl, "bf4", "uint", ""},
    {OFF, kOpNot, "p", "int", ""},
    {ON, kOpNot, "c", "char", ""},
    {ON, kOpNot, "1", "int", ""},
    {OFF, kOpNot, "s", "struct", "533 517"},
    {OFF, kOpDeref, "p", "int", ""},
    {OFF, kOpDeref, "i", "int", "403"},
    {OFF, kOpPreInc, "i", "int", ""},
    {OFF, kOpPostDec, "p", "ptr", ""},
    {OFF, kOpPreInc, "b", "bit", ""},
    {OFF, kOpPreDec, "k", "int", "406"},
    {OFF, kOpPostInc, "5", "int", "405"},
    {OFF, kOpPostInc, "s", "struct", "533 517"},
    {OFF, kOpPreInc, "av", "ptr", "405"},
};

TEST_F(OperatorTable, UnaryOperators) {
    for (const UnaryCase& c : kUnary) {
        charArith(c.char_arith);
        // A new operand for each row keeps conversions made by one operator away from the next, as
        // in the binary test.
        std::uint32_t o = operand(c.operand);
        std::uint32_t n = run([&] { return un(c.op, o); });
        std::string what = std::string(opSpelling(c.op)) + " " + c.operand +
                           (c.char_arith ? " (char arithmetic)" : "");
        EXPECT_EQ(kindName(kind(n)), c.result) << what;
        EXPECT_EQ(messages_, c.messages) << what;
    }
}

} // namespace
} // namespace q3v::front
