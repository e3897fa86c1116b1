#include "ide/util/windows/qlw_bitmap_list_box.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace q3v::ide::util;

int Extent(const CQlwBitmapListBox& box, const QString& text) {
    return QFontMetrics(box.font()).horizontalAdvance(text) + 21;
}

TEST(CQlwBitmapListBox, NumbersStayParallelToTheItems) {
    CQlwBitmapListBox box(nullptr, true);
    EXPECT_EQ(box.AddItem(100, "one"), 0);
    EXPECT_EQ(box.AddItem(0, "two"), 1);
    EXPECT_EQ(box.InsertItem(1, 300, "between"), 1);
    EXPECT_EQ(box.InsertItem(-1, 400, "last"), 3);
    EXPECT_EQ(box.numbers(), (std::vector<unsigned>{100, 300, 0, 400}));
    QString text;
    unsigned number = 9;
    box.GetItem(1, text, number);
    EXPECT_EQ(text, "between");
    EXPECT_EQ(number, 300u);
    EXPECT_EQ(box.DeleteItem(0), 3);
    box.GetItem(0, text, number);
    EXPECT_EQ(number, 300u);
    EXPECT_EQ(box.DeleteItem(7), -1);
    EXPECT_EQ(box.count(), 3);
    // Items added as plain text carry no number.
    EXPECT_EQ(box.AddString("plain"), 3);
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
    box.AddString("short");
    EXPECT_EQ(box.horizontal_extent(), Extent(box, "short"));
}

TEST(CQlwBitmapListBox, ItemsDrawWithTheirNumbersAsPainted) {
    CQlwBitmapListBox box(nullptr, true);
    box.AddItem(0x10000 + 33011, "Find");
    box.AddItem(0, "Nothing");
    box.resize(200, 120);
    box.show();
    box.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
    const int h = box.item_height();
    EXPECT_GE(h, 16);
    box.setFocus();
    box.setCurrentRow(1);
    q3v::ui::RecordingSurface normal;
    box.DrawItemOn(normal, 0);
    const std::string row0 = "0,0-" + std::to_string(box.viewport()->width()) + "," +
                             std::to_string(h);
    EXPECT_EQ(normal.Dump(), "text-color sys:8\n"
                             "back-color sys:5\n"
                             "fill " + row0 + " sys:5\n"
                             "bitmap 0,0 #33011 16x16\n"
                             "text 20,3 Find\n");
    q3v::ui::RecordingSurface selected;
    box.DrawItemOn(selected, 1);
    const std::string row1 = "0," + std::to_string(h) + "-" +
                             std::to_string(box.viewport()->width()) + "," + std::to_string(2 * h);
    EXPECT_EQ(selected.Dump(), "text-color sys:14\n"
                               "back-color sys:13\n"
                               "fill " + row1 + " sys:13\n"
                               "text 20," + std::to_string(h + 3) + " Nothing\n"
                               "focus " + row1 + "\n");
    // A painted frame goes through the same drawing without failing.
    EXPECT_FALSE(box.grab().isNull());
}

TEST(CQlwBitmapListBox, APlainBoxDrawsPlainText) {
    CQlwBitmapListBox box;
    box.AddItem(7, "plain");
    q3v::ui::RecordingSurface s;
    box.DrawItemOn(s, 0);
    EXPECT_EQ(s.Dump().find("bitmap"), std::string::npos);
    EXPECT_NE(s.Dump().find("plain"), std::string::npos);
}

} // namespace
