#include "ide/editor/completion_candidates.h"
#include "ide/editor/testing/plain_doc_core.h"
#include "ide/editor/completion_popups.h"

#include "ide/editor/comment_marks.h"
#include "ide/editor/line_functions.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/draw_fixture.h"
#include "ide/editor/testing/tree_fixture.h"
#include "ui/core/keys.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace q3v::ide {
namespace {

std::vector<std::string> ReadLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
    return lines;
}

std::string Dump(const CandidateSet& set, CQuilloDocCore* doc) {
    std::string out;
    for (size_t i = 0; i < set.names.size(); ++i) {
        out += set.names[i] + " | " + set.prototypes[i];
        if (doc && set.lines[i]) {
            int n = 1;
            for (LINENODE* l = doc->GetBuffer()->firstLine; l && l != set.lines[i];
                 l = GetNextLine(l, true))
                ++n;
            out += " | line " + std::to_string(n);
        }
        out += "\n";
    }
    return out;
}

TEST(Completion, DefinitionScanGolden) {
    const std::string dir = std::string(Q3V_EDITOR_TESTDATA) + "/completion/";
    const std::vector<std::string> lines = ReadLines(dir + "defs.c");
    // Over the document's lines, with the line of each name.
    testing::RecordingHost host;
    PlainDocCore doc(host, host);
    std::string fixture;
    for (const std::string& l : lines) {
        fixture += '|';
        for (char c : l) {
            if (c == '\\') fixture += "\\\\";
            else if (uint8_t(c) >= 0x80) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", unsigned(uint8_t(c)));
                fixture += hex;
            } else fixture += c;
        }
        fixture += '\n';
    }
    ASSERT_TRUE(testing::LoadTree(doc, fixture));
    CandidateSet set;
    ScanDefinitions(doc.GetBuffer()->firstLine, set);
    const std::string got = Dump(set, &doc);
    EXPECT_EQ(got, testing::Golden(got, dir + "defs.txt"));
    // Plain lines give the same names and prototypes.
    CandidateSet plain;
    ScanDefinitions(lines, plain);
    EXPECT_EQ(plain.names, set.names);
    EXPECT_EQ(plain.prototypes, set.prototypes);
}

TEST(Completion, KeywordRecordsAndFunctionInformation) {
    struct Case {
        const char* type;
        std::vector<std::string> params;
        const char* want;
    };
    const Case cases[] = {
        {"int", {"int a", "char b"}, "int tx(int a, char b)"},
        {"", {"void"}, "tx(void)"},
        {"", {"", "int a", "", "int b"}, "tx(int a, int b)"},
        {"void", {}, "void tx()"},
    };
    for (const Case& c : cases) EXPECT_EQ(KeywordRecordPrototype("tx", c.type, c.params), c.want);

    const std::vector<std::string> src = {"static unsigned", "*buf_get(int n,", "  char c) {",
                                          "int put(int x) { return x; }"};
    int reads = 0;
    const auto readFile = [&](const std::string& path, std::vector<std::string>& out) {
        ++reads;
        if (path != "a.c") return false;
        out = src;
        return true;
    };
    CandidateSet set;
    AddFunctionInfo({{"buf_get", "a.c", 2}, {"put", "a.c", 4}, {"lost", "a.c", 1},
                     {"nofile", "", 0}, {"noline", "a.c", 0}, {"unread", "b.c", 3}},
                    readFile, set);
    EXPECT_EQ(Dump(set, nullptr), "buf_get | unsigned buf_get(int n,  char c)\n"
                                  "put | int put(int x)\n"
                                  "lost | lost()\n"
                                  "nofile | nofile()\n"
                                  "noline | noline()\n"
                                  "unread | unread()\n");
    EXPECT_EQ(reads, 2) << "each file read once for its run of records";
}

TEST(Completion, WordBeforeAColumn) {
    struct Case {
        const char* text;
        int column;
        const char* word;
        int start;
    };
    const Case cases[] = {
        {"x = count", 9, "count", 4},
        {"call(", 4, "call", 0},
        {"call (", 5, "call", 0},
        {"a.b.member", 10, "member", 4},
        {"p->next", 7, "next", 3},
        {"arr[idx", 7, "idx", 4},
        {"f(g(h", 5, "h", 4},
        {"   ", 3, "", 0},
        {"\x8A\xBF\x8E\x9A", 4, "\x8A\xBF\x8E\x9A", 0},
        {"x(", 2, "x", 0}, // '(' right before the column is passed over
    };
    for (const Case& c : cases) {
        std::string w;
        EXPECT_EQ(ExtractWordBefore(c.column, c.text, &w, true), c.start) << c.text;
        EXPECT_EQ(w, c.word) << c.text;
    }
}

TEST(Completion, CodeLineText) {
    testing::RecordingHost host;
    PlainDocCore doc(host, host);
    ASSERT_TRUE(testing::LoadTree(doc, "|a /* b */ c // d\n|x /* open\n|inside\n|end */ f(\n"
                                       "|s = \"/* no */\";\n"));
    CommentScanSource c;
    MarkCommentLines(doc.GetBuffer()->firstLine, c);
    const char* want[] = {"a         c     ", "x        ", nullptr, "       f(", "s = \"/* no */\";"};
    for (int i = 0; i < 5; ++i) {
        std::string t;
        const bool code = GetCodeLineText(testing::LineAt(doc, i), t);
        if (!want[i]) {
            EXPECT_FALSE(code) << i;
            continue;
        }
        EXPECT_TRUE(code) << i;
        EXPECT_EQ(t, want[i]) << i;
    }
}

// Pop-ups and editor that record what happens to them.
struct Fakes : CompletionEditor, CompletionListWindow, ArgHintWindow {
    std::string line;
    std::vector<std::string> above; // lines above the caret line, nearest last
    int caretLine = 10;
    int column = 0;
    bool canComplete = true;
    std::string log;
    std::vector<std::string> items;
    int selected = -1;
    std::string hintText;
    bool spin = false;

    bool CanComplete() override { return canComplete; }
    bool CaretLineCode(std::string& text) override {
        text = line;
        return true;
    }
    std::string LastWordAbove() override {
        if (above.empty()) return {};
        std::string w;
        ExtractWordBefore(int(above.back().size()), above.back(), &w, true);
        return w;
    }
    CaretPlace Caret() override { return {caretLine, column}; }
    int InsertAtCaret(const std::string& text) override {
        line.insert(size_t(column), text);
        column += int(text.size());
        log += "insert[" + text + "] ";
        return 0;
    }
    void ShowMessage(int id) override { log += "message " + std::to_string(id) + " "; }
    void MoveCaretToColumn(int c) override { column = c; }
    // list
    bool Open() override { return true; }
    void Close() override { log += "close "; }
    void SetItems(const std::vector<std::string>& i) override { items = i; }
    std::vector<std::string> Items() const override { return items; }
    int Selected() const override { return selected; }
    void Select(int i) override { selected = i; }
    void PlaceAtCaret() override {}
    // hint
    void SetText(const std::string& p) override { hintText = p; }
    void EnableSpin(bool on) override { spin = on; }
};

// The hint's Open/Close share names with the list's: a wrapper tells them apart.
struct HintWrap : ArgHintWindow {
    Fakes& f;
    explicit HintWrap(Fakes& f) : f(f) {}
    bool Open() override {
        f.log += "hint ";
        return true;
    }
    void Close() override { f.log += "unhint "; }
    void SetText(const std::string& p) override { f.hintText = p; }
    void EnableSpin(bool on) override { f.spin = on; }
    void PlaceAtCaret() override {}
};

// Runs a key script: plain characters are typed; <BS>, <Enter>, <Up>, <Down>, <Left>,
// <Right> are keys. The state after it: the log, the shown list with its selection, the
// hint with its prototype number and the line with the caret as '|'.
std::string RunScript(Fakes& f, CompletionController& c, const std::string& script) {
    for (size_t i = 0; i < script.size(); ++i) {
        if (script[i] == '<') {
            const size_t end = script.find('>', i);
            const std::string key = script.substr(i + 1, end - i - 1);
            i = end;
            const unsigned vk = key == "Up" ? unsigned(ui::kVkUp) : key == "Down" ? unsigned(ui::kVkDown)
                              : key == "Left" ? unsigned(ui::kVkLeft) : key == "Right" ? unsigned(ui::kVkRight) : 0u;
            if (vk) {
                const bool go = c.OnListKeyDown(vk) && c.OnHintKeyDown(vk);
                if (go && vk == ui::kVkLeft && f.column > 0) --f.column;
                if (go && vk == ui::kVkRight) ++f.column;
                if (go && (vk == ui::kVkUp || vk == ui::kVkDown)) {
                    f.caretLine += vk == ui::kVkUp ? -1 : 1;
                    f.log += "view-" + key + " ";
                }
            } else if (key == "BS") {
                if (f.column > 0) {
                    const char gone = f.line[size_t(f.column - 1)];
                    if (gone == '(' || gone == ')') c.OnParen(gone, -1);
                    f.line.erase(size_t(--f.column), 1);
                }
                c.OnChar('\b');
            } else if (key == "Enter") {
                if (c.OnEnter()) f.log += "view-enter ";
            }
            continue;
        }
        f.line.insert(size_t(f.column++), 1, script[i]);
        c.OnChar(uint8_t(script[i]));
    }
    std::string s = f.log;
    if (c.ListShown()) {
        s += "| list";
        for (size_t k = 0; k < f.items.size(); ++k)
            s += (int(k) == f.selected ? " *" : " ") + f.items[k];
    }
    if (c.HintShown())
        s += "| hint " + std::to_string(c.CurrentPrototype()) + " " + f.hintText + " spin=" +
             (f.spin ? "on" : "off");
    std::string l = f.line;
    l.insert(size_t(f.column), "|");
    return s + " | line " + l;
}

TEST(Completion, KeyScripts) {
    CandidateSet set;
    set.Add("delay_ms", "void delay_ms(int ms)");
    set.Add("delay_us", "void delay_us(int us)");
    set.Add("init_port", "void init_port(int n)");
    set.Add("init_port", "void init_port(int n, int mode)");
    set.Add("sum", "int sum(int a, int b)");
    set.Add("delay_ms", "void delay_ms(int ms)"); // twice: shown once
    struct Case {
        const char* name;
        const char* script;
        const char* want;
    };
    const Case cases[] = {
        {"four letters: no list, the fifth shows it", "dela",
         " | line dela|"},
        {"fifth letter", "delay", "| list *delay_ms delay_us | line delay|"},
        {"typing on filters", "delay_u", "| list *delay_us | line delay_u|"},
        {"Backspace rebuilds from scratch", "delay_u<BS>",
         "close | list *delay_ms delay_us | line delay_|"},
        {"Down at the last item changes nothing and is consumed", "delay<Down><Down><Down>",
         "| list delay_ms *delay_us | line delay|"},
        {"Up at the first item is consumed", "delay<Up>", "| list *delay_ms delay_us | line delay|"},
        {"Enter inserts the rest and leaves the caret after the name", "delay<Down><Enter>",
         "insert[_us] close  | line delay_us|"},
        {"Enter without a list goes to the view", "x<Enter>", "view-enter  | line x|"},
        {"Space closes the list", "delay ", "close  | line delay |"},
        {"Left closes the list and moves", "delay<Left>", "close  | line dela|y"},
        {"reserved words too", "unsig", "| list *unsigned | line unsig|"},
        {"a name with two prototypes opens the hint with the spin",
         "init_port(", "close hint | hint 1 void init_port(int n) spin=on | line init_port(|"},
        {"Down steps, Down again wraps",
         "init_port(<Down>", "close hint | hint 2 void init_port(int n, int mode) spin=on | line init_port(|"},
        {"wraps to the first", "init_port(<Down><Down>",
         "close hint | hint 1 void init_port(int n) spin=on | line init_port(|"},
        {"Up wraps to the last", "init_port(<Up>",
         "close hint | hint 2 void init_port(int n, int mode) spin=on | line init_port(|"},
        {"one prototype: no spin", "sum(", "hint | hint 1 int sum(int a, int b) spin=off | line sum(|"},
        {"inner call counts its parentheses", "sum(sum(1,2)",
         "hint | hint 1 int sum(int a, int b) spin=off | line sum(sum(1,2)|"},
        {"the second ')' closes it", "sum(sum(1,2))", "hint unhint  | line sum(sum(1,2))|"},
        {"deleting the ')' reopens the count", "sum(1)<BS>", "hint unhint  | line sum(1|"},
        {"unknown name: no hint", "nothing(", " | line nothing(|"},
        {"Left at the show column closes the hint", "sum(<Left>", "hint unhint  | line sum|("},
        {"Up with one prototype on the show line closes it and moves", "sum(<Up>",
         "hint unhint view-Up  | line sum(|"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fakes f;
        HintWrap hint(f);
        CompletionController c(f, f, hint);
        c.candidates = &set;
        c.reservedWords = {"unsigned", "union", "", "unused_after_the_end"};
        EXPECT_EQ(RunScript(f, c, k.script), k.want);
    }
}

TEST(Completion, NameFromTheLineAboveAndSwitches) {
    CandidateSet set;
    set.Add("sum", "int sum(int a, int b)");
    {
        Fakes f;
        HintWrap hint(f);
        CompletionController c(f, f, hint);
        c.candidates = &set;
        f.above = {"x = sum"};
        EXPECT_EQ(RunScript(f, c, "("), "hint | hint 1 int sum(int a, int b) spin=off | line (|");
    }
    struct Case {
        const char* name;
        CompletionSettings s;
        bool canComplete;
        const char* want;
    };
    const Case cases[] = {
        {"master switch off", {false, true, true, 5}, true, " | line summa|"},
        {"read-only document", {true, true, true, 5}, false, " | line summa|"},
        {"functions off: reserved words only", {true, false, true, 3}, true, " | line summa|"},
        {"three letters", {true, true, false, 3}, true, "| list *summary | line summa|"},
    };
    set.Add("summary", "void summary(void)");
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Fakes f;
        f.canComplete = k.canComplete;
        HintWrap hint(f);
        CompletionController c(f, f, hint);
        c.candidates = &set;
        c.settings = k.s;
        EXPECT_EQ(RunScript(f, c, "summa"), k.want);
    }
    EXPECT_EQ(CompletionSettings::MinCharsFrom(0), 5);
    EXPECT_EQ(CompletionSettings::MinCharsFrom(-3), 1);
    EXPECT_EQ(CompletionSettings::MinCharsFrom(31), 30);
    EXPECT_EQ(CompletionSettings::MinCharsFrom(7), 7);
}

} // namespace
} // namespace q3v::ide

#include "ide/editor/popup_place.h"

namespace q3v::ide {
namespace {

TEST(Completion, PopupPlacement) {
    const PopupArea screen{0, 0, 1000, 700};
    struct Case {
        const char* name;
        PopupKind kind;
        int caretX, caretTop;
        int x, y;
    };
    const Case cases[] = {
        {"below the caret line", PopupKind::list, 100, 200, 100, 216},
        {"above when it does not fit below", PopupKind::list, 100, 650, 100, 570},
        {"list at the right edge ends at the caret", PopupKind::list, 900, 200, 700, 216},
        {"hint at the right edge, caret in the right half", PopupKind::hint, 900, 200, 700, 216},
        {"hint too wide, caret in the left half", PopupKind::hint, 400, 200, 400, 216},
    };
    for (const Case& c : cases) {
        const PopupSpot s = PlacePopup(c.kind, c.caretX, c.caretTop, 16, c.kind == PopupKind::hint && c.caretX == 400 ? 700 : 200, 80, screen);
        EXPECT_EQ(s.x, c.x) << c.name;
        EXPECT_EQ(s.y, c.y) << c.name;
    }
    EXPECT_EQ(HintWidth(8, 10), 150);
    EXPECT_EQ(HintWidth(8, 40), 280);
    EXPECT_EQ(HintWidth(0, 200), 150) << "an unreadable font counts as width 1";
}

} // namespace
} // namespace q3v::ide
