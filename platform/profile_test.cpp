/*
 * Exercises the profile functions on real files in a scratch directory, comparing returned values
 * for reads and the exact bytes of the whole file for writes. The write tests are sequences: a
 * step starts from the bytes the previous one left, so inserting or reordering a call changes the
 * later expected texts. ASSERT guards the writes that later checks depend on, so a failed one ends
 * the test there.
 */
#include "platform/open_file.h"
#include "platform/profile.h"
#include "platform/scratch_dir_for_tests.h"
#include "tests/ini_fixtures/ini_cases.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace q3v::platform {
namespace {

using testing::ScratchDir;
namespace fx = ini_fixtures;

// Gives a marker for a file that cannot be read, so a missing file does not compare equal to an
// empty one.
std::string text_of(const std::string& path) {
    std::string t;
    return read_file_into(path, t) ? t : "<none>";
}

TEST(Profile, ReadsTheSharedFixturesWithEveryLineEnd) {
    ScratchDir d;
    for (std::string_view end : {"\r\n", "\n", "\r"}) {
        const std::string f = d.write("p.ini", fx::with_line_ends(fx::kCrLf, end));
        for (const auto& c : fx::kReadCases) {
            // A case marked <d> expects the caller's default, which tells a missing key apart from
            // one that is present with an empty value.
            const std::string want = std::string(c.profile) == "<d>" ? "DEF" : c.profile;
            EXPECT_EQ(profile_get_string(f, c.section, c.key, "DEF"), want)
                << c.section << "/" << c.key << " with " << (end == "\r" ? "CR" : "LF");
        }
    }
}

TEST(Profile, BufferTruncationNumbersAndLists) {
    ScratchDir d;
    const std::string f = d.write("p.ini", "[S]\r\nlong=0123456789\r\nn= -42x\r\nbad=x\r\n"
                                           "[s]\r\nother=1\r\n[T]\r\n");
    char buf[4];
    // Four bytes hold three characters and the terminator. The result is the 3 bytes placed, not
    // the 10 of the full value.
    EXPECT_EQ(profile_get_string(f, "S", "long", "", buf, sizeof buf), 3u);
    EXPECT_STREQ(buf, "012");
    EXPECT_EQ(profile_get_int(f, "S", "n", 7), -42);
    EXPECT_EQ(profile_get_int(f, "S", "bad", 7), 7);
    EXPECT_EQ(profile_get_int(f, "S", "none", 7), 7);
    EXPECT_EQ(profile_sections(f), (std::vector<std::string>{"S", "T"}));
    // The second section, [s], is the same name in another case, so its key "other" is not listed,
    // just as the section list above names S once.
    EXPECT_EQ(profile_keys(f, "s"), (std::vector<std::string>{"long", "n", "bad"}));
    EXPECT_EQ(profile_get_string(d / "missing.ini", "S", "long", "d"), "d");
}

TEST(Profile, SectionLinesAreTrimmedWithCommentsAndWithoutBlankLines) {
    ScratchDir d;
    const std::string f = d.write("p.ini", "[Package]\r\n  1  \r\n;2\r\n\r\n\t3 ; note\r\nk = v\r\n"
                                           "[other]\r\nx\r\n[PACKAGE]\r\n9\r\n");
    // The text after 3 stays because a semicolon inside a line does not start a comment here. The
    // 9 is missing because it stands under the repeated [PACKAGE].
    EXPECT_EQ(profile_section_lines(f, "package"),
              (std::vector<std::string>{"1", ";2", "3 ; note", "k = v"}));
    EXPECT_TRUE(profile_section_lines(f, "none").empty());
    EXPECT_TRUE(profile_section_lines(d / "missing.ini", "Package").empty());
}

TEST(Profile, SectionValuesAreParsedAsSingleReadsParseThem) {
    ScratchDir d;
    const std::string f = d.write("p.ini", "[A]\r\n k = 'quoted' \r\n;c=1\r\nnoeq\r\nK=again\r\n"
                                           "e=\r\n[B]\r\nx=1\r\n[a]\r\nlate=1\r\n");
    using KV = std::vector<std::pair<std::string, std::string>>;
    // A repeated key is listed again with its own spelling and value, although a single read of k
    // would give "quoted". The comment and the line without an equals sign yield no pair, while
    // "e=" yields an empty value.
    EXPECT_EQ(profile_section_values(f, "a"), (KV{{"k", "quoted"}, {"K", "again"}, {"e", ""}}));
    EXPECT_TRUE(profile_section_values(f, "none").empty());
    EXPECT_TRUE(profile_section_values(d / "missing.ini", "A").empty());
}

TEST(Profile, WritesKeepOtherBytesAndInsertAfterTheLastKey) {
    ScratchDir d;
    const std::string f = d.write("p.ini", fx::kInsertBefore);
    ASSERT_TRUE(profile_write_string(f, "a", "n", "3"));
    EXPECT_EQ(text_of(f), fx::kInsertAfter);
    ASSERT_TRUE(profile_write_string(f, "A", "N", "4")); // replaces, any case
    // The replaced line takes the spelling of the latest call, so n=3 becomes N=4 in the same
    // place.
    EXPECT_EQ(text_of(f), "[A]\r\na=1\r\nN=4\r\n\r\n[B]\r\nb=2\r\n");
    ASSERT_TRUE(profile_write_string(f, "B", "b", std::nullopt)); // deletes the key
    ASSERT_TRUE(profile_write_string(f, "C", "c", "5"));         // a new section at the end
    // Deleting its only key leaves the [B] header standing.
    EXPECT_EQ(text_of(f), "[A]\r\na=1\r\nN=4\r\n\r\n[B]\r\n[C]\r\nc=5\r\n");
    ASSERT_TRUE(profile_write_string(f, "a", std::nullopt, std::nullopt)); // deletes [A]
    // The blank line before [B] belonged to [A] and goes with it.
    EXPECT_EQ(text_of(f), "[B]\r\n[C]\r\nc=5\r\n");
    EXPECT_TRUE(profile_write_string(f, std::nullopt, std::nullopt, std::nullopt)); // no cache
    // LF-only and unterminated files: added lines end in CR LF, old ones stay.
    const std::string g = d.write("g.ini", "[A]\na=1\n\n[B]\nb=2");
    ASSERT_TRUE(profile_write_string(g, "A", "n", "3"));
    ASSERT_TRUE(profile_write_string(g, "B", "m", "4"));
    // The new n goes before the blank line, directly after a=1. The last line, b=2, had no line
    // end and must get one first, or m=4 would be joined to it.
    EXPECT_EQ(text_of(g), "[A]\na=1\nn=3\r\n\n[B]\nb=2\r\nm=4\r\n");
    const std::string h = d / "new.ini";
    ASSERT_TRUE(profile_write_string(h, "S", "k", "v"));
    EXPECT_EQ(text_of(h), "[S]\r\nk=v\r\n");
}

TEST(Profile, RefusesTextsThatWouldInjectLines) {
    ScratchDir d;
    const std::string f = d.write("p.ini", "[S]\r\nk=v\r\n");
    ::chmod(f.c_str(), 0640);
    // The last row gives a key without a section, which is refused, unlike the call where nothing
    // is given.
    const struct {
        std::optional<std::string_view> section, key, value;
    } bad[] = {
        {"S\r\n[Evil]", "k", "v"}, {"S]x", "k", "v"},   {"S\n", "k", "v"},
        {"S", "k\r\nEvil", "v"},   {"S", "k=x", "v"},   {"S", "[Evil]", "v"},
        {"S", "k", "v\r\nEvil=1"}, {"S", "k", "v\rx"},  {std::nullopt, "k", "v"},
    };
    for (const auto& b : bad)
        EXPECT_FALSE(profile_write_string(f, b.section, b.key, b.value));
    EXPECT_EQ(text_of(f), "[S]\r\nk=v\r\n");
    // Equals signs and brackets are fine within a value, since the first equals sign has already
    // ended the key.
    ASSERT_TRUE(profile_write_string(f, "S", "k", "ok=[fine]"));
    struct stat st;
    ASSERT_EQ(::stat(f.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u); // the file keeps its mode
    EXPECT_EQ(d.listing(), "p.ini\n");   // no temporary or lock file left
    // Deleting from a file that does not exist writes nothing.
    EXPECT_TRUE(profile_write_string(d / "none.ini", "S", "k", std::nullopt));
    EXPECT_EQ(d.listing(), "p.ini\n");
}

TEST(Profile, SeveralSettingsInOneRewriteGiveWhatSingleWritesGive) {
    ScratchDir d;
    // Order matters: N=4 overwrites n=3 before the whole of [A] is deleted, d joins the [C] made
    // one step earlier, and deleting the absent x must succeed without a change.
    const std::vector<ProfileSetting> settings = {
        {"a", "n", "3"}, {"A", "N", "4"}, {"B", "b", std::nullopt}, {"C", "c", "5"},
        {"C", "d", "6"}, {"B", "x", std::nullopt}, {"a", std::nullopt, std::nullopt}, {"D", "k", "7"},
    };
    const std::string one = d.write("one.ini", fx::kInsertBefore);
    for (const auto& s : settings) ASSERT_TRUE(profile_write_string(one, s.section, s.key, s.value));
    const std::string batch = d.write("batch.ini", fx::kInsertBefore);
    ASSERT_TRUE(profile_write_strings(batch, settings));
    EXPECT_EQ(text_of(batch), text_of(one));
    // The literal text catches a mistake that both ways of writing would share.
    EXPECT_EQ(text_of(batch), "[B]\r\n[C]\r\nc=5\r\nd=6\r\n[D]\r\nk=7\r\n");
    // One refused setting refuses them all.
    EXPECT_FALSE(profile_write_strings(batch, {{"E", "k", "v"}, {"E", "k", "v\r\nEvil=1"}}));
    // The first setting was valid, so an [E] section here would mean that part of a refused batch
    // was written.
    EXPECT_EQ(text_of(batch), text_of(one));
    EXPECT_TRUE(profile_write_strings(d / "none.ini", {{"S", "k", std::nullopt}}));
    EXPECT_FALSE(std::filesystem::exists(d / "none.ini"));
}

} // namespace
} // namespace q3v::platform
