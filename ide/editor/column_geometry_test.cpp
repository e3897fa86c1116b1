/*
 * Checks the cell and row arithmetic against worked numbers, then scroll bar placement and scroll
 * targets. The column tests put one text into a line of a small document and measure it; the row
 * and line number tests load a tree of nine lines with an object line and a closed layer. The
 * scroll tests at the end need no document.
 */
#include "ide/editor/column_geometry.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/editor/doc_core.h"
#include "ide/editor/scroll_geometry.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::FindLine;
using testing::LoadTree;

struct Geometry : ::testing::Test {
    testing::RecordingHost host;
    PlainDocCore doc{host, host};
    // One line holding `text`.
    LINENODE* Line(const std::string& text) {
        // The tree is loaded anew on each call, so a test uses the returned line only until its
        // next call.
        EXPECT_TRUE(LoadTree(doc, "|x\n"));
        LINENODE* l = FindLine(doc, "x");
        doc.SetLineString(l, 0, text);
        // For an empty text this is what removes the placeholder x.
        doc.TruncateLine(l, int(text.size()));
        return l;
    }
    LINENODE* L(std::string_view t) { return FindLine(doc, t); }
};

TEST_F(Geometry, IndentOfLevelsAndScroll) {
    struct Case {
        int level, indent, left, want;
    } cases[] = {
        {1, 2, 0, 2}, {2, 2, 0, 4}, {3, 4, 0, 10}, {1, 2, 3, -1}, {127, 1, 0, 128},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineIndentX(c.level, c.indent, c.left), c.want)
            << c.level << " " << c.indent << " " << c.left;
}

// With the text starting at cell -3, "a" ends at -2 and the tab, 1 cell past a stop, adds 3 to
// reach 1. After a double-byte character the tab adds 2, from 4 to 6, since that character filled
// two of the four cells.
TEST_F(Geometry, ColumnToCellX) {
    struct Case {
        const char* name;
        std::string text;
        int tab, indentX, column, want;
    } cases[] = {
        {"before a", "a\tb", 4, 2, 0, 2},
        {"after a", "a\tb", 4, 2, 1, 3},
        {"after the tab", "a\tb", 4, 2, 2, 6},
        {"after b", "a\tb", 4, 2, 3, 7},
        {"past the end", "a\tb", 4, 2, 40, 7},
        {"stops count from the text, not the window", "a\tb", 4, -3, 2, 1},
        {"tab after a double-byte character", "\x82\xa0\tb", 4, 2, 3, 6},
        {"tab on a stop", "abcd\t", 4, 0, 5, 8},
        {"tab width 0 is one cell", "\t\t", 0, 0, 2, 2},
        {"after a tab", "\tx\ty", 8, 0, 3, 16},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColumnToX(Line(c.text), c.column, c.tab, c.indentX), c.want);
    }
    EXPECT_EQ(ColumnToX(nullptr, 3, 4, 2), 2);
}

TEST_F(Geometry, ColumnToCellXAcrossChunks) {
    // Tabs in the second and third 32-byte chunks.
    std::string text(33, 'a');
    text += '\t';
    text += std::string(40, 'b');
    text += "\tc";
    LINENODE* l = Line(text);
    // The first tab comes after 33 cells, 1 past a stop, and adds 3: 36.
    EXPECT_EQ(ColumnToX(l, 34, 4, 0), 36);
    // The 40 letters between the tabs end on a stop at 76, so the second tab takes its full 4
    // cells.
    EXPECT_EQ(ColumnToX(l, 75, 4, 0), 80);
    EXPECT_EQ(ColumnToX(l, 9999, 4, 0), 81);
}

// Cells 8 and 9 both give column 3, the lead byte, and cell 10 gives 5, past both bytes. The text
// is in two literals because "c" is a hexadecimal digit and would be read as part of the escape
// before it.
TEST_F(Geometry, CellXToColumn) {
    // Cells from 2: the tab 2-5, 'a' 6, 'b' 7, the double-byte character 8-9, 'c' 10.
    const std::string text = "\tab\x82\xa0"
                             "c";
    struct Case {
        const char* name;
        int x, want;
    } cases[] = {
        {"left of the indentation", -5, 0},
        {"in the margin", 1, 0},
        {"left half of the tab", 2, 0},
        {"middle of the tab", 4, 0},
        {"right half of the tab", 5, 1},
        {"on a", 6, 1},
        {"on b", 7, 2},
        {"left cell of the double-byte character", 8, 3},
        {"right cell of the double-byte character", 9, 3},
        {"after it", 10, 5},
        {"end of the text", 11, 6},
        {"far right", 4000, 6},
    };
    LINENODE* l = Line(text);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColumnFromX(l, c.x, 4, 2), c.want);
    }
}

// In the row of lead-range trail bytes 0x9F could open a character itself; taken as the second
// byte of the first one, it leaves cell 2 as the start of the next, column 2.
TEST_F(Geometry, CellXToColumnEdges) {
    struct Case {
        const char* name;
        std::string text;
        int tab, x, want;
    } cases[] = {
        // A tab that starts 3 cells past a stop is 1 cell wide: 1/2 is 0.
        {"narrow tab", "abc\t", 4, 3, 3},
        {"narrow tab hit", "abc\t", 4, 4, 4},
        {"tab width 0", "\tz", 0, 1, 1},
        {"lead byte at the end stands alone", "a\x82", 4, 50, 2},
        {"trail bytes in the lead range", "\x88\x9f\x88\x9f", 4, 2, 2},
        {"empty line", "", 4, 10, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ColumnFromX(Line(c.text), c.x, c.tab, 0), c.want);
    }
}

TEST_F(Geometry, LongestLineLimitsBothWays) {
    LINENODE* l = Line(std::string(kMaxLineBytes, 'a'));
    EXPECT_EQ(ColumnFromX(l, 1 << 20, 4, 2), kMaxLineBytes);
    EXPECT_EQ(ColumnToX(l, 1 << 20, 4, 2), 2 + kMaxLineBytes);
    // Every result stays on a character boundary of a line of double-byte characters.
    std::string wide;
    // 2559 characters of two bytes and the "z" make 5119 bytes, which fills the line.
    for (int i = 0; i < 2559; ++i)
        wide += "\x82\xa0";
    wide += 'z';
    l = Line(wide);
    // 5117 is the right cell of the last double-byte character and gives 5116; 5118 is the "z",
    // whose column is even as well.
    for (int x : {0, 1, 2, 3, 1001, 5117, 5118}) {
        const int col = ColumnFromX(l, x, 4, 0);
        EXPECT_EQ(col % 2, 0) << x;
        EXPECT_LE(col, kMaxLineBytes);
    }
    EXPECT_EQ(ColumnFromX(l, 5118, 4, 0), 5118);
    EXPECT_EQ(ColumnFromX(l, 9000, 4, 0), kMaxLineBytes);
}

constexpr std::string_view kLayers = "|l1\n"
                                     "j|l2\n"
                                     "+|l3\n"
                                     "  |l3a\n"
                                     "  -|l3b\n"
                                     "    |hidden\n"
                                     "|l4\n"
                                     "|l5\n"
                                     "|l6\n";

TEST_F(Geometry, CaretRowWithoutItems) {
    ASSERT_TRUE(LoadTree(doc, kLayers));
    struct Case {
        int caretNo, want;
    } cases[] = {{99, -1}, {100, 0}, {115, 15}, {129, 29}, {130, -1}, {131, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(CaretRow(L("l1"), 100, nullptr, c.caretNo, 30, {}), c.want) << c.caretNo;
}

// l2 stands on row 1 and its item takes five rows, so l3 is on row 6 and l4 on row 9. With 9 rows
// the walk ends before it reaches l4, though its number is only 5 past the top's.
TEST_F(Geometry, CaretRowWalksItemRows) {
    ASSERT_TRUE(LoadTree(doc, kLayers));
    const ItemRowsFn fiveRows = [this](const LINENODE* l) { return l == L("l2") ? 5 : 0; };
    struct Case {
        const char* caret;
        int caretNo, rows, want;
    } cases[] = {
        {"l1", 1, 30, 0},  {"l2", 2, 30, 1},      {"l3", 3, 30, 6}, // the item takes rows 1 to 5
        {"l3a", 4, 30, 7}, {"l4", 6, 30, 9},      {"l4", 6, 9, -1}, // the rows run out first
        {"l3a", 4, 7, -1}, {"hidden", 6, 30, -1}, // inside a closed layer: the chain ends first
        {"l1", 0, 30, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaretRow(L("l1"), 1, L(c.caret), c.caretNo, c.rows, fiveRows), c.want)
            << c.caret << " rows " << c.rows;
}

// The line "hidden" lies in a closed layer, so neither walk meets it and 0 comes back.
TEST_F(Geometry, LineNumbersFromTheTop) {
    ASSERT_TRUE(LoadTree(doc, kLayers));
    struct Case {
        const char* line;
        int want;
    } cases[] = {
        {"l3", 9},   {"l2", 8},  {"l1", 7},  {"l3a", 10},
        {"l3b", 11}, {"l4", 12}, {"l6", 14}, {"hidden", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LineNumberFromTop(L("l3"), 9, L(c.line), {}), c.want) << c.line;
    // The backward walk takes at most as many steps as the top's number.
    EXPECT_EQ(LineNumberFromTop(L("l3"), 1, L("l1"), {}), 0);
    // The second step does reach l1, but its number is 2 - 2 = 0, the same value as not found.
    EXPECT_EQ(LineNumberFromTop(L("l3"), 2, L("l1"), {}), 0);
    EXPECT_EQ(LineNumberFromTop(L("l3"), 3, L("l1"), {}), 1);
    EXPECT_EQ(LineNumberFromTop(nullptr, 3, L("l1"), {}), 0);
}

// Left of the window, x -1 with scroll 100 gives 100 - 1 - 40 = 59, and -3 with scroll 10 would
// give -33. Half of 81 columns rounds down to 40, hence 41.
TEST_F(Geometry, CentringTheCaretStopsAtZero) {
    struct Case {
        const char* name;
        int x, left, columns, want;
    } cases[] = {
        {"inside", 10, 7, 80, 7},
        {"first column", 0, 7, 80, 7},
        {"last column", 79, 7, 80, 7},
        {"right of the window", 80, 0, 80, 40},
        {"far right", 300, 100, 80, 360},
        {"left of the window", -1, 100, 80, 59},
        {"left, scroll would go negative", -3, 10, 80, 0},
        {"odd column count", 81, 0, 81, 41},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CentredLeftColumn(c.x, c.left, c.columns), c.want);
    }
}

TEST(ScrollGeometry, VerticalBarPlacement) {
    struct Case {
        const char* name;
        int lines, extra, rows, topNo, hidden;
        bool topIsFirst;
        int max, pos;
        bool scaled;
        int lastThumb;
        bool disabled;
    } cases[] = {
        {"40,000 lines at 20,000", 40000, 0, 30, 20000, 0, false, 32767, 16319, true, 16319, false},
        {"100,000 lines at the top", 100000, 0, 30, 1, 0, true, 32767, 0, true, 0, false},
        {"100,000 lines, last line at the top", 100000, 0, 30, 100000, 0, false, 32767, 32703, true,
         32703, false},
        {"one line", 1, 0, 30, 1, 0, true, 0, 0, false, 0, true},
        {"two lines", 2, 0, 30, 2, 0, false, 1, 0, false, 0, false},
        {"three lines", 3, 0, 30, 2, 0, false, 2, 1, false, 0, false},
        {"short document at the top", 10, 0, 30, 1, 0, true, 9, 0, false, 0, true},
        {"hidden item rows count", 50, 4, 30, 5, 2, false, 53, 6, false, 0, false},
        {"just below the scaled size", 32766, 0, 30, 32766, 0, false, 32765, 32765, false, 0,
         false},
        {"scaled from 32767 lines", 32767, 0, 30, 32767, 0, false, 32766, 32703, true, 32703,
         false},
        {"range stops at 32767", 32000, 1000, 30, 10, 0, false, 32767, 9, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const VScrollPlacement v =
            PlaceVScroll(c.lines, c.extra, c.rows, c.topNo, c.hidden, c.topIsFirst);
        EXPECT_EQ(v.info, (ui::ScrollInfo{0, c.max, c.rows, c.pos}));
        EXPECT_EQ(v.scaled, c.scaled);
        if (c.scaled) {
            // The rows without scaling carry a 0 here that is not an expectation.
            EXPECT_EQ(v.lastThumb, c.lastThumb);
        }
        EXPECT_EQ(v.disableNoScroll, c.disabled);
    }
}

// A page is one column less than the window: 100 - 79 = 21 and 100 + 79 = 179. The right edge puts
// column 5118 in the last cell, 5118 - 79 = 5039. Codes without a target give -1.
TEST(ScrollGeometry, HorizontalTargets) {
    struct Case {
        const char* name;
        int code, pos, left, columns, want;
    } cases[] = {
        {"page left", ui::kSbPageUp, 0, 100, 80, 21},
        {"page left stops at 0", ui::kSbPageUp, 0, 30, 80, 0},
        {"page right", ui::kSbPageDown, 0, 100, 80, 179},
        {"page right stops at 5118", ui::kSbPageDown, 0, 5100, 80, 5118},
        {"page right from past 5118", ui::kSbPageDown, 0, 5122, 80, 5118},
        {"no columns: a page of 0", ui::kSbPageDown, 0, 100, 0, 100},
        {"thumb", ui::kSbThumbTrack, 777, 100, 80, 777},
        {"left edge", ui::kSbTop, 0, 100, 80, 0},
        {"right edge shows the last page", ui::kSbBottom, 0, 0, 80, 5039},
        {"right edge, one column", ui::kSbBottom, 0, 0, 1, 5118},
        {"right edge, wider than the range", ui::kSbBottom, 0, 9, 5119, 0},
        {"thumb position", ui::kSbThumbPosition, 5, 100, 80, -1},
        {"end scroll", ui::kSbEndScroll, 5, 100, 80, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HScrollTarget(c.code, c.pos, c.left, c.columns), c.want);
    }
}

} // namespace
} // namespace q3v::ide
