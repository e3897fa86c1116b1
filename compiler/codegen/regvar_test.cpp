/*
 * Drives the register-variable allocators with fresh symbols and compares the returned register
 * numbers with expected lists. The allocators remember what they gave out, so the order of calls
 * inside a table row is part of the test, and TearDown and SetUp run between rows to clear that
 * state. Further tests check that a block's saved state comes back, and what a frame operand's
 * offset depends on.
 */
#include "compiler/codegen/cg_test_env.h"
#include "compiler/core/messages.h"

#include <functional>

namespace q3v::cg {
namespace {

class RegVars : public testing::CgTest {
  public:
    // Appends a running number to the name, so two calls never declare the same symbol: a first
    // ch() makes c0 and a following in() makes i1. The counter is not reset between table rows.
    std::uint32_t var(const char* name, std::uint8_t kind, std::uint32_t size,
                      std::uint16_t storage = 2, std::uint8_t banked = 0) {
        return sym({.name = name + std::to_string(next_++),
                    .storage = storage,
                    .type_kind = kind,
                    .size = size,
                    .banked = banked});
    }
    std::uint32_t ch() { return var("c", 1, 1); }
    std::uint32_t in() { return var("i", 5, 2); }
    std::uint32_t lg() { return var("l", 7, 4); }
    int next_ = 0;
};

TEST_F(RegVars, AllocatorsInTheirOrder) {
    struct Case {
        const char* name;
        std::function<std::vector<std::int32_t>(RegVars&)> run;
        std::vector<std::int32_t> want;
    } cases[] = {
        {"HL bytes",
         [](auto& t) {
             // Elements of a braced list are evaluated left to right, so these calls run in the
             // written order. Ordinary function arguments would lose that guarantee and with it
             // the expected sequence.
             return std::vector<std::int32_t>{regvar(t.ch(), 1), regvar(t.ch(), 1),
                                              regvar(t.ch(), 1)};
         },
         {L, H, 0}},
        {"char then int",
         [](auto& t) {
             return std::vector<std::int32_t>{regvar(t.ch(), 1), regvar(t.in(), 1)};
         },
         {L, 0}},
        {"int in HL, struct, off",
         [](auto& t) {
             // The struct is refused with -1 and the int with second argument 0 gets 0. Neither
             // takes HL, which is why the third call can still have it.
             return std::vector<std::int32_t>{regvar(t.var("s", 16, 4), 1), regvar(t.in(), 0),
                                              regvar(t.in(), 1)};
         },
         {-1, 0, HL}},
        {"HL reserved",
         [](auto& t) {
             regreset();
             return std::vector<std::int32_t>{regvar(t.in(), 1)};
         },
         {0}},
        {"KREG long after four bytes",
         [](auto& t) {
             for (int i = 0; i < 4; ++i)
                 kregalloc(t.ch(), 0);
             return std::vector<std::int32_t>{kregalloc(t.lg(), 0)};
         },
         {146}},
        {"KREG order",
         [](auto& t) {
             // The int after one char gets 49 and the next char 33, so the byte skipped to place
             // the word is filled later.
             return std::vector<std::int32_t>{kregalloc(t.ch(), 0),
                                              kregalloc(t.in(), 0),
                                              kregalloc(t.ch(), 0),
                                              kregalloc(t.var("a", 20, 9), 0),
                                              kregalloc(t.var("u", 17, 2), 0),
                                              kregalloc(t.var("d", 10, 8), 0)};
         },
         {32, 49, 33, 50, -1, 0}},
        {"KREG parameters from 12",
         [](auto& t) {
             // The int and two chars use up what second argument 12 offers, so the third char gets
             // 0. chkkregpara comes last because it reports on the calls before it.
             return std::vector<std::int32_t>{kregalloc(t.in(), 12), kregalloc(t.ch(), 12),
                                              kregalloc(t.ch(), 12), kregalloc(t.ch(), 12),
                                              chkkregpara()};
         },
         {54, 46, 47, 0, 1}},
        {"KREG locals stop at 11",
         [](auto& t) {
             std::vector<std::int32_t> r;
             for (int i = 0; i < 13; ++i)
                 r.push_back(kregalloc(t.ch(), 0));
             r.push_back(chkkregpara());
             return std::vector<std::int32_t>{r[11], r[12], r[13]};
         },
         {43, 0, 0}},
        {"noauto",
         [](auto& t) {
             // Cleared because these bits decide the outcome: with 0x200 set, the char in the next
             // row gets 0.
             core::current_block()->code_bits = 0;
             return std::vector<std::int32_t>{
                 noaalloc(t.var("a", 20, 4), 1), noaalloc(t.var("ap", 20, 4, 4), 0),
                 noaalloc(t.in(), 1), noaalloc(t.ch(), 0), noaalloc(t.lg(), 0)};
         },
         {-1, 54, HL, 46, 0}},
        {"noauto without pseudo-registers",
         [](auto& t) {
             core::current_block()->code_bits = 0x200;
             return std::vector<std::int32_t>{noaalloc(t.ch(), 0)};
         },
         {0}},
        {"norec bytes",
         [](auto& t) {
             return std::vector<std::int32_t>{nregalloc(t.ch()), nregalloc(t.ch()),
                                              nregalloc(t.ch()),
                                              static_cast<std::int32_t>(rt67rvarf)};
         },
         {E, D, 136, 1}},
        {"norec words and pseudo-registers",
         [](auto& t) {
             core::current_block()->code_bits = 0;
             return std::vector<std::int32_t>{nregalloc(t.in()),           nregalloc(t.in()),
                                              nregalloc(t.in()),           nregalloc(t.lg()),
                                              nregalloc(t.ch()),           nregalloc(t.ch()),
                                              nregalloc(t.var("a", 20, 2))};
         },
         {DE, RTW3, 64, 66, 70, 80, -1}},
        {"norec parameters",
         [](auto& t) {
             core::current_block()->code_bits = 0;
             return std::vector<std::int32_t>{nargalloc(t.ch(), 1, 1), nargalloc(t.ch(), 1, 1),
                                              nargalloc(t.in(), 0, 1), nargalloc(t.lg(), 0, 4),
                                              nargalloc(t.var("p", 21, 2, 2, 1), 0, 4)};
         },
         {136, E, 64, -1, -1}},
        {"flashf parameters",
         [](auto& t) {
             return std::vector<std::int32_t>{fargalloc(t.ch()), fargalloc(t.ch()),
                                              fargalloc(t.lg())};
         },
         {132, 0, -1}},
        {"flashf locals",
         [](auto& t) {
             std::vector<std::int32_t> r{fregalloc(t.in())};
             for (int i = 0; i < 5; ++i)
                 r.push_back(fregalloc(t.ch()));
             r.push_back(static_cast<std::int32_t>(rt67rvarf));
             r.push_back(fregalloc(t.var("a", 20, 2)));
             return r;
         },
         {RTW1, 134, 135, 136, 137, 0, 1, -1}},
    };
    for (const Case& c : cases) {
        // The framework has already run SetUp for the test body, so each row first tears that
        // down; the last SetUp is matched by the framework's own TearDown.
        TearDown();
        SetUp();
        EXPECT_EQ(c.run(*this), c.want) << c.name;
    }
    // The bytes taken are pinned: the expression code sees them as register variables.
    TearDown();
    SetUp();
    nregalloc(ch());
    EXPECT_EQ(isreg(E), kRegVar);
    EXPECT_EQ(isreg(D), kReserved);
    EXPECT_EQ(regflags() & 0x0100, 0x0100u);
}

TEST_F(RegVars, BlocksRestoreHLAndTheKregFlags) {
    RegVarBlock* outer = saveregvar();
    regvar(ch(), 1);
    kregalloc(in(), 0);
    EXPECT_EQ(isreg(L), kRegVar);
    restregvar(outer);
    EXPECT_EQ(isreg(HL), kFree);
    // The int taken inside the block is given back too: 48 is lower than the 49 an int receives
    // once byte 32 is in use.
    EXPECT_EQ(kregalloc(in(), 0), 48);

    // Out of memory: message 106 and the pass's abort point.
    auto alloc = regvar_block_alloc;
    // The hook outlives this test, so its old value is saved first and put back below.
    // EXPECT_THROW records a failure without returning, so that restore is reached either way.
    regvar_block_alloc = [] { return static_cast<RegVarBlock*>(nullptr); };
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    EXPECT_THROW(saveregvar(), core::PassAbort);
    ::testing::internal::GetCapturedStdout();
    ::testing::internal::GetCapturedStderr();
    regvar_block_alloc = alloc;
}

TEST_F(RegVars, FrameOffsets) {
    std::uint32_t p = sym({.name = "p", .storage = 4}), a = sym({.name = "a", .storage = 2});
    ENode n;
    n.w[0] = 1010;
    n.w[6] = p;
    n.w[7] = 2;
    FLocal = 4;
    ParamSize = 6;
    // Here 12 equals the node's 2 plus FLocal 4 plus ParamSize 6, and code bit 0x10 raises it to
    // 24. The storage 2 symbol gives 6, which is 2 + 4, with the bit still set.
    EXPECT_EQ(getautoofs(&n), 12u);
    core::current_block()->code_bits = 0x10;
    EXPECT_EQ(getautoofs(&n), 24u);
    n.w[6] = a;
    EXPECT_EQ(getautoofs(&n), 6u);
    n.w[0] = 1000;
    EXPECT_EQ(getautoofs(&n), 256u);
}

} // namespace
} // namespace q3v::cg
