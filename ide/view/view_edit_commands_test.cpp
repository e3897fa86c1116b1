// The view's editing, word and selection commands: what they do to the tree, the keywords
// they record and when their enable rules let them run.
#include "ide/editor/key_record.h"
#include "ide/editor/testing/fake_cntr_item.h"
#include "ide/editor/edit_codes.h"
#include "ide/view/view_keys_fixture.h"

#include <map>
#include <vector>

namespace q3v::ide {
namespace {

// Records every operation; while `playing`, plays the given options.
struct Recorder : KeyRecordSink {
    bool IsKeyRecording() override { return recording; }
    // Each operation becomes one string, the keyword followed by its codes: keyword 50 with the
    // code 51 reads "50 51".
    void Record(const KeyRecord& r) override {
        std::string s = std::to_string(r.keyword);
        for (uint16_t c : r.codes) s += " " + std::to_string(c);
        ops.push_back(s);
    }
    bool IsMacroPlaying() override { return playing; }
    bool IsMacroSelecting() override { return false; }
    uint16_t PlayingKeyword() override { return 0; }
    bool NextPlayedText(std::string&) override { return false; }
    // An option counts as played when the test has put its keyword into the set.
    bool PlayedOption(uint16_t k) override { return options.count(k) > 0; }
    bool recording = true;
    bool playing = false;
    std::set<uint16_t> options;
    std::vector<std::string> ops;
};

class Commands : public testing::KeysFixture {
  public:
    // Installs the recorder and keeps the previous sink. The destructor puts that one back before
    // rec is destroyed, so no pointer to a dead recorder remains.
    Commands() { old = SetKeyRecordSink(&rec); }
    ~Commands() override { SetKeyRecordSink(old); }
    // Goes through the view's command dispatch, so the tests also cover the link from id to
    // handler.
    void Run(unsigned id) { view->OnCmdMsg(id, ui::CommandPhase::run, nullptr); }
    bool Enabled(unsigned id) {
        ui::CmdUI cmd(id);
        // An id that nobody handles fails the test here, instead of passing as a disabled command.
        EXPECT_TRUE(view->OnCmdMsg(id, ui::CommandPhase::update, &cmd)) << id;
        return cmd.state().enabled;
    }
    // Joins the operations with commas and empties the list, so each call shows what was recorded
    // since the last one.
    std::string Ops() {
        std::string s;
        for (const auto& o : rec.ops) s += (s.empty() ? "" : ",") + o;
        rec.ops.clear();
        return s;
    }
    Recorder rec;
    KeyRecordSink* old = nullptr;
};

TEST_F(Commands, EscClosesTheCompletionPopups) {
    Load("c|alpha\n|beta\n", 2);
    const std::string before = State();
    // The counter is compared with its earlier value, so closes that happened during loading don't
    // matter.
    const int closes = f.env.popupCloses;
    Run(32768);
    EXPECT_EQ(f.env.popupCloses, closes + 1);
    EXPECT_EQ(State(), before) << "Esc changes neither the text nor the caret";
}

// Runs both word deletions, live and played. In "ab_1 cd" with the caret at 2, the whole-word form
// leaves " cd" and the caret form "ab cd". On a run of two blanks both go.
TEST_F(Commands, DeleteWordWholeAndFromTheCaret) {
    struct Case {
        const char* name;
        unsigned id;
        std::string text;
        int caret;
        int anchor; // -1 no character selection
        // While a recording plays, the option decides and not the command id: 30115 without "all"
        // deletes from the caret, and 32853 with it takes the whole word.
        bool playing;
        bool playedAll;
        std::string after;
        std::string recorded;
    } cases[] = {
        {"whole word from its middle", 30115, "ab_1 cd", 2, -1, false, false, "c| cd\ncol 0",
         "50 51"},
        {"from the caret to the word's end", 32853, "ab_1 cd", 2, -1, false, false,
         "c|ab cd\ncol 2", "50"},
        {"on the blank run", 30115, "ab_1  cd", 5, -1, false, false, "c|ab_1cd\ncol 4", "50 51"},
        {"kana with its long vowel is one word", 30115, "x\x83\x4A\x81\x5B\x83\x4Cy", 3, -1,
         false, false, "c|xy\ncol 1", "50 51"},
        {"from the caret: a character selection moves the caret to its anchor", 32853,
         "abc def", 0, 5, false, false, "c|abc d\ncol 5", "50"},
        {"played without all: from the caret", 30115, "ab_1 cd", 2, -1, true, false,
         "c|ab cd\ncol 2", "50"},
        {"played with all: the whole word", 32853, "ab_1 cd", 2, -1, true, true,
         "c| cd\ncol 0", "50 51"},
        {"at the line end nothing goes", 30115, "ab", 2, -1, false, false, "c|ab\ncol 2",
         "50 51"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("c|" + c.text + "\n", c.caret);
        // In the anchor case the caret is 0 and the anchor 5 in "abc def". The deletion starts at
        // 5, so "ef" goes and "abc d" stays.
        if (c.anchor >= 0) {
            B().anchorColumn = c.anchor;
            B().blockStartLine = B().blockEndLine = B().caretLine;
            B().selectionMode = kSelChars;
        }
        rec.playing = c.playing;
        rec.options.clear();
        if (c.playedAll) rec.options.insert(kKeywordAll);
        rec.ops.clear();
        Run(c.id);
        EXPECT_EQ(State(), c.after);
        EXPECT_EQ(Ops(), c.recorded);
        // Undo is checked just where the text changed. At the line end "ab" is still found in the
        // result, and the check is skipped.
        if (c.after.find(c.text) == std::string::npos) {
            EXPECT_EQ(UndoKinds(), "5");
        }
    }
}

// Each command must record its own keyword once and nothing for the DeleteSelection it runs
// inside. In "one", deleting to the start from 2 leaves "e", and to the end from 1 leaves "o". At
// column 3 it beeps and records nothing.
TEST_F(Commands, LineDeletionsRecordTheirOwnKeyword) {
    struct Case {
        const char* name;
        unsigned id;
        int caret;
        std::string after;
        std::string recorded;
    } cases[] = {
        {"delete line", 30116, 2, "c|two\ncol 0", "52"},
        {"delete to line start", 30117, 2, "c|e\n|two\ncol 0", "53"},
        {"delete to line end", 30118, 1, "c|o\n|two\ncol 1", "54"},
        {"delete to line end at the end: refused, nothing recorded", 30118, 3,
         "c|one\n|two\ncol 3 beeps 1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Load("c|one\n|two\n", c.caret);
        rec.ops.clear();
        Run(c.id);
        EXPECT_EQ(State(), c.after);
        EXPECT_EQ(Ops(), c.recorded);
    }
}

TEST_F(Commands, DeleteWordUndoesToTheFirstTreeAndRedoesToTheLast) {
    // Column 7 is inside "four". The first command removes the word and leaves two blanks with the
    // caret on the second, at 6. The next one, from the caret, removes that blank and gives "three
    // five".
    Load("|one two\nc|three four five\n", 7);
    const std::string first = State();
    Run(30115);
    Run(32853);
    const std::string last = State();
    EXPECT_EQ(last, "|one two\nc|three five\ncol 6");
    f.doc.Undo();
    f.doc.Undo();
    // The comparison stops before "col", so undo and redo must restore the text and the caret's
    // line, but the column is left open.
    EXPECT_EQ(State().substr(0, first.find("col")), first.substr(0, first.find("col")));
    f.doc.Redo();
    f.doc.Redo();
    EXPECT_EQ(State().substr(0, last.find("col")), last.substr(0, last.find("col")));
}

TEST_F(Commands, ReadOnlyBufferOnlyBeeps) {
    Load("c|ab_1 cd\n", 2);
    B().status |= kStatusReadOnly;
    // The handler is called directly, past the command table. DeleteWord refuses, which gives the
    // one beep, and no keyword may be recorded.
    view->DeleteWordCommand(false);
    EXPECT_EQ(State(), "c|ab_1 cd\ncol 2 beeps 1");
    EXPECT_EQ(Ops(), "");
}

TEST_F(Commands, GetWordSelectionCopiesBetweenCaretAndAnchor) {
    Load("c|abc def\n", 6);
    // Caret 6 and anchor 2 enclose the four bytes "c de", so the order of the two doesn't matter.
    B().anchorColumn = 2;
    std::string out;
    EXPECT_EQ(f.doc.GetWordSelection(out), 4);
    EXPECT_EQ(out, "c de");
    // An anchor of 40 is cut to the line length of 7, which leaves the single byte "f" after the
    // caret.
    B().anchorColumn = 40;
    EXPECT_EQ(f.doc.GetWordSelection(out), 1);
    EXPECT_EQ(out, "f");
    // Without a caret line the result is 0xFFFF, which differs from a count of 0.
    B().caretLine = nullptr;
    EXPECT_EQ(f.doc.GetWordSelection(out), 0xFFFF);
}

// Plain moves change the column: from 1 to 5 and from 6 back to 5, both the start of "cd". The
// word selections to the right and left leave the caret column at 0 and 6, so the anchor has to
// carry the selection.
TEST_F(Commands, WordMovesAndSelectionsRunThroughTheTable) {
    struct Case {
        unsigned id;
        int caret;
        std::string after;
        std::string recorded;
    } cases[] = {
        {30311, 1, "c|ab_1 cd\ncol 5", "162"},
        {30312, 6, "c|ab_1 cd\ncol 5", "163"},
        {32878, 0, "c|ab_1 cd\ncol 0 sel 1", "165"},
        {32880, 6, "c|ab_1 cd\ncol 6 sel 1", "166"},
        {32879, 2, "c|ab_1 cd\ncol 0 sel 1", "164"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Load("c|ab_1 cd\n", c.caret);
        rec.ops.clear();
        Run(c.id);
        EXPECT_EQ(State(), c.after);
        EXPECT_EQ(Ops(), c.recorded);
    }
    Load("c|ab_1 cd\n", 2);
    Run(32879);
    // The selected word runs from caret 0 to anchor 4, so the copy holds its four bytes.
    EXPECT_EQ(B().anchorColumn, 4);
    std::string word;
    EXPECT_EQ(f.doc.GetWordSelection(word), 4);
    EXPECT_EQ(word, "ab_1");
}

TEST_F(Commands, SelectAllTwiceRecordsOnce) {
    Load("c|a\n+|b\n  |c\n");
    Run(32861);
    // The second run finds everything selected already and must not add another keyword.
    Run(32861);
    EXPECT_EQ(B().selectionMode, kSelLinesStartMoves);
    EXPECT_EQ(B().blockStartLine, testing::LineAt(f.doc, 0));
    // The block ends on b, not on its child c: block ends are siblings, and the open layer belongs
    // to its title.
    EXPECT_EQ(B().blockEndLine, testing::LineAt(f.doc, 1));
    EXPECT_EQ(Ops(), "57");
}

// One state of the view: what is selected, what is read-only, the lock.
struct StateTuple {
    const char* name;
    int kind; // 0 none, 1 characters, 8 a line block, 24 one line
    bool object = false;
    bool readOnlyBuffer = false;
    bool readOnlyInBlock = false; // a read-only line in the block
    // Takes effect just with kinds 8 and 24, as Apply looks at it nowhere else.
    bool levelTwoBlock = false;   // the block starts on level 2
    bool lock = false;
};

class Rules : public Commands {
  public:
    void Apply(const StateTuple& s) {
        // The loaded lines are 0 "ab cd", 1 "ef", 2 "gh", 3 the closed title, 4 "x1" and 5 "x2".
        // The flag makes "gh" read-only, while "x2" always is, so the level-2 block contains a
        // read-only line in any case.
        Load(std::string("c|ab cd\n|ef\n") + (s.readOnlyInBlock ? "r" : "") +
                 "|gh\n-|title\n  |x1\n  r|x2\n",
             1);
        LINENODE* caret = testing::LineAt(f.doc, 0);
        CQuilloBuffer& b = B();
        if (s.kind == 1) {
            // Caret 1 and anchor 4 select "b c" within the first line.
            b.anchorColumn = 4;
            b.blockStartLine = b.blockEndLine = caret;
        } else if (s.kind == 8 || s.kind == 24) {
            b.blockStartLine = s.levelTwoBlock ? testing::LineAt(f.doc, 4) : caret;
            b.blockEndLine = s.levelTwoBlock  ? testing::LineAt(f.doc, 5)
                             : s.kind == 24   ? caret
                                              : testing::LineAt(f.doc, 2);
        }
        // Kinds 8 and 24 share one selection mode; they differ in whether the block starts and
        // ends on the same line.
        b.selectionMode = s.kind == 0 ? kSelNone : s.kind == 1 ? kSelChars : kSelLinesEndMoves;
        if (s.readOnlyBuffer) b.status |= kStatusReadOnly;
        view->m_pSelection = s.object ? &object : nullptr;
        f.env.debuggerLock = s.lock;
    }
    // The view outlives the object declared below, so it must drop the pointer before that member
    // is destroyed.
    ~Rules() override { view->m_pSelection = nullptr; }
    testing::FakeCntrItem object;
};

TEST_F(Rules, EnableRulesOverStateTuples) {
    const unsigned ids[] = {30115, 32853, 30116, 30117, 30118, 30311, 32878, 32879,
                            32861, 30113, 30114, 30002, 57603, 30301};
    // One letter per id above: 1 enabled, 0 disabled.
    const std::map<std::string, std::string> expected = {
        {"nothing selected", "11111111100111"},
        {"characters", "11111111100011"},
        {"line block", "00000000110111"},
        {"one line", "00100000110111"},
        {"object", "00100000100110"},
        {"read-only buffer", "00000111100001"},
        {"level-1 block with a read-only line", "00000000100011"},
        {"level-2 block with a read-only line", "00000000110111"},
        {"debugger lock", "00000100000001"},
    };
    const StateTuple tuples[] = {
        {"nothing selected", 0},
        {"characters", 1},
        {"line block", 8},
        {"one line", 24},
        {"object", 0, true},
        {"read-only buffer", 0, false, true},
        {"level-1 block with a read-only line", 8, false, false, true},
        {"level-2 block with a read-only line", 8, false, false, true, true},
        {"debugger lock", 0, false, false, false, false, true},
    };
    // Each tuple is applied from a fresh load, with the object and the lock set again, so those
    // two don't carry over between rows.
    for (const auto& t : tuples) {
        Apply(t);
        std::string got;
        for (unsigned id : ids) got += Enabled(id) ? '1' : '0';
        // A tuple whose name is missing from the map makes at() throw, so a misspelt row can't
        // pass unnoticed.
        EXPECT_EQ(got, expected.at(t.name)) << t.name;
    }
}

// Untitled documents and ones without linked sources give -1 even with a read-only line in the
// block. With linked sources, the level-1 block over "gh" gives 0 and the level-2 block over "x2"
// gives 1.
TEST_F(Rules, CheckSelectionReadOnly) {
    struct Case {
        const char* name;
        StateTuple state;
        bool untitled, linked;
        int result;
    } cases[] = {
        {"untitled", {"", 8, false, false, true}, true, true, -1},
        {"not read from sources", {"", 8, false, false, true}, false, false, -1},
        {"nothing selected", {"", 0}, false, true, -1},
        {"level-1 block over a read-only line", {"", 8, false, false, true}, false, true, 0},
        {"level-2 block", {"", 8, false, false, true, true}, false, true, 1},
        {"block without read-only lines", {"", 8}, false, true, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Apply(c.state);
        // The bit is set or cleared explicitly, so the result doesn't depend on how the document
        // was loaded.
        if (c.untitled) B().status |= kStatusUntitled;
        else B().status &= ~kStatusUntitled;
        f.doc.linkedSources = c.linked;
        EXPECT_EQ(view->CheckSelectionReadOnly(&f.doc), c.result);
    }
    // A run of characters in a read-only line.
    Load("cr|abc\n", 1);
    B().anchorColumn = 2;
    B().blockStartLine = B().blockEndLine = B().caretLine;
    B().selectionMode = kSelChars;
    f.doc.linkedSources = true;
    EXPECT_EQ(view->CheckSelectionReadOnly(&f.doc), 1);
}

TEST_F(Commands, TabCommandsFollowTheirTestMode) {
    Load("c|a\n|b\n");
    EXPECT_FALSE(Enabled(30113)) << "no line block";
    B().blockStartLine = testing::LineAt(f.doc, 0);
    B().blockEndLine = testing::LineAt(f.doc, 1);
    B().selectionMode = kSelLinesEndMoves;
    EXPECT_TRUE(Enabled(30113));
    // Adding tabs is possible on any such block, but taking them away needs a line that starts
    // with one.
    EXPECT_FALSE(Enabled(30114)) << "no tab to take";
    Run(30113);
    EXPECT_EQ(Readable(testing::DumpTree(f.doc)), "|\\x09a\n|\\x09b\n");
    EXPECT_TRUE(Enabled(30114));
    Run(30114);
    EXPECT_EQ(Readable(testing::DumpTree(f.doc)), "|a\n|b\n");
    // The two runs are recorded and the four enable checks are not, so asking in test mode leaves
    // no trace.
    EXPECT_EQ(Ops(), "125,126");
}

TEST_F(Commands, JumpBackSwapsAndReturns) {
    Load(testing::NumberedLines(30), 0);
    EXPECT_FALSE(Enabled(32953)) << "no point";
    view->SetJumpBackPoint(testing::LineAt(f.doc, 20), 1);
    ASSERT_TRUE(Enabled(32953));
    Run(32953);
    EXPECT_EQ(B().caretLine, testing::LineAt(f.doc, 20));
    EXPECT_EQ(B().caretColumn, 1);
    EXPECT_EQ(view->m_pJumpBackLine, testing::LineAt(f.doc, 0));
    Run(32953);
    EXPECT_EQ(B().caretLine, testing::LineAt(f.doc, 0));
    EXPECT_EQ(B().caretColumn, 0);
    EXPECT_EQ(view->m_pJumpBackLine, testing::LineAt(f.doc, 20));
    EXPECT_EQ(Ops(), "170,170");
    // A point on the caret line leads nowhere, so the command is disabled although a point exists.
    view->SetJumpBackPoint(B().caretLine, 0);
    EXPECT_FALSE(Enabled(32953)) << "the point is the caret line";
}

TEST_F(Commands, JumpBackPointRangeAndMove) {
    Load("c|a\n+|t\n  |t1\n  |t2\n|b\n|a'\n+|t'\n  |t1'\n  |t2'\n");
    LINENODE* t = testing::LineAt(f.doc, 1);
    LINENODE* t2 = testing::LineAt(f.doc, 3);
    view->SetJumpBackPoint(testing::LineAt(f.doc, 2), 0);
    EXPECT_TRUE(view->IsJumpBackPointInRange(t, t2));
    EXPECT_FALSE(view->IsJumpBackPointInRange(testing::LineAt(f.doc, 3), testing::LineAt(f.doc, 4)));
    B().SetCaretColumn(0);
    view->MoveJumpBackPoint(t, t2, testing::LineAt(f.doc, 6));
    EXPECT_EQ(view->m_pJumpBackLine, testing::LineAt(f.doc, 7));
    // On the repeated call the point is already outside the old run, and the walk ends at t2
    // without moving it.
    view->MoveJumpBackPoint(t, t2, testing::LineAt(f.doc, 6));
    EXPECT_EQ(view->m_pJumpBackLine, testing::LineAt(f.doc, 7)) << "not in the old run";
}

TEST_F(Commands, OneLineCommandsIgnoreModifiers) {
    Load(testing::NumberedLines(20), 0);
    // With Ctrl and Shift held, a step must still move one line and select nothing. The modifiers
    // have to be unchanged afterwards.
    view->m_nKeyMods = ui::kModCtrl | ui::kModShift;
    Run(32923);
    EXPECT_EQ(B().caretLine, testing::LineAt(f.doc, 1));
    EXPECT_EQ(B().selectionMode, kSelNone);
    EXPECT_EQ(view->m_nKeyMods, unsigned(ui::kModCtrl | ui::kModShift));
    Run(32924);
    EXPECT_EQ(B().caretColumn, 1);
    Run(32925);
    Run(32922);
    EXPECT_EQ(B().caretLine, testing::LineAt(f.doc, 0));
    EXPECT_EQ(B().caretColumn, 0);
}

} // namespace
} // namespace q3v::ide
