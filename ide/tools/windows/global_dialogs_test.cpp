// The global search, searching and global replace dialogs and the file compare setup
// dialog, offscreen.
#include "ide/tools/windows/file_compare_dlg.h"
#include "ide/tools/windows/find_templates.h"
#include "ide/tools/windows/global_search_dlg.h"
#include "ide/tools/windows/res/global_templates.h"

#include "ide/tools/testing/compare_host.h"
#include "ide/tools/testing/scripted_search_host.h"
#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace q3v::ide::tools {
namespace {

// Answers from plain fields that each test sets beforehand. The folder chooser ignores the folder
// it is given; its default empty answer is what BrowseFolder treats as no choice.
struct FakeDialogHost : GlobalDialogHost {
    std::string SearchBoxText() override { return box; }
    bool EditorViewActive() override { return editor; }
    std::string CurrentFolder() override { return current; }
    std::string ChooseFolder(const std::string&) override { return chosen; }
    std::string box, current = "/current/", chosen;
    bool editor = true;
};

// A control that does not exist counts as disabled.
bool Enabled(CQlwDialog& d, int id) { return d.Item(id) && d.Item(id)->isEnabled(); }

// The engine gets the address of searchHost, so searchHost has to stay declared ahead of it.
class GlobalSearchDialogTest : public ::testing::Test {
  protected:
    testing::ScriptedSearchHost searchHost;
    CSearchEngine engine{&searchHost};
    FakeDialogHost host;
};

TEST_F(GlobalSearchDialogTest, InEditDisablesTheFileControlsAndRelaxesOk) {
    QTemporaryDir dir;
    engine.m_folder = dir.path().toStdString();  // empty: falls back to the current folder
    engine.m_InEdit = 0;
    engine.m_fileNamePattern.clear();
    host.box = "needle";
    CGlobalSearchDlg d(engine, host);
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.ItemText(kIdcGlobalFolder), "/current/");
    EXPECT_EQ(d.ItemText(kIdcGlobalPatterns), "*.*");
    EXPECT_EQ(d.ItemText(kIdcSearchText), "needle");
    // Text, pattern and folder are all filled here, the last two from their fallbacks, which is
    // just what OK needs.
    EXPECT_TRUE(Enabled(d, 1));
    // Without a folder OK waits; ticking 1031 needs only the text.
    d.SetItemText(kIdcGlobalFolder, "");
    // Called directly, here and below, so the checks do not depend on whether setting a control
    // from code raises its signal.
    d.UpdateEnabling();
    EXPECT_FALSE(Enabled(d, 1));
    d.CheckButton(kIdcGlobalInEdit, 1);
    d.UpdateEnabling();
    EXPECT_TRUE(Enabled(d, 1));
    for (int id : std::initializer_list<int>{kIdcGlobalSubFolder, kIdcGlobalPatterns, kIdcGlobalFolder,
                                             kIdcGlobalBrowse, kIdcGlobalEncoding})
        EXPECT_FALSE(Enabled(d, id)) << id;
    d.close();
}

TEST_F(GlobalSearchDialogTest, NoEditorViewAndTheDetailsToggle) {
    host.editor = false;
    // The engine remembers the option as on, but without an editor view the dialog must show it
    // off.
    engine.m_InEdit = 1;
    CGlobalSearchDlg d(engine, host);
    ASSERT_TRUE(d.Create());
    EXPECT_FALSE(Enabled(d, kIdcGlobalInEdit));
    EXPECT_EQ(d.IsButtonChecked(kIdcGlobalInEdit), 0);
    EXPECT_TRUE(Enabled(d, kIdcGlobalFolder));
    // Short at first; the toggle grows the dialog by the details part and back.
    const int shortHeight = d.height();
    EXPECT_EQ(d.ItemText(kIdcGlobalDetails), "詳細設定(&D) >>");
    d.OnDetails();
    // Measured from the folded height, because the dialog folds its details part while it is being
    // set up.
    const int grown = d.height() - shortHeight;
    EXPECT_EQ(d.ItemText(kIdcGlobalDetails), "詳細設定(&D) <<");
    EXPECT_GT(grown, 100);  // 113 dialog units
    // The details part was computed from the full height, so the ratio is taken against folded
    // plus grown. The tolerance leaves room for rounding to whole pixels.
    EXPECT_NEAR(double(grown) / (shortHeight + grown), 113.0 / kGlobalSearchTemplate.cy, 0.02);
    // The encoding box needs both conditions: details open and the in-edit option off.
    EXPECT_TRUE(Enabled(d, kIdcGlobalEncoding));
    d.OnDetails();
    EXPECT_EQ(d.height(), shortHeight);
    EXPECT_FALSE(Enabled(d, kIdcGlobalEncoding));
    // OK copies the options into the engine.
    d.SetItemText(kIdcSearchText, "word");
    d.SetItemText(kIdcGlobalPatterns, "*.c;*.h");
    d.CheckButton(kIdcGlobalSubFolder, 1);
    d.UpdateEnabling();
    // Whatever the script runner reports becomes a test failure.
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    d.Press(1);
    EXPECT_EQ(engine.m_searchString, "word");
    EXPECT_EQ(engine.m_fileNamePattern, "*.c;*.h");
    EXPECT_EQ(engine.m_SubFolder, 1);
    // The engine started with 1; the dialog replaced it with 0 for want of an editor, and OK wrote
    // that back.
    EXPECT_EQ(engine.m_InEdit, 0);
}

TEST_F(GlobalSearchDialogTest, SearchingDialogCancelAndProgress) {
    bool sawCancel = false;
    // The lambda is the run itself. The dialog starts it from a timer inside DoModal, so all of it
    // happens before DoModal returns.
    CSearchingDlg d([&](CSearchingDlg& s) {
        s.Progress("a.c");
        EXPECT_EQ(s.ItemText(kIdcGlobalProgress), "I3207: 現在 a.c を検索中です。");
        // Cancel pressed while the run goes on: the run sees it at its next test.
        s.Press(2);
        // Press only set the flag, since a run is active; Interrupted sees it and returns at once
        // without waiting for events.
        sawCancel = s.Interrupted();
    });
    // The dialog ends with this code after a completed run too, so only Cancelled tells the two
    // apart.
    EXPECT_EQ(d.DoModal(), ui::kIdCancel);
    EXPECT_TRUE(sawCancel);
    EXPECT_TRUE(d.Cancelled());
}

// A replace host without files: lookups and opening give null and saving fails. Message ids are
// recorded and each message is answered with 7.
class NoFiles : public GlobalReplaceHost {
  public:
    CQuilloDocCore* FindOpenDocument(const std::string&) override { return nullptr; }
    bool AskSourceBlock(const std::string&, bool*) override { return true; }
    void ShowHistory(const GlobalResultDocument&) override {}
    void SetProgress(const std::string&) override {}
    bool KeepsSourceUndivided(CQuilloDocCore&) override { return false; }
    std::string UndividedSourceName(CQuilloDocCore&) override { return {}; }
    void ActivateDocument(CQuilloDocCore&) override {}
    CQuilloDocCore* OpenFile(const std::string&) override { return nullptr; }
    bool SaveWithBackup(CQuilloDocCore&) override { return false; }
    void CloseDocument(CQuilloDocCore&) override {}
    int ShowMessage(int id, const std::vector<std::string>&) override {
        shown.push_back(id);
        return 7;
    }
    std::vector<int> shown;
};

TEST_F(GlobalSearchDialogTest, ReplaceButtonsAtRestAndWalking) {
    NoFiles files;
    GlobalReplaceSession session(engine, files);
    engine.m_searchString = "alpha";
    engine.m_fileNamePattern = "*.exe";  // refused: the box starts empty
    CGlobalReplaceDlg d(engine, session, host);
    ASSERT_TRUE(d.Create());
    EXPECT_EQ(d.ItemText(kIdcGlobalPatterns), "");
    EXPECT_EQ(d.ItemText(2), "閉じる(&L)");
    // The search text and the folder are there; the empty pattern box alone keeps the button off.
    EXPECT_FALSE(Enabled(d, 1));
    d.SetItemText(kIdcGlobalPatterns, "*.c");
    d.UpdateButtons();
    EXPECT_TRUE(Enabled(d, 1));
    EXPECT_TRUE(Enabled(d, kIdcReplaceNext));
    EXPECT_TRUE(Enabled(d, kIdcReplaceAll));
    // No file is current before a walk, so replacing within one file stays off even with valid
    // input.
    EXPECT_FALSE(Enabled(d, kIdcGlobalReplaceFile));
    // Asks for the walking state while neither the session nor an operation is active. All walk
    // controls go off first, and then button 1 is switched on again because the input is valid.
    // That is why it is missing from the list below and checked separately.
    d.UpdateButtons(true);
    EXPECT_EQ(d.ItemText(2), "中止(&E)");
    for (int id : std::initializer_list<int>{kIdcSearchText, kIdcReplaceText, kIdcGlobalPatterns, kIdcGlobalFolder,
                                             kIdcGlobalBrowse, kIdcGlobalSubFolder, kIdcGlobalPromptSrc,
                                             kIdcGlobalReplaceFile})
        EXPECT_FALSE(Enabled(d, id)) << id;
    EXPECT_TRUE(Enabled(d, 1));
    // Without the argument the session decides, and as it is not walking, the resting state
    // returns.
    d.UpdateButtons();
    EXPECT_EQ(d.ItemText(2), "閉じる(&L)");
    d.close();
}

TEST(FileCompareSetDialog, BoxesFromTheOpenDocumentsAndStayingOpenWhenIdentical) {
    testing::CompareHost host;
    const CompareDocId a = host.Open("|one\n|two\n", "a.c");
    host.Open("|one\n|two\n", "b.c");
    // The active document is proposed as the source, which leaves the other one as the target.
    host.activeView = a;
    CFileCompare engine(host);
    CFileCompareSetDlg d(engine, host);
    ASSERT_TRUE(d.Create());
    auto* source = d.ItemAs<QComboBox>(kIdcCompareSource);
    auto* target = d.ItemAs<QComboBox>(kIdcCompareTarget);
    ASSERT_TRUE(source && target);
    EXPECT_EQ(source->count(), 2);
    EXPECT_EQ(source->currentText().toStdString(), "a.c");
    EXPECT_EQ(target->currentText().toStdString(), "b.c");
    // Previous waits while the first lines are the start.
    EXPECT_TRUE(Enabled(d, 1));
    EXPECT_FALSE(Enabled(d, kIdcComparePrevSetup));
    // The same lines: I3700 and the dialog stays open.
    d.Press(1);
    EXPECT_TRUE(d.isVisible());
    // The host logs the message by number, so the refusal can be checked without a message box.
    EXPECT_NE(host.log.find("message 2141"), std::string::npos) << host.log;
    d.close();
}

} // namespace
} // namespace q3v::ide::tools
