// The folder, font, print and page setup dialogs driven by dialog scripts through their
// control ids, as scenario and widget tests drive every other dialog.
#include "ui/qt/folder_dialog.h"
#include "ui/qt/font_dialog.h"
#include "ui/qt/print_dialog.h"

#include "ui/core/prompt.h"
#include "ui/testing/dialog_script.h"
#include "ui/testing/fonts.h"

#include <QDir>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

struct Failures {
    std::vector<std::string> messages;
    testing::DialogScripts::FailureHandler handler() {
        return [this](const std::string& m) { messages.push_back(m); };
    }
};

TEST(CommonDialogScripts, FolderDialogTakesATypedFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("ソース/sub"));
    const std::string start = dir.path().toStdString();
    const std::string chosen = start + "/ソース";
    Failures f;
    testing::DialogScripts scripts(f.handler());
    scripts.For(kFolderDialogTemplate).SetText(kIdFolderName, chosen).Press(kIdOk);
    scripts.For(kFolderDialogTemplate).SetText(kIdFolderName, chosen).Press(kIdCancel);
    {
        FolderDialog dialog({start, "フォルダの選択", "場所:"});
        EXPECT_EQ(dialog.DoModal(), kIdOk);
        EXPECT_EQ(dialog.Folder(), chosen);
    }
    {
        FolderDialog dialog({start, "", ""});
        EXPECT_EQ(dialog.DoModal(), kIdCancel);
        EXPECT_EQ(dialog.Folder(), "");
    }
    EXPECT_EQ(scripts.runs(kFolderDialogTemplate), 2);
    EXPECT_TRUE(f.messages.empty()) << f.messages.front();
}

TEST(CommonDialogScripts, FontDialogTakesFaceAndSize) {
    const QString missing = testing::missing_japanese_fonts();
    ASSERT_TRUE(missing.isEmpty()) << missing.toStdString();
    Failures f;
    testing::DialogScripts scripts(f.handler());
    scripts.For(kFontDialogTemplate).SetText(kIdFontFace, "IPAGothic").SetText(kIdFontSize, "14").Press(kIdOk);
    FontDialog dialog(QFont("DejaVu Sans Mono", 10));
    ASSERT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(dialog.SelectedFont().family(), "IPAGothic");
    EXPECT_EQ(dialog.SelectedFont().pointSize(), 14);
    EXPECT_TRUE(f.messages.empty());
}

struct PrintScripts : ::testing::Test {
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath("job.pdf"));
    }
    QTemporaryDir dir;
    QPrinter printer;
    Failures f;
};

TEST_F(PrintScripts, PrintDialogRangeAndCopies) {
    testing::DialogScripts scripts(f.handler());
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
    EXPECT_TRUE(f.messages.empty()) << f.messages.front();
}

TEST_F(PrintScripts, PageSetupOrientationAndMargins) {
    printer.setPageOrientation(QPageLayout::Portrait);
    testing::DialogScripts scripts(f.handler());
    scripts.For(kPageSetupDialogTemplate).Check(kIdLandscape).Press(kIdCancel);
    scripts.For(kPageSetupDialogTemplate)
        .Check(kIdLandscape)
        .SetText(kIdMarginLeft, "25")
        .SetText(kIdMarginTop, "12")
        .Press(kIdOk);
    PageSetupDialog dialog(printer);
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
    const std::string unit = dialog.GetItemText(kIdMarginLeft);
    EXPECT_EQ(dialog.DoModal(), kIdOk);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    const QMarginsF m = printer.pageLayout().margins(QPageLayout::Millimeter);
    EXPECT_NEAR(m.left(), 25, 0.5) << unit;
    EXPECT_NEAR(m.top(), 12, 0.5);
    EXPECT_TRUE(f.messages.empty()) << f.messages.front();
}

TEST_F(PrintScripts, AMissingControlFailsAndCancels) {
    testing::DialogScripts scripts(f.handler());
    scripts.For(kPrintDialogTemplate).SetText(4242, "x").Press(kIdOk);
    PrintDialog dialog(printer);
    EXPECT_EQ(dialog.DoModal(), kIdCancel);
    ASSERT_FALSE(f.messages.empty());
    EXPECT_NE(f.messages[0].find("4242"), std::string::npos) << f.messages[0];
    EXPECT_NE(f.messages[0].find("1538"), std::string::npos) << f.messages[0];
}

} // namespace
} // namespace q3v::ui
