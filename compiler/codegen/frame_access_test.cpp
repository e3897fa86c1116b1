#include "compiler/codegen/cg_test_env.h"

#include <span>

namespace q3v::cg {
namespace {

using Lines = std::vector<std::string>;

struct Case {
    const char* name;
    bool param;
    std::uint32_t flocal, paramsize, offset, disp;
    std::uint8_t op, mode;
    bool de_busy;
    Lines want;
};

class FrameAccess : public testing::CgTest {
  public:
    void SetUp() override {
        CgTest::SetUp();
        a = sym({.name = "a", .storage = 2});
        p = sym({.name = "p", .storage = 4});
        va = sym({.name = "va", .storage = 2, .quals = 1});
    }
    // Each case on a fresh tracker and $30: the access, then the records it wrote.
    template <class Emit> void run(std::span<const Case> cases, Emit emit) {
        ENode n;
        for (const Case& c : cases) {
            TearDown();
            SetUp();
            FLocal = c.flocal;
            ParamSize = c.paramsize;
            if (c.de_busy) assreg(DE, &n, kWord);
            EXPECT_EQ(emit(c, c.param ? p : a), 0u);
            EXPECT_EQ(records(), c.want) << c.name;
            EXPECT_EQ(atvaraccessf, 1u) << c.name;
        }
    }
    std::uint32_t a = 0, p = 0, va = 0;
};

constexpr std::uint8_t kMov = 10, kAdd = 12;

TEST_F(FrameAccess, ByteAccessByDisplacement) {
    // clang-format off
    const Case cases[] = {
        {"253 load", false, 250, 0, 2, 1, kMov, 10, false, {"mov/10(A, a, 3)"}},
        {"255 store", false, 255, 0, 0, 0, kMov, 11, false, {"mov/11(A, a, 0)"}},
        // Past 255 the address comes from the symbol, which the frame the function ends
        // with places: never a count of inc h from the displacement.
        {"256 store", false, 256, 0, 0, 0, kMov, 11, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 0, a)", "xchw/29(AX, HL)",
          "mov/9([hl], 0)", "pop/1(HL)"}},
        {"300 store", false, 290, 0, 4, 6, kMov, 11, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 10, a)", "xchw/29(AX, HL)",
          "mov/9([hl], 0)", "pop/1(HL)"}},
        {"300 add", false, 300, 0, 0, 0, kAdd, 10, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 0, a)", "xchw/29(AX, HL)",
          "add/8([hl], 0)", "pop/1(HL)"}},
        {"1023 load", false, 1020, 0, 3, 0, kMov, 10, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 3, a)", "xchw/29(AX, HL)",
          "mov/8([hl], 0)", "pop/1(HL)"}},
        {"1024 load", false, 1024, 0, 0, 0, kMov, 10, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 0, a)", "xchw/29(AX, HL)",
          "mov/8([hl], 0)", "pop/1(HL)"}},
        {"param 255", true, 200, 50, 5, 0, kMov, 10, false, {"mov/10(A, p, 5)"}},
        // DE is left alone even when the tracker has it free: it may hold a half loaded
        // just before.
        {"param 300 DE free", true, 200, 56, 44, 0, kMov, 10, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 44, p)", "xchw/29(AX, HL)",
          "mov/8([hl], 0)", "pop/1(HL)"}},
        {"param 300 DE busy", true, 200, 56, 44, 0, kMov, 10, true,
         {"push/1(HL) 0x00000030", "xchw/29(AX, HL) 0x00000030", "addw/22(AX, 44, p) 0x00000030",
          "xchw/29(AX, HL) 0x00000030", "mov/8([hl], 0) 0x00000030", "pop/1(HL) 0x00000030"}},
        {"param 300 store", true, 200, 56, 44, 0, kMov, 11, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 44, p)", "xchw/29(AX, HL)",
          "mov/9([hl], 0)", "pop/1(HL)"}},
    };
    // clang-format on
    run(cases, [](const Case& c, std::uint32_t sym) {
        return cemitloc(c.op, c.mode, A, sym, c.offset, c.disp);
    });
    // Frame offsets of parameters grow by 12 with the option bit: 244 + 12 leaves one byte.
    TearDown();
    SetUp();
    FLocal = 244;
    core::current_block()->code_bits = 0x10;
    cemitloc(kMov, 11, A, p, 0, 0);
    EXPECT_EQ(records(), (Lines{"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 0, p)",
                                "xchw/29(AX, HL)", "mov/9([hl], 0)", "pop/1(HL)"}));
}

TEST_F(FrameAccess, WordAccessByDisplacement) {
    // clang-format off
    const Case cases[] = {
        {"253 load", false, 253, 0, 0, 0, 1, 32, false,
         {"mov/10(A, a, 0)", "xch/0(A, X)", "mov/10(A, a, 1)"}},
        {"253 store", false, 250, 0, 1, 2, 1, 33, false,
         {"mov/11(A, a, 4)", "xch/0(A, X)", "mov/11(A, a, 3)"}},
        {"254 load", false, 254, 0, 0, 0, 1, 32, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 0, a)", "xchw/29(AX, HL)",
          "mov/8([hl], 0)", "xch/0(A, X)", "mov/8([hl+n], 1)", "pop/1(HL)"}},
        {"255 load", false, 255, 0, 0, 0, 1, 32, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 0, a)", "xchw/29(AX, HL)",
          "mov/8([hl], 0)", "xch/0(A, X)", "mov/8([hl+n], 1)", "pop/1(HL)"}},
        {"256 store", false, 256, 0, 0, 0, 1, 33, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 0, a)", "xchw/29(AX, HL)",
          "mov/9([hl+n], 1)", "xch/0(A, X)", "mov/9([hl], 0)", "pop/1(HL)"}},
        {"300 load", false, 300, 0, 0, 0, 1, 32, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 0, a)", "xchw/29(AX, HL)",
          "mov/8([hl], 0)", "xch/0(A, X)", "mov/8([hl+n], 1)", "pop/1(HL)"}},
        {"1023 store", false, 1023, 0, 0, 0, 1, 33, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 0, a)", "xchw/29(AX, HL)",
          "mov/9([hl+n], 1)", "xch/0(A, X)", "mov/9([hl], 0)", "pop/1(HL)"}},
        {"1024 store", false, 1024, 0, 0, 0, 1, 33, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 0, a)", "xchw/29(AX, HL)",
          "mov/9([hl+n], 1)", "xch/0(A, X)", "mov/9([hl], 0)", "pop/1(HL)"}},
        {"param 300 load DE free", true, 200, 100, 0, 0, 1, 32, false,
         {"push/1(HL)", "xchw/29(AX, HL)", "addw/22(AX, 0, p)", "xchw/29(AX, HL)",
          "mov/8([hl], 0)", "xch/0(A, X)", "mov/8([hl+n], 1)", "pop/1(HL)"}},
        {"param 300 load DE busy", true, 200, 100, 0, 0, 1, 32, true,
         {"push/1(HL) 0x00000030", "xchw/29(AX, HL) 0x00000030", "addw/22(AX, 0, p) 0x00000030",
          "xchw/29(AX, HL) 0x00000030", "mov/8([hl], 0) 0x00000030", "xch/0(A, X) 0x00000030",
          "mov/8([hl+n], 1) 0x00000030", "pop/1(HL) 0x00000030"}},
    };
    // clang-format on
    run(cases, [](const Case& c, std::uint32_t sym) {
        return cemitlocw(c.op, c.mode, AX, sym, c.offset, c.disp);
    });
    TearDown();
    SetUp();
    FLocal = 10;
    cemitlocw(1, 32, AX, va, 0, 0);
    EXPECT_EQ(records(), (Lines{"mov/10(A, va, 0) 0x00000800", "xch/0(A, X) 0x00000800",
                                "mov/10(A, va, 1) 0x00000800"}));
}

} // namespace
} // namespace q3v::cg
