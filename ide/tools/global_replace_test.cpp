/*
 * Checks the replace across files, partly on plain values and partly on real files in temporary
 * folders. The table-driven tests pin the separate decisions: extension kinds, pattern errors,
 * protected folders, file status, status lines and whether a file survives a round trip. The walk
 * tests then run such decisions together: Start takes the options and goes to the first file on
 * offer, NextFile goes on from there, and files passed over leave lines in History. The engine
 * gets its search string before a walk is started on it, and one engine may serve several walks.
 * Tests that make a folder remove it at their end.
 */
#include "ide/tools/global_replace.h"
#include "ide/document/qlw_format.h"
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;

// Kind -1 is an extension the replace refuses, 1 a layered document and 0 anything else. Letters
// after a known extension do not change the kind ("/a/doc.qlwx" is still 1), but a shortened one
// does ("/a/x.ex" is 0), and a dot in a folder's name does not count ("/a.exe/file" is 0).
TEST(GlobalReplaceChecks, ExtensionsWithoutCase) {
    struct Case {
        const char* path;
        int kind;
    };
    const Case cases[] = {
        {"/a/SETUP.EXE", -1}, {"/a/A.INI", -1},   {"/a/x.ini", -1},  {"/a/x.Zip", -1},
        {"/a/x.$~$", -1},     {"/a/x.bakup", -1}, {"/a/doc.QLW", 1}, {"/a/doc.qlwx", 1},
        {"/a/main.c", 0},     {"/a/x.ex", 0},     {"/a/noext", 0},   {"/a.exe/file", 0},
        {"/a/x.prn", -1},     {"/a/x.txt", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ClassifyReplaceExtension(c.path), c.kind) << c.path;
}

TEST(GlobalReplaceChecks, PatternErrors) {
    struct Case {
        const char* patterns;
        int error;
    };
    // Where several patterns are wrong, the last wrong one decides: "*.exe;*" gives 3 but
    // "*;*.exe" gives 2. A good pattern after a wrong one does not clear the error, as "*.INI;a.c"
    // shows.
    const Case cases[] = {
        {"*.c;*.h", 0}, {"*.qlw", 0},     {"*.qlw;*.c", 1}, {"*.c;*.QLW", 1},   {"*.exe", 2},
        {"*.*", 2},     {"*.c?", 2},      {"*", 3},         {"ab?", 3},         {"x*.", 3},
        {"Makefile", 0}, {"*.exe;*", 3},  {"*;*.exe", 2},   {"*.INI;a.c", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckReplacePatterns(c.patterns), c.error) << c.patterns;
    EXPECT_EQ(PatternErrorMessage(1), kMsgPatternQlwWithOthers);
    EXPECT_EQ(PatternErrorMessage(2), kMsgPatternBadExtension);
    EXPECT_EQ(PatternErrorMessage(3), kMsgPatternWildcardNoExtension);
    // Code 0 means no error, and so it has no message.
    EXPECT_EQ(PatternErrorMessage(0), 0);
}

TEST(GlobalReplaceChecks, ProtectedFoldersByWholeComponents) {
    const std::vector<std::string> folders = DefaultProtectedFolders("/opt/q3v0/");
    struct Case {
        const char* path;
        bool inside;
    };
    // A folder covers a path only by whole components counted from the root: "/usr" covers
    // "/usr/include/x.h" but neither "/usrlocal/x.c" nor "/home/u/usr/a.c". "/lib" alone is a name
    // in the root, not something inside a folder.
    const Case cases[] = {
        {"/usr/include/x.h", true}, {"/usrlocal/x.c", false}, {"/etc/a.c", true},
        {"/opt/q3v0/bin/a.c", true}, {"/opt/q3v01/a.c", false}, {"/home/u/usr/a.c", false},
        {"/lib", false},             {"/lib64/a.c", false},
    };
    for (const Case& c : cases) EXPECT_EQ(InProtectedFolder(c.path, folders), c.inside) << c.path;
}

TEST(GlobalReplaceChecks, FilesPassedOver) {
    // mkdtemp writes the final name over the X characters, so the template has to be a writable
    // string and not a literal.
    std::string t = (fs::temp_directory_path() / "q3vreplXXXXXX").string();
    const std::string root = mkdtemp(t.data());
    auto write = [&](const std::string& name) {
        std::ofstream(root + "/" + name) << "text\n";
        return root + "/" + name;
    };
    const std::string plain = write("main.c");
    const std::string hidden = write(".hidden.c");
    const std::string ro = write("ro.c");
    const std::string exe = write("TOOL.EXE");
    // The mode changes only after the text is written, since an ordinary user could not open the
    // file for writing afterwards.
    chmod(ro.c_str(), 0444);
    struct Case {
        std::string path;
        std::vector<std::string> protect;
        int status;
    };
    // The first two rows use the same file, so only the protected list makes the difference. A
    // file that does not exist gets the read-only status, not one of its own.
    const Case cases[] = {
        {plain, {}, 0},
        {plain, {root}, kStatusBadFolder},
        {exe, {}, kStatusBadExtension},
        {hidden, {}, kStatusHiddenFile},
        {ro, {}, kStatusReadOnlyFile},
        {root + "/gone.c", {}, kStatusReadOnlyFile},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckReplaceFile(c.path, c.protect), c.status) << c.path;
    fs::remove_all(root);
}

TEST(GlobalReplaceChecks, StatusLines) {
    // "ﾌｧｲﾙ " in CP932.
    const std::string file = "\xCC\xA7\xB2\xD9 ";
    struct Case {
        int id;
        long replaced, found;
        std::string tail;
        int level;
    };
    // The aborted row passes 9 as the replaced count to show that it is left out: the expected
    // tail starts with a space, so a text ending in "/Found:2" would fail.
    const Case cases[] = {
        {kStatusReplaced, 3, 5, " Replaced:3/Found:5", 2},
        {kStatusClosed, 0, 4, " Found:4", 2},
        {kStatusAbortedFound, 9, 2, " Found:2", 2},
    };
    for (const Case& c : cases) {
        const StatusLine s = ReplaceStatusLine(c.id, "/p/a.c", c.replaced, c.found);
        // The 6 is the length of "/p/a.c", so this compares the label and the path together.
        EXPECT_EQ(s.text.substr(0, file.size() + 6), file + "/p/a.c") << c.id;
        // Stops the test before the next line, where a text shorter than the tail would make the
        // unsigned difference wrap and substr throw.
        ASSERT_GE(s.text.size(), c.tail.size());
        EXPECT_EQ(s.text.substr(s.text.size() - c.tail.size()), c.tail) << c.id;
        EXPECT_EQ(s.level, c.level);
    }
    const StatusLine bad = ReplaceStatusLine(kStatusBadFolder, "/usr/a.c");
    EXPECT_EQ(bad.level, 1);
    EXPECT_NE(bad.text.find("/usr/a.c"), std::string::npos);
    // An id that has no status text gives an empty line, not a default message.
    EXPECT_TRUE(ReplaceStatusLine(1, "x").text.empty());

}

TEST(GlobalReplaceChecks, OnlyFilesThatWriteBackUnchanged) {
    std::string t = (fs::temp_directory_path() / "q3vwbackXXXXXX").string();
    const std::string root = mkdtemp(t.data());
    struct Case {
        const char* name;
        std::string bytes;
        int choice;
        bool same;
    };
    const std::string sjis = "\x8C\x9F\x8D\xF5";
    // Rows with zero bytes pass their length, as a plain literal would end at the first zero. The
    // UTF-16 literal is split after \xFE because a hex escape goes on over every hex digit, and
    // the "a" that follows is one.
    const Case cases[] = {
        {"crlf.c", "a\r\n" + sjis + "\r\n", 0, true},
        {"lf.c", "a\nb\n", 0, true},
        {"cr.c", "a\rb\r", 0, true},
        {"euc.c", "x\n\xB8\xA1\xBA\xF7\n", 2, true},
        {"jis.c", "\x1B$B8!:w\x1B(B\r\n", 3, true},
        {"u16.c", std::string("\xFF\xFE" "a\0\r\0\n\0", 8), 4, true},
        {"u8.c", "\xE6\xA4\x9C\n", 5, true},
        {"mixed.c", "a\r\nb\n", 0, false},
        {"nul.c", std::string("a\0b\n", 4), 0, false},
        {"long.c", std::string(6000, 'x') + "\n", 0, false},
        {"emoji.c", "\xF0\x9F\x98\x80\n", 5, false},
        // The editor ends the last line and would add bytes; a lone first byte is lost.
        {"noend.c", "a\r\nb", 0, false},
        {"lead.c", "a\n\x8C", 1, false},
    };
    for (const Case& c : cases) {
        const std::string p = root + "/" + c.name;
        // The unnamed stream is destroyed at the end of this statement, so the bytes are in the
        // file before the check reads it.
        std::ofstream(p, std::ios::binary) << c.bytes;
        EXPECT_EQ(WritesBackUnchanged(p, c.choice), c.same) << c.name;
    }
    EXPECT_FALSE(WritesBackUnchanged(root + "/missing.c", 0));
    fs::remove_all(root);
}

// A binary layered document holding the string is offered for replacing: its own writer
// saves it, so the text round trip that would refuse it (its bytes are no text) does not apply.
TEST(GlobalReplaceWalkTest, ALayeredDocumentIsOfferedThoughItIsNoTextFile) {
    std::string t = (fs::temp_directory_path() / "q3vrqlwXXXXXX").string();
    const std::string root = mkdtemp(t.data());
    // One record of the body: four zero flag bytes, the level byte 1, the text, and 0xFF as its
    // end mark.
    const std::string body = std::string(5, '\0').replace(4, 1, 1, '\1') + "int word;\xFF";
    QlwHeader h;
    std::memcpy(h.raw, "QLW\x04", 4);
    h.Put32(kQlwMemberCount, 1);
    h.Put32(kQlwBodyOffset, uint32_t(kQlwHeaderBytes));
    // The member table starts right after the body, which is the order the file is put together in
    // below.
    h.Put32(kQlwTableOffset, uint32_t(kQlwHeaderBytes + body.size()));
    h.Put32(kQlwSingleSource, 1);
    std::string member(kQlwMemberBytes, '\0');
    // The entry is zero-filled first, so the name is followed by zeros that end it.
    member.replace(20, 5, "one.c");
    const std::string path = root + "/one.qlw";
    std::ofstream(path, std::ios::binary)
        << std::string(reinterpret_cast<const char*>(h.raw), kQlwHeaderBytes) + body + member;
    // Proves the premise of the test: the text round trip does refuse this file, so the offer
    // below cannot come from it.
    ASSERT_FALSE(WritesBackUnchanged(path, 0));

    CSearchEngine engine;
    engine.SetSearchBuffer("word");
    GlobalReplaceWalk walk(engine);
    GlobalReplaceOptions o;
    o.folder = root;
    o.patterns = "*.qlw";
    o.replaceString = "WORD";
    ASSERT_EQ(walk.Start(o), GlobalReplaceWalk::kFileReady);
    EXPECT_EQ(walk.CurrentPath(), path);
    fs::remove_all(root);
}

TEST(GlobalReplaceWalkTest, PassesOverAndStopsAtFilesWithTheString) {
    std::string t = (fs::temp_directory_path() / "q3vrwalkXXXXXX").string();
    const std::string root = mkdtemp(t.data());
    auto write = [&](const std::string& name, const std::string& bytes) {
        fs::create_directories(fs::path(root + "/" + name).parent_path());
        std::ofstream(root + "/" + name, std::ios::binary) << bytes;
        return root + "/" + name;
    };
    write(".hid.c", "word\n");
    write("bin.c", std::string("x\0word\n", 7));
    const std::string main = write("main.c", "int word;\n");
    write("main.h", "nothing\n");
    const std::string open = write("open.c", "nothing either\n");
    chmod(write("ro.c", "word\n").c_str(), 0444);
    write("gen.c", "// ~ word DOC.qlw\nother\n");
    write("gen2.c", "// ~ from doc.qlw word\nword\n");
    write("sys/x.c", "word\n");
    write("mixed.c", "word\r\nx\n");
    // Contents are kept in the order the folder is listed, and the second listing is compared
    // against them element by element.
    const std::vector<std::string> before = [&] {
        std::vector<std::string> v;
        for (const auto& e : fs::recursive_directory_iterator(root))
            if (e.is_regular_file()) {
                std::ifstream f(e.path(), std::ios::binary);
                v.emplace_back((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
            }
        return v;
    }();

    CSearchEngine engine;
    engine.SetSearchBuffer("word");
    GlobalReplaceWalk walk(engine);
    // Stands in for the editor's list of open files. The name is spelled in capitals, so it is
    // found only by a comparison without case.
    walk.isOpen = [&](const std::string& p) { return EqualNoCase(p, root + "/OPEN.C"); };
    GlobalReplaceOptions o;
    o.folder = root;
    o.patterns = "*.c;*.h";
    o.subFolders = true;
    o.replaceString = "WORD";
    o.protectedFolders = {root + "/sys"};

    // The generator mark of the first line keeps gen.c's mark line out of the search; its
    // second line holds the string, so the file is offered.
    ASSERT_EQ(walk.Start(o), GlobalReplaceWalk::kFileReady);
    // Files come sorted by name for one pattern and then the next, so gen2.c is offered before
    // main.c. gen.c holds the string only in its mark line and is not offered.
    EXPECT_EQ(walk.CurrentPath(), root + "/gen2.c");
    EXPECT_FALSE(walk.CurrentIsOpen());
    ASSERT_EQ(walk.NextFile(), GlobalReplaceWalk::kFileReady);
    EXPECT_EQ(walk.CurrentPath(), main);
    ASSERT_EQ(walk.NextFile(), GlobalReplaceWalk::kFileReady);
    // open.c does not hold the string on disk. It is offered all the same because it is open,
    // where its text may differ from the file.
    EXPECT_EQ(walk.CurrentPath(), open);
    EXPECT_TRUE(walk.CurrentIsOpen());
    EXPECT_EQ(walk.NextFile(), GlobalReplaceWalk::kNoMoreFiles);
    // Asking again after the end gives the same answer and does not start over.
    EXPECT_EQ(walk.NextFile(), GlobalReplaceWalk::kNoMoreFiles);

    // The history is CP932 text, the paths in it too.
    const auto text = [](const std::string& path) { return platform::utf8_to_cp932(path).value_or(path); };
    const auto& lines = walk.History().Lines();
    // Four heading lines, an empty one, and one line for each of the five files passed over.
    ASSERT_EQ(lines.size(), 10u);
    for (int i = 0; i < 4; ++i) {
        // The label takes 13 bytes and ": " two more, which is why the values below are read from
        // byte 15.
        EXPECT_EQ(lines[i].text.find(": "), 13u) << i;
        EXPECT_EQ(lines[i].level, 1);
    }
    EXPECT_EQ(lines[0].text.substr(15), "word");
    EXPECT_EQ(lines[1].text.substr(15), "WORD");
    EXPECT_EQ(lines[2].text.substr(15), "*.c;*.h");
    EXPECT_EQ(lines[3].text.substr(15), text(root));
    EXPECT_EQ(lines[4].text, "");
    const std::pair<int, std::string> statuses[] = {
        {kStatusHiddenFile, "/.hid.c"},
        {kStatusBinaryFile, "/bin.c"},
        {kStatusWouldChangeOnSave, "/mixed.c"},
        {kStatusReadOnlyFile, "/ro.c"},
        {kStatusBadFolder, "/sys/x.c"},
    };
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(lines[5 + i].text,
                  ReplaceStatusLine(statuses[i].first, text(root + statuses[i].second)).text)
            << i;

    // The walk only reads.
    std::vector<std::string> after;
    for (const auto& e : fs::recursive_directory_iterator(root))
        if (e.is_regular_file()) {
            std::ifstream f(e.path(), std::ios::binary);
            after.emplace_back((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        }
    EXPECT_EQ(after, before);

    // Replaced lines of the current file, named by the file that holds the line.
    struct Line {
        bool layered;
        std::string holder;
        int disp;
        std::string text;
        int level;
    };
    // A plain file shows no holder. A layered one shows the holder's file name without its folder,
    // with ASCII letters in capitals and the rest in CP932. Display mode 2 puts the line on level
    // 1 instead of 2.
    const Line replaced[] = {
        {false, "", 1, text(open) + "(7): WORD x", 2},
        {true, "/p/sub/m\xE6\xA4\x9C.qlm", 1, text(open) + "(7)(M\x8C\x9f.QLM): WORD x", 2},
        {true, "/p/a.c", 2, text(open) + "(7)(A.C): WORD x", 1},
    };
    for (const Line& l : replaced) {
        GlobalReplaceWalk w(engine);
        w.isOpen = walk.isOpen;
        GlobalReplaceOptions lo = o;
        // With this single pattern the first Start lands on open.c, the file the expected lines
        // name.
        lo.patterns = "open.c";
        lo.dispFileName = l.disp;
        ASSERT_EQ(w.Start(lo), GlobalReplaceWalk::kFileReady);
        w.WriteReplacedLine("WORD x", 7, l.layered, l.holder);
        EXPECT_EQ(w.History().Lines().back(), (ResultLine{l.level, l.text}));
    }

    GlobalReplaceOptions bad = o;
    bad.patterns = "*.qlw;*.c";
    EXPECT_EQ(walk.Start(bad), GlobalReplaceWalk::kStopped);
    EXPECT_EQ(walk.PatternError(), 1);
    fs::remove_all(root);
}

} // namespace
} // namespace q3v::ide
