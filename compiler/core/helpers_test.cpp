/*
 * Checks the path, number, double-byte and null-tolerant string helpers, and the fixed-width
 * fields of the common block. The HelpersTest cases run on a fixture that supplies block_, dir_
 * and temp(). Some helpers take their settings from the registered block instead of arguments, so
 * a test sets block_ before it calls them. The CommonBlock case needs no fixture and works on a
 * block of its own.
 */
#include "compiler/core/core_test_env.h"
#include "compiler/core/helpers.h"
#include "compiler/core/safe_string.h"

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace q3v::core::testing {
namespace {

using HelpersTest = CoreTest;

TEST_F(HelpersTest, StrchrStepsOverSecondBytesOfShiftJis) {
    const char text[] = "\x95\x5c"
                        "a/b\\c"; // a double-byte character whose second byte is '\'
    // A change of kanji_code needs a call of initq3vkanji before the next lookup. Under code 1
    // byte 0x95 is an ordinary character, so the '\' at index 1 is found; under code 2 it takes
    // the next byte with it and the first match is index 5.
    block_.kanji_code = 1;
    initq3vkanji();
    EXPECT_EQ(q3v::core::strchr(text, '\\'), text + 1);
    block_.kanji_code = 2;
    initq3vkanji();
    EXPECT_EQ(isq3vkanji(0x95), 0x95);
    EXPECT_EQ(isq3vkanji('a'), 0);
    EXPECT_EQ(q3v::core::strchr(text, '\\'), text + 5);
    EXPECT_EQ(q3v::core::strrchr("\x95\x5c", '\\'), nullptr);
    block_.kanji_code = 4;
    initq3vkanji();
    EXPECT_EQ(isq3vkanji(0x8e), 0x8e);
    EXPECT_EQ(isq3vkanji(0x81), 0);
    // Goes back to code 1 so that a later test in the same process does not start with the lead
    // bytes of code 4.
    block_.kanji_code = 1;
    initq3vkanji();
}

TEST_F(HelpersTest, PathHelpers) {
    char dir[64], name[64];
    EXPECT_EQ(separatePath("src/sub/main.c", dir, name), 1);
    EXPECT_STREQ(dir, "src/sub/");
    EXPECT_STREQ(name, "main.c");
    EXPECT_EQ(separatePath("main.c", dir, nullptr), 1);
    EXPECT_STREQ(dir, "");
    EXPECT_EQ(separatePath(nullptr, dir, name), 0);
    // A drive-style ':' counts as a delimiter end just as '/' does.
    EXPECT_EQ(isPathDelimiterEnd("C:"), 1);
    EXPECT_EQ(isPathDelimiterEnd("dir/"), 1);
    EXPECT_EQ(isPathDelimiterEnd("dir"), 0);
    EXPECT_EQ(isPathDelimiterEnd(nullptr), 0);
    char win[] = "a\\b\\c";
    EXPECT_STREQ(changePathDelimiter(win), "a/b/c");
    char buf[261];
    EXPECT_STREQ(chgext("ignored.c", "$01", buf), temp("$01").c_str());
    // Eight bytes cannot hold the temporary path, so chgext must abort instead of cutting it. The
    // abort prints to stdout, hence the capture.
    char tiny[8];
    ::testing::internal::CaptureStdout();
    EXPECT_THROW(chgext("x", "$01", tiny, sizeof tiny), PassAbort);
    ::testing::internal::GetCapturedStdout();
}

TEST_F(HelpersTest, GetPathNumbersAndNullTolerantStrings) {
    ::setenv("Q3V_TEST_LIST", "/a:/bb:/ccc", 1);
    char buf[261];
    EXPECT_EQ(get_Path("Q3V_TEST_LIST", 2, buf), 3);
    EXPECT_STREQ(buf, "/bb");
    EXPECT_EQ(get_Path("Q3V_TEST_LIST", 4, buf), 0);
    EXPECT_EQ(get_Path("Q3V_TEST_UNSET_VARIABLE", 1, buf), 0);
    char n[24];
    // 2147483648 does not fit in an int, so the smallest value is written as a subtraction.
    EXPECT_STREQ(itoas(-2147483647 - 1, n), "-2147483648");
    EXPECT_STREQ(ltoas(99, n), "99");

    EXPECT_EQ(q3v::core::strlen(nullptr), 0u);
    EXPECT_EQ(q3v::core::strcpy(nullptr, "x"), nullptr);
    char d[8] = "ab";
    EXPECT_STREQ(q3v::core::strcat(d, nullptr), "ab");
    EXPECT_STREQ(q3v::core::strncat(d, "cd", 0), "ab");
    EXPECT_EQ(q3v::core::strcmp(nullptr, nullptr), 0);
    EXPECT_LT(q3v::core::strcmp(nullptr, "a"), 0);
    EXPECT_GT(q3v::core::strcmp("a", nullptr), 0);
    EXPECT_EQ(q3v::core::strdup(nullptr), nullptr);
    EXPECT_EQ(q3v::core::strstr(nullptr, "a"), nullptr);
    EXPECT_EQ(q3v::core::strspn(nullptr, "a"), 0u);
    char t[] = " a, b ";
    EXPECT_STREQ(q3v::core::strtok(t, " ,"), "a");
    EXPECT_STREQ(q3v::core::strtok(nullptr, " ,"), "b");
    EXPECT_EQ(q3v::core::strtok(nullptr, " ,"), nullptr);
}

TEST_F(HelpersTest, FilemvKeepsTheReplacedFilesTimes) {
    std::string from = temp("$02"), to = dir_ + "/out.rel";
    std::ofstream(from) << "new";
    std::ofstream(to) << "old";
    // Access time comes first, modification time second; the second must reappear on the moved
    // file.
    struct timespec ts[2] = {{1000000, 0}, {2000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, to.c_str(), ts, 0), 0);
    EXPECT_EQ(filemv(from.c_str(), to.c_str(), nullptr, 1), 0);
    struct stat st {};
    ASSERT_EQ(::stat(to.c_str(), &st), 0);
    EXPECT_EQ(st.st_mtim.tv_sec, 2000000);
    EXPECT_FALSE(std::filesystem::exists(from));
    std::ifstream in(to);
    std::string s;
    in >> s;
    EXPECT_EQ(s, "new");
    EXPECT_EQ(filemv(from.c_str(), to.c_str(), nullptr, 0), -1); // nothing to move
    EXPECT_TRUE(std::filesystem::exists(to));
}

TEST(CommonBlock, FixedFieldsRefuseOverlongValues) {
    static CommData b{};
    EXPECT_TRUE(set_field(b.chip_name, "0123456789"));
    // Ten characters fit and the eleventh makes the call fail.
    EXPECT_FALSE(set_field(b.chip_name, "0123456789A"));
    EXPECT_EQ(field_text(b.chip_name), "0123456789");
    EXPECT_EQ(b.chip_macro[0], '\0'); // the neighbour is untouched
    EXPECT_TRUE(set_field(b.device_file, "d0123456789.q3v"));
    EXPECT_TRUE(set_field(b.tmp_dir, "/tmp/"));
    EXPECT_TRUE(append_field(b.tmp_dir, "x/"));
    // A refused append leaves the earlier text whole, as the last check shows.
    EXPECT_FALSE(append_field(b.tmp_dir, std::string(300, 'y')));
    EXPECT_EQ(field_text(b.tmp_dir), "/tmp/x/");
}

} // namespace
} // namespace q3v::core::testing
