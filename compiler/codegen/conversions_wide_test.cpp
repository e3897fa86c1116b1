/*
 * Runs single operands through the conversion routines and compares three results with tables: the
 * text of the changed node, the instruction records emitted, and the message printed. Constants go
 * straight to cg_cast or fconbits in loops written out here, while operands in registers, memory
 * or the carry are table rows whose action is a small lambda, handed to the fixture's run_rows.
 * The routines also take input from globals such as CastCalc, cast_unsigned and rt67rvarf, so the
 * fixture puts these back to fixed values around each test. A case that needs another value sets
 * it just before the call.
 */
#include "compiler/codegen/conversions.h"

#include "compiler/codegen/operand_test_env.h"
#include "compiler/codegen/shared/bit_values.h"

#include <cstring>

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;
using namespace core;

// One string made of adjoining literals, so each line has to carry its own newline. Rows name
// these symbols, but the kind in the row is what the conversion sees, not the type declared here:
// x is declared as a 2-byte int and also serves as a frame char, and g, a long, also stands for a
// structure.
constexpr const char* kSymbols = "sym s type=char size=1\n"
                                 "sym us type=uchar size=1\n"
                                 "sym w type=int size=2\n"
                                 "sym x type=int size=2\n"
                                 "sym g type=long size=4\n";

// A double of the host as the 8-byte constant record the front end writes.
std::uint32_t double_const(double d) {
    // Copying the bytes gives the bit pattern without a numeric conversion: 0.5 becomes
    // 0x3FE0000000000000, where a plain cast to an integer would give 0.
    std::uint64_t bits = 0;
    std::memcpy(&bits, &d, 8);
    // The low half goes first, then the high half: for 0.5 that is 0 and 0x3FE00000. A node's
    // symbol word takes 32 bits, too few for the double itself, so callers store the value
    // returned here in it.
    return putfval(static_cast<std::uint32_t>(bits), static_cast<std::uint32_t>(bits >> 32));
}

// Fixture for all tests below. It adds the globals of the conversion routines to the state the
// base class manages, and binds the symbol list so that a table passes nothing but its rows.
class Widening : public testing::OperandRows {
  public:
    // The base is set up first and the globals after it, so the values below are the ones a test
    // starts with, whatever the base does. ConstantsByCast also calls this by hand between its
    // cases.
    void SetUp() override {
        OperandRows::SetUp();
        // With 3 a constant outside the target's range is expected to draw W0401. The cases named
        // "in a cast" use 2 and expect the same value with no message, such as 300.0 to char
        // giving 44 both times.
        CastCalc = 3;
        W401 = 1;
        cast_unsigned = 0;
        rt67rvarf = 0;
    }
    // The globals outlive the fixture object, so a value left by a test, such as cast_unsigned or
    // rt67rvarf at 1, would change what later tests in the same program get. They are reset before
    // the base is torn down, the reverse of the order in SetUp.
    void TearDown() override {
        CastCalc = 3;
        W401 = 1;
        cast_unsigned = 0;
        rt67rvarf = 0;
        OperandRows::TearDown();
    }
    using Row = testing::OperandRow;
    // This declaration hides the base function of the same name, so the call has to be qualified
    // to reach the version with two arguments.
    void run_rows(const std::vector<Row>& rows) { OperandRows::run_rows(kSymbols, rows); }
};

// Constants through cg_cast: the value the C conversion gives, the 401 of a constant out of
// the target's range outside an explicit cast.
TEST_F(Widening, ConstantsByCast) {
    // A double holds every 32-bit integer exactly, so one value field serves both sorts of
    // constant. Expected values are printed as signed numbers even for unsigned targets: 40000.0
    // to unsigned shows 40000 - 65536 = -25536, and 3e9 to unsigned long shows -1294967296.
    // Narrowing keeps the low bits, so 70000.0 to int gives 70000 - 65536 = 4464. A bit target
    // keeps the lowest bit of the whole part: 300 gives 0, 0xFF gives 1, and -1.5 is cut to -1 and
    // gives 1.
    struct Case {
        const char* name;
        std::uint32_t kind;
        bool floating;
        double value; // an integer constant's value, or the double
        std::uint32_t target;
        std::uint32_t cast_calc;
        const char* after;
        const char* message;
    } cases[] = {
        {"int -1 to long", kTyInt, false, -1, kTyLong, 3, "state=259 value=-1 ofs=0 kind=long", ""},
        {"int -1 to unsigned long", kTyInt, false, -1, kTyUlong, 3,
         "state=259 value=-1 ofs=0 kind=ulong", ""},
        {"int 0xFF to long", kTyInt, false, 0xFF, kTyLong, 3,
         "state=259 value=255 ofs=0 kind=long", ""},
        {"char 0xFF to long", kTyChar, false, 0xFF, kTyLong, 3,
         "state=259 value=-1 ofs=0 kind=long", ""},
        {"unsigned char 0xFF to long", kTyUchar, false, 0xFF, kTyLong, 3,
         "state=259 value=255 ofs=0 kind=long", ""},
        {"int 0x8000 to long", kTyInt, false, 0x8000, kTyLong, 3,
         "state=259 value=-32768 ofs=0 kind=long", ""},
        {"unsigned 0x8000 to long", kTyUint, false, 0x8000, kTyLong, 3,
         "state=259 value=32768 ofs=0 kind=long", ""},
        {"unsigned 0xFFFF to unsigned long", kTyUint, false, 0xFFFF, kTyUlong, 3,
         "state=259 value=65535 ofs=0 kind=ulong", ""},
        {"long 0x80000000 to int", kTyLong, false, -2147483648.0, kTyInt, 3,
         "state=259 value=0 ofs=0 kind=int", "W0401"},
        {"long 0x80000000 to int in a cast", kTyLong, false, -2147483648.0, kTyInt, 2,
         "state=259 value=0 ofs=0 kind=int", ""},
        {"long 300 to char", kTyLong, false, 300, kTyChar, 3,
         "state=259 value=44 ofs=0 kind=char", "W0401"},
        {"long 0x80000000 to float", kTyLong, false, -2147483648.0, kTyFloat, 3,
         "state=258 float=cf000000 ofs=0 kind=float", ""},
        {"unsigned long 0x80000000 to float", kTyUlong, false, 2147483648.0, kTyFloat, 3,
         "state=258 float=4f000000 ofs=0 kind=float", ""},
        {"int 300 to float", kTyInt, false, 300, kTyFloat, 3,
         "state=258 float=43960000 ofs=0 kind=float", ""},
        {"char -1 to float", kTyChar, false, -1, kTyFloat, 3,
         "state=258 float=bf800000 ofs=0 kind=float", ""},
        {"unsigned char 0xFF to double", kTyUchar, false, 0xFF, kTyDouble, 3,
         "state=258 float=437f0000 ofs=0 kind=double", ""},
        {"unsigned 0xFFFF to float", kTyUint, false, 0xFFFF, kTyFloat, 3,
         "state=258 float=477fff00 ofs=0 kind=float", ""},
        {"bit 1 to float", kTyBit, false, 1, kTyFloat, 3,
         "state=258 float=3f800000 ofs=0 kind=float", ""},
        {"bit 3 to long", kTyBit, false, 3, kTyLong, 3, "state=259 value=1 ofs=0 kind=long", ""},
        {"int 300 to bit", kTyInt, false, 300, kTyBit, 3, "state=259 value=0 ofs=0 kind=bit", ""},
        {"int 0xFF to bit", kTyInt, false, 0xFF, kTyBit, 3, "state=259 value=1 ofs=0 kind=bit", ""},
        {"0.5 to int", kTyFloat, true, 0.5, kTyInt, 3, "state=259 value=0 ofs=0 kind=int", ""},
        {"0.5 to long", kTyFloat, true, 0.5, kTyLong, 3, "state=259 value=0 ofs=0 kind=long", ""},
        {"0.5 to bit", kTyFloat, true, 0.5, kTyBit, 3, "state=259 value=0 ofs=0 kind=bit", ""},
        {"-1.5 to int", kTyFloat, true, -1.5, kTyInt, 3, "state=259 value=-1 ofs=0 kind=int", ""},
        {"-1.5 to char", kTyFloat, true, -1.5, kTyChar, 3, "state=259 value=-1 ofs=0 kind=char",
         ""},
        {"-1.5 to long", kTyFloat, true, -1.5, kTyLong, 3, "state=259 value=-1 ofs=0 kind=long",
         ""},
        {"-1.5 to bit", kTyFloat, true, -1.5, kTyBit, 3, "state=259 value=1 ofs=0 kind=bit", ""},
        {"3.5 to char, a fraction", kTyFloat, true, 3.5, kTyChar, 3,
         "state=259 value=3 ofs=0 kind=char", ""},
        {"300.0 to char", kTyFloat, true, 300.0, kTyChar, 3,
         "state=259 value=44 ofs=0 kind=char", "W0401"},
        {"300.0 to char in a cast", kTyFloat, true, 300.0, kTyChar, 2,
         "state=259 value=44 ofs=0 kind=char", ""},
        {"200.0 to unsigned char", kTyFloat, true, 200.0, kTyUchar, 3,
         "state=259 value=-56 ofs=0 kind=uchar", ""},
        {"70000.0 to int", kTyFloat, true, 70000.0, kTyInt, 3,
         "state=259 value=4464 ofs=0 kind=int", "W0401"},
        {"40000.0 to unsigned", kTyFloat, true, 40000.0, kTyUint, 3,
         "state=259 value=-25536 ofs=0 kind=uint", ""},
        {"3e9 to unsigned long", kTyFloat, true, 3e9, kTyUlong, 3,
         "state=259 value=-1294967296 ofs=0 kind=ulong", ""},
        {"1e10 to long overflows", kTyFloat, true, 1e10, kTyLong, 3,
         "state=259 value=0 ofs=0 kind=long", "E0314"},
        {"float to float for registers", kTyFloat, true, 0.5, kTyFloat, 3,
         "state=258 float=3f000000 ofs=0 kind=float", ""},
    };
    for (const Case& c : cases) {
        // The framework sets the fixture up once for the whole test, so each case starts with its
        // own teardown and setup. The first teardown matches the framework's setup, and the last
        // setup is matched by the framework's teardown. Without this the CastCalc of 2 from one
        // case would silence the warning expected in the next.
        TearDown();
        SetUp();
        declare(kSymbols);
        // The node starts as an integer constant with the source kind. That kind decides how the
        // stored bits are read: 0xFF goes to long as -1 from char but as 255 from unsigned char.
        ENode n = node(kOpIcon, c.kind);
        if (c.floating) {
            // A floating case changes the operator word but keeps the kind; the symbol word then
            // holds the constant record instead of an integer.
            n.w[0] = kOpFloat;
            n_sym(&n) = double_const(c.value);
        } else {
            // The step through a signed 64-bit integer matters, because converting a negative
            // double straight to an unsigned type is undefined. Here -1 becomes 0xFFFFFFFF. Both
            // -2147483648 and 2147483648 become 0x80000000, and the kind alone tells them apart:
            // to float they give cf000000 and 4f000000.
            n_sym(&n) = static_cast<std::uint32_t>(static_cast<std::int64_t>(c.value));
        }
        const std::uint32_t target = kind_type(c.target);
        auto got = run([&] {
            CastCalc = c.cast_calc;
            cg_cast(&n, target, 0);
        });
        // A constant is converted in the node itself, so no case may emit an instruction.
        EXPECT_EQ(got.records, Lines{}) << c.name;
        EXPECT_EQ(node_text(n), c.after) << c.name;
        // An empty message means that nothing at all may be printed. It needs its own branch,
        // since searching for an empty string succeeds in any text and would let a stray warning
        // pass. Otherwise the code has to appear somewhere in the output, and the wording around
        // it is left open.
        if (*c.message == 0)
            EXPECT_EQ(got.printed, "") << c.name;
        else
            EXPECT_NE(got.printed.find(c.message), std::string::npos) << c.name << got.printed;
    }
}

// fconbits gives the smallest of 8, 16 or 32 bits that holds a whole floating constant, and -1 for
// one with a fraction. The pairs sit on the edges of the ranges: signed, 127 needs 8 and 128 needs
// 16, -128 needs 8 and -129 needs 16; unsigned, 65535 needs 16 and 65536 needs 32.
TEST_F(Widening, FconbitsByValue) {
    struct Case {
        double value;
        bool is_unsigned;
        int bits;
    } cases[] = {
        {3.5, false, -1},  {300.0, false, 16},   {127.0, false, 8},   {128.0, false, 16},
        {200.0, true, 8},  {-128.0, false, 8},   {-129.0, false, 16}, {65535.0, true, 16},
        {65536.0, true, 32}, {-32769.0, false, 32}, {0.5, false, -1},   {-1.5, false, -1},
    };
    for (const Case& c : cases) {
        ENode n;
        n.w[0] = kOpFloat;
        n_sym(&n) = double_const(c.value);
        // Signedness reaches fconbits through this global and not as an argument, so it is set
        // before each call. With it at 1, 200.0 fits in 8 bits; as a signed value it would need
        // 16.
        cast_unsigned = c.is_unsigned ? 1 : 0;
        EXPECT_EQ(fconbits(&n), c.bits) << c.value;
    }
    // An integer constant gets -1 although 5 would fit in 8 bits, so -1 means "no width to give"
    // and is no proof of a fraction.
    ENode i = node(kOpIcon, kTyInt, 5);
    EXPECT_EQ(fconbits(&i), -1);
}

// Builds the action of a row. The mode is captured by value because the lambda runs after this
// call has returned. Mode 0 asks for AX:BC, 1 for the lower argument area at _@RTARGL0 and 2 for
// the upper one at _@RTARGL4. It is a request, not a promise: a long in memory stays where it is,
// and a word already in the upper area is widened there even with mode 1.
auto to_long = [](std::uint32_t mode) {
    return [mode](ENode& n) { conv2long(&n, mode); };
};

// Widening of bytes and words to a long, into AX:BC or an argument area.
TEST_F(Widening, ToLong) {
    // Two ways of sign extension appear. For a char, rolc moves bit 7 into the carry and subc(A,
    // A) spreads it: 0x80 gives 0xFF, 0x05 gives 0. The low byte has to be stored before that, as
    // A is lost. For a word, the high half starts as 65535 and incw wraps it to 0 unless bt finds
    // the sign bit set and jumps over it. When AX itself takes the 65535, the sign is tested in
    // the copy already stored in the area.
    run_rows({
        {"char in C into registers",
         {},
         "",
         kInReg,
         kTyChar,
         nullptr,
         C,
         0,
         to_long(0),
         {"mov/0(A, C)", "mov/18(X, A)", "rolc/4(A, 1)", "subc/0(A, A)", "mov/18(C, A)",
          "mov/18(B, A)"},
         "state=1000 reg=AXBC ofs=0 kind=long",
         ""},
        {"char in X",
         {},
         "",
         kInReg,
         kTyChar,
         nullptr,
         X,
         0,
         to_long(0),
         {"mov/0(A, X)", "rolc/4(A, 1)", "subc/0(A, A)", "mov/18(C, A)", "mov/18(B, A)"},
         "state=1000 reg=AXBC ofs=0 kind=long",
         ""},
        {"unsigned char in A",
         {},
         "",
         kInReg,
         kTyUchar,
         nullptr,
         A,
         0,
         to_long(0),
         {"mov/18(X, A)", "movw/1(BC, 0)", "mov/0(A, B)"},
         "state=1000 reg=AXBC ofs=0 kind=long",
         ""},
        {"int in AX",
         {},
         "",
         kInReg,
         kTyInt,
         nullptr,
         AX,
         0,
         to_long(0),
         {"movw/1(BC, 65535)", "bt/2(0, 7, L0001)", "incw/1(BC)", "label/5(L0001, 0, 0)"},
         "state=1000 reg=AXBC ofs=0 kind=long",
         ""},
        {"unsigned static word",
         {},
         "",
         kStatic,
         kTyUint,
         "w",
         0,
         0,
         to_long(0),
         {"movw/11(AX, w, 0)", "movw/1(BC, 0)"},
         "state=1000 reg=AXBC ofs=0 kind=long",
         ""},
        {"int in AX to the area: the high word from bit 7 of A",
         {},
         "",
         kInReg,
         kTyInt,
         nullptr,
         AX,
         0,
         to_long(1),
         {"movw/9(AX, 0, _@RTARGW0)", "rolc/4(A, 1)", "subc/0(A, A)", "mov/18(X, A)",
          "movw/9(AX, 0, _@RTARGW2)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=long",
         ""},
        {"static int to the area: the high word from bit 7 of byte 1",
         {},
         "",
         kStatic,
         kTyInt,
         "w",
         0,
         0,
         to_long(1),
         {"movw/11(AX, w, 0)", "movw/9(AX, 0, _@RTARGW0)", "movw/1(AX, 65535)",
          "bt/0(0, 08307H, L0001)", "incw/1(AX)", "label/5(L0001, 0, 0)",
          "movw/9(AX, 0, _@RTARGW2)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=long",
         ""},
        {"static int to the area with AX busy",
         {},
         "AX=busy",
         kStatic,
         kTyInt,
         "w",
         0,
         0,
         to_long(2),
         {"push/1(AX)", "movw/11(AX, w, 0)", "movw/9(AX, 0, _@RTARGW4)", "movw/1(AX, 65535)",
          "bt/0(0, 08707H, L0001)", "incw/1(AX)", "label/5(L0001, 0, 0)",
          "movw/9(AX, 0, _@RTARGW6)", "pop/1(AX)"},
         "state=1013 reg=_@RTARGL4 ofs=0 kind=long",
         ""},
        {"unsigned in the upper area's low word stays there",
         {},
         "",
         kRtArea,
         kTyUint,
         nullptr,
         RTW2,
         0,
         to_long(1),
         {"movw/2(0, _@RTARGW6, 0)"},
         "state=1013 reg=_@RTARGL4 ofs=0 kind=long",
         ""},
        {"int in the lower area's high word moved down",
         {},
         "",
         kRtArea,
         kTyInt,
         nullptr,
         RTW1,
         0,
         to_long(1),
         {"movw/4(AX, 0, _@RTARGW2)", "movw/9(AX, 0, _@RTARGW0)", "movw/1(AX, 65535)",
          "bt/0(0, 08307H, L0001)", "incw/1(AX)", "label/5(L0001, 0, 0)",
          "movw/9(AX, 0, _@RTARGW2)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=long",
         ""},
        {"short-direct char to the upper area",
         {},
         "",
         kShortDirect,
         kTyChar,
         "s",
         0,
         0,
         to_long(2),
         {"mov/5(A, s, 0)", "mov/12(A, 0, _@RTARG4)", "movw/1(AX, 65535)",
          "bt/0(0, 08607H, L0001)", "incw/1(AX)", "label/5(L0001, 0, 0)",
          "mov/12(A, 0, _@RTARG5)", "movw/9(AX, 0, _@RTARGW6)"},
         "state=1013 reg=_@RTARGL4 ofs=0 kind=long",
         ""},
        {"frame unsigned char to the area",
         {},
         "",
         kFrame,
         kTyUchar,
         "x",
         0,
         0,
         to_long(1),
         {"mov/10(A, x, 0)", "mov/12(A, 0, _@RTARG0)", "mov/3(0, _@RTARG1, 0)",
          "movw/2(0, _@RTARGW2, 0)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=long",
         ""},
        {"char in C to the area",
         {},
         "",
         kInReg,
         kTyChar,
         nullptr,
         C,
         0,
         to_long(1),
         {"mov/0(A, C)", "mov/12(A, 0, _@RTARG0)", "rolc/4(A, 1)", "subc/0(A, A)",
          "mov/12(A, 0, _@RTARG1)", "mov/12(A, 0, _@RTARG2)", "mov/12(A, 0, _@RTARG3)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=long",
         ""},
        {"upper area held for register variables: registers",
         {},
         "",
         kInReg,
         kTyUint,
         nullptr,
         AX,
         0,
         [](ENode& n) {
             // Set inside the action, since the fixture starts with 0. Mode 2 asks for the upper
             // area, but the result has to be in AX:BC, where the unsigned word already in AX
             // needs nothing but a zero BC. Later rows expect the upper area again, so the flag
             // must not carry over from this one.
             rt67rvarf = 1;
             conv2long(&n, 2);
         },
         {"movw/1(BC, 0)"},
         "state=1000 reg=AXBC ofs=0 kind=long",
         ""},
        {"long in AX:BC to the area",
         {},
         "",
         kInReg,
         kTyLong,
         nullptr,
         AXBC,
         0,
         to_long(1),
         {"movw/9(AX, 0, _@RTARGW0)", "movw/29(AX, BC)", "movw/9(AX, 0, _@RTARGW2)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=long",
         ""},
        {"long in BC:DE to the upper area",
         {},
         "",
         kInReg,
         kTyUlong,
         nullptr,
         BCDE,
         0,
         to_long(2),
         {"movw/29(AX, BC)", "movw/9(AX, 0, _@RTARGW4)", "movw/29(AX, DE)",
          "movw/9(AX, 0, _@RTARGW6)"},
         "state=1013 reg=_@RTARGL4 ofs=0 kind=ulong",
         ""},
        {"long in memory stays",
         {},
         "",
         kStatic,
         kTyLong,
         "g",
         0,
         0,
         to_long(1),
         {},
         "state=2001 ofs=0 kind=long",
         ""},
        {"long in an impossible register",
         {},
         "",
         kInReg,
         kTyLong,
         nullptr,
         HL,
         0,
         to_long(1),
         {},
         "state=1000 reg=HL ofs=0 kind=long",
         "[ cg_exp<7> conv2long: illegal register] "},
        {"float in an impossible register",
         {},
         "",
         kInReg,
         kTyFloat,
         nullptr,
         DE,
         0,
         [](ENode& n) { conv2float(&n, 2); },
         {},
         "state=1000 reg=DE ofs=0 kind=float",
         "[ cg_exp<7> conv2float: illegal register] "},
        {"bit in CY through btol",
         {},
         "",
         kInCarry,
         kTyBit,
         nullptr,
         0,
         0,
         to_long(0),
         {"rolc/4(A, 1)", "rtcall/0(btol)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=long",
         ""},
        {"a structure has no conversion",
         {},
         "",
         kStatic,
         kTyStruct,
         "g",
         0,
         0,
         to_long(0),
         {},
         "state=2001 ofs=0 kind=struct",
         "E0402"},
    });
}

// conv2bit narrows to the lowest byte mostly by renaming the operand: BC becomes C, AX:BC becomes
// X, and a long in the area becomes its first byte, all without an instruction. No mask is
// applied, so the bits above the lowest may still be set in an operand of kind bit.
auto to_bit = [](ENode& n) { conv2bit(&n); };
// bit2char has to clear those upper bits. A register is masked with 1, so 0x06 in C gives 0. A bit
// variable goes through the carry into an A cleared beforehand, because rolc shifts the old
// contents of A up beside the new bit.
auto b2c = [](ENode& n) { bit2char(&n); };
// bit2int leaves the result in AX with the bytes exchanged: the value is in A and the zero in X,
// which is what state 1002 stands for here, as opposed to 1000 for a plain register.
auto b2i = [](ENode& n) { bit2int(&n); };

TEST_F(Widening, BitsBothWays) {
    // In the row with the bit in the carry and AX busy, the old AX goes to BC first and AX is
    // cleared next, both while the bit waits in the carry. Those steps therefore have to be moves,
    // which leave the carry alone; an instruction that changed it would lose the operand before
    // rolc picks it up. The rows with impossible places expect an internal message and no
    // instruction, yet the node's kind still becomes bit.
    run_rows({
        {"int in BC to bit: its low byte",
         {},
         "",
         kInReg,
         kTyInt,
         nullptr,
         BC,
         0,
         to_bit,
         {},
         "state=1000 reg=C ofs=0 kind=bit",
         ""},
        {"short-direct char used in place",
         {},
         "",
         kShortDirect,
         kTyChar,
         "s",
         0,
         0,
         to_bit,
         {},
         "state=1005 ofs=0 kind=bit",
         ""},
        {"frame char loaded",
         {},
         "",
         kFrame,
         kTyChar,
         "x",
         0,
         0,
         to_bit,
         {"mov/10(A, x, 0)"},
         "state=1000 reg=A ofs=0 kind=bit",
         ""},
        {"long in AX:BC: X",
         {},
         "",
         kInReg,
         kTyLong,
         nullptr,
         AXBC,
         0,
         to_bit,
         {},
         "state=1000 reg=X ofs=0 kind=bit",
         ""},
        {"long in the area: its first byte",
         {},
         "",
         kRtArea,
         kTyLong,
         nullptr,
         RTL0,
         0,
         to_bit,
         {},
         "state=1013 reg=_@RTARG0 ofs=0 kind=bit",
         ""},
        {"long in an impossible register",
         {},
         "",
         kInReg,
         kTyLong,
         nullptr,
         HL,
         0,
         to_bit,
         {},
         "state=1000 reg=HL ofs=0 kind=bit",
         "[ cg_exp<7> long2bit illegal register] "},
        {"long in an impossible area code",
         {},
         "",
         kRtArea,
         kTyLong,
         nullptr,
         RTW1,
         0,
         to_bit,
         {},
         "state=1000 reg=_@RTARGW2 ofs=0 kind=bit",
         "[ cg_exp<7> long2bit: illegal rtarg] "},
        {"bit variable to char",
         {},
         "",
         kBitVar,
         kTyBit,
         "s",
         0,
         0,
         b2c,
         {"mov/2(A, 0)", "mov1/0(s, 00H)", "rolc/4(A, 1)"},
         "state=1000 reg=A ofs=0 kind=char",
         ""},
        {"bit in C to char",
         {},
         "",
         kInReg,
         kTyBit,
         nullptr,
         C,
         0,
         b2c,
         {"mov/0(A, C)", "and/2(A, 1)"},
         "state=1000 reg=A ofs=0 kind=char",
         ""},
        {"bit constant to char",
         {},
         "",
         kOpIcon,
         kTyBit,
         nullptr,
         3,
         0,
         b2c,
         {},
         "state=259 value=1 ofs=0 kind=char",
         ""},
        {"bit variable to int: AX exchanged",
         {},
         "",
         kBitVar,
         kTyBit,
         "s",
         0,
         0,
         b2i,
         {"movw/1(AX, 0)", "mov1/0(s, 00H)", "rolc/4(A, 1)"},
         "state=1002 reg=AX ofs=0 kind=int",
         ""},
        {"bit in C to int",
         {},
         "",
         kInReg,
         kTyBit,
         nullptr,
         C,
         0,
         b2i,
         {"mov/0(A, C)", "and/2(A, 1)", "mov/2(X, 0)"},
         "state=1002 reg=AX ofs=0 kind=int",
         ""},
        {"bit in the carry to int with AX busy",
         {},
         "AX=busy",
         kInCarry,
         kTyBit,
         nullptr,
         0,
         0,
         b2i,
         {"movw/30(BC, AX)", "movw/1(AX, 0)", "rolc/4(A, 1)"},
         "state=1002 reg=AX ofs=0 kind=int",
         ""},
    });
}

} // namespace
} // namespace q3v::cg
