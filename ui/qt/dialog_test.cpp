#include "ui/qt/dialog.h"

#include "ui/testing/dialog_script.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

const DialogTemplate kOptions = {
    .id = 710,
    .caption = "オプション",
    .cx = 220,
    .cy = 120,
    .controls = {
        {-1, ControlKind::Static, "名前(&N):", {7, 9, 40, 8}},
        {1001, ControlKind::Edit, "", {50, 7, 90, 12}},
        {1002, ControlKind::Edit, "", {50, 22, 40, 12}, kNumber},
        {1003, ControlKind::Check, "上書き", {7, 38, 80, 10}},
        {1017, ControlKind::Radio, "CR LF", {7, 50, 40, 10}, kGroup},
        {1018, ControlKind::Radio, "LF", {50, 50, 40, 10}},
        {1019, ControlKind::Radio, "CR", {93, 50, 40, 10}},
        {1004, ControlKind::ComboList, "SJIS|EUC|JIS", {7, 64, 80, 60}},
        {1005, ControlKind::ListBox, "", {7, 80, 80, 30}},
        {1, ControlKind::DefButton, "OK", {166, 7, 50, 14}},
        {2, ControlKind::Button, "キャンセル", {166, 24, 50, 14}},
        {9, ControlKind::Button, "ヘルプ(&H)", {166, 41, 50, 14}},
    }};

class OptionsDlg : public Dialog {
public:
    OptionsDlg() : Dialog(kOptions, nullptr, FixedFontMetrics(6, 12)) {
        OnNotify(1001, kEnChange, [this] { ++edits; });
        OnNotify(1003, kBnClicked, [this] { ++clicks; });
        OnNotify(1004, kCbnSelChange, [this] { ++combo_changes; });
    }
    std::string name = "main";
    int count = 3, overwrite = 1, line_end = 1, encoding = 2;
    int edits = 0, clicks = 0, combo_changes = 0, inits = 0;

protected:
    bool OnInitDialog() override {
        ++inits;
        Dialog::OnInitDialog();
        AddItem(1005, "a");
        return true;
    }
    void DoDataExchange(DataExchange& dx) override {
        DdxText(dx, 1001, name);
        DdxText(dx, 1002, count);
        DdxCheck(dx, 1003, overwrite);
        DdxRadio(dx, 1017, line_end);
        DdxCbIndex(dx, 1004, encoding);
    }
    void AddItem(int id, const char* text) {
        static_cast<QListWidget*>(Item(id))->addItem(text);
    }
};

TEST(Dialog, ExchangesDataBothWays) {
    OptionsDlg dlg;
    testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.For(710).SetText(1001, "sub").SetText(1002, "12").Check(1003, 0).Check(1019).Select(
        1004, 0).Press(1);
    QTimer::singleShot(0, [&] {
        // The controls show the members when the dialog opens.
        EXPECT_EQ(dlg.ItemText(1001), "main");
        EXPECT_EQ(dlg.ItemText(1002), "3");
        EXPECT_EQ(dlg.IsButtonChecked(1003), 1);
        EXPECT_EQ(dlg.GetCheckedRadioButton(1017, 1019), 1018);
        EXPECT_EQ(dlg.ItemText(1004), "JIS");
    });
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    EXPECT_EQ(scripts.runs(710), 1);
    EXPECT_EQ(dlg.inits, 1);
    EXPECT_EQ(dlg.name, "sub");
    EXPECT_EQ(dlg.count, 12);
    EXPECT_EQ(dlg.overwrite, 0);
    EXPECT_EQ(dlg.line_end, 2);
    EXPECT_EQ(dlg.encoding, 0);
    // Changes a script or the program makes notify nothing; a user's click does.
    EXPECT_EQ(dlg.edits, 0);
    EXPECT_EQ(dlg.clicks, 0);
}

TEST(Dialog, BadNumberKeepsTheDialogOpen) {
    OptionsDlg dlg;
    testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.For(710).SetText(1002, "").Press(1);
    bool still_open = false;
    QTimer::singleShot(50, [&] {
        still_open = dlg.isVisible();
        dlg.EndDialog(kIdCancel);
    });
    EXPECT_EQ(dlg.DoModal(), kIdCancel);
    EXPECT_TRUE(still_open);
    EXPECT_EQ(dlg.count, 3);
}

TEST(Dialog, NotificationsByControlId) {
    OptionsDlg dlg;
    ASSERT_TRUE(dlg.Create());
    QTest::keyClicks(dlg.Item(1001), "ab");
    EXPECT_EQ(dlg.edits, 2);
    QTest::mouseClick(dlg.Item(1003), Qt::LeftButton, {}, QPoint(4, dlg.Item(1003)->height() / 2));
    EXPECT_EQ(dlg.clicks, 1);
    EXPECT_EQ(dlg.IsButtonChecked(1003), 0); // it was checked by the exchange
    auto* combo = static_cast<QComboBox*>(dlg.Item(1004));
    combo->setFocus();
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(dlg.combo_changes, 1);
    EXPECT_EQ(dlg.ItemText(1004), "EUC");
    // An id without a handler answers false; Cancel ends the dialog with 2.
    EXPECT_FALSE(dlg.OnCommand(1005, kLbnDblClk));
    EXPECT_TRUE(dlg.OnCommand(2, kBnClicked));
    EXPECT_EQ(dlg.result(), kIdCancel);
    EXPECT_FALSE(dlg.isVisible());
}

TEST(Dialog, HelpButtonAndF1ReachTheHelpHandler) {
    RecordingHelp help;
    OptionsDlg dlg;
    dlg.set_help_context(0x20712);
    ASSERT_TRUE(dlg.Create());
    QTest::mouseClick(dlg.Item(9), Qt::LeftButton);
    QTest::keyClick(dlg.Item(1001), Qt::Key_F1);
    const std::vector<RecordingHelp::Request> expected = {{0x20712, ""}, {0x20712, ""}};
    EXPECT_EQ(help.requests(), expected);
    EXPECT_TRUE(dlg.isVisible());
}

TEST(Dialog, EscCancelsAndEnterPressesTheDefaultButton) {
    {
        OptionsDlg dlg;
        QTimer::singleShot(0, [&] { QTest::keyClick(dlg.Item(1001), Qt::Key_Escape); });
        EXPECT_EQ(dlg.DoModal(), kIdCancel);
    }
    OptionsDlg dlg;
    QTimer::singleShot(0, [&] {
        QTest::keyClicks(dlg.Item(1001), "x");
        QTest::keyClick(dlg.Item(1001), Qt::Key_Return);
    });
    EXPECT_EQ(dlg.DoModal(), kIdOk);
    EXPECT_EQ(dlg.name, "mainx");
}

TEST(Dialog, CenterWindowCentresOnTheOwner) {
    QWidget owner;
    owner.setGeometry(100, 100, 600, 400);
    owner.show();
    Dialog dlg(kOptions, &owner, FixedFontMetrics(6, 12));
    dlg.Create();
    dlg.CenterWindow();
    EXPECT_EQ(dlg.frameGeometry().center(), owner.frameGeometry().center());
}

// A dialog that ends itself while it is set up (nothing to show) answers at once, and a
// later DoModal of the same dialog runs again.
class EndsAtOnceDlg : public Dialog {
public:
    EndsAtOnceDlg() : Dialog(kOptions, nullptr, FixedFontMetrics(6, 12)) {}
    int inits = 0;

protected:
    bool OnInitDialog() override {
        ++inits;
        EndDialog(7);
        return false;
    }
};

TEST(Dialog, EndingInOnInitDialogAnswersWithoutShowing) {
    EndsAtOnceDlg dlg;
    EXPECT_EQ(dlg.DoModal(), 7);
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.inits, 1);
    QTimer::singleShot(0, &dlg, [&dlg] { dlg.EndDialog(kIdCancel); });
    EXPECT_EQ(dlg.DoModal(), kIdCancel);
}

TEST(DialogScripts, AbsentControlFailsWithTheIds) {
    std::vector<std::string> failures;
    testing::DialogScripts scripts([&](const std::string& m) { failures.push_back(m); });
    scripts.For(710).SetText(1001, "x").Press(4711);
    scripts.For(710).Select(1004, 7);
    scripts.For(710).Check(1001);
    for (int i = 0; i < 3; ++i) {
        OptionsDlg dlg;
        EXPECT_EQ(dlg.DoModal(), kIdCancel) << i; // the failing script cancels the dialog
        if (i == 0) {
            EXPECT_EQ(dlg.name, "main");
        }
    }
    ASSERT_EQ(failures.size(), 6u); // each step's failure, then the script's
    EXPECT_EQ(failures[0], "dialog 710: no control 4711");
    EXPECT_EQ(failures[1], "the script of dialog 710 failed");
    EXPECT_EQ(failures[2], "dialog 710: cannot select in control 1004");
    EXPECT_EQ(failures[4], "dialog 710: cannot check control 1001");
    EXPECT_EQ(scripts.runs(710), 3);
}

TEST(DialogScripts, ADialogWithoutAScriptFails) {
    std::vector<std::string> failures;
    {
        testing::DialogScripts scripts([&](const std::string& m) { failures.push_back(m); });
        scripts.For(711).Press(1); // never opens
        OptionsDlg dlg;
        QTimer::singleShot(20, [&] { dlg.EndDialog(kIdCancel); });
        dlg.DoModal();
    }
    ASSERT_EQ(failures.size(), 2u);
    EXPECT_EQ(failures[0], "dialog 710 opened with no script for it");
    EXPECT_EQ(failures[1], "dialog 711 never opened (1 script(s) left)");
}

TEST(DialogScripts, ScriptsRunOnePerOpeningInOrder) {
    testing::DialogScripts scripts([](const std::string& m) { ADD_FAILURE() << m; });
    scripts.For(710).SetText(1001, "first").Press(1);
    scripts.For(710).Select(1004, 1).SetText(1001, "second").Press(2);
    scripts.For(710).Press(1);
    std::vector<std::pair<int, std::string>> seen;
    for (int i = 0; i < 3; ++i) {
        OptionsDlg dlg;
        const int r = dlg.DoModal();
        seen.emplace_back(r, dlg.name);
    }
    EXPECT_EQ(seen[0], std::pair(1, std::string("first")));
    EXPECT_EQ(seen[1], std::pair(2, std::string("main")));
    EXPECT_EQ(seen[2], std::pair(1, std::string("main")));
}

} // namespace
} // namespace q3v::ui
