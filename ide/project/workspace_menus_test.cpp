// The plug-ins' menu entries in a menu bar model: placement by type, skipped duplicates,
// the other family's zdump and zstack, help entries, removal that leaves the bar as it was,
// the 99-entry limit of a block, and the commands that run an entry.
#include "ide/project/project_ini.h"
#include "ide/project/testing/files.h"
#include "ide/project/testing/recording_host.h"
#include "ide/project/workspace.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/menu_model.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace q3v::ide {
namespace {

using testing::Slurp;

void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string path = std::string(Q3V_PROJECT_FIXTURES) + "/menus/" + name;
    if (std::getenv("Q3V_UPDATE_GOLDEN")) {
        std::ofstream(path, std::ios::binary) << text;
        return;
    }
    EXPECT_EQ(text, Slurp(path)) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}

// The document menu bar: the catalogue's ten menus, a few fixed items in those the
// plug-ins use.
void FillBar(ui::MenuModel& bar) {
    ui::Menu& root = bar.root();
    root.AddPopup("ﾌｧｲﾙ(&F)").AddItem(57600, "新規作成(&N)").AddSeparator().AddItem(57665, "Orvex の終了(&X)");
    for (const char* t : {"編集(&E)", "検索(&D)", "階層(&L)", "表示(&V)"})
        root.AddPopup(t).AddItem(1, "x");
    root.AddPopup("ﾌﾟﾛｼﾞｪｸﾄ(&P)").AddItem(32801, "ﾌﾟﾛｼﾞｪｸﾄの設定(&S)...");
    root.AddPopup("ﾋﾞﾙﾄﾞ(&B)").AddItem(32967, "ﾋﾞﾙﾄﾞ(&B)");
    root.AddPopup("ﾂｰﾙ(&T)").AddItem(32990, "ｵﾌﾟｼｮﾝ(&O)...");
    root.AddPopup("ｳｨﾝﾄﾞｳ(&W)").AddWindowList();
    root.AddPopup("ﾍﾙﾌﾟ(&H)").AddItem(57667, "Orvexのﾍﾙﾌﾟ(&H)");
}

struct MenusTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    testing::RecordingHost host;
    CWorkSpace ws{host};
    ui::MenuModel bar{128};
    std::string empty;

    void Plugin(int n, const std::string& name, const std::string& table) {
        std::filesystem::copy_file(FAKEPLUGIN_PATH, dir / ("lib/" + name + ".so"));
        dir.write("lib/" + name + ".tbl", table);
        host.registry["S\\Tool" + std::to_string(n)] = name;
    }
    std::string Log(const std::string& name) { return Slurp(dir / ("lib/" + name + ".log")); }
    void Create(const std::string& seriesName) {
        host.programDir = dir / "bin";
        host.registry["S\\Name"] = seriesName;
        host.registry["S\\Dev"] = "DevS";
        host.registry["DevS\\Dir"] = dir / "dev";
        host.registry["DevS\\D1"] = "d1.dvf";
        std::filesystem::create_directories(dir / "dev");
        std::filesystem::create_directories(dir / "p");
        dir.write("dev/d1.dvf", "");
        FillBar(bar);
        empty = bar.Dump();
        host.menuBar = &bar;
        host.childActive = true;
        ASSERT_TRUE(ws.CreateProject(dir / "w.prw", dir / "p/", "G", dir / "p/p.prj", "P", "S",
                                     "D1"));
        ws.SetCurrentProject(ws.GetCurrentProject(), kSwitchUser);
    }
    void SetUp() override {
        std::filesystem::create_directories(dir / "lib");
        Plugin(1, "cc", "desc 1 0 1 0 520 c\n"
                        "menu 3 7 ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝ(&C)...\nmenu 3 8 ｵﾌﾟｼｮﾝ(&O)...\n"
                        "menu 3 9 ｱｾﾝﾌﾞﾗ･ｵﾌﾟｼｮﾝ(&A)...\nmenu 0 1 ｴｸｽﾎﾟｰﾄ(&X)\n"
                        "menu 1 2 ﾒｲｸ(&M)\nmenu 4 3 ｺﾝﾊﾟｲﾗのﾍﾙﾌﾟ(&C)\nresult 4 1\nresult 8 0\n");
        Plugin(2, "lk", "desc 1 1 1 1 520 obj\nmenu 2 5 ﾘﾝｶ･ｵﾌﾟｼｮﾝ(&L)...\nmenu 1 6 ﾘﾝｸ(&K)\n"
                        "menu 3 6 ﾘﾝｶ･ｵﾌﾟｼｮﾝ(&L)...\nresult 4 2\n");
        host.registry["S\\Help1"] = "  Q3V0.RA | HELP1 ";
        host.registry["Q3V0.RA\\HELP1"] = "q3v0.chm|Q3V0 ﾏﾆｭｱﾙ(&Q)|status|1|0";
    }
};

TEST_F(MenusTest, EntriesArePlacedByTypeAndLeaveTheBarAsItWas) {
    Create("M4J2 Series");
    std::string loaded = bar.Dump();
    ExpectGolden(loaded, "other_family_loaded.txt");
    // The Tool menu: three entries (the duplicate text "ｵﾌﾟｼｮﾝ(&O)..." skipped), the
    // linker's, a separator, zdump, zstack and their separator, the fixed item.
    ui::Menu* tool = bar.root().FindPopup("ﾂｰﾙ(T)");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->items()[4].text, "zdump(&8)");
    EXPECT_EQ(tool->items()[5].text, "zstack(&5)");
    EXPECT_EQ(tool->IndexOf(35301), -1);
    EXPECT_EQ(tool->IndexOf(35302), 1);

    ws.RemoveToolMenus();
    EXPECT_EQ(bar.Dump(), empty);
    // Switching back and forth ten times gives the same bar each time.
    for (int i = 0; i < 10; ++i) {
        ws.SetCurrentProject(ws.GetCurrentProject(), kSwitchUser);
        EXPECT_EQ(bar.Dump(), loaded) << i;
    }
    // Leaving in mode 1 keeps the menus and lists; entering in mode 1 adds nothing.
    ws.ReleasePrjTools(ws.GetCurrentProject(), 1);
    ASSERT_TRUE(ws.LoadPrjTools(ws.GetCurrentProject(), 1));
    EXPECT_EQ(bar.Dump(), loaded);
    EXPECT_EQ(ws.GetCurrentProject()->toolMenus[3].size(), 4u);
    // Leaving in mode 0 removes them.
    ws.ReleasePrjTools(ws.GetCurrentProject(), 0);
    EXPECT_EQ(bar.Dump(), empty);
    EXPECT_EQ(ws.GetCurrentProject()->toolMenus[3].size(), 0u);
}

TEST_F(MenusTest, WithoutADocumentTheTablesPositionsAreUsed) {
    Create("Q3V0 Series");
    ws.RemoveToolMenus();
    // A bar of the table's layout: File 0, Project 3, Build 4, Tool 5, Help 6.
    ui::MenuModel plain;
    for (const char* t : {"ﾌｧｲﾙ(&F)", "表示(&V)", "ｳｨﾝﾄﾞｳ(&W)", "ﾌﾟﾛｼﾞｪｸﾄ(&P)", "ﾋﾞﾙﾄﾞ(&B)",
                          "ﾂｰﾙ(&T)", "ﾍﾙﾌﾟ(&H)"})
        plain.root().AddPopup(t).AddItem(2, "fixed");
    host.menuBar = &plain;
    host.childActive = false;
    std::string before = plain.Dump();
    ws.UpdateProjectMenus(true);
    ExpectGolden(plain.Dump(), "no_document_loaded.txt");
    ws.RemoveToolMenus();
    EXPECT_EQ(plain.Dump(), before);
}

TEST_F(MenusTest, ABlockPlacesAtMost99Entries) {
    std::string table = "desc 0 0 0 0 520 x\n";
    for (int i = 0; i < 120; ++i)
        table += "menu 0 " + std::to_string(i) + " entry " + std::to_string(i) + "\n";
    Plugin(3, "many", table);
    Create("Q3V0 Series");
    ui::Menu* file = bar.root().FindPopup("ﾌｧｲﾙ(F)");
    ASSERT_NE(file, nullptr);
    // ｴｸｽﾎﾟｰﾄ and "entry 0" to "entry 97" take 35000 to 35098; the rest get none.
    EXPECT_NE(file->IndexOf(35098), -1);
    EXPECT_EQ(file->IndexOf(35099), -1);
    EXPECT_EQ(file->IndexOf(35100), -1);
    EXPECT_EQ(file->size(), 3u + 99u + 1u);
    std::string toolFile = "untouched";
    ToolMenuItem item{};
    ws.GetToolCommandString(35099, &toolFile, &item); // the block's last identifier
    EXPECT_EQ(toolFile, "untouched");
    ws.GetToolCommandString(35098, &toolFile, &item);
    EXPECT_EQ(toolFile, "many");
    EXPECT_EQ(FieldText(item.entry.text), "entry 97");
    ws.RemoveToolMenus();
    EXPECT_EQ(bar.Dump(), empty);
}

TEST_F(MenusTest, QueriesAndCommandsOfTheEntries) {
    Create("Q3V0 Series");
    EXPECT_EQ(ws.GetToolMenuKindCount(), 4);
    struct Case {
        int kind;
        int count;
    } cases[] = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 1}, {5, 0}}; // kind 1 Project, 2 Build
    for (const Case& c : cases)
        EXPECT_EQ(ws.GetToolMenuEntryCount(c.kind), c.count) << c.kind;
    std::string file;
    ToolMenuItem item{};
    ws.GetToolMenuEntry(1, 0, &file, &item);
    EXPECT_EQ(file, "lk");
    EXPECT_EQ(item.entry.hostCommand, 35200u);
    EXPECT_EQ(item.entry.command, 5u); // the plug-in's own value stays readable
    EXPECT_EQ(ws.GetToolMenuText(3), "ﾘﾝｶ･ｵﾌﾟｼｮﾝ(&L)...");
    EXPECT_EQ(ws.GetToolMenuText(4), "");
    EXPECT_EQ(ws.GetCurPrjToolCount(), 2);
    EXPECT_TRUE(ws.CurPrjHasV5Tools());

    // cc's dialog is closed with OK (1): its options are saved (code 8), the makefile is
    // out of date. The linker's answers 2: nothing follows.
    size_t cc = Log("cc").size();
    EXPECT_EQ(ws.RunToolMenuCmd(0, nullptr), 1);
    std::string after = Log("cc").substr(cc);
    EXPECT_NE(after.find("4 0 ||1\n"), std::string::npos) << after;
    EXPECT_NE(after.find("8 0 ||0\n"), std::string::npos) << after;
    EXPECT_TRUE(ws.IsMakefileOutOfDate());
    size_t lk = Log("lk").size();
    EXPECT_EQ(ws.RunProjectMenuCmd(0), 0);
    EXPECT_EQ(Log("lk").substr(lk).find("8 "), std::string::npos);
    EXPECT_EQ(ws.RunToolMenuCmd(9, nullptr), 0); // past the list
    EXPECT_FALSE(ws.IsToolDialogRunning());
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

// An option dialog closed with OK: the options are saved, the plug-in's outputs deleted, a
// new option name rescans the includes; the OS plug-in's dialog brings the OS files up to
// date. Cancel changes nothing.
TEST_F(MenusTest, AnAcceptedDialogUpdatesTheProject) {
    Plugin(3, "os", "desc 1 2 2 0 520 cfg\nmenu 3 4 OSの設定(&O)\nresult 4 1\nresult 8 0\n"
                    "list 23 ?4 TK_H\nlist 12 os/tk.c\n");
    std::filesystem::remove(dir / "lib/cc.tbl");
    dir.write("lib/cc.tbl", "desc 1 0 1 0 520 c\nmenu 3 7 ｺﾝﾊﾟｲﾗ(&C)\nresult 4 1\nresult 8 0\n"
                            "text 9 %B.obj\nlist 23 ?4 /opt/inc\n");
    Create("Q3V0 Series");
    CPrjEntry& e = *ws.GetCurrentProject();
    e.data.AddFile(dir / "p/main.c", kKindSource);
    e.data.FillToolContext();
    // Written by a build of the project: only such a file is deleted as an output.
    ws.BeginBuildOutputs();
    dir.write("p/main.obj", "o");
    ws.EndBuildOutputs();
    {
        CIniText text;
        LoadIni(text, e.data.GetFilePath());
        IniSet(text, "Options.KAVOS", "OS Type", "TK");
        SaveIni(text, e.data.GetFilePath());
    }
    int rescans = ws.IncludeRescanCount();
    EXPECT_EQ(ws.RunToolMenuCmd(0, (dir / "p/main.c").c_str()), 1);
    EXPECT_FALSE(std::filesystem::exists(dir / "p/main.obj"));
    EXPECT_EQ(ws.IncludeRescanCount(), rescans + 1);
    // The OS plug-in's entry follows cc's and the linker's in the Tool menu.
    ASSERT_EQ(ws.GetToolMenuText(2), "OSの設定(&O)");
    EXPECT_EQ(ws.RunToolMenuCmd(2, nullptr), 1);
    ASSERT_EQ(e.data.GetFileCount(kKindOsSource, false), 1);
    EXPECT_EQ(*e.data.GetFileName(0, kKindOsSource, false), dir / "p/os/tk.c");
    EXPECT_EQ(e.data.registeredNames, std::vector<std::string>{"TK_H"});
    EXPECT_NE(Log("cc").find("24 0 |TK_H|"), std::string::npos);
}

} // namespace
} // namespace q3v::ide
