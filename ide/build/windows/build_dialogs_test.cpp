// The build settings sheet and the build-mode and batch-build dialogs offscreen: the command
// pages' button rules and list edits, what OK hands back, the built-in modes and a name that
// exists already, and the batch order and check marks.
#include "ide/build/windows/build_dialogs.h"

#include "ide/util/windows/check_list_box_ex.h"
#include "ide/util/windows/qlw_bitmap_list_box.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <deque>

namespace q3v::ide::build {
namespace {

// Yields cmd0 to cmd(n-1), so the rows differ and none is empty; n = 0 gives an empty list.
std::vector<std::string> Numbered(int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back("cmd" + std::to_string(i));
    return out;
}

// The sheet writes through references into values, so it is the last member declared and is
// destroyed before the data it refers to.
struct Sheet : ::testing::Test {
    BuildSettingValues values;
    std::deque<std::pair<bool, std::string>> answers; // what the add and edit dialogs give
    std::vector<std::string> editedFrom;
    // The edit callback records the text it was handed before Answer overwrites it, which lets a
    // test check what the page passed in.
    CommandTextDialogs dialogs{
        [this](std::string& t) { return Answer(t); },
        [this](std::string& t) { editedFrom.push_back(t); return Answer(t); }};
    int remembered = 0;
    std::unique_ptr<CBuildSettingSheet> sheet;

    // Replies are used up in order, one per dialog. The text is overwritten even when the reply is
    // a cancel, so a page that ignored the return value would be caught. An empty queue fails the
    // test and acts as Cancel.
    bool Answer(std::string& text) {
        if (answers.empty()) { ADD_FAILURE() << "unexpected command dialog"; return false; }
        auto [ok, t] = answers.front();
        answers.pop_front();
        text = t;
        return ok;
    }
    // The sheet is built on the first call and reads values then, so a test fills values.before
    // beforehand. After sheet.reset() the next call builds a new one. Page 0 holds the stop
    // settings, page 1 this list.
    CCommandListPage& Before() {
        if (!sheet) {
            sheet = std::make_unique<CBuildSettingSheet>(values, dialogs, remembered);
            sheet->Create();
        }
        sheet->SetActivePage(1);
        return sheet->before_page();
    }
    std::vector<std::string> Rows(CCommandListPage& p) {
        std::vector<std::string> out;
        for (int i = 0; i < p.List()->count(); ++i) out.push_back(p.List()->item(i)->text().toStdString());
        return out;
    }
    // This is the current row only; it can differ from the page's own Selected(), which also wants
    // the row to be selected.
    int Sel(CCommandListPage& p) { return p.List()->currentRow(); }
    // Goes straight to OnCommand whether or not the button is enabled, so the guards inside the
    // handlers are exercised as well.
    void Click(CCommandListPage& p, int id) { p.OnCommand(id, ui::kBnClicked); }
    // Deselects first, so that one row is left selected, then sends the selection change itself so
    // that UpdateButtons runs for the new row.
    void Choose(CCommandListPage& p, int row) {
        p.List()->clearSelection();
        p.List()->setCurrentRow(row);
        p.List()->item(row)->setSelected(true);
        p.OnCommand(kIdcCommandList, ui::kLbnSelChange);
    }
    // One digit per button in the fixed order add, edit, delete, up, down: "11101" means that only
    // up is disabled.
    std::string States(CCommandListPage& p) {
        std::string s;
        for (int id : {kIdcAdd, kIdcEdit, kIdcDelete, kIdcUp, kIdcDown})
            s += p.Item(id)->isEnabled() ? '1' : '0';
        return s;
    }
};

// The cases cover both ends of the list and both sides of the limit of twenty. With 3 commands and
// row 2, down is off because there is no row 3; with 20 commands add is off whichever end is
// selected.
TEST_F(Sheet, CommandButtonsFollowTheListAndItsSelection) {
    struct Case {
        int count;
        int select; // -1: none
        const char* states; // add edit delete up down
    } cases[] = {
        {0, -1, "10000"}, {1, 0, "11100"}, {3, 0, "11101"}, {3, 1, "11111"},
        {3, 2, "11110"},  {19, 18, "11110"}, {20, 0, "01101"}, {20, 19, "01110"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " commands, row " << c.select);
        // An open sheet does not read values again, so each case needs a new one.
        sheet.reset();
        values.before = Numbered(c.count);
        CCommandListPage& page = Before();
        // The first command is selected on opening.
        EXPECT_EQ(Sel(page), c.count ? 0 : -1);
        if (c.select >= 0) Choose(page, c.select);
        EXPECT_EQ(States(page), c.states);
    }
}

// Starts one below the limit so that a single add reaches it: 19 + 1 = 20 turns Add off, and the
// delete back to 19 turns it on.
TEST_F(Sheet, TwentyCommandsDisableAddAndDeletingOneEnablesIt) {
    values.before = Numbered(19);
    CCommandListPage& page = Before();
    Choose(page, 4);
    answers = {{true, "make tables"}};
    Click(page, kIdcAdd);
    // Inserted after the selection and selected; the twentieth moves the focus to Delete.
    EXPECT_EQ(Rows(page)[5], "make tables");
    // Row 4 was selected, so the new command lands at 4 + 1 = 5.
    EXPECT_EQ(Sel(page), 5);
    EXPECT_FALSE(page.Item(kIdcAdd)->isEnabled());
    Click(page, kIdcDelete);
    // Deleting row 5 selects row 5 - 1 = 4.
    EXPECT_EQ(Sel(page), 4);
    EXPECT_TRUE(page.Item(kIdcAdd)->isEnabled());
}

TEST_F(Sheet, AddEditDeleteAndMoveChangeTheListAsTheUserMeans) {
    values.before = {"a", "b", "c"};
    CCommandListPage& page = Before();
    // Cancel, or OK on an empty text, adds nothing.
    answers = {{false, "x"}, {true, ""}};
    // The first click ends at the refused dialog, the second at the check for an empty text.
    Click(page, kIdcAdd);
    Click(page, kIdcAdd);
    EXPECT_EQ(Rows(page), (std::vector<std::string>{"a", "b", "c"}));
    // Edit starts with the entry's text; the same text, an empty text and Cancel change nothing.
    Choose(page, 1);
    answers = {{true, "b"}, {true, ""}, {false, "zz"}, {true, "b2"}};
    // The four replies take the four ways through OnEdit: unchanged, empty, cancelled and stored.
    // Since the first three leave "b" in place, each dialog starts from "b".
    for (int i = 0; i < 4; ++i) Click(page, kIdcEdit);
    EXPECT_EQ(editedFrom, (std::vector<std::string>{"b", "b", "b", "b"}));
    EXPECT_EQ(Rows(page), (std::vector<std::string>{"a", "b2", "c"}));
    EXPECT_EQ(Sel(page), 1);
    // A double-click edits too.
    answers = {{true, "b3"}};
    page.OnCommand(kIdcCommandList, ui::kLbnDblClk);
    EXPECT_EQ(Rows(page)[1], "b3");
    // Up and down keep the entry selected; the first cannot go up, the last stays last.
    Click(page, kIdcUp);
    // Row 1 moved to row 0, so "a" slid down to row 1.
    EXPECT_EQ(Rows(page), (std::vector<std::string>{"b3", "a", "c"}));
    EXPECT_EQ(Sel(page), 0);
    // The target row would be -1, so Move returns without touching the list.
    Click(page, kIdcUp);
    EXPECT_EQ(Rows(page)[0], "b3");
    Choose(page, 2);
    // The target row 3 equals the count, which Move refuses; the list does not wrap here, unlike
    // the batch list below.
    Click(page, kIdcDown);
    EXPECT_EQ(Rows(page)[2], "c");
    Click(page, kIdcUp);
    EXPECT_EQ(Rows(page), (std::vector<std::string>{"b3", "c", "a"}));
    // Delete selects the one before; the first deleted selects the new first; empty: focus to Add.
    Choose(page, 0);
    // From "b3", "c", "a" the first goes; max(0, 0 - 1) gives row 0, now "c".
    Click(page, kIdcDelete);
    EXPECT_EQ(Sel(page), 0);
    EXPECT_EQ(Rows(page), (std::vector<std::string>{"c", "a"}));
    // With nothing selected a new command goes to the end.
    page.List()->clearSelection();
    // Clearing the selection can leave a current row behind. Selected() still reports -1 because
    // that row is not selected, so the add below uses the count, 2, as its position.
    page.OnCommand(kIdcCommandList, ui::kLbnSelChange);
    answers = {{true, "z"}};
    Click(page, kIdcAdd);
    EXPECT_EQ(Rows(page), (std::vector<std::string>{"c", "a", "z"}));
    // OK stores the list; the after list, never shown, stays as it was.
    values.after = {"keep"};
    // CCommandListPage::OnOK returns while its list is null, and that keeps an unopened page from
    // clearing its vector.
    ASSERT_TRUE(sheet->PressButton(ui::kIdOk));
    EXPECT_EQ(values.before, (std::vector<std::string>{"c", "a", "z"}));
    EXPECT_EQ(values.after, (std::vector<std::string>{"keep"}));
}

// The alternating 1 and 0 values show up a check box wired to the wrong setting.
TEST_F(Sheet, CancelStoresNothingAndTheBuildPageMirrorsTheSettings) {
    values.stop = {1, 0, 1, 0};
    values.before = {"a"};
    CCommandListPage& page = Before();
    // Removes the row from the list control only; the vector is rewritten in OnOK, so Cancel has
    // nothing to restore.
    Click(page, kIdcDelete);
    sheet->SetActivePage(0);
    CBuildPage& build = sheet->build_page();
    EXPECT_EQ(build.IsButtonChecked(kIdcOpenLogFile), 1);
    EXPECT_EQ(build.IsButtonChecked(kIdcBatchBuildErrStop), 0);
    EXPECT_EQ(build.IsButtonChecked(kIdcBuildErrStop), 1);
    EXPECT_EQ(build.IsButtonChecked(kIdcDispMessageStopBuild), 0);
    // One box is cleared and another set, so a store in either direction would be noticed.
    build.CheckButton(kIdcOpenLogFile, 0);
    build.CheckButton(kIdcDispMessageStopBuild, 1);
    ASSERT_TRUE(sheet->PressButton(ui::kIdCancel));
    EXPECT_EQ(values.stop.openLogFile, 1);
    EXPECT_EQ(values.before, (std::vector<std::string>{"a"}));

    // The cancelled sheet is dropped and the next one starts from the unchanged values.
    sheet.reset();
    CCommandListPage& again = Before();
    (void)again;
    sheet->SetActivePage(0);
    sheet->build_page().CheckButton(kIdcOpenLogFile, 0);
    sheet->build_page().CheckButton(kIdcBatchBuildErrStop, 1);
    ASSERT_TRUE(sheet->PressButton(ui::kIdOk));
    EXPECT_EQ(values.stop.openLogFile, 0);
    EXPECT_EQ(values.stop.batchBuildErrStop, 1);
    // This box was not touched: OnOK writes all four settings from their boxes, and an untouched
    // one must come back with its old value.
    EXPECT_EQ(values.stop.buildErrStop, 1);
}

// Page 2 is the last of three, so it passes the clamp in DoModal unchanged. The active index is
// written back after Cancel too, hence the check on remembered.
TEST_F(Sheet, ButtonsAndTheRememberedPage) {
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    remembered = 2;
    CBuildSettingSheet modal(values, dialogs, remembered);
    // The script has to be in place before DoModal, which does not return until the sheet is
    // closed.
    scripts.For(kBuildSettingSheetId).Press(ui::kIdCancel);
    EXPECT_EQ(modal.DoModal(), ui::kIdCancel);
    EXPECT_EQ(remembered, 2);
    EXPECT_EQ(modal.GetActiveIndex(), 2);
    EXPECT_FALSE(modal.Button(ui::kIdApplyNow)->isVisible());
    EXPECT_EQ(modal.Button(ui::kIdCancel)->text().toStdString(), "ｷｬﾝｾﾙ");
    // The button is looked up by its object name, "id" followed by the command id.
    auto* help = modal.findChild<QPushButton*>(QStringLiteral("id%1").arg(ui::kIdHelp));
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text().toStdString(), "ﾍﾙﾌﾟ");
}

// --- build modes ---

struct Modes : ::testing::Test {
    // The built-in modes come first, at rows 0 and 1; the dialog's delete rule counts on that
    // order and treats rows from 2 on as deletable.
    std::vector<std::string> modes{kDebugBuild, kReleaseBuild, "Fast"};
    QComboBox* Combo(CBuildModeDlg& d) { return d.ItemAs<QComboBox>(kIdcModeCombo); }
    // Sets the row and then sends the selection change by hand, so that the Delete button is
    // worked out for it.
    void Pick(CBuildModeDlg& d, int i) {
        Combo(d)->setCurrentIndex(i);
        d.OnCommand(kIdcModeCombo, ui::kCbnSelChange);
    }
};

// Checks the rule twice, once through the button state and once by sending the command past the
// disabled button.
TEST_F(Modes, BuiltInModesCannotBeDeleted) {
    CBuildModeDlg dlg(modes, kReleaseBuild, true);
    dlg.Create();
    EXPECT_EQ(Combo(dlg)->currentIndex(), 1);
    EXPECT_FALSE(dlg.Item(kIdcDelete)->isEnabled());
    Pick(dlg, 2);
    EXPECT_TRUE(dlg.Item(kIdcDelete)->isEnabled());
    Pick(dlg, 0);
    EXPECT_FALSE(dlg.Item(kIdcDelete)->isEnabled());
    // Even when asked, a built-in mode stays.
    dlg.OnCommand(kIdcDelete, ui::kBnClicked);
    EXPECT_EQ(Combo(dlg)->count(), 3);
    EXPECT_TRUE(dlg.GetModeName().empty());
    Pick(dlg, 2);
    dlg.OnCommand(kIdcDelete, ui::kBnClicked);
    // "Fast" was there when the dialog opened, so its deletion is recorded for the caller.
    EXPECT_EQ(dlg.GetModeName(), (std::vector<std::string>{"Fast"}));
    EXPECT_EQ(Combo(dlg)->count(), 2);
    // A deletion goes back to row 0, a built-in mode, which OK then reports as the current one.
    EXPECT_EQ(Combo(dlg)->currentIndex(), 0);
    dlg.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(dlg.GetCurrentModeName(), kDebugBuild);
}

TEST_F(Modes, WithoutTheProjectsFlagNeitherAddNorDelete) {
    CBuildModeDlg dlg(modes, "Fast", false);
    dlg.Create();
    EXPECT_FALSE(dlg.Item(kIdcAdd)->isEnabled());
    EXPECT_FALSE(dlg.Item(kIdcDelete)->isEnabled());
    // "Fast" is no built-in mode, yet Delete stays off because OnSelChange returns early without
    // the flag.
    Pick(dlg, 2);
    EXPECT_FALSE(dlg.Item(kIdcDelete)->isEnabled());
    EXPECT_EQ(dlg.help_context(), kBuildModeHelp);
}

TEST_F(Modes, AnExistingNameKeepsTheAddDialogOpen) {
    CAddBuildModeDlg add(modes, "Fast");
    add.Create();
    EXPECT_EQ(add.ItemText(kIdcModeCombo), "Fast");
    EXPECT_EQ(add.help_context(), kAddBuildModeHelp);
    add.SetItemText(kIdcModeName, kDebugBuild);
    // Press(1) is OK. The entry stays empty because the name check returns before filling it.
    add.Press(1);
    EXPECT_TRUE(add.isVisible());
    EXPECT_TRUE(add.m_entry.name.empty());
    // Names compare exactly: another case is a new mode.
    add.SetItemText(kIdcModeName, "debug build");
    add.Press(1);
    EXPECT_FALSE(add.isVisible());
    EXPECT_EQ(add.m_entry.name, "debug build");
    EXPECT_EQ(add.m_entry.base, "Fast");
}

// Three adds follow one another: two accepted and one cancelled, leaving "Small" at row 3 and
// "Tmp" at row 4.
TEST_F(Modes, AddedModesAreRecordedAndOneDeletedAgainIsForgotten) {
    CBuildModeDlg dlg(modes, "Fast", true);
    dlg.Create();
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.AllowUnscripted(true); // the build-mode dialog itself is driven here
    // Each script is queued just before the command that opens the add dialog, since OnAdd runs it
    // modally.
    scripts.For(kAddBuildModeDlgId).SetText(kIdcModeName, "Small").Select(kIdcModeCombo, 1).Press(1);
    dlg.OnCommand(kIdcAdd, ui::kBnClicked);
    scripts.For(kAddBuildModeDlgId).SetText(kIdcModeName, "Tmp").Press(1);
    dlg.OnCommand(kIdcAdd, ui::kBnClicked);
    scripts.For(kAddBuildModeDlgId).SetText(kIdcModeName, "Gone").Press(2);
    dlg.OnCommand(kIdcAdd, ui::kBnClicked);
    ASSERT_EQ(dlg.GetBuildModeEntry().size(), 2u);
    EXPECT_EQ(dlg.GetBuildModeEntry()[0].name, "Small");
    EXPECT_EQ(dlg.GetBuildModeEntry()[0].base, kReleaseBuild);
    // The second copies the mode selected then: the new "Small".
    EXPECT_EQ(dlg.GetBuildModeEntry()[1].base, "Small");
    EXPECT_EQ(Combo(dlg)->currentText().toStdString(), "Tmp");
    dlg.OnCommand(kIdcDelete, ui::kBnClicked);
    EXPECT_EQ(dlg.GetBuildModeEntry().size(), 1u);
    // "Tmp" was added in this dialog, so deleting it removes its entry and records no deletion.
    EXPECT_TRUE(dlg.GetModeName().empty());
    // Row 3 is still "Small", because "Tmp" came after it.
    Pick(dlg, 3);
    dlg.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(dlg.GetCurrentModeName(), "Small");
}

// --- batch build ---

struct Batch : ::testing::Test {
    // Starts empty, which stands for no stored list; OK fills it.
    std::vector<BatchItem> list;
    std::vector<BatchItem> offered{
        {"/w/a.prj", "a", "grp", kDebugBuild, 1},
        {"/w/a.prj", "a", "grp", kReleaseBuild, 0},
        {"/w/b.prj", "b", "grp", kDebugBuild, 0},
    };
    // Joins text and check mark into one string, so a single comparison covers the order and the
    // marks: "a - grp (Debug Build) +" is a checked row.
    std::vector<std::string> Shown(CBatchBuildDlg& d) {
        std::vector<std::string> out;
        for (int i = 0; i < d.List()->count(); ++i)
            out.push_back(d.List()->Text(i) + (d.List()->GetCheck(i) == 1 ? " +" : ""));
        return out;
    }
    // Leaves one row both current and selected, then reports the change as a user's click would.
    void Caret(CBatchBuildDlg& d, int row) {
        d.List()->clearSelection();
        d.List()->setCurrentRow(row);
        d.List()->item(row)->setSelected(true);
        d.OnCommand(kIdcBatchList, ui::kLbnSelChange);
    }
};

TEST_F(Batch, WithoutAStoredListEveryProjectAndModeIsOfferedOnlyTheCurrentChecked) {
    CBatchBuildDlg dlg(list, offered);
    dlg.Create();
    EXPECT_EQ(Shown(dlg), (std::vector<std::string>{"a - grp (Debug Build) +", "a - grp (Release Build)",
                                                    "b - grp (Debug Build)"}));
    EXPECT_EQ(dlg.List()->currentRow(), 0);
    EXPECT_EQ(dlg.help_context(), kBatchBuildHelp);
}

TEST_F(Batch, UpAndDownWrapAroundCarryingTheCheckAndOkStoresWhatIsShown) {
    CBatchBuildDlg dlg(list, offered);
    dlg.Create();
    // Rows 0 and 2 are now checked and row 1 is not, so a mark left behind by a move would show.
    dlg.List()->SetCheck(2, 1);
    Caret(dlg, 0);
    dlg.OnCommand(kIdcUp, ui::kBnClicked); // the first goes to the end
    EXPECT_EQ(Shown(dlg), (std::vector<std::string>{"a - grp (Release Build)", "b - grp (Debug Build) +",
                                                    "a - grp (Debug Build) +"}));
    EXPECT_EQ(dlg.List()->currentRow(), 2);
    dlg.OnCommand(kIdcDown, ui::kBnClicked); // the last goes to the top
    // The first Down wraps row 2 to row 0, the second takes it on to row 1.
    dlg.OnCommand(kIdcDown, ui::kBnClicked);
    EXPECT_EQ(Shown(dlg), (std::vector<std::string>{"a - grp (Release Build)", "a - grp (Debug Build) +",
                                                    "b - grp (Debug Build) +"}));
    EXPECT_TRUE(dlg.List()->item(1)->isSelected());
    // More than one selected: neither moves.
    dlg.List()->item(0)->setSelected(true);
    // Rows 0 and 1 are both selected now, and the notification makes the dialog work out its
    // buttons again.
    dlg.OnCommand(kIdcBatchList, ui::kLbnSelChange);
    EXPECT_FALSE(dlg.Item(kIdcUp)->isEnabled());
    EXPECT_FALSE(dlg.Item(kIdcDown)->isEnabled());
    dlg.List()->SetCheck(0, 1);
    dlg.List()->SetCheck(2, 0);
    // Stores the order after the moves together with the marks just changed: 1, 1, 0.
    dlg.OnCommand(1, ui::kBnClicked);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].mode, kReleaseBuild);
    EXPECT_EQ(list[0].checked, 1);
    EXPECT_EQ(list[1].project, "/w/a.prj");
    EXPECT_EQ(list[1].checked, 1);
    EXPECT_EQ(list[2].project, "/w/b.prj");
    EXPECT_EQ(list[2].checked, 0);

    // The next opening shows the stored list, not the offer.
    CBatchBuildDlg next(list, offered);
    next.Create();
    EXPECT_EQ(Shown(next)[0], "a - grp (Release Build) +");
    // Command 2 is Cancel, and the stored list must come through it unchanged.
    next.OnCommand(2, ui::kBnClicked);
    EXPECT_EQ(list[2].checked, 0);
}

} // namespace
} // namespace q3v::ide::build
