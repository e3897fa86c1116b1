/*
 * Checks tab images with and without an image list, then how spin and progress positions are
 * clamped or wrapped.
 */
#include "ui/qt/resources.h"
#include "ui/qt/small_controls.h"

#include <gtest/gtest.h>

namespace {

using namespace q3v::ui;

TEST(TabBar, TabsShowTheirImagesFromTheList) {
    ImageList images(16, 16);
    QPixmap p(16, 16);
    p.fill(Qt::red);
    images.Add(p);
    TabBar tabs;
    EXPECT_EQ(tabs.InsertItem(0, "Files", 0), 0);
    // An index past the end is clamped to the count, so 9 with one tab present gives 1.
    EXPECT_EQ(tabs.InsertItem(9, "Classes"), 1);
    EXPECT_EQ(tabs.InsertItem(-1, "bad"), -1);
    EXPECT_TRUE(tabs.tabIcon(0).isNull()); // no list yet
    tabs.SetImageList(&images);
    EXPECT_FALSE(tabs.tabIcon(0).isNull());
    EXPECT_TRUE(tabs.tabIcon(1).isNull());
    EXPECT_TRUE(tabs.SetItemImage(1, 0));
    EXPECT_FALSE(tabs.tabIcon(1).isNull());
    EXPECT_TRUE(tabs.SetItemImage(1, 5)); // no such image: none shown
    EXPECT_TRUE(tabs.tabIcon(1).isNull());
    EXPECT_EQ(tabs.ItemImage(1), 5);
    EXPECT_EQ(tabs.ItemImage(2), -1);
    // Qt selects the first tab inserted, hence 0 as the earlier selection.
    EXPECT_EQ(tabs.SetCurSel(1), 0);
    EXPECT_EQ(tabs.GetCurSel(), 1);
    EXPECT_EQ(tabs.SetCurSel(2), -1);
    EXPECT_EQ(tabs.GetCurSel(), 1);
}

TEST(SpinAndProgress, PositionsStayInRange) {
    SpinButton spin;
    spin.SetRange(10, 1);
    EXPECT_EQ(spin.minimum(), 1);
    EXPECT_EQ(spin.maximum(), 10);
    spin.SetPos(4);
    // The return value is the position before the call; 99 itself is clamped to 10, as the next
    // line shows.
    EXPECT_EQ(spin.SetPos(99), 4);
    EXPECT_EQ(spin.GetPos(), 10);

    ProgressCtrl bar;
    bar.SetRange(0, 20);
    // 10 is the step a new bar starts with.
    EXPECT_EQ(bar.SetStep(8), 10);
    EXPECT_EQ(bar.StepIt(), 0);
    EXPECT_EQ(bar.StepIt(), 8);
    EXPECT_EQ(bar.GetPos(), 16);
    bar.StepIt(); // 24 wraps past the end
    EXPECT_EQ(bar.GetPos(), 4);
    EXPECT_EQ(bar.SetPos(50), 4);
    EXPECT_EQ(bar.GetPos(), 20);
}

} // namespace
