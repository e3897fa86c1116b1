/*
 * Tests the path helpers against expected texts, a real shell and a scratch folder. The quoting
 * tests compare strings, and ShellWord is also passed through sh to prove that the text survives.
 * The deletion test builds files, links and a folder, and then checks what is left.
 */
#include "panel/compilers/cc/path_tools.h"

#include "platform/process.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace q3v::panel::cc {
namespace {

namespace fs = std::filesystem;

// The cases cover trimming at both ends, a relative path, empty components from double and
// trailing slashes, and other special characters, which bring no quotes by themselves.
TEST(QuoteBlankPathParts, QuotesEachComponentWithABlankAndTrimsThePath) {
    struct Case {
        const char* path;
        const char* quoted;
    } cases[] = {
        {"/home/user/proj", "/home/user/proj"},
        {"/home/Panel Out/proj", "/home/\"Panel Out\"/proj"},
        {"  /a b/c d/e \t", "/\"a b\"/\"c d\"/e"},
        {"/x/last part", "/x/\"last part\""},
        {"rel dir/x", "\"rel dir\"/x"},
        {"/a//b c/", "/a//\"b c\"/"},
        {"/it's (here)/p", "/\"it's (here)\"/p"},
        {"/tab\there/p", "/tab\there/p"}, // only a blank counts
        {"", ""},
        {"   ", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(QuoteBlankPathParts(c.path), c.quoted) << c.path;
}

TEST(ShellWord, ASingleQuotedWordThatShReadsBackAsWritten) {
    const char* texts[] = {"plain", "with blank", "it's", "''", "$HOME `x` \"q\" \\n *", "", "a%b", "line\nbreak"};
    for (const char* text : texts) {
        platform::ProcessOptions p;
        // The text is an argument to %s and not the format, so the percent sign in "a%b" and the
        // backslash in "\n" come back unchanged, with no line end added.
        p.argv = {"sh", "-c", "printf %s " + ShellWord(text)};
        p.capture_output = true;
        const auto r = platform::run_process(p);
        EXPECT_EQ(r.exit_code, 0) << text;
        EXPECT_EQ(r.output, text) << ShellWord(text);
    }
    // The round trip would accept any valid quoting; this fixes the exact form.
    EXPECT_EQ(ShellWord("it's"), "'it'\\''s'");
}

TEST(DeleteIfExists, RemovesFilesAndLinksButNeverAFolderOrALinksTarget) {
    platform::testing::ScratchDir d;
    const std::string target = d.write("target.txt", "kept");
    fs::create_symlink(target, d / "link.lmf");
    fs::create_symlink(d / "nowhere", d / "dangling.hex");
    fs::create_directory(d / "folder.lmf");
    d.write("folder.lmf/inside", "kept");
    // A link whose target is a folder: it must go, while the folder and its content stay.
    fs::create_directory_symlink(d / "folder.lmf", d / "dirlink.hex");
    d.write("plain.hex", "old");

    // The last two names are the cases where nothing is deleted, and they still count as success.
    for (const char* name : {"plain.hex", "link.lmf", "dangling.hex", "dirlink.hex", "missing.lmf", "folder.lmf"})
        EXPECT_TRUE(DeleteIfExists(d / name)) << name;
    // Both link targets remain, and all four removable names are gone.
    EXPECT_EQ(d.listing(), "folder.lmf\ntarget.txt\n");
    // The listing names the folder but not its content, so the file inside is checked separately.
    EXPECT_TRUE(fs::exists(d / "folder.lmf/inside"));
}

} // namespace
} // namespace q3v::panel::cc
