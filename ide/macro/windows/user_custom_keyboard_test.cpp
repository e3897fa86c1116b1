// The keyboard page offscreen: keys typed into the capture field, the assignment texts, the
// buttons, and the table OK hands back; the sheet's buttons and its remembered page.
#include "ide/macro/windows/testing/fake_custom_host.h"

#include "ui/testing/dialog_script.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <sstream>

namespace q3v::ide::macro {
namespace {

constexpr uint8_t C = kKeyCtrl;
constexpr uint32_t kX = 57601, kY = 57602; // 開く, 閉じる

using Host = testing::FakeCustomHost;

// "+Ctrl +K -K +B" as the window system sends it.
void Type(QWidget* w, const std::string& steps) {
    // Each step is a sign, + for press and - for release, followed by Ctrl or one capital letter.
    // K is 10 places after A, so it becomes Key_A + 10.
    std::istringstream in(steps);
    std::string step;
    Qt::KeyboardModifiers held;
    while (in >> step) {
        const std::string name = step.substr(1);
        const bool down = step[0] == '+';
        const Qt::Key key = name == "Ctrl" ? Qt::Key_Control : Qt::Key(Qt::Key_A + (name[0] - 'A'));
        if (down) QTest::keyPress(w, key, held);
        else QTest::keyRelease(w, key, held);
        // Changed after the event is sent: in "+Ctrl +K" the Ctrl press goes out without a
        // modifier and the K press carries Ctrl. The state starts empty on each call, even if an
        // earlier call left Ctrl down.
        if (key == Qt::Key_Control)
            held = down ? Qt::ControlModifier : Qt::NoModifier;
    }
}

// Opens the whole sheet on the fake host and drives its keyboard page. The sheet owns the page, so
// each Open replaces both, and widget pointers taken earlier must not be used after it. The host
// and the remembered page number outlive the sheets, which lets one test open several in turn.
struct Page : ::testing::Test {
    Host host;
    int remembered = 0;
    std::unique_ptr<CUserCustomSheet> sheet;
    CUserCustomKeyBoard* page = nullptr;
    void Open() {
        sheet = std::make_unique<CUserCustomSheet>(host, remembered);
        sheet->Create();
        page = &sheet->keyboard();
    }
    QListWidget* List(int id) { return page->ItemAs<QListWidget>(id); }
    QWidget* Capture() { return page->Item(kIdcKeyCapture); }
    // A selection as the user makes it: the control, then its notification.
    void Choose(int id, int index) {
        page->Select(id, index);
        page->OnCommand(id, id == kIdcMenuCombo ? ui::kCbnSelChange : ui::kLbnSelChange);
    }
    // The menu goes first, because changing it refills the command list and selects row 0.
    void Pick(int menu, int row) {
        Choose(kIdcMenuCombo, menu);
        Choose(kIdcCommandList, row);
    }
    std::vector<std::string> Rows(int id) {
        std::vector<std::string> out;
        for (int i = 0; i < List(id)->count(); ++i)
            out.push_back(List(id)->item(i)->text().toStdString());
        return out;
    }
    std::string Assignment() { return page->ItemText(kIdcAssignment); }
};

TEST_F(Page, AssignmentTextsNameWhatAKeyIsBoundTo) {
    // The stored key and the typed key differ in length or second stroke, so each way of colliding
    // is met once, plus one case without a collision.
    struct Case {
        const char* name;
        ShortcutTable keys;
        const char* typed;
        const char* text;
    } cases[] = {
        {"a one-stroke key over a prefix key", {{kX, 'K', 'B', C | (C << 4)}}, "+Ctrl +K", "現在の割り当て :\n[ﾌﾟﾘﾌｨｯｸｽ･ｷｰ]"},
        {"a two-stroke key over a one-stroke first stroke", {{kX, 'K', 0, C}}, "+Ctrl +K -K +B",
         "現在の割り当て :\n\n開く(O)..."},
        {"a different second stroke", {{kX, 'K', 'B', C | (C << 4)}}, "+Ctrl +K -K +C", ""},
        {"the same two strokes", {{kY, 'K', 'B', C | (C << 4)}}, "+Ctrl +K -K +B", "現在の割り当て :\n\n閉じる(C)"},
    };
    for (const Case& c : cases) {
        host.keys = c.keys;
        Open();
        Type(Capture(), c.typed);
        EXPECT_EQ(Assignment(), c.text) << c.name;
        // A collision does not block assigning: a captured first stroke is enough to enable the
        // button.
        EXPECT_TRUE(page->Item(kIdcAssign)->isEnabled()) << c.name;
    }
}

TEST_F(Page, AssignRemoveResetAndOk) {
    host.keys = {{kX, 'K', 'B', C | (C << 4)}, {kX, 'K', 'D', C | (C << 4)}, {kY, 'W', 0, C}};
    Open();
    // Opening selects menu 0 and row 0 without any user action.
    EXPECT_EQ(page->current_command(), 57600u);
    EXPECT_FALSE(page->Item(kIdcAssign)->isEnabled());
    Pick(0, 3); // 閉じる
    EXPECT_EQ(page->current_command(), kY);
    EXPECT_EQ(Rows(kIdcKeyList), (std::vector<std::string>{"Ctrl+W"}));
    // Ctrl+K alone replaces both two-stroke keys that start with it.
    Type(Capture(), "+Ctrl +K -K");
    page->Press(kIdcAssign);
    // Three entries become two: both keys starting with Ctrl+K give way to the new one, and K
    // sorts before W.
    EXPECT_EQ(page->working(), (ShortcutTable{{kY, 'K', 0, C}, {kY, 'W', 0, C}}));
    EXPECT_EQ(Rows(kIdcKeyList), (std::vector<std::string>{"Ctrl+K", "Ctrl+W"}));
    page->Press(kIdcAssign); // nothing captured any more: nothing changes
    EXPECT_EQ(page->working().size(), 2u);
    // Removing row 1 of two moves the selection to row 0, so the second removal below needs no
    // choice in between.
    Choose(kIdcKeyList, 1);
    page->Press(kIdcRemove);
    EXPECT_EQ(Rows(kIdcKeyList), (std::vector<std::string>{"Ctrl+K"}));
    page->Press(kIdcRemove);
    EXPECT_TRUE(Rows(kIdcKeyList).empty());
    EXPECT_FALSE(page->Item(kIdcRemove)->isEnabled());
    page->Press(kIdcReset);
    EXPECT_EQ(page->working(), DefaultShortcuts());
    // Assigning, removing and resetting have touched the working copy only; the host has received
    // nothing yet.
    EXPECT_TRUE(host.installed.empty());

    Pick(0, 0);
    // The leading release ends the Ctrl that the earlier typing left held down.
    Type(Capture(), "-Ctrl +Ctrl +K -K +B");
    page->Press(kIdcAssign);
    sheet->PressButton(ui::kIdOk);
    ASSERT_EQ(host.installed.size(), 1u);
    // Ctrl+K was 30118's one-stroke key: the two-stroke key takes its entry.
    ShortcutTable expected = DefaultShortcuts();
    for (SHORTCUTREC& e : expected)
        if (e.command == 30118)
            e = {57600, 'K', 'B', C | (C << 4)};
    // The changed entry has a new command and key, so the expected table is sorted again before
    // the comparison, which depends on order.
    SortShortcuts(expected);
    EXPECT_EQ(host.installed[0], expected);
}

TEST_F(Page, CancelInstallsNothingAndAnEmptyTableStaysEmpty) {
    host.keys = {{kX, 'O', 0, C}};
    Open();
    Pick(0, 1);
    page->Press(kIdcRemove);
    sheet->PressButton(ui::kIdCancel);
    EXPECT_TRUE(host.installed.empty());

    // The cancelled removal left the host's table alone, so the same key is there to be removed
    // again.
    Open();
    Pick(0, 1);
    page->Press(kIdcRemove);
    sheet->PressButton(ui::kIdOk);
    // One install of an empty table, as opposed to no install after Cancel.
    ASSERT_EQ(host.installed.size(), 1u);
    EXPECT_TRUE(host.installed[0].empty());

    // The next opening shows the empty table, not the defaults.
    host.keys = host.installed[0];
    Open();
    EXPECT_TRUE(page->working().empty());
}

TEST_F(Page, UserMenuAndMacroRows) {
    host.macros = {{"Indent", 30506}, {"Tidy", 30507}};
    host.keys = {{30507, 'T', 0, C}, {32909, 'U', 0, C}};
    Open();
    // User menu ids rise by one per row: row 2 is 32909, so row 10 is 32909 + 8 = 32917.
    Pick(kUserMenuChoice, 2);
    EXPECT_EQ(Rows(kIdcCommandList).size(), 11u);
    EXPECT_EQ(Rows(kIdcCommandList)[0], "右ﾎﾞﾀﾝ･ﾒﾆｭｰ");
    EXPECT_EQ(page->current_command(), 32909u);
    EXPECT_EQ(Rows(kIdcKeyList), (std::vector<std::string>{"Ctrl+U"}));
    Pick(kUserMenuChoice, 10);
    EXPECT_EQ(page->current_command(), 32917u);
    // Macros follow the fixed rows of menu 7 in the host's order, so an offset of 1 reaches the
    // second macro, Tidy.
    Pick(7, kFirstMacroRow + 1);
    EXPECT_EQ(Rows(kIdcCommandList).back(), "Tidy");
    EXPECT_EQ(page->current_command(), 30507u);
    EXPECT_EQ(Rows(kIdcKeyList), (std::vector<std::string>{"Ctrl+T"}));
}

TEST(CustomSheet, ButtonsAndTheRememberedPage) {
    Host host;
    int remembered = 7; // more pages than present: the last one
    CUserCustomSheet sheet(host, remembered);
    ui::testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    // The script must be set up before DoModal, which returns only once the sheet is closed; here
    // the scripted OK closes it.
    scripts.For(kCustomSheetId).Press(ui::kIdOk);
    EXPECT_EQ(sheet.DoModal(), ui::kIdOk);
    // The sheet writes the page it really showed back into the caller's variable, so the 7 is
    // replaced by the last valid index.
    EXPECT_EQ(remembered, sheet.GetPageCount() - 1);
    EXPECT_EQ(sheet.windowTitle().toStdString(), "ｶｽﾀﾏｲｽﾞ");
    EXPECT_TRUE(sheet.Button(ui::kIdApplyNow)->isHidden());
    EXPECT_EQ(sheet.Button(ui::kIdCancel)->text().toStdString(), "ｷｬﾝｾﾙ");
    auto* help = sheet.findChild<QPushButton*>("id9");
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->text().toStdString(), "ﾍﾙﾌﾟ");
    // Left to right: OK, Cancel, Help.
    EXPECT_LT(sheet.Button(ui::kIdOk)->x(), sheet.Button(ui::kIdCancel)->x());
    EXPECT_LT(sheet.Button(ui::kIdCancel)->x(), help->x());
}

} // namespace
} // namespace q3v::ide::macro
