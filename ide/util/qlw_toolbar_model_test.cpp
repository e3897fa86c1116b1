// The customisable bar's model: the registry load with its defaults and limits, the slot
// kinds, the image records, the insertion hit test and the tool-tip texts.
#include "ide/util/qlw_toolbar_model.h"

#include "ide/util/registry_keys.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using namespace q3v::ide;
using namespace q3v::ide::util;

// Twenty-four values with 0 as separator; index 0 is the recent-file command and index 13 the
// search box.
constexpr std::array<uint32_t, 24> kStandard = {57616, 57600, 57601, 57603, 0,     57608, 57609, 0,
                                                57635, 57634, 57637, 0,     30112, 33011, 0,     30200,
                                                30201, 30207, 30208, 0,     32883, 32933, 0,     57667};

// The combo entries are needed for 33011 and 33012 to pass InsertButton; without the search entry
// the default bar would have 23 slots.
CQlwToolbarModel StandardModel() {
    CQlwToolbarModel m;
    m.SetDefaultButtons(kStandard);
    m.AddComboEntry(kIdSearchCombo, kComboStyleDropDown);
    m.AddComboEntry(kIdBuildModeCombo, kComboStyleDropDownList);
    m.AddComboEntry(kIdProjectCombo, kComboStyleDropDownList);
    return m;
}

// Each test starts with an empty store.
TEST(QlwToolbarModel, LoadWithoutCountGivesTheDefaultsWithTheSearchBoxAt13) {
    CQlwToolbarModel m = StandardModel();
    // An empty store has no StdBtnCnt, so LoadButtons returns false and fills in the defaults. The
    // temporary CRegistry lives until the statement ends, which covers the reader's use of it.
    EXPECT_FALSE(m.LoadButtons(CQlwToolbarModel::RegistryReader(CRegistry("Orvex")), "StdBtn", DefaultButtonCatalogue()));
    ASSERT_EQ(m.ButtonCount(), 24);
    EXPECT_EQ(m.CommandIds(), std::vector<unsigned>(kStandard.begin(), kStandard.end()));
    EXPECT_EQ(m.Slots()[13], (ToolbarSlot{ToolbarSlot::combo, kIdSearchCombo, 0, false}));
    EXPECT_EQ(m.Slots()[0], (ToolbarSlot{ToolbarSlot::button, kIdFirstRecentFile, kImageDropDown, true}));
    EXPECT_EQ(m.Slots()[4].kind, ToolbarSlot::separator);
    EXPECT_TRUE(m.HasSearchCombo());
    EXPECT_FALSE(m.HasBuildModeCombo());
    EXPECT_EQ(m.GetDefaultButtons().size(), 24u);
}

TEST(QlwToolbarModel, StoredListKeepsItsOrderDropsUnknownAnd268AndStopsAt64) {
    CRegistry reg("Orvex");
    struct Case {
        const char* name;
        std::vector<uint32_t> stored; // values StdBtn0..; the count is its size unless given
        uint32_t count;
        std::vector<unsigned> expected;
    };
    std::vector<uint32_t> seventy(70, 57601);
    const Case cases[] = {
        {"order and a combo", {33011, 0, 57603, 57600}, 0, {33011, 0, 57603, 57600}},
        {"unknown and 268 dropped", {57600, 268, 44444, 57601}, 0, {57600, 57601}},
        {"the build-mode box with its entry", {33012, 57600}, 0, {33012, 57600}},
        {"a missing value is a separator", {57600}, 3, {57600, 0, 0}},
        {"70 gives 64", seventy, 0, std::vector<unsigned>(64, 57601)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one store, so old values must go first; otherwise the case with count 3
        // would find StdBtn1 from an earlier case in place of a missing value. Eighty deletions
        // cover the 70 values of the longest case.
        for (int n = 0; n < 80; ++n) reg.DeleteValue("ToolBar", ("StdBtn" + std::to_string(n)).c_str());
        for (size_t n = 0; n < c.stored.size(); ++n)
            reg.WriteDword("ToolBar", ("StdBtn" + std::to_string(n)).c_str(), c.stored[n]);
        // Count 0 in a case stands for the number of stored values; the one case with 3 and a
        // single value leaves StdBtn1 and StdBtn2 missing.
        reg.WriteDword("ToolBar", "StdBtnCnt", c.count ? c.count : static_cast<uint32_t>(c.stored.size()));
        CQlwToolbarModel m = StandardModel();
        EXPECT_TRUE(m.LoadButtons(CQlwToolbarModel::RegistryReader(reg), "StdBtn", DefaultButtonCatalogue()));
        EXPECT_EQ(m.CommandIds(), c.expected);
    }
    // A bar without combo entries leaves a combo command out.
    CQlwToolbarModel bare;
    reg.WriteDword("ToolBar", "BldBtnCnt", 2);
    reg.WriteDword("ToolBar", "BldBtn0", 33012);
    reg.WriteDword("ToolBar", "BldBtn1", 32967);
    // 33012 has a catalogue row with the combo image, but this model has no entry for it; 32967
    // then arrives with position 1 and is clamped to 0.
    bare.LoadButtons(CQlwToolbarModel::RegistryReader(reg), "BldBtn", DefaultButtonCatalogue());
    EXPECT_EQ(bare.CommandIds(), (std::vector<unsigned>{32967}));
}

TEST(QlwToolbarModel, ImageRecordsMatchPathWithoutCaseAndKind) {
    CQlwToolbarModel m;
    m.AddImageRecord("/opt/Tools/Plug.so", 2, 7);
    m.AddImageRecord("/usr/bin/gdb", 0, 9);
    EXPECT_EQ(m.GetToolDllBtnBmpIdx("/opt/tools/plug.SO", 2), 7);
    // The path matches, but the record has kind 2.
    EXPECT_EQ(m.GetToolDllBtnBmpIdx("/opt/tools/plug.so", 0), -1);
    EXPECT_EQ(m.GetToolDllBtnBmpIdx("/usr/bin/gdb", 0), 9);
    EXPECT_EQ(m.GetToolDllBtnBmpIdx(nullptr, 0), -1);
    m.FreeImageRecords();
    EXPECT_EQ(m.GetToolDllBtnBmpIdx("/usr/bin/gdb", 0), -1);
}

TEST(QlwToolbarModel, HitTestForInsertionOnHalvesAndPastTheEnd) {
    // Three buttons 24 wide from x = 0, y 2..25, in a bar 300 wide.
    const q3v::ui::Rect buttons[] = {{0, 2, 24, 25}, {24, 2, 48, 25}, {48, 2, 72, 25}};
    struct Case {
        int x, y;
        bool insertion;
        int expected;
    };
    // Misses past the last button come from y = 30 below it, y = 0 above it and x = 300, since
    // barWidth itself is already outside.
    const Case cases[] = {
        {5, 10, false, 0},   {30, 10, false, 1}, {70, 10, false, 2},
        {5, 10, true, 0},    {20, 10, true, 1},  // right half of the first: before the second
        {50, 10, true, 2},   {70, 10, true, 2},  // the last keeps its index on either half
        {100, 10, true, 3},  // right of the last: append
        {100, 10, false, -1}, {100, 30, true, -1}, {100, 0, true, -1}, {300, 10, true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(HitTestButton(buttons, c.x, c.y, c.insertion, 300), c.expected);
    }
    // Without buttons there is no last rectangle to compare with, so even an insertion gets -1.
    EXPECT_EQ(HitTestButton({}, 5, 5, true, 300), -1);
}

TEST(QlwToolbarModel, ToolTipsOfTheBarsOwnButtons) {
    bool recording = false;
    ToolTipSources s;
    s.recentFile0 = [] { return std::string("/home/u/work/src/") + std::string(60, 'a') + ".c"; };
    s.currentFolder = [] { return std::string("/home/u/work"); };
    // Captured by reference, so the change further down reaches the same source object.
    s.recording = [&] { return recording; };
    s.pluginMenuText = [](unsigned) { return std::string("&Option A&B (x64)"); };
    s.exToolTip = [](int tool) -> std::optional<std::string> {
        if (tool == 1) return std::string(70, 'T'); // tool tips other than the history are not cut
        return std::nullopt;
    };
    // Without the folder the path is src/, 60 letters and .c, 66 characters; the first 50 are src/
    // and 46 letters.
    EXPECT_EQ(ToolTipText(57616, s), "src/" + std::string(46, 'a') + "...");
    EXPECT_EQ(ToolTipText(30500, s), "ｷｰ操作の記録");
    recording = true;
    EXPECT_EQ(ToolTipText(30500, s), "記録終了");
    EXPECT_EQ(ToolTipText(35012, s), "Option AB ");
    // 32996 is tool 1, which has a tip here; 32994 is tool 0, for which the source returns none.
    EXPECT_EQ(ToolTipText(32996, s), std::string(70, 'T'));
    EXPECT_EQ(ToolTipText(32994, s), std::nullopt);
    EXPECT_EQ(ToolTipText(57600, s), std::nullopt);
    EXPECT_EQ(FileHistoryTip("/other/a.c", "/home/u"), "/other/a.c");
    EXPECT_EQ(FileHistoryTip("/home/u/a.c", "/home/u/"), "a.c");
    // 32995 lies in the gap of the tool commands, so 33004 is tool 9 and not 10.
    EXPECT_EQ(ExToolIndex(32995), -1);
    EXPECT_EQ(ExToolIndex(33004), 9);
}

} // namespace
