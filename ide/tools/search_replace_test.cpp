/*
 * Drives the search engine's replace-one and replace-all calls on small documents built from text
 * fixtures, then checks the lines, the caret and what the user was shown. A test loads a document,
 * places the caret or a selection, hands over the two strings, calls the engine and compares the
 * summaries from Texts() and Where(). The scripted host plays the user interface: it supplies
 * answers and Esc, and collects beeps and messages, written as id or id/detail. What it collects
 * adds up over several calls, so host.shown is cleared before a later run is checked.
 */
#include "ide/editor/line_functions.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/script_doc.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/tools/search_engine.h"
#include "ide/tools/search_keywords.h"
#include "ide/tools/testing/scripted_search_host.h"

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::LineAt;
using testing::ScriptDoc;

// The base is built with a null host and also torn down with one: this destructor runs before the
// base's, so m_host is already cleared when the base part is destroyed.
struct HostedEngine : CSearchEngine {
    explicit HostedEngine(SearchHost* h) : CSearchEngine(nullptr) { m_host = h; }
    ~HostedEngine() override { m_host = nullptr; }
};

// With characters selected, ReplaceAndFindNext works on the selection; without one it starts at
// the caret. The tests therefore choose between Caret() and SelectInLine(), whose last two
// arguments are start column and length.
class ReplaceTest : public ::testing::Test {
protected:
    // In a fixture the text of a line follows '|', and an 'r' before the bar makes the line
    // read-only. A failed ASSERT_TRUE leaves this helper but not the calling test, which then runs
    // on without host.doc being set here.
    void Load(std::string_view fixture) {
        std::string error;
        ASSERT_TRUE(testing::LoadTree(doc, fixture, &error)) << error;
        host.doc = &doc;
    }
    // Drops any selection first, so that the next replace starts from a bare caret and not from
    // what an earlier run left selected.
    void Caret(int line, int column) {
        CQuilloBuffer& b = *doc.GetBuffer();
        b.SetSelectionMode(kSelNone);
        b.SetCaretLine(LineAt(doc, line), false);
        b.SetCaretColumn(column);
    }
    // Passing true makes the preparation take in the replacement as well as the search text. Tests
    // that need m_Special or m_WholeWord set them before this call.
    void Strings(std::string find, std::string replace) {
        engine.m_searchString = std::move(find);
        engine.m_replaceString = std::move(replace);
        engine.PrepareSearchString(true);
    }
    // The lines' texts joined by '/'.
    std::string Texts() {
        std::string s;
        for (LINENODE* l = doc.GetBuffer()->firstLine; l; l = GetNextLine(l, true))
            s += (l == doc.GetBuffer()->firstLine ? "" : "/") + testing::LineText(doc, l);
        return s;
    }
    // Gives "line:column", with the line counted from 0, and adds "-anchor" for a character
    // selection. "0:5-2" is a selection on the first line with the caret at 5 and the anchor at 2.
    std::string Where() {
        const CQuilloBuffer& b = *doc.GetBuffer();
        int n = 0;
        for (LINENODE* l = b.firstLine; l && l != b.caretLine; l = GetNextLine(l, true)) ++n;
        std::string s = std::to_string(n) + ":" + std::to_string(b.caretColumn);
        if (b.selectionMode == kSelChars) s += "-" + std::to_string(b.anchorColumn);
        return s;
    }

    // Members are built in this order and destroyed in reverse: docHost exists before doc is built
    // from it and outlives it, and host does the same for engine.
    testing::RecordingHost docHost;
    ScriptDoc doc{docHost, docHost};
    testing::ScriptedSearchHost host;
    HostedEngine engine{&host};
};

TEST_F(ReplaceTest, ReplaceAndNextFindsFirstThenReplacesAndSelectsTheNext) {
    Load("|x foo\n|foo y\n");
    Caret(0, 0);
    Strings("foo", "bar");
    // Nothing is selected and "foo" does not start at the caret, so this call just finds: columns
    // 2 to 5 become selected and the text stays. The second call replaces that selection and
    // selects the next match, which gives two finds but one replacement.
    EXPECT_EQ(engine.ReplaceAndFindNext(), 1);
    EXPECT_EQ(Texts(), "x foo/foo y");
    EXPECT_EQ(Where(), "0:5-2");
    EXPECT_EQ(engine.ReplaceAndFindNext(), 1);
    EXPECT_EQ(Texts(), "x bar/foo y");
    EXPECT_EQ(Where(), "1:3-0");
    EXPECT_EQ(engine.m_replacedCount, 1);
    EXPECT_EQ(engine.m_foundCount, 2);
    EXPECT_EQ(engine.m_replaceHistory, std::vector<std::string>{"bar"});
}

TEST_F(ReplaceTest, ANonMatchingSelectionOrAReadOnlyLineBeepsAndChangesNothing) {
    Load("|x foo\nr|foo\n");
    Strings("foo", "bar");
    // Selects "x f", which is not a match. The call still returns 1, so that result does not mean
    // that something was replaced; 0 is what the failing cases below return.
    doc.SelectInLine(nullptr, LineAt(doc, 0), 0, 3);
    EXPECT_EQ(engine.ReplaceAndFindNext(), 1);
    EXPECT_EQ(host.beeps, 1);
    doc.SelectInLine(nullptr, LineAt(doc, 1), 0, 3);
    EXPECT_EQ(engine.ReplaceAndFindNext(), 1);
    EXPECT_EQ(host.beeps, 2);
    EXPECT_EQ(Texts(), "x foo/foo");
}

TEST_F(ReplaceTest, ARegularExpressionReplacementSplitsTheLineAtLineFeeds) {
    Load("|abXcd\n");
    engine.m_Special = 1;
    // The escapes reach the engine as a backslash and a letter, and are turned into characters
    // there. "ab" gets "1", an empty line follows, and the last line is "2", a tab and the old
    // rest "cd". The caret ends behind the tab, at 2:2.
    Strings("X", "1\\n\\n2\\t");
    doc.SelectInLine(nullptr, LineAt(doc, 0), 2, 1);
    EXPECT_EQ(engine.ReplaceAndFindNext(), 1);
    EXPECT_EQ(Texts(), "ab1//2\tcd");
    EXPECT_EQ(Where(), "2:2");
}

TEST_F(ReplaceTest, AReplacementMakingTheLineTooLongShowsF0203) {
    const std::string longLine(5117, 'a');
    Load("|" + longLine + "xy\n");
    Strings("xy", "xyzw");
    doc.SelectInLine(nullptr, LineAt(doc, 0), 5117, 2);
    EXPECT_EQ(engine.ReplaceAndFindNext(), 0);
    EXPECT_EQ(host.Shown(), "2008/1177");
    EXPECT_EQ(Texts(), longLine + "xy");
    // Replace-all stops there with the match selected.
    host.shown.clear();
    Caret(0, 0);
    engine.ReplaceAllInDocument();
    EXPECT_EQ(host.Shown(), "2008/1177");
    // Replace-all leaves the caret at the start of the match and the anchor at its end, the
    // reverse of the selection made by ReplaceAndFindNext.
    EXPECT_EQ(Where(), "0:5117-5119");
    EXPECT_EQ(Texts(), longLine + "xy");
}

TEST_F(ReplaceTest, TheLineLimitIs5119Bytes) {
    struct Case {
        int length;
        bool fits;
    };
    // The replacement adds one byte: 5118 becomes 5119 and is accepted, 5119 would become 5120 and
    // is refused. In the accepted case 2019 comes from the search that follows, which does not go
    // back to the "xy" inside the inserted "xyz".
    for (const Case c : {Case{5118, true}, Case{5119, false}}) {
        const std::string line(size_t(c.length) - 2, 'a');
        Load("|" + line + "xy\n");
        Strings("xy", "xyz");
        host.shown.clear();
        doc.SelectInLine(nullptr, LineAt(doc, 0), c.length - 2, 2);
        EXPECT_EQ(engine.ReplaceAndFindNext(), c.fits ? 1 : 0);
        EXPECT_EQ(Texts(), line + (c.fits ? "xyz" : "xy"));
        EXPECT_EQ(host.Shown(), c.fits ? "2019" : "2008/1177");
    }
}

TEST_F(ReplaceTest, AFileHeldByAnotherProgramIsLeftAlone) {
    struct HeldDoc : ScriptDoc {
        using ScriptDoc::ScriptDoc;
        // A result of 2 makes both kinds of replace give up before touching the text, with neither
        // a beep nor a message from the engine.
        int CheckDocFileInUse() override { return 2; }
    } held(docHost, docHost);
    ASSERT_TRUE(testing::LoadTree(held, "|foo\n"));
    host.doc = &held;
    Strings("foo", "bar");
    held.SelectInLine(nullptr, LineAt(held, 0), 0, 3);
    EXPECT_EQ(engine.ReplaceAndFindNext(), 0);
    engine.ReplaceAllInDocument();
    EXPECT_EQ(testing::LineText(held, LineAt(held, 0)), "foo");
    EXPECT_EQ(host.Shown(), "");
    EXPECT_EQ(host.beeps, 0);
    // held is a local and is destroyed when the test body ends, while host and engine live on
    // until the fixture goes. The host must not keep pointing at it.
    host.doc = &doc;
}

TEST_F(ReplaceTest, ReplaceAllPassesOverReadOnlyLines) {
    Load("r|foo\nr|a foo\n|bar\n");
    Caret(0, 0);
    Strings("foo", "x");
    engine.ReplaceAllInDocument();
    EXPECT_EQ(Texts(), "foo/a foo/bar");
    // Two matches were passed over, yet there is one beep for the whole run. As nothing was
    // replaced, 2019 appears instead of the count message 2021.
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(host.Shown(), "2019");
    // A read-only document beeps at once.
    doc.GetBuffer()->SetReadOnly(false);
    host.shown.clear();
    engine.ReplaceAllInDocument();
    // beeps is a running total, so 2 means one more beep. The run ends before any search message,
    // hence the empty list.
    EXPECT_EQ(host.beeps, 2);
    EXPECT_EQ(host.Shown(), "");
}

TEST_F(ReplaceTest, ReplaceAllAsksQ2207AtTheEndWithTheCountSoFar) {
    struct Case {
        int answer;
        const char* texts;
        const char* shown;
        const char* count;
    };
    // The run starts on the second line and replaces a2 and a3, so the question carries "2" in
    // both cases. No ends with that count; Yes goes on from the top, takes a1 too and reports 3.
    // Either way the caret returns to where it started.
    const Case cases[] = {{kIdNo, "a1/b2/b3", "2030 2021", "2"},
                          {kIdYes, "b1/b2/b3", "2030 2021", "3"}};
    host.env["SrchFinishTopEnd"] = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Load("|a1\n|a2\n|a3\n");
        Caret(1, 0);
        Strings("a", "b");
        host.shown.clear();
        host.answers = {c.answer};
        engine.ReplaceAllInDocument();
        EXPECT_EQ(Texts(), c.texts);
        EXPECT_EQ(host.Shown(), c.shown);
        EXPECT_EQ(host.shown[0].args, std::vector<std::string>{"2"});
        EXPECT_EQ(host.shown[1].args, std::vector<std::string>{c.count});
        EXPECT_EQ(Where(), "1:0");
    }
    // From the top: the whole document, no question.
    Load("|a1\n|a2\n|a3\n");
    Caret(2, 0);
    host.shown.clear();
    engine.m_replaceAllFromTop = 1;
    engine.ReplaceAllInDocument();
    EXPECT_EQ(Texts(), "b1/b2/b3");
    EXPECT_EQ(host.Shown(), "2021");
    // The engine clears this flag after a run, so each run from the top has to set it again.
    EXPECT_EQ(engine.m_replaceAllFromTop, 0);
    // Inside the global replace (quiet) there is no question and no count.
    Load("|a1\n|a2\n|a3\n");
    Caret(1, 0);
    host.shown.clear();
    engine.m_quiet = 1;
    engine.ReplaceAllInDocument();
    // a1 lies above the caret and stays, because without the question the run does not go round to
    // the top. The two replacements are still counted, in m_fileReplacedCount.
    EXPECT_EQ(Texts(), "a1/b2/b3");
    EXPECT_EQ(host.Shown(), "");
    EXPECT_EQ(engine.m_fileReplacedCount, 2);
}

TEST_F(ReplaceTest, ZeroLengthMatchesMoveOnInsteadOfMatchingAgain) {
    struct Case {
        const char* pattern;
        const char* replacement;
        const char* texts;
        int count;
    };
    // An empty match has no length to step over, so the engine must move on by itself or it would
    // match at the same place forever. Replacing "$" by nothing changes no text but still counts
    // 3. Replacing "^" by a line break puts one empty line before each of the three lines; the
    // start of the line pushed down is not matched again.
    const Case cases[] = {
        {"^", "X", "Xab/X/Xcd", 3}, {"$", "X", "abX/X/cdX", 3}, {"^$", "X", "ab/X/cd", 1},
        {"$", "", "ab//cd", 3},     {"^", "\\n", "/ab////cd", 3},
    };
    engine.m_Special = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern + std::string(" -> ") + c.replacement);
        Load("|ab\n|\n|cd\n");
        Caret(0, 0);
        Strings(c.pattern, c.replacement);
        host.shown.clear();
        engine.m_replaceAllFromTop = 1;
        engine.ReplaceAllInDocument();
        EXPECT_EQ(Texts(), c.texts);
        // An assertion that ends the test, because the next line indexes the first message.
        ASSERT_EQ(host.Shown(), "2021");
        EXPECT_EQ(host.shown[0].args, std::vector<std::string>{std::to_string(c.count)});
    }
}

TEST_F(ReplaceTest, AReplacementWithLineBreaksContinuesAfterTheInsertedText) {
    engine.m_Special = 1;
    Load("|aaa\n|xa\n");
    Caret(0, 0);
    Strings("a", "a\\nb");
    engine.m_replaceAllFromTop = 1;
    engine.ReplaceAllInDocument();
    // The search resumes behind the inserted "b", so the "a" of the replacement is not matched
    // again. The first line goes from aaa to a/baa, a/ba/ba and a/ba/ba/b: three replacements, and
    // the fourth is in "xa".
    EXPECT_EQ(Texts(), "a/ba/ba/b/xa/b");
    EXPECT_EQ(host.shown.at(0).args, std::vector<std::string>{"4"});
}

TEST_F(ReplaceTest, EscDuringReplaceAllAsksQ2208) {
    std::string fixture;
    for (int i = 0; i < 120; ++i) fixture += "|a\n";
    struct Case {
        std::deque<int> answers;
        const char* shown;
        const char* count;
    };
    // The first poll for Esc comes when 49 lines are done, so the fixture needs clearly more lines
    // than that. Yes stops there and still reports the count; No carries on through all 120.
    const Case cases[] = {{{kIdYes}, "2077 2021", "49"}, {{kIdNo}, "2077 2021", "120"}};
    for (const Case& c : cases) {
        Load(fixture);
        Caret(0, 0);
        Strings("a", "b");
        host.shown.clear();
        host.answers = c.answers;
        // The poll counter has to restart, so that Esc again falls on the first poll of the second
        // run.
        host.polls = 0;
        host.escapeAtPoll = 1;
        engine.m_replaceAllFromTop = 1;
        engine.ReplaceAllInDocument();
        EXPECT_EQ(host.Shown(), c.shown);
        EXPECT_EQ(host.shown.at(1).args, std::vector<std::string>{c.count});
    }
}

TEST_F(ReplaceTest, InsertionAndBufferFailuresShowTheirMessages) {
    struct Failing : testing::ScriptedSearchHost {
        bool BorrowWorkBuffer() override { return false; }
    } noBuffers;
    noBuffers.doc = &doc;
    // A second engine on a host that refuses the work buffer. Load() points just the fixture's own
    // host at the document, so noBuffers.doc is set by hand.
    HostedEngine e(&noBuffers);
    Load("|a\n");
    noBuffers.doc = &doc;
    e.m_searchString = "a";
    e.m_replaceString = "b";
    e.PrepareSearchString(false);
    e.ReplaceAllInDocument();
    EXPECT_EQ(noBuffers.Shown(), "2000/23");

    // A failing deletion: F0202 with detail 1010.
    engine.m_Special = 1;
    Strings("a", "b");
    doc.SelectInLine(nullptr, LineAt(doc, 0), 0, 1);
    doc.SuspendRecording();  // the document's operations fail only then
    // One failure is armed for each attempt. Here a selected character must be deleted before the
    // new text goes in, so the deletion is what fails.
    doc.failReplays = 1;
    EXPECT_EQ(engine.ReplaceAndFindNext(), 0);
    EXPECT_EQ(host.Shown(), "2001/1010");
    // A failing line break: F0001 with detail 60.
    host.shown.clear();
    Strings("^", "\\n");
    // "^" matches emptily at the caret, so a single call replaces without a find before it. There
    // is nothing to delete, and the armed failure meets the line break.
    Caret(0, 0);
    doc.failReplays = 1;
    EXPECT_EQ(engine.ReplaceAndFindNext(), 0);
    EXPECT_EQ(host.Shown(), "2000/60");
    EXPECT_EQ(Texts(), "a");
    doc.ResumeRecording();
    // A document without a free line record: F0202 with detail 1015; a refused split
    // stops without a message.
    for (const auto& [result, shown] : {std::pair{20, "2001/1015"}, std::pair{50, ""}}) {
        host.shown.clear();
        Strings("^", "\\n");
        Caret(0, 0);
        doc.splitResult = result;
        EXPECT_EQ(engine.ReplaceAndFindNext(), 0);
        EXPECT_EQ(host.Shown(), shown) << result;
        EXPECT_EQ(Texts(), "a");
    }
}

TEST_F(ReplaceTest, ReplacesAreRecordedWithTheirOptionKeywords) {
    testing::ScriptedRecordSink sink;
    KeyRecordSink* old = SetKeyRecordSink(&sink);
    sink.recording = true;
    Load("|foo foo\n");
    Caret(0, 0);
    engine.m_WholeWord = 1;
    Strings("foo", "x");
    engine.ReplaceAndFindNext();  // the find records itself
    // Replaces the first "foo" and selects the second. The search it does on the way adds no
    // record of its own, which is why three calls give three records.
    engine.ReplaceAndFindNext();  // the replace stands for its find
    engine.m_replaceAllFromTop = 1;
    engine.ReplaceAllInDocument();
    // Restored before the first ASSERT, whose early return would otherwise leave the global sink
    // pointing at a destroyed local.
    SetKeyRecordSink(old);
    ASSERT_EQ(sink.records.size(), 3u);
    EXPECT_EQ(sink.records[0].keyword, kKwFindDown);
    EXPECT_EQ(sink.records[1].keyword, kReplaceKeywords.command);
    EXPECT_EQ(sink.records[1].texts, (std::vector<std::string>{"foo", "x"}));
    // The two kMacroTextArg codes stand for the two entries of texts, in the same order; the
    // option codes follow them. The replace-all from the top records the same six codes and two
    // more.
    EXPECT_EQ(sink.records[1].codes, (std::vector<uint16_t>{kMacroTextArg, kMacroTextArg, 92, 93, 94, 97}));
    EXPECT_EQ(sink.records[2].codes,
              (std::vector<uint16_t>{kMacroTextArg, kMacroTextArg, 92, 93, 94, 97, 98, 99}));
    // With wrapping on, "loop" goes with a replace but not with a replace-all from the top.
    EXPECT_EQ(Texts(), "x x");
}

} // namespace
} // namespace q3v::ide
