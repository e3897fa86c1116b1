/*
 * Exercises the comparison engine itself: line equality, the identity check, walks in both
 * directions with their wrap questions, showing a difference, and the guards against closed
 * documents. Documents are built from small scripts in which plus and minus mark open and closed
 * titles and indentation marks their contents. The fake host supplies scripted answers and logs
 * messages, questions and window calls, so most tests check a result together with the exact log.
 * Line places count from 0 and include lines in closed layers.
 */
#include "ide/tools/file_compare.h"

#include "ide/editor/line_functions.h"
#include "ide/editor/testing/script_doc.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/tools/testing/compare_host.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::CompareHost;
using testing::LineAt;

constexpr int kYes = kCompareAnswerYes;
// An end code other than Yes. WrapAnswers sends this one and a quite different code, and both must
// come back as No.
constexpr int kNo = 2;

// Holds one host and one engine; the host comes first because the engine keeps a reference to it.
// The tables below build a fresh pair of their own for each case, so no caret, answer or log entry
// carries over.
class FileCompareTest : public ::testing::Test {
  protected:
    void Pair(std::string_view source, std::string_view target) {
        src = host.Open(source, "a.c");
        dst = host.Open(target, "b.c");
        engine.SetDocuments(src, dst);
    }
    // The 0-based place of the caret line, closed layers included; -1 for none.
    int CaretIndex(CompareDocId id) {
        CQuilloDocCore& d = host.Doc(id);
        int n = 0;
        // Passing true makes the walk enter closed layers, so a place means the same whether a
        // title is open or closed.
        for (LINENODE* l = d.GetBuffer()->firstLine; l; l = GetNextLine(l, true), ++n)
            if (l == d.GetBuffer()->caretLine) return n;
        return -1;
    }
    void Caret(CompareDocId id, int line, int column) {
        CQuilloBuffer& b = *host.Doc(id).GetBuffer();
        b.SetCaretLine(LineAt(host.Doc(id), line), false);
        b.SetCaretColumn(column);
    }
    int Index(CompareDocId id, LINENODE* line) {
        CQuilloDocCore& d = host.Doc(id);
        int n = 0;
        for (LINENODE* l = d.GetBuffer()->firstLine; l; l = GetNextLine(l, true), ++n)
            if (l == line) return n;
        return -1;
    }

    CompareHost host;
    CFileCompare engine{host};
    CompareDocId src = 0, dst = 0;
};

TEST(FileCompareLines, TextsByteForByteAndLevelsOnRequest) {
    struct Case {
        const char* source;
        const char* target;
        int line; // the pair compared
        bool levels;
        bool differ;
    } cases[] = {
        {"|int a;\n", "|int a;\n", 0, false, false},
        {"|int a;\n", "|Int a;\n", 0, false, true},  // case
        {"|int a;\n", "|int a; \n", 0, false, true}, // a trailing blank
        {"|\\x09x\n", "|    x\n", 0, false, true},   // a tab against blanks
        {"|\\x82\\xa0\n", "|\\x82\\xa0\n", 0, false, false},
        {"|\\x82\\xa0\n", "|\\x82\\xa1\n", 0, false, true},
        {"+|t\n  |x\n", "|t\n|x\n", 1, false, false}, // levels 2 and 1
        {"+|t\n  |x\n", "|t\n|x\n", 1, true, true},
        {"|\n", "|\n", 0, true, false},
    };
    for (const Case& c : cases) {
        CompareHost h;
        CFileCompare e{h};
        const CompareDocId s = h.Open(c.source, "s"), t = h.Open(c.target, "t");
        e.SetDocuments(s, t);
        e.m_compareLevels = c.levels;
        LINENODE* a = LineAt(h.Doc(s), c.line);
        LINENODE* b = LineAt(h.Doc(t), c.line);
        ASSERT_TRUE(a && b) << c.source;
        EXPECT_EQ(e.LinesDiffer(a, b), c.differ) << c.source << " / " << c.target;
        // A missing line on either side is no difference.
        EXPECT_FALSE(e.LinesDiffer(nullptr, b));
        EXPECT_FALSE(e.LinesDiffer(a, nullptr));
    }
}

// Folded layer: the title "f" closed, its contents differ between the two documents.
constexpr const char* kFoldedA = "|top\n-|f\n  |in a\n|end\n";
constexpr const char* kFoldedB = "|top\n-|f\n  |in b\n|end\n";

// A document that ends first counts as different, whichever side it is. For the folded pair the
// check sees top, f and end when closed layers are skipped, and finds them equal; entering the
// layer meets "in a" against "in b".
TEST_F(FileCompareTest, IdentityCheck) {
    struct Case {
        const char* name;
        const char* source;
        const char* target;
        bool include;
        bool levels;
        bool identical;
    } cases[] = {
        {"same lines", "|a\n|b\n", "|a\n|b\n", false, false, true},
        {"both blank", "|\n", "|\n", false, false, true},
        {"one blank", "|a\n", "|\n", false, false, false},
        {"a level apart, levels off", "+|a\n  |b\n", "|a\n|b\n", false, false, true},
        {"a level apart, levels on", "+|a\n  |b\n", "|a\n|b\n", false, true, false},
        {"folded contents, closed skipped", kFoldedA, kFoldedB, false, false, true},
        {"folded contents, closed entered", kFoldedA, kFoldedB, true, false, false},
        {"source one line longer", "|a\n|b\n|c\n", "|a\n|b\n", false, false, false},
        {"target one line longer", "|a\n", "|a\n|b\n", false, false, false},
        {"last line differs in case", "|a\n|B\n", "|a\n|b\n", false, false, false},
    };
    for (const Case& c : cases) {
        CompareHost h;
        CFileCompare e{h};
        const CompareDocId s = h.Open(c.source, "s"), t = h.Open(c.target, "t");
        e.SetDocuments(s, t);
        e.m_compareLevels = c.levels;
        e.m_includeClosed = !c.include; // the argument rules, not the flag
        CQuilloBuffer& sb = *h.Doc(s).GetBuffer();
        LINENODE* caret = LineAt(h.Doc(s), 1);
        // The caret is given a place and a column before the check, so that a walk which moved it
        // would be noticed.
        sb.SetCaretLine(caret, false);
        sb.SetCaretColumn(3);
        EXPECT_EQ(e.CheckIdentical(c.include), c.identical) << c.name;
        // A difference is reported by the return value alone; only equality shows a message.
        EXPECT_EQ(h.log, c.identical ? "message 2141" : "") << c.name;
        EXPECT_EQ(sb.caretLine, caret) << c.name;
        EXPECT_EQ(sb.caretColumn, 3) << c.name;
    }
}

// Searches from the first lines, from the carets or one step beyond them, with scripted
// answers to the wrap questions; the log of the environment and the pair found.
TEST_F(FileCompareTest, Search) {
    // Where the walk begins: a search handed the first lines, one that compares the caret lines
    // first, or one that starts a step beyond them.
    enum Start { kFirst, kCaret, kNext };
    // One search per case. When the source is longer, the pairs a and b match and the target runs
    // out at c, so the question names b.c; after Yes the walk restarts from the first lines, comes
    // round without a difference and reports that. When the source runs out, or both do, the
    // question names a.c.
    struct Case {
        const char* name;
        const char* source;
        const char* target;
        // With closed layers skipped, the last line of a document ending in a closed title is the
        // title itself. That is why the same kind of pair gives no difference when folded and
        // place 2 when entered.
        bool include;
        Start start;
        int direction;
        // Carets at different places stay that far apart during the walk. From 1 and 0, the pairs
        // are b with b and c with c; then the source has no line left, although the target still
        // has z. After a wrap both sides start level again: from 0 and 2 going back, Yes leads to
        // c, b and then the differing first lines.
        int sourceCaret, targetCaret;
        // Answers to the wrap questions, used in order. The case with carets apart asks with none
        // scripted and ends without a find, which the first lines, a against b, would have given
        // after a Yes.
        std::vector<int> answers;
        bool found;
        int sourceLine, targetLine; // the pair stored
        const char* log;
    } cases[] = {
        {"first difference",
         "|a\n|b\n|c\n",
         "|a\n|x\n|c\n",
         false,
         kFirst,
         1,
         0,
         0,
         {},
         true,
         1,
         1,
         ""},
        {"folded difference skipped, wrap declined",
         kFoldedA,
         kFoldedB,
         false,
         kFirst,
         1,
         0,
         0,
         {kNo},
         false,
         -1,
         -1,
         "ask 2139 a.c"},
        {"folded difference entered",
         kFoldedA,
         kFoldedB,
         true,
         kFirst,
         1,
         0,
         0,
         {},
         true,
         2,
         2,
         ""},
        {"source longer: target named, then no difference",
         "|a\n|b\n|c\n",
         "|a\n|b\n",
         false,
         kFirst,
         1,
         0,
         0,
         {kYes},
         false,
         -1,
         -1,
         "ask 2139 b.c; message 2141"},
        {"target longer: source named",
         "|a\n",
         "|a\n|b\n",
         false,
         kFirst,
         1,
         0,
         0,
         {kYes},
         false,
         -1,
         -1,
         "ask 2139 a.c; message 2141"},
        {"caret lines compared first",
         "|a\n|b\n|c\n",
         "|a\n|x\n|y\n",
         false,
         kCaret,
         1,
         1,
         1,
         {},
         true,
         1,
         1,
         ""},
        {"next starts one further",
         "|a\n|b\n|c\n",
         "|a\n|x\n|y\n",
         false,
         kNext,
         1,
         1,
         1,
         {},
         true,
         2,
         2,
         ""},
        {"carets apart walk in lockstep",
         "|a\n|b\n|c\n",
         "|b\n|c\n|z\n",
         false,
         kCaret,
         1,
         1,
         0,
         {},
         false,
         -1,
         -1,
         "ask 2139 a.c"},
        {"previous from the first line asks at once",
         "|x\n|b\n|c\n",
         "|y\n|b\n|c\n",
         false,
         kNext,
         0,
         0,
         2,
         {kYes},
         true,
         0,
         0,
         "ask 2144 a.c"},
        {"previous wraps to the last lines",
         "|a\n|b\n|c\n",
         "|a\n|b\n|z\n",
         false,
         kNext,
         0,
         0,
         0,
         {kYes},
         true,
         2,
         2,
         "ask 2144 a.c"},
        {"previous with the last lines folded",
         "|a\n-|f\n  |p\n",
         "|a\n-|f\n  |q\n",
         false,
         kNext,
         0,
         0,
         0,
         {kYes},
         false,
         -1,
         -1,
         "ask 2144 a.c; message 2141"},
        {"previous with folded lines entered",
         "|a\n-|f\n  |p\n",
         "|a\n-|f\n  |q\n",
         true,
         kNext,
         0,
         0,
         0,
         {kYes},
         true,
         2,
         2,
         "ask 2144 a.c"},
        {"wrap question answered by a key code",
         "|a\n",
         "|a\n",
         false,
         kCaret,
         1,
         0,
         0,
         {30110},
         false,
         -1,
         -1,
         "ask 2139 a.c"},
    };
    for (const Case& c : cases) {
        CompareHost h;
        CFileCompare e{h};
        const CompareDocId s = h.Open(c.source, "a.c"), t = h.Open(c.target, "b.c");
        e.SetDocuments(s, t);
        e.m_includeClosed = c.include;
        h.Doc(s).GetBuffer()->SetCaretLine(LineAt(h.Doc(s), c.sourceCaret), false);
        h.Doc(t).GetBuffer()->SetCaretLine(LineAt(h.Doc(t), c.targetCaret), false);
        h.answers.assign(c.answers.begin(), c.answers.end());
        bool found = false;
        switch (c.start) {
        // The first lines are fetched through the engine after m_includeClosed is set, and then
        // handed to Search as the caller's own starting pair.
        case kFirst: {
            LINENODE *a = nullptr, *b = nullptr;
            e.GetFirstLines(&a, &b);
            found = e.Search(c.direction, a, b);
            break;
        }
        case kCaret:
            found = e.SearchFromCaret(c.direction);
            break;
        case kNext:
            found = e.SearchNext(c.direction);
            break;
        }
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(h.log, c.log) << c.name;
        // The stored pair is checked only after a find; the places of -1 in the other cases are
        // fillers.
        if (c.found) {
            int n = 0;
            // Turns the stored line into its place by counting the lines before it. A line that is
            // not in this document would give the full line count, which matches no expected
            // place.
            for (LINENODE* l = h.Doc(s).GetBuffer()->firstLine; l && l != e.m_sourceDiff;
                 l = GetNextLine(l, true))
                ++n;
            EXPECT_EQ(n, c.sourceLine) << c.name;
            n = 0;
            for (LINENODE* l = h.Doc(t).GetBuffer()->firstLine; l && l != e.m_targetDiff;
                 l = GetNextLine(l, true))
                ++n;
            EXPECT_EQ(n, c.targetLine) << c.name;
        }
    }
}

TEST_F(FileCompareTest, DifferenceShownWithTheSourceActiveAndCaretsAtColumnZero) {
    Pair(kFoldedA, kFoldedB);
    engine.m_includeClosed = true;
    // Both carets start away from the difference, at columns other than 0, and the source has a
    // selection mode set, so the checks below prove that all three are reset.
    Caret(src, 0, 2);
    Caret(dst, 3, 1);
    host.Doc(src).GetBuffer()->SetSelectionMode(kSelChars);
    LINENODE *a = nullptr, *b = nullptr;
    engine.GetFirstLines(&a, &b);
    ASSERT_TRUE(engine.Search(1, a, b));
    // Turned on only now, so the log also lists caret rows and repaints while the search before it
    // stays out.
    host.logView = true;
    ASSERT_TRUE(engine.ShowDifference());
    // The target is handled completely before the source, which leaves the source window active.
    // The row entry comes before the repaint, so each view is drawn with its caret already in
    // place.
    EXPECT_EQ(host.log, "activate b.c; row b.c in b; repaint b.c; "
                        "activate a.c; row a.c in a; repaint a.c; raise");
    for (CompareDocId id : {src, dst}) {
        const CQuilloBuffer& buf = *host.Doc(id).GetBuffer();
        EXPECT_EQ(CaretIndex(id), 2);
        EXPECT_EQ(buf.caretColumn, 0);
        EXPECT_EQ(buf.selectionMode, kSelNone);
        // The folded layer was opened to show the line.
        EXPECT_EQ(testing::DumpTree(host.Doc(id)),
                  id == src ? "|top\n+|f\n  |in a\n|end\n" : "|top\n+|f\n  |in b\n|end\n");
        EXPECT_EQ(buf.caretLineNumber, 3);
    }
}

TEST_F(FileCompareTest, AClosedDocumentStopsEveryAction) {
    Pair("|a\n|b\n", "|a\n|x\n");
    EXPECT_TRUE(engine.AreBothOpen());
    // With both documents open the call also brings the navigator to the front, hence the raise in
    // the log.
    EXPECT_FALSE(engine.DocumentsLost());
    EXPECT_EQ(host.log, "raise");
    host.log.clear();
    // The engine keeps the old id. The document opened next has the same name and contents but
    // another id, so it must not revive the comparison.
    host.Close(dst);
    // A new document is not taken for the closed one, wherever it stands in memory.
    host.Open("|a\n|x\n", "b.c");
    EXPECT_FALSE(engine.AreBothOpen());
    EXPECT_TRUE(engine.DocumentsLost());
    EXPECT_FALSE(engine.SearchNext(1));
    EXPECT_FALSE(engine.SearchFromCaret(0));
    EXPECT_FALSE(engine.CheckIdentical(false));
    EXPECT_FALSE(engine.ShowDifference());
    // A search handed lines directly asks no wrap question for a document that went.
    EXPECT_FALSE(engine.Search(1, host.Doc(src).GetBuffer()->firstLine, nullptr));
    // None of the calls above may show a message or ask a question; they fail by their return
    // value.
    EXPECT_EQ(host.log, "");
    // Arranging the windows is the action that does report a lost document, with its own message.
    EXPECT_FALSE(engine.ArrangeSideBySide());
    EXPECT_EQ(host.log, "message 2017");
}

TEST_F(FileCompareTest, SideBySideSplitsTheLayoutAtHalfItsRightEdge) {
    Pair("|a\n", "|b\n");
    // Half the right edge is 801 / 2 = 400, rounded down. The source gets 400 - 10 = 390, the
    // target 801 - 400 = 401, and both are 620 - 20 = 600 high. The odd edge and the offset left
    // side tell this split apart from the middle of the rectangle, which would be 405.
    host.layout = {10, 20, 801, 620};
    EXPECT_TRUE(engine.ArrangeSideBySide());
    EXPECT_EQ(host.log, "place a.c 10,20 390x600; place b.c 400,20 401x600; raise");
}

TEST_F(FileCompareTest, StartOpensTheNavigatorOnlyWhenAComparisonBegan) {
    // Nothing is hooked into the setup dialog here, so m_active stays false and no navigator
    // follows.
    engine.Start();
    EXPECT_EQ(host.log, "setup");
    host.log.clear();
    // Stands for a dialog that began a comparison: the flag is set while the dialog runs, and
    // Start looks at it afterwards.
    host.onSetup = [&] { engine.m_active = true; };
    engine.Start();
    EXPECT_EQ(host.log, "setup; navigator; raise; invalidate");
}

TEST_F(FileCompareTest, WalksEndAtTheStepLimit) {
    // The first four pairs match and the fifth differs. A limit of 4 therefore stops just short of
    // the difference, and a limit of 5 just reaches it.
    Pair("|a\n|b\n|c\n|d\n|x\n", "|a\n|b\n|c\n|d\n|y\n");
    engine.m_stepLimit = 4;
    // The check gives up as if the documents were the same; the search ends unreported.
    EXPECT_TRUE(engine.CheckIdentical(true));
    EXPECT_EQ(host.log, "message 2141");
    host.log.clear();
    LINENODE *a = nullptr, *b = nullptr;
    engine.GetFirstLines(&a, &b);
    EXPECT_FALSE(engine.Search(1, a, b));
    EXPECT_EQ(host.log, "");
    engine.m_stepLimit = 5;
    EXPECT_FALSE(engine.CheckIdentical(true));
    EXPECT_TRUE(engine.Search(1, a, b));
}

TEST_F(FileCompareTest, WrapAnswers) {
    // One answer for each call, in order. Only the Yes code gives kCompareIdYes; the other two,
    // however different, both give kCompareIdNo, so callers need to test for just two values.
    host.answers = {kYes, kNo, 30110};
    EXPECT_EQ(engine.AskWrap(kMsgCompareAtEnd, "x.c"), kCompareIdYes);
    EXPECT_EQ(engine.AskWrap(kMsgCompareAtStart, "x.c"), kCompareIdNo);
    EXPECT_EQ(engine.AskWrap(kMsgCompareAtStart, "x.c"), kCompareIdNo);
    EXPECT_EQ(host.log, "ask 2139 x.c; ask 2144 x.c; ask 2144 x.c");
}

} // namespace
} // namespace q3v::ide
