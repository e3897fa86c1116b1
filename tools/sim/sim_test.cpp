// Every form of the instruction-set table, executed once from a known state: the rows
// below name the form, the field value and appended bytes to encode it with, the state
// before and the changes expected. The whole memory (registers, PSW and SP included) and
// PC must equal the state before with exactly those changes.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <set>
#include <sstream>

#include "tools/sim/decoder.h"
#include "tools/sim/machine.h"

namespace q3v::sim {
namespace {

// One expected execution of one form. The test looks a row up by its form text, encodes field and
// bytes into an instruction, applies before to a fresh machine and after to a copy of it, then
// compares the two. In {"MOV r,#byte", 4, "9C", "", "E=9C"} the field 4 selects E, 9C is the
// immediate, and nothing but E and the advanced PC may change.
struct Row {
    const char* form;   // as SimForm::text
    uint8_t field;      // value ORed into the template
    const char* bytes;  // appended bytes in instruction order, hex
    const char* before; // state changes from the reset state
    const char* after;  // changes the instruction must make
};

// Register names address bank 0; flags are PSW bits; [ADDR]=HEX.. sets bytes from ADDR.
// STOP=halt|stop expects the run to stop.
const Row kRows[] = {
    // 8-bit transfer
    {"MOV A,rx", 2, "", "C=5A", "A=5A"},
    {"MOV rx,A", 3, "", "A=77", "B=77"},
    {"MOV r,#byte", 4, "9C", "", "E=9C"},
    {"MOV saddr,#byte", 0, "20AB", "", "[FE20]=AB"},
    {"MOV sfr,#byte", 0, "10CD", "", "[FF10]=CD"},
    {"MOV A,saddr", 0, "20", "[FE20]=11", "A=11"},
    {"MOV A,sfr", 0, "10", "[FF10]=22", "A=22"},
    {"MOV saddr,A", 0, "20", "A=33", "[FE20]=33"},
    {"MOV sfr,A", 0, "10", "A=44", "[FF10]=44"},
    {"MOV A,!addr16", 0, "00FD", "[FD00]=55", "A=55"},
    {"MOV !addr16,A", 0, "00FD", "A=66", "[FD00]=66"},
    {"MOV PSW,#byte", 0, "41", "", "PSW=41"},
    {"MOV A,PSW", 0, "", "PSW=43", "A=43"},
    {"MOV PSW,A", 0, "", "A=40", "PSW=40"},
    {"MOV A,[DE/HL]", 5, "", "DE=FE90 [FE90]=99", "A=99"},
    {"MOV A,[HL+n]", 0x0E, "05", "HL=FE80 [FE85]=12", "A=12"},
    {"MOV A,[HL+B/C]", 0x0B, "", "HL=FE80 B=03 [FE83]=34", "A=34"},
    {"MOV [DE/HL],A", 7, "", "HL=FE80 A=56", "[FE80]=56"},
    {"MOV [HL+n],A", 0x0E, "10", "HL=FE80 A=78", "[FE90]=78"},
    {"MOV [HL+B/C],A", 0x0A, "", "HL=FE80 C=02 A=9A", "[FE82]=9A"},
    {"XCH A,rx", 0, "", "A=12 X=34", "A=34 X=12"},
    {"XCH A,saddr", 0, "20", "A=12 [FE20]=34", "A=34 [FE20]=12"},
    {"XCH A,sfr", 0, "10", "A=12 [FF10]=34", "A=34 [FF10]=12"},
    {"XCH A,!addr16", 0, "00FD", "A=12 [FD00]=34", "A=34 [FD00]=12"},
    {"XCH A,[DE/HL]", 7, "", "HL=FE80 A=12 [FE80]=34", "A=34 [FE80]=12"},
    {"XCH A,[HL+n]", 0x0E, "01", "HL=FE80 A=12 [FE81]=34", "A=34 [FE81]=12"},
    {"XCH A,[HL+B/C]", 0x0A, "", "HL=FE80 C=04 A=12 [FE84]=34", "A=34 [FE84]=12"},
    // 8-bit operations
    {"ADD A,#byte", 0, "0F", "A=F1", "A=00 Z=1 AC=1 CY=1"},
    {"ADD saddr,#byte", 0, "2001", "[FE20]=7F", "[FE20]=80 AC=1"},
    {"ADD A,rx", 2, "", "A=10 C=20 Z=1 CY=1", "A=30 Z=0 CY=0"},
    {"ADD r,A", 3, "", "B=FF A=02", "B=01 CY=1 AC=1"},
    {"ADD A,saddr", 0, "20", "A=08 [FE20]=08", "A=10 AC=1"},
    {"ADD A,!addr16", 0, "00FD", "A=80 [FD00]=80", "A=00 Z=1 CY=1"},
    {"ADD A,[HL]'", 0x0F, "", "HL=FE80 A=01 [FE80]=02", "A=03"},
    {"ADD A,[HL+n]'", 0x09, "02", "HL=FE80 A=05 [FE82]=05", "A=0A"},
    {"ADD A,[HL+B/C]'", 0x0B, "", "HL=FE80 B=01 A=01 [FE81]=FF", "A=00 Z=1 AC=1 CY=1"},
    {"ADDC A,#byte", 0, "01", "A=FE CY=1", "A=00 Z=1 AC=1"},
    {"ADDC saddr,#byte", 0, "2010", "[FE20]=05 CY=1", "[FE20]=16 CY=0"},
    {"ADDC A,rx", 4, "", "A=09 E=06 CY=1", "A=10 AC=1 CY=0"},
    {"ADDC r,A", 5, "", "D=01 A=01", "D=02"},
    {"ADDC A,saddr", 0, "20", "A=7F CY=1", "A=80 AC=1 CY=0"},
    {"ADDC A,!addr16", 0, "00FD", "CY=1", "A=01 CY=0"},
    {"ADDC A,[HL]'", 0x0F, "", "HL=FE80 A=FF CY=1", "A=00 Z=1 AC=1"},
    {"ADDC A,[HL+n]'", 0x09, "03", "HL=FE80 A=20 [FE83]=20", "A=40"},
    {"ADDC A,[HL+B/C]'", 0x0A, "", "HL=FE80 C=05 A=01 [FE85]=01 CY=1", "A=03 CY=0"},
    {"SUB A,#byte", 0, "01", "A=00", "A=FF CY=1 AC=1"},
    {"SUB saddr,#byte", 0, "2005", "[FE20]=05", "[FE20]=00 Z=1"},
    {"SUB A,rx", 6, "", "A=20 L=01", "A=1F AC=1"},
    {"SUB r,A", 7, "", "H=10 A=20", "H=F0 CY=1"},
    {"SUB A,saddr", 0, "20", "A=50 [FE20]=50", "A=00 Z=1"},
    {"SUB A,!addr16", 0, "00FD", "A=03 [FD00]=04", "A=FF CY=1 AC=1"},
    {"SUB A,[HL]'", 0x0F, "", "HL=FE80 A=80 [FE80]=01", "A=7F AC=1"},
    {"SUB A,[HL+n]'", 0x09, "04", "HL=FE80 A=18 [FE84]=10", "A=08"},
    {"SUB A,[HL+B/C]'", 0x0B, "", "HL=FE80 B=02 A=01 [FE82]=01", "A=00 Z=1"},
    {"SUBC A,#byte", 0, "00", "A=00 CY=1", "A=FF AC=1"},
    {"SUBC saddr,#byte", 0, "2001", "[FE20]=03 CY=1", "[FE20]=01 CY=0"},
    {"SUBC A,rx", 0, "", "A=10 X=0F CY=1", "A=00 Z=1 AC=1 CY=0"},
    {"SUBC r,A", 2, "", "C=05 A=05", "C=00 Z=1"},
    {"SUBC A,saddr", 0, "20", "A=05 [FE20]=05 CY=1", "A=FF AC=1"},
    {"SUBC A,!addr16", 0, "00FD", "A=20 [FD00]=10", "A=10"},
    {"SUBC A,[HL]'", 0x0F, "", "HL=FE80 A=01 CY=1", "A=00 Z=1 CY=0"},
    {"SUBC A,[HL+n]'", 0x09, "01", "HL=FE80 A=10 [FE81]=01 CY=1", "A=0E AC=1 CY=0"},
    {"SUBC A,[HL+B/C]'", 0x0A, "", "HL=FE80 C=01 A=03 [FE81]=01 CY=1", "A=01 CY=0"},
    {"AND A,#byte", 0, "0F", "A=3C CY=1 Z=1", "A=0C Z=0"},
    {"AND saddr,#byte", 0, "20F0", "[FE20]=0F", "[FE20]=00 Z=1"},
    {"AND A,rx", 3, "", "A=FF B=81", "A=81"},
    {"AND r,A", 4, "", "E=F0 A=3C", "E=30"},
    {"AND A,saddr", 0, "20", "A=AA [FE20]=55", "A=00 Z=1"},
    {"AND A,!addr16", 0, "00FD", "A=0F [FD00]=03", "A=03"},
    {"AND A,[HL]'", 0x0F, "", "HL=FE80 A=F0 [FE80]=30", "A=30"},
    {"AND A,[HL+n]'", 0x09, "02", "HL=FE80 A=03 [FE82]=01", "A=01"},
    {"AND A,[HL+B/C]'", 0x0B, "", "HL=FE80 B=01 A=FF", "A=00 Z=1"},
    {"OR A,#byte", 0, "F0", "A=0F", "A=FF"},
    {"OR saddr,#byte", 0, "2000", "", "Z=1"},
    {"OR A,rx", 5, "", "A=01 D=02", "A=03"},
    {"OR r,A", 6, "", "L=10 A=01", "L=11"},
    {"OR A,saddr", 0, "20", "[FE20]=80", "A=80"},
    {"OR A,!addr16", 0, "00FD", "A=01 [FD00]=01 Z=1", "Z=0"},
    {"OR A,[HL]'", 0x0F, "", "HL=FE80", "Z=1"},
    {"OR A,[HL+n]'", 0x09, "01", "HL=FE80 A=03 [FE81]=0C", "A=0F"},
    {"OR A,[HL+B/C]'", 0x0A, "", "HL=FE80 C=03 A=04 [FE83]=40", "A=44"},
    {"XOR A,#byte", 0, "FF", "A=0F", "A=F0"},
    {"XOR saddr,#byte", 0, "20AA", "[FE20]=AA", "[FE20]=00 Z=1"},
    {"XOR A,rx", 7, "", "A=FF H=0F", "A=F0"},
    {"XOR r,A", 0, "", "X=01 A=03", "X=02"},
    {"XOR A,saddr", 0, "20", "A=12 [FE20]=12", "A=00 Z=1"},
    {"XOR A,!addr16", 0, "00FD", "A=01 [FD00]=02", "A=03"},
    {"XOR A,[HL]'", 0x0F, "", "HL=FE80 A=55 [FE80]=AA", "A=FF"},
    {"XOR A,[HL+n]'", 0x09, "01", "HL=FE80 A=01 [FE81]=01", "A=00 Z=1"},
    {"XOR A,[HL+B/C]'", 0x0B, "", "HL=FE80 B=02 A=0F [FE82]=F0", "A=FF"},
    {"CMP A,#byte", 0, "10", "A=10", "Z=1"},
    {"CMP saddr,#byte", 0, "2001", "", "CY=1 AC=1"},
    {"CMP A,rx", 2, "", "A=05 C=03 Z=1 CY=1", "Z=0 CY=0"},
    {"CMP r,A", 3, "", "B=01 A=02", "CY=1 AC=1"},
    {"CMP A,saddr", 0, "20", "A=20 [FE20]=21", "CY=1 AC=1"},
    {"CMP A,!addr16", 0, "00FD", "A=FF [FD00]=FF", "Z=1"},
    {"CMP A,[HL]'", 0x0F, "", "HL=FE80 A=10 [FE80]=01", "AC=1"},
    {"CMP A,[HL+n]'", 0x09, "01", "HL=FE80", "Z=1"},
    {"CMP A,[HL+B/C]'", 0x0A, "", "HL=FE80 C=01 A=7F [FE81]=80", "CY=1"},
    // 16-bit transfer and operations
    {"MOVW rp,#word", 4, "3412", "", "DE=1234"},
    {"MOVW saddrp,#word", 0, "203412", "", "[FE20]=3412"},
    {"MOVW sfrp,#word", 0, "10CDAB", "", "[FF10]=CDAB"},
    {"MOVW AX,saddrp", 0, "20", "[FE20]=3412", "AX=1234"},
    {"MOVW AX,sfrp", 0, "12", "[FF12]=7856", "AX=5678"},
    {"MOVW saddrp,AX", 0, "20", "AX=BEEF", "[FE20]=EFBE"},
    {"MOVW sfrp,AX", 0, "14", "AX=0102", "[FF14]=0201"},
    {"MOVW AX,rpx", 6, "", "HL=CAFE", "AX=CAFE"},
    {"MOVW rpx,AX", 2, "", "AX=1357", "BC=1357"},
    {"MOVW AX,!addr16e", 0, "00FD", "[FD00]=2211", "AX=1122"},
    {"MOVW !addr16e,AX", 0, "02FD", "AX=3344", "[FD02]=4433"},
    {"MOVW SP,#word", 0, "00FC", "", "SP=FC00"},
    {"MOVW SP,AX", 0, "", "AX=FD00", "SP=FD00"},
    {"MOVW AX,SP", 0, "", "", "AX=FE00"},
    {"XCHW AX,rpx", 4, "", "AX=1111 DE=2222", "AX=2222 DE=1111"},
    {"ADDW AX,#word", 0, "0001", "AX=FF00", "AX=0000 Z=1 CY=1"},
    {"SUBW AX,#word", 0, "0001", "", "AX=FF00 CY=1"},
    {"CMPW AX,#word", 0, "3412", "AX=1234 CY=1", "Z=1 CY=0"},
    // multiply and divide
    {"MULU X", 0, "", "A=12 X=34", "AX=03A8"},
    {"DIVUW C", 0, "", "AX=1234 C=10", "AX=0123 C=04"},
    // increment and decrement
    {"INC r", 2, "", "C=0F CY=1", "C=10 AC=1"},
    {"INC saddr", 0, "20", "[FE20]=FF", "[FE20]=00 Z=1 AC=1"},
    {"DEC r", 3, "", "B=01", "B=00 Z=1"},
    {"DEC saddr", 0, "20", "[FE20]=10", "[FE20]=0F AC=1"},
    {"INCW rp", 6, "", "HL=00FF", "HL=0100"},
    {"DECW rp", 0, "", "", "AX=FFFF"},
    // rotation
    {"ROR A,1", 0, "", "A=01", "A=80 CY=1"},
    {"ROL A,1", 0, "", "A=80", "A=01 CY=1"},
    {"RORC A,1", 0, "", "A=02 CY=1", "A=81 CY=0"},
    {"ROLC A,1", 0, "", "A=80", "A=00 CY=1"},
    {"ROR4 [HL]", 0, "", "A=12 HL=FE80 [FE80]=34", "A=14 [FE80]=23"},
    {"ROL4 [HL]", 0, "", "A=12 HL=FE80 [FE80]=34", "A=13 [FE80]=42"},
    // BCD adjustment: 19 + 28 = 41 with AC, 41 - 19 = 28 with AC
    {"ADJBA", 0, "", "A=41 AC=1", "A=47 AC=0"},
    {"ADJBS", 0, "", "A=28 AC=1", "A=22 AC=0"},
    // bit manipulation
    {"MOV1 CY,saddr.bit", 0x30, "20", "[FE20]=08", "CY=1"},
    {"MOV1 CY,sfr.bit", 0x70, "10", "CY=1", "CY=0"},
    {"MOV1 CY,sfrbit", 0x00, "00", "[FF00]=01", "CY=1"},
    {"MOV1 CY,A.bit", 0x10, "", "A=02", "CY=1"},
    {"MOV1 CY,PSW.bit", 0x60, "", "Z=1", "CY=1"},
    {"MOV1 CY,[HL].bit", 0x20, "", "HL=FE80 [FE80]=04", "CY=1"},
    {"MOV1 saddr.bit,CY", 0x70, "20", "CY=1", "[FE20]=80"},
    {"MOV1 sfr.bit,CY", 0x00, "10", "[FF10]=FF", "[FF10]=FE"},
    {"MOV1 sfrbit,CY", 0x10, "01", "CY=1", "[FF01]=02"},
    {"MOV1 A.bit,CY", 0x70, "", "CY=1", "A=80"},
    {"MOV1 PSW.bit,CY", 0x40, "", "CY=1", "AC=1"},
    {"MOV1 [HL].bit,CY", 0x00, "", "HL=FE80 CY=1", "[FE80]=01"},
    {"AND1 CY,saddr.bit", 0x00, "20", "CY=1", "CY=0"},
    {"AND1 CY,sfr.bit", 0x10, "10", "CY=1 [FF10]=02", ""},
    {"AND1 CY,sfrbit", 0x20, "00", "CY=1 [FF00]=FB", "CY=0"},
    {"AND1 CY,A.bit", 0x30, "", "CY=1 A=F7", "CY=0"},
    {"AND1 CY,PSW.bit", 0x60, "", "CY=1", "CY=0"},
    {"AND1 CY,[HL].bit", 0x70, "", "HL=FE80 [FE80]=7F CY=1", "CY=0"},
    {"OR1 CY,saddr.bit", 0x10, "20", "[FE20]=02", "CY=1"},
    {"OR1 CY,sfr.bit", 0x20, "10", "[FF10]=04", "CY=1"},
    {"OR1 CY,sfrbit", 0x00, "00", "[FF00]=FE", ""},
    {"OR1 CY,A.bit", 0x70, "", "A=80", "CY=1"},
    {"OR1 CY,PSW.bit", 0x60, "", "Z=1", "CY=1"},
    {"OR1 CY,[HL].bit", 0x30, "", "HL=FE80 [FE80]=08", "CY=1"},
    {"XOR1 CY,saddr.bit", 0x00, "20", "CY=1 [FE20]=01", "CY=0"},
    {"XOR1 CY,sfr.bit", 0x10, "10", "[FF10]=02", "CY=1"},
    {"XOR1 CY,sfrbit", 0x70, "00", "CY=1", ""},
    {"XOR1 CY,A.bit", 0x00, "", "CY=1 A=01", "CY=0"},
    {"XOR1 CY,PSW.bit", 0x40, "", "AC=1", "CY=1"},
    {"XOR1 CY,[HL].bit", 0x70, "", "HL=FE80 [FE80]=80", "CY=1"},
    {"SET1 saddr.bit", 0x20, "20", "", "[FE20]=04"},
    {"SET1 sfr.bit", 0x70, "10", "", "[FF10]=80"},
    {"SET1 sfrbit", 0x00, "01", "", "[FF01]=01"},
    {"SET1 A.bit", 0x30, "", "", "A=08"},
    {"SET1 PSW.bit", 0x60, "", "", "Z=1"},
    {"SET1 [HL].bit", 0x10, "", "HL=FE80", "[FE80]=02"},
    {"SET1 CY", 0, "", "", "CY=1"},
    {"CLR1 saddr.bit", 0x20, "20", "[FE20]=FF", "[FE20]=FB"},
    {"CLR1 sfr.bit", 0x00, "10", "[FF10]=FF", "[FF10]=FE"},
    {"CLR1 sfrbit", 0x70, "01", "[FF01]=FF", "[FF01]=7F"},
    {"CLR1 A.bit", 0x00, "", "A=FF", "A=FE"},
    {"CLR1 PSW.bit", 0x40, "", "AC=1", "AC=0"},
    {"CLR1 [HL].bit", 0x70, "", "HL=FE80 [FE80]=FF", "[FE80]=7F"},
    {"CLR1 CY", 0, "", "CY=1", "CY=0"},
    {"NOT1 CY", 0, "", "", "CY=1"},
    // call and return (code at 0100H, SP at FE00H)
    {"CALL !code16", 0, "0020", "", "PC=2000 SP=FDFE [FDFE]=0301"},
    {"CALLF !addr11", 0x10, "34", "", "PC=0934 SP=FDFE [FDFE]=0201"},
    {"CALLT [addr5]", 0x04, "", "[0044]=0030", "PC=3000 SP=FDFE [FDFE]=0101"},
    {"BRK", 0, "", "IE=1 [003E]=0040", "PC=4000 SP=FDFD [FDFD]=010182 IE=0"},
    {"RET", 0, "", "SP=FDFE [FDFE]=3412", "PC=1234 SP=FE00"},
    {"RETI", 0, "", "SP=FDFD [FDFD]=3412C3", "PC=1234 SP=FE00 PSW=C3"},
    {"RETB", 0, "", "SP=FDFD [FDFD]=3412C3", "PC=1234 SP=FE00 PSW=C3"},
    // stack
    {"PUSH rp", 2, "", "BC=1234", "SP=FDFE [FDFE]=3412"},
    {"PUSH PSW", 0, "", "PSW=43", "SP=FDFF [FDFF]=43"},
    {"POP rp", 6, "", "SP=FDFE [FDFE]=CDAB", "HL=ABCD SP=FE00"},
    {"POP PSW", 0, "", "SP=FDFF [FDFF]=41", "PSW=41 SP=FE00"},
    // branches (displacements from the next instruction)
    {"BR !code16", 0, "0050", "", "PC=5000"},
    {"BR $addr16", 0, "FE", "", "PC=0100"},
    {"BR AX", 0, "", "AX=0777", "PC=0777"},
    {"BC $addr16", 0, "10", "CY=1", "PC=0112"},
    {"BNC $addr16", 0, "10", "CY=1", ""},
    {"BZ $addr16", 0, "80", "Z=1", "PC=0082"},
    {"BNZ $addr16", 0, "05", "", "PC=0107"},
    {"BT saddr.bit,$addr16", 0x10, "2004", "[FE20]=02", "PC=0107"},
    {"BT sfr.bit,$addr16", 0x20, "1004", "[FF10]=FB", ""},
    {"BT sfrbit,$addr16", 0x00, "0004", "[FF00]=01", "PC=0108"},
    {"BT A.bit,$addr16", 0x70, "04", "A=80", "PC=0107"},
    {"BT PSW.bit,$addr16", 0x00, "04", "CY=1", "PC=0107"},
    {"BT [HL].bit,$addr16", 0x30, "04", "HL=FE80 [FE80]=08", "PC=0107"},
    {"BF saddr.bit,$addr16", 0x10, "2004", "", "PC=0108"},
    {"BF sfr.bit,$addr16", 0x20, "1004", "[FF10]=04", ""},
    {"BF sfrbit,$addr16", 0x00, "0004", "[FF00]=FE", "PC=0108"},
    {"BF A.bit,$addr16", 0x70, "04", "A=7F", "PC=0107"},
    {"BF PSW.bit,$addr16", 0x60, "04", "", "PC=0108"},
    {"BF [HL].bit,$addr16", 0x30, "04", "HL=FE80", "PC=0107"},
    {"DBNZ rBC,$addr16", 3, "FE", "B=02", "B=01 PC=0100"},
    {"DBNZ saddr,$addr16", 0, "20FD", "[FE20]=01", "[FE20]=00"},
    // CPU control
    {"SEL RBn", 0x28, "", "", "RBS1=1 RBS0=1"},
    {"NOP", 0, "", "", ""},
    {"EI", 0, "", "", "IE=1"},
    {"DI", 0, "", "IE=1", "IE=0"},
    {"HALT", 0, "", "", "STOP=halt"},
    {"STOP", 0, "", "", "STOP=stop"},
};

// The rows depend on this address. CALL, three bytes long, expects the return address 0103H on the
// stack, and BZ with displacement 80H expects 0102H - 80H = 0082H. Moving the code means
// recomputing each such PC and stack value.
constexpr uint16_t kCode = 0x0100;

// Loaded on the first call and kept for the whole run. The test later finds a form by comparing
// its address with the pointers held in the decoders, so all users have to share this one object;
// a second copy of the table would match nothing.
const formats::InstructionTable& table() {
    static formats::InstructionTable t = [] {
        formats::InstructionTable out;
        std::string err;
        // ADD_FAILURE records the error and goes on, which is what allows it in a lambda that
        // returns a value. The table is then returned as the loader left it, and rows whose forms
        // are absent are reported at the end of the test.
        if (!load_instruction_table(Q3V_ISA_TABLE, out, err)) ADD_FAILURE() << err;
        return out;
    }();
    return t;
}

// Decoders of the selectors the table's forms use.
const Decoder& decoder(uint8_t selector) {
    static std::map<uint8_t, Decoder> decoders;
    auto it = decoders.find(selector);
    if (it == decoders.end()) {
        Decoder d;
        std::string err;
        // A failed build is reported once; the decoder is stored all the same, so later requests
        // for that selector do not try again.
        EXPECT_TRUE(Decoder::build(table(), selector, d, err)) << err;
        it = decoders.emplace(selector, std::move(d)).first;
    }
    return it->second;
}

// The rows keep their data, stack and special registers at FB00H and above, in the two areas
// marked true; the code, the CALLT entry at 0044H and the BRK vector at 003EH lie in the first
// one. The other members keep their defaults, and the rows rely on those: CALLF to 0934H needs
// callf_low = 0800H, and CALLT with field 4 needs callt_low = 0040H.
MemoryMap test_map() {
    MemoryMap m;
    m.areas = {{0x0000, 0x7FFF, false}, {0xFB00, 0xFEFF, true}, {0xFF00, 0xFFFF, true}};
    return m;
}

// Takes two digits per byte in text order, so "3412" gives 34H, 12H. Empty text gives no bytes,
// and an odd last digit is dropped without notice. Text that is not hex makes std::stoul throw.
std::vector<uint8_t> hex(std::string_view s) {
    std::vector<uint8_t> out;
    // The sum i + 1 is compared instead of size() - 1, which would wrap to a huge value for empty
    // text.
    for (size_t i = 0; i + 1 < s.size(); i += 2)
        out.push_back(uint8_t(std::stoul(std::string(s.substr(i, 2)), nullptr, 16)));
    return out;
}

// What a state text asks for beyond the changes made to the machine itself. Memory, registers and
// pc are written straight into the machine, but a stop reason has no place there and is handed
// back to the caller.
struct Expectation {
    // None is the normal case: the instruction has to finish without stopping the machine.
    StopReason stop = StopReason::None;
    bool has_pc = false;
};

// Applies "NAME=HEX ..." to the machine's memory directly (ROM included).
Expectation apply(Machine& m, std::string_view spec) {
    // Offsets from kBank0Base, with the low half of each pair first: X at 0 and A at 1 make up AX.
    // Registers are written by address, so they land in bank 0 whatever the RBS bits say.
    static const std::map<std::string, int> regs = {{"X", 0}, {"A", 1}, {"C", 2}, {"B", 3},
                                                    {"E", 4}, {"D", 5}, {"L", 6}, {"H", 7}};
    static const std::map<std::string, int> pairs = {{"AX", 0}, {"BC", 2}, {"DE", 4}, {"HL", 6}};
    static const std::map<std::string, uint8_t> flags = {
        {"CY", psw::CY},     {"ISP", psw::ISP}, {"RBS0", psw::RBS0}, {"AC", psw::AC},
        {"RBS1", psw::RBS1}, {"Z", psw::Z},     {"IE", psw::IE}};
    Expectation e;
    auto& mem = m.physical();
    std::istringstream in{std::string(spec)};
    std::string tok;
    // Splits at white space, so an item may not contain blanks, and an empty text changes nothing.
    while (in >> tok) {
        size_t eq = tok.find('=');
        std::string name = tok.substr(0, eq), val = tok.substr(eq + 1);
        if (name.size() > 2 && name[0] == '[') {
            // Removes the brackets: "[FE20]" has six characters, and the four from index 1 are the
            // address.
            unsigned addr = unsigned(std::stoul(name.substr(1, name.size() - 2), nullptr, 16));
            // Bytes go to rising addresses in the order written, so [FE20]=3412 is the word 1234H.
            // Pairs, SP and PC are written as numbers instead: the same word in a register is
            // AX=1234.
            for (uint8_t b : hex(val))
                mem[addr++] = b;
        } else if (auto r = regs.find(name); r != regs.end()) {
            mem[kBank0Base + unsigned(r->second)] = hex(val)[0];
        } else if (auto p = pairs.find(name); p != pairs.end()) {
            unsigned v = unsigned(std::stoul(val, nullptr, 16));
            // The number is split low byte first: AX=1234 stores 34H in X and 12H in A.
            mem[kBank0Base + unsigned(p->second)] = uint8_t(v);
            mem[kBank0Base + unsigned(p->second) + 1] = uint8_t(v >> 8);
        } else if (auto f = flags.find(name); f != flags.end()) {
            // Only the exact text 1 sets the flag; any other value clears it.
            m.set_flag(f->second, val == "1");
        } else if (name == "PSW") {
            m.set_psw(hex(val)[0]);
        } else if (name == "SP") {
            m.set_sp(uint16_t(std::stoul(val, nullptr, 16)));
        } else if (name == "PC") {
            // In the after column this replaces the default that the test has put there, the
            // address behind the instruction.
            m.pc = uint16_t(std::stoul(val, nullptr, 16));
            e.has_pc = true;
        } else if (name == "STOP") {
            // The text halt selects Halt; any other value counts as Stop.
            e.stop = val == "halt" ? StopReason::Halt : StopReason::Stop;
        } else {
            // A misspelt name fails the test but does not end the loop, so the remaining items are
            // still applied.
            ADD_FAILURE() << "bad state item " << tok;
        }
    }
    return e;
}

// Returns an empty text when both machines agree, so the caller can compare with "" and have the
// differences printed as the failure message.
std::string differences(const Machine& want, const Machine& got) {
    std::ostringstream out;
    int shown = 0;
    if (want.pc != got.pc) out << " PC " << std::hex << want.pc << " != " << got.pc;
    const auto &a = want.physical(), &b = got.physical();
    // At most eight differing bytes are listed, which keeps the message readable when an
    // instruction has gone badly wrong; PC is reported apart from that limit. Indexing b by the
    // size of a relies on both machines having the same memory size, which holds because one
    // starts as a copy of the other.
    for (size_t i = 0; i < a.size() && shown < 8; ++i)
        if (a[i] != b[i]) {
            char buf[64];
            std::snprintf(buf, sizeof buf, " [%04zX] want %02X got %02X", i, a[i], b[i]);
            out << buf;
            ++shown;
        }
    return out.str();
}

// Checks coverage in both directions: each form in the table needs a row, and each row needs a
// form. A form added to the table therefore fails here until a row describes it, and a row with a
// mistyped form text fails at the end.
TEST(SimForms, EveryFormOfTheTableExecutesAsItsRowSays) {
    std::map<std::string, const Row*> rows;
    // The second member of the emplace result is false when the text is already present; the first
    // row then stays in use and the duplicate is reported.
    for (const auto& r : kRows)
        EXPECT_TRUE(rows.emplace(r.form, &r).second) << "two rows for " << r.form;
    std::set<std::string> seen;
    for (const auto& entry : table().entries) {
        for (const auto& f : entry.forms) {
            // A form can be used only under selectors that both its entry and the form itself
            // allow.
            uint16_t sel = entry.selectors & f.selectors;
            uint8_t selector = 0;
            // Picks the lowest common selector: with bits 2 and 3 set, the loop stops at 2. With
            // no bit set below 10 it ends at 10, which the assertion turns into a failure before a
            // decoder is requested.
            while (selector < 10 && !(sel & (1u << selector)))
                ++selector;
            ASSERT_LT(selector, 10);
            const Decoder& dec = decoder(selector);
            const SimForm* sf = nullptr;
            for (const auto& s : dec.forms())
                if (s.form == &f) sf = &s;
            ASSERT_NE(sf, nullptr);
            // Adds the form's text to each failure reported in the rest of this pass, which would
            // otherwise show only the shared source line.
            SCOPED_TRACE(sf->text);
            seen.insert(sf->text);
            auto it = rows.find(sf->text);
            if (it == rows.end()) {
                ADD_FAILURE() << "no row for form " << sf->text << " (line " << f.line << ")";
                // Goes on to the next form, so one run lists all the forms without a row.
                continue;
            }
            const Row& row = *it->second;
            std::vector<uint8_t> code = Decoder::encode(*sf, row.field, hex(row.bytes));

            // A new machine for each form, so nothing left by one instruction can reach the next.
            Machine m(dec, test_map());
            // Set ahead of the row's own state so that a row can override it: RET starts from
            // SP=FDFEH and ends at this value.
            m.set_sp(0xFE00);
            apply(m, row.before);
            // Written after the before column, so no state item can overwrite the instruction, and
            // through physical() because the code lies in an area marked false.
            for (size_t i = 0; i < code.size(); ++i)
                m.physical()[kCode + i] = code[i];
            m.pc = kCode;
            // The copy is taken once state, code and pc are complete. Taken earlier, it would lack
            // the code bytes and they would show up as differences.
            Machine want = m;
            // The default outcome is to go on with the next instruction. A branch that is not
            // taken, such as BNC with CY=1, can thus leave its after column empty.
            want.pc = uint16_t(kCode + code.size());
            Expectation e = apply(want, row.after);

            Decoded d;
            // Decoding is checked on its own before the step, so a wrong decode shows up as such
            // and not merely as a wrong result. It is an ASSERT because the next lines use d.form,
            // which needs a successful decode.
            ASSERT_TRUE(m.decode_at(kCode, d));
            // Compares the mnemonic and the length, not the form itself; whether the right
            // operands were used is left to the comparison of the states.
            EXPECT_EQ(d.form->mnemonic, sf->mnemonic);
            EXPECT_EQ(d.size, code.size());
            m.step();
            if (e.stop != StopReason::None) {
                EXPECT_EQ(m.last().reason, e.stop);
            } else {
                // An operand class that resolve does not know stops the machine with Undefined, so
                // it fails here and the message names the class.
                EXPECT_EQ(m.last().reason, StopReason::None) << m.last().message;
            }
            // Applies to stopping instructions too: HALT and STOP have to leave pc behind
            // themselves and the memory unchanged.
            EXPECT_EQ(differences(want, m), "");
        }
    }
    // The reverse check: a row whose text matched no form was never run, and without this loop it
    // would go unnoticed.
    for (const auto& r : kRows)
        EXPECT_TRUE(seen.count(r.form)) << "row for a form the table does not have: " << r.form;
}

} // namespace
} // namespace q3v::sim
