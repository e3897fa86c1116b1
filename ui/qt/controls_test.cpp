/*
 * Google Test cases for the widgets, resources and services of the Qt layer, run on real Qt
 * objects. Drawing is checked through a recording surface's text dump or by rendering into an
 * image, input through posted or simulated key events. The id 4711 serves throughout as one that
 * nothing has, to exercise the failure answers.
 */
#include "ui/qt/bitmap_button.h"
#include "ui/qt/desktop_services.h"
#include "ui/qt/dialog.h"
#include "ui/qt/dialog_units.h"
#include "ui/qt/font_setup.h"
#include "ui/qt/list_box.h"
#include "ui/qt/resources.h"

#include "ui/testing/fonts.h"

#include <QApplication>
#include <QBitmap>
#include <QCoreApplication>
#include <QFontInfo>
#include <QGridLayout>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

TEST(OwnerDrawListBox, DrawsEachItemThroughDrawItem) {
    OwnerDrawListBox box;
    // With rows 16 high, row 1 starts at y 16; text sits one pixel below the top of its row, hence
    // 1 and 17 in the dump.
    box.SetItemHeight(16);
    box.resize(120, 80);
    box.addItems({"ビルド", "実行"});
    box.setCurrentRow(1);
    box.show();
    RecordingSurface s;
    box.DrawItemOn(s, 0);
    box.DrawItemOn(s, 1);
    const std::string dump = s.Dump();
    EXPECT_NE(dump.find("fill 0,0-"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text 2,1 ビルド"), std::string::npos) << dump;
    EXPECT_NE(dump.find("fill 0,16-"), std::string::npos) << dump;
    // Row 1 is the current one, so it must set both colours, text colour first, on consecutive
    // lines of the dump.
    EXPECT_NE(dump.find("text-color sys:14\nback-color sys:13"), std::string::npos) << dump;
    EXPECT_NE(dump.find("text 2,17 実行"), std::string::npos) << dump;

    // An owner's own drawing, also when Qt paints the box.
    std::vector<int> painted;
    box.SetDrawFunction([&](DrawSurface& surface, const DrawItemInfo& item) {
        painted.push_back(item.index);
        surface.DrawBitmap(0, item.rect.top, 501, 16, 16);
    });
    QImage image(box.size(), QImage::Format_ARGB32);
    // Both 16-pixel rows fit into the height of 80, so one rendering calls the draw function once
    // for row 0 and once for row 1.
    box.render(&image);
    EXPECT_EQ(painted, std::vector<int>({0, 1}));
}

TEST(BitmapButton, ShowsTheBitmapOfItsState) {
    // Width and height differ so that a mix-up of the two in SizeToContent would show.
    QPixmap normal(24, 23), pressed(24, 23), disabled(24, 23);
    normal.fill(Qt::white);
    pressed.fill(Qt::black);
    disabled.fill(Qt::gray);
    BitmapButton b;
    EXPECT_FALSE(b.LoadBitmaps(4711)); // no such resource
    b.SetBitmaps(normal, pressed, {}, disabled);
    b.SizeToContent();
    EXPECT_EQ(b.size(), QSize(24, 23));
    // Copies of a pixmap share its cache key, so equal keys prove the same bitmap without
    // comparing pixels.
    EXPECT_EQ(b.CurrentBitmap().cacheKey(), normal.cacheKey());
    b.setDown(true);
    EXPECT_EQ(b.CurrentBitmap().cacheKey(), pressed.cacheKey());
    b.setDown(false);
    b.setFocus(); // no focus bitmap: the normal one
    EXPECT_EQ(b.CurrentBitmap().cacheKey(), normal.cacheKey());
    b.setEnabled(false);
    EXPECT_EQ(b.CurrentBitmap().cacheKey(), disabled.cacheKey());
}

TEST(Resources, MaskColoursBecomeTransparent) {
    EXPECT_TRUE(Resources::Bitmap(4711).isNull());
    EXPECT_TRUE(Resources::IconSet(4711).isNull());
    for (const QColor& mask : {kMaskGray, kMaskMagenta, kMaskWhite}) {
        // RGB32 has no alpha channel: transparency in the result can come only from Masked. The
        // blue pixel at x 20 checks the right half of the strip too.
        QImage strip(32, 16, QImage::Format_RGB32);
        strip.fill(mask);
        strip.setPixelColor(3, 3, Qt::red);
        strip.setPixelColor(20, 5, Qt::blue);
        const QPixmap masked = Resources::Masked(QPixmap::fromImage(strip), mask);
        const QImage out = masked.toImage();
        EXPECT_EQ(qAlpha(out.pixel(0, 0)), 0) << mask.name().toStdString();
        EXPECT_EQ(qAlpha(out.pixel(3, 3)), 255);
        EXPECT_EQ(out.pixelColor(20, 5), QColor(Qt::blue));
    }
}

TEST(ImageList, HoldsImagesOfOneSize) {
    ImageList list(16, 16);
    QPixmap a(16, 16), big(32, 32);
    a.fill(Qt::red);
    big.fill(Qt::green);
    EXPECT_EQ(list.Add(a), 0);
    EXPECT_EQ(list.Add(big), 1);
    EXPECT_EQ(list.Image(1).size(), QSize(16, 16));
    // A strip that cannot be loaded adds nothing: the answer is 0 and the count stays 2, so index
    // 2 is one past the end and gives a null image.
    EXPECT_EQ(list.AddStrip(4711, kMaskGray), 0);
    EXPECT_EQ(list.count(), 2);
    EXPECT_TRUE(list.Image(2).isNull());
    EXPECT_TRUE(list.Icon(-1).isNull());
}

const DialogTemplate kHost = {
    .id = 730,
    .controls = {{-1, ControlKind::Static, "一覧(&L):", {}, 0, {0, 0}},
                 {1336, ControlKind::ListBox, "", {}, kDisabled, {0, 1}},
                 {1, ControlKind::DefButton, "OK", {}, 0, {1, 1}}}};

TEST(Dialog, SubclassItemTakesTheControlsPlace) {
    // Fixed metrics keep the layout independent of the fonts installed on the machine.
    Dialog dlg(kHost, nullptr, FixedFontMetrics(6, 12));
    auto* grid = qobject_cast<QGridLayout*>(dlg.layout());
    ASSERT_NE(grid, nullptr);
    auto* mine = new ListBox;
    int changes = 0;
    // Registered before the replacement on purpose: handlers are kept by id, not by widget, so
    // this one must survive the change.
    dlg.OnNotify(1336, kLbnSelChange, [&] { ++changes; });
    // An unknown id is refused before the widget is touched, so it can be used again in the next
    // call.
    EXPECT_FALSE(dlg.SubclassItem(4711, mine));
    ASSERT_TRUE(dlg.SubclassItem(1336, mine));
    EXPECT_EQ(dlg.Item(1336), mine);
    // Finding a single list shows that the old one was deleted and not just hidden.
    EXPECT_EQ(dlg.findChildren<QListWidget*>().size(), 1);
    EXPECT_EQ(mine->objectName(), QString("id1336"));
    EXPECT_FALSE(mine->isEnabled());
    int row = -1, col = -1, rs = 0, cs = 0;
    grid->getItemPosition(grid->indexOf(mine), &row, &col, &rs, &cs);
    EXPECT_EQ(std::pair(row, col), std::pair(0, 1));
    // The new list took over the disabled state of the template, and a disabled widget accepts
    // neither focus nor keys.
    mine->setEnabled(true);
    mine->addItems({"a", "b"});
    ASSERT_TRUE(dlg.Create());
    mine->setFocus();
    QTest::keyClick(mine, Qt::Key_Down);
    EXPECT_EQ(changes, 1); // the new widget's notifications reach the table
}

TEST(FontSetup, WindowsFontNamesBecomeTheIpaFonts) {
    EXPECT_EQ(SubstituteFontFamily("ＭＳ ゴシック"), QString("IPAGothic"));
    EXPECT_EQ(SubstituteFontFamily("ＭＳ Ｐゴシック"), QString("IPAPGothic"));
    EXPECT_EQ(SubstituteFontFamily("Sans"), QString("Sans"));
    const QFont font = DialogFont(DialogTemplate{});
    EXPECT_EQ(font.family(), QString("IPAPGothic"));
    EXPECT_EQ(font.pointSize(), 9);
    // The checks above compare names alone and need no installed fonts; the ones below do, so the
    // skip comes here.
    const QString missing = testing::missing_japanese_fonts();
    if (!missing.isEmpty()) GTEST_SKIP() << missing.toStdString();
    ASSERT_TRUE(SetUpJapaneseUi(*QCoreApplication::instance()));
    // QFontInfo reports the font Qt really picked, where QFont would just repeat the requested
    // name.
    EXPECT_EQ(QFontInfo(QFont("ＭＳ ゴシック")).family(), QString("IPAGothic"));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("キャンセル"));
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QString("開く"));
}

TEST(QtEscWatch, EscSetsTheFlagOtherInputIsSwallowed) {
    QLineEdit edit;
    edit.show();
    QtEscWatch watch;
    // Posted, not sent: the event has to wait in the queue until Poll handles it with its filter
    // in place. Qt deletes posted events, hence the new.
    QCoreApplication::postEvent(&edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"));
    EXPECT_FALSE(watch.Poll());
    EXPECT_EQ(edit.text(), QString()); // the user's typing does not reach the window
    QCoreApplication::postEvent(&edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
    EXPECT_TRUE(watch.Poll());
    EXPECT_TRUE(watch.Poll()); // until Reset
    watch.Reset();
    EXPECT_FALSE(watch.Poll());
    // Outside a poll input goes where it always went.
    QTest::keyClicks(&edit, "b");
    // The text is "b" and not "ab": the swallowed key was dropped, not put off.
    EXPECT_EQ(edit.text(), QString("b"));
}

} // namespace
} // namespace q3v::ui
