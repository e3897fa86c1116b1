/*
 * Exercises the line store through a plain document core: walks, insertion, text in chunks, flags,
 * pools, marks and selections. Trees are written as small outline texts, loaded through the
 * fixture, changed by the calls under test, then dumped back and compared as text. A structural
 * check, TreeFaults, runs next to most of the dumps, since a dump alone need not show a wrong back
 * pointer. A recording host catches the messages that the pools raise when they run out.
 */
#include "ide/editor/doc_core.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/invariants.h"
#include "ide/editor/testing/tree_fixture.h"

#include <thread>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::DumpTree;
using testing::FindLine;
using testing::LineText;
using testing::LoadTree;
using testing::TreeFaults;

struct Doc : ::testing::Test {
    // Members are built in this order, so host exists before doc is handed it and outlives doc at
    // the end.
    testing::RecordingHost host;
    PlainDocCore doc{host, host};
    LINENODE* L(std::string_view t) { return FindLine(doc, t); }
    // A missing line becomes a plain string, so the case tables can expect it like any other text.
    std::string T(LINENODE* l) { return l ? LineText(doc, l) : "(null)"; }
    // A failed ASSERT returns from this helper only; the test that called it carries on.
    void Load(std::string_view f) {
        std::string err;
        ASSERT_TRUE(LoadTree(doc, f, &err)) << err;
        ASSERT_EQ(TreeFaults(doc), "");
    }
};

// Two blanks stand for each level below the first, '+' marks an open title, '-' a closed one, and
// the text follows the bar. Here b is open over b1, b2 and b3, while b2 hides b2x and c hides c1.
constexpr std::string_view kTree = "|a\n"
                                   "+|b\n"
                                   "  |b1\n"
                                   "  -|b2\n"
                                   "    |b2x\n"
                                   "  |b3\n"
                                   "-|c\n"
                                   "  |c1\n"
                                   "|d\n";

// The bytes 0x82 and 0xa0 and the backslash are escaped in the outline and come back as single
// bytes in the line. The three refused texts have a child below a line that is not marked as a
// title, a jump of two levels, and a letter before the bar that the loader does not take.
TEST_F(Doc, FixtureDumpsBackAsLoaded) {
    const std::string f = "|a\n+r@inc.h|b\n  m|b\\\\1\\x82\\xa0\n  -|b2\n    j|x\n";
    Load(f);
    EXPECT_EQ(DumpTree(doc), f);
    EXPECT_EQ(T(L("b\\1\x82\xa0")), "b\\1\x82\xa0");
    std::string err;
    EXPECT_FALSE(LoadTree(doc, "|a\n  |b\n", &err));
    EXPECT_FALSE(LoadTree(doc, "|a\n    |b\n", &err));
    EXPECT_FALSE(LoadTree(doc, "x|a\n", &err));
}

TEST_F(Doc, WalksInDocumentOrder) {
    Load(kTree);
    struct Case {
        const char* from;
        bool all;
        const char* next;
        const char* prev;
    } cases[] = {
        {"a", false, "b", nullptr},  {"b", false, "b1", "a"},   {"b1", false, "b2", "b"},
        {"b2", false, "b3", "b1"},   {"b2", true, "b2x", "b1"}, {"b2x", true, "b3", "b2"},
        {"b3", false, "c", "b2"},    {"b3", true, "c", "b2x"},  {"c", false, "d", "b3"},
        {"c", true, "c1", "b3"},     {"c1", true, "d", "c"},    {"d", false, nullptr, "c"},
        {"d", true, nullptr, "c1"},
    };
    // The flag matters only around b2 and c: back from b3 the walk lands on b2 when closed layers
    // are skipped, but on b2x when they are entered.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.from) + (c.all ? " all" : ""));
        EXPECT_EQ(T(GetNextLine(L(c.from), c.all)), c.next ? c.next : "(null)");
        EXPECT_EQ(T(GetPrevLine(L(c.from), c.all)), c.prev ? c.prev : "(null)");
    }
    EXPECT_EQ(GetNextLine(nullptr, true), nullptr);
    EXPECT_EQ(T(GetLastDescendant(L("b"), false)), "b3");
    EXPECT_EQ(T(GetLastDescendant(L("c"), false)), "c");
    EXPECT_EQ(T(GetLastDescendant(L("c"), true)), "c1");
    EXPECT_EQ(T(GetParentLine(L("b2x"))), "b2");
    EXPECT_EQ(T(GetParentLine(L("b3"))), "b");
    // A level-1 line has no title above it and is given back as its own parent, so a climb has to
    // stop on that and not on null.
    EXPECT_EQ(T(GetParentLine(L("a"))), "a");
    EXPECT_EQ(T(GetTopLevelLine(L("b2x"))), "b");
    EXPECT_EQ(T(GetLastSibling(L("b1"))), "b3");
    // Counts the line itself and closed layers too: b, b1, b2, b2x and b3.
    EXPECT_EQ(CountLayerLines(L("b")), 5);
    EXPECT_EQ(CountLayerLines(L("a")), 1);
    EXPECT_EQ(CountLayerLines(nullptr), 0);
    doc.GetBuffer()->caretLine = L("b1");
    EXPECT_EQ(T(doc.GetLastLine(false)), "d");
    doc.CountVisibleLines();
    // Nine lines less b2x and c1, which sit in closed layers.
    EXPECT_EQ(doc.GetBuffer()->visibleLineCount, 7);
}

TEST_F(Doc, TitleBitWithoutLayerIsAPlainLine) {
    Load("|a\n|b\n");
    // The bit alone does not make a title, since IsTitleLine also wants a child. The walk
    // therefore steps to the sibling, while TreeFaults still reports the stray bit.
    MarkTitle(L("a"));
    EXPECT_FALSE(IsTitleLine(L("a")));
    EXPECT_EQ(T(GetNextLine(L("a"), true)), "b");
    EXPECT_NE(TreeFaults(doc), "");
}

TEST_F(Doc, EmptyDocument) {
    EXPECT_FALSE(doc.HasLines());
    doc.CountVisibleLines();
    EXPECT_EQ(doc.GetBuffer()->visibleLineCount, 0);
    EXPECT_EQ(doc.GetLastLine(true), nullptr);
}

// The run holds two siblings, n and m, with m1 below m. Each case checks that the levels are
// shifted to fit the new place, that a run put under a title goes ahead of its present children,
// and that a plain line given children turns into an open title.
TEST_F(Doc, InsertAndLinkRuns) {
    struct Case {
        const char* name;
        const char* at;  // null: head of the document
        bool under;
        const char* want;
    } cases[] = {
        {"after a level-1 line", "a", false, "|a\n|n\n+|m\n  |m1\n+|t\n  |t1\n"},
        {"after a child", "t1", false, "|a\n+|t\n  |t1\n  |n\n  +|m\n    |m1\n"},
        {"under a title", "t", true, "|a\n+|t\n  |n\n  +|m\n    |m1\n  |t1\n"},
        {"under a plain line", "a", true, "+|a\n  |n\n  +|m\n    |m1\n+|t\n  |t1\n"},
        {"head", nullptr, false, "|n\n+|m\n  |m1\n|a\n+|t\n  |t1\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh tree for each case, because the previous insertion changed it.
        Load("|a\n+|t\n  |t1\n");
        LINENODE* run = testing::BuildRun(doc, "|n\n+|m\n  |m1\n");
        LINENODE* at = c.at ? L(c.at) : nullptr;
        LINENODE* last = c.under ? doc.InsertChildLines(at, run, false)
                                 : doc.InsertLinesAfter(at, run);
        // The result is the last sibling of the run, not its deepest line m1.
        EXPECT_EQ(T(last), "m");
        doc.CountVisibleLines();
        EXPECT_EQ(DumpTree(doc), c.want);
        EXPECT_EQ(TreeFaults(doc), "");
    }
}

TEST_F(Doc, DeepestLevelKeepsNoLayer) {
    // A title at level 127 takes the run after it, at its own level.
    std::string f;
    // Builds a chain of 127 nested lines, each an open title but the last, with 2 * (lv - 1)
    // blanks in front.
    for (int lv = 1; lv <= kMaxLevel; ++lv)
        f += std::string(size_t(2 * (lv - 1)), ' ') + (lv < kMaxLevel ? "+|" : "|") +
             "l" + std::to_string(lv) + "\n";
    Load(f);
    LINENODE* deep = L("l127");
    doc.InsertChildLines(deep, testing::BuildRun(doc, "|n\n"), false);
    EXPECT_EQ(L("n")->level, kMaxLevel);
    EXPECT_EQ(deep->next, L("n"));
    // Raising a run past 127 clamps and flattens every title at 127.
    LINENODE* run = testing::BuildRun(doc, "+|r\n  +|r2\n    |r3\n");
    // Under l125 the run starts at level 126, so r2 lands on 127 and r3 would need 128. It stays
    // at 127 and becomes the next sibling of r2, which is then no title any more.
    doc.InsertChildLines(L("l125"), run, false);
    doc.CountVisibleLines();
    EXPECT_EQ(L("r")->level, 126);
    EXPECT_EQ(L("r2")->level, 127);
    EXPECT_EQ(L("r3")->level, 127);
    EXPECT_FALSE(IsTitleLine(L("r2")));
    EXPECT_EQ(L("r2")->next, L("r3"));
    EXPECT_EQ(TreeFaults(doc), "");
}

// A write replaces everything from its column on, so "XY" at column 2 of "hello" leaves "heXY".
// Text beyond 5119 bytes is cut and still counts as success. "ab" at column 31 straddles two
// chunks, one byte in each. At column 900 "hello" has no chunk to write to, so the call gives 0
// and changes nothing.
TEST_F(Doc, LineTextTable) {
    Load("|x\n");
    LINENODE* l = L("x");
    struct Case {
        std::string before;
        int column;
        std::string write;
        std::string want;
        int result;
    } cases[] = {
        {std::string(100, 'q'), 0, "abc", "abc", 1},
        {"hello", 2, "XY", "heXY", 1},
        {"", 0, std::string(5119, 'z'), std::string(5119, 'z'), 1},
        {"", 0, std::string(6000, 'z'), std::string(5119, 'z'), 1},
        {"", 31, "ab", std::string(31, '\0') + "ab", 1},
        {"hello", 900, "no chunk", "hello", 0},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(doc.SetLineString(l, 0, c.before), 1);
        EXPECT_EQ(doc.SetLineText(l, c.column, c.write.c_str()), c.result);
        std::string got;
        const int n = doc.GetLineString(l, 0, got);
        // Here the expected text begins with NULs, so the two written bytes are read from column
        // 31 instead of the line's start.
        if (c.want.find('\0') == std::string::npos) {
            EXPECT_EQ(got, c.want);
            EXPECT_EQ(n, int(c.want.size()));
        } else {
            std::string tail;
            EXPECT_EQ(doc.GetLineString(l, 31, tail), 2);
            EXPECT_EQ(tail, "ab");
        }
        // Chunks reachable from the tree must equal chunks handed out; a difference means that a
        // rewrite leaked one or freed one still linked.
        EXPECT_EQ(testing::ChunksInTree(doc), testing::ChunksInUse(doc));
    }
    // Room for the longest line, 5119 bytes, and a closing NUL.
    char buf[5120];
    EXPECT_EQ(doc.GetLineText(l, 5000, buf), -1);
    doc.SetLineString(l, 0, std::string(100, 'w'));
    doc.TruncateLine(l, 40);
    EXPECT_EQ(T(l), std::string(40, 'w'));
    // 40 bytes need two chunks of 32, so the cut has to give back the others that 100 bytes took.
    EXPECT_EQ(testing::ChunksInTree(doc), 2);
}

TEST_F(Doc, FreshRecordsAreCleared) {
    LINENODE* l = doc.AllocLine();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->level, 0);
    EXPECT_EQ(l->back, nullptr);
    EXPECT_EQ(l->next, nullptr);
    EXPECT_EQ(l->firstChild, nullptr);
    EXPECT_EQ(GetLineFlags(l), 0u);
    EXPECT_EQ(T(l), "");
    // Freed records are reused first.
    doc.FreeLine(l);
    EXPECT_EQ(doc.AllocLine(), l);
}

// Each call mixes comment flags with others, so both halves must be updated by one call. After the
// first, flagBits may hold only LF_TITLE and LF_READ_ONLY.
TEST_F(Doc, CommentBitsLiveApartFromTheOtherFlags) {
    LINENODE* l = doc.AllocLine();
    SetLineFlags(l, LF_TITLE | LF_IN_COMMENT | LF_COMMENT_SPLICED | LF_READ_ONLY);
    EXPECT_EQ(l->flagBits, LF_TITLE | LF_READ_ONLY);
    EXPECT_EQ(GetLineFlags(l), LF_TITLE | LF_IN_COMMENT | LF_COMMENT_SPLICED | LF_READ_ONLY);
    RemoveLineFlags(l, LF_IN_COMMENT | LF_TITLE);
    AddLineFlags(l, LF_COMMENT_OPENS | LF_GENERATED);
    EXPECT_EQ(GetLineFlags(l),
              LF_COMMENT_SPLICED | LF_COMMENT_OPENS | LF_READ_ONLY | LF_GENERATED);
}

// One thread changes comment bits while the other changes title bits of the same line. Both loops
// end with their bits cleared, so the final word must be exactly the two flags added afterwards; a
// lost update on either side would leave a bit behind or drop one.
TEST_F(Doc, CommentScanAndFlagWritesDoNotRace) {
    LINENODE* l = doc.AllocLine();
    std::thread scan([&] {
        for (int i = 0; i < 100000; ++i) {
            AddLineFlags(l, LF_IN_COMMENT);
            RemoveLineFlags(l, LF_IN_COMMENT);
        }
        AddLineFlags(l, LF_COMMENT_CLOSES);
    });
    for (int i = 0; i < 100000; ++i) {
        MarkTitle(l);
        ClearTitleFlags(l);
    }
    AddLineFlags(l, LF_MODIFIED);
    // The join comes before the final read, which would otherwise race with the scan's last write.
    scan.join();
    EXPECT_EQ(GetLineFlags(l), LF_COMMENT_CLOSES | LF_MODIFIED);
}

TEST_F(Doc, PoolLimitsAndRefusedMemory) {
    // Allows one block of lines and two of chunks, so both pools can be run dry quickly.
    doc.SetPoolLimitsForTest(1, 2);
    std::vector<LINENODE*> got;
    for (int i = 0; i < kLinesPerBlock; ++i) got.push_back(doc.AllocLine());
    EXPECT_EQ(host.Shown(), "");
    EXPECT_EQ(doc.AllocLine(), nullptr);
    EXPECT_EQ(host.Shown(), "2001/1013");
    host.shown.clear();
    // A line's text needing a chunk from the full pool leaves the line as it was.
    LINENODE* l = got[0];
    ASSERT_EQ(doc.SetLineText(l, 0, "keep"), 1); // from the second chunk block
    // Use up every chunk.
    while (doc.AllocChunk()) {
    }
    EXPECT_EQ(host.Shown(), "2001/1014");
    // 200 bytes need seven chunks and "keep" has far fewer, so the call has to fail before it
    // alters the old text.
    EXPECT_EQ(doc.SetLineString(l, 0, std::string(200, 'x')), 0);
    EXPECT_EQ(T(l), "keep");

    testing::RecordingHost h2;
    PlainDocCore d2(h2, h2);
    // The number is how many allocations succeed before memory is refused: 0 fails on the line
    // block, 1 on the chunk block after it.
    d2.RefuseMemoryForTest(0);
    EXPECT_EQ(d2.AllocLine(), nullptr);
    EXPECT_EQ(h2.Shown(), "2000/54");
    d2.RefuseMemoryForTest(1);
    h2.shown.clear();
    EXPECT_EQ(d2.AllocLine(), nullptr); // the line block is had, its chunk block is not
    EXPECT_EQ(h2.Shown(), "2000/55");
}

// The mark on b2x spreads to every line before it up to the level-1 line b, the sibling b1
// included, and leaves a and c alone. Clearing the whole block from b takes all four marks off
// again.
TEST_F(Doc, ModifiedMarksReachBackToTheBlockStart) {
    Load("|a\n+|b\n  |b1\n  +|b2\n    |b2x\n|c\n");
    MarkLineModified(L("b2x"));
    EXPECT_EQ(DumpTree(doc), "|a\n+m|b\n  m|b1\n  +m|b2\n    m|b2x\n|c\n");
    ClearLineModified(L("b"), true);
    EXPECT_EQ(DumpTree(doc), "|a\n+|b\n  |b1\n  +|b2\n    |b2x\n|c\n");
}

TEST_F(Doc, FreeLinesFreesEverythingBelow) {
    Load(kTree);
    const int before = testing::LinesInUse(doc);
    LINENODE* b = L("b");
    // Detach b with its layer.
    L("a")->next = b->next;
    b->next->back = L("a");
    // With next cut, FreeLines gets a run of b alone; c and d stay in the tree and exactly five
    // records go back.
    b->next = nullptr;
    b->back = nullptr;
    doc.FreeLines(b);
    doc.CountVisibleLines();
    EXPECT_EQ(testing::LinesInUse(doc), before - 5);
    EXPECT_EQ(DumpTree(doc), "|a\n-|c\n  |c1\n|d\n");
    EXPECT_EQ(TreeFaults(doc), "");
}

TEST_F(Doc, SelectionsAndBlockState) {
    Load(kTree);
    doc.SelectLineRange(L("b"), L("c"), kSelLinesEndMoves);
    CQuilloBuffer& buf = *doc.GetBuffer();
    EXPECT_EQ(buf.selectionMode, kSelLinesEndMoves);
    // The caret is on b, the second visible line counted from 1, not on c at the block's end.
    EXPECT_EQ(buf.caretLineNumber, 2);
    struct Case {
        const char* line;
        int state;
    } cases[] = {{"a", 0}, {"b", 1}, {"b1", 1}, {"b3", 1}, {"c", 1}, {"d", 0}};
    // Both end lines belong to the block, and lines inside the open layer of b count as well.
    for (const auto& c : cases) EXPECT_EQ(doc.GetLineBlockState(L(c.line)), c.state) << c.line;
    // A range in the wrong order or through a closed layer changes nothing.
    doc.SelectLineRange(L("c"), L("a"), kSelLinesEndMoves);
    EXPECT_EQ(buf.blockStartLine, L("b"));
    doc.SelectLineRange(L("a"), L("c1"), kSelLinesEndMoves);
    EXPECT_EQ(buf.blockEndLine, L("c"));
    doc.SelectInLine(nullptr, L("b1"), 1, 3);
    EXPECT_EQ(buf.selectionMode, kSelChars);
    // Start column 1 and length 3 put the anchor at 1 + 3 = 4.
    EXPECT_EQ(buf.anchorColumn, 4);
    EXPECT_EQ(buf.caretLine, L("b1"));
}

// The setters for the modified mark return whether anything changed, so the second SetModified
// gives false. A read-only mark set with true survives ClearReadOnly(false) and goes with
// ClearReadOnly(true).
TEST(Buffer, StatusBitsChangeAndReport) {
    CQuilloBuffer b;
    EXPECT_TRUE(b.SetModified());
    EXPECT_FALSE(b.SetModified());
    EXPECT_TRUE(b.ClearModified());
    b.SetTextDocument();
    EXPECT_TRUE(b.IsTextDocument());
    b.SetNativeDocument();
    EXPECT_FALSE(b.IsTextDocument());
    b.SetReadOnly(true);
    b.ClearReadOnly(false);
    EXPECT_TRUE(b.IsReadOnly());
    b.ClearReadOnly(true);
    EXPECT_FALSE(b.IsReadOnly());
    EXPECT_EQ(b.indentWidth, 2);
    EXPECT_EQ(b.tabWidth, 4);
    EXPECT_EQ(b.untitledNumber, 1);
    b.SetPathName("/abs/x.c");
    EXPECT_EQ(b.pathName, "/abs/x.c");
    b.SetPathName("rel.c");
    // Only the two ends are checked, because a relative path is made absolute and what comes
    // between depends on the working directory.
    EXPECT_EQ(b.pathName.back(), 'c');
    EXPECT_EQ(b.pathName[0], '/');
}

} // namespace
} // namespace q3v::ide
