// Word moves over the caret line and select all, with the keywords they record.
#include "ide/editor/key_record.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace q3v::ide {
namespace {

// Stands in for the views and the recorder: repaints are counted and keywords collected, so the
// tests need no installed sink.
struct WatchedDoc : PlainDocCore {
    using PlainDocCore::PlainDocCore;
    void RepaintViews() override { ++repaints; }
    bool IsKeyRecording() override { return true; }
    void RecordKeyOperation(int keyword) override { keywords.push_back(keyword); }
    int repaints = 0;
    std::vector<int> keywords;
};

enum Op { kRight, kLeft, kSelectRight, kSelectLeft };

TEST(WordMoves, CaretAnchorAndSelection) {
    // Columns are byte offsets. "ab_1 cd" has runs 0 to 4, 4 to 5 (the blank) and 5 to 7; the kana
    // row is six bytes long, so its caret at 6 is the line end. anchorAfter matters only where the
    // case begins or ends in kSelChars.
    struct Case {
        const char* name;
        std::string text;
        int caret, anchor;
        uint16_t mode;
        bool resetSel;
        Op op;
        int caretAfter, anchorAfter;
        uint16_t modeAfter;
        int keyword;
    } cases[] = {
        {"right skips the blank", "ab_1 cd", 1, 0, kSelNone, false, kRight, 5, 0, kSelNone,
         kKeywordRightWord},
        {"right from the last word goes to the end", "ab_1 cd", 5, 0, kSelNone, false, kRight,
         7, 0, kSelNone, kKeywordRightWord},
        {"left at column 0 stays", "ab_1 cd", 0, 0, kSelNone, false, kLeft, 0, 0, kSelNone,
         kKeywordLeftWord},
        {"left inside a word goes to its start", "ab_1 cd", 6, 0, kSelNone, false, kLeft, 5, 0,
         kSelNone, kKeywordLeftWord},
        {"left at a word start skips blanks to the word before", "ab_1 cd", 5, 0, kSelNone,
         false, kLeft, 0, 0, kSelNone, kKeywordLeftWord},
        {"left from the line end", "ab_1 cd", 7, 0, kSelNone, false, kLeft, 5, 0, kSelNone,
         kKeywordLeftWord},
        {"left over kana with a long vowel", "\x83\x4A\x81\x5B\x83\x4C", 6, 0, kSelNone, false,
         kLeft, 0, 0, kSelNone, kKeywordLeftWord},
        {"select right marks up to the next run", "ab_1 cd", 0, 0, kSelNone, false,
         kSelectRight, 0, 4, kSelChars, kKeywordSelectRightWord},
        {"select left marks back to the word start", "ab_1 cd", 6, 0, kSelNone, false,
         kSelectLeft, 6, 5, kSelChars, kKeywordSelectLeftWord},
        {"select left at a word start takes the run before", "ab_1 cd", 5, 0, kSelNone, false,
         kSelectLeft, 5, 4, kSelChars, kKeywordSelectLeftWord},
        {"right moves a character selection's anchor", "ab_1 cd", 0, 2, kSelChars, false,
         kRight, 0, 5, kSelChars, kKeywordRightWord},
        {"ResetSel: right drops the selection and moves the caret", "ab_1 cd", 0, 2, kSelChars,
         true, kRight, 5, 2, kSelNone, kKeywordRightWord},
        {"left moves a character selection's anchor", "ab_1 cd", 0, 7, kSelChars, false, kLeft,
         0, 5, kSelChars, kKeywordLeftWord},
        {"left back onto the caret ends the selection", "ab_1 cd", 0, 3, kSelChars, false,
         kLeft, 0, 0, kSelNone, kKeywordLeftWord},
        {"ResetSel: left drops the selection, the caret to the anchor's word", "ab_1 cd", 6, 5,
         kSelChars, true, kLeft, 5, 5, kSelNone, kKeywordLeftWord},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host and document for each case keep selections, settings and collected keywords
        // from carrying over.
        testing::RecordingHost host;
        host.ints["ResetSel"] = c.resetSel;
        WatchedDoc doc{host, host};
        // The bar and the newline make the text a single line of the tree notation. A failed load
        // leaves the whole test, not just this case.
        ASSERT_TRUE(testing::LoadTree(doc, "|" + c.text + "\n"));
        // Taken before the move and compared at the end, since word moves may change columns and
        // mode but never the text.
        const std::string before = testing::DumpTree(doc);
        CQuilloBuffer& b = *doc.GetBuffer();
        // Without a caret line the lookup would run over empty text, so it is set by hand along
        // with both block ends.
        b.caretLine = b.blockStartLine = b.blockEndLine = b.firstLine;
        b.caretColumn = c.caret;
        b.anchorColumn = c.anchor;
        // Written straight to the field, so the starting state does not depend on
        // SetSelectionMode.
        b.selectionMode = c.mode;
        switch (c.op) {
        case kRight: doc.WordRight(0); break;
        case kLeft: doc.WordLeft(0); break;
        case kSelectRight: doc.WordRight(1); break;
        case kSelectLeft: doc.WordLeft(1); break;
        }
        EXPECT_EQ(b.caretColumn, c.caretAfter);
        // Without characters selected before or after, the anchor has no meaning for the case and
        // is not compared.
        if (c.modeAfter == kSelChars || c.mode == kSelChars) {
            EXPECT_EQ(b.anchorColumn, c.anchorAfter);
        }
        EXPECT_EQ(b.selectionMode, c.modeAfter);
        // Exactly one keyword is expected, also when the caret cannot move, as for left at column
        // 0.
        EXPECT_EQ(doc.keywords, std::vector<int>{c.keyword});
        EXPECT_EQ(testing::DumpTree(doc), before);
    }
}

// Selecting the whole document must mark first to last top-level line, and must do nothing when
// that block is already marked.
TEST(WordMoves, SelectAllTakesTheLevelOneRunOnce) {
    testing::RecordingHost host;
    WatchedDoc doc{host, host};
    // T holds the nested line t. The walk goes from a over T to z, so z is the block's end
    // although t lies deeper.
    ASSERT_TRUE(testing::LoadTree(doc, "|a\n-|T\n  |t\n|z\n"));
    CQuilloBuffer& b = *doc.GetBuffer();
    b.caretLine = b.firstLine;
    doc.SelectAll();
    EXPECT_EQ(b.blockStartLine, testing::FindLine(doc, "a"));
    EXPECT_EQ(b.blockEndLine, testing::FindLine(doc, "z"));
    EXPECT_EQ(b.selectionMode, kSelLinesStartMoves);
    EXPECT_EQ(doc.keywords, std::vector<int>{kKeywordSelectAll});
    // Only the growth of the count matters: the first call must repaint at least once, the second
    // must leave the number as it is.
    const int repaints = doc.repaints;
    EXPECT_GT(repaints, 0);

    // The same selection again: nothing is repainted or recorded.
    doc.SelectAll();
    EXPECT_EQ(doc.repaints, repaints);
    EXPECT_EQ(doc.keywords.size(), 1u);
}

// Covers both sources of the reference column, first the caret and then the anchor.
TEST(WordMoves, FindWordAtCopiesTheRunOfTheCaretLine) {
    testing::RecordingHost host;
    WatchedDoc doc{host, host};
    ASSERT_TRUE(testing::LoadTree(doc, "|ab_1 cd\n"));
    CQuilloBuffer& b = *doc.GetBuffer();
    b.caretLine = b.firstLine;
    b.caretColumn = 6;
    int start = -1, end = -1, cls = -1;
    std::string copy;
    // No column is passed, so the caret's 6 is used, which lies inside the run from 5 to 7.
    EXPECT_EQ(doc.FindWordAt(&start, &end, &copy, &cls, 0), 1);
    EXPECT_EQ(copy, "cd");
    // While characters are selected the anchor is the reference.
    b.selectionMode = kSelChars;
    // The caret is still at 6 in "cd", so getting "ab_1" proves that column 2 of the anchor was
    // used.
    b.anchorColumn = 2;
    EXPECT_EQ(doc.FindWordAt(&start, &end, &copy, &cls, 0), 1);
    EXPECT_EQ(copy, "ab_1");
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4);
}

} // namespace
} // namespace q3v::ide
