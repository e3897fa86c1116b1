/*
 * Checks the current-dialog record, the sizing icon, the two help routes and centring. Dialogs are
 * built from small templates and opened with Open, or created directly where a subclass or an
 * owner is needed. The record is global to the process, so a test that touches it has to leave it
 * null for the next one.
 */
#include "ide/util/windows/qlw_dialog.h"

#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

using q3v::ide::util::CurrentDialog;
using namespace q3v::ui;

const DialogTemplate kPlain = {
    .id = 720, .caption = "plain", .cx = 100, .cy = 50,
    .controls = {{1, ControlKind::DefButton, "OK", {10, 30, 40, 14}},
                 {9, ControlKind::Button, "ヘルプ", {55, 30, 40, 14}},
                 {1001, ControlKind::Edit, "", {10, 10, 80, 12}}}};

DialogTemplate Sizing() {
    DialogTemplate t = kPlain;
    t.id = 721;
    t.style = kDialogThickFrame;
    return t;
}

// Fixed metrics keep the layout independent of the installed fonts. The dialog counts as open once
// Create has run, which is also when it claims an empty record.
std::unique_ptr<CQlwDialog> Open(const DialogTemplate& t) {
    auto d = std::make_unique<CQlwDialog>(t, nullptr, FixedFontMetrics(6, 12));
    EXPECT_TRUE(d->Create());
    return d;
}

TEST(CQlwDialog, TheFirstOpenDialogIsCurrentUntilItGoes) {
    ASSERT_EQ(CurrentDialog(), nullptr);
    auto a = Open(kPlain);
    EXPECT_EQ(CurrentDialog(), a.get());
    auto b = Open(kPlain);
    EXPECT_EQ(CurrentDialog(), a.get()); // only when none is recorded
    b.reset();
    EXPECT_EQ(CurrentDialog(), a.get()); // another dialog's end keeps the record
    a.reset();
    EXPECT_EQ(CurrentDialog(), nullptr);
}

TEST(CQlwDialog, ActivationSetsOnlyWhenEmptyAndDeactivationClearsAny) {
    auto a = Open(kPlain);
    auto b = Open(kPlain);
    ASSERT_EQ(CurrentDialog(), a.get());
    b->SetActiveDialog(kWaInactive);
    EXPECT_EQ(CurrentDialog(), nullptr); // whichever dialog it named
    b->SetActiveDialog(kWaClickActive);
    EXPECT_EQ(CurrentDialog(), b.get());
    a->SetActiveDialog(kWaActive);
    EXPECT_EQ(CurrentDialog(), b.get());
    a->SetActiveDialog(3); // any other state clears
    EXPECT_EQ(CurrentDialog(), nullptr);
    a->SetActiveDialog(kWaActive);
    // The record names the other dialog here, so this destructor must leave it alone.
    b.reset();
    EXPECT_EQ(CurrentDialog(), a.get());
    a.reset();
    EXPECT_EQ(CurrentDialog(), nullptr);
}

TEST(CQlwDialog, TheApplicationCanHoldThePointer) {
    CQlwDialog* app_member = nullptr;
    q3v::ide::util::SetCurrentDialogSlot(&app_member);
    {
        auto a = Open(kPlain);
        EXPECT_EQ(app_member, a.get());
        EXPECT_EQ(CurrentDialog(), a.get());
    }
    // The block has destroyed the dialog, so its destructor must have cleared the application's
    // member through the slot.
    EXPECT_EQ(app_member, nullptr);
    // Null switches back to the library's own pointer; otherwise the slot would keep the address
    // of a local variable after the test returns.
    q3v::ide::util::SetCurrentDialogSlot(nullptr);
}

TEST(CQlwDialog, OnlyASizingBorderGetsTheIcon) {
    const QImage icon(":/q3v/icon/459.png");
    auto sizing = Open(Sizing());
    ASSERT_FALSE(icon.isNull());
    // Converted first so that the comparison is about pixels, not image formats.
    EXPECT_EQ(sizing->windowIcon().pixmap(32, 32).toImage().convertToFormat(icon.format()), icon);
    auto plain = Open(kPlain);
    // Equal cache keys mean that the dialog set no icon and shows the application's.
    EXPECT_EQ(plain->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
}

class CountingDlg : public CQlwDialog {
public:
    CountingDlg() : CQlwDialog(kPlain, nullptr, FixedFontMetrics(6, 12)) {}
    int shown = 0;

protected:
    void ShowHelp() override {
        ++shown;
        CQlwDialog::ShowHelp();
    }
};

TEST(CQlwDialog, HelpButtonGoesThroughShowHelpAndF1Straight) {
    RecordingHelp help;
    CountingDlg dlg; // help context 0 is passed on as it is
    ASSERT_TRUE(dlg.Create());
    QTest::mouseClick(dlg.Item(9), Qt::LeftButton);
    EXPECT_EQ(dlg.shown, 1);
    // F1 reaches OnCommandHelp, which calls the help service directly: the service gets its second
    // request while the count stays at 1.
    QTest::keyClick(dlg.Item(1001), Qt::Key_F1);
    EXPECT_EQ(dlg.shown, 1); // not through the virtual
    const std::vector<RecordingHelp::Request> expected = {{0, ""}, {0, ""}};
    EXPECT_EQ(help.requests(), expected);
}

TEST(CQlwDialog, CenterDialogKeepsOrCentres) {
    QWidget owner;
    owner.setGeometry(200, 150, 640, 480);
    owner.show();
    CQlwDialog dlg(kPlain, &owner, FixedFontMetrics(6, 12));
    ASSERT_TRUE(dlg.Create());
    dlg.move(10, 10);
    const QPoint before = dlg.pos();
    dlg.CenterDialog(true);
    EXPECT_EQ(dlg.pos(), before);
    dlg.CenterDialog(false);
    EXPECT_EQ(dlg.frameGeometry().center(), owner.frameGeometry().center());
}

} // namespace
