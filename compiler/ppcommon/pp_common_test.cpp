#include "compiler/ppcommon/pp_common.h"

#include "compiler/core/helpers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace q3v::pp {
namespace {

namespace fs = std::filesystem;

TEST(PpCommon, IntegerTexts) {
    const std::pair<const char*, std::uint32_t> cases[] = {
        {"0", 0},          {"10", 10},
        {"010", 8},        {"0x1F", 31},
        {"0X1f", 31},      {"0b101", 5},
        {"0B11", 3},       {"12u", 12},
        {"12LU", 12},      {"4294967295", 0xFFFFFFFFu},
        {"4294967296", 0}, {"0x123456789", 0x23456789u},
        {"09", 0},         {"0x", 0},
    };
    for (const auto& [text, value] : cases)
        EXPECT_EQ(stov(text), value) << text;
}

TEST(PpCommon, Stringising) {
    const std::pair<const char*, const char*> cases[] = {
        {"a", "\"a\""},
        {"  a   b\t\n c ", "\"a b c\""},
        {"\"x\\\"y\\\\\"", "\"\\\"x\\\\\\\"y\\\\\\\\\\\"\""},
        {"'\\'' '\"'", "\"'\\\\'' '\\\"'\""},
        {"\"a  b\"", "\"\\\"a  b\\\"\""},
        {"1\xac"
         "2",
         "\"1,2\""},
        {"", "\"\""},
    };
    for (const auto& [raw, want] : cases) {
        std::string out;
        stringise(raw, out);
        EXPECT_EQ(out, want) << raw;
    }
}

TEST(PpCommon, HashSlots) {
    EXPECT_EQ(hash("a"), 97u % 1011 + 1);
    EXPECT_EQ(hash("ab"), (97u * 3 + 98) % 1011 + 1);
    // Only the first 249 characters count.
    EXPECT_EQ(hash(std::string(249, 'x').append("a").c_str()),
              hash(std::string(249, 'x').append("b").c_str()));
    for (int c = 1; c < 256; ++c) {
        char s[2] = {static_cast<char>(c), 0};
        EXPECT_GE(hash(s), 1u);
        EXPECT_LE(hash(s), 1010u);
    }
}

TEST(PpCommon, CommandLineRemovalsWinInEitherOrder) {
    for (const std::vector<const char*>& entries : {std::vector<const char*>{"X=1", "X", "Y=2"},
                                                    std::vector<const char*>{"X", "X=1", "Y=2"}}) {
        core::CommData b{};
        for (const char* e : entries)
            std::snprintf(b.macros[b.macro_count++], 257, "%s", e);
        std::vector<std::string> log;
        cmdline_macros(
            b,
            [&](const char* n, const char* v) { log.push_back(std::string("def ") + n + "=" + v); },
            [&](const char* n) { log.push_back(std::string("undef ") + n); });
        EXPECT_EQ(log, (std::vector<std::string>{"def X=1", "def Y=2", "undef X"}));
    }
}

TEST(PpCommon, LineCountSkipsMacroLineEnds) {
    LineCount lc;
    lc.count_cr("a\nb\n");
    EXPECT_FALSE(lc.inclno());
    EXPECT_FALSE(lc.inclno());
    EXPECT_TRUE(lc.inclno());
    EXPECT_EQ(lc.lineno, 2u);
    lc.declno();
    EXPECT_EQ(lc.lineno, 1u);
}

TEST(PpCommon, FileNameQuoting) {
    EXPECT_EQ(quoted_file_name("a\\b.c"), "\"a\\\\b.c\"");
    EXPECT_EQ(quoted_file_name("dir/x.c"), "\"dir/x.c\"");
}

class IncludeSearch : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/q3vincXXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        ::setenv("Q3V_REGISTRY", (dir_ + "/registry").c_str(), 1);
        ::unsetenv("INCQ3V");
        ::unsetenv("INCQ3V0");
        b_ = core::CommData{};
        std::snprintf(b_.source_name, sizeof b_.source_name, "%s/src/main.c", dir_.c_str());
    }
    void TearDown() override {
        ::unsetenv("Q3V_REGISTRY");
        fs::remove_all(dir_);
    }
    void file(const std::string& rel) {
        fs::create_directories(fs::path(dir_ + "/" + rel).parent_path());
        std::ofstream(dir_ + "/" + rel) << rel << "\n";
    }
    void include_dir(const std::string& rel) {
        std::snprintf(b_.include_dirs[b_.include_count++], 261, "%s/%s", dir_.c_str(), rel.c_str());
    }
    std::string find(const std::string& name, unsigned cls) {
        messages_.clear();
        std::string p = search_include(name, cls, b_, [&](int n, const std::string& t) {
            messages_.push_back(std::to_string(n) + " " + t);
        });
        return p.empty() ? p : p.substr(dir_.size() + 1);
    }
    std::string dir_;
    core::CommData b_{};
    std::vector<std::string> messages_;
};

TEST_F(IncludeSearch, FolderOrder) {
    file("src/q.h");
    file("i1/q.h");
    file("i1/a.h");
    file("i2/a.h");
    file("src/d/x.h");
    file("i1/d/x.h");
    include_dir("i1");
    include_dir("i2/");
    EXPECT_EQ(find("q.h", kIncValid), "src/q.h");
    EXPECT_EQ(find("q.h", kIncValid | kIncAngle), "i1/q.h");
    EXPECT_EQ(find("d/x.h", kIncValid | kIncAngle | kIncFolder), "src/d/x.h");
    EXPECT_EQ(find("d\\x.h", kIncValid | kIncAngle | kIncFolder), "src/d/x.h");
    EXPECT_EQ(find("a.h", kIncValid | kIncAngle), "i1/a.h");
    EXPECT_EQ(find("none.h", kIncValid), "");
    EXPECT_EQ(messages_, std::vector<std::string>{"810 none.h"});
}

TEST_F(IncludeSearch, EnvironmentAndRegisteredFolders) {
    file("e1/a.h");
    file("e0/a.h");
    file("e0/b.h");
    file("reg/c.h");
    ::setenv("INCQ3V0", (dir_ + "/e0").c_str(), 1);
    EXPECT_EQ(find("a.h", kIncValid | kIncAngle), "e0/a.h");
    ::setenv("INCQ3V", (":" + dir_ + "/nowhere:" + dir_ + "/e1").c_str(), 1);
    EXPECT_EQ(find("a.h", kIncValid | kIncAngle), "e1/a.h");
    EXPECT_EQ(find("b.h", kIncValid | kIncAngle), "");
    EXPECT_EQ(find("c.h", kIncValid | kIncAngle), "");
    fs::create_directories(dir_ + "/registry");
    std::ofstream(dir_ + "/registry/HKEY_LOCAL_MACHINE.ini")
        << "[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.CC]\nINC1=" << dir_ << "/reg\n";
    EXPECT_EQ(find("c.h", kIncValid | kIncAngle), "reg/c.h");
    ::unsetenv("INCQ3V");
    ::unsetenv("INCQ3V0");
}

TEST_F(IncludeSearch, AbsoluteNamesOnlyAsWritten) {
    file("src/abs.h");
    file("i1/C:x.h");
    include_dir("i1");
    EXPECT_EQ(find(dir_ + "/src/abs.h", kIncValid | kIncFolder | kIncAbsolute), "src/abs.h");
    // A drive-letter name is tried as written only (here: relative to the current folder).
    EXPECT_EQ(find("C:x.h", kIncValid | kIncAbsolute), "");
}

TEST_F(IncludeSearch, CaseFallbackAndLongPaths) {
    file("src/foo.h");
    EXPECT_EQ(find("Foo.H", kIncValid), "src/foo.h");
    std::snprintf(b_.include_dirs[b_.include_count++], 261, "/%s", std::string(258, 'l').c_str());
    EXPECT_EQ(find("x.h", kIncValid | kIncAngle), "");
    ASSERT_EQ(messages_.size(), 2u);
    EXPECT_EQ(messages_[0].substr(0, 4), "811 ");
    EXPECT_EQ(messages_[0].size(), 4u + 260);
    EXPECT_EQ(messages_[1], "810 x.h");
}

} // namespace
} // namespace q3v::pp
