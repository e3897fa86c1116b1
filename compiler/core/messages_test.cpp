/*
 * Runs the message functions against a prepared message file and compares the exact output, the
 * counters in block_ and the collected file. Each MessagesTest case sets its block fields or
 * environment, calls msginit, and raises messages inside run_captured. Uitoa and StagedMessageFile
 * stand apart from that fixture; the latter reads the built message file directly.
 */
#include "compiler/core/core_test_env.h"
#include "compiler/core/pass_entry.h"
#include "compiler/core/record_access.h"

#include <fstream>
#include <sstream>

namespace q3v::core::testing {
namespace {

using MessagesTest = CoreTest;

// An exception must not leave f, or the capture would stay open. Tests that expect an abort
// therefore put EXPECT_THROW inside the lambda.
std::string run_captured(const std::function<void()>& f) {
    ::testing::internal::CaptureStdout();
    f();
    return ::testing::internal::GetCapturedStdout();
}

TEST_F(MessagesTest, WarningLevelsAndHiddenList) {
    // 25 is on the list for level 1 and 5 is not, so the two differ only at that level.
    struct Case {
        int level, number;
        bool shown;
    } cases[] = {{0, 5, false},  {0, 25, false}, {1, 5, true},
                 {1, 25, false}, {2, 5, true},   {2, 25, true}};
    msginit();
    for (const Case& c : cases) {
        block_.warning_level = static_cast<std::uint8_t>(c.level);
        // Cleared for each case so that the count is exactly 0 or 1.
        block_.warning_count = 0;
        std::string out = run_captured([&] { error(c.number, 0, 0); });
        EXPECT_EQ(!out.empty(), c.shown) << c.level << " " << c.number;
        EXPECT_EQ(block_.warning_count, c.shown ? 1u : 0u) << c.level << " " << c.number;
        if (c.shown) {
            char head[32];
            std::snprintf(head, sizeof head, "CCQ3V0 warning W%04d: ", c.number);
            EXPECT_EQ(out.substr(0, std::strlen(head)), head);
        }
    }
    EXPECT_EQ(block_.error_count, 0u);
}

TEST_F(MessagesTest, SourceNameArgumentsAndCollectedFile) {
    // Asks for the collected file; without it msginit would open only the message file.
    block_.ecc_kind = kOutFile;
    msginit();
    EXPECT_EQ(block_.tmp_flags & kTmpCollected, kTmpCollected);
    EXPECT_EQ(tmpfiletbl[19].state, kTmpStreamOpen | kOwnerCore);
    // error() looks source names up through the registered slot, so the symbol file must exist
    // before the name is stored and used.
    setvmsym(vcreate("$11", 4));
    std::uint32_t name = vmstrdup("main.c");
    std::string out = run_captured([&] {
        error(100, name, 12, "x", 5);
        error(5, 0, 0);
    });
    EXPECT_EQ(out, "main.c(12) : CCQ3V0 error E0100: Bad 'x' count 5\n"
                   "CCQ3V0 warning W0005: Plain warning\n");
    // One 'E' and one 'W' message: the two counters are kept apart.
    EXPECT_EQ(block_.error_count, 1u);
    EXPECT_EQ(block_.warning_count, 1u);
    msgshut();
    EXPECT_EQ(tmpfiletbl[19].state, kTmpStreamClosed);
    std::ifstream in(temp("$19"));
    std::stringstream ss;
    ss << in.rdbuf();
    // The columns hold the name's position and the line: 1 and 12 for the first message, zeros for
    // the one without a source. The "main.c(12) : " prefix appears only on stdout.
    EXPECT_EQ(ss.str(), "         1        12CCQ3V0 error E0100: Bad 'x' count 5\n"
                        "         0         0CCQ3V0 warning W0005: Plain warning\n");
    // A later pass adds to the file instead of losing the earlier messages.
    msginit();
    run_captured([] { error(5, 0, 0); });
    msgshut();
    std::ifstream in2(temp("$19"));
    std::string line;
    int lines = 0;
    while (std::getline(in2, line))
        ++lines;
    // Two lines from the first round and one from the second; 1 would mean that msginit had
    // truncated the file.
    EXPECT_EQ(lines, 3);
}

TEST_F(MessagesTest, ErrorLimitRaisesMessage102AndAborts) {
    ::setenv("CCQ3V_ERRNUM", "3", 1);
    msginit();
    std::string out = run_captured([] {
        error(100, 0, 0, "a", 1);
        error(100, 0, 0, "b", 2);
        // The third error reaches the limit of 3. It is printed itself, then raises 102, whose 'F'
        // record throws.
        EXPECT_THROW(error(100, 0, 0, "c", 3), PassAbort);
    });
    EXPECT_EQ(out, "CCQ3V0 error E0100: Bad 'a' count 1\n"
                   "CCQ3V0 error E0100: Bad 'b' count 2\n"
                   "CCQ3V0 error E0100: Bad 'c' count 3\n"
                   "CCQ3V0 error F0102: Too many errors\n");
    // Three errors plus message 102.
    EXPECT_EQ(block_.error_count, 4u);
    EXPECT_EQ(block_.abort_flag, 1);
    // Past the limit nothing is printed or counted.
    out = run_captured([] {
        // The count of 4 is above the limit, so both calls return without output and neither
        // throws.
        error(100, 0, 0, "d", 4);
        error(5, 0, 0);
    });
    EXPECT_EQ(out, "");
    EXPECT_EQ(block_.error_count, 4u);
    EXPECT_EQ(block_.warning_count, 0u);
}

TEST_F(MessagesTest, DefaultLimitIsThirty) {
    msginit();
    std::string out = run_captured([] {
        // 29 errors stay below the default limit; the next one is the thirtieth and aborts.
        for (int i = 0; i < 29; ++i)
            error(100, 0, 0, "e", i);
        EXPECT_THROW(error(100, 0, 0, "e", 29), PassAbort);
    });
    // Thirty errors and message 102 itself.
    EXPECT_EQ(block_.error_count, 31u);
    EXPECT_NE(out.find("count 29\nCCQ3V0 error F0102: Too many errors\n"), std::string::npos);
}

TEST_F(MessagesTest, UnusedAndUnreadableRecordsPrintTheInternalCheckLine) {
    msginit();
    std::string out = run_captured([] {
        error(77, 0, 0);   // a record holding the internal-error text
        error(5000, 0, 0); // beyond the file
        error(-1, 0, 0);
    });
    EXPECT_EQ(out, "[ commonwd<1252> ] CCQ3V0 error C0101: Internal error\n"
                   "[ commonwd<1267> ] CCQ3V0 error C0101: Internal error\n"
                   "[ commonwd<1267> ] CCQ3V0 error C0101: Internal error\n");
    EXPECT_EQ(block_.error_count, 3u);
}

TEST_F(MessagesTest, DamagedFormatPrintsConversionsLiterally) {
    msginit();
    std::string out = run_captured([] { error(300, 0, 0, "abc", 5); });
    // The text sits where %d stands and the number where %s stands, so neither is formatted.
    EXPECT_EQ(out, "CCQ3V0 error E0300: %d %s\n");
}

TEST_F(MessagesTest, FatalMessageSetsAbortFlagAndAborts) {
    msginit();
    run_captured([] { EXPECT_THROW(error(200, 0, 0), PassAbort); });
    EXPECT_EQ(block_.error_count, 1u);
    EXPECT_EQ(block_.abort_flag, 1);
}

TEST_F(MessagesTest, MissingMessageFile) {
    ::setenv("HOMEQ3V0", (dir_ + "/tmp/").c_str(), 1);
    // Copied into a string because the pointer from getenv need not survive the setenv below.
    std::string path = ::getenv("PATH") ? ::getenv("PATH") : "";
    ::setenv("PATH", (dir_ + "/nowhere").c_str(), 1);
    // Neither HOMEQ3V0 nor PATH leads to the file now. PATH is put back right after, as it belongs
    // to the whole process.
    std::string out = run_captured([] { EXPECT_THROW(msginit(), PassAbort); });
    ::setenv("PATH", path.c_str(), 1);
    EXPECT_EQ(out, "CCQ3V0 error F0902: Cannot open 'ccq3v0.msg'\n");
    EXPECT_EQ(block_.error_count, 1u);
    EXPECT_EQ(block_.abort_flag, 1);
}

TEST_F(MessagesTest, CheckToolAndOutputMessage) {
    msginit();
    // more_info is still 0, so "detail" is left out.
    std::string out = run_captured([] { checkTool(7, 0, 0, "detail"); });
    EXPECT_EQ(out, "CCQ3V0 error C0999: Internal check No.7\n");
    block_.more_info = 1;
    ASSERT_TRUE(set_field(block_.fin_name, "prog.fin"));
    out = run_captured([] {
        checkTool(7, 0, 0, "detail");
        // "9" is passed as text, so the %d it meets is printed as it stands.
        output_message(100, 2, "f", "9", 4);
        EXPECT_THROW(output_message(100, 3, "f", "g", 4), PassAbort);
    });
    // The two lines are 49 and 51 characters long. The check line behind them contains a source
    // line number that moves with edits, so only its text is searched for.
    EXPECT_EQ(out.substr(0, 100), "CCQ3V0 error C0999: Internal check No.7 (detail)\n"
                                  "prog.fin(4) : CCQ3V0 error E0100: Bad 'f' count %d\n");
    EXPECT_NE(out.find("0 < args || args > 2.] "), std::string::npos);
}

TEST(Uitoa, RightAlignedWithoutNul) {
    char buf[12];
    std::memset(buf, '#', sizeof buf);
    uitoa(42, buf, 10);
    // The eleventh byte is still '#', which shows that no NUL was written after the ten columns.
    EXPECT_EQ(std::string(buf, 11), "        42#");
    uitoa(1234567, buf, 3);
    // Seven digits in width 3: nothing is cut and no blank is added.
    EXPECT_EQ(std::string(buf, 7), "1234567");
}

} // namespace
} // namespace q3v::core::testing

namespace q3v::core::testing {
namespace {

// The message file built from the table and staged beside the driver.
TEST(StagedMessageFile, HoldsFixedRecords) {
    const char* stage = std::getenv("Q3V_STAGE");
    // Without a staged build there is nothing to read, so the test is skipped, not failed.
    if (stage == nullptr) GTEST_SKIP() << "Q3V_STAGE not set";
    std::ifstream in(std::string(stage) + "/bin/ccq3v0.msg", std::ios::binary);
    ASSERT_TRUE(in.good());
    auto record = [&](int n) {
        char rec[128] = {};
        in.seekg(n * 128);
        in.read(rec, sizeof rec);
        // The bound keeps a record that fills all 128 bytes without a NUL from being read past its
        // end.
        return std::string(rec, ::strnlen(rec, sizeof rec));
    };
    EXPECT_EQ(record(101), "C0101: Internal error\n");
    EXPECT_EQ(record(906), "F0906: Cannot create temp\n");
    EXPECT_EQ(record(29), "W0029: '-QC' option is not portable\n");
    EXPECT_EQ(record(3), "C0101: Internal error\n"); // not used
}

} // namespace
} // namespace q3v::core::testing
