// Command 30800 on fakes: the corrections on the way into the pages, each step that applies
// a change after OK, Cancel changing nothing, and the store the settings leave at exit.
#include "ide/app/windows/editor_settings_command.h"
#include "ide/app/windows/settings_command_fakes_for_tests.h"

#include "ide/app/windows/option_wspace.h"
#include "ide/document/windows/setup_page_fields_check.h"

#include "ide/app/app_settings.h"
#include "ide/app/recent_lists.h"
#include "ide/app/testing/golden.h"
#include "ide/document/windows/quillo_setup_sheet.h"
#include "ide/util/registry_keys.h"
#include "platform/registry.h"

#include <QDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <type_traits>
#include <variant>

namespace q3v::ide::app {
namespace {

using testing::FakeDocument;
using testing::FakeHost;

// The fixture of the command's tests. GoogleTest builds a new one for each test, so each starts
// with a fresh fake host. A test sets the stored values, puts a function in host.user that plays
// the user on the sheet (true is OK, false is Cancel), calls host.Run and then checks the
// settings, the documents and host.log, the record of the steps the command asked for.
struct SettingsCommand : ::testing::Test {
    FakeHost host;
    void SetUp() override {
        // Values left in the registry by an earlier test or run would otherwise reach this one.
        // TheStoreAfterExit depends on it most, since it compares the whole stored file.
        platform::registry_delete_key(platform::RootKey::current_user, "SOFTWARE");
    }
    // Matches a whole entry anywhere in the log and says nothing about order or repeats. Tests
    // where the order of the steps matters compare host.log as a whole instead.
    bool Has(const std::string& entry) {
        return std::find(host.log.begin(), host.log.end(), entry) != host.log.end();
    }
};

// The corrections belong to the pages' copies of the values. The user function checks what the
// sheet shows, then cancels, and the settings must still hold the bad values afterwards.
TEST_F(SettingsCommand, ValuesOutOfRangeAreCorrectedOnTheWayInAndCancelKeepsThem) {
    AppSettings& s = host.settings;
    s.SaveTime = 0;
    s.FileKanshi = 5;
    s.BackupDir.clear();
    s.PathOpenCloseDir.clear();
    s.MacroDir.clear();
    s.ReadNewFile = 4;
    s.LayerOptionUpdate = -1;
    s.RecentFileLine = 9;
    FakeDocument& doc = host.Add("a", "/src/a.c");
    // A width of 3 is none of the widths the pages offer, so the page has to pick a neighbouring
    // choice while the document itself keeps its 3.
    doc.tab = 3;
    doc.indent = 3;
    host.active = &doc;
    const std::string home = QDir::homePath().toStdString();
    // Pairs of stored and shown values. A negative number becomes 1 and 31 is cut to 30, but 0 is
    // not raised to the lower bound: it becomes 5. 12 is in range and passes unchanged.
    for (auto [stored, shown] :
         {std::pair{-1, 1}, std::pair{0, 5}, std::pair{31, 30}, std::pair{12, 12}}) {
        s.InTellisenceChar = stored;
        // The copy "shown = shown" is needed because before C++20 a lambda may not capture a
        // structured binding directly. The remaining captures are references to locals, so the
        // function must not be run after they are gone.
        host.user = [&, shown = shown](CQuilloSetupSheet& sheet) {
            EXPECT_EQ(sheet.edit.InTellisenceChar, shown);
            EXPECT_EQ(sheet.file.SaveTime, 10);
            EXPECT_EQ(sheet.file.FileKanshi, 2);
            EXPECT_EQ(sheet.path.BackupDir, home);
            EXPECT_EQ(sheet.path.PathOpenCloseDir, home);
            EXPECT_EQ(sheet.path.MacroDir, "/home/user/.config/q3v0/");
            EXPECT_EQ(sheet.srcfile.ReadNewFile, 1);
            EXPECT_EQ(sheet.srcfile.LayerOptionUpdate, 1);
            EXPECT_EQ(sheet.history.RecentFileLine, 1);
            // The page holds the position of a choice, not a width: for tabs 0, 1 and 2 stand for
            // 2, 4 and 8, as the tab width test below shows. The indent has its own scale, where
            // position 1 is a width of 2.
            EXPECT_EQ(sheet.view.Tab, 1);     // a width of 3 shows as 4
            EXPECT_EQ(sheet.layer.Indent, 1); // as 2
            return false;
        };
        host.Run();
        // Checked inside the loop because the next pass overwrites the stored value, which would
        // hide a correction written back on Cancel.
        EXPECT_EQ(s.InTellisenceChar, stored);
    }
    // Cancel: the stored values stay as they were, corrections and all.
    EXPECT_EQ(s.SaveTime, 0);
    EXPECT_EQ(s.FileKanshi, 5);
    EXPECT_EQ(s.BackupDir, "");
    EXPECT_EQ(s.MacroDir, "");
    EXPECT_EQ(s.ReadNewFile, 4);
    EXPECT_EQ(doc.tab, 3);
    // An empty log and a zero count show that Cancel ends the command before any step that applies
    // a change, including the SettingsTaken notice.
    EXPECT_TRUE(host.log.empty());
    EXPECT_EQ(host.taken, 0);
}

// Switching auto-save on or off starts or stops the timer; a change of the interval alone leaves
// the timer running and touches at most the counter. With 7 minutes counted, a new interval of 5
// pulls the counter down to 5, while 9 and the equal 7 leave it at 7.
TEST_F(SettingsCommand, AutoSaveTimerAndTheMinuteCounter) {
    struct Case {
        int autoSave, saveTime, counter, newAutoSave, newSaveTime;
        std::vector<std::string> log;
        int counterAfter;
    } cases[] = {
        {0, 10, 7, 1, 10, {"timer 2 on"}, 7},
        {1, 10, 7, 0, 10, {"timer 2 off"}, 7},
        {1, 10, 7, 1, 5, {}, 5}, // below the minutes counted: the next minute saves
        {1, 10, 7, 1, 9, {}, 7},
        {1, 10, 7, 1, 7, {}, 7},
    };
    // The host is kept from row to row, so the log is cleared and each value a row depends on is
    // set again before the run.
    for (const Case& c : cases) {
        host.log.clear();
        host.settings.AutoSave = c.autoSave;
        host.settings.SaveTime = c.saveTime;
        host.counter = c.counter;
        host.user = [&](CQuilloSetupSheet& sheet) {
            sheet.file.AutoSave = c.newAutoSave;
            sheet.file.SaveTime = c.newSaveTime;
            return true;
        };
        host.Run();
        EXPECT_EQ(host.log, c.log);
        EXPECT_EQ(host.counter, c.counterAfter);
        EXPECT_EQ(host.settings.AutoSave, c.newAutoSave);
        EXPECT_EQ(host.settings.SaveTime, c.newSaveTime);
    }
}

// The dot is added only where it is missing: "bak" is stored as ".bak", and ".bk2" stays as it is
// instead of becoming "..bk2".
TEST_F(SettingsCommand, BackupExtensionsGetTheirDot) {
    host.user = [](CQuilloSetupSheet& sheet) {
        sheet.file.BkFileExt_TEXT = "bak";
        sheet.file.BkFileExt_QLW = ".bk2";
        return true;
    };
    host.Run();
    EXPECT_EQ(host.settings.BkFileExt_TEXT, ".bak");
    EXPECT_EQ(host.settings.BkFileExt_QLW, ".bk2");
}

// The titles are made anew from each document's path when DispFull changes: the bare file name for
// 0, the full path for 1. The suffix of a document reopened from an auto-save copy has to be put
// back each time, because the new title replaces the old one whole.
TEST_F(SettingsCommand, FullPathTitlesFollowDispFull) {
    // The references returned by Add stay in use while more documents are added, so the fake has
    // to keep its documents at fixed addresses.
    FakeDocument& a = host.Add("a", "/work/src/main.c");
    FakeDocument& b = host.Add("b", "/work/src/old.c");
    b.restored = true;
    // A document without a file has no path to build a title from, so its title must survive the
    // change. Building one anyway would leave it blank.
    FakeDocument& u = host.Add("u", "");
    u.title = "Untitled1";
    host.active = &a;
    host.settings.DispFull = 1;
    host.user = [](CQuilloSetupSheet& sheet) {
        sheet.view.DispFull = 0;
        return true;
    };
    host.Run();
    EXPECT_EQ(a.title, "main.c");
    EXPECT_EQ(b.title, "old.c (復元したﾌｧｲﾙ)");
    EXPECT_EQ(u.title, "Untitled1");
    // The first run stored 0, so setting 1 here is a change again and the titles are renewed a
    // second time.
    host.user = [](CQuilloSetupSheet& sheet) {
        sheet.view.DispFull = 1;
        return true;
    };
    host.Run();
    EXPECT_EQ(a.title, "/work/src/main.c");
    EXPECT_EQ(b.title, "/work/src/old.c (復元したﾌｧｲﾙ)");
    EXPECT_EQ(host.settings.DispFull, 1);
}

// With TabSpcQLW at 1 the new width goes to the active document only, with 0 to each open one. The
// redraw reaches both documents in either case, and the caret is placed once, after the redraws,
// since its position depends on the new width. Choosing the width already in use does nothing.
TEST_F(SettingsCommand, TabWidthGoesToTheActiveDocumentOnlyWhileDocumentsKeepTheirOwn) {
    struct Case {
        int TabSpcQLW, choice;
        std::vector<std::string> log;
        int tab;
    } cases[] = {
        {1, 2, {"a tab 8", "a redraw", "b redraw", "a caret"}, 8},
        {0, 2, {"a tab 8", "b tab 8", "a redraw", "b redraw", "a caret"}, 8},
        {1, 1, {}, 4}, // unchanged: nothing
        {0, 0, {"a tab 2", "b tab 2", "a redraw", "b redraw", "a caret"}, 2},
    };
    for (const Case& c : cases) {
        // Each row adds its own two documents, so it needs a host without those of the row before.
        host = FakeHost{};
        FakeDocument& a = host.Add("a", "/a.c");
        host.Add("b", "/b.c");
        host.active = &a;
        host.settings.TabSpcQLW = c.TabSpcQLW;
        host.settings.IndentSpcQLW = 1; // the indent, unchanged, stays out of it
        host.user = [&](CQuilloSetupSheet& sheet) {
            sheet.view.Tab = c.choice;
            return true;
        };
        host.Run();
        EXPECT_EQ(host.log, c.log) << c.TabSpcQLW << c.choice;
        // The settings store the width, not the position chosen on the page: choice 2 is stored as
        // 8.
        EXPECT_EQ(host.settings.Tab, c.tab);
    }
}

// An emptied mark is replaced by a single blank on the way back, so the stored text is never empty
// after this OK. The mark that was not touched keeps its "-".
TEST_F(SettingsCommand, AnEmptyMarkIsStoredAsOneBlankAndRedraws) {
    FakeDocument& a = host.Add("a", "/a.c");
    host.active = &a;
    // With both switches at 1 the unchanged tab and indent widths add nothing to the log, so the
    // redraw and the caret entry below come from the mark alone.
    host.settings.IndentSpcQLW = 1;
    host.settings.TabSpcQLW = 1;
    host.user = [](CQuilloSetupSheet& sheet) {
        sheet.layer.TopChainAri = "";
        return true;
    };
    host.Run();
    EXPECT_EQ(host.settings.TopChainAri, " ");
    EXPECT_EQ(host.settings.TopChainNai, "-");
    EXPECT_EQ(host.log, (std::vector<std::string>{"a redraw", "a caret"}));
}

// A step runs only for a value that changed: the first run leaves VScroll alone and logs nothing
// for it. The comparison of whole logs also fixes the order, tool bars first, then the horizontal
// and the vertical scroll bar.
TEST_F(SettingsCommand, ScrollBarsAndFlatToolBarsFollowTheirChanges) {
    host.user = [](CQuilloSetupSheet& sheet) {
        sheet.view.HScroll = 0;
        sheet.view.FlatToolbar = 0;
        return true;
    };
    host.Run();
    EXPECT_EQ(host.log, (std::vector<std::string>{"bars raised", "hscroll off"}));
    // Only the log is cleared. The settings keep the zeros of the first OK, which is why setting
    // HScroll and FlatToolbar to 1 counts as a change in the second run.
    host.log.clear();
    host.user = [](CQuilloSetupSheet& sheet) {
        sheet.view.HScroll = 1;
        sheet.view.VScroll = 0;
        sheet.view.FlatToolbar = 1;
        return true;
    };
    host.Run();
    EXPECT_EQ(host.log, (std::vector<std::string>{"bars flat", "hscroll on", "vscroll off"}));
}

// The order on the page is the order of the list after OK. Add puts a path in front, so adding c,
// b, a gives a, b, c, which is what the page shows.
TEST_F(SettingsCommand, RecentListsEndInThePagesOrder) {
    for (const char* p : {"/c.c", "/b.c", "/a.c"})
        host.files.Add(p);
    for (const char* p : {"/w2.qws", "/w1.qws"})
        host.workspaces.Add(p);
    host.user = [](CQuilloSetupSheet& sheet) {
        EXPECT_EQ(sheet.history.fileEntries, (std::vector<std::string>{"/a.c", "/b.c", "/c.c"}));
        // The user drops b, turns the order round and leaves an empty entry between. The empty one
        // is skipped and not stored as a gap: c lands at 0, a at 1, and position 2 reads as empty.
        sheet.history.fileEntries = {"/c.c", "", "/a.c"};
        sheet.history.workspaceEntries = {"/w2.qws", "/w1.qws"};
        sheet.history.RecentFile = 1;
        sheet.history.RecentFileLine = 2;
        return true;
    };
    host.Run();
    EXPECT_EQ(host.files[0], "/c.c");
    EXPECT_EQ(host.files[1], "/a.c");
    EXPECT_EQ(host.files[2], "");
    EXPECT_EQ(host.workspaces[0], "/w2.qws");
    EXPECT_EQ(host.workspaces[1], "/w1.qws");
    EXPECT_EQ(host.settings.RecentFile, 1);
    EXPECT_EQ(host.settings.RecentFileLine, 2);
    // The window-state records follow the file list, so they are updated once after it has been
    // rebuilt.
    EXPECT_EQ(host.recentTables, 1);
}

// The page edits a copy of the list. Deleting entries there must not reach the real list before
// OK, so after Cancel all three paths are back in place and the records are not updated.
TEST_F(SettingsCommand, CancelAfterDeletingHistoryEntriesKeepsTheLists) {
    for (const char* p : {"/c.c", "/b.c", "/a.c"})
        host.files.Add(p);
    host.user = [](CQuilloSetupSheet& sheet) {
        sheet.history.fileEntries = {"/b.c"};
        sheet.history.RecentFile = 1;
        return false;
    };
    host.Run();
    EXPECT_EQ(host.files[0], "/a.c");
    EXPECT_EQ(host.files[2], "/c.c");
    EXPECT_EQ(host.settings.RecentFile, 0);
    EXPECT_EQ(host.recentTables, 0);
}

// A change in any one of the three options is enough to have the generated sources written again.
// From the stored 2, 1, 0 the first three rows each change a single option, the fourth changes
// none, and the last changes LayerIndent with no active document to mark.
TEST_F(SettingsCommand, AChangedSourceOptionMarksTheActiveDocumentOnly) {
    struct Case {
        bool active;
        int LayerIndent, NoReplaceLayer, ChgTabToSpace;
        bool marked;
    } cases[] = {
        {true, 1, 1, 0, true}, // tabs to half-width blanks
        {true, 2, 5, 0, true},   {true, 2, 1, 1, true}, {true, 2, 1, 0, false}, // nothing changed
        {false, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        host = FakeHost{};
        host.settings.LayerIndent = 2;
        host.settings.NoReplaceLayer = 1;
        host.settings.ChgTabToSpace = 0;
        FakeDocument& a = host.Add("a", "/a.qlw");
        host.Add("b", "/b.qlw");
        host.active = c.active ? &a : nullptr;
        host.user = [&](CQuilloSetupSheet& sheet) {
            sheet.srcfile.LayerIndent = c.LayerIndent;
            sheet.srcfile.NoReplaceLayer = c.NoReplaceLayer;
            sheet.srcfile.ChgTabToSpace = c.ChgTabToSpace;
            return true;
        };
        host.Run();
        EXPECT_EQ(Has("a sources"), c.marked);
        EXPECT_FALSE(Has("b sources"));
        // The value is stored even in the row without an active document; only the marking depends
        // on one.
        EXPECT_EQ(host.settings.LayerIndent, c.LayerIndent);
    }
}

// An empty MacroDir is shown on the page as the folder in use, so the page's text differs from the
// stored one before the user has done anything. The change has to be judged against what was
// shown: compared with the stored text, the first row would reread the macros and store the
// resolved folder.
TEST_F(SettingsCommand, TheMacroFolderCountsAsChangedOnlyWhenTheUserChangedIt) {
    struct Case {
        std::string stored, typed;
        bool reread;
        std::string after;
    } cases[] = {
        {"", "", false, ""}, // shown as the folder in use, untouched
        {"", "/home/user/macros", true, "/home/user/macros"},
        {"/m", "/m", false, "/m"},
        {"/m", "/n", true, "/n"},
    };
    for (const Case& c : cases) {
        host = FakeHost{};
        host.settings.MacroDir = c.stored;
        host.user = [&](CQuilloSetupSheet& sheet) {
            // An empty "typed" means the user leaves the box alone, so the page keeps the text it
            // was filled with.
            if (!c.typed.empty()) sheet.path.MacroDir = c.typed;
            return true;
        };
        host.Run();
        EXPECT_EQ(Has("macros reread"), c.reread) << c.typed;
        EXPECT_EQ(host.settings.MacroDir, c.after);
    }
}

// The same rule for the folders shown as the home folder. BackupDir is left alone and stays empty,
// so the home path does not become a stored setting; PathOpenCloseDir was changed and is stored as
// typed.
TEST_F(SettingsCommand, EmptyFoldersShownAsHomeStayEmptyUnlessChanged) {
    const std::string home = QDir::homePath().toStdString();
    host.user = [&](CQuilloSetupSheet& sheet) {
        EXPECT_EQ(sheet.path.BackupDir, home);
        sheet.path.PathOpenCloseDir = "/work/files";
        return true;
    };
    host.Run();
    EXPECT_EQ(host.settings.BackupDir, "");
    EXPECT_EQ(host.settings.PathOpenCloseDir, "/work/files");
}

// The frame is maximised only on the way from 0 to 1; going back to 0 is stored but does not
// shrink the window. For the child windows 0 is the value that maximises, and 1 and 2 ask for
// nothing.
TEST_F(SettingsCommand, MaximisedFrameAndChildWindows) {
    struct Case {
        int frameBefore, frameAfter, editMaxSize;
        std::vector<std::string> log;
    } cases[] = {
        {0, 1, 1, {"frame maximised"}},
        {1, 0, 1, {}},
        {1, 1, 0, {"child maximised"}},
        {0, 0, 2, {}},
    };
    for (const Case& c : cases) {
        host.log.clear();
        // Only the frame's value is reset for each row. EditMaxSize carries over from the OK
        // before, so the rows run through 1, 1, 0, 2 and the child step appears on the move from 1
        // to 0.
        host.settings.FrameMaxSize = c.frameBefore;
        host.user = [&](CQuilloSetupSheet& sheet) {
            sheet.window.FrameMaxSize = c.frameAfter;
            sheet.window.EditMaxSize = c.editMaxSize;
            return true;
        };
        host.Run();
        EXPECT_EQ(host.log, c.log);
        EXPECT_EQ(host.settings.EditMaxSize, c.editMaxSize);
    }
}

// The candidates are collected when the lookup goes from off to on. The second run uses the same
// user function, but the setting is already 1 by then, so nothing is collected again.
TEST_F(SettingsCommand, SmartLookupTurnedOnCollectsTheCandidates) {
    host.settings.InTellisence = 0;
    host.user = [](CQuilloSetupSheet& sheet) {
        sheet.edit.InTellisence = 1;
        return true;
    };
    host.Run();
    EXPECT_TRUE(Has("candidates"));
    host.log.clear();
    host.Run(); // on and unchanged
    EXPECT_FALSE(Has("candidates"));
}

TEST_F(SettingsCommand, TheSourceControlPageOpensFromTheVersionControlCommands) {
    // The source-control page exists only in version-control mode, so this has to be set before
    // the sheet is built.
    host.versionControl = true;
    host.settings.VssPath = "/opt/vcs/bin/ss";
    host.user = [](CQuilloSetupSheet& sheet) {
        // The page is in front: the user's change goes through its box.
        EXPECT_EQ(sheet.vss.ItemText(kIdcVssPath), "/opt/vcs/bin/ss");
        sheet.vss.CheckButton(kIdcVssCheckinOnClose, 0);
        return true;
    };
    // Called directly, since this is the command's second entry point. It chooses the opening page
    // itself, and that page is then also the one remembered for the next time.
    CEditorSettingsCommand(host).OpenSettingsAtVssPage();
    EXPECT_EQ(host.openedOn, kSetupPageVss);
    EXPECT_EQ(host.lastPage, kSetupPageVss);
    EXPECT_EQ(host.settings.CheckinOnClose, 0);
}

// The user's store after the sheet changed a few settings and the program ended.
// A value of each page that has no rule of its own: the page shows what the settings hold,
// and OK takes what the user left on it (both ways of the one list of plain values).
TEST_F(SettingsCommand, EachPagesPlainValuesGoOntoThePageAndBackWithOk) {
    struct Case {
        const char* name;
        int AppSettings::*setting;
        // Returns a reference so that one function serves both to read the page and to change it.
        // The lambdas in the table need their explicit "int&", because without it they would
        // return a copy.
        std::function<int&(CQuilloSetupSheet&)> shown;
    };
    const Case cases[] = {
        {"FileKanshi", &AppSettings::FileKanshi, [](CQuilloSetupSheet& t) -> int& { return t.file.FileKanshi; }},
        {"RecentFile", &AppSettings::RecentFile, [](CQuilloSetupSheet& t) -> int& { return t.history.RecentFile; }},
        {"ComparativeFile", &AppSettings::ComparativeFile, [](CQuilloSetupSheet& t) -> int& { return t.srcfile.ComparativeFile; }},
        {"RecWndSrch", &AppSettings::RecWndSrch, [](CQuilloSetupSheet& t) -> int& { return t.window.RecWndSrch; }},
        {"UseBackupPath", &AppSettings::UseBackupPath, [](CQuilloSetupSheet& t) -> int& { return t.path.UseBackupPath; }},
        {"ObjPaste", &AppSettings::ObjPaste, [](CQuilloSetupSheet& t) -> int& { return t.edit.ObjPaste; }},
        {"CaretTop", &AppSettings::CaretTop, [](CQuilloSetupSheet& t) -> int& { return t.view.CaretTop; }},
        {"CloseLow", &AppSettings::CloseLow, [](CQuilloSetupSheet& t) -> int& { return t.layer.CloseLow; }},
        {"HalfScroll", &AppSettings::HalfScroll, [](CQuilloSetupSheet& t) -> int& { return t.scroll.HalfScroll; }},
        {"SrchTopOfStruct", &AppSettings::SrchTopOfStruct, [](CQuilloSetupSheet& t) -> int& { return t.search.SrchTopOfStruct; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starting at 1 and leaving 0 tests both directions: the page must show the 1, and a value
        // not taken back would still be 1 after OK.
        host.settings.*c.setting = 1;
        host.user = [&](CQuilloSetupSheet& sheet) {
            EXPECT_EQ(c.shown(sheet), 1);
            c.shown(sheet) = 0;
            return true;
        };
        host.Run();
        EXPECT_EQ(host.settings.*c.setting, 0);
    }
    // A text goes the same ways.
    host.settings.UserExt2 = ".inc";
    host.user = [](CQuilloSetupSheet& sheet) {
        EXPECT_EQ(sheet.file.UserExt2, ".inc");
        sheet.file.UserExt2 = ".h";
        return true;
    };
    host.Run();
    EXPECT_EQ(host.settings.UserExt2, ".h");
}

// One page's fields that name a store value: each names a value of the store in the page's
// section, of the field's own type and named by no other field; the page shows what the
// store holds and OK takes back what the user left. The sheet opens on the external-editor
// page, so the page tested is never shown and its members stand for what the user set.
template <class Page>
void ExpectKeptFieldsRoundTrip(testing::FakeHost& host, const char* section,
                               Page& (*pageOf)(CQuilloSetupSheet&), std::set<std::string>& named) {
    for (const ui::Field<Page>& f : Page::Fields()) {
        // A row without a key names no stored value, so there is nothing to carry there and back.
        if (!f.key) continue;
        SCOPED_TRACE(f.key);
        // The section is part of the name, so the same key may appear in two sections. The set is
        // shared by the calls for the different pages, which catches a key claimed by two pages as
        // well as one claimed twice on a page.
        EXPECT_TRUE(named.insert(std::string(section) + "/" + f.key).second) << "named twice";
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(std::declval<Page&>().*member)>;
                Value* stored = nullptr;
                Value before{}, after{};
                // The branch has to be chosen at compile time: the two finders return pointers to
                // different types, and the branch not taken would not compile for the other type.
                // A failed ASSERT leaves only this lambda, so the walk goes on with the next
                // field.
                if constexpr (std::is_same_v<Value, int>) {
                    stored = FindNumberSetting(host.settings, section, f.key);
                    ASSERT_NE(stored, nullptr) << "no such number in the store";
                    // 0 and 1 pass every correction a page makes on the way in.
                    before = *stored == 1 ? 0 : 1;
                    // Both steps are real changes. A stored 10 gives before 1 and after 0, a
                    // stored 1 gives before 0 and after 1, so a default that happens to match
                    // cannot pass for a value that was carried over.
                    after = 1 - before;
                } else {
                    stored = FindTextSetting(host.settings, section, f.key);
                    ASSERT_NE(stored, nullptr) << "no such text in the store";
                    // The key is part of the text, so two fields that swapped their values would
                    // show each other's name and fail.
                    before = std::string("/stored/") + f.key;
                    after = std::string("/typed/") + f.key;
                }
                *stored = before;
                // Set before each run because the sheet records the page it was on. If the tested
                // page were in front, its controls would decide what OK takes, not the members
                // changed below.
                host.lastPage = kSetupPageExEditor;
                host.user = [&](CQuilloSetupSheet& sheet) {
                    EXPECT_EQ(pageOf(sheet).*member, before);
                    pageOf(sheet).*member = after;
                    return true;
                };
                host.Run();
                // The pointer leads into host.settings, so the host must not be replaced during
                // the walk as other tests do between their rows.
                EXPECT_EQ(*stored, after);
            },
            f.member);
    }
}

TEST_F(SettingsCommand, EveryKeyOfThePagesNamesOneStoreValueThatGoesOntoThePageAndBack) {
    host.versionControl = true;
    std::set<std::string> named;
    // The page type is written out because it cannot be deduced from a lambda. This page is
    // fetched by its number and cast, unlike the others, which are reached as members of the
    // sheet.
    ExpectKeptFieldsRoundTrip<COptionWspace>(
        host, kEnvSettingsSection,
        [](CQuilloSetupSheet& t) -> COptionWspace& {
            return *qobject_cast<COptionWspace*>(t.GetPage(kSetupPageWorkspace));
        },
        named);
// Makes the accessor for one of the sheet's page members. The plus sign in the calls turns the
// lambda into a plain function pointer, from which the template can deduce the page type.
#define PAGE(member) [](CQuilloSetupSheet& t) -> decltype(t.member)& { return t.member; }
    const char* env = kEnvSettingsSection;
    ExpectKeptFieldsRoundTrip(host, env, +PAGE(file), named);
    ExpectKeptFieldsRoundTrip(host, env, +PAGE(history), named);
    ExpectKeptFieldsRoundTrip(host, env, +PAGE(srcfile), named);
    ExpectKeptFieldsRoundTrip(host, env, +PAGE(window), named);
    ExpectKeptFieldsRoundTrip(host, env, +PAGE(path), named);
    ExpectKeptFieldsRoundTrip(host, env, +PAGE(edit), named);
    ExpectKeptFieldsRoundTrip(host, env, +PAGE(view), named);
    ExpectKeptFieldsRoundTrip(host, env, +PAGE(layer), named);
    ExpectKeptFieldsRoundTrip(host, env, +PAGE(scroll), named);
    ExpectKeptFieldsRoundTrip(host, env, +PAGE(search), named);
    // The source-control page keeps its values in a section of its own, so its keys are looked up
    // and recorded under that name.
    ExpectKeptFieldsRoundTrip(host, kVssSettingsSection, +PAGE(vss), named);
#undef PAGE
}

// The workspace page's table against its template (the other pages' are checked with
// theirs).
TEST(SettingsPageFields, TheWorkspacePagesRowsNameItsControls) {
    ide::testing::ExpectFieldsCoverTemplate<COptionWspace>("workspace", kOptionWspacePageTemplate,
                                                           {});
}

// Follows a few changes through to the stored file, among them values that are altered on the way:
// "old" gains its dot, tab choice 2 becomes a width of 8 and the empty mark becomes a blank.
TEST_F(SettingsCommand, TheStoreAfterExit) {
    FakeDocument& a = host.Add("a", "/work/main.c");
    host.active = &a;
    host.user = [](CQuilloSetupSheet& sheet) {
        sheet.file.BkFileExt_TEXT = "old";
        sheet.file.AutoSave = 1;
        sheet.file.SaveTime = 25;
        sheet.view.Tab = 2;
        sheet.view.UnderLine = 1;
        sheet.layer.TopChainNai = "";
        sheet.edit.InTellisenceChar = 3;
        sheet.search.SrchBeep = 0;
        sheet.srcfile.LayerIndent = 0;
        sheet.path.Help1 = "/usr/share/doc/q3v0/device.html";
        return true;
    };
    host.Run();
    EXPECT_EQ(host.taken, 1);
    // The command changes the settings in memory; writing them out is a separate step that the
    // test does itself. If saving fails there is no file worth comparing, so the test stops here.
    ASSERT_TRUE(SaveSettings(host.registry, host.settings));
    // The whole file of the current user's branch is compared, so an extra value fails as surely
    // as a missing one. A deliberate change to what SaveSettings writes needs the golden file
    // renewed with it.
    testing::ExpectGolden("settings_after_sheet.txt",
                          testing::Slurp(platform::registry_dir() + "/HKEY_CURRENT_USER.ini"));
}

} // namespace
} // namespace q3v::ide::app
