// The CVS dialogs and the SourceSafe check-in dialog offscreen: the default and remembered
// command lines, what OK runs and stores, the commit message as one argument, and the
// check-in dialog's ticks, keep flag and comment.
#include "ide/build/windows/source_control_dialogs.h"

#include "ide/util/registry_keys.h"
#include "ide/util/windows/check_list_box_ex.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace q3v::ide::build {
namespace {

using Lines = std::vector<std::string>;

// The execute stub records each command and answers true, so no process starts. The tests use reg
// to seed the history before a dialog opens and to read what OK stored there.
struct Cvs : ::testing::Test {
    std::vector<CvsCommand> ran;
    CvsExecute execute = [this](const CvsCommand& c) {
        ran.push_back(c);
        return true;
    };
    CRegistry reg{"Orvex"};
    // Reads the combo's list, not its edit. The two can differ: a default line goes into the edit
    // alone, so the list is still empty while a command is showing.
    static Lines Listed(CCvsDlg& dlg) {
        Lines out;
        auto* combo = dlg.ItemAs<QComboBox>(kIdcCvsCommand);
        for (int i = 0; i < combo->count(); ++i)
            out.push_back(combo->itemText(i).toStdString());
        return out;
    }
};

TEST_F(Cvs, FirstLogShowsTheDefaultAndOkRunsAndStoresIt) {
    CCvsLogDlg dlg("/w/src/main.c", execute);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.windowTitle().toStdString(), "CVS ﾛｸﾞ");
    EXPECT_EQ(dlg.help_context(), 5640u);
    EXPECT_EQ(dlg.ItemText(kIdcCvsFile), "/w/src/main.c");
    EXPECT_EQ(dlg.ItemText(kIdcCvsCommand), "cvs.exe log \"%f\"");
    EXPECT_TRUE(Listed(dlg).empty());
    dlg.OnCommand(1, ui::kBnClicked);
    ASSERT_EQ(ran.size(), 1u);
    // Running the line drops the .exe of the program, puts the full path in for %f and takes the
    // quotes away as argument delimiters.
    EXPECT_EQ(ran[0].argv, (Lines{"cvs", "log", "/w/src/main.c"}));
    EXPECT_EQ(ran[0].folder, "/w/src");
    // The history keeps the line as typed, with %f unexpanded, so that it serves the next file as
    // well.
    EXPECT_EQ(reg.GetString("CVS", "log0", ""), "cvs.exe log \"%f\"");
}

TEST_F(Cvs, HistoryFillsTheListAndACaseVariantReplacesItsOlderLine) {
    SaveCvsHistory(reg, "status", {"cvs.exe status \"%f\"", "cvs.exe status -v \"%f\""});
    CCvsStatusDlg dlg("/w/a.c", execute);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.windowTitle().toStdString(), "CVS ｽﾃｰﾀｽ");
    EXPECT_EQ(Listed(dlg), (Lines{"cvs.exe status \"%f\"", "cvs.exe status -v \"%f\""}));
    EXPECT_EQ(dlg.ItemText(kIdcCvsCommand), "cvs.exe status \"%f\"");
    dlg.SetItemText(kIdcCvsCommand, "CVS.EXE status -v \"%f\"");
    dlg.OnCommand(1, ui::kBnClicked);
    // The typed line differs from the second stored one only in case, so it replaces that one and
    // moves to the front in its new spelling. The list stays at two lines.
    EXPECT_EQ(LoadCvsHistory(reg, "status"), (Lines{"CVS.EXE status -v \"%f\"", "cvs.exe status \"%f\""}));
    ASSERT_EQ(ran.size(), 1u);
    // The extension is dropped whatever its case, and the rest of the name keeps the case typed:
    // CVS.EXE becomes CVS.
    EXPECT_EQ(ran[0].argv, (Lines{"CVS", "status", "-v", "/w/a.c"}));
}

TEST_F(Cvs, EmptyLineRunsNothingButIsStoredFirst) {
    SaveCvsHistory(reg, "update", {"cvs.exe update \"%f\""});
    CCvsUpdateDlg dlg("/w/a.c", execute);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.help_context(), 5620u);
    dlg.SetItemText(kIdcCvsCommand, "");
    dlg.OnCommand(1, ui::kBnClicked);
    EXPECT_TRUE(ran.empty());
    // The empty line takes slot 0 and pushes the older line to slot 1. Loading skips the empty
    // slot and goes on to the next.
    EXPECT_EQ(reg.GetString("CVS", "update0", "missing"), "missing"); // empty: reads as missing
    EXPECT_EQ(reg.GetString("CVS", "update1", ""), "cvs.exe update \"%f\"");
    EXPECT_EQ(LoadCvsHistory(reg, "update"), (Lines{"cvs.exe update \"%f\""}));
}

TEST_F(Cvs, CommitPutsTheMessageBeforeTheFileIntoOneArgument) {
    CCvsCommitDlg dlg("/w/a.c", execute);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.windowTitle().toStdString(), "CVS ｺﾐｯﾄ");
    EXPECT_EQ(dlg.help_context(), 5630u);
    EXPECT_EQ(dlg.ItemText(kIdcCvsCommand), "cvs.exe commit -m \"%m\" \"%f\"");
    dlg.ItemAs<QPlainTextEdit>(kIdcCvsMessage)->setPlainText(QString::fromUtf8("直した \"x\"\n-m y %f"));
    dlg.OnCommand(1, ui::kBnClicked);
    ASSERT_EQ(ran.size(), 1u);
    // Quotes and the line break in the message neither end nor split its argument. %m goes in
    // first, then one %f is replaced. The first one is now the message's own, so the path lands
    // there and the %f of the line stays as text.
    EXPECT_EQ(ran[0].argv, (Lines{"cvs", "commit", "-m", "直した \"x\"\n-m y /w/a.c", "%f"}));
    EXPECT_EQ(reg.GetString("CVS", "commit0", ""), "cvs.exe commit -m \"%m\" \"%f\"");
}

TEST_F(Cvs, WithoutTargetTheDefaultEndsAfterTheWord) {
    CCvsDlg plain("", execute);
    ASSERT_TRUE(plain.Create());
    EXPECT_EQ(plain.ItemText(kIdcCvsFile), "");
    CCvsUpdateDlg dlg("", execute);
    ASSERT_TRUE(dlg.Create());
    // With no file there is no "%f" to add, so the default ends with the blank after the word.
    EXPECT_EQ(dlg.ItemText(kIdcCvsCommand), "cvs.exe update ");
}

TEST(VssCheckIn, EveryPathTickedKeepAndCommentComeBack) {
    CVssCheckInDlg dlg({"/w/a.c", "/w/b.c", "/w/c.c"});
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(dlg.windowTitle().toStdString(), "ﾌｧｲﾙのﾁｪｯｸｲﾝ");
    // The dialog is not shown here, so isVisible() would be false for every child. isVisibleTo()
    // tells whether the item itself is hidden.
    EXPECT_FALSE(dlg.Item(kIdcVssSelectAll)->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.Item(kIdcVssDifference)->isVisibleTo(&dlg));
    ASSERT_EQ(dlg.Files()->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(dlg.Files()->GetCheck(i), 1);
    EXPECT_EQ(dlg.Files()->currentRow(), 0);
    EXPECT_EQ(dlg.IsButtonChecked(kIdcVssKeep), 0);
    EXPECT_EQ(dlg.ItemText(kIdcVssComment), "");
    // Unticking the middle row must leave the first and third paths in their order.
    dlg.Files()->SetCheck(1, 0);
    dlg.CheckButton(kIdcVssKeep, 1);
    dlg.ItemAs<QPlainTextEdit>(kIdcVssComment)->setPlainText("one \"two\"\nthree");
    dlg.OnCommand(1, ui::kBnClicked);
    EXPECT_EQ(dlg.m_paths, (Lines{"/w/a.c", "/w/c.c"}));
    EXPECT_EQ(dlg.m_keepCheckedOut, 1);
    EXPECT_EQ(dlg.m_comment, "one \"two\"\nthree");
}

} // namespace
} // namespace q3v::ide::build
