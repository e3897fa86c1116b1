// The compiler option sheet offscreen: each page shows the state computed from the edit copy,
// clicks change the edit copy only, OK applies through the checks, and code 4 runs the sheet.
#include "plugins/compiler/windows/cc_page_state_debug_output.h"
#include "plugins/compiler/windows/cc_sheet.h"
#include "plugins/compiler/windows/cc_sheet_test_support.h"
#include "plugins/compiler/windows/cc_small_dialogs.h"
#include "plugins/compiler/windows/res/cc_templates.h"
#include "plugins/compiler/windows/res/cc_templates_debug_output.h"

#include "plugins/compiler/plugin_values.h"
#include "plugins/framework/project_text.h"

#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/core/services.h"
#include "ui/qt/property_sheet.h"
#include "ui/testing/dialog_script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTimer>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <vector>

using namespace q3v::ccq3v0p;
using namespace q3v::ccq3v0p::testing;

namespace {

using q3v::ccq3v0p::testing::Answers;
using q3v::ccq3v0p::testing::CCSheet;
using q3v::ccq3v0p::testing::ReadAll;

// The steps build on one another: the 20 typed on the memory model page stays in the edit copy
// while other pages are worked, and it is what the first Apply refuses further down.
TEST_F(CCSheet, PagesShowTheirStateAndEditOnlyTheEditCopy) {
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(1));
    ExpectShown(s.memory_model());
    // Showing the number from the edit copy is no change of the user's.
    EXPECT_FALSE(s.edit_state().modified);
    Click(s.memory_model(), kIdcStaticModel);
    ExpectShown(s.memory_model());
    EXPECT_FALSE(s.memory_model().Item(kIdcPascal)->isEnabled());
    EXPECT_EQ(s.edit_state().edit.GetValue(kStaticmodelchk), 1);
    // The set the plug-in works with still holds 0 while the edit copy holds 1, so a click reaches
    // it through the apply step and not before.
    EXPECT_EQ(plugin.working()->GetValue(kStaticmodelchk), 0);
    EXPECT_TRUE(s.edit_state().modified);
    EXPECT_NE(s.memory_model().ItemText(kIdcCommandLine).find("-sm"), std::string::npos);

    // Typing a number stores it at once; the range is checked at apply.
    s.memory_model().SetItemText(kIdcStaticModelValue, "x7");
    // Text that does not begin with a digit is stored as 0: "x7" gives 0, not 7.
    EXPECT_EQ(s.edit_state().edit.GetValue(kStaticmodel), 0);
    s.memory_model().SetItemText(kIdcStaticModelValue, "20");
    EXPECT_EQ(s.edit_state().edit.GetValue(kStaticmodel), 20);
    // The field limits the length, not the range: two characters let 20 in, and refusing it is
    // left to the apply checks.
    EXPECT_EQ(qobject_cast<QLineEdit*>(s.memory_model().Item(kIdcStaticModelValue))->maxLength(), 2);

    ASSERT_TRUE(s.SetActivePage(2));
    ExpectShown(s.data_assign());
    EXPECT_TRUE(s.data_assign().Item(kIdcSaddrLocal)->isEnabled());

    ASSERT_TRUE(s.SetActivePage(3));
    ExpectShown(s.optimize());
    // The order matters: Recommended is clicked while the page still shows its first group, since
    // choosing group 3 below hides that button.
    Click(s.optimize(), kIdcRecommended);
    Click(s.optimize(), kIdcQx3);
    ExpectShown(s.optimize());
    EXPECT_NE(s.optimize().ItemText(kIdcCommandLine).find("-qx3"), std::string::npos);
    auto* group = qobject_cast<QComboBox*>(s.optimize().Item(kIdcOptimizeGroup));
    ASSERT_TRUE(group);
    group->setCurrentIndex(3);
    // Qt sends activated for a user's choice but not for setCurrentIndex, so the test emits it
    // itself to make the page switch groups.
    emit group->activated(3);
    ExpectShown(s.optimize());
    EXPECT_TRUE(s.optimize().Item(kIdcUsingHlb)->isEnabled());
    EXPECT_TRUE(s.optimize().Item(kIdcRecommended)->isHidden());

    // 20 is refused: the sheet stays and the project file is untouched.
    const std::string before = ReadAll(dir / "p.prj");
    // PressButton returns true for a refused apply as well, so the warning count and the unchanged
    // file are what show the refusal.
    EXPECT_TRUE(s.PressButton(q3v::ui::kIdApplyNow));
    ASSERT_EQ(answers.warnings.size(), 1u);
    EXPECT_EQ(ReadAll(dir / "p.prj"), before);
    ASSERT_TRUE(s.SetActivePage(1));
    s.memory_model().SetItemText(kIdcStaticModelValue, "4");
    EXPECT_TRUE(s.PressButton(q3v::ui::kIdApplyNow));
    // The count is still the 1 from the refused apply, so the corrected number 4 raised no new
    // warning.
    EXPECT_EQ(answers.warnings.size(), 1u);
    EXPECT_FALSE(s.edit_state().modified);
    const std::string after = ReadAll(dir / "p.prj");
    EXPECT_NE(after.find("Staticmodel=4"), std::string::npos) << after;
    // Between the two applies just the static model number was typed again. The optimize value is
    // written from the edit copy, which the refused apply left in place.
    EXPECT_NE(after.find("Maxoptimize=1105"), std::string::npos) << after;
}

TEST_F(CCSheet, PreprocessorTextsBecomeTheSlotsAndTheList) {
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(0));
    s.preprocessor().SetItemText(kIdcDefine, "X=a b,Y");
    // The slot keeps the whole field as one text, with the comma between the two definitions and
    // the blank inside the first one.
    EXPECT_EQ(s.edit_state().history_slots[0].text, "X=a b,Y");
    EXPECT_NE(s.preprocessor().ItemText(kIdcCommandLine).find("X=a b"), std::string::npos);
    EXPECT_TRUE(s.PressButton(q3v::ui::kIdApplyNow));
    EXPECT_TRUE(answers.warnings.empty());
    // After the apply the slot's text is the current define of the stored set; until then it was
    // in the sheet's edit copy.
    EXPECT_EQ(plugin.sets().Find("Options.CCQ3V0 0")->Current(kDefine), "X=a b,Y");
}

TEST_F(CCSheet, HelpOfEachPageGivesItsAnchor) {
    q3v::platform::registry_set(q3v::platform::RootKey::local_machine,
                                "SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.CC", "HELP1", "dir/help.chm>win");
    // SetUp has already run Init, before the registry value above was written, so Init runs again
    // with the value in place.
    ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    CProparty_Hq& s = Open();
    // The anchors stand in the order of the sheet's page indexes, because the loop pairs
    // anchors[page] with GetPage(page). A page that is added or moved needs the same change here.
    const char* anchors[] = {"Preprocessor", "MemoryModel", "DataAssign", "Optimize",      "Debug",
                             "Output",       "Extend",      "Others",     "StartupRoutine"};
    ASSERT_EQ(s.GetPageCount(), 9);
    for (int page = 0; page < 9; ++page) {
        ASSERT_TRUE(s.SetActivePage(page));
        // A new recorder for each page starts the count at zero, so exactly one request must come
        // from this page's command.
        q3v::ui::RecordingHelp help;
        s.GetPage(page)->OnCommand(9, 0);
        ASSERT_EQ(help.requests().size(), 1u) << page;
        // Page 0, for example, must ask for "dir/help.chm::/cc_ope_procedure_1.html#Preprocessor":
        // the ">win" end of the registry value is not part of the topic.
        EXPECT_EQ(help.requests()[0].topic,
                  std::string("dir/help.chm::/cc_ope_procedure_1.html#") + anchors[page]);
    }
}

TEST_F(CCSheet, EnglishTemplatesAndTheSheetOfCodeFour) {
    ctx->languageId = 9;
    // Open builds the sheet's texts and templates for the language in ctx, so languageId has to be
    // set before it.
    CProparty_Hq& s = Open();
    EXPECT_TRUE(s.english());
    EXPECT_EQ(s.preprocessor().dialog_template().id, 11001);
    EXPECT_TRUE(s.preprocessor().Item(kIdcIncludeBrowse));
    ASSERT_TRUE(s.SetActivePage(2));
    auto* box = qobject_cast<QComboBox*>(s.data_assign().Item(kIdcSaddrGlobal));
    ASSERT_TRUE(box);
    EXPECT_EQ(box->count(), 8);
    EXPECT_EQ(box->itemText(7).toStdString(), "char,short,int,long size and struct,union,array[-rd]");
    sheet.reset();
}

TEST_F(CCSheet, CodeFourShowsTheSheet) {
    // With no sheet runner set, the call has nothing to show and returns -1; the runner set next
    // makes the same call open the sheet.
    EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), -1);
    plugin.SetSheetRunner(&RunCompilerSheet);
    q3v::ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    // The runner makes and runs the sheet inside RunOptionDialog, so the test has no sheet object
    // to click. The script must be in place before the call.
    scripts.For(kSheetId).SetText(kIdcDefine, "Q=1").Press(q3v::ui::kIdCancel);
    const std::string before = ReadAll(dir / "p.prj");
    EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), 0);
    // After Cancel the section may be absent or present; if it is present, its define must still
    // be empty.
    if (const auto* set = plugin.sets().Find("Options.CCQ3V0 0")) {
        EXPECT_EQ(set->Current(kDefine), "");
    }
    EXPECT_EQ(ReadAll(dir / "p.prj"), before);
    // The typed text is the same as in the cancelled run, so the button alone accounts for the
    // different result: 1 instead of 0, and "Q=1" in the set and the file.
    scripts.For(kSheetId).SetText(kIdcDefine, "Q=1").Press(q3v::ui::kIdOk);
    EXPECT_EQ(plugin.RunOptionDialog(ctx.get(), nullptr, nullptr), 1);
    ASSERT_TRUE(plugin.sets().Find("Options.CCQ3V0 0"));
    EXPECT_EQ(plugin.sets().Find("Options.CCQ3V0 0")->Current(kDefine), "Q=1");
    EXPECT_NE(ReadAll(dir / "p.prj").find("Q=1"), std::string::npos);
}

} // namespace

TEST_F(CCSheet, PreprocessorListEditorsFillTheCombos) {
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(0));
    // Ends the list editor that opens next with `button`, after moving its second row up.
    const auto answer = [](int button) {
        // The editor is modal, so the click that opens it does not return until it closes. The
        // zero timer is queued before that click and fires in the editor's own event loop, which
        // is why answer() must come before Click().
        QTimer::singleShot(0, [button] {
            auto* dlg = qobject_cast<CListEditDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            if (auto* box = dlg->ItemAs<QListWidget>(kIdcListEntries); box && box->count() > 1) {
                // Rows count from 0, so row 1 is the second entry; with fewer than two entries
                // there is nothing to move and the editor is just closed.
                box->setCurrentRow(1);
                dlg->ItemAs<QAbstractButton>(kIdcListUp)->click();
            }
            dlg->ItemAs<QAbstractButton>(button)->click();
        });
    };
    s.preprocessor().SetItemText(kIdcDefine, "A,NAME=a b");
    answer(q3v::ui::kIdOk);
    Click(s.preprocessor(), kIdcDefineEdit);
    // The editor splits the text at the comma into the rows "A" and "NAME=a b". Moving the second
    // up and joining them again gives "NAME=a b,A", with the blank kept.
    EXPECT_EQ(s.preprocessor().ItemText(kIdcDefine), "NAME=a b,A");
    EXPECT_EQ(s.edit_state().history_slots[0].text, "NAME=a b,A");
    EXPECT_NE(s.preprocessor().ItemText(kIdcCommandLine).find("NAME=a b"), std::string::npos);
    s.preprocessor().SetItemText(kIdcInclude, "inc,lib");
    answer(q3v::ui::kIdCancel);
    Click(s.preprocessor(), kIdcIncludeEdit);
    // The rows were swapped in this editor too, but Cancel drops the new order; OK would have
    // given "lib,inc".
    EXPECT_EQ(s.preprocessor().ItemText(kIdcInclude), "inc,lib");
}

// Pages that show one group at a time lay their groups over the same rows, so the sheet is
// as tall as the tallest group; the command line follows below every group.
TEST(CCTemplates, GroupsOfAPageShareTheirRows) {
    struct Case {
        const char* what;
        const q3v::ui::DialogTemplate& page;
        // Takes a control's id and a group index, and tells whether the control belongs to that
        // group.
        bool (*in_group)(int, int);
        int groups;
    } cases[] = {
        {"Optimize", OptimizeTemplate(false), &InOptimizeGroup, 4},
        {"Output", OutputTemplate(true), &InOutputGroup, 3},
    };
    for (const Case& c : cases) {
        // -1 means that no control of the group has been found yet.
        std::vector<int> first(c.groups, -1), last(c.groups, -1);
        int command_line = -1;
        for (const q3v::ui::ControlTemplate& control : c.page.controls) {
            if (control.id == kIdcCommandLine) command_line = control.cell.row;
            for (int g = 0; g < c.groups; ++g)
                if (c.in_group(control.id, g)) {
                    // This takes the row of the first group control in template order, not the
                    // smallest row, so the check expects a group's first listed control to stand
                    // in its top row.
                    if (first[g] < 0) first[g] = control.cell.row;
                    last[g] = std::max(last[g], control.cell.row);
                }
        }
        for (int g = 0; g < c.groups; ++g) {
            // A group without controls keeps -1 and fails here, as would one that starts in row 0.
            EXPECT_GE(first[g], 1) << c.what << " group " << g;
            EXPECT_EQ(first[g], first[0]) << c.what << " group " << g;
            EXPECT_GT(command_line, last[g]) << c.what << " group " << g;
        }
    }
}

// A hand-edited or damaged project file: every page opens and shows its state, and the apply
// answers with its checks rather than failing.
TEST_F(CCSheet, EveryPageOpensOnADamagedProjectFile) {
    // The values cover several kinds of damage: switches beyond 0 and 1, negative and oversized
    // numbers, letters or nothing where a number belongs, and an exponent form.
    std::string damaged = "[Project]\r\nName=p\r\n[Options.CCQ3V0 0]\r\nVersion=370\r\n"
                          "Staticmodelchk=7\r\nStaticmodel=-5\r\nObjectsel=99999\r\n"
                          "Saddrglobal=abc\r\nSaddrlocal=\r\nMaxoptimize=-1\r\nMaxoptimizechk=2\r\n"
                          "Columns=999999999999\r\nLines=-40000\r\nTablength=x\r\n"
                          "Warninglevel=1e9\r\nKanjicode=0\r\nOutasmsrc=1\r\nOutasmsrcchk=1\r\n"
                          "Flashobj=1\r\nAutopascal=1\r\nDefine0=";
    damaged += std::string(5000, 'A');
    // The bytes 0xff and 0xfe cannot occur in valid UTF-8, so the include text is not decodable as
    // such.
    damaged += "\r\nInclude0=\xff\xfe\x01\r\n";
    // The zero byte is added as a single char, because appending it inside a string literal would
    // end the text at that byte.
    damaged += '\0';
    damaged += "\x7f garbage line\r\nOther0=-qx3,#,\r\n";
    dir.write("p.prj", damaged);
    ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    CProparty_Hq& s = Open();
    ASSERT_EQ(s.GetPageCount(), 9);
    for (int i = 0; i < 9; ++i) {
        ASSERT_TRUE(s.SetActivePage(i)) << i;
        // ExpectShown needs ComputeState, which the compiler's page base declares, so the page
        // from the sheet is cast to that base first.
        auto* page = dynamic_cast<CCPageBase*>(s.GetPage(i));
        ASSERT_TRUE(page) << i;
        ExpectShown(*page);
    }
    const std::string before = ReadAll(dir / "p.prj");
    // The first check that refuses keeps the sheet open.
    EXPECT_TRUE(s.PressButton(q3v::ui::kIdOk));
    // Several values in the file are out of order, yet one warning is expected: the apply stops at
    // the first check that refuses.
    ASSERT_EQ(answers.warnings.size(), 1u);
    // The 5000 characters of Define0 exceed the limit of 256, and this check comes before those of
    // the damaged numbers.
    EXPECT_EQ(answers.warnings[0], "Too many characters for macro Definition.\nUp to 256 "
                                   "characters can be described for a macro name.");
    EXPECT_EQ(ReadAll(dir / "p.prj"), before);
}
