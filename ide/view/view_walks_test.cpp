/*
 * Checks the three walks on small documents built from text, with tables of cases that name the
 * start, the request and the expected result. The fixture loads the lines and finds them again by
 * their text, so a case can speak of line numbers or names instead of node pointers. Item heights
 * come from lambdas that answer for one object line, which keeps windows and real items out of the
 * tests.
 */
#include "ide/view/view_walks.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/editor/doc_core.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::FindLine;
using testing::LineText;
using testing::LoadTree;

struct Walks : ::testing::Test {
    testing::RecordingHost host;
    PlainDocCore doc{host, host};
    // Lines "L1" to "Ln"; the lines in `objects` are object lines.
    void Flat(int n, std::initializer_list<int> objects = {}) {
        std::string f;
        for (int i = 1; i <= n; ++i) {
            const bool obj = std::find(objects.begin(), objects.end(), i) != objects.end();
            // The "j" prefix makes an object line. Without that flag ItemRows gives 0 whatever the
            // callback says, so a line meant to carry an item must be listed in `objects`.
            f += (obj ? "j|L" : "|L") + std::to_string(i) + "\n";
        }
        ASSERT_TRUE(LoadTree(doc, f));
    }
    LINENODE* L(int n) { return FindLine(doc, "L" + std::to_string(n)); }
    LINENODE* L(std::string_view t) { return FindLine(doc, t); }
    std::string T(LINENODE* l) { return l ? LineText(doc, l) : "(null)"; }
};

TEST_F(Walks, StepsOverVisibleLines) {
    // The lines under "b" are folded away and the one under "c" is open, so the visible order is
    // a, b, c, c1, d. Hence 40 steps from "a" end at "d" after 4.
    ASSERT_TRUE(LoadTree(doc, "|a\n-|b\n  |b1\n  |b2\n+|c\n  |c1\n|d\n"));
    struct Case {
        const char* from;
        int n;
        const char* want;
        int moved;
    } cases[] = {
        {"a", 1, "b", 1},   {"a", 2, "c", 2},   {"a", 3, "c1", 3}, {"a", 40, "d", 4},
        {"d", -2, "c", -2}, {"d", -9, "a", -4}, {"c", 0, "c", 0},
    };
    for (const auto& c : cases) {
        // Starting from 99 shows that the function writes the count even when it makes no step.
        int moved = 99;
        EXPECT_EQ(T(StepVisibleLines(L(c.from), c.n, &moved)), c.want) << c.from << c.n;
        EXPECT_EQ(moved, c.moved) << c.from << c.n;
    }
    int moved = 99;
    EXPECT_EQ(StepVisibleLines(nullptr, 3, &moved), nullptr);
    EXPECT_EQ(moved, 0);
}

TEST_F(Walks, RowStepsOverAnItemRowByRow) {
    Flat(5, {2});
    const ItemRowsFn three = [this](const LINENODE* l) { return l == L(2) ? 3 : 0; };
    struct Case {
        const char* name;
        int top, hidden;
        bool up;
        int count;
        int wantTop, wantHidden, steps, lines;
    } cases[] = {
        {"down onto the item", 1, 0, false, 1, 2, 0, 1, 1},
        {"down hides its first row", 2, 0, false, 1, 2, 1, 1, 0},
        {"down hides its second row", 2, 1, false, 1, 2, 2, 1, 0},
        {"third step moves on", 2, 2, false, 1, 3, 0, 1, 1},
        {"three at once", 2, 0, false, 3, 3, 0, 3, 1},
        {"up comes back with its last row", 3, 0, true, 1, 2, 2, 1, -1},
        {"up uncovers a row", 2, 2, true, 1, 2, 1, 1, 0},
        {"up uncovers the first row", 2, 1, true, 1, 2, 0, 1, 0},
        {"up leaves it", 2, 0, true, 1, 1, 0, 1, -1},
        {"up past the start drops the rest", 3, 0, true, 10, 1, 0, 4, -2},
        {"down past the end drops the rest", 3, 0, false, 10, 5, 0, 2, 2},
        {"hidden rows of a plain top are ignored", 4, 3, true, 1, 3, 0, 1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const RowStep r = StepRows(L(c.top), c.hidden, c.up, c.count, three);
        EXPECT_EQ(T(r.top), T(L(c.wantTop)));
        EXPECT_EQ(r.hiddenRows, c.wantHidden);
        EXPECT_EQ(r.steps, c.steps);
        EXPECT_EQ(r.lines, c.lines);
    }
    EXPECT_EQ(StepRows(nullptr, 0, false, 3, three).steps, 0);
}

TEST_F(Walks, PlacesALineInView) {
    Flat(200, {70});
    const ItemRowsFn five = [this](const LINENODE* l) { return l == L(70) ? 5 : 0; };
    struct Case {
        const char* name;
        int line, topNo;
        bool recentre;
        int objectRows;
        bool items;
        bool moved;
        int top, wantTopNo, k;
    } cases[] = {
        {"shown", 60, 50, false, 0, false, false, 50, 50, 10},
        {"the top itself", 50, 50, false, 0, false, false, 50, 50, 0},
        {"last row", 79, 50, false, 0, false, false, 50, 50, 29},
        {"one row below", 80, 50, false, 0, false, true, 65, 65, 15},
        {"far below", 150, 50, false, 0, false, true, 135, 135, 15},
        {"above, near the start", 10, 50, false, 0, false, true, 1, 1, 9},
        {"above", 30, 50, false, 0, false, true, 15, 15, 15},
        {"exactly half from the start", 16, 50, false, 0, false, true, 1, 1, 15},
        {"item rows in the window", 60, 50, false, 20, false, true, 45, 45, 15},
        {"re-centre counts the top again", 60, 999, true, 0, false, true, 45, 45, 15},
        {"an item on the way counts its rows", 80, 50, false, 0, true, true, 69, 69, 11},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const LinePlacement p = PlaceLineInView(L(c.line), L(50), c.topNo, 30, c.recentre,
                                                c.objectRows, L(1), c.items ? five : ItemRowsFn{});
        EXPECT_EQ(p.moved, c.moved);
        EXPECT_EQ(T(p.top), T(L(c.top)));
        EXPECT_EQ(p.topLineNo, c.wantTopNo);
        EXPECT_EQ(p.k, c.k);
    }
}

} // namespace
} // namespace q3v::ide
