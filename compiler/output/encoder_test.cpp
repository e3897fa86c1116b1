/*
 * Checks the instruction encoder against one table of records, each given with its expected bytes,
 * relocation requests and assembler text. The table drives four checks: the emitting walk must
 * give the bytes and requests, the sizing walk the same length, the hand-written text must
 * assemble to the same bytes, and so must the text the printer makes from the record. Rows go
 * through a helper that builds a new environment, walk state and encoder for each, so nothing
 * carries over between them. The remaining tests feed records outside the table: forms that must
 * be reported, forms that must give nothing, and a sweep over opcodes and modes.
 */
#include "compiler/output/asm_text.h"
#include "compiler/output/encoder.h"
#include "compiler/output/lo_test_env.h"

#include <gtest/gtest.h>

namespace q3v::lo::test {
namespace {

// Symbol indexes. They are the keys of both symbol maps, the encoder's and the printer's, and come
// back in the third field of the expected relocations, so they must stay distinct from one another
// and nonzero. An index may equal a register code (20 is both an SFR here and register E), because
// the mode of a record decides how an operand is read.
constexpr std::uint32_t X = 10, F = 11, B = 12, MEMCPY = 13, AUTO = 40, PARAM = 41;
// Register variables in pseudo-registers: short direct (30H) and plain (10H).
constexpr std::uint32_t REGS = 42, REG = 43;
// Special-function registers at FF10H, FF1EH, FF20H and FFE0H.
constexpr std::uint32_t S10 = 20, S1E = 21, S20 = 22, SE0 = 23;
// Goes into the walk as the index of the code section's symbol. Long branches request their
// relocation against it with the target offset as addend: the row "bz 128" expects kSxCode with
// 130. It must differ from the symbol indexes above, since the printed-text test tells branch
// entries from symbol entries by this number.
constexpr std::uint32_t kSxCode = 7;

// Gives the encoder its symbols as storage byte, value, type kind and name. The SFR indexes are
// left out: their rows carry the address byte in the record itself and expect no relocation.
void declare(FakeEnv& env) {
    env.syms[X] = {0x01, 0, 5, "_x"};
    env.syms[F] = {0x03, 0, 0, "_f"};
    // Kind 14 is what marks a bit variable. The row "set1 bit variable" then expects its request
    // at position 0, over the whole two-byte instruction, with 0AH as addend, where an ordinary
    // short direct operand has its request on the address byte alone.
    env.syms[B] = {0x01, 0, 14, "_b"};
    // Called with the same opcode and mode as F, this symbol expects a different request: action 4
    // with index 8000H + 13 in place of action 0 with the plain index.
    env.syms[MEMCPY] = {0x02, 0, 0, "memcpy"};
    // The value is 0 here because the records bring the place themselves: "mov A,auto saddr" has
    // 34 as its last operand, and the expected request is symbol 0 with addend 34.
    env.syms[AUTO] = {0x02, 0, 5, "_a"};
    env.syms[PARAM] = {0x04, 0, 5, "_p"};
    // For register variables the value is the place in the pseudo-registers and becomes the addend
    // of a request against symbol 0. The assembler texts name the same place by its number less
    // 32: 36 is _@KREG04, 38 is _@KREG06.
    env.syms[REGS] = {0x30, 36, 0, "_rs"};
    env.syms[REG] = {0x10, 38, 0, "_r"};
}

// One record with what it must turn into. The fields from target on have defaults, so rows for
// plain instructions stop after the assembler text.
struct Row {
    const char* name;
    cg::OpRec rec;
    // Two hex digits per byte with one space between, the form hex() returns. Other tests take the
    // length from it as (characters + 1) / 3: "89 00 B1" has 8 characters and counts 3 bytes.
    const char* bytes; // every byte of the record, leading instructions first
    // Requests in the order they are made, with the fields of gen_reloc: action, position, the two
    // values and the type. Positions count from the start of the record, leading instructions
    // included, so the second PUSH pair of "push C0H" has its request at 4.
    std::vector<Req> relocs;
    // Lines after the first carry their own tab. Rows whose symbol has an addend, such as "mov
    // A,!sym+2", are also left empty although they have bytes, because the assembler puts the
    // addend into the bytes and the encoder puts it into the request.
    const char* as;  // the same instructions as assembler text ("" for no bytes)
    // At -1 the label is not placed at all. The reach of a short branch counts from its end: BZ is
    // 2 bytes, so target 129 gives 129 - 2 = 127 and fits as 7FH, while target 130 gives 128 and
    // turns into BNZ over a 3-byte BR, "BD 03 9B 00 00".
    int target = -1; // offset of label 1 (branches start at offset 0)
    std::uint16_t option = 0;
    // False for #BANKNUM and for the long branches in mode 5, which request type 12H where the
    // assembler enters 42H for the same BR. Their bytes are still compared.
    bool asm_rel = true; // the assembler's relocation types are the same
};

// Registers: AX 0, BC 1, DE 2, HL 3; X 16, A 17, C 18, B 19, E 20.
const std::vector<Row> kRows = {
    // Byte operations, register fields.
    {"mov A,X", {10, 0, 17, 16}, "60", {}, "MOV A,X"},
    {"mov A,B", {10, 0, 17, 19}, "63", {}, "MOV A,B"},
    {"xch A,C", {11, 0, 17, 18}, "32", {}, "XCH A,C"},
    {"add A,A", {12, 0, 17, 17}, "61 01", {}, "ADD A,A"},
    {"add A,E", {12, 0, 17, 20}, "61 0C", {}, "ADD A,E"},
    {"cmp A,B", {19, 0, 17, 19}, "61 4B", {}, "CMP A,B"},
    {"mov B,#12H", {10, 2, 19, 0x12}, "A3 12", {}, "MOV B,#12H"},
    {"add A,#0", {12, 2, 17, 0}, "", {}, ""},
    {"sub A,#0", {14, 2, 17, 0}, "", {}, ""},
    {"addc A,#0", {13, 2, 17, 0}, "2D 00", {}, "ADDC A,#0"},
    {"add A,#0 kept", {12, 30, 17, 0}, "0D 00", {}, "ADD A,#0"},
    {"or A,#5", {17, 2, 17, 5}, "6D 05", {}, "OR A,#5"},
    {"mov B,A", {10, 18, 19, 17}, "73", {}, "MOV B,A"},
    {"add B,A", {12, 18, 19, 17}, "61 03", {}, "ADD B,A"},
    // Short direct operands and special-function registers below and above 20H.
    {"mov saddr,#5", {10, 3, X, 0, 5}, "11 00 05", {{0, 1, X, 0, 0xB1}}, "MOV _X,#5"},
    {"add saddr,#0", {12, 3, X, 0, 0}, "", {}, ""},
    {"add saddr,#7", {12, 3, X, 0, 7}, "88 00 07", {{0, 1, X, 0, 0xB1}}, "ADD _X,#7"},
    {"mov sfr 10H,#33H", {10, 4, S10, 0x10, 0x33}, "11 10 33", {}, "MOV 0FF10H,#33H"},
    {"mov sfr 20H,#33H", {10, 4, S20, 0x20, 0x33}, "13 20 33", {}, "MOV PM0,#33H"},
    {"mov A,saddr", {10, 5, 17, X, 0}, "F0 00", {{0, 1, X, 0, 0xB1}}, "MOV A,_X"},
    {"mov A,auto saddr", {10, 5, 17, AUTO, 34}, "F0 00", {{0, 1, 0, 34, 0xB1}}, "MOV A,_@KREG02"},
    {"mov A,regvar saddr", {10, 5, 17, REGS, 0}, "F0 00", {{0, 1, 0, 36, 0xB1}}, "MOV A,_@KREG04"},
    {"mov regvar,#5", {10, 3, REG, 0, 5}, "11 00 05", {{0, 1, 0, 38, 0xB1}}, "MOV _@KREG06,#5"},
    {"mov A,sfr 10H", {10, 6, 17, S10, 0x10}, "F0 10", {}, "MOV A,0FF10H"},
    {"mov A,sfr 20H", {10, 6, 17, S20, 0x20}, "F4 20", {}, "MOV A,PM0"},
    {"xch A,sfr 10H", {11, 6, 17, S10, 0x10}, "83 10", {}, "XCH A,0FF10H"},
    {"xch A,sfr 20H", {11, 6, 17, S20, 0x20}, "93 20", {}, "XCH A,PM0"},
    {"add A,sfr 10H", {12, 6, 17, S10, 0x10}, "0E 10", {}, "ADD A,0FF10H"},
    {"add A,sfr 20H", {12, 6, 17, S20, 0x20}, "08 20 FF", {}, "ADD A,!0FF20H"},
    {"mov sfr 20H,A", {10, 13, 17, S20, 0x20}, "F6 20", {}, "MOV PM0,A"},
    {"mov A,saddr abs", {10, 21, 17, 0xFE30}, "F0 30", {}, "MOV A,0FE30H"},
    {"mov saddr abs,#44H", {10, 23, 0xFE30, 0x44}, "11 30 44", {}, "MOV 0FE30H,#44H"},
    // Absolute and symbol operands.
    {"mov A,!1234H", {10, 19, 17, 0x1234}, "8E 34 12", {}, "MOV A,!1234H"},
    {"mov A,!sym", {10, 16, 17, X, 0}, "8E 00 00", {{0, 1, X, 0, 0x52}}, "MOV A,!_X"},
    {"mov A,!sym+2", {10, 16, 17, X, 2}, "8E 00 00", {{0, 1, X, 2, 0x52}}, ""},
    {"mov A,#banknum",
     {10, 14, 17, X},
     "A1 00",
     {{0, 1, X, 0, 0x141}},
     "MOV A,#BANKNUM _X",
     -1,
     0,
     false},
    {"mov A,#low sym",
     {10, 28, 17, X, 0},
     "A1 00",
     {{0, 1, X, 0, 0xA2}, {8, 1, 0, 0, 0x11}},
     "MOV A,#LOW _X"},
    {"mov A,#high sym",
     {10, 29, 17, X, 0},
     "A1 00",
     {{0, 1, X, 0, 0x92}, {8, 1, 0, 0, 0x11}},
     "MOV A,#HIGH _X"},
    {"add A,#low sym",
     {12, 28, 17, X, 0},
     "0D 00",
     {{0, 1, X, 0, 0xA2}, {8, 1, 0, 0, 0x11}},
     "ADD A,#LOW _X"},
    // Memory forms through DE and HL.
    {"mov A,[DE]", {10, 8, 4}, "85", {}, "MOV A,[DE]"},
    {"xch A,[DE]", {11, 8, 4}, "05", {}, "XCH A,[DE]"},
    {"mov A,[HL]", {10, 8, 5}, "87", {}, "MOV A,[HL]"},
    {"add A,[HL+5]", {12, 8, 16, 5}, "09 05", {}, "ADD A,[HL+5]"},
    {"add A,[HL+0]", {12, 8, 16, 0}, "0F", {}, "ADD A,[HL]"},
    {"add A,[HL+B]", {12, 8, 11}, "31 0B", {}, "ADD A,[HL+B]"},
    {"mov A,[HL+C]", {10, 8, 27}, "AA", {}, "MOV A,[HL+C]"},
    {"xch A,[HL+C]", {11, 8, 30}, "31 8A", {}, "XCH A,[HL+C]"},
    {"mov [HL+3],A", {10, 9, 16, 3}, "BE 03", {}, "MOV [HL+3],A"},
    {"mov [DE],A", {10, 9, 4}, "95", {}, "MOV [DE],A"},
    {"mov [HL+B],A", {10, 26}, "BB", {}, "MOV [HL+B],A"},
    {"sub A,[HL+C] fixed", {14, 25}, "31 1A", {}, "SUB A,[HL+C]"},
    // Locals through HL: offset + localtop (4), parameters + paramtop (3).
    {"mov A,local", {10, 10, 17, AUTO, 2}, "AE 06", {}, "MOV A,[HL+6]"},
    {"mov A,param", {10, 10, 17, PARAM, 0}, "AE 07", {}, "MOV A,[HL+7]"},
    {"mov local,A", {10, 11, 17, AUTO, 0}, "BE 04", {}, "MOV [HL+4],A"},
    // Word operations.
    {"movw BC,#1234H", {1, 1, 1, 0x1234}, "12 34 12", {}, "MOVW BC,#1234H"},
    {"addw AX,#0", {3, 1, 0, 0}, "", {}, ""},
    {"addw AX,#5", {3, 1, 0, 5}, "CA 05 00", {}, "ADDW AX,#5"},
    {"movw saddrp,#1234H",
     {1, 2, X, 0, 0x1234},
     "EE 00 34 12",
     {{0, 1, X, 0, 0xC1}},
     "MOVW _X,#1234H"},
    {"movw sfrp 1EH,#1234H", {1, 3, S1E, 0x1E, 0x1234}, "EE 1E 34 12", {}, "MOVW 0FF1EH,#1234H"},
    {"movw sfrp E0H,#1234H", {1, 3, SE0, 0xE0, 0x1234}, "FE E0 34 12", {}, "MOVW IF0,#1234H"},
    {"movw AX,saddrp", {1, 4, 0, X, 0}, "89 00", {{0, 1, X, 0, 0xC1}}, "MOVW AX,_X"},
    {"movw saddrp,AX", {1, 9, 0, X, 0}, "99 00", {{0, 1, X, 0, 0xC1}}, "MOVW _X,AX"},
    {"movw AX,sfrp 1EH", {1, 5, 0, S1E, 0x1E}, "89 1E", {}, "MOVW AX,0FF1EH"},
    {"movw AX,sfrp E0H", {1, 5, 0, SE0, 0xE0}, "A9 E0", {}, "MOVW AX,IF0"},
    {"movw sfrp E0H,AX", {1, 10, 0, SE0, 0xE0}, "B9 E0", {}, "MOVW IF0,AX"},
    {"movw AX,!sym", {1, 11, 0, X, 0}, "02 00 00", {{0, 1, X, 0, 0xF2}}, "MOVW AX,!_X"},
    {"movw !sym,AX", {1, 12, 0, X, 0}, "03 00 00", {{0, 1, X, 0, 0xF2}}, "MOVW !_X,AX"},
    {"movw SP,AX", {1, 13}, "99 1C", {}, "MOVW SP,AX"},
    {"movw AX,SP", {1, 14}, "89 1C", {}, "MOVW AX,SP"},
    {"movw SP,#0FE00H", {1, 15, 0, 0xFE00}, "EE 1C 00 FE", {}, "MOVW SP,#0FE00H"},
    {"movw HL,#sym", {1, 16, 3, X, 0}, "16 00 00", {{0, 1, X, 0, 0x12}}, "MOVW HL,#_X"},
    {"movw AX,DE", {1, 29, 0, 2}, "C4", {}, "MOVW AX,DE"},
    {"xchw AX,HL", {2, 29, 0, 3}, "E6", {}, "XCHW AX,HL"},
    {"movw BC,AX", {1, 30, 1, 0}, "D2", {}, "MOVW BC,AX"},
    {"addw AX,#frame 1", {3, 22, 0, 0xFFFFFFFD, 0}, "80", {}, "INCW AX"},
    {"addw AX,#frame 0", {3, 22, 0, 0xFFFFFFFC, 0}, "", {}, ""},
    {"subw AX,#frame 2", {4, 22, 0, 0xFFFFFFFE, 0}, "DA 02 00", {}, "SUBW AX,#2"},
    {"movw AX,#param 1", {1, 22, 0, 1, PARAM}, "10 08 00", {}, "MOVW AX,#8"},
    {"movw HL,#frame 2", {1, 22, 3, 2, AUTO}, "16 06 00", {}, "MOVW HL,#6"},
    {"movw AX,!1234H", {1, 34, 0, 0x1234}, "02 34 12", {}, "MOVW AX,!1234H"},
    {"movw AX,saddrp abs", {1, 36, 0, 0xFE30}, "89 30", {}, "MOVW AX,0FE30H"},
    {"movw saddrp abs,#word", {1, 38, 0xFE30, 0x1234}, "EE 30 34 12", {}, "MOVW 0FE30H,#1234H"},
    // Increments, shifts, multiply and divide.
    {"incw HL", {22, 1, 3}, "86", {}, "INCW HL"},
    {"incw AX twice", {22, 9, 0, 2}, "80 80", {}, "INCW AX\n\tINCW AX"},
    {"decw DE", {23, 1, 2}, "94", {}, "DECW DE"},
    {"inc B", {20, 4, 19}, "43", {}, "INC B"},
    {"dec saddr", {21, 3, X, 0}, "91 00", {{0, 1, X, 0, 0xB1}}, "DEC _X"},
    {"inc saddr abs", {20, 6, 0, 0x30}, "81 30", {}, "INC 0FE30H"},
    {"ror", {30, 4, 17, 1}, "24", {}, "ROR A,1"},
    {"rol", {31, 4, 17, 1}, "26", {}, "ROL A,1"},
    {"rorc", {32, 4, 17, 1}, "25", {}, "RORC A,1"},
    {"rolc", {33, 4, 17, 1}, "27", {}, "ROLC A,1"},
    {"mulu", {40, 4, 16}, "31 88", {}, "MULU X"},
    {"divuw", {41, 4, 18}, "31 82", {}, "DIVUW C"},
    // Calls, pushes and pops.
    {"call sym", {50, 0, F, 0}, "9A 00 00", {{0, 1, F, 0, 0x42}}, "CALL !_F"},
    {"call memcpy",
     {50, 0, MEMCPY, 0},
     "9A 00 00",
     {{4, 1, 13 | 0x8000, 0, 0x42}},
     "CALL !_MEMCPY"},
    {"call !1234H", {50, 9, 0x1234, 0}, "9A 34 12", {}, "CALL !1234H"},
    {"push C0H",
     {60, 0, 0xC0},
     "89 00 B1 89 00 B1",
     {{0, 1, 0, 44, 0xC1}, {0, 4, 0, 46, 0xC1}},
     "MOVW AX,_@KREG12\n\tPUSH AX\n\tMOVW AX,_@KREG14\n\tPUSH AX"},
    {"push 80H", {60, 0, 0x80}, "B1", {}, "PUSH AX"},
    {"push 40H", {60, 0, 0x40}, "89 00 B1", {{0, 1, 0, 44, 0xC1}}, "MOVW AX,_@KREG12\n\tPUSH AX"},
    {"pop C0H",
     {61, 0, 0xC0},
     "B0 99 00 B0 99 00",
     {{0, 2, 0, 46, 0xC1}, {0, 5, 0, 44, 0xC1}},
     "POP AX\n\tMOVW _@KREG14,AX\n\tPOP AX\n\tMOVW _@KREG12,AX"},
    {"pop 80H", {61, 0, 0x80}, "B0 99 00", {{0, 2, 0, 46, 0xC1}}, "POP AX\n\tMOVW _@KREG14,AX"},
    {"pop none", {61, 0, 0}, "B0", {}, "POP AX"},
    {"push BC", {60, 1, 1}, "B3", {}, "PUSH BC"},
    {"pop HL", {61, 1, 3}, "B6", {}, "POP HL"},
    {"push PSW", {60, 13}, "22", {}, "PUSH PSW"},
    {"pop PSW", {61, 13}, "23", {}, "POP PSW"},
    {"br AX", {70, 1}, "31 98", {}, "BR AX"},
    {"br !sym", {70, 0, F, 0}, "9B 00 00", {{0, 1, F, 0, 0x42}}, "BR !_F"},
    {"callf", {160, 0, F}, "0C 00", {{6, 0, F, 0, 0x62}}, "CALLF !_F"},
    {"callt", {161, 0, F}, "C1", {{5, 0, F, 0, 0x71}}, "CALLT [_F]"},
    {"run-time call", {200, 0, 5}, "9A 00 00", {{4, 1, 5, 0, 0x42}}, "CALL !_RT"},
    {"run-time cprep", {200, 0, 121}, "C1", {{9, 0, 121, 0, 0x71}}, "CALLT [_RT]"},
    {"run-time callt mode", {200, 1, 5}, "C1", {{9, 0, 5, 0, 0x71}}, "CALLT [_RT]"},
    // Stack release: pops up to 10 bytes (8 with code option 01H), SP arithmetic past it
    // and for odd sizes.
    {"release 8", {168, 0, 8}, "B0 B0 B0 B0", {}, "POP AX\n\tPOP AX\n\tPOP AX\n\tPOP AX"},
    {"release 8 option",
     {168, 0, 8},
     "B0 B0 B0 B0",
     {},
     "POP AX\n\tPOP AX\n\tPOP AX\n\tPOP AX",
     -1,
     0x01},
    {"release 10 option",
     {168, 0, 10},
     "C6 CA 0A 00 99 1C",
     {},
     "MOVW AX,HL\n\tADDW AX,#10\n\tMOVW SP,AX",
     -1,
     0x01},
    {"release 9", {168, 0, 9}, "C6 CA 09 00 99 1C", {}, "MOVW AX,HL\n\tADDW AX,#9\n\tMOVW SP,AX"},
    {"release 9 option",
     {168, 0, 9},
     "C6 CA 09 00 99 1C",
     {},
     "MOVW AX,HL\n\tADDW AX,#9\n\tMOVW SP,AX",
     -1,
     0x01},
    {"release 12",
     {168, 0, 12},
     "C6 CA 0C 00 99 1C",
     {},
     "MOVW AX,HL\n\tADDW AX,#12\n\tMOVW SP,AX"},
    {"release 0", {168, 0, 0}, "", {}, ""},
    // Other operations.
    {"ret", {140}, "AF", {}, "RET"},
    {"nop", {142}, "00", {}, "NOP"},
    {"retb", {143}, "9F", {}, "RETB"},
    {"brk", {144}, "BF", {}, "BRK"},
    {"ei", {152}, "7A 1E", {}, "EI"},
    {"di", {153}, "7B 1E", {}, "DI"},
    {"reti", {154}, "8F", {}, "RETI"},
    {"sel RB0", {156, 0, 0}, "61 D0", {}, "SEL RB0"},
    {"sel RB1", {156, 0, 1}, "61 D8", {}, "SEL RB1"},
    {"sel RB2", {156, 0, 2}, "61 F0", {}, "SEL RB2"},
    {"sel RB3", {156, 0, 3}, "61 F8", {}, "SEL RB3"},
    {"ror4", {157}, "31 90", {}, "ROR4 [HL]"},
    {"rol4", {158}, "31 80", {}, "ROL4 [HL]"},
    {"adjba", {163}, "61 80", {}, "ADJBA"},
    {"adjbs", {164}, "61 90", {}, "ADJBS"},
    {"halt", {165}, "71 10", {}, "HALT"},
    {"stop", {166}, "71 00", {}, "STOP"},
    {"switch data", {167, 1, 0x1234}, "34", {}, "DB 34H"},
    // Bit operations: saddr, sfr below and above 20H, A, [HL], bit variables.
    {"mov1 CY,saddr.3", {100, 0, X, 3}, "71 34 00", {{0, 2, X, 0, 0xB1}}, "MOV1 CY,_X.3"},
    {"set1 saddr.3", {104, 0, X, 3}, "3A 00", {{0, 1, X, 0, 0xB1}}, "SET1 _X.3"},
    {"clr1 saddr.11", {105, 0, X, 11}, "3B 00", {{0, 1, X, 1, 0xB1}}, ""},
    {"set1 bit variable", {104, 0, B, 0}, "0A 00", {{0, 0, B, 0x0A, 0xD2}}, "SET1 _B"},
    {"set1 sfr 1EH.3", {104, 1, S1E, 0x1E03}, "3A 1E", {}, "SET1 0FF1EH.3"},
    {"set1 sfr 20H.3", {104, 1, S20, 0x2003}, "71 3A 20", {}, "SET1 PM0.3"},
    {"mov1 CY,sfr 1EH.3", {100, 1, S1E, 0x1E03}, "71 34 1E", {}, "MOV1 CY,0FF1EH.3"},
    {"and1 CY,sfr 20H.1", {101, 1, S20, 0x2001}, "71 1D 20", {}, "AND1 CY,PM0.1"},
    // The code generators name an SFR bit's byte by the register's whole address.
    {"mov1 CY,sfr 0FF1EH.3", {100, 1, S1E, 0xFF1E03}, "71 34 1E", {}, "MOV1 CY,0FF1EH.3"},
    {"set1 sfr 0FF20H.3", {104, 1, S20, 0xFF2003}, "71 3A 20", {}, "SET1 PM0.3"},
    {"set1 A.5", {104, 2, 17, 5}, "61 DA", {}, "SET1 A.5"},
    {"set1 CY", {104, 4}, "20", {}, "SET1 CY"},
    {"not1 CY", {106, 4}, "01", {}, "NOT1 CY"},
    {"mov1 CY,[HL].2", {100, 13, 0, 2}, "71 A4", {}, "MOV1 CY,[HL].2"},
    {"mov1 [HL].2,CY", {100, 14, 0, 2}, "71 A1", {}, "MOV1 [HL].2,CY"},
    {"mov1 saddr.3,CY", {100, 9, X, 3}, "71 31 00", {{0, 2, X, 0, 0xB1}}, "MOV1 _X.3,CY"},
    {"mov1 sfr 20H.3,CY", {100, 10, S20, 0x2003}, "71 39 20", {}, "MOV1 PM0.3,CY"},
    {"mov1 sfr 1EH.3,CY", {100, 10, S1E, 0x1E03}, "71 31 1E", {}, "MOV1 0FF1EH.3,CY"},
    {"mov1 A.4,CY", {100, 11, 17, 4}, "61 C9", {}, "MOV1 A.4,CY"},
    // Branches: short forms, the compound branches, long forms over br !addr16.
    {"bz 127", {73, 5, 1}, "AD 7F", {}, "BZ $$+129", 129},
    {"bz 128",
     {73, 5, 1},
     "BD 03 9B 00 00",
     {{2, 3, kSxCode, 130, 0x12}},
     "BNZ $$+5\n\tBR !_EXT",
     130,
     0,
     false},
    {"bnh short", {84, 5, 1}, "8D 08 AD 06", {}, "BC $$+10\n\tBZ $$+8", 10},
    {"bh short", {83, 5, 1}, "8D 02 BD 06", {}, "BC $$+4\n\tBNZ $$+8", 10},
    {"bnh long",
     {84, 5, 1},
     "8D 02 BD 03 9B 00 00",
     {{2, 5, kSxCode, 300, 0x12}},
     "BC $$+4\n\tBNZ $$+5\n\tBR !_EXT",
     300,
     0,
     false},
    {"bh long",
     {83, 5, 1},
     "8D 05 AD 03 9B 00 00",
     {{2, 5, kSxCode, 300, 0x12}},
     "BC $$+7\n\tBZ $$+5\n\tBR !_EXT",
     300,
     0,
     false},
    {"br long", {70, 5, 1}, "9B 00 00", {{2, 1, kSxCode, 300, 0x12}}, "BR !_EXT", 300, 0, false},
    {"bc short", {71, 5, 1}, "8D 10", {}, "BC $$+18", 18},
    {"bnc long",
     {72, 5, 1},
     "8D 03 9B 00 00",
     {{2, 3, kSxCode, 200, 0x12}},
     "BC $$+5\n\tBR !_EXT",
     200,
     0,
     false},
    {"bt sfr 1EH.3 short", {107, 1, S1E, 0x1E03, 1}, "BC 1E 07", {}, "BT 0FF1EH.3,$$+10", 10},
    {"bf sfr 1EH.3 short", {108, 1, S1E, 0x1E03, 1}, "31 33 1E 06", {}, "BF 0FF1EH.3,$$+10", 10},
    {"bt sfr 20H.3 short", {107, 1, S20, 0x2003, 1}, "31 36 20 06", {}, "BT PM0.3,$$+10", 10},
    {"bt sfr 0FF1EH.3 short", {107, 1, S1E, 0xFF1E03, 1}, "BC 1E 07", {}, "BT 0FF1EH.3,$$+10", 10},
    {"bf sfr 0FF1EH.3 short",
     {108, 1, S1E, 0xFF1E03, 1},
     "31 33 1E 06",
     {},
     "BF 0FF1EH.3,$$+10",
     10},
    {"bf sfr 20H.3 long",
     {108, 1, S20, 0x2003, 1},
     "31 36 20 03 9B 00 00",
     {{2, 5, kSxCode, 300, 0x42}},
     "BT PM0.3,$$+7\n\tBR !_EXT",
     300},
    {"bt sfr 1EH.3 long",
     {107, 1, S1E, 0x1E03, 1},
     "31 33 1E 03 9B 00 00",
     {{2, 5, kSxCode, 300, 0x42}},
     "BF 0FF1EH.3,$$+7\n\tBR !_EXT",
     300},
    {"bf sfr 1EH.3 long",
     {108, 1, S1E, 0x1E03, 1},
     "BC 1E 03 9B 00 00",
     {{2, 4, kSxCode, 300, 0x42}},
     "BT 0FF1EH.3,$$+6\n\tBR !_EXT",
     300},
    {"bt A.5 short", {107, 2, 17, 5, 1}, "31 5E 07", {}, "BT A.5,$$+10", 10},
    {"bt saddr.3 short", {107, 0, X, 3, 1}, "BC 00 07", {{0, 1, X, 0, 0xB1}}, "BT _X.3,$$+10", 10},
    {"bf saddr.3 short",
     {108, 0, X, 3, 1},
     "31 33 00 06",
     {{0, 2, X, 0, 0xB1}},
     "BF _X.3,$$+10",
     10},
    {"bt saddr.3 long",
     {107, 0, X, 3, 1},
     "31 33 00 03 9B 00 00",
     {{0, 2, X, 0, 0xB1}, {2, 5, kSxCode, 300, 0x42}},
     "BF _X.3,$$+7\n\tBR !_EXT",
     300},
    {"bt [HL].2 short", {107, 14, 0, 2, 1}, "31 A6 07", {}, "BT [HL].2,$$+10", 10},
    {"dbnz B short", {90, 4, 19, 0, 1}, "8B 08", {}, "DBNZ B,$$+10", 10},
    {"dbnz B long",
     {90, 4, 19, 0, 1},
     "8B 02 FA 03 9B 00 00",
     {{2, 5, kSxCode, 300, 0x42}},
     "DBNZ B,$$+4\n\tBR $$+5\n\tBR !_EXT",
     300},
    {"dbnz C displacement", {90, 4, 18, 1, 5}, "8A 03", {}, "DBNZ C,$$+5"},
    {"dbnz saddr short", {90, 3, X, 0, 1}, "04 00 07", {{0, 1, X, 0, 0xB1}}, "DBNZ _X,$$+10", 10},
    {"dbnz saddr long",
     {90, 3, X, 0, 1},
     "04 00 02 FA 03 9B 00 00",
     {{0, 1, X, 0, 0xB1}, {2, 6, kSxCode, 300, 0x42}},
     "DBNZ _X,$$+5\n\tBR $$+5\n\tBR !_EXT",
     300},
    {"sel RB3 by its other name", {156, 0, 40}, "61 F8", {}, "SEL RB3"},
};

// What one run of the encoder leaves behind, in the form the tests compare.
struct Encoded {
    std::string bytes;
    std::vector<Req> relocs;
    // Kept whole, since the tests also look at the raw bytes, the internal errors and the
    // rewritten records collected in it.
    FakeEnv env;
    std::size_t sized = 0; // ladrs advanced by leading instructions, plus oplen
};

// Encodes one row in the given walk (0 sizing, 1 emitting) from a clean state. The record starts
// at offset 0, which the branch targets in the table rely on.
Encoded encode_row(const Row& row, int emit) {
    Encoded e;
    declare(e.env);
    // Section 0 makes it a label in code. The branch rows name label 1, so a row that branches to
    // a label needs a target.
    if (row.target >= 0) e.env.labels[1] = {std::uint16_t(row.target), 0, 0};
    WalkState walk;
    // These two enter the expected bytes: local offset 2 gives 2 + 4 = 6 ("AE 06"), and parameter
    // offset 0 gives 0 + 4 + 3 = 7 ("AE 07"). The printed-text test sets the same numbers in the
    // printer's settings, so change them together.
    walk.localtop = 4;
    walk.paramtop = 3;
    walk.sx_code = kSxCode;
    walk.code_option = row.option;
    // The encoder keeps references to both objects, so it must work on the environment inside the
    // result and may not outlive this function.
    Encoder enc(e.env, walk);
    enc.gen_op(row.rec, emit);
    // The encoder's own buffer holds just the last instruction of a record. The leading ones went
    // out through put_raw before it, so they come first here. "pop 80H" depends on this order: B0,
    // then 99 00.
    std::vector<std::uint8_t> all = e.env.raw;
    all.insert(all.end(), enc.bytes().begin(), enc.bytes().end());
    e.bytes = hex(all);
    e.relocs = e.env.relocs;
    // The walk starts with ladrs at 0, so in the sizing walk this sum is the full length of the
    // record.
    e.sized = walk.ladrs + std::size_t(enc.oplen());
    return e;
}

// Failures are reported with the row's name and the loop goes on, so one run shows all the rows
// that differ.
TEST(Encoder, EveryRowGivesItsBytesAndRelocations) {
    for (const Row& row : kRows) {
        const Encoded e = encode_row(row, 1);
        EXPECT_EQ(e.bytes, row.bytes) << row.name;
        EXPECT_EQ(e.relocs, row.relocs) << row.name;
        // An internal error could leave a row that expects no bytes looking correct, so its
        // absence is checked separately.
        EXPECT_TRUE(e.env.internal.empty()) << row.name;
    }
}

// Both walks must agree on length. Offsets are counted in the sizing walk, and a record that grew
// or shrank when emitted would move the code behind it away from them.
TEST(Encoder, SizingWalkGivesTheSameLengthWithoutRelocations) {
    for (const Row& row : kRows) {
        Encoded e = encode_row(row, 0);
        // Three characters per byte, the last byte lacking its space: "B0 99 00 B0 99 00" has 17
        // characters and gives 18 / 3 = 6.
        const std::size_t want = row.bytes[0] ? (std::string(row.bytes).size() + 1) / 3 : 0;
        // Leading instructions of the sizing walk go to ladrs, not to the section.
        EXPECT_TRUE(e.env.raw.empty()) << row.name;
        EXPECT_EQ(e.sized, want) << row.name;
        // A record passes through both walks, so a request made while sizing would be entered a
        // second time when emitting.
        EXPECT_TRUE(e.relocs.empty()) << row.name;
    }
}

// The same instructions assembled by raq3v0, one segment per row: the bytes must agree,
// and so must the relocation entries where the assembler names the same forms.
TEST(Encoder, BytesMatchTheAssembler) {
    // Externals used by the row texts have to be declared here; a row that names a new one needs
    // it added. PM0 and IF0 are absent because the assembler knows them as register names.
    std::string src =
        "$PROCESSOR(q3v0b48)\n\tNAME\tT\n"
        "\tEXTRN\t_X, _F, _MEMCPY, _RT, _EXT, _@KREG02, _@KREG04, _@KREG06, _@KREG12, _@KREG14\n"
        "\tEXTBIT\t_B\n";
    // Rows in the order of their segments. Rows without text are skipped, so an index here is not
    // an index into kRows.
    std::vector<const Row*> used;
    for (const Row& row : kRows) {
        if (!*row.as) continue;
        char seg[32];
        // A segment per row lets its code start at offset 0, so the assembler's relocation offsets
        // can be compared directly with the row's positions.
        std::snprintf(seg, sizeof seg, "S%03zu\tCSEG\n", used.size());
        src += seg;
        src += "\t" + std::string(row.as) + "\n";
        used.push_back(&row);
    }
    src += "\tEND\n";
    formats::ObjectModule m;
    std::string log;
    ASSERT_TRUE(assemble(src, m, log)) << log << src;
    // Must stop the test on a mismatch: the loop below pairs section i with row i and would
    // otherwise compare the wrong rows or read past the sections.
    ASSERT_EQ(m.sections.size(), used.size());
    for (std::size_t i = 0; i < used.size(); ++i) {
        const Row& row = *used[i];
        const formats::Section& s = m.sections[i];
        EXPECT_EQ(hex(s.data), row.bytes) << row.name << ": " << row.as;
        if (!row.asm_rel) continue;
        // Offset and type are what is compared here. object_entries() brings the row's requests to
        // the same pairs; symbols and addends are left to the first test.
        std::vector<std::pair<std::uint32_t, std::uint16_t>> theirs;
        for (const formats::Relocation& r : s.relocations)
            theirs.emplace_back(r.offset, r.type);
        EXPECT_EQ(object_entries(row.relocs), theirs) << row.name << ": " << row.as;
    }
}

// The printer's view of the same symbols: an external short-direct byte, a function, a bit
// variable, a library routine, an automatic and two register variables in pseudo-registers,
// a parameter and four registers.
class PrintEnv : public AsmEnv {
  public:
    // Same keys as in declare(), so one record can go to the encoder and to the printer. The names
    // stand without the leading underscore here, and AUTO has its place 34 in the symbol, where
    // declare() gives 0. S_FF10 and S_FF1E are made-up names that the assembled source defines
    // with EQU.
    std::map<std::uint32_t, AsmSymbol> syms = {
        {X, {0x23, 0, 0, 0, 0, 0, 0, 0, "x"}},
        {F, {0x03, 0, 0, 0, 0, 0, 0, 0, "f"}},
        {B, {0x23, 0, 0, 14, 0, 0, 0, 0, "b"}},
        {MEMCPY, {0x03, 0, 0, 0, 0, 0, 0, 0, "memcpy"}},
        {AUTO, {0x22, 0, 34, 0, 0, 0, 0, 0, "a"}},
        {PARAM, {0x04, 0, 0, 0, 0, 0, 0, 0, "p"}},
        {REGS, {0x30, 0, 36, 0, 0, 0, 0, 0, "rs"}},
        {REG, {0x10, 0, 38, 0, 0, 0, 0, 0, "r"}},
        {S10, {0x40, 0, 0xFF10, 0, 0, 0, 0, 0, "S_FF10"}},
        {S1E, {0x40, 0, 0xFF1E, 0, 0, 0, 0, 0, "S_FF1E"}},
        {S20, {0x40, 0, 0xFF20, 0, 0, 0, 0, 0, "PM0"}},
        {SE0, {0x40, 0, 0xFFE0, 0, 0, 0, 0, 0, "IF0"}},
    };
    std::string out;
    // Counts over the whole table and is not reset between rows, so after one report the following
    // rows fail as well; the first one named is the cause.
    int internal = 0;
    AsmSymbol symbol(std::uint32_t s) const override {
        auto it = syms.find(s);
        // An index that is not in the map gives a default symbol and does not fail by itself.
        return it == syms.end() ? AsmSymbol{} : it->second;
    }
    void print(const std::string& t) override { out += t; }
    void internal_error(const char*, int, const char*) override { ++internal; }
    // Marks the test as failed but returns, so the remaining rows are still printed.
    void abort() override { ADD_FAILURE() << "abort"; }
};

// Where a record keeps its label: 0 none, else 1 (op1) or 3 (op3).
int label_field(const cg::OpRec& r) {
    // The mode matters: "br !sym" is opcode 70 in mode 0 and has a function symbol in op1, which
    // must not be replaced by a label number.
    if ((r.op >= 70 && r.op <= 74) || r.op == 83 || r.op == 84) return r.mode == 5 ? 1 : 0;
    // In mode 4 a nonzero op2 means that op3 is a displacement. "dbnz C displacement" has op2 = 1
    // and op3 = 5 and gives 8A 03, that is 5 less the 2 bytes of the instruction.
    if (r.op == 90) return r.mode == 3 || (r.mode == 4 && !r.op2) ? 3 : 0;
    if (r.op == 107 || r.op == 108) return 3;
    return 0;
}

// Every record of the table printed as the assembler source prints it: raq3v0 assembles the
// text to the encoder's bytes. Each row gets its own segment; a short branch's label lies at
// its target within it, a long branch's in a segment of its own.
TEST(Encoder, PrintedRecordsAssembleToTheEncodersBytes) {
    // One printer serves the whole table, because its EXTRN and EXTBIT buffers have to gather the
    // declarations of all the records for a single source.
    PrintEnv penv;
    AsmSettings settings;
    // The same frame numbers as in encode_row(); with others the printed [HL+n] operands would
    // assemble to different bytes.
    settings.local_top = 4;
    settings.para_top = 3;
    AsmText text(penv, settings);
    std::string body, printed;
    // A row with the bytes to expect from the assembler, which can differ from row.bytes where an
    // addend is masked out below.
    struct Used {
        const Row* row;
        std::string bytes;
    };
    std::vector<Used> used;
    for (const Row& row : kRows) {
        // Records the generator does not write, where the two routes differ: inc/dec mode 6
        // names a short-direct operand (the encoder reads code 30H as an address), and a
        // save mask of bit 7 alone or an empty restore mask (the encoder writes its bare push
        // or pop, the printer nothing).
        const std::string name = row.name;
        // The rows are picked by name, so renaming one of these three brings it back into the
        // comparison.
        if (name == "inc saddr abs" || name == "push 80H" || name == "pop none") continue;
        // The encoder gets the same word through the walk in encode_row(), so both sides decide on
        // the release rows with the same option.
        settings.code_option = row.option;
        const Encoded e = encode_row(row, 1);
        // Encoding has to come before printing: the encoder may rewrite the record, for instance
        // to mark a branch as long, and the printer must see the final form. The last rewrite
        // counts.
        cg::OpRec rec = e.env.rewrites.empty() ? row.rec : e.env.rewrites.back();
        const int field = label_field(rec);
        // The table uses label 1 throughout, but here the rows share one source, so each needs a
        // number of its own. Counting from 1 keeps 0 out of use.
        const std::uint32_t label = std::uint32_t(used.size() + 1);
        bool long_form = false;
        if (field) {
            std::uint32_t& f = field == 1 ? rec.op1 : rec.op3;
            // Bit 8000H of the label operand marks the long form. It is read from the rewritten
            // record and kept when the number is replaced, as the printer would otherwise lose the
            // form the encoder chose.
            long_form = f & 0x8000;
            f = (f & 0x8000) | label;
        }
        // Only the code buffer is emptied, so that it holds this record alone. The declaration
        // buffers must keep what earlier rows put there.
        text.buf[kBufCode].clear();
        text.put_op(rec);
        EXPECT_EQ(penv.internal, 0) << row.name;
        const std::string code = text.buf[kBufCode];
        // Rows that print nothing are entered too, with their name only, so the golden file lists
        // them as well.
        printed += "; " + std::string(row.name) + "\n" + code;
        // A record without bytes must print nothing, and it takes no segment and no label number.
        if (!*row.bytes) {
            EXPECT_EQ(code, "") << row.name;
            continue;
        }
        char seg[64];
        // The number is the index this row will get in the list below, since the row is appended
        // after this point; the final loop finds the section by it.
        std::snprintf(seg, sizeof seg, "S%03zu\tCSEG\n", used.size());
        body += seg + code;
        if (field && row.target >= 0) {
            const int size = int(e.bytes.size() + 1) / 3;
            if (long_form) {
                // In a segment of its own the label has no fixed distance from the branch, so the
                // text assembles only if the printer wrote the form that reaches any address.
                std::snprintf(seg, sizeof seg, "T%03zu\tCSEG\nL%04u:\n", used.size(), label);
            } else {
                // Fills the gap up to the target. For "bz 127" the code is 2 bytes and the target
                // 129, so 127 bytes are reserved and the label lands at 129.
                std::snprintf(seg, sizeof seg, "\tDS\t%d\nL%04u:\n", row.target - size, label);
            }
            body += seg;
        }
        // The assembler keeps a symbol's addend in the bytes, the encoder in the entry.
        std::string bytes = e.bytes;
        // Masks operand bytes where a symbol has an addend. "mov A,!sym+2" has its request at byte
        // 1, so five characters from index 3 are replaced and "8E XX XX" remains. Entries against
        // symbol 0 are not masked, because the text names the pseudo-register itself, nor are
        // branch entries, whose addend is the place of a label.
        for (const Req& q : e.relocs)
            if (q.d && q.c && q.c != kSxCode) {
                // These two types cover one byte, hence two characters; the others met here cover
                // two bytes, five characters with the space.
                const bool one = q.type == kRelSaddr || q.type == kRelByte;
                bytes.replace(std::size_t(q.address) * 3, one ? 2 : 5, one ? "XX" : "XX XX");
            }
        used.push_back({&row, bytes});
    }
    // Can be put together only after the loop, when the declaration buffers are complete. They go
    // before the code that uses the names.
    const std::string src = "$PROCESSOR(q3v0b48)\n\tNAME\tT\n"
                            "S_FF10\tEQU\t0FF10H\nS_FF1E\tEQU\t0FF1EH\n" +
                            text.buf[kBufExtrn] + text.buf[kBufExtbit] + body + "\tEND\n";
    formats::ObjectModule m;
    std::string log;
    ASSERT_TRUE(assemble(src, m, log)) << log << src;
    // Looked up by name, since the T segments of long branches lie between the S segments and
    // shift the positions.
    std::map<std::string, const formats::Section*> by_name;
    for (const formats::Section& s : m.sections)
        by_name[s.name] = &s;
    for (std::size_t i = 0; i < used.size(); ++i) {
        char name[24];
        std::snprintf(name, sizeof name, "S%03zu", i);
        ASSERT_TRUE(by_name.count(name)) << name;
        const auto& data = by_name[name]->data;
        // A section can be longer than the record because of the space reserved before a label, so
        // only its first n bytes are compared.
        const std::size_t n = (used[i].bytes.size() + 1) / 3;
        ASSERT_GE(data.size(), n) << used[i].row->name;
        std::string theirs = hex({data.data(), n});
        // Both strings have 3n - 1 characters, so they can be walked with one index. Copying the X
        // marks leaves the opcode and the unmasked operands to compare.
        for (std::size_t k = 0; k < theirs.size(); ++k)
            if (used[i].bytes[k] == 'X') theirs[k] = 'X';
        EXPECT_EQ(theirs, used[i].bytes) << used[i].row->name << ":\n" << src;
    }
    // The printed text itself, reviewed once: the mnemonics, operands and comments.
    expect_golden_file("printed_records.asm", printed);
}

// Each case pins the exact message as well as the failure, because the text tells which check
// refused the record: the opcode, the mode, the memory form or the byte register.
TEST(Encoder, BadSlotsOpcodesAndFormsRaiseInternalErrors) {
    struct Case {
        const char* name;
        cg::OpRec rec;
        const char* out;
    } cases[] = {
        {"cvtbw", {141}, "Unknown operation code 141.\n"},
        {"opcode 99", {99}, "Unknown operation code 99.\n"},
        {"xch mode 2 empty", {11, 2, 17, 5}, "illegal operation opc = 11 opt = 2\n"},
        {"add A,[DE]", {12, 8, 4}, "illegal operation opc = 12 opt = 8\n"},
        {"add store", {12, 9, 5}, "illegal operation opc = 12 opt = 9\n"},
        {"incw mode 4", {22, 4, 0}, "illegal operation opc = 22 opt = 4\n"},
        {"memory form 99", {10, 8, 99}, "gen2: internal table error 0\n"},
        {"mode past the table", {10, 47}, "illegal operation opc = 10 opt = 47\n"},
        {"mode 255", {1, 255}, "illegal operation opc = 1 opt = 255\n"},
        {"movw BC,!sym", {1, 11, 1, 5, 0}, "illegal operation opc = 1 opt = 11\n"},
        {"movw !sym,DE", {1, 12, 2, 5, 0}, "illegal operation opc = 1 opt = 12\n"},
        {"movw HL,!addr", {1, 34, 3, 0x1234}, "illegal operation opc = 1 opt = 34\n"},
        {"movw !addr,BC", {1, 35, 1, 0x1234}, "illegal operation opc = 1 opt = 35\n"},
        // A pair where a byte register belongs: no other instruction in its place.
        {"mov A,AX", {10, 0, 17, 0}, "illegal byte register 0 opc = 10\n"},
        {"mov HL,A", {10, 18, 3, 17}, "illegal byte register 3 opc = 10\n"},
        {"mov DE,#12H", {10, 2, 2, 0x12}, "illegal byte register 2 opc = 10\n"},
    };
    // A new environment per case keeps the messages apart. No symbols are declared, as these
    // records are refused for their form.
    for (const Case& c : cases) {
        FakeEnv env;
        WalkState walk;
        Encoder enc(env, walk);
        enc.gen_op(c.rec, 1);
        // A refused record must leave no bytes, not even an opcode already placed before the
        // operand was found wrong.
        EXPECT_EQ(enc.oplen(), 0) << c.name;
        EXPECT_EQ(env.out, c.out) << c.name;
        // Exactly one report per record, so that one refusal does not set off a second.
        EXPECT_EQ(env.internal.size(), 1u) << c.name;
    }
}

// These records are silent, unlike the unknown opcodes 99 and 141 above: they give no bytes and no
// report. Turning one of them into an error would break a program that contains it.
TEST(Encoder, NoBytesForDeletedCallModesAndPseudoOperations) {
    for (cg::OpRec r : {cg::OpRec{0}, cg::OpRec{50, 3}, cg::OpRec{201}, cg::OpRec{255}}) {
        FakeEnv env;
        WalkState walk;
        Encoder enc(env, walk);
        enc.gen_op(r, 1);
        EXPECT_EQ(enc.oplen(), 0) << int(r.op);
        EXPECT_TRUE(env.internal.empty()) << int(r.op);
    }
}

TEST(Encoder, CallsToAbsoluteAddressesAndFrameWordsRecordTheirFunction) {
    FakeEnv env;
    WalkState walk;
    Encoder enc(env, walk);
    // Both records go through the same encoder on purpose: the label-chain entries add up in the
    // environment, while bytes() keeps the last instruction alone. That is why the bytes checked
    // next are those of the second record, MOVW HL,#20H.
    enc.gen_op({50, 9, 0x1234, F}, 1);
    enc.gen_op({1, 39, 3, F, 0x20}, 1);
    EXPECT_EQ(hex(enc.bytes()), "16 20 00");
    ASSERT_EQ(env.new_labels.size(), 2u);
    // The call's address is a plain number, 1234H, so this entry is where its function F is noted:
    // kind 6 with the function's index.
    EXPECT_EQ(env.new_labels[0], std::make_pair(6, F));
}

} // namespace
} // namespace q3v::lo::test

namespace q3v::lo::test {
namespace {

// Every opcode in every mode, with operands of every size, in both walks: the encoder
// reports what it cannot encode and never writes past its instruction buffer.
TEST(Encoder, AnyRecordIsEncodedOrReported) {
    // Chosen to be valid in several roles: 1 is the placed label, 17 register A, 1E03H bit 3 of
    // the SFR byte 1EH and 8001H label 1 with the long mark. 0 and FFFFFFFFH are the ends of the
    // range.
    const std::uint32_t values[] = {0, 1, 17, 0x1E03, 0x8001, 0xFFFFFFFF};
    for (int op = 0; op < 256; ++op)
        for (int mode = 0; mode < 256; ++mode)
            for (std::uint32_t v : values) {
                FakeEnv env;
                declare(env);
                // At 300 the label is out of short reach, so branches to it take their long forms,
                // the longest output there is: "dbnz saddr long" has 8 bytes.
                env.labels[1] = {300, 0, 0};
                WalkState walk;
                Encoder enc(env, walk);
                // Sizing first, then emitting, with the same encoder and walk state, so the second
                // pass also starts from whatever the first one left.
                for (int emit = 0; emit < 2; ++emit) {
                    // The last operand is cut to 16 bits, so FFFFFFFFH reaches it as FFFFH.
                    enc.gen_op({std::uint8_t(op), std::uint8_t(mode), v, v, v & 0xFFFF}, emit);
                    // The bound lies well inside the 16-byte buffer, so a record that grows is
                    // noticed before it could run over the end. ASSERT stops at the first hit,
                    // which names the opcode and mode.
                    ASSERT_LE(enc.oplen(), 9) << op << "/" << mode;
                    ASSERT_GE(enc.oplen(), 0) << op << "/" << mode;
                }
            }
}

} // namespace
} // namespace q3v::lo::test
