// The external-tool registration and entry dialogs and the dump dialog offscreen: the list
// and its buttons through add, edit, moves and removal, the details, the entry checks with
// their messages, a browse, and the dump mode.
#include "ide/build/windows/tool_dialogs.h"

#include "platform/scratch_dir_for_tests.h"
#include "ui/core/prompt.h"
#include "ui/qt/file_dialog.h"
#include "ui/qt/font_setup.h"
#include "ui/testing/dialog_script.h"
#include "ui/testing/fonts.h"
#include "ui/testing/shots.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace q3v::ide::build {
namespace {

using platform::testing::ScratchDir;

// Types into an edit as a user does (a script's or the program's text notifies nothing).
void Type(ui::Dialog& dlg, int id, const std::string& text) {
    auto* edit = dlg.ItemAs<QLineEdit>(id);
    // A failed ASSERT returns from this helper alone; the calling test goes on.
    ASSERT_NE(edit, nullptr) << id;
    // Key clicks insert at the cursor, so the old text has to go first.
    edit->clear();
    QTest::keyClicks(edit, QString::fromStdString(text));
}

// Acts in the entry dialog once the registration has opened it.
void WhenEntryOpens(std::function<void(CExToolEntryDlg&)> act) {
    // The press that opens a modal dialog does not return until it closes, so the action must be
    // queued beforehand. The timer fires inside the dialog's own event loop and re-arms itself
    // every 10 ms until the active modal widget is an entry dialog.
    QTimer::singleShot(10, [act] {
        if (auto* dlg = qobject_cast<CExToolEntryDlg*>(QApplication::activeModalWidget()))
            act(*dlg);
        else
            WhenEntryOpens(act);
    });
}

// Supplies a real program file and a real folder, so that entries built from them pass the entry
// checks, and collects failures from scripts and prompts. The order of the members matters: dir
// comes before the program written into it, and failures before the scripts and prompts that
// report to it.
struct Tools : ::testing::Test {
    ScratchDir dir;
    std::string program = dir.write("writer", "#!/bin/sh\n");
    ui::testing::ScriptFailures failures;
    ui::testing::DialogScripts scripts{failures.handler()};
    ui::ScriptedPrompts prompts{[this](const std::string& m) { failures.messages.push_back(m); }};

    Tools() {
        ::chmod(program.c_str(), 0755);
        scripts.AllowUnscripted(true); // the dialogs under test are driven from here
    }
    ~Tools() override {
        // The macro evaluates front() only when the check fails, so an empty vector is not read.
        EXPECT_TRUE(failures.messages.empty()) << failures.messages.front();
        // Fails a test that expected a prompt which was not shown.
        EXPECT_TRUE(prompts.done());
    }
    ExToolEntry Tool(const std::string& menu) const {
        // Menu, status and tip texts all derive from one name, so tools with different names do
        // not clash. The icon index 0 is overwritten when the registration dialog opens.
        return {program, "-x", dir.path(), menu, "status " + menu, "tip " + menu, 0};
    }
    // The rows as the list shows them, the selected one in brackets.
    static std::string Rows(const CExToolDlg& dlg) {
        std::string s;
        for (int i = 0; i < dlg.List()->ItemCount(); ++i) {
            const std::string t = dlg.List()->ItemText(i, 0);
            // Each row ends with a blank, the last one too, hence the trailing blank in the
            // expected strings.
            s += (dlg.List()->IsSelected(i) ? "[" + t + "]" : t) + " ";
        }
        return s;
    }
    static std::string Buttons(const CExToolDlg& dlg) {
        std::string s;
        // One digit for each button, in the order add, edit, remove, remove all, up, down;
        // "100000" means that Add alone is enabled.
        for (int id : {kIdcExToolAdd, kIdcExToolEdit, kIdcExToolRemove, kIdcExToolRemoveAll,
                       kIdcExToolUp, kIdcExToolDown})
            s += dlg.Item(id)->isEnabled() ? '1' : '0';
        return s;
    }
    static std::string Detail(const CExToolDlg& dlg, int n) {
        return dlg.ItemAs<QLabel>(kIdcExToolDetail + n)->text().toStdString();
    }
};

TEST_F(Tools, RegistrationEditsItsCopyAndOkHandsItBack) {
    std::vector<ExToolEntry> tools = {Tool("a"), Tool("b"), Tool("c")};
    CExToolDlg dlg(tools);
    ASSERT_TRUE(dlg.Create());
    EXPECT_EQ(Rows(dlg), "[a] b c ");
    EXPECT_EQ(Buttons(dlg), "111111");
    EXPECT_EQ(Detail(dlg, 0), program);
    EXPECT_EQ(Detail(dlg, 5), "a");
    EXPECT_EQ(dlg.List()->ColumnTitle(0), "command");

    dlg.Press(kIdcExToolUp);
    EXPECT_EQ(Rows(dlg), "b c [a] ") << "the first row moves to the bottom";
    dlg.Press(kIdcExToolDown);
    EXPECT_EQ(Rows(dlg), "[a] b c ") << "the last row moves to the top";

    // A new tool goes in at the selected row; its menu text shows its ampersand.
    dlg.List()->SelectItem(1);
    WhenEntryOpens([this](CExToolEntryDlg& entry) {
        Type(entry, kIdcExToolCommand, program);
        // Set before the menu text is typed: setting notifies nothing, but the typing that follows
        // re-evaluates OK with the folder in place.
        entry.SetItemText(kIdcExToolWorkFolder, dir.path());
        Type(entry, kIdcExToolMenuText, "A&B");
        entry.Press(ui::kIdOk);
    });
    dlg.Press(kIdcExToolAdd);
    // The new tool takes row 1, where b was, and becomes the selected one.
    EXPECT_EQ(Rows(dlg), "a [A&B] b c ");
    // The list shows the plain text, while the label holds the doubled ampersand.
    EXPECT_EQ(Detail(dlg, 5), "A&&B");

    // Another tool's menu text is refused; the entry dialog stays open until cancelled.
    prompts.Expect(kMsgE1708, ui::kIdOk);
    WhenEntryOpens([this](CExToolEntryDlg& entry) {
        Type(entry, kIdcExToolCommand, program);
        entry.SetItemText(kIdcExToolWorkFolder, dir.path());
        Type(entry, kIdcExToolMenuText, "b");
        entry.Press(ui::kIdOk);
        // The refused OK leaves the dialog open. Without this Cancel the press on Add below would
        // not return.
        entry.Press(ui::kIdCancel);
    });
    dlg.Press(kIdcExToolAdd);
    EXPECT_EQ(Rows(dlg), "a [A&B] b c ");

    // Editing keeps the row's own menu text and takes the new parameters.
    scripts.For(kExToolEntryDlgId).SetText(kIdcExToolParameters, "-new").Press(ui::kIdOk);
    dlg.Press(kIdcExToolEdit);
    EXPECT_EQ(dlg.Model().Rows()[1].parameters, "-new");
    EXPECT_EQ(Rows(dlg), "a [A&B] b c ");

    // Row 3 is c, the last of a, A&B, b, c.
    dlg.List()->SelectItem(3);
    dlg.Press(kIdcExToolRemove);
    EXPECT_EQ(Rows(dlg), "a A&B [b] ") << "the last removed: the row before it";
    dlg.Press(ui::kIdOk);
    // Three tools came in, one was added and one removed. The caller's vector changes at this OK
    // and not before.
    EXPECT_EQ(tools.size(), 3u);
    EXPECT_EQ(tools[1].menuText, "A&B");
    EXPECT_EQ(tools[1].parameters, "-new");
    EXPECT_EQ(tools[2].menuText, "b");
}

TEST_F(Tools, RegistrationButtonsWithTenOneAndNoTools) {
    struct Case {
        int count;
        const char* buttons; // add edit remove all up down
    } cases[] = {{10, "011111"}, {1, "111100"}, {0, "100000"}};
    for (const auto& c : cases) {
        std::vector<ExToolEntry> tools;
        for (int i = 0; i < c.count; ++i)
            tools.push_back(Tool(std::to_string(i)));
        CExToolDlg dlg(tools);
        ASSERT_TRUE(dlg.Create());
        EXPECT_EQ(Buttons(dlg), c.buttons) << c.count << " tools";
    }
    std::vector<ExToolEntry> tools = {Tool("a"), Tool("b")};
    CExToolDlg dlg(tools);
    ASSERT_TRUE(dlg.Create());
    dlg.Press(kIdcExToolRemoveAll);
    EXPECT_EQ(Rows(dlg), "");
    EXPECT_EQ(Buttons(dlg), "100000");
    // Removing all must empty the details too, not leave those of the last selected tool.
    EXPECT_EQ(Detail(dlg, 0), "");
    dlg.Press(ui::kIdCancel);
    EXPECT_EQ(tools.size(), 2u) << "cancel leaves the list as it was";
}

TEST_F(Tools, EntryChecksShowTheirMessages) {
    ExToolEntry none;
    // The list holds a tool named a, so the menu text typed below, new, does not repeat one.
    CExToolEntryDlg dlg(none, {Tool("a")});
    ASSERT_TRUE(dlg.Create());
    EXPECT_FALSE(dlg.Item(ui::kIdOk)->isEnabled()) << "no command, no menu text";
    Type(dlg, kIdcExToolCommand, dir / "gone");
    Type(dlg, kIdcExToolMenuText, "new");
    // OK needs the texts to be present, not valid: the missing file is found when OK is pressed.
    EXPECT_TRUE(dlg.Item(ui::kIdOk)->isEnabled());
    prompts.Expect(kMsgFileNotFound, ui::kIdOk);
    dlg.Press(ui::kIdOk);
    ASSERT_EQ(prompts.shown().size(), 1u);
    EXPECT_EQ(prompts.shown().back().args, (std::vector<std::string>{dir / "gone"}));
    Type(dlg, kIdcExToolCommand, program);
    // An existing file given as the work folder: the check asks for a folder, and the message
    // names the path that was refused.
    dlg.SetItemText(kIdcExToolWorkFolder, program);
    prompts.Expect(kMsgE1719, ui::kIdOk);
    dlg.Press(ui::kIdOk);
    ASSERT_EQ(prompts.shown().size(), 2u);
    EXPECT_EQ(prompts.shown().back().args, (std::vector<std::string>{program}));
    EXPECT_NE(dlg.result(), ui::kIdOk) << "still open";
    dlg.SetItemText(kIdcExToolWorkFolder, dir.path());
    dlg.SetItemText(kIdcExToolToolTip, std::string(40, 't'));
    dlg.Press(ui::kIdOk);
    EXPECT_EQ(dlg.result(), ui::kIdOk);
    EXPECT_EQ(dlg.Entry().command, program);
    // 40 characters went in and the limit for display texts leaves 32.
    EXPECT_EQ(dlg.Entry().toolTipText, std::string(32, 't'));
}

TEST_F(Tools, BrowsingFillsTheEntry) {
    CExToolEntryDlg dlg(ExToolEntry{}, {});
    ASSERT_TRUE(dlg.Create());
    dlg.SetItemText(kIdcExToolParameters, "-keep");
    // The script is registered first, since the browse runs the file dialog modally inside the
    // press.
    scripts.For(ui::kFileDialogTemplate).SetText(ui::kIdFileName, program).Press(ui::kIdOk);
    dlg.Press(kIdcExToolBrowse);
    EXPECT_EQ(dlg.ItemText(kIdcExToolCommand), program);
    // The work folder is taken from the chosen path with its trailing slash.
    EXPECT_EQ(dlg.ItemText(kIdcExToolWorkFolder), dir.path() + "/");
    // The file's name without its folder fills all three display texts.
    EXPECT_EQ(dlg.ItemText(kIdcExToolMenuText), "writer");
    EXPECT_EQ(dlg.ItemText(kIdcExToolToolTip), "writer");
    EXPECT_EQ(dlg.ItemText(kIdcExToolStatus), "writer");
    // Browsing replaces the command, folder and display texts but leaves the parameters alone.
    EXPECT_EQ(dlg.ItemText(kIdcExToolParameters), "-keep");
    // The fields were filled from code, which notifies nothing, so this holds because the browse
    // updates the button itself.
    EXPECT_TRUE(dlg.Item(ui::kIdOk)->isEnabled());
}

TEST_F(Tools, DumpDialogChoosesWhatItCan) {
    struct Case {
        const char* what;
        std::string loadModule, object;
        int check; // 0: leave the default
        int mode;
        bool loadModuleEnabled, objectEnabled;
    } cases[] = {
        {"both files, the default", "/p/app.lm", "/p/main.obj", 0, 1, true, true},
        {"both files, the object chosen", "/p/app.lm", "/p/main.obj", kIdcDumpObject, 0, true,
         true},
        {"no active source", "/p/app.lm", "", 0, 1, true, false},
        {"no targets: disabled but checked", "", "/p/main.obj", 0, 1, false, true},
    };
    for (const auto& c : cases) {
        CDumpToolDlg dlg;
        // Before DoModal, because the fields are filled while the dialog is being created.
        dlg.SetFiles(c.loadModule, c.object);
        auto& script = scripts.For(kDumpToolDlgId);
        // Without a check the script accepts the default, the load module, which gives mode 1 even
        // where that button is disabled.
        if (c.check) script.Check(c.check);
        script.Press(ui::kIdOk);
        ASSERT_EQ(dlg.DoModal(), ui::kIdOk) << c.what;
        EXPECT_EQ(dlg.Mode(), c.mode) << c.what;
        // The dialog object still exists after DoModal, so its items can be read once it has
        // closed.
        EXPECT_EQ(dlg.Item(kIdcDumpLoadModule)->isEnabled(), c.loadModuleEnabled) << c.what;
        EXPECT_EQ(dlg.Item(kIdcDumpObject)->isEnabled(), c.objectEnabled) << c.what;
        EXPECT_EQ(dlg.ItemText(kIdcDumpLoadModulePath), c.loadModule);
        // The path field stays disabled in every case, whether or not the button beside it can be
        // chosen.
        EXPECT_FALSE(dlg.Item(kIdcDumpObjectPath)->isEnabled());
        EXPECT_EQ(dlg.help_context(), kDumpToolHelp);
    }
}

// Shots of the three dialogs with Japanese texts (build/gui-shots/tool-dialogs/): looked at,
// never compared.
TEST_F(Tools, Shots) {
    // GTEST_SKIP returns from the test, so on a machine without the fonts no shots are written.
    if (const QString missing = ui::testing::missing_japanese_fonts(); !missing.isEmpty())
        GTEST_SKIP() << missing.toStdString();
    ui::SetUpJapaneseUi(*QCoreApplication::instance());
    std::vector<ExToolEntry> tools = {Tool("ﾌﾗｯｼｭ書込み"), Tool("A&B ｴﾃﾞｨﾀ"), Tool("grep")};
    tools[0].parameters = "-port COM1 -file \"out/app.hex\" -verify";
    CExToolDlg registration(tools);
    ASSERT_TRUE(registration.Create());
    EXPECT_TRUE(
        ui::testing::save_shot("tool-dialogs", "1-registration", registration.grab().toImage()));
    CExToolEntryDlg entry(tools[0], tools);
    ASSERT_TRUE(entry.Create());
    EXPECT_TRUE(ui::testing::save_shot("tool-dialogs", "2-entry", entry.grab().toImage()));
    CDumpToolDlg dump;
    // Both paths are given, so both choices appear enabled in the shot.
    dump.SetFiles("/home/user/work/demo/app.lm", "/home/user/work/demo/obj/main.obj");
    ASSERT_TRUE(dump.Create());
    EXPECT_TRUE(ui::testing::save_shot("tool-dialogs", "3-dump", dump.grab().toImage()));
}

} // namespace
} // namespace q3v::ide::build
