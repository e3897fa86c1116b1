// Input types, related files, source types, per-source options, build modes and targets of
// the current project, against copies of the fake plug-in with tables of their own.
#include "ide/project/project_ini.h"
#include "ide/project/testing/files.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/testing/recording_tree.h"
#include "ide/project/workspace.h"
#include "platform/scratch_dir_for_tests.h"

#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::Slurp;

struct PluginTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    testing::RecordingHost host;
    testing::RecordingTree tree;
    CWorkSpace ws{host};
    std::string series = "Q3V0.OX";

    void SetUp() override {
        ws.SetProjectTree(&tree);
        host.programDir = dir / "bin";
        std::filesystem::create_directories(dir / "dev");
        std::filesystem::create_directories(dir / "lib");
        std::filesystem::create_directories(dir / "p");
        dir.write("dev/d1.dvf", "");
    }
    // The series' plug-ins, in order: name and table each.
    void Plugins(const std::vector<std::pair<std::string, std::string>>& plugins,
                 const std::string& seriesName = "Q3V0") {
        host.registry[series + "\\Name"] = seriesName;
        host.registry[series + "\\Dev"] = "DevS";
        host.registry["DevS\\Dir"] = dir / "dev";
        host.registry["DevS\\D1"] = "d1.dvf";
        int n = 0;
        for (auto& [name, table] : plugins) {
            std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / ("lib/" + name + ".so"));
            dir.write("lib/" + name + ".tbl", table);
            host.registry[series + "\\Tool" + std::to_string(++n)] = name;
        }
        ASSERT_TRUE(ws.CreateProject(dir / "w.prw", dir / "p/", "G", dir / "p/p.prj", "P", series,
                                     "D1"));
        ASSERT_EQ(Cur().tools.GetToolCount(), static_cast<int>(plugins.size()));
    }
    CPrjEntry& Cur() { return *ws.GetCurrentProject(); }
    std::string Log(const std::string& name) { return Slurp(dir / ("lib/" + name + ".log")); }
    // The codes a plug-in's log shows from `from` on, in order.
    std::vector<int> Codes(const std::string& name, size_t from = 0) {
        std::vector<int> codes;
        std::string log = Log(name);
        size_t at = 0;
        for (size_t line = 0; at < log.size(); ++line) {
            size_t end = log.find('\n', at);
            if (line >= from)
                codes.push_back(std::atoi(log.c_str() + at));
            at = end == std::string::npos ? log.size() : end + 1;
        }
        return codes;
    }
    size_t LogLines(const std::string& name) { return Codes(name).size(); }
    std::vector<std::string> Related() {
        std::vector<std::string> out;
        for (int i = 0; i < Cur().data.GetRelatedFileCount(); ++i) {
            const RelatedFileRecord* r = Cur().data.GetRelatedFile(i);
            out.push_back(r->path + " t" + std::to_string(r->toolIndex) + " f" +
                          std::to_string(r->inputFlag) + " #" + std::to_string(r->typeIndex));
        }
        return out;
    }
};

constexpr const char* kCc = "desc 1 0 1 0 520 c\n";
constexpr const char* kAsm = "desc 1 0 1 0 520 asm\n";

TEST_F(PluginTest, InputTypesAreReadFromTheIdeKeyOfTheSeries) {
    Plugins({{"cc", kCc}});
    EXPECT_EQ(ws.InputTypeKey("Q3V0.OX"), "Q3V0.ORVEX");
    EXPECT_EQ(ws.InputTypeKey("Q3V0"), "Q3V0");
    EXPECT_EQ(ws.InputTypeKey("OX"), "ORVEX");
    struct Case {
        std::string value, wantName;
        int wantFlag;
    } cases[] = {
        {"Link directive(*.dir)|LINKD|1", "LINKD", 1},
        {"Link directive(*.dir)|LINKD|", "LINKD", 0},
        {"Link directive(*.dir)|LINKD", "(unchanged)", 0},
        {"Link directive(*.dir)", "(unchanged)", 0},
        {"Start-up(*.asm)|START|7|more", "START", 7},
        // Longer than the value buffer: cut, never overrun; the flag lies past the cut.
        {std::string(150, 'x') + "|" + std::string(47, 'n') + "|1", std::string(47, 'n'), 0},
        {"", "(unchanged)", 0},
    };
    for (const auto& c : cases) {
        host.registry["Q3V0.ORVEX\\INP_TYPE5"] = c.value;
        RelatedFileRecord r;
        r.typeIndex = 5;
        std::string name = "(unchanged)";
        int flag = -1;
        ws.ReadInputType(r, name, flag);
        EXPECT_EQ(name, c.wantName) << c.value;
        EXPECT_EQ(flag, c.wantFlag) << c.value;
        RelatedFileRecord five;
        ws.ReadInputType5Flag(five);
        EXPECT_EQ(five.typeIndex, 5u);
        EXPECT_EQ(five.inputFlag, static_cast<uint32_t>(c.wantFlag)) << c.value;
    }
    // The key as written is not the IDE key of an "OX" series.
    host.registry.erase("Q3V0.ORVEX\\INP_TYPE5");
    host.registry["Q3V0.OX\\INP_TYPE5"] = "Wrong|KEY|1";
    std::string name;
    int flag = -1;
    ws.ReadInputType(RelatedFileRecord{"", 0, 0, 5}, name, flag);
    EXPECT_EQ(flag, 0);
    EXPECT_TRUE(name.empty());
}

TEST_F(PluginTest, RelatedFilesAreAddedByTheFirstPluginThatAcceptsAndRemovedWithItsConsent) {
    host.registry["Q3V0.ORVEX\\INP_TYPE3"] = "Link directive(*.dir)|LINKD|1";
    Plugins({{"cc", kCc},                                       // group 1, refuses 14
             {"lk", "desc 1 2 2 1 520 rel\nresult 14 0\nresult 15 1\ntext 9 p.lmf\n"},
             {"gen", "desc 0 0 0 0 520 dir\nresult 14 0\n"}}); // group 0: never asked
    // Written by a build of the project: only such a file is deleted as an output.
    ws.BeginBuildOutputs();
    dir.write("p/p.lmf", "old");
    ws.EndBuildOutputs();
    RelatedFileRecord r{dir / "p/link.dir", 0, 1, 3};
    ASSERT_EQ(ws.AddCurPrjRelatedFile(r), 1);
    EXPECT_EQ(Related(), std::vector<std::string>{dir / "p/link.dir t1 f1 #3"});
    EXPECT_EQ(Codes("cc", LogLines("cc") - 1), std::vector<int>{14});
    EXPECT_TRUE(ws.IsMakefileOutOfDate());
    EXPECT_FALSE(std::filesystem::exists(dir / "p/p.lmf")); // the linker's output is stale
    EXPECT_EQ(Codes("gen").size(), Codes("gen").size());
    EXPECT_EQ(Log("gen").find("\n14 "), std::string::npos);
    EXPECT_EQ(ws.FindCurPrjRelatedFile(dir / "p/link.dir"), 0);
    EXPECT_EQ(ws.FindCurPrjRelatedFile(dir / "p/LINK.dir"), -1);
    EXPECT_TRUE(ws.IsPrjRelatedFile(&Cur(), dir / "p/LINK.DIR"));
    EXPECT_FALSE(ws.IsPrjRelatedFile(&Cur(), ""));

    // The linker answers 1 to code 15: with notify the file stays, without it goes.
    EXPECT_EQ(ws.RemoveCurPrjRelatedFile(0, true), 0);
    EXPECT_EQ(Cur().data.GetRelatedFileCount(), 1);
    EXPECT_EQ(ws.RemoveCurPrjRelatedFile(5, false), 0);
    size_t lk = LogLines("lk");
    EXPECT_EQ(ws.RemoveCurPrjRelatedFile(0, false), 1);
    EXPECT_EQ(Cur().data.GetRelatedFileCount(), 0);
    EXPECT_EQ(LogLines("lk"), lk); // nobody was asked

    // Nobody accepts: nothing changes.
    RelatedFileRecord s{dir / "p/x.s", 0, 0, 4};
    std::filesystem::remove(dir / "lib/lk.tbl");
    ws.CloseCurProject(); // the linker now refuses 14 as well
    EXPECT_EQ(ws.AddCurPrjRelatedFile(s), 0);
    EXPECT_EQ(Cur().data.GetRelatedFileCount(), 0);
}

TEST_F(PluginTest, TheRelatedFilesFollowWhatThePluginsReport) {
    host.registry["Q3V0.ORVEX\\INP_TYPE3"] = "Link directive(*.dir)|LINKD|1";
    Plugins({{"cc", kCc}, {"lk", "desc 1 2 2 1 520 rel\nlist 16 " + dir / "p/link.dir|3\n" +
                                     "list 16 rel.inc|2\n"}});
    // A project without related files takes what its plug-ins report, paths as reported,
    // flags from the input types (the set-up of the new project collected them already).
    Cur().data.ClearRelatedFiles();
    tree.calls.clear();
    ws.CollectPrjRelatedFiles();
    EXPECT_EQ(tree.calls, std::vector<std::string>{"RefreshRelatedNodes"});
    EXPECT_EQ(Related(), (std::vector<std::string>{dir / "p/link.dir t1 f1 #3", "rel.inc t1 f0 #2"}));
    // A file the plug-ins no longer report leaves, a new one comes.
    dir.write("lib/lk.tbl", "desc 1 2 2 1 520 rel\nlist 16 " + dir / "p/LINK.DIR|3\nlist 16 " +
                                dir / "p/new.dir|3\n");
    ws.ReleasePrjTools(&Cur(), 1);
    ASSERT_TRUE(ws.LoadPrjTools(&Cur(), 1));
    tree.calls.clear();
    ws.SyncCurPrjRelatedFiles(nullptr);
    EXPECT_EQ(Related(), (std::vector<std::string>{dir / "p/link.dir t1 f1 #3",
                                                   dir / "p/LINK.DIR t1 f1 #3",
                                                   dir / "p/new.dir t1 f1 #3"}))
        << "a report that differs in case only is added, the old entry kept as the same file";
    EXPECT_EQ(tree.calls, std::vector<std::string>{"UpdateRelatedFileItems"});
    tree.calls.clear();
    ws.SyncCurPrjRelatedFiles(nullptr);
    EXPECT_TRUE(tree.calls.empty()); // nothing changed

    // After the project's settings the related files are collected anew: the old ones go.
    dir.write("lib/lk.tbl", "desc 1 2 2 1 520 rel\nlist 16 rel2.inc|2\n");
    ws.CloseCurProject();
    EXPECT_EQ(Related(), std::vector<std::string>{dir / "p/rel2.inc t1 f0 #2"});
    EXPECT_NE(std::find(tree.calls.begin(), tree.calls.end(), "UpdateRelatedFileItems"),
              tree.calls.end());
}

TEST_F(PluginTest, AFileReportWithoutItsTerminatingZeroIsReadToTheFieldsEnd) {
    Plugins({{"cc", kCc}});
    QvFileReport report{};
    std::memset(report.path, 'a', sizeof report.path);
    report.inputType = 7;
    RelatedFileRecord r;
    ws.MakeRelatedFileRecord(2, report, r, nullptr);
    EXPECT_EQ(r.path.size(), sizeof report.path);
    EXPECT_EQ(r.toolIndex, 2u);
    EXPECT_EQ(r.typeIndex, 7u);
    // With an entry a relative path is taken against the project's folder.
    QvFileReport rel{};
    std::strcpy(rel.path, "sub/x.dir");
    ws.MakeRelatedFileRecord(0, rel, r, &Cur());
    EXPECT_EQ(r.path, dir / "p/sub/x.dir");
}

TEST_F(PluginTest, OsReportsWithABlankOrOnANetworkPathAreShownAndNotAdded) {
    host.registry["Q3V0.ORVEX\\INP_TYPE30"] = "OS files|OSCFG|1";
    Plugins({{"cc", kCc}, {"os", "desc 1 0 2 0 520 cfg\nresult 14 0\n"}});
    Cur().data.reportedNames = {dir / "p/with blank.cfg", "//server/os.cfg", dir / "p/os.cfg",
                                "\\\\server\\b.cfg"};
    host.shown.clear();
    ws.AddOsRelatedFiles();
    EXPECT_EQ(host.ShownIds(), (std::vector<int>{2248, 2229, 2229}));
    EXPECT_EQ(Related(), std::vector<std::string>{dir / "p/os.cfg t1 f1 #30"});
    // Already there: not added twice.
    ws.AddOsRelatedFiles();
    EXPECT_EQ(Cur().data.GetRelatedFileCount(), 1);
}

TEST_F(PluginTest, SourceTypesComeFromTheSourcePluginsExtensionLists) {
    Plugins({{"cc", kCc},
             {"as", "desc 1 0 1 0 500 asm\n"},
             {"cc2", "desc 1 0 1 0 400 c h\n"},
             {"lk", "desc 1 2 2 1 520 rel\n"},
             {"st", "desc 1 0 1 0 520 s\n"}});
    std::string filter;
    EXPECT_TRUE(ws.MakeSourceFilter(&Cur(), filter));
    EXPECT_EQ(filter, "ｿｰｽ ﾌｧｲﾙ(*.c;*.asm;*.h;*.s)|*.c;*.asm;*.h;*.s||");
    EXPECT_EQ(ws.MakeSourceExtList(&Cur()), " c asm c h s ");
    EXPECT_TRUE(ws.GetProjectSourceFilter(dir / "p/p.prj", filter));
    EXPECT_FALSE(ws.GetProjectSourceFilter(dir / "none.prj", filter));
    EXPECT_TRUE(filter.empty());
    EXPECT_EQ(ws.GetProjectSourceExtensions(dir / "p/p.prj"), " c asm c h s ");
    struct Case {
        const char* file;
        bool c, assembler, structured, v5;
    } cases[] = {
        {"a.c", true, false, false, true},   {"A.C", true, false, false, true},
        {"a.asm", false, true, false, true}, {"a.s", false, false, true, true},
        {"a.h", true, false, false, false},  // cc2 (version 0x400) holds c and h
        {"a", false, false, false, false},   {"", false, false, false, false},
        {"a.rel", false, false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ws.IsSourceOfProject(dir / "p/p.prj", c.file), c.c) << c.file;
        EXPECT_EQ(ws.IsAsmSourceOfEntry(&Cur(), c.file), c.assembler) << c.file;
        EXPECT_EQ(ws.IsStructuredAsmSourceOfEntry(&Cur(), c.file), c.structured) << c.file;
        EXPECT_EQ(ws.CurPrjFileIsV5Source(c.file), c.v5) << c.file;
    }
    EXPECT_EQ(ws.FindToolPathForExt(".ASM"), "");
    EXPECT_EQ(ws.FindToolPathForExt(".asm"), dir / "lib/");
    EXPECT_EQ(ws.FindToolPathForExt(".obj"), "");
}

TEST_F(PluginTest, AnOtherFamilyProjectsSSourceIsAssemblerAndNeverStructured) {
    Plugins({{"as", "desc 1 0 1 0 520 s\n"}}, "M4J2 series");
    EXPECT_TRUE(ws.IsCurPrjOtherFamily());
    EXPECT_TRUE(ws.IsAsmSourceOfEntry(&Cur(), "a.s"));
    EXPECT_FALSE(ws.IsStructuredAsmSourceOfEntry(&Cur(), "a.s"));
}

TEST_F(PluginTest, DeletingASourcesOptionsRescansNewNamesAndDeletesItsOutput) {
    Plugins({{"cc", std::string(kCc) + "list 11 " + dir / "p/main.c\nresult 17 0\n" +
                        "text 9 %B.rel\nlist 23 inc\nlist 23 ?17 inc2\n"},
             {"as", std::string(kAsm) + "list 23 x\n"}});
    EXPECT_TRUE(ws.CurPrjFileHasOwnOptions(dir / "p/main.c"));
    EXPECT_FALSE(ws.CurPrjFileHasOwnOptions(dir / "p/other.c"));
    // Written by a build of the project: only such a file is deleted as an output.
    Cur().data.AddFile(dir / "p/main.c", kKindSource);
    ws.BeginBuildOutputs();
    dir.write("p/main.rel", "stale");
    ws.EndBuildOutputs();
    size_t cc = LogLines("cc");
    ws.SetMakefileOutOfDate(false);
    EXPECT_EQ(ws.DeleteCurPrjFileOptions(dir / "p/main.c"), 1);
    // Names before (23), the removal (17), its save (8), names after (23), the output (9).
    EXPECT_EQ(Codes("cc", cc), (std::vector<int>{23, 17, 8, 23, 9}));
    EXPECT_NE(Log("cc").find("23 1 " + dir / "p/main.c||0"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(dir / "p/main.rel"));
    EXPECT_TRUE(ws.IsMakefileOutOfDate());
    EXPECT_EQ(ws.IncludeRescanCount(), 1); // "inc2" appeared
    // The assembler answered -1 to 17: nothing of it was saved.
    EXPECT_EQ(Log("as").find("\n8 "), std::string::npos);

    std::vector<std::string> names;
    QvToolContext ctx{};
    EXPECT_TRUE(ws.CollectToolOptionNames(0, &ctx, names));
    EXPECT_EQ(names, (std::vector<std::string>{"inc", "inc2"}));
    EXPECT_FALSE(ws.CollectToolOptionNames(0, nullptr, names));
}

TEST_F(PluginTest, ChainsLongerThan2048TakeTheFirst2048Names) {
    std::string table = kCc;
    for (int i = 0; i < 2050; ++i) {
        table += "list 23 n" + std::to_string(i) + "\n";
        table += "list 16 " + dir / ("p/r" + std::to_string(i) + ".dir|3\n");
    }
    Plugins({{"cc", table}});
    std::vector<std::string> names;
    EXPECT_TRUE(ws.CollectToolOptionNames(0, &Cur().data.MutableToolContext(), names));
    ASSERT_EQ(names.size(), 2048u);
    EXPECT_EQ(names.front(), "n0");
    EXPECT_EQ(names.back(), "n2047");
    EXPECT_EQ(ws.CollectFileReports(&Cur(), 0).size(), 2048u);
}

TEST_F(PluginTest, TheFirstPluginThatReportsModesProvidesThemAndModeChangesAreSent) {
    Plugins({{"cc", std::string(kCc) + "list 20 Debug\nlist 20 Release\nlist 20 Debug\n" +
                        "list 21 Release\nlist 22 Debug\nlist 22 Release\nresult 18 0\n" +
                        "result 19 0\n"},
             {"lk", "desc 1 2 2 1 520 rel\nlist 20 Other\nlist 21 Other\nlist 22 Debug\n"
                    "result 18 0\nresult 19 0\n"}});
    CPrjData& d = Cur().data;
    EXPECT_EQ(d.GetBuildModeCount(), 2);
    EXPECT_EQ(ws.GetCurPrjBuildModeName(0), "Debug");
    EXPECT_EQ(ws.GetCurPrjBuildModeName(1), "Release");
    EXPECT_EQ(ws.GetCurPrjBuildModeName(2), "");
    EXPECT_EQ(ws.GetCurPrjBuildMode(), "Release");
    EXPECT_EQ(ws.GetProjectBuildModeName(0, -1), "Release");
    EXPECT_EQ(ws.GetProjectBuildModeCount(1), 0);
    EXPECT_TRUE(ws.CurPrjHasPluginBuildModes());

    // Code 22 to both; each that answers 0 sets the mode; every make tool saves.
    size_t cc = LogLines("cc"), lk = LogLines("lk");
    ws.SetCurPrjBuildMode("Debug");
    EXPECT_EQ(ws.GetCurPrjBuildMode(), "Debug");
    EXPECT_EQ(Codes("cc", cc).front(), 22);
    EXPECT_EQ(Codes("lk", lk).front(), 22);
    EXPECT_NE(Log("lk").find("\n8 "), std::string::npos);
    // A mode nobody knows: kept, but the project file is still rewritten.
    ws.SetCurPrjBuildMode("Unknown");
    EXPECT_EQ(ws.GetCurPrjBuildMode(), "Debug");
    EXPECT_TRUE(ws.IsMakefileOutOfDate());

    // Two plug-ins accept a new mode: the project and the batch list take it once.
    ws.BatchBuild().push_back({dir / "p/p.prj", "Debug", 1});
    EXPECT_TRUE(ws.AddCurPrjBuildMode("Custom", "Debug"));
    EXPECT_EQ(d.GetBuildModeCount(), 3);
    EXPECT_EQ(ws.BatchBuild().size(), 2u);
    EXPECT_NE(Log("lk").find("18 0 |Custom|0"), std::string::npos);
    EXPECT_TRUE(ws.RemoveCurPrjBuildMode("Custom"));
    EXPECT_EQ(d.GetBuildModeCount(), 2);
    EXPECT_EQ(ws.BatchBuild().size(), 1u);
}

TEST_F(PluginTest, WithoutPluginModesTheBuiltInPairFollowsDebugMode) {
    Plugins({{"cc", kCc}});
    CPrjData& d = Cur().data;
    EXPECT_EQ(d.GetBuildModeCount(), 2);
    EXPECT_EQ(d.GetBuildModeName(0), "Debug Build");
    EXPECT_EQ(d.GetBuildModeName(1), "Release Build");
    EXPECT_EQ(ws.GetCurPrjBuildMode(), "Debug Build");
    EXPECT_FALSE(ws.CurPrjHasPluginBuildModes());
    ws.SetCurPrjBuildMode("Release Build");
    EXPECT_EQ(d.debugMode, 0u);
    CIniText text;
    LoadIni(text, dir / "p/p.prj");
    EXPECT_EQ(IniGetString(text, "VorazorOvazeri", "DebugMode"), "0");
    host.frame.clear();
    ws.UpdateCurPrjBuildModes();
    EXPECT_EQ(host.frame, (std::vector<std::string>{
                              "ClearBuildModeLists",
                              "SetBuildModeLists [Debug Build] [Release Build] current [Release Build]"}));
    // A project of debugMode 0 starts in the release mode.
    CPrjData fresh;
    fresh.debugMode = 0;
    CWorkSpace::SetBuiltinBuildModes(fresh);
    EXPECT_EQ(fresh.GetBuildMode(), "Release Build");
}

TEST_F(PluginTest, TheTargetFollowsTheSettingOrItsExtensionAfterAnOptionChange) {
    Plugins({{"lk", "desc 1 2 1 1 520 rel\ntext 9 a.lmf\nlist 12 a.hex\n"}});
    CPrjData& d = Cur().data;
    ws.UpdateCurPrjTargets();
    EXPECT_EQ(d.targets, (std::vector<std::string>{"a.lmf", "a.hex"}));
    EXPECT_EQ(d.targetIndex, 0);
    d.targetSetting = "a.hex";
    ws.UpdateCurPrjTargets();
    EXPECT_EQ(d.targetIndex, 1);
    d.targetSetting = "A.HEX"; // the setting compares exactly
    ws.UpdateCurPrjTargets();
    EXPECT_EQ(d.targetIndex, 0);
    d.targetSetting.clear();

    // After the options: a.lmf is gone, b.hex and b.lmf come: b.lmf (same extension) is
    // selected and saved.
    dir.write("lib/lk.tbl", "desc 1 2 1 1 520 rel\ntext 9 b.hex\nlist 12 b.lmf\n");
    ws.ReleasePrjTools(&Cur(), 1);
    ASSERT_TRUE(ws.LoadPrjTools(&Cur(), 1));
    ws.RefreshCurPrjTargetAfterOptions(nullptr);
    EXPECT_EQ(d.targets, (std::vector<std::string>{"b.hex", "b.lmf"}));
    EXPECT_EQ(d.GetCurrentTarget(), "b.lmf");
    CIniText text;
    LoadIni(text, dir / "p/p.prj");
    EXPECT_EQ(IniGetString(text, "VorazorOvazeri", "Target"), "b.lmf");
    // A target that moved in the list is followed by name.
    dir.write("lib/lk.tbl", "desc 1 2 1 1 520 rel\ntext 9 x.abs\nlist 12 B.LMF\n");
    ws.ReleasePrjTools(&Cur(), 1);
    ASSERT_TRUE(ws.LoadPrjTools(&Cur(), 1));
    ws.RefreshCurPrjTargetAfterOptions(nullptr);
    EXPECT_EQ(d.targetIndex, 1);

    ws.SetCurPrjTargetIndex(0);
    EXPECT_EQ(d.GetCurrentTarget(), "x.abs");
    ws.SetCurPrjTargetIndex(7); // outside the list: nothing
    EXPECT_EQ(d.targetIndex, 0);
    std::vector<std::string> list;
    ws.GetCurPrjTargetList(list);
    EXPECT_EQ(list, d.targets);
}

TEST_F(PluginTest, AGoalPluginOlderThan301StopsTheCollectionAndTheNextToLastIsTaken) {
    Plugins({{"lk", "desc 1 2 1 1 520 rel\ntext 9 a.lmf\nlist 12 a.hex\nlist 12 a.mot\n"},
             {"old", "desc 1 2 1 1 300 rel\ntext 9 z.lmf\n"}});
    ws.UpdateCurPrjTargets();
    EXPECT_EQ(Cur().data.targets, (std::vector<std::string>{"a.lmf", "a.hex", "a.mot"}));
    EXPECT_EQ(Cur().data.targetIndex, 1);
}

} // namespace
} // namespace q3v::ide
