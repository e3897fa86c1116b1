// The preparation step on copied trees: a moved project, moved tools, an old version, a
// file without project information, and failures that must leave the file as it was.
#include "ide/project/project_ini.h"
#include "ide/project/testing/files.h"
#include "ide/project/project_move.h"
#include "ide/project/workspace.h"
#include "ide/project/testing/recording_host.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>

namespace q3v::ide {
namespace {

namespace fs = std::filesystem;

using testing::Slurp;

// Loads the file anew on each call, so the tests see what was stored on disk and not the
// workspace's own state.
std::string Key(const std::string& file, const char* section, const char* key) {
    CIniText t;
    LoadIni(t, file);
    return IniGetString(t, section, key);
}

// Runs PrepareProjectFile on files in a scratch folder and records what the workspace shows. In
// these tests -1 goes with a cancelled step, 0 with a file left as it was, 1 with a conversion and
// 2 with the remaining runs. `host` is declared before `ws` because `ws` is built from it.
struct PrepareTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    testing::RecordingHost host;
    CWorkSpace ws{host};
    std::string prj;
    // ToolBase of this folder is "/opt/new", the text the moved-tools test expects in place of
    // "/opt/old".
    void SetUp() override { host.programDir = "/opt/new/bin"; }
};

TEST(ReplaceInFile, ReplacesOnlyWhereAComponentEnds) {
    platform::testing::ScratchDir dir;
    // Covers a match in other case before '/', a longer folder name, a match right before CR LF,
    // and a match behind an option prefix.
    dir.write("f.prj", "A=/opt/OLD/inc;/opt/oldish/x\r\nB=/opt/old\r\nC=-I/opt/old/h\r\n");
    int error = 0;
    ASSERT_TRUE(ReplaceInFile(dir / "f.prj", "/opt/old", "/usr/new", error));
    EXPECT_EQ(Slurp(dir / "f.prj"), "A=/usr/new/inc;/opt/oldish/x\r\nB=/usr/new\r\nC=-I/usr/new/h\r\n");
    // No temporary may stay behind after success.
    EXPECT_FALSE(fs::exists(dir / "f.prj.tmp"));
    EXPECT_FALSE(ReplaceInFile(dir / "none.prj", "/opt/old", "/x", error));
    EXPECT_EQ(error, kMoveCannotOpen);
}

TEST(MovedPaths, BelowTheOldFolderMoveOthersKeepTheirFile) {
    int error = 0;
    struct Case {
        const char* stored;
        const char* want;
    } cases[] = {
        {"src/m.c", "/b/new/src/m.c"},
        {"./src\\m.c", "/b/new/src/m.c"},
        {"/a/old/abs.c", "/b/new/abs.c"},
        {"../shared/x.c", "/a/shared/x.c"},
        {"/a/oldish/y.c", "/a/oldish/y.c"},
        {"plain.c", "plain.c"},
    };
    // "plain.c" has no folder part and comes back as it is; "../shared/x.c" is resolved from
    // /a/old/ and leaves that folder, so it keeps naming the same file.
    for (const auto& c : cases)
        EXPECT_EQ(TranslateMovedPath("/a/old/", "/b/new/", c.stored, error), c.want) << c.stored;
    // None of the cases fails, and the function leaves `error` alone on success, so the starting 0
    // must still be there.
    EXPECT_EQ(error, 0);
    EXPECT_EQ(ToolBase("/opt/q3v0/bin"), "/opt/q3v0");
    // Two components match here; the last one wins in spite of its case and the trailing '/'.
    EXPECT_EQ(ToolBase("/opt/bin/q3v0/BIN/"), "/opt/bin/q3v0");
    EXPECT_EQ(ToolBase("/opt/q3v0"), "");
}

TEST_F(PrepareTest, AMovedProjectKeepsItsFilesWhereTheyAre) {
    fs::create_directories(dir / "moved/deep");
    prj = dir / "moved/deep/p.prj";
    // The old folder exists only as text in the project file; the test creates nothing there, as
    // after a real move.
    const std::string old = dir / "old/";
    // Inc lists a path below the old folder, a sibling that merely starts with the same letters,
    // and the old folder itself without its '/'. Each takes another branch of the piece test in
    // MoveRewriteOtherPaths.
    dir.write("moved/deep/p.prj",
              "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + old + "\r\nSeries=S\r\n"
              "[Tools]\r\nMakeFile=p.mak\r\n[SrcFile]\r\nSource1=src/m.c\r\nSource2=" + old +
              "abs.c\r\nSource3=../shared/x.c\r\n[Options.CC]\r\nInc=" + old + "inc," +
              dir / "oldish/inc," + old.substr(0, old.size() - 1) + "\r\nLib=" + old +
              "a,b\r\n");
    // TOOLDIR equals host.programDir, so the tools count as unmoved and only the project's own
    // move is tested.
    dir.write("moved/deep/p.mak", "TOOLDIR = /opt/new/bin\r\n");
    EXPECT_EQ(ws.PrepareProjectFile("", prj), 2);
    EXPECT_TRUE(host.shown.empty()) << host.shown[0].id;
    const std::string now = dir / "moved/deep/";
    EXPECT_EQ(Key(prj, "VorazorOvazeri", "Path"), now);
    EXPECT_EQ(Key(prj, "SrcFile", "Source1"), "src/m.c");
    // Stored absolute below the old folder, it comes back relative to the project file.
    EXPECT_EQ(Key(prj, "SrcFile", "Source2"), "abs.c");
    // From old/ the path named shared/x.c in the scratch folder. The project now lies two levels
    // deep, so the same file needs two steps up.
    EXPECT_EQ(Key(prj, "SrcFile", "Source3"), "../../shared/x.c");
    EXPECT_EQ(Key(prj, "Options.CC", "Inc"),
              now + "inc," + dir / "oldish/inc," + now.substr(0, now.size() - 1));
    EXPECT_EQ(Key(prj, "Options.CC", "Lib"), now + "a,b"); // "b" is no path of its own
    EXPECT_TRUE(fs::exists(prj + ".bak"));
    EXPECT_FALSE(fs::exists(dir / "moved/deep/p.mak")); // made again by the next build
    // The whole list is compared, so an additional or missing status message fails here too.
    EXPECT_EQ(host.status, (std::vector<int>{5065, 5066}));
    // A makefile key naming another kind of file, or a file outside the project's folder,
    // removes nothing.
    for (std::string make : {std::string("../../keep.txt"), dir / "keep.mak"}) {
        dir.write("keep.txt", "");
        dir.write("keep.mak", "");
        // Written again in each round, because the round before stored the new folder under Path
        // and the project would no longer count as moved.
        dir.write("moved/deep/p.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + old +
                                          "\r\n[Tools]\r\nMakeFile=" + make + "\r\n");
        EXPECT_EQ(ws.PrepareProjectFile("", prj), 2);
        EXPECT_TRUE(fs::exists(dir / "keep.txt") && fs::exists(dir / "keep.mak")) << make;
    }
}

TEST_F(PrepareTest, MovedToolsAreReplacedInTheProjectAndItsSiblings) {
    fs::create_directories(dir / "p");
    prj = dir / "p/p.prj";
    const std::string here = dir / "p/";
    // The first folder differs from the old tool base in case and must still be replaced;
    // "/opt/oldish" must stay.
    dir.write("p/p.prj", "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=" + here +
                             "\r\n[Options.CC]\r\nInc=/opt/OLD/inc,/opt/oldish/x\r\n");
    // The sibling files hold plain text lines and differ in the case of their extensions; both
    // must be found and rewritten.
    dir.write("p/p.PRS", "X=/opt/old/lib\r\n");
    dir.write("p/p.Pu0", "Y=/opt/old\r\n");
    // TOOLDIR is on the second line, so the makefile has to be searched and not just its first
    // line read. ToolBase makes "/opt/old" of the value.
    dir.write("p/p.mak", "# made\r\nTOOLDIR = /opt/old/bin\r\n");
    EXPECT_EQ(ws.PrepareProjectFile("", prj), 2);
    EXPECT_EQ(Key(prj, "Options.CC", "Inc"), "/opt/new/inc,/opt/oldish/x");
    EXPECT_EQ(Slurp(dir / "p/p.PRS"), "X=/opt/new/lib\r\n");
    EXPECT_EQ(Slurp(dir / "p/p.Pu0"), "Y=/opt/new\r\n");
    // Tools in a folder without "bin": nothing of the tools is replaced.
    host.programDir = "/usr/local/q3v0";
    // The makefile now names a folder with "bin" while the running tools have none. ToolBase of
    // the latter is empty, so there is nothing to put in the old base's place.
    dir.write("p/p.mak", "TOOLDIR = /opt/new/bin\r\n");
    EXPECT_EQ(ws.PrepareProjectFile("", prj), 2);
    EXPECT_EQ(Key(prj, "Options.CC", "Inc"), "/opt/new/inc,/opt/oldish/x");
}

TEST_F(PrepareTest, AnOldVersionIsConvertedAndTheOldFileKept) {
    fs::create_directories(dir / "p");
    prj = dir / "p/p.prj";
    const std::string here = dir / "p/";
    const std::string original =
        "[VorazorOvazeri]\r\nVersion=4.00\r\nPath=" + here + "\r\nDebugMode=8\r\n"
        "WindowPlacement=1,2\r\nToolBar=1\r\nTitle=T\r\n[Tools]\r\nMakeFile=" + here +
        "p.mak\r\n[SrcFile]\r\nSource1=" + here + "a.c\r\nSource2=b.c\r\n"
        "[Custom Tool]\r\nX=1\r\n[Quillo]\r\nY=2\r\n";
    dir.write("p/p.prj", original);
    // The usual backup name is taken, so the conversion has to choose ".ox3.1" and leave this
    // older copy alone.
    dir.write("p/p.prj.ox3", "older");
    // Entries 1 and 2 differ only in case and must end up as a single include, which makes b.h the
    // second one and leaves Include3 empty.
    dir.write("p/p.sdb", "[SdbInfo]\r\nVer=4\r\n[a.c]\r\nT=1\r\n1=" + here + "inc/a.h\r\n"
                         "2=" + here + "INC/A.H\r\n3=b.h\r\n");
    // Cancelling message 2184 must stop the conversion before anything is written: the file stays
    // the same and no backup appears. The next call goes through and converts the same file.
    host.answers[2184] = {kIdCancel};
    EXPECT_EQ(ws.PrepareProjectFile("", prj), -1);
    EXPECT_EQ(Slurp(prj), original);
    EXPECT_FALSE(fs::exists(prj + ".ox3.1"));

    EXPECT_EQ(ws.PrepareProjectFile("", prj), 1);
    EXPECT_EQ(Slurp(prj + ".ox3"), "older");
    EXPECT_EQ(Slurp(prj + ".ox3.1"), original);
    EXPECT_EQ(Key(prj, "VorazorOvazeri", "Version"), "5.00");
    EXPECT_EQ(Key(prj, "VorazorOvazeri", "DebugMode"), "1");
    // Key gives an empty text for a missing key, so this shows that the entry is gone while Title
    // is kept.
    EXPECT_EQ(Key(prj, "VorazorOvazeri", "WindowPlacement"), "");
    EXPECT_EQ(Key(prj, "VorazorOvazeri", "Title"), "T");
    EXPECT_EQ(Key(prj, "Tools", "MakeFile"), "p.mak");
    EXPECT_EQ(Key(prj, "SrcFile", "Source1"), "a.c");
    // Taken from the .sdb file with its absolute path, whereas the absolute source path above
    // became relative.
    EXPECT_EQ(Key(prj, "IncFile", "Include1"), here + "inc/a.h");
    EXPECT_EQ(Key(prj, "IncFile", "Include2"), "b.h");
    EXPECT_EQ(Key(prj, "IncFile", "Include3"), "");
    EXPECT_EQ(Key(prj, "Custom Tool", "X"), "");
    EXPECT_FALSE(fs::exists(dir / "p/p.sdb"));

    // A read-only old file is shown and loads as it is.
    dir.write("p/q.prj", "[VorazorOvazeri]\r\nVersion=3\r\nPath=" + here + "\r\n");
    ::chmod((dir / "p/q.prj").c_str(), 0444);
    // The calls above have already recorded messages; without clearing them the exact comparison
    // below would fail.
    host.shown.clear();
    EXPECT_EQ(ws.PrepareProjectFile("", dir / "p/q.prj"), 0);
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2178});
}

TEST_F(PrepareTest, AFileWithoutProjectInformationIsRebuiltThroughTheWizard) {
    fs::create_directories(dir / "p");
    prj = dir / "p/p.prj";
    dir.write("p/p.prj", "[Options.CC]\r\nOpt=-g\r\n");
    // No wizard answer is set yet, which the host treats as a cancelled wizard.
    EXPECT_EQ(ws.PrepareProjectFile("G", prj), -1); // the wizard is cancelled
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2171});
    // These entries link the series key "S" to the name "Series S". The wizard answers with the
    // name, and the project file must store the key.
    host.registry["Project\\Series1"] = "S";
    host.registry["S\\Name"] = "Series S";
    host.wizardAnswer = ProjectSettings{"Series S", "", "Rebuilt", {}, {"main.c"}};
    EXPECT_EQ(ws.PrepareProjectFile("G", prj), 2);
    EXPECT_EQ(Key(prj, "VorazorOvazeri", "Series"), "S");
    EXPECT_EQ(Key(prj, "VorazorOvazeri", "Title"), "Rebuilt");
    EXPECT_EQ(Key(prj, "SrcFile", "Source1"), "main.c");
    // The rebuild adds the missing project information and keeps the options the file already had.
    EXPECT_EQ(Key(prj, "Options.CC", "Opt"), "-g");
    // Neither version nor option sections: not a project file.
    dir.write("p/x.prj", "[Other]\r\nA=1\r\n");
    host.shown.clear();
    EXPECT_EQ(ws.PrepareProjectFile("G", dir / "p/x.prj"), 0);
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2172});
}

TEST_F(PrepareTest, AFailedMoveLeavesTheFileAsItWas) {
    fs::create_directories(dir / "p");
    prj = dir / "p/p.prj";
    const std::string original = "[VorazorOvazeri]\r\nVersion=5.00\r\nPath=/gone/p/\r\n"
                                 "[SrcFile]\r\nSource1=/gone/p/a.c\r\n";
    dir.write("p/p.prj", original);
    // A folder under the temporary's name makes opening it for writing fail. This reaches the
    // error path without depending on a full disk or on permissions.
    fs::create_directories(dir / "p/p.prj.tmp"); // where the rewrite's temporary goes
    EXPECT_EQ(ws.PrepareProjectFile("", prj), 0);
    EXPECT_EQ(Slurp(prj), original);
    // Only the last status is checked: a failed move ends with 5067, where the successful one
    // above ended with 5066.
    EXPECT_EQ(host.status.back(), 5067);
    // The obstacle is taken away so that the second half fails because of the read-only file
    // alone, with message 2178.
    fs::remove(dir / "p/p.prj.tmp");
    ::chmod(prj.c_str(), 0444);
    host.shown.clear();
    EXPECT_EQ(ws.PrepareProjectFile("", prj), 0);
    EXPECT_EQ(host.ShownIds(), std::vector<int>{2178});
    EXPECT_EQ(Slurp(prj), original);
}

} // namespace
} // namespace q3v::ide
