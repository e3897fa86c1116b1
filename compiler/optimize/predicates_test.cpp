#include "compiler/optimize/po_test_env.h"
#include "compiler/optimize/predicates.h"

namespace q3v::po {
namespace {

using cg::OpRec;
using test::PoTest;

constexpr std::uint32_t A = 17, B = 19, C = 18, AX = 0, BC = 1, DE = 2, HL = 3;

// Each register with the mask bit that marks it in use and the one that reserves its group;
// a register is reserved whatever its own bit says.
TEST(PoPredicates, IsregTellsFreeInUseAndReserved) {
    const struct {
        std::uint32_t reg, in_use, reserve;
    } regs[] = {
        {0, 0x01, 0},      {1, 0x04, 0x4000}, {2, 0x10, 0x100},   {3, 0x40, 0x200},
        {16, 0x01, 0},     {17, 0x02, 0},     {18, 0x04, 0x4000}, {19, 0x08, 0x4000},
        {20, 0x10, 0x100}, {21, 0x20, 0x100}, {22, 0x40, 0x200},  {23, 0x80, 0x200},
    };
    for (const auto& r : regs) {
        SCOPED_TRACE(r.reg);
        EXPECT_EQ(isreg(r.reg, 0), 0);
        EXPECT_EQ(isreg(r.reg, r.in_use), 1);
        if (r.reserve != 0) {
            EXPECT_EQ(isreg(r.reg, r.reserve), 3);
            EXPECT_EQ(isreg(r.reg, r.reserve | r.in_use), 3);
        }
        // The other groups' reservations and every other register's bit leave it free.
        const std::uint32_t others = (0x4300 & ~r.reserve) | (0xFF & ~r.in_use);
        EXPECT_EQ(isreg(r.reg, others), 0);
    }
    EXPECT_EQ(isreg(2, 0x110), 3);
    EXPECT_EQ(isreg(3, 0x40), 1);
    EXPECT_EQ(isreg(16, 0), 0);
    EXPECT_EQ(isreg(DE, 0x20), 0); // D's bit alone does not put the pair in use
}

class PoPredicatesFile : public PoTest {};

// A number that is neither a pair nor a byte register: the internal-error line, message 101,
// and "in use" so that no rule takes the register.
TEST_F(PoPredicatesFile, IsregOfAnUnknownRegisterIsAnInternalError) {
    core::msginit();
    for (std::uint32_t reg : {4u, 5u, 15u, 24u}) {
        SCOPED_TRACE(reg);
        const std::uint32_t before = block_.error_count;
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(isreg(reg, 0), 1);
        const std::string out = ::testing::internal::GetCapturedStdout();
        EXPECT_NE(out.find("[ predicates.cpp<5177> isreg, unknown reg ] "), std::string::npos)
            << out;
        EXPECT_NE(out.find("C0101"), std::string::npos) << out;
        EXPECT_EQ(+block_.error_count, before + 1);
    }
}

TEST(PoPredicates, IsbrNamesTheBranches) {
    for (std::uint8_t o : {70, 71, 72, 73, 74, 83, 84})
        EXPECT_TRUE(isbr(o)) << int(o);
    for (std::uint8_t o : {0, 69, 75, 82, 85, 90, 107, 108, 203})
        EXPECT_FALSE(isbr(o)) << int(o);
}

struct OneRecord {
    OpRec rec;
    bool want;
};

void check(bool (*pred)(const OpRec&), std::initializer_list<OneRecord> rows) {
    for (const OneRecord& r : rows)
        EXPECT_EQ(pred(r.rec), r.want) << "op " << int(r.rec.op) << " mode " << int(r.rec.mode)
                                       << " a " << r.rec.op1 << " b " << r.rec.op2;
}

TEST(PoPredicates, IsaoptAnEightBitOperationIntoA) {
    check(isaopt, {
                      {{10, 0, A, B}, true},
                      {{10, 0, A, A}, false},
                      {{10, 0, B, A}, false},
                      {{12, 2, A, 5}, true},
                      {{12, 2, B, 5}, false},
                      {{13, 5, A, 0, 32}, true},
                      {{14, 6, A, 0, 0xFF10}, true},
                      {{15, 10, A, 7, 2}, true},
                      {{16, 16, A, 7, 2}, true},
                      {{17, 19, A, 0xFE80}, true},
                      {{19, 21, A, 0xFE80}, true},
                      {{18, 8, 4}, true},
                      {{10, 8, 5}, true},
                      {{10, 8, 11}, true},
                      {{10, 8, 16, 3}, true},
                      {{10, 8, 27}, true},
                      {{10, 8, 28}, false},
                      {{10, 8, 32}, false},
                      {{20, 4, A}, true},
                      {{21, 4, B}, false},
                      {{20, 3, 0, 32}, false},
                      {{10, 18, B, A}, false},
                      {{10, 12, A, 0, 32}, false},
                      {{11, 0, A, B}, false},
                      {{11, 5, A, 0, 32}, false},
                      {{1, 1, AX, 5}, false},
                  });
}

TEST(PoPredicates, IsoptaAByteMoveFromA) {
    check(isopta, {
                      {{10, 9, 4}, true},
                      {{10, 9, 16, 2}, true},
                      {{10, 9, 28}, false},
                      {{10, 11, A, 7, 2}, true},
                      {{10, 12, A, 0, 32}, true},
                      {{10, 13, A, 0, 0xFF10}, true},
                      {{10, 17, A, 7, 0}, true},
                      {{10, 20, A, 0xFE80}, true},
                      {{10, 22, A, 0xFE80}, true},
                      {{10, 18, B, A}, true},
                      {{10, 18, A, A}, false},
                      {{10, 18, B, C}, false},
                      {{10, 0, A, B}, false},
                      {{12, 12, A, 0, 32}, false},
                      {{11, 9, 4}, false},
                      {{1, 9, AX, 0, 48}, false},
                  });
}

TEST(PoPredicates, IsaxoptASixteenBitOperationIntoAX) {
    check(
        isaxopt,
        {
            {{1, 1, AX, 5}, true},       {{1, 1, BC, 5}, false},        {{3, 1, AX, 5}, true},
            {{4, 4, AX, 0, 48}, true},   {{5, 5, AX, 0, 0xFF10}, true}, {{1, 11, AX, 7, 2}, true},
            {{1, 34, AX, 0xF000}, true}, {{3, 36, AX, 0xFE80}, true},   {{1, 29, AX, BC}, true},
            {{1, 29, AX, AX}, false},    {{1, 29, BC, AX}, false},      {{22, 1, AX}, true},
            {{23, 1, HL}, false},        {{22, 9, AX, 2}, false},       {{1, 9, AX, 0, 48}, false},
            {{1, 30, BC, AX}, false},    {{2, 29, AX, BC}, false},      {{2, 1, AX, 5}, false},
            {{2, 4, AX, 0, 48}, false},  {{10, 0, A, B}, false},
        });
}

TEST(PoPredicates, IsoptaxAWordMoveFromAX) {
    check(isoptax, {
                       {{1, 30, BC, AX}, true},
                       {{1, 30, AX, AX}, false},
                       {{1, 30, BC, DE}, false},
                       {{1, 9, AX, 0, 48}, true},
                       {{1, 10, AX, 0, 0xFF10}, true},
                       {{1, 12, HL, 7, 0}, true},
                       {{1, 35, AX, 0xF000}, true},
                       {{1, 37, AX, 0xFE80}, true},
                       {{1, 4, AX, 0, 48}, false},
                       {{1, 29, AX, BC}, false},
                       {{3, 9, AX, 0, 48}, false},
                       {{2, 30, BC, AX}, false},
                       {{10, 12, A, 0, 32}, false},
                   });
}

// Every pair of modes in all four orders: the same load twice, the same store twice, a load
// and the store back, a store and the load back; a pair that does not agree on the operands
// its row names gives 0, other operands do not matter.
TEST(PoPredicates, CmpoptComparesMovesOfTheSamePlace) {
    const struct {
        const char* what;
        OpRec load, store;
        OpRec other_store; // differs in an operand that must agree
    } pairs[] = {
        {"mov A,r / r,A", {10, 0, A, B}, {10, 18, B, A}, {10, 18, C, A}},
        {"mov A,!abs", {10, 19, A, 0xF000, 9}, {10, 20, A, 0xF000, 7}, {10, 20, A, 0xF001}},
        {"mov A,saddr abs", {10, 21, A, 0xFE80}, {10, 22, A, 0xFE80}, {10, 22, A, 0xFE81}},
        {"mov A,saddr", {10, 5, A, 7, 1}, {10, 12, A, 7, 1}, {10, 12, A, 7, 2}},
        {"mov A,[HL+frame]", {10, 10, A, 9, 2}, {10, 11, A, 9, 2}, {10, 11, A, 8, 2}},
        {"mov A,!sym", {10, 16, A, 9, 4}, {10, 17, A, 9, 4}, {10, 17, A, 9, 5}},
        {"mov A,[hl+n]", {10, 8, 16, 3}, {10, 9, 16, 3}, {10, 9, 16, 4}},
        {"mov A,[de]", {10, 8, 4, 1}, {10, 9, 4, 2}, {10, 9, 5, 1}},
        {"movw AX,rp / rp,AX", {1, 29, AX, HL}, {1, 30, HL, AX}, {1, 30, DE, AX}},
        {"movw AX,!abs", {1, 34, AX, 0xF000}, {1, 35, AX, 0xF000}, {1, 35, AX, 0xF002}},
        {"movw AX,saddrp abs", {1, 36, AX, 0xFE80}, {1, 37, AX, 0xFE80}, {1, 37, AX, 0xFE82}},
        {"movw AX,saddrp", {1, 4, AX, 7, 0}, {1, 9, AX, 7, 0}, {1, 9, AX, 0, 0}},
        {"movw rp,!sym", {1, 11, DE, 7, 2}, {1, 12, DE, 7, 2}, {1, 12, HL, 7, 2}},
    };
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.what);
        EXPECT_EQ(cmpopt(p.load, p.load), 1);
        EXPECT_EQ(cmpopt(p.store, p.store), 2);
        EXPECT_EQ(cmpopt(p.load, p.store), 3);
        EXPECT_EQ(cmpopt(p.store, p.load), 4);
        EXPECT_EQ(cmpopt(p.load, p.other_store), 0);
        EXPECT_EQ(cmpopt(p.other_store, p.load), 0);
    }
    // A memory form outside the list never agrees; [hl] ignores the displacement.
    EXPECT_EQ(cmpopt({10, 8, 28}, {10, 9, 28}), 0);
    EXPECT_EQ(cmpopt({10, 8, 5, 1}, {10, 9, 5, 2}), 3);
    // A byte move and a word move, whatever their operands.
    EXPECT_EQ(cmpopt({10, 0, 0, 1}, {1, 29, 0, 1}), 0);
    EXPECT_EQ(cmpopt({1, 30, 1, 0}, {10, 18, 1, 0}), 0);
    EXPECT_EQ(cmpopt({10, 19, A, 0xF000}, {1, 34, A, 0xF000}), 0);
    // Modes outside the table, and modes of two different rows.
    EXPECT_EQ(cmpopt({10, 1, A, 5}, {10, 1, A, 5}), 0);
    EXPECT_EQ(cmpopt({10, 2, A, 5}, {10, 2, A, 5}), 0);
    EXPECT_EQ(cmpopt({1, 1, AX, 5}, {1, 1, AX, 5}), 0);
    EXPECT_EQ(cmpopt({10, 5, A, 7, 1}, {10, 11, A, 7, 1}), 0);
    EXPECT_EQ(cmpopt({11, 0, A, B}, {11, 0, A, B}), 0);
    EXPECT_EQ(cmpopt({2, 29, AX, BC}, {2, 29, AX, BC}), 0);
}

// A register variable (storage bit 0x10, or an automatic in the short direct area) and a
// byte code of the KREG or NRAT area.
TEST_F(PoPredicatesFile, IscsadNeedsARegisterVariableAndAWorkAreaByte) {
    open("sym r class=65 storage=0x12 type=int size=2\n"
         "sym s class=65 storage=0x22 type=int size=2\n"
         "sym t class=65 storage=0x20 type=int size=2\n"
         "sym u class=65 storage=0x2 type=int size=2\n"
         "func/0(r, 0, 0)\nfunc/0(s, 0, 0)\nfunc/0(t, 0, 0)\nfunc/0(u, 0, 0)\n");
    const std::vector<OpRec> recs = records();
    ASSERT_EQ(recs.size(), 4u);
    const std::uint32_t r = recs[0].op1, s = recs[1].op1, t = recs[2].op1, u = recs[3].op1;
    const struct {
        std::uint32_t sym, value;
        bool want;
    } rows[] = {
        {r, 32, true},  {r, 47, true},  {r, 80, true},  {r, 87, true}, {r, 31, false},
        {r, 48, false}, {r, 79, false}, {r, 88, false}, {s, 40, true}, {s, 84, true},
        {t, 40, false}, {u, 40, false}, {0, 40, false},
    };
    for (const auto& row : rows)
        EXPECT_EQ(iscsad(row.sym, row.value), row.want) << row.sym << " " << row.value;
}

} // namespace
} // namespace q3v::po
