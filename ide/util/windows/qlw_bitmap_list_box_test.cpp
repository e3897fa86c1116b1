/*
 * Checks a list box that pairs each text item with a bitmap number, from bookkeeping down to
 * painted pixels. The first two tests use the item calls alone and compare return values, numbers
 * and the horizontal extent. Recorder then takes the place of a drawing surface, so that the calls
 * made by DrawItem can be compared as strings, in order. The last test shows a real window,
 * supplies pictures through a loader and reads a grabbed image.
 */
#include "ide/util/windows/qlw_bitmap_list_box.h"

#include <QImage>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace q3v::ide::util;

// Measured with the box's own font, so the expected width holds whatever font the machine
// supplies.
int Extent(const CQlwBitmapListBox& box, const QString& text) {
    return QFontMetrics(box.font()).horizontalAdvance(text) + 21;
}

TEST(CQlwBitmapListBox, NumbersStayParallelToTheItems) {
    CQlwBitmapListBox box(nullptr, true);
    EXPECT_EQ(box.AddItem(100, "one"), 0);
    EXPECT_EQ(box.AddItem(0, "two"), 1);
    EXPECT_EQ(box.InsertItem(1, 300, "between"), 1);
    // Index -1 appends, so the numbers go from 100, 0 to 100, 300, 0 and then to 100, 300, 0, 400.
    EXPECT_EQ(box.InsertItem(-1, 400, "last"), 3);
    EXPECT_EQ(box.numbers(), (std::vector<unsigned>{100, 300, 0, 400}));
    QString text;
    unsigned number = 9;
    box.GetItem(1, text, number);
    EXPECT_EQ(text, "between");
    EXPECT_EQ(number, 300u);
    // Deletion returns how many items are left, here 4 - 1 = 3, and 300 moves to index 0.
    EXPECT_EQ(box.DeleteItem(0), 3);
    box.GetItem(0, text, number);
    EXPECT_EQ(number, 300u);
    EXPECT_EQ(box.DeleteItem(7), -1);
    EXPECT_EQ(box.count(), 3);
    // Items added as plain text carry no number.
    EXPECT_EQ(box.AddString("plain"), 3);
    // The variable still holds 300 from the last read, so the 0 expected below must come from this
    // call.
    box.GetItem(3, text, number);
    EXPECT_EQ(text, "plain");
    EXPECT_EQ(number, 0u);
}

TEST(CQlwBitmapListBox, TheExtentFollowsTheWidestTextAndNeverShrinks) {
    CQlwBitmapListBox box;
    EXPECT_EQ(box.horizontal_extent(), 0);
    const QString wide = "a considerably wider item text";
    box.AddString("short");
    EXPECT_EQ(box.horizontal_extent(), Extent(box, "short"));
    box.InsertString(0, wide);
    EXPECT_EQ(box.horizontal_extent(), Extent(box, wide));
    box.AddString("tiny");
    EXPECT_EQ(box.horizontal_extent(), Extent(box, wide));
    EXPECT_EQ(box.DeleteString(0), 2); // the widest goes, the extent stays
    EXPECT_EQ(box.horizontal_extent(), Extent(box, wide));
    box.ResetContent();
    EXPECT_EQ(box.count(), 0);
    EXPECT_TRUE(box.numbers().empty());
    EXPECT_EQ(box.horizontal_extent(), Extent(box, wide));
    // A smaller extent set from outside grows again with the next item.
    box.SetHorizontalExtent(5);
    // Growth starts from the 5 just set, so the result is the width of "short" and not the widest
    // one seen earlier.
    box.AddString("short");
    EXPECT_EQ(box.horizontal_extent(), Extent(box, "short"));
}

class Recorder : public ListItemSurface {
public:
    std::vector<std::string> calls;
    void SaveState() override {}
    void RestoreState() override {}
    // Returns 0 as the previous colour, which is why the expected lists set both colours to 0
    // after the text. The hex has no leading zeros: 0x010203 is recorded as 10203.
    uint32_t SetTextColor(uint32_t c) override {
        calls.push_back("text-colour " + QString::number(c, 16).toStdString());
        return 0;
    }
    uint32_t SetBkColor(uint32_t c) override {
        calls.push_back("back-colour " + QString::number(c, 16).toStdString());
        return 0;
    }
    void FillSolidRect(const Rect&, uint32_t) override {}
    bool DrawBitmap(unsigned id, int x, int y, int, int) override {
        calls.push_back("bitmap " + std::to_string(id) + " " + std::to_string(x) + "," +
                        std::to_string(y));
        return true;
    }
    void TextOut(int x, int y, std::string_view s) override {
        calls.push_back("text " + std::string(s) + " " + std::to_string(x) + "," +
                        std::to_string(y));
    }
    void DrawFocusRect(const Rect&) override { calls.push_back("focus"); }
};

TEST(CQlwBitmapListBox, DrawItemUsesTheItemsNumberTextAndThePalette) {
    CQlwBitmapListBox box(nullptr, true);
    QPalette p = box.palette();
    p.setColor(QPalette::Text, QColor(0x10, 0x20, 0x30));
    p.setColor(QPalette::Base, QColor(0xfe, 0xfd, 0xfc));
    p.setColor(QPalette::HighlightedText, QColor(0xaa, 0xbb, 0xcc));
    p.setColor(QPalette::Highlight, QColor(0x01, 0x02, 0x03));
    box.setPalette(p);
    box.AddItem(33011, "Find");
    box.AddItem(0, "Nothing");
    Recorder normal;
    // The row's top is 18: the picture goes to the corner 0,18 and the text 20 right and 3 down,
    // to 20,21.
    box.DrawItem(normal, {0, kOdaDrawEntire, 0, {0, 18, 100, 36}});
    EXPECT_EQ(normal.calls, (std::vector<std::string>{"text-colour 102030", "back-colour fefdfc",
                                                      "bitmap 33011 0,18", "text Find 20,21",
                                                      "text-colour 0", "back-colour 0"}));
    Recorder selected;
    // Number 0 leaves out the bitmap call, but the text keeps its indent of 20. The focus
    // rectangle comes after the colours are put back.
    box.DrawItem(selected, {1, kOdaDrawEntire | kOdaFocus, kOdsSelected, {0, 0, 100, 18}});
    EXPECT_EQ(selected.calls,
              (std::vector<std::string>{"text-colour aabbcc", "back-colour 10203",
                                        "text Nothing 20,3", "text-colour 0", "back-colour 0",
                                        "focus"}));
}

TEST(CQlwBitmapListBox, PaintsThroughTheLoaderInAnOwnerDrawnBox) {
    CQlwBitmapListBox box(nullptr, true);
    std::vector<unsigned> loaded;
    box.set_bitmap_loader([&](unsigned id) {
        loaded.push_back(id);
        QPixmap pm(16, 16);
        pm.fill(Qt::red);
        return id == 2 ? QPixmap() : pm;
    });
    box.AddItem(1, "first");
    box.AddItem(2, "missing picture");
    box.AddItem(0, "no picture");
    box.resize(200, 120);
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    const QImage shot = box.grab().toImage();
    // Each paint loads the numbered items' pictures, never one for number 0.
    EXPECT_EQ(std::set<unsigned>(loaded.begin(), loaded.end()), (std::set<unsigned>{1, 2}));
    // The first row's picture sits at the left edge of the box's viewport.
    const int top = box.visualItemRect(box.item(0)).top();
    // The middle of a 16 by 16 picture, mapped from the viewport to the box because the grab
    // includes the frame.
    const QPoint in_picture = box.viewport()->mapTo(&box, QPoint(8, top + 8));
    // The grabbed image is in device pixels, so the point is scaled by the ratio.
    EXPECT_EQ(shot.pixelColor(in_picture * shot.devicePixelRatio()), QColor(Qt::red));
    EXPECT_GE(box.visualItemRect(box.item(0)).height(), 16);
}

} // namespace
