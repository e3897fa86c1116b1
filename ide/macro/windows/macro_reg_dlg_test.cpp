// The macro registration dialog offscreen: the rows and their key texts, adding with the
// lowest free command, moves that keep commands and keys, the Delete key, title edits, and
// OK writing the file or, when it cannot, keeping the dialog open.
#include "ide/macro/windows/macro_reg_dlg.h"

#include "ide/macro/macro_messages.h"
#include "ide/macro/macro_recorder.h"
#include "ide/macro/testing/fake_macro_host.h"
#include "platform/profile.h"
#include "platform/scratch_dir_for_tests.h"
#include "ui/qt/report_list.h"
#include "ui/testing/shots.h"

#include <QApplication>

#include <QTest>

#include <fstream>

#include <gtest/gtest.h>

namespace q3v::ide::macro {
namespace {

using A = testing::FakeMacroHost::DialogAnswer;

// The fixture offers three registrations, one of them without a command. The dialog keeps
// references to `rec` and `size`, so both are declared before `dlg` and are destroyed after it.
struct Registration : ::testing::Test {
    platform::testing::ScratchDir dir;
    testing::FakeMacroHost host;
    CMacroRecorder rec{host};
    MacroRegSize size;
    std::vector<std::string> shown; // message texts, "beep", "menus"
    std::unique_ptr<CMacroRegDlg> dlg;

    void SetUp() override {
        host.macroDir = dir.path();
        // Commands 30506 and 30508 are taken and 30507 is free between them, the gap that the
        // adding test expects to be filled. The list must be in place before Open, since the
        // dialog works from its copy.
        rec.GetRegisteredMacros() = {{30506, "Indent", dir / "indent.qmc"},
                                     {0, "Loose", dir / "loose.qmc"},
                                     {30508, "Tidy", dir / "tidy.qmc"}};
    }
    void Open() {
        MacroRegServices s;
        // Just one command has a key, so the other rows must show the text for no shortcut.
        s.shortcutText = [](uint32_t id) { return id == 30508 ? std::string("Ctrl+T") : std::string(); };
        s.showMessage = [this](int id) { shown.push_back(FormatMacroMessage(id, {})); };
        s.beep = [this] { shown.push_back("beep"); };
        s.refreshMenus = [this] { shown.push_back("menus"); };
        // The new dialog is built before the assignment destroys the previous one. A test that
        // opens twice therefore closes the first dialog beforehand, so that its size is already
        // stored.
        dlg = std::make_unique<CMacroRegDlg>(rec, std::move(s), size);
        ASSERT_TRUE(dlg->Create());
    }
    ui::ReportList* List() { return dlg->ItemAs<ui::ReportList>(kIdcMacroRegList); }
    // A click on a row.
    void Click(int row) {
        // The old selection is cleared first, so the clicked row ends up as the only selected one.
        List()->clearSelection();
        List()->SetSelected(row, true);
    }
    // One line per row: title, key text and "*" when selected, as in "Loose|(なし)*". The file
    // column is left out because its path changes with the scratch folder.
    std::string Rows() {
        std::string s;
        for (int i = 0; i < List()->ItemCount(); ++i)
            s += List()->ItemText(i, 0) + "|" + List()->ItemText(i, 2) + (List()->IsSelected(i) ? "*" : "") + "\n";
        return s;
    }
};

TEST_F(Registration, OpensWithTheRowsTheKeyTextsAndTheFolderInTheCaption) {
    Open();
    EXPECT_EQ(dlg->windowTitle().toStdString(), "ﾏｸﾛ登録 " + dir.path());
    ASSERT_NE(List(), nullptr);
    EXPECT_EQ(List()->ColumnCount(), 3);
    EXPECT_EQ(List()->ColumnTitle(0), "ﾀｲﾄﾙ");
    EXPECT_EQ(List()->ColumnTitle(1), "ﾏｸﾛ･ﾌｧｲﾙ名");
    EXPECT_EQ(List()->ColumnTitle(2), "ｼｮｰﾄｶｯﾄ･ｷｰ");
    EXPECT_EQ(List()->ColumnWidthAt(1), 120);
    // Row 0 is selected without a click, and the tests that act straight after Open rely on that.
    EXPECT_EQ(Rows(), "Indent|(なし)*\nLoose|(なし)\nTidy|Ctrl+T\n");
    EXPECT_EQ(List()->ItemText(0, 1), dir / "indent.qmc");
    EXPECT_TRUE(dlg->Item(kIdcMacroChange)->isEnabled());
    EXPECT_EQ(dlg->ItemText(kIdcMacroAdd), "追加(&A)...");
}

TEST_F(Registration, AnEmptyListDisablesChangeAndDeleteAndARootFolderKeepsItsSlash) {
    rec.GetRegisteredMacros().clear();
    // Set before Open, which builds the caption from it.
    host.macroDir = "/";
    Open();
    EXPECT_EQ(dlg->windowTitle().toStdString(), "ﾏｸﾛ登録 /");
    EXPECT_FALSE(dlg->Item(kIdcMacroChange)->isEnabled());
    EXPECT_FALSE(dlg->Item(kIdcMacroDelete)->isEnabled());
    EXPECT_TRUE(dlg->Item(kIdcMacroAdd)->isEnabled());
    // Called directly because the button is disabled; an empty list must be tolerated here too.
    dlg->OnDelete(); // nothing to delete
    EXPECT_EQ(List()->ItemCount(), 0);
}

TEST_F(Registration, AddingTakesTheFreeCommandBetweenAndChangingKeepsIt) {
    Open();
    host.dialogAnswers = {A{1, dir / "new.qmc", std::string("Added")}};
    dlg->OnAdd();
    ASSERT_EQ(host.dialogRuns.size(), 1u);
    EXPECT_EQ(host.dialogRuns[0].request, 1);
    EXPECT_EQ(host.dialogTitles[0], "新しい登録");
    ASSERT_EQ(dlg->Model().entries.size(), 4u);
    // With 30506, 0 and 30508 in use the lowest free command is 30507, not the one after the
    // highest.
    EXPECT_EQ(dlg->Model().entries[3].CommandId, 30507u);
    EXPECT_EQ(Rows(), "Indent|(なし)\nLoose|(なし)\nTidy|Ctrl+T\nAdded|(なし)*\n");
    EXPECT_TRUE(rec.GetRegisteredMacros().size() == 3u); // only OK hands it over

    // Change the current row (the new one): title and file, the command stays.
    host.dialogAnswers.push_back(A{1, dir / "other.qmc", std::string("Renamed")});
    // OnAdd left the new row 3 selected, so the change applies to it without a click.
    dlg->OnChange();
    ASSERT_EQ(host.dialogRuns.size(), 2u);
    EXPECT_EQ(host.dialogRuns[1].request, 2);
    EXPECT_EQ(host.dialogRuns[1].fileName, dir / "new.qmc");
    EXPECT_EQ(host.dialogTitles[1], "Added");
    EXPECT_EQ(dlg->Model().entries[3].File, dir / "other.qmc");
    EXPECT_EQ(dlg->Model().entries[3].CommandId, 30507u);
    EXPECT_EQ(List()->ItemText(3, 0), "Renamed");

    // A cancelled add changes nothing.
    dlg->OnAdd();
    EXPECT_EQ(dlg->Model().entries.size(), 4u);
}

TEST_F(Registration, MovesKeepCommandsAndKeysAndBeepAtTheEdges) {
    Open();
    // Row 0 is current after opening and has nowhere to go, so the beep is the whole effect.
    dlg->OnUp();
    EXPECT_EQ(shown, std::vector<std::string>{"beep"});
    Click(2);
    dlg->OnUp();
    EXPECT_EQ(Rows(), "Indent|(なし)\nTidy|Ctrl+T*\nLoose|(なし)\n");
    EXPECT_EQ(dlg->Model().entries[1].CommandId, 30508u);
    dlg->OnDown();
    // The first OnDown takes the entry from row 1 back to row 2; the second finds it on the last
    // row and beeps.
    dlg->OnDown();
    EXPECT_EQ(shown, (std::vector<std::string>{"beep", "beep"}));
    EXPECT_EQ(Rows(), "Indent|(なし)\nLoose|(なし)\nTidy|Ctrl+T*\n");
}

TEST_F(Registration, TheDeleteKeyRemovesTheCurrentRowWithoutAsking) {
    Open();
    Click(1);
    List()->setFocus();
    // The key goes to the list widget rather than to OnDelete, which covers the way from the list
    // to the dialog as well.
    QTest::keyClick(List(), Qt::Key_Delete);
    EXPECT_EQ(Rows(), "Indent|(なし)*\nTidy|Ctrl+T\n");
    // Deleting row 1 selected row 0, and deleting row 0 selects the new row 0, so repeated deletes
    // need no click.
    dlg->OnDelete();
    EXPECT_EQ(Rows(), "Tidy|Ctrl+T*\n");
    dlg->OnDelete();
    EXPECT_EQ(List()->ItemCount(), 0);
    EXPECT_FALSE(dlg->Item(kIdcMacroDelete)->isEnabled());
}

TEST_F(Registration, TitleEditsOverThirtyTwoBytesShowE1601AndKeepTheOldTitle) {
    Open();
    // Sixteen kanji take 32 bytes in CP932 but 48 in UTF-8, so accepting this title shows that the
    // limit counts CP932 bytes. With "x" added it is 33 bytes, though only 17 characters.
    const std::string t32 = "漢字漢字漢字漢字漢字漢字漢字漢字";
    const std::string t33 = t32 + "x";
    EXPECT_FALSE(dlg->OnEndLabelEdit(1, &t33));
    EXPECT_EQ(shown, std::vector<std::string>{"E1601: 文字数が 32 文字を超えています。"});
    EXPECT_EQ(List()->ItemText(1, 0), "Loose");
    const std::string empty;
    // An empty title and a cancelled edit are refused silently; the message count stays at 1 to
    // the end.
    EXPECT_FALSE(dlg->OnEndLabelEdit(1, &empty));
    EXPECT_FALSE(dlg->OnEndLabelEdit(1, nullptr));
    EXPECT_TRUE(dlg->OnEndLabelEdit(1, &t32));
    EXPECT_EQ(List()->ItemText(1, 0), t32);
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(Registration, OkWritesTheFileAndHandsTheListToTheRecorderAndTheMenus) {
    Open();
    Click(2);
    dlg->OnUp();
    dlg->Press(1);
    EXPECT_EQ(dlg->result(), ui::kIdOk);
    EXPECT_EQ(shown, std::vector<std::string>{"menus"});
    ASSERT_EQ(rec.GetRegisteredMacros().size(), 3u);
    EXPECT_EQ(rec.GetRegisteredMacros()[1].Title, "Tidy");
    const std::string ini = dir / "qmcreg.ini";
    EXPECT_EQ(platform::profile_get_string(ini, "Macro", "Title2", ""), "Tidy");
    // The number in the key is the row counted from 1. "Tidy" was moved to the second row, and its
    // command 30508 is stored as 3, while command 0 stays 0.
    EXPECT_EQ(platform::profile_get_string(ini, "Macro", "Menu2", ""), "3");
    EXPECT_EQ(platform::profile_get_string(ini, "Macro", "Menu3", ""), "0");
    // The default "?" would come back if the key were absent, so the empty result shows that
    // unused slots are written out blank.
    EXPECT_EQ(platform::profile_get_string(ini, "Macro", "Title32", "?"), "");
    EXPECT_GT(size.cx, 0);
}

TEST_F(Registration, AFailedWriteShowsF0101AndKeepsTheDialogOpen) {
    std::ofstream(dir / "file") << "x";
    host.macroDir = dir / "file"; // the registration file's folder is a file
    Open();
    // The copy now has two entries against the recorder's three, so a count of 3 below proves that
    // nothing was handed over.
    dlg->OnDelete();
    dlg->Press(1);
    EXPECT_TRUE(dlg->isVisible() || dlg->result() != ui::kIdOk);
    EXPECT_NE(dlg->result(), ui::kIdOk);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].substr(0, 6), "F0101:");
    EXPECT_EQ(rec.GetRegisteredMacros().size(), 3u); // untouched
    dlg->Press(2);
    EXPECT_EQ(dlg->result(), ui::kIdCancel);
    EXPECT_EQ(rec.GetRegisteredMacros().size(), 3u);
}

TEST_F(Registration, TheLastSizeIsKeptForTheNextOpening) {
    Open();
    const QSize first = dlg->size();
    dlg->resize(first.width() + 80, first.height() + 40);
    // Taken after the resize, so the reopened dialog has to lay out its buttons for the restored
    // size, not merely take on the outer size.
    const QPoint ok = dlg->Item(1)->pos();
    dlg->Press(2);
    EXPECT_EQ(size.cx, first.width() + 80);
    Open();
    EXPECT_EQ(dlg->size(), QSize(first.width() + 80, first.height() + 40));
    EXPECT_EQ(dlg->Item(1)->pos(), ok);
}

TEST_F(Registration, Shot) {
    Open();
    dlg->show();
    // Lets pending layout and paint events run before the picture is taken.
    QApplication::processEvents();
    ui::testing::save_shot("macro-registration", "01-registration", dlg->grab().toImage());
}

} // namespace
} // namespace q3v::ide::macro
