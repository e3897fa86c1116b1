// The register tracker from states written as text (busy and split pairs, register variables,
// a reserved HL, owners protected at mark levels, area flags): which register a request
// gets, what it spills, and where the allocators place a variable.
#include "compiler/codegen_static/operand_test_env.h"

namespace q3v::cgs {
namespace {

using namespace q3v::core;
using testing::Lines;

// Fixture of the tests below. A row gives the register state as text, an action that returns the
// descriptor to show, the instruction records expected, that descriptor as text and, where a
// request must fail, the error code.
class StaticTracker : public testing::RowTest<StaticTracker> {
  public:
    using Row = testing::RowTest<StaticTracker>::Row;
    void run_rows(const std::vector<Row>& rows) { RowTest::run_rows("", rows); }
};

// A request of the kind; the new owner is shown with the register it got.
auto request(std::uint32_t kind) {
    // The kind is captured by value because the row runs this lambda after request() has returned.
    // Anything but a byte request gets an int descriptor, so an address request also shows
    // type=int.
    return [=](StaticTracker& t) {
        // A constant's descriptor holds no register until the request gives it one.
        ENode* n = t.node(kDIcon, kind == kTagByte ? kTyChar : kTyInt, 0);
        n->w[0] = kDInReg;
        // getreg picks the register and takes the descriptor as its new owner, but the caller
        // stores the returned code, without which the row would not show the choice.
        n->w[8] = cgs::getreg(n, kind);
        return n;
    };
}

// A spill needs a pair that is busy, unprotected at the current mark level and neither a register
// variable nor reserved. With AX and BC marked and DE a register variable, HL is pushed; reserve
// HL as well and no candidate is left, so the request ends in error 105.
TEST_F(StaticTracker, RequestsAndSpillsByMarkLevel) {
    run_rows({
        {"a word: the first free pair",
         "AX=busy",
         request(kTagWord),
         {},
         "kind=1000 reg=BC ofs=0 type=int"},
        {"an address: HL first", "", request(kTagAddr), {}, "kind=1000 reg=HL ofs=0 type=int"},
        {"an address: DE when HL is taken",
         "HL=busy",
         request(kTagAddr),
         {},
         "kind=1000 reg=DE ofs=0 type=int"},
        {"a byte: A while A is free",
         "C=busy",
         request(kTagByte),
         {},
         "kind=1000 reg=A ofs=0 type=char"},
        {"a byte: the free half of a split pair before a free pair",
         "A=busy C=busy",
         request(kTagByte),
         {},
         "kind=1000 reg=X ofs=0 type=char"},
        {"a byte: the high half when the low one is taken",
         "AX=busy C=busy",
         request(kTagByte),
         {},
         "kind=1000 reg=B ofs=0 type=char"},
        {"a word, all taken, nothing protected: AX spilled",
         "AX=busy BC=busy DE=regvar HL=busy mark=",
         request(kTagWord),
         {"push/1(AX)"},
         "kind=1000 reg=AX ofs=0 type=int"},
        {"a word, AX and BC protected at this level: HL spilled",
         "AX=busy BC=busy DE=regvar HL=busy mark=AX,BC",
         request(kTagWord),
         {"push/1(HL)"},
         "kind=1000 reg=HL ofs=0 type=int"},
        {"an address, HL protected: DE spilled",
         "AX=busy BC=busy DE=busy HL=busy mark=HL",
         request(kTagAddr),
         {"push/1(DE)"},
         "kind=1000 reg=DE ofs=0 type=int"},
        {"a byte, A taken, every pair busy, AX protected: BC spilled for C",
         "AX=busy BC=busy DE=regvar HL=reserved mark=AX",
         request(kTagByte),
         {"push/1(BC)"},
         "kind=1000 reg=C ofs=0 type=char"},
        {"nothing left: 105",
         "AX=busy BC=busy DE=regvar HL=reserved mark=AX,BC",
         request(kTagWord),
         {},
         "",
         "E0105"},
    });
}

// A claim of a given pair; the new owner is shown with the register it got.
auto claim(std::uint32_t pair) {
    return [=](StaticTracker& t) {
        ENode* n = t.node(kDIcon, kTyInt, 0);
        n->w[0] = kDInReg;
        // Unlike a request, the caller names the pair, so the code is stored before use_reg, whose
        // work is to clear out the present owner.
        n->w[8] = pair;
        cgs::use_reg(pair, n, kTagWord);
        return n;
    };
}

// The owner's value must survive the claim. With only AX marked, HL is pushed to make room, then
// push BC and pop HL carry the owner across, leaving HL's old value on the stack. A byte travels
// through A: the first exchange brings L into A, the move copies it, and the second puts both A
// and L back.
TEST_F(StaticTracker, ClaimedPairOwnerMovesOrWaitsOnTheStack) {
    run_rows({
        {"the owner moves into a free pair",
         "BC=busy",
         claim(kBC),
         {"movw/29(AX, BC)"},
         "kind=1000 reg=BC ofs=0 type=int"},
        {"no pair free, another one spillable: it is spilled and the owner moves there",
         "AX=busy BC=busy DE=regvar HL=busy mark=AX",
         claim(kBC),
         {"push/1(HL)", "push/1(BC)", "pop/1(HL)"},
         "kind=1000 reg=BC ofs=0 type=int"},
        {"no pair free or spillable: the owner itself waits on the stack (no 105)",
         "AX=busy BC=busy DE=regvar HL=reserved mark=AX,BC",
         claim(kBC),
         {"push/1(BC)"},
         "kind=1000 reg=BC ofs=0 type=int"},
        {"a half claimed whole, no byte free: its owner waits on the stack",
         "AX=busy BC=busy DE=regvar L=busy mark=AX",
         claim(kHL),
         {"push/1(HL)"},
         "kind=1000 reg=HL ofs=0 type=int"},
        {"the same half protected at this level: another pair waits, the byte moves there",
         "AX=busy BC=busy DE=regvar L=busy mark=L",
         claim(kHL),
         {"push/1(AX)", "xch/0(A, L)", "mov/18(X, A)", "xch/0(A, L)"},
         "kind=1000 reg=HL ofs=0 type=int"},
        {"a pair whose other half is protected is not the one that waits",
         "A=busy X=busy BC=busy DE=regvar L=busy mark=L,A",
         claim(kHL),
         {"push/1(BC)", "xch/0(A, L)", "mov/18(C, A)", "xch/0(A, L)"},
         "kind=1000 reg=HL ofs=0 type=int"},
    });
}

// The pairs around a call: AX, BC and HL pushed in that order but the kept and the free
// ones (and a reserved HL), popped back in reverse with their owners.
TEST_F(StaticTracker, SavedAroundACall) {
    struct Row {
        const char* name;
        const char* regs;
        // Number of the pair to leave unsaved, 1 being BC; -1 keeps none out.
        std::int32_t keep;
        // One bit per pair, 1 shifted by the pair number: AX 1, BC 2, HL 8, so all three give 0xB
        // and leaving out BC gives 0x9.
        std::uint32_t mask;
        Lines records;
    };
    const Row rows[] = {
        {"all three",
         "AX=busy BC=busy HL=busy",
         -1,
         0xB,
         {"push/1(AX)", "push/1(BC)", "push/1(HL)", "pop/1(HL)", "pop/1(BC)", "pop/1(AX)"}},
        {"BC kept",
         "AX=busy BC=busy HL=busy",
         1,
         0x9,
         {"push/1(AX)", "push/1(HL)", "pop/1(HL)", "pop/1(AX)"}},
        {"free pairs and DE left alone", "AX=busy DE=busy", -1, 0x1, {"push/1(AX)", "pop/1(AX)"}},
        {"a split pair goes whole", "C=busy HL=reserved", -1, 0x2, {"push/1(BC)", "pop/1(BC)"}},
    };
    for (const Row& r : rows) {
        // All rows share one test body, so the fixture is renewed by hand; the register table is
        // global and would otherwise carry one row's state into the next.
        TearDown();
        SetUp();
        tracker(r.regs);
        // A copy by value, taken before savereg changes the table, so that the owners can be
        // compared by pointer afterwards.
        const RegEntry before[4] = {regtbl[0], regtbl[1], regtbl[2], regtbl[3]};
        std::uint32_t mask = 0;
        const Outcome got = run([&] {
            mask = savereg(r.keep);
            // Between save and restore each pushed pair must read as free, so that the call may
            // use it. DE is not looked at, since it is not among the pairs saved.
            for (std::uint32_t p : {kAX, kBC, kHL}) {
                if (mask & (p == kAX ? 1u : p == kBC ? 2u : 8u)) {
                    EXPECT_EQ(regtbl[p].pstat, kStFree) << r.name << " pair " << p;
                }
            }
            restreg(mask);
        });
        EXPECT_EQ(mask, r.mask) << r.name;
        EXPECT_EQ(got.records, r.records) << r.name;
        // All four pairs are compared, so a kept pair, DE or a reserved HL must come through
        // unchanged too.
        for (std::uint32_t p = 0; p < 4; ++p) {
            EXPECT_EQ(regtbl[p].pstat, before[p].pstat) << r.name << " pair " << p;
            EXPECT_EQ(regtbl[p].lnode, before[p].lnode) << r.name << " pair " << p;
        }
    }
}

TEST_F(StaticTracker, AreaFlagsSteerThePlacement) {
    struct Row {
        const char* name;
        const char* regs;
        Shape shape;
        std::uint32_t kinds, code;
        // The address returned, or 0 when nothing fits. Work byte n lies at 80 + n: with 0 and 1
        // used a byte gets 82. A word with only byte 0 used also gets 82, because it needs a whole
        // free pair and byte 1 alone is no use.
        std::int32_t want;
    };
    const Shape byte{kTyChar, 1}, word{kTyInt, 2};
    const Row rows[] = {
        {"a byte after two used work bytes", "work=0,1", byte, 20, 0, 82},
        {"a word skips a used pair", "work=0", word, 20, 0, 82},
        {"the last free work byte", "work=0,1,2,3,4,5,6", byte, 20, 0, 87},
        {"a full work area", "work=0,1,2,3,4,5,6,7", byte, 20, 0, 0},
        {"a later parameter stops below byte 6", "work=0,1,2,3,4,5", byte, 9, 0, 0},
    };
    for (const Row& r : rows) {
        TearDown();
        SetUp();
        area_options.zm = 1;
        area_options.commonuse = true;
        tracker(r.regs);
        EXPECT_EQ(workalloc(r.shape, r.kinds, r.code), r.want) << r.name;
    }
    // The common area needs other options than the rows above, hence a fresh fixture.
    TearDown();
    SetUp();
    area_options.sm_size = 4;
    area_options.commonuse = true;
    area_reset(4);
    tracker("common=15");
    // Common bytes are handed out from the top down, whereas work bytes go from the bottom up.
    EXPECT_EQ(commonalloc({kTyChar, 1}, false, 0), 46) << "the next common byte down";
}

} // namespace
} // namespace q3v::cgs
