/*
 * Runs the line counts and the selection band against a fake document and a fake window, without a
 * real view. FakeDoc answers the LineWalk questions from a plain vector of levels and row counts,
 * and Window records each invalidated rectangle. The expected bands follow from a row height of
 * 20, a character width of 10 and a client area of 800 x 200.
 */
#include "ide/util/view_lines.h"

#include <gtest/gtest.h>

#include <vector>

namespace q3v::ide::util {
namespace {

// A document of lines with levels; line i shows in row order, object lines take more rows.
struct FakeDoc : LineWalk {
    struct L {
        int level;
        int rows = 1;
    };
    std::vector<L> lines;
    // A line handle is a pointer into the vector, so it holds only until the vector is
    // reallocated. An index past the end gives nullptr, which is how Next reports the end of the
    // document.
    Line at(size_t i) const { return i < lines.size() ? &lines[i] : nullptr; }
    size_t index(Line l) const { return size_t(static_cast<const L*>(l) - lines.data()); }
    Line Next(Line l) const override { return at(index(l) + 1); }
    Line NextSibling(Line l) const override {
        const int level = static_cast<const L*>(l)->level;
        for (size_t i = index(l) + 1; i < lines.size(); ++i) {
            // A shallower line closes the parent, so no later line can be a sibling even if its
            // level matches.
            if (lines[i].level < level) return nullptr;
            if (lines[i].level == level) return at(i);
        }
        return nullptr;
    }
    int Level(Line l) const override { return static_cast<const L*>(l)->level; }
    // A title is not marked as such: it is a line followed directly by a deeper one.
    bool IsLayerTitle(Line l) const override {
        const size_t i = index(l);
        return i + 1 < lines.size() && lines[i + 1].level > lines[i].level;
    }
    int RowsInView(Line l) const override { return static_cast<const L*>(l)->rows; }
    int RowOf(Line l) const override {
        int row = 0;
        for (size_t i = 0; i < index(l); ++i)
            row += lines[i].rows;
        return row;
    }
    // Columns equal cells here, so a band's x is simply the column times the character width.
    int ColumnX(int column) const override { return column; }
};

struct Window : ViewWindow {
    std::vector<Rect> rects;
    Rect ClientRect() const override { return {0, 0, 800, 200}; }
    void Invalidate(const Rect& r, bool erase) override {
        EXPECT_TRUE(erase);
        rects.push_back(r);
    }
    // The band must only be invalidated and left for the next paint; an immediate update fails the
    // test.
    void Update() override { ADD_FAILURE() << "a selection repaint does not update at once"; }
};

FakeDoc doc_with_layers() {
    FakeDoc d; // 0 title, 1-2 inside it, 3 title, 4 inside, 5 plain
    d.lines = {{1}, {2}, {2}, {1}, {2}, {1}};
    return d;
}

TEST(ViewLines, NestedCounts) {
    const FakeDoc d = doc_with_layers();
    EXPECT_EQ(CountNestedLines(d, d.at(0)), 2);
    EXPECT_EQ(CountNestedLines(d, d.at(1)), 0);
    EXPECT_EQ(CountNestedLines(d, d.at(3)), 1);
    EXPECT_EQ(CountLinesWithNested(d, d.at(0)), 6); // 0 (+2), 3 (+1), 5
    EXPECT_EQ(CountLinesWithNested(d, d.at(1)), 2);
    EXPECT_EQ(CountLinesWithNested(d, nullptr), 0);
}

TEST(ViewLines, SelectionBands) {
    FakeDoc d = doc_with_layers();
    const struct {
        int mode;
        size_t start, end;
        int c0, c1;
        bool any;
        Rect band;
    } cases[] = {
        {0, 1, 2, 0, 0, false, {}},
        {5, 1, 2, 0, 0, false, {}},                      // not a repainting mode
        {17, 1, 2, 0, 0, true, {0, 20, 800, 60}},        // rows 1-2
        {33, 5, 5, 0, 0, true, {0, 100, 800, 120}},
        {1, 2, 2, 7, 3, true, {30, 40, 70, 60}},         // one row, columns 3-7
        {17, 3, 3, 0, 0, true, {0, 60, 800, 120}},       // a layer title takes its lines
    };
    for (const auto& c : cases) {
        Window w;
        SelectionView v{d.at(0), 10, 20, 10, c.mode, d.at(c.start), d.at(c.end), c.c0, c.c1};
        Rect band;
        EXPECT_EQ(InvalidateSelection(w, d, v, &band), c.any) << c.mode << " " << c.start;
        if (c.any) {
            EXPECT_EQ(band, c.band) << c.mode << " " << c.start;
            // One rectangle for the whole selection, not one for each row.
            EXPECT_EQ(w.rects.size(), 1u);
        } else {
            EXPECT_TRUE(w.rects.empty());
        }
    }
    // An object line of three rows moves the rows below it; the band stays in the client.
    d.lines[0].rows = 3;
    Window w;
    Rect band;
    ASSERT_TRUE(InvalidateSelection(w, d, {d.at(0), 10, 20, 10, 17, d.at(4), d.at(5), 0, 0}, &band));
    EXPECT_EQ(band, (Rect{0, 120, 800, 160}));
    d.lines.assign(20, {1});
    ASSERT_TRUE(InvalidateSelection(w, d, {d.at(0), 20, 20, 10, 17, d.at(8), d.at(15), 0, 0}, &band));
    // Rows 8-15 would reach 320; the client's bottom cuts the band at 200.
    EXPECT_EQ(band, (Rect{0, 160, 800, 200}));
}

} // namespace
} // namespace q3v::ide::util
