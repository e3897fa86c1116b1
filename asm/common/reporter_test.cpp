/*
 * Checks how a Reporter sorts messages by the first letter of their code, counts them, and writes
 * them to a console channel and an error list. The list is either opened by name or attached by
 * the caller, and the two differ in who finishes it. The ErrorList fixture gives its tests a fresh
 * temporary directory that is removed afterwards.
 */
#include "asm/common/reporter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

namespace q3v::toolmsg {
namespace {

namespace fs = std::filesystem;

TEST(ToolMessages, HeadAndCountFollowTheCodeLetter) {
    struct Case {
        const char* code;
        const char* head;
        bool warning;
    };
    // An empty code has no letter and still counts as an error, which makes four errors beside the
    // one warning.
    const Case cases[] = {
        {"W3105: x", "RAQ3V0 warning ", true}, {"E3102: x", "RAQ3V0 error ", false},
        {"F4900: x", "RAQ3V0 error ", false},  {"C5100: x", "RAQ3V0 error ", false},
        {"", "RAQ3V0 error ", false},
    };
    Reporter r(Channel{});
    for (const Case& c : cases) {
        EXPECT_EQ(message_head(c.code), c.head) << c.code;
        EXPECT_EQ(is_warning(c.code), c.warning) << c.code;
        r.count(c.code);
    }
    EXPECT_EQ(r.warnings(), 1u);
    EXPECT_EQ(r.errors(), 4u);
    EXPECT_EQ(r.messages(), 5u);
}

class ErrorList : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the trailing X characters in place, so it needs a writable buffer,
        // and the directory name is read back from it.
        std::string tmpl = "/tmp/q3vtoolmsgXXXXXX";
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string dir_;
};

TEST_F(ErrorList, KeptListEndsWithTheEndByteAndARemovedOneLeavesNothing) {
    for (bool keep : {true, false}) {
        const std::string name = dir_ + "/t.elk";
        std::ostringstream console;
        Reporter r{Channel(&console)};
        ASSERT_TRUE(r.open_error_list(name));
        EXPECT_FALSE(r.listed());
        EXPECT_TRUE(r.print("RAQ3V0 error E1: a\n", "E1: a\r\n"));
        r.to_console("only here\n");
        EXPECT_TRUE(r.to_list("only there\n"));
        EXPECT_TRUE(r.listed());
        EXPECT_FALSE(fs::exists(name)) << "written under a temporary name until closed";
        EXPECT_TRUE(r.close_error_list(keep));
        EXPECT_FALSE(r.has_error_list());
        EXPECT_EQ(console.str(), "RAQ3V0 error E1: a\nonly here\n");
        if (keep)
            EXPECT_EQ(contents(name), "E1: a\r\nonly there\n\x1A");
        else
            EXPECT_FALSE(fs::exists(name));
        // Both rounds use the same name, so the file kept by the first must go before the second
        // can show that nothing is left.
        fs::remove(name);
    }
}

TEST_F(ErrorList, AttachedListGetsTheTextAndNoListIsNoFailure) {
    std::ostringstream list;
    Reporter r(Channel{});
    // Without a list the text is dropped, which counts as success but does not set listed().
    EXPECT_TRUE(r.to_list("dropped\n"));
    EXPECT_FALSE(r.listed());
    r.attach_error_list(Channel(&list));
    EXPECT_TRUE(r.print("x\n"));
    EXPECT_EQ(list.str(), "x\n");
    EXPECT_TRUE(r.close_error_list(true)) << "an attached list is the tool's to close";
    // Closing adds no end byte to an attached list.
    EXPECT_EQ(list.str(), "x\n");
}

TEST_F(ErrorList, AFailedWriteIsReported) {
    std::FILE* full = std::fopen("/dev/full", "wb");
    if (!full) GTEST_SKIP() << "/dev/full not available";
    // With buffering off the write reaches the device at once; otherwise the error might not
    // surface until a later flush.
    std::setvbuf(full, nullptr, _IONBF, 0);
    Reporter r(Channel{});
    r.attach_error_list(Channel(full));
    EXPECT_FALSE(r.to_list("x\n"));
    std::fclose(full);
}

TEST_F(ErrorList, ListThatCannotBeCreated) {
    Reporter r(Channel{});
    EXPECT_FALSE(r.open_error_list(dir_ + "/missing/t.elk"));
    EXPECT_FALSE(r.has_error_list());
}

} // namespace
} // namespace q3v::toolmsg
