// Painting row lists: backgrounds per run, characters at their cells, the arrow's pixels.
#include "ide/editor/row_paint.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

TEST(RowPaint, CharactersAtTheirCells) {
    DrawSettings settings;
    settings.dispTabSpac = true;
    RowBuilder builder(settings);
    RowContext ctx;
    RowLine line;
    line.text = "a\t\x82\xa0 \x81\x40"; // a, tab, あ, blank, full-width space
    RowDisplayList row;
    builder.Build(line, ctx, RowSelection::None, 2, row);
    builder.AddEndOfFile(row);
    ui::RecordingSurface s;
    RowPainter(7, 15).Paint(s, row);
    // Cell width 7, line height 15: row 2 is at y 30. Blanks are left to the fill; "[EOF]"
    // lies over the end cell 11.
    EXPECT_EQ(s.Dump(), "fill 0,30-21,45 255,255,255\n"
                        "text-color 0,0,0\n"
                        "back-color 255,255,255\n"
                        "text 0,30 -\n"
                        "text 14,30 a\n"
                        "fill 21,30-42,45 255,255,255\n"
                        "text-color 190,190,190\n"
                        "back-color 255,255,255\n"
                        "text 21,30 ･\n"
                        "text 28,30 ･\n"
                        "text 35,30 ･\n"
                        "fill 42,30-63,45 255,255,255\n"
                        "text-color 0,0,0\n"
                        "back-color 255,255,255\n"
                        "text 42,30 あ\n"
                        "fill 63,30-77,45 255,255,255\n"
                        "text-color 190,190,190\n"
                        "back-color 255,255,255\n"
                        "text 63,30 □\n"
                        "fill 77,30-112,45 255,255,255\n"
                        "text-color 0,0,255\n"
                        "back-color 255,255,255\n"
                        "text 77,30 [\n"
                        "text 84,30 E\n"
                        "text 91,30 O\n"
                        "text 98,30 F\n"
                        "text 105,30 ]\n");
}

TEST(RowPaint, LineEndArrow) {
    // Cell 3 of row 1 in 10 × 20 cells: X 30, B 40. The stem at x 35 from y 24 to 36, then
    // strokes from its foot to (38, 28) and to (33, 28); a stroke's end point is not drawn.
    ui::RecordingSurface s;
    RowPainter(10, 20).PaintArrow(s, 3, 1, 0xFF0000);
    EXPECT_EQ(s.Dump(), "fill 35,24-36,36 0,0,255\n"
                        "fill 35,35-36,37 0,0,255\n"
                        "fill 36,33-37,35 0,0,255\n"
                        "fill 37,30-38,33 0,0,255\n"
                        "fill 38,29-39,30 0,0,255\n"
                        "fill 35,35-36,37 0,0,255\n"
                        "fill 34,31-35,35 0,0,255\n"
                        "fill 33,29-34,31 0,0,255\n");
}

TEST(RowPaint, CharactersThatFitTheirCellsGoOutTogether) {
    DrawSettings settings;
    settings.crEof = false;
    RowBuilder builder(settings);
    RowContext ctx;
    RowLine line;
    line.text = "ab  c\x82\xa0" "d";
    RowDisplayList row;
    builder.Build(line, ctx, RowSelection::None, 0, row);
    struct Case {
        int wideWidth; // advance of a character outside ASCII
        const char* want;
    } cases[] = {
        // "あ" fits two cells of 7: the whole row is one text.
        {14, "fill 0,0-70,15 255,255,255\n"
             "text-color 0,0,0\n"
             "back-color 255,255,255\n"
             "text 0,0 - ab  cあd\n"},
        // A glyph wider than its cells stands on its own cell, the run around it split.
        {13, "fill 0,0-70,15 255,255,255\n"
             "text-color 0,0,0\n"
             "back-color 255,255,255\n"
             "text 0,0 - ab  c\n"
             "text 49,0 あ\n"
             "text 63,0 d\n"},
    };
    for (const Case& k : cases) {
        const ui::FixedFontMetrics metrics(7, 15, k.wideWidth);
        ui::RecordingSurface s;
        RowPainter(7, 15, &metrics).Paint(s, row);
        EXPECT_EQ(s.Dump(), k.want) << k.wideWidth;
    }
}

TEST(RowPaint, UnconvertibleBytes) {
    Cp932Glyphs g;
    EXPECT_EQ(g.Get('A', 0).utf8, "A");
    EXPECT_EQ(g.Get(0xB1, 0).utf8, "ｱ");
    EXPECT_EQ(g.Get(0x82, 0xA0).utf8, "あ");
    EXPECT_EQ(g.Get(0x85, 0x40).utf8, "?"); // an unassigned pair
    EXPECT_EQ(g.Get(0x82, 0xA0).utf8, "あ");
}

} // namespace
} // namespace q3v::ide
