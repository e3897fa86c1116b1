/*
 * Checks the list box's extent with fixed character widths, and that the size grip moves its bound
 * window by the change in its own size. The grip is driven both by real resizes inside a dialog
 * and by direct size notifications, which differ in where the first change counts from.
 */
#include "ide/util/windows/qlw_list_box.h"
#include "ide/util/windows/qlw_size_grip.h"

#include "ui/qt/dialog.h"

#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using namespace q3v::ui;

TEST(CQlwListBox, ExtentIsTheWidestTimesFourFifths) {
    // A narrow character measures 7 and a wide one 14, so ten letters make 70 and three katakana
    // 42.
    const FixedFontMetrics metrics(7, 12, 14);
    CQlwListBox box;
    box.set_metrics(&metrics);
    box.UpdateHorizontalExtent();
    EXPECT_EQ(box.horizontal_extent(), 0); // no items
    box.addItems({"abc", "abcdefghij", "ab"});
    box.UpdateHorizontalExtent();
    EXPECT_EQ(box.horizontal_extent(), 56); // 70 × 0.8
    // A given list is measured instead of the items; fractions are dropped.
    const std::vector<std::string> list = {"x", "ソース"}; // 42 × 0.8 = 33.6
    box.UpdateHorizontalExtent(&list);
    EXPECT_EQ(box.horizontal_extent(), 33);
    const std::vector<std::string> none;
    box.UpdateHorizontalExtent(&none);
    EXPECT_EQ(box.horizontal_extent(), 0); // an empty list, although the box has items
    // Only the first 5119 characters count.
    box.clear();
    box.addItem(QString(6000, 'w'));
    box.UpdateHorizontalExtent();
    // 5119 × 7 = 35833, and × 0.8 that is 28666 after the fraction is dropped; all 6000 characters
    // would give 33600.
    EXPECT_EQ(box.horizontal_extent(), static_cast<int>(5119 * 7 * 0.8));
}

TEST(CQlwListBox, TheExtentSetsTheScrollRange) {
    const FixedFontMetrics metrics(10, 12);
    CQlwListBox box;
    box.set_metrics(&metrics);
    box.resize(120, 80);
    box.addItem(QString(50, 'm'));
    box.show();
    box.UpdateHorizontalExtent();
    EXPECT_EQ(box.horizontal_extent(), 400);
    // 50 × 10 × 0.8 = 400, and the bar scrolls over the part that the viewport cannot show at
    // once.
    EXPECT_EQ(box.horizontalScrollBar()->maximum(), 400 - box.viewport()->width());
}

// 1336 and 1199 are the controls replaced by the test's own objects; 1001 is the one the grip
// moves.
const DialogTemplate kSizable = {
    .id = 722, .caption = "grip", .cx = 120, .cy = 80, .style = kDialogThickFrame,
    .controls = {{1336, ControlKind::ListBox, "", {5, 5, 60, 40}},
                 {1001, ControlKind::Edit, "", {70, 5, 40, 12}},
                 {1199, ControlKind::SizeGrip, "", {110, 70, 10, 10}}}};

TEST(CQlwSizeGrip, MovesTheBoundWindowBySizeChangesUnlessFrozen) {
    Dialog dlg(kSizable, nullptr, FixedFontMetrics(6, 12));
    // Declared after the dialog, so the grip and the list are destroyed before it and it does not
    // try to delete them as its children.
    CQlwSizeGrip grip;
    CQlwListBox list;
    ASSERT_TRUE(grip.SubclassDlgItem(1199, &dlg));
    ASSERT_TRUE(list.SubclassDlgItem(1336, &dlg));
    EXPECT_EQ(dlg.Item(1199), &grip);
    EXPECT_EQ(grip.objectName(), QString("id1199"));
    EXPECT_EQ(dlg.Item(1336), &list);
    ASSERT_TRUE(dlg.Create());
    QWidget* edit = dlg.Item(1001);
    grip.set_bound_window(edit);
    const QSize start = grip.size();
    const QPoint at = edit->pos();
    EXPECT_EQ(grip.last_width(), start.width());

    grip.resize(start + QSize(5, 3));
    EXPECT_EQ(edit->pos(), at + QPoint(5, 3));
    EXPECT_EQ(edit->size(), dlg.Item(1001)->size());
    grip.set_frozen(true);
    grip.resize(start + QSize(20, 20));
    EXPECT_EQ(edit->pos(), at + QPoint(5, 3)); // frozen: nothing moves
    EXPECT_EQ(grip.last_width(), start.width() + 20); // but the size is remembered
    grip.set_frozen(false);
    grip.resize(start + QSize(10, 10));
    // From start + 20 to start + 10 is a change of -10 in both directions, added to the earlier
    // (5, 3): (-5, -7).
    EXPECT_EQ(edit->pos(), at + QPoint(-5, -7));
}

TEST(CQlwSizeGrip, SizeNotificationsCountFromZero) {
    QWidget bound;
    bound.move(100, 100);
    CQlwSizeGrip grip;
    grip.set_bound_window(&bound);
    // No dialog gave this grip a size, so the last size is still 0 × 0 and the first call moves
    // the window by the full 16. The next one moves it by 10 - 16 = -6 and 20 - 16 = 4.
    grip.OnSize(16, 16);
    EXPECT_EQ(bound.pos(), QPoint(116, 116));
    grip.OnSize(10, 20);
    EXPECT_EQ(bound.pos(), QPoint(110, 120));
    grip.set_bound_window(nullptr);
    grip.OnSize(30, 30); // nothing bound: nothing to move
    EXPECT_EQ(grip.last_height(), 30);
}

} // namespace
