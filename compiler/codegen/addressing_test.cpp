#include "compiler/codegen/operand_test_env.h"

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;
using core::kTyChar;
using core::kTyInt;
using core::kTyLong;

class Addressing : public testing::OperandTest {};

// isindex for pointers in each pair at the offsets that sit at the limits of [hl+n].
TEST_F(Addressing, IsindexByPairOffsetAndSize) {
    struct Case {
        const char* name;
        const char* regs;
        std::uint32_t reg, offset, kind;
        Lines want;
        const char* after;
    } cases[] = {
        {"char via BC, DE free",
         "",
         BC,
         0,
         kTyChar,
         {"push/1(BC)", "pop/1(DE)"},
         "state=1001 reg=DE ofs=0 kind=char"},
        {"int via BC, DE free, HL free",
         "",
         BC,
         0,
         kTyInt,
         {"push/1(BC)", "pop/1(HL)"},
         "state=1001 reg=HL ofs=0 kind=int"},
        {"int via BC at 255, AX busy",
         "AX=busy",
         BC,
         255,
         kTyInt,
         {"xchw/29(AX, BC)", "addw/1(AX, 255)", "movw/30(HL, AX)", "xchw/29(AX, BC)"},
         "state=1001 reg=HL ofs=0 kind=int"},
        {"int via BC at 255, AX free",
         "",
         BC,
         255,
         kTyInt,
         {"movw/29(AX, BC)", "addw/1(AX, 255)", "movw/30(HL, AX)"},
         "state=1001 reg=HL ofs=0 kind=int"},
        {"long via AX at 254",
         "",
         AX,
         254,
         kTyLong,
         {"addw/1(AX, 254)", "movw/30(HL, AX)"},
         "state=1001 reg=HL ofs=0 kind=long"},
        {"long via AX at 252 fits",
         "",
         AX,
         252,
         kTyLong,
         {"movw/30(HL, AX)"},
         "state=1001 reg=HL ofs=252 kind=long"},
        {"char via AX, HL busy, DE busy, offset 5",
         "HL=busy DE=busy",
         AX,
         5,
         kTyChar,
         {"addw/1(AX, 5)", "push/1(DE)", "pop/1(BC)", "movw/30(DE, AX)"},
         "state=1001 reg=DE ofs=0 kind=char"},
        {"DE offset 1", "", DE, 1, kTyChar, {"incw/1(DE)"}, "state=1001 reg=DE ofs=0 kind=char"},
        {"DE offset 4",
         "",
         DE,
         4,
         kTyInt,
         {"incw/1(DE)", "incw/1(DE)", "incw/1(DE)", "incw/1(DE)"},
         "state=1001 reg=DE ofs=0 kind=int"},
        {"DE offset 5",
         "",
         DE,
         5,
         kTyInt,
         {"xchw/29(AX, DE)", "addw/1(AX, 5)", "xchw/29(AX, DE)"},
         "state=1001 reg=DE ofs=0 kind=int"},
        {"DE register variable copied to HL",
         "DE=regvar",
         DE,
         4,
         kTyInt,
         {"push/1(DE)", "pop/1(HL)"},
         "state=1001 reg=HL ofs=4 kind=int"},
        {"HL int at 254 kept", "", HL, 254, kTyInt, {}, "state=1001 reg=HL ofs=254 kind=int"},
        {"HL int at 255 folded",
         "",
         HL,
         255,
         kTyInt,
         {"xchw/29(AX, HL)", "addw/1(AX, 255)", "xchw/29(AX, HL)"},
         "state=1001 reg=HL ofs=0 kind=int"},
        {"HL char at 254 kept", "", HL, 254, kTyChar, {}, "state=1001 reg=HL ofs=254 kind=char"},
        {"HL char at 255 kept", "", HL, 255, kTyChar, {}, "state=1001 reg=HL ofs=255 kind=char"},
        {"HL long at 252 kept", "", HL, 252, kTyLong, {}, "state=1001 reg=HL ofs=252 kind=long"},
        {"HL long at 253 folded",
         "",
         HL,
         253,
         kTyLong,
         {"xchw/29(AX, HL)", "addw/1(AX, 253)", "xchw/29(AX, HL)"},
         "state=1001 reg=HL ofs=0 kind=long"},
        {"HL int at 0", "", HL, 0, kTyInt, {}, "state=1001 reg=HL ofs=0 kind=int"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        tracker(c.regs);
        ENode n = node(kIndirect, c.kind, c.reg, c.offset);
        owns(n);
        auto got = run([&] { isindex(&n); });
        EXPECT_EQ(got.records, c.want) << c.name;
        EXPECT_EQ(node_text(n), c.after) << c.name;
        EXPECT_EQ(got.printed, "") << c.name;
    }
}

// A char through BC with DE free reads through DE; through BC with DE and HL busy it
// borrows HL.
TEST_F(Addressing, ByteAndWordAccessThroughEachPair) {
    struct Case {
        const char* name;
        const char* regs;
        std::uint32_t reg, offset, kind;
        std::uint8_t op;
        std::uint32_t extra;
        Lines want;
    } cases[] = {
        {"char via BC, DE free",
         "",
         BC,
         0,
         kTyChar,
         10,
         0,
         {"push/1(BC)", "pop/1(DE)", "mov/8([de], 0)"}},
        {"char via BC, DE and HL busy",
         "DE=busy HL=busy",
         BC,
         3,
         kTyChar,
         10,
         0,
         {"push/1(HL)", "push/1(BC)", "pop/1(HL)", "mov/8([hl+n], 3)", "pop/1(HL)"}},
        {"word via BC, DE and HL busy",
         "DE=busy HL=busy",
         BC,
         2,
         kTyInt,
         1,
         0,
         {"push/1(HL)", "push/1(BC)", "pop/1(HL)", "mov/8([hl+n], 2)", "xch/0(A, X)",
          "mov/8([hl+n], 3)", "pop/1(HL)"}},
        {"add via DE with extra 2",
         "",
         DE,
         0,
         kTyInt,
         12,
         2,
         {"incw/1(DE)", "incw/1(DE)", "add/8([de], 0)"}},
        {"sub via DE with extra 7",
         "",
         DE,
         0,
         kTyLong,
         14,
         7,
         {"xchw/29(AX, DE)", "addw/1(AX, 7)", "xchw/29(AX, DE)", "sub/8([de], 0)"}},
        {"word via DE",
         "",
         DE,
         0,
         kTyInt,
         1,
         0,
         {"mov/8([de], 0)", "xch/0(A, X)", "incw/1(DE)", "mov/8([de], 0)"}},
        {"word via HL at 6",
         "",
         HL,
         6,
         kTyInt,
         1,
         0,
         {"mov/8([hl+n], 6)", "xch/0(A, X)", "mov/8([hl+n], 7)"}},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        tracker(c.regs);
        ENode n = node(kIndirect, c.kind, c.reg, c.offset);
        owns(n);
        auto got = run([&] { emit_regi(c.op, &n, c.extra); });
        EXPECT_EQ(got.records, c.want) << c.name;
        EXPECT_EQ(got.printed, "") << c.name;
    }
}

} // namespace
} // namespace q3v::cg
