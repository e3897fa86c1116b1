// The wizard's source step offscreen, reached from the project step of a real workspace:
// the list editing through the page's own buttons (Up on the first wraps, Down on the last,
// the selection after a removal), files from the add-source dialog inserted after the
// selection, the paths shown relative to the new project and kept absolute across Back and
// Next, the Add button without source types, and where Back and Next lead.
#include "ide/project/windows/new_wspace_src_page.h"

#include "ide/project/windows/add_src_dlg.h"
#include "ide/project/windows/new_wspace_steps.h"
#include "ide/project/windows/res/project_dialogs_res.h"
#include "ide/project/windows/testing_other_family_fixture.h"
#include "ide/project/windows/testing_wizard_fixture.h"

#include <QComboBox>
#include <QListWidget>

#include <filesystem>

namespace q3v::ide {
namespace {

using namespace prjdlg;
// Drives a real wizard sheet up to its source step, so the tests press the buttons a user would
// and read the list back from the widget.
struct SrcStepFixture : dialogtest::ProjectWizardFixture {
    std::unique_ptr<CNewWSpaceSheet> sheet;
    std::vector<std::string> five;

    // The base set-up comes first because the registry host and the test folder belong to it. Two
    // files are created but left out of five: n/sub/f.c lies below the project folder and x.c
    // above it, which gives the shown paths "sub/f.c" and "../x.c".
    void SetUp() override {
        ProjectWizardFixture::SetUp();
        host.registry["Project\\Series3"] = "NOTOOL.OX";
        host.registry["NOTOOL.OX\\Name"] = "NoTools";
        host.registry["NOTOOL.OX\\Dev"] = "DevS";
        for (const char* f : {"n/a.c", "n/b.c", "n/c.c", "n/d.c", "n/e.c", "n/sub/f.c", "x.c"})
            Touch(f);
        for (const char* f : {"n/a.c", "n/b.c", "n/c.c", "n/d.c", "n/e.c"})
            five.push_back(P(f));
    }
    // The source step of a new project "n" in folder `folder` of series `series`.
    CNewWSpaceSrcPage& Step(const std::string& folder = "n", const char* series = "Q3V0") {
        // Each call builds a new sheet and drops the one before, so a page reference from an
        // earlier call must not be used again. A series has to be in the registry before this
        // point to be found in the combo box below.
        sheet = ProjectSheet();
        CNewWSpacePrjPage& prj = sheet->prj_page();
        auto* list = prj.ItemAs<QComboBox>(kIdcWizSeries);
        prj.Select(kIdcWizSeries, list->findText(series));
        prj.SetItemText(kIdcPrjGroup, std::string("New ") + series);
        prj.SetItemText(kIdcPrjName, "n");
        prj.SetItemText(kIdcPrjFolder, P(folder));
        EXPECT_TRUE(sheet->PressButton(ui::kIdWizNext));
        EXPECT_EQ(sheet->GetActivePage(), &sheet->src_page());
        return sheet->src_page();
    }
    QListWidget* List(CNewWSpaceSrcPage& page) { return page.ItemAs<QListWidget>(kIdcSrcList); }
    // Selects the rows as the user does.
    void SelectRows(CNewWSpaceSrcPage& page, std::vector<int> rows) {
        // The old selection is cleared first, so the given rows become the whole selection; an
        // empty list of rows leaves nothing selected.
        QListWidget* list = List(page);
        list->clearSelection();
        for (int r : rows)
            list->item(r)->setSelected(true);
    }
    // The texts as the list displays them, relative to the project; page.sourceFiles holds the
    // same files as absolute paths.
    std::vector<std::string> Shown(CNewWSpaceSrcPage& page) {
        std::vector<std::string> out;
        for (int i = 0; i < List(page)->count(); ++i)
            out.push_back(List(page)->item(i)->text().toStdString());
        return out;
    }
    // Rows come back in ascending order, whatever order they were selected in.
    std::vector<int> ShownSelection(CNewWSpaceSrcPage& page) {
        std::vector<int> out;
        for (int i = 0; i < List(page)->count(); ++i)
            if (List(page)->item(i)->isSelected()) out.push_back(i);
        return out;
    }
};

TEST_F(SrcStepFixture, EditingTheListThroughItsButtons) {
    CNewWSpaceSrcPage& page = Step();
    EXPECT_EQ(sheet->wizard_buttons(), unsigned(ui::kWizBack | ui::kWizNext));
    EXPECT_TRUE(page.Item(kIdcSrcAdd)->isEnabled());
    EXPECT_FALSE(page.Item(kIdcSrcRemoveAll)->isEnabled()) << "an empty list";
    page.InsertFiles(five);
    ASSERT_EQ(Shown(page), (std::vector<std::string>{"a.c", "b.c", "c.c", "d.c", "e.c"}));

    // The order of the cases matters: one that does not remove works on the list the case before
    // it left. Up on row 0 leaves b, c, d, e, a, and Down on row 4 then takes a.c from the end
    // back to the top. In the same way, Down on row 1 undoes the Up on row 2.
    struct Case {
        const char* what;
        std::vector<int> selected;
        int button;
        std::vector<std::string> items;
        std::vector<int> after;
    } cases[] = {
        {"Up on the first makes it the last",
         {0},
         kIdcSrcUp,
         {"b.c", "c.c", "d.c", "e.c", "a.c"},
         {4}},
        {"Down on the last makes it the first",
         {4},
         kIdcSrcDown,
         {"a.c", "b.c", "c.c", "d.c", "e.c"},
         {0}},
        {"Up in the middle", {2}, kIdcSrcUp, {"a.c", "c.c", "b.c", "d.c", "e.c"}, {1}},
        {"Down in the middle", {1}, kIdcSrcDown, {"a.c", "b.c", "c.c", "d.c", "e.c"}, {2}},
        {"removing the second and third selects the one that was fourth",
         {1, 2},
         kIdcSrcRemove,
         {"a.c", "d.c", "e.c"},
         {1}},
        {"removing the last two selects the new last",
         {3, 4},
         kIdcSrcRemove,
         {"a.c", "b.c", "c.c"},
         {2}},
        {"a list of one keeps its item selected", {1, 2, 3, 4}, kIdcSrcRemove, {"a.c"}, {0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The removal cases start again from all five files, since each of them shortens the list.
        if (c.button == kIdcSrcRemove) {
            page.OnRemoveAll();
            page.InsertFiles(five);
        }
        SelectRows(page, c.selected);
        ASSERT_TRUE(page.Press(c.button));
        EXPECT_EQ(Shown(page), c.items);
        EXPECT_EQ(ShownSelection(page), c.after);
    }
    // One item: Up and Down off, Remove on.
    EXPECT_FALSE(page.Item(kIdcSrcUp)->isEnabled());
    EXPECT_FALSE(page.Item(kIdcSrcDown)->isEnabled());
    EXPECT_TRUE(page.Item(kIdcSrcRemove)->isEnabled());
    // Several selected: Up and Down off; none selected: Remove off too.
    page.InsertFiles({P("n/b.c"), P("n/c.c")});
    // The list is now a.c, b.c, c.c: the two new files went in after a.c, which the last case had
    // left selected.
    SelectRows(page, {0, 1});
    EXPECT_FALSE(page.Item(kIdcSrcUp)->isEnabled());
    EXPECT_TRUE(page.Item(kIdcSrcRemove)->isEnabled());
    SelectRows(page, {});
    EXPECT_FALSE(page.Item(kIdcSrcRemove)->isEnabled());
    EXPECT_TRUE(page.Item(kIdcSrcRemoveAll)->isEnabled());
    // Without a selection new files go to the top.
    page.InsertFiles({P("n/e.c")});
    EXPECT_EQ(Shown(page), (std::vector<std::string>{"e.c", "a.c", "b.c", "c.c"}));
    // The selection moves to the file just inserted.
    EXPECT_EQ(ShownSelection(page), std::vector<int>{0});
    ASSERT_TRUE(page.Press(kIdcSrcRemoveAll));
    EXPECT_TRUE(Shown(page).empty());
    EXPECT_FALSE(page.Item(kIdcSrcRemove)->isEnabled());
}

TEST_F(SrcStepFixture, FilesFromTheAddSourceDialogGoAfterTheSelection) {
    CNewWSpaceSrcPage& page = Step();
    page.InsertFiles({P("n/a.c"), P("n/b.c")});
    SelectRows(page, {0});
    // The script plays the user and must be in place before OnAdd opens the dialog. Both quoted
    // names are taken relative to the project folder n, so "sub/f.c" becomes n/sub/f.c.
    scripts.For(kIdAddSrcPanel).SetText(ui::kIdFileName, "\"c.c\" \"sub/f.c\"").Press(1);
    page.OnAdd();
    // Row 0 was selected, so both files land between a.c and b.c and keep the order in which they
    // were typed.
    EXPECT_EQ(Shown(page), (std::vector<std::string>{"a.c", "c.c", "sub/f.c", "b.c"}));
    EXPECT_EQ(ShownSelection(page), std::vector<int>{1}) << "the first inserted";
    EXPECT_EQ(page.sourceFiles,
              (std::vector<std::string>{P("n/a.c"), P("n/c.c"), P("n/sub/f.c"), P("n/b.c")}));
}

TEST_F(SrcStepFixture, PathsStayAbsoluteAcrossBackAndNext) {
    CNewWSpaceSrcPage& page = Step();
    page.InsertFiles({P("n/a.c"), P("x.c")});
    // x.c lies one level above the project folder n, hence the "..".
    EXPECT_EQ(Shown(page), (std::vector<std::string>{"a.c", "../x.c"}));
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizBack));
    EXPECT_EQ(sheet->GetActivePage(), &sheet->prj_page()) << "Back of a Q3V series leads to 700";
    // Leaving the page rebuilds sourceFiles through OnKillActive; the paths in it are absolute,
    // which is why the project can move without losing the files.
    EXPECT_EQ(page.sourceFiles, (std::vector<std::string>{P("n/a.c"), P("x.c")}));
    // Another project folder: the same files, relative to the new project.
    sheet->prj_page().SetItemText(kIdcPrjFolder, P("n/sub"));
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    ASSERT_EQ(sheet->GetActivePage(), &sheet->src_page());
    // Seen from n/sub, n/a.c is one level up and x.c is two levels up. Only the display changes.
    EXPECT_EQ(Shown(page), (std::vector<std::string>{"../a.c", "../../x.c"}));
    // Row 0 was selected by the insertion and is still selected after the trip to the project step
    // and back.
    EXPECT_EQ(ShownSelection(page), std::vector<int>{0});
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    EXPECT_EQ(sheet->GetActivePage(), &sheet->dbg_page()) << "a Q3V series has a debugger step";
    EXPECT_EQ(page.sourceFiles, (std::vector<std::string>{P("n/a.c"), P("x.c")}));
}

TEST_F(SrcStepFixture, WithoutSourceTypesTheListCanStillBeEdited) {
    // SetUp registered this series by name and device only, so the source filter comes out empty
    // and Add is off.
    CNewWSpaceSrcPage& page = Step("n", "NoTools");
    EXPECT_FALSE(page.Item(kIdcSrcAdd)->isEnabled()) << "no plug-in offers a source type";
    // InsertFiles goes past the dialog, so the list can be filled and reordered although Add is
    // off.
    page.InsertFiles({P("n/a.c"), P("n/b.c")});
    SelectRows(page, {1});
    ASSERT_TRUE(page.Press(kIdcSrcUp));
    EXPECT_EQ(Shown(page), (std::vector<std::string>{"b.c", "a.c"}));
    EXPECT_EQ(sheet->src_page().ItemText(kIdcStepFirst), "    1. ﾌﾟﾛｼﾞｪｸﾄ情報の設定");
}

TEST_F(SrcStepFixture, ALibrarySeriesGoesFromTheSourcesToTheSummary) {
    // The series must be registered before Step builds the sheet, whose combo box is searched for
    // "Q Library".
    host.registry["Project\\Series4"] = "QLIB.OX";
    host.registry["QLIB.OX\\Name"] = "Q Library";
    host.registry["QLIB.OX\\Dev"] = "DevS";
    Step("n", "Q Library");
    EXPECT_EQ(sheet->stepKind(), wizard::kKindLibrary);
    // The step labels are addressed by offset from kIdcStepFirst; offset 6 is the debugger step,
    // which a library does not have.
    EXPECT_FALSE(sheet->src_page().Item(kIdcStepFirst + 6)->isEnabled()) << "no debugger step";
    ASSERT_TRUE(sheet->PressButton(ui::kIdWizNext));
    EXPECT_EQ(sheet->GetActivePage(), &sheet->list_page());
}

// The other family: the start-up step's target is handed to the add-source dialog.
struct OtherFamilySrcStep : wizardtest::OtherFamilyFixture {};

TEST_F(OtherFamilySrcStep, TheStartUpFileTheWizardRegistersIsNoSource) {
    Start();
    ASSERT_TRUE(Next());
    ASSERT_EQ(Active(), &sheet->startup_page());
    ASSERT_TRUE(Next()); // the sample copied: the register mode
    ASSERT_TRUE(Next());
    ASSERT_EQ(Active(), &sheet->linkd_page());
    ASSERT_EQ(sheet->startup_page().GetTargetFile(), P("p/crtN.s"));
    // Jumps straight to the source step. The start-up target was already confirmed by the Next
    // presses above, so OnAdd can hand it to the dialog.
    ASSERT_TRUE(sheet->SetActivePage(&sheet->src_page()));
    Touch("p/crtN.s");
    Touch("p/main.c");
    std::vector<int> checks;
    // Stands in for the message box of the file check: it notes which message was asked for and
    // answers at once. It refers to the local checks, so it is taken out again right after OnAdd.
    GetAddFileCheckDialog() = [&checks](int id, const std::string&, bool) {
        checks.push_back(id);
        return AddFileCheckAnswer{10, false};
    };
    scripts.For(kIdAddSrcPanel).SetText(ui::kIdFileName, "\"crtN.s\" \"main.c\"").Press(1);
    sheet->src_page().OnAdd();
    GetAddFileCheckDialog() = {};
    // Exactly one message: crtN.s is turned down because it is the start-up file, while main.c
    // goes through without a question.
    EXPECT_EQ(checks, std::vector<int>{CAddFileCheck::kE1426}) << "already the start-up file";
    EXPECT_EQ(sheet->src_page().sourceFiles, std::vector<std::string>{P("p/main.c")});
}

} // namespace
} // namespace q3v::ide
