/*
 * Tests the print dialogs, page setup and preview against a printer that writes a PDF into a
 * temporary directory. Modal dialogs are driven in two ways: WhenOpen queues a function that acts
 * on the widgets directly, and DialogScripts goes through the control ids. Either must be set up
 * before DoModal, which blocks until the dialog ends. The tests then look at the printer to see
 * what was written or left alone.
 */
#include "ui/qt/print_dialog.h"

#include "ui/core/prompt.h"
#include "ui/testing/dialog_script.h"

#include <QApplication>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace q3v::ui {
namespace {

// Acts on the modal dialog once it is open, as the user would.
template <class D>
void WhenOpen(std::function<void(D&)> act) {
    // The timer fires in the event loop that exec() starts, when the dialog is already the active
    // modal widget. `act` is captured by copy because this function has returned by then.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

// PDF output makes the tests independent of an installed printer. `dir` is declared before
// `printer`, so the directory is removed after the printer is destroyed.
struct PrintDialogTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("job.pdf"));
    }
    QTemporaryDir dir;
    QPrinter printer;
};

// A job of two pages whose text carries the page number; pages count from 1.
const PrintJob kTwoPages{2, [](DrawSurface& s, int page) {
                             s.DrawText(100, 100, "ページ " + std::to_string(page));
                         }};

TEST_F(PrintDialogTest, OkAndCancel) {
    PrintDialog dialog(printer);
    WhenOpen<PrintDialog>([](PrintDialog& d) { d.accept(); });
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    // The same dialog object is opened a second time, so an earlier OK must not colour the later
    // Cancel.
    WhenOpen<PrintDialog>([](PrintDialog& d) { d.reject(); });
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
}

TEST_F(PrintDialogTest, OkWritesTheRangeAndCopiesIntoThePrinter) {
    PrintDialog dialog(printer);
    WhenOpen<PrintDialog>([](PrintDialog& d) {
        auto* range = d.findChild<QRadioButton*>("printRange");
        auto* from = d.findChild<QSpinBox*>("from");
        auto* to = d.findChild<QSpinBox*>("to");
        auto* copies = d.findChild<QSpinBox*>("copies");
        ASSERT_TRUE(range && from && to && copies);
        // The from and to values matter only while the range button is the chosen one.
        range->click();
        // The end is set before the start, so that raising the start to 2 does not put it above
        // the end on the way.
        to->setValue(2);
        from->setValue(2);
        copies->setValue(3);
        d.accept();
    });
    ASSERT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(printer.printRange(), QPrinter::PageRange);
    EXPECT_EQ(printer.fromPage(), 2);
    EXPECT_EQ(printer.toPage(), 2);
    EXPECT_EQ(printer.copyCount(), 3);
}

TEST_F(PrintDialogTest, PageSetupOkWritesThePrinterCancelKeepsIt) {
    // A known starting orientation, so that a change to landscape can be told from no change.
    printer.setPageOrientation(QPageLayout::Portrait);
    PageSetupDialog dialog(printer);
    auto landscape = [](PageSetupDialog& d) {
        auto* button = d.findChild<QRadioButton*>("landscape");
        ASSERT_NE(button, nullptr);
        // Clicking a radio button that is already checked leaves it checked, so this also suits
        // the second opening, whatever the cancelled one left selected.
        button->click();
    };
    // Capturing by reference is fine here, because DoModal runs the function before this scope
    // ends.
    WhenOpen<PageSetupDialog>([&](PageSetupDialog& d) {
        landscape(d);
        d.reject();
    });
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    WhenOpen<PageSetupDialog>([&](PageSetupDialog& d) {
        landscape(d);
        d.accept();
    });
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PrintDialogTest, ScriptPrintDialogRangeAndCopies) {
    // Declared before `scripts`, so the failure list outlives the object that holds its handler.
    testing::ScriptFailures f;
    testing::DialogScripts scripts(f.handler());
    // The texts reach the spin boxes through SetItemText, which turns "3" into the number 3. As in
    // the test above, the end of the range goes in before the start.
    scripts.For(kPrintDialogTemplate)
        .Check(kIdPrintRange)
        .SetText(kIdPrintTo, "3")
        .SetText(kIdPrintFrom, "2")
        .SetText(kIdPrintCopies, "2")
        .Press(kIdOk);
    PrintDialog dialog(printer);
    ASSERT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(printer.printRange(), QPrinter::PageRange);
    EXPECT_EQ(printer.fromPage(), 2);
    EXPECT_EQ(printer.toPage(), 3);
    EXPECT_EQ(printer.copyCount(), 2);
    // The message is streamed only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(f.messages.empty()) << f.messages.front();
}

TEST_F(PrintDialogTest, ScriptPageSetupOrientationAndMargins) {
    printer.setPageOrientation(QPageLayout::Portrait);
    testing::ScriptFailures f;
    testing::DialogScripts scripts(f.handler());
    // Two scripts for one template serve two openings in turn: this one cancels the first, the
    // next accepts the second.
    scripts.For(kPageSetupDialogTemplate).Check(kIdLandscape).Press(kIdCancel);
    scripts.For(kPageSetupDialogTemplate)
        .Check(kIdLandscape)
        .SetText(kIdMarginLeft, "25")
        .SetText(kIdMarginTop, "12")
        .Press(kIdOk);
    PageSetupDialog dialog(printer);
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    // The margin's text shows the unit the dialog works in, which explains a failure below if it
    // is not millimetres.
    const std::string unit = dialog.GetItemText(kIdMarginLeft);
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    // Half a millimetre leaves room for rounding when margins are converted between units.
    EXPECT_NEAR(m.left(), 25, 0.5) << unit;
    EXPECT_NEAR(m.top(), 12, 0.5);
    EXPECT_TRUE(f.messages.empty()) << f.messages.front();
}

TEST_F(PrintDialogTest, ScriptAMissingControlFailsAndCancels) {
    testing::ScriptFailures f;
    testing::DialogScripts scripts(f.handler());
    // No entry of the print dialog's table has id 4242, so HasItem answers false for it. The
    // script must then stop with Cancel and not go on to its OK, and the message must name both
    // the control and the template, 1538.
    scripts.For(kPrintDialogTemplate).SetText(4242, "x").Press(kIdOk);
    PrintDialog dialog(printer);
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    ASSERT_FALSE(f.messages.empty());
    EXPECT_NE(f.messages[0].find("4242"), std::string::npos) << f.messages[0];
    EXPECT_NE(f.messages[0].find("1538"), std::string::npos) << f.messages[0];
}

TEST_F(PrintDialogTest, PreviewShowsEveryPageOfTheJob) {
    std::vector<int> drawn; // by the latest rendering
    const PrintJob counted{kTwoPages.pages, [&](DrawSurface& s, int page) {
                               // The preview may render more than once, on showing and again on
                               // updatePreview. Starting afresh at page 1 keeps the last pass, so
                               // the list ends as 1, 2 and not 1, 2, 1, 2.
                               if (page == 1) drawn.clear();
                               drawn.push_back(page);
                               kTwoPages.draw_page(s, page);
                           }};
    PrintPreview preview(printer, counted);
    preview.resize(600, 500);
    preview.show();
    // Renders at once, so the page count can be read without running the event loop.
    preview.view()->updatePreview();
    EXPECT_EQ(preview.PageCount(), 2);
    EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
    preview.view()->setCurrentPage(2);
    EXPECT_EQ(preview.view()->currentPage(), 2);
}

} // namespace
} // namespace q3v::ui
