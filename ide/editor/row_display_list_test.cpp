// Display lists of text rows: layout, selection, colouring and the row loop, as golden text
// (testdata/draw/*.txt, Q3V_UPDATE_GOLDEN=1 rewrites them), and the rules behind them.
#include "ide/editor/row_display_list.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/editor/testing/draw_fixture.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/editor/visible_rows.h"

#include <gtest/gtest.h>


namespace q3v::ide {
namespace {

using testing::DrawScene;
using testing::Scene;

// The fresh text goes to testing::Golden along with the path, and what comes back is the expected
// side. Each golden test gathers its scenes into one string and calls this once at its end, so one
// mismatch reports the whole file.
void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string path = std::string(Q3V_EDITOR_TESTDATA) + "/draw/" + name;
    EXPECT_EQ(text, testing::Golden(text, path)) << "Q3V_UPDATE_GOLDEN=1 rewrites " << path;
}

// A scene of 40 columns, tab width 4, every row of a 6-row view in the band.
Scene Base(std::string fixture) {
    Scene s;
    s.fixture = std::move(fixture);
    s.frame.rows = 6;
    s.frame.first = 0;
    // `last` is inclusive and row index `rows` is the partly visible row at the bottom, so 0 to 6
    // takes in seven rows.
    s.frame.last = 6;
    s.frame.ctx.columns = 40;
    s.frame.ctx.tabSize = 4;
    return s;
}

// Nested(3) gives "+|level1", "  +|level2" and "    |level3": two more spaces per level, and no
// "+" on the deepest line because nothing follows under it.
std::string Nested(int levels) {
    std::string f;
    for (int l = 1; l <= levels; ++l)
        f += std::string(size_t(2 * (l - 1)), ' ') + (l < levels ? "+" : "") + "|level" +
             std::to_string(l) + "\n";
    return f;
}

TEST(RowLayout, Golden) {
    std::string out;
    {
        Scene s = Base("|int a;\n|\n|b\n");
        out += DrawScene("line ends and [EOF] with CrEof on", s);
        s.settings.crEof = false;
        out += DrawScene("CrEof off: no end cell, arrow or [EOF]", s);
    }
    {
        // The scenes of a block share `s`, so a changed setting holds until it is set again. That
        // is why DispTabSpac is switched back on for the width 8 scene.
        Scene s = Base("|a\\x09b\n|\\x09\\x09x\\x09\n");
        s.settings.dispTabSpac = true;
        out += DrawScene("tab cells shown, tab width 4", s);
        s.settings.dispTabSpac = false;
        out += DrawScene("tab cells blank with DispTabSpac off", s);
        s.frame.ctx.tabSize = 8;
        s.settings.dispTabSpac = true;
        out += DrawScene("tab width 8", s);
    }
    {
        Scene s = Base("|\\x81\\x40x\\x82\\xa0\\x81\\x40\n");
        s.settings.dispTabSpac = true;
        out += DrawScene("full-width spaces shown", s);
        s.settings.dispTabSpac = false;
        out += DrawScene("full-width spaces blank", s);
    }
    {
        Scene s = Base("|a\\x82\\xa0b\\x82\\xa0\n");
        // Text starts at cell 2, so "a" is cell 2, the first double-byte character cells 3-4, "b"
        // cell 5, the second character cells 6-7, and the end cell 8. A left edge of 4 falls
        // between the two bytes, 3 falls on the lead byte, and 9 is past everything.
        s.left = 4;
        out += DrawScene("double-byte character cut at the left edge", s);
        s.left = 3;
        out += DrawScene("double-byte character just inside the view", s);
        s.left = 9;
        out += DrawScene("text wholly left of the view", s);
    }
    {
        Scene s = Base("+|title\n  |child\n  -|closed\n    |hidden\n|plain\n");
        out += DrawScene("layer marks", s);
        s.settings.titleMark = "*";
        s.settings.otherMark = "\x81\x45"; // a double-byte mark takes the blank cell too
        out += DrawScene("layer marks from the settings", s);
    }
    {
        Scene s = Base("|abcdefghijklmnopqrstuvwxyz0123456789\n");
        s.frame.ctx.columns = 10;
        out += DrawScene("long row held at columns + 4", s);
        // Base replaces the whole scene, so the 10 columns set above are lost and must be set
        // again, and the view must grow to cover nine lines.
        s = Base(Nested(9));
        s.frame.rows = 9;
        s.frame.last = 9;
        s.frame.ctx.columns = 10;
        out += DrawScene("rows starting right of the view are not laid out", s);
    }
    ExpectGolden(out, "layout.txt");
}

TEST(RowSelection, Golden) {
    std::string out;
    const std::string tree = "|before\n"
                             "|int start;\n"
                             "+|title\n"
                             "  |nested\\x091\n"
                             "  +|nested2\n"
                             "    |deep\n"
                             "|after\n"
                             "|last\n";
    {
        Scene s = Base(tree);
        s.frame.rows = 8;
        s.frame.last = 8;
        s.settings.dispTabSpac = true;
        s.keywords = {{"int", kKeywordC}};
        s.blockStart = "int start;";
        s.blockEnd = "title";
        // This is the state left by the line above the top row. "before" keeps it, "int start;"
        // turns it to InBlock and "title" to AfterBlockEnd. The level 2 and 3 lines below stay in
        // AfterBlockEnd, being deeper than the start line, and "after", back at level 1, ends it
        // with None.
        s.frame.selection = RowSelection::BeforeBlock;
        out += DrawScene("block of lines ending at a title takes its layer", s);
        s.top = 3; // below the end title: the view finds the top line after the block end
        s.frame.selection = RowSelection::AfterBlockEnd;
        out += DrawScene("block ended above the top line", s);
        s.top = 1;
        s.frame.selection = RowSelection::InBlock;
        out += DrawScene("block starting on the top line", s);
        s.top = 0;
        // The block's start and end lines are still set here. None has no way out in
        // AdvanceSelection, even on the start line, so this state alone keeps the block hidden.
        s.frame.selection = RowSelection::None;
        out += DrawScene("another view's block is not shown", s);
    }
    {
        Scene s = Base("|int abc = 1;\\x09x\\x09y\n|int next;\n");
        s.settings.dispTabSpac = true;
        s.keywords = {{"int", kKeywordC}};
        // Lines are picked by their decoded text, so the tabs are real bytes here, while the
        // fixture string above spells them as \x09.
        s.blockStart = "int abc = 1;\tx\ty";
        // The start line turns this into InLine and the next line into None, so "int next;" is
        // there to show that the selection stays on one line.
        s.frame.selection = RowSelection::InLinePending;
        s.frame.ctx.selectA = 6;
        s.frame.ctx.selectB = 16;
        out += DrawScene("in-line selection over a keyword's neighbour and a tab", s);
        // The two cells are the caret and the other end of the selection, so either may be the
        // larger; the code that draws the span has to order them.
        s.frame.ctx.selectA = 17;
        s.frame.ctx.selectB = 2;
        out += DrawScene("in-line selection made backwards from the line end", s);
        s.left = 8;
        // Selection cells count from the view's left edge. With `left` at 8 the text's first cell,
        // 2, becomes -6, and cell 3 is cell 11 of the unscrolled row.
        s.frame.ctx.selectA = -6;
        s.frame.ctx.selectB = 3;
        out += DrawScene("in-line selection starting left of the view", s);
        s.frame.ctx.selectA = -8;
        s.frame.ctx.selectB = -5;
        out += DrawScene("in-line selection wholly left of the view", s);
    }
    ExpectGolden(out, "selection.txt");
}

TEST(RowColouring, Golden) {
    std::string out;
    {
        Scene s = Base("|int foo REG intx TASK;\n|foo_int int\n");
        // ResolveDrawColors can turn a value of 0 into charColor and 0xBEBEBE into readOnlyColor.
        // Both get distinct values here, so a keyword colour that was swapped by mistake would
        // show in the golden text.
        s.settings.colors.charColor = 0x111111;
        s.settings.colors.readOnlyColor = 0x999999;
        s.settings.keywords.user = true;
        s.settings.keywords.cColor = 0x000000;
        s.settings.keywords.strColor = 0xBEBEBE;
        s.settings.keywords.regColor = 0x00FF00;
        // "intx" and "foo_int" hold listed words inside longer identifiers, and TASK is not
        // listed, so the scene also covers words that must be told apart from keywords.
        s.keywords = {{"int", kKeywordC}, {"foo", kKeywordUser}, {"REG", kKeywordSfr}};
        out += DrawScene("keyword colours 0x000000 and 0xBEBEBE", s);
    }
    {
        Scene s = Base("|int a; /* c */\n|int b; /* c */\n|int d; /* c */\n");
        s.keywords = {{"int", kKeywordC}};
        // Flags are matched by line text, which is why the three lines differ in one letter. All
        // of them hold a keyword and a flagged comment, so a difference in colour can come only
        // from the read-only or grouped flag.
        s.flags = {{"int a; /* c */", LF_READ_ONLY | LF_COMMENT_IN_LINE},
                   {"int b; /* c */", LF_GROUPED | LF_COMMENT_IN_LINE},
                   {"int d; /* c */", LF_COMMENT_IN_LINE}};
        out += DrawScene("read-only and grouped lines take no colours", s);
        // The five values are user, c, sfr, rtos and com. The colours left out take their
        // defaults, and Any() becomes false.
        s.settings.keywords = {false, false, false, false, false};
        out += DrawScene("every colouring off", s);
    }
    {
        Scene s = Base("|int a; /* open\n"
                       "|inside int\n"
                       "|still */ int b; // tail\n"
                       "|x = \"/*\"; /* real */ y\n"
                       "|/* c1 */ mid /* c2\n"
                       "|*/ end\n"
                       "|// one \\\\\n"
                       "|two\n"
                       "|// \\x95\\x5c\n"
                       "|three\n"
                       "|/* no marks */\n");
        s.frame.rows = 11;
        s.frame.last = 11;
        s.keywords = {{"int", kKeywordC}};
        s.flags = {{"int a; /* open", LF_COMMENT_OPENS},
                   {"inside int", LF_IN_COMMENT},
                   {"still */ int b; // tail", LF_COMMENT_CLOSES | LF_COMMENT_IN_LINE},
                   {"x = \"/*\"; /* real */ y", LF_COMMENT_IN_LINE},
                   {"/* c1 */ mid /* c2", LF_COMMENT_IN_LINE | LF_COMMENT_OPENS},
                   {"*/ end", LF_COMMENT_CLOSES},
                   {"// one \\", LF_COMMENT_SPLICED | LF_COMMENT_IN_LINE},
                   {"two", LF_COMMENT_SPLICED},
                   {"// \x95\x5c", LF_COMMENT_SPLICED | LF_COMMENT_IN_LINE},
                   {"three", LF_COMMENT_SPLICED}};
        out += DrawScene("comments across lines", s);
        // The line that opens the comment is now above the view, so the colour must come from line
        // flags and not from a row built earlier in the same paint.
        s.top = 1;
        out += DrawScene("the band starting inside a block comment", s);
    }
    {
        // The tree is the one PerMemberDelimiters loads; there the view has perMember set, and the
        // first member's comment starts at "#".
        Scene s = Base("+|#!hash member\n  |x # note // not\n+|c member\n  |y # not // yes\n");
        s.flags = {{"x # note // not", LF_COMMENT_IN_LINE}, {"y # not // yes", LF_COMMENT_IN_LINE}};
        out += DrawScene("one delimiter set for the document", s);
    }
    ExpectGolden(out, "colour.txt");
}

TEST(RowColouring, PerMemberDelimiters) {
    testing::RecordingHost host;
    PlainDocCore doc(host, host);
    ASSERT_TRUE(testing::LoadTree(doc, "+|#!hash member\n  |x # note // not\n"
                                       "+|c member\n  |y # not // yes\n"));
    AddLineFlags(testing::LineAt(doc, 1), LF_COMMENT_IN_LINE);
    AddLineFlags(testing::LineAt(doc, 3), LF_COMMENT_IN_LINE);
    testing::FakeColoring coloring;
    testing::FakeRowView view;
    view.perMember = true;
    DrawSettings settings;
    RowBuilder builder(settings);
    RowFrame frame;
    frame.top = testing::LineAt(doc, 0);
    // The view is taller than the document, so the rows end with the last of its four lines. The
    // size check below is an ASSERT because the rows are indexed right after it.
    frame.rows = frame.last = 5;
    frame.ctx.coloring = &coloring;
    CommentDelimiters delimiters;
    std::vector<RowDisplayList> rows;
    BuildVisibleRows(frame, view, builder, delimiters, rows);
    ASSERT_EQ(rows.size(), 4u);
    // Row 1 (hash member): "# note // not" from cell 4; row 3 (C member): "// yes" only.
    const ColorRef green = settings.keywords.comColor;
    // With nothing scrolled off, `cells` starts with the layer mark and a blank, so a text offset
    // is two less than its index. "#" at offset 2 is cells[4], and cells[12] is the second slash,
    // showing that the comment runs on through "//". In row 3, cells[13] is the "y" of "yes".
    EXPECT_EQ(rows[1].cells[4].colors.text, green);
    EXPECT_EQ(rows[1].cells[12].colors.text, green);
    EXPECT_NE(rows[3].cells[4].colors.text, green);
    EXPECT_EQ(rows[3].cells[13].colors.text, green);
    EXPECT_EQ(view.delimiterFetches, 2); // the band's first line, then the next member
}

TEST(RowOutput, Golden) {
    Scene s = Base("|<tool started\n"
                   "|>tool ended\n"
                   "|a.c(3) : warning W1 and error E2\n"
                   "|see error C3 here\n"
                   "|abort A1\n"
                   "|plain int\n");
    s.frame.ctx.outputView = true;
    // The default warning and C keyword colours are both 0xFF0000, so each gets its own value to
    // keep them apart in the golden text.
    s.settings.colors.warningColor = 0x00AAAA;
    s.settings.keywords.cColor = 0x800080;
    s.keywords = {{"int", kKeywordC}};
    std::string out = DrawScene("output window colours", s);
    s.settings.keywords = {false, false, false, false, false};
    out += DrawScene("output window with colouring off", s);
    ExpectGolden(out, "output.txt");
}

TEST(VisibleRows, Golden) {
    std::string lines;
    for (int i = 0; i < 10; ++i) lines += "|line " + std::to_string(i) + "\n";
    std::string out;
    {
        Scene s = Base(lines);
        // Rows 0 to 3 are whole and row 4 is the partly visible one, which is built in addition to
        // the band. The bands that follow first include that row and then lie wholly past it.
        s.frame.rows = 4;
        s.frame.first = 1;
        s.frame.last = 2;
        out += DrawScene("band of rows 1-2 and the partly visible row 4", s);
        s.frame.first = 4;
        s.frame.last = 5;
        out += DrawScene("band on the partly visible row", s);
        s.frame.first = 5;
        s.frame.last = 7;
        out += DrawScene("band below the view", s);
    }
    {
        Scene s = Base("|a\n|b\n|c\n");
        s.frame.rows = 10;
        s.frame.last = 10;
        out += DrawScene("document ending above the bottom row", s);
        s.frame.first = 5;
        out += DrawScene("band below the document's end", s);
    }
    {
        Scene s = Base("|a\n|start\n|b\n|end\n|c\n|d\n");
        s.frame.rows = 5;
        // Only row 0 is in the band, and "d" is the bottom row, 5. The selection state still has
        // to step through the undrawn rows 1 to 4: InBlock at "start", AfterBlockEnd at "end",
        // None at "c". Skipping them would leave "d" with a stale state.
        s.frame.first = 0;
        s.frame.last = 0;
        s.blockStart = "start";
        s.blockEnd = "end";
        s.frame.selection = RowSelection::BeforeBlock;
        out += DrawScene("a block ending between the band and the bottom row", s);
    }
    ExpectGolden(out, "rows.txt");
}

// The palette's values differ from the special request values, so each result shows which field it
// came from. The literal flag works in opposite ways: 0xFF0000 becomes crlfColor without it and
// stays as it is with it, while 0xBEBEBE becomes readOnlyColor only with it.
TEST(DrawColors, Requests) {
    DrawColors c;
    c.bkColor = 0xF0F0F0;
    c.charColor = 0x101010;
    c.crlfColor = 0x00C0C0;
    c.readOnlyColor = 0x808080;
    struct Case {
        int back;
        ColorRef value;
        bool literal;
        CellColors want;
    } cases[] = {
        {kBackNormal, 0, false, {0x101010, 0xF0F0F0}},        // ordinary text
        {kBackInverted, 0xFFFFFF, false, {0xF0F0F0, 0x101010}}, // selected text
        {kBackNormal, 0xBEBEBE, true, {0x808080, 0xF0F0F0}},  // read-only line
        {kBackNormal, 0xFF0000, true, {0xFF0000, 0xF0F0F0}},  // grouped line
        {kBackNormal, 0xBEBEBE, false, {0xBEBEBE, 0xF0F0F0}}, // marks
        {kBackInverted, 0xBEBEBE, false, {0xF0F0F0, 0x101010}}, // marks in the selection
        {kBackNormal, 0xFF0000, false, {0x00C0C0, 0xF0F0F0}}, // [EOF]
        {kBackNormal, 0x0000FF, true, {0x0000FF, 0xF0F0F0}},  // "<" output line
        {kBackInverted, 0, false, {0x101010, 0x101010}},      // value 0 wins over inversion
        {kBackInverted, 0xBEBEBE, true, {0x808080, 0x101010}},
    };
    for (const Case& k : cases) {
        const CellColors got = ResolveDrawColors(c, k.back, k.value, k.literal);
        EXPECT_EQ(got.text, k.want.text) << std::hex << k.value << " " << k.back;
        EXPECT_EQ(got.back, k.want.back) << std::hex << k.value << " " << k.back;
    }
}

// After the block's end the state holds only while the line's level is greater than startLevel:
// level 2 against 1 stays, 1 against 1 and 2 against 2 give None. A one-line block goes from
// BeforeBlock to AfterBlockEnd in one step, and IsBlockSelected counts that state as selected.
TEST(RowSelectionState, Steps) {
    using S = RowSelection;
    struct Case {
        S from;
        bool start, end;
        int level, startLevel;
        S want;
    } cases[] = {
        {S::BeforeBlock, false, false, 1, 1, S::BeforeBlock},
        {S::BeforeBlock, true, false, 1, 1, S::InBlock},
        {S::BeforeBlock, true, true, 1, 1, S::AfterBlockEnd}, // one-line block
        {S::InBlock, false, true, 1, 1, S::AfterBlockEnd},
        {S::InBlock, false, false, 1, 1, S::InBlock},
        {S::AfterBlockEnd, false, false, 2, 1, S::AfterBlockEnd}, // nested below the end title
        {S::AfterBlockEnd, false, false, 1, 1, S::None},
        {S::AfterBlockEnd, false, false, 2, 2, S::None},
        {S::InLinePending, false, false, 1, 1, S::InLinePending},
        {S::InLinePending, true, false, 1, 1, S::InLine},
        {S::InLine, false, false, 1, 1, S::None},
        {S::None, true, true, 1, 1, S::None},
    };
    for (const Case& k : cases)
        EXPECT_EQ(AdvanceSelection(k.from, k.start, k.end, k.level, k.startLevel), k.want)
            << int(k.from) << " " << k.start << k.end << " " << k.level;
}

// A final 0x5C counts as a backslash only if it is not the trail byte of a double-byte character.
// 0xB1 is a single-byte character, so taking it for a lead byte would wrongly swallow the
// backslash after it.
TEST(VisibleRows, EndsWithBackslash) {
    struct Case {
        std::string_view text;
        bool want;
    } cases[] = {
        {"", false}, {"\\", true}, {"a \\", true}, {"a\\ ", false},
        {"\x95\x5c", false},      // the second byte of a double-byte character
        {"\x95\x5c\\", true}, {"\x82\xa0\\", true}, {"\xb1\\", true}, // half-width kana
    };
    for (const Case& k : cases) EXPECT_EQ(EndsWithBackslash(k.text), k.want) << k.text;
}

// A finder that claims an empty word at the start: the pass must end, not spin.
class StuckFinder : public testing::FakeColoring {
  public:
    // This replaces the base class's answer, so it must count the call itself. It reports a
    // keyword of length 0, which would leave a search loop at the same offset.
    int FindKeyword(const char*, int* offset, int* length) override {
        ++calls;
        *offset = 0;
        *length = 0;
        return kKeywordC;
    }
};

TEST(RowBuilder, BadFinderAnswerEndsThePass) {
    DrawSettings settings;
    RowBuilder builder(settings);
    StuckFinder finder;
    RowContext ctx;
    ctx.coloring = &finder;
    RowLine line;
    line.text = "int x;";
    RowDisplayList row;
    builder.Build(line, ctx, RowSelection::None, 0, row);
    EXPECT_EQ(finder.calls, 1);
    // Layer mark, blank, six bytes of text and the end cell make 9: the row is complete although
    // the keyword pass stopped early.
    EXPECT_EQ(row.count, 9);
}

// On a long line scrolled far right, the keyword pass looks near the drawn cells only, and
// colours them as a pass over the whole row would: "int" at every 7th byte from index 2.
TEST(RowBuilder, KeywordsOfALongLineScrolledRight) {
    DrawSettings settings;
    RowBuilder builder(settings);
    testing::FakeColoring finder;
    finder.words = {{"int", kKeywordC}};
    std::string text;
    while (text.size() < 4900) text += "int x; ";
    // At 4700 the view's left edge falls on text offset 4698, and 4698 % 7 is 1, the "n" of an
    // "int". The word starts off screen, yet its visible part must still be coloured.
    for (const int left : {0, 3001, 3003, 4700}) {
        RowContext ctx;
        ctx.coloring = &finder;
        ctx.columns = 80;
        RowLine line;
        line.text = text;
        line.indentX = 2 - left;
        RowDisplayList row;
        finder.calls = 0;
        builder.Build(line, ctx, RowSelection::None, 0, row);
        ASSERT_GT(row.count, 0) << left;
        for (int c = 0; c < row.count; ++c) {
            const int k = row.firstBuffer + c;
            // The bounds leave out the mark, the blank and the end cell. Within each 7-byte "int
            // x; " the remainders 0 to 2 are the keyword.
            const bool keyword = k >= 2 && k < 2 + int(text.size()) && (k - 2) % 7 < 3;
            EXPECT_EQ(row.cells[size_t(c)].colors.text, keyword ? 0xFF0000u : 0u)
                << "left " << left << " cell " << c;
        }
        // The text holds 700 keywords, so a pass over the whole row would need at least 700 calls,
        // while about 84 drawn cells hold some 12.
        EXPECT_LT(finder.calls, 120) << left;
    }
}

TEST(RowBuilder, WideTabsAreCutAtTheBufferEnd) {
    DrawSettings settings;
    settings.dispTabSpac = true;
    RowBuilder builder(settings);
    RowContext ctx;
    ctx.tabSize = 16; // a document's own width
    // The view is made as wide as a row may be, so that the buffer limit and not the view's edge
    // cuts the text. A tab of 16 also asks for twice the 8 bytes per cell the buffer is sized for.
    ctx.columns = kMaxRowCell;
    const std::string tabs(kMaxLineBytes, '\t');
    RowLine line;
    line.text = tabs;
    RowDisplayList row;
    builder.Build(line, ctx, RowSelection::None, 0, row);
    const auto& buf = builder.TextBuffer();
    // An unchanged size shows that the expansion was cut and the buffer did not grow.
    EXPECT_EQ(buf.size(), size_t(kRowBufferBytes));
    EXPECT_LE(row.count, kMaxRowCell + 4);
    EXPECT_EQ(row.cells.back().byte, 0xA5);
}

// Counts the lines laid out: a paint lays out the band and the bottom row only.
class CountingView : public testing::FakeRowView {
  public:
    int laidOut = 0;
    int GetLineIndentX(LINENODE* line) override {
        // The count relies on the indent being asked for once per line, and only when that line is
        // laid out. A second request per row would fail the test without any extra layout.
        ++laidOut;
        return FakeRowView::GetLineIndentX(line);
    }
};

TEST(VisibleRows, LaysOutOnlyTheVisibleRows) {
    testing::RecordingHost host;
    PlainDocCore doc(host, host);
    std::string lines;
    for (int i = 0; i < 20000; ++i) lines += "|line\n";
    ASSERT_TRUE(testing::LoadTree(doc, lines));
    DrawSettings settings;
    RowBuilder builder(settings);
    for (const int top : {0, 10000, 19900}) {
        CountingView view;
        RowFrame frame;
        frame.top = testing::LineAt(doc, top);
        frame.rows = 63;
        frame.first = 10;
        frame.last = 20;
        CommentDelimiters delimiters;
        std::vector<RowDisplayList> rows;
        BuildVisibleRows(frame, view, builder, delimiters, rows);
        EXPECT_EQ(view.laidOut, 12) << top;
        EXPECT_EQ(rows.size(), 12u) << top;
        EXPECT_EQ(rows.back().row, 63);
    }
}

} // namespace
} // namespace q3v::ide
