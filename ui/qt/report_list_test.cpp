/*
 * Checks ReportList, CheckList and ImageList through their public methods, mostly at the edges of
 * their index ranges. RecordingList overrides three hooks and stores what they receive, so a test
 * can count notifications and look at their contents. Widgets and pixmaps need a QApplication to
 * exist before the tests run.
 */
#include "ui/qt/check_list.h"
#include "ui/qt/report_list.h"
#include "ui/qt/resources.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace q3v::ui;

// Records the notifications the hooks receive.
class RecordingList : public ReportList {
public:
    std::vector<ListNotify> changes, clicks, columns;

protected:
    void ItemChanged(const ListNotify& n) override { changes.push_back(n); }
    void ColumnClicked(const ListNotify& n) override { columns.push_back(n); }
    void Clicked(const ListNotify& n) override { clicks.push_back(n); }
};

// Follows the texts "a.c" and "12" through an insertion in front of them and its removal, which
// has to restore titles, widths and texts.
TEST(ReportList, ColumnsShiftSubItemsWhenInsertedAndDeleted) {
    ReportList list;
    EXPECT_EQ(list.ColumnCount(), 0);
    ASSERT_TRUE(list.InsertColumn(0, "Name", 80));
    ASSERT_TRUE(list.InsertColumn(1, "Size", 40));
    ASSERT_EQ(list.InsertItem(0, "a.c"), 0);
    ASSERT_TRUE(list.SetItemText(0, 1, "12"));
    EXPECT_FALSE(list.SetItemText(0, 2, "x")); // no such column
    // A column in front moves titles, widths and sub-items right.
    ASSERT_TRUE(list.InsertColumn(0, "Kind", 30));
    EXPECT_EQ(list.ColumnCount(), 3);
    EXPECT_EQ(list.ColumnTitle(0), "Kind");
    EXPECT_EQ(list.ColumnTitle(1), "Name");
    // The widths are now 30, 80 and 40, so Size has kept its 40 at its new place.
    EXPECT_EQ(list.ColumnWidthAt(2), 40);
    EXPECT_EQ(list.ItemText(0, 0), "");
    EXPECT_EQ(list.ItemText(0, 1), "a.c");
    EXPECT_EQ(list.ItemText(0, 2), "12");
    ASSERT_TRUE(list.DeleteColumn(0));
    EXPECT_EQ(list.ColumnTitle(0), "Name");
    EXPECT_EQ(list.ItemText(0, 1), "12");
    EXPECT_EQ(list.ColumnWidthAt(1), 40);
    // Two columns are left, so 2 is the first index outside.
    EXPECT_FALSE(list.DeleteColumn(2));
    EXPECT_FALSE(list.InsertColumn(-1, "bad", 1));
}

TEST(ReportList, RowsKeepDataAndImagesAndReportStateChanges) {
    // Declared before the list, which keeps only a pointer to it, so it is destroyed after the
    // list.
    ImageList images(16, 16);
    QPixmap red(16, 16);
    red.fill(Qt::red);
    images.Add(red);
    RecordingList list;
    list.InsertColumn(0, "Name", 80);
    list.SetSmallImageList(&images);
    EXPECT_EQ(list.InsertItem(5, "b", 0, 42), 0); // clamped to the end
    // Inserting in front moves "b" to row 1, which is why 42 is expected there and -7 at row 0.
    EXPECT_EQ(list.InsertItem(0, "a", -1, -7), 0);
    EXPECT_EQ(list.InsertItem(-2, "x"), -1);
    EXPECT_EQ(list.ItemData(1), 42);
    EXPECT_EQ(list.ItemData(0), -7);
    EXPECT_EQ(list.ItemData(9), 0);
    EXPECT_EQ(list.ItemImage(1), 0);
    EXPECT_FALSE(list.topLevelItem(1)->icon(0).isNull());
    EXPECT_TRUE(list.topLevelItem(0)->icon(0).isNull());

    // Drops what the setup recorded, so that the counts below come from one action each.
    list.changes.clear();
    ASSERT_TRUE(list.SetFocused(1, true));
    EXPECT_TRUE(list.IsFocused(1));
    EXPECT_FALSE(list.IsSelected(1)); // focus alone does not select
    // No row had the focus before, so only the row gaining it is reported.
    ASSERT_EQ(list.changes.size(), 1u);
    EXPECT_EQ(list.changes[0].item, 1);
    EXPECT_TRUE(list.changes[0].focused);
    list.changes.clear();
    ASSERT_TRUE(list.SetSelected(0, true));
    ASSERT_EQ(list.changes.size(), 1u);
    EXPECT_EQ(list.changes[0].item, 0);
    EXPECT_TRUE(list.changes[0].selected);
    ASSERT_TRUE(list.SetFocused(1, false));
    EXPECT_FALSE(list.IsFocused(1));
    EXPECT_TRUE(list.IsSelected(0));
    EXPECT_FALSE(list.SetSelected(2, true));
    // Without an image list the icon goes, though the row keeps its image number.
    list.SetSmallImageList(nullptr);
    EXPECT_TRUE(list.topLevelItem(1)->icon(0).isNull());
}

TEST(ReportList, HeaderClicksAndEnsureVisible) {
    RecordingList list;
    list.InsertColumn(0, "A", 50);
    list.InsertColumn(1, "B", 50);
    list.resize(200, 80);
    // Forty rows are far more than fit in a height of 80, so the last one must be scrolled to.
    for (int i = 0; i < 40; ++i) list.InsertItem(i, "row " + std::to_string(i));
    list.show();
    // The signal is emitted directly in place of a mouse click, which tests the connection made in
    // the constructor.
    emit list.header()->sectionClicked(1);
    ASSERT_EQ(list.columns.size(), 1u);
    EXPECT_EQ(list.columns[0].sub_item, 1);
    EXPECT_EQ(list.columns[0].item, -1);
    EXPECT_EQ(list.verticalScrollBar()->value(), 0);
    list.EnsureVisible(39);
    // The rectangle is in viewport coordinates, so containment means that the row is wholly
    // visible.
    const QRect r = list.visualItemRect(list.topLevelItem(39));
    EXPECT_TRUE(list.viewport()->rect().contains(r));
}

TEST(ReportList, StringWidthUsesTheMetricsGiven) {
    // Three characters of width 9 give 27. The null metrics set later bring back the real font,
    // whose width varies by system, so only a positive value is expected.
    const FixedFontMetrics metrics(9, 12);
    ReportList list;
    list.set_metrics(&metrics);
    EXPECT_EQ(list.StringWidth("MMM"), 27);
    list.set_metrics(nullptr);
    EXPECT_GT(list.StringWidth("MMM"), 0);
}

TEST(CheckList, ChecksByIndex) {
    CheckList box;
    EXPECT_EQ(box.AddString("one"), 0);
    EXPECT_EQ(box.AddString("two"), 1);
    EXPECT_EQ(box.GetCheck(0), 0);
    EXPECT_TRUE(box.SetCheck(1, 1));
    EXPECT_TRUE(box.SetCheck(0, 2));
    EXPECT_EQ(box.GetCheck(1), 1);
    EXPECT_EQ(box.GetCheck(0), 2);
    // 0, 1 and 2 are accepted as check states and 3 is refused; index 2 is past the two entries,
    // so setting fails and reading gives -1.
    EXPECT_FALSE(box.SetCheck(0, 3));
    EXPECT_FALSE(box.SetCheck(2, 1));
    EXPECT_EQ(box.GetCheck(2), -1);
    EXPECT_EQ(box.Text(1), "two");
    EXPECT_TRUE(box.item(0)->flags() & Qt::ItemIsUserCheckable);
}

TEST(ImageList, ReplaceAndMaskedAdd) {
    ImageList images(16, 16);
    QPixmap gray(16, 16);
    gray.fill(kMaskGray);
    // A null image must leave the list empty, not take up an index.
    EXPECT_EQ(images.AddMasked(QPixmap(), kMaskGray), -1);
    EXPECT_EQ(images.count(), 0);
    EXPECT_EQ(images.AddMasked(gray, kMaskGray), 0);
    EXPECT_EQ(images.Image(0).toImage().pixelColor(3, 3).alpha(), 0); // masked out
    QPixmap big(32, 32);
    big.fill(Qt::blue);
    EXPECT_TRUE(images.Replace(0, big));
    // The 32 by 32 picture was scaled down to the size of the list.
    EXPECT_EQ(images.Image(0).size(), QSize(16, 16));
    EXPECT_EQ(images.Image(0).toImage().pixelColor(3, 3), QColor(Qt::blue));
    EXPECT_FALSE(images.Replace(1, big));
    EXPECT_FALSE(images.Replace(0, QPixmap()));
}

} // namespace
