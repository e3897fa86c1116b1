// Tag jumps on real files in a scratch folder, with a fake application: the line grammar,
// the file search, generated sources of layered documents, next/back jumps and messages.
#include "ide/editor/tag_jump.h"
#include "ide/editor/testing/plain_doc_core.h"

#include "ide/editor/atom_table.h"
#include "ide/editor/testing/fake_host.h"
#include "ide/editor/testing/tree_fixture.h"
#include "platform/codepage.h"

#include <deque>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace q3v::ide {
namespace {

using testing::RecordingHost;

// Each instance gets a folder of its own and removes it with everything in it when it goes out of
// scope. mkdtemp writes the unique name over the six X's, which is why it needs the writable
// buffer t.data().
struct Scratch {
    std::string path;
    Scratch() {
        std::string t = (std::filesystem::temp_directory_path() / "q3vtagXXXXXX").string();
        path = mkdtemp(t.data());
    }
    ~Scratch() { std::filesystem::remove_all(path); }
    std::string operator/(const std::string& n) const { return path + "/" + n; }
    // Parent folders come first because ofstream creates none. Binary mode keeps "\r\n" as
    // written, and the temporary stream closes at the end of the statement, so the file is
    // complete when Write returns.
    void Write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories(std::filesystem::path(*this / name).parent_path());
        std::ofstream(*this / name, std::ios::binary) << text;
    }
};

std::string Lines(int n, const std::string& at12 = "") {
    std::string s;
    for (int i = 1; i <= n; ++i) s += (i == 12 && !at12.empty() ? at12 : "line " + std::to_string(i)) + "\n";
    return s;
}

// Answers from what a test sets up and records what the jump code asks for: log holds opens,
// dialogs, activations, keywords and external hand-overs in call order. docs owns the documents
// through unique_ptr, so the raw pointers and references handed out stay valid while the vector
// grows.
struct FakeApp : TagJumpHost {
    RecordingHost prompts;
    std::vector<std::unique_ptr<CQuilloDocCore>> docs;
    CQuilloDocCore* output = nullptr;
    std::string project, cwd = "/";
    std::map<std::string, std::string> layeredTrees; // path -> fixture for OpenDocument
    std::map<std::string, int> splitMode;            // layered path -> mode
    std::map<std::pair<std::string, std::string>, int> members;
    std::deque<std::pair<int, std::string>> choices;
    std::deque<int> wrapAnswers;
    std::vector<std::string> log;
    std::string status;
    std::set<std::string> readOnly;
    bool IsReadOnlyFile(const std::string& p) override { return readOnly.count(p) > 0; }

    MessageSink& Messages() override { return prompts; }
    SettingsReader& Settings() override { return prompts; }
    std::vector<CQuilloDocCore*> OpenDocuments() override {
        std::vector<CQuilloDocCore*> v;
        for (auto& d : docs) v.push_back(d.get());
        return v;
    }
    std::string DocumentName(CQuilloDocCore& d) override {
        const CQuilloBuffer& b = *d.GetBuffer();
        return b.IsUntitled() ? "Untitled" + std::to_string(b.untitledNumber) : b.pathName;
    }
    bool IsOutputWindow(CQuilloDocCore* d) override { return d && d == output; }
    std::string CurrentProjectFolder() override { return project; }
    std::string CurrentFolder() override { return cwd; }
    CQuilloDocCore& Add(const std::string& path, const std::string& fixture) {
        docs.push_back(std::make_unique<PlainDocCore>(prompts, prompts));
        CQuilloDocCore& d = *docs.back();
        std::string error;
        EXPECT_TRUE(testing::LoadTree(d, fixture, &error)) << error;
        if (path.empty()) {
            d.GetBuffer()->SetUntitled();
        } else {
            d.GetBuffer()->pathName = path;
        }
        d.GetBuffer()->SetCaretLine(d.GetBuffer()->firstLine, false);
        d.GetBuffer()->caretLineNumber = 1;
        return d;
    }
    CQuilloDocCore* OpenDocument(const std::string& path, bool readOnly) override {
        log.push_back("open " + path + (readOnly ? " ro" : ""));
        // A registered fixture wins over the file on disk, so the bytes of a layered file are not
        // read here.
        if (auto it = layeredTrees.find(path); it != layeredTrees.end()) return &Add(path, it->second);
        std::ifstream f(path, std::ios::binary);
        std::string fixture, line;
        // Each file line becomes one fixture line: a carriage return at its end is dropped and
        // backslashes are doubled, so a\b followed by "\r\n" becomes |a\\b.
        while (std::getline(f, line)) {
            std::string esc;
            if (!line.empty() && line.back() == '\r') line.pop_back();
            for (char c : line) esc += c == '\\' ? std::string("\\\\") : std::string(1, c);
            fixture += "|" + esc + "\n";
        }
        // An empty file gives no line at all, so the document gets one empty line for the caret to
        // stand on.
        if (fixture.empty()) fixture = "|\n";
        return &Add(path, fixture);
    }
    int SourceSplitMode(CQuilloDocCore& d) override { return splitMode[d.GetBuffer()->pathName]; }
    int GetMemberIndex(const std::string& l, const std::string& s) override {
        auto it = members.find({l, s});
        return it == members.end() ? -1 : it->second;
    }
    // Answers are taken in order; once they run out the dialog counts as cancelled, which also
    // ends a jump that keeps asking.
    int ChooseQlwFile(std::string& chosen) override {
        log.push_back("choose");
        if (choices.empty()) return kQlwCancelled;
        auto [a, p] = choices.front();
        choices.pop_front();
        chosen = p;
        return a;
    }
    int AskWrap(int id) override {
        log.push_back("wrap " + std::to_string(id));
        if (wrapAnswers.empty()) return 11;
        const int a = wrapAnswers.front();
        wrapAnswers.pop_front();
        return a;
    }
    void ShowTagText(const std::string& t) override { status = t; }
    void ActivateDocWindow(CQuilloDocCore& d) override { log.push_back("activate " + DocumentName(d)); }
    void ShowLine(CQuilloDocCore& d, LINENODE* l) override {
        d.GetBuffer()->SetCaretLine(l, false);
        d.GetBuffer()->caretLineNumber = d.VisibleLineNumber(l);
    }
    void RecordKeyword(int k) override { log.push_back("keyword " + std::to_string(k)); }
    bool UseExternalEditor() override { return externalEditor; }
    void OpenFileAtLine(const std::string& path, int line) override {
        log.push_back("external " + path + ":" + std::to_string(line));
    }
    bool externalEditor = false;

    // Caret of the document with that name: "line:column |text" and the selection.
    std::string Caret(const std::string& name) {
        // The first document of that name is used. The selection is printed from caret to anchor,
        // so "sel 9-10" means the caret at column 9 and the anchor at 10.
        for (auto& d : docs)
            if (DocumentName(*d) == name) {
                const CQuilloBuffer& b = *d->GetBuffer();
                std::string s = std::to_string(b.caretLineNumber) + ":" + std::to_string(b.caretColumn) +
                                " |" + testing::LineText(*d, b.caretLine);
                if (b.selectionMode == kSelChars)
                    s += " sel " + std::to_string(b.caretColumn) + "-" + std::to_string(b.anchorColumn);
                return s;
            }
        return "<not open>";
    }
};

// A text as a document holds it, in CP932 (the scratch folder may have a Japanese name).
std::string Cp932(const std::string& utf8) { return platform::utf8_to_cp932(utf8).value_or(utf8); }

// A document holding one message line, as the output window or an ordinary document.
struct Jump {
    // app stands before tj because tj keeps a reference to it: members are built in this order and
    // destroyed in reverse.
    FakeApp app;
    TagJump tj{app};
    CQuilloDocCore* msgs = nullptr;
    Jump(const std::string& line, const std::string& docPath = "", bool output = false) {
        std::string esc;
        // The doubling runs on the converted bytes, so a 0x5C that is the second byte of a CP932
        // character, as in ソ (0x83 0x5C), is doubled like a real backslash.
        for (char c : Cp932(line)) esc += c == '\\' ? std::string("\\\\") : std::string(1, c);
        msgs = &app.Add(docPath, "|" + esc + "\n|second message line\n");
        if (output) app.output = msgs;
    }
};

TEST(TagJumpLines, Table) {
    Scratch t;
    // The quoted 'x' of the first message is looked up in this line: its first x, inside the
    // quotes at column 9, is what gets selected.
    t.Write("src/main.c", Lines(50, "int y = 'x' + x;"));
    t.Write("proj/main.c", Lines(50));
    t.Write("My Files/a.c", Lines(20));
    t.Write("src/a.c", Lines(5));
    t.Write("tool.EXE", "");
    t.Write("ソース 一/main.c", Lines(10));
    struct Case {
        const char* name;
        std::string line;
        bool output;
        std::string target, caret, status;
        std::string doc = {}; // the message document, default build/out.txt
    } cases[] = {
        {"compiler message", t / "src/main.c(12): error E0123: 'x'", true, t / "src/main.c",
         "12:9 |int y = 'x' + x; sel 9-10", "): error E0123: 'x'"},
        {"project folder of the output window", "main.c 40 warning", true, t / "proj/main.c",
         "40:0 |line 40", " warning"},
        {"untitled document", "Untitled2(7)", false, "Untitled2", "7:0 |u7", ")"},
        {"colon before the number", t / "src/main.c:12", false, t / "src/main.c", "1:0 |line 1",
         ":12"},
        {"a name with a blank", t / "My Files/a.c 10", false, t / "My Files/a.c", "10:0 |line 10", ""},
        {"ten digits", t / "src/a.c(1234567890)", false, t / "src/a.c", "5:0 |line 5", ")"},
        {"Windows separators", "..\\src\\a.c(3)", false, t / "src/a.c", "3:0 |line 3", ")"},
        {"./ prefix", "./main.c(2)", false, t / "proj/main.c", "2:0 |line 2", ")", t / "proj/x.txt"},
        // The message file's folder has a Japanese name and a blank.
        {"folder of the document", "main.c(4) : error", false, t / "ソース 一/main.c", "4:0 |line 4",
         ") : error", t / "ソース 一/msgs.txt"},
    };
    for (const Case& c : cases) {
        Jump j(c.line, c.doc.empty() ? t / "build/out.txt" : c.doc, c.output);
        j.app.project = t / "proj";
        CQuilloDocCore& u = j.app.Add("", "|u1\n|u2\n|u3\n|u4\n|u5\n|u6\n|u7\n");
        u.GetBuffer()->untitledNumber = 2;
        ASSERT_TRUE(j.tj.CanTagJump(j.msgs)) << c.name;
        EXPECT_TRUE(j.tj.OnTagJump(*j.msgs)) << c.name << " " << j.app.prompts.Shown();
        EXPECT_EQ(j.app.Caret(c.target), c.caret) << c.name;
        EXPECT_EQ(j.app.status, c.status) << c.name;
        EXPECT_EQ(j.tj.GetTagSourceDocument(), j.msgs) << c.name;
        EXPECT_EQ(j.app.prompts.Shown(), "") << c.name;
    }
}

TEST(TagJumpLines, NothingToJumpTo) {
    Scratch t;
    t.Write("tool.EXE", "");
    t.Write("a.c", Lines(3));
    struct Case {
        std::string line;
        bool enabled;
    } cases[] = {
        {t / "tool.EXE 3", true},   {"nothing.c(3)", true}, {"\"a.c\"(3)", false},
        {"  <a.c>", false},         {"// a.c(3)", false},   {"/* a.c */", false},
        {"*a.c", false},            {"?", false},           {"|x", false},
        {"", false},                {"   ", false},
    };
    for (const Case& c : cases) {
        Jump j(c.line, t / "x.txt");
        EXPECT_EQ(j.tj.CanTagJump(j.msgs), c.enabled) << c.line;
        EXPECT_FALSE(j.tj.OnTagJump(*j.msgs)) << c.line;
        EXPECT_EQ(j.app.docs.size(), 1u) << c.line;
        EXPECT_EQ(j.app.prompts.Shown(), "") << c.line;
    }
    // An absolute name is no comment.
    Jump abs(t / "a.c(2)", t / "x.txt");
    EXPECT_TRUE(abs.tj.CanTagJump(abs.msgs));
}

TEST(TagJumpLines, TheExternalEditorTakesTheFileAndLine) {
    Scratch t;
    t.Write("a.c", Lines(5));
    Jump j("a.c(4): warning", t / "x.txt");
    j.app.cwd = t.path;
    j.app.externalEditor = true;
    // The log is compared as a whole, so an additional open, activate or keyword entry would fail
    // the test as well.
    j.tj.OnTagJump(*j.msgs);
    // Handed over, nothing opened in the editor.
    EXPECT_EQ(j.app.log, std::vector<std::string>{"external " + t / "a.c" + ":4"});
    EXPECT_EQ(j.app.docs.size(), 1u);
}

TEST(TagJumpLines, LineZeroOnlyRefreshes) {
    Scratch t;
    t.Write("a.c", Lines(9));
    Jump j(t / "a.c(0)", t / "x.txt");
    CQuilloDocCore& a = j.app.Add(t / "a.c", "|l1\n|l2\n|l3\n");
    a.GetBuffer()->SetCaretLine(a.GetBuffer()->firstLine->next, false);
    a.GetBuffer()->caretLineNumber = 2;
    EXPECT_TRUE(j.tj.OnTagJump(*j.msgs));
    EXPECT_EQ(j.app.Caret(t / "a.c"), "2:0 |l2");
}

// The layered document prog.qlw with members main.c (split) in a scratch folder.
struct Layered {
    // t must come first: the paths below are built from it during initialisation.
    Scratch t;
    FakeApp* app = nullptr;
    std::string qlw = t / "prog.qlw", main = t / "main.c", util = t / "util.c";
    std::string Tree() const {
        return "+@" + main + "|/* main.c */\n  |int a;\n  |int b;\n  |int c;\n  |int d;\n"
               "+@" + util + "|/* util.c */\n  |u1\n";
    }
    Layered() {
        t.Write("prog.qlw", "QLW\x04");
        t.Write("main.c", "/*~prog.qlw */\r\n/* main.c */\r\nint a;\r\nint b;\r\nint c;\r\nint d;\r\n");
        t.Write("util.c", "/*~prog.qlw */\r\n/* util.c */\r\nu1\r\n");
    }
    void Wire(FakeApp& a) {
        app = &a;
        a.layeredTrees[qlw] = Tree();
        a.members[{qlw, main}] = 0;
        a.members[{qlw, util}] = 1;
    }
};

TEST(TagJumpGenerated, MemberLinesLandInTheLayeredDocument) {
    struct Case {
        int line;
        bool output;
        const char* caret;
        const char* shown;
    } cases[] = {
        {5, false, "4:0 |int c;", ""},  // three lines below the title
        {2, false, "1:0 |/* main.c */", ""},
        {40, false, "5:0 |int d;", ""}, // beyond the member: its last line
        {1, true, "1:0 |/* main.c */", "2093/2500"},
    };
    for (const Case& c : cases) {
        Layered L;
        Jump j(L.main + "(" + std::to_string(c.line) + "): warning", L.t / "out.txt", c.output);
        L.Wire(j.app);
        EXPECT_TRUE(j.tj.OnTagJump(*j.msgs)) << c.line;
        EXPECT_EQ(j.app.Caret(L.qlw), c.caret) << c.line;
        EXPECT_EQ(j.app.prompts.Shown(), c.shown) << c.line;
        EXPECT_EQ(j.app.log[0], "open " + L.qlw);
    }
}

TEST(TagJumpGenerated, SingleSourceLinesShiftByTheHeaderLine) {
    Layered L;
    Jump j(L.t / "whole.c(4)", L.t / "out.txt");
    L.t.Write("whole.c", "/*~prog.qlw */\r\nA\r\nB\r\nC\r\nD\r\n");
    j.app.layeredTrees[L.qlw] = "|A\n+|B\n  |C\n|D\n";
    j.app.members[{L.qlw, L.t / "whole.c"}] = 0;
    j.app.splitMode[L.qlw] = 1;
    EXPECT_TRUE(j.tj.OnTagJump(*j.msgs));
    EXPECT_EQ(j.app.Caret(L.qlw), "3:0 |C");
}

TEST(TagJumpGenerated, UnknownGeneratorAsksAndRemembersTheChoice) {
    Layered L;
    L.t.Write("gen.c", "/*~ made by hand */\r\nx\r\ny\r\n");
    L.t.Write("notqlw.txt", "");
    Jump j(L.t / "gen.c(3)", L.t / "out.txt");
    L.Wire(j.app);
    j.app.members[{L.qlw, L.t / "gen.c"}] = -1;
    j.app.choices = {{kQlwChosen, L.t / "notqlw.txt"},
                     {kQlwChosen, L.t / "missing.qlw"},
                     {kQlwChosen, L.qlw},
                     {kQlwOpenSource, ""}};
    EXPECT_TRUE(j.tj.OnTagJump(*j.msgs));
    EXPECT_EQ(j.app.prompts.Shown(), "2050/1680 2068/1920 2069/1940 2068/1921");
    EXPECT_EQ(j.app.Caret(L.t / "gen.c"), "3:0 |y");
    // The second jump takes the stored answer.
    j.app.prompts.shown.clear();
    j.app.log.clear();
    EXPECT_TRUE(j.tj.OnTagJump(*j.msgs));
    EXPECT_EQ(j.app.prompts.Shown(), "");
    EXPECT_EQ(std::count(j.app.log.begin(), j.app.log.end(), "choose"), 0);
    // Cancelling the choice jumps nowhere.
    Jump k(L.t / "gen.c(3)", L.t / "out2.txt");
    // choices stays empty, so ChooseQlwFile answers kQlwCancelled. k has a TagJump of its own, so
    // the answer remembered in j does not apply here.
    L.Wire(k.app);
    EXPECT_FALSE(k.tj.OnTagJump(*k.msgs));
    EXPECT_EQ(k.app.prompts.Shown(), "2050/1680");
}

TEST(TagJumpNext, WalksMessageLinesAndWrapsOnTheRepeatKey) {
    Scratch t;
    t.Write("a.c", Lines(30));
    const std::string a = t / "a.c";
    FakeApp app;
    TagJump tj(app);
    CQuilloDocCore& out = app.Add(t / "out.txt", "|" + Cp932(a) + "(3) first\n|compiling\n|" +
                                                     Cp932(a) + "(7) second\n|done\n");
    app.output = &out;
    ASSERT_TRUE(tj.OnTagJump(out));
    EXPECT_EQ(app.Caret(a), "3:0 |line 3");
    EXPECT_TRUE(tj.OnNextTagJump(false));
    EXPECT_EQ(app.Caret(a), "7:0 |line 7");
    EXPECT_EQ(app.Caret(t / "out.txt").substr(0, 2), "3:");
    EXPECT_EQ(app.status, ") second");
    // At the end: Q2200, answered by the next-tag-jump key itself.
    app.wrapAnswers = {kCmdNextTagJump};
    EXPECT_TRUE(tj.OnNextTagJump(false));
    EXPECT_EQ(app.Caret(a), "3:0 |line 3");
    EXPECT_EQ(app.Caret(t / "out.txt").substr(0, 2), "1:");
    // Upwards from the first line: Q2201, answered No.
    EXPECT_FALSE(tj.OnNextTagJump(true));
    EXPECT_EQ(app.log.back(), "wrap 2016");
    app.wrapAnswers = {kCmdUpwardNextTagJump};
    EXPECT_TRUE(tj.OnNextTagJump(true));
    EXPECT_EQ(app.Caret(t / "out.txt").substr(0, 2), "3:");
    // "SrchFinishTopEnd" off: the end just stops.
    app.prompts.ints["SrchFinishTopEnd"] = 0;
    app.log.clear();
    EXPECT_FALSE(tj.OnNextTagJump(false));
    EXPECT_TRUE(app.log.empty());
}

TEST(TagJumpBack, ReturnsToTheTagLineOrTheFirstLine) {
    Scratch t;
    t.Write("a.c", Lines(9));
    FakeApp app;
    TagJump tj(app);
    CQuilloDocCore& out = app.Add(t / "out.txt", "|header\n|" + Cp932(t / "a.c") + "(4)\n");
    out.GetBuffer()->SetCaretLine(out.GetBuffer()->firstLine->next, false);
    out.GetBuffer()->caretLineNumber = 2;
    ASSERT_TRUE(tj.OnTagJump(out));
    // There is nothing to go back to while the source's caret still stands on the tag line; moving
    // it away enables the command.
    EXPECT_FALSE(tj.CanBackTagJump(&out));
    out.GetBuffer()->SetCaretLine(out.GetBuffer()->firstLine, false);
    EXPECT_TRUE(tj.CanBackTagJump(&out));
    EXPECT_TRUE(tj.OnBackTagJump());
    EXPECT_EQ(app.Caret(t / "out.txt"), "2:0 |" + Cp932(t / "a.c") + "(4)");
    // The tag line deleted: the first line.
    LINENODE* tag = out.GetBuffer()->firstLine->next;
    out.GetBuffer()->firstLine->next = nullptr;
    out.GetBuffer()->SetCaretLine(out.GetBuffer()->firstLine, false);
    EXPECT_TRUE(tj.OnBackTagJump());
    EXPECT_EQ(app.Caret(t / "out.txt"), "1:0 |header");
    out.GetBuffer()->firstLine->next = tag;
    tj.ForgetDocument(&out);
    EXPECT_FALSE(tj.CanBackTagJump(&out));
    EXPECT_FALSE(tj.CanNextTagJump(false));
}

TEST(TagJumpOpen, WindowLimitAndMissingFiles) {
    Scratch t;
    t.Write("a.c", Lines(3));
    Jump j(t / "a.c(2)", t / "x.txt");
    // With the message document 65 are open, over the limit of 64. a.c exists, so the limit alone
    // stops the jump.
    for (int i = 0; i < kMaxTagDocuments; ++i) j.app.Add(t / ("d" + std::to_string(i)), "|x\n");
    EXPECT_FALSE(j.tj.OnTagJump(*j.msgs));
    EXPECT_EQ(j.app.prompts.Shown(), "2002/1041");
    FakeApp app;
    TagJump tj(app);
    EXPECT_EQ(tj.OpenDocumentForTagJump(t / "gone.c"), nullptr);
    EXPECT_EQ(app.prompts.Shown(), "2085/2300");
    // A read-only file opens read-only after I3004 with its name; the notice can be off.
    app.readOnly = {t / "a.c"};
    ASSERT_NE(tj.OpenDocumentForTagJump(t / "a.c"), nullptr);
    EXPECT_EQ(app.prompts.Shown(), "2085/2300 2026/1430");
    EXPECT_EQ(app.prompts.shown.back().args, std::vector<std::string>{"a.c"});
    EXPECT_EQ(app.log.back(), "open " + (t / "a.c") + " ro");
    // The file still counts as read-only, yet with the notice off it opens without " ro" and adds
    // no message, so the count stays at 2. The flag is back to false after that one open.
    tj.readOnlyNoticeOff = true;
    ASSERT_NE(tj.OpenDocumentForTagJump(t / "a.c"), nullptr);
    EXPECT_EQ(app.prompts.shown.size(), 2u);
    EXPECT_EQ(app.log.back(), "open " + (t / "a.c"));
    EXPECT_FALSE(tj.readOnlyNoticeOff) << "the suppression serves one open";
}

} // namespace
} // namespace q3v::ide
