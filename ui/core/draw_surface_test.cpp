/*
 * Pins down the fixed font widths, the exact dump format of the recorder and the fallbacks of the
 * base surface. Drawing is checked mainly through Dump, so a change to its wording breaks these
 * tests even when the recorded calls are the same.
 */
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
    // One narrow and one wide character: 7 + 14 = 21.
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
    // Seven drawing and colour calls were made, but the missing bitmap was not recorded, so the
    // text sits at index 4.
    ASSERT_EQ(s.calls().size(), 6u);
    EXPECT_EQ(s.calls()[4].op, RecordingSurface::Op::Text);
    s.clear();
    EXPECT_TRUE(s.calls().empty());
}

TEST(RecordingSurface, RecordsLinesAndTextBoxes) {
    RecordingSurface s;
    // Drawn upwards on purpose: the dump must keep 40 before 20, in the order the ends were given.
    s.DrawLine(101, 40, 102, 20, Color::Rgb(255, 255, 0));
    // The flags add up to 0x8000 + 0x10 + 0x4 = 0x8014. The line break inside the text reaches the
    // dump unescaped.
    s.DrawTextBox({0, 20, 100, 80}, "IN\r\nrow", DrawSurface::kBoxWordBreak | DrawSurface::kBoxEndEllipsis |
                                                     DrawSurface::kBoxVCenter);
    EXPECT_EQ(s.Dump(), "line 101,40-102,20 255,255,0\n"
                        "textbox 0,20-100,80 0x8014 IN\r\nrow\n");
}

// A surface that only fills: the base lines and text boxes end in its calls.
TEST(DrawSurface, BaseLinesAreFilledPixelsAndBoxesPlainText) {
    // Sends lines and text boxes back to the base versions, which the recorder otherwise hides.
    // Their virtual FillRect and DrawText calls then land in the recorder, so the dump shows what
    // the fallbacks are made of.
    struct Fills : RecordingSurface {
        using RecordingSurface::FillRect;
        void DrawLine(int x1, int y1, int x2, int y2, const Color& c) override {
            DrawSurface::DrawLine(x1, y1, x2, y2, c);
        }
        void DrawTextBox(const Rect& r, std::string_view text, unsigned flags) override {
            DrawSurface::DrawTextBox(r, text, flags);
        }
    } s;
    const Color c = Color::Rgb(1, 2, 3);
    // The ends are sorted to 2 and 5, and the exclusive right edge becomes 6.
    s.DrawLine(5, 7, 2, 7, c);  // horizontal, either direction: one fill, end included
    s.DrawLine(3, 1, 3, 3, c);  // vertical
    s.DrawLine(0, 0, 2, 1, c);  // sloped: pixel by pixel
    // The base ignores the flag, so the text stays at the corner 4,5 instead of being centred.
    s.DrawTextBox({4, 5, 50, 20}, "abc", DrawSurface::kBoxVCenter);
    EXPECT_EQ(s.Dump(), "fill 2,7-6,8 1,2,3\n"
                        "fill 3,1-4,4 1,2,3\n"
                        "fill 0,0-1,1 1,2,3\n"
                        "fill 1,1-2,2 1,2,3\n"
                        "fill 2,1-3,2 1,2,3\n"
                        "text 4,5 abc\n");
}

} // namespace
} // namespace q3v::ui
