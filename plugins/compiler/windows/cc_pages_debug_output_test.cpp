// The Debug, Output and Extend pages offscreen: the widgets show the page state, clicks and
// arrows change the edit copy only, the Output page's labels follow the scope, its numbers
// are checked at apply, its browse buttons and the assembler options dialog fill the slots,
// and Help opens each page's anchor.
#include "plugins/compiler/windows/cc_pages_debug_output.h"

#include "plugins/compiler/windows/cc_page_state_debug_output.h"
#include "plugins/compiler/windows/cc_sheet_test_support.h"
#include "plugins/compiler/windows/cc_small_dialogs.h"

#include "platform/registry.h"
#include "ui/core/folder_chooser.h"
#include "ui/core/services.h"
#include "ui/qt/property_sheet.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace q3v::ccq3v0p;
using q3v::ccq3v0p::testing::CCSheet;
using q3v::ccq3v0p::testing::ReadAll;

namespace {

// Adds to the shared sheet fixture the gestures and lookups that the Output page tests repeat. The
// helpers use the sheet directly, so Open must have run before any of them is called.
class CCDebugOutputPages : public CCSheet {
protected:
    // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
    // helper emits it by hand to stand in for the click.
    void SelectGroup(int row) {
        auto* group = sheet->output().ItemAs<QComboBox>(kIdcOutputGroup);
        ASSERT_TRUE(group);
        group->setCurrentIndex(row);
        emit group->activated(row);
    }
    // One arrow step on a spin control, as the user clicks it.
    void Step(int spin, int steps) {
        // stepBy goes through the spin control's own step handling, which setting a value would
        // bypass.
        auto* arrows = sheet->output().ItemAs<QSpinBox>(spin);
        ASSERT_TRUE(arrows) << spin;
        arrows->stepBy(steps);
    }
    std::string Field(int id) const { return sheet->output().ItemText(id); }
    // Both strings are padded with spaces so that only whole words match: "-g1" is found in "-a
    // -g1" but not in "-g12". It also works for the first and last word.
    bool Has(const std::string& text, const std::string& word) const {
        return (" " + text + " ").find(" " + word + " ") != std::string::npos;
    }
};

// The box and the level are separate items: switching debug output off puts -ng on the command
// line, yet the chosen level stays stored for the next time.
TEST_F(CCDebugOutputPages, DebugLevelsFollowTheBoxAndKeepTheirCode) {
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(4));
    CCPageDebug& page = s.debug();
    ExpectShown(page);
    EXPECT_EQ(page.dialog_template().id, 11011);
    EXPECT_FALSE(Has(page.ItemText(kIdcCommandLine), "-ng"));
    Click(page, kIdcG1);
    EXPECT_EQ(s.edit_state().edit.GetValue(kOutdebug), 1154);
    EXPECT_TRUE(Has(page.ItemText(kIdcCommandLine), "-g1"));
    // The box starts on, so this click clears it. The level button is then disabled while 1154
    // remains in the edit copy.
    Click(page, kIdcOutDebug);
    ExpectShown(page);
    EXPECT_FALSE(page.Item(kIdcG1)->isEnabled());
    EXPECT_EQ(s.edit_state().edit.GetValue(kOutdebug), 1154);
    EXPECT_FALSE(Has(page.ItemText(kIdcCommandLine), "-g1"));
    EXPECT_TRUE(Has(page.ItemText(kIdcCommandLine), "-ng"));
    EXPECT_TRUE(s.edit_state().modified);
    // The plugin's working set still has the box on, since nothing was applied; only the sheet's
    // edit copy changed.
    EXPECT_EQ(plugin.working()->GetValue(kOutdebugchk), 1);
}

TEST_F(CCDebugOutputPages, OutputGroupsBoxesAndOptions) {
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(5));
    CCPageOutput& page = s.output();
    EXPECT_FALSE(s.edit_state().modified);
    // Row 0 comes again at the end to cover returning to a group that was left, not just the first
    // display.
    for (int row : {0, 1, 2, 0}) {
        SelectGroup(row);
        EXPECT_EQ(page.group(), row);
        ExpectShown(page);
    }
    // Each box, then its choices; the option words reach the command line.
    struct Case {
        // The first click in each row switches the output on; the choices after it depend on that
        // box, so the order matters.
        int group;
        std::vector<int> clicks;
        std::vector<std::string> words;
    } cases[] = {
        {0, {kIdcAsmSource, kIdcAsmSaLi}, {"-sa", "-li"}},
        {1, {kIdcErrList, kIdcErrSe, kIdcXref}, {"-x"}},
        {2, {kIdcPreprocess, kIdcPreNoComment, kIdcPreDefine, kIdcFormFeed}, {"-p", "-kcdfln", "-lf"}},
    };
    // The cases build on one another in the same sheet: options set in group 0 stay on while
    // groups 1 and 2 are clicked, and the values checked afterwards come from all three.
    for (const Case& c : cases) {
        SelectGroup(c.group);
        for (int id : c.clicks)
            Click(page, id);
        ExpectShown(page);
        for (const std::string& w : c.words)
            EXPECT_TRUE(Has(page.ItemText(kIdcCommandLine), w)) << w << ": "
                                                               << page.ItemText(kIdcCommandLine);
    }
    const CCOptionSet& e = s.edit_state().edit;
    EXPECT_EQ(e.GetValue(kOutasmsrc), 1159);
    EXPECT_EQ(e.GetValue(kOuterrlist), 1174);
    EXPECT_EQ(e.GetValue(kPrenocomment), 1);
    EXPECT_TRUE(s.edit_state().modified);
    // The working set keeps its 0 although the edit copy has the source output on.
    EXPECT_EQ(plugin.working()->GetValue(kOutasmsrcchk), 0);
    // Off again: the choices are disabled and keep their values.
    SelectGroup(0);
    // A second click on the same box clears it. The -sa -li choice, code 1159, has to survive
    // that.
    Click(page, kIdcAsmSource);
    ExpectShown(page);
    EXPECT_FALSE(page.Item(kIdcAsmOptions)->isEnabled());
    EXPECT_EQ(e.GetValue(kOutasmsrc), 1159);
}

// Covers both ends and the gap of the ranges. Columns start at 72, so an arrow up from 0 lands
// there, and 132 is the top; lines allow 0 and then 20 upwards, so the arrows cross between those
// two in one step.
TEST_F(CCDebugOutputPages, ArrowsSkipTheGapsAndStoreWhatTheFieldShows) {
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(5));
    SelectGroup(2);
    const CCOptionSet& e = s.edit_state().edit;
    struct Case {
        int field;
        const char* typed;
        int steps;
        const char* shown;
    } cases[] = {
        {kIdcColumns, "72", -1, "72"}, {kIdcColumns, "0", +1, "72"},  {kIdcColumns, "100", +1, "101"},
        {kIdcColumns, "132", +1, "132"}, {kIdcLines, "20", -1, "0"},   {kIdcLines, "0", +1, "20"},
        {kIdcLines, "66", -1, "65"},   {kIdcTab, "8", +1, "8"},       {kIdcTab, "0", +1, "1"},
    };
    for (const Case& c : cases) {
        s.output().SetItemText(c.field, c.typed);
        // Cleared after the typing, so that the flag checked below can come only from the arrow.
        s.edit_state().modified = false;
        // Relies on each spin control's id being one above its field's id.
        Step(c.field + 1, c.steps);
        EXPECT_EQ(Field(c.field), c.shown) << c.field << " from " << c.typed;
        // The division maps a field to its row in kOutputNumbers, taking the fields' ids as three
        // apart: kIdcColumns gives row 0, an id three higher gives row 1.
        EXPECT_EQ(std::to_string(e.GetValue(kOutputNumbers[(c.field - kIdcColumns) / 3].item)),
                  c.shown)
            << c.field;
        // An arrow that changes nothing is no change.
        EXPECT_EQ(s.edit_state().modified, std::string(c.shown) != c.typed) << c.field;
        ExpectShown(s.output());
    }
    // Letters store 0 at once; the field limits its length.
    s.output().SetItemText(kIdcTab, "x");
    // The edit copy is checked without an apply, so the 0 must be there as soon as the text
    // changes.
    EXPECT_EQ(e.GetValue(kTablength), 0);
    EXPECT_EQ(s.output().ItemAs<QLineEdit>(kIdcLines)->maxLength(), 5);
    EXPECT_EQ(s.output().ItemAs<QSpinBox>(kIdcColumnsSpin)->maximum(), 132);
}

TEST_F(CCDebugOutputPages, LinesOf40000AreShownAndStoredAs32767) {
    dir.write("p.prj", "[Project]\r\nName=p\r\n[Options.CCQ3V0 0]\r\nVersion=200\r\nLines=40000\r\n");
    ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    CProparty_Hq& s = Open();
    // Loading keeps the number as the project has it; the limit takes effect only once the Output
    // page is shown.
    ASSERT_EQ(s.edit_state().edit.GetValue(kLines), 40000);
    ASSERT_TRUE(s.SetActivePage(5));
    EXPECT_EQ(Field(kIdcLines), "32767");
    EXPECT_EQ(s.edit_state().edit.GetValue(kLines), 32767);
    // The correction is not a user change, so the sheet still counts as unmodified. OK writes the
    // limited number to the project all the same, and without a warning.
    EXPECT_FALSE(s.edit_state().modified);
    EXPECT_TRUE(s.PressButton(q3v::ui::kIdOk));
    EXPECT_TRUE(answers.warnings.empty());
    EXPECT_NE(ReadAll(dir / "p.prj").find("Lines=32767\r\n"), std::string::npos);
}

// Each code in the project belongs to no choice of its item. The page then shows the default
// button or row, and OK replaces the stored code by the one that belongs to it, for example
// Outdebug 4711 by 1153.
TEST_F(CCDebugOutputPages, CodesNoRowKnowsShowTheDefaultAndAreStoredKnown) {
    dir.write("p.prj", "[Project]\r\nName=p\r\n[Options.CCQ3V0 0]\r\nVersion=370\r\n"
                       "Outdebug=4711\r\nOutasmsrcchk=1\r\nOutasmsrc=1\r\nOuterrlist=-5\r\n"
                       "Kanjicode=0\r\nSaddrglobalchk=1\r\nSaddrglobal=9\r\n");
    ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    CProparty_Hq& s = Open();
    struct Case {
        CCPageBase* page;
        int control; // the button shown, or -1 for a combo box's row 0
        int combo;
        const char* stored;
    } cases[] = {
        {&s.debug(), kIdcG2, 0, "Outdebug=1153\r\n"},
        {&s.output(), kIdcAsmA, 0, "Outasmsrc=1157\r\n"},
        {&s.output(), kIdcErrE, 0, "Outerrlist=1173\r\n"},
        {&s.extend(), kIdcKanjiSjis, 0, "Kanjicode=1210\r\n"},
        {&s.data_assign(), -1, kIdcSaddrGlobal, "Saddrglobal=1066\r\n"},
    };
    for (const Case& c : cases) {
        // Each page is activated before it is checked, as the buttons are compared with the state
        // the page shows.
        ASSERT_TRUE(s.SetActivePage(s.GetPageIndex(c.page)));
        ExpectShown(*c.page);
        // Radio buttons are checked by their own id; the row with -1 has no button, so its combo
        // box must stand on row 0 instead.
        if (c.control > 0) {
            auto* button = c.page->ItemAs<QAbstractButton>(c.control);
            ASSERT_TRUE(button);
            EXPECT_TRUE(button->isChecked()) << c.stored;
        } else {
            EXPECT_EQ(c.page->ItemAs<QComboBox>(c.combo)->currentIndex(), 0) << c.stored;
        }
    }
    // The command line says what the page shows.
    EXPECT_TRUE(Has(s.output().ItemText(kIdcCommandLine), "-a"));
    // Showing a default for an unknown code is no edit by the user, so the flag has to be clear
    // right before OK.
    EXPECT_FALSE(s.edit_state().modified);
    EXPECT_TRUE(s.PressButton(q3v::ui::kIdOk));
    const std::string project = ReadAll(dir / "p.prj");
    // Read back from the file after OK, so this proves the replacement reached the project and not
    // just the page.
    for (const Case& c : cases)
        EXPECT_NE(project.find(c.stored), std::string::npos) << c.stored << project;
}

// Typing accepts any number; the range is enforced only when OK or Apply is pressed. The cases
// take values on and just outside the limits, such as 71 and 72 for columns, and 19, 20 and the
// separate 0 for lines.
TEST_F(CCDebugOutputPages, NumbersAreCheckedAtApply) {
    struct Case {
        int field;
        const char* typed;
        const char* message; // "" accepted
    } cases[] = {
        {kIdcColumns, "71", "Out of range.\nThe range of columns is from 72 to 132."},
        {kIdcColumns, "133", "Out of range.\nThe range of columns is from 72 to 132."},
        {kIdcColumns, "x", "Out of range.\nThe range of columns is from 72 to 132."},
        {kIdcColumns, "72", ""},
        {kIdcLines, "19", "Out of range.\nThe range of lines is from 0, 20 to 32767."},
        {kIdcLines, "0", ""},
        {kIdcLines, "20", ""},
        {kIdcTab, "9", "Out of range.\nThe range of TAB character is from 0 to 8."},
        {kIdcTab, "8", ""},
    };
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(5));
    for (const Case& c : cases) {
        // All three fields return to valid numbers first. Otherwise a number refused in the
        // previous case would still be there and cause the warning in this one.
        s.output().SetItemText(kIdcColumns, "132");
        s.output().SetItemText(kIdcLines, "66");
        s.output().SetItemText(kIdcTab, "8");
        s.output().SetItemText(c.field, c.typed);
        // Taken for every case, since accepted cases write the project and change what the next
        // refusal is compared with.
        const std::string before = ReadAll(dir / "p.prj");
        answers.warnings.clear();
        // A refused OK keeps the sheet open; an accepted number is applied with Apply so that
        // the next case finds the sheet still open.
        EXPECT_TRUE(s.PressButton(*c.message ? int{q3v::ui::kIdOk} : int{q3v::ui::kIdApplyNow}));
        if (*c.message) {
            // ASSERT rather than EXPECT, because the next check reads element 0.
            ASSERT_EQ(answers.warnings.size(), 1u) << c.typed;
            EXPECT_EQ(answers.warnings[0], c.message);
            // A refusal must come before any writing: the file is unchanged, the edits are still
            // pending and the sheet stays open for correction.
            EXPECT_EQ(ReadAll(dir / "p.prj"), before) << c.typed;
            EXPECT_TRUE(s.edit_state().modified);
            EXPECT_TRUE(s.isVisible()) << c.typed;
        } else {
            // The text after << is evaluated only when the check fails, so element 0 is read only
            // if a warning exists.
            EXPECT_TRUE(answers.warnings.empty()) << c.typed << ": " << answers.warnings[0];
            EXPECT_FALSE(s.edit_state().modified);
        }
    }
}

TEST_F(CCDebugOutputPages, LabelsSayFileOnlyForACSourcesOwnSet) {
    struct Case {
        int scope;
        const char* source;
        int language;
        const char* label;
    } cases[] = {
        {0, "", 17, "出力パス："},
        {1, "util.c", 17, "出力ファイル："},
        {1, "UTIL.C", 9, "Output File : "},
        {1, "start.asm", 17, "出力パス："},
        {0, "", 9, "Output Path : "},
    };
    for (const Case& c : cases) {
        // The old sheet goes before the plugin is initialized again, so that each case opens a new
        // one with its own scope and language.
        sheet.reset();
        ctx->scope = c.scope;
        ctx->languageId = c.language;
        std::snprintf(ctx->currentSource, sizeof ctx->currentSource, "%s", c.source);
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
        CProparty_Hq& s = Open();
        ASSERT_TRUE(s.SetActivePage(5));
        // The three boxes' labels are set together, so each row of kOutputPaths must carry the
        // same text.
        for (const OutputPath& p : kOutputPaths)
            EXPECT_EQ(s.output().ItemText(p.label), c.label) << c.source << " " << p.label;
    }
}

TEST_F(CCDebugOutputPages, BrowseButtonsFillTheSlots) {
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(5));
    q3v::ui::ScriptedFolderChooser chooser;
    // Answers are handed out in order, one for each click on a browse button; the empty one stands
    // for a cancelled chooser.
    chooser.Answer(dir / "obj").Answer("").Answer(dir.path() + "/lst/");
    Click(s.output(), kIdcObjectPathBrowse);
    ASSERT_EQ(chooser.requests().size(), 1u);
    EXPECT_EQ(chooser.requests()[0].title, "Object Module File Path");
    EXPECT_EQ(chooser.requests()[0].start, dir.path());
    // The chosen folder gets a closing slash, obj becoming obj/, while the third answer already
    // ends in one and is kept as it is.
    EXPECT_EQ(s.output().ItemText(kIdcObjectPath), dir / "obj/");
    EXPECT_EQ(s.edit_state().history_slots[3].text, dir / "obj/");
    EXPECT_TRUE(s.edit_state().modified);
    // The refresh after browsing must also recompute the command line, not just fill the box.
    const std::string command_line = s.output().ItemText(kIdcCommandLine);
    EXPECT_NE(command_line.find(dir / "obj/"), std::string::npos) << command_line;
    // A cancel changes nothing.
    s.edit_state().modified = false;
    // The error list's controls belong to group 1 and its path needs the list switched on. That
    // click is itself a change, which is why the flag is cleared again after it.
    SelectGroup(1);
    Click(s.output(), kIdcErrList);
    s.edit_state().modified = false;
    Click(s.output(), kIdcErrPathBrowse);
    EXPECT_EQ(s.output().ItemText(kIdcErrPath), "");
    EXPECT_EQ(s.edit_state().history_slots[6].text, "");
    EXPECT_FALSE(s.edit_state().modified);
    // The third answer now arrives for the same button, so a cancel does not stop a later choice
    // from filling slot 6.
    Click(s.output(), kIdcErrPathBrowse);
    EXPECT_EQ(s.edit_state().history_slots[6].text, dir.path() + "/lst/");
    // Index 2, as the cancelled request was recorded as well.
    EXPECT_EQ(chooser.requests()[2].title, "Error List File Path");
    // Typed text is the slot's too.
    s.output().SetItemText(kIdcErrPath, "err/");
    // Typing updates the slot directly, with no browse and no apply in between.
    EXPECT_EQ(s.edit_state().history_slots[6].text, "err/");
}

// Covers the dialog's whole way: Cancel leaves the edit copy alone, OK changes slot 5 and the
// switch, and Apply writes both to the project together with the shifted history.
TEST_F(CCDebugOutputPages, AssemblerOptionsDialogEditsSlotFiveAndItsSwitch) {
    dir.write("p.prj", "[Project]\r\nName=p\r\n[Options.RAQ3V0 0]\r\nRA_OPT=-common\r\n"
                       "[Options.CCQ3V0 0]\r\nVersion=200\r\nOutasmsrcchk=1\r\nOutasmopt0=-one\r\n"
                       "Outasmopt1=-two\r\n");
    ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(5));
    std::vector<std::string> previews;
    // Reads the preview, edits the dialog that opens next, then ends it with `button`.
    const auto answer = [&previews](bool use_common, const char* text, int button) {
        // The timer is queued before the button is clicked. The dialog then blocks that click in
        // its own event loop, where the lambda runs, edits the dialog and ends it.
        QTimer::singleShot(0, [&previews, use_common, text, button] {
            auto* dlg = qobject_cast<CCAsmOptionDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            auto* box = dlg->ItemAs<QComboBox>(kIdcAsmText);
            ASSERT_TRUE(box);
            // The two stored texts, -one and -two, are the list's entries in both rounds, since a
            // cancelled or unapplied edit adds none.
            EXPECT_EQ(box->count(), 2);
            previews.push_back(dlg->ItemText(kIdcAsmPreview));
            // The switch is on when the dialog opens, so one click turns it off.
            if (!use_common)
                dlg->ItemAs<QAbstractButton>(kIdcAsmUseCommon)->click();
            // The old text has to go first, or the typed keys would be added to it.
            box->lineEdit()->clear();
            QTest::keyClicks(box->lineEdit(), text);
            previews.push_back(dlg->ItemText(kIdcAsmPreview));
            dlg->ItemAs<QAbstractButton>(button)->click();
        });
    };
    answer(false, "-three", q3v::ui::kIdCancel);
    Click(s.output(), kIdcAsmOptions);
    EXPECT_EQ(s.edit_state().history_slots[5].text, "-one");
    EXPECT_EQ(s.edit_state().edit.GetValue(kOutasmoptall), 1);
    EXPECT_FALSE(s.edit_state().modified);
    answer(false, "-three", q3v::ui::kIdOk);
    Click(s.output(), kIdcAsmOptions);
    EXPECT_EQ(s.edit_state().history_slots[5].text, "-three");
    EXPECT_EQ(s.edit_state().edit.GetValue(kOutasmoptall), 0);
    EXPECT_TRUE(s.edit_state().modified);
    // Two previews from each round, one before and one after the edit: index 0 is the untouched
    // dialog, index 3 the edited one in the round that ends with OK.
    ASSERT_EQ(previews.size(), 4u);
    // With the switch on, the common text comes before the page's own; with it off, only the own
    // text is left.
    EXPECT_EQ(previews[0], "-common -one");
    EXPECT_EQ(previews[3], "-three");
    EXPECT_TRUE(s.PressButton(q3v::ui::kIdApplyNow));
    const std::string project = ReadAll(dir / "p.prj");
    // The new text takes place 0 and the older ones move down by one: -one goes from 0 to 1 and
    // -two from 1 to 2.
    EXPECT_NE(project.find("Outasmopt0=-three\r\nOutasmopt1=-one\r\nOutasmopt2=-two\r\n"),
              std::string::npos)
        << project;
    EXPECT_NE(project.find("Outasmoptall=0\r\n"), std::string::npos) << project;
}

TEST_F(CCDebugOutputPages, AssemblerOptionsPreviewWithoutTheCommonText) {
    // Without an assembler set, or with one whose RA_OPT is empty, the preview is the text.
    const char* assembler_sections[] = {"", "[Options.RAQ3V0 0]\r\nVersion=200\r\nRA_OPT=\r\n"};
    // The first round has no assembler section in the project, the second has one with an empty
    // RA_OPT; both must give the same previews.
    for (const char* section : assembler_sections) {
        dir.write("p.prj", std::string("[Project]\r\nName=p\r\n") + section +
                               "[Options.CCQ3V0 0]\r\nVersion=370\r\nOutasmsrcchk=1\r\n"
                               "Outasmopt0=-sa -li\r\n");
        sheet.reset();
        ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
        CProparty_Hq& s = Open();
        ASSERT_TRUE(s.SetActivePage(5));
        std::vector<std::string> previews;
        QTimer::singleShot(0, [&previews] {
            auto* dlg = qobject_cast<CCAsmOptionDlg*>(QApplication::activeModalWidget());
            ASSERT_NE(dlg, nullptr);
            previews.push_back(dlg->ItemText(kIdcAsmPreview));
            // Flipping the switch between the two readings shows that it makes no difference when
            // there is no common text, not even a stray space.
            dlg->ItemAs<QAbstractButton>(kIdcAsmUseCommon)->click();
            previews.push_back(dlg->ItemText(kIdcAsmPreview));
            dlg->ItemAs<QAbstractButton>(q3v::ui::kIdCancel)->click();
        });
        Click(s.output(), kIdcAsmOptions);
        EXPECT_EQ(previews, (std::vector<std::string>{"-sa -li", "-sa -li"})) << section;
    }
}

// The command line is compared as a whole here, so an extra or misplaced letter fails too.
TEST_F(CCDebugOutputPages, ExtendBoxesAndKanjiCode) {
    CProparty_Hq& s = Open();
    ASSERT_TRUE(s.SetActivePage(6));
    CCPageExtend& page = s.extend();
    ExpectShown(page);
    for (int id : {kIdcAnsi, kIdcIntAsChar, kIdcLongAsInt, kIdcCppComment, kIdcNestComment,
                   kIdcNoIntExpand, kIdcKanjiNone})
        Click(page, id);
    ExpectShown(page);
    // The -z letters share one word.
    EXPECT_EQ(page.ItemText(kIdcCommandLine), "-zailpcbn");
    EXPECT_EQ(s.edit_state().edit.GetValue(kKanjicode), 1212);
    // Kanji buttons exclude one another, so the closing n gives way to e.
    Click(page, kIdcKanjiEuc);
    EXPECT_EQ(s.edit_state().edit.GetValue(kKanjicode), 1211);
    Click(page, kIdcAnsi);
    // Clearing the ANSI box takes out only the a: -zailpcbn has become -zilpcbe after both clicks.
    EXPECT_EQ(page.ItemText(kIdcCommandLine), "-zilpcbe");
    EXPECT_EQ(plugin.working()->GetValue(kAnsi), 0);
}

TEST_F(CCDebugOutputPages, HelpOfEachPageGivesItsAnchor) {
    // Set before Init, so that the plugin can find the help file when it starts.
    q3v::platform::registry_set(q3v::platform::RootKey::local_machine,
                                "SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.CC", "HELP1", "dir/help.chm>win");
    ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    CProparty_Hq& s = Open();
    const std::pair<int, const char*> pages[] = {{4, "Debug"}, {5, "Output"}, {6, "Extend"}};
    for (const auto& [page, anchor] : pages) {
        ASSERT_TRUE(s.SetActivePage(page));
        // A new recorder for each page, so exactly one request is expected every time.
        q3v::ui::RecordingHelp help;
        s.GetPage(page)->OnCommand(9, 0);
        ASSERT_EQ(help.requests().size(), 1u) << page;
        // The part of the registry value from > on does not appear in the topic; the page's anchor
        // follows the # instead.
        EXPECT_EQ(help.requests()[0].topic,
                  std::string("dir/help.chm::/cc_ope_procedure_1.html#") + anchor);
    }
}

TEST_F(CCDebugOutputPages, JapaneseTemplatesAndTabs) {
    ctx->languageId = 17;
    ASSERT_EQ(plugin.Init(ctx.get(), nullptr, nullptr), 0);
    CProparty_Hq& s = Open();
    const std::pair<CCPageBase*, const char*> pages[] = {
        {&s.debug(), "ﾃﾞｨﾊﾞｸﾞ"}, {&s.output(), "出力"}, {&s.extend(), "機能拡張"}};
    // The three Japanese templates are numbered in page order, 1011 to 1013, and the
    // post-increment checks one id for each page. The English Debug template is 11011.
    int id = 1011;
    for (const auto& [page, caption] : pages) {
        EXPECT_EQ(page->dialog_template().id, id++);
        EXPECT_EQ(page->dialog_template().caption, caption);
    }
    ASSERT_TRUE(s.SetActivePage(5));
    auto* group = s.output().ItemAs<QComboBox>(kIdcOutputGroup);
    ASSERT_TRUE(group);
    // Stops the test before row 2 is read if the list is shorter than expected.
    ASSERT_EQ(group->count(), 3);
    EXPECT_EQ(group->itemText(2).toStdString(), "ﾌﾟﾘﾌﾟﾛｾｽ･ﾘｽﾄ･ﾌｧｲﾙ、ﾘｽﾄ形式");
    EXPECT_EQ(s.output().ItemText(kIdcObjectPathLabel), "出力パス：");
}

} // namespace
