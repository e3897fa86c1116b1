#include "ui/core/draw_surface.h"
#include "ui/core/font_metrics.h"

#include <gtest/gtest.h>

namespace q3v::ui {
namespace {

TEST(FixedFontMetrics, CountsCharactersNotBytes) {
    const FixedFontMetrics narrow(7, 12);
    EXPECT_EQ(narrow.TextWidth(""), 0);
    EXPECT_EQ(narrow.TextWidth("abc"), 21);
    EXPECT_EQ(narrow.TextWidth("ソース"), 21); // three characters, nine bytes
    const FixedFontMetrics wide(7, 12, 14);
    EXPECT_EQ(wide.TextWidth("aソ"), 21);
    EXPECT_EQ(wide.Height(), 12);
    EXPECT_EQ(wide.AverageCharWidth(), 7);
}

TEST(RecordingSurface, KeepsEveryCallInOrder) {
    RecordingSurface s;
    s.MarkMissing(502);
    s.SetTextColor(Color::System(kColorHighlightText));
    s.SetBackColor(Color::Rgb(192, 192, 192));
    s.FillRect({0, 16, 120, 32}, Color::System(kColorHighlight));
    EXPECT_TRUE(s.DrawBitmap(0, 16, 501, 16, 16));
    EXPECT_FALSE(s.DrawBitmap(0, 16, 502)); // no such bitmap: nothing drawn
    s.DrawText(20, 19, "ビルド");
    s.DrawFocusRect({0, 16, 120, 32});
    EXPECT_EQ(s.Dump(),
              "text-color sys:14\n"
              "back-color 192,192,192\n"
              "fill 0,16-120,32 sys:13\n"
              "bitmap 0,16 #501 16x16\n"
              "text 20,19 ビルド\n"
              "focus 0,16-120,32\n");
    ASSERT_EQ(s.calls().size(), 6u);
    EXPECT_EQ(s.calls()[4].op, RecordingSurface::Op::Text);
    s.clear();
    EXPECT_TRUE(s.calls().empty());
}

} // namespace
} // namespace q3v::ui
