// The search, source-file and history pages offscreen, each shown in the sheet: their
// controls, keys and defaults, the beep rule, the enabling of the source-file choices, the
// history's moves, deletions and pinned background.
#include "ide/document/windows/setup_sheet_fixture.h"

#include "ide/util/messages.h"
#include "ui/core/draw_surface.h"
#include "ui/core/prompt.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QListWidget>
#include <QSpinBox>

namespace q3v::ide {
namespace {

using testing::SetupSheetTest;

// ---- search page ----

struct SearchValue {
    // Pairs a check box with the int member behind it. The pointer to member lets one loop read
    // and write all the settings through the same page object.
    int control;
    int CQuilloSetupSearch::*value;
    int defaultValue;
};
// The values are switches held as 0 or 1, so the test below can flip each one with 1 -
// defaultValue. A setting with a third state would not fit this table.
const SearchValue kSearchValues[] = {
    {kIdcSrchFinishTopEnd, &CQuilloSetupSearch::SrchFinishTopEnd, 1},
    {kIdcSearchStrQLW, &CQuilloSetupSearch::SearchStrQLW, 0},
    {kIdcSrchReverse, &CQuilloSetupSearch::SrchReverse, 1},
    {kIdcReplaceReverse, &CQuilloSetupSearch::ReplaceReverse, 0},
    {kIdcDelTopOfUnderLine, &CQuilloSetupSearch::DelTopOfUnderLine, 0},
    {kIdcSrchTopOfStruct, &CQuilloSetupSearch::SrchTopOfStruct, 0},
    {kIdcDirect, &CQuilloSetupSearch::Direct, 1},
    {kIdcSrchBeep, &CQuilloSetupSearch::SrchBeep, 1},
    {kIdcSrchMessage, &CQuilloSetupSearch::SrchMessage, 1},
};

// Takes the values both ways: flipped members must appear in the boxes, then boxes set back to the
// defaults must reach the members through OK.
TEST_F(SetupSheetTest, SearchPageShowsEachValueInItsBoxAndOkTakesTheBoxesBack) {
    auto& s = Open();
    for (const SearchValue& v : kSearchValues)
        EXPECT_EQ(s.search.*v.value, v.defaultValue) << v.control;
    // Every value the other way round from its default.
    for (const SearchValue& v : kSearchValues)
        s.search.*v.value = 1 - v.defaultValue;
    // The members are set before this call because showing the page is what fills the boxes from
    // them. A member changed afterwards would not be seen in its box here.
    Show(s.search);
    for (const SearchValue& v : kSearchValues)
        EXPECT_EQ(s.search.IsButtonChecked(v.control), 1 - v.defaultValue) << v.control;
    // The members still hold the flipped values at this point, so finding the defaults in them
    // after OK proves that OK copied the boxes.
    for (const SearchValue& v : kSearchValues)
        s.search.CheckButton(v.control, v.defaultValue);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    for (const SearchValue& v : kSearchValues)
        EXPECT_EQ(s.search.*v.value, v.defaultValue) << v.control;
}

// Showing the search page reads the edit page's Beep. When that is 0 the search beep box is
// cleared and disabled, although SrchBeep itself starts at 1.
TEST_F(SetupSheetTest, SearchPageBeepFollowsTheEditPagesBeepSetting) {
    auto& s = Open();
    s.edit.Beep = 0;
    Show(s.search);
    EXPECT_EQ(s.search.IsButtonChecked(kIdcSrchBeep), 0);
    EXPECT_FALSE(s.search.Item(kIdcSrchBeep)->isEnabled());
    // The beeps come back on while the page is away: the box is enabled but stays unchecked.
    Show(s.scroll);
    // Only the member changes here. The search page picks it up at its next showing, which is why
    // the test moves to another page first and then returns.
    s.edit.Beep = 1;
    Show(s.search);
    EXPECT_TRUE(s.search.Item(kIdcSrchBeep)->isEnabled());
    // The earlier clearing is not undone: enabling the box does not bring back the 1 that SrchBeep
    // started with, and OK then stores 0.
    EXPECT_EQ(s.search.IsButtonChecked(kIdcSrchBeep), 0);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(s.search.SrchBeep, 0);
}

// The counterpart of the test above: the beep rule acts when the search page is shown, so with
// Beep at 0 and only the layer page visited, OK leaves SrchBeep at 1.
TEST_F(SetupSheetTest, SearchBeepKeepsItsValueWhenTheSearchPageIsNeverShown) {
    auto& s = Open();
    s.edit.Beep = 0;
    s.search.SrchBeep = 1;
    Show(s.layer);
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(s.search.SrchBeep, 1);
}

// ---- source-file page ----

constexpr int kReading[] = {kIdcReadNewAlways, kIdcReadNewAsk, kIdcLayerOptionNone,
                            kIdcLayerOptionKeep, kIdcLayerOptionRules};
// The one checked button of a group, 0 when none or several are.
int Checked(const ui::Dialog& page, std::initializer_list<int> group) {
    // Goes from 0 to the id of the first checked button, then to -1 at a second one. Since -1
    // counts as true, a third checked button keeps it at -1 and does not put an id back.
    int found = 0;
    for (int id : group)
        if (page.IsButtonChecked(id)) found = found ? -1 : id;
    // Turns the -1 for several checked buttons into 0, so a caller that expects an id fails in
    // that case just as it does when none is checked.
    return std::max(found, 0);
}

// The edit and the label that matter only while indentation is replaced. They are enabled for
// LayerIndent 0 and 1 and disabled for 2.
constexpr int kLevelItems[] = {kIdcNoReplaceLayer, kIdcNoReplaceLabel};

// Checks the defaults on an untouched sheet, then how stored numbers map to radio buttons.
// LayerIndent 0, 1 and 2 select tabs, spaces and none, in that order.
TEST_F(SetupSheetTest, SourceFilePageDefaultsAndControls) {
    auto& s = Open();
    const CQuilloSetupSrcfile& p = s.srcfile;
    EXPECT_EQ(p.ComparativeFile, 1);
    EXPECT_EQ(p.ReadNewFile, 1);
    EXPECT_EQ(p.LayerOptionUpdate, 1);
    EXPECT_EQ(p.LayerIndent, 2);
    EXPECT_EQ(p.NoReplaceLayer, 1);
    EXPECT_EQ(p.ChgTabToSpace, 0);

    // The three rows together use each value of each group at least once: two for reading, three
    // for the layer option and three for the indentation.
    struct Case {
        int ReadNewFile, LayerOptionUpdate, LayerIndent, checkedRead, checkedLayer, checkedIndent;
    } cases[] = {
        {0, 0, 0, kIdcReadNewAlways, kIdcLayerOptionNone, kIdcReplaceTabs},
        {1, 1, 1, kIdcReadNewAsk, kIdcLayerOptionKeep, kIdcReplaceSpaces},
        {1, 2, 2, kIdcReadNewAsk, kIdcLayerOptionRules, kIdcReplaceNone},
    };
    for (const Case& c : cases) {
        auto& sheet = Open();
        CQuilloSetupSrcfile& page = sheet.srcfile;
        page.ReadNewFile = c.ReadNewFile;
        page.LayerOptionUpdate = c.LayerOptionUpdate;
        page.LayerIndent = c.LayerIndent;
        // Differs from the default of 1, so the text "42" can only come from the member.
        page.NoReplaceLayer = 42;
        page.ChgTabToSpace = 1;
        Show(page);
        EXPECT_EQ(Checked(page, {kIdcReadNewAlways, kIdcReadNewAsk}), c.checkedRead);
        EXPECT_EQ(Checked(page, {kIdcLayerOptionNone, kIdcLayerOptionKeep, kIdcLayerOptionRules}),
                  c.checkedLayer);
        EXPECT_EQ(Checked(page, {kIdcReplaceTabs, kIdcReplaceSpaces, kIdcReplaceNone}),
                  c.checkedIndent);
        EXPECT_EQ(page.ItemText(kIdcNoReplaceLayer), "42");
        EXPECT_EQ(page.IsButtonChecked(kIdcChgTabToSpace), 1);
        for (int id : kLevelItems)
            EXPECT_EQ(page.Item(id)->isEnabled(), c.LayerIndent != 2) << id;
    }
}

// Follows the enabling while the page is open, where it must react to each press, and not only to
// the values the page was opened with.
TEST_F(SetupSheetTest, SourceFileReadingChoicesFollowTheComparisonAndLevelsTheReplacement) {
    auto& s = Open();
    s.srcfile.ComparativeFile = 0;
    s.srcfile.LayerIndent = 0;
    CQuilloSetupSrcfile& p = Show(s.srcfile);
    for (int id : kReading)
        EXPECT_FALSE(p.Item(id)->isEnabled()) << id;
    // ComparativeFile starts at 0, so this press checks the box and the next one clears it again.
    // That is why OK gives back 0 at the end.
    p.Press(kIdcComparativeFile);
    for (int id : kReading)
        EXPECT_TRUE(p.Item(id)->isEnabled()) << id;
    p.Press(kIdcComparativeFile);
    for (int id : kReading)
        EXPECT_FALSE(p.Item(id)->isEnabled()) << id;

    for (int id : kLevelItems)
        EXPECT_TRUE(p.Item(id)->isEnabled()) << id;
    p.Press(kIdcReplaceNone);
    for (int id : kLevelItems)
        EXPECT_FALSE(p.Item(id)->isEnabled()) << id;
    // Leaves the replacement on spaces, the button for LayerIndent 1, which is the value expected
    // after OK.
    p.Press(kIdcReplaceSpaces);
    for (int id : kLevelItems)
        EXPECT_TRUE(p.Item(id)->isEnabled()) << id;
    ASSERT_TRUE(s.PressButton(ui::kIdOk));
    EXPECT_EQ(p.ComparativeFile, 0);
    EXPECT_EQ(p.LayerIndent, 1);
}

// Tries both ends of the range and the first number beyond each: 1 and 127 are taken, 0 and 128
// are refused with a message.
TEST_F(SetupSheetTest, SourceFileLevelCountOutsideOneTo127IsRefused) {
    for (const char* typed : {"0", "128", "127", "1"}) {
        // A new object for each round, so an expected message from one round cannot be used up in
        // the next. A message that was not expected fails the test.
        ui::ScriptedPrompts prompts([](const std::string& m) { ADD_FAILURE() << m; });
        const int n = std::atoi(typed);
        const bool valid = n >= 1 && n <= 127;
        // Has to be registered before OK is pressed, because the message comes up during that
        // press.
        if (!valid) prompts.Expect(kMsgNumberRange, ui::kIdOk);
        auto& s = Open();
        // The default of 2 would leave the level edit disabled. With 0 the edit is in use and its
        // number counts.
        s.srcfile.LayerIndent = 0;
        CQuilloSetupSrcfile& p = Show(s.srcfile);
        p.SetItemText(kIdcNoReplaceLayer, typed);
        s.PressButton(ui::kIdOk);
        EXPECT_EQ(s.result() == ui::kIdOk, valid) << typed;
        if (!valid) {
            // The page stays and nothing is taken.
            EXPECT_EQ(s.GetActivePage(), &p);
            // Still the default, so the refused text did not reach the member.
            EXPECT_EQ(p.NoReplaceLayer, 1);
        } else {
            // The round with "127" shows that the typed number is stored. For "1" the number
            // equals the default, so that round mainly shows that it is accepted.
            EXPECT_EQ(p.NoReplaceLayer, n);
        }
    }
}

// ---- history page ----

std::vector<std::string> Rows(CHistoryListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i)
        out.push_back(list.item(i)->text().toStdString());
    return out;
}

// Makes `rows` the whole selection. Changing the items from code is followed by the list's
// notification, sent by hand, so that the page can bring whatever depends on the selection up to
// date.
void Select(CHistoryListBox& list, std::initializer_list<int> rows, CQuilloSetUpRFile& page) {
    // Without this, rows selected earlier, such as the first row at opening, would stay in the
    // selection.
    list.clearSelection();
    for (int r : rows)
        list.item(r)->setSelected(true);
    page.OnCommand(kIdcHistoryList, ui::kLbnSelChange);
}

// Opens the history page on given entries and reads back its list. OpenHistory has to run before
// Shown or Selected, since both go through `page`.
struct HistoryTest : SetupSheetTest {
    // Null until OpenHistory or the test itself sets it. It points into the sheet that was opened
    // last, so it has to be set again after each Open.
    CQuilloSetUpRFile* page = nullptr;
    CQuilloSetUpRFile& OpenHistory(std::vector<std::string> files,
                                   std::vector<std::string> workspaces = {"/w/one.qws"}) {
        auto& s = Open();
        // The entries go in before the page is shown, because showing it fills the list.
        s.history.fileEntries = std::move(files);
        s.history.workspaceEntries = std::move(workspaces);
        page = &Show(s.history);
        return *page;
    }
    std::vector<std::string> Shown() { return Rows(page->list()); }
    std::vector<int> Selected() { return page->list().SelectedIndices(); }
};

// The selection arrays start with row 0 and use -1 for unused places. On opening, that stored 0
// becomes the selected first row.
TEST_F(HistoryTest, DefaultsAndTheFirstShowing) {
    auto& s = Open();
    EXPECT_EQ(s.history.RecentFileLine, 1);
    EXPECT_EQ(s.history.RecentWorkspaceLine, 1);
    EXPECT_EQ(s.history.RecentFile, 0);
    EXPECT_EQ(s.history.RecentWorkspace, 0);
    EXPECT_EQ(s.history.fileSelection[0], 0);
    EXPECT_EQ(s.history.fileSelection[9], -1);

    // The empty entry in the middle is left out of the list, so the three strings give two rows.
    auto& p = OpenHistory({"/a.c", "", "/b.c"});
    EXPECT_EQ(Shown(), (std::vector<std::string>{"/a.c", "/b.c"}));
    EXPECT_EQ(p.GetCheckedRadioButton(kIdcFileHistory, kIdcWorkspaceHistory), kIdcFileHistory);
    EXPECT_EQ(Selected(), std::vector<int>{0});
    EXPECT_FALSE(p.Item(kIdcFixCount)->isEnabled());
    // RecentFileLine is 1 here, but nothing is pinned while RecentFile is 0. The line count takes
    // effect only when fixing is switched on.
    EXPECT_EQ(p.list().pinned(), 0u);
    auto* count = p.ItemAs<QComboBox>(kIdcFixCount);
    ASSERT_NE(count, nullptr);
    ASSERT_EQ(count->count(), 5);
    EXPECT_EQ(count->itemText(4).toStdString(), "5");
    // The box index is RecentFileLine itself, and the text is one higher: index 1 stands for "2",
    // index 4 for "5".
    EXPECT_EQ(count->currentIndex(), 1);
}

// A move past either end rotates the list and does not swap its two ends: moving a up from a, b,
// c, d gives b, c, d, a, where a swap would give d, b, c, a. The selection goes with the moved
// entry.
TEST_F(HistoryTest, MovesWrapAroundAndNeedExactlyOneSelectedEntry) {
    struct Case {
        const char* name;
        std::initializer_list<int> selected;
        int button;
        std::vector<std::string> after;
        std::vector<int> selectedAfter;
    } cases[] = {
        {"up on the first", {0}, kIdcHistoryUp, {"b", "c", "d", "a"}, {3}},
        {"down on the last", {3}, kIdcHistoryDown, {"d", "a", "b", "c"}, {0}},
        {"down in the middle", {1}, kIdcHistoryDown, {"a", "c", "b", "d"}, {2}},
        {"up in the middle", {2}, kIdcHistoryUp, {"a", "c", "b", "d"}, {1}},
        {"two selected: up", {1, 2}, kIdcHistoryUp, {"a", "b", "c", "d"}, {1, 2}},
        {"two selected: down", {1, 2}, kIdcHistoryDown, {"a", "b", "c", "d"}, {1, 2}},
    };
    for (const Case& c : cases) {
        auto& p = OpenHistory({"a", "b", "c", "d"});
        Select(p.list(), c.selected, p);
        // The command goes to the page directly and not through Press, so the cases with two
        // selected rows test the page's own answer to it.
        p.OnCommand(c.button, ui::kBnClicked);
        EXPECT_EQ(Shown(), c.after) << c.name;
        // The visible rows and the stored entries have to change together, or OK would keep
        // another order than the one on screen.
        EXPECT_EQ(p.fileEntries, c.after) << c.name;
        EXPECT_EQ(Selected(), c.selectedAfter) << c.name;
    }
}

// After a deletion the row at the lowest removed index is selected, limited to the last row left.
// Removing 2 and 4 from five rows leaves a, b, d and selects index 2; removing 4 leaves four rows
// and selects 3.
TEST_F(HistoryTest, DeletionsAndTheButtonsTheSelectionAllows) {
    struct Case {
        std::initializer_list<int> selected;
        std::vector<std::string> after;
        std::vector<int> selectedAfter;
    } cases[] = {
        {{2, 4}, {"a", "b", "d"}, {2}}, // the lowest removed index is now the last
        {{0}, {"b", "c", "d", "e"}, {0}},
        {{4}, {"a", "b", "c", "d"}, {3}}, // past the end: the last
        {{0, 1, 2, 3, 4}, {}, {}},
        {{}, {"a", "b", "c", "d", "e"}, {}}, // nothing selected: nothing happens
    };
    for (const Case& c : cases) {
        auto& p = OpenHistory({"a", "b", "c", "d", "e"});
        Select(p.list(), c.selected, p);
        p.OnCommand(kIdcHistoryDelete, ui::kBnClicked);
        EXPECT_EQ(p.fileEntries, c.after);
        EXPECT_EQ(Selected(), c.selectedAfter);
        // Deleting needs at least one selected row and moving exactly one, so an emptied list
        // disables all three buttons.
        const size_t n = c.selectedAfter.size();
        EXPECT_EQ(p.Item(kIdcHistoryDelete)->isEnabled(), n >= 1);
        EXPECT_EQ(p.Item(kIdcHistoryUp)->isEnabled(), n == 1);
        EXPECT_EQ(p.Item(kIdcHistoryDown)->isEnabled(), n == 1);
    }
}

// Each history has its own entries, selection, fix switch and line count, while the page has one
// set of controls. Going to the other list and back must not mix them.
TEST_F(HistoryTest, SwitchingKeepsEachHistorysSelectionAndFixState) {
    auto& s = Open();
    s.history.fileEntries = {"f0", "f1", "f2", "f3"};
    s.history.workspaceEntries = {"w0", "w1", "w2"};
    s.history.RecentWorkspace = 1;
    s.history.RecentWorkspaceLine = 2;
    // Ten places, filled from the front with the selected rows, with -1 for the rest.
    s.history.workspaceSelection = {1, 2, -1, -1, -1, -1, -1, -1, -1, -1};
    page = &Show(s.history);
    CQuilloSetUpRFile& p = *page;
    Select(p.list(), {1, 3}, p);

    p.Press(kIdcWorkspaceHistory);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"w0", "w1", "w2"}));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 2}));
    EXPECT_EQ(p.IsButtonChecked(kIdcFixHistory), 1);
    EXPECT_TRUE(p.Item(kIdcFixCount)->isEnabled());
    EXPECT_EQ(p.ItemAs<QComboBox>(kIdcFixCount)->currentIndex(), 2);
    // RecentWorkspaceLine is 2, an index counted from zero, so 2 + 1 = 3 rows are pinned.
    EXPECT_EQ(p.list().pinned(), 3u);
    // The selection of the file list is already stored in its member while the workspace list is
    // shown. The way back depends on this, because the list box now holds other rows.
    EXPECT_EQ(p.fileSelection, (HistorySelection{1, 3, -1, -1, -1, -1, -1, -1, -1, -1}));

    p.Press(kIdcFileHistory);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"f0", "f1", "f2", "f3"}));
    EXPECT_EQ(Selected(), (std::vector<int>{1, 3}));
    EXPECT_EQ(p.IsButtonChecked(kIdcFixHistory), 0);
    EXPECT_FALSE(p.Item(kIdcFixCount)->isEnabled());
    EXPECT_EQ(p.list().pinned(), 0u);
}

// The background each row is drawn on, from the draw calls.
std::vector<std::string> Backgrounds(CHistoryListBox& list) {
    std::vector<std::string> out;
    for (int i = 0; i < list.count(); ++i) {
        // A selected row is drawn with the highlight, so the selection is taken off first. This
        // changes the list without telling the page, so a test that still needs the selection
        // should not call this before using it.
        list.item(i)->setSelected(false);
        ui::RecordingSurface surface;
        list.DrawItemOn(surface, i);
        // Relies on the first draw call of a row being its background. `at` throws if nothing was
        // drawn, which fails the test.
        out.push_back(ui::ColorName(surface.calls().at(0).color));
    }
    return out;
}

// Follows the pinned rows as the user switches fixing on, changes the count and switches it off
// again. The members change at once, without waiting for OK.
TEST_F(HistoryTest, FixedEntriesStandOnTheLightCyanBackground) {
    auto& p = OpenHistory({"a", "b", "c", "d", "e"});
    const std::string cyan = "128,240,240", white = "255,255,255";
    EXPECT_EQ(Backgrounds(p.list()), (std::vector<std::string>(5, white)));
    p.Press(kIdcFixHistory);
    EXPECT_EQ(p.RecentFile, 1);
    EXPECT_TRUE(p.Item(kIdcFixCount)->isEnabled());
    // This is the dialog's own Select for a combo box, not the list helper above. The notification
    // is sent separately on the next line.
    p.Select(kIdcFixCount, 2); // "3"
    p.OnCommand(kIdcFixCount, ui::kCbnSelChange);
    EXPECT_EQ(p.RecentFileLine, 2);
    EXPECT_EQ(Backgrounds(p.list()), (std::vector<std::string>{cyan, cyan, cyan, white, white}));
    p.Press(kIdcFixHistory);
    EXPECT_EQ(p.RecentFile, 0);
    EXPECT_EQ(Backgrounds(p.list()), (std::vector<std::string>(5, white)));
}

// Pins the row on the list directly, without the page's fix switch, to get a row that is both
// pinned and selected. Both colours must turn up in the recorded calls.
TEST_F(HistoryTest, ASelectedRowIsDrawnWhiteOnTheHighlight) {
    auto& p = OpenHistory({"/src/main.c"});
    p.list().SetPinned(1);
    p.list().item(0)->setSelected(true);
    ui::RecordingSurface surface;
    p.list().DrawItemOn(surface, 0);
    const std::string dump = surface.Dump();
    EXPECT_NE(dump.find("128,240,240"), std::string::npos) << dump;
    EXPECT_NE(dump.find("sys:13"), std::string::npos) << dump;
    EXPECT_NE(dump.find("/src/main.c"), std::string::npos) << dump;
    // The text sits 4 pixels in from the row's left edge.
    const auto& calls = surface.calls();
    const auto text = std::find_if(calls.begin(), calls.end(), [](const auto& c) {
        return c.op == ui::RecordingSurface::Op::TextBox;
    });
    // Stops the test here when no text was drawn, since the next line reads through the iterator.
    ASSERT_NE(text, calls.end());
    EXPECT_EQ(text->rect.left, calls.at(0).rect.left + 4);
}

} // namespace
} // namespace q3v::ide
