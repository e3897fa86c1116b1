/*
 * Checks the instruction sequences that storing a value gives, by operand place, type and register
 * state. The tests build destination and source nodes, let cg_assign, cg_exop or cg_mstore emit
 * code, and compare the printed records with an expected list, so a changed order or register
 * choice fails even where the stored bytes would be the same. Table tests hand rows to run_rows of
 * the fixture; the structure copies and the saved pairs call run and compare by themselves.
 */
#include "compiler/codegen/expr_walk.h"
#include "compiler/codegen/rmw_test_env.h"

namespace q3v::cg {
namespace {

using namespace core;
using testing::Opnd;

// Option word of the rows that expect a long store as a library call, with the destination address
// in DE, or in HL when DE is busy. The same operands with 0 here give inline word moves through
// AX.
constexpr std::uint32_t kLongViaLibrary = 0x80000;

// Adapts cg_assign, which takes pointers, to the reference parameters of a row's call; rows that
// must reach cg_exop directly give their own lambda.
auto assign = [](ENode& d, ENode& s) { cg_assign(&d, &s); };

class Stores : public testing::RmwTest {};

// A holds the high byte of AX, so a word from AX goes into the frame as A at offset 1 and, after
// xch, X at offset 0. In AX:BC and BC:DE the first pair is the low word, at offset 0, and the
// second goes to offset 2. Static places take whole words, but only from AX, so BC and DE pass
// through it. The constant 0x12341234 is 0x1234 (4660) twice, so one load of AX serves both
// stores.
TEST_F(Stores, WordsAndLongs) {
    // Through HL an offset is possible: with 2, the bytes go to 3, 2, 5 and 4. DE is stepped with
    // incw instead, so the bytes must go out in ascending order, at the price of more exchanges,
    // and DE ends three past its start.
    run_rows({
        {"int from frame to frame through A",
         0,
         "",
         {kFrame, kTyInt, "x"},
         {kFrame, kTyInt, "w"},
         assign,
         {"mov/10(A, w, 0)", "mov/11(A, x, 0)", "xch/0(A, X)", "mov/10(A, w, 1)",
          "mov/11(A, x, 1)"},
         ""},
        {"0 into a frame int",
         0,
         "",
         {kFrame, kTyInt, "x"},
         {kOpIcon, kTyInt, nullptr, 0},
         assign,
         {"mov/2(A, 0)", "mov/11(A, x, 0)", "mov/11(A, x, 1)"},
         ""},
        {"long from frame to frame",
         0,
         "",
         {kFrame, kTyLong, "g"},
         {kFrame, kTyLong, "h"},
         assign,
         {"mov/10(A, h, 2)", "mov/11(A, g, 2)", "xch/0(A, X)", "mov/10(A, h, 3)", "mov/11(A, g, 3)",
          "xchw/29(AX, BC)", "mov/10(A, h, 0)", "mov/11(A, g, 0)", "xch/0(A, X)", "mov/10(A, h, 1)",
          "mov/11(A, g, 1)"},
         ""},
        {"0 into a frame long",
         0,
         "",
         {kFrame, kTyLong, "g"},
         {kOpIcon, kTyLong, nullptr, 0},
         assign,
         {"mov/2(A, 0)", "mov/11(A, g, 0)", "mov/11(A, g, 1)", "mov/11(A, g, 2)",
          "mov/11(A, g, 3)"},
         ""},
        {"a long of two equal words into a static",
         0,
         "",
         {kStatic, kTyLong, "g"},
         {kOpIcon, kTyLong, nullptr, 0x12341234},
         assign,
         {"movw/1(AX, 4660)", "movw/12(AX, g, 0)", "movw/12(AX, g, 2)"},
         ""},
        {"the same into a short-direct long",
         0,
         "",
         {kShortDirect, kTyLong, "g"},
         {kOpIcon, kTyLong, nullptr, 0x12341234},
         assign,
         {"movw/1(AX, 4660)", "movw/9(AX, g, 0)", "movw/9(AX, g, 2)"},
         ""},
        {"AX:BC into a static long",
         0,
         "",
         {kStatic, kTyLong, "g"},
         {kInReg, kTyLong, nullptr, AXBC},
         assign,
         {"movw/12(AX, g, 0)", "xchw/29(AX, BC)", "movw/12(AX, g, 2)"},
         ""},
        {"AX:BC into a frame long: both words left exchanged",
         0,
         "",
         {kFrame, kTyLong, "g"},
         {kInReg, kTyLong, nullptr, AXBC},
         assign,
         {"mov/11(A, g, 1)", "xch/0(A, X)", "mov/11(A, g, 0)", "xchw/29(AX, BC)", "mov/11(A, g, 3)",
          "xch/0(A, X)", "mov/11(A, g, 2)"},
         ""},
        {"AX:BC through DE upwards",
         0,
         "",
         {kIndirect, kTyLong, nullptr, DE},
         {kInReg, kTyLong, nullptr, AXBC},
         assign,
         {"xch/0(A, X)", "mov/9([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/9([de], 0)",
          "xchw/29(AX, BC)", "incw/1(DE)", "xch/0(A, X)", "mov/9([de], 0)", "xch/0(A, X)",
          "incw/1(DE)", "mov/9([de], 0)"},
         ""},
        {"BC:DE into a static long",
         0,
         "",
         {kStatic, kTyLong, "g"},
         {kInReg, kTyLong, nullptr, BCDE},
         assign,
         {"movw/29(AX, BC)", "movw/12(AX, g, 0)", "movw/29(AX, DE)", "movw/12(AX, g, 2)"},
         ""},
        {"AX:BC into a static with the library option: delsab",
         kLongViaLibrary,
         "",
         {kStatic, kTyLong, "g"},
         {kInReg, kTyLong, nullptr, AXBC},
         assign,
         {"movw/16(DE, g, 0)", "rtcall/1(delsab)"},
         ""},
        {"the argument area into a static with the library option: dels03",
         kLongViaLibrary,
         "",
         {kStatic, kTyLong, "g"},
         {kRtArea, kTyLong, nullptr, RTL0},
         assign,
         {"movw/16(DE, g, 0)", "rtcall/1(dels03)"},
         ""},
        {"the same with DE busy: hlls03",
         kLongViaLibrary,
         "DE=busy",
         {kStatic, kTyLong, "g"},
         {kRtArea, kTyLong, nullptr, RTL0},
         assign,
         {"movw/16(HL, g, 0)", "rtcall/1(hlls03)"},
         ""},
        {"the argument area into a static",
         0,
         "",
         {kStatic, kTyLong, "g"},
         {kRtArea, kTyLong, nullptr, RTL0},
         assign,
         {"movw/4(AX, 0, _@RTARGW2)", "movw/12(AX, g, 2)", "movw/30(BC, AX)",
          "movw/4(AX, 0, _@RTARGW0)", "movw/12(AX, g, 0)"},
         ""},
        {"the argument area into a frame long",
         0,
         "",
         {kFrame, kTyLong, "g"},
         {kRtArea, kTyLong, nullptr, RTL1},
         assign,
         {"movw/4(AX, 0, _@RTARGW6)", "movw/30(BC, AX)", "mov/11(A, g, 3)", "xch/0(A, X)",
          "mov/11(A, g, 2)", "movw/4(AX, 0, _@RTARGW4)", "xch/0(A, X)", "mov/11(A, g, 0)",
          "xch/0(A, X)", "mov/11(A, g, 1)"},
         ""},
        {"the argument area through HL",
         0,
         "",
         {kIndirect, kTyLong, nullptr, HL, 2},
         {kRtArea, kTyLong, nullptr, RTL0},
         assign,
         {"movw/4(AX, 0, _@RTARGW0)", "mov/9([hl+n], 3)", "xch/0(A, X)", "mov/9([hl+n], 2)",
          "movw/4(AX, 0, _@RTARGW2)", "mov/9([hl+n], 5)", "xch/0(A, X)", "mov/9([hl+n], 4)"},
         ""},
        {"the argument area through DE upwards",
         0,
         "",
         {kIndirect, kTyLong, nullptr, DE},
         {kRtArea, kTyLong, nullptr, RTL0},
         assign,
         {"movw/4(AX, 0, _@RTARGW0)", "xch/0(A, X)", "mov/9([de], 0)", "xch/0(A, X)", "incw/1(DE)",
          "mov/9([de], 0)", "movw/4(AX, 0, _@RTARGW2)", "incw/1(DE)", "xch/0(A, X)",
          "mov/9([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/9([de], 0)"},
         ""},
        {"a register source with an offset: the sum into AX",
         0,
         "",
         {kStatic, kTyInt, "w"},
         {kInReg, kTyInt, nullptr, BC, 4},
         assign,
         {"movw/29(AX, BC)", "addw/1(AX, 4)", "movw/12(AX, w, 0)"},
         ""},
    });
}

// Each loop moves one byte per pass, counted in C; the -4 of dbnz leads back over the four records
// of the body. The loop steps both pointers, HL and DE, so each expected list pushes one of them
// first and pops it last.
TEST_F(Stores, StructureCopies) {
    const auto copy = [this](std::uint32_t size, const char* regs, Opnd dst, Opnd src) {
        // Several copies run in one test: starting afresh keeps the records and register states of
        // one from reaching the next, and symbols and states are given again afterwards.
        TearDown();
        SetUp();
        declare(testing::kRmwSymbols);
        tracker(regs);
        // cg_mstore gets no size argument; the byte count reaches it as the array type set on both
        // nodes.
        const std::uint32_t t = typ(kTyArray, size, typ(kTyChar));
        ENode d = make(dst), s = make(src);
        n_type(&d) = n_type(&s) = t;
        auto got = run([&] { cg_mstore(&d, &s); });
        EXPECT_EQ(got.printed, "");
        return got.records;
    };
    // Three bytes: the source address in DE, the destination in HL (saved), one loop.
    EXPECT_EQ(
        copy(3, "", {kStatic, kTyChar, "g"}, {kStatic, kTyChar, "h"}),
        (std::vector<std::string>{"push/1(HL)", "movw/16(DE, h, 0)", "movw/16(HL, g, 0)",
                                  "mov/2(C, 3)", "mov/8([de], 0)", "incw/1(DE)", "mov/9([hl], 0)",
                                  "incw/1(HL)", "dbnz/4(C, 1, -4)", "pop/1(HL)"}));
    // The source already through HL: the frame destination's address into DE.
    EXPECT_EQ(copy(6, "", {kFrame, kTyChar, "g"}, {kIndirect, kTyChar, nullptr, HL}),
              (std::vector<std::string>{"push/1(HL)", "movw/29(AX, HL)", "addw/22(AX, 0, g)",
                                        "movw/30(DE, AX)", "mov/2(C, 6)", "mov/8([hl], 0)",
                                        "incw/1(HL)", "mov/9([de], 0)", "incw/1(DE)",
                                        "dbnz/4(C, 1, -4)", "pop/1(HL)"}));
    // AX in use survives the frame address.
    EXPECT_EQ(
        copy(6, "AX=busy", {kFrame, kTyChar, "g"}, {kIndirect, kTyChar, nullptr, HL}),
        (std::vector<std::string>{"push/1(HL)", "push/1(AX)", "movw/29(AX, HL)",
                                  "addw/22(AX, 0, g)", "movw/30(DE, AX)", "pop/1(AX)", "push/1(AX)",
                                  "mov/2(C, 6)", "mov/8([hl], 0)", "incw/1(HL)", "mov/9([de], 0)",
                                  "incw/1(DE)", "dbnz/4(C, 1, -4)", "pop/1(AX)", "pop/1(HL)"}));
    // The pointer in BC reaches DE by a push and a pop, which leaves AX alone; the second push of
    // BC is the one that keeps it. Since dbnz decrements before it tests, a count of 0 gives 256
    // passes. Neither pointer is reloaded between the loops, so the second goes on at byte 256.
    EXPECT_EQ(
        copy(300, "DE=regvar C=busy", {kIndirect, kTyChar, nullptr, BC}, {kStatic, kTyChar, "g"}),
        // DE holds a register variable: HL reads, DE (saved) writes; 256 bytes, then 44;
        // C busy and B with it: BC saved.
        (std::vector<std::string>{"push/1(DE)", "movw/16(HL, g, 0)", "push/1(BC)", "pop/1(DE)",
                                  "push/1(BC)", "mov/2(C, 0)", "mov/8([hl], 0)", "incw/1(HL)",
                                  "mov/9([de], 0)", "incw/1(DE)", "dbnz/4(C, 1, -4)",
                                  "mov/2(C, 44)", "mov/8([hl], 0)", "incw/1(HL)", "mov/9([de], 0)",
                                  "incw/1(DE)", "dbnz/4(C, 1, -4)", "pop/1(BC)", "pop/1(DE)"}));
}

// The last field of these rows is the text of the expected internal check. The offset row still
// expects two records, but no addw, so its offset of 2 is not applied. DE is a single pair, while
// a long needs a register number that stands for two.
TEST_F(Stores, ImpossibleStatesAreInternalChecks) {
    run_rows({
        {"a long in a pair that holds none",
         0,
         "",
         {kStatic, kTyLong, "g"},
         {kInReg, kTyLong, nullptr, DE},
         assign,
         {},
         "",
         "cg_lstore: illegal register"},
        {"an offset on a value that cannot reach AX",
         0,
         "",
         {kStatic, kTyInt, "w"},
         {kInReg, kTyInt, nullptr, X, 2},
         assign,
         // The store goes on after the check.
         {"movw/29(AX, X)", "movw/12(AX, w, 0)"},
         "",
         "cg_assign: Illegal offset"},
        {"a word store into a kind without one",
         0,
         "",
         {kStatic, kTyBit, "w"},
         {kOpIcon, kTyInt, nullptr, 1},
         [](ENode& d, ENode& s) { cg_exop(kOpAssign, &d, &s); },
         {},
         "",
         "cg_exop: unknown type"},
        {"a compound word form the memory forms cannot do",
         0,
         "",
         {kStatic, kTyInt, "w"},
         {kFrame, kTyInt, "x"},
         [](ENode& d, ENode& s) { cg_exop(kOpAddAssign, &d, &s); },
         {},
         "",
         "cg_exop: unknown node"},
        {"a byte store into a register value",
         0,
         "",
         {kInReg, kTyChar, nullptr, A},
         {kOpIcon, kTyInt, nullptr, 1},
         assign,
         {},
         "",
         "cg_exop: unknown node"},
    });
}

// In the mask 1 is AX, 4 is DE and 8 is HL. Pushes go from HL down and pops from AX up; in any
// other order a pair would come back with another's value.
TEST_F(Stores, SavedPairsNest) {
    auto got = run([] {
        push_post(8 | 4 | 1);
        pop_post(8 | 4 | 1);
    });
    EXPECT_EQ(got.records, (std::vector<std::string>{"push/1(HL)", "push/1(DE)", "push/1(AX)",
                                                     "pop/1(AX)", "pop/1(DE)", "pop/1(HL)"}));
}

} // namespace
} // namespace q3v::cg
