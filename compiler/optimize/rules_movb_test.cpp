// The byte-move rows, each shown on the records it joins (see rules_test_env.h), with the
// near misses that keep the records as they are.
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

#define LINE "line/0(1, 3) 0x2000\n"
// The line record that ends a statement after which registers still hold values (0x01 X,
// 0x04 C, 0x08 B, 0x100 DE reserved).
#define LINE_USING(bits) "line/0(1, 3) " bits "\n"

// The rule-table fixture under its own name in this file.
class PoByteMoves : public PoRules {};

// Byte moves. Rows that leave a register unloaded need it free in cur's flags word (0x2002:
// A in use, 0x2004: C in use, 0x4000: BC reserved).
const RuleCase kByteMoves[] = {
    // the frame: [HL+0] becomes [HL]; an empty p1 pushes
    {"", 1, "mov/8(16, 0)\n", "mov/8(5, 0)\n", {0}},
    {"MB1", 1, "add/0(A, C)\nmov/18(C, A)\n", "mov/18(C, A)\ndeleted\n", {0}, {{0, 12}}},
    {"", 1, "add/0(A, C)\nmov/18(C, A) 0x2002\n", "add/0(A, C)\nmov/18(C, A) 0x2002\n", {1, 0}},
    {"", 1, "add/0(A, C)\nmov/18(C, A) 0x4000\n", "add/0(A, C)\nmov/18(C, A) 0x4000\n", {1, 0}},
    {"MB1", 1, "mov/18(C, A)\nmov/0(A, C)\n", "mov/0(A, C)\ndeleted\n", {0}, {{0, 17}}},
    {"MB2", 1, "xch/0(A, C)\nmov/0(A, C)\n", "mov/18(C, A)\ndeleted\n", {0}},
    {"MB3", 1, "mov/0(A, E)\nmov/18(X, A)\n", "movw/29(AX, DE)\ndeleted\n", {0}},
    {"", 1, "mov/0(A, E)\nmov/18(X, A) 0x2002\n", "mov/0(A, E)\nmov/18(X, A) 0x2002\n", {1, 0}},
    {"MB4",
     1,
     "mov/2(X, 7)\nmov/18(C, A)\nmov/0(A, X)\n",
     "deleted\nmov/18(C, A)\nmov/2(A, 7)\n",
     {2, 1, 0}},
    {"",
     1,
     "mov/2(X, 7)\nmov/18(C, A)\nmov/0(A, X) 0x2001\n",
     "mov/2(X, 7)\nmov/18(C, A)\nmov/0(A, X) 0x2001\n",
     {2, 1, 0}},
    {"MB5",
     1,
     "mov/0(A, C)\nxch/0(A, X)\nmov/2(A, 0)\n",
     "deleted\nmovw/29(AX, BC)\nmov/2(A, 0)\n",
     {2, 1, 0}},
    {"MB6",
     1,
     "mov/5(A, r, 35)\nmov/18(X, A)\nmov/5(A, r, 34)\n",
     "movw/4(AX, r, 34)\nxch/0(A, X)\ndeleted\n",
     {1, 0}},
    {"MB7",
     1,
     "mov/5(A, r, 34)\nmov/18(X, A)\nmov/5(A, r, 35)\n",
     "movw/4(AX, r, 34)\ndeleted\ndeleted\n",
     {1, 0}},
    // not a register variable
    {"",
     1,
     "mov/5(A, s, 35)\nmov/18(X, A)\nmov/5(A, s, 34)\n",
     "mov/5(A, s, 35)\nmov/18(X, A)\nmov/5(A, s, 34)\n",
     {2, 1, 0}},
    {"MB9",
     1,
     "mov/2(A, 3)\nxch/0(A, X)\nmov/5(A, s, 0)\n",
     "mov/2(X, 3)\ndeleted\nmov/5(A, s, 0)\n",
     {2, 1, 0}},
    {"MB10",
     1,
     "mov/2(A, 3)\nxch/0(A, X)\nincw/1(DE)\nmov/8(4, 0)\n",
     "mov/2(X, 3)\ndeleted\nincw/1(DE)\nmov/8(4, 0)\n",
     {3, 2, 1, 0}},
    // 19 before 21 (a store and the load back): the store goes too when C is free, stays
    // when C is in use or reserved
    {"MB19", 1, "mov/18(C, A)\nmov/0(A, C)\n", "deleted\ndeleted\n", {0}},
    {"MB19", 1, "mov/18(C, A)\nmov/0(A, C) 0x2004\n", "mov/18(C, A)\ndeleted\n", {0}},
    {"MB19", 1, "mov/18(C, A)\nmov/0(A, C) 0x4000\n", "mov/18(C, A)\ndeleted\n", {0}},
    {"MB20",
     1,
     "mov/5(A, s, 0)\nmov/12(A, s, 0)\nline/0(1, 3) 0x2000\n",
     "deleted\ndeleted\nline/0(1, 3) 0x2000\n",
     {0}},
    {"MB20", 1, "mov/5(A, s, 0)\nmov/12(A, s, 0)\n", "mov/5(A, s, 0)\ndeleted\n", {0}},
    {"", 2, "mov/5(A, s, 0)\nmov/12(A, s, 0)\n", "mov/5(A, s, 0)\nmov/12(A, s, 0)\n", {1, 0}},
    {"MB21", 2, "mov/12(A, s, 0)\nmov/5(A, s, 0)\n", "mov/12(A, s, 0)\ndeleted\n", {0}},
    {"", 2, "mov/12(A, s, 0)\nmov/5(A, s, 2)\n", "mov/12(A, s, 0)\nmov/5(A, s, 2)\n", {1, 0}},
    {"MB34", 1, "mov/2(A, 5)\nmov/18(C, A)\n", "mov/2(C, 5)\ndeleted\n", {0}},
    {"", 1, "mov/2(A, 5)\nmov/18(C, A) 0x2002\n", "mov/2(A, 5)\nmov/18(C, A) 0x2002\n", {1, 0}},
    {"MB35", 1, "mov/2(C, 5)\nmov/0(A, C)\n", "mov/2(A, 5)\ndeleted\n", {0}},
    {"", 1, "mov/2(C, 5)\nmov/0(A, C) 0x2004\n", "mov/2(C, 5)\nmov/0(A, C) 0x2004\n", {1, 0}},
    {"MB36", 1, "mov/2(X, 0)\nmov/2(X, 0)\n", "mov/2(X, 0)\ndeleted\n", {0}},
    {"MB37", 1, "mov/2(X, 7)\nmov/2(A, 0)\n", "movw/1(AX, 7)\ndeleted\n", {0}},
    // 8, 12: a word stored through [DE] at the end of a statement; X must be free
    {"MB8",
     1,
     "movw/29(AX, BC)\nxch/0(A, X)\nmov/9(4, 0)\nxch/0(A, X)\nincw/1(DE)\nmov/9(4, 0)\n" LINE,
     "mov/0(A, C)\ndeleted\nmov/9(4, 0)\nmov/0(A, B)\nincw/1(DE)\nmov/9(4, 0)\n" LINE,
     {5, 4, 3, 2, 1, 0}},
    {"",
     1,
     "movw/29(AX, BC)\nxch/0(A, X)\nmov/9(4, 0)\nxch/0(A, X)\nincw/1(DE)\nmov/9(4, 0)\n",
     "movw/29(AX, BC)\nxch/0(A, X)\nmov/9(4, 0)\nxch/0(A, X)\nincw/1(DE)\nmov/9(4, 0)\n",
     {5, 4, 3, 2, 1, 0}},
    {"",
     1,
     "movw/29(AX, BC)\nxch/0(A, X)\nmov/9(4, 0)\nxch/0(A, X)\nincw/1(DE)\nmov/9(4, 0)\n" LINE_USING(
         "0x2001"),
     "movw/29(AX, BC)\nxch/0(A, X)\nmov/9(4, 0)\nxch/0(A, X)\nincw/1(DE)\nmov/9(4, 0)\n" LINE_USING(
         "0x2001"),
     {5, 4, 3, 2, 1, 0}},
    {"MB11",
     1,
     "mov/2(X, 0)\nxch/0(A, X)\nmov/9(16, 2)\nxch/0(A, X)\nmov/9(16, 3)\n" LINE,
     "mov/9(16, 3)\nmov/2(A, 0)\nmov/9(16, 2)\ndeleted\ndeleted\n" LINE,
     {3, 2, 1, 0}},
    // the same byte twice: the order of the stores matters
    {"",
     1,
     "mov/2(X, 0)\nxch/0(A, X)\nmov/9(16, 2)\nxch/0(A, X)\nmov/9(16, 2)\n" LINE,
     "mov/2(X, 0)\nxch/0(A, X)\nmov/9(16, 2)\nxch/0(A, X)\nmov/9(16, 2)\n" LINE,
     {4, 3, 2, 1, 0}},
    {"MB12",
     1,
     "mov/2(X, 0)\nmov/9(4, 0)\nxch/0(A, X)\nincw/1(DE)\nmov/9(4, 0)\n" LINE,
     "deleted\nmov/9(4, 0)\nmov/2(A, 0)\nincw/1(DE)\nmov/9(4, 0)\n" LINE,
     {4, 3, 2, 1, 0}},
    // 13: first run and end of statement only; a work-area byte (symbol 0) stays
    {"MB13",
     1,
     "mov/5(A, s, 0)\nor/2(A, 4)\nmov/12(A, s, 0)\n" LINE,
     "deleted\nor/3(s, 0, 4)\ndeleted\n" LINE,
     {1, 0}},
    {"MB13",
     1,
     "mov/5(A, s, 0)\nand/2(A, 0FEH)\nmov/12(A, s, 0)\n" LINE,
     "deleted\nand/3(s, 0, 0FEH)\ndeleted\n" LINE,
     {1, 0}},
    {"MB13",
     1,
     "mov/5(A, s, 1)\nsub/2(A, 3)\nmov/12(A, s, 1)\n" LINE,
     "deleted\nsub/3(s, 1, 3)\ndeleted\n" LINE,
     {1, 0}},
    {"",
     2,
     "mov/5(A, s, 0)\nor/2(A, 4)\nmov/12(A, s, 0)\n" LINE,
     "mov/5(A, s, 0)\nor/2(A, 4)\nmov/12(A, s, 0)\n" LINE,
     {2, 1, 0}},
    {"",
     1,
     "mov/5(A, s, 0)\nor/2(A, 4)\nmov/12(A, s, 0)\n",
     "mov/5(A, s, 0)\nor/2(A, 4)\nmov/12(A, s, 0)\n",
     {2, 1, 0}},
    {"",
     1,
     "mov/5(A, s, 0)\nor/2(A, 4)\nmov/12(A, s, 0)\n" LINE_USING("0x2002"),
     "mov/5(A, s, 0)\nor/2(A, 4)\nmov/12(A, s, 0)\n" LINE_USING("0x2002"),
     {2, 1, 0}},
    {"",
     1,
     "mov/5(A, 0, 32)\nor/2(A, 4)\nmov/12(A, 0, 32)\n" LINE,
     "mov/5(A, 0, 32)\nor/2(A, 4)\nmov/12(A, 0, 32)\n" LINE,
     {2, 1, 0}},
    // 18: the byte just set through HL is read through HL
    {"MB18",
     1,
     "movw/16(HL, s, 0)\nset1/13(3, 2)\nmov/16(A, s, 0)\n",
     "movw/16(HL, s, 0)\nset1/13(3, 2)\nmov/8(5, 0)\n",
     {2, 1, 0}},
    {"",
     1,
     "movw/16(HL, s, 0)\nset1/13(3, 2)\nmov/16(A, s, 1)\n",
     "movw/16(HL, s, 0)\nset1/13(3, 2)\nmov/16(A, s, 1)\n",
     {2, 1, 0}},
    // 22: the store goes through the pair the address was loaded into
    {"MB22",
     1,
     "mov/17(A, s, 0)\nmovw/16(DE, s, 0)\nmov/8(4, 0)\n",
     "movw/16(DE, s, 0)\nmov/9(4, 0)\ndeleted\n",
     {1, 0}},
    {"MB22",
     1,
     "mov/20(A, 0FE30H)\nmovw/1(HL, 0FE30H)\nmov/8(5, 0)\n",
     "movw/1(HL, 0FE30H)\nmov/9(5, 0)\ndeleted\n",
     {1, 0}},
    // a line record between: the store is written before it, and its slot goes with it
    {"MB22",
     1,
     "mov/17(A, s, 0)\nline/0(1, 3) 0x2000\nmovw/16(DE, s, 0)\nmov/8(4, 0)\n",
     "movw/16(DE, s, 0)\nmov/9(4, 0)\nline/0(1, 3) 0x2000\ndeleted\n",
     {1, 0}},
    {"",
     1,
     "mov/17(A, s, 0)\nmovw/16(DE, s, 1)\nmov/8(4, 0)\n",
     "mov/17(A, s, 0)\nmovw/16(DE, s, 1)\nmov/8(4, 0)\n",
     {2, 1, 0}},
    {"",
     1,
     "mov/17(A, s, 0)\nmovw/16(HL, s, 0)\nmov/8(4, 0)\n",
     "mov/17(A, s, 0)\nmovw/16(HL, s, 0)\nmov/8(4, 0)\n",
     {2, 1, 0}},
    // a store standing for a prologue record is never moved
    {"",
     1,
     "mov/17(A, s, 0) 0x200000\nmovw/16(DE, s, 0)\nmov/8(4, 0)\n",
     "mov/17(A, s, 0) 0x200000\nmovw/16(DE, s, 0)\nmov/8(4, 0)\n",
     {2, 1, 0}},
    {"MB23", 1, "movw/12(AX, s, 0)\nmov/16(A, s, 1)\n", "movw/12(AX, s, 0)\ndeleted\n", {0}},
    {"", 2, "movw/12(AX, s, 0)\nmov/16(A, s, 1)\n", "movw/12(AX, s, 0)\nmov/16(A, s, 1)\n", {1, 0}},
    {"", 1, "movw/12(AX, s, 0)\nmov/16(A, s, 0)\n", "movw/12(AX, s, 0)\nmov/16(A, s, 0)\n", {1, 0}},
    {"MB24",
     1,
     "mov/12(A, s, 0)\nmov/2(C, 5)\nmov/5(A, s, 0)\n",
     "mov/12(A, s, 0)\nmov/2(C, 5)\ndeleted\n",
     {1, 0}},
    // the load reads the register the constant went to: 35 takes it (C free)
    {"MB35",
     1,
     "mov/18(C, A)\nmov/2(C, 5)\nmov/0(A, C)\n",
     "mov/18(C, A)\nmov/2(A, 5)\ndeleted\n",
     {1, 0}},
    // a constant into a byte of the pair that addresses the place: the reload stays
    {"",
     1,
     "mov/9(16, 2)\nmov/2(L, 5)\nmov/8(16, 2)\n",
     "mov/9(16, 2)\nmov/2(L, 5)\nmov/8(16, 2)\n",
     {2, 1, 0}},
    {"",
     1,
     "mov/9(4, 0)\nmov/2(E, 5)\nmov/8(4, 0)\n",
     "mov/9(4, 0)\nmov/2(E, 5)\nmov/8(4, 0)\n",
     {2, 1, 0}},
    {"",
     1,
     "mov/11(A, s, 0)\nmov/2(H, 5)\nmov/10(A, s, 0)\n",
     "mov/11(A, s, 0)\nmov/2(H, 5)\nmov/10(A, s, 0)\n",
     {2, 1, 0}},
    {"MB24",
     1,
     "mov/9(4, 0)\nmov/2(L, 5)\nmov/8(4, 0)\n",
     "mov/9(4, 0)\nmov/2(L, 5)\ndeleted\n",
     {1, 0}},
    {"MB25",
     1,
     "mov/12(A, s, 0)\nmov/3(u, 0, 5)\nmov/5(A, s, 0)\n",
     "mov/12(A, s, 0)\nmov/3(u, 0, 5)\ndeleted\n",
     {1, 0}},
    {"",
     1,
     "mov/12(A, s, 0)\nmov/3(s, 0, 5)\nmov/5(A, s, 0)\n",
     "mov/12(A, s, 0)\nmov/3(s, 0, 5)\nmov/5(A, s, 0)\n",
     {2, 1, 0}},
    // a byte through a pointer may be the one the constant went to
    {"",
     1,
     "mov/9(5, 0)\nmov/3(u, 0, 5)\nmov/8(5, 0)\n",
     "mov/9(5, 0)\nmov/3(u, 0, 5)\nmov/8(5, 0)\n",
     {2, 1, 0}},
    {"",
     1,
     "mov/17(A, u, 0)\nmov/3(u, 0, 5)\nmov/16(A, u, 0)\n",
     "mov/17(A, u, 0)\nmov/3(u, 0, 5)\nmov/16(A, u, 0)\n",
     {2, 1, 0}},
    // 28-32: frame bytes reloaded around xch A,X
    {"MB28",
     1,
     "mov/11(A, s, 0)\nxch/0(A, X)\nmov/11(A, s, 1)\nmov/10(A, s, 0)\nxch/0(A, X)\n"
     "mov/10(A, s, 1)\n",
     "mov/11(A, s, 0)\nxch/0(A, X)\nmov/11(A, s, 1)\ndeleted\ndeleted\ndeleted\n",
     {4, 3, 2, 1, 0}},
    {"MB29",
     1,
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\npush/1(AX)\nmov/10(A, s, 0)\nxch/0(A, X)\n"
     "mov/10(A, s, 1)\n",
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\npush/1(AX)\ndeleted\ndeleted\ndeleted\n",
     {5, 4, 3, 2, 1, 0}},
    {"MB30",
     1,
     "mov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\n",
     "mov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\nxch/0(A, X)\ndeleted\n",
     {3, 2, 1, 0}},
    {"",
     1,
     "mov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, u, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\n",
     "mov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, u, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\n",
     {4, 3, 2, 1, 0}},
    {"MB31",
     1,
     "mov/11(A, s, 0)\nxch/0(A, X)\nmov/11(A, s, 2)\nmov/11(A, u, 3)\nxch/0(A, X)\n"
     "mov/10(A, s, 0)\n",
     "mov/11(A, s, 0)\nxch/0(A, X)\nmov/11(A, s, 2)\nmov/11(A, u, 3)\nxch/0(A, X)\ndeleted\n",
     {4, 3, 2, 1, 0}},
    // an offset equal to that of the reload refuses, whatever the variable
    {"",
     1,
     "mov/11(A, s, 0)\nxch/0(A, X)\nmov/11(A, u, 0)\nmov/11(A, u, 3)\nxch/0(A, X)\n"
     "mov/10(A, s, 0)\n",
     "mov/11(A, s, 0)\nxch/0(A, X)\nmov/11(A, u, 0)\nmov/11(A, u, 3)\nxch/0(A, X)\n"
     "mov/10(A, s, 0)\n",
     {5, 4, 3, 2, 1, 0}},
    {"MB32",
     1,
     "mov/10(A, s, 4)\nmov/11(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 5)\nmov/11(A, s, 1)\n"
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\n",
     "mov/10(A, s, 4)\nmov/11(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 5)\nmov/11(A, s, 1)\n"
     "deleted\ndeleted\ndeleted\n",
     {6, 5, 4, 3, 2, 1, 0}},
    // 33: a char compared three times; the last compare is kept as written
    {"MB33",
     1,
     "mov/5(A, u, 0) 0x2002\ncmp/2(A, 1) 0x2002\nbz/5(L0005) 0x2002\ncmp/2(A, 2) 0x2002\n"
     "bz/5(L0006) 0x2002\ncmp/2(A, 3) 0x2002\nbz/5(L0007) 0x2002\nmov/5(A, u, 0) 0x2002\n",
     "mov/5(A, u, 0) 0x2002\ncmp/2(A, 1) 0x2002\nbz/5(L0005) 0x2002\ncmp/2(A, 2) 0x2002\n"
     "bz/5(L0006) 0x2002\ncmp/2(A, 3) 0x2802\nbz/5(L0007) 0x2002\ndeleted\n",
     {6, 5, 4, 3, 2, 1, 0}},
    // 40, 41: movw AX,#0 stored byte by byte; mov A,#0 at the end of a statement (X free)
    {"MB40",
     1,
     "movw/1(AX, 0)\nmov/9(16, 2)\nxch/0(A, X)\nmov/9(16, 3)\n",
     "movw/1(AX, 0)\nmov/9(16, 2)\ndeleted\nmov/9(16, 3)\n",
     {3, 2, 1, 0}},
    {"MB40",
     1,
     "movw/1(AX, 0)\nmov/9(16, 2)\nxch/0(A, X)\nmov/9(5, 0)\n" LINE,
     "mov/2(A, 0)\nmov/9(16, 2)\ndeleted\nmov/9(5, 0)\n" LINE,
     {3, 2, 1, 0}},
    {"MB40",
     1,
     "movw/1(AX, 0)\nmov/9(16, 2)\nxch/0(A, X)\nmov/9(16, 3)\n" LINE_USING("0x2001"),
     "movw/1(AX, 0)\nmov/9(16, 2)\ndeleted\nmov/9(16, 3)\n" LINE_USING("0x2001"),
     {3, 2, 1, 0}},
    {"MB41",
     1,
     "movw/1(AX, 0)\nmov/9(4, 0)\nxch/0(A, X)\nincw/1(DE)\nmov/9(4, 0)\n",
     "movw/1(AX, 0)\nmov/9(4, 0)\ndeleted\nincw/1(DE)\nmov/9(4, 0)\n",
     {4, 3, 2, 1, 0}},
    {"MB41",
     1,
     "movw/1(AX, 0)\nmov/9(4, 0)\nxch/0(A, X)\nincw/1(DE)\nmov/9(4, 0)\n" LINE,
     "mov/2(A, 0)\nmov/9(4, 0)\ndeleted\nincw/1(DE)\nmov/9(4, 0)\n" LINE,
     {4, 3, 2, 1, 0}},
    // 45, 47: a word reloaded after its compare
    {"MB45",
     1,
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\ncmpw/1(AX, 5)\nbz/5(L0005)\n"
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\n",
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\ncmpw/1(AX, 5) 0x800\nbz/5(L0005)\n"
     "deleted\ndeleted\ndeleted\n",
     {6, 5, 4, 3, 2, 1, 0}},
    {"MB47",
     1,
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\ncmpw/1(AX, 5)\nor1/2(17, 7)\nbc/5(L0005)\n"
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\n",
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\ncmpw/1(AX, 5)\nor1/2(17, 7)\nbc/5(L0005)\n"
     "deleted\ndeleted\ndeleted\n",
     {7, 6, 5, 4, 3, 2, 1, 0}},
    // 50-58: 32-bit stores at the end of a statement
    {"MB50",
     1,
     "movw/4(AX, 0, 139)\nmovw/30(BC, AX)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n"
     "movw/4(AX, 0, 138)\nxch/0(A, X)\nmov/11(A, s, 0)\nxch/0(A, X)\nmov/11(A, s, 1)\n" LINE,
     "movw/4(AX, 0, 139)\ndeleted\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n"
     "movw/4(AX, 0, 138)\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\ndeleted\n" LINE,
     {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"",
     1,
     "movw/4(AX, 0, 139)\nmovw/30(BC, AX)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n"
     "movw/4(AX, 0, 138)\nxch/0(A, X)\nmov/11(A, s, 0)\nxch/0(A, X)\nmov/11(A, s, 1)\n" LINE_USING(
         "0x2004"),
     "movw/4(AX, 0, 139)\nmovw/30(BC, AX)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n"
     "movw/4(AX, 0, 138)\nxch/0(A, X)\nmov/11(A, s, 0)\nxch/0(A, X)\nmov/11(A, s, 1)\n" LINE_USING(
         "0x2004"),
     {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    // the generator's own flags: the registers in use up to the last store, free after it
    {"MB50",
     1,
     "movw/4(AX, 0, 139) 0x2CF\nmovw/30(BC, AX) 0x2CF\nmov/11(A, s, 3) 0x2CF\nxch/0(A, X) 0x2CF\n"
     "mov/11(A, s, 2) 0x2CF\nmovw/4(AX, 0, 138) 0x2CF\nxch/0(A, X) 0x2CF\nmov/11(A, s, 0) 0x2CF\n"
     "xch/0(A, X) 0x2CF\nmov/11(A, s, 1) 0x2CF\n" LINE_USING("0x22C0"),
     "movw/4(AX, 0, 139) 0x2CF\ndeleted\nmov/11(A, s, 3) 0x2CF\nxch/0(A, X) 0x2CF\n"
     "mov/11(A, s, 2) 0x2CF\nmovw/4(AX, 0, 138) 0x2CF\nmov/11(A, s, 1) 0x2CF\nxch/0(A, X) 0x2CF\n"
     "mov/11(A, s, 0) 0x2CF\ndeleted\n" LINE_USING("0x22C0"),
     {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"MB51",
     1,
     "movw/1(AX, 1234H)\nmovw/1(BC, 5678H)\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\n"
     "xchw/29(AX, BC)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n" LINE,
     "movw/1(AX, 1234H)\ndeleted\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\n"
     "movw/1(AX, 5678H)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n" LINE,
     {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    // the middle of a statement keeps the shuffle
    {"",
     1,
     "movw/1(AX, 1234H)\nmovw/1(BC, 5678H)\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\n"
     "xchw/29(AX, BC)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n",
     "movw/1(AX, 1234H)\nmovw/1(BC, 5678H)\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\n"
     "xchw/29(AX, BC)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n",
     {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"MB52",
     1,
     "xch/0(A, X)\nmovw/1(BC, 0)\nmov/0(A, B)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 1)\n"
     "xchw/29(AX, BC)\nmov/11(A, s, 2)\nxch/0(A, X)\nmov/11(A, s, 0)\n" LINE,
     "mov/11(A, s, 1)\nmov/2(A, 0)\nmov/11(A, s, 3)\nmov/11(A, s, 0)\nmov/11(A, s, 2)\n"
     "deleted\ndeleted\ndeleted\ndeleted\ndeleted\n" LINE,
     {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    // 53 is 51 without the load of AX in front; with it, 51 fires first
    {"MB53",
     1,
     "movw/1(BC, 0)\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\nxchw/29(AX, BC)\n"
     "mov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n" LINE,
     "deleted\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\nmovw/1(AX, 0)\n"
     "mov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n" LINE,
     {7, 6, 5, 4, 3, 2, 1, 0}},
    {"MB51",
     1,
     "movw/1(AX, 7)\nmovw/1(BC, 0)\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\n"
     "xchw/29(AX, BC)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n" LINE,
     "movw/1(AX, 7)\ndeleted\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/11(A, s, 0)\n"
     "movw/1(AX, 0)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n" LINE,
     {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"MB54",
     1,
     "movw/4(AX, u, 0)\nmovw/30(BC, AX)\nmovw/4(AX, u, 2)\nmov/11(A, s, 1)\nxch/0(A, X)\n"
     "mov/11(A, s, 0)\nxchw/29(AX, BC)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n" LINE,
     "deleted\ndeleted\nmovw/4(AX, u, 2)\nmov/11(A, s, 1)\nxch/0(A, X)\n"
     "mov/11(A, s, 0)\nmovw/4(AX, u, 0)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/11(A, s, 2)\n" LINE,
     {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"MB55",
     1,
     "mov/10(A, u, 3)\nmov/11(A, s, 3)\nxch/0(A, X)\nmov/10(A, u, 2)\nmov/11(A, s, 2)\n"
     "xchw/29(AX, BC)\nmov/10(A, u, 1)\nmov/11(A, s, 1)\nxch/0(A, X)\nmov/10(A, u, 0)\n"
     "mov/11(A, s, 0)\n" LINE,
     "mov/10(A, u, 3)\nmov/11(A, s, 3)\ndeleted\nmov/10(A, u, 2)\nmov/11(A, s, 2)\n"
     "deleted\nmov/10(A, u, 1)\nmov/11(A, s, 1)\ndeleted\nmov/10(A, u, 0)\n"
     "mov/11(A, s, 0)\n" LINE,
     {10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"MB56",
     1,
     "xch/0(A, X)\nmovw/1(BC, 0)\nmov/0(A, B)\nmov/9(16, 3)\nxch/0(A, X)\nmov/9(5, 0)\n"
     "xchw/29(AX, BC)\nmov/9(16, 2)\nxch/0(A, X)\nmov/9(16, 1)\n" LINE,
     "mov/9(5, 0)\nmov/2(A, 0)\nmov/9(16, 3)\nmov/9(16, 1)\nmov/9(16, 2)\n"
     "deleted\ndeleted\ndeleted\ndeleted\ndeleted\n" LINE,
     {8, 7, 6, 5, 4, 3, 2, 1, 0}},
    {"MB57",
     1,
     "movw/1(BC, 0)\nmov/9(16, 3)\nxch/0(A, X)\nmov/9(5, 0)\nxchw/29(AX, BC)\nmov/9(16, 2)\n"
     "xch/0(A, X)\nmov/9(16, 1)\n" LINE,
     "deleted\nmov/9(16, 3)\nxch/0(A, X)\nmov/9(5, 0)\nmovw/1(AX, 0)\nmov/9(16, 2)\n"
     "xch/0(A, X)\nmov/9(16, 1)\n" LINE,
     {7, 6, 5, 4, 3, 2, 1, 0}},
    {"",
     1,
     "movw/1(BC, 0)\nmov/9(16, 3)\nxch/0(A, X)\nmov/9(5, 0)\nxchw/29(AX, BC)\nmov/9(16, 2)\n"
     "xch/0(A, X)\nmov/9(16, 1)\n" LINE_USING("0x2008"),
     "movw/1(BC, 0)\nmov/9(16, 3)\nxch/0(A, X)\nmov/9(5, 0)\nxchw/29(AX, BC)\nmov/9(16, 2)\n"
     "xch/0(A, X)\nmov/9(16, 1)\n" LINE_USING("0x2008"),
     {7, 6, 5, 4, 3, 2, 1, 0}},
    {"MB58",
     1,
     "movw/29(AX, DE)\nmovw/30(BC, AX)\nmovw/4(AX, u, 2)\nmov/9(16, 3)\nxch/0(A, X)\n"
     "mov/9(5, 0)\nxchw/29(AX, BC)\nmov/9(16, 2)\nxch/0(A, X)\nmov/9(16, 1)\n" LINE,
     "deleted\ndeleted\nmovw/4(AX, u, 2)\nmov/9(16, 3)\nxch/0(A, X)\n"
     "mov/9(5, 0)\nmovw/29(AX, DE)\nmov/9(16, 2)\nxch/0(A, X)\nmov/9(16, 1)\n" LINE,
     {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
    // the first word from memory, which the stores through HL may change: loaded once
    {"",
     1,
     "movw/4(AX, u, 0)\nmovw/30(BC, AX)\nmovw/4(AX, u, 2)\nmov/9(16, 3)\nxch/0(A, X)\n"
     "mov/9(5, 0)\nxchw/29(AX, BC)\nmov/9(16, 2)\nxch/0(A, X)\nmov/9(16, 1)\n" LINE,
     "movw/4(AX, u, 0)\nmovw/30(BC, AX)\nmovw/4(AX, u, 2)\nmov/9(16, 3)\nxch/0(A, X)\n"
     "mov/9(5, 0)\nxchw/29(AX, BC)\nmov/9(16, 2)\nxch/0(A, X)\nmov/9(16, 1)\n" LINE,
     {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
};

TEST_F(PoByteMoves, ByteMoves) {
    for (const RuleCase& c : kByteMoves) {
        TearDown();
        SetUp();
        check(c);
    }
}

// Rows whose result the window shows otherwise than the file: the shadow of cur (deleted in
// the file, still the load in the window) and rule 38's inc or dec (the constant in the
// window). `last` is the record the row looks from; bits are the code-option word.
struct KeptCase {
    const char* rule;
    const char* before;
    int last;               // index of cur
    std::uint8_t file_op;   // its opcode in the file afterwards
    std::vector<int> keeps; // indices whose flags gained 0x800
};

const KeptCase kKept[] = {
    {"MB26", "movw/16(HL, s, 0)\nmov/8(5, 0)\ninc/4(A)\nmov/9(5, 0)\nmov/16(A, s, 0)\n", 4, 0, {}},
    {"MB27",
     "movw/1(DE, 0FE30H)\nmov/8(4, 0)\ninc/4(A)\nmov/9(4, 0)\nmov/19(A, 0FE30H)\n",
     4,
     0,
     {}},
    {"", "movw/16(HL, s, 0)\nmov/8(5, 0)\ninc/4(A)\nmov/9(5, 0)\nmov/16(A, s, 1)\n", 4, kOpMov, {}},
    {"MB38", "mov/2(A, 5)\nmov/9(5, 0)\nmov/2(A, 5)\n", 2, 0, {}},
    {"MB42",
     "mov/5(A, u, 0) 0x2002\ncmp/2(A, 1) 0x2002\nbz/5(L0005) 0x2002\nmov/5(A, u, 0)\n",
     3,
     0,
     {1}},
    {"MB42",
     "mov/12(A, u, 0)\ncmp/2(A, 1) 0x2002\nbc/5(L0005) 0x2002\nmov/5(A, u, 0)\n",
     3,
     0,
     {1}},
    {"",
     "mov/5(A, u, 0) 0x2002\ncmp/2(A, 1) 0x2002\nbz/5(L0005) 0x2002\nmov/5(A, u, 1)\n",
     3,
     kOpMov,
     {}},
    {"MB44", "mov/5(A, u, 0)\ncmp/2(A, 1)\nor1/2(17, 7)\nbc/5(L0005)\nmov/5(A, u, 0)\n", 4, 0, {}},
    {"MB48", "cmp/2(A, 7) 0x2002\nbnz/5(L0005) 0x2002\nmov/2(A, 7)\n", 2, 0, {0}},
    {"", "cmp/2(A, 7) 0x2002\nbnz/5(L0005) 0x2002\nmov/2(A, 8)\n", 2, kOpMov, {}},
    {"MB49", "mov/5(A, u, 0)\nbt/2(0, 3, L0005)\nmov/5(A, u, 0)\n", 2, 0, {}},
    {"MB49", "mov/12(A, u, 0)\nbf/2(0, 3, L0005)\nmov/5(A, u, 0)\n", 2, 0, {}},
    {"MB39", "movw/1(AX, 0)\nmovw/12(AX, s, 0)\nmov/2(A, 0)\n", 2, 0, {}},
};

TEST_F(PoByteMoves, RowsThatKeepCurInTheWindow) {
    for (const KeptCase& c : kKept) {
        SCOPED_TRACE(c.before);
        TearDown();
        SetUp();
        scan(c.before, 1);
        EXPECT_EQ(last_rule != nullptr ? std::string(last_rule) : "", c.rule);
        const std::vector<OpRec> got = records();
        EXPECT_EQ(got[c.last + 2].op, c.file_op);
        EXPECT_EQ(mvp[0], position_of_index(c.last));
        EXPECT_EQ(mvo[0].op, kOpMov);
        for (int k : c.keeps)
            EXPECT_NE(got[k + 2].flags & 0x800, 0u) << "record " << k;
    }
}

// Records compared after a whole scan, for rows that need the code after cur (the flags it
// reads) or an option: the rule's name is that of the last record's family, so only the
// records are compared.
struct FileCase {
    const char* before;
    const char* after;
    std::uint32_t code_bits = 0;
    int run = 1;
};

const FileCase kFiles[] = {
    // 38: one off becomes inc A or dec A when the flags are set again before a reader
    {"mov/2(A, 5)\nmov/9(5, 0)\nmov/2(A, 6)\nsub/0(A, C)\n",
     "mov/2(A, 5)\nmov/9(5, 0)\ninc/4(A)\nsub/0(A, C)\n"},
    {"mov/2(A, 0)\nmov/18(C, A) 0x2006\nmov/2(A, 0FFH)\ninc/4(B)\n",
     "mov/2(A, 0)\nmov/18(C, A) 0x2006\ndec/4(A)\ninc/4(B)\n"},
    {"mov/2(A, 0FFH)\nmov/12(A, s, 0)\nmov/2(A, 0)\nmov/12(A, s, 1)\nadd/2(A, 3)\n",
     "mov/2(A, 0FFH)\nmov/12(A, s, 0)\ninc/4(A)\nmov/12(A, s, 1)\nadd/2(A, 3)\n"},
    // a branch reads Z: the constant is loaded
    {"mov/2(A, 5)\nmov/9(5, 0)\nmov/2(A, 6)\nbz/5(L0005)\n",
     "mov/2(A, 5)\nmov/9(5, 0)\nmov/2(A, 6)\nbz/5(L0005)\n"},
    // the run ends before anything sets the flags again
    {"mov/2(A, 5)\nmov/9(5, 0)\nmov/2(A, 6)\nmov/12(A, s, 0)\nlabel/5(L0005)\nsub/0(A, C)\n",
     "mov/2(A, 5)\nmov/9(5, 0)\nmov/2(A, 6)\nmov/12(A, s, 0)\nlabel/5(L0005)\nsub/0(A, C)\n"},
    // and/or/xor set Z but leave AC: the walk goes on to the next setter of both
    {"mov/2(A, 5)\nmov/9(5, 0)\nmov/2(A, 4)\nand/2(A, 3)\nret/0()\n",
     "mov/2(A, 5)\nmov/9(5, 0)\nmov/2(A, 4)\nand/2(A, 3)\nret/0()\n"},
    {"mov/2(A, 5)\nmov/9(5, 0)\nmov/2(A, 7)\nsub/0(A, C)\n",
     "mov/2(A, 5)\nmov/9(5, 0)\nmov/2(A, 7)\nsub/0(A, C)\n"},
    // 43: a load after xor A,#80H and a compare becomes the xor again (Z rewritten later)
    {"mov/5(A, u, 0)\nxor/2(A, 128)\ncmp/2(A, 1) 0x2002\nbc/5(L0005) 0x2002\nmov/5(A, u, 0)\n"
     "sub/0(A, C)\n",
     "mov/5(A, u, 0)\nxor/2(A, 128)\ncmp/2(A, 1) 0x2002\nbc/5(L0005) 0x2002\nxor/2(A, 128)\n"
     "sub/0(A, C)\n"},
    {"mov/5(A, u, 0)\nxor/2(A, 128)\ncmp/2(A, 1) 0x2002\nbc/5(L0005) 0x2002\nmov/5(A, u, 0)\n"
     "bz/5(L0006)\n",
     "mov/5(A, u, 0)\nxor/2(A, 128)\ncmp/2(A, 1) 0x2002\nbc/5(L0005) 0x2002\nmov/5(A, u, 0)\n"
     "bz/5(L0006)\n"},
    // 46: the word case
    {"mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nxor/2(A, 128)\ncmpw/1(AX, 5)\n"
     "bnz/5(L0005)\nmov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nsub/0(A, C)\n",
     "mov/10(A, s, 0)\nxch/0(A, X)\nmov/10(A, s, 1)\nxor/2(A, 128)\ncmpw/1(AX, 5)\n"
     "bnz/5(L0005)\ndeleted\ndeleted\nxor/2(A, 128)\nsub/0(A, C)\n"},
    // 14-17 under -QH (code bit 0x400), first run, end of statement
    {"movw/16(HL, s, 0)\nmov/8(5, 0)\nor/2(A, 4)\nmov/9(5, 0)\n" LINE,
     "deleted\nmovw/16(HL, s, 0)\nset1/13(3, 2)\ndeleted\n" LINE, 0x400},
    {"movw/16(HL, s, 0)\nmov/8(5, 0)\nor/2(A, 4)\nmov/9(5, 0)\n" LINE,
     "movw/16(HL, s, 0)\nmov/8(5, 0)\nor/2(A, 4)\nmov/9(5, 0)\n" LINE, 0},
    {"movw/16(HL, s, 0)\nmov/8(5, 0)\nor/2(A, 4)\nmov/9(5, 0)\n" LINE,
     "movw/16(HL, s, 0)\nmov/8(5, 0)\nor/2(A, 4)\nmov/9(5, 0)\n" LINE, 0x400, 2},
    {"movw/16(HL, s, 0)\nmov/8(5, 0)\nor/2(A, 4)\nmov/9(5, 0)\n",
     "movw/16(HL, s, 0)\nmov/8(5, 0)\nor/2(A, 4)\nmov/9(5, 0)\n", 0x400},
    {"movw/16(HL, s, 0)\nmov/8(5, 0)\nor/2(A, 6)\nmov/9(5, 0)\n" LINE,
     "movw/16(HL, s, 0)\nmov/8(5, 0)\nor/2(A, 6)\nmov/9(5, 0)\n" LINE, 0x400},
    // [DE] with HL free: the address goes to HL
    {"movw/1(DE, 0FE30H)\nmov/8(4, 0)\nor/2(A, 80H)\nmov/9(4, 0)\n" LINE,
     "deleted\nmovw/1(HL, 0FE30H)\nset1/13(3, 7)\ndeleted\n" LINE, 0x400},
    {"movw/1(DE, 0FE30H)\nmov/8(4, 0)\nor/2(A, 80H)\nmov/9(4, 0) 0x2040\n" LINE,
     "movw/1(DE, 0FE30H)\nmov/8(4, 0)\nor/2(A, 80H)\nmov/9(4, 0) 0x2040\n" LINE, 0x400},
    // DE a register variable: its load stays
    {"movw/1(DE, 0FE30H)\nmov/8(4, 0)\nor/2(A, 80H)\nmov/9(4, 0)\n" LINE_USING("0x2100"),
     "movw/1(DE, 0FE30H)\nmov/8(4, 0)\nor/2(A, 80H)\nmov/9(4, 0)\n" LINE_USING("0x2100"), 0x400},
    // A still holding a value after the statement
    {"movw/16(HL, s, 0)\nmov/8(5, 0)\nor/2(A, 4)\nmov/9(5, 0)\n" LINE_USING("0x2002"),
     "movw/16(HL, s, 0)\nmov/8(5, 0)\nor/2(A, 4)\nmov/9(5, 0)\n" LINE_USING("0x2002"), 0x400},
    {"movw/16(DE, s, 0)\nmov/8(4, 0)\nand/2(A, 0FEH)\nmov/9(4, 0)\n" LINE,
     "deleted\nmovw/16(HL, s, 0)\nclr1/13(3, 0)\ndeleted\n" LINE, 0x400},
    // [HL] alone: only with HL reserved
    {"mov/8(5, 0)\nor/2(A, 1)\nmov/9(5, 0) 0x200\n" LINE, "deleted\nset1/13(3, 0)\ndeleted\n" LINE,
     0x400},
    {"mov/8(5, 0)\nor/2(A, 1)\nmov/9(5, 0)\n" LINE, "mov/8(5, 0)\nor/2(A, 1)\nmov/9(5, 0)\n" LINE,
     0x400},
    {"mov/8(5, 0)\nand/2(A, 7FH)\nmov/9(5, 0) 0x200\n" LINE,
     "deleted\nclr1/13(3, 7)\ndeleted\n" LINE, 0x400},
    // HL reserved and loaded just before: 14 comes first (the load stays)
    {"movw/16(HL, s, 0)\nmov/8(5, 0)\nand/2(A, 0DFH)\nmov/9(5, 0) 0x200\n" LINE,
     "deleted\nmovw/16(HL, s, 0)\nclr1/13(3, 5)\ndeleted\n" LINE, 0x400},
};

TEST_F(PoByteMoves, RowsSeenInTheFile) {
    for (const FileCase& c : kFiles) {
        SCOPED_TRACE(c.before);
        TearDown();
        SetUp();
        block_.code_bits = c.code_bits;
        scan(c.before, c.run);
        ASSERT_TRUE(build(unit(c.after), "EXPECT"));
        const std::vector<OpRec> want = file_records("EXPECT");
        const std::vector<OpRec> got = records();
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < got.size(); ++i)
            EXPECT_EQ(show(norm(got[i])), show(norm(want[i]))) << "record " << i - 2;
    }
}

// 14 and 16 bring HL in; the driver sets the entry label's bit from it.
TEST_F(PoByteMoves, BitRowsThroughAnAddressUseHL) {
    block_.code_bits = 0x400;
    scan("movw/1(DE, 0FE30H)\nmov/8(4, 0)\nor/2(A, 80H)\nmov/9(4, 0)\n" LINE, 1);
    EXPECT_EQ(hluseflag, 1u);
    TearDown();
    SetUp();
    block_.code_bits = 0x400;
    scan("mov/8(5, 0)\nor/2(A, 1)\nmov/9(5, 0) 0x200\n" LINE, 1);
    EXPECT_EQ(hluseflag, 0u);
}

// Every byte-move row is reached by a case above.
TEST(PoByteMoveTable, EveryRowHasACase) {
    std::set<std::string> named = {"MB14", "MB15", "MB16", "MB17", "MB43", "MB46"};
    for (const RuleCase& c : kByteMoves)
        named.insert(c.rule);
    for (const KeptCase& c : kKept)
        named.insert(c.rule);
    for (const Row& row : family_movb())
        EXPECT_TRUE(named.count(row.name)) << row.name;
}

#undef LINE
#undef LINE_USING

} // namespace
} // namespace q3v::po
