// The rule tables of the window scan, each row shown on the records it joins: the records
// of one function go through the real scan (optscan) and the file and the window are
// compared with what the row writes and leaves.
#include "compiler/core/record_file.h"
#include "compiler/optimize/branch.h"
#include "compiler/optimize/hooks.h"
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/po_test_env.h"
#include "compiler/optimize/rules.h"
#include "compiler/optimize/rules_moves.h"
#include "compiler/optimize/rules_test_env.h"
#include "compiler/optimize/scan.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <span>
#include <sstream>

namespace q3v::po {
namespace {

using namespace test;
using cg::OpRec;

// Drives records spelled as text through the scan and compares what is left. The case tables feed
// check() one case at a time: the rule expected, the run, the records before and after, the body
// indexes the window holds, newest first, and at times extra pairs of record index and number. An
// empty rule name marks records that stay as written. Cases whose file and window copies differ
// have tests of their own. The scan works on globals, so the fixture is rebuilt between cases. One
// test asks for a case name for each row of the families it lists.
const RuleCase kExchange[] = {
    {"XW1",
     1,
     "movw/30(BC, AX)\nxchw/29(AX, BC)\naddw/1(AX, 5)\nxchw/29(AX, BC)\n",
     "deleted\naddw/1(AX, 5)\nmovw/30(BC, AX)\ndeleted\n",
     {2, 1, 0}},
    {"XW2", 1, "xchw/29(AX, DE)\nxchw/29(AX, DE)\n", "deleted\ndeleted\n", {0}},
    {"XW3",
     1,
     "xchw/29(AX, BC)\nxchw/29(AX, DE)\nxchw/29(AX, BC)\nxchw/29(AX, DE)\n",
     "xchw/29(AX, DE)\nxchw/29(AX, BC)\ndeleted\ndeleted\n",
     {1, 0}},
    {"XW4",
     1,
     "movw/30(DE, AX)\nmovw/29(AX, BC)\nxch/0(A, X)\nxchw/29(AX, DE)\naddw/1(AX, 3)\n"
     "xchw/29(AX, DE)\n",
     "addw/1(AX, 3)\nmovw/30(DE, AX)\nmovw/29(AX, BC)\nxch/0(A, X)\ndeleted\ndeleted\n",
     {4, 3, 2, 1, 0}},
    {"XW5",
     1,
     "movw/30(DE, AX)\nmovw/1(AX, 7)\nxchw/29(AX, DE)\naddw/1(AX, 3)\nxchw/29(AX, DE)\n",
     "addw/1(AX, 3)\nmovw/30(DE, AX)\nmovw/1(AX, 7)\ndeleted\ndeleted\n",
     {3, 2, 1, 0}},
    // the newest slot holds the record before the pair afterwards
    {"XC1", 1, "mov/2(A, 1)\nxch/0(A, C)\nxch/0(A, C)\n", "mov/2(A, 1)\ndeleted\ndeleted\n", {0}},
    {"XC2", 1, "movw/1(AX, 0)\nxch/0(A, X)\n", "movw/1(AX, 0)\ndeleted\n", {0}},
    {"XC3", 1, "movw/1(AX, 5)\nxch/0(A, X)\n", "movw/1(AX, 0500H)\ndeleted\n", {0}},
    {"XC4",
     1,
     "mov/2(A, 9)\nmov/2(X, 0)\nxch/0(A, X)\n",
     "deleted\nmovw/1(AX, 9)\ndeleted\n",
     {1, 0}},
    {"XC5",
     1,
     "mov/2(X, 0)\nxch/0(A, X)\nmov/2(A, 0)\nxch/0(A, X)\n",
     "mov/2(X, 0)\ndeleted\ndeleted\ndeleted\n",
     {2, 1, 0}},
    {"XC6",
     1,
     "xch/0(A, C)\nmov/2(A, 4)\nxch/0(A, C)\n",
     "deleted\nmov/2(C, 4)\ndeleted\n",
     {1, 0}},
    {"XC7",
     1,
     "xch/0(A, C)\nand/2(A, 0)\nxch/0(A, C)\n",
     "deleted\nmov/2(C, 0)\ndeleted\n",
     {1, 0}},
    {"XC8",
     1,
     "xch/0(A, C)\nor/2(A, 0FFH)\nxch/0(A, C)\n",
     "deleted\nmov/2(C, 0FFH)\ndeleted\n",
     {1, 0}},
    {"XC9",
     1,
     "mov/0(A, C)\nmov/2(X, 3)\nxch/0(A, X)\n",
     "movw/29(AX, BC)\nmov/2(A, 3)\ndeleted\n",
     {1, 0}},
    {"XC10",
     1,
     "mov/5(A, r, 34)\nmov/2(X, 3)\nxch/0(A, X)\n",
     "movw/4(AX, r, 34)\nmov/2(A, 3)\ndeleted\n",
     {1, 0}},
    {"XC11",
     1,
     "mov/0(A, D)\nxch/0(A, E)\nmov/18(X, A)\nxch/0(A, E)\n",
     "deleted\ndeleted\nmovw/29(AX, DE)\ndeleted\n",
     {2, 1, 0}},
    {"XC12",
     1,
     "mov/0(A, E)\nxch/0(A, D)\nmov/18(X, A)\nxch/0(A, D)\n",
     "deleted\nmovw/29(AX, DE)\nxch/0(A, X)\ndeleted\n",
     {2, 1, 0}},
    {"XC13",
     1,
     "mov/18(X, A)\nmov/5(A, s, 0)\nxch/0(A, X)\nmov/18(C, A)\nxch/0(A, X)\n",
     "mov/0(A, X)\nmov/18(C, A)\nmov/5(A, s, 0)\ndeleted\ndeleted\n",
     {3, 2, 1, 0},
     {{0, 12}}},
    {"XC13",
     1,
     "mov/18(X, A)\nmov/5(A, s, 0)\nxch/0(A, X)\nmov/18(C, A)\nxch/0(A, X)\n",
     "mov/18(C, A)\nmov/5(A, s, 0)\ndeleted\ndeleted\ndeleted\n",
     {3, 2, 1, 0}},
    {"XC14",
     1,
     "mov/18(X, A)\nmov/5(A, s, 0)\nand/2(A, 15)\nxch/0(A, X)\nmov/18(C, A)\nxch/0(A, X)\n",
     "mov/0(A, X)\nmov/18(C, A)\nmov/5(A, s, 0)\nand/2(A, 15)\ndeleted\ndeleted\n",
     {4, 3, 2, 1, 0},
     {{0, 18}}},
    {"XC14",
     1,
     "mov/18(X, A)\nmov/5(A, s, 0)\nand/2(A, 15)\nxch/0(A, X)\nmov/18(C, A)\nxch/0(A, X)\n",
     "mov/18(C, A)\nmov/5(A, s, 0)\nand/2(A, 15)\ndeleted\ndeleted\ndeleted\n",
     {4, 3, 2, 1, 0}},
    {"XC15",
     1,
     "mov/2(A, 3)\nmov/12(A, s, 0)\nmov/2(X, 0)\nxch/0(A, X)\n",
     "movw/1(AX, 0300H)\nmov/12(A, s, 0)\nxch/0(A, X)\ndeleted\n",
     {2, 1, 0}},
    {"XC15",
     1,
     "mov/2(A, 0)\nmov/12(A, s, 0)\nmov/2(X, 0)\nxch/0(A, X)\n",
     "movw/1(AX, 0)\nmov/12(A, s, 0)\ndeleted\ndeleted\n",
     {2, 1, 0}},
    {"XC16",
     1,
     "mov/5(A, s, 0)\nmov/2(X, 0)\nxch/0(A, X)\ncmpw/1(AX, 5)\nor1/2(17, 7)\nbnz/5(L0005)\n"
     "mov/5(A, s, 0)\nmov/2(X, 0)\nxch/0(A, X)\n",
     "mov/5(A, s, 0) 0x800\nmov/2(X, 0) 0x800\nxch/0(A, X) 0x800\ncmpw/1(AX, 5) 0x800\n"
     "or1/2(17, 7)\nbnz/5(L0005)\ndeleted\ndeleted\ndeleted\n",
     {7, 6, 5, 4, 3, 2, 1, 0}},
    {"XC17",
     1,
     "mov/5(A, s, 0)\nmov/2(X, 0)\nxch/0(A, X)\nor/5(A, s, 1)\nxch/0(A, X)\n",
     "mov/5(A, s, 1)\nmov/18(X, A)\nmov/5(A, s, 0)\ndeleted\ndeleted\n",
     {3, 2, 1, 0}},
    {"XC18",
     1,
     "mov/5(A, s, 0)\nmov/2(B, 0)\nxch/0(A, C)\nmov/5(A, s, 2)\nmov/2(X, 0)\nor/0(A, B)\n"
     "xch/0(A, X)\nor/0(A, C)\nxch/0(A, X)\n",
     "mov/5(A, s, 0)\nmov/18(X, A)\nmov/5(A, s, 2)\ndeleted\ndeleted\ndeleted\ndeleted\n"
     "deleted\ndeleted\n",
     {7, 6, 5, 4, 3, 2, 1, 0}},
    // C is free in the flags of the xch: the index register is C
    {"XC19",
     1,
     "mov/2(X, 0)\nxch/0(A, X)\naddw/16(AX, s, 0)\nmovw/30(HL, AX)\nmov/8(5, 0)\ninc/4(A)\n"
     "xch/8(5, 0)\nline/0(1, 3) 0x2000\n",
     "deleted\ndeleted\nmov/18(C, A)\nmovw/16(HL, s, 0)\nmov/25(AX, 0)\ninc/4(A)\nxch/25(AX, 0)\n"
     "line/0(1, 3) 0x2000\n",
     {6, 5, 4, 3, 2, 1, 0}},
    // C holds a value: B; the block end then breaks the window
    {"XC19",
     1,
     "mov/2(X, 0)\nxch/0(A, X)\naddw/16(AX, s, 0)\nmovw/30(HL, AX)\nmov/8(5, 0)\ndec/4(A)\n"
     "xch/8(16, 0) 0x4\nblockend/0(3) 0x2000\n",
     "deleted\ndeleted\nmov/18(B, A)\nmovw/16(HL, s, 0)\nmov/24(AX, 0)\ndec/4(A)\n"
     "xch/24(AX, 0) 0x4\nblockend/0(3) 0x2000\n",
     {}},
    // near misses: an operand differs; X is read after the exchange (XC13); a record kept
    // as written cuts the window; C and B
    // both hold values; the next record is no statement end
    {"", 1, "xchw/29(AX, DE)\nxchw/29(AX, BC)\n", "xchw/29(AX, DE)\nxchw/29(AX, BC)\n", {1, 0}},
    {"",
     1,
     "mov/18(X, A)\nmov/5(A, s, 0)\nxch/0(A, X)\nmov/18(C, A)\nxch/0(A, X) 0x1\n",
     "mov/18(X, A)\nmov/5(A, s, 0)\nxch/0(A, X)\nmov/18(C, A)\nxch/0(A, X) 0x1\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     "xch/0(A, X)\nmov/2(C, 1) 0x800\nxch/0(A, X)\n",
     "xch/0(A, X)\nmov/2(C, 1) 0x800\nxch/0(A, X)\n",
     {2}},
    {"",
     1,
     "mov/2(X, 0)\nxch/0(A, X)\naddw/16(AX, s, 0)\nmovw/30(HL, AX)\nmov/8(5, 0)\ninc/4(A)\n"
     "xch/8(5, 0) 0xC\nline/0(1, 3) 0x2000\n",
     "mov/2(X, 0)\nxch/0(A, X)\naddw/16(AX, s, 0)\nmovw/30(HL, AX)\nmov/8(5, 0)\ninc/4(A)\n"
     "xch/8(5, 0) 0xC\nline/0(1, 3) 0x2000\n",
     {6, 5, 4, 3, 2, 1, 0}},
    {"",
     1,
     "mov/2(X, 0)\nxch/0(A, X)\naddw/16(AX, s, 0)\nmovw/30(HL, AX)\nmov/8(5, 0)\ninc/4(A)\n"
     "xch/8(5, 0)\nline/0(1, 3)\n",
     "mov/2(X, 0)\nxch/0(A, X)\naddw/16(AX, s, 0)\nmovw/30(HL, AX)\nmov/8(5, 0)\ninc/4(A)\n"
     "xch/8(5, 0)\nline/0(1, 3)\n",
     {6, 5, 4, 3, 2, 1, 0}},
};

// Neighbouring constants fold into one record. AD2 turns minus 3 and plus 1 into minus 2; AW1
// moves the constant into the symbol's offset, s+2 plus 3 giving s+5. The absorbed second record
// is not pushed, so these lists hold index 0 alone. AW7 and SW4 need run 2 and a constant with a
// zero low byte: adding 0300H to AX is adding 3 to A, its high byte, while 0301H would also change
// X and stays a word operation. IW1 and IW2 reach back over the copy to the pair and raise the
// constant before it.
const RuleCase kArith[] = {
    {"AD1", 1, "add/2(A, 3)\nadd/2(A, 4)\n", "add/2(A, 7)\ndeleted\n", {0}},
    // the sum is not cut to a byte: the encoder takes the low byte
    {"AD1", 1, "add/2(A, 200)\nadd/2(A, 200)\n", "add/2(A, 400)\ndeleted\n", {0}},
    {"AD2", 1, "sub/2(A, 3)\nadd/2(A, 1)\n", "sub/2(A, 2)\ndeleted\n", {0}},
    {"AD3",
     1,
     "mov/2(X, 9)\nmov/8(5, 0)\nadd/0(A, X)\n",
     "deleted\nmov/8(5, 0)\nadd/2(A, 9)\n",
     {2, 1, 0}},
    {"SB1", 1, "sub/2(A, 3)\nsub/2(A, 4)\n", "sub/2(A, 7)\ndeleted\n", {0}},
    {"SB2", 1, "add/2(A, 5)\nsub/2(A, 2)\n", "add/2(A, 3)\ndeleted\n", {0}},
    {"AC1",
     1,
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nxch/0(A, X)\nadd/10(A, s, 2)\nxch/0(A, X)\n"
     "addc/10(A, s, 3)\n",
     "mov/10(A, s, 0)\nadd/10(A, s, 2)\nxch/0(A, X)\nmov/10(A, s, 1)\naddc/10(A, s, 3)\ndeleted\n"
     "deleted\n",
     {5, 4, 3, 2, 1, 0}},
    {"AC2",
     1,
     "mov/2(X, 0)\nmov/18(C, A)\nxch/0(A, X)\nmov/18(B, A)\n",
     "deleted\nmov/18(C, A)\nmov/2(A, 0)\nmov/18(B, A)\n",
     {3, 2, 1, 0},
     {{1, 12}, {3, 13}}},
    {"AC3",
     1,
     "movw/29(AX, DE)\nmov/2(A, 0)\nxch/0(A, X)\nmov/18(E, A)\nxch/0(A, X)\nmov/18(D, A)\n",
     "mov/0(A, E)\ndeleted\ndeleted\nmov/18(E, A)\nmov/2(A, 0)\nmov/18(D, A)\n",
     {5, 4, 3, 2, 1, 0},
     {{3, 12}, {5, 13}}},
    {"AC4",
     1,
     "xchw/29(AX, DE)\naddw/1(AX, 4)\nxchw/29(AX, DE)\nxch/0(A, X)\nmov/18(E, A)\nxch/0(A, X)\n"
     "mov/18(D, A)\n",
     "deleted\naddw/1(AX, 4)\ndeleted\nxch/0(A, X)\nmov/18(E, A)\nxch/0(A, X)\nmov/18(D, A)\n",
     {6, 5, 4, 3, 2, 1, 0},
     {{4, 12}, {6, 13}}},
    {"AC5",
     1,
     "mov/5(A, s, 0)\nmov/2(X, 0)\nmovw/30(BC, AX)\nmov/5(A, s, 2)\nmov/2(X, 0)\nadd/0(A, C)\n"
     "xch/0(A, X)\naddc/0(A, B)\n",
     "mov/5(A, s, 2)\nmov/18(X, A)\nmov/5(A, s, 0)\ndeleted\ndeleted\ndeleted\ndeleted\n"
     "deleted\n",
     {6, 5, 4, 3, 2, 1, 0}},
    {"AC6",
     1,
     "mov/5(A, s, 0)\nmov/2(B, 0)\nxch/0(A, C)\nmov/5(A, s, 2)\nmov/2(X, 0)\nxch/0(A, X)\n"
     "add/0(A, C)\nxch/0(A, X)\naddc/0(A, B)\n",
     "mov/5(A, s, 0)\nmov/18(X, A)\nmov/5(A, s, 2)\ndeleted\ndeleted\ndeleted\ndeleted\n"
     "deleted\ndeleted\n",
     {7, 6, 5, 4, 3, 2, 1, 0}},
    {"AW1", 1, "movw/16(DE, s, 2)\naddw/1(DE, 3)\n", "movw/16(DE, s, 5)\ndeleted\n", {0}},
    {"AW2", 1, "addw/1(AX, 3)\naddw/16(AX, s, 2)\n", "addw/16(AX, s, 5)\ndeleted\n", {0}},
    {"AW3", 1, "movw/1(BC, 3)\naddw/1(BC, 4)\n", "movw/1(BC, 7)\ndeleted\n", {0}},
    {"AW4", 1, "addw/1(AX, 3)\naddw/1(AX, 4)\n", "addw/1(AX, 7)\ndeleted\n", {0}},
    {"AW5", 1, "subw/1(AX, 5)\naddw/1(AX, 2)\n", "subw/1(AX, 3)\ndeleted\n", {0}},
    {"AW6", 1, "addw/22(AX, 4, s)\naddw/1(AX, 2)\n", "addw/22(AX, 6, s)\ndeleted\n", {0}},
    {"AW7", 2, "addw/1(AX, 0300H)\n", "add/2(A, 3)\n", {0}},
    {"", 1, "addw/1(AX, 0300H)\n", "addw/1(AX, 0300H)\n", {0}},
    {"", 2, "addw/1(AX, 0301H)\n", "addw/1(AX, 0301H)\n", {0}},
    {"SW1", 1, "movw/16(HL, s, 6)\nsubw/1(HL, 2)\n", "movw/16(HL, s, 4)\ndeleted\n", {0}},
    {"SW2", 1, "subw/1(AX, 3)\nsubw/1(AX, 4)\n", "subw/1(AX, 7)\ndeleted\n", {0}},
    {"SW3", 1, "addw/1(AX, 5)\nsubw/1(AX, 2)\n", "addw/1(AX, 3)\ndeleted\n", {0}},
    {"SW4", 2, "subw/1(AX, 0200H)\n", "sub/2(A, 2)\n", {0}},
    {"", 1, "subw/1(AX, 0200H)\n", "subw/1(AX, 0200H)\n", {0}},
    {"IW1",
     1,
     "addw/16(AX, s, 0)\nmovw/30(DE, AX)\nincw/1(DE)\n",
     "addw/16(AX, s, 1)\nmovw/30(DE, AX)\ndeleted\n",
     {1, 0}},
    {"IW2",
     1,
     "addw/1(AX, 4)\nmovw/30(HL, AX)\nincw/1(HL)\n",
     "addw/1(AX, 5)\nmovw/30(HL, AX)\ndeleted\n",
     {1, 0}},
    {"IW3", 1, "movw/16(AX, s, 2)\nincw/1(AX)\n", "movw/16(AX, s, 3)\ndeleted\n", {0}},
    {"IW4", 1, "movw/1(BC, 9)\nincw/1(BC)\n", "movw/1(BC, 10)\ndeleted\n", {0}},
    {"IW5", 1, "movw/16(AX, s, 2)\ndecw/1(AX)\n", "movw/16(AX, s, 1)\ndeleted\n", {0}},
    // near misses: a block end, a subc, an empty slot, an operand that differs
    {"",
     1,
     "add/2(A, 3)\nblockend/0(3)\nadd/2(A, 4)\n",
     "add/2(A, 3)\nblockend/0(3)\nadd/2(A, 4)\n",
     {2}},
    {"",
     1,
     "sub/2(A, 3)\nsubc/2(A, 1)\nsub/2(A, 4)\n",
     "sub/2(A, 3)\nsubc/2(A, 1)\nsub/2(A, 4)\n",
     {2}},
    {"",
     1,
     "mov/18(C, A)\nxch/0(A, X)\nmov/18(B, A)\n",
     "mov/18(C, A)\nxch/0(A, X)\nmov/18(B, A)\n",
     {2, 1, 0},
     {{0, 12}, {2, 13}}},
    {"", 1, "subw/1(AX, 3)\nsubw/1(BC, 4)\n", "subw/1(AX, 3)\nsubw/1(BC, 4)\n", {1, 0}},
    {"", 1, "movw/1(BC, 9)\nincw/1(DE)\n", "movw/1(BC, 9)\nincw/1(DE)\n", {1, 0}},
    {"", 1, "movw/16(DE, s, 2)\naddw/1(AX, 3)\n", "movw/16(DE, s, 2)\naddw/1(AX, 3)\n", {1, 0}},
    // deleted records, block begins, line records and argument releases do not stop a join
    {"AD1",
     1,
     "add/2(A, 3)\ndeleted\nblock/0(1)\nline/0(1, 2)\npascal/0(2, 0)\nadd/2(A, 4)\n",
     "add/2(A, 7)\ndeleted\nblock/0(1)\nline/0(1, 2)\npascal/0(2, 0)\ndeleted\n",
     {0}},
};

// The index lists show what an action does to the window. PU4 and PU5 remove all they match and
// leave it empty, PU6 to PU9 leave their two pushes, and PO1 leaves slot 0 on a push that is
// already deleted in the file. PO14, PO15, PO16 and CA1 fire in run 2; the same records in run 1
// must stay. The numbers 138 to 141 are the work words kArg0 to kArg3. A flags word of 0x100 on
// push DE, or of 0x4000 on the load of BC, makes not_reserved refuse the row.
const RuleCase kStack[] = {
    {"PU1", 1, "mov/2(A, 1)\npop/1(DE)\npush/1(DE)\n", "mov/2(A, 1)\ndeleted\ndeleted\n", {1, 0}},
    // the push reserves DE; a push before the pop
    {"",
     1,
     "mov/2(A, 1)\npop/1(DE)\npush/1(DE) 0x100\n",
     "mov/2(A, 1)\npop/1(DE)\npush/1(DE) 0x100\n",
     {2, 1, 0}},
    {"",
     1,
     "push/1(BC)\npop/1(DE)\npush/1(DE)\n",
     "push/1(BC)\npop/1(DE)\npush/1(DE)\n",
     {2, 1, 0}},
    {"PU2", 1, "movw/30(DE, AX)\npush/1(DE)\n", "push/1(AX)\ndeleted\n", {0}},
    {"PU3", 1, "movw/29(AX, BC)\npush/1(AX)\n", "push/1(BC)\ndeleted\n", {0}},
    // AX still carries the copy after the push (X or A in use): both records stay
    {"", 1, "movw/29(AX, BC)\npush/1(AX) 0x3\n", "movw/29(AX, BC)\npush/1(AX) 0x3\n", {1, 0}},
    {"", 1, "movw/29(AX, DE)\npush/1(AX) 0x1\n", "movw/29(AX, DE)\npush/1(AX) 0x1\n", {1, 0}},
    {"PU4",
     1,
     "pop/1(AX)\nmovw/9(AX, 0, 139)\npop/1(AX)\nmovw/9(AX, 0, 138)\npush/1(AX)\nmovw/4(AX, 0, "
     "139)\n"
     "push/1(AX)\n",
     "deleted\ndeleted\ndeleted\ndeleted\ndeleted\ndeleted\ndeleted\n",
     {}},
    {"PU5",
     1,
     "pop/1(AX)\nmovw/9(AX, 0, 141)\npop/1(AX)\nmovw/9(AX, 0, 140)\npush/1(AX)\nmovw/4(AX, 0, "
     "141)\n"
     "push/1(AX)\n",
     "deleted\ndeleted\ndeleted\ndeleted\ndeleted\ndeleted\ndeleted\n",
     {}},
    {"PU6",
     1,
     "movw/29(AX, BC)\nmovw/9(AX, 0, 138)\nmovw/29(AX, DE)\nmovw/9(AX, 0, 139)\nmovw/4(AX, 0, "
     "138)\n"
     "push/1(AX)\nmovw/4(AX, 0, 139)\npush/1(AX)\n",
     "push/1(BC)\npush/1(DE)\ndeleted\ndeleted\ndeleted\ndeleted\ndeleted\ndeleted\n",
     {1, 0}},
    {"PU7",
     1,
     "movw/29(AX, BC)\nmovw/9(AX, 0, 140)\nmovw/29(AX, DE)\nmovw/9(AX, 0, 141)\nmovw/4(AX, 0, "
     "140)\n"
     "push/1(AX)\nmovw/4(AX, 0, 141)\npush/1(AX)\n",
     "push/1(BC)\npush/1(DE)\ndeleted\ndeleted\ndeleted\ndeleted\ndeleted\ndeleted\n",
     {1, 0}},
    {"PU8",
     1,
     "movw/9(AX, 0, 138)\nmovw/29(AX, BC)\nmovw/9(AX, 0, 139)\nmovw/4(AX, 0, 138)\npush/1(AX)\n"
     "movw/4(AX, 0, 139)\npush/1(AX)\n",
     "push/1(AX)\npush/1(BC)\ndeleted\ndeleted\ndeleted\ndeleted\ndeleted\n",
     {1, 0}},
    {"PU9",
     1,
     "movw/9(AX, 0, 140)\nmovw/29(AX, BC)\nmovw/9(AX, 0, 141)\nmovw/4(AX, 0, 140)\npush/1(AX)\n"
     "movw/4(AX, 0, 141)\npush/1(AX)\n",
     "push/1(AX)\npush/1(BC)\ndeleted\ndeleted\ndeleted\ndeleted\ndeleted\n",
     {1, 0}},
    {"PO1", 1, "push/1(HL)\npop/1(HL)\n", "deleted\ndeleted\n", {0}},
    {"PO2", 1, "push/1(AX)\npop/1(DE)\n", "movw/30(DE, AX)\ndeleted\n", {0}},
    {"PO3",
     1,
     "pop/1(AX)\nmovw/30(DE, AX)\npop/1(AX)\n",
     "pop/1(DE)\npop/1(AX)\ndeleted\n",
     {1, 0}},
    {"PO4",
     1,
     "movw/1(BC, 5)\npush/1(BC)\npop/1(DE)\n",
     "movw/1(DE, 5)\ndeleted\ndeleted\n",
     {1, 0}},
    {"",
     1,
     "movw/1(BC, 5) 0x4000\npush/1(BC)\npop/1(DE)\n",
     "movw/1(BC, 5) 0x4000\npush/1(BC)\npop/1(DE)\n",
     {2, 1, 0}},
    {"PO5",
     1,
     "push/1(AX)\nmov/5(A, s, 0)\npop/1(BC)\n",
     "movw/30(BC, AX)\nmov/5(A, s, 0)\ndeleted\n",
     {1, 0}},
    {"PO6",
     1,
     "movw/30(BC, AX)\nincw/1(AX)\nmovw/9(AX, 0, 138)\npush/1(BC)\npop/1(DE)\n",
     "movw/30(DE, AX)\nincw/1(AX)\nmovw/9(AX, 0, 138)\ndeleted\ndeleted\n",
     {3, 2, 1, 0}},
    {"PO7",
     1,
     "movw/30(BC, AX)\ndecw/1(AX)\ndecw/1(AX)\nmovw/9(AX, 0, 138)\npush/1(BC)\npop/1(DE)\n",
     "movw/30(DE, AX)\ndecw/1(AX)\ndecw/1(AX)\nmovw/9(AX, 0, 138)\ndeleted\ndeleted\n",
     {4, 3, 2, 1, 0}},
    {"PO8",
     1,
     "movw/30(BC, AX)\nmovw/1(AX, 5)\npush/1(BC)\npop/1(DE)\n",
     "movw/30(DE, AX)\nmovw/1(AX, 5)\ndeleted\ndeleted\n",
     {2, 1, 0}},
    {"PO9",
     1,
     "movw/30(BC, AX)\nmov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\npush/1(BC)\npop/1(HL)\n",
     "movw/30(HL, AX)\nmov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\ndeleted\ndeleted\n",
     {4, 3, 2, 1, 0}},
    {"PO10",
     1,
     "mov/2(C, 5)\npush/1(HL)\npush/1(BC)\npop/1(HL)\n",
     "deleted\npush/1(HL)\nmov/2(L, 5)\ndeleted\n",
     {2, 1, 0}},
    {"PO11",
     1,
     "push/1(DE)\nmovw/1(AX, 5)\npop/1(DE)\n",
     "deleted\nmovw/1(AX, 5)\ndeleted\n",
     {1, 0}},
    {"PO12",
     1,
     "push/1(DE)\nmov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\npop/1(DE)\n",
     "deleted\nmov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\ndeleted\n",
     {3, 2, 1, 0}},
    {"PO13",
     1,
     "push/1(DE)\nmov/5(A, s, 0)\npop/1(DE)\n",
     "deleted\nmov/5(A, s, 0)\ndeleted\n",
     {1, 0}},
    {"PO14",
     2,
     "movw/1(BC, 7)\npush/1(HL)\npush/1(BC)\npop/1(HL)\n",
     "deleted\npush/1(HL)\ndeleted\nmovw/1(HL, 7)\n",
     {3, 2, 1, 0}},
    {"",
     1,
     "movw/1(BC, 7)\npush/1(HL)\npush/1(BC)\npop/1(HL)\n",
     "movw/1(BC, 7)\npush/1(HL)\npush/1(BC)\npop/1(HL)\n",
     {3, 2, 1, 0}},
    {"PO15",
     2,
     "movw/30(BC, AX)\npush/1(HL)\npush/1(BC)\npop/1(HL)\n",
     "deleted\npush/1(HL)\ndeleted\nmovw/30(HL, AX)\n",
     {3, 2, 1, 0}},
    {"",
     1,
     "movw/30(BC, AX)\npush/1(HL)\npush/1(BC)\npop/1(HL)\n",
     "movw/30(BC, AX)\npush/1(HL)\npush/1(BC)\npop/1(HL)\n",
     {3, 2, 1, 0}},
    {"PO16",
     2,
     "push/1(BC)\npush/1(DE)\npop/1(BC)\nmovw/30(DE, AX)\nmovw/29(AX, BC)\npop/1(BC)\n",
     "deleted\ndeleted\ndeleted\ndeleted\nxchw/29(AX, DE)\ndeleted\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     "push/1(BC)\npush/1(DE)\npop/1(BC)\nmovw/30(DE, AX)\nmovw/29(AX, BC)\npop/1(BC)\n",
     "push/1(BC)\npush/1(DE)\npop/1(BC)\nmovw/30(DE, AX)\nmovw/29(AX, BC)\npop/1(BC)\n",
     {5, 4, 3, 2, 1, 0}},
    {"PO17",
     1,
     "push/1(HL)\nmovw/16(DE, s, 0)\nmov/2(C, 1)\npop/1(HL)\n",
     "deleted\nmovw/16(DE, s, 0)\nmov/2(C, 1)\ndeleted\n",
     {2, 1, 0}},
    {"PO18",
     1,
     "push/1(DE)\nmovw/16(HL, s, 0)\nmov/2(C, 1)\npop/1(DE)\n",
     "deleted\nmovw/16(HL, s, 0)\nmov/2(C, 1)\ndeleted\n",
     {2, 1, 0}},
    {"PO19",
     1,
     "pop/1(AX)\nmovw/9(AX, 0, 141)\npop/1(AX)\nmovw/9(AX, 0, 140)\npush/1(AX)\n"
     "movw/4(AX, 0, 140)\nmovw/9(AX, 0, 138)\nmovw/4(AX, 0, 141)\nmovw/9(AX, 0, 139)\npop/1(AX)\n",
     "pop/1(AX)\nmovw/9(AX, 0, 139)\npop/1(AX)\nmovw/9(AX, 0, 138)\ndeleted\ndeleted\ndeleted\n"
     "deleted\ndeleted\ndeleted\n",
     {3, 2, 1, 0}},
    {"PO20",
     1,
     "pop/1(AX)\nmovw/9(AX, 0, 139)\npop/1(AX)\nmovw/9(AX, 0, 138)\npush/1(AX)\n"
     "movw/4(AX, 0, 138)\nmovw/9(AX, 0, 140)\nmovw/4(AX, 0, 139)\nmovw/9(AX, 0, 141)\npop/1(AX)\n",
     "pop/1(AX)\nmovw/9(AX, 0, 141)\npop/1(AX)\nmovw/9(AX, 0, 140)\ndeleted\ndeleted\ndeleted\n"
     "deleted\ndeleted\ndeleted\n",
     {3, 2, 1, 0}},
    {"RT1",
     1,
     "movw/2(0, 141, 0)\nmovw/11(AX, s, 0)\nmovw/9(AX, 0, 138)\nmovw/4(AX, r, 0)\n"
     "movw/9(AX, 0, 139)\nmovw/4(AX, 0, 141)\nrtcall/0(frev#257)\n",
     "deleted\nmovw/11(AX, s, 0)\nmovw/9(AX, 0, 138)\nmovw/4(AX, r, 0)\nmovw/9(AX, 0, 139)\n"
     "movw/1(AX, 0)\nrtcall/0(frev#257)\n",
     {6, 5, 4, 3, 2, 1, 0}},
    {"BR1",
     1,
     "movw/1(AX, 1234H)\nmovw/23(BC, 0, L0005)\npush/1(BC)\nbr/1(AX)\n",
     "deleted\ndeleted\ndeleted\ncall/9(1234H, 0, 0)\n",
     {3, 2, 1, 0}},
    {"CA1",
     2,
     "push/1(HL)\npop/1(BC)\npush/1(HL)\npush/1(BC)\npop/1(HL)\ncall/0(f, 0, 0)\n",
     "deleted\ndeleted\npush/1(HL)\ndeleted\ndeleted\ncall/0(f, 0, 0)\n",
     {5, 4, 3, 2, 1, 0}},
    {"",
     1,
     "push/1(HL)\npop/1(BC)\npush/1(HL)\npush/1(BC)\npop/1(HL)\ncall/0(f, 0, 0)\n",
     "push/1(HL)\npop/1(BC)\npush/1(HL)\npush/1(BC)\npop/1(HL)\ncall/0(f, 0, 0)\n",
     {5, 4, 3, 2, 1, 0}},
};

// Masks and bit numbers are checked against each other. In AO13 the one zero bit of 0F7H is bit 3,
// so the and becomes clr1 on bit 3; AO14 has mask 8 on byte 1, which gives 103H, the byte times
// 256 plus the bit. SC1 goes the other way: setting bits 3 and 5 joins to mask 28H, and clearing
// bits 1 and 0 to 0FCH. In AO3 the and with 0 wipes the high byte of the loaded word, so the low
// byte alone is loaded and X is set to 0.
const RuleCase kLogic[] = {
    {"AO1", 1, "xch/0(A, X)\nor/0(A, X)\n", "or/0(A, X)\ndeleted\n", {0}},
    {"AO2", 1, "mov/5(A, s, 0)\nand/2(A, 0)\n", "mov/2(A, 0)\ndeleted\n", {0}},
    {"AO3",
     1,
     "movw/4(AX, r, 34)\nand/2(A, 0)\nxch/0(A, X)\nand/2(A, 15)\n",
     "mov/5(A, r, 34)\nand/2(A, 15)\nmov/2(X, 0)\ndeleted\n",
     {2, 1, 0}},
    {"AO4", 1, "mov/5(A, s, 0)\nor/2(A, 0FFH)\n", "mov/2(A, 0FFH)\ndeleted\n", {0}},
    {"AO5",
     1,
     "movw/4(AX, r, 34)\nor/2(A, 0FFH)\nxch/0(A, X)\nor/2(A, 3)\n",
     "mov/5(A, r, 34)\nor/2(A, 3)\nmov/2(X, 0FFH)\ndeleted\n",
     {2, 1, 0}},
    {"AO6",
     1,
     "mov/2(X, 0)\nand/2(A, 7)\nxch/0(A, X)\nand/2(A, 0)\n",
     "and/2(A, 7)\nmov/2(X, 0)\nxch/0(A, X)\ndeleted\n",
     {2, 1, 0}},
    {"AO7",
     1,
     "mov/2(X, 0)\nor/2(A, 7)\nxch/0(A, X)\nor/2(A, 0FFH)\n",
     "or/2(A, 7)\nmov/2(X, 0FFH)\nxch/0(A, X)\ndeleted\n",
     {2, 1, 0}},
    {"AO8", 1, "and/2(A, 0FH)\nand/2(A, 3CH)\n", "and/2(A, 0CH)\ndeleted\n", {0}},
    {"AO9", 1, "or/2(A, 1)\nor/2(A, 2)\n", "or/2(A, 3)\ndeleted\n", {0}},
    {"AO10", 1, "mov/2(A, 0)\nor/2(A, 0)\n", "mov/2(A, 0)\ndeleted\n", {0}},
    {"AO11", 1, "movw/1(AX, 1234H)\nand/2(A, 0)\n", "movw/1(AX, 34H)\ndeleted\n", {0}},
    {"AO12",
     1,
     "mov/2(X, 9)\nmov/8(5, 0)\nand/0(A, X)\n",
     "deleted\nmov/8(5, 0)\nand/2(A, 9)\n",
     {2, 1, 0}},
    {"AO13", 1, "and/3(u, 0, 0F7H)\n", "clr1/0(u, 3)\n", {0}},
    {"AO14", 1, "or/3(u, 1, 8)\n", "set1/0(u, 103H)\n", {0}},
    // byte 1 of the type has bit 0x01; two bits in the mask
    {"", 1, "and/3(q, 0, 0F7H)\n", "and/3(q, 0, 0F7H)\n", {0}},
    {"", 1, "or/3(u, 0, 9)\n", "or/3(u, 0, 9)\n", {0}},
    {"XO1", 1, "mov/2(A, 0F0H)\nxor/2(A, 0FFH)\n", "mov/2(A, 0FH)\ndeleted\n", {0}},
    {"XO2",
     1,
     "mov/2(X, 9)\nmov/8(5, 0)\nxor/0(A, X)\n",
     "deleted\nmov/8(5, 0)\nxor/2(A, 9)\n",
     {2, 1, 0}},
    {"XO3",
     1,
     "mov/8(5, 0)\nxor/2(A, 80H)\nxor/2(A, 80H)\n",
     "mov/8(5, 0)\ndeleted\ndeleted\n",
     {1, 0}},
    {"",
     1,
     "mov/8(5, 0)\nxor/2(A, 80H)\nxor/2(A, 40H)\n",
     "mov/8(5, 0)\nxor/2(A, 80H)\nxor/2(A, 40H)\n",
     {2, 1, 0}},
    {"CP1",
     1,
     "mov/5(A, s, 0)\ncmp/2(A, 1)\nbz/5(L0005)\ncmp/2(A, 2)\nbz/5(L0006)\ncmp/2(A, 3)\n"
     "bz/5(L0007)\ncmp/3(s, 0, 4)\n",
     "mov/5(A, s, 0)\ncmp/2(A, 1)\nbz/5(L0005)\ncmp/2(A, 2)\nbz/5(L0006)\ncmp/2(A, 3)\n"
     "bz/5(L0007)\ncmp/2(A, 4)\n",
     {7, 6, 5, 4, 3, 2, 1, 0}},
    {"CP2",
     1,
     "mov/5(A, s, 0)\ncmp/2(A, 1)\nbz/5(L0005)\ncmp/2(A, 2)\nbz/5(L0006)\ncmp/2(A, 3)\n"
     "bz/5(L0007)\ncmp/2(A, 4)\nbz/5(L0008)\ncmp/3(s, 0, 5)\n",
     "mov/5(A, s, 0)\ncmp/2(A, 1)\nbz/5(L0005)\ncmp/2(A, 2)\nbz/5(L0006)\ncmp/2(A, 3)\n"
     "bz/5(L0007)\ncmp/2(A, 4)\nbz/5(L0008)\ncmp/2(A, 5)\n",
     {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    // A was loaded from another byte
    {"",
     1,
     "mov/5(A, s, 1)\ncmp/2(A, 1)\nbz/5(L0005)\ncmp/2(A, 2)\nbz/5(L0006)\ncmp/2(A, 3)\n"
     "bz/5(L0007)\ncmp/3(s, 0, 4)\n",
     "mov/5(A, s, 1)\ncmp/2(A, 1)\nbz/5(L0005)\ncmp/2(A, 2)\nbz/5(L0006)\ncmp/2(A, 3)\n"
     "bz/5(L0007)\ncmp/3(s, 0, 4)\n",
     {7, 6, 5, 4, 3, 2, 1, 0}},
    {"MU1", 1, "xch/0(A, X)\nmulu/4(X)\n", "deleted\nmulu/4(X)\n", {1, 0}},
    {"M1", 1, "mov1/11(0, 5)\nmov1/2(0, 5)\n", "deleted\ndeleted\n", {0}},
    {"", 1, "mov1/11(0, 5)\nmov1/2(0, 4)\n", "mov1/11(0, 5)\nmov1/2(0, 4)\n", {1, 0}},
    {"RR1", 1, "rolc/4(A, 1)\nrorc/4(A, 1)\n", "deleted\ndeleted\n", {0}},
    {"RC1",
     1,
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nxch/0(A, X)\nadd/0(A, A)\nxch/0(A, X)\n"
     "rolc/4(A, 1)\n",
     "mov/10(A, s, 0)\nadd/0(A, A)\nxch/0(A, X)\nmov/10(A, s, 1)\nrolc/4(A, 1)\ndeleted\n"
     "deleted\n",
     {5, 4, 3, 2, 1, 0}},
    {"RC2",
     1,
     "mov/5(A, s, 0)\nmov/2(X, 0)\nxch/0(A, X)\nadd/5(A, s, 1)\nxch/0(A, X)\nrolc/4(A, 1)\n",
     "mov/5(A, s, 1)\nmov/18(X, A)\nmov/5(A, s, 0)\ndeleted\ndeleted\ndeleted\n",
     {4, 3, 2, 1, 0}},
    {"SC1", 1, "set1/0(u, 3)\nset1/0(u, 5)\n", "deleted\nor/3(u, 0, 28H)\n", {1, 0}},
    {"SC1", 1, "clr1/0(u, 1)\nclr1/0(u, 0)\n", "deleted\nand/3(u, 0, 0FCH)\n", {1, 0}},
    // a bit-typed symbol
    {"", 1, "set1/0(t, 3)\nset1/0(t, 5)\n", "set1/0(t, 3)\nset1/0(t, 5)\n", {1, 0}},
    {"SC2", 1, "mov/3(u, 0, 1)\nset1/0(u, 3)\n", "deleted\nmov/3(u, 0, 9)\n", {1, 0}},
    {"SC3", 1, "mov/3(u, 0, 0FFH)\nclr1/0(u, 2)\n", "deleted\nmov/3(u, 0, 0FBH)\n", {1, 0}},
};

TEST_F(PoRules, StackFamilies) {
    for (const RuleCase& c : kStack) {
        // The framework has already called SetUp once, so a case first tears that state down and
        // then builds a fresh one. The calls stay paired, because the framework's own TearDown
        // follows the last case. Without the rebuild, a case could meet the window and the record
        // file that the case before it left.
        TearDown();
        SetUp();
        check(c);
    }
}

TEST_F(PoRules, LogicFamilies) {
    // A case added to kLogic is picked up here without further change. XO4 and XO5 have no entry
    // in the table: they leave records in the window that are deleted in the file, which the next
    // test checks slot by slot.
    for (const RuleCase& c : kLogic) {
        TearDown();
        SetUp();
        check(c);
    }
}

// XO4: the reload and the sign flip after a compare and branch go in the file; the window
// still holds them as read.
TEST_F(PoRules, RepeatedReloadAfterACompare) {
    // When bc is not taken, A still holds the byte at s+0 with its top bit flipped, because
    // neither the compare nor the branch writes A. The second load and flip would compute the same
    // value again, so body records 4 and 5 are the ones to go.
    scan("mov/5(A, s, 0)\nxor/2(A, 80H)\ncmp/2(A, 12H)\nbc/5(L0005)\nmov/5(A, s, 0)\n"
         "xor/2(A, 80H)\n",
         1);
    EXPECT_STREQ(last_rule, "XO4");
    // records() also returns what stands before the body, here two records, so body index n is
    // found at n + 2: the reload, index 4, is got[6] and the second xor, index 5, is got[7].
    // position_of_index takes the body index without that offset.
    const std::vector<OpRec> got = records();
    EXPECT_EQ(got[6].op, 0);
    EXPECT_EQ(got[7].op, 0);
    // Opcode 18 is xor and 10 is mov. Slot 0 must still show the xor, at the place of body index
    // 5, and slot 1 the reload before it. A row tried on the next record can therefore still see
    // how A got its value, although neither record is in the file now.
    EXPECT_EQ(mvo[0].op, 18);
    EXPECT_EQ(mvp[0], position_of_index(5));
    EXPECT_EQ(mvo[1].op, 10);
    TearDown();
    SetUp();
    // The word form of the same case. A is the high byte of AX, so the xor flips the top bit of
    // the word, and cmpw leaves AX as it is. The reload, body index 4, is gone from the file while
    // slot 1 still holds a movw, opcode 1.
    scan("movw/4(AX, r, 34)\nxor/2(A, 80H)\ncmpw/1(AX, 1234H)\nbnz/5(L0005)\nmovw/4(AX, r, 34)\n"
         "xor/2(A, 80H)\n",
         1);
    EXPECT_STREQ(last_rule, "XO5");
    EXPECT_EQ(records()[6].op, 0);
    EXPECT_EQ(mvo[1].op, 1);
    // a different place: both stay
    TearDown();
    SetUp();
    // The second load reads s+1 where the first read s+0, so what A holds is of no use for it. A
    // null last_rule says that no row fired, and the last xor must still be in the file.
    scan("mov/5(A, s, 0)\nxor/2(A, 80H)\ncmp/2(A, 12H)\nbc/5(L0005)\nmov/5(A, s, 1)\n"
         "xor/2(A, 80H)\n",
         1);
    EXPECT_EQ(last_rule, nullptr);
    EXPECT_EQ(records()[7].op, 18);
}

// A test before bz or bnz shrinks to the flag or bit that it needs. With a one-bit mask bz becomes
// bf and bnz becomes bt: mask 4 is bit 2, and on byte 1 of s it is written 102H. Mask 6 has two
// bits, so its and stays and the compare alone goes. B17 absorbs an exchange by swapping the
// constant's bytes, 1234H to 3412H. B25 narrows a compare with 200 but not with 256, which needs a
// word. B20 to B23 count the register up or down instead of comparing, so the register must be
// free after the branch.
const RuleCase kBranch[] = {
    {"B1",
     1,
     "mov/5(A, s, 0)\nand/2(A, 4)\ncmp/2(A, 0)\nbz/5(L0005)\nmov/5(A, s, 0) 0x800\n",
     "deleted\ndeleted\nmov/5(A, s, 0)\nbf/2(0, 2, L0005)\nmov/5(A, s, 0) 0x800\n",
     {}},
    {"B2",
     1,
     "mov/5(A, s, 1)\nand/2(A, 4)\ncmp/2(A, 0)\nbnz/5(L0005)\n",
     "deleted\ndeleted\ndeleted\nbt/0(s, 102H, L0005)\n",
     {3, 2, 1, 0}},
    // B1 and B2 in run 2 only: the and stays, the compare goes (B7)
    {"B7",
     2,
     "mov/5(A, s, 1)\nand/2(A, 4)\ncmp/2(A, 0)\nbnz/5(L0005)\n",
     "mov/5(A, s, 1)\ndeleted\ndeleted\nbt/2(0, 2, L0005)\n",
     {3, 2, 1, 0}},
    // a mask of 0x104 is no one bit for B1 to B6, its low byte is for B7
    {"B7",
     1,
     "mov/5(A, s, 0)\nand/2(A, 104H)\ncmp/2(A, 0)\nbz/5(L0005)\n",
     "mov/5(A, s, 0)\ndeleted\ndeleted\nbf/2(0, 2, L0005)\n",
     {3, 2, 1, 0}},
    {"B4",
     1,
     "mov/5(A, s, 1)\nand/2(A, 10H)\nmov/2(X, 0)\nor/0(A, X)\nbz/5(L0005)\n",
     "deleted\ndeleted\ndeleted\ndeleted\nbf/0(s, 104H, L0005)\n",
     {4, 3, 2, 1, 0}},
    {"B7",
     1,
     "add/2(A, 3)\ncmp/2(A, 0)\nbz/5(L0005)\n",
     "add/2(A, 3)\ndeleted\nbz/5(L0005)\n",
     {2, 1, 0}},
    // two bits: the and stays
    {"B7",
     1,
     "and/2(A, 6)\ncmp/2(A, 0)\nbz/5(L0005)\n",
     "and/2(A, 6)\ndeleted\nbz/5(L0005)\n",
     {2, 1, 0}},
    {"B8",
     1,
     "and/2(A, 6)\nmov/2(X, 0)\nor/0(A, X)\nbz/5(L0005)\n",
     "and/2(A, 6)\ndeleted\ndeleted\nbz/5(L0005)\n",
     {3, 2, 1, 0}},
    {"B8",
     1,
     "and/2(A, 8)\nmov/2(X, 0)\nor/0(A, X)\nbz/5(L0005)\n",
     "deleted\ndeleted\ndeleted\nbf/2(0, 3, L0005)\n",
     {3, 2, 1, 0}},
    {"B9",
     1,
     "and/2(A, 8)\nxch/0(A, X)\nmov/2(A, 0)\nor/0(A, X)\nbz/5(L0005)\n",
     "deleted\ndeleted\ndeleted\ndeleted\nbf/2(0, 3, L0005)\n",
     {4, 3, 2, 1, 0}},
    {"B10",
     1,
     "movw/29(AX, DE)\nmov/2(A, 0)\nxch/0(A, X)\nand/2(A, 8)\nor/0(A, X)\nbz/5(L0005)\n",
     "mov/0(A, E)\ndeleted\ndeleted\ndeleted\ndeleted\nbf/2(0, 3, L0005)\n",
     {5, 4, 3, 2, 1, 0}},
    {"B11",
     1,
     "mov/2(X, 0)\nmov/10(A, s, 0)\nand/2(A, 6)\nor/0(A, X)\nbz/5(L0005)\n",
     "deleted\nmov/10(A, s, 0)\nand/2(A, 6)\ndeleted\nbz/5(L0005)\n",
     {4, 3, 2, 1, 0}},
    {"B12",
     1,
     "mov/2(X, 0)\nincw/1(DE)\nmov/8(4, 0)\nand/2(A, 4)\nor/0(A, X)\nbnz/5(L0005)\n",
     "deleted\nincw/1(DE)\nmov/8(4, 0)\ndeleted\ndeleted\nbt/2(0, 2, L0005)\n",
     {5, 4, 3, 2, 1, 0}},
    // the increment of DE stays
    {"B13",
     1,
     "and/2(A, 4)\nxch/0(A, X)\nincw/1(DE)\nmov/2(A, 0)\nor/0(A, X)\nbz/5(L0005)\n",
     "deleted\ndeleted\nincw/1(DE)\ndeleted\ndeleted\nbf/2(0, 2, L0005)\n",
     {5, 4, 3, 2, 1, 0}},
    {"B13",
     1,
     "and/2(A, 6)\nxch/0(A, X)\nincw/1(DE)\nmov/2(A, 0)\nor/0(A, X)\nbz/5(L0005)\n",
     "and/2(A, 6)\ndeleted\nincw/1(DE)\ndeleted\ndeleted\nbz/5(L0005)\n",
     {5, 4, 3, 2, 1, 0}},
    {"B14",
     1,
     "dec/3(s, 0)\ncmp/3(s, 0, 0)\nbz/5(L0005)\n",
     "dec/3(s, 0)\ndeleted\nbz/5(L0005)\n",
     {2, 1, 0}},
    {"B15",
     2,
     "xch/0(A, X)\ncmpw/1(AX, 0)\nbz/5(L0005)\n",
     "deleted\nor/0(A, X)\nbz/5(L0005)\n",
     {2, 1, 0}},
    {"",
     1,
     "xch/0(A, X)\ncmpw/1(AX, 0)\nbz/5(L0005)\n",
     "xch/0(A, X)\ncmpw/1(AX, 0)\nbz/5(L0005)\n",
     {2, 1, 0}},
    {"B16",
     2,
     "movw/4(AX, s, 0)\ncmpw/1(AX, 0)\nbz/5(L0005)\n",
     "movw/4(AX, s, 0)\nor/0(A, X)\nbz/5(L0005)\n",
     {2, 1, 0}},
    {"B17",
     2,
     "xch/0(A, X)\ncmpw/1(AX, 1234H)\nbz/5(L0005)\n",
     "deleted\ncmpw/1(AX, 3412H)\nbz/5(L0005)\n",
     {2, 1, 0}},
    // X holds a value after the branch
    {"",
     2,
     "xch/0(A, X)\ncmpw/1(AX, 1234H)\nbz/5(L0005) 0x1\n",
     "xch/0(A, X)\ncmpw/1(AX, 1234H)\nbz/5(L0005) 0x1\n",
     {2, 1, 0}},
    {"B18",
     2,
     "inc/4(A)\nmov/18(C, A)\ncmp/2(A, 0)\nbz/5(L0005)\n",
     "inc/4(A)\nmov/18(C, A)\ndeleted\nbz/5(L0005)\n",
     {3, 2, 1, 0}},
    {"B19",
     2,
     "dec/4(A)\ncmp/2(A, 0)\nbz/5(L0005)\ncmp/2(A, 1) 0x800\n",
     "dec/4(A)\ndeleted\nbz/5(L0005)\ncmp/2(A, 1) 0x800\n",
     {}},
    {"B20",
     2,
     "mov/5(A, s, 0)\ncmp/2(A, 1)\nbz/5(L0005)\n",
     "mov/5(A, s, 0)\ndec/4(A)\nbz/5(L0005)\n",
     {2, 1, 0}},
    // A holds a value after the branch; a carry test follows; run 1
    {"",
     2,
     "mov/5(A, s, 0)\ncmp/2(A, 1)\nbz/5(L0005) 0x2\n",
     "mov/5(A, s, 0)\ncmp/2(A, 1)\nbz/5(L0005) 0x2\n",
     {2, 1, 0}},
    {"",
     2,
     "mov/5(A, s, 0)\ncmp/2(A, 1)\nbz/5(L0005)\nbc/5(L0006) 0x800\n",
     "mov/5(A, s, 0)\ncmp/2(A, 1)\nbz/5(L0005)\nbc/5(L0006) 0x800\n",
     {}},
    {"",
     1,
     "mov/5(A, s, 0)\ncmp/2(A, 1)\nbz/5(L0005)\n",
     "mov/5(A, s, 0)\ncmp/2(A, 1)\nbz/5(L0005)\n",
     {2, 1, 0}},
    {"B21",
     2,
     "mov/5(A, s, 0)\ncmp/2(A, 0FFH)\nbnz/5(L0005)\n",
     "mov/5(A, s, 0)\ninc/4(A)\nbnz/5(L0005)\n",
     {2, 1, 0}},
    {"B22",
     1,
     "mov/0(A, C)\ncmp/2(A, 1)\nbz/5(L0005)\n",
     "deleted\ndec/4(C)\nbz/5(L0005)\n",
     {2, 1, 0}},
    {"",
     1,
     "mov/0(A, C)\ncmp/2(A, 1)\nbz/5(L0005) 0x4\n",
     "mov/0(A, C)\ncmp/2(A, 1)\nbz/5(L0005) 0x4\n",
     {2, 1, 0}},
    {"B23",
     1,
     "mov/0(A, C)\ncmp/2(A, 0FFH)\nbz/5(L0005)\n",
     "deleted\ninc/4(C)\nbz/5(L0005)\n",
     {2, 1, 0}},
    {"B24",
     1,
     "mov/0(A, C)\ncmp/2(A, 0)\nbz/5(L0005)\n",
     "inc/4(C)\ndec/4(C)\nbz/5(L0005)\n",
     {2, 1, 0}},
    {"B25",
     1,
     "mov/2(X, 0)\nxch/0(A, X)\ncmpw/1(AX, 200)\nbc/5(L0005)\n",
     "deleted\ndeleted\ncmp/2(A, 200)\nbc/5(L0005)\n",
     {3, 2, 1, 0}},
    {"",
     1,
     "mov/2(X, 0)\nxch/0(A, X)\ncmpw/1(AX, 256)\nbc/5(L0005)\n",
     "mov/2(X, 0)\nxch/0(A, X)\ncmpw/1(AX, 256)\nbc/5(L0005)\n",
     {3, 2, 1, 0}},
    {"B26",
     2,
     "mov/18(C, A)\nmov/5(A, s, 0)\ndec/4(C)\ninc/4(C)\nbz/5(L0005)\n",
     "or/0(A, A)\nmov/18(C, A)\nmov/5(A, s, 0)\ndeleted\nbz/5(L0005)\n",
     {4, 3, 2, 1, 0}},
    {"B27",
     2,
     "mov/18(C, A)\nmov/5(A, s, 0)\nincw/1(BC)\ndec/4(C)\nbz/5(L0005)\n",
     "or/0(A, A)\nmov/18(C, A)\nmov/5(A, s, 0)\ndeleted\nbz/5(L0005)\n",
     {4, 3, 2, 1, 0}},
};

TEST_F(PoRules, BranchFamily) {
    // One rule may have several cases: B7 appears with a load before the and, with an add, and
    // with a mask of two bits, since its result differs each time. B3, B5 and B6 are absent from
    // kBranch because they need a window and a file that disagree; the PoBranchShadow fixture sets
    // that up.
    for (const RuleCase& c : kBranch) {
        TearDown();
        SetUp();
        check(c);
    }
}

// Letter B: every branch is pushed as it is.
TEST_F(PoRules, BranchRulesOff) {
    // The same three records are a B7 case in kBranch, where the compare with 0 is deleted because
    // the add has already set the zero flag. With the letter switched off they must come through
    // unchanged.
    optflag = kOptNoBranch;
    scan("add/2(A, 3)\ncmp/2(A, 0)\nbz/5(L0005)\n", 1);
    EXPECT_EQ(last_rule, nullptr);
    // Body index 1 is the compare, opcode 19. It is the record that B7 would have removed, so its
    // presence shows that the branch rows were not applied.
    EXPECT_EQ(records()[3].op, 19);
    // The switch is a global, so it is put back by hand for the tests that run later. The EXPECT
    // checks above don't leave the function when they fail, so this is reached in that case too.
    optflag = 0;
}

TEST(PoBitno, OneBitOfALowByte) {
    // The result is the number of the one set bit, from 0 to 7, and -1 for anything else. 256 is a
    // single bit but lies above the low byte; 0x104 has bit 2 in the low byte and bit 8 above it.
    // -128 has the low byte 80H, yet as an int its upper bits are set as well, so it is refused. A
    // caller that wants just the low byte has to cut the mask first.
    EXPECT_EQ(bitno(1), 0);
    EXPECT_EQ(bitno(128), 7);
    EXPECT_EQ(bitno(256), -1);
    EXPECT_EQ(bitno(0x104), -1);
    EXPECT_EQ(bitno(6), -1);
    EXPECT_EQ(bitno(0), -1);
    EXPECT_EQ(bitno(-128), -1);
}

TEST_F(PoRules, ExchangeFamilies) {
    // XC13 and XC14 each have two cases with the same input records, told apart by the extra pair
    // of record index and number. With the pair the result starts with mov/0(A, X), without it
    // that record is not needed. The fresh fixture keeps the setting of one case from reaching its
    // twin.
    for (const RuleCase& c : kExchange) {
        TearDown();
        SetUp();
        check(c);
    }
}

TEST_F(PoRules, ArithmeticFamilies) {
    // In AC2, AC3 and AC4 the extra pairs name two stores: first the one to the low register, then
    // the one to the high register. In AC3 index 3 writes E and index 5 writes D, and the numbers
    // given for them are 12 and 13. Indexes count records of the input text, so a record inserted
    // into such a case shifts its pairs too.
    for (const RuleCase& c : kArith) {
        TearDown();
        SetUp();
        check(c);
    }
}

// Records whose window copy and file copy differ, as earlier rows leave them: the records
// before the branch are pushed as read, then `file_del` is deleted in the file only and
// `win_del` in the window only; then the branch is scanned.
class PoBranchShadow : public test::PoTest {
  protected:
    // Both deletions take a body index, and a negative value means none. They are made after the
    // records have been pushed, so the window copies are the ones first read and each deletion
    // touches one side only. The branch is then scanned alone by scan_one, which keeps other rows
    // from changing the records on the way.
    void run(const std::string& body, int file_del, int win_del) {
        open(kHeader + body + "funcend/0(L0001, 0, 0)\n");
        optcount = 1;
        // The first record is read for its position, and reading is then set back to it, so the
        // loop starts with that same record. The window is emptied before anything is pushed, so
        // it holds nothing but this body.
        core::vrewind(vmasm);
        readop();
        set_read_position(pos);
        break_window();
        // The loop ends on the first bz or bnz with that branch in op but not in the window, as a
        // record is when its rows are tried. The body must contain such a branch; without one the
        // loop reads on to the end of the file and there is no branch to scan. Entry records are
        // passed over and take no slot.
        while (readop() && op.op != kOpBz && op.op != kOpBnz)
            if (op.op != kOpEntry) push_cur();
        const std::uint32_t at = pos;
        // An empty record with opcode 0 is what a deleted record looks like in the file, as the
        // checks on records() expect. put_op changes the file and leaves the window's copy as it
        // was read.
        if (file_del >= 0) cg::put_op(vmasm, position_of_index(file_del), OpRec{});
        // Slots are found by their file position, not by counting back from the branch, so the
        // caller need not know which slot a record landed in. Clearing op and mode is enough to
        // make the slot look deleted; the record in the file stays.
        for (int k = 0; k < kWindowSlots; ++k)
            if (win_del >= 0 && mvp[k] == position_of_index(win_del)) mvo[k].op = mvo[k].mode = 0;
        // The file has been used since the branch was read, so the read position is set back to
        // the branch and the branch is read again. scan_one then finds it in op, and the next read
        // continues behind it.
        set_read_position(at);
        readop();
        scan_one(block_);
    }
};

TEST_F(PoBranchShadow, BranchAfterShadowRecords) {
    // The load, index 0, is deleted in the file but still in its slot, the state that XO4 leaves
    // behind a reload. The match must come from the window copy. Mask 4 is bit 2, and bz turns
    // into bf, opcode 108, at body index 3; the compare at index 2 is deleted.
    run("mov/5(A, s, 0)\nand/2(A, 4)\ncmp/2(A, 0)\nbz/5(L0005)\n", 0, -1);
    EXPECT_STREQ(last_rule, "B3");
    EXPECT_EQ(records()[5].op, 108);
    EXPECT_EQ(records()[4].op, 0);
    EXPECT_EQ(mvo[1].op, 10); // p1 holds the load again, not written
    TearDown();
    SetUp();
    // the deleted exchange between the and and the mov X, #0
    run("movw/4(AX, s, 0)\nand/2(A, 2)\nxch/0(A, X)\nmov/2(X, 0)\nor/0(A, X)\nbz/5(L0005)\n"
        "movw/4(AX, s, 0) 0x800\n",
        -1, 2);
    // With the exchange cleared in the window, the and stands directly before mov X,#0 for the
    // pattern. A load of the same word follows the branch, so as in B1 the load is kept, now right
    // before the branch at body index 4. Mask 2 on A is bit 1, which is the operand expected in
    // the bf.
    EXPECT_STREQ(last_rule, "B5");
    EXPECT_EQ(records()[6].op, 1); // the load in p1's place
    EXPECT_EQ(records()[7].op, 108);
    EXPECT_EQ(records()[7].op2, 1u);
    TearDown();
    SetUp();
    // The same records with bnz and with no load after the branch. AX need not be loaded at all
    // then, so the branch tests the bit in memory and the load at index 0 is deleted, as B2 does
    // for a byte.
    run("movw/4(AX, s, 0)\nand/2(A, 2)\nxch/0(A, X)\nmov/2(X, 0)\nor/0(A, X)\nbnz/5(L0005)\n", -1,
        2);
    EXPECT_STREQ(last_rule, "B6");
    // Opcode 107 is bt, the counterpart of bf for bnz. Mode 0 names the symbol itself, where mode
    // 2 in the table tests a bit of A. The operand is the byte offset times 256 plus the bit: byte
    // 1 and bit 1 give 0x101.
    EXPECT_EQ(records()[7].op, 107);
    EXPECT_EQ(records()[7].mode, 0);
    EXPECT_EQ(records()[7].op2, 0x101u); // the high byte of the word
    EXPECT_EQ(records()[2].op, 0);
}

// The shadow of cur: deleted in the file, still the newest slot of the window.
TEST_F(PoRules, ShadowCurKeepsTheLoadInTheWindow) {
    // movw/1(AX, 0) has already put 0 into A, so the closing mov A,#0 adds nothing and MB39
    // deletes it in the file. The movw between them must stay, which the last check confirms.
    scan("movw/1(AX, 0)\nmovw/12(AX, s, 0)\nmov/2(A, 0)\n", 1);
    EXPECT_STREQ(last_rule, "MB39");
    EXPECT_EQ(records()[4].op, 0);
    // The newest slot must be the deleted mov itself, at its own file position and with A as its
    // destination. A row tried on the next record can then still match a load of A here, instead
    // of finding the movw before it.
    EXPECT_EQ(mvp[0], position_of_index(2));
    EXPECT_EQ(mvo[0].op, kOpMov);
    EXPECT_EQ(mvo[0].op1, kA);
    EXPECT_EQ(records()[3].op, kOpMovw);
}

// Every row of the families is reached by a case above.
TEST(PoRuleTables, EveryRowHasACase) {
    // Names are gathered in a set, so several cases for one rule count once, and the empty names
    // of the near misses add an entry that no check depends on. The comparison is by name alone: a
    // renamed row fails here until its cases are renamed with it.
    std::set<std::string> named;
    for (std::span<const RuleCase> cases :
         {std::span<const RuleCase>(kExchange), std::span<const RuleCase>(kArith),
          std::span<const RuleCase>(kStack), std::span<const RuleCase>(kLogic),
          std::span<const RuleCase>(kBranch)})
        for (const RuleCase& c : cases)
            named.insert(c.rule);
    // These rows are exercised by tests that stand outside the tables, so their names are entered
    // by hand. An entry here vouches for a test; removing such a test means removing its name as
    // well, or the row would still count as reached.
    named.insert("XO4"); // RepeatedReloadAfterACompare
    named.insert("XO5");
    for (const char* r : {"B3", "B5", "B6"}) // BranchAfterShadowRecords
        named.insert(r);
    // Each family function returns the span of its table, so a row added to one of these tables is
    // checked at once and is named in the failure message. A new family has to be added to this
    // list itself, since nothing else brings it in.
    for (auto family :
         {family_xw, family_xc, family_ad, family_sb, family_ac, family_aw, family_sw,  family_iw,
          family_pu, family_po, family_ca, family_ao, family_xo, family_cp, family_mu,  family_rr,
          family_rc, family_sc, family_m,  family_rt, family_br, family_b})
        for (const Row& row : family())
            EXPECT_TRUE(named.count(row.name)) << row.name;
}

// A record of an opcode that names no instruction cuts the window, like subc.
TEST_F(PoRules, AnUnknownOpcodeBreaksTheWindow) {
    // The two addw records would join to addw/1(AX, 7) under AW4 if they were neighbours in the
    // window. The callback changes the opcode of the record between them, body index 1, to 99 in
    // the file, so the scan meets a value that names no instruction.
    scan("addw/1(AX, 3)\nnop/0()\naddw/1(AX, 4)\n", 1, [] {
        OpRec r = cg::get_op(vmasm, position_of_index(1));
        r.op = 99;
        cg::put_op(vmasm, position_of_index(1), r);
    });
    // No rule has fired and both constants, 3 and 4, are still in their own records. Together with
    // the two header records, body indexes 0 and 2 are found at 2 and 4.
    EXPECT_EQ(last_rule, nullptr);
    EXPECT_EQ(records()[2].op2, 3u);
    EXPECT_EQ(records()[4].op2, 4u);
}

// Stack release takes the frame size; the ending br, block end and line record set
// lastbrflag, anything else between them does not.
TEST_F(PoRules, StackReleaseAndLastBranch) {
    // The release record is written with operand 0, and the scan fills in procb, so the value has
    // to be set before the scan runs. The check below reads it back from the file, at body index
    // 0.
    procb = 6;
    scan("release/0(0)\nbr/0(f)\nblockend/0(3)\nline/0(1, 3)\n", 1);
    EXPECT_EQ(records()[2].op1, 6u);
    // Br in mode 0, the block end and the line record follow each other directly, which is the one
    // order of the three scans here that sets the flag. The release before them doesn't disturb
    // it.
    EXPECT_EQ(lastbrflag, 1u);
    TearDown();
    SetUp();
    // The nop stands between the block end and the line record, so the sequence is broken and the
    // flag must be 0 at the end, although the br is the same as before.
    scan("br/0(f)\nblockend/0(3)\nnop/0()\nline/0(1, 3)\n", 1);
    EXPECT_EQ(lastbrflag, 0u);
    TearDown();
    SetUp();
    // The sequence is whole again, but this br is in mode 5 and goes to a label, not in mode 0 to
    // f. The mode of the br thus matters as well as its place, and the flag stays 0.
    scan("br/5(L0002)\nblockend/0(3)\nline/0(1, 3)\n", 1);
    EXPECT_EQ(lastbrflag, 0u);
}

} // namespace
} // namespace q3v::po
