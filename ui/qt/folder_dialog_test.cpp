/*
 * Drives the folder chooser through the ChooseFolder service against a temporary tree holding
 * src/lib. Since the call blocks in a modal loop, each test that opens the dialog first queues its
 * action with WhenOpen and checks the answer afterwards.
 */
#include "ui/qt/folder_dialog.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace q3v::ui {
namespace {

// Acts on the folder dialog once it is open, as the user would.
void WhenOpen(std::function<void(FolderDialog&)> act) {
    // The timer fires only when an event loop runs, which here is the dialog's own; queued after
    // the blocking call, the action would never get its turn.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<FolderDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

struct FolderDialogTest : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath("src/lib"));
    }
    std::string Path(const QString& rel) const {
        return QDir::cleanPath(root.path() + "/" + rel).toStdString();
    }
    QTemporaryDir root;
};

TEST_F(FolderDialogTest, OpensAtTheStartFolderAndAnswersTheChosenOne) {
    InstallQtFolderChooser();
    std::string shown, title, label;
    WhenOpen([&](FolderDialog& d) {
        shown = d.directory().absolutePath().toStdString();
        title = d.windowTitle().toStdString();
        label = d.labelText(QFileDialog::LookIn).toStdString();
        d.findChild<QLineEdit*>("fileNameEdit")->setText("lib");
        // QFileDialog makes accept() protected; the call through QDialog, where it is public,
        // still reaches the override.
        static_cast<QDialog&>(d).accept();
    });
    const std::string got = ChooseFolder({Path("src"), "フォルダの参照", "作業フォルダ:"});
    EXPECT_EQ(shown, Path("src"));
    EXPECT_EQ(title, "フォルダの参照");
    EXPECT_EQ(label, "作業フォルダ:");
    EXPECT_EQ(got, Path("src/lib"));
}

TEST_F(FolderDialogTest, OkWithNothingTypedChoosesTheShownFolder) {
    InstallQtFolderChooser();
    WhenOpen([](FolderDialog& d) { static_cast<QDialog&>(d).accept(); });
    EXPECT_EQ(ChooseFolder({Path("src"), "", ""}), Path("src"));
}

TEST_F(FolderDialogTest, CancelAnswersEmpty) {
    InstallQtFolderChooser();
    WhenOpen([](FolderDialog& d) { d.reject(); });
    EXPECT_EQ(ChooseFolder({Path("src"), "", ""}), "");
}

TEST_F(FolderDialogTest, AMissingStartFolderOpensItsNearestParent) {
    // Neither "gone" nor "deeper" exists, so the start climbs two levels to src. The constructor
    // does this, so the dialog need not be shown.
    const FolderDialog d({Path("src/gone/deeper"), "", ""});
    EXPECT_EQ(d.directory().absolutePath().toStdString(), Path("src"));
}

} // namespace
} // namespace q3v::ui
