/*
 * Drives the search engine over small document trees and checks where the caret lands, what the
 * user is shown and what gets recorded. Most tests load a fixture, place the caret or a selection,
 * run a find through DoFind and compare the caret position as a short string. A scripted host
 * supplies the settings and the answers to wrap questions and logs messages, beeps and Esc polls.
 * In the fixtures each line's text follows a bar, two spaces of indent nest it one level deeper, a
 * minus marks a closed title and an r a read-only line. Settings and the message log last through
 * one test, so tests with several parts clear the log between them.
 */
#include "ide/editor/line_functions.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/script_doc.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ide/tools/search_engine.h"
#include "ide/tools/search_keywords.h"
#include "ide/tools/testing/scripted_search_host.h"

#include "platform/codepage.h"
#include "ui/core/esc_watch.h"

#include <gtest/gtest.h>

#include <memory>

namespace q3v::ide {
namespace {

using testing::FindLine;
using testing::LineAt;
using testing::LoadTree;
using testing::ScriptDoc;

// Search text and documents hold code page 932 bytes, so columns in the tests count bytes, not
// characters. value() throws if the text cannot be converted.
std::string Sj(std::string_view utf8) { return platform::utf8_to_cp932(utf8).value(); }

// The engine of these tests keeps no settings; it reaches the scripted host through a
// subclass that sets the protected host pointer.
struct HostedEngine : CSearchEngine {
    explicit HostedEngine(SearchHost* h) : CSearchEngine(nullptr) { m_host = h; }
    // Runs before the base destructor, which therefore no longer sees the host.
    ~HostedEngine() override { m_host = nullptr; }
};

class WalkTest : public ::testing::Test {
protected:
    // A failed ASSERT here leaves only this helper, not the test that called it. Loading again
    // replaces the document's content, so a test can start over.
    void Load(std::string_view fixture) {
        std::string error;
        ASSERT_TRUE(LoadTree(doc, fixture, &error)) << error;
        host.doc = &doc;
    }
    void Caret(int line, int column) {
        CQuilloBuffer& b = *doc.GetBuffer();
        b.SetSelectionMode(kSelNone);
        b.SetCaretLine(LineAt(doc, line), false);
        b.SetCaretColumn(column);
    }
    // SelectInLine fixes the extent only; anchor and caret are set afterwards so that either end
    // can hold the caret.
    void Select(int line, int anchor, int caret) {
        doc.SelectInLine(nullptr, LineAt(doc, line), std::min(anchor, caret), std::abs(caret - anchor));
        doc.GetBuffer()->anchorColumn = anchor;
        doc.GetBuffer()->SetCaretColumn(caret);
    }
    // Takes the same path as a user's find: the text is prepared into the search buffer, then
    // DoFind starts from the caret or selection left by the step before. Calling it twice
    // therefore tests a repeated find.
    int Find(std::string_view text, int direction = 1) {
        engine.m_searchString = std::string(text);
        engine.PrepareSearchString(false);
        engine.m_Direction = direction;
        return engine.DoFind();
    }
    std::string Where() {
        const CQuilloBuffer& b = *doc.GetBuffer();
        int n = 0;
        for (LINENODE* l = b.firstLine; l && l != b.caretLine; l = GetNextLine(l, true)) ++n;
        std::string s = std::to_string(n) + ":" + std::to_string(b.caretColumn);
        if (b.selectionMode == kSelChars) s += "-" + std::to_string(b.anchorColumn);
        return s;
    }

    // The order of these members matters: the document refers to docHost and the engine points to
    // host, and members are destroyed in reverse order.
    testing::RecordingHost docHost;
    ScriptDoc doc{docHost, docHost};
    testing::ScriptedSearchHost host;
    HostedEngine engine{&host};
};

// Each repeat starts one character after the selected match's start, at 0, 1 and 2. The fourth
// starts at 3, where a single "a" is left, and reaches the document's end.
TEST_F(WalkTest, FindDownFindsOverlappingMatchesThenStopsAtTheEnd) {
    Load("|aaaa\n|b\n");
    Caret(0, 0);
    EXPECT_EQ(Find("aa"), kFindFound);
    EXPECT_EQ(Where(), "0:2-0");
    EXPECT_EQ(Find("aa"), kFindFound);
    EXPECT_EQ(Where(), "0:3-1");
    EXPECT_EQ(Find("aa"), kFindFound);
    EXPECT_EQ(Where(), "0:4-2");
    // Wrapping off: beep, I3200, caret and selection stay.
    EXPECT_EQ(Find("aa"), kFindStopped);
    EXPECT_EQ(Where(), "0:4-2");
    EXPECT_EQ(host.Shown(), "2019");
    EXPECT_EQ(host.beeps, 1);
    EXPECT_EQ(engine.m_lastFindSucceeded, 0);
}

// From column 4 the match is 2-4. The repeat starts at 3, sees "aba" and finds 0-2.
TEST_F(WalkTest, FindUpNeverReturnsTheSameMatch) {
    Load("|abab\n");
    Caret(0, 4);
    EXPECT_EQ(Find("ab", 0), kFindFound);
    EXPECT_EQ(Where(), "0:2-4");
    EXPECT_EQ(Find("ab", 0), kFindFound);
    EXPECT_EQ(Where(), "0:0-2");
    host.env["SrchMessage"] = 0;
    EXPECT_EQ(Find("ab", 0), kFindStopped);
    EXPECT_EQ(host.Shown(), "");
    // The beep and the message have separate settings, so turning the message off still leaves the
    // beep.
    EXPECT_EQ(host.beeps, 1);
}

TEST_F(WalkTest, WrapQuestionContinuesByYesOrTheCommandKeyAndIsRefused) {
    host.env["SrchFinishTopEnd"] = 1;
    struct Case {
        int answer;
        int result;
        const char* where;
    };
    const Case cases[] = {{kIdFindDown, kFindFound, "0:5-2"},
                          {kAnswerWrapYes, kFindFound, "0:5-2"},
                          {kIdNo, kFindStopped, "1:0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        Load("|x foo\n|bar\n");
        Caret(1, 0);
        host.shown.clear();
        host.answers = {c.answer};
        EXPECT_EQ(Find("foo"), c.result);
        EXPECT_EQ(Where(), c.where);
        // One entry also shows that a refused question is not followed by the not-found message.
        ASSERT_EQ(host.shown.size(), 1u);
        EXPECT_EQ(host.shown[0].id, kMsgWrapToTop);
        EXPECT_EQ(host.shown[0].detail, kIdFindDown);
        EXPECT_EQ(host.shown[0].args, std::vector<std::string>{"F3"});
    }
    // Going up the question is Q2201 with the find-up key.
    Load("|bar\n|x foo\n");
    Caret(0, 0);
    host.shown.clear();
    host.answers = {kIdFindUp};
    EXPECT_EQ(Find("foo", 0), kFindFound);
    EXPECT_EQ(Where(), "1:2-5");
    EXPECT_EQ(host.Shown(), "2016/30109");
}

TEST_F(WalkTest, TheWrappedWalkEndsAtItsStartLine) {
    host.env["SrchFinishTopEnd"] = 1;
    Load("|zzz\n|yyy\n|www\n");
    Caret(1, 1);
    host.answers = {kAnswerWrapYes};
    EXPECT_EQ(Find("q"), kFindNotFound);
    EXPECT_EQ(host.Shown(), "2015/30110 2019");
    EXPECT_EQ(Where(), "1:1");
}

// Wrapping is on, yet no question may come. The lines are selected anew before each find, because
// a match replaces the block with a selection inside one line.
TEST_F(WalkTest, SelectedLinesAreSearchedAloneAndNeverWrap) {
    host.env["SrchFinishTopEnd"] = 1;
    Load("|a0\n|a1\n|a2\n|a3\n");
    doc.SelectLineRange(LineAt(doc, 1), LineAt(doc, 2), kSelLinesEndMoves);
    EXPECT_EQ(Find("a"), kFindFound);
    EXPECT_EQ(Where(), "1:1-0");
    doc.SelectLineRange(LineAt(doc, 1), LineAt(doc, 2), kSelLinesEndMoves);
    // The "3" stands on the line just below the block, so finding it would mean that the walk ran
    // past its end line.
    EXPECT_EQ(Find("3"), kFindNotFound);
    doc.SelectLineRange(LineAt(doc, 1), LineAt(doc, 2), kSelLinesEndMoves);
    EXPECT_EQ(Find("a", 0), kFindFound);
    EXPECT_EQ(Where(), "2:0-1");
    EXPECT_EQ(host.Shown(), "2019");  // no wrap question
}

// Two closed titles lie above the match, so both have to be opened, not just the nearest one.
TEST_F(WalkTest, AMatchInAClosedLayerOpensTheLayersAbove) {
    Load("-|title\n  -|inner\n    |hidden foo\n|after\n");
    Caret(0, 0);
    EXPECT_EQ(Find("foo"), kFindFoundHidden);
    EXPECT_EQ(Where(), "2:10-7");
    EXPECT_TRUE(IsOpenTitle(LineAt(doc, 0)));
    EXPECT_TRUE(IsOpenTitle(LineAt(doc, 1)));
    // The caret's line number follows the match, counted over the lines now shown, both ways.
    EXPECT_EQ(doc.GetBuffer()->caretLineNumber, 3);
    EXPECT_EQ(Find("after"), kFindFound);
    EXPECT_EQ(doc.GetBuffer()->caretLineNumber, 4);
    EXPECT_EQ(Find("title", 0), kFindFound);
    EXPECT_EQ(doc.GetBuffer()->caretLineNumber, 1);
}

// Two source blocks and a run of two plain lines stand next to each other. With the find limited
// to its source, each must wrap within itself.
TEST_F(WalkTest, CaretBlockOnlyWrapsInsideTheSourceBlock) {
    engine.m_FindInSrc = 1;
    host.env["SrchFinishTopEnd"] = 1;
    const char* fixture = "+|file1\n  |foo a\n  |b\n+|file2\n  |foo c\n|plain1\n|plain foo\n";
    Load(fixture);
    Caret(2, 0);
    host.answers = {kIdFindDown};
    EXPECT_EQ(Find("foo"), kFindFound);
    EXPECT_EQ(Where(), "1:3-0");
    EXPECT_EQ(host.Shown(), "2103/30110");

    // Up: the block's title is its edge; the walk goes on at the block's last line and
    // never reaches the other block.
    Load(fixture);
    Caret(1, 0);
    host.shown.clear();
    host.answers = {kAnswerWrapYes};
    EXPECT_EQ(Find("c", 0), kFindNotFound);
    EXPECT_EQ(host.Shown(), "2104/30109 2019");

    // A run of plain level-1 lines is a block of its own.
    Load(fixture);
    Caret(6, 1);
    host.shown.clear();
    host.answers = {kAnswerWrapYes};
    EXPECT_EQ(Find("plain"), kFindFound);
    EXPECT_EQ(Where(), "5:5-0");
    EXPECT_EQ(host.Shown(), "2015/30110");

    // A document that does not keep its sources divided has no block edges.
    Load(fixture);
    host.divided = false;
    Caret(2, 0);
    host.shown.clear();
    // The same start now runs straight on into the second block, with no question.
    EXPECT_EQ(Find("foo"), kFindFound);
    EXPECT_EQ(Where(), "4:3-0");
}

// Polls come at visits 50 and 100, so the second one cancels well before the 300 lines are
// through. A cancelled find shows its own message without the not-found one and leaves the caret
// alone.
TEST_F(WalkTest, EscDuringALongFindCancelsIt) {
    std::string fixture;
    for (int i = 0; i < 300; ++i) fixture += "|xxxx\n";
    Load(fixture);
    Caret(0, 0);
    host.escapeAtPoll = 2;
    EXPECT_EQ(Find("y"), kFindCancelled);
    EXPECT_EQ(host.polls, 2);
    EXPECT_EQ(host.Shown(), "2020");
    EXPECT_EQ(Where(), "0:0");
}

// The environment's own Esc watch: it swallows input meanwhile and reports Esc.
struct WatchedHost : testing::ScriptedSearchHost {
    bool PollEscape() override { return SearchHost::PollEscape(); }
    void ResetEscape() override { SearchHost::ResetEscape(); }
};

TEST(SearchEsc, AFindStopsThroughTheEscWatch) {
    testing::RecordingHost docHost;
    ScriptDoc doc(docHost, docHost);
    std::string fixture;
    for (int i = 0; i < 300; ++i) fixture += "|xxxx\n";
    ASSERT_TRUE(LoadTree(doc, fixture));
    WatchedHost host;
    host.doc = &doc;
    HostedEngine engine(&host);
    ui::ScriptedEscWatch watch;
    // The engine resets the watch when the walk begins, after this key press. Were it kept, the
    // find would end at the first poll and the count below would be 1.
    watch.PressNow();  // before the find: forgotten when it starts
    watch.PressAfterPolls(3);
    engine.m_searchString = "y";
    engine.PrepareSearchString(false);
    EXPECT_EQ(engine.DoFind(), kFindCancelled);
    EXPECT_EQ(watch.polls(), 3);
    EXPECT_EQ(host.Shown(), "2020");
}

// Patterns that cannot be compiled are refused before any line is searched, with no message, no
// beep and no caret movement.
TEST_F(WalkTest, BadPatternsEndSilently) {
    Load("|a**\n");
    Caret(0, 0);
    engine.m_Special = 1;
    for (const char* bad : {"a**", "*a", "(ab", "ab)", "a|*"}) {
        EXPECT_EQ(Find(bad), kFindBadPattern) << bad;
    }
    EXPECT_EQ(host.Shown(), "");
    EXPECT_EQ(host.beeps, 0);
    EXPECT_EQ(Where(), "0:0");
}

// Pattern bytes may be anything, including half characters, NUL and over-long text. Each case
// starts from the same caret so that the results do not depend on one another.
TEST_F(WalkTest, AnyPatternBytesGiveAResultOrASilentFailure) {
    Load("|a\x95\x5C\xFF b\n|" + std::string(300, 'a') + "\n");
    struct Case {
        std::string pattern;
        int special;
        int result;
    };
    const Case cases[] = {
        {"a\x95", 0, kFindFound},         // a lone first byte at the end is dropped
        {"a\x95", 1, kFindFound},
        {std::string(1, '\0'), 0, 0},     // empty after the cut at NUL: nothing to search
        {"\xFF", 0, kFindFound},
        {"\xFF", 1, kFindFound},
        {std::string(199, 'a') + "\x95\x5C" + std::string(49, 'a'), 0, kFindFound},  // cut to 199
        {std::string(250, 'a'), 1, kFindBadPattern},                                   // too many states
        {"\\", 1, kFindNotFound},        // a lone backslash ends the pattern: nothing left
        {"\\\\", 1, kFindStopped},       // the trail byte of the double-byte character is no match
    };
    // The trace names a case by its length, since several patterns hold bytes that cannot be
    // printed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern.size());
        Caret(0, 0);
        engine.m_Special = c.special;
        engine.m_searchString = c.pattern;
        engine.PrepareSearchString(false);
        EXPECT_EQ(engine.DoFind(), c.result);
    }
}

TEST_F(WalkTest, ReadOnlyLinesAreSearched) {
    Load("|a\nr|b foo\n");
    Caret(0, 0);
    EXPECT_EQ(Find("foo"), kFindFound);
    EXPECT_EQ(Where(), "1:5-2");
}

// With width not distinguished, the two-byte full-width letter equals two half-width ones, the
// kana and its voiced mark. The selection 1-3 is in document bytes. The kana alone must not match
// half of the folded letter.
TEST_F(WalkTest, FoldedMatchesSelectDocumentColumns) {
    Load("|" + Sj("xガy") + "\n");
    engine.m_Double = 0;
    Caret(0, 0);
    EXPECT_EQ(Find(Sj("ｶﾞ")), kFindFound);
    EXPECT_EQ(Where(), "0:3-1");
    Caret(0, 0);
    EXPECT_EQ(Find(Sj("ｶ")), kFindStopped);
}

// An empty match leaves the caret on itself, so without the skip on the first visit a repeat of
// "$" would stay at 0:3 for good. It moves on to the empty line, whose end is column 0.
TEST_F(WalkTest, RegularExpressionAnchorsMoveOnWhenRepeated) {
    engine.m_Special = 1;
    Load("|abc\n|\n|xyz\n");
    Caret(0, 0);
    EXPECT_EQ(Find("$"), kFindFound);
    EXPECT_EQ(Where(), "0:3");
    EXPECT_EQ(Find("$"), kFindFound);
    EXPECT_EQ(Where(), "1:0");
    EXPECT_EQ(Find("^$"), kFindStopped);
    Caret(0, 0);
    EXPECT_EQ(Find("^$"), kFindFound);
    EXPECT_EQ(Where(), "1:0");
    // Wrapping is off and the "c" lies above the caret, so the find stops; from the top it
    // succeeds.
    EXPECT_EQ(Find("c$"), kFindStopped);
    Caret(0, 0);
    EXPECT_EQ(Find("c$"), kFindFound);
    EXPECT_EQ(Where(), "0:3-2");
}

TEST_F(WalkTest, UpSearchWithAnEndAnchorFindsTheMatchEndingAtTheCaret) {
    engine.m_Special = 1;
    Load("|xy ab\n|ab abab\n");
    Caret(1, 7);
    EXPECT_EQ(Find("ab$", 0), kFindFound);
    EXPECT_EQ(Where(), "1:5-7");
    EXPECT_EQ(Find("ab$", 0), kFindFound) << "a repeat moves on to the line above";
    EXPECT_EQ(Where(), "0:3-5");
    // Anchors alone: the empty match at the caret is passed over.
    Caret(1, 7);
    EXPECT_EQ(Find("$", 0), kFindFound);
    EXPECT_EQ(Where(), "0:5");
    // A caret inside the line: the match must end at the line's end, not at the caret.
    Caret(1, 4);
    EXPECT_EQ(Find("ab$", 0), kFindFound);
    EXPECT_EQ(Where(), "0:3-5");
}

// The word is "__foo", searched as "foo" from column 3. The "foo" at 2 lies before the start, so
// the next one at 12 is found.
TEST_F(WalkTest, WordFindTakesTheWordAtTheCaretOrTheSelection) {
    Load("|__foo bar __foo\n|bar\n");
    Caret(0, 3);
    host.env["DelTopOfUnderLine"] = 1;
    EXPECT_EQ(engine.FindWordAtCaret(1), kFindFound);
    EXPECT_EQ(engine.SearchBuffer(), "foo");
    EXPECT_EQ(Where(), "0:15-12");
    EXPECT_TRUE(engine.m_searchHistory.empty());  // "Direct" off
    // A selection inside one line is the word; "Direct" puts it into the history.
    host.env["Direct"] = 1;
    Select(0, 6, 9);
    EXPECT_EQ(engine.FindWordAtCaret(1), kFindFound);
    EXPECT_EQ(Where(), "1:3-0");
    EXPECT_EQ(engine.m_searchHistory, std::vector<std::string>{"bar"});
    // On blanks nothing happens.
    Caret(0, 5);
    host.shown.clear();
    // Column 5 is the space after the first word, so 0 comes back before any search and no message
    // is shown.
    EXPECT_EQ(engine.FindWordAtCaret(0), 0);
    EXPECT_EQ(Where(), "0:5");
}

// Calls the walk directly, so start and end come from the request and the caret plays no part. The
// end line is included: the match lies on it.
TEST_F(WalkTest, FindInDocumentScansWithoutRunningState) {
    Load("|one\n|two foo\n|three foo\n");
    FindRequest rq;
    rq.doc = &doc;
    rq.startLine = LineAt(doc, 0);
    rq.endLine = LineAt(doc, 1);
    LINENODE* line = nullptr;
    int column = -1;
    EXPECT_EQ(engine.FindInDocument(&line, &column, "foo", rq), kFindFound);
    EXPECT_EQ(line, LineAt(doc, 1));
    EXPECT_EQ(column, 4);
    rq.startLine = LineAt(doc, 2);
    // The "foo" of this line starts at 6, so from 7 nothing is left and the document's end is
    // reached.
    rq.startColumn = 7;
    rq.endLine = nullptr;
    // Not running: no wrap; the end of the document gives the not-found signals.
    EXPECT_EQ(engine.FindInDocument(&line, &column, "foo", rq), kFindStopped);
    EXPECT_EQ(host.Shown(), "2019");
}

// Adding s1 to s11 pushes out s1, the oldest. A known text moves to the head without making the
// list longer, and an empty text is not added.
TEST(SearchHistory, TenEntriesAtMostAndAnExistingEntryMovesToTheHead) {
    std::vector<std::string> h;
    for (int i = 1; i <= 11; ++i) CSearchEngine::AddToHistory(h, "s" + std::to_string(i), false);
    ASSERT_EQ(h.size(), 10u);
    EXPECT_EQ(h.front(), "s11");
    EXPECT_EQ(h.back(), "s2");
    CSearchEngine::AddToHistory(h, "s5", false);
    EXPECT_EQ(h.size(), 10u);
    EXPECT_EQ(h[0], "s5");
    EXPECT_EQ(h[1], "s11");
    CSearchEngine::AddToHistory(h, "", false);
    EXPECT_EQ(h.size(), 10u);
    // "S5" differs from the "s5" at the head, so it is a new entry. The flag puts it at the tail
    // instead of the head.
    CSearchEngine::AddToHistory(h, "S5", true);  // case sensitive, appended after dropping
    EXPECT_EQ(h.back(), "S5");
}

// The recording sink is set for the whole process, so the old one must be put back before this
// local one goes out of scope.
TEST_F(WalkTest, FindsAreRecordedWithTheirOptionKeywordsAndPlayedBack) {
    testing::ScriptedRecordSink sink;
    KeyRecordSink* old = SetKeyRecordSink(&sink);
    sink.recording = true;
    Load("|foo Foo\n|x\n");
    Caret(0, 0);
    engine.m_WholeWord = 1;
    engine.m_Special = 1;
    host.env["SrchFinishTopEnd"] = 1;
    EXPECT_EQ(Find("Foo"), kFindFound);
    // The yes answer matters: a refused question would end as stopped, and a stopped find is
    // recorded.
    host.answers = {kAnswerWrapYes};
    EXPECT_EQ(Find("nothing"), kFindNotFound);  // not recorded
    ASSERT_EQ(sink.records.size(), 1u);
    const KeyRecord& r = sink.records[0];
    EXPECT_EQ(r.keyword, kKwFindDown);
    EXPECT_EQ(r.texts, std::vector<std::string>{"Foo"});
    // The order is fixed: the text argument, the four search options that are on, then wrapping
    // and asking first.
    EXPECT_EQ(r.codes, (std::vector<uint16_t>{kMacroTextArg, 81, 84, 82, 83, 85, 86}));

    // Playing sets the persistent options as a side effect.
    sink.recording = false;
    sink.playing = true;
    sink.played.keyword = kKwFindUp;
    sink.played.texts = {"foo"};
    sink.played.codes = {kMacroTextArg, 73, 78};
    // Set again to show that playing clears an option the macro does not name.
    engine.m_WholeWord = 1;
    EXPECT_EQ(engine.DoFind(), kFindFound);
    EXPECT_EQ(engine.m_WholeWord, 0);
    EXPECT_EQ(engine.m_Special, 0);
    EXPECT_EQ(engine.m_MatchCase, 1);
    EXPECT_EQ(engine.m_Double, 0);
    EXPECT_EQ(engine.m_Direction, 0);
    EXPECT_EQ(Where(), "0:0-3");  // "frombottom": up from the end of the last line
    SetKeyRecordSink(old);
}

} // namespace
} // namespace q3v::ide
