#include "ide/tools/global_replace.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;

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
    const Case cases[] = {
        {"*.c;*.h", 0}, {"*.qlw", 0},     {"*.qlw;*.c", 1}, {"*.c;*.QLW", 1},   {"*.exe", 2},
        {"*.*", 2},     {"*.c?", 2},      {"*", 3},         {"ab?", 3},         {"x*.", 3},
        {"Makefile", 0}, {"*.exe;*", 3},  {"*;*.exe", 2},   {"*.INI;a.c", 2},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckReplacePatterns(c.patterns), c.error) << c.patterns;
    EXPECT_EQ(PatternErrorMessage(1), kMsgPatternQlwWithOthers);
    EXPECT_EQ(PatternErrorMessage(2), kMsgPatternBadExtension);
    EXPECT_EQ(PatternErrorMessage(3), kMsgPatternWildcardNoExtension);
    EXPECT_EQ(PatternErrorMessage(0), 0);
}

TEST(GlobalReplaceChecks, ProtectedFoldersByWholeComponents) {
    const std::vector<std::string> folders = DefaultProtectedFolders("/opt/q3v0/");
    struct Case {
        const char* path;
        bool inside;
    };
    const Case cases[] = {
        {"/usr/include/x.h", true}, {"/usrlocal/x.c", false}, {"/etc/a.c", true},
        {"/opt/q3v0/bin/a.c", true}, {"/opt/q3v01/a.c", false}, {"/home/u/usr/a.c", false},
        {"/lib", false},             {"/lib64/a.c", false},
    };
    for (const Case& c : cases) EXPECT_EQ(InProtectedFolder(c.path, folders), c.inside) << c.path;
}

TEST(GlobalReplaceChecks, FilesPassedOver) {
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
    chmod(ro.c_str(), 0444);
    struct Case {
        std::string path;
        std::vector<std::string> protect;
        int status;
    };
    const Case cases[] = {
        {plain, {}, 0},
        {plain, {root}, kStatusBadFolder},
        {exe, {}, kStatusBadExtension},
        {hidden, {}, kStatusHiddenFile},
        {ro, {}, kStatusReadOnly},
        {root + "/gone.c", {}, kStatusReadOnly},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckReplaceFile(c.path, c.protect), c.status) << c.path;
    fs::remove_all(root);
}

TEST(GlobalReplaceChecks, StatusLinesAndBackups) {
    // "ﾌｧｲﾙ " in CP932.
    const std::string file = "\xCC\xA7\xB2\xD9 ";
    struct Case {
        int id;
        long replaced, found;
        std::string tail;
        int level;
    };
    const Case cases[] = {
        {kStatusReplaced, 3, 5, " Replaced:3/Found:5", 2},
        {kStatusClosed, 0, 4, " Found:4", 2},
        {kStatusAbortedFound, 9, 2, " Found:2", 2},
    };
    for (const Case& c : cases) {
        const StatusLine s = ReplaceStatusLine(c.id, "/p/a.c", c.replaced, c.found);
        EXPECT_EQ(s.text.substr(0, file.size() + 6), file + "/p/a.c") << c.id;
        ASSERT_GE(s.text.size(), c.tail.size());
        EXPECT_EQ(s.text.substr(s.text.size() - c.tail.size()), c.tail) << c.id;
        EXPECT_EQ(s.level, c.level);
    }
    const StatusLine bad = ReplaceStatusLine(kStatusBadFolder, "/usr/a.c");
    EXPECT_EQ(bad.level, 1);
    EXPECT_NE(bad.text.find("/usr/a.c"), std::string::npos);
    EXPECT_TRUE(ReplaceStatusLine(1, "x").text.empty());

    EXPECT_EQ(BackupPathFor("/p/main.c", ".bak"), "/p/main.c.bak");
    EXPECT_NE(BackupPathFor("/p/main.c", ".bak"), BackupPathFor("/p/main.h", ".bak"));
}

} // namespace
} // namespace q3v::ide
