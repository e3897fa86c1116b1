// The help entries of the device registration: value names, descriptions, duplicates,
// values longer than the enumeration's buffers, and what running an entry opens.
#include "ide/project/testing/recording_host.h"
#include "ide/project/workspace.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

TEST(HelpInfo, ValueNames) {
    struct Case {
        const char* name;
        bool help;
    } cases[] = {{"Help", true},   {"Help1", true},  {"Help12", true}, {"Help1a", false},
                 {"help1", false}, {"HELP1", false}, {"Hel", false},   {"XHelp1", false}};
    for (const Case& c : cases)
        EXPECT_EQ(CWorkSpace::IsHelpValueName(c.name), c.help) << c.name;
}

TEST(HelpInfo, Descriptions) {
    std::string longFile(259, 'f');
    std::string longKey(66, 'k');
    struct Case {
        std::string description;
        HelpInfoEntry entry;
    } cases[] = {
        {"a.chm||Menu|Status|1|0", {"Menu", "Status", "a.chm", 1, 0, ""}},
        {"a.chm|Menu|Status|2|77", {"Menu", "Status", "a.chm", 2, 77, ""}},
        {"a.hlp|Menu|Status|257|Index", {"Menu", "Status", "a.hlp", 257, 0, "Index"}},
        {"a.hlp|Menu|Status|261|" + longKey, {"Menu", "Status", "a.hlp", 261, 0, ""}},
        {"a.hlp|Menu|Status|261|" + std::string(65, 'k'),
         {"Menu", "Status", "a.hlp", 261, 0, std::string(64, 'k')}},
        {"a.chm|Menu|Status|513|9", {"Menu", "Status", "a.chm", 0, 0, ""}},
        {"a.chm|Menu|Status|515", {"Menu", "Status", "a.chm", 0, 0, ""}},
        {"a.chm|Menu", {"Menu", "", "a.chm", 0, 0, ""}},
        {"a.chm|" + std::string(65, 'm') + "|s|1|1", {"", "s", "a.chm", 1, 1, ""}},
        {"|a.chm|Menu|Status|1|0", {}},
        {longFile + "|Menu|Status|1|0", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        HelpInfoEntry e;
        CWorkSpace::ParseHelpInfo(e, c.description);
        EXPECT_EQ(e, c.entry) << c.description;
    }
}

struct HelpTest : ::testing::Test {
    platform::testing::ScratchDir dir;
    testing::RecordingHost host;
    CWorkSpace ws{host};

    void SetUp() override {
        host.registry["S\\Name"] = "Series S";
        host.registry["S\\Help"] = "Q3V0.RA|HELP0";
        host.registry["S\\Help1"] = "  Q3V0.RA | HELP1  ";
        host.registry["S\\Help2"] = "Q3V0.RA|HELP1"; // the same entry again
        host.registry["S\\Help3"] = "|HELP1";
        host.registry["S\\Help4"] = "Q3V0.RA|" + std::string(300, 'x'); // cut at 199 bytes
        host.registry["S\\Help5"] = "Q3V0.RA|HELP5";
        host.registry["S\\Help6"] = "Q3V0.RA|HELP6";
        host.registry["S\\Helper"] = "Q3V0.RA|HELP1";
        host.registry["Q3V0.RA\\HELP0"] = "x.chm>main|Main(&M)|Main help|1|0";
        host.registry["Q3V0.RA\\HELP1"] = "x.hlp>main|Old(&O)|Old help|1|5";
        host.registry["Q3V0.RA\\" + std::string(199 - 8, 'x')] = "cut.chm|Cut|c|1|0";
        host.registry["Q3V0.RA\\HELP5"] = "y.chm|Key|k|257|Index";
        host.registry["Q3V0.RA\\HELP6"] = std::string(259, 'f') + "|Refused|r|1|0";
        host.registry["S\\Dev"] = "DevS";
        host.registry["DevS\\Dir"] = dir / "dev";
        host.registry["DevS\\D1"] = "d1.dvf";
        std::filesystem::create_directories(dir / "dev");
        dir.write("dev/d1.dvf", "");
        std::filesystem::create_directories(dir / "p");
        ASSERT_TRUE(ws.CreateProject(dir / "w.prw", dir / "p/", "G", dir / "p/p.prj", "P", "S",
                                     "D1"));
    }
};

TEST_F(HelpTest, EntriesReadOnceAndRun) {
    CPrjEntry* e = ws.GetCurrentProject();
    ASSERT_NE(e, nullptr);
    e->helpEntries.clear();
    ws.GetHelpInfoFromReg(e);
    ws.GetHelpInfoFromReg(e); // no duplicates
    ASSERT_EQ(e->helpEntries.size(), 4u);
    EXPECT_EQ(e->helpEntries[0].menuText, "Main(&M)");
    EXPECT_EQ(e->helpEntries[1].helpFile, "x.hlp>main");
    EXPECT_EQ(e->helpEntries[1].data, 5u);
    EXPECT_EQ(e->helpEntries[2].menuText, "Cut");
    EXPECT_EQ(e->helpEntries[3].keyword, "Index");

    EXPECT_EQ(ws.RunHelpInfoCmd(0), 0);
    EXPECT_EQ(ws.RunHelpInfoCmd(1), 0);
    EXPECT_EQ(ws.RunHelpInfoCmd(3), 0);
    EXPECT_EQ(ws.RunHelpInfoCmd(4), 0);
    EXPECT_EQ(host.help, (std::vector<std::string>{"file x.chm", "not available", "not available"}));

    HelpInfoEntry out;
    ws.GetHelpInfoEntry(35502, &out);
    EXPECT_EQ(out.helpFile, "cut.chm");
    HelpInfoEntry untouched;
    ws.GetHelpInfoEntry(35504, &untouched);
    ws.GetHelpInfoEntry(35499, &untouched);
    EXPECT_EQ(untouched, HelpInfoEntry{});
}

} // namespace
} // namespace q3v::ide
