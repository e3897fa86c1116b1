// The file page offscreen: its controls and defaults, values outside their ranges, the
// backup extensions' leave check, the user's extension list, the clear-undo box that
// follows the trailing-blank box, and auto-save.
#include "ide/document/windows/setup_page_test_support.h"

#include "ide/util/messages.h"

#include <QLineEdit>
#include <QListWidget>

namespace q3v::ide {
namespace {

using testing::Click;
using testing::Enabled;
using testing::Shown;
using testing::Type;

// Drives the file page through its sheet. The helpers read the extension list from the widget and
// not from the page's members, so a test sees what the user sees before anything is saved.
struct FilePage : testing::SheetOnPage {
    CQuilloSetupFile& page() { return sheet->file; }
    void Open() { Show(kSetupPageFile); }
    std::vector<std::string> Listed() {
        std::vector<std::string> out;
        auto* list = page().ItemAs<QListWidget>(kIdcFileExtList);
        for (int i = 0; i < list->count(); ++i)
            out.push_back(list->item(i)->text().toStdString());
        return out;
    }
    // Zero-based row; QListWidget gives -1 when nothing is current.
    int Selected() { return page().ItemAs<QListWidget>(kIdcFileExtList)->currentRow(); }
    // Sets the row and then sends the selection-change command itself, so that the page reacts as
    // it does to a user's choice, for example by filling the edit.
    void Choose(int row) {
        page().Select(kIdcFileExtList, row);
        page().OnCommand(kIdcFileExtList, ui::kLbnSelChange);
    }
};

// Compared whole with the prompt, so the code in front and the CR LF between the two sentences are
// part of the check.
const std::string kE1021 = "E1021: 不適切な拡張子を指定しました。\r\n拡張子を変更してください。";

// The rows show two ways of treating a value outside its range. FileKanshi and SaveTime go back to
// their defaults (5 gives 2, 121 gives 10), while an AutoSave of 2 counts as on and gives 1. The
// limit itself, 120 minutes, is kept.
TEST_F(FilePage, ControlsShowTheSettingsAndValuesOutsideTheirRangesAsTheTableSays) {
    const testing::ValueRow<CQuilloSetupFile> rows[] = {
        {kIdcFileWatchReload, "FileKanshi", &CQuilloSetupFile::FileKanshi, 2, 5, 2},
        {kIdcFileWatchReload, "FileKanshi", &CQuilloSetupFile::FileKanshi, 2, -1, 2},
        {kIdcFileLayerOnOpen, "ReadLayerOn", &CQuilloSetupFile::ReadLayerOn, 0, 1, 1},
        {kIdcFileLayerAll, "LayerAllOn", &CQuilloSetupFile::LayerAllOn, 0, 1, 1},
        {kIdcFileTrailingBlanks, "SpcTabDel", &CQuilloSetupFile::SpcTabDel, 0, 1, 1},
        {kIdcFileBackup, "BuckUpFile", &CQuilloSetupFile::BuckUpFile, 1, 0, 0},
        {kIdcFileClearUndo, "SaveUndoClr", &CQuilloSetupFile::SaveUndoClr, 0, 1, 1},
        {kIdcFileAutoSaveOff, "AutoSave", &CQuilloSetupFile::AutoSave, 0, 2, 1},
        {kIdcFileSaveTime, "SaveTime", &CQuilloSetupFile::SaveTime, 10, 0, 10},
        {kIdcFileSaveTime, "SaveTime", &CQuilloSetupFile::SaveTime, 10, 121, 10},
        {kIdcFileSaveTime, "SaveTime", &CQuilloSetupFile::SaveTime, 10, 120, 120},
    };
    testing::CheckValueRows(*this, &CQuilloSetupSheet::file, kSetupPageFile, rows);
    // The rows above have used the sheet with their own values; a new one is needed to see the
    // defaults.
    sheet.reset();
    Make();
    Open();
    EXPECT_EQ(page().ItemText(kIdcFileBackupQlw), ".bkl");
    EXPECT_EQ(page().ItemText(kIdcFileBackupText), ".bak");
    EXPECT_EQ(page().ItemAs<QLineEdit>(kIdcFileBackupQlw)->maxLength(), 4);
    EXPECT_EQ(page().ItemAs<QLineEdit>(kIdcFileBackupText)->maxLength(), 4);
    EXPECT_EQ(page().ItemText(kIdcFileWatchAsk),
              "他ﾌﾟﾛｾｽで変更されている場合、更新する前に確認ﾒｯｾｰｼﾞを出力する(&P)");
    // Auto-save off: the minutes, their spin and their label are disabled.
    for (const int id : {kIdcFileSaveTime, kIdcFileSaveTimeSpin, kIdcFileSaveTimeLabel})
        EXPECT_FALSE(Enabled(page(), id)) << id;
}

// The dot is optional, and without it three characters pass but four do not. Characters are
// counted, not UTF-8 bytes: three half-width kana are taken, a fourth is refused. "qlw" and "qlm"
// are reserved in either case, with or without the dot, but only as the whole extension, so
// ".qlwx" passes. Empty text and characters such as ; * / : are refused.
TEST_F(FilePage, BackupExtensionRules) {
    struct Case {
        const char* extension;
        bool taken;
    } cases[] = {
        {".ab", true},   {"ab", true},    {"abc", true},   {".bak", true},  {"ｱｲｳ", true},
        {".qlw", false}, {"QLM", false},  {"qlw", false},  {".QLM", false}, {"abcd", false},
        {"ｱｲｳｴ", false}, {".a;b", false}, {"", false},     {"a*", false},   {".a\\", false},
        {"a/b", false},  {".a:", false},  {"a,", false},   {"\"a", false},  {".<>", false},
        {"a|", false},   {"a?", false},   {".qlwx", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQuilloSetupFile::IsValidBackupExtension(c.extension), c.taken) << c.extension;
}

// Both extensions start out wrong, yet each attempt to leave reports one only. The page stays
// active, with the focus in the wrong edit and its text selected, ready to be typed over.
TEST_F(FilePage, LeavingChecksTheLayeredExtensionFirstAndKeepsThePageOnTheWrongOne) {
    Open();
    page().SetItemText(kIdcFileBackupQlw, ".qlw");
    page().SetItemText(kIdcFileBackupText, "abcd");
    prompts.Expect(kMsgBadExtension, ui::kIdOk);
    EXPECT_FALSE(Leave());
    EXPECT_EQ(LastPrompt(), kE1021);
    EXPECT_EQ(sheet->GetActiveIndex(), kSetupPageFile);
    EXPECT_EQ(sheet->focusWidget(), page().Item(kIdcFileBackupQlw));
    EXPECT_EQ(page().ItemAs<QLineEdit>(kIdcFileBackupQlw)->selectedText().toStdString(), ".qlw");

    // Correcting the first extension lets the check reach the second. "bk" has no dot, and it is
    // stored below just as typed.
    page().SetItemText(kIdcFileBackupQlw, "bk");
    prompts.Expect(kMsgBadExtension, ui::kIdOk);
    EXPECT_FALSE(Leave());
    EXPECT_EQ(page().ItemAs<QLineEdit>(kIdcFileBackupText)->selectedText().toStdString(), "abcd");
    EXPECT_EQ(sheet->focusWidget(), page().Item(kIdcFileBackupText));

    page().SetItemText(kIdcFileBackupText, ".ba");
    EXPECT_TRUE(Leave());
    EXPECT_EQ(page().BkFileExt_QLW, "bk");
    EXPECT_EQ(page().BkFileExt_TEXT, ".ba");
    // One prompt for each refused attempt; the successful one adds none.
    EXPECT_EQ(prompts.shown().size(), 2u);
}

// An empty extension is refused on OK as well: the sheet stays open and the member keeps its
// former ".bak", so the wrong text is never stored.
TEST_F(FilePage, OkIsRefusedWhileAnExtensionIsWrong) {
    Open();
    page().SetItemText(kIdcFileBackupText, "");
    prompts.Expect(kMsgBadExtension, ui::kIdOk);
    PressOk();
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(page().BkFileExt_TEXT, ".bak");
}

// UserExt2 is left empty to make a gap between the stored entries. The list closes the gap, so
// list rows and member numbers differ from the start: "*.h" is row 1 but comes from UserExt3.
TEST_F(FilePage, UserExtensionListAddChangeDeleteAndMoves) {
    Make();
    page().UserExt1 = "*.c";
    page().UserExt3 = "*.h";
    page().UserExt4 = "*.txt";
    Open();
    // Only the non-empty entries are listed; nothing is selected, the buttons are off.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"*.c", "*.h", "*.txt"}));
    for (const int id :
         {kIdcFileExtAdd, kIdcFileExtChange, kIdcFileExtDelete, kIdcFileExtUp, kIdcFileExtDown})
        EXPECT_FALSE(Enabled(page(), id)) << id;

    // Add needs a text that the list does not hold yet, and a free place among the four.
    Type(page(), kIdcFileExtEdit, "*.c"); // already listed
    EXPECT_FALSE(Enabled(page(), kIdcFileExtAdd));
    Type(page(), kIdcFileExtEdit, "*.cpp;*.hpp");
    EXPECT_TRUE(Enabled(page(), kIdcFileExtAdd));
    EXPECT_FALSE(Enabled(page(), kIdcFileExtChange)); // nothing selected
    Click(page(), kIdcFileExtAdd);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"*.c", "*.h", "*.txt", "*.cpp;*.hpp"}));
    EXPECT_EQ(Selected(), 3);
    // The edit still holds the text just added, which now counts as already listed.
    EXPECT_FALSE(Enabled(page(), kIdcFileExtAdd));
    EXPECT_TRUE(Enabled(page(), kIdcFileExtDelete));

    // A fifth entry cannot be added.
    Type(page(), kIdcFileExtEdit, "*.s");
    EXPECT_FALSE(Enabled(page(), kIdcFileExtAdd));
    // Click is expected to report false here, as the button is disabled, and the list must stay as
    // it was.
    EXPECT_FALSE(Click(page(), kIdcFileExtAdd));
    EXPECT_EQ(Listed().size(), 4u);

    // Choosing an entry puts it into the edit; Change needs another text.
    Choose(1);
    EXPECT_EQ(page().ItemText(kIdcFileExtEdit), "*.h");
    EXPECT_FALSE(Enabled(page(), kIdcFileExtChange));
    Type(page(), kIdcFileExtEdit, "*.inc");
    EXPECT_TRUE(Enabled(page(), kIdcFileExtChange));
    Click(page(), kIdcFileExtChange);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"*.c", "*.inc", "*.txt", "*.cpp;*.hpp"}));
    EXPECT_EQ(Selected(), 1);

    // Down on the last entry makes it the first; Up on the first makes it the last.
    Choose(3);
    // Wrapping round moves the one entry and shifts the others by a place; it does not swap the
    // two ends. "*.cpp;*.hpp" goes from row 3 to row 0, and "*.c" from row 0 to row 1.
    Click(page(), kIdcFileExtDown);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"*.cpp;*.hpp", "*.c", "*.inc", "*.txt"}));
    EXPECT_EQ(Selected(), 0);
    Click(page(), kIdcFileExtUp);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"*.c", "*.inc", "*.txt", "*.cpp;*.hpp"}));
    EXPECT_EQ(Selected(), 3);
    // Away from the ends a move swaps two neighbours: "*.inc" goes from row 1 to row 2 and "*.txt"
    // takes its place. The selection follows the moved entry.
    Choose(1);
    Click(page(), kIdcFileExtDown);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"*.c", "*.txt", "*.inc", "*.cpp;*.hpp"}));
    EXPECT_EQ(Selected(), 2);

    // Deleting the last entry selects the new last one.
    Choose(3);
    Click(page(), kIdcFileExtDelete);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"*.c", "*.txt", "*.inc"}));
    EXPECT_EQ(Selected(), 2);
    // Deleting any other entry keeps the row number, so the entry that moves up, here "*.txt",
    // becomes the selected one.
    Choose(0);
    Click(page(), kIdcFileExtDelete);
    EXPECT_EQ(Selected(), 0);

    // OK writes the list back from UserExt1 on without gaps and empties the rest; otherwise the
    // old "*.txt" would remain in UserExt4.
    PressOk();
    EXPECT_EQ(page().UserExt1, "*.txt");
    EXPECT_EQ(page().UserExt2, "*.inc");
    EXPECT_EQ(page().UserExt3, "");
    EXPECT_EQ(page().UserExt4, "");
}

// While trailing blanks are removed, the clear-undo box shows checked and disabled, whatever the
// user chose. That forced check must not reach SaveUndoClr: in the first case the box shows 1, but
// OK stores the 0 set before.
TEST_F(FilePage, ClearUndoFollowsTheTrailingBlankBoxAndKeepsTheUsersChoice) {
    struct Case {
        const char* name;
        int spcTabDel, saveUndoClr;
        std::vector<int> clicks; // controls clicked in order
        int boxShown;            // the clear-undo box at the end
        bool boxEnabled;
        int stored; // SaveUndoClr after OK
    } cases[] = {
        {"trailing blanks on: the stored choice survives OK", 1, 0, {}, 1, false, 0},
        {"stored on survives too", 1, 1, {}, 1, false, 1},
        {"turning trailing blanks off gives the choice back",
         1,
         0,
         {kIdcFileTrailingBlanks},
         0,
         true,
         0},
        {"a choice made before trailing blanks went on is kept",
         0,
         0,
         {kIdcFileClearUndo, kIdcFileTrailingBlanks},
         1,
         false,
         1},
        {"on, off and a new choice", 1, 1, {kIdcFileTrailingBlanks, kIdcFileClearUndo}, 0, true, 0},
    };
    for (const Case& c : cases) {
        sheet.reset();
        Make();
        // The members are set before the page opens, because its controls are filled from them
        // then.
        page().SpcTabDel = c.spcTabDel;
        page().SaveUndoClr = c.saveUndoClr;
        Open();
        // Each click must be accepted, so a case may click the clear-undo box only while trailing
        // blanks are off.
        for (const int id : c.clicks)
            EXPECT_TRUE(Click(page(), id)) << c.name;
        EXPECT_EQ(Shown(page(), kIdcFileClearUndo), c.boxShown) << c.name;
        EXPECT_EQ(Enabled(page(), kIdcFileClearUndo), c.boxEnabled) << c.name;
        PressOk();
        EXPECT_EQ(page().SaveUndoClr, c.stored) << c.name;
    }
}

// Turning auto-save off replaces a bad period silently, with no prompt. The limits 1 and 120 are
// kept. 65537 and 65546 would become 1 and 10 if cut to 16 bits; the first would then pass as a
// valid 1, so it shows that the full number is judged.
TEST_F(FilePage, AutoSaveOffPutsTenForMinutesOutsideTheRange) {
    struct Case {
        const char* typed;
        const char* after;
    } cases[] = {{"0", "10"}, {"121", "10"},   {"120", "120"},  {"1", "1"},
                 {"", "10"},  {"99999", "10"}, {"65537", "10"}, {"65546", "10"}};
    for (const Case& c : cases) {
        sheet.reset();
        Make();
        // Auto-save has to be on first, so that the period can be edited and the click on "off" is
        // a real change.
        page().AutoSave = 1;
        Open();
        for (const int id : {kIdcFileSaveTime, kIdcFileSaveTimeSpin, kIdcFileSaveTimeLabel})
            EXPECT_TRUE(Enabled(page(), id)) << id;
        page().SetItemText(kIdcFileSaveTime, c.typed);
        Click(page(), kIdcFileAutoSaveOff);
        EXPECT_EQ(page().ItemText(kIdcFileSaveTime), c.after) << c.typed;
        EXPECT_FALSE(Enabled(page(), kIdcFileSaveTime)) << c.typed;
        Click(page(), kIdcFileAutoSaveOn);
        EXPECT_TRUE(Enabled(page(), kIdcFileSaveTimeSpin)) << c.typed;
    }
}

// With auto-save left on, a bad period is not replaced but stops the user from leaving. The prompt
// names both limits, and the next valid number is stored.
TEST_F(FilePage, MinutesOutsideTheRangeAreRefusedWithTheRangeMessage) {
    Make();
    page().AutoSave = 1;
    Open();
    page().SetItemText(kIdcFileSaveTime, "121");
    prompts.Expect(kMsgNumberRange, ui::kIdOk);
    EXPECT_FALSE(Leave());
    EXPECT_EQ(LastPrompt(), "1 から 120 までの整数を入力してください。");
    page().SetItemText(kIdcFileSaveTime, "45");
    EXPECT_TRUE(Leave());
    EXPECT_EQ(page().SaveTime, 45);
    EXPECT_EQ(page().AutoSave, 1);
}

} // namespace
} // namespace q3v::ide
