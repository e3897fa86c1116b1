#include "compiler/codegen/conversions.h"

#include "compiler/codegen/operand_test_env.h"

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;
using namespace core;

class Conversions : public testing::OperandTest {
  public:
    struct Row {
        const char* name;
        std::function<void()> setup; // flags and tracker
        std::uint32_t state, kind, reg_or_value;
        void (*convert)(ENode*);
        Lines want;
        const char* after;
        const char* printed; // a message or check expected, "" for none
    };
    void run_rows(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            TearDown();
            SetUp();
            CastCalc = 3;
            W401 = 1;
            declare("sym g type=long size=4\n");
            if (r.setup) r.setup();
            ENode n = node(r.state, r.kind, r.reg_or_value);
            if (r.state == kStatic) n_sym(&n) = named("g");
            if (holds_reg(r.state) && r.state != kRtArea) owns(n);
            auto got = run([&] { r.convert(&n); });
            EXPECT_EQ(got.records, r.want) << r.name;
            EXPECT_EQ(node_text(n), r.after) << r.name;
            if (*r.printed == 0)
                EXPECT_EQ(got.printed, "") << r.name;
            else
                EXPECT_NE(got.printed.find(r.printed), std::string::npos)
                    << r.name << ": " << got.printed;
        }
        CastCalc = 3;
        W401 = 1;
    }
};

TEST_F(Conversions, ToChar) {
    run_rows({
        {"300 with CastCalc 3",
         {},
         kOpIcon,
         kTyInt,
         300,
         conv2char,
         {},
         "state=259 value=44 ofs=0 kind=char",
         "W0401"},
        {"300 inside a cast",
         [] { CastCalc = 2; },
         kOpIcon,
         kTyInt,
         300,
         conv2char,
         {},
         "state=259 value=44 ofs=0 kind=char",
         ""},
        {"-128 fits",
         {},
         kOpIcon,
         kTyInt,
         static_cast<std::uint32_t>(-128),
         conv2char,
         {},
         "state=259 value=-128 ofs=0 kind=char",
         ""},
        {"200 keeps its byte, sign-extended",
         {},
         kOpIcon,
         kTyUint,
         200,
         conv2char,
         {},
         "state=259 value=-56 ofs=0 kind=char",
         ""},
        {"int in BC",
         {},
         kInReg,
         kTyInt,
         BC,
         conv2char,
         {},
         "state=1000 reg=C ofs=0 kind=char",
         ""},
        {"exchanged int in DE",
         {},
         kRegSwapped,
         kTyInt,
         DE,
         conv2char,
         {},
         "state=1000 reg=D ofs=0 kind=char",
         ""},
        {"register variable in HL",
         {},
         kRegVarOp,
         kTyInt,
         HL,
         conv2char,
         {},
         "state=1004 reg=L ofs=0 kind=char",
         ""},
        {"argument word",
         {},
         kRtArea,
         kTyInt,
         RTW1,
         conv2char,
         {},
         "state=1013 reg=_@RTARG2 ofs=0 kind=char",
         ""},
        {"static word retyped",
         {},
         kStatic,
         kTyInt,
         0,
         conv2char,
         {},
         "state=2001 ofs=0 kind=char",
         ""},
        {"narrowing inside an initialiser",
         [] { W401 = 0; },
         kInReg,
         kTyInt,
         AX,
         conv2char,
         {},
         "state=1000 reg=X ofs=0 kind=char",
         "W0401"},
        {"long 10",
         {},
         kInReg,
         kTyLong,
         BCDE,
         conv2char,
         {},
         "state=1000 reg=C ofs=0 kind=char",
         ""},
        {"long 11",
         {},
         kInReg,
         kTyLong,
         AXBC,
         conv2char,
         {},
         "state=1000 reg=X ofs=0 kind=char",
         ""},
        {"long 10 words exchanged",
         {},
         kRegSwapped,
         kTyLong,
         BCDE,
         conv2char,
         {},
         "state=1000 reg=E ofs=0 kind=char",
         ""},
        {"long 10 all exchanged",
         {},
         kLongSwapBoth,
         kTyLong,
         BCDE,
         conv2char,
         {},
         "state=1000 reg=D ofs=0 kind=char",
         ""},
        {"long 11 low exchanged",
         {},
         kLongSwapLow,
         kTyLong,
         AXBC,
         conv2char,
         {},
         "state=1000 reg=B ofs=0 kind=char",
         ""},
        {"long in area 143",
         {},
         kRtArea,
         kTyLong,
         RTL1,
         conv2char,
         {},
         "state=1013 reg=_@RTARG4 ofs=0 kind=char",
         ""},
        {"long in a word of the area",
         {},
         kRtArea,
         kTyLong,
         RTW1,
         conv2char,
         {},
         "state=1000 reg=_@RTARGW2 ofs=0 kind=char",
         "long2char: illegal rtarg"},
        {"long in HL",
         {},
         kInReg,
         kTyLong,
         HL,
         conv2char,
         {},
         "state=1000 reg=HL ofs=0 kind=char",
         "long2char: illegal register"},
        {"structure",
         {},
         kStatic,
         kTyStruct,
         0,
         conv2char,
         {},
         "state=2001 ofs=0 kind=struct",
         "E0402"},
    });
}

TEST_F(Conversions, ToInt) {
    run_rows({
        {"char in C",
         {},
         kInReg,
         kTyChar,
         C,
         conv2int,
         {"mov/0(A, C)", "mov/18(X, A)", "rolc/4(A, 1)", "subc/0(A, A)"},
         "state=1000 reg=AX ofs=0 kind=int",
         ""},
        {"char in C through the library",
         [this] { context({0x80000}); },
         kInReg,
         kTyChar,
         C,
         conv2int,
         {"mov/0(A, C)", "rtcall/1(ctoi)"},
         "state=1000 reg=AX ofs=0 kind=int",
         ""},
        {"char in X",
         {},
         kInReg,
         kTyChar,
         X,
         conv2int,
         {"xch/0(A, X)", "mov/18(X, A)", "rolc/4(A, 1)", "subc/0(A, A)"},
         "state=1000 reg=AX ofs=0 kind=int",
         ""},
        {"char constant -1",
         {},
         kOpIcon,
         kTyChar,
         0xFF,
         conv2int,
         {},
         "state=259 value=-1 ofs=0 kind=int",
         ""},
        {"unsigned char constant",
         {},
         kOpIcon,
         kTyUchar,
         0x1FF,
         conv2int,
         {},
         "state=259 value=255 ofs=0 kind=int",
         ""},
        {"unsigned char in A",
         {},
         kInReg,
         kTyUchar,
         A,
         conv2int,
         {"mov/2(X, 0)"},
         "state=1002 reg=AX ofs=0 kind=int",
         ""},
        {"unsigned char in C",
         {},
         kInReg,
         kTyUchar,
         C,
         conv2int,
         {"mov/2(B, 0)"},
         "state=1000 reg=BC ofs=0 kind=int",
         ""},
        {"unsigned char in B",
         {},
         kInReg,
         kTyUchar,
         B,
         conv2int,
         {"mov/0(A, B)", "xch/0(A, X)", "mov/2(A, 0)"},
         "state=1000 reg=AX ofs=0 kind=int",
         ""},
        {"unsigned char register variable in E",
         [this] { tracker("E=regvar"); },
         kRegVarOp,
         kTyUchar,
         E,
         conv2int,
         {"movw/29(AX, DE)", "mov/2(A, 0)"},
         "state=1000 reg=AX ofs=0 kind=int",
         ""},
        {"long 10",
         {},
         kInReg,
         kTyLong,
         BCDE,
         conv2int,
         {},
         "state=1000 reg=BC ofs=0 kind=int",
         ""},
        {"long 11",
         {},
         kInReg,
         kTyLong,
         AXBC,
         conv2int,
         {},
         "state=1000 reg=AX ofs=0 kind=int",
         ""},
        {"long 10 words exchanged",
         {},
         kRegSwapped,
         kTyLong,
         BCDE,
         conv2int,
         {},
         "state=1000 reg=DE ofs=0 kind=int",
         ""},
        {"long 11 all exchanged",
         {},
         kLongSwapBoth,
         kTyLong,
         AXBC,
         conv2int,
         {},
         "state=1002 reg=BC ofs=0 kind=int",
         ""},
        {"long in area 142",
         {},
         kRtArea,
         kTyLong,
         RTL0,
         conv2int,
         {},
         "state=1013 reg=_@RTARGW0 ofs=0 kind=int",
         ""},
        {"long constant out of range",
         {},
         kOpIcon,
         kTyLong,
         0x12345,
         conv2int,
         {},
         "state=259 value=9029 ofs=0 kind=int",
         "W0401"},
        {"long in HL",
         {},
         kInReg,
         kTyLong,
         HL,
         conv2int,
         {},
         "state=1000 reg=HL ofs=0 kind=int",
         "long2int: illegal register"},
    });
}

} // namespace
} // namespace q3v::cg

namespace q3v::cg {
namespace {

// A bit-field target converts to the unsigned type that holds the field.
TEST_F(Conversions, CastToABitFieldType) {
    using namespace core;
    struct Case {
        std::uint32_t pos, width, want;
    } cases[] = {{6, 4, kTyUint}, {2, 4, kTyUchar}, {0, 8, kTyUchar},
                 {0, 9, kTyUint}, {8, 8, kTyUchar}, {7, 2, kTyUint}};
    for (const Case& c : cases)
        EXPECT_EQ(cast_kind(testing::LiveBinder::type(kTyUfield, c.pos | c.width << 8, 0, 0)),
                  c.want)
            << c.pos << "/" << c.width;

    // An int in BC cast to such a field narrows to C and keeps its own type record kind.
    ENode n = node(kInReg, kTyInt, BC);
    owns(n);
    auto got = run([&] { cg_cast(&n, testing::LiveBinder::type(kTyField, 2 | 4 << 8, 0, 0), 0); });
    EXPECT_EQ(got.records, Lines{});
    EXPECT_EQ(node_text(n), "state=1000 reg=C ofs=0 kind=char");
}

TEST_F(Conversions, CharWidenedInAXLeavesNoByteClaimed) {
    using namespace core;
    declare("sym c type=char size=1\n");
    ENode n = node(kStatic, kTyChar, named("c"));
    auto got = run([&] { char2int(&n); });
    EXPECT_EQ(got.records,
              (Lines{"mov/16(A, c, 0)", "mov/18(X, A)", "rolc/4(A, 1)", "subc/0(A, A)"}));
    EXPECT_EQ(node_text(n), "state=1000 reg=AX ofs=0 kind=int");
    for (std::uint32_t r : {BC, DE, HL})
        EXPECT_EQ(isreg(r), kFree) << r;
}

TEST_F(Conversions, CastFoldsAPendingOffset) {
    using namespace core;
    ENode n = node(kInReg, kTyPointer, DE, static_cast<std::uint32_t>(-3));
    owns(n);
    const std::uint32_t target = kind_type(kTyInt);
    auto got = run([&] { cg_cast(&n, target, 0); });
    EXPECT_EQ(got.records, (Lines{"movw/29(AX, DE)", "subw/1(AX, 3)"}));
    EXPECT_EQ(node_text(n), "state=1000 reg=AX ofs=0 kind=int");

    ENode c = node(kInReg, kTyInt, A, 2);
    owns(c);
    EXPECT_NE(run([&] { cg_cast(&c, target, 0); }).printed.find("cg_cast: Illegal offset"),
              std::string::npos);
    ENode v = node(kStatic, kTyInt, 0);
    EXPECT_NE(
        run([&] { cg_cast(&v, kind_type(kTyInter), 0); }).printed.find("cg_cast: Unknown type"),
        std::string::npos);
    EXPECT_EQ(v.w[0], kInReg);
}

} // namespace
} // namespace q3v::cg
