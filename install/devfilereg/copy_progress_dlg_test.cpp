// The copy progress dialog with workers that stand in for the package copy.
#include "install/devfilereg/copy_progress_dlg.h"

#include <QApplication>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "install/devfilereg/installer_strings.h"
#include "install/devfilereg/res/installer_templates.h"
#include "ui/qt/qt_dispatcher.h"

namespace q3v::install {
namespace {

class CopyProgress : public ::testing::Test {
  protected:
    void SetUp() override { UseInstallerStrings(kEnglish); }
    // The dialogs are locals of the tests, so the dispatcher and the flag outlive them and their
    // worker threads.
    ui::QtDispatcher dispatcher;
    std::atomic<int> cancel{0};
};

// Waits for `done` with the loop running, at most 5 s.
bool WaitFor(const std::function<bool()>& done) {
    // qWait handles events while it waits; a plain sleep would hold back the queued updates that
    // `done` is looking for.
    for (int i = 0; i < 500 && !done(); ++i)
        QTest::qWait(10);
    return done();
}

TEST_F(CopyProgress, ZeroFilesClosesWhenTheWorkerEnds) {
    CCopyProgressDlg dlg(nullptr, 0, [] { return 7; }, cancel, kEnglish);
    EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
    EXPECT_EQ(dlg.worker_result(), 7);
    EXPECT_EQ(dlg.ItemAs<QProgressBar>(kIdcProgress)->maximum(), 0);
    EXPECT_EQ(dlg.windowTitle().toStdString(), "Copying");
}

TEST_F(CopyProgress, CancelSetsTheFlagAndOnlyTheEndMessageCloses) {
    std::atomic<bool> release{false};
    // The worker is created before the dialog it reports to, so it goes through this pointer,
    // which is set before DoModal starts the dialog.
    CCopyProgressDlg* shown = nullptr;
    CCopyProgressDlg dlg(
        nullptr, 3,
        [&] {
            shown->Progress(0, "/media/disk/A.DEV\n/opt/dev/A.DEV");
            // Holds the worker back, so that the checks below run while the copy is still going
            // on.
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return cancel.load();
        },
        cancel, kEnglish);
    shown = &dlg;
    bool checked = false;
    // DoModal blocks this function, so the checks are queued beforehand and run inside the
    // dialog's event loop.
    QTimer::singleShot(0, &dlg, [&] {
        ASSERT_TRUE(WaitFor([&] { return dlg.position() == 0 && dlg.isVisible(); }));
        EXPECT_TRUE(dlg.Press(kIdcProgressCancel));
        EXPECT_EQ(cancel.load(), 1); // at once
        QTest::keyClick(&dlg, Qt::Key_Escape);
        dlg.close();
        QTest::qWait(50);
        EXPECT_TRUE(dlg.isVisible()); // Escape and the close button do nothing meanwhile
        checked = true;
        release = true;
    });
    EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
    // Shows that the queued checks ran to their end and the dialog did not close before them.
    EXPECT_TRUE(checked);
    // The worker returns the flag it read after its release, so 1 proves that Cancel reached it.
    EXPECT_EQ(dlg.worker_result(), 1);
}

TEST_F(CopyProgress, QuickMessagesShowTheLastPositionAndText) {
    std::atomic<bool> release{false};
    CCopyProgressDlg* shown = nullptr;
    CCopyProgressDlg dlg(
        nullptr, 50,
        [&] {
            // The messages are sent without a pause, faster than the dialog need draw them; what
            // counts is that index 49 comes last.
            for (int i = 0; i < 50; ++i)
                shown->Progress(i, "src " + std::to_string(i) + "\ndest " + std::to_string(i));
            while (!release.load())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            return 0;
        },
        cancel, kEnglish);
    shown = &dlg;
    QTimer::singleShot(0, &dlg, [&] {
        EXPECT_TRUE(WaitFor([&] { return dlg.position() == 49; }));
        EXPECT_EQ(dlg.text(), "src 49\ndest 49");
        release = true;
    });
    EXPECT_EQ(dlg.DoModal(), ui::kIdOk);
    // The end message carries -1, which lies outside the range 0 to 50, and QProgressBar ignores
    // such a value.
    EXPECT_EQ(dlg.position(), 49); // the end message moves nothing
}

} // namespace
} // namespace q3v::install
