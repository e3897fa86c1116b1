/*
 * Checks the code generated for calls into the run-time library: where the operands go, which
 * routine is called and where the result is left. A row gives a starting register state, a left
 * and a right operand, a generator call, the expected instruction list and the expected final
 * state of the node. The lambdas below adapt the generators to the two-operand shape of a row, so
 * several tests share them. The operands' kinds, not the lambda's name, decide between the signed
 * and the unsigned routine.
 */
#include "compiler/codegen/arith.h"
#include "compiler/codegen/arith_test_env.h"
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/record/names.h"

namespace q3v::cg {
namespace {

using namespace core;
using testing::Opd;

class RtCall : public testing::ArithTest {};

// The routine indices name the library's routines of the one shared list.
TEST_F(RtCall, RoutineIndicesNameTheirRoutines) {
    // ls() and lu() turn one long operation into its signed or unsigned routine, so
    // rt::ls(rt::kSub) must name "lssub" and rt::lu(rt::kAdd) "luadd".
    const std::pair<std::uint32_t, const char*> rows[] = {
        {rt::kCumul, "cumul"},       {rt::kCudiv, "cudiv"},         {rt::kCsdiv, "csdiv"},
        {rt::kIumul, "iumul"},       {rt::kIudiv, "iudiv"},         {rt::kIsdiv, "isdiv"},
        {rt::lu(rt::kInc), "luinc"}, {rt::lu(rt::kAdd), "luadd"},   {rt::ls(rt::kSub), "lssub"},
        {rt::ls(rt::kRev), "lsrev"}, {rt::lu(rt::kBxor), "lubxor"}, {rt::kDell03, "dell03"},
        {rt::kHllla4, "hllla4"},     {rt::kMulu, "mulu"},           {rt::kFadd, "fadd"},
        {rt::kFsub, "fsub"},         {rt::kFtols, "ftols"},         {rt::kFtolu, "ftolu"},
    };
    for (const auto& [index, name] : rows)
        EXPECT_EQ(rt_name(index), name) << index;
}

// The signed routine comes before the unsigned one in these calls. Multiply passes one routine
// twice, since the low byte of a product is the same for either signedness.
auto cumul = [](ENode& l, ENode& r) { charbinary(&l, &r, rt::kCumul, rt::kCumul); };
// With kTyChar operands this calls csdiv, with kTyUchar operands cudiv.
auto cudiv = [](ENode& l, ENode& r) { charbinary(&l, &r, rt::kCsdiv, rt::kCudiv); };
auto iudiv = [](ENode& l, ENode& r) { intbinary(&l, &r, rt::kIsdiv, rt::kIudiv); };
auto iumul = [](ENode& l, ENode& r) { intbinary(&l, &r, rt::kIumul, rt::kIumul); };
// The rows below reach lsadd through kTyLong operands; lsub reaches lusub through kTyUlong ones.
auto ladd = [](ENode& l, ENode& r) { longbinary(&l, &r, rt::ls(rt::kAdd), rt::lu(rt::kAdd)); };
auto lsub = [](ENode& l, ENode& r) { longbinary(&l, &r, rt::ls(rt::kSub), rt::lu(rt::kSub)); };
auto fadd = [](ENode& l, ENode& r) { floatbinary(&l, &r, rt::kFadd); };

// The divide rows fix the convention: the left operand in _@RTARG0 (a byte) or _@RTARGW0 (a word),
// the right in A or AX, and the result back in A or AX. Multiply commutes, so its rows let the
// operands trade places and save an exchange.
TEST_F(RtCall, ByteAndWordOperations) {
    // When the right operand of cudiv starts in A, it is parked in _@RTARG0 while uc is loaded,
    // and the xch then puts both in their places. The constant 0x1F7 is cut to its byte, F7H =
    // 247. A register variable in BC needs the second xchw to get its value back; a plain value in
    // DE is used up by the call, so a movw is enough.
    run_rows({
        {"cumul with the right in A: no exchange",
         {},
         "",
         {kStatic, kTyUchar, "uc"},
         {kInReg, kTyUchar, nullptr, A},
         cumul,
         {"mov/12(A, 0, _@RTARG0)", "mov/16(A, uc, 0)", "rtcall/0(cumul)"},
         "state=1000 reg=A ofs=0 kind=uchar"},
        {"cudiv with the right in A: the operands exchanged",
         {},
         "",
         {kStatic, kTyUchar, "uc"},
         {kInReg, kTyUchar, nullptr, A},
         cudiv,
         {"mov/12(A, 0, _@RTARG0)", "mov/16(A, uc, 0)", "xch/5(A, 0, _@RTARG0)", "rtcall/0(cudiv)"},
         "state=1000 reg=A ofs=0 kind=uchar"},
        {"signed char divide takes the signed routine",
         {},
         "",
         {kStatic, kTyChar, "c"},
         {kStatic, kTyChar, "d"},
         cudiv,
         {"mov/16(A, c, 0)", "mov/12(A, 0, _@RTARG0)", "mov/16(A, d, 0)", "rtcall/0(csdiv)"},
         "state=1000 reg=A ofs=0 kind=char"},
        {"a constant left goes straight into the argument byte",
         {},
         "",
         {kOpIcon, kTyUchar, nullptr, 0x1F7},
         {kInReg, kTyUchar, nullptr, A},
         cudiv,
         {"mov/3(0, _@RTARG0, 247)", "rtcall/0(cudiv)"},
         "state=1000 reg=A ofs=0 kind=uchar"},
        {"iudiv: a register variable in BC is exchanged out and back",
         {},
         "BC=regvar",
         {kRegVarOp, kTyUint, nullptr, BC},
         {kInReg, kTyUint, nullptr, AX},
         iudiv,
         {"xchw/29(AX, BC)", "movw/9(AX, 0, _@RTARGW0)", "xchw/29(AX, BC)", "rtcall/0(iudiv)"},
         "state=1000 reg=AX ofs=0 kind=uint"},
        {"iudiv: a value in DE is exchanged and moved back",
         {},
         "",
         {kInReg, kTyUint, nullptr, DE},
         {kInReg, kTyUint, nullptr, AX},
         iudiv,
         {"xchw/29(AX, DE)", "movw/9(AX, 0, _@RTARGW0)", "movw/29(AX, DE)", "rtcall/0(iudiv)"},
         "state=1000 reg=AX ofs=0 kind=uint"},
        {"iumul with the right in AX keeps it there",
         {},
         "",
         {kStatic, kTyInt, "i"},
         {kInReg, kTyInt, nullptr, AX},
         iumul,
         {"movw/9(AX, 0, _@RTARGW0)", "movw/11(AX, i, 0)", "rtcall/0(iumul)"},
         "state=1000 reg=AX ofs=0 kind=int"},
        {"signed int divide from memory",
         {},
         "",
         {kStatic, kTyInt, "i"},
         {kOpIcon, kTyInt, nullptr, 7},
         iudiv,
         {"movw/11(AX, i, 0)", "movw/9(AX, 0, _@RTARGW0)", "movw/1(AX, 7)", "rtcall/0(isdiv)"},
         "state=1000 reg=AX ofs=0 kind=int"},
    });
}

// A long call takes the left operand in _@RTARG0-3, the low word of the right in _@RTARGW4 and its
// high word in AX; the result is state 1013 in _@RTARGL0. The constant 0x12345678 thus splits into
// 5678H = 22136 for the area and 1234H = 4660 for AX.
TEST_F(RtCall, LongPlacement) {
    // Add can swap its nodes, so only the high word has to be fetched from _@RTARGW6. Subtract
    // must really exchange the areas, a word at a time through A and X. Its last exchange leaves
    // the right operand's high word in AX, where the routine wants it, so no reload follows. With
    // the right in AX:BC, AX is stored first because loading l overwrites it.
    run_rows({
        {"add with the operands in each other's areas: the nodes swap places",
         {},
         "",
         {kRtArea, kTyLong, nullptr, RTL1},
         {kRtArea, kTyLong, nullptr, RTL0},
         ladd,
         {"movw/4(AX, 0, _@RTARGW6)", "rtcall/0(lsadd)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=long"},
        {"subtract with the operands in each other's areas: the areas exchanged",
         {},
         "",
         {kRtArea, kTyUlong, nullptr, RTL1},
         {kRtArea, kTyUlong, nullptr, RTL0},
         lsub,
         {"movw/4(AX, 0, _@RTARGW0)", "xch/0(A, X)", "xch/5(A, 0, _@RTARG4)", "xch/0(A, X)",
          "xch/5(A, 0, _@RTARG5)", "movw/9(AX, 0, _@RTARGW0)", "movw/4(AX, 0, _@RTARGW6)",
          "xch/0(A, X)", "xch/5(A, 0, _@RTARG2)", "xch/0(A, X)", "xch/5(A, 0, _@RTARG3)",
          "rtcall/0(lusub)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=ulong"},
        {"memory and a constant",
         {},
         "",
         {kStatic, kTyLong, "l"},
         {kOpIcon, kTyLong, nullptr, 0x12345678},
         lsub,
         {"movw/11(AX, l, 0)", "movw/9(AX, 0, _@RTARGW0)", "movw/11(AX, l, 2)",
          "movw/9(AX, 0, _@RTARGW2)", "movw/2(0, _@RTARGW4, 22136)", "movw/1(AX, 4660)",
          "rtcall/0(lssub)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=long"},
        {"a right in AX:BC gives its low word first; its high word stays in BC",
         {},
         "",
         {kStatic, kTyLong, "l"},
         {kInReg, kTyLong, nullptr, AXBC},
         ladd,
         {"movw/9(AX, 0, _@RTARGW4)", "movw/11(AX, l, 0)", "movw/9(AX, 0, _@RTARGW0)",
          "movw/11(AX, l, 2)", "movw/9(AX, 0, _@RTARGW2)", "movw/29(AX, BC)", "rtcall/0(lsadd)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=long"},
        {"float add of a memory operand and a constant",
         {},
         "",
         {kStatic, kTyFloat, "f"},
         {kRtArea, kTyFloat, nullptr, RTL0},
         fadd,
         {"movw/11(AX, f, 0)", "movw/9(AX, 0, _@RTARGW4)", "movw/11(AX, f, 2)", "rtcall/0(fadd)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=float"},
    });
}

TEST_F(RtCall, AreaSavedWhenRegisterVariablesUseTheUpperWords) {
    // This flag selects the case in which the result may not stay in the argument area.
    rt67rvarf = 1;
    // The busy words are pushed before l overwrites them. After the call the high word goes
    // through AX to BC first and the low word is loaded last; the other order would lose the low
    // word, as AX is the only path. The node therefore ends as 1000 in AX:BC, not as 1013.
    run_rows({
        {"long negate with _@RTARG0-3 taken: saved, the result ends in AX:BC",
         {},
         "_@RTARG0=busy _@RTARG2=busy",
         {kStatic, kTyLong, "l"},
         {kOpIcon, kTyLong, nullptr, 0},
         [](ENode& l, ENode&) { longunary(&l, rt::ls(rt::kRev), rt::lu(rt::kRev)); },
         {"movw/4(AX, 0, _@RTARGW0)", "push/1(AX)", "movw/4(AX, 0, _@RTARGW2)", "push/1(AX)",
          "movw/11(AX, l, 0)", "movw/9(AX, 0, _@RTARGW0)", "movw/11(AX, l, 2)",
          "movw/9(AX, 0, _@RTARGW2)", "rtcall/0(lsrev)", "movw/4(AX, 0, _@RTARGW2)",
          "movw/30(BC, AX)", "movw/4(AX, 0, _@RTARGW0)"},
         "state=1000 reg=AXBC ofs=0 kind=long"},
    });
    // The flag is a global and would keep its value after this test.
    rt67rvarf = 0;
}

// The bit test comes after the float is in the area and picks the routine: falling through calls
// ftolu and jumps over the other call, while a taken branch reaches ftols at L0001. Both paths
// meet at L0002 with the result in the same area. The node's kind is still float afterwards, so
// floatunary does not retype it.
TEST_F(RtCall, FloatToUnsignedLongGoesSignedWhenNegative) {
    // The right operand only fills the row's shape; the lambda ignores it.
    run_rows({
        {"ftolu",
         {},
         "",
         {kStatic, kTyFloat, "f"},
         {kOpIcon, kTyLong, nullptr, 0},
         [](ENode& l, ENode&) { floatunary(&l, rt::kFtolu); },
         {"movw/11(AX, f, 0)", "movw/9(AX, 0, _@RTARGW0)", "movw/11(AX, f, 2)",
          "movw/9(AX, 0, _@RTARGW2)", "bt/0(0, 08507H, L0001)", "rtcall/0(ftolu)", "br/5(L0002)",
          "label/5(L0001, 0, 0)", "rtcall/0(ftols)", "label/5(L0002, 0, 0)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=float"},
    });
}

// A 32-bit operand moved into an argument area becomes state 1013 there.
TEST_F(RtCall, LongsIntoTheArgumentAreas) {
    // RTL0 is the area at _@RTARG0 and RTL1 the one at _@RTARG4. In the busy row each xch pair
    // brackets a store, so A regains its half of the operand before AX is written. Through HL the
    // bytes at offsets 6 to 9 are read in place; through DE three incw steps reach the four bytes,
    // leaving DE 3 higher. The static row expects no code and an unchanged state, so a caller
    // cannot assume 1013 on return.
    run_rows({
        {"from AX:BC into the upper area",
         {},
         "",
         {kInReg, kTyLong, nullptr, AXBC},
         {kOpIcon, kTyLong, nullptr, 0},
         [](ENode& l, ENode&) { set2larg(RTL1, &l); },
         {"movw/9(AX, 0, _@RTARGW4)", "movw/29(AX, BC)", "movw/9(AX, 0, _@RTARGW6)"},
         "state=1013 reg=_@RTARGL4 ofs=0 kind=long"},
        {"from AX:BC into the upper area while other values hold it: they move keeping A",
         {},
         "_@RTARG4=busy _@RTARG6=busy",
         {kInReg, kTyLong, nullptr, AXBC},
         {kOpIcon, kTyLong, nullptr, 0},
         [](ENode& l, ENode&) { set2larg(RTL1, &l); },
         {"xch/5(A, 0, _@RTARG4)", "mov/12(A, 0, _@RTARG0)", "xch/5(A, 0, _@RTARG4)",
          "xch/5(A, 0, _@RTARG6)", "mov/12(A, 0, _@RTARG1)", "xch/5(A, 0, _@RTARG6)",
          "movw/9(AX, 0, _@RTARGW4)", "movw/29(AX, BC)", "movw/9(AX, 0, _@RTARGW6)"},
         "state=1013 reg=_@RTARGL4 ofs=0 kind=long"},
        {"from BC:DE through AX",
         {},
         "",
         {kInReg, kTyUlong, nullptr, BCDE},
         {kOpIcon, kTyLong, nullptr, 0},
         [](ENode& l, ENode&) { set2larg(RTL0, &l); },
         {"movw/29(AX, BC)", "movw/9(AX, 0, _@RTARGW0)", "movw/29(AX, DE)",
          "movw/9(AX, 0, _@RTARGW2)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=ulong"},
        {"through HL with an offset: the four bytes read in place",
         {},
         "",
         {kIndirect, kTyFloat, nullptr, HL, 6},
         {kOpIcon, kTyLong, nullptr, 0},
         [](ENode& l, ENode&) { set2larg(RTL1, &l); },
         {"mov/8([hl+n], 6)", "xch/0(A, X)", "mov/8([hl+n], 7)", "movw/9(AX, 0, _@RTARGW4)",
          "mov/8([hl+n], 8)", "xch/0(A, X)", "mov/8([hl+n], 9)", "movw/9(AX, 0, _@RTARGW6)"},
         "state=1013 reg=_@RTARGL4 ofs=0 kind=float"},
        {"through DE: byte by byte with incw",
         {},
         "",
         {kIndirect, kTyLong, nullptr, DE},
         {kOpIcon, kTyLong, nullptr, 0},
         [](ENode& l, ENode&) { set2larg(RTL0, &l); },
         {"mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)",
          "movw/9(AX, 0, _@RTARGW0)", "incw/1(DE)", "mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)",
          "mov/8([de], 0)", "movw/9(AX, 0, _@RTARGW2)"},
         "state=1013 reg=_@RTARGL0 ofs=0 kind=long"},
        {"a static stays where it is",
         {},
         "",
         {kStatic, kTyLong, "l"},
         {kOpIcon, kTyLong, nullptr, 0},
         [](ENode& l, ENode&) { set2larg(RTL0, &l); },
         {},
         "state=2001 ofs=0 kind=long"},
    });
}

} // namespace
} // namespace q3v::cg
