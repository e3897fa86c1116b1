// The framework's services on texts, lists and paths.
#include "plugins/framework/folder_services.h"
#include "plugins/framework/option_plugin.h"
#include "plugins/framework/option_text.h"
#include "plugins/framework/path_services.h"
#include "plugins/framework/plugin_text.h"
#include "plugins/framework/string_list.h"
#include "plugins/framework/tool_services.h"

#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/esc_watch.h"
#include "ui/core/module_prompt.h"
#include "ui/core/prompt.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace q3v::plugin;

namespace {

// A separator ends the piece before it, and only text left after the last one makes another: ","
// ends one empty piece at position 0 and nothing follows it, while "" never yields a piece.
TEST(StringList, SplitsAndJoins) {
    struct {
        const char* text;
        StringList want;
    } cases[] = {
        {"a,,b", {"a", "", "b"}}, {"a,", {"a"}}, {"", {}}, {",", {""}}, {"a,b,", {"a", "b"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SplitString(c.text, ','), c.want) << c.text;
    // The separator is written before each entry but the first, so the empty middle entry shows as
    // two separators in a row and is not lost.
    EXPECT_EQ(JoinStringList({"a", "", "b"}, ", "), "a, , b");
    StringList l{"x"};
    EXPECT_EQ(AddUnique(l, "x"), 0);
    EXPECT_EQ(AddUnique(l, "X"), 1);
    // Index 9 lies past the two entries, so the text is appended as entry 2 and no gap is filled
    // with empty entries.
    EXPECT_EQ(SetStringAt(l, 9, "z"), 1);
    EXPECT_EQ(l, (StringList{"x", "X", "z"}));
    // With three entries, 3 is the first index past the end: removing there changes nothing, and
    // reading there gives an empty text.
    EXPECT_EQ(RemoveStringAt(l, 3), 0);
    EXPECT_EQ(GetStringAt(l, 3), "");
    AddHeadLeft(l, "abcdef", 2);
    EXPECT_EQ(l.front(), "ab");
}

// The last match wins and the option's letter ignores case: in the first line "-ng " takes 4 bytes
// and "-fa.txt " 8, so "-FB.TXT" is found at 12 and its argument keeps its capitals. For a quoted
// word the position is that of the opening quote, 4 in the second line. Options after ';' or '#'
// do not count.
TEST(OptionText, FindsTheLastOptionWord) {
    struct {
        const char* line;
        const char* option;
        int pos;
        const char* arg;
    } cases[] = {
        {"-ng -fa.txt -FB.TXT", "-f", 12, "B.TXT"},
        {"-ng \"-fmy file.txt\" x", "-f", 4, "my file.txt"},
        {"-ng ; -fa.txt", "-f", -1, "keep"},
        {"-ng # -fa.txt", "-f", -1, "keep"},
        {"-f", "-f", 0, ""},
        {"", "-f", -1, "keep"},
    };
    for (const auto& c : cases) {
        // The starting text shows whether the argument was touched: it must survive when nothing
        // is found, whereas a bare "-f" is found and sets it to an empty text.
        std::string arg = "keep";
        EXPECT_EQ(FindOptionInLine(c.line, c.option, arg), c.pos) << c.line;
        EXPECT_EQ(arg, c.arg) << c.line;
    }
    EXPECT_EQ(StripComment("  -x -y ; note"), "-x -y");
    // Quotes that are not needed are taken off, so the function settles the quoting both ways and
    // does not only add it.
    EXPECT_EQ(QuoteIfBlank("\"plain\""), "plain");
    EXPECT_EQ(QuoteIfBlank("a b"), "\"a b\"");
    EXPECT_EQ(QuoteListItems("a b,c", ','), "\"a b\",c");
}

// The result tells which limit was broken. Three items against a count of 2 give 1 and leave the
// text alone; "abcd" against a length of 3 gives 2, and the text becomes that one item. A final
// comma is dropped only when the count is already full, as with "a,b," and 2, and stays while
// there is room for more.
TEST(OptionText, LimitsCommaLists) {
    struct {
        const char* text;
        int count, length, result;
        const char* after;
    } cases[] = {
        {"a,b,c", 2, 9, 1, "a,b,c"}, {"ab,abcd", 9, 3, 2, "abcd"}, {"a,b,", 9, 9, 0, "a,b,"},
        {"a,b,", 2, 9, 0, "a,b"},    {"a,,b", 9, 9, 0, "a,,b"},
    };
    for (const auto& c : cases) {
        std::string t = c.text;
        EXPECT_EQ(LimitCommaList(t, c.count, c.length), c.result) << c.text;
        EXPECT_EQ(t, c.after) << c.text;
    }
}

TEST(ContextFields, CutTextsEndAfterAWholeCharacter) {
    struct Case {
        const char* text;
        const char* kept; // into a field of 8 bytes
    };
    // A field of 8 bytes leaves 7 for text beside the ending zero, so "exactly" just fits. The
    // fourth text is 2 + 3 + 3 = 8 bytes, so its last character goes as a whole and 5 bytes stay;
    // the fifth is 9 bytes and keeps 6.
    const Case cases[] = {
        {"short", "short"},
        {"exactly", "exactly"},
        {"too long", "too lon"},
        {"ab\xef\xbd\xb5\xef\xbe\x8c", "ab\xef\xbd\xb5"}, // "abｵﾌ": ﾌ would be cut in two
        {"\xef\xbd\xb5\xef\xbe\x8c\xef\xbe\x9e", "\xef\xbd\xb5\xef\xbe\x8c"},
    };
    for (const Case& c : cases) {
        char field[8];
        // The field is filled first so that a missing ending zero shows in the comparison and is
        // not hidden by one that was there by chance.
        std::memset(field, 'x', sizeof field);
        PutCut(field, c.text);
        EXPECT_STREQ(field, c.kept) << c.text;
    }
}

TEST(Paths, AbsoluteRelativeAndFolders) {
    EXPECT_EQ(MakeAbsolutePath("/p/q", "a/../b.asm"), "/p/q/b.asm");
    // A path that is already absolute ignores the base folder, and doubled slashes become one.
    EXPECT_EQ(MakeAbsolutePath("/p/q", "/x//y.asm"), "/x/y.asm");
    EXPECT_EQ(MakeAbsolutePath("", "rel.asm"), ""); // never the process's folder
    EXPECT_EQ(MakeAbsolutePath("/p", "src\\a.asm"), "/p/src/a.asm");
    // The "?" takes the place of a missing result, so a nullopt fails the comparison and is not
    // read.
    EXPECT_EQ(MakeRelativePath("/p/q", "/p/q/a.asm").value_or("?"), "a.asm");
    EXPECT_EQ(MakeRelativePath("/p/q", "/p/r/a.asm").value_or("?"), "../r/a.asm");
    EXPECT_FALSE(MakeRelativePath("p", "/p/a.asm"));
    EXPECT_EQ(AppendBackslash("/p"), "/p/");
    EXPECT_EQ(AppendBackslash("/p/"), "/p/");
    // Capitals throughout are accepted but a mixed spelling is not, so this is not a comparison
    // that simply ignores case.
    EXPECT_TRUE(IsAsmSource("a.ASM"));
    EXPECT_FALSE(IsAsmSource("a.Asm"));
    EXPECT_EQ(GetFileBaseName("/p/main.asm"), "main");
    EXPECT_EQ(GetDriveDir("/p/main.asm"), "/p/");
    EXPECT_EQ(GetPathKind(""), 1);
    q3v::platform::testing::ScratchDir d;
    // The folder and the link have to exist on disk, because the link can be matched with its
    // target only through the file system.
    std::filesystem::create_directory(d / "inc");
    std::filesystem::create_directory_symlink(d / "inc", d / "link");
    EXPECT_TRUE(SameFolder("inc", d / "inc/", d.path()));
    EXPECT_TRUE(SameFolder("link", "inc", d.path())); // the same inode
    EXPECT_FALSE(SameFolder("INC", "inc", d.path())); // case alone is another folder
    // Both spellings, one relative with a slash and one absolute, name the same folder, so a
    // single call has to remove the two entries.
    StringList l{"inc/", d / "inc"};
    EXPECT_TRUE(RemoveFolder(l, "inc", d.path()));
    EXPECT_TRUE(l.empty());
    EXPECT_EQ(AddFolderUnique(l, "inc", d.path()), 1);
    // The dot and the final slash do not make another folder, so nothing is added the second time.
    EXPECT_EQ(AddFolderUnique(l, "./inc/", d.path()), 0);
}

// The base name outputs take after their source: trailing dots are no extension, a leading
// dot alone is part of the name.
TEST(Paths, OutputBaseNames) {
    struct {
        const char* path;
        const char* base;
    } cases[] = {{"/p/src/main.c", "main"}, {"a.b.asm", "a.b"},      {"out/name.", "name"},
                 {"x..", "x"},              {"/p/.hidden", ".hidden"}, {"/p/.hidden.s", ".hidden"},
                 {"/p/dir.d/file", "file"}, {"", ""}};
    // Only the last extension goes, so "a.b.asm" keeps "a.b", and a dot in a folder's name is not
    // looked at: "/p/dir.d/file" gives "file".
    for (const auto& c : cases)
        EXPECT_EQ(OutputBaseName(c.path), c.base) << c.path;
}

// Whole files: a folder, a missing file and an empty name give nothing; the bytes as they are.
TEST(Paths, ReadsWholeFiles) {
    q3v::platform::testing::ScratchDir d;
    std::filesystem::create_directory(d / "inc");
    // The length is given because the bytes include a zero; without it the string would end after
    // the first four.
    const std::string bytes("L1\r\n\0L2", 7);
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before it is read. Binary mode keeps the line ends as they are.
    std::ofstream(d / "a.asm", std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    EXPECT_EQ(ReadWholeFile(d / "a.asm").value_or("?"), bytes);
    EXPECT_FALSE(ReadWholeFile(d / "inc"));
    EXPECT_FALSE(ReadWholeFile(d / "missing.asm"));
    EXPECT_FALSE(ReadWholeFile(""));
}

// After a folder, the name loses a leading "d" and all from its first dot, so "dq3v0a12.q3v" adds
// "q3v0a12". A path without any slash is added whole.
TEST(Paths, ChipNameOfTheDeviceFile) {
    struct {
        const char* path;
        const char* text;
    } cases[] = {{"/dev/dq3v0a12.q3v", "x q3v0a12"}, {"/dev/Q3V0.a.b", "x Q3V0"},
                 {"q3v0a12.q3v", "x q3v0a12.q3v"}, {"/dev/", "x "}};
    for (const auto& c : cases) {
        std::string text = "x ";
        AppendChipName(c.path, text);
        EXPECT_EQ(text, c.text) << c.path;
    }
    // A text for language 9 has its id raised by 10000. Scope 1 reads text 500; scope 0 uses 501,
    // which becomes 10501 once the language is 9.
    const q3v::ui::StringEntry strings[] = {{500, "file"}, {10501, "Output Path Name : "}};
    PluginText t("testp", strings);
    EXPECT_EQ(t.OutputLabel(1), "file");
    t.SetLanguage(9);
    EXPECT_EQ(t.OutputLabel(0), "Output Path Name : ");
}

TEST(Paths, FindsTheToolInTheToolFolderFirst) {
    q3v::platform::testing::ScratchDir d;
    std::filesystem::create_directories(d / "tools");
    std::filesystem::create_directories(d / "bin");
    d.write("tools/raq3v0", "");
    d.write("bin/raq3v0", "");
    auto ctx = std::make_unique<QvToolContext>();
    std::snprintf(ctx->projectDir, sizeof ctx->projectDir, "%s", d.path().c_str());
    // PATH holds only this one folder during the test, so a tool installed on the machine cannot
    // be found by accident.
    q3v::platform::testing::ScopedEnv path("PATH", (d / "bin").c_str());
    // The context's toolDir is still empty here, so the search has only the PATH to go by.
    EXPECT_EQ(FindToolOnPath(*ctx, "raq3v0"), d / "bin");
    std::snprintf(ctx->toolDir, sizeof ctx->toolDir, "tools");
    // The folder comes back as it was listed, still relative, although it was looked up against
    // the project folder.
    EXPECT_EQ(FindToolOnPath(*ctx, "raq3v0"), "tools");
    EXPECT_EQ(FindToolOnPath(*ctx, "lkq3v0"), "");
    // A first folder (the plug-in's own) comes before the tool folder and the PATH.
    std::filesystem::create_directories(d / "own");
    d.write("own/raq3v0", "");
    EXPECT_EQ(FindToolOnPath(*ctx, "raq3v0", d / "own"), d / "own");
    // A first folder without the program does not end the search; it goes on with the tool folder.
    EXPECT_EQ(FindToolOnPath(*ctx, "raq3v0", d / "none"), "tools");
    // The module this copy of the framework is linked into: here the test program.
    const std::string own = OwnModuleFolder();
    ASSERT_FALSE(own.empty());
    // The file name is appended directly, which works because the returned folder ends with a
    // slash.
    EXPECT_TRUE(std::filesystem::exists(own + "plugin_framework_test")) << own;
    EXPECT_EQ(ToolFileName("ra", "Q3V0"), "raq3v0");
    EXPECT_EQ(SeriesWordOf("Q3V0.OX").value_or("?"), "Q3V0");
    EXPECT_FALSE(SeriesWordOf("Q3V0"));
    EXPECT_EQ(SeriesIndexOf("Q3V4.LIB"), 10);
    EXPECT_EQ(SeriesIndexOf("Q3V0S.OX"), 20);
    EXPECT_EQ(SeriesIndexOf("q3v4.ox"), 0);
    EXPECT_EQ(HelpFileOf("raq3v0p.chm::/topic.html"), "raq3v0p.chm");
    EXPECT_EQ(HelpFileOf("raq3v0p.hlp"), "raq3v0p.hlp");
}

TEST(Registry, DeviceRegistrationValuesAreReadWhole) {
    using namespace q3v::platform;
    const std::string key = "SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.RA";
    // The value is long so that a read cut off at a shorter fixed length would fail the
    // comparison.
    const std::string help(400, 'h');
    // The test stops if the value cannot be written; otherwise the checks for missing values below
    // would pass for the wrong reason.
    ASSERT_TRUE(registry_set(RootKey::local_machine, key, "HELP1", help + ".chm::/a.html"));
    ASSERT_TRUE(registry_set_dword(RootKey::local_machine, key, "HELP2", 7));
    EXPECT_EQ(HelpFileOf(ReadDevRegValue("Q3V0.RA", "HELP1").value_or("")), help + ".chm");
    EXPECT_FALSE(ReadDevRegValue("Q3V0.RA", "help1")); // the value name matches exactly
    EXPECT_FALSE(ReadDevRegValue("Q3V0.RA", "HELP2")); // not a text
    EXPECT_FALSE(ReadDevRegValue("Q3V4.RA", "HELP1"));
    EXPECT_TRUE(ReadDevRegValue("q3v0.ra", "HELP1")); // key names ignore case
}

TEST(Folders, WalksATreeOnceWithoutFollowingLinks) {
    q3v::platform::testing::ScratchDir d;
    std::filesystem::create_directories(d / "top/a/deep");
    std::filesystem::create_directories(d / "top/b");
    // The link leads back to the top folder, so a walk that followed it would go round in a
    // circle.
    std::filesystem::create_directory_symlink(d / "top", d / "top/b/loop");
    d.write("top/file.txt", "");
    StringList l{"top"};
    EXPECT_EQ(ExpandFolderTree(d.path(), l), 3);
    // The starting folder gives way to the folders under it, level by level: both children come
    // before "top/a/deep", and the plain file is left out.
    EXPECT_EQ(l, (StringList{"top/a", "top/b", "top/a/deep"}));
    StringList file{"top/file.txt"};
    EXPECT_EQ(ExpandFolderTree(d.path(), file), 0);
    // The same folder twice is scanned once.
    StringList twice{"top/b", "top/b/"};
    EXPECT_EQ(ExpandFolderTree(d.path(), twice), 1);
}

TEST(Folders, AsksOnceAndCreatesOnlyTheFoldersOfAFile) {
    q3v::platform::testing::ScratchDir d;
    const PluginText text("testp", {});
    {
        // Each block has its own script of answers, so one left unused cannot serve the next case.
        q3v::ui::ScriptedPrompts prompts;
        prompts.Expect(603, q3v::ui::kIdOk);
        // With false the last part names a file, so only the folders before it are made. With
        // true, as in the last block, the last part is itself a folder to create.
        EXPECT_EQ(EnsureFolder(text, "out/obj/main.rel", false, d.path(), true), 1);
        EXPECT_TRUE(std::filesystem::is_directory(d / "out/obj"));
        EXPECT_FALSE(std::filesystem::exists(d / "out/obj/main.rel"));
    }
    {
        q3v::ui::ScriptedPrompts prompts;
        prompts.Expect(603, q3v::ui::kIdCancel);
        EXPECT_EQ(EnsureFolder(text, "lst/", false, d.path(), false), 0);
        EXPECT_FALSE(std::filesystem::exists(d / "lst"));
    }
    {
        q3v::ui::ScriptedPrompts prompts;
        prompts.Expect(603, q3v::ui::kIdOk);
        EXPECT_EQ(EnsureFolder(text, "lst", true, d.path(), true), 1);
        EXPECT_TRUE(std::filesystem::is_directory(d / "lst"));
    }
}

// A box shows the text of the sheet's language, formatted with its arguments; a message the
// table holds in Japanese only shows its Japanese text in English too, not an empty box.
TEST(PluginText, ABoxShowsItsLanguagesTextOrTheOnlyOneThereIs) {
    static const q3v::ui::StringEntry table[] = {
        {300, "%s が見つかりません"},
        {10300, "Cannot find %s"},
        {301, "ファイル名として不適切な文字が含まれています。"},
    };
    PluginText text("testp", table);
    q3v::ui::ScriptedPrompts prompts;
    // The third box is expected under 10301 although the table has only 301: the id follows the
    // language even when the text has to come from the other one.
    prompts.Expect(300, q3v::ui::kIdOk).Expect(10300, q3v::ui::kIdOk).Expect(10301, q3v::ui::kIdOk);
    text.SetLanguage(17);
    text.Prompt(300, {"lk.exe"}, q3v::ui::kMbOk);
    text.SetLanguage(9);
    text.Prompt(300, {"lk.exe"}, q3v::ui::kMbOk);
    text.Prompt(301, {}, q3v::ui::kMbOk);
    // The count is asserted first because the lines below index into the list.
    ASSERT_EQ(prompts.shown().size(), 3u);
    EXPECT_EQ(prompts.shown()[0].text, "lk.exe が見つかりません");
    EXPECT_EQ(prompts.shown()[1].text, "Cannot find lk.exe");
    EXPECT_EQ(prompts.shown()[2].text, "ファイル名として不適切な文字が含まれています。");
    EXPECT_TRUE(prompts.done());
}

} // namespace
