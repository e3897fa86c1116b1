/*
 * Runs short pieces of source through the whole preprocessor and checks the generated
 * instructions, the diagnostics or the exact layout. Most tests go through one helper that builds
 * a new symbol table, device, reporter and preprocessor for each call, so no definition carries
 * over and label numbers start again at ?L1. The helper reduces the output to one normalised
 * string for comparing instructions, and keeps the raw text for tests where tabs and comments
 * matter.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "asm/utilities/preprocessor/device.h"
#include "asm/utilities/preprocessor/preprocessor.h"

namespace q3v::stq3v0 {
namespace {

// `rights` is a sum of the bits in namespace right: 0x33 is bit and byte access in both
// directions, 0xC0 is word read and write. Flags keep their default, so a caller that needs one
// sets it on the returned value.
formats::SfrName sfr(const char* name, uint16_t addr, uint16_t kind, uint8_t rights) {
    formats::SfrName s;
    s.name = name;
    s.address = addr;
    s.access_kind = kind;
    s.rights = rights;
    return s;
}

struct Result {
    std::string out;      // instruction lines, comments dropped, fields joined by one blank
    std::string raw;      // the whole output
    std::string messages; // the console
    unsigned errors = 0;
};

// Translates `src` with a small device: P0 (short byte, rw), PM0 (byte, rw), ADCR (byte, r),
// TXS (byte, w), TM0 (word, r), CR00 (short word, rw), TMIF0 (bit, rw), RSV (reserved).
Result translate(const std::string& src, int isa = 0, Settings s = {}) {
    // Everything is local to the call, so each translation starts from the fixed words plus the
    // small device below.
    SymbolTable symbols;
    formats::DeviceFile dev;
    formats::MemoryInfo m;
    m.kind = 0x18;
    // The range decides which SFRs lie in short reach. P0 at 0xFF00 and CR00 at 0xFF12 are inside
    // it; PM0 at 0xFF20 is one past the end and TM0 at 0xFF30 is further out. P0 and PM0 have the
    // same kind and rights, so only the address sets them apart.
    m.low = 0xFE20;
    m.high = 0xFF1F;
    dev.memory.push_back(m);
    dev.sfrs.push_back(sfr("P0", 0xFF00, 4, 0x33));
    dev.sfrs.push_back(sfr("PM0", 0xFF20, 4, 0x33));
    // Only the byte-read bit is set, so `A = ADCR` passes and `ADCR = A` gives E1228. TXS below is
    // the mirror image with only the write bit.
    dev.sfrs.push_back(sfr("ADCR", 0xFF16, 4, 0x10));
    dev.sfrs.push_back(sfr("TXS", 0xFF18, 4, 0x20));
    dev.sfrs.push_back(sfr("TM0", 0xFF30, 8, 0x40));
    dev.sfrs.push_back(sfr("CR00", 0xFF12, 8, 0xC0));
    dev.sfrs.push_back(sfr("TMIF0", 0xFFE0, 1, 0x03));
    // Has both byte rights, so the E1229 expected for it cannot come from a missing right; the
    // flag set next is what marks it as reserved.
    formats::SfrName rsv = sfr("RSV", 0xFFF8, 4, 0x30);
    rsv.flags = 0x40;
    dev.sfrs.push_back(rsv);
    formats::SfrName hidden = sfr("HID", 0xFFF0, 4, 0x30);
    hidden.flags = 0x10;
    dev.sfrs.push_back(hidden);

    Result r;
    char* buf = nullptr;
    size_t len = 0;
    // The memory stream stores its final pointer and length in `buf` and `len` when it is flushed
    // or closed.
    std::FILE* console = open_memstream(&buf, &len);
    Reporter rep;
    rep.set_console(console);
    // The SFR names must be in the table before any source is read, and the reporter already needs
    // its console here because it is passed along.
    enter_device_symbols(dev, symbols, rep);
    // `s` is a copy, so the caller's settings stay as they were. Chip, source name and debug are
    // overwritten whatever the caller passed.
    s.chip = "Q3V0A12";
    s.chip_given = true;
    s.source = "t.src";
    s.debug = false;
    Preprocessor pp(s, symbols, rep);
    pp.set_isa_selector(isa);
    pp.translate(src, "t.src");
    // Statements left open are reported at the end of the file, so this has to come before the
    // console is closed and the error count is read.
    pp.finish();
    // Closing completes `buf` and `len`, so it must come before the assign. The buffer then
    // belongs to this function, which frees it after copying.
    std::fclose(console);
    r.messages.assign(buf, len);
    free(buf);
    r.raw = pp.output();
    r.errors = rep.errors();
    // Instruction lines after the head, normalised.
    size_t at = r.raw.find("$TOL_INF");
    // Skips the head, whose last line is taken to be the $TOL_INF one. Without such a line the
    // search yields npos, adding 1 wraps to 0, and the whole output is scanned.
    size_t pos = r.raw.find('\n', at) + 1;
    while (pos < r.raw.size()) {
        size_t e = r.raw.find('\n', pos);
        std::string line = r.raw.substr(pos, e - pos);
        pos = e + 1;
        if (line.rfind("$DGS", 0) == 0) continue;
        size_t c = line.find(';');
        // Drops the copy of the source that follows an instruction, so `?L1:` with `;endif` behind
        // it becomes `?L1:`. A line that begins with a semicolon is kept whole and would show up
        // in `out`.
        if (c != std::string::npos && c > 0) line.resize(c);
        std::string n;
        for (char ch : line) {
            if (ch == '\t' || ch == ' ') {
                // A run of tabs and blanks becomes one blank, and leading ones vanish because `n`
                // is still empty: tab, tab, CMP, tab, A,#1 becomes `CMP A,#1`.
                if (!n.empty() && n.back() != ' ') n += ' ';
            } else {
                n += ch;
            }
        }
        while (!n.empty() && n.back() == ' ')
            n.pop_back();
        if (n.empty()) continue;
        if (!r.out.empty()) r.out += " / ";
        r.out += n;
    }
    return r;
}

// `expected` is in the form of Result::out, with ` / ` between lines.
struct Case {
    const char* src;
    const char* expected;
};

// Conditional jumps test the opposite of the written condition and go to the false label: `if (A
// == #1)` gives `BNZ $?L1`. An upper-case keyword gives the long form instead, `BZ $?L1 / BR ?L2 /
// ?L1:`, where the short jump only steps over a BR. So the case of a keyword matters here although
// the symbol lookup ignores it. For `A <= #5` the `BZ $$+4` steps over the following BNC when the
// values are equal.
TEST(Statements, Translations) {
    // In a SWITCH, falling out of one case jumps past the next comparison: `case 1` ends with `BR
    // ?L2`, and ?L2 stands behind the test for 2. After a `break` no such jump is added. Shifts
    // are rotates followed by a mask: `A >>= 3` rotates three times and keeps 0FFH SHR 3, which is
    // 1FH, and `A <<= 2` keeps the low byte of 3FCH, which is 0FCH. Chained assignments run from
    // the right, so `X = Y = #0` loads Y first.
    const Case cases[] = {
        {"if (A == #1)\n NOP\nendif\n", "CMP A,#1 / BNZ $?L1 / NOP / ?L1:"},
        {"IF (A == #1)\n NOP\nENDIF\n", "CMP A,#1 / BZ $?L1 / BR ?L2 / ?L1: / NOP / ?L2:"},
        {"if (A > #5)\nendif\n", "CMP A,#5 / BZ $?L1 / BC $?L1 / ?L1:"},
        {"if (A <= #5)\nendif\n", "CMP A,#5 / BZ $$+4 / BNC $?L1 / ?L1:"},
        {"if (A < #5)\nendif\n", "CMP A,#5 / BNC $?L1 / ?L1:"},
        {"if (A >= #5)\nendif\n", "CMP A,#5 / BC $?L1 / ?L1:"},
        {"if (A != #5)\nendif\n", "CMP A,#5 / BZ $?L1 / ?L1:"},
        {"while (CY)\n NOP\nendw\n", "?L1: / BNC $?L2 / NOP / BR ?L1 / ?L2:"},
        {"while (!CY)\nendw\n", "?L1: / BC $?L2 / BR ?L1 / ?L2:"},
        {"while_bit (Z)\nendw\n", "?L1: / BNZ $?L2 / BR ?L1 / ?L2:"},
        {"if_bit (P0.1)\nendif\n", "BF P0.1,$?L1 / ?L1:"},
        {"if_bit (!TMIF0)\nendif\n", "BT TMIF0,$?L1 / ?L1:"},
        {"if ((A == #1 || A == #2) && FLAG != #0)\nendif\n",
         "CMP A,#1 / BZ $?L1 / CMP A,#2 / BNZ $?L2 / ?L1: / CMP FLAG,#0 / BZ $?L2 / ?L2:"},
        {"if (A == #1 || A == #2)\nendif\n",
         "CMP A,#1 / BZ $?L1 / CMP A,#2 / BNZ $?L2 / ?L1: / ?L2:"},
        {"IF (A == #1 && FLAG == #2)\nENDIF\n",
         "CMP A,#1 / BZ $?L1 / BR ?L3 / ?L1: / CMP FLAG,#2 / BZ $?L2 / BR ?L3 / ?L2: / ?L3:"},
        {"IF (A == #1 || FLAG == #2)\nENDIF\n",
         "CMP A,#1 / BZ $?L1 / CMP FLAG,#2 / BZ $?L1 / BR ?L2 / ?L1: / ?L2:"},
        {"CR00 = TM0 (AX)\n", "MOVW AX,TM0 / MOVW CR00,AX"},
        {"repeat\n NOP\nuntil (A == #0)\n", "?L1: / NOP / CMP A,#0 / BNZ $?L1"},
        {"repeat\nuntil (FOREVER)\n", "?L1: / BR ?L1"},
        {"repeat\n continue\nuntil (CY)\n", "?L1: / BR ?L2 / ?L2: / BNC $?L1"},
        {"while (FOREVER)\n NOP\nendw\n", "?L1: / NOP / BR ?L1"},
        {"while (FOREVER)\n break\nendw\n", "?L1: / BR ?L2 / BR ?L1 / ?L2:"},
        {"switch (DE)\ncase 1:\n NOP\ncase 2:\n NOP\nends\n",
         "MOVW AX,DE / CMPW AX,#1 / BNZ $?L1 / NOP / BR ?L2 / ?L1: / CMPW AX,#2 / BNZ $?L3 / "
         "?L2: / NOP / ?L3:"},
        {"switch (A)\ncase 1:\n break\ncase 2:\ndefault:\nends\n",
         "CMP A,#1 / BNZ $?L1 / BR ?L2 / ?L1: / CMP A,#2 / BNZ $?L3 / ?L3: / ?L2:"},
        {"switch (B)\ncase 'x':\nends\n", "MOV A,B / CMP A,#'x' / BNZ $?L1 / ?L1:"},
        {"switch (CNT) (A)\ncase 3:\nends\n", "MOV A,CNT / CMP A,#3 / BNZ $?L1 / ?L1:"},
        {"for (A = #0; A < #10; A++)\n NOP\nnext\n",
         "MOV A,#0 / ?L1: / CMP A,#10 / BNC $?L2 / NOP / INC A / BR ?L1 / ?L2:"},
        {"for (;;)\n continue\nnext\n", "?L1: / BR ?L1 / BR ?L1"},
        {"if (A == #1)\nelseif (A == #2)\nelse\nendif\n",
         "CMP A,#1 / BNZ $?L1 / BR ?L2 / ?L1: / CMP A,#2 / BNZ $?L3 / BR ?L2 / ?L3: / ?L2:"},
        {"if (CNT == #1) (A)\nendif\n", "MOV A,CNT / CMP A,#1 / BNZ $?L1 / ?L1:"},
        {"if (WCNTP == #1) (AX)\nendif\n", "MOVW AX,WCNTP / CMPW AX,#1 / BNZ $?L1 / ?L1:"},
        {"goto THERE\n", "BR THERE"},
        // Assignments.
        {"A = B\n", "MOV A,B"},
        {"B = C (A)\n", "MOV A,C / MOV B,A"},
        {"AX = #1234H\n", "MOVW AX,#1234H"},
        {"CY = 1\n", "SET1 CY"},
        {"CY = 0\n", "CLR1 CY"},
        {"P0.3 = 1\n", "SET1 P0.3"},
        {"CY = P0.2\n", "MOV1 CY,P0.2"},
        {"A += #1, CY\n", "ADDC A,#1"},
        {"A -= B, CY\n", "SUBC A,B"},
        {"A >>= 3\n", "ROR A,1 / ROR A,1 / ROR A,1 / AND A,#0FFH SHR 3"},
        {"A <<= 2\n", "ROL A,1 / ROL A,1 / AND A,#LOW( 0FFH SHL 2 )"},
        {"X = Y = #0\n", "MOV Y,#0 / MOV X,#0"},
        {"A <-> B\n", "XCH A,B"},
        {"AX <-> BC\n", "XCHW AX,BC"},
        {"CNT++\n", "INC CNT"},
        {"HL--\n", "DECW HL"},
        {"AX += #10\n", "ADDW AX,#10"},
        {"A &= #0FH\n", "AND A,#0FH"},
        {"CY |= P0.1\n", "OR1 CY,P0.1"},
        {"CY ^= FLAG\n", "XOR1 CY,FLAG"},
        {"CNT += #1 (A)\n", "MOV A,CNT / ADD A,#1 / MOV CNT,A"},
        {"(B)VAR = A\n", "MOV VAR,A"},
        {"(W)VAR = AX\n", "MOVW VAR,AX"},
        {"A = !ADDR+1\n", "MOV A,!ADDR+1"},
        {"A = [HL+B]\n", "MOV A,[HL+B]"},
        {"[DE] = A\n", "MOV [DE],A"},
        {"A = #LOW(TABLE)\n", "MOV A,#LOW(TABLE)"},
        {"A = P0\n", "MOV A,P0"},
        {"AX = TM0\n", "MOVW AX,TM0"},
        {"CR00 = #0\n", "MOVW CR00,#0"},
    };
    for (const Case& c : cases) {
        Result r = translate(c.src);
        // Checked apart from the text so that a row that fails shows the diagnostics it produced.
        EXPECT_EQ(r.errors, 0u) << c.src << r.messages;
        EXPECT_EQ(r.out, c.expected) << c.src;
    }
}

// The same line is legal or not depending on the selector passed as `isa`. With 0, the helper's
// default, it gives exactly one E1227, and the source line itself goes to the output in place of
// instructions.
TEST(Statements, MultiplyAndDivideNeedSelectorTwo) {
    EXPECT_EQ(translate("A *= X\n", 2).out, "MULU X");
    EXPECT_EQ(translate("AX /= C\n", 2).out, "DIVUW C");
    Result r = translate("A *= X\n", 0);
    EXPECT_EQ(r.errors, 1u);
    EXPECT_NE(r.messages.find("t.src(1) : RAQ3V0 error E1227: Illegal operand in a line"),
              std::string::npos);
    // The failed line is copied unchanged.
    EXPECT_EQ(r.out, "A *= X");
}

// `code` is the expected error number, or "-" for a line that must translate without error.
struct ErrorCase {
    const char* src;
    const char* code;
};

// Many rows sit next to a legal form: reading ADCR passes and writing it does not, and `A >>= 8`
// fails where the translation table accepts a shift by 3. The rows that open one statement and
// stop check the end of the file, where IF, SWITCH, WHILE, FOR and REPEAT have their own numbers,
// E1221 to E1225.
TEST(Statements, Errors) {
    const ErrorCase cases[] = {
        {"B = C\n", "E1227"},
        {"A = AX\n", "E1227"},
        {"AX <-> A\n", "E1227"},
        {"A >>= 8\n", "E1227"},
        {"B >>= 1\n", "E1227"},
        {"(X)VAR = A\n", "E1209"},
        {"A = B += C\n", "E1209"},
        {"A = ADCR\n", "-"}, // readable
        {"A = TXS\n", "E1228"},
        {"TXS = A\n", "-"},
        {"ADCR = A\n", "E1228"},
        {"TM0 = AX\n", "E1228"},
        {"A = RSV\n", "E1229"},
        {"goto RSV\n", "E1229"},
        {"goto A\n", "E1209"},
        {"goto 12\n", "E1209"},
        {"if (A == #1)\nelse\nelse\nendif\n", "E1217"},
        {"if (A == #1)\nelse\nelseif (A == #2)\nendif\n", "E1217"},
        {"switch (A)\ndefault:\ncase 1:\nends\n", "E1216"},
        {"switch (A)\ndefault:\ndefault:\nends\n", "E1216"},
        {"switch (A)\ncase(1):\nends\n", "E1209"},
        {"switch (CY)\nends\n", "E1227"},
        {"switch (A) (B)\nends\n", "E1227"},
        {"endif\n", "E1217"},
        {"endw\n", "E1219"},
        {"next\n", "E1218"},
        {"until (CY)\n", "E1220"},
        {"ends\n", "E1216"},
        {"break\n", "E1214"},
        {"if (CY)\n continue\nendif\n", "E1215"},
        {"if (A == #1)\n", "E1221"},
        {"switch (A)\n", "E1222"},
        {"while (CY)\n", "E1223"},
        {"for (;;)\n", "E1224"},
        {"repeat\n", "E1225"},
        {"if_bit (A == #1)\nendif\n", "E1209"},
        {"if (FOREVER)\nendif\n", "E1209"},
        {"if (A)\nendif\n", "E1209"},
        {"if (!!CY)\nendif\n", "E1209"},
        {"if (AX == B)\nendif\n", "E1227"},
        {"if (A == #1) (BC)\nendif\n", "E1227"},
        {"if (A == #1)\nendif\n\x01\n", "E1226"},
        {"\tMOV A,#1 ~\n", "E1209"},
        {"\tMOV A,\x82\xa0\n", "E1226"},
        {"#ENDIF\n", "E1201"},
        {"#IFDEF X\n", "E1203"},
        {"#ENDCALLT\n", "E1202"},
        {"#DEFCALLT G\n", "E1204"},
        {"#DEFINE A 1\n", "E1209"},
        {"#DEFINE RSV 1\n", "E1229"},
        {"#INCLUDE \"x.inc\"\n", "-"},
        {"12 MOV A,B\n", "E1209"},
    };
    for (const ErrorCase& c : cases) {
        if (std::string(c.src).find("INCLUDE") != std::string::npos) continue;
        Result r = translate(c.src);
        if (std::string(c.code) == "-") {
            EXPECT_EQ(r.errors, 0u) << c.src << r.messages;
            continue;
        }
        // Only asks that the number appears as an error, so further messages for the same source
        // do not fail the row.
        EXPECT_NE(r.messages.find(std::string("RAQ3V0 error ") + c.code), std::string::npos)
            << c.src << " gave: " << r.messages;
    }
}

// The count includes the source operand: 32 targets and `#0` make 33 operands and pass, while 33
// targets make 34 and fail.
TEST(Statements, ChainOfThirtyFourIsASyntaxError) {
    // Builds the line from the left, so chain(2) is `V0 = V1 = #0`.
    auto chain = [](int targets) {
        std::string c;
        for (int i = 0; i < targets; ++i)
            c += "V" + std::to_string(i) + " = ";
        return c + "#0\n";
    };
    Result ok = translate(chain(32));
    EXPECT_EQ(ok.errors, 0u) << ok.messages;
    // The value is stored from the right, so the last target, V31, comes first. The first 20
    // characters cover one whole instruction and the start of the second, enough to show the
    // order.
    EXPECT_EQ(ok.out.substr(0, 20), "MOV V31,#0 / MOV V30");
    Result bad = translate(chain(33));
    EXPECT_NE(bad.messages.find("E1209"), std::string::npos) << bad.messages;
}

// Thirty-one open entries are the limit, kMaxNesting, and the next one is refused on its own line,
// 32. The entries are never closed, so other errors are expected at the end and the first half
// only checks that E1210 is absent.
TEST(Statements, NestingLimit) {
    std::string src;
    for (int i = 0; i < 31; ++i)
        src += "repeat\n";
    Result ok = translate(src);
    EXPECT_EQ(ok.messages.find("E1210"), std::string::npos);
    Result bad = translate(src + "repeat\n");
    EXPECT_NE(bad.messages.find("t.src(32) : RAQ3V0 error E1210"), std::string::npos);
}

TEST(Statements, FailedOpeningKeepsItsEntry) {
    // The closing statement still matches and writes no labels.
    Result r = translate("if (B == C)\n NOP\nendif\n");
    // A single error shows that `endif` found an entry to close: had the failed IF not been kept
    // on the stack, a second error, E1217, would follow.
    EXPECT_EQ(r.errors, 1u);
    EXPECT_EQ(r.messages.find("E1217"), std::string::npos);
    EXPECT_EQ(r.out, "if (B == C) / NOP");
}

// Compares raw text because the tabs are what is tested. The source copied behind the semicolon
// already has the #DEFINE replaced, `#10` and not `#CNT`. A short label is followed by two tabs
// and a 20-character one by a single tab.
TEST(Lines, DefineAndLayout) {
    Result r = translate("#DEFINE CNT 10\n\tMOV A,#CNT\t; load\n");
    EXPECT_NE(r.raw.find("\t\tMOV\tA,#10\t;\tMOV A,#10\t; load\n"), std::string::npos) << r.raw;
    Result l = translate("LOOP:\tMOV A,B\nVERYLONGNAMEOFLABEL:\tNOP\nONLY:\n");
    EXPECT_NE(l.raw.find("LOOP:\t\tMOV\tA,B\t;LOOP:\tMOV A,B\n"), std::string::npos) << l.raw;
    EXPECT_NE(l.raw.find("VERYLONGNAMEOFLABEL:\tNOP\t;VERYLONGNAMEOFLABEL:\tNOP\n"),
              std::string::npos)
        << l.raw;
    EXPECT_NE(l.raw.find("ONLY:\t\t;ONLY:\n"), std::string::npos) << l.raw;
    // When one source line gives several instructions, only the first carries the source: the CMP
    // has it and the BNZ does not. `endif` gives no instruction, so its text goes on the label
    // line.
    Result s = translate("if (A == #1)\nendif\n");
    EXPECT_NE(s.raw.find("\t\tCMP\tA,#1\t;if (A == #1)\n\t\tBNZ\t$?L1\n?L1:\t\t\t\t;endif\n"),
              std::string::npos)
        << s.raw;
}

// XX is defined, so the first branch stays and #ELSE is dropped; Y is not, so its block
// disappears. The bytes above 0x7F are accepted in a comment, while the error table expects E1226
// for the same bytes in an operand.
TEST(Lines, IfdefAndComments) {
    Result r = translate("#DEFINE XX 1\n#IFDEF XX\n\tNOP\n#ELSE\n\tHALT\n#ENDIF\n#IFDEF Y\n"
                         "\tSTOP\n#ENDIF\n; \x82\xa0 comment\n");
    EXPECT_EQ(r.errors, 0u) << r.messages;
    EXPECT_NE(r.raw.find("NOP"), std::string::npos);
    EXPECT_EQ(r.raw.find("HALT"), std::string::npos);
    EXPECT_EQ(r.raw.find("STOP"), std::string::npos);
    EXPECT_NE(r.raw.find("; \x82\xa0 comment\n"), std::string::npos);
    std::string deep;
    // Nine levels are enough to exceed the nesting limit of #IFDEF, which is much lower than that
    // of the statements but reports the same number.
    for (int i = 0; i < 9; ++i)
        deep += "#IFDEF A\n";
    EXPECT_NE(translate(deep).messages.find("E1210"), std::string::npos);
}

// A call named in a block is replaced by CALLT through that block's table name wherever it appears
// later. The match ignores case and extra blanks, so `call  !sub1` counts as `CALL !SUB1`, and the
// call to SUB2 stays as written. The block itself leaves no instruction.
TEST(Lines, Defcallt) {
    Result r = translate("#DEFCALLT TBL1\n\tCALL !SUB1\n#ENDCALLT\n\tcall  !sub1\n\tCALL !SUB2\n");
    EXPECT_EQ(r.errors, 0u) << r.messages;
    EXPECT_EQ(r.out, "CALLT [TBL1] / CALL !SUB2");
    Result dup =
        translate("#DEFCALLT G1\n\tCALL !S\n#ENDCALLT\n#DEFCALLT G2\n\tCALL !S\n#ENDCALLT\n");
    // E1207 is for the same call in two blocks; E1206 below is for two calls in one block.
    EXPECT_NE(dup.messages.find("E1207"), std::string::npos);
    Result two = translate("#DEFCALLT G1\n\tCALL !S\n\tCALL !T\n#ENDCALLT\n");
    EXPECT_NE(two.messages.find("E1206"), std::string::npos);
}

// Sets up its own preprocessor because the helper forces debug off and does not call
// patch_diagnostics(). The whole output is compared, so any change to the head or the debug lines
// shows up here.
TEST(Lines, HeadLineDigitIsTheDiagnosticsWord) {
    SymbolTable symbols;
    Reporter rep;
    rep.set_console(std::fopen("/dev/null", "w"));
    Settings s;
    s.chip = "X";
    s.chip_given = true;
    s.debug = true;
    s.source = "dir/t.src";
    Preprocessor pp(s, symbols, rep);
    pp.translate("\tNOP\n", "dir/t.src");
    pp.finish();
    // Comes after finish() and changes a line that is already written: with both flags true the
    // third field of $TOL_INF reads 03.
    pp.patch_diagnostics(true, true);
    // The stream was opened in the call to set_console(), so the reporter holds the only handle to
    // it.
    std::fclose(rep.console());
    EXPECT_EQ(pp.output(), "$PROCESSOR(X)\n$NODEBUGA\n$KANJICODE SJIS\n"
                           "$TOL_INF 2FH,380H,03,0FFFFH\n"
                           "$DGS FIL_NAM, .file,   U, 0FFFEH, 2FH, 67H, 1, 0\n"
                           "$DGS AUX_FIL, t.src\n$DGL 0,1\n\t\tNOP\t\t;\tNOP\n");
}

// With the six characters in front, the first line is 2106 bytes and reports E1211, while the
// second, at 1906, passes without error.
TEST(Lines, LongLineIsCut) {
    std::string comment(2100, 'x');
    Result r = translate("\tNOP ;" + comment + "\n");
    EXPECT_NE(r.messages.find("E1211"), std::string::npos);
    Result ok = translate("\tNOP ;" + std::string(1900, 'y') + "\n");
    EXPECT_EQ(ok.errors, 0u);
    std::string sj = "\tNOP ;" + std::string(1934, 'y');
    for (int i = 0; i < 3; ++i)
        sj += "\x82\xa0";
    // The input is 2047 bytes and the limit 2046, which falls in the middle of the final two-byte
    // character. With 2 as second argument the character is not split, so both bytes go and 2045
    // remain; with 0 the cut is made at the byte and 2046 remain.
    EXPECT_EQ(cut_line(std::string(2045, 'a') + "\x82\xa0", 2).size(), 2045u);
    EXPECT_EQ(cut_line(std::string(2045, 'a') + "\x82\xa0", 0).size(), 2046u);
}

} // namespace
} // namespace q3v::stq3v0
