/*
 * Checks the dialog logic without creating a dialog. The pure functions run through tables of
 * inputs and wanted results, the layering rules make a round trip through a registry, and the file
 * properties are read from real files in a temporary folder. The time test changes the process's
 * time zone and removes the setting again.
 */
#include "ide/util/windows/editor_file_logic.h"

#include "ide/util/registry_keys.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace q3v::ide::util;
namespace fs = std::filesystem;

TEST(EditorFileLogic, StartFolderRules) {
    struct Case {
        bool use;
        const char* dir;
        bool ws;
        const char* want;
    } cases[] = {
        {true, "/saved", true, "/saved"}, // the setting wins over an open workspace
        {true, "", true, ""},             // on but empty: the dialog's own choice
        {false, "/saved", true, "/prj"},  // off: the project's folder
        {false, "/saved", false, ""},
    };
    for (const Case& c : cases) {
        FileDialogSettings s;
        s.use_open_close_path = c.use;
        s.open_close_dir = c.dir;
        s.workspace_open = c.ws;
        s.project_dir = "/prj";
        EXPECT_EQ(StartFolder(s), c.want) << c.use << c.dir << c.ws;
    }
}

TEST(EditorFileLogic, TypeChangesRenameTheProposedFile) {
    // "main.QLW" with "h" covers two rules at once: the old extension is recognised in any case,
    // and a missing dot is added. The "/a.b/main" row guards against cutting at a folder's dot.
    struct Case {
        const char* name;
        bool layered;
        const char* ext;
        const char* want;
    } cases[] = {
        {"main.c", true, "", "main.qlw"},
        {"main.qlw", false, "", "main.txt"},
        {"main.qlw", false, ".c", "main.c"},
        {"main.QLW", false, "h", "main.h"},
        {"main.c", false, "", "main.c"}, // a text name stays
        {"/a.b/main", true, "", "/a.b/main.qlw"},
        {"", true, "", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameForFileType(c.name, c.layered, c.ext), c.want) << c.name;
    // The chain of the dialog: native type, then a text type.
    EXPECT_EQ(NameForFileType(NameForFileType("main.c", true, ""), false, ""), "main.txt");
}

TEST(EditorFileLogic, LineEndPreselectsEncoding) {
    EXPECT_EQ(EncodingForLineEnd(kLineEndLf), kSaveEuc);
    EXPECT_EQ(EncodingForLineEnd(kLineEndCrLf), kSaveShiftJis);
    EXPECT_EQ(EncodingForLineEnd(kLineEndCr), kSaveShiftJis);
}

TEST(EditorFileLogic, LayerRulesKeepTheirNamesBothWays) {
    CRegistry app("Orvex");
    // Checked before the first write, because the ones expected here are the defaults for missing
    // values.
    EXPECT_EQ(ReadLayerRules(app), (LayerRules{1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    // Case (third) and Do (fourth) differ: swapped names would swap them.
    LayerRules rules{1, 0, 7, 3, 0, 1, 0, 1, 0, 2};
    WriteLayerRules(app, rules);
    EXPECT_EQ(ReadLayerRules(app), rules);
    // A round trip through the shared name table would pass even with a misspelt name, so these
    // reads use the literal names. The default 99 was never written and would reveal a missing
    // value.
    EXPECT_EQ(app.GetDword("LayerRule", "Case", 99), 7u);
    EXPECT_EQ(app.GetDword("LayerRule", "Do", 99), 3u);
    EXPECT_EQ(app.GetDword("LayerRule", "Ifdef", 99), 2u);
}

TEST(EditorFileLogic, QlwNameOnTheFirstLine) {
    // With "~" removed and ".qlw" added this makes 304 characters, over the limit of 260, so the
    // name is dropped rather than shortened.
    std::string long_name(300, 'a');
    struct Case {
        std::string head;
        std::string want;
    } cases[] = {
        {"/* ~main.qlw */\r\nint x;", "main.qlw"},
        {"// made from ~Dir/Main.QLW by the editor\n", "Dir/Main.QLW"},
        {"int x; // no tilde\n~main.qlw\n", ""},
        {"~a.qlw~b.qlw", "a.qlw"},
        {"~" + long_name + ".qlw", ""},
        {"x~abc", "abc"}, // no ".qlw": to the end of the bytes read
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(QlwNameInHead(c.head), c.want) << c.head;
}

TEST(EditorFileLogic, PropertiesOfPresentAndMissingFiles) {
    // The process id keeps test runs going on at the same time out of each other's folders.
    fs::path dir = fs::temp_directory_path() / ("efl_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::path gen = dir / "gen.c";
    // The unnamed stream is destroyed at the end of the statement, which writes and closes the
    // file before it is read below.
    std::ofstream(gen) << "/* ~main.qlw */\nint x;\n";
    fs::path plain = dir / "plain.c";
    std::ofstream(plain) << "int y;\n";
    // The code judges by the permission bits and not by trying to write, so the expectation also
    // holds when the test runs as root.
    fs::permissions(plain, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);

    FileProperties g = ReadFileProperties(gen.string());
    EXPECT_TRUE(g.exists);
    EXPECT_EQ(g.name, "gen.c");
    EXPECT_EQ(g.folder, dir.string());
    EXPECT_EQ(g.qlw, "main.qlw");
    EXPECT_FALSE(g.read_only);
    // The time depends on the run, so only the length is compared: 10 characters of date, 2 spaces
    // and 8 of time make 20.
    EXPECT_EQ(g.changed.size(), std::string("2026/12/28  08:40:00").size());

    FileProperties p = ReadFileProperties(plain.string());
    EXPECT_EQ(p.qlw, "");
    EXPECT_TRUE(p.read_only);

    FileProperties m = ReadFileProperties((dir / "gone.c").string());
    EXPECT_FALSE(m.exists);
    EXPECT_EQ(m.changed, kFileNotFoundText);
    EXPECT_EQ(m.name, "gone.c");
    // A missing file returns before its permissions are looked at, so the flag keeps its default.
    EXPECT_FALSE(m.read_only);
    fs::remove_all(dir);
}

TEST(EditorFileLogic, ChangeTimeIsLocal) {
    ::setenv("TZ", "JST-9", 1);
    ::tzset();
    // In a POSIX zone string the sign counts westward, so "JST-9" is nine hours ahead of UTC and
    // second 0 falls at 09:00. The tzset call matters because localtime_r need not reread TZ by
    // itself.
    EXPECT_EQ(FormatChangeTime(0), "1970/01/01  09:00:00");
    ::unsetenv("TZ");
    ::tzset();
}
