// Instruction encoding through the whole assembler: a statement is assembled with a sample
// device of the staged tree and the object module's bytes and relocation entries compared.
#include "asm/assembler/encoder.h"

#include "asm/assembler/assembler.h"
#include "asm/assembler/keywords.h"
#include "asm/assembler/run_test_support.h"
#include "formats/object_module.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace q3v::asm_ {
namespace {

namespace fs = std::filesystem;
namespace fm = q3v::formats;

using test::AsmResult;

// Each check writes a small source file, runs the whole assembler on it and reads back both the
// printed text and the object module. Every assemble() call uses the same two file names in dir_,
// so a result has to be taken from the returned AsmResult and not from the files.
class AsmRun : public test::AssemblerRun {
  protected:
    AsmRun() : AssemblerRun("asm5enc") {}

    // Assembles `body` (after a $PROCESSOR line for `chip`) with extra options.
    AsmResult assemble(const std::string& body, std::vector<std::string> options = {},
                       const std::string& chip = "q3v0a12") {
        const std::string src = dir_ + "/t.asm", rel = dir_ + "/t.rel";
        {
            // The stream lives in its own block so that it is closed, and the text written out,
            // before the assembler opens the file. Binary mode keeps the line ends exactly as
            // given on every platform.
            std::ofstream f(src, std::ios::binary);
            f << "$PROCESSOR(" << chip << ")\n" << body << "\n\tEND\n";
        }
        // -j keeps the object module of a run with errors.
        std::vector<std::string> args{"raq3v0", src, "-o" + rel, "-np", "-j"};
        // Extra options follow the fixed ones, so a test can add -self or -ng but the object
        // module is still asked for.
        args.insert(args.end(), options.begin(), options.end());
        return run_assembler(std::move(args), rel);
    }

    // One statement at 0100H of an absolute code segment: its bytes as hex text.
    std::string bytes_of(const std::string& stmt, std::string* out = nullptr,
                         const std::string& prelude = "", std::vector<std::string> options = {},
                         const std::string& chip = "q3v0a12") {
        // The prelude stands before ORG, so its symbols are defined before the statement and its
        // own code stays out of the section at 100H. Relative branches in the expected bytes
        // therefore count from 100H plus the size of the instruction.
        AsmResult r = assemble(prelude + "\tORG\t100H\n\t" + stmt, std::move(options), chip);
        if (out) *out = r.out;
        // A run without an object module gives a text that can't equal an expected byte string, so
        // the comparison fails and shows the assembler's messages.
        if (!r.has_object) return "no object (rc " + std::to_string(r.rc) + "): " + r.out;
        std::string hex;
        for (const auto& sec : r.m.sections) {
            // Only the section made by ORG 100H counts. If there is none, the result is an empty
            // string, which matches none of the expected bytes.
            if (sec.name != "?A000100") continue;
            // Room for the separating space, two hex digits and the end mark, which is the longest
            // text written for one byte.
            char b[4];
            for (uint8_t v : sec.data) {
                std::snprintf(b, sizeof b, "%s%02X", hex.empty() ? "" : " ", v);
                hex += b;
            }
        }
        return hex;
    }
};

// A statement with the text expected for it. The error tests put a message number into `bytes`
// instead of hex bytes and search the output for it.
struct Case {
    const char* stmt;
    const char* bytes;
};

// Every mnemonic group of the instruction set with the sample device's registers: P0 (FF00H)
// and TM0/CR00 (FF10H, FF12H) lie in the short direct area, PM0 (FF20H) and IF0 (FFE0H) do
// not; TMIF0 is the bit register of bit 0 of FFE0H.
const Case kCases[] = {
    // 8-bit transfer
    {"MOV A,X", "60"},
    {"MOV B,A", "73"},
    {"MOV C,#12H", "A2 12"},
    {"MOV R1,#5", "A1 05"},
    {"MOV 0FE20H,#7", "11 20 07"},
    {"MOV PM0,#5", "13 20 05"},
    {"MOV P0,#5", "11 00 05"},
    {"MOV A,0FE40H", "F0 40"},
    {"MOV A,P0", "F0 00"},
    {"MOV A,PM0", "F4 20"},
    {"MOV 0FE40H,A", "F2 40"},
    {"MOV PM0,A", "F6 20"},
    {"MOV P0,A", "F2 00"},
    {"MOV A,!1234H", "8E 34 12"},
    {"MOV !1234H,A", "9E 34 12"},
    {"MOV A,[DE]", "85"},
    {"MOV A,[HL]", "87"},
    {"MOV A,[HL+5]", "AE 05"},
    {"MOV [HL+5],A", "BE 05"},
    {"MOV A,[HL+B]", "AB"},
    {"MOV [HL+C],A", "BA"},
    {"MOV PSW,#2", "11 1E 02"},
    {"MOV A,PSW", "F0 1E"},
    {"MOV PSW,A", "F2 1E"},
    {"XCH A,C", "32"},
    {"XCH A,0FE40H", "83 40"},
    {"XCH A,PM0", "93 20"},
    {"XCH A,!1234H", "CE 34 12"},
    {"XCH A,[HL+3]", "DE 03"},
    {"XCH A,[HL+B]", "31 8B"},
    // 8-bit operations
    {"ADD A,X", "61 08"},
    {"ADD C,A", "61 02"},
    {"CMP A,B", "61 4B"},
    {"ADD A,#5", "0D 05"},
    {"ADDC A,#0", "2D 00"},
    {"SUB A,#3", "1D 03"},
    {"SUBC A,#3", "3D 03"},
    {"AND A,#3", "5D 03"},
    {"OR A,#3", "6D 03"},
    {"XOR A,#3", "7D 03"},
    {"CMP 0FE30H,#1", "C8 30 01"},
    {"ADD A,P0", "0E 00"},
    {"SUBC A,!1234H", "38 34 12"},
    {"AND A,[HL]", "5F"},
    {"CMP A,[HL+4]", "49 04"},
    {"OR A,[HL+B]", "31 6B"},
    // 16-bit
    {"MOVW AX,#1234H", "10 34 12"},
    {"MOVW HL,#1", "16 01 00"},
    {"ADDW AX,#2", "CA 02 00"},
    {"SUBW AX,#2", "DA 02 00"},
    {"CMPW AX,#2", "EA 02 00"},
    {"MOVW 0FE20H,#1234H", "EE 20 34 12"},
    {"MOVW IF0,#1234H", "FE E0 34 12"},
    {"MOVW CR00,#1234H", "EE 12 34 12"},
    {"MOVW AX,IF0", "A9 E0"},
    {"MOVW AX,CR00", "89 12"},
    {"MOVW IF0,AX", "B9 E0"},
    {"MOVW AX,!2000H", "02 00 20"},
    {"MOVW !2000H,AX", "03 00 20"},
    {"MOVW SP,AX", "99 1C"},
    {"MOVW SP,#0FE00H", "EE 1C 00 FE"},
    {"MOVW AX,HL", "C6"},
    {"MOVW BC,AX", "D2"},
    {"XCHW AX,DE", "E4"},
    // increment, rotation, BCD, CPU control
    {"INC B", "43"},
    {"INC 0FE20H", "81 20"},
    {"DEC C", "52"},
    {"INCW HL", "86"},
    {"DECW DE", "94"},
    {"ROR A,1", "24"},
    {"ROLC A,1", "27"},
    {"ROR4 [HL]", "31 90"},
    {"ROL4 [HL]", "31 80"},
    {"ADJBA", "61 80"},
    {"SEL RB3", "61 F8"},
    {"NOP", "00"},
    {"EI", "7A 1E"},
    {"HALT", "71 10"},
    // calls, stack, branches
    {"CALL !1234H", "9A 34 12"},
    {"CALLF !0A34H", "2C 34"},
    {"CALLT [0040H]", "C1"},
    {"CALLT [0046H]", "C7"},
    {"RET", "AF"},
    {"RETI", "8F"},
    {"BRK", "BF"},
    {"PUSH HL", "B7"},
    {"POP PSW", "23"},
    {"BR AX", "31 98"},
    {"BR !1234H", "9B 34 12"},
    {"BR $0110H", "FA 0E"},
    {"BR 0110H", "FA 0E"},
    {"BR 1234H", "9B 34 12"},
    {"BC $0110H", "8D 0E"},
    {"BNZ $0082H", "BD 80"},
    {"BZ $0181H", "AD 7F"},
    {"DBNZ B,$0100H", "8B FE"},
    {"DBNZ 0FE20H,$0100H", "04 20 FD"},
    // bits
    {"MOV1 CY,0FE20H.3", "71 34 20"},
    {"MOV1 CY,PM0.3", "71 3C 20"},
    {"MOV1 CY,P0.3", "71 34 00"},
    {"MOV1 CY,A.2", "61 AC"},
    {"MOV1 CY,[HL].1", "71 94"},
    {"MOV1 PM0.3,CY", "71 39 20"},
    {"AND1 CY,PM0.1", "71 1D 20"},
    {"OR1 CY,A.7", "61 FE"},
    {"XOR1 CY,[HL].0", "71 87"},
    {"SET1 0FE20H.3", "3A 20"},
    {"SET1 P0.3", "3A 00"},
    {"SET1 PM0.3", "71 3A 20"},
    {"SET1 PSW.6", "6A 1E"},
    {"CLR1 CY", "21"},
    {"NOT1 CY", "01"},
    {"CLR1 PM0.7", "71 7B 20"},
    {"BT 0FE20H.3,$0110H", "BC 20 0D"},
    {"BT PM0.3,$0110H", "31 36 20 0C"},
    {"BF P0.3,$0110H", "31 33 00 0C"},
    {"BT A.2,$0110H", "31 2E 0D"},
    {"BT PSW.6,$0110H", "EC 1E 0D"},
    // the bit register: its own bit number and its register byte
    {"SET1 TMIF0", "71 0A E0"},
    {"CLR1 TMIF0", "71 0B E0"},
    {"MOV1 CY,TMIF0", "71 0C E0"},
    {"MOV1 TMIF0,CY", "71 09 E0"},
    {"BF TMIF0,$0110H", "31 07 E0 0C"},
    // no form: five zero bytes
    {"MOV A,A", "00 00 00 00 00"},
    {"MOVW BC,DE", "00 00 00 00 00"},
};

// The branch rows check the displacement, counted from the next instruction: BR $0110H takes two
// bytes at 100H, so it holds 110H - 102H = 0EH. BNZ $0082H and BZ $0181H are the two ends, -128
// (80H) and 127 (7FH). DBNZ on a short direct address takes three bytes, so a jump to itself gives
// FDH where the two-byte form gives FEH.
TEST_F(AsmRun, EveryMnemonicGroupGivesItsBytes) {
    for (const Case& c : kCases)
        EXPECT_EQ(bytes_of(c.stmt), c.bytes) << c.stmt;
}

// A name made by EQU has to encode like the operand it stands for, also through a second name (CB
// for SB) or a bit taken of a name (AL.1). SET1 SB gives 71 6A 20, the pattern of SET1 PM0.3 (71
// 3A 20) with bit 6 in the place of bit 3.
TEST_F(AsmRun, BitSymbolsOfEveryEquForm) {
    const std::string prelude = "RB\tEQU\tA.3\nPB\tEQU\tPSW.5\nSB\tEQU\tPM0.6\nAB\tEQU\t0FE21H.2\n"
                                "TB\tEQU\tTMIF0\nCB\tEQU\tSB\nAL\tEQU\tPM0\nALB\tEQU\tAL.1\n"
                                "WL\tEQU\tIF0\n";
    const Case cases[] = {
        {"SET1 RB", "61 BA"},       {"SET1 PB", "5A 1E"},     {"SET1 SB", "71 6A 20"},
        {"SET1 AB", "2A 21"},       {"SET1 TB", "71 0A E0"},  {"SET1 CB", "71 6A 20"},
        {"MOV A,AL", "F4 20"},      {"SET1 ALB", "71 1A 20"}, {"MOVW AX,WL", "A9 E0"},
        {"MOV1 CY,SB", "71 6C 20"},
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(bytes_of(c.stmt, &out, prelude), c.bytes) << c.stmt;
        // The bytes alone are not enough, since a statement with a failed operand still yields
        // bytes of the normal size.
        EXPECT_EQ(out.find(" error "), std::string::npos) << c.stmt << "\n" << out;
    }
}

// Here Case::bytes is the message number. Some cases span two lines because the error depends on a
// second one, such as A.Y with Y defined only afterwards, or Q defined twice.
TEST_F(AsmRun, EquFormErrors) {
    const Case cases[] = {
        {"Q\tEQU\tB.1", "E2201"},
        {"Q\tEQU\tPM0.8", "E2310"},
        {"Q\tEQU\tA.Y\nY:", "E2309"},
        {"\tEXTBIT\tEB\nQ\tEQU\tEB", "E2303"},
        {"\tPUBLIC\tQ\nQ\tEQU\tPM0", "E2403"},
        {"Q\tEQU\tA.1\nQ\tEQU\tA.2", "E2408"},
    };
    for (const Case& c : cases) {
        AsmResult r = assemble("\tCSEG\n" + std::string(c.stmt));
        EXPECT_NE(r.out.find(c.bytes), std::string::npos) << c.stmt << "\n" << r.out;
        // The exit code is checked as well, so a message that is printed without failing the run
        // would be noticed.
        EXPECT_EQ(r.rc, 1) << c.stmt;
    }
}

// The device's access rights: WDTM write only, WDTS read only (bit 7 only), ADCR read only,
// TXS write only (both inside the short direct area), TM0 a read-only word.
TEST_F(AsmRun, SfrAccessRightsOfTheForm) {
    // `refused` tells whether the access message is expected. A refused register still selects its
    // form, but the register field stays 0: MOV A,WDTM gives F4 00. For a refused bit the bit
    // number stays 0 too, so WDTS.6 gives 71 0C 00 while the allowed WDTS.7 gives 71 7C FA.
    const struct {
        const char* stmt;
        const char* bytes;
        bool refused;
    } cases[] = {
        {"MOV WDTM,A", "F6 F9", false},        {"MOV A,WDTM", "F4 00", true},
        {"MOV A,WDTS", "F4 FA", false},        {"MOV WDTS,#1", "13 00 01", true},
        {"MOV1 CY,WDTS.7", "71 7C FA", false}, {"MOV1 CY,WDTS.6", "71 0C 00", true},
        {"SET1 WDTS.7", "71 0A 00", true},     {"MOV A,ADCR", "F0 16", false},
        {"INC ADCR", "81 00", true},           {"MOV TXS,A", "F2 18", false},
        {"MOV A,TXS", "F0 00", true},          {"MOVW AX,TM0", "89 10", false},
        {"MOVW TM0,AX", "99 00", true},        {"XCH A,PM0", "93 20", false},
        {"XCH A,WDTM", "93 00", true},
    };
    for (const auto& c : cases) {
        std::string out;
        EXPECT_EQ(bytes_of(c.stmt, &out), c.bytes) << c.stmt;
        // Compared as two truth values, so an unexpected message fails the test just as a missing
        // one does.
        EXPECT_EQ(out.find("E2326") != std::string::npos, c.refused) << c.stmt << "\n" << out;
    }
}

TEST(SfrRights, SelectorsAndBitNumber) {
    Sfr s;
    s.rights[0] = 0b11100100; // selector 1: 0, 2: 1, 4: 2, 8: 3
    s.rights[1] = 2;          // selector 16: write
    // Bits 0 to 7 have two-bit rights packed four to a byte from index 2. Bit 6 thus lies in the
    // second of these bytes at shift 4, and 0x30 >> 4 gives 3.
    s.rights[2 + 1] = 0x30;   // bit 6: any
    // The right of bit 8 is looked up at index 6 and not directly after those of bits 4 to 7.
    s.rights[6] = 0x01;       // bit 8: read
    EXPECT_EQ(sfr_right(s, 2, 0), 1);
    EXPECT_EQ(sfr_right(s, 4, 0), 2);
    EXPECT_EQ(sfr_right(s, 8, 0), 3);
    EXPECT_EQ(sfr_right(s, 16, 0), 2);
    EXPECT_EQ(sfr_right(s, 1, 6), 3);
    EXPECT_EQ(sfr_right(s, 1, 8), 1);
    // Bit 5 shares its byte with bit 6. Its right must stay 0, which would show a wrong shift or
    // mask.
    EXPECT_EQ(sfr_right(s, 1, 5), 0);
    EXPECT_EQ(sfr_right(s, 3, 0), 0);
    // Bit 8 has a right too, but bit 6 is the lower one.
    EXPECT_EQ(sfr_bit_number(s), 6);
    EXPECT_TRUE(sfr_access_allowed(s, 0x0004, 0)); // no right asked for
    EXPECT_TRUE(sfr_access_allowed(s, 0x0204, 0));
    // 0x0104 asks selector 4 for right 1, but the register has right 2 there. The line before asks
    // for 2 and is met.
    EXPECT_FALSE(sfr_access_allowed(s, 0x0104, 0));
    EXPECT_TRUE(sfr_access_allowed(s, 0x0108, 0)); // any access satisfies every request
    EXPECT_FALSE(sfr_access_allowed(s, 0x0101, 5));
    EXPECT_TRUE(sfr_access_allowed(s, 0x0201, 6));
}

// The values lie just outside a limit where there is one. For the two-byte BC at 100H, 182H is 128
// bytes ahead of 102H and 81H is 129 bytes behind it, one too far each way; 181H and 82H are
// accepted below.
TEST_F(AsmRun, OperandRangesAndTheirMessages) {
    const Case cases[] = {
        {"MOV A,#256", "E2312"},        {"MOV A,#-1", "E2312"},     {"MOV A,0FD00H", "E2315"},
        {"MOVW AX,0FE21H", "E2317"},    {"CALLT [0041H]", "E2317"}, {"CALLT [0080H]", "E2313"},
        {"CALLF !0700H", "E2314"},      {"CALL !3000H", "E2316"},   {"MOVW AX,!2001H", "E2317"},
        {"BC $0182H", "E2312"},         {"BC $0081H", "E2312"},     {"SET1 0FE20H.8", "E2310"},
        {"ROR A,2", "E2311"},           {"BC $3000H", "E2316"},     {"MOV A,[HL+256]", "E2312"},
        {"SET1 0FE20H.Y\nY:", "E2309"}, {"MOV A,(1/0)", "E2307"},
    };
    for (const Case& c : cases) {
        std::string out;
        std::string bytes = bytes_of(c.stmt, &out);
        EXPECT_NE(out.find(c.bytes), std::string::npos) << c.stmt << "\n" << out;
    }
    // The boundaries themselves are accepted.
    for (const char* ok : {"BC $0181H", "BC $0082H", "CALLT [007EH]", "CALLF !0FFFH", "CALL !2FFFH",
                           "MOV A,0FF1FH", "MOV A,#255"}) {
        std::string out;
        bytes_of(ok, &out);
        EXPECT_EQ(out.find(" error "), std::string::npos) << ok << "\n" << out;
    }
    // The failed field is 0 and the statement keeps its size.
    EXPECT_EQ(bytes_of("MOV A,#256"), "A1 00");
    // C1 is also the code of CALLT [0040H]: the field is left at 0 and the opcode bits around it
    // stay.
    EXPECT_EQ(bytes_of("CALLT [0080H]"), "C1");
    // CALL of 8100H only with the self option.
    std::string out;
    EXPECT_EQ(bytes_of("CALL !8100H", &out, "", {"-self"}), "9A 00 81") << out;
    EXPECT_EQ(out.find(" error "), std::string::npos) << out;
}

// The whole list is compared, so the number and order of the entries matter as well as their
// contents.
struct RelCase {
    const char* stmt;
    // Expected entries: type, symbol name ("" none), addend.
    std::vector<std::tuple<uint16_t, std::string, uint32_t>> entries;
};

// Some operands give two entries, the second without a symbol. Its addend is the template with an
// empty field: C1H is CALLT with no table offset, and 0AH is the second byte of SET1 for bit 0, as
// in SET1 TMIF0. LB2 is the third bit of its segment, so a mix-up with LB would show.
TEST_F(AsmRun, RelocationEntryOfEachOperandRule) {
    const std::string prelude =
        "\tEXTRN\tEXT\n\tEXTBIT\tEB\n\tBSEG\nLB\tDBIT\n\tDBIT\nLB2\tDBIT\n\tCSEG\n";
    const RelCase cases[] = {
        {"CALL !EXT", {{0x42, "EXT", 0}}},
        {"BR !EXT+2", {{0x42, "EXT", 2}}},
        {"BR EXT", {{0x42, "EXT", 0}}},
        {"MOV A,!EXT", {{0x52, "EXT", 0}}},
        {"MOVW AX,!EXT", {{0xF2, "EXT", 0}}},
        {"MOV A,#EXT", {{0x11, "EXT", 0}}},
        {"MOVW AX,#EXT+1", {{0x12, "EXT", 1}}},
        {"MOV A,EXT", {{0xB1, "EXT", 0}}},
        {"MOVW AX,EXT", {{0xC1, "EXT", 0}}},
        {"BC $EXT", {{0x31, "EXT", 0}}},
        {"BC $0120H", {}}, // absolute target in an absolute segment: computed here
        {"CALLF !EXT", {{0x62, "EXT", 0}, {0x12, "", 0x000C}}},
        {"CALLT [EXT]", {{0x71, "EXT", 0}, {0x11, "", 0xC1}}},
        {"MOV A,#HIGH EXT", {{0x92, "EXT", 0}, {0x11, "", 0}}},
        {"MOV A,#LOW (EXT+3)", {{0xA2, "EXT", 3}, {0x11, "", 0}}},
        {"SET1 EB", {{0xD2, "EB", 0x0A}}},
        {"SET1 LB2", {{0xD2, "LB2", 0x0A}}},
    };
    for (const RelCase& c : cases) {
        AsmResult r = assemble(prelude + "\tORG\t100H\n\t" + c.stmt);
        ASSERT_TRUE(r.has_object) << c.stmt << "\n" << r.out;
        EXPECT_EQ(r.out.find(" error "), std::string::npos) << c.stmt << "\n" << r.out;
        const fm::Section* sec = nullptr;
        for (const auto& s : r.m.sections)
            if (s.name == "?A000100") sec = &s;
        // This has to stop the case, since `sec` is dereferenced right after it.
        ASSERT_NE(sec, nullptr) << c.stmt;
        std::vector<std::tuple<uint16_t, std::string, uint32_t>> got;
        for (const fm::Relocation& e : sec->relocations) {
            std::string name;
            // An entry without a symbol keeps an empty name, as the cases write it. The index is
            // checked first so that a bad entry fails the comparison and doesn't read past the
            // symbol table.
            if (e.symbol != fm::kNoSymbol && e.symbol < r.m.symbols.size())
                name = r.m.symbols[e.symbol].name;
            got.emplace_back(e.type, name, e.addend);
        }
        EXPECT_EQ(got, c.entries) << c.stmt;
    }
}

// L2 follows one NOP, so its offset in the code segment is 1. With local symbols DW L2 refers to
// L2 with addend 0, without them to ?CSEG with addend 1.
TEST_F(AsmRun, LocalSymbolsOptionDecidesSymbolOrSegment) {
    const std::string body = "\tCSEG\nL1:\tNOP\nL2:\tNOP\n\tDSEG\n\tDW\tL2\n"
                             "\tBSEG\n\tDBIT\nBB\tDBIT\n\tCSEG\n\tSET1\tBB\n";
    auto entries = [&](std::vector<std::string> opt) {
        AsmResult r = assemble(body, std::move(opt));
        std::vector<std::tuple<uint16_t, std::string, uint32_t>> got;
        // Entries are collected section by section, not in source order. The SET1 entry comes
        // first although DW stands earlier in the text, because the code segment was opened before
        // the data segment.
        for (const auto& s : r.m.sections)
            for (const fm::Relocation& e : s.relocations)
                got.emplace_back(e.type,
                                 e.symbol < r.m.symbols.size() ? r.m.symbols[e.symbol].name : "",
                                 e.addend);
        return got;
    };
    using V = std::vector<std::tuple<uint16_t, std::string, uint32_t>>;
    // The outer parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(entries({"-g"}), (V{{0xD2, "BB", 0x0A}, {0x12, "L2", 0}}));
    // Without local symbols the segment stands in, the offset going into the addend; a bit
    // symbol's segment gets the bit-address sum.
    EXPECT_EQ(entries({"-ng", "-nga"}),
              (V{{0xE8, "?BSEG", 0x10000}, {0xD2, "", 0x0A}, {0x12, "?CSEG", 1}}));
}

} // namespace
} // namespace q3v::asm_
