// The view's jumps: first and last line with and without a selection being made, line start
// and end, heading line, same level, matching bracket, a line by number, extending a
// selection, the function definition and the first error line.
#include "ide/editor/key_record.h"
#include "ide/editor/testing/invariants.h"
#include "ide/editor/edit_codes.h"
#include "ide/view/view_keys_fixture.h"
#include "platform/scratch_dir_for_tests.h"

#include <filesystem>
#include <fstream>
#include <functional>

namespace q3v::ide {
namespace {

using testing::FindLine;
using testing::TreeFaults;

// Runs the view's jump commands on small outlines and compares the outcome as text. A sink
// installed as the key recorder turns recorded steps into strings, and the fixture does the same
// for caret, mode and block, so a table row is just input and expected strings. Table tests load
// their document anew for each row, place the caret, may set a block, run the jump and compare.
// Most also check the line tree and that the stored caret line number still equals a fresh count.
struct Recorder : KeyRecordSink {
    // Recording is reported as on for the sink's whole life, while the playback queries below
    // answer false or 0, so a jump is tested as a live key and not as a replayed one.
    bool IsKeyRecording() override { return true; }
    void Record(const KeyRecord& r) override {
        std::string s = std::to_string(r.keyword);
        for (size_t i = 0; i < r.codes.size(); ++i)
            if (r.codes[i] == kMacroNumberArg) s += " #" + std::to_string(r.values[i]);
        ops.push_back(s);
    }
    bool IsMacroPlaying() override { return false; }
    bool IsMacroSelecting() override { return false; }
    uint16_t PlayingKeyword() override { return 0; }
    bool NextPlayedText(std::string&) override { return false; }
    bool PlayedOption(uint16_t) override { return false; }
    std::vector<std::string> ops;
};

// Base of the tests below. It swaps the sink in for the life of one test and offers short helpers,
// public so that the lambdas in the tables can call them through a Jumps reference.
class Jumps : public testing::KeysFixture {
  public:
    Jumps() { old = SetKeyRecordSink(&rec); }
    // The earlier sink goes back while rec still exists, because members are destroyed after this
    // body has run. Without it the global sink would point into a dead fixture.
    ~Jumps() override { SetKeyRecordSink(old); }
    // Goes through OnCmdMsg and not straight to a handler, so the mapping from command id to jump
    // is under test as well. The run phase gets no CmdUI, only the update phase does.
    void Run(unsigned id) { view->OnCmdMsg(id, ui::CommandPhase::run, nullptr); }
    // Finds a line by its full text, leading blanks and tabs included. A missing line fails the
    // test but does not stop it, so the caller may go on with null.
    LINENODE* L(std::string_view text) {
        LINENODE* l = FindLine(f.doc, text);
        EXPECT_NE(l, nullptr) << text;
        return l;
    }
    // Null gives "(none)", so a block with a missing end shows up as a readable mismatch in the
    // comparison.
    std::string T(const LINENODE* l) {
        return l ? testing::LineText(f.doc, const_cast<LINENODE*>(l)) : "(none)";
    }
    // Caret line, column, mode and block as one text.
    std::string Where() {
        // Gives for example "t1:0 sel 17 t1..t2". In the expected texts 1 stands for selected
        // characters, 17 for a line block whose start moves and 33 for one whose end moves.
        // Without a selection the text ends after the column.
        std::string s = T(B().caretLine) + ":" + std::to_string(B().caretColumn);
        if (B().selectionMode) {
            s += " sel " + std::to_string(B().selectionMode) + " " + T(B().blockStartLine) + ".." +
                 T(B().blockEndLine);
            // The anchor column is printed for selected characters only, so rows with line blocks
            // say nothing about it.
            if (B().selectionMode == kSelChars) s += " anchor " + std::to_string(B().anchorColumn);
        }
        return s;
    }
    // Joins the recorded steps with commas, as in "147,148", and empties the list. A second call
    // therefore shows only what was recorded since the first.
    std::string Ops() {
        std::string s;
        for (const auto& o : rec.ops) s += (s.empty() ? "" : ",") + o;
        rec.ops.clear();
        return s;
    }
    // A selection: mode with its block (lines by text); mode 1 selects `anchor`.. the caret.
    void Select(uint16_t mode, std::string_view start, std::string_view end, int anchor = 0) {
        // Only the mode, the block lines and the anchor are written. The caret is left alone, so a
        // test has to place it itself, and in mode 1 the caret column is the other end of the
        // selection.
        B().SetSelectionMode(mode);
        B().blockStartLine = L(start);
        B().blockEndLine = L(end);
        B().anchorColumn = anchor;
    }
    Recorder rec;
    // The sink that SetKeyRecordSink returned on installation, kept for the destructor.
    KeyRecordSink* old = nullptr;
};

// Two blanks of indent make one level, "+" marks an open layer and "-" a closed one. So t21 is on
// level 3, and u1 is not shown until u is opened. The shown lines count first 1, t 2, t1 3, t2 4,
// t21 5, t3 6, u 7 and last 8.
const char* const kTree = "|first\n"
                          "+|t\n"
                          "  |t1\n"
                          "  +|t2\n"
                          "    |t21\n"
                          "  |t3\n"
                          "-|u\n"
                          "  |u1\n"
                          "|last\n";

// A jump with a block stays on the block's level, and the block turns round its fixed end. With
// t2..t3 selected and the end moving, the first-line jump goes to t1 and not to "first"; t2 was
// the fixed end, so the block becomes t1..t2 and its start moves from now on. Without a block the
// last-line jump lands behind the text, hence "last:4", but with a block it lands in column 0.
TEST_F(Jumps, LineJumpTable) {
    struct Case {
        const char* name;
        const char* caret;
        int column;
        // An empty function means the row starts without a selection.
        std::function<void(Jumps&)> select;
        unsigned id;
        // The expected results of Where() and Ops(), compared as whole strings.
        std::string where;
        std::string recorded;
    } cases[] = {
        {"first line", "t21", 2, {}, 30305, "first:0", "152"},
        {"last line skips the closed layer's lines", "t1", 0, {}, 30308, "last:4", "157"},
        {"first line while a block grows downwards: the block turns at its start", "t3", 0,
         [](Jumps& j) { j.Select(kSelLinesEndMoves, "t2", "t3"); }, 30305,
         "t1:0 sel 17 t1..t2", "152"},
        {"first line while a block grows upwards keeps its end", "t3", 0,
         [](Jumps& j) { j.Select(kSelLinesStartMoves, "t2", "t3"); }, 30305,
         "t1:0 sel 17 t1..t3", "152"},
        {"first line with characters selected: a block from the layer's first line", "t3", 1,
         [](Jumps& j) { j.Select(kSelChars, "t3", "t3", 0); }, 30305, "t1:1 sel 17 t1..t3",
         "152"},
        {"first line from a level-1 block takes the document's first line", "u", 0,
         [](Jumps& j) { j.Select(kSelLinesEndMoves, "t", "u"); }, 30305,
         "first:0 sel 17 first..t", "152"},
        {"last line while a block grows upwards: the block turns at its end", "t1", 0,
         [](Jumps& j) { j.Select(kSelLinesStartMoves, "t1", "t2"); }, 30308,
         "t3:0 sel 33 t2..t3", "157"},
        {"last line while a block grows downwards", "t2", 0,
         [](Jumps& j) { j.Select(kSelLinesEndMoves, "t1", "t2"); }, 30308,
         "t3:0 sel 33 t1..t3", "157"},
        {"heading line: the caret's title", "t21", 3, {}, 30306, "t2:0", "153"},
        {"heading line on level 1 stays", "last", 2, {}, 30306, "last:0", "153"},
        {"heading line from a level-2 block start: the layer's first line", "t3", 0,
         [](Jumps& j) { j.Select(kSelLinesEndMoves, "t2", "t3"); }, 30306,
         "t1:0 sel 17 t1..t2", "153"},
        {"heading line from a level-1 block start that is not the first line: the first line",
         "u", 0, [](Jumps& j) { j.Select(kSelLinesEndMoves, "t", "u"); }, 30306,
         "first:0 sel 17 first..t", "153"},
        {"heading line with the first line in the block does nothing to it", "t", 0,
         [](Jumps& j) { j.Select(kSelLinesEndMoves, "first", "t"); }, 30306,
         "t:0 sel 33 first..t", "153"},
        {"down to the same level across layers opens the closed one", "t3", 1, {}, 32945,
         "u1:0", "169"},
        {"down from a line with no later line of its level stays", "t21", 1, {}, 32945,
         "t21:0", "169"},
        {"down to the same level: the next sibling", "t1", 0, {}, 32945, "t2:0", "169"},
        {"down with no later line of the level stays", "last", 2, {}, 32945, "last:0", "169"},
        {"up to the same level across layers", "u1", 0, {}, 32944, "t3:0", "168"},
        {"up on the first line stays", "first", 3, {}, 32944, "first:0", "168"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every row needs a fresh tree, since a jump may open a layer: going down from t3 to u1
        // opens u, which would change the counts for the rows after it.
        Load(kTree);
        B().caretLine = L(c.caret);
        B().caretLineNumber = view->NumberOfLine(B().caretLine);
        // The number is 0 for a line inside a closed layer. The row that starts on u1 needs this:
        // u is opened first, and the second count then gives 8.
        if (!B().caretLineNumber) {
            f.doc.OpenParentLayers(B().caretLine);
            B().caretLineNumber = view->NumberOfLine(B().caretLine);
        }
        B().SetCaretColumn(c.column);
        if (c.select) c.select(*this);
        // Drops whatever the set-up may have recorded, so the comparison sees the command alone.
        rec.ops.clear();
        Run(c.id);
        EXPECT_EQ(Where(), c.where);
        EXPECT_EQ(Ops(), c.recorded);
        EXPECT_EQ(TreeFaults(f.doc), "");
        // The buffer stores the number beside the line pointer. A jump that opens a layer or
        // crosses one must update both, or later moves would count from a wrong row.
        EXPECT_EQ(B().caretLineNumber, view->NumberOfLine(B().caretLine));
    }
}

// The caret keeps an x position besides its column. Both line moves must set it, here on an
// indented line with a tab, where column and x differ clearly.
TEST_F(Jumps, RememberedXIsTheLineStartOrEnd) {
    Load("|a\n+|t\n  |\tx\n");
    B().caretLine = L("\tx");
    // t is open, so the tabbed line is the third one shown.
    B().caretLineNumber = 3;
    B().SetCaretColumn(1);
    view->MoveToLineStart(false);
    EXPECT_EQ(B().caretColumn, 0);
    EXPECT_EQ(B().caretX, view->GetLineIndentX(&f.doc, L("\tx")));
    view->MoveToLineEnd(false);
    // The tab counts as one column although it is several cells wide, so the end of the line is
    // column 2.
    EXPECT_EQ(B().caretColumn, 2);
    // The line starts at its indent; the tab reaches the next stop from there.
    EXPECT_EQ(B().caretX, view->GetLineIndentX(&f.doc, L("\tx")) + view->GetTabSize(&f.doc) + 1);
    // The same position reached the other way, through the view's general conversion from column
    // to x.
    EXPECT_EQ(B().caretX, view->GetColumnX(&f.doc, 2));
    EXPECT_EQ(Ops(), "147,148");
}

// Selecting leaves the caret column alone and puts the far end into the anchor: from column 3 to
// the line start gives caret 3 and anchor 0, from column 2 to the line end gives caret 2 and
// anchor 6. At column 0 there is nothing before the caret, so no selection begins, yet the key is
// still recorded. The selecting moves record 55 and 56, the plain ones 147 and 148.
TEST_F(Jumps, LineStartAndEndSelecting) {
    struct Case {
        const char* name;
        bool toEnd;
        bool select;
        int column;
        bool charsSelected;
        std::string where;
        std::string recorded;
    } cases[] = {
        {"start, selecting: back to column 0", false, true, 3, false, "abcdef:3 sel 1 abcdef..abcdef anchor 0", "55"},
        {"end, selecting: to the line end", true, true, 2, false, "abcdef:2 sel 1 abcdef..abcdef anchor 6", "56"},
        {"start, selecting at column 0: nothing to select", false, true, 0, false, "abcdef:0", "55"},
        {"end with characters selected extends them", true, false, 1, true, "abcdef:1 sel 1 abcdef..abcdef anchor 6", "148"},
        {"end without a selection moves", true, false, 1, false, "abcdef:6", "148"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("|abcdef\n|z\n", c.column);
        // The anchor starts at 4, so the expected 6 shows that the plain line-end move has shifted
        // it, while the caret stays in column 1.
        if (c.charsSelected) Select(kSelChars, "abcdef", "abcdef", 4);
        if (c.toEnd) view->MoveToLineEnd(c.select);
        else view->MoveToLineStart(c.select);
        EXPECT_EQ(Where(), c.where);
        EXPECT_EQ(Ops(), c.recorded);
    }
    // A line block is dropped by a line start move.
    Load("|abcdef\n|z\n", 2);
    Select(kSelLinesEndMoves, "abcdef", "z");
    view->MoveToLineStart(false);
    // The missing "sel" part is the point here: the selection mode is back to none.
    EXPECT_EQ(Where(), "abcdef:0");
}

// Blanking replaces byte by byte, so what remains keeps its columns and a bracket found in the
// result can be used as a caret column. In s("\")") the three bytes between the outer quotes
// become three blanks. Only a line comment shortens the text, since nothing after it can be code.
TEST_F(Jumps, BlankNonCodeTable) {
    struct Case {
        const char* name;
        std::string text;
        uint32_t flags;
        std::string code;
        // Expected return value: false when no text remains.
        bool left;
    } cases[] = {
        {"plain code stays", "f(a[1]);", 0, "f(a[1]);", true},
        {"a string's content goes, its quotes stay", "s(\"(]\")", 0, "s(\"  \")", true},
        {"an escaped quote stays in the string", "s(\"\\\")\")", 0, "s(\"   \")", true},
        {"a character literal", "c(')')", 0, "c(' ')", true},
        {"a quote of the other kind inside a literal is text", "p(\"it's\"), (x)", 0,
         "p(\"    \"), (x)", true},
        {"a line comment ends the text", "a(b) // (", 0, "a(b) ", true},
        {"a block comment in the line", "a /* ( */ b)", 0, "a         b)", true},
        {"a comment begun above ends on the line", "x ( */ y)", LF_COMMENT_CLOSES, "       y)",
         true},
        {"a double-byte character goes whole (its second byte may be a backslash)",
         "\"\x83\x5C\"(", 0, "\"  \"(", true},
        {"nothing left", "// all", 0, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load("|x\n");
        // The line itself holds just "x". The text to blank is passed in, and the line serves to
        // tell whether a comment was already open above it.
        StoreCommentFlags(B().firstLine, c.flags);
        // The function changes its argument in place, so each row hands over a copy.
        std::string t = c.text;
        EXPECT_EQ(view->BlankNonCode(t, B().firstLine), c.left);
        EXPECT_EQ(t, c.code);
    }
}

// The caret ends on the partner bracket. It may start on a bracket or just after one: in "x =
// (y);" column 7 is right behind the closing bracket in column 6, and the partner is in column 4.
// When there is no partner, a caret just after the bracket still moves back onto it, so "(a" goes
// from column 1 to 0.
TEST_F(Jumps, MatchingBracketTable) {
    struct Case {
        const char* name;
        std::string fixture; // the caret mark names the start line
        int column;
        // Sets comment bits by hand after loading. Empty when the row needs none.
        std::function<void(Jumps&)> marks;
        std::string where; // after the command
    } cases[] = {
        {"forwards over lines", "c|f(a,\n|  b)\n", 1, {}, "  b):3"},
        {"backwards from the closing one", "|f(a,\nc|  b)\n", 3, {}, "f(a,:1"},
        {"the caret just after a closing bracket", "c|x = (y);\n", 7, {}, "x = (y);:4"},
        {"other kinds between are ignored", "c|( ] )\n", 0, {}, "( ] ):4"},
        {"brackets in literals are not counted", "c|f(\")\", ')');\n", 1, {}, "f(\")\", ')');:10"},
        {"brackets in a line comment are not counted", "c|{ // }\n|}\n", 0, {}, "}:0"},
        {"a comment spanning lines is honoured through the comment bits",
         "c|{ /*\n|  } inside\n|*/ }\n", 0,
         [](Jumps& j) {
             // The first line opens the comment, the middle one lies wholly inside and the last
             // one closes it. Without the bit on the middle line its bracket would be taken as the
             // partner, and the caret would stop one line too early.
             StoreCommentFlags(j.L("{ /*"), LF_IN_COMMENT | LF_COMMENT_OPENS);
             StoreCommentFlags(j.L("  } inside"), LF_IN_COMMENT);
             StoreCommentFlags(j.L("*/ }"), LF_IN_COMMENT | LF_COMMENT_CLOSES);
         },
         "*/ }:3"},
        {"a closed layer between is searched and opened", "c|{\n-|t\n  |}\n", 0, {}, "}:0"},
        {"no partner: the caret stays on the bracket", "c|(a\n|b\n", 1, {}, "(a:0"},
        {"neither on nor after a bracket: nothing moves", "c|abc\n", 2, {}, "abc:2"},
        {"inside a comment nothing happens", "c|/* ( */ )\n", 4, {}, "/* ( */ ):4"},
        {"on a double-byte character's first byte nothing happens", "c|\x88\x9f(\n", 0, {},
         "\x88\x9f(:0"},
        {"a line wholly inside a comment does nothing", "c|( x )\n", 0,
         [](Jumps& j) { StoreCommentFlags(j.L("( x )"), LF_IN_COMMENT); }, "( x ):0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.fixture, c.column);
        if (c.marks) c.marks(*this);
        Run(30313);
        EXPECT_EQ(Where(), c.where);
        EXPECT_EQ(TreeFaults(f.doc), "");
        // Matters most for the row where the partner lies under the closed t, because opening that
        // layer changes which lines are counted.
        EXPECT_EQ(B().caretLineNumber, view->NumberOfLine(B().caretLine));
    }
}

// The same number names different lines in the two ways of counting. With l2 closed the shown
// lines are l1, l2 and l5, so 3 is l5; counting hidden lines too, 3 is l3, and its layer has to be
// opened.
TEST_F(Jumps, GoToLineTable) {
    std::string fixture = "|l1\n-|l2\n  |l3\n  |l4\n|l5\n";
    struct Case {
        const char* name;
        int n;
        // True counts the lines inside closed layers as well.
        bool closed;
        std::string where;
        // Whether l2 must be open afterwards. It also guards against opening a layer when the
        // target lies outside it.
        bool opened;
    } cases[] = {
        {"0 does nothing", 0, false, "l1:0", false},
        {"a shown line", 3, false, "l5:0", false},
        {"counting the closed layers' lines opens the layer", 3, true, "l3:0", true},
        {"past the end: the last line", 99, false, "l5:0", false},
        {"above the walk bound counts as the bound", 0x200000 + 5, true, "l5:0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(fixture, 1);
        // Rows that jump start in column 1, so the expected ":0" shows that the jump resets the
        // column. The row for 0 starts in column 0, where it has to stay.
        B().SetCaretColumn(c.n == 0 ? 0 : 1);
        view->m_bGoToLineCommand = true;
        view->GoToLine(&f.doc, c.n, c.closed);
        view->m_bGoToLineCommand = false;
        EXPECT_EQ(Where(), c.where);
        EXPECT_EQ(HasLineFlag(L("l2"), LF_OPEN), c.opened);
        EXPECT_EQ(TreeFaults(f.doc), "");
        EXPECT_EQ(B().caretLineNumber, view->NumberOfLine(B().caretLine));
        // The recorded number is cut to the bound of 0x200000 but not to the length of the
        // document: 99 is recorded as 99 although there are five lines. For 0 nothing is recorded.
        EXPECT_EQ(Ops(), c.n > 0 ? "151 #" + std::to_string(std::min(c.n, 0x200000)) : "");
    }
}

// The block stays on one level: extending b..b to c1, a line of level 2, ends it at c, the title
// above c1. Extending upwards to a turns b..c round b into a..b and takes the caret to a; in the
// downward rows the caret stays on b.
TEST_F(Jumps, ExtendSelectionToLineTable) {
    const std::string fixture = "|a\n|b\n+|c\n  |c1\n|d\n|e\n";
    struct Case {
        const char* name;
        std::function<void(Jumps&)> select;
        const char* target;
        // Expected return value: false when there is no selection or when the target is already
        // the block's end.
        bool extended;
        std::string where;
    } cases[] = {
        {"no selection", {}, "d", false, "b:0"},
        {"downwards from a line block", [](Jumps& j) { j.Select(kSelLinesEndMoves, "b", "b"); },
         "d", true, "b:0 sel 33 b..d"},
        {"into a deeper line: the last line of the block's level", [](Jumps& j) {
             j.Select(kSelLinesEndMoves, "b", "b");
         },
         "c1", true, "b:0 sel 33 b..c"},
        {"upwards: the block turns round its start", [](Jumps& j) {
             j.Select(kSelLinesEndMoves, "b", "c");
         },
         "a", true, "a:0 sel 17 a..b"},
        {"back onto the anchor collapses the block", [](Jumps& j) {
             j.Select(kSelLinesStartMoves, "a", "b");
         },
         "b", true, "b:0 sel 33 b..b"},
        {"characters selected: a block from the caret line", [](Jumps& j) {
             j.Select(kSelChars, "b", "b", 1);
         },
         "e", true, "b:0 sel 33 b..e"},
        {"the target already ends the block", [](Jumps& j) {
             j.Select(kSelLinesEndMoves, "b", "d");
         },
         "d", false, "b:0 sel 33 b..d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(fixture);
        B().caretLine = L("b");
        // Lines a and b come before any layer, so b is number 2 in every row.
        B().caretLineNumber = 2;
        if (c.select) c.select(*this);
        EXPECT_EQ(view->ExtendSelectionToLine(&f.doc, L(c.target)), c.extended);
        EXPECT_EQ(Where(), c.where);
    }
    // Characters selected and the target on the caret line: a line-start move is posted.
    Load(fixture);
    std::vector<unsigned> posted;
    // Collects ids without running them, so the test sees that the move is only posted. The lambda
    // refers to the local list and is of use only within this test body.
    view->m_inputServices.postCommand = [&](CQuilloView&, unsigned id) { posted.push_back(id); };
    B().caretLine = L("b");
    B().caretLineNumber = 2;
    Select(kSelChars, "b", "b", 1);
    EXPECT_TRUE(view->ExtendSelectionToLine(&f.doc, L("b")));
    EXPECT_EQ(posted, std::vector<unsigned>{30301});
}

// Column 6 lies inside "alpha", which starts in column 5, so that is the name to look up and not
// "call". The lookup is a stub whose answer the test switches through found.
TEST_F(Jumps, FunctionDefinition) {
    Load("c|call(alpha);\n", 6);
    std::vector<std::string> asked;
    bool found = false;
    view->m_dialogServices.jumpToFunction = [&](CQuilloView&, const std::string& name) {
        asked.push_back(name);
        return found;
    };
    // The update phase runs before the command, as a menu would do it, and the rest makes sense
    // only if it enables the command; hence the assertion that ends the test.
    ui::CmdUI cmd(32919);
    view->OnCmdMsg(32919, ui::CommandPhase::update, &cmd);
    ASSERT_TRUE(cmd.state().enabled);
    Run(32919);
    EXPECT_EQ(asked, std::vector<std::string>{"alpha"});
    // A name that is not found leads to one message with the name as its argument. After a
    // successful lookup no message may appear.
    EXPECT_EQ(f.env.host.Shown(), "2135/3141");
    EXPECT_EQ(f.env.host.shown.at(0).args, std::vector<std::string>{"alpha"});
    f.env.host.shown.clear();
    found = true;
    Run(32919);
    EXPECT_EQ(f.env.host.Shown(), "");
    // Covers both runs, since the list was not emptied between them: one step is expected for the
    // two together.
    EXPECT_EQ(Ops(), "155");
    // On punctuation, inside a comment, or with a line block: disabled, the name emptied.
    for (auto setup : std::vector<std::function<void()>>{
             [&] { B().SetCaretColumn(4); },
             [&] { StoreCommentFlags(B().firstLine, LF_IN_COMMENT); },
             [&] { Select(kSelLinesEndMoves, "call(alpha);", "call(alpha);"); }}) {
        // The line is loaded again before each set-up, so that the comment bit or caret column of
        // one case does not disable the next. Column 4 in the first case is the opening bracket.
        Load("c|call(alpha);\n", 6);
        setup();
        ui::CmdUI off(32919);
        view->OnCmdMsg(32919, ui::CommandPhase::update, &off);
        EXPECT_FALSE(off.state().enabled);
        // An empty name is checked as well as the disabled state, so that the name found earlier
        // cannot be left over.
        EXPECT_EQ(view->m_szFuncName[0], 0);
    }
}

TEST_F(Jumps, FirstErrorLineOnlyForExistingFiles) {
    // A blank may separate the name from the line number, so the folder holds none: a short
    // one of ASCII names in /tmp wherever TMPDIR lies.
    platform::testing::ShortDir scratch;
    const std::filesystem::path dir = scratch.path();
    std::filesystem::create_directories(dir / "src");
    // The check asks whether the named file exists, so a real one is needed. Its content plays no
    // part.
    std::ofstream(dir / "src" / "main.c") << "int x;\n";
    const std::string file = (dir / "src" / "main.c").string();
    // The same path with backslashes. It must be accepted too, although the file was created under
    // the path with slashes.
    std::string win = file;
    std::replace(win.begin(), win.end(), '/', '\\');
    struct Case {
        std::string text;
        // Errors and fatal errors count, a warning does not, and the file must exist with a proper
        // line number behind its name.
        bool error;
    } cases[] = {
        {file + "(12) : E1234: bad", true},
        {file + "(12) : F0001: fatal", true},
        {win + "(3) : E1: backslashes read as slashes", true},
        {file + " 12 : E1: a blank as separator", true},
        {file + "(12) : W2001: a warning", false},
        {file + "(1x) : E1: not a number", false},
        {file + "() : E1: no number", false},
        {(dir / "src" / "gone.c").string() + "(12) : E1: no such file", false},
        {"plain text", false},
    };
    // The second line looks like an error but names a file that was never created, so the search
    // has to pass over it. The real hit lies under the closed t and can be found only if hidden
    // lines are searched too.
    Load("|build\n|" + (dir / "src" / "gone.c").string() + "(1) : E1: x\n-|t\n  |" + file +
         "(2) : E9: y\n");
    for (const Case& c : cases) EXPECT_EQ(view->IsErrorMessageLine(c.text), c.error) << c.text;
    view->GoToFirstErrorLine();
    EXPECT_EQ(T(B().caretLine), file + "(2) : E9: y");
    // The hit was hidden at the start, so the number has to be worked out for the tree as it is
    // after the jump.
    EXPECT_EQ(B().caretLineNumber, view->NumberOfLine(B().caretLine));
    EXPECT_EQ(TreeFaults(f.doc), "");
}

// From t21 on level 3 the jump climbs past t2 to t, the level-1 title above it, and lands in
// column 0.
TEST_F(Jumps, ToTheFirstLevelAtTheCaret) {
    Load(kTree);
    B().caretLine = L("t21");
    B().caretLineNumber = view->NumberOfLine(B().caretLine);
    B().SetCaretColumn(2);
    Run(32904);
    EXPECT_EQ(Where(), "t:0");
    EXPECT_EQ(Ops(), "154");
    // The line the jump started from is remembered. The editing code sets this pointer to null
    // when that line is removed.
    EXPECT_EQ(view->m_pJumpBackLine, L("t21"));
}

} // namespace
} // namespace q3v::ide
