// The view's layer operations and commands on tree dumps, the tree checked after each step:
// opening and folding, raising and lowering runs with their undo records, levels shown,
// the toggle's text, the played keywords and the other views' top lines.
#include "ide/editor/key_record.h"
#include "ide/editor/testing/invariants.h"
#include "ide/editor/edit_codes.h"
#include "ide/editor/testing/fake_cntr_item.h"
#include "ide/view/view_keys_fixture.h"

#include <functional>
#include <map>
#include <set>

namespace q3v::ide {
namespace {

using testing::FindLine;
using testing::TreeFaults;

// Records every operation as "keyword [number] [options]"; while `playing`, plays the
// keyword, the number and the options given.
struct Recorder : KeyRecordSink {
    // Off while playing, so that a played command is not recorded again.
    bool IsKeyRecording() override { return recording && !playing; }
    void Record(const KeyRecord& r) override {
        // A number argument is written with its value after "#", any other code as it is. Opening
        // to level 3 from the caret gives "137 #3 138".
        std::string s = std::to_string(r.keyword);
        for (size_t i = 0; i < r.codes.size(); ++i)
            s += r.codes[i] == kMacroNumberArg ? " #" + std::to_string(r.values[i])
                                               : " " + std::to_string(r.codes[i]);
        ops.push_back(s);
    }
    bool IsMacroPlaying() override { return playing; }
    bool IsMacroSelecting() override { return false; }
    uint16_t PlayingKeyword() override { return keyword; }
    // Hands out the texts in order, each one once. False with an empty list tells the command that
    // the step has no text left.
    bool NextPlayedText(std::string& t) override {
        if (texts.empty()) return false;
        t = texts.front();
        texts.erase(texts.begin());
        return true;
    }
    bool NextPlayedNumber(int32_t& v) override {
        if (numbers.empty()) return false;
        v = numbers.front();
        numbers.erase(numbers.begin());
        return true;
    }
    // Options are looked up and not used up, unlike texts and numbers, so a command may ask for
    // the same one repeatedly.
    bool PlayedOption(uint16_t k) override { return options.count(k) > 0; }
    bool recording = true;
    bool playing = false;
    uint16_t keyword = 0;
    std::vector<int32_t> numbers;
    std::vector<std::string> texts;
    std::set<uint16_t> options;
    std::vector<std::string> ops;
};

// Installs its recorder as the key record sink for the length of a test and puts the earlier sink
// back at the end, because the recorder dies with the fixture.
class Layers : public testing::KeysFixture {
  public:
    Layers() { old = SetKeyRecordSink(&rec); }
    ~Layers() override { SetKeyRecordSink(old); }
    void Run(unsigned id) { view->OnCmdMsg(id, ui::CommandPhase::run, nullptr); }
    // Asks the view for a command's menu state. It also fails the test when the view does not
    // handle the command at all, so a disabled command and an unknown one are told apart.
    ui::CmdUIState Update(unsigned id) {
        ui::CmdUI cmd(id);
        EXPECT_TRUE(view->OnCmdMsg(id, ui::CommandPhase::update, &cmd)) << id;
        return cmd.state();
    }
    bool Enabled(unsigned id) { return Update(id).enabled; }
    // Joins the recorded operations with commas and empties the list, so each check sees only what
    // was recorded since the last one.
    std::string Ops() {
        std::string s;
        for (const auto& o : rec.ops) s += (s.empty() ? "" : ",") + o;
        rec.ops.clear();
        return s;
    }
    // A missing text marks the test as failed but still returns null, so the fixture text has to
    // contain the line before its members are used.
    LINENODE* L(std::string_view text) {
        LINENODE* l = FindLine(f.doc, text);
        EXPECT_NE(l, nullptr) << text;
        return l;
    }
    // A line block from `first` to `last` (mode 33: the end follows the caret).
    void SelectBlock(std::string_view first, std::string_view last) {
        B().blockStartLine = L(first);
        B().blockEndLine = L(last);
        B().SetSelectionMode(kSelLinesEndMoves);
        // The caret line is set directly, without its number, to match a block whose end follows
        // the caret.
        B().caretLine = B().blockEndLine;
    }
    // A dump with titles marked 't' whether open or closed, no modified marks.
    static std::string Shape(const std::string& dump) {
        // Only the marks before the "|" of each line are changed; a plus or minus in the line's
        // text stays. Both "+|a" and "-|a" become "t|a", so two trees compare equal when they
        // differ only in what is open.
        std::string out = Readable(dump);
        bool marks = true;
        for (char& ch : out) {
            if (ch == '\n') marks = true;
            else if (ch == '|') marks = false;
            else if (marks && (ch == '+' || ch == '-')) ch = 't';
        }
        return out;
    }
    Recorder rec;
    KeyRecordSink* old = nullptr;
};

// What the one-level, whole-layer and to-level operations do to a tree.
TEST_F(Layers, OpenAndFoldTable) {
    // In these dumps "-" is a closed title, "+" an open one, "c" marks the caret line, and two
    // spaces of indent stand for one level. Here a11 is hidden although its own title a1 is open,
    // because a is closed.
    const std::string nested = "-c|a\n"
                               "  +|a1\n"
                               "    |a11\n"
                               "  |a2\n"
                               "|b\n";
    struct Case {
        const char* name;
        std::string fixture;
        std::function<void(CQuilloView&)> op;
        // The whole expected state: the tree with its marks and the caret, then the caret's
        // column.
        std::string after;
        // What the recorder must have seen, as written by Recorder::Record. Empty means that the
        // operation did nothing and so recorded nothing.
        std::string recorded;
    } cases[] = {
        {"opening shows the children only, each closed", nested,
         [](CQuilloView& v) { v.OpenOneLevel(); },
         "+c|a\n  -|a1\n    |a11\n  |a2\n|b\ncol 0", "132"},
        {"folding closes the title and the open layers shown inside it",
         "+c|a\n  +|a1\n    +|a11\n      |x\n  |a2\n", [](CQuilloView& v) { v.FoldOneLevel(); },
         "-c|a\n  -|a1\n    -|a11\n      |x\n  |a2\ncol 0", "133"},
        {"folding leaves an open title hidden under a closed one open",
         "+c|a\n  -|a1\n    +|a11\n      |x\n", [](CQuilloView& v) { v.FoldOneLevel(); },
         "-c|a\n  -|a1\n    +|a11\n      |x\ncol 0", "133"},
        {"open everything below opens the caret's whole layer only",
         "-c|a\n  -|a1\n    -|a11\n      |x\n-|b\n  |b1\n", [](CQuilloView& v) { v.OpenAllLower(); },
         "+c|a\n  +|a1\n    +|a11\n      |x\n-|b\n  |b1\ncol 0", "134"},
        {"fold the caret layer from a deeper open title folds the title above",
         "+|a\n  +c|a1\n    |a11\n  |a2\n|b\n", [](CQuilloView& v) { v.FoldCaretLayer(); },
         "-c|a\n  -|a1\n    |a11\n  |a2\n|b\ncol 0", "146"},
        {"fold the caret layer on an open level-1 title folds its own layer",
         "+c|a\n  |a1\n|b\n", [](CQuilloView& v) { v.FoldCaretLayer(); },
         "-c|a\n  |a1\n|b\ncol 0", "146"},
        {"fold the caret layer on a plain level-1 line does nothing", "+|a\n  |a1\nc|b\n",
         [](CQuilloView& v) { v.FoldCaretLayer(); }, "+|a\n  |a1\nc|b\ncol 0", ""},
        {"open all", "-c|a\n  -|a1\n    |x\n-|b\n  |b1\n", [](CQuilloView& v) { v.OpenAll(); },
         "+c|a\n  +|a1\n    |x\n+|b\n  |b1\ncol 0", "135"},
        {"fold all takes the caret to its level-1 line", "+|a\n  +|a1\n    c|x\n+|b\n  |b1\n",
         [](CQuilloView& v) { v.FoldAll(); }, "-c|a\n  -|a1\n    |x\n-|b\n  |b1\ncol 0", "136"},
        {"open to level 3 opens levels 1 and 2 only", "-c|a\n  -|a1\n    -|a11\n      |x\n",
         [](CQuilloView& v) { v.OpenToLevel(false, 3); },
         "+c|a\n  +|a1\n    -|a11\n      |x\ncol 0", "137 #3"},
        {"open to level from the caret stays within the caret line's layer",
         "-c|a\n  -|a1\n    |x\n-|b\n  |b1\n", [](CQuilloView& v) { v.OpenToLevel(true, 3); },
         "+c|a\n  +|a1\n    |x\n-|b\n  |b1\ncol 0", "137 #3 138"},
        {"fold to level 2 closes level 2 and deeper, the caret climbs to level 2",
         "+|a\n  +|a1\n    +|a11\n      c|x\n+|b\n  |b1\n",
         [](CQuilloView& v) { v.FoldToLevel(false, 2); },
         "+|a\n  -c|a1\n    -|a11\n      |x\n+|b\n  |b1\ncol 0", "139 #2"},
        {"fold to level from the caret starts at the first line of that level",
         "+c|a\n  +|a1\n    |x\n+|b\n  +|b1\n    |y\n",
         [](CQuilloView& v) { v.FoldToLevel(true, 2); },
         "+c|a\n  -|a1\n    |x\n+|b\n  +|b1\n    |y\ncol 0", "139 #2 140"},
        {"show levels 2 leaves exactly levels 1 and 2 shown",
         "+|a\n  +|a1\n    +|a11\n      c|x\n  -|a2\n    |y\n-|b\n  |b1\n",
         [](CQuilloView& v) { v.ShowToLevel(2); },
         "+|a\n  -c|a1\n    -|a11\n      |x\n  -|a2\n    |y\n+|b\n  |b1\ncol 0", "142"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.fixture);
        // Drops anything recorded while loading, so that only the operation itself is compared.
        rec.ops.clear();
        c.op(*view);
        EXPECT_EQ(State(), c.after);
        EXPECT_EQ(TreeFaults(f.doc), "");
        // The stored number must equal one counted afresh from the tree; this catches an operation
        // that moves the caret or hides lines without renewing it.
        EXPECT_EQ(B().caretLineNumber, view->NumberOfLine(B().caretLine));
        EXPECT_EQ(Ops(), c.recorded);
    }
}

TEST_F(Layers, CloseLowClosesTheDeeperOpenTitlesWhenOpeningToALevel) {
    // Every title below a is open inside the closed a, so the result shows whether the inner ones
    // were left alone or closed.
    const std::string fixture = "-c|a\n  +|a1\n    +|a11\n      |x\n";
    for (int closeLow : {0, 1}) {
        SCOPED_TRACE(closeLow);
        f.env.host.ints["CloseLow"] = closeLow;
        Load(fixture);
        view->OpenToLevel(false, 2);
        // Opening to level 2 opens only a, at level 1. Titles a1 and a11, at levels 2 and 3, are
        // closed with the setting on and stay open with it off, so x is then visible too.
        EXPECT_EQ(State(), closeLow ? "+c|a\n  -|a1\n    -|a11\n      |x\ncol 0"
                                    : "+c|a\n  +|a1\n    +|a11\n      |x\ncol 0");
        EXPECT_EQ(TreeFaults(f.doc), "");
    }
}

// One Level Up and Down as commands, with their undo records; undo and redo give the tree
// back and forth.
TEST_F(Layers, ShiftTableWithUndoAndRedo) {
    struct Case {
        const char* name;
        std::string fixture;
        // Run after loading, as the lines it selects exist only then. Cases without one work on
        // the caret line.
        std::function<void(Layers&)> select; // may be empty
        unsigned id;
        std::string after;
        // The undo records in the order they were made: 13 for a run moved down, 12 for one moved
        // up. "13 12" means the lines after the run first went under it and then the run rose.
        std::string undoKinds;
    } cases[] = {
        {"up from the middle of a layer: the lines after it go under it, then it rises",
         "+|t\n  |a\n  c|b\n  |c\n|z\n", {}, 30200, "+|t\n  |a\n+c|b\n  |c\n|z\ncol 0", "13 12"},
        {"up of the last children makes them siblings of their title",
         "+|t\n  |a\n  c|b\n|z\n", {}, 30200, "+|t\n  |a\nc|b\n|z\ncol 0", "12"},
        {"up of the only child: the title loses its layer", "+|t\n  c|a\n|z\n", {}, 30200,
         "|t\nc|a\n|z\ncol 0", "12"},
        {"up of a selected block", "+|t\n  |a\n  |b\n  |c\n  |d\n",
         [](Layers& t) { t.SelectBlock("b", "c"); }, 30200,
         "+|t\n  |a\nc|b\n+|c\n  |d\ncol 0 sel 33", "13 12"},
        {"down under the sibling before it", "|a\nc|b\n|z\n", {}, 30201,
         "+|a\n  c|b\n|z\ncol 0", "13"},
        {"down below a closed title opens it and appends the line after its last child",
         "-|a\n  +|a1\n    |x\nc|b\n", {}, 30201, "+|a\n  -|a1\n    |x\n  c|b\ncol 0", "13"},
        {"down of a title takes its layer along", "|a\n+c|b\n  |b1\n", {}, 30201,
         "+|a\n  +c|b\n    |b1\ncol 0", "13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.fixture);
        // Undo gives the shape back; a title the lowering opened stays open.
        const std::string loaded = Shape(testing::DumpTree(f.doc));
        if (c.select) c.select(*this);
        // Asked first, since the menu state and the operation must agree: a shift that works must
        // also be offered.
        ASSERT_TRUE(Enabled(c.id));
        Run(c.id);
        EXPECT_EQ(State(), c.after);
        EXPECT_EQ(TreeFaults(f.doc), "");
        EXPECT_EQ(UndoKinds(), c.undoKinds);
        const std::string shifted = Readable(testing::DumpTree(f.doc));
        // One command can leave two records, so as many undo steps are needed to get back to the
        // loaded tree.
        const size_t records = B().GetUndoList().size();
        B().SetSelectionMode(kSelNone);
        for (size_t i = 0; i < records; ++i) {
            // The tree is checked after each step, because the state between two records of one
            // command must be sound as well.
            f.doc.Undo();
            EXPECT_EQ(TreeFaults(f.doc), "");
        }
        EXPECT_EQ(Shape(testing::DumpTree(f.doc)), loaded);
        for (size_t i = 0; i < records; ++i) {
            f.doc.Redo();
            EXPECT_EQ(TreeFaults(f.doc), "");
        }
        // Redo must give back the exact tree, open and closed marks included, whereas undo is
        // compared by shape alone.
        EXPECT_EQ(Readable(testing::DumpTree(f.doc)), shifted);
    }
}

TEST_F(Layers, ShiftRefusals) {
    struct Case {
        const char* name;
        std::string fixture;
        // Both directions are checked on the same caret line, since the rules differ: up needs a
        // title above the line, down needs a sibling directly before it.
        bool upEnabled;
        bool downEnabled;
    } cases[] = {
        {"the document's first line", "c|a\n|b\n", false, false},
        {"a first child: up yes, down no (its previous line is its title)", "+|t\n  c|a\n", true,
         false},
        {"a line after a sibling's layer", "+|t\n  |a\nc|b\n", false, true},
        {"a read-only caret line", "|a\nrc|b\n", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.fixture);
        EXPECT_EQ(Enabled(30200), c.upEnabled);
        EXPECT_EQ(Enabled(30201), c.downEnabled);
    }
    // The operations themselves refuse what the rules forbid, and the tree stays.
    Load("+|t\n  c|a\n  |b\n|z\n");
    const std::string before = State();
    // Line b follows a in the same layer, and RaiseLevel accepts only a run that ends its layer.
    EXPECT_FALSE(view->RaiseLevel(L("a"), L("a"))) << "a run followed by a sibling";
    // The line before a is its title t, at another level, so there is no sibling to go under.
    EXPECT_FALSE(view->LowerLevel(L("a"), L("a"), 1)) << "the first child of a title";
    EXPECT_EQ(State(), before);
    EXPECT_EQ(UndoKinds(), "");
    // A read-only buffer refuses both.
    Load("|a\nc|b\n");
    // Here the whole buffer is read-only, while the last case of the table marks only the caret
    // line.
    B().status |= kStatusReadOnly;
    EXPECT_FALSE(Enabled(30200));
    EXPECT_FALSE(Enabled(30201));
}

TEST_F(Layers, OneLevelUpAtTheDeepestLevel) {
    // A chain of titles down to level 127 with two lines on the deepest level.
    std::string fixture;
    // Builds 126 open titles, t1 to t126, each indented two spaces more than the one before; a and
    // b then stand at level 127.
    for (int lv = 1; lv < 127; ++lv) fixture += std::string(size_t(2 * (lv - 1)), ' ') + "+|t" + std::to_string(lv) + "\n";
    const std::string pad(2 * 126, ' ');
    fixture += pad + "c|a\n" + pad + "|b\n";
    Load(fixture);
    ASSERT_EQ(L("a")->level, 127);
    Run(30200);
    EXPECT_EQ(TreeFaults(f.doc), "");
    EXPECT_EQ(L("a")->level, 126);
    EXPECT_EQ(L("b")->level, 127);
    // The line after a must become its child, as with any raise from the middle of a layer. It
    // ends up at level 127 again, because a has moved to 126.
    EXPECT_EQ(L("a")->firstChild, L("b"));
    EXPECT_EQ(B().caretLine, L("a"));
    // The other way round from the usual "13 12". Lowering b under a first would need level 128,
    // so a rises first and b is put under it afterwards.
    EXPECT_EQ(UndoKinds(), "12 13");
}

TEST_F(Layers, DemoteLineRunTable) {
    struct Case {
        const char* name;
        std::string fixture;
        // The two ends are named by their text, so a case can also give a pair that forms no run.
        const char* first;
        const char* last;
        std::string after; // empty: unchanged
    } cases[] = {
        {"a run under a plain line becomes its first lines", "|a\n|b\n|c\n|d\n", "b", "c",
         "+|a\n  |b\n  |c\n|d\n"},
        {"a run under a title goes after its last nested line", "+|a\n  |a1\n|b\n+|c\n  |c1\n",
         "b", "c", "+|a\n  |a1\n  |b\n  +|c\n    |c1\n"},
        {"no line before the run", "|a\n|b\n", "a", "b", ""},
        {"the line before is the title", "+|t\n  |a\n  |b\n", "a", "b", ""},
        {"the walk meets a shallower line before the end", "+|t\n  |a\n  |b\n|c\n", "b", "c", ""},
        {"the end lies before the start", "|a\n|b\n|c\n", "c", "b", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.fixture);
        const std::string before = testing::DumpTree(f.doc);
        // Refused cases: from b to c the walk meets c at level 1, shallower than b; from c to b it
        // reaches the end of the document without finding b.
        view->DemoteLineRun(L(c.first), L(c.last));
        EXPECT_EQ(Readable(testing::DumpTree(f.doc)), c.after.empty() ? Readable(before) : c.after);
        EXPECT_EQ(TreeFaults(f.doc), "");
        // DemoteLineRun adds no undo record of its own, whether it moves the run or refuses it.
        EXPECT_EQ(UndoKinds(), "");
    }
}

TEST_F(Layers, OtherViewsKeepTheirTopLines) {
    // One closed title with three children, followed by 40 plain lines: enough to start the second
    // view far below the layer.
    std::string fixture = "-c|t\n";
    for (int i = 1; i <= 3; ++i) fixture += "  |t" + std::to_string(i) + "\n";
    for (int i = 1; i <= 40; ++i) fixture += "|l" + std::to_string(i) + "\n";
    Load(fixture);
    CQuilloView* second = f.Open(640, 160);
    ASSERT_NE(second, nullptr);
    second->SetScrollTop(L("l20"), 21);
    // Makes the first view the active one again, after the second was opened.
    f.env.activeView = view;
    view->OpenOneLevel();
    EXPECT_EQ(second->ViewTopLine(), L("l20"));
    // The three children now stand above l20, so its number goes from 21 to 24 while the view
    // keeps showing the same line.
    EXPECT_EQ(second->m_nTopLineNo, 24);
    EXPECT_EQ(second->m_nTopLineNo, second->NumberOfLine(L("l20")));
    view->FoldOneLevel();
    EXPECT_EQ(second->m_nTopLineNo, 21);
    // A view whose top line goes into a closed layer shows from the title that hides it.
    view->OpenOneLevel();
    second->SetScrollTop(L("t2"), 3);
    view->FoldOneLevel();
    EXPECT_EQ(second->ViewTopLine(), L("t"));
    EXPECT_EQ(second->m_nTopLineNo, 1);
    // Open all puts the other views back at the first line.
    second->SetScrollTop(L("l20"), 21);
    view->OpenAll();
    EXPECT_EQ(second->ViewTopLine(), L("t"));
    EXPECT_EQ(second->m_nTopLineNo, 1);
    EXPECT_EQ(TreeFaults(f.doc), "");
}

TEST_F(Layers, ToggleTextKeysAndDirection) {
    // The menu texts by command: the toggle itself, open one level, and fold one level. An id that
    // is not listed makes the lookup throw, so a request for another command would not pass
    // unnoticed.
    const std::map<unsigned, std::string> strings = {
        {30202, "下位をひとつ(開く/たたむ)"},
        {30207, "下位をひとつ開く(&E)"},
        {30208, "下位をひとつたたむ(&O)"},
    };
    // Command 30208 has no keys on purpose, to check that its text then carries no tab.
    const std::map<unsigned, std::string> keys = {{30202, "Ctrl+T"}, {30207, "Ctrl+E"}};
    view = nullptr;
    struct Case {
        const char* name;
        std::string fixture;
        std::string text;
        bool enabled;
        std::string after;
    } cases[] = {
        {"a closed title: open, with the keys of 30207", "-c|a\n  |a1\n",
         "下位をひとつ開く(&E)\tCtrl+E", true, "+c|a\n  |a1\ncol 0"},
        {"an open title: fold, no keys for 30208", "+c|a\n  |a1\n", "下位をひとつたたむ(&O)", true,
         "-c|a\n  |a1\ncol 0"},
        {"a plain line: the toggle's own text and keys, disabled", "c|a\n|b\n",
         "下位をひとつ(開く/たたむ)\tCtrl+T", false, "c|a\n|b\ncol 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(c.fixture);
        // Set after every load, since the services belong to the view that the case runs on.
        view->m_dialogServices.commandString = [&](unsigned id) { return strings.at(id); };
        view->m_dialogServices.shortcutText = [&](unsigned id) {
            auto it = keys.find(id);
            return it == keys.end() ? std::string() : it->second;
        };
        const ui::CmdUIState st = Update(30202);
        // The toggle shows the text and keys of the command it would carry out, joined by a tab,
        // and its own text only where it can do neither.
        EXPECT_EQ(st.text.value_or(""), c.text);
        EXPECT_EQ(st.enabled, c.enabled);
        if (st.enabled) Run(30202);
        EXPECT_EQ(State(), c.after);
        EXPECT_EQ(TreeFaults(f.doc), "");
    }
}

TEST_F(Layers, PlayedKeywordDecidesTheToggle) {
    // Each keyword is played on an open and on a closed title. Where the title already is in the
    // state asked for, nothing may change, which a plain toggle would get wrong.
    struct Case {
        const char* fixture;
        uint16_t keyword;
        const char* after;
    } cases[] = {
        {"+c|a\n  |a1\n", 132, "+c|a\n  |a1\ncol 0"}, // expand: opens (already open)
        {"-c|a\n  +|a1\n    |x\n", 132, "+c|a\n  -|a1\n    |x\ncol 0"},
        {"+c|a\n  |a1\n", 133, "-c|a\n  |a1\ncol 0"},
        {"-c|a\n  |a1\n", 133, "-c|a\n  |a1\ncol 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fixture);
        Load(c.fixture);
        Update(30202); // the toggle flag says the opposite for the open/closed cases
        // Turned round on purpose, so that the expected result can come only from the played
        // keyword and not from the flag.
        view->m_bLayerToggle = !view->m_bLayerToggle;
        // Playing is on for this one call, so that loading and the state checks run as in normal
        // use.
        rec.playing = true;
        rec.keyword = c.keyword;
        view->OnLayerToggle();
        rec.playing = false;
        EXPECT_EQ(State(), c.after);
    }
}

TEST_F(Layers, DisplayCommandRules) {
    Load("-c|a\n  +|a1\n    |x\n|b\n");
    const std::string before = State();
    // The command is offered, yet running it here leaves the tree alone and records nothing.
    ASSERT_TRUE(Enabled(32874));
    Run(32874);
    EXPECT_EQ(State(), before);
    EXPECT_EQ(Ops(), "");
    Run(32873);
    EXPECT_EQ(State(), "+c|a\n  -|a1\n    |x\n|b\ncol 0");
    // Showing levels 1 and 2 folds and opens inside, but exactly one keyword may reach the
    // recorder.
    EXPECT_EQ(Ops(), "142");
    // The caret is now on an open title, so opening one level is off and folding one level is on.
    EXPECT_TRUE(Enabled(30207) == false && Enabled(30208));
    EXPECT_TRUE(Enabled(30203));
    EXPECT_FALSE(Enabled(30206));
    // The output window offers none of the level display commands.
    f.doc.outputWindow = true;
    for (unsigned id : {32872u, 32873u, 32874u, 32875u, 32876u, 32877u, 30204u, 30205u, 32886u,
                        32887u})
        EXPECT_FALSE(Enabled(id)) << id;
    // The same document as an ordinary one offers the command again, so it was the output window
    // flag that turned it off.
    f.doc.outputWindow = false;
    EXPECT_TRUE(Enabled(32887));
}

TEST_F(Layers, OpenAndFoldToLevelKeepTheirChoicesApart) {
    // The choices are static and outlive a test, so they are reset here, or an earlier test could
    // change what is offered first.
    CQuilloView::s_openToLevel = {};
    CQuilloView::s_foldToLevel = {};
    Load("-c|a\n  -|a1\n    -|a11\n      |x\n");
    std::vector<std::string> asked;
    // Stands in for the level dialog: notes the values it was offered, then answers level 2 for a
    // fold, and level 3 from the caret for an open.
    view->m_dialogServices.askLevel = [&](CQuilloView&, bool fold, int& level, bool& fromCaret) {
        asked.push_back(std::string(fold ? "fold " : "open ") + std::to_string(level) +
                        (fromCaret ? " caret" : ""));
        if (fold) level = 2;
        else level = 3, fromCaret = true;
        return true;
    };
    Run(30204);
    Run(30205);
    Run(30204);
    Run(30205);
    // Level 1 is offered the first time. After that each command offers its own last answer: open
    // gives 3 with the caret option, fold gives 2 without it.
    EXPECT_EQ(asked, (std::vector<std::string>{"open 1", "fold 1", "open 3 caret", "fold 2"}));
    EXPECT_EQ(Ops(), "137 #3 138,139 #2,137 #3 138,139 #2");
    // Cancel changes nothing.
    view->m_dialogServices.askLevel = [](CQuilloView&, bool, int&, bool&) { return false; };
    const std::string before = State();
    Run(30204);
    EXPECT_EQ(State(), before);
    // Played: the level and the caret option come from the step.
    rec.playing = true;
    // The dialog set above still cancels, so a change in the tree shows that a played step does
    // not ask it.
    rec.numbers = {3};
    rec.options = {138};
    Run(30204);
    rec.playing = false;
    EXPECT_EQ(State(), "+c|a\n  +|a1\n    -|a11\n      |x\ncol 0");
    // A played level is also kept as the choice for opening.
    EXPECT_EQ(CQuilloView::s_openToLevel.level, 3);
    EXPECT_EQ(TreeFaults(f.doc), "");
}

TEST_F(Layers, ItemDisplayCommands) {
    Load("c|a\n|b\n");
    testing::FakeCntrItem shown, icon;
    icon.aspect = kAspectIcon;
    std::vector<CQuilloCntrItem*> items{&shown, &icon};
    // The list is captured by reference, so emptying it later changes what the commands see.
    view->m_dialogServices.items = [&](CQuilloDoc&) { return items; };
    // One item shows its content and the other an icon, so there is something to switch in both
    // directions and both commands are on.
    EXPECT_TRUE(Enabled(32890));
    EXPECT_TRUE(Enabled(32891));
    Run(32890);
    EXPECT_EQ(icon.aspect, kAspectContent);
    // With no icon left, showing all contents has nothing to do and goes off.
    EXPECT_FALSE(Enabled(32890));
    EXPECT_TRUE(Enabled(32891));
    EXPECT_EQ(shown.extentUpdates + icon.extentUpdates, 2);
    // The selected item switches, and the menu text says what it will do.
    EXPECT_FALSE(Enabled(32860));
    view->m_pSelection = &shown;
    EXPECT_EQ(Update(32860).text.value_or(""), "ｵﾌﾞｼﾞｪｸﾄをｱｲｺﾝ化(&I)");
    Run(32860);
    EXPECT_EQ(shown.aspect, kAspectIcon);
    EXPECT_EQ(Update(32860).text.value_or(""), "ｵﾌﾞｼﾞｪｸﾄ表示(&O)");
    // The selection points to a local object, so it is cleared before that object goes away.
    view->m_pSelection = nullptr;
    items.clear();
    // Without any items neither command has anything to work on.
    EXPECT_FALSE(Enabled(32890));
    EXPECT_FALSE(Enabled(32891));
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

// Random trees and random runs of layer operations, undo and redo: after every step the tree
// is sound, the caret and every view's top line are shown lines and their numbers count the
// shown lines before them.
TEST_F(Layers, RandomOperationsKeepTheTreeSound) {
    // A fixed start value, so that a failing round can be run again.
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t n) {
        // The multiplication wraps modulo 2^32, which is defined for unsigned values. The low 8
        // bits are dropped because they repeat quickly in a generator of this kind. The bound n
        // must not be 0.
        seed = seed * 1103515245u + 12345u;
        return (seed >> 8) % n;
    };
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE(round);
        // A random tree of up to 40 lines, each line at most one level below the one before.
        std::string fixture;
        int level = 1;
        // Between 5 and 40 lines.
        const int lines = 5 + int(next(36));
        std::vector<int> levels;
        for (int i = 0; i < lines; ++i) {
            // The draw gives one level deeper, the same level, or one up, and never less than 1.
            // From level 3 the next line is at 4, 3 or 2.
            if (i > 0) level = std::max(1, std::min(level + 1, level - int(next(3)) + 1));
            levels.push_back(level);
        }
        for (int i = 0; i < lines; ++i) {
            // A line is a title exactly when the next one is deeper. This is why all levels are
            // drawn before any text is built.
            const bool title = i + 1 < lines && levels[size_t(i + 1)] > levels[size_t(i)];
            fixture += std::string(size_t(2 * (levels[size_t(i)] - 1)), ' ') +
                       (title ? (next(2) ? "+" : "-") : "") + "|l" + std::to_string(i) + "\n";
        }
        Load(fixture);
        // Uses the second view if the fixture still has one and opens it otherwise, so that every
        // round has two views on the document.
        CQuilloView* second = f.views.size() > 1 ? f.views[1].get() : f.Open(640, 160);
        ASSERT_NE(second, nullptr);
        f.env.activeView = view;
        second->SetScrollTop(B().firstLine, 1);
        for (int step = 0; step < 30; ++step) {
            // The caret on a random shown line.
            std::vector<LINENODE*> shown;
            // Walks shown lines only, since the caret may not start inside a closed layer. The
            // first line is always among them, so the list is never empty.
            for (LINENODE* l = B().firstLine; l; l = GetNextLine(l, false)) shown.push_back(l);
            B().caretLine = shown[next(uint32_t(shown.size()))];
            // The caret is placed directly, so its number has to be set by hand to give the
            // operation a consistent start.
            B().caretLineNumber = view->NumberOfLine(B().caretLine);
            B().SetSelectionMode(kSelNone);
            const uint32_t op = next(14);
            // Built before the operation, which may move the caret to another line, so that a
            // failure names the line it started from.
            std::string what = "op " + std::to_string(op) + " on " +
                               testing::LineText(f.doc, B().caretLine);
            switch (op) {
            case 0: Run(30200); break;
            case 1: Run(30201); break;
            case 2: view->OpenOneLevel(); break;
            case 3: view->FoldOneLevel(); break;
            case 4: view->OpenAllLower(); break;
            case 5: view->FoldCaretLayer(); break;
            case 6: view->OpenToLevel(next(2), 1 + int(next(4))); break;
            case 7: view->FoldToLevel(next(2), 1 + int(next(4))); break;
            case 8: view->ShowToLevel(1 + int(next(4))); break;
            case 9: next(2) ? view->OpenAll() : view->FoldAll(); break;
            // Undo and redo come at random points between the other operations, also when there
            // may be nothing to undo or redo.
            case 10: f.doc.Undo(); break;
            case 11: f.doc.Redo(); break;
            // From the caret line to the end of its layer. When the caret line is a first child or
            // starts the document, this is refused and the tree must stay as it was.
            case 12: view->DemoteLineRun(B().caretLine, GetLastSibling(B().caretLine)); break;
            case 13: Run(32945); break;
            }
            // Stops at the first fault and prints the tree, since further steps on a broken tree
            // would only hide the cause.
            ASSERT_EQ(TreeFaults(f.doc), "") << what << "\n" << testing::DumpTree(f.doc);
            ASSERT_EQ(B().caretLineNumber, view->NumberOfLine(B().caretLine)) << what;
            // A number of 0 would mean that the caret is on a hidden line.
            ASSERT_GT(view->NumberOfLine(B().caretLine), 0) << what;
            // The second view takes no part in the operations, so this checks that its top line
            // and number are kept right from the first view.
            for (CQuilloView* v : {view, second}) {
                ASSERT_GT(v->NumberOfLine(v->ViewTopLine()), 0) << what;
                ASSERT_EQ(v->m_nTopLineNo, v->NumberOfLine(v->ViewTopLine())) << what;
            }
        }
        f.Close(second);
    }
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

TEST_F(Layers, InsertFileTakesTheChosenFilesAndEncodingsAndStopsAtAFailure) {
    Load("c|a\n");
    f.doc.encoding = kEncUtf8;
    f.doc.lineEnd = kEolLf;
    std::vector<std::string> inserted;
    std::string failOn;
    // Stands in for the file reader: notes each path with the encoding in force at the call, and
    // fails for the path in failOn.
    view->m_dialogServices.insertFile = [&](CQuilloDoc& doc, const std::string& path, bool layered) {
        inserted.push_back(path + " enc " + std::to_string(doc.encoding) + (layered ? " layered" : ""));
        // The reader takes the line end (and a detected encoding) of the inserted file.
        doc.lineEnd = kEolCrLf;
        doc.encoding = kEncSjis;
        return path != failOn;
    };
    int offeredType = 0;
    using Choice = CQuilloView::DialogServices::InsertFileChoice;
    // Three files, encoding position 2, layered.
    Choice choice{{"/x/one.c", "/x/two.c", "/x/three.c"}, 2, true};
    bool ok = true;
    view->m_dialogServices.askInsertFiles = [&](CQuilloView&, int& type, Choice& c) {
        offeredType = type;
        type = 3;
        c = choice;
        return ok;
    };
    CQuilloView::s_insertFilterIndex = 1;
    failOn = "/x/two.c";
    Run(30002);
    // The failure at the second file ends the run, so the third is not read. Both files see
    // encoding 1 although the reader changed it after the first, which shows that it is set again
    // before each file.
    EXPECT_EQ(inserted, (std::vector<std::string>{"/x/one.c enc 1 layered", "/x/two.c enc 1 layered"}));
    EXPECT_EQ(Ops(), "25 7");
    // The dialog starts from the remembered file type, set to 1 above, and changes it to 3.
    EXPECT_EQ(offeredType, 1);
    // The file type chosen is offered next time; each encoding position gives its code.
    const std::pair<int, int> codes[] = {{0, 4}, {1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, 0}};
    // Runs one insertion for each encoding position and compares the code that reached the reader.
    for (auto [position, code] : codes) {
        inserted.clear();
        failOn.clear();
        choice = {{"/x/a.c"}, position, false};
        Run(30002);
        EXPECT_EQ(offeredType, 3);
        EXPECT_EQ(inserted, std::vector<std::string>{"/x/a.c enc " + std::to_string(code)});
    }
    // Cancel inserts nothing; a played step inserts its path without layering.
    inserted.clear();
    ok = false;
    Run(30002);
    EXPECT_TRUE(inserted.empty());
    rec.playing = true;
    rec.texts = {"/x/played.c"};
    Run(30002);
    // A played step with an empty path: the reader must not be called, so the list checked below
    // holds the first path alone.
    rec.texts = {""};
    Run(30002);
    rec.playing = false;
    // A played step reads with the document's own encoding.
    EXPECT_EQ(inserted, std::vector<std::string>{"/x/played.c enc 5"});
    // The document is still saved as it was read: inserting changed neither.
    EXPECT_EQ(f.doc.encoding, kEncUtf8);
    EXPECT_EQ(f.doc.lineEnd, kEolLf);
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

TEST_F(Layers, DialogCommandsAndTheirPlayedForms) {
    Load("|l1\n-@/src/Main.c|main\n  |m1\n-@/src/util.c|util\n  |u1\n|l6\n");
    // Go to line: the dialog records "jump" through GoToLine; played, a number past the end
    // gives the last line shown.
    view->m_dialogServices.goToLine = [](CQuilloView& v) { v.GoToLine(v.GetDocPtr(), 2, false); };
    Run(30304);
    EXPECT_EQ(testing::LineText(f.doc, B().caretLine), "main");
    EXPECT_EQ(Ops(), "151 #2");
    rec.playing = true;
    // Far past the four shown lines.
    rec.numbers = {99};
    Run(30304);
    EXPECT_EQ(testing::LineText(f.doc, B().caretLine), "l6");
    // The layer list played: the level-1 title naming the file (any case), lines counted
    // with the closed layers' ones; no match does nothing.
    rec.texts = {"/SRC/UTIL.C"};
    Run(30316);
    EXPECT_EQ(testing::LineText(f.doc, B().caretLine), "util");
    rec.texts = {"/src/none.c"};
    Run(30316);
    // The caret stays where the previous step left it.
    EXPECT_EQ(testing::LineText(f.doc, B().caretLine), "util");
    rec.playing = false;
    EXPECT_EQ(TreeFaults(f.doc), "");
    // Not playing, the dialogs of other parts are called.
    int shown = 0;
    view->m_dialogServices.layerList = [&](CQuilloView&) { ++shown; };
    view->m_dialogServices.keywordGroup = [&](CQuilloView&) { shown += 10; };
    view->m_dialogServices.markJump = [&](CQuilloView&) { shown += 100; };
    Run(30316);
    Run(30107);
    Run(30303);
    EXPECT_EQ(shown, 111);
}

TEST_F(Layers, SourceFileJumpReachesTheMemberLineAndRemembersTheFile) {
    // Lines through closed layers: 1 l1, 2 main, 3 m1, 4 m2, 5 util, 6 u1, 7 l6. The level-1
    // line without a file ends the util.c block.
    Load("|l1\n-@/src/Main.c|main\n  |m1\n  |m2\n-@/src/util.c|util\n  |u1\n|l6\n");
    std::vector<std::string> offered;
    // The start value of -2 is no valid index, so it would show up if the dialog were never given
    // one.
    int preselected = -2, choose = 0, entered = 0;
    bool accept = true;
    // Stands in for the dialog: keeps the paths and the index it was offered, then answers with
    // the index and line set by the test.
    view->m_dialogServices.sourceJump = [&](CQuilloView&, const std::vector<std::string>& paths,
                                            int& index, int& line) {
        offered = paths;
        preselected = index;
        index = choose;
        line = entered;
        return accept;
    };
    struct Case {
        int index, line;
        const char* caret;
    } cases[] = {
        // The file's first line is its marker line: 1 and 2 reach the title.
        {0, 1, "main"}, {0, 2, "main"}, {0, 3, "m1"}, {0, 4, "m2"},
        // Past the end: the block's last line; 0 counts as 1.
        {0, 99, "m2"}, {0, 0, "main"},
        {1, 1, "util"}, {1, 3, "u1"}, {1, 4, "u1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + ":" + std::to_string(c.line));
        // Read before the jump, which replaces it; the next check needs the file that was
        // remembered when the dialog opened.
        const std::string before = f.doc.sourceJumpFile;
        choose = c.index;
        entered = c.line;
        Run(32941);
        EXPECT_EQ(offered, (std::vector<std::string>{"/src/Main.c", "/src/util.c"}));
        // The remembered file is preselected. Nothing is remembered at first, which gives index 0.
        // The first jump into util.c still starts from 0, and the ones after it from 1.
        EXPECT_EQ(preselected, before == "/src/util.c" ? 1 : 0);
        EXPECT_EQ(testing::LineText(f.doc, B().caretLine), c.caret);
        EXPECT_EQ(f.doc.sourceJumpFile, c.index ? "/src/util.c" : "/src/Main.c");
    }
    // The jump-back point is where the caret was.
    choose = 0;
    entered = 3;
    Run(32941);
    EXPECT_EQ(testing::LineText(f.doc, B().caretLine), "m1");
    // Before this jump the caret was on u1, left there by the last case of the table, so going
    // back must land there.
    Run(32953);
    EXPECT_EQ(testing::LineText(f.doc, B().caretLine), "u1");
    // Cancel moves nothing.
    accept = false;
    choose = 0;
    entered = 3;
    Run(32941);
    EXPECT_EQ(testing::LineText(f.doc, B().caretLine), "u1");
    // The file remembered is still the one from the last accepted jump.
    EXPECT_EQ(f.doc.sourceJumpFile, "/src/Main.c");
    EXPECT_EQ(TreeFaults(f.doc), "");
}

TEST_F(Layers, SourceFileJumpWithoutMembersGoesToTheDocumentsOwnLine) {
    Load("|a\n|b\n|c\n");
    // No line of this document names a file, so its own path is the only entry the dialog can
    // offer.
    B().SetPathName("/w/plain.c");
    std::vector<std::string> offered;
    view->m_dialogServices.sourceJump = [&](CQuilloView&, const std::vector<std::string>& paths,
                                            int& index, int& line) {
        offered = paths;
        index = 0;
        line = 2;
        return true;
    };
    Run(32941);
    EXPECT_EQ(offered, std::vector<std::string>{"/w/plain.c"});
    EXPECT_EQ(testing::LineText(f.doc, B().caretLine), "b");
    // A jump within the document itself leaves the remembered member file empty.
    EXPECT_EQ(f.doc.sourceJumpFile, "");
}

TEST_F(Layers, FontForThisDocumentOrAsTheDefault) {
    Load("|a\n");
    // A second view on the same document, to check that the chosen font reaches every view and not
    // just the one that asked.
    CQuilloView* second = f.Open();
    ASSERT_NE(second, nullptr);
    std::vector<std::string> defaults;
    // Notes each call, so that the number of times the default is set can be checked as well as
    // its value.
    view->m_dialogServices.setDefaultFont = [&](const std::string& face, int size) {
        defaults.push_back(face + " " + std::to_string(size));
    };
    for (bool asDefault : {false, true}) {
        SCOPED_TRACE(asDefault);
        view->m_dialogServices.chooseFont = [&](CQuilloView&, std::string& face, int& size, bool& d) {
            face = "IPAGothic";
            // A different size in each pass, so that the check below tells which of the two
            // choices set the default.
            size = asDefault ? 120 : 110;
            d = asDefault;
            return true;
        };
        Run(30801);
        EXPECT_EQ(view->m_strFontName, "IPAGothic");
        EXPECT_EQ(second->m_strFontName, "IPAGothic");
        EXPECT_EQ(second->m_nFontSize, asDefault ? 120 : 110);
    }
    // Only the second pass asked for the default, so there is a single call with size 120 and none
    // with 110.
    EXPECT_EQ(defaults, std::vector<std::string>{"IPAGothic 120"});
    // Cancel keeps the font.
    view->m_dialogServices.chooseFont = [](CQuilloView&, std::string& face, int&, bool&) {
        // The dialog writes a face before it cancels, so the check fails if the view takes over
        // the value without looking at the result.
        face = "ＭＳ ゴシック";
        return false;
    };
    Run(30801);
    EXPECT_EQ(view->m_strFontName, "IPAGothic");
}

} // namespace
} // namespace q3v::ide
