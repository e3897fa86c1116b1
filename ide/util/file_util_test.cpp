#include "ide/util/file_util.h"

#include "platform/atoms.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/folder_chooser.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using q3v::platform::testing::ScratchDir;

TEST(FileUtilText, JoinSplitAndExtensions) {
    EXPECT_EQ(CFileUtil::AppendPath("/dir", "/file.c"), "/dir/file.c");
    EXPECT_EQ(CFileUtil::AppendPath("/dir/", "file.c"), "/dir/file.c");
    EXPECT_EQ(CFileUtil::AppendPath("", "/file.c"), "file.c");
    EXPECT_EQ(CFileUtil::AppendPath("/dir/", ""), "/dir/");
    EXPECT_EQ(CFileUtil::AppendPath("/表", "a.c"), "/表/a.c"); // UTF-8 holds no '/' inside
    const struct {
        const char* path;
        const char* folder;
        const char* name;
        const char* ext;
        const char* title;
        const char* without_ext;
    } cases[] = {
        {"/w/src/main.c", "/w/src/", "main.c", ".c", "main", "/w/src/main"},
        {"C:\\w\\a.prj", "C:/w/", "a.prj", ".prj", "a", "C:/w/a"},  // '\' reads as '/'
        {"/w/noext", "/w/", "noext", "", "noext", "/w/noext"},
        {"/w/a.b.c", "/w/", "a.b.c", ".c", "a.b", "/w/a.b"},
        {"/w/dot.", "/w/", "dot.", ".", "dot", "/w/dot"},
        {"/w/a..c", "/w/", "a..c", ".c", "a.", "/w/a"},  // one trailing dot of the title goes
        {"/w/", "/w/", "", "", "/w/", "/w/"},
        {"file", "", "file", "", "file", "file"},
    };
    for (const auto& c : cases) {
        std::string folder, name, ext;
        CFileUtil::SplitPath(c.path, &folder, &name);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(CFileUtil::GetExtension(c.path, ext), *c.ext != 0) << c.path;
        EXPECT_EQ(ext, c.ext) << c.path;
        EXPECT_EQ(CFileUtil::GetFileTitle(c.path), c.title) << c.path;
        EXPECT_EQ(CFileUtil::RemoveExtension(c.path), c.without_ext) << c.path;
    }
    EXPECT_EQ(CFileUtil::ChangeExtension("/w/a.c", ".rel"), "/w/a.rel");
    EXPECT_EQ(CFileUtil::ChangeExtension("/w/a.", ".rel"), "/w/a.rel");
    EXPECT_EQ(CFileUtil::AddBackslash(""), "/");
    EXPECT_EQ(CFileUtil::AddBackslash("/w"), "/w/");
    EXPECT_EQ(CFileUtil::AddBackslash("/w/"), "/w/");
    EXPECT_EQ(CFileUtil::RemoveBackslash("/w//"), "/w/");
    EXPECT_TRUE(CFileUtil::IsLastBackslash("C:\\w\\"));
    EXPECT_FALSE(CFileUtil::IsLastBackslash("/表"));
}

TEST(FileUtilText, FullNetworkAndDriveForms) {
    EXPECT_TRUE(CFileUtil::IsFullPath("/w"));
    EXPECT_TRUE(CFileUtil::IsFullPath("\\w"));
    EXPECT_FALSE(CFileUtil::IsFullPath("C:\\w")); // drive letters do not exist here
    EXPECT_FALSE(CFileUtil::IsFullPath("w/x"));
    EXPECT_TRUE(CFileUtil::IsNetworkPath("//server/share"));
    EXPECT_TRUE(CFileUtil::IsNetworkPath("\\\\server"));
    EXPECT_FALSE(CFileUtil::IsNetworkPath("//"));
    EXPECT_EQ(CFileUtil::GetNetworkServer("\\\\server"), "//server");
    EXPECT_EQ(CFileUtil::GetNetworkServer("//server/share/f.c"), "//server");
    EXPECT_EQ(CFileUtil::GetNetworkServer("/w/x"), "");
    EXPECT_EQ(CFileUtil::GetDriveName("C:\\x"), "");
    EXPECT_EQ(CFileUtil::GetDriveKind("/"), 1);
    EXPECT_EQ(CFileUtil::GetDriveKind("/tmp/none/at/all"), 1);
    EXPECT_EQ(CFileUtil::GetDriveKind("/no-such-top-folder/x"), 2);
    EXPECT_EQ(CFileUtil::GetDriveKind("//server/x"), 4);
    EXPECT_EQ(CFileUtil::GetDriveKind(""), 5);
    EXPECT_EQ(CFileUtil::GetDriveKind("C:\\x"), 5);
    EXPECT_EQ(CFileUtil::CheckSpaceInPath("/My Docs/a b.c"), 3);
    EXPECT_EQ(CFileUtil::CheckSpaceInPath("/My Docs/ab.c"), 1);
    EXPECT_EQ(CFileUtil::CheckSpaceInPath("/docs/a b.c"), 2);
    EXPECT_EQ(CFileUtil::CheckSpaceInPath(""), -1);
    EXPECT_EQ(CFileUtil::CheckSpaceInPath(std::string(CFileUtil::kMaxPath + 1, 'a')), -1);
    EXPECT_TRUE(CFileUtil::IsValidFileName("/w:x/a.c"));  // only the name part counts
    for (const char* bad : {"/w/a:b", "/w/a*", "/w/a?", "/w/a\"", "/w/a<", "/w/a>", "/w/a|"})
        EXPECT_FALSE(CFileUtil::IsValidFileName(bad)) << bad;
    EXPECT_EQ(CFileUtil::GetQuotedText("x \"a b\" \"c\""), "a b");
    EXPECT_EQ(CFileUtil::GetQuotedText("x \"open"), "");
}

TEST(FileUtilText, RelativePaths) {
    const struct {
        const char* base;
        const char* path;
        const char* want;
    } cases[] = {
        {"/proj/a.prw", "/proj/src/a.c", "src/a.c"},
        {"/proj/a.prw", "/other/b.c", "../other/b.c"},
        {"/proj/a.prw", "//server/share/f.c", "//server/share/f.c"},
        {"/proj/a.prw", "/proj/a.prw", "a.prw"},
        {"/proj/a.prw", "/PROJ/A.PRW", "../PROJ/A.PRW"}, // names keep their case
        {"/proj/a.prw", "/", ""},
        {"/p/a.prj", "/p/a.prj.bak", "a.prj.bak"},        // the base runs out first
        {"/p/x/a.prj", "/p/x", "../x"},
        {"/p/ab/a.prj", "/p/abc/b.c", "../abc/b.c"},      // whole components only
        {"C:\\proj\\a.prw", "C:\\proj\\src\\a.c", ""},    // drive letters: not full paths
        {"\\proj\\a.prw", "\\proj\\src\\a.c", "src/a.c"},
        {"", "/x/y.c", "/x/y.c"},
        {"/proj/a.prw", "", ""},
        {"proj/a.prw", "/x.c", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFileUtil::GetRelativePath(c.base, c.path), c.want) << c.base << " " << c.path;
    EXPECT_EQ(CFileUtil::GetRelativePath("/proj/a.prw", "/proj/src/a.c", 7), ""); // does not fit
    EXPECT_EQ(CFileUtil::GetRelativePath("/proj/a.prw", "/proj/src/a.c", 8), "src/a.c");
}

TEST(FileUtilText, AbsolutePaths) {
    const struct {
        const char* base;
        const char* rel;
        int result;
        const char* want;
    } cases[] = {
        {"/proj/a.prw", "./src/a.c", 1, "/proj/src/a.c"},
        {"/proj/a.prw", ".\\src/a.c", 1, "/proj/src/a.c"},
        {"/proj/a.prw", "/lib/x.lib", 1, "/lib/x.lib"},
        {"/a/b/c.prw", "..", 1, "/a"},
        {"/a/b/c.prw", "../x.c", 1, "/a/x.c"},
        {"/a/b/c.prw", "..\\..\\x.c", 1, "/x.c"},
        {"/a/b/c.prw", "../../../x.c", 0, ""},
        {"/a/b/c.prw", "D:\\x.c", 0, ""},        // a drive cannot be resolved
        {"proj/a.prw", "x.c", 0, ""},
        {"", "x.c", 0, ""},
        {"//srv/share/a.prw", "src/x.c", 1, "//srv/share/src/x.c"},
    };
    for (const auto& c : cases) {
        std::string out = "junk";
        EXPECT_EQ(CFileUtil::GetAbsolutePath(out, c.base, c.rel), c.result) << c.base << " " << c.rel;
        EXPECT_EQ(out, c.want) << c.base << " " << c.rel;
    }
    std::string out;
    EXPECT_EQ(CFileUtil::GetAbsolutePath(out, "/proj/a.prw", "src/a.c", 10), 1); // too long
    EXPECT_EQ(out, "");
}

TEST(FileUtilText, CompactPathNeverExceedsTheMaximum) {
    EXPECT_EQ(CFileUtil::CompactPath("/w/src/main.c", 40), "/w/src/main.c");
    EXPECT_EQ(CFileUtil::CompactPath("/home/user/projects/q3v/src/main.c", 20), "/.../q3v/src/main.c");
    const std::string deep = "/home/ユーザー/とても長いフォルダー名/ファイル名も長い.c";
    for (size_t max = 4; max < deep.size() + 2; ++max) {
        const std::string c = CFileUtil::CompactPath(deep, max);
        EXPECT_LE(c.size(), max) << max;
        // Never a cut inside a UTF-8 character.
        EXPECT_NE(uint8_t(c.back()) & 0xC0, 0xC0u) << max;
        if (c.size() > 4) {
            const size_t tail = c.rfind("...") + 3;
            EXPECT_NE(uint8_t(c[tail]) & 0xC0, 0x80u) << max;
        }
    }
}

TEST(FileUtilFiles, ExistenceSamePathsAndTheCurrentFolder) {
    ScratchDir d;
    const std::string f = d.write("a.c", "x");
    ::mkdir((d / "sub").c_str(), 0755);
    ::symlink(f.c_str(), (d / "link.c").c_str());
    EXPECT_TRUE(CFileUtil::IsFileExist(f));
    EXPECT_FALSE(CFileUtil::IsFileExist(d / "sub"));
    EXPECT_TRUE(CFileUtil::IsFolder(d / "sub"));
    EXPECT_FALSE(CFileUtil::IsFileExist(std::string(CFileUtil::kMaxPath, 'a')));
    EXPECT_TRUE(CFileUtil::IsSamePath(f, d / "sub/../a.c"));  // lexical
    EXPECT_TRUE(CFileUtil::IsSamePath(f, d / "link.c"));      // same inode
    EXPECT_FALSE(CFileUtil::IsSamePath(f, d / "A.c"));        // no case folding
    EXPECT_TRUE(CFileUtil::IsSameFolder(d / "sub/", d / "sub"));
    EXPECT_FALSE(CFileUtil::IsFileInUse(f));
    EXPECT_FALSE(CFileUtil::IsReadOnly(f));
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_TRUE(CFileUtil::SetCurrentFolder(d.path()));
    EXPECT_TRUE(CFileUtil::IsFileExist("a.c"));   // relative to the current folder
    EXPECT_TRUE(CFileUtil::IsFolder("sub"));
    EXPECT_FALSE(CFileUtil::SetCurrentFolder("no-such-folder"));
    char now[4096];
    ASSERT_NE(getcwd(now, sizeof now), nullptr);
    EXPECT_STREQ(cwd, now); // the process's own folder never moves
    EXPECT_TRUE(CFileUtil::CreateFolder("made/deeper"));
    EXPECT_TRUE(CFileUtil::IsFolder(d / "made/deeper"));
    EXPECT_FALSE(CFileUtil::CreateFolder("a.c/x")); // a file in the way
    EXPECT_FALSE(CFileUtil::CreateFolder("//server/x"));
    EXPECT_FALSE(CFileUtil::CreateFolder(""));
    ASSERT_TRUE(CFileUtil::SetCurrentFolder(cwd));
}

TEST(FileUtilFiles, UniqueNamesSortingAtomsAndTheFolderChooser) {
    ScratchDir d;
    d.write("out001.hex", "");
    std::string out;
    ASSERT_TRUE(CFileUtil::GetUniqueFileName(d / "out.hex", 3, out));
    EXPECT_EQ(out, d / "out002.hex");
    EXPECT_FALSE(CFileUtil::GetUniqueFileName(d / "out.hex", 0, out));
    EXPECT_FALSE(CFileUtil::GetUniqueFileName(d / "out.hex", 6, out));
    d.write("n1", "");
    for (int i = 2; i <= 9; ++i)
        d.write("n" + std::to_string(i), "");
    EXPECT_FALSE(CFileUtil::GetUniqueFileName(d / "n", 1, out)); // every number taken
    std::vector<std::string> sorted;
    std::vector<unsigned> starts;
    CFileUtil::SortFilesByExtension({"a.c", "w.PRW", "p.prj", "x", "v.prw"}, {".prw", ".prj"},
                                    sorted, starts);
    EXPECT_EQ(sorted, (std::vector<std::string>{"w.PRW", "v.prw", "p.prj", "a.c", "x"}));
    EXPECT_EQ(starts, (std::vector<unsigned>{0, 2, 3}));
    auto& atoms = q3v::platform::AtomTable::local();
    EXPECT_EQ(CFileUtil::GetPathFromAtoms(atoms.add("/w"), atoms.add("a.c")), "/w/a.c");
    EXPECT_EQ(CFileUtil::GetPathFromAtoms(0, atoms.add("a.c")), "a.c");
    q3v::ui::ScriptedFolderChooser chooser;
    chooser.Answer("/w/src");
    CFileUtil util;
    EXPECT_EQ(util.BrowseFolder("/w", "Pick"), "/w/src");
    EXPECT_EQ(chooser.requests().at(0).start, "/w");
}

} // namespace
