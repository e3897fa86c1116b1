/*
 * Checks the path functions mostly through tables of input and expected result. The double-byte
 * mode and the base folder are passed in explicitly where the outcome depends on them, so those
 * cases hold under any code page or current folder. Two tests do depend on the process: one reads
 * its current folder, the other the location of its own executable.
 */
#include "platform/paths.h"

#include <gtest/gtest.h>

#include <climits>
#include <unistd.h>

namespace q3v::platform {
namespace {

// Short name for the "no separator" result in the tables below.
constexpr size_t npos = std::string_view::npos;

TEST(Lastsep, SingleByte) {
    struct Case {
        std::string_view path;
        size_t want;
    } cases[] = {
        {"", npos},    {"a.c", npos}, {"/", 0},    {"src/a.c", 3},   {"a/b/c", 3},
        {"a\\b.c", 1}, {"a/b\\c", 3}, {"dir/", 3}, {"\x95\\x.c", 1}, // without double-byte mode
                                                                     // 0x5C is a separator
    };
    for (const auto& c : cases)
        EXPECT_EQ(lastsep(c.path, false), c.want) << c.path;
}

TEST(Lastsep, Cp932TrailByteIsNotASeparator) {
    // 0x95 0x5C is one CP932 character whose second byte equals '\'.
    EXPECT_EQ(lastsep("\x95\\x.c", true), npos);
    // The pair fills bytes 2 and 3, so the last real separator is the '/' at 1.
    EXPECT_EQ(lastsep("d/\x95\\", true), 1u);
    // Here a real '/' follows the pair, at index 4; the scan must resume right after the trail
    // byte to find it.
    EXPECT_EQ(lastsep("d/\x95\\/x", true), 4u);
    // A lead byte at the very end has no trail byte; the scan stops there.
    EXPECT_EQ(lastsep("a/\x95", true), 1u);
    // Bytes that are not lead bytes (0xA0-0xDF katakana) are single.
    EXPECT_EQ(lastsep("\xB1\\x", true), 1u);
    // The same two bytes give opposite answers in the two modes.
    EXPECT_FALSE(ends_with_separator("\x95\\", true));
    EXPECT_TRUE(ends_with_separator("\x95\\", false));
    // Byte 2 belongs to the pair that began at 1, while byte 3 is a separator of its own.
    EXPECT_TRUE(ends_with_separator("a\x95\\\\", true));
    EXPECT_FALSE(ends_with_separator("", true));
}

// In each row folder + name and stem + ext rebuild the path and the name. "x.tar.gz" splits at the
// last '.', and "name." has an extension of just ".".
TEST(SplitPath, Parts) {
    struct Case {
        std::string_view path, folder, name, stem, ext;
    } cases[] = {
        {"src/main.c", "src/", "main.c", "main", ".c"},
        {"main", "", "main", "main", ""},
        {"a.b/c", "a.b/", "c", "c", ""},
        {"x.tar.gz", "", "x.tar.gz", "x.tar", ".gz"},
        {"d/.profile", "d/", ".profile", ".profile", ""},
        {"d/", "d/", "", "", ""},
        {"..", "", "..", "..", ""},
        {"name.", "", "name.", "name", "."},
    };
    for (const auto& c : cases) {
        const PathParts p = split_path(c.path, false);
        EXPECT_EQ(p.folder, c.folder) << c.path;
        EXPECT_EQ(p.name, c.name) << c.path;
        EXPECT_EQ(p.stem, c.stem) << c.path;
        EXPECT_EQ(p.ext, c.ext) << c.path;
    }
    // A '.' as the trail byte (not possible in CP932, but 0x2E is never a trail) vs a real one.
    EXPECT_EQ(split_path("\x95\\x.c", true).folder, "");
    // The pair is skipped and x is a plain character, so the '.' at index 3 starts the extension.
    EXPECT_EQ(split_path("\x95\\x.c", true).ext, ".c");
}

TEST(JoinPath, AddsOneSeparator) {
    EXPECT_EQ(join_path("", "a"), "a");
    EXPECT_EQ(join_path("d", "a"), "d/a");
    EXPECT_EQ(join_path("d/", "a"), "d/a");
}

// "../../../../a" climbs further than the base is deep and stops at the root. "sub\..\b" shows
// that '\' splits components too and comes out as '/'.
TEST(FullPath, Lexical) {
    struct Case {
        std::string_view path, want;
    } cases[] = {
        {"a.c", "/base/dir/a.c"},
        {"./a.c", "/base/dir/a.c"},
        {"../a.c", "/base/a.c"},
        {"../../../../a", "/a"},
        {"/x//y/./z", "/x/y/z"},
        {"sub/", "/base/dir/sub/"},
        {"sub\\..\\b", "/base/dir/b"},
        {"/", "/"},
        {"..", "/base"},
        {"/..", "/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(full_path(c.path, "/base/dir"), c.want) << c.path;
    EXPECT_EQ(full_path("", "/base"), std::nullopt);
    // The leading '/' makes the result PATH_MAX + 1 bytes, over the limit.
    EXPECT_EQ(full_path(std::string(PATH_MAX, 'a'), "/"), std::nullopt);
}

TEST(FullPath, AgainstCurrentFolder) {
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // Folder x need not exist, as ".." is resolved in the text alone. The inner condition avoids
    // expecting "//y" when the tests run in the root.
    EXPECT_EQ(full_path("x/../y"), std::string(cwd) + (std::string(cwd) == "/" ? "" : "/") + "y");
}

TEST(ProgramDir, EndsWithSeparatorAndHoldsTheTest) {
    const std::string& d = program_dir();
    ASSERT_FALSE(d.empty());
    EXPECT_EQ(d.back(), '/');
    // Ties the test to the name of its executable: renaming platform_test, or running it under
    // another name, fails here.
    EXPECT_EQ(access((d + "platform_test").c_str(), X_OK), 0) << d;
}

// Other reserved DOS names such as AUX and COM1 are expected to be ordinary files, as is any name
// that only contains a device name.
TEST(DeviceNames, OnlyBareConAndNul) {
    struct Case {
        std::string_view name;
        Device want;
    } cases[] = {
        {"CON", Device::console}, {"con", Device::console},  {"cOn", Device::console},
        {"NUL", Device::null},    {"nul", Device::null},     {"NUL.TXT", Device::none},
        {"con.c", Device::none},  {"dir/nul", Device::none}, {"AUX", Device::none},
        {"PRN", Device::none},    {"COM1", Device::none},    {"LPT1", Device::none},
        {"NULL", Device::none},   {"", Device::none},
    };
    for (const auto& c : cases)
        EXPECT_EQ(device_kind(c.name), c.want) << c.name;
    EXPECT_STREQ(device_path(Device::null, true), "/dev/null");
    EXPECT_STREQ(device_path(Device::console, true), "/dev/stdout");
    EXPECT_STREQ(device_path(Device::console, false), "/dev/stdin");
    // A null pointer, not an empty string, tells the caller that the name is no device.
    EXPECT_EQ(device_path(Device::none, false), nullptr);
}

} // namespace
} // namespace q3v::platform
