// The frame's menu bars by kind, the shortcut list and the add-command dialog offscreen.
#include "ide/app/windows/frame_menus.h"
#include "ide/app/windows/main_frame.h"
#include "ide/app/windows/res/main_frame_res.h"
#include "ide/app/windows/frame_profile.h"
#include "ide/app/windows/shortcut_dialogs.h"
#include "ui/qt/command_actions.h"
#include "ui/qt/report_list.h"
#include "ui/testing/dialog_script.h"

#include <QLineEdit>
#include <QMenuBar>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

constexpr uint8_t C = macro::kKeyCtrl;

struct Frame : ::testing::Test {
    ui::CommandRouter router;
    ui::CommandActions actions{router};
    MemoryFrameProfile profile;
    Customisation custom;
    int kind = 0;
    // Once for the suite, before any frame builds its menus from these strings.
    static void SetUpTestSuite() { ui::RegisterStrings(FrameStrings()); }
    void Wire(CMainFrame& frame) {
        custom.menus.LoadDefaultMenus();
        // A second key of 0 means a single stroke. The low four bits of the last value are the
        // modifiers of the first key and the high four those of the second, so C | (C << 4) with
        // 'K' and 'O' reads "Ctrl+K, Ctrl+O".
        custom.keys = {{57600, 'N', 0, C}, {57601, 'K', 'O', C | (C << 4)}};
        frame.Menus().custom = &custom;
        // Read at each call, so a test switches the kind of the active window just by assigning to
        // kind.
        frame.Menus().activeKind = [this] { return kind; };
    }
    static std::vector<std::string> Titles(CMainFrame& frame) {
        std::vector<std::string> out;
        for (QAction* a : frame.menuBar()->actions())
            out.push_back(a->text().toStdString());
        return out;
    }
};

TEST_F(Frame, EachKindShowsItsBarAndARefreshWaitsForAnOpenMenu) {
    CMainFrame frame(actions, profile);
    Wire(frame);
    frame.Menus().RefreshMenus(true);
    // No child: the fixed menus, their keys from the table.
    EXPECT_EQ(Titles(frame), (std::vector<std::string>{"ﾌｧｲﾙ(&F)", "表示(&V)", "ｳｨﾝﾄﾞｳ(&W)", "ﾍﾙﾌﾟ(&H)"}));
    // The tab separates the menu text from its shortcut.
    EXPECT_EQ(frame.Menus().ModelOf(0).root().FindItem(57600)->text, "新規作成(&N)\tCtrl+N");
    EXPECT_EQ(frame.Menus().ModelOf(0).root().FindItem(57601)->text, "開く(&O)...\tCtrl+K, Ctrl+O");

    kind = 1;
    frame.Menus().SetMenuOpen(true);
    frame.Menus().RefreshMenus(false);
    EXPECT_EQ(Titles(frame).size(), 4u); // a menu is open: nothing changes
    frame.Menus().SetMenuOpen(false);
    frame.Menus().RefreshMenus(false);
    EXPECT_EQ(Titles(frame).size(), 10u);
    EXPECT_EQ(Titles(frame)[8], "ｳｨﾝﾄﾞｳ(&W)");
    // The full refresh marked every kind, but a bar is rebuilt only when it is shown: kinds 0 and
    // 1 have been, so their bits are clear and the others still wait.
    EXPECT_EQ(frame.Menus().rebuild_mask(), kAllMenuKinds & ~(MenuKindBit(0) | MenuKindBit(1)));
    EXPECT_EQ(frame.Menus().ModelOf(1).root().FindItem(57601)->text, "開く(&O)...\tCtrl+K, Ctrl+O");

    // A child going shows the fixed bar again.
    frame.Menus().SetChildDeactivated(true);
    // kind is still 1, so the four menus come from the deactivation alone.
    frame.Menus().RefreshMenus(false);
    EXPECT_EQ(Titles(frame).size(), 4u);
}

TEST(ShortcutDialogs, TheListShowsEveryRowInItsTwoColumns) {
    const std::vector<macro::RegisteredMacro> macros = {{"", 0}, {"Tidy", 30507}};
    // Command 30106 has two keys here, to show how further keys of one command get rows of their
    // own.
    const macro::ShortcutTable keys = {{30106, 'D', 0, C}, {30106, 'E', 0, C}, {31001, 'Q', 0, C}};
    CShortcutKeyListDlg dlg(macros, keys);
    dlg.set_help_context(kShortcutListHelp);
    // A complaint from the script, passed to this callback, fails the test.
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    std::vector<std::vector<std::string>> seen;
    scripts.For(kShortcutListDlgId).Press(1);
    // The rows are collected when the dialog finishes, while its list can still be read.
    QObject::connect(&dlg, &QDialog::finished, [&] {
        auto* list = dlg.ItemAs<ui::ReportList>(kIdcShortcutList);
        for (int i = 0; i < list->ItemCount(); ++i)
            seen.push_back({list->ItemText(i, 0), list->ItemText(i, 1)});
        // The header texts go in as one more row at the end, which is the last 1 in the expected
        // size and what seen.back() checks.
        seen.push_back({list->headerItem()->text(0).toStdString(), list->headerItem()->text(1).toStdString()});
    });
    EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
    ASSERT_EQ(seen.size(), 176u + 2u + 2u + 1u);
    EXPECT_EQ(seen.back(), (std::vector<std::string>{"ﾒﾆｭｰ名", "ｼｮｰﾄｶｯﾄ･ｷｰ"}));
    // Gives seen.size() for a name that is not there, so the ASSERT_LT on del + 2 fails for a
    // missing row as well as for a list that ends too early.
    const auto row = [&](const std::string& name) {
        for (size_t i = 0; i < seen.size(); ++i)
            if (seen[i][0] == name) return i;
        return seen.size();
    };
    const size_t del = row("削除(D)");
    ASSERT_LT(del + 2, seen.size());
    // The command's own row carries its first key; the two from the table follow in table order,
    // with an empty name.
    EXPECT_EQ(seen[del][1], "Del");
    EXPECT_EQ(seen[del + 1], (std::vector<std::string>{"", "Ctrl+D"}));
    EXPECT_EQ(seen[del + 2], (std::vector<std::string>{"", "Ctrl+E"}));
    EXPECT_EQ(seen[row("外部ﾍﾙﾌﾟ2(2)")][1], "Ctrl+F1");
    // A macro without a command does not end the list.
    EXPECT_LT(row("Macro0(NoEntry)"), seen.size());
    // Macros are numbered by their place in the vector, so the nameless one still uses up number
    // 0.
    EXPECT_EQ(seen[row("Macro0(NoEntry)") + 1][0], "Macro1(Tidy)");
    EXPECT_EQ(dlg.help_context(), kShortcutListHelp);
}

TEST(ShortcutDialogs, TheCommandLineTakesAtMost127Characters) {
    CAddCommandDlg dlg;
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.For(kAddCommandDlgId).SetText(kIdcCommandLine, std::string(200, 'x')).Press(1);
    EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
    EXPECT_EQ(dlg.m_command, std::string(127, 'x'));
    EXPECT_EQ(dlg.help_context(), kAddCommandHelp);

    CAddCommandDlg cancelled;
    // Button 2 cancels, and the typed text must not reach m_command.
    scripts.For(kAddCommandDlgId).SetText(kIdcCommandLine, "make").Press(2);
    EXPECT_EQ(cancelled.DoModal(), ui::kIdCancel);
    EXPECT_EQ(cancelled.m_command, "");

    CAddCommandDlg empty;
    // This dialog accepts OK with nothing typed, unlike the edit dialog tested below.
    scripts.For(kAddCommandDlgId).Press(1);
    EXPECT_EQ(empty.DoModal(), ui::kIdOk);
    EXPECT_EQ(empty.m_command, "");
}

} // namespace
} // namespace q3v::ide::app

namespace q3v::ide::app {
namespace {

TEST(ShortcutDialogs, TheEditDialogStartsWithTheTextAndRefusesAnEmptyOne) {
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    CEditCommandDlg dlg;
    dlg.m_strCommand = "make all";
    // The 200 characters replace the starting text, and the result is cut to 127.
    scripts.For(kEditCommandDlgId).SetText(kIdcCommandLine, std::string(200, 'y')).Press(1);
    EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
    EXPECT_EQ(dlg.m_strCommand, std::string(127, 'y'));
    EXPECT_EQ(dlg.help_context(), kEditCommandHelp);

    CEditCommandDlg open;
    open.m_strCommand = "make all";
    // Created without a modal loop, so the test can look at the controls between two changes.
    open.Create();
    EXPECT_EQ(open.ItemText(kIdcCommandLine), "make all");
    EXPECT_TRUE(open.Item(1)->isEnabled());
    // As the user types: the text, then its change notification.
    open.SetItemText(kIdcCommandLine, "");
    open.OnCommand(kIdcCommandLine, ui::kEnChange);
    EXPECT_FALSE(open.Item(1)->isEnabled());
    open.SetItemText(kIdcCommandLine, "x");
    open.OnCommand(kIdcCommandLine, ui::kEnChange);
    EXPECT_TRUE(open.Item(1)->isEnabled());
    // The change handler has already stored the text, without OK being pressed.
    EXPECT_EQ(open.m_strCommand, "x");
}

} // namespace
} // namespace q3v::ide::app
