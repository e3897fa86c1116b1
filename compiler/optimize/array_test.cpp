// The array rules (A1-A18) and the pointer rules (P1-P4) on the records they join, run by the
// real scan: loads, stores and read-modify-write sequences with each widening and base, the
// index register by the flags, the HL save, and the near misses.
#include "compiler/optimize/array.h"
#include "compiler/optimize/ptr.h"
#include "compiler/optimize/rules_test_env.h"

#include <set>

namespace q3v::po {
namespace {

using namespace test;

// The widenings and bases as the generator writes them.
#define W1 "mov/2(X, 0)\nxch/0(A, X)\n"
#define W2 "movw/4(AX, s, 0)\nmov/2(A, 0)\n"
#define W3 "movw/29(AX, DE)\nmov/2(A, 0)\n"
#define W4 "mov/2(B, 0)\nmovw/29(AX, BC)\n"
#define S1 "addw/16(AX, s, 0)\n"
#define END "line/0(1, 3) 0x2000\n"
// S2 with W1: the xch of the base is the widening's.
#define W1S2 "mov/2(X, 0)\nadd/16(A, s, 2)\nxch/0(A, X)\naddc/16(A, s, 3)\n"
#define W5S2                                                                                       \
    "movw/29(AX, BC)\nmov/2(A, 0)\nxch/0(A, X)\nadd/5(A, s, 2)\nxch/0(A, X)\naddc/5(A, s, 3)\n"
// The rewritten index and base.
#define IXC "mov/18(C, A)\n"
#define IXB "mov/18(B, A)\n"
#define HL_S "movw/16(HL, s, 0)\n"
#define LDC "mov/25(AX, 0)\n"
#define LDB "mov/24(AX, 0)\n"
#define STC "mov/27(AX, 0)\n"

const RuleCase kArray[] = {
    // loads: C free, HL free
    {"A1",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/8(4, 0) 0x1000\n",
     IXC "deleted\n" HL_S LDC "deleted\n",
     {3, 2, 1, 0}},
    // HL in use with a [DE] access: push HL before the base, pop after the load
    {"A1",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/8(4, 0) 0x10C0\n",
     IXC "push/1(HL)\n" HL_S LDC "pop/1(HL) 0x10C0\n",
     {4, 3, 2, 1, 0}},
    // a value in H alone: saved as well
    {"A1",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/8(4, 0) 0x1080\n",
     IXC "push/1(HL)\n" HL_S LDC "pop/1(HL) 0x1080\n",
     {4, 3, 2, 1, 0}},
    // C in use: B
    {"A1",
     1,
     W1 S1 "movw/30(HL, AX)\nmov/8(5, 0) 0x1004\n",
     IXB "deleted\n" HL_S LDB "deleted\n",
     {3, 2, 1, 0}},
    // C and B in use; no flag 0x1000; DE reserved: nothing
    {"",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/8(4, 0) 0x100C\n",
     W1 S1 "movw/30(DE, AX)\nmov/8(4, 0) 0x100C\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/8(4, 0)\n",
     W1 S1 "movw/30(DE, AX)\nmov/8(4, 0)\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     W1 S1 "movw/30(DE, AX) 0x100\nmov/8(4, 0) 0x1000\n",
     W1 S1 "movw/30(DE, AX) 0x100\nmov/8(4, 0) 0x1000\n",
     {4, 3, 2, 1, 0}},
    // the access through another pair than the sum went to
    {"",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/8(5, 0) 0x1000\n",
     W1 S1 "movw/30(DE, AX)\nmov/8(5, 0) 0x1000\n",
     {4, 3, 2, 1, 0}},
    {"A2",
     1,
     W2 S1 "movw/30(HL, AX)\nmov/8(5, 0) 0x1000\n",
     "mov/5(A, s, 0)\n" IXC HL_S LDC "deleted\n",
     {3, 2, 1, 0}},
    // A2 has no save slot: [DE] with HL in use is refused
    {"",
     1,
     W2 S1 "movw/30(DE, AX)\nmov/8(4, 0) 0x10C0\n",
     W2 S1 "movw/30(DE, AX)\nmov/8(4, 0) 0x10C0\n",
     {4, 3, 2, 1, 0}},
    {"A3",
     1,
     W3 S1 "movw/30(HL, AX)\nmov/8(5, 0) 0x1000\n",
     "mov/0(A, E)\n" IXC HL_S LDC "deleted\n",
     {3, 2, 1, 0}},
    // the index already in C: B is left alone whatever the flags say
    {"A4",
     1,
     W4 S1 "movw/30(DE, AX)\nmov/8(4, 0) 0x100C\n",
     "deleted\ndeleted\n" HL_S LDC "deleted\n",
     {3, 2, 1, 0}},
    {"A4",
     1,
     W4 S1 "movw/30(DE, AX)\nmov/8(4, 0) 0x1040\n",
     "deleted\npush/1(HL)\n" HL_S LDC "pop/1(HL) 0x1040\n",
     {4, 3, 2, 1, 0}},

    // stores: the value load moves ahead of the base
    {"A5",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/5(A, u, 0)\nmov/9(4, 0) 0x1000\n" END,
     IXC "deleted\nmov/5(A, u, 0)\n" HL_S STC "deleted\n" END,
     {4, 3, 2, 1, 0}},
    {"A5",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/5(A, u, 0)\nmov/9(4, 0) 0x10C0\n" END,
     IXC "push/1(HL)\nmov/5(A, u, 0)\n" HL_S STC "pop/1(HL) 0x10C0\n" END,
     {5, 4, 3, 2, 1, 0}},
    // not at a statement end; the value read from the index register; no flag
    {"",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/5(A, u, 0)\nmov/9(4, 0) 0x1000\nnop/0()\n",
     W1 S1 "movw/30(DE, AX)\nmov/5(A, u, 0)\nmov/9(4, 0) 0x1000\nnop/0()\n",
     {}},
    {"",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/0(A, C)\nmov/9(4, 0) 0x1000\n" END,
     W1 S1 "movw/30(DE, AX)\nmov/0(A, C)\nmov/9(4, 0) 0x1000\n" END,
     {5, 4, 3, 2, 1, 0}},
    {"",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/5(A, u, 0)\nmov/9(4, 0)\n" END,
     W1 S1 "movw/30(DE, AX)\nmov/5(A, u, 0)\nmov/9(4, 0)\n" END,
     {5, 4, 3, 2, 1, 0}},
    {"A6",
     1,
     W2 S1 "movw/30(HL, AX)\nmov/5(A, u, 0)\nmov/9(5, 0) 0x1000\n" END,
     "mov/5(A, s, 0)\n" IXC "mov/5(A, u, 0)\n" HL_S STC "deleted\n" END,
     {4, 3, 2, 1, 0}},
    {"A7",
     1,
     W3 S1 "movw/30(HL, AX)\nmov/5(A, u, 0)\nmov/9(5, 0) 0x1000\n" END,
     "mov/0(A, E)\n" IXC "mov/5(A, u, 0)\n" HL_S STC "deleted\n" END,
     {4, 3, 2, 1, 0}},
    {"A8",
     1,
     W4 S1 "movw/30(DE, AX)\nmov/5(A, u, 0)\nmov/9(4, 0) 0x1000\n" END,
     "deleted\ndeleted\nmov/5(A, u, 0)\n" HL_S STC "deleted\n" END,
     {4, 3, 2, 1, 0}},

    // read-modify-write: no flag needed; the load and the store get the indexed forms
    {"A9",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/8(4, 0)\nadd/2(A, 1)\nmov/9(4, 0)\n" END,
     "deleted\n" IXC HL_S "deleted\n" LDC "add/2(A, 1)\n" STC END,
     {6, 5, 4, 3, 2, 1, 0}},
    // the load flagged as well: the load rules leave it to the read-modify-write row
    {"A9",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/8(4, 0) 0x1000\nadd/2(A, 1)\nmov/9(4, 0)\n" END,
     "deleted\n" IXC HL_S "deleted\nmov/25(AX, 0) 0x1000\nadd/2(A, 1)\n" STC END,
     {6, 5, 4, 3, 2, 1, 0}},
    // [DE] with HL in use: no save slot, refused
    {"",
     1,
     W1 S1 "movw/30(DE, AX)\nmov/8(4, 0)\nadd/2(A, 1)\nmov/9(4, 0) 0x40\n" END,
     W1 S1 "movw/30(DE, AX)\nmov/8(4, 0)\nadd/2(A, 1)\nmov/9(4, 0) 0x40\n" END,
     {6, 5, 4, 3, 2, 1, 0}},
    {"A10",
     1,
     W2 S1 "movw/30(HL, AX)\nmov/8(5, 0)\nor/2(A, 1)\nmov/9(5, 0)\n" END,
     "mov/5(A, s, 0)\n" IXC HL_S "deleted\n" LDC "or/2(A, 1)\n" STC END,
     {6, 5, 4, 3, 2, 1, 0}},
    {"A11",
     1,
     W3 S1 "movw/30(HL, AX)\nmov/8(5, 0)\nsub/2(A, 1)\nmov/9(5, 0)\n" END,
     "mov/0(A, E)\n" IXC HL_S "deleted\n" LDC "sub/2(A, 1)\n" STC END,
     {6, 5, 4, 3, 2, 1, 0}},
    {"A12",
     1,
     W4 S1 "movw/30(DE, AX)\nmov/8(4, 0)\ninc/4(A)\nmov/9(4, 0)\n" END,
     "deleted\ndeleted\n" HL_S "deleted\n" LDC "inc/4(A)\n" STC END,
     {6, 5, 4, 3, 2, 1, 0}},

    // a pointer variable as the base (S2)
    {"A13",
     1,
     W1S2 "movw/30(DE, AX)\nmov/8(4, 0) 0x1000\n",
     IXC "movw/11(AX, s, 2)\ndeleted\nmovw/30(HL, AX)\n" LDC "deleted\n",
     {4, 3, 2, 1, 0}},
    {"A13",
     1,
     W1S2 "movw/30(DE, AX)\nmov/8(4, 0) 0x1040\n",
     IXC "movw/11(AX, s, 2)\npush/1(HL)\nmovw/30(HL, AX)\n" LDC "pop/1(HL) 0x1040\n",
     {5, 4, 3, 2, 1, 0}},
    // the second byte not the first's neighbour
    {"",
     1,
     "mov/2(X, 0)\nadd/16(A, s, 2)\nxch/0(A, X)\naddc/16(A, s, 4)\nmovw/30(DE, AX)\n"
     "mov/8(4, 0) 0x1000\n",
     "mov/2(X, 0)\nadd/16(A, s, 2)\nxch/0(A, X)\naddc/16(A, s, 4)\nmovw/30(DE, AX)\n"
     "mov/8(4, 0) 0x1000\n",
     {5, 4, 3, 2, 1, 0}},
    {"A14",
     1,
     W5S2 "movw/30(HL, AX)\nmov/8(5, 0) 0x1000\n",
     "mov/0(A, C)\ndeleted\n" IXC "movw/4(AX, s, 2)\ndeleted\nmovw/30(HL, AX)\n" LDC "deleted\n",
     {6, 5, 4, 3, 2, 1, 0}},
    {"A15",
     1,
     W1S2 "movw/30(DE, AX)\nmov/5(A, u, 0)\nmov/9(4, 0) 0x1000\n" END,
     IXC "movw/11(AX, s, 2)\ndeleted\nmovw/30(HL, AX)\nmov/5(A, u, 0)\n" STC "deleted\n" END,
     {5, 4, 3, 2, 1, 0}},
    // HL saved and the value from H: xchw AX,HL leaves the old H in A, the load goes
    {"A15",
     1,
     W1S2 "movw/30(DE, AX)\nmov/0(A, H)\nmov/9(4, 0) 0x10C0\n" END,
     IXC "movw/11(AX, s, 2)\npush/1(HL)\nxchw/29(AX, HL)\ndeleted\n" STC "pop/1(HL) 0x10C0\n" END,
     {6, 5, 4, 3, 2, 1, 0}},
    // from L: the old L is in X (also without the save: the value must not come from the new HL)
    {"A15",
     1,
     W1S2 "movw/30(DE, AX)\nmov/0(A, L)\nmov/9(4, 0) 0x1000\n" END,
     IXC "movw/11(AX, s, 2)\ndeleted\nxchw/29(AX, HL)\nmov/0(A, X)\n" STC "deleted\n" END,
     {5, 4, 3, 2, 1, 0}},
    // a value read through the frame (HL) is refused
    {"",
     1,
     W1S2 "movw/30(DE, AX)\nmov/10(A, s, 0)\nmov/9(4, 0) 0x1000\n" END,
     W1S2 "movw/30(DE, AX)\nmov/10(A, s, 0)\nmov/9(4, 0) 0x1000\n" END,
     {6, 5, 4, 3, 2, 1, 0}},
    {"A16",
     1,
     W5S2 "movw/30(HL, AX)\nmov/2(A, 9)\nmov/9(5, 0) 0x1000\n" END,
     "mov/0(A, C)\ndeleted\n" IXC "movw/4(AX, s, 2)\ndeleted\nmovw/30(HL, AX)\nmov/2(A, 9)\n" STC
     "deleted\n" END,
     {7, 6, 5, 4, 3, 2, 1, 0}},
    {"A17",
     1,
     W1S2 "movw/30(DE, AX)\nmov/8(4, 0)\nadd/2(A, 5)\nmov/9(4, 0)\n" END,
     IXC "movw/11(AX, s, 2)\ndeleted\nmovw/30(HL, AX)\n" LDC "add/2(A, 5)\n" STC "deleted\n" END,
     {6, 5, 4, 3, 2, 1, 0}},
    {"A17",
     1,
     W1S2 "movw/30(DE, AX)\nmov/8(4, 0)\nadd/0(A, L)\nmov/9(4, 0) 0xC0\n" END,
     IXC "movw/11(AX, s, 2)\npush/1(HL)\nxchw/29(AX, HL)\n" LDC "add/0(A, X)\n"
         "mov/27(AX, 0) 0xC0\npop/1(HL) 0xC0\n" END,
     {7, 6, 5, 4, 3, 2, 1, 0}},
    // an operation on H is refused (A takes the old H through the exchange)
    {"",
     1,
     W1S2 "movw/30(DE, AX)\nmov/8(4, 0)\nadd/0(A, H)\nmov/9(4, 0) 0xC0\n" END,
     W1S2 "movw/30(DE, AX)\nmov/8(4, 0)\nadd/0(A, H)\nmov/9(4, 0) 0xC0\n" END,
     {7, 6, 5, 4, 3, 2, 1, 0}},
    {"A18",
     1,
     W5S2 "movw/30(DE, AX)\nmov/8(4, 0)\nxor/2(A, 5)\nmov/9(4, 0)\n" END,
     "mov/0(A, C)\ndeleted\n" IXC "movw/4(AX, s, 2)\ndeleted\nmovw/30(HL, AX)\n" LDC
     "xor/2(A, 5)\n" STC "deleted\n" END,
     {8, 7, 6, 5, 4, 3, 2, 1, 0}},
};

// P4's second sum by its constant against the first's 2: one less, equal, one more, three more.
#define P4_FIRST "movw/4(AX, s, 0)\naddw/1(AX, 2)\nmovw/30(DE, AX)\nmov/8(4, 0)\nmov/18(C, A)\n"
#define LOCAL_PTR "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nmovw/30(DE, AX)\n"

const RuleCase kPointer[] = {
    {"P1",
     1,
     LOCAL_PTR "mov/0(A, C)\nmov/9(4, 0)\n" LOCAL_PTR,
     LOCAL_PTR "mov/0(A, C)\nmov/9(4, 0)\ndeleted\ndeleted\ndeleted\ndeleted\n",
     {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    // another byte of the local
    {"",
     1,
     LOCAL_PTR "mov/0(A, C)\nmov/9(4, 0)\nmov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 2)\n"
               "movw/30(DE, AX)\n",
     LOCAL_PTR "mov/0(A, C)\nmov/9(4, 0)\nmov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 2)\n"
               "movw/30(DE, AX)\n",
     {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"P2",
     1,
     LOCAL_PTR "mov/8(4, 0)\nadd/2(A, 3)\nmov/18(B, A)\n" LOCAL_PTR,
     LOCAL_PTR "mov/8(4, 0)\nadd/2(A, 3)\nmov/18(B, A)\ndeleted\ndeleted\ndeleted\ndeleted\n",
     {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"P3",
     1,
     "movw/4(AX, s, 0)\nmovw/30(HL, AX)\nmov/8(16, 2)\nmov/18(C, A)\nmovw/4(AX, s, 0)\n"
     "movw/30(HL, AX)\n",
     "movw/4(AX, s, 0)\nmovw/30(HL, AX)\nmov/8(16, 2)\nmov/18(C, A)\ndeleted\ndeleted\n",
     {4, 3, 2, 1, 0}},
    {"P4",
     1,
     P4_FIRST "movw/4(AX, s, 0)\naddw/1(AX, 1)\nmovw/30(DE, AX)\n",
     P4_FIRST "deleted\ndecw/1(DE)\ndeleted\n",
     {6, 5, 4, 3, 2, 1, 0}},
    {"P4",
     1,
     P4_FIRST "movw/4(AX, s, 0)\naddw/1(AX, 2)\nmovw/30(DE, AX)\n",
     P4_FIRST "deleted\ndeleted\ndeleted\n",
     {6, 5, 4, 3, 2, 1, 0}},
    {"P4",
     1,
     P4_FIRST "movw/4(AX, s, 0)\naddw/1(AX, 3)\nmovw/30(DE, AX)\n",
     P4_FIRST "deleted\nincw/1(DE)\ndeleted\n",
     {6, 5, 4, 3, 2, 1, 0}},
    {"",
     1,
     P4_FIRST "movw/4(AX, s, 0)\naddw/1(AX, 5)\nmovw/30(DE, AX)\n",
     P4_FIRST "movw/4(AX, s, 0)\naddw/1(AX, 5)\nmovw/30(DE, AX)\n",
     {7, 6, 5, 4, 3, 2, 1, 0}},
};

// The rule-table fixture under a suite name of this file's own.
class PoArrayRules : public PoRules {};

TEST_F(PoArrayRules, ArrayRules) {
    for (const RuleCase& c : kArray) {
        TearDown();
        SetUp();
        check(c);
    }
}

TEST_F(PoArrayRules, PointerRules) {
    for (const RuleCase& c : kPointer) {
        TearDown();
        SetUp();
        check(c);
    }
}

// Letters A and P: the records stay as the generator wrote them.
TEST_F(PoArrayRules, LettersAAndPSwitchTheRulesOff) {
    for (const RuleCase& c : kArray) {
        if (c.rule[0] == '\0') continue;
        TearDown();
        SetUp();
        optflag = kOptNoArray;
        scan(c.before, c.run);
        EXPECT_TRUE(last_rule == nullptr || std::string(last_rule) != c.rule) << c.before;
    }
    for (const RuleCase& c : kPointer) {
        if (c.rule[0] == '\0') continue;
        TearDown();
        SetUp();
        optflag = kOptNoPointer;
        scan(c.before, c.run);
        EXPECT_TRUE(last_rule == nullptr || std::string(last_rule) != c.rule) << c.before;
    }
}

TEST(PoRuleTables, EveryArrayAndPointerRowHasACase) {
    std::set<std::string> named;
    for (const RuleCase& c : kArray)
        named.insert(c.rule);
    for (const RuleCase& c : kPointer)
        named.insert(c.rule);
    for (auto family : {family_array, family_ptr})
        for (const Row& row : family())
            EXPECT_TRUE(named.count(row.name)) << row.name;
}

} // namespace
} // namespace q3v::po
