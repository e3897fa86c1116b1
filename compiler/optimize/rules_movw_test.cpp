// The word-move family on the records it joins: each row of the table below goes through the
// real scan, the rows that leave the load in the window are checked on the window too.
#include "compiler/core/record_file.h"
#include "compiler/optimize/opcodes.h"
#include "compiler/optimize/rules_moves.h"
#include "compiler/optimize/rules_test_env.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace q3v::po {
namespace {

using namespace test;
using cg::OpRec;

// Feeds short lists of assembler records through the peephole scan and checks which word-move rule
// fired, what the record file holds afterwards and what the window of recent records shows. The
// input text becomes records in vmasm, the scan rewrites them there, and the tests then read the
// results from shared globals such as last_rule, mvp, mvo, deuseflag and hluseflag. Because that
// state outlives a scan, the table loops tear the fixture down and set it up again for each case.
// A last test compares the rule names used in the tables with the rows of the family itself.
constexpr const char* kEnd = "line/0(1, 3) 0x2000\n"; // the end of a statement

// Word moves (0x2001: AX in use, 0x2004: BC in use, 0x2010: DE in use, 0x100: DE reserved).
const RuleCase kWordMoves[] = {
    {"", 1, "movw/1(AX, 1234H)\n", "movw/1(AX, 1234H)\n", {0}},
    {"MW1", 1, "movw/1(AX, 1234H)\nmovw/30(DE, AX)\n", "movw/1(DE, 1234H)\ndeleted\n", {0}},
    {"",
     1,
     "movw/1(AX, 1234H)\nmovw/30(DE, AX) 0x2001\n",
     "movw/1(AX, 1234H)\nmovw/30(DE, AX) 0x2001\n",
     {1, 0}},
    {"",
     1,
     "movw/1(AX, 1234H)\nmovw/30(DE, AX) 0x100\n",
     "movw/1(AX, 1234H)\nmovw/30(DE, AX) 0x100\n",
     {1, 0}},
    // a reserved pair at the end of a statement
    {"MW1",
     1,
     "movw/1(AX, 1234H)\nmovw/30(DE, AX) 0x100\nline/0(1, 3) 0x2000\n",
     "movw/1(DE, 1234H)\ndeleted\nline/0(1, 3) 0x2000\n",
     {0}},
    {"MW2", 1, "movw/1(DE, 5)\nmovw/29(AX, DE)\n", "movw/1(AX, 5)\ndeleted\n", {0}},
    {"",
     1,
     "movw/1(DE, 5)\nmovw/29(AX, DE) 0x100\n",
     "movw/1(DE, 5)\nmovw/29(AX, DE) 0x100\n",
     {1, 0}},
    {"",
     1,
     "movw/1(DE, 5)\nmovw/29(AX, DE) 0x2010\n",
     "movw/1(DE, 5)\nmovw/29(AX, DE) 0x2010\n",
     {1, 0}},
    {"MW5", 1, "addw/1(AX, 0FFFFH)\nmovw/30(HL, AX)\n", "decw/1(AX)\nmovw/30(HL, AX)\n", {1, 0}},
    {"MW9",
     1,
     "movw/4(AX, s, 0)\nmovw/9(AX, s, 2)\nmovw/9(AX, s, 0)\n",
     "movw/4(AX, s, 0)\nmovw/9(AX, s, 2)\ndeleted\n",
     {1, 0}},
    // 20 and 21 before 22 and 23: the other record goes only when its register is free
    {"MW20", 1, "movw/30(BC, AX)\nmovw/29(AX, BC)\n", "deleted\ndeleted\n", {0}},
    // the store that stays hands AX on
    {"MW20", 1, "movw/30(BC, AX)\nmovw/29(AX, BC) 0x2004\n", "movw/30(BC, AX) 0x3\ndeleted\n", {0}},
    {"MW21", 1, "movw/29(AX, BC)\nmovw/30(BC, AX)\n", "deleted\ndeleted\n", {0}},
    {"MW21", 1, "movw/29(AX, BC)\nmovw/30(BC, AX) 0x2001\n", "movw/29(AX, BC)\ndeleted\n", {0}},
    {"MW22",
     1,
     "movw/4(AX, s, 0)\nmovw/9(AX, s, 0)\nline/0(1, 3) 0x2000\n",
     "deleted\ndeleted\nline/0(1, 3) 0x2000\n",
     {0}},
    {"MW22", 1, "movw/4(AX, s, 0)\nmovw/9(AX, s, 0)\n", "movw/4(AX, s, 0)\ndeleted\n", {0}},
    {"", 2, "movw/4(AX, s, 0)\nmovw/9(AX, s, 0)\n", "movw/4(AX, s, 0)\nmovw/9(AX, s, 0)\n", {1, 0}},
    {"MW23", 2, "movw/9(AX, s, 0)\nmovw/4(AX, s, 0)\n", "movw/9(AX, s, 0)\ndeleted\n", {0}},
    {"MW24",
     1,
     "movw/4(AX, s, 0)\nmovw/9(AX, s, 2)\nmovw/4(AX, s, 0)\n",
     "movw/4(AX, s, 0)\nmovw/9(AX, s, 2)\ndeleted\n",
     {1, 0}},
    // 3: the pair that kept AX's copy is free; 4: not the reload of the same pair (20 then)
    {"MW3",
     1,
     "movw/30(DE, AX)\npop/1(AX)\nmovw/30(BC, AX)\nmovw/29(AX, DE)\n",
     "pop/1(BC)\ndeleted\ndeleted\ndeleted\n",
     {0}},
    // DE in use: 3 refuses, 4 pops into BC
    {"MW4",
     1,
     "movw/30(DE, AX)\npop/1(AX)\nmovw/30(BC, AX)\nmovw/29(AX, DE) 0x2010\n",
     "movw/30(DE, AX)\npop/1(BC)\nmovw/29(AX, DE) 0x2010\ndeleted\n",
     {2, 1, 0}},
    {"MW4",
     1,
     "pop/1(AX)\nmovw/30(DE, AX)\nmovw/4(AX, s, 0)\n",
     "pop/1(DE)\nmovw/4(AX, s, 0)\ndeleted\n",
     {1, 0}},
    {"MW20",
     1,
     "pop/1(AX)\nmovw/30(DE, AX)\nmovw/29(AX, DE)\n",
     "pop/1(AX)\ndeleted\ndeleted\n",
     {1, 0}},
    // 6, 7: the bytes go straight to the pair; never a reserved pair, AX must be free
    {"MW6",
     1,
     "xch/0(A, X)\nmov/2(A, 5)\nmovw/30(BC, AX)\n",
     "xch/0(A, C)\nmov/2(B, 5)\ndeleted\n",
     {1, 0}},
    {"",
     1,
     "xch/0(A, X)\nmov/2(A, 5)\nmovw/30(BC, AX) 0x4000\n",
     "xch/0(A, X)\nmov/2(A, 5)\nmovw/30(BC, AX) 0x4000\n",
     {2, 1, 0}},
    {"",
     1,
     "xch/0(A, X)\nmov/2(A, 5)\nmovw/30(BC, AX) 0x2001\n",
     "xch/0(A, X)\nmov/2(A, 5)\nmovw/30(BC, AX) 0x2001\n",
     {2, 1, 0}},
    // a byte value in A alone keeps AX too
    {"",
     1,
     "xch/0(A, X)\nmov/2(A, 5)\nmovw/30(BC, AX) 0x2002\n",
     "xch/0(A, X)\nmov/2(A, 5)\nmovw/30(BC, AX) 0x2002\n",
     {2, 1, 0}},
    // AX marked in cur's word (the move reads it) but free in the next record's: dead
    {"MW6",
     1,
     "xch/0(A, X)\nmov/2(A, 5)\nmovw/30(BC, AX) 0x2007\ninc/4(C) 0x200C\n",
     "xch/0(A, C)\nmov/2(B, 5)\ndeleted\ninc/4(C) 0x200C\n",
     {3, 1, 0}},
    // ... but a branch, a call or a label tells nothing
    {"",
     1,
     "xch/0(A, X)\nmov/2(A, 5)\nmovw/30(BC, AX) 0x2007\nbr/5(L0005) 0x2000\n",
     "xch/0(A, X)\nmov/2(A, 5)\nmovw/30(BC, AX) 0x2007\nbr/5(L0005) 0x2000\n",
     {3, 2, 1, 0}},
    {"MW7",
     1,
     "mov/2(X, 5)\nxch/0(A, X)\nmovw/30(DE, AX)\n",
     "mov/2(D, 5)\nxch/0(A, E)\ndeleted\n",
     {1, 0}},
    {"",
     1,
     "mov/2(X, 5)\nxch/0(A, X)\nmovw/30(DE, AX) 0x100\n",
     "mov/2(X, 5)\nxch/0(A, X)\nmovw/30(DE, AX) 0x100\n",
     {2, 1, 0}},
    // 8 before 22; with AX in use 22 still drops the store
    {"MW8", 1, "movw/4(AX, 0, _@RTARGW4)\nmovw/9(AX, 0, _@RTARGW4)\n", "deleted\ndeleted\n", {0}},
    {"MW22",
     1,
     "movw/4(AX, 0, _@RTARGW4)\nmovw/9(AX, 0, _@RTARGW4) 0x2001\n",
     "movw/4(AX, 0, _@RTARGW4)\ndeleted\n",
     {0}},
    // 10 in the normal model (the other pairs and the models: WordThroughAPointerPair)
    {"MW10",
     1,
     "movw/11(AX, s, 0)\nxch/0(A, X)\nand/2(A, 0FH)\nxch/0(A, X)\nmovw/12(AX, s, 0)\n"
     "line/0(1, 3) 0x2000\n",
     "movw/16(DE, s, 0)\nmov/8(4, 0)\nand/2(A, 0FH)\nmov/9(4, 0)\ndeleted\nline/0(1, 3) 0x2000\n",
     {3, 2, 1, 0}},
    {"",
     1,
     "movw/11(AX, s, 0)\nxch/0(A, X)\nand/2(A, 0FH)\nxch/0(A, X)\nmovw/12(AX, s, 0)\n",
     "movw/11(AX, s, 0)\nxch/0(A, X)\nand/2(A, 0FH)\nxch/0(A, X)\nmovw/12(AX, s, 0)\n",
     {4, 3, 2, 1, 0}},
    // 11 to 13: run 2 only, never into a reserved pair
    {"MW11",
     2,
     "add/0(A, C)\nxch/0(A, X)\naddc/0(A, B)\nmovw/30(BC, AX)\n",
     "mov/18(C, A)\nxch/0(A, X)\nmov/18(B, A)\ndeleted\n",
     {2, 1, 0},
     {{0, kOpAdd}, {2, kOpAddc}}},
    {"",
     1,
     "add/0(A, C)\nxch/0(A, X)\naddc/0(A, B)\nmovw/30(BC, AX)\n",
     "add/0(A, C)\nxch/0(A, X)\naddc/0(A, B)\nmovw/30(BC, AX)\n",
     {3, 2, 1, 0}},
    {"",
     2,
     "add/0(A, C)\nxch/0(A, X)\naddc/0(A, B)\nmovw/30(BC, AX) 0x4000\n",
     "add/0(A, C)\nxch/0(A, X)\naddc/0(A, B)\nmovw/30(BC, AX) 0x4000\n",
     {3, 2, 1, 0}},
    {"MW12",
     2,
     "add/0(A, E)\nxch/0(A, X)\naddc/0(A, D)\nincw/1(AX)\nmovw/30(DE, AX)\n",
     "mov/18(E, A)\nxch/0(A, X)\nmov/18(D, A)\nincw/1(DE)\ndeleted\n",
     {3, 2, 1, 0},
     {{0, kOpAdd}, {2, kOpAddc}}},
    {"",
     1,
     "add/0(A, E)\nxch/0(A, X)\naddc/0(A, D)\nincw/1(AX)\nmovw/30(DE, AX)\n",
     "add/0(A, E)\nxch/0(A, X)\naddc/0(A, D)\nincw/1(AX)\nmovw/30(DE, AX)\n",
     {4, 3, 2, 1, 0}},
    {"",
     2,
     "add/0(A, E)\nxch/0(A, X)\naddc/0(A, D)\nincw/1(AX)\nmovw/30(DE, AX) 0x100\n",
     "add/0(A, E)\nxch/0(A, X)\naddc/0(A, D)\nincw/1(AX)\nmovw/30(DE, AX) 0x100\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     "add/0(A, E)\nxch/0(A, X)\naddc/0(A, D)\nincw/1(AX)\nincw/1(AX)\nmovw/30(DE, AX)\n",
     "add/0(A, E)\nxch/0(A, X)\naddc/0(A, D)\nincw/1(AX)\nincw/1(AX)\nmovw/30(DE, AX)\n",
     {5, 4, 3, 2, 1, 0}},
    {"MW13",
     2,
     "add/0(A, E)\nxch/0(A, X)\naddc/0(A, D)\nincw/1(AX)\nincw/1(AX)\nmovw/30(DE, AX)\n",
     "mov/18(E, A)\nxch/0(A, X)\nmov/18(D, A)\nincw/1(DE)\nincw/1(DE)\ndeleted\n",
     {4, 3, 2, 1, 0},
     {{0, kOpAdd}, {2, kOpAddc}}},
    {"",
     2,
     "add/0(A, E)\nxch/0(A, X)\naddc/0(A, D)\nincw/1(AX)\nincw/1(AX)\nmovw/30(DE, AX) 0x100\n",
     "add/0(A, E)\nxch/0(A, X)\naddc/0(A, D)\nincw/1(AX)\nincw/1(AX)\nmovw/30(DE, AX) 0x100\n",
     {5, 4, 3, 2, 1, 0}},
    // 14: run 2 only
    {"MW14",
     2,
     "movw/30(DE, AX)\nmovw/4(AX, s, 0)\npush/1(BC)\npush/1(DE)\npop/1(BC)\nmovw/30(DE, AX)\n",
     "push/1(BC)\nmovw/30(BC, AX)\nmovw/4(AX, s, 0)\nmovw/30(DE, AX)\ndeleted\ndeleted\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     "movw/30(DE, AX)\nmovw/4(AX, s, 0)\npush/1(BC)\npush/1(DE)\npop/1(BC)\nmovw/30(DE, AX)\n",
     "movw/30(DE, AX)\nmovw/4(AX, s, 0)\npush/1(BC)\npush/1(DE)\npop/1(BC)\nmovw/30(DE, AX)\n",
     {5, 4, 3, 2, 1, 0}},
    // 28: the constant stored goes through AX, which is loaded with it anyway
    {"MW28", 1, "movw/2(s, 0, 5)\nmovw/1(AX, 5)\n", "movw/1(AX, 5)\nmovw/9(AX, s, 0)\n", {1, 0}},
    {"", 1, "movw/2(s, 0, 5)\nmovw/1(AX, 6)\n", "movw/2(s, 0, 5)\nmovw/1(AX, 6)\n", {1, 0}},
    // 34: run 2 only
    {"MW34",
     2,
     "movw/1(AX, 1234H)\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\nmovw/1(AX, 1234H)\n",
     "movw/1(AX, 1234H)\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\nxch/0(A, X)\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     "movw/1(AX, 1234H)\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\nmovw/1(AX, 1234H)\n",
     "movw/1(AX, 1234H)\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\nmovw/1(AX, 1234H)\n",
     {4, 3, 2, 1, 0}},
    // 35 to 40: the pair takes the old value before the step; AX must be free, the pair
    // neither reserved nor the place the stepped value goes to
    {"MW35",
     1,
     "movw/4(AX, s, 0)\nincw/1(AX)\nmovw/9(AX, s, 0)\ndecw/1(AX)\nmovw/30(DE, AX)\n",
     "movw/4(AX, s, 0)\nmovw/30(DE, AX)\nincw/1(AX)\nmovw/9(AX, s, 0)\ndeleted\n",
     {3, 2, 1, 0}},
    {"",
     1,
     "movw/4(AX, s, 0)\nincw/1(AX)\nmovw/9(AX, s, 0)\ndecw/1(AX)\nmovw/30(DE, AX) 0x2001\n",
     "movw/4(AX, s, 0)\nincw/1(AX)\nmovw/9(AX, s, 0)\ndecw/1(AX)\nmovw/30(DE, AX) 0x2001\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     "movw/4(AX, s, 0)\nincw/1(AX)\nmovw/9(AX, s, 0)\ndecw/1(AX)\nmovw/30(DE, AX) 0x100\n",
     "movw/4(AX, s, 0)\nincw/1(AX)\nmovw/9(AX, s, 0)\ndecw/1(AX)\nmovw/30(DE, AX) 0x100\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     "movw/4(AX, s, 0)\nincw/1(AX)\nmovw/30(DE, AX)\ndecw/1(AX)\nmovw/30(DE, AX)\n",
     "movw/4(AX, s, 0)\nincw/1(AX)\nmovw/30(DE, AX)\ndecw/1(AX)\nmovw/30(DE, AX)\n",
     {4, 3, 2, 1, 0}},
    {"MW36",
     1,
     "movw/4(AX, s, 0)\ndecw/1(AX)\ndecw/1(AX)\nmovw/9(AX, s, 0)\nincw/1(AX)\nincw/1(AX)\n"
     "movw/30(BC, AX)\n",
     "movw/4(AX, s, 0)\ndeleted\nmovw/30(BC, AX)\ndecw/1(AX)\ndecw/1(AX)\nmovw/9(AX, s, 0)\n"
     "deleted\n",
     {5, 4, 3, 2, 1, 0}},
    {"MW37",
     1,
     "movw/4(AX, s, 0)\naddw/1(AX, 3)\nmovw/9(AX, s, 0)\nsubw/1(AX, 3)\nmovw/30(DE, AX)\n",
     "movw/4(AX, s, 0)\nmovw/30(DE, AX)\naddw/1(AX, 3)\nmovw/9(AX, s, 0)\ndeleted\n",
     {3, 2, 1, 0}},
    {"",
     1,
     "movw/4(AX, s, 0)\naddw/1(AX, 3)\nmovw/9(AX, s, 0)\nsubw/1(AX, 4)\nmovw/30(DE, AX)\n",
     "movw/4(AX, s, 0)\naddw/1(AX, 3)\nmovw/9(AX, s, 0)\nsubw/1(AX, 4)\nmovw/30(DE, AX)\n",
     {4, 3, 2, 1, 0}},
    {"MW38",
     1,
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nincw/1(AX)\nmov/11(A, s, 1)\nxch/0(A, X)\n"
     "mov/11(A, s, 0)\nxch/0(A, X)\ndecw/1(AX)\nmovw/30(DE, AX)\n",
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nmovw/30(DE, AX)\nincw/1(AX)\nmov/11(A, s, 1)\n"
     "xch/0(A, X)\nmov/11(A, s, 0)\ndeleted\ndeleted\n",
     {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    // the stores name the other bytes
    {"",
     1,
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nincw/1(AX)\nmov/11(A, s, 0)\nxch/0(A, X)\n"
     "mov/11(A, s, 1)\nxch/0(A, X)\ndecw/1(AX)\nmovw/30(DE, AX)\n",
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nincw/1(AX)\nmov/11(A, s, 0)\nxch/0(A, X)\n"
     "mov/11(A, s, 1)\nxch/0(A, X)\ndecw/1(AX)\nmovw/30(DE, AX)\n",
     {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"MW39",
     1,
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nincw/1(AX)\nincw/1(AX)\nmov/11(A, s, 1)\n"
     "xch/0(A, X)\nmov/11(A, s, 0)\nxch/0(A, X)\ndecw/1(AX)\ndecw/1(AX)\nmovw/30(DE, AX)\n",
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nmovw/30(DE, AX)\nincw/1(AX)\nincw/1(AX)\n"
     "mov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\ndeleted\ndeleted\ndeleted\n",
     {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"MW40",
     1,
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nsubw/1(AX, 5)\nmov/11(A, s, 1)\nxch/0(A, X)\n"
     "mov/11(A, s, 0)\nxch/0(A, X)\naddw/1(AX, 5)\nmovw/30(DE, AX)\n",
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nmovw/30(DE, AX)\nsubw/1(AX, 5)\n"
     "mov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\ndeleted\ndeleted\n",
     {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    // 41 to 43: a register variable stepped after its old value is taken (0x4000: BC
    // reserved in the step's flags)
    {"MW41",
     1,
     "decw/1(BC) 0x4000\nmovw/29(AX, BC)\nincw/1(AX)\nmovw/30(DE, AX)\n",
     "deleted\nmovw/29(AX, BC)\ndecw/1(BC) 0x4000\nmovw/30(DE, AX)\n",
     {3, 2, 1, 0}},
    {"",
     1,
     "decw/1(BC)\nmovw/29(AX, BC)\nincw/1(AX)\nmovw/30(DE, AX)\n",
     "decw/1(BC)\nmovw/29(AX, BC)\nincw/1(AX)\nmovw/30(DE, AX)\n",
     {3, 2, 1, 0}},
    {"MW42",
     1,
     "incw/1(BC) 0x4000\nincw/1(BC) 0x4000\nmovw/29(AX, BC)\ndecw/1(AX)\ndecw/1(AX)\n"
     "movw/30(DE, AX)\n",
     "movw/29(AX, BC)\nincw/1(BC) 0x4000\nincw/1(BC) 0x4000\ndeleted\ndeleted\nmovw/30(DE, AX)\n",
     {5, 4, 3, 2, 1, 0}},
    {"MW43",
     1,
     "decw/1(BC) 0x4000\ndecw/1(BC) 0x4000\ndecw/1(BC) 0x4000\ndecw/1(BC) 0x4000\n"
     "movw/29(AX, BC) 0x4000\naddw/1(AX, 4)\nmovw/30(DE, AX)\n",
     "movw/29(AX, BC) 0x4000\ndecw/1(BC) 0x4000\ndecw/1(BC) 0x4000\ndecw/1(BC) 0x4000\n"
     "decw/1(BC) 0x4000\ndeleted\nmovw/30(DE, AX)\n",
     {6, 5, 4, 3, 2, 1, 0}},
    {"",
     1,
     "decw/1(BC) 0x4000\ndecw/1(BC) 0x4000\ndecw/1(BC) 0x4000\ndecw/1(BC) 0x4000\n"
     "movw/29(AX, BC) 0x4000\nsubw/1(AX, 4)\nmovw/30(DE, AX)\n",
     "decw/1(BC) 0x4000\ndecw/1(BC) 0x4000\ndecw/1(BC) 0x4000\ndecw/1(BC) 0x4000\n"
     "movw/29(AX, BC) 0x4000\nsubw/1(AX, 4)\nmovw/30(DE, AX)\n",
     {6, 5, 4, 3, 2, 1, 0}},
    // 45: the sign flip of a signed compare undone instead of the reload
    {"MW45",
     1,
     "movw/4(AX, s, 0)\nxor/2(A, 80H)\ncmpw/1(AX, 5)\nbc/5(L0005)\nmovw/4(AX, s, 0)\n",
     "movw/4(AX, s, 0)\nxor/2(A, 80H)\ncmpw/1(AX, 5)\nbc/5(L0005)\nxor/2(A, 80H)\n",
     {4, 3, 2, 1, 0}},
    // 48 to 53: the value goes to the final run-time argument words at once
    {"MW48",
     1,
     "movw/29(AX, BC)\nmovw/9(AX, 0, _@RTARGW4)\nmovw/29(AX, DE)\nmovw/9(AX, 0, _@RTARGW6)\n"
     "movw/4(AX, 0, _@RTARGW4)\nmovw/9(AX, 0, _@RTARGW0)\nmovw/4(AX, 0, _@RTARGW6)\n"
     "movw/9(AX, 0, _@RTARGW2)\n",
     "movw/29(AX, BC)\nmovw/9(AX, 0, _@RTARGW0)\nmovw/29(AX, DE)\nmovw/9(AX, 0, _@RTARGW2)\n"
     "deleted\ndeleted\ndeleted\ndeleted\n",
     {3, 2, 1, 0}},
    {"MW49",
     1,
     "movw/29(AX, BC)\nmovw/9(AX, 0, _@RTARGW0)\nmovw/29(AX, DE)\nmovw/9(AX, 0, _@RTARGW2)\n"
     "movw/4(AX, 0, _@RTARGW0)\nmovw/9(AX, 0, _@RTARGW4)\nmovw/4(AX, 0, _@RTARGW2)\n"
     "movw/9(AX, 0, _@RTARGW6)\n",
     "movw/29(AX, BC)\nmovw/9(AX, 0, _@RTARGW4)\nmovw/29(AX, DE)\nmovw/9(AX, 0, _@RTARGW6)\n"
     "deleted\ndeleted\ndeleted\ndeleted\n",
     {3, 2, 1, 0}},
    {"MW50",
     1,
     "movw/9(AX, 0, _@RTARGW4)\nmovw/29(AX, BC)\nmovw/9(AX, 0, _@RTARGW6)\n"
     "movw/4(AX, 0, _@RTARGW4)\nmovw/9(AX, 0, _@RTARGW0)\nmovw/4(AX, 0, _@RTARGW6)\n"
     "movw/9(AX, 0, _@RTARGW2)\n",
     "movw/9(AX, 0, _@RTARGW0)\nmovw/29(AX, BC)\nmovw/9(AX, 0, _@RTARGW2)\n"
     "deleted\ndeleted\ndeleted\ndeleted\n",
     {2, 1, 0}},
    {"MW51",
     1,
     "movw/9(AX, 0, _@RTARGW0)\nmovw/29(AX, BC)\nmovw/9(AX, 0, _@RTARGW2)\n"
     "movw/4(AX, 0, _@RTARGW0)\nmovw/9(AX, 0, _@RTARGW4)\nmovw/4(AX, 0, _@RTARGW2)\n"
     "movw/9(AX, 0, _@RTARGW6)\n",
     "movw/9(AX, 0, _@RTARGW4)\nmovw/29(AX, BC)\nmovw/9(AX, 0, _@RTARGW6)\n"
     "deleted\ndeleted\ndeleted\ndeleted\n",
     {2, 1, 0}},
    {"MW52",
     1,
     "pop/1(AX)\nmovw/9(AX, 0, _@RTARGW6)\npop/1(AX)\nmovw/9(AX, 0, _@RTARGW4)\n"
     "movw/9(AX, 0, _@RTARGW0)\nmovw/4(AX, 0, _@RTARGW6)\nmovw/9(AX, 0, _@RTARGW2)\n",
     "pop/1(AX)\nmovw/9(AX, 0, _@RTARGW2)\npop/1(AX)\nmovw/9(AX, 0, _@RTARGW0)\n"
     "deleted\ndeleted\ndeleted\n",
     {3, 2, 1, 0}},
    // AX ends with the other word: it must be free
    {"",
     1,
     "pop/1(AX)\nmovw/9(AX, 0, _@RTARGW6)\npop/1(AX)\nmovw/9(AX, 0, _@RTARGW4)\n"
     "movw/9(AX, 0, _@RTARGW0)\nmovw/4(AX, 0, _@RTARGW6)\nmovw/9(AX, 0, _@RTARGW2) 0x2001\n",
     "pop/1(AX)\nmovw/9(AX, 0, _@RTARGW6)\npop/1(AX)\nmovw/9(AX, 0, _@RTARGW4)\n"
     "movw/9(AX, 0, _@RTARGW0)\nmovw/4(AX, 0, _@RTARGW6)\nmovw/9(AX, 0, _@RTARGW2) 0x2001\n",
     {6, 5, 4, 3, 2, 1, 0}},
    {"MW53",
     1,
     "pop/1(AX)\nmovw/9(AX, 0, _@RTARGW2)\npop/1(AX)\nmovw/9(AX, 0, _@RTARGW0)\n"
     "movw/9(AX, 0, _@RTARGW4)\nmovw/4(AX, 0, _@RTARGW2)\nmovw/9(AX, 0, _@RTARGW6)\n",
     "pop/1(AX)\nmovw/9(AX, 0, _@RTARGW6)\npop/1(AX)\nmovw/9(AX, 0, _@RTARGW4)\n"
     "deleted\ndeleted\ndeleted\n",
     {3, 2, 1, 0}},
    // 54 to 59: the end of the statement is needed, and BC (58, 59: AX too) free
    {"MW54",
     1,
     "movw/4(AX, 0, _@RTARGW2)\nmovw/9(AX, s, 2)\nmovw/30(BC, AX)\nmovw/4(AX, 0, _@RTARGW0)\n"
     "movw/9(AX, s, 0)\nline/0(1, 3) 0x2000\n",
     "movw/4(AX, 0, _@RTARGW2)\nmovw/9(AX, s, 2)\ndeleted\nmovw/4(AX, 0, _@RTARGW0)\n"
     "movw/9(AX, s, 0)\nline/0(1, 3) 0x2000\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     "movw/4(AX, 0, _@RTARGW2)\nmovw/9(AX, s, 2)\nmovw/30(BC, AX)\nmovw/4(AX, 0, _@RTARGW0)\n"
     "movw/9(AX, s, 0)\n",
     "movw/4(AX, 0, _@RTARGW2)\nmovw/9(AX, s, 2)\nmovw/30(BC, AX)\nmovw/4(AX, 0, _@RTARGW0)\n"
     "movw/9(AX, s, 0)\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     "movw/4(AX, 0, _@RTARGW2)\nmovw/9(AX, s, 2)\nmovw/30(BC, AX)\nmovw/4(AX, 0, _@RTARGW0)\n"
     "movw/9(AX, s, 0) 0x2004\nline/0(1, 3) 0x2004\n",
     "movw/4(AX, 0, _@RTARGW2)\nmovw/9(AX, s, 2)\nmovw/30(BC, AX)\nmovw/4(AX, 0, _@RTARGW0)\n"
     "movw/9(AX, s, 0) 0x2004\nline/0(1, 3) 0x2004\n",
     {4, 3, 2, 1, 0}},
    {"MW55",
     1,
     "movw/1(AX, 1234H)\nmovw/1(BC, 5678H)\nmovw/9(AX, s, 0)\nxchw/29(AX, BC)\nmovw/9(AX, s, 2)\n"
     "line/0(1, 3) 0x2000\n",
     "movw/1(AX, 1234H)\ndeleted\nmovw/9(AX, s, 0)\nmovw/1(AX, 5678H)\nmovw/9(AX, s, 2)\n"
     "line/0(1, 3) 0x2000\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     "movw/1(AX, 1234H)\nmovw/1(BC, 5678H)\nmovw/9(AX, s, 0)\nxchw/29(AX, BC)\nmovw/9(AX, s, 2)\n",
     "movw/1(AX, 1234H)\nmovw/1(BC, 5678H)\nmovw/9(AX, s, 0)\nxchw/29(AX, BC)\nmovw/9(AX, s, 2)\n",
     {4, 3, 2, 1, 0}},
    {"MW56",
     1,
     "movw/1(BC, 0)\nmov/0(A, B)\nmovw/9(AX, s, 0)\nxchw/29(AX, BC)\nmovw/9(AX, s, 2)\n"
     "line/0(1, 3) 0x2000\n",
     "deleted\nmov/2(A, 0)\nmovw/9(AX, s, 0)\nmov/18(X, A)\nmovw/9(AX, s, 2)\n"
     "line/0(1, 3) 0x2000\n",
     {4, 3, 2, 1, 0}},
    {"MW57",
     1,
     "movw/4(AX, s, 4)\nmovw/1(BC, 0)\nmovw/9(AX, s, 0)\nxchw/29(AX, BC)\nmovw/9(AX, s, 2)\n"
     "line/0(1, 3) 0x2000\n",
     "movw/4(AX, s, 4)\ndeleted\nmovw/9(AX, s, 0)\nmovw/1(AX, 0)\nmovw/9(AX, s, 2)\n"
     "line/0(1, 3) 0x2000\n",
     {4, 3, 2, 1, 0}},
    {"",
     1,
     "movw/4(AX, s, 4)\nmovw/1(BC, 0)\nmovw/9(AX, s, 0)\nxchw/29(AX, BC)\nmovw/9(AX, s, 2) 0x2004\n"
     "line/0(1, 3) 0x2004\n",
     "movw/4(AX, s, 4)\nmovw/1(BC, 0)\nmovw/9(AX, s, 0)\nxchw/29(AX, BC)\nmovw/9(AX, s, 2) 0x2004\n"
     "line/0(1, 3) 0x2004\n",
     {4, 3, 2, 1, 0}},
    {"MW58",
     1,
     "movw/4(AX, s, 2)\nmovw/30(BC, AX)\nmovw/4(AX, s, 0)\nmovw/9(AX, s, 4)\nxchw/29(AX, BC)\n"
     "movw/9(AX, s, 6)\nline/0(1, 3) 0x2000\n",
     "movw/4(AX, s, 2)\nmovw/9(AX, s, 6)\nmovw/4(AX, s, 0)\nmovw/9(AX, s, 4)\ndeleted\n"
     "deleted\nline/0(1, 3) 0x2000\n",
     {4, 3, 2, 1, 0}},
    // the store of the high word would come before the load of the place it writes
    {"",
     1,
     "movw/4(AX, s, 2)\nmovw/30(BC, AX)\nmovw/4(AX, s, 0)\nmovw/9(AX, s, 4)\nxchw/29(AX, BC)\n"
     "movw/9(AX, s, 0)\nline/0(1, 3) 0x2000\n",
     "movw/4(AX, s, 2)\nmovw/30(BC, AX)\nmovw/4(AX, s, 0)\nmovw/9(AX, s, 4)\nxchw/29(AX, BC)\n"
     "movw/9(AX, s, 0)\nline/0(1, 3) 0x2000\n",
     {5, 4, 3, 2, 1, 0}},
    {"MW59",
     1,
     "mov/10(A, s, 3)\nxch/0(A, X)\nmov/10(A, s, 2)\nmovw/30(BC, AX)\nmov/10(A, s, 1)\n"
     "xch/0(A, X)\nmov/10(A, s, 0)\nmovw/9(AX, u, 0)\nxchw/29(AX, BC)\nmovw/9(AX, u, 2)\n"
     "line/0(1, 3) 0x2000\n",
     "mov/10(A, s, 3)\nxch/0(A, X)\nmov/10(A, s, 2)\nmovw/9(AX, u, 2)\nmov/10(A, s, 1)\n"
     "xch/0(A, X)\nmov/10(A, s, 0)\nmovw/9(AX, u, 0)\ndeleted\ndeleted\nline/0(1, 3) 0x2000\n",
     {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"",
     1,
     "mov/10(A, s, 3)\nxch/0(A, X)\nmov/10(A, s, 2)\nmovw/30(BC, AX)\nmov/10(A, s, 1)\n"
     "xch/0(A, X)\nmov/10(A, s, 0)\nmovw/9(AX, u, 0)\nxchw/29(AX, BC)\nmovw/9(AX, u, 2) 0x2001\n"
     "line/0(1, 3) 0x2001\n",
     "mov/10(A, s, 3)\nxch/0(A, X)\nmov/10(A, s, 2)\nmovw/30(BC, AX)\nmov/10(A, s, 1)\n"
     "xch/0(A, X)\nmov/10(A, s, 0)\nmovw/9(AX, u, 0)\nxchw/29(AX, BC)\nmovw/9(AX, u, 2) 0x2001\n"
     "line/0(1, 3) 0x2001\n",
     {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
};

// In a row, an empty rule name means that no rule may fire, so the text before and after is the
// same. A removed record stays in the list as "deleted", which keeps the indexes of the others
// valid. The index list gives the window with the newest record first: {3, 1, 0} in the MW6 row
// that ends in inc/4 means record 3 is newest and the deleted record 2 is no longer there. A
// closing line record does not appear in the window lists.
TEST_F(PoRules, WordMoves) {
    // Many rows come in pairs, one that fires and one that differs in a single point and must be
    // refused. MW37 adds 3, stores, subtracts 3 and copies to DE, so DE can take the value before
    // the addition; with subw 4 the old value is not restored and the records stay. Keep both
    // halves of such a pair when a rule changes, as the refusing row is what fixes the limit of
    // the rule. The run number is such a limit too: MW11 fires in run 2 and the same records stay
    // in run 1.
    for (const RuleCase& c : kWordMoves) {
        // GoogleTest has already called SetUp before the body starts, so the loop first closes
        // that one and then opens a new one. The last SetUp of the loop is closed by the framework
        // after the body, which keeps the calls in balance. Swapping the two calls would set up
        // twice in a row.
        TearDown();
        SetUp();
        // MW5 shows the arithmetic the rows rely on: words wrap at 16 bits, so adding 0FFFFH is
        // the same as subtracting 1, and addw becomes decw. MW11 to MW13 also carry pairs such as
        // {0, kOpAdd} and {2, kOpAddc}. They name the operations of records 0 and 2 before the
        // rewrite, while the expected text shows mov at those places.
        check(c);
    }
}

// A reload of a constant one off the constant AX holds: incw or decw in the file, the
// constant in the window; the same constant is shadowed.
TEST_F(PoRules, NearbyConstantsKeepTheConstantInTheWindow) {
    // AX holds 10 in the first four rows. A reload of 11 is one up and becomes incw, 9 is one down
    // and becomes decw, 10 is already there and is dropped, and 12 is two away, so the load stays.
    // MW33 is the same-constant case with two stores between the loads instead of one.
    const struct {
        // An empty string stands for "no rule fired"; the check below turns a null last_rule into
        // the same empty string.
        const char* rule;
        const char* before;
        std::uint8_t op; // in the file afterwards
    } cases[] = {
        {"MW29", "movw/1(AX, 10)\nmovw/9(AX, s, 0)\nmovw/1(AX, 11)\n", kOpIncw},
        {"MW29", "movw/1(AX, 10)\nmovw/9(AX, s, 0)\nmovw/1(AX, 9)\n", kOpDecw},
        {"MW29", "movw/1(AX, 10)\nmovw/9(AX, s, 0)\nmovw/1(AX, 10)\n", 0},
        {"", "movw/1(AX, 10)\nmovw/9(AX, s, 0)\nmovw/1(AX, 12)\n", kOpMovw},
        {"MW33", "movw/1(AX, 7)\nmovw/9(AX, s, 0)\nmovw/9(AX, s, 2)\nmovw/1(AX, 7)\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        TearDown();
        SetUp();
        scan(c.before, 1);
        // last_rule is null when nothing fired, and building a std::string from a null pointer is
        // undefined, so the null is mapped to the empty name before the comparison.
        EXPECT_EQ(last_rule != nullptr ? std::string(last_rule) : "", c.rule);
        const std::vector<OpRec> got = records();
        // The list has two records ahead of the body and one behind it. With a body of three
        // records its size is 6, so the last body record is at 6 - 2 = 4.
        const OpRec last = got[got.size() - 2];
        EXPECT_EQ(last.op, c.op);
        // Body indexes start at 0 and leave out the two leading records, so the same record has
        // the index size - 4: with six entries that is 2, the third body record. The newest window
        // entry must still point at it, even where the file now has op 0 there.
        EXPECT_EQ(mvp[0], position_of_index(int(got.size()) - 4));
        // This holds for all rows, also where the file has incw, decw or nothing. The window has
        // to go on showing a load, since a step such as incw alone would not tell a later
        // comparison which constant AX holds.
        EXPECT_EQ(mvo[0].op, kOpMovw);
    }
}

// A row whose result keeps the load in the window: cur is gone from the file (op 0) or
// rewritten there (incw, decw, a byte load), and p1 still shows the load it was; `keep`
// names a record that gains the keep-as-written bit.
struct KeptLoad {
    // Empty when the row must be refused; op is then kOpMovw, the load as it was.
    const char* rule;
    const char* before;
    std::uint8_t op;       // of the last record in the file afterwards
    // -1 means that the operand is not checked. Rows whose load is dropped or left alone use this
    // default, because op alone settles them.
    std::int64_t reg = -1; // its operand a, when checked
    // The byte that a shortened load must carry, or -1 for no check. From 1234H to 5634H only the
    // high byte changes, so MW31 loads A with 0x56; from 1234H to 1299H only the low byte does, so
    // MW32 loads X with 0x99.
    std::int64_t value = -1;
    // A body index counted from 0, or -1 for no check. In the MW44 rows 1 is the compare, in the
    // MW25 row it is the push.
    int keep = -1;
};

// The address rows follow the distance between the two loads: s+0 then s+1 gives incw, the same
// address drops the load, and s+0 then s+2 leaves it. The MW47 row depends on the branch: after a
// compare with 7, bnz falls through only when AX is 7, so the load of 7 adds nothing; bz falls
// through when AX is something else, and the load must stay. MW31 and MW32 need one equal byte, so
// 1234H followed by 5678H is refused.
const KeptLoad kKept[] = {
    {"MW16", "movw/16(DE, s, 0)\nmov/8(4, 0)\nand/2(A, 0FH)\nmov/9(4, 0)\nmovw/16(DE, s, 1)\n",
     kOpIncw, kDE},
    {"MW16", "movw/16(HL, s, 2)\nmov/8(5, 0)\nxor/2(A, 1)\nmov/9(5, 0)\nmovw/16(HL, s, 2)\n", 0},
    {"", "movw/16(DE, s, 0)\nmov/8(4, 0)\nand/2(A, 0FH)\nmov/9(4, 0)\nmovw/16(DE, s, 2)\n",
     kOpMovw},
    // the pair of the address and that of the memory form differ
    {"", "movw/16(DE, s, 0)\nmov/8(5, 0)\nand/2(A, 0FH)\nmov/9(5, 0)\nmovw/16(DE, s, 0)\n",
     kOpMovw},
    {"MW17", "movw/1(HL, 0FE80H)\nmov/8(5, 0)\nor/2(A, 1)\nmov/9(5, 0)\nmovw/1(HL, 0FE81H)\n",
     kOpIncw, kHL},
    {"MW18", "movw/1(HL, 0FE80H)\nset1/13(0, 3)\nmovw/1(HL, 0FE80H)\n", 0},
    {"MW19", "movw/16(HL, s, 0)\nclr1/13(0, 3)\nmovw/16(HL, s, 1)\n", kOpIncw, kHL},
    {"", "movw/16(HL, s, 0)\nclr1/13(0, 3)\nmovw/16(HL, u, 0)\n", kOpMovw},
    {"MW25", "movw/4(AX, s, 0)\npush/1(AX)\nmovw/4(AX, s, 0)\n", 0, -1, -1, 1},
    // (AX in use in the pair's load: 1 keeps it)
    {"MW26", "movw/16(AX, s, 0)\nmovw/30(DE, AX) 0x1\nmovw/16(AX, s, 0)\n", 0},
    {"MW27", "movw/9(AX, s, 0)\nbt/2(0, 3, L0005)\nmovw/4(AX, s, 0)\n", 0},
    {"", "movw/9(AX, s, 0)\nbt/14(0, 3, L0005)\nmovw/4(AX, s, 0)\n", kOpMovw},
    {"MW30", "movw/1(AX, 10)\npush/1(AX)\nmovw/1(AX, 9)\n", kOpDecw, kAX},
    {"MW30", "movw/1(AX, 10)\npush/1(AX)\nmovw/1(AX, 10)\n", 0},
    {"MW31", "movw/1(AX, 1234H)\npush/1(AX)\nmovw/1(AX, 5634H)\n", kOpMov, kA, 0x56},
    {"MW32", "movw/1(AX, 1234H)\npush/1(AX)\nmovw/1(AX, 1299H)\n", kOpMov, kX, 0x99},
    {"", "movw/1(AX, 1234H)\npush/1(AX)\nmovw/1(AX, 5678H)\n", kOpMovw},
    {"MW44", "movw/4(AX, s, 0)\ncmpw/1(AX, 5)\nbz/5(L0005)\nmovw/4(AX, s, 0)\n", 0, -1, -1, 1},
    {"MW44", "movw/9(AX, s, 0)\ncmpw/1(AX, 5)\nbnc/5(L0005)\nmovw/4(AX, s, 0)\n", 0, -1, -1, 1},
    {"MW46", "movw/4(AX, s, 0)\ncmpw/1(AX, 5)\nor1/2(0, 7)\nbc/5(L0005)\nmovw/4(AX, s, 0)\n", 0},
    {"MW47", "movw/1(AX, 5)\ncmpw/1(AX, 7)\nbnz/5(L0005)\nmovw/1(AX, 7)\n", 0, -1, -1, 1},
    {"", "movw/1(AX, 5)\ncmpw/1(AX, 7)\nbz/5(L0005)\nmovw/1(AX, 7)\n", kOpMovw},
};

// The callback given to scan has no captures and cannot reach the locals of the test, so the
// record it reads and the index it needs are passed through these two variables at namespace
// scope.
OpRec g_last;
// Body index of the last record of the current row, counted from 0. It must be set before scan is
// called, because the callback uses it.
int g_last_index = 0;

// Compares two views of the last record: the file, where it may be gone or rewritten, and the
// window, where it must look as it did before the scan. The copy for the second comparison is
// taken by the callback, as the file no longer has the old form once a rule has fired.
TEST_F(PoRules, RowsThatKeepTheLoadInTheWindow) {
    for (const KeptLoad& c : kKept) {
        SCOPED_TRACE(std::string(c.rule) + ": " + c.before);
        TearDown();
        SetUp();
        // Starting at -1 turns the count of newlines into the index of the last line: a row of
        // three records ends at 2, one of five at 4. Each record in the text must therefore end in
        // a newline.
        g_last_index = -1;
        for (const char* s = c.before; *s != 0; ++s)
            g_last_index += *s == '\n';
        // The callback has to read the record before a rule changes it. A copy taken after the
        // scan would hold the incw or the empty record, and the window comparison at the end would
        // be made with the wrong thing.
        scan(c.before, 1, [] { g_last = cg::get_op(vmasm, position_of_index(g_last_index)); });
        EXPECT_EQ(last_rule != nullptr ? std::string(last_rule) : "", c.rule);
        const std::vector<OpRec> got = records();
        // The two records ahead of the body shift the index by 2, so body record 4 is entry 6 of
        // the list.
        const OpRec last = got[std::size_t(g_last_index) + 2];
        EXPECT_EQ(last.op, c.op);
        if (c.reg >= 0) {
            EXPECT_EQ(last.op1, std::uint32_t(c.reg));
        }
        // Only the low eight bits are compared, because the rewritten load is a byte load and the
        // row gives a byte.
        if (c.value >= 0) {
            EXPECT_EQ(last.op2 & 0xFF, std::uint32_t(c.value));
        }
        if (c.keep >= 0) {
            // The test is for the one bit 0x800, so other flags of that record may have any value.
            // The index is shifted by the two leading records here too.
            EXPECT_NE(got[std::size_t(c.keep) + 2].flags & 0x800, 0u);
        }
        // The position is checked apart from the content: the entry must still belong to the place
        // of the reload, even when the file has op 0 at that place.
        EXPECT_EQ(mvp[0], position_of_index(g_last_index));
        // Both records are turned into text first, so a failure prints them in readable form. The
        // rows that refuse pass here as well, since their load is the same in the file and in the
        // window.
        EXPECT_EQ(show(mvo[0]), show(g_last));
    }
}

// 10: DE in the normal model, HL in the static model, the other one when the first holds a
// value there or at the operation (whose operand may be read through it); neither when both
// do, nor when AX is read after the statement, nor for a prologue record's stand-in.
TEST_F(PoRules, WordThroughAPointerPair) {
    // The load brings the word into AX and the exchange brings its low byte into A. The operation,
    // a second exchange and the store follow, so only the low byte at 0FE80H changes. This is why
    // one byte read and one byte write through a pointer pair can replace the two word moves.
    const std::string load = "movw/34(AX, 0FE80H)\nxch/0(A, X)\n";
    const struct {
        // 1 is the normal model, which tries DE first, and 2 the static model, which tries HL
        // first.
        std::uint8_t model;
        // The flags on the store say what is in use at the end: 0x10 turns the normal model from
        // DE to HL, and 0x40 turns the static model from HL to DE. With 0x300 neither pair is
        // taken, although no in-use bit of either is set. The last row stores to 0FE82H instead of
        // the address loaded, so it is no change in place.
        const char* store;
        const char* rule;
        std::uint32_t pair;
        // The chosen pair must have its flag at 1 and the other at 0; a refused row must leave
        // both at 0.
        std::uint32_t de, hl; // deuseflag, hluseflag afterwards
        // Rows without this member use the plain operation. The others add flags to it: 0xC0 marks
        // HL as in use at the operation and 0x30 marks DE, so a pair that is free at the store can
        // still be refused.
        const char* op = "or/2(A, 1)\n";
    } cases[] = {
        {1, "movw/35(AX, 0FE80H)\n", "MW10", kDE, 1, 0},
        {2, "movw/35(AX, 0FE80H)\n", "MW10", kHL, 0, 1},
        {1, "movw/35(AX, 0FE80H) 0x10\n", "MW10", kHL, 0, 1},
        {2, "movw/35(AX, 0FE80H) 0x40\n", "MW10", kDE, 1, 0},
        {2, "movw/35(AX, 0FE80H)\n", "MW10", kDE, 1, 0, "or/2(A, 1) 0xC0\n"},
        {1, "movw/35(AX, 0FE80H)\n", "MW10", kHL, 0, 1, "or/2(A, 1) 0x30\n"},
        {2, "movw/35(AX, 0FE80H) 0x30\n", "", 0, 0, 0, "or/2(A, 1) 0xC0\n"},
        {1, "movw/35(AX, 0FE80H) 0x300\n", "", 0, 0, 0},
        {1, "movw/35(AX, 0FE80H) 0x1\nline/0(1, 3) 0x2001\n", "", 0, 0, 0},
        {1, "movw/35(AX, 0FE82H)\n", "", 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.op) + c.store + " model " + std::to_string(c.model));
        TearDown();
        SetUp();
        // Set after SetUp, so that a new set-up cannot overwrite the model, and before scan, which
        // has to see it.
        block_.mem_model = c.model;
        const std::string store = c.store;
        const std::string body = load + c.op + "xch/0(A, X)\n";
        // The rule needs the end of the statement to know that AX is no longer read. The row with
        // 0x2001 brings its own line record, which says that AX is still in use, so the plain one
        // must not be added behind it.
        scan(body + store + (store.find("line") == std::string::npos ? kEnd : ""), 1);
        EXPECT_EQ(last_rule != nullptr ? std::string(last_rule) : "", c.rule);
        const std::vector<OpRec> got = body_records();
        EXPECT_EQ(deuseflag, c.de);
        EXPECT_EQ(hluseflag, c.hl);
        // A refused row has no pair to compare. The first record is enough to show that nothing
        // was rewritten, since the rule would have turned mode 34 into mode 1.
        if (c.rule[0] == 0) {
            EXPECT_EQ(got[0].mode, 34);
            continue;
        }
        // The number in the operand of mov/8 and mov/9 that selects the pair: 4 goes with DE and 5
        // with HL, as in the rows of kKept. It must agree with the pair loaded by the first
        // record.
        const std::uint32_t form = c.pair == kDE ? 4 : 5;
        // The word load turns into a load of the address itself: 0FE80H is now the constant that
        // goes into the pair, and no longer the place that is read.
        EXPECT_EQ(show(got[0]), show({kOpMovw, 1, c.pair, 0xFE80, 0, 0}));
        EXPECT_EQ(show(got[1]), show({kOpMov, 8, form, 0, 0, 0}));
        EXPECT_EQ(got[2].op, kOpOr);
        EXPECT_EQ(show(got[3]), show({kOpMov, 9, form, 0, 0, 0}));
        // Five records become four, so the place of the word store is left empty. AX does not hold
        // the whole new word at the end, which is why the rule is refused when AX is read after
        // the statement.
        EXPECT_EQ(got[4].op, 0);
    }
    // the load stands for a prologue record
    TearDown();
    SetUp();
    // These are the records of the first two rows, which fire in models 1 and 2. The only thing
    // added is the flag on the load, so the flag is what has to hold the rule back.
    scan(load + "or/2(A, 1)\nxch/0(A, X)\nmovw/35(AX, 0FE80H)\n" + kEnd, 1, [] {
        // The record is changed in a local copy and must be written back with put_op to take
        // effect. The other flags are kept, as the new bit is only added.
        OpRec r = cg::get_op(vmasm, position_of_index(0));
        r.flags |= kFlagPrologueSub;
        cg::put_op(vmasm, position_of_index(0), r);
    });
    // The pointer itself is compared, as null is the state in which no rule has fired.
    EXPECT_EQ(last_rule, nullptr);
}

// 15: with the settings of H checked, the high byte of an address goes straight to H (or D),
// as #0FEH kept as written for a short-direct symbol; run 1 only.
TEST_F(PoRules, HighByteOfAnAddressIntoAPair) {
    // X gets the high byte of the address and the exchange moves it to A, while the old A goes to
    // X. The word move then puts the old A into L and the high byte into H. The same result needs
    // just two moves, L from A and the high byte straight into H. SYM is a placeholder for the
    // name given in the row.
    const std::string body = "mov/29(X, SYM, 0)\nxch/0(A, X)\nmovw/30(HL, AX)\n";
    // The first two rows fire, one for each kind of symbol. The other three change one setting of
    // the first row each: the level from 2 to 1, the code bits to 0, or the run from 1 to 2.
    const struct {
        const char* sym;
        std::uint32_t code_bits;
        std::uint8_t level;
        int run;
        const char* rule;
    } cases[] = {
        {"s", 0x800000, 2, 1, "MW15"}, {"z", 0x800000, 2, 1, "MW15"},
        {"s", 0x800000, 1, 1, ""},     {"s", 0, 2, 1, ""},
        {"s", 0x800000, 2, 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.sym) + " run " + std::to_string(c.run));
        TearDown();
        SetUp();
        // Both settings are written after SetUp and before scan, for the same reason as the memory
        // model above.
        block_.code_bits = c.code_bits;
        block_.warn_opt_level = c.level;
        std::string text = body;
        // Replaces the three letters of the placeholder, whatever the length of the name. The text
        // is a new copy for each row, so body keeps its placeholder for the next one.
        text.replace(text.find("SYM"), 3, c.sym);
        // There is no callback here; the last argument declares z, the short-direct symbol of the
        // second row. It is passed for all rows, also for those that only use s.
        scan(text, c.run, nullptr, "sym z class=65 storage=0x22 type=int size=2\n");
        EXPECT_EQ(last_rule != nullptr ? std::string(last_rule) : "", c.rule);
        const std::vector<OpRec> got = body_records();
        if (c.rule[0] == 0) {
            EXPECT_EQ(got[2].op, kOpMovw);
            continue;
        }
        // A still holds the low byte at this point, because the exchange is gone, so L must be
        // taken from A before anything else changes it.
        EXPECT_EQ(show(got[0]), show({kOpMov, 18, kL, kA, 0, 0}));
        // For z the high byte is written as the constant 0xFE and the record must have exactly the
        // keep flag. For s the byte stays a mode 29 operand that refers to the symbol, and only
        // its target changes from X to H.
        if (c.sym[0] == 'z') {
            EXPECT_EQ(show(got[1]), show({kOpMov, 2, kH, 0xFE, 0, kFlagKeep}));
        } else {
            EXPECT_EQ(got[1].op, kOpMov);
            EXPECT_EQ(got[1].mode, 29);
            EXPECT_EQ(got[1].op1, kH);
        }
        EXPECT_EQ(got[2].op, 0);
    }
}

// A register that the next record loads without reading it is free after cur; one that it
// reads is not.
TEST_F(PoRules, RegistersLoadedByTheNextRecord) {
    // The flags of the next record say what is in use there, but a register it loads without
    // reading does not count. movw/4 into AX with 0x2003 overwrites both bytes, so AX was free
    // before it. mov/18(C, A) and mov/0(A, X) read one of the bytes, so AX is needed. The call has
    // no AX bit set and is still refused, since a call tells nothing about the registers.
    const struct {
        const char* next;
        bool fires;
    } cases[] = {
        {"mov/2(X, 7) 0x2001\n", true},     {"movw/4(AX, s, 0) 0x2003\n", true},
        {"mov/5(A, s, 0) 0x2003\n", false}, {"mov/18(C, A) 0x2003\n", false},
        {"pop/1(AX) 0x2003\n", true},       {"mov/0(A, X) 0x2003\n", false},
        {"movw/29(AX, DE) 0x2013\n", true}, {"call/0(f) 0x2000\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.next);
        TearDown();
        SetUp();
        // The first three records are those of MW6, with the in-use bits 0x3 on the word move.
        // Without a next record such bits are enough to refuse the rule, so a case that fires
        // shows that the next record was taken into account.
        scan(std::string("xch/0(A, X)\nmov/2(A, 5)\nmovw/30(BC, AX) 0x2003\n") + c.next, 1);
        // Body record 2 is the word move. MW6 deletes it after sending the bytes to C and B, so op
        // 0 means that the rule fired.
        EXPECT_EQ(body_records()[2].op, c.fires ? 0 : kOpMovw);
    }
}

// Every row of the family is reached by a case of this file.
TEST(PoWordMoveTable, EveryRowHasACase) {
    // The names listed here belong to tables local to their tests, which this test cannot reach. A
    // rule that is tested outside kWordMoves and kKept has to be added by hand. No fixture is
    // needed, because only tables are read and nothing is scanned.
    std::set<std::string> named = {"MW29", "MW33", "MW10", "MW15"};
    for (const RuleCase& c : kWordMoves)
        named.insert(c.rule);
    // Names that occur more than once fall together in the set. The empty name of the refusing
    // rows gets in as well, but it covers no named row.
    for (const KeptLoad& c : kKept)
        named.insert(c.rule);
    // The loop goes over the family and not over the names, so a new row without a case fails here
    // and its name is printed. EXPECT lets the loop run on, and one run lists all rows that have
    // no case.
    for (const Row& row : family_movw())
        EXPECT_TRUE(named.count(row.name)) << row.name;
}

} // namespace
} // namespace q3v::po
