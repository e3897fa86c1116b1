// The folder page offscreen: its controls, the switches that enable their folders, empty
// folders as shown, the checks on leaving in their order with the focus, and the "..."
// buttons.
#include "ide/document/windows/setup_page_test_support.h"
#include "ide/util/messages.h"

#include "ide/util/file_util.h"
#include "ui/core/folder_chooser.h"
#include "ui/qt/file_dialog.h"
#include "ui/testing/when_modal.h"

#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>

#include <fstream>

namespace q3v::ide {
namespace {

using testing::Click;
using testing::Enabled;

// The whole message as the user sees it, with the path put in. Comparing the full text also
// catches a wrong path in an otherwise correct message.
std::string E1000(const std::string& path) {
    return "E1000: " + path +
           "\r\n\r\n指定したﾊﾟｽが見つかりません。\r\n正しいﾊﾟｽを指定しているか調べてください。";
}
std::string E1001(const std::string& name) {
    return "E1001: " + name +
           "\r\n\r\n指定したﾌｧｲﾙ名が見つかりません。\r\n正しいﾌｧｲﾙ名を指定しているか調べてください"
           "。";
}

// Gives each test real files and folders in a temporary folder, because the page checks the disk.
// SetUp ends with a sheet that passes, and a test then breaks just the part it is about.
struct PathPage : testing::SheetOnPage {
    // Deletes the folder and its contents when the fixture goes, so a test may change the files
    // without affecting the next one.
    QTemporaryDir dir;
    std::string In(const char* name) const { return dir.filePath(name).toStdString(); }
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        for (const char* folder : {"backup", "macros", "open", "start"})
            ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
        // Runs after the folders are made: a file stream does not create folders, so start/x.hlp
        // needs "start" to be there.
        for (const char* file : {"a.hlp", "b.hlp", "c.hlp", "start/x.hlp"})
            std::ofstream(In(file)) << "x";
        Fill();
    }
    // A new sheet whose folder page passes every check.
    void Fill() {
        // Drops the old sheet before the new one is built. References obtained from page() before
        // this point are no longer valid.
        sheet.reset();
        Make();
        // Every check passes with these.
        page().UseBackupPath = 1;
        page().BackupDir = In("backup");
        page().UseOpenCloseParth = 1;
        page().PathOpenCloseDir = In("open");
        page().MacroDir = In("macros");
        page().Help1 = In("a.hlp");
        page().Help2 = In("b.hlp");
        page().Help3 = In("c.hlp");
    }
    // Reads the current sheet on each call, so it stays right after Fill. It needs a sheet, so it
    // must not be called after sheet.reset() until Fill has run.
    CQuilloSetupPath& page() { return sheet->path; }
    void Open() { Show(kSetupPagePath); }
    QLineEdit* Edit(int id) { return page().ItemAs<QLineEdit>(id); }
};

TEST_F(PathPage, ControlsShowTheSettingsAndTheSwitchesEnableTheirFolders) {
    struct Row {
        int control;
        const char* key;
        std::string CQuilloSetupPath::*member;
    } rows[] = {
        {kIdcPathHelp1, "Help1", &CQuilloSetupPath::Help1},
        {kIdcPathHelp2, "Help2", &CQuilloSetupPath::Help2},
        {kIdcPathHelp3, "Help3", &CQuilloSetupPath::Help3},
        {kIdcPathBackup, "BackupDir", &CQuilloSetupPath::BackupDir},
        {kIdcPathOpenSave, "PathOpenCloseDir", &CQuilloSetupPath::PathOpenCloseDir},
        {kIdcPathMacro, "MacroDir", &CQuilloSetupPath::MacroDir},
    };
    // A page of its own, because SetUp has already filled the one in the sheet and its defaults
    // can no longer be seen there.
    CQuilloSetupPath fresh;
    for (const Row& r : rows)
        EXPECT_EQ(fresh.*r.member, "") << r.key;
    EXPECT_EQ(fresh.UseBackupPath, 0);
    EXPECT_EQ(fresh.UseOpenCloseParth, 0);

    // With this switch off and the backup switch still on, the opening of the page is tested for
    // both states at once.
    page().UseOpenCloseParth = 0;
    Open();
    for (const Row& r : rows)
        EXPECT_EQ(page().ItemText(r.control), page().*r.member) << r.key;
    EXPECT_TRUE(page().Item(kIdcPathTemp)->isHidden());
    EXPECT_TRUE(page().Item(kIdcPathTempBrowse)->isHidden());
    for (const int id : {kIdcPathBackupLabel, kIdcPathBackup, kIdcPathBackupBrowse})
        EXPECT_TRUE(Enabled(page(), id)) << id;
    for (const int id : {kIdcPathOpenSaveLabel, kIdcPathOpenSave, kIdcPathOpenSaveBrowse})
        EXPECT_FALSE(Enabled(page(), id)) << id;
    // The two clicks reverse both states: backup goes from on to off and open/save from off to on.
    // The members read after leaving must show the same, 0 and 1.
    Click(page(), kIdcPathUseBackup);
    Click(page(), kIdcPathUseOpenSave);
    for (const int id : {kIdcPathBackupLabel, kIdcPathBackup, kIdcPathBackupBrowse})
        EXPECT_FALSE(Enabled(page(), id)) << id;
    for (const int id : {kIdcPathOpenSaveLabel, kIdcPathOpenSave, kIdcPathOpenSaveBrowse})
        EXPECT_TRUE(Enabled(page(), id)) << id;
    EXPECT_TRUE(Leave());
    EXPECT_EQ(page().UseBackupPath, 0);
    EXPECT_EQ(page().UseOpenCloseParth, 1);
}

// The correction is called directly on the members, without showing the page. Setting
// macroFolderDefault first matters, since it is what an empty macro folder is replaced with.
TEST_F(PathPage, EmptyFoldersShowTheHomeFolderAndTheMacroFolderInUse) {
    page().BackupDir.clear();
    page().PathOpenCloseDir.clear();
    page().MacroDir.clear();
    page().macroFolderDefault = In("macros");
    page().CorrectLoadedValues();
    EXPECT_EQ(page().BackupDir, QDir::homePath().toStdString());
    EXPECT_EQ(page().PathOpenCloseDir, QDir::homePath().toStdString());
    EXPECT_EQ(page().MacroDir, In("macros"));
    // Folders that are set stay.
    page().BackupDir = In("backup");
    // A second call must leave a filled member alone, which shows that only empty ones are
    // replaced.
    page().CorrectLoadedValues();
    EXPECT_EQ(page().BackupDir, In("backup"));
}

// Each case starts from settings that pass and spoils one or two of them. Cases with two wrong
// paths fix the order of the checks: backup, macro, open/save, then the help files.
TEST_F(PathPage, LeavingChecksInOrderAndFocusesTheFirstWrongField) {
    struct Case {
        const char* name;
        // Changes the members before the page is opened, so the bad value is shown in its control
        // and comes back from there when the page is left.
        std::function<void(CQuilloSetupPath&, const PathPage&)> spoil;
        int message; // 0: the page is left
        std::string text;
        int focus;
    } cases[] = {
        {"all fine", [](CQuilloSetupPath&, const PathPage&) {}, 0, "", 0},
        {"a missing backup folder",
         [](CQuilloSetupPath& p, const PathPage& t) { p.BackupDir = t.In("gone"); },
         kMsgPathNotFound, E1000(In("gone")), kIdcPathBackup},
        {"a missing backup folder while backups stay beside the file",
         [](CQuilloSetupPath& p, const PathPage& t) {
             p.BackupDir = t.In("gone");
             // Same missing folder as in the case before, but with the switch off it is not looked
             // at and the page can be left.
             p.UseBackupPath = 0;
         },
         0, "", 0},
        {"a relative backup folder",
         [](CQuilloSetupPath& p, const PathPage&) { p.BackupDir = "backup"; },
         kMsgPathNotFound, E1000("backup"), kIdcPathBackup},
        {"a file as the backup folder",
         [](CQuilloSetupPath& p, const PathPage& t) { p.BackupDir = t.In("a.hlp"); },
         kMsgPathNotFound, E1000(In("a.hlp")), kIdcPathBackup},
        {"the backup folder is checked before the macro folder",
         [](CQuilloSetupPath& p, const PathPage& t) {
             p.BackupDir = t.In("gone1");
             p.MacroDir = t.In("gone2");
         },
         kMsgPathNotFound, E1000(In("gone1")), kIdcPathBackup},
        {"the macro folder is always checked, also when empty",
         [](CQuilloSetupPath& p, const PathPage&) {
             p.MacroDir.clear();
             // Both switches are off, so nothing but the empty macro folder can be the cause of
             // the message.
             p.UseBackupPath = p.UseOpenCloseParth = 0;
         },
         kMsgPathNotFound, E1000(""), kIdcPathMacro},
        {"the macro folder before the open/save folder",
         [](CQuilloSetupPath& p, const PathPage& t) {
             p.MacroDir = t.In("gone2");
             p.PathOpenCloseDir = t.In("gone3");
         },
         kMsgPathNotFound, E1000(In("gone2")), kIdcPathMacro},
        {"a missing open/save folder",
         [](CQuilloSetupPath& p, const PathPage& t) { p.PathOpenCloseDir = t.In("gone3"); },
         kMsgPathNotFound, E1000(In("gone3")), kIdcPathOpenSave},
        {"the open/save folder before the help files",
         [](CQuilloSetupPath& p, const PathPage& t) {
             p.PathOpenCloseDir = t.In("gone3");
             p.Help1 = t.In("no.hlp");
         },
         kMsgPathNotFound, E1000(In("gone3")), kIdcPathOpenSave},
        {"a missing first help file",
         [](CQuilloSetupPath& p, const PathPage& t) {
             p.Help1 = t.In("no.hlp");
             // The third file is missing as well, but only the first is reported.
             p.Help3 = t.In("no3.hlp");
         },
         kMsgFileNotFound, E1001(In("no.hlp")), kIdcPathHelp1},
        {"a missing second help file",
         [](CQuilloSetupPath& p, const PathPage& t) { p.Help2 = t.In("no2.hlp"); },
         kMsgFileNotFound, E1001(In("no2.hlp")), kIdcPathHelp2},
        {"a missing third help file",
         [](CQuilloSetupPath& p, const PathPage&) { p.Help3 = "c.hlp"; }, kMsgFileNotFound,
         E1001("c.hlp"), kIdcPathHelp3},
        {"empty help files are not checked",
         [](CQuilloSetupPath& p, const PathPage&) { p.Help1 = p.Help2 = p.Help3 = ""; }, 0, "", 0},
    };
    for (const Case& c : cases) {
        // A refused page leaves its sheet in a spoiled state, so each case gets a new one.
        Fill();
        c.spoil(page(), *this);
        Open();
        if (c.message) prompts.Expect(c.message, ui::kIdOk);
        // The fixture's prompt record runs on through all the cases, so the test compares the
        // count before and after and does not expect a fixed number.
        const size_t before = prompts.shown().size();
        EXPECT_EQ(Leave(), c.message == 0) << c.name;
        if (c.message) {
            EXPECT_EQ(prompts.shown().size(), before + 1) << c.name;
            EXPECT_EQ(LastPrompt(), c.text) << c.name;
            EXPECT_EQ(sheet->GetActiveIndex(), kSetupPagePath) << c.name;
            EXPECT_EQ(sheet->focusWidget(), page().Item(c.focus)) << c.name;
            // The whole text is selected, so typing replaces the wrong path. In the case of the
            // empty macro folder both sides are empty.
            EXPECT_EQ(Edit(c.focus)->selectedText(), Edit(c.focus)->text()) << c.name;
        }
        sheet.reset();
    }
}

// A path that passed once is checked again at the next leaving. The macro folder is removed in
// between, while the settings stay the same.
TEST_F(PathPage, TheFolderIsCheckedAtTheMomentOfLeaving) {
    Open();
    EXPECT_TRUE(Leave());
    ASSERT_TRUE(QDir(dir.path()).rmdir("macros"));
    // Back to the folder page, so that it is the page being left when OK is pressed.
    ASSERT_TRUE(sheet->SetActivePage(kSetupPagePath));
    prompts.Expect(kMsgPathNotFound, ui::kIdOk);
    // OK has to pass the same check as a change of page, so the sheet stays open.
    PressOk(); // refused as well
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(LastPrompt(), E1000(In("macros")));
}

TEST_F(PathPage, FolderButtonsStartInTheFieldsFolderOrTheirOwnFallback) {
    // The expected start folders end in a separator, so the current folder is given one too before
    // it is compared.
    const std::string current = CFileUtil::AddBackslash(CFileUtil::GetCurrentFolder());
    struct Case {
        int button, edit;
        std::string typed;
        std::string start; // the folder the chooser is asked to start in
    } cases[] = {
        {kIdcPathBackupBrowse, kIdcPathBackup, In("start"), In("start") + "/"},
        {kIdcPathBackupBrowse, kIdcPathBackup, "", current},
        {kIdcPathOpenSaveBrowse, kIdcPathOpenSave, "", current},
        {kIdcPathMacroBrowse, kIdcPathMacro, "", In("start") + "/"},
        {kIdcPathTempBrowse, kIdcPathTemp, "", In("start") + "/"},
    };
    for (const Case& c : cases) {
        Fill();
        page().macroFolderDefault = In("start");
        page().projectFolder = In("start");
        Open();
        // Set after opening, so the edit differs from the member. For the macro row the member
        // still holds "macros", yet the expected start is "start": the empty edit leads to
        // macroFolderDefault, not to MacroDir.
        page().SetItemText(c.edit, c.typed);
        ui::ScriptedFolderChooser chooser;
        // One answer for two presses: the first press receives this folder, and the second finds
        // none left and counts as a cancel.
        chooser.Answer(In("open"));
        page().OnBrowseFolder(c.button);
        // Stops before the first request is read if the button did not open the chooser.
        ASSERT_EQ(chooser.requests().size(), 1u) << c.button;
        EXPECT_EQ(chooser.requests()[0].start, c.start) << c.button;
        EXPECT_EQ(page().ItemText(c.edit), In("open")) << c.button;
        // A cancel leaves the field as it is.
        page().OnBrowseFolder(c.button);
        EXPECT_EQ(page().ItemText(c.edit), In("open")) << c.button;
        sheet.reset();
    }
}

// The dialog must open in the folder of the file in the edit. The second help file lies in
// "start", apart from the others, so a folder taken from another field would show.
TEST_F(PathPage, HelpFileButtonOpensTheHelpFileDialogInTheFilesFolder) {
    page().Help2 = In("start/x.hlp");
    Open();
    std::string title, folder;
    // Set up before the click, because the click opens a modal dialog and does not return until it
    // is closed.
    ui::testing::RunWhenModal<ui::FileDialog>([&](ui::FileDialog& d) {
        title = d.windowTitle().toStdString();
        folder = d.Folder();
        // Only the file name is typed. The full path expected in the edit at the end is the
        // dialog's folder and this name joined.
        d.SetItemText(ui::kIdFileName, "x.hlp");
        d.Press(ui::kIdOk);
    });
    page().SetItemText(kIdcPathHelp3, "");
    Click(page(), kIdcPathHelp2Browse);
    EXPECT_EQ(title, "ﾍﾙﾌﾟﾌｧｲﾙの選択");
    EXPECT_EQ(folder, In("start"));
    EXPECT_EQ(page().ItemText(kIdcPathHelp2), In("start/x.hlp"));
}

} // namespace
} // namespace q3v::ide
