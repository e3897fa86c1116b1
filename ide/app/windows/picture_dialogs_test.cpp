// The picture file reader and the paste-special dialog, offscreen.
#include "ide/app/windows/picture_dialogs.h"

#include "ide/document/test_files.h"
#include "ide/editor/picture_item.h"
#include "ide/view/quillo_view_env.h"

#include <QImage>
#include <QListWidget>
#include <QTimer>

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

TEST(PictureFiles, AnyFormatQtReadsBecomesPng) {
    testing::ScratchDir dir;
    QImage image(30, 12, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    for (const char* format : {"BMP", "PNG", "PPM"}) {
        SCOPED_TRACE(format);
        const std::string path = dir / (std::string("pic.") + format);
        ASSERT_TRUE(image.save(QString::fromStdString(path), format));
        std::string png;
        ASSERT_TRUE(ReadPictureAsPng(path, png));
        EXPECT_TRUE(IsSoundPng(png));
        int w = 0, h = 0;
        ASSERT_TRUE(GetPngSize(png, w, h));
        EXPECT_EQ(w, 30);
        EXPECT_EQ(h, 12);
    }
    testing::WriteFile(dir / "notes.txt", "no picture\r\n");
    std::string png = "kept";
    EXPECT_FALSE(ReadPictureAsPng(dir / "notes.txt", png));
    EXPECT_FALSE(ReadPictureAsPng(dir / "missing.png", png));
}

TEST(PasteSpecial, OffersWhatTheClipboardHoldsAndGivesTheChoice) {
    struct Case {
        const char* name;
        bool picture, text;
        int row; // chosen before OK; -1 cancels
        std::vector<std::string> offered;
        int want;
    };
    const Case cases[] = {
        {"both, the picture first", true, true, 0, {"ﾋﾟｸﾁｬ (PNG)", "ﾃｷｽﾄ"}, kPasteSpecialObject},
        {"both, the text chosen", true, true, 1, {"ﾋﾟｸﾁｬ (PNG)", "ﾃｷｽﾄ"}, kPasteSpecialText},
        {"text only", false, true, 0, {"ﾃｷｽﾄ"}, kPasteSpecialText},
        {"cancelled", true, false, -1, {"ﾋﾟｸﾁｬ (PNG)"}, kPasteSpecialCancelled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PasteSpecialDlg dlg(c.picture, c.text);
        std::vector<std::string> offered;
        for (int i = 0; i < dlg.List()->count(); ++i)
            offered.push_back(dlg.List()->item(i)->text().toStdString());
        EXPECT_EQ(offered, c.offered);
        QTimer::singleShot(0, &dlg, [&] {
            if (c.row < 0) {
                dlg.reject();
                return;
            }
            dlg.List()->setCurrentRow(c.row);
            dlg.accept();
        });
        dlg.exec();
        EXPECT_EQ(dlg.Choice(), c.want);
    }
}

} // namespace
} // namespace q3v::ide::app
