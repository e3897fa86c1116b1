// The output window's appending: pieces of tool output become lines at the end of the
// document, a piece without a final break is continued, over-long lines are cut, and the
// view scrolls one line per new line once the output passes its bottom.
#include "ide/editor/quillo_buffer.h"
#include "ide/view/testing/view_fixture.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::LineText;
using testing::ViewFixture;

std::vector<std::string> Lines(CQuilloDoc& doc) {
    std::vector<std::string> out;
    for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = l->next) out.push_back(LineText(doc, l));
    return out;
}

struct Output : ::testing::Test {
    ViewFixture f;
    CQuilloView* v = nullptr;
    void SetUp() override {
        ASSERT_TRUE(f.Load("|\n"));
        v = f.Open(640, 480);
        ASSERT_NE(v, nullptr);
    }
};

TEST_F(Output, PiecesBecomeLines) {
    struct Case {
        const char* name;
        std::vector<std::string> pieces;
        std::vector<std::string> lines;
    } cases[] = {
        {"first line into the empty line", {"cc main.c\r\n"}, {"cc main.c"}},
        {"second line below it", {"one\r\n", "two\r\n"}, {"one", "two"}},
        {"a piece continued by the next", {"abc", "def\r\n"}, {"abcdef"}},
        {"three pieces of one line", {"ab", "cd", "ef\n", "g"}, {"abcdef", "g"}},
        {"CR at the end, LF at the start", {"abc\r", "\ndef\r\n"}, {"abc", "", "def"}},
        {"lone CR and LF each break", {"a\rb\nc\r\n\r\nd"}, {"a", "b", "c", "", "d"}},
        {"empty piece", {"", "x\n"}, {"x"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ViewFixture g;
        ASSERT_TRUE(g.Load("|\n"));
        CQuilloView* view = g.Open();
        for (const std::string& p : c.pieces) EXPECT_EQ(view->AppendOutputText(p), 0);
        EXPECT_EQ(Lines(g.doc), c.lines);
        // The caret stays on the last line.
        EXPECT_EQ(g.doc.GetBuffer()->caretLine->next, nullptr);
        EXPECT_EQ(g.doc.GetBuffer()->caretLineNumber, static_cast<int>(c.lines.size()));
    }
}

TEST_F(Output, TheSecondLineMakesTwoVisibleLinesAndTheCaretFollows) {
    v->AppendOutputText("first\r\n");
    EXPECT_FALSE(v->m_bOutputFirstLine);
    v->AppendOutputText("second\r\n");
    CQuilloBuffer* b = f.doc.GetBuffer();
    EXPECT_EQ(b->visibleLineCount, 2);
    EXPECT_EQ(v->m_nTopLineNo, 1);
    EXPECT_EQ(b->caretLineNumber, 2);
    v->AppendOutputText("third\r\n");
    EXPECT_EQ(b->visibleLineCount, 3);
    EXPECT_EQ(b->caretLineNumber, 3);
    // The caret put back on the first line: the output still goes to the end.
    b->caretLine = b->firstLine;
    v->AppendOutputText("fourth\r\n");
    EXPECT_EQ(Lines(f.doc).back(), "fourth");
    EXPECT_EQ(b->caretLineNumber, 4);
}

TEST_F(Output, LongLinesKeepTheirFirst5119Bytes) {
    v->AppendOutputText(std::string(6000, 'x') + "\r\n");
    EXPECT_EQ(Lines(f.doc)[0], std::string(5119, 'x'));
    // A continued line keeps the limit and is not cut inside a double-byte character.
    v->AppendOutputText(std::string(5118, 'y'));
    v->AppendOutputText("\x82\xa0" "z\r\n");
    EXPECT_EQ(Lines(f.doc)[1], std::string(5118, 'y'));
    v->AppendOutputText(std::string(5000, 'w'));
    v->AppendOutputText(std::string(500, 'v') + "\n");
    EXPECT_EQ(Lines(f.doc)[2], std::string(5000, 'w') + std::string(119, 'v'));
}

TEST_F(Output, BelowTheWindowEachLineScrollsByOne) {
    const int rows = f.doc.GetBuffer()->rows;
    ASSERT_GT(rows, 2);
    auto& wnd = f.Window(*v);
    for (int i = 1; i <= rows; ++i) {
        wnd.TakeInvalidated();
        v->AppendOutputText("line " + std::to_string(i) + "\r\n");
        // While the output fits, only the band of the two last rows is redrawn.
        if (i > 1) {
            EXPECT_EQ(v->m_nTopLineNo, 1);
            EXPECT_NE(wnd.TakeInvalidated(), "all") << i;
        }
    }
    for (int i = 1; i <= 3; ++i) {
        v->AppendOutputText("more\r\n");
        EXPECT_EQ(v->m_nTopLineNo, 1 + i);
    }
}

} // namespace
} // namespace q3v::ide
