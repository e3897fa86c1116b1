/*
 * Feeds single records and operands to the assembler text printers and compares the exact text
 * they leave in the buffers. An in-memory environment supplies three symbols and collects
 * messages, so a printer's refusal shows up as counters and text, not as a failed run. The tests
 * call the operand formatters, line writers or put_op on a fresh Fixture, then read the code or
 * EXTRN buffer, the comment and the stack figures. State such as declared names and the comment
 * carries over from call to call within one Fixture, and several tests depend on that.
 */
#include "compiler/output/asm_text.h"

#include <gtest/gtest.h>

#include <map>

namespace q3v::lo::test {
namespace {

constexpr std::uint32_t BUF = 5, FN = 6, LOCAL = 7;

class Env : public AsmEnv {
  public:
    std::map<std::uint32_t, AsmSymbol> syms = {
        {BUF, {0x03, 0, 0, 0, 0, 0, 0, 0, "buf"}},
        {FN, {0x03, 0, 0, 0, 0, 0, 0, 0, "fn"}},
        {LOCAL, {0x02, 0, 0, 0, 0, 0, 0, 0, "count"}},
    };
    std::string out;
    int internal = 0, aborted = 0;
    // An unknown position yields a default symbol with storage 0 and an empty name, so an operand
    // of 0 can be looked up without an entry.
    AsmSymbol symbol(std::uint32_t s) const override {
        auto it = syms.find(s);
        return it == syms.end() ? AsmSymbol{} : it->second;
    }
    void print(const std::string& t) override { out += t; }
    void internal_error(const char*, int, const char*) override { ++internal; }
    void abort() override { ++aborted; }
};

// The text object keeps references to env and set, so both must be declared before it. A setting
// changed later through set takes effect on the next print.
struct Fixture {
    Env env;
    AsmSettings set;
    AsmText text{env, set};
    std::string code() const { return text.buf[kBufCode]; }
};

// putint treats 65535 as unsigned while putconst reads the same word as signed, hence -1. putlong
// takes the low word first and comments the joined value, 12345678H.
TEST(AsmText, ConstantsLeaveTheirValueInTheComment) {
    Fixture f;
    EXPECT_EQ(f.text.putint(65535), "0FFFFH");
    EXPECT_EQ(f.text.comment, "65535");
    EXPECT_EQ(f.text.putconst("#", 65535), "#0FFFFH");
    EXPECT_EQ(f.text.comment, "-1");
    EXPECT_EQ(f.text.putlong(0x5678, 0x1234), "05678H,01234H");
    EXPECT_EQ(f.text.comment, "305419896");
    EXPECT_EQ(f.text.putlabel("!", 12), "!L0012");
    f.set.debug = true;
    EXPECT_EQ(f.text.putlabel("!", 12), "!?L0012");
}

TEST(AsmText, RunTimeArgumentWordsAreDeclaredOnce) {
    Fixture f;
    EXPECT_EQ(f.text.putsaddr(0, 139), "_@RTARG2");
    EXPECT_EQ(f.text.putsaddr(0, 139), "_@RTARG2");
    EXPECT_EQ(f.text.putsaddr(0, 143), "_@RTARG4");
    EXPECT_EQ(f.text.buf[kBufExtrn], "\tEXTRN\t_@RTARG2\n\tEXTRN\t_@RTARG4\n");
}

TEST(AsmText, InformationColumnGoesBeforeALongComment) {
    Fixture f;
    f.set.info = true;
    // Set once for all three lines: the writers read the figures without clearing them.
    f.text.set_instructioninfo(2, 6, 0);
    f.text.comment = "short";
    f.text.out_opcom("mov", "a", "b");
    f.text.comment = std::string(60, 'c');
    f.text.out_opcom("mov", "a", "b");
    f.text.out_op0("nop");
    // The first line reaches column 24, its comment takes it to 32, and four tabs bring it to 64.
    // The 60-character comment would run past 64, so it follows the information instead.
    EXPECT_EQ(f.code(), "\tmov\ta,b\t; short \t\t\t\t;[INF] 2, 6\n"
                        "\tmov\ta,b\t\t\t\t\t\t;[INF] 2, 6 ; " +
                            std::string(60, 'c') +
                            "\n"
                            "\tnop\t\t\t\t\t\t\t;[INF] 2, 6\n");
    // Every information field starts at column 64.
    std::size_t at = 0;
    for (std::size_t end; (end = f.code().find('\n', at)) != std::string::npos; at = end + 1) {
        const std::string line = f.code().substr(at, end - at);
        EXPECT_EQ(textcol(line.substr(0, line.find(";[INF]"))), 64) << line;
    }
}

// One record each, with the lines it prints (debug labels off).
TEST(AsmText, RecordsPrintTheirLines) {
    // Bit 15 in a label operand asks for the long form: 8007H is label 7, and the bf skips itself
    // and the br, 3 + 3 bytes. In the dbnz row FFFFFFFDH is the displacement -3.
    struct Case {
        const char* name;
        cg::OpRec rec;
        const char* lines;
    } cases[] = {
        {"addw ax,#0", {3, 1, 0, 0}, ""},
        {"movw ax,#0", {1, 1, 0, 0}, "\tmovw\tax,#00H\t; 0\n"},
        {"addw frame 1", {3, 22, 0, 1, 0}, "\tincw\tax\n"},
        {"mov b,#0", {10, 2, 19, 0}, "\tmov\tb,#00H\t; 0\n"},
        {"add b,#0", {12, 2, 19, 0}, ""},
        {"add b,#0 kept", {12, 30, 19, 0}, "\tadd\tb,#00H\t; 0\n"},
        {"and a,sfr FF40H", {16, 6, 17, 0, 0xFF40}, "\tand\ta,!0FF40H\n"},
        {"mov a,#low", {10, 28, 17, BUF, 1}, "\tmov\ta,#low  (_buf+1)\n"},
        {"local through hl", {10, 10, 17, LOCAL, 0}, "\tmov\ta,[hl]\t; count\n"},
        {"bh short", {83, 5, 3}, "\tbc\t$$+4\n\tbnz\t$L0003\n"},
        {"bnh short", {84, 5, 3}, "\tbc\t$L0003\n\tbz\t$L0003\n"},
        {"bt [hl].1 long", {107, 14, 0, 1, 0x8007}, "\tbf\t[hl].1,$$+6\n\tbr\t!L0007\n"},
        {"push 80H", {60, 0, 0x80}, ""},
        {"release 10", {168, 0, 10}, "\tpop\tax\n\tpop\tax\n\tpop\tax\n\tpop\tax\n\tpop\tax\n"},
        {"release 12", {168, 0, 12}, "\tmovw\tax,hl\n\taddw\tax,#0CH\n\tmovw\tsp,ax\n"},
        {"incw twice", {22, 9, 0, 2}, "\tincw\tax\n\tincw\tax\n"},
        {"call memcpy", {50, 0, FN}, "\tcall\t!_fn\n"},
        {"switch entry", {212, 7, 3, 5, 1}, "\tDW\tL0003+5\n"},
        {"switch room", {212, 0, 4}, "\tDB\t(4)\n"},
        {"switch long", {212, 3, 0x5678, 0x1234}, "\tDW\t05678H,01234H\n"},
        {"dbnz back", {90, 4, 19, 1, 0xFFFFFFFD}, "\tdbnz\tb,$$-3\n"},
    };
    for (const Case& c : cases) {
        Fixture f;
        f.text.put_op(c.rec);
        EXPECT_EQ(f.code(), c.lines) << c.name;
        // Tells a record that rightly prints nothing from one the printer rejected, since both
        // leave the buffer empty.
        EXPECT_EQ(f.env.internal, 0) << c.name;
    }
}

TEST(AsmText, LongBranchInDebugMode) {
    Fixture f;
    f.set.debug = true;
    // The inverted branch takes 2 bytes and the br 3, hence $$+5.
    f.text.put_op({71, 5, 0x8007});
    EXPECT_EQ(f.code(), "\tbnc\t$$+5\n\tbr\t!?L0007\n");
}

TEST(AsmText, RunTimeRoutineAndExternalDeclaredOnce) {
    Fixture f;
    f.text.put_op({200, 0, 5});
    f.text.put_op({200, 1, 5});
    f.text.put_op({50, 0, FN});
    f.text.put_op({50, 0, FN});
    EXPECT_EQ(f.text.buf[kBufExtrn], "\tEXTRN\t@@cumul\n\tEXTRN\t_fn\n");
    // Each call's stack use is given back before the next, so four calls peak at 2, not 8.
    EXPECT_EQ(f.text.stack, 0);
    EXPECT_EQ(f.text.stack_max, 2);
}

TEST(AsmText, UnknownModesReportAndWriteNothing) {
    Fixture f;
    f.text.put_op({1, 99});
    f.text.put_op({12, 7});
    f.text.put_op({73, 2, 1});
    // A direct word access at a 16-bit address through a pair other than AX.
    f.text.put_op({1, 11, 1, 5, 0});
    f.text.put_op({1, 35, 2, 0x1234});
    EXPECT_EQ(f.code(), "");
    EXPECT_EQ(f.env.out, "put_wordop: internal cemit element error 99\n"
                         "put_byteop: internal cemit element error 7\n"
                         "put_branch: internal cemit element error 2\n"
                         "put_wordop: internal cemit element error 11\n"
                         "put_wordop: internal cemit element error 35\n");
    EXPECT_EQ(f.env.internal, 5);
    EXPECT_EQ(f.env.aborted, 0);
    f.text.put_op({90, 7, 19});
    // Unlike the five records above, this dbnz mode takes the abort path.
    EXPECT_EQ(f.env.aborted, 1);
}

} // namespace
} // namespace q3v::lo::test
