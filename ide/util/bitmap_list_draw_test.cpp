#include "ide/util/bitmap_list_draw.h"

#include <gtest/gtest.h>

namespace q3v::ide::util {
namespace {

using q3v::ui::RecordingSurface;

const q3v::ui::Rect kRow{0, 36, 150, 54};

std::string Draw(const ListDrawItem& item, unsigned number, std::string_view text,
                 int missing = 0) {
    RecordingSurface s;
    if (missing) s.MarkMissing(missing);
    DrawBitmapListItem(s, item, number, text);
    return s.Dump();
}

// System colours: 5 window, 8 window text, 13 highlight, 14 highlight text.
TEST(BitmapListDraw, PictureAtTheLeftTextAtTwentyThreeBelowTheTop) {
    EXPECT_EQ(Draw({2, kOdaDrawEntire, 0, kRow}, 0x10000 + 612, "Open"),
              "text-color sys:8\n"
              "back-color sys:5\n"
              "fill 0,36-150,54 sys:5\n"
              "bitmap 0,36 #612 16x16\n"
              "text 20,39 Open\n");
}

TEST(BitmapListDraw, SelectedItemsUseTheSelectionColours) {
    EXPECT_EQ(Draw({0, kOdaSelect, kOdsSelected, kRow}, 5, "Save"),
              "text-color sys:14\n"
              "back-color sys:13\n"
              "fill 0,36-150,54 sys:13\n"
              "bitmap 0,36 #5 16x16\n"
              "text 20,39 Save\n");
}

TEST(BitmapListDraw, NoNumberOrAMissingBitmapLeavesTheTextAlone) {
    const std::string plain = "text-color sys:8\n"
                              "back-color sys:5\n"
                              "fill 0,36-150,54 sys:5\n"
                              "text 20,39 Plain\n";
    EXPECT_EQ(Draw({1, kOdaDrawEntire, 0, kRow}, 0, "Plain"), plain);
    EXPECT_EQ(Draw({1, kOdaDrawEntire, 0, kRow}, 77, "Plain", 77), plain);
}

TEST(BitmapListDraw, FocusFrameAndEmptyBoxes) {
    EXPECT_EQ(Draw({3, kOdaFocus, kOdsSelected, kRow}, 5, "x"), "focus 0,36-150,54\n");
    EXPECT_EQ(Draw({3, kOdaDrawEntire | kOdaFocus, 0, kRow}, 0, "x"),
              "text-color sys:8\n"
              "back-color sys:5\n"
              "fill 0,36-150,54 sys:5\n"
              "text 20,39 x\n"
              "focus 0,36-150,54\n");
    // An empty list box asks for the focus frame with index -1: nothing else is drawn.
    EXPECT_EQ(Draw({-1, kOdaDrawEntire | kOdaFocus, 0, kRow}, 5, ""), "focus 0,36-150,54\n");
    EXPECT_EQ(Draw({-1, kOdaDrawEntire, 0, kRow}, 5, ""), "");
}

TEST(BitmapListDraw, AScrolledBoxMovesPictureAndText) {
    EXPECT_EQ(Draw({0, kOdaDrawEntire, 0, {-30, 0, 120, 18}}, 9, "Wide"),
              "text-color sys:8\n"
              "back-color sys:5\n"
              "fill -30,0-120,18 sys:5\n"
              "bitmap -30,0 #9 16x16\n"
              "text -10,3 Wide\n");
}

} // namespace
} // namespace q3v::ide::util
