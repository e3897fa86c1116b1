/*
 * Runs the file-name functions on real files, folders and links in a scratch folder, because kind,
 * fitness and overlap depend on what exists on disk. Each test starts in long-name, single-byte
 * mode with a/b and a/file.c in place. The modes are process-wide variables, so teardown puts the
 * same setting back for whatever test runs next. Several tests change to DOS names part way, and
 * the expectations after that set_mode call follow the stricter rules.
 */
#include "cmdline/file_names.h"
#include "cmdline/test_support.h"

#include <climits>
#include <sys/stat.h>

namespace q3v::cmdline::test {
namespace {

class FileNames : public ScratchDir {
  protected:
    void SetUp() override {
        // The base class comes first: it makes the scratch folder current, and the relative paths
        // below land there.
        ScratchDir::SetUp();
        set_mode(1, 0);
        std::filesystem::create_directories("a/b");
        write("a/file.c", "x");
    }
    void TearDown() override {
        set_mode(1, 0);
        ScratchDir::TearDown();
    }
    // A std::string must not be built from a null pointer, so a refusal becomes the text "<null>"
    // and can be compared like a result.
    std::string setin(const char* name, const char* ext) {
        char buf[PATH_MAX];
        const char* r = f_setin(name, buf, ext, sizeof buf);
        return r ? r : "<null>";
    }
    std::string setout(const char* name, const char* ext, const char* dir) {
        char buf[PATH_MAX];
        const char* r = f_setout(name, buf, ext, dir, sizeof buf);
        return r ? r : "<null>";
    }
    std::string develop(const char* name) {
        char buf[PATH_MAX];
        const char* r = f_develop(name, buf, sizeof buf);
        return r ? r : "<null>";
    }
};

// A trailing '/' demands a folder: "a/b/" is one, while "a/file.c/" and the absent "a/c/" are bad.
// Without the slash an absent last component is merely new, provided its folder exists.
TEST_F(FileNames, Kinds) {
    struct {
        const char* name;
        int kind;
    } cases[] = {
        {"", KIND_BAD},          {"a//file.c", KIND_BAD},
        {"a/file.c", KIND_FILE}, {"a", KIND_DIR},
        {"a/", KIND_DIR},        {".", KIND_DIR},
        {"..", KIND_DIR},        {"a/b/", KIND_DIR},
        {"a/c/", KIND_BAD},      {"a/new.c", KIND_NEW},
        {"new.c", KIND_NEW},     {"nodir/x", KIND_BAD},
        {"a/file.c/", KIND_BAD}, {"con", KIND_CON},
        {"NUL", KIND_NUL},       {"nul.txt", KIND_NEW},
        {"a/con", KIND_NEW},     {"prn", KIND_NEW},
        {"/", KIND_DIR},         {"/new-file-q3v", KIND_NEW},
    };
    for (auto& c : cases)
        EXPECT_EQ(f_getkind(c.name), c.kind) << c.name;
}

TEST_F(FileNames, Legality) {
    EXPECT_EQ(f_namchk("abcdefghi.c"), 0);
    EXPECT_EQ(f_namchk("a.cdef"), 0);
    EXPECT_EQ(f_namchk("with blank (1).c"), 0);
    EXPECT_EQ(f_namchk("d\xc3\xa9j\xc3\xa0.c"), 0); // UTF-8 names are letters too
    for (const char* bad : {"", "a*b", "a?b", "a|b", "a<b", "a\"b", "a\x01"})
        EXPECT_EQ(f_namchk(bad), -1) << bad;
    // Both lengths lie just past a limit: a component may have NAME_MAX bytes, and PATH_MAX counts
    // the ending NUL.
    EXPECT_EQ(f_namchk(std::string(NAME_MAX + 1, 'n').c_str()), -1);
    EXPECT_EQ(f_namchk(std::string(PATH_MAX, 'n').c_str()), -1);
    // The first two names below were legal above. DOS mode refuses the nine-letter base, the
    // four-letter extension, a second dot, an empty base and a blank. The limits hold per
    // component, so "../dir/x.c" passes.
    set_mode(0, 0);
    EXPECT_EQ(f_namchk("abcdefghi.c"), -1);
    EXPECT_EQ(f_namchk("a.cdef"), -1);
    EXPECT_EQ(f_namchk("a.b.c"), -1);
    EXPECT_EQ(f_namchk("ABCDEFGH.C"), 0);
    EXPECT_EQ(f_namchk("../dir/x.c"), 0);
    EXPECT_EQ(f_namchk(".x"), -1);
    EXPECT_EQ(f_namchk("a//b"), -1);
    EXPECT_EQ(f_namchk("a b"), -1);
    set_mode(0, 1);
    EXPECT_EQ(f_namchk("\x82\xa0\x82\xa2.c"), 0);                      // two double-byte characters
    // Length is measured in bytes: counted as characters, this base would still be short enough.
    EXPECT_EQ(f_namchk("\x82\xa0\x82\xa2\x82\xa4\x82\xa6\x82.c"), -1); // 9 bytes
}

TEST_F(FileNames, Fitness) {
    EXPECT_EQ(f_fitchk("", USE_INPUT), -1);
    EXPECT_EQ(f_fitchk("a*", USE_INPUT), 1);
    EXPECT_EQ(f_fitchk("nodir/x", USE_OUTPUT), -1);
    EXPECT_EQ(f_fitchk("a/file.c", USE_INPUT), 0);
    // A missing input gives 2, but a missing folder gives -1, as the output case above shows.
    EXPECT_EQ(f_fitchk("a/none.c", USE_INPUT), 2);
    EXPECT_EQ(f_fitchk("a", USE_INPUT), 3);
    EXPECT_EQ(f_fitchk("con", USE_INPUT), 3);
    ASSERT_EQ(::mkfifo("pipe", 0600), 0);
    EXPECT_EQ(f_fitchk("pipe", USE_INPUT), 3); // would block the reader
    EXPECT_EQ(f_fitchk("a", USE_OUTPUT), 3);
    EXPECT_EQ(f_fitchk("a/new", USE_OUTPUT), 0);
    EXPECT_EQ(f_fitchk("a/file.c", USE_OUTPUT), 0);
    EXPECT_EQ(f_fitchk("CON", USE_OUTPUT), 0);
    // USE_OUTPUT_NODEV refuses the console yet still takes the null device, so output can be
    // discarded under either output use.
    EXPECT_EQ(f_fitchk("CON", USE_OUTPUT_NODEV), 3);
    EXPECT_EQ(f_fitchk("nul", USE_OUTPUT_NODEV), 0);
}

TEST_F(FileNames, DefaultExtensionsAndOutputNames) {
    EXPECT_EQ(setin("main", "c"), "main.c");
    EXPECT_EQ(setin("main.x", "c"), "main.x");
    // The dot in the folder name does not count as an extension; only the part after the last '/'
    // is searched.
    EXPECT_EQ(setin("dir.d/main", "c"), "dir.d/main.c");
    EXPECT_EQ(setin("main", ""), "main");
    EXPECT_EQ(setin("dir/", "c"), "<null>");
    EXPECT_EQ(setin("", "c"), "<null>");
    EXPECT_EQ(setout("src/main.c", "asm", nullptr), "main.asm");
    EXPECT_EQ(setout("src/main.c", "", nullptr), "main");
    EXPECT_EQ(setout("src/main", "rel", "out"), "out/main.rel");
    // Only the last extension is replaced, and a dir that already ends in '/' gets no second one.
    // In the next case the leading dot of ".profile" starts the name, so the extension is
    // appended.
    EXPECT_EQ(setout("src/a.b.c", "rel", "out/"), "out/a.b.rel");
    EXPECT_EQ(setout(".profile", "rel", ""), ".profile.rel");
    EXPECT_EQ(setout("src/", "rel", ""), "<null>");
    // Eight bytes hold neither "long-name.c" nor "long-name.rel", and the result is NULL, not a
    // shortened name.
    char small[8];
    EXPECT_EQ(f_setin("long-name", small, "c", sizeof small), nullptr);
    EXPECT_EQ(f_setout("long-name.c", small, "rel", nullptr, sizeof small), nullptr);
    set_mode(0, 0);
    EXPECT_EQ(setout("src/main.c", "asm", nullptr), "MAIN.ASM");
    EXPECT_EQ(setin("x", "rel"), "X.REL");
}

TEST_F(FileNames, AbsoluteForms) {
    // Expected names are built on the link-free path of the current folder.
    std::string cwd = std::filesystem::canonical(".").string();
    EXPECT_EQ(develop("a/file.c"), cwd + "/a/file.c");
    EXPECT_EQ(develop("./a/../a/b/"), cwd + "/a/b");
    EXPECT_EQ(develop("new.c"), cwd + "/new.c");
    EXPECT_EQ(develop("con"), "CON");
    EXPECT_EQ(develop("Nul"), "NUL");
    EXPECT_EQ(develop("nodir/x"), "<null>");
    EXPECT_EQ(develop("a*"), "<null>");
    char buf[PATH_MAX];
    // getpath drops the last component without needing it to exist: there is no a/b/prog here.
    ASSERT_NE(getpath("a/b/prog", buf, sizeof buf), nullptr);
    EXPECT_EQ(std::string(buf), cwd + "/a/b/");
    ASSERT_NE(getpath("prog", buf, sizeof buf), nullptr);
    EXPECT_EQ(std::string(buf), cwd + "/");
    EXPECT_EQ(getpath("prog", buf, 3), nullptr);
}

TEST_F(FileNames, OverlapByIdentity) {
    std::filesystem::create_hard_link("a/file.c", "hard.c");
    std::filesystem::create_symlink("a/file.c", "sym.c");
    std::filesystem::create_symlink("a", "link");
    const char* hard[] = {"a/file.c", "x.c", "hard.c", nullptr};
    EXPECT_EQ(f_lapchk(hard, 0), 1);
    // The pair is sym.c (index 1) and the last name, hence 2. Starting at index 2 leaves only y.c
    // and the last name, which differ, hence 0.
    const char* sym[] = {"x.c", "sym.c", "y.c", "./a/../a/file.c", nullptr};
    EXPECT_EQ(f_lapchk(sym, 0), 2);
    EXPECT_EQ(f_lapchk(sym, 2), 0);
    const char* fresh[] = {"a/new.c", "link/new.c", nullptr}; // same folder, same new name
    EXPECT_EQ(f_lapchk(fresh, 0), 1);
    // Case matters in long-name mode, and the two devices are distinct from each other.
    const char* distinct[] = {"a/new.c", "a/New.c", "con", "nul", nullptr};
    EXPECT_EQ(f_lapchk(distinct, 0), 0);
    const char* bad[] = {"x", "", nullptr};
    EXPECT_EQ(f_lapchk(bad, 0), -1);
    // One name over the limit of 255. The names are equal, so an accepted list would give 1
    // instead of -1.
    std::vector<std::string> many(256, "n");
    std::vector<const char*> list;
    for (auto& m : many)
        list.push_back(m.c_str());
    list.push_back(nullptr);
    EXPECT_EQ(f_lapchk(list.data(), 0), -1);
    // In DOS-name mode the case of a name is not significant.
    set_mode(0, 0);
    write("X.C", "");
    const char* dos[] = {"X.C", "./x.c", nullptr};
    EXPECT_EQ(f_lapchk(dos, 0), 1);
}

TEST_F(FileNames, UpperCaseRule) {
    // The trail byte 0x61 is also ASCII 'a'; raising it would turn the pair into another
    // character.
    char text[] = "abc\x82\x61z";
    EXPECT_STREQ(cl_upper(text), "abc\x82\x61z");
    ::setenv("CCQ3V_DOSFN", "on", 1);
    set_mode(1, 1);
    EXPECT_STREQ(cl_upper(text), "ABC\x82\x61Z"); // the trail byte stays
    ::setenv("CCQ3V_DOSFN", "On", 1);
    // A fresh text is needed because cl_upper works in place and has already raised the first one.
    // "On" is not one of the two accepted spellings.
    char other[] = "abc";
    EXPECT_STREQ(cl_upper(other), "abc");
    ::unsetenv("CCQ3V_DOSFN");
}

} // namespace
} // namespace q3v::cmdline::test
