// The generated makefiles and the include scan against copies of the fake plug-in: a C
// compiler and an assembler (stage 0), a linker (stage 1, the goal) and a converter (stage
// 2), whose rule texts the tables give.
#include "ide/project/messages.h"
#include "ide/project/workspace.h"
#include "ide/project/testing/files.h"
#include "ide/project/testing/recording_host.h"
#include "platform/make_text.h"
#include "platform/scratch_dir_for_tests.h"

#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace q3v::ide {
namespace {

using testing::Slurp;

// Runs CWorkSpace on a project in a scratch folder and checks the makefiles it writes, the include
// files its scan finds and the outputs it cleans up. SetUp registers four copies of one fake
// plug-in and a device with the recording host, then creates the project. A test adds files with
// Source, sets the compiler plug-in's answers with Includes, calls the workspace and compares the
// result with a golden file or a list.
struct MakefileGen : ::testing::Test {
    platform::testing::ScratchDir dir;
    testing::RecordingHost host;
    CWorkSpace ws{host};

    // The library and its table share a base name, which gives each copy its own rules. copy_file
    // fails when the target exists, so a name can be used once per test.
    void Plugin(const std::string& name, const std::string& table) {
        std::filesystem::create_directories(dir / "lib");
        std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / ("lib/" + name + ".so"));
        dir.write("lib/" + name + ".tbl", table);
    }
    void SetUp() override {
        host.programDir = dir / "bin";
        host.registry["S\\Name"] = "Series S";
        host.registry["S\\Dev"] = "DevS";
        host.registry["S\\Tool1"] = dir / "lib/cc.so";
        host.registry["S\\Tool2"] = dir / "lib/as.so";
        host.registry["S\\Tool3"] = dir / "lib/lk.so";
        host.registry["S\\Tool4"] = dir / "lib/oc.so";
        host.registry["DevS\\Dir"] = dir / "dev";
        host.registry["DevS\\D1"] = "d1.dvf";
        std::filesystem::create_directories(dir / "dev");
        dir.write("dev/d1.dvf", "");
        // The rule texts chain the tools: sources become .rel files named by %B, the linker turns
        // $(OBJS) into demo.abs, and the converter makes demo.hex from that.
        Plugin("cc", "desc 1 0 1 0 520 c\ntext 9 %B.rel\n"
                     "text 10 CC = ccq3v0\ntext 6 %B.rel : \"%S\" %I%n%t$(CC) \"%S\"\n");
        Plugin("as", "desc 1 0 1 0 520 asm\ntext 9 %B.rel\n"
                     "text 6 %B.rel : \"%S\" %I%n%traq3v0 $(AFLAGS) \"%S\"%EAFLAGS = -g\n");
        Plugin("lk", "desc 1 1 1 1 520 rel\ntext 9 demo.abs\n"
                     "text 6 demo.abs : $(OBJS)%n%tlkq3v0 %I\n");
        Plugin("oc", "desc 1 2 1 0 520 abs\ntext 6 demo.hex : demo.abs%n%tocq3v0 demo.abs%E\n");
        // The space in the folder name runs through every project path, so the golden files also
        // cover quoting and escaping.
        std::filesystem::create_directories(dir / "p my");
        // The registry entries, device file and plug-ins above must exist by now. A fatal failure
        // here makes gtest skip the test body.
        ASSERT_TRUE(ws.CreateProject(dir / "w.prw", dir / "p my/", "G", dir / "p my/demo.prj",
                                     "Demo", "S", "D1"));
        entry = ws.GetCurrentProject();
        ASSERT_NE(entry, nullptr);
        entry->data.SetMakeFileName("demo.mak");
    }
    // Creates the file on disk with a fixed time stamp and adds it to the project as a source. The
    // stamp matters because the include scan skips a file whose time has not changed.
    void Source(const std::string& rel, long mtime = 1000) {
        std::string p = dir / ("p my/" + rel);
        std::filesystem::create_directories(std::filesystem::path(p).parent_path());
        dir.write("p my/" + rel, "x\n");
        // Set after the write, which would otherwise leave the current time. Both access and
        // modification time get the value, in seconds since the epoch.
        timespec t[2] = {{mtime, 0}, {mtime, 0}};
        ::utimensat(AT_FDCWD, p.c_str(), t, 0);
        entry->data.AddFile(p, kKindSource);
    }
    // Replaces the whole answer table. A line names a file without its folder and lists what it
    // includes: "cfg.h: base.h" applies to inc/cfg.h and yields base.h in the project folder.
    void Includes(const std::string& text) { dir.write("lib/cc.inc", text); }
    // The file with the scratch folder written as @DIR@ (also as a makefile's rules name it).
    std::string Read(const std::string& path) {
        std::string s = Slurp(path);
        for (const std::string& d : {platform::make_escape(dir.path()).value_or(dir.path()), dir.path()})
            for (size_t at; (at = s.find(d)) != std::string::npos;)
                s.replace(at, d.size(), "@DIR@");
        return s;
    }
    // With Q3V_UPDATE_GOLDENS set, the golden file is rewritten first and the comparison then
    // reads it back. The temporary stream closes at the end of its statement, so the new text is
    // on disk by then.
    void ExpectGolden(const std::string& file, const std::string& golden) {
        std::string path = std::string(Q3V_PROJECT_FIXTURES) + "/makefiles/" + golden;
        if (std::getenv("Q3V_UPDATE_GOLDENS"))
            std::ofstream(path, std::ios::binary) << Read(file);
        EXPECT_EQ(Read(file), Slurp(path)) << golden;
    }
    std::vector<std::string> IncludeFiles() {
        std::vector<std::string> out;
        // Cutting off the scratch path leaves names such as "/p my/a.h", in the order the project
        // lists them.
        for (int i = 0; i < entry->data.GetFileCount(kKindInclude, false); ++i)
            out.push_back(entry->data.GetFileName(i, kKindInclude, false)->substr(dir.path().size()));
        return out;
    }
    // Borrowed from ws and set at the end of SetUp; the fixture does not delete it.
    CPrjEntry* entry = nullptr;
};

TEST_F(MakefileGen, ProjectMakefile) {
    Source("src/main.c");
    Source("src_main.c");
    Source("lib dir/main.c"); // the same target as src/main.c: OBJS holds it once
    Source("table.asm");
    Includes("main.c: inc/cfg.h \"inc/my defs.h\"\ncfg.h: base.h\nmy defs.h: base.h\n");
    // The headers are taken out of the source list again, so they can only come back as includes
    // through the scan.
    for (const char* f : {"inc/cfg.h", "inc/my defs.h", "base.h"})
        Source(f), entry->data.RemoveFileByName(dir / ("p my/" + std::string(f)), kKindSource, false);
    entry->data.beforeCommands = {"echo $HOME > before.txt"};
    entry->data.afterCommands = {"echo done"};
    ASSERT_TRUE(ws.GenerateMakeFile(true));
    ExpectGolden(dir / "p my/demo.mak", "project.mak");
    // Neither the work file nor the new makefile's temporary name may remain after a successful
    // run.
    EXPECT_FALSE(std::filesystem::exists(dir / "p my/_MK_WORK.WRK"));
    EXPECT_FALSE(std::filesystem::exists(dir / "p my/demo.mak.new~"));
    EXPECT_FALSE(ws.IsMakefileOutOfDate());
    // The include scan found the nested includes.
    std::vector<std::string> incs = IncludeFiles();
    // Sorted because this test checks which includes were found, not their order.
    std::sort(incs.begin(), incs.end());
    EXPECT_EQ(incs, (std::vector<std::string>{"/p my/base.h", "/p my/inc/cfg.h",
                                              "/p my/inc/my defs.h"}));
    // Not forced, nothing changed: the file stays.
    dir.write("p my/demo.mak", "kept");
    ASSERT_TRUE(ws.GenerateMakeFile(false));
    EXPECT_EQ(Slurp(dir / "p my/demo.mak"), "kept");
}

TEST_F(MakefileGen, WithoutSources) {
    ASSERT_TRUE(ws.GenerateMakeFile(true));
    ExpectGolden(dir / "p my/demo.mak", "no_sources.mak");
}

TEST_F(MakefileGen, OneSourceMakefile) {
    Source("src/main.c");
    Source("src_main.c");
    Includes("src_main.c: inc/cfg.h\n");
    Source("inc/cfg.h");
    entry->data.RemoveFileByName(dir / "p my/inc/cfg.h", kKindSource, false);
    // The one-source makefile is written under the project's current makefile name, so the name is
    // changed before the call.
    entry->data.SetMakeFileName("demo.mak_OxCmpile");
    ASSERT_TRUE(ws.GenerateFileMakeFile(dir / "p my/src_main.c"));
    ExpectGolden(dir / "p my/demo.mak_OxCmpile", "one_source.mak");
    EXPECT_FALSE(std::filesystem::exists(dir / "p my/_MK_WORK.WRK"));
    // A file that is not among the project's sources is refused.
    EXPECT_FALSE(ws.GenerateFileMakeFile(dir / "p my/not_in_project.c"));
}

TEST_F(MakefileGen, UnsafeNamesAreRefusedAndDollarsDoubled) {
    struct {
        std::string title;
        bool ok;
    } cases[] = {{"Demo $(X)", true}, {"Demo #1", false}, {"Demo\r\nX = 1", false}};
    // A dollar sign can be doubled for make. A # would begin a comment and a line break would let
    // "X = 1" stand as an assignment of its own, so those titles must stop the generation.
    for (auto& c : cases) {
        SCOPED_TRACE(c.title);
        entry->data.SetTitle(c.title);
        host.shown.clear();
        // Removes what the previous case wrote, so the checks below see this case's result alone.
        // A missing file is no error here.
        std::filesystem::remove(dir / "p my/demo.mak");
        EXPECT_EQ(ws.GenerateMakeFile(true), c.ok);
        if (c.ok) {
            EXPECT_NE(Slurp(dir / "p my/demo.mak").find("TITLE = Demo $$(X)\r\n"),
                      std::string::npos);
        } else {
            EXPECT_EQ(host.ShownIds(), std::vector<int>{2229});
            EXPECT_FALSE(std::filesystem::exists(dir / "p my/demo.mak"));
            EXPECT_FALSE(std::filesystem::exists(dir / "p my/_MK_WORK.WRK"));
        }
    }
}

TEST(DepMacroNames, CollisionsGetSuffixes) {
    std::vector<std::string> sources = {"/p/src/main.c", "/p/src_main.c", "/p/src-main.c",
                                        "/p/src_main_c_2", "/p/a.c"};
    // Names keep the order of the sources. The first three all reduce to src_main_c, so the second
    // and third get _2 and _3. The fourth is src_main_c_2 by itself, which is already taken, and
    // becomes src_main_c_2_2.
    EXPECT_EQ(DepMacroNames(sources, "/p/x.prj"),
              (std::vector<std::string>{"DEP_src_main_c", "DEP_src_main_c_2", "DEP_src_main_c_3",
                                        "DEP_src_main_c_2_2", "DEP_a_c"}));
}

TEST_F(MakefileGen, IncludeScanTable) {
    Source("main.c", 1000);
    // First scan: a.h, which includes b.h; both join the project and the flag is set.
    Includes("main.c: a.h\na.h: b.h\n");
    dir.write("p my/a.h", "");
    dir.write("p my/b.h", "");
    // Cleared first, so that finding it set below shows that the scan did it.
    ws.SetMakefileOutOfDate(false);
    EXPECT_TRUE(ws.ScanCurPrjFileIncludes(dir / "p my/main.c", kKindSource));
    EXPECT_EQ(IncludeFiles(), (std::vector<std::string>{"/p my/a.h", "/p my/b.h"}));
    EXPECT_TRUE(ws.IsMakefileOutOfDate());
    std::vector<std::string> all;
    // Collecting follows the links: b.h is reached only through a.h.
    ws.CollectFileIncludes(all, dir / "p my/main.c", kKindSource);
    EXPECT_EQ(all, (std::vector<std::string>{dir / "p my/a.h", dir / "p my/b.h"}));

    // The same time stamp: not scanned again, whatever the plug-in would say now.
    Includes("main.c: c.h\n");
    EXPECT_FALSE(ws.ScanCurPrjFileIncludes(dir / "p my/main.c", kKindSource));
    EXPECT_EQ(IncludeFiles().size(), 2u);

    // Edited, a.h dropped: the link goes, the flag stays clear, the unused files go later.
    timespec t[2] = {{2000, 0}, {2000, 0}};
    ::utimensat(AT_FDCWD, (dir / "p my/main.c").c_str(), t, 0);
    Includes("main.c:\n");
    ws.SetMakefileOutOfDate(false);
    ws.ScanCurPrjFileIncludes(dir / "p my/main.c", kKindSource);
    EXPECT_FALSE(ws.IsMakefileOutOfDate());
    EXPECT_EQ(IncludeFiles().size(), 2u);
    // The scan only drops links. With a.h unlinked, b.h is no longer reached from a source either,
    // so both leave the project here.
    EXPECT_TRUE(ws.RemoveUnusedIncludes());
    EXPECT_TRUE(IncludeFiles().empty());
}

// a.h and b.h include each other. Scanning, collecting and generating must still end, with each
// header listed once.
TEST_F(MakefileGen, IncludeCyclesEnd) {
    Source("main.c");
    Includes("main.c: a.h\na.h: b.h\nb.h: a.h\n");
    dir.write("p my/a.h", "");
    dir.write("p my/b.h", "");
    EXPECT_TRUE(ws.ScanCurPrjFileIncludes(dir / "p my/main.c", kKindSource));
    std::vector<std::string> all;
    ws.CollectFileIncludes(all, dir / "p my/main.c", kKindSource);
    EXPECT_EQ(all, (std::vector<std::string>{dir / "p my/a.h", dir / "p my/b.h"}));
    ASSERT_TRUE(ws.GenerateMakeFile(true));
}

TEST_F(MakefileGen, ScanProgressStopsAtSixtyBeforeTheIncludes) {
    for (int i = 0; i < 20; ++i)
        Source("s" + std::to_string(i) + ".c");
    // Drops the texts recorded while the project was set up and the sources were added.
    host.statusTexts.clear();
    ws.ScanCurPrjAllIncludes();
    std::vector<std::string> suffixes;
    for (const std::string& s : host.statusTexts)
        if (s.size() >= 6 && s.back() == '%')
            suffixes.push_back(s.substr(s.size() - 6));
    // The last six characters hold the right-aligned number and its sign, whatever text stands
    // before them. The 20 sources give steps of ten up to 70%, then a single jump to 90%.
    EXPECT_EQ(suffixes, (std::vector<std::string>{"    0%", "   10%", "   20%", "   30%", "   40%",
                                                  "   50%", "   60%", "   70%", "   90%"}));
}

TEST_F(MakefileGen, CleanDeletesOutputsAndTheLog) {
    Source("main.c");
    // The files appear between the begin and end calls, as in a build. main.rel and demo.abs are
    // the targets of the compiler's and the linker's rules.
    ws.BeginBuildOutputs();
    dir.write("p my/main.rel", "");
    dir.write("p my/demo.abs", "");
    dir.write("p my/demo.plg", "");
    ws.EndBuildOutputs();
    ws.CleanCurProject();
    EXPECT_FALSE(std::filesystem::exists(dir / "p my/main.rel"));
    EXPECT_FALSE(std::filesystem::exists(dir / "p my/demo.abs"));
    EXPECT_FALSE(std::filesystem::exists(dir / "p my/demo.plg"));
    // Cleaning must leave the source itself alone.
    EXPECT_TRUE(std::filesystem::exists(dir / "p my/main.c"));
}

} // namespace
} // namespace q3v::ide
