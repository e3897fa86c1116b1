// Member sources changed outside the editor: when they are read back, how their markers
// become levels, and how the old layer's levels and flags are restored onto the new lines.
#include "ide/document/doc_messages.h"
#include "ide/document/qlw_test_support.h"
#include "platform/codepage.h"

#include <sys/stat.h>

namespace q3v::ide {
namespace {

using namespace testing;

// Sets access and modification time alike, in whole seconds. The reload test is a strict "newer
// than recorded", so tests need exact times rather than whatever the clock gave at the write.
void SetMtime(const std::string& path, int64_t t) {
    struct timespec ts[2] = {{time_t(t), 0}, {time_t(t), 0}};
    ::utimensat(AT_FDCWD, path.c_str(), ts, 0);
}

// Writes a run in the notation the test trees are built from: two spaces per level below 1, "+" or
// "-" for an open or closed title, then "|" and the escaped text. Lines inside closed layers are
// listed too, so a "-" title can still be followed by deeper lines.
std::string RunDump(CQuilloDoc& doc, LINENODE* run) {
    std::string out;
    int n = 0;
    // The cap of 1000 lines ends the walk even if a broken tree links back to itself, so such a
    // run fails the comparison instead of hanging the test.
    for (LINENODE* l = run; l && n < 1000; l = GetNextLine(l, true), ++n) {
        out += std::string(size_t(2 * (l->level - 1)), ' ');
        if (IsTitleLine(l)) out += IsOpenTitle(l) ? "+" : "-";
        out += "|" + Escaped(LineText(doc, l)) + "\n";
    }
    return out;
}

// A document prog.qlw whose member m.c holds `source`, recorded at time 1000.
struct Member : QlwDocFixture {
    // Declared before path, whose initializer uses it; members are initialized in declaration
    // order.
    ScratchDir dir;
    std::string path = dir / "m.c";
    explicit Member(const std::string& source, const char* tree = "+|/* m.c */\n  |old\n") {
        Load(tree, dir / "prog.qlw");
        WriteFile(dir / "prog.qlw", "");
        WriteFile(path, source);
        // Has to follow the write, which would itself renew the time. At 2000 the source counts as
        // newer than a record of 1000, but not than one of 2000 or 3000.
        SetMtime(path, 2000);
    }
    // The run that comes back is not linked into the document, so a caller that gets one has to
    // free it with FreeLines.
    LINENODE* Reload(int64_t recorded = 1000, const std::string& format = "/*~%s*/") {
        return doc->ReloadNewerMemberSource(path, format, recorded);
    }
};

// A source is read only if its time is strictly greater than the recorded one and it belongs to
// this document; a record of 0 means no time is known and also stops the read. Each refusal is
// silent, hence the check that no message was shown.
TEST(MemberReload, ReadsOnlyANewerOwnSource) {
    struct Case {
        const char* name;
        std::string source;
        int64_t recorded;
        bool read;
    } cases[] = {
        {"newer", "/*~prog.qlw */\r\na\r\n", 1000, true},
        {"same time", "/*~prog.qlw */\r\na\r\n", 2000, false},
        {"not recorded", "/*~prog.qlw */\r\na\r\n", 0, false},
        {"older", "/*~prog.qlw */\r\na\r\n", 3000, false},
        {"another document's", "/*~other.qlw */\r\na\r\n", 1000, false},
    };
    for (const Case& c : cases) {
        Member m(c.source);
        EXPECT_EQ(m.Reload(c.recorded) != nullptr, c.read) << c.name;
        EXPECT_EQ(m.prompts.Shown(), "") << c.name;
    }
}

// The header line is dropped, and each "~~{" or "~~}" behind the marker head moves a line one
// level from the line before it. In the first case the title is 1, "int f(void)" 1 + 1 = 2, "{" 3,
// and "x;" has no marker and stays at 3. "}" has two closers, giving 3 - 2 = 1, which is raised to
// 2 because level 1 is kept for titles. In the last case 1 - 3 = -2 is raised to 2 the same way.
TEST(MemberReload, MarkersBecomeLevelsAndLineEndsDecideTheLastLine) {
    struct Case {
        const char* name;
        std::string source;
        const char* run;
    } cases[] = {
        {"markers, CR LF",
         "/*~prog.qlw */\r\n/* m.c */\r\nint f(void)\t\t\t/*~~~{ */\r\n{\t\t\t/*~~~{ */\r\n"
         "x;\r\n}\t\t\t/*~~~}~~} */\r\ntail\r\n",
         "-|/* m.c */\n  -|int f(void)\n    |{\n    |x;\n  |}\n  |tail\n"},
        {"LF ends give no empty last line", "/*~prog.qlw */\n/* m.c */\na\nb\n",
         "-|/* m.c */\n  |a\n  |b\n"},
        {"surplus closers stay at level 2",
         "/*~prog.qlw */\n/* m.c */\na\t\t\t/*~~~}~~}~~} */\nb\n", "-|/* m.c */\n  |a\n  |b\n"},
    };
    for (const Case& c : cases) {
        Member m(c.source);
        LINENODE* run = m.Reload();
        ASSERT_NE(run, nullptr) << c.name;
        EXPECT_EQ(RunDump(*m.doc, run), c.run) << c.name;
        m.doc->FreeLines(run);
    }
}

// The "all" answers are remembered in the document, so the three reloads of a case must share one
// Member. The recorded time stays at 1000, so the source looks newer on each call and only the
// remembered answer can suppress the question.
TEST(MemberReload, QuestionWithApplyToAll) {
    struct Case {
        int code;
        bool all;
        int askedTimes;
        int read;
    } cases[] = {
        {10, true, 1, 3},  // Yes to all: the rest without asking
        {10, false, 3, 3}, // Yes each time
        {11, true, 1, 0},  // No to all
        {11, false, 3, 0},
    };
    for (const Case& c : cases) {
        Member m("/*~prog.qlw */\r\na\r\n");
        // Three answers are queued even where one should do, so a needless second question shows
        // up in the count of questions asked.
        for (int i = 0; i < 3; ++i) m.host.newer.push_back({c.code, c.all});
        int read = 0;
        for (int i = 0; i < 3; ++i)
            if (LINENODE* r = m.Reload()) {
                ++read;
                m.doc->FreeLines(r);
            }
        EXPECT_EQ(int(m.host.asked.size()), c.askedTimes) << c.code << c.all;
        EXPECT_EQ(read, c.read) << c.code << c.all;
        if (!m.host.asked.empty()) {
            EXPECT_EQ(m.host.asked[0], "m.c");
        }
    }
    Member quiet("/*~prog.qlw */\r\na\r\n");
    // With the setting at 0 the newer source is read without a question, and the remembered "all"
    // answers are not consulted either.
    quiet.prompts.ints["ReadNewFile"] = 0;
    LINENODE* r = quiet.Reload();
    EXPECT_NE(r, nullptr);
    EXPECT_TRUE(quiet.host.asked.empty());
}

TEST(MemberReload, ReadOnlyDocumentTellsAndReadsNothing) {
    Member m("/*~prog.qlw */\r\na\r\n");
    m.doc->GetBuffer()->SetReadOnly(false);
    EXPECT_EQ(m.Reload(), nullptr);
    EXPECT_EQ(m.prompts.Shown(), "2154/0");
    EXPECT_EQ(m.prompts.shown[0].args, std::vector<std::string>{"m.c"});
}

TEST(MemberReload, HeaderAndLevelHelpers) {
    QlwDocFixture f;
    EXPECT_TRUE(f.doc->IsMemberHeaderLine("/*~../p.QLW */", "/*~%s*/"));
    // A format without "%s" is compared as a whole, here ";~". The ".qlw" test ignores case, but
    // the head must match exactly.
    EXPECT_TRUE(f.doc->IsMemberHeaderLine(";~p.qlw", ";~"));
    EXPECT_FALSE(f.doc->IsMemberHeaderLine(";~p.qlw", "/*~%s*/"));
    EXPECT_FALSE(f.doc->IsMemberHeaderLine("/*~ */", "/*~%s*/"));
    EXPECT_FALSE(f.doc->IsMemberHeaderLine("/*~p.qlw */", ""));
    uint32_t flags = 0;
    // The key doubles the running value and adds the next byte: 97, then 97 * 2 + 98 = 292, then
    // 292 * 2 + 99 = 683.
    EXPECT_EQ(f.doc->GetLineMatchKey("abc", nullptr, &flags, false), 683u);
    flags = 0;
    // An object marker is looked for only while the flags are 0. When found, the key is the number
    // behind it, not a sum over the text, and LF_OBJECT is set for the caller.
    EXPECT_EQ(f.doc->GetLineMatchKey("/*~~#OLE#:12 */", nullptr, &flags, false), 12u);
    EXPECT_EQ(flags, LF_OBJECT);
}

// Matched lines take the old level and flags; unmatched ones keep their marker distance from the
// line before and are marked open. Every level is then held to at most one more than the previous
// line. In the jump case "deep" was at 4 but now follows the title at 1, so it gets 2; "p" lies
// before the position already reached and is found by the second search, over the earlier lines.
// In the last case "y" loses its title mark because "p" returns to level 2 and leaves it
// childless.
TEST(RestoreLayers, MatchedLinesTakeTheirOldLevelsAndFlags) {
    struct Case {
        const char* name;
        const char* old;
        const char* fresh; // the reloaded run, levels from markers
        const char* expect;
    } cases[] = {
        {"unchanged layers come back closed as they were",
         "+|t\n  |a\n  -|f\n    |b\n    |c\n  |d\n", "+|t\n  |a\n  |f\n  |b\n  |c\n  |d\n",
         "+|t\n  |a\n  -|f\n    |b\n    |c\n  |d\n"},
        {"repeated lines match in order", "+|t\n  |x\n  +|y\n    |x\n  |x\n",
         "+|t\n  |x\n  |y\n  |x\n  |x\n", "+|t\n  |x\n  +|y\n    |x\n  |x\n"},
        {"a new line takes the marker level", "+|t\n  |a\n  -|f\n    |b\n",
         "+|t\n  |a\n  |new\n  |f\n  |b\n", "+|t\n  |a\n  |new\n  -|f\n    |b\n"},
        {"nested run from markers", "+|t\n  |a\n",
         "+|t\n  +|n1\n    +|n2\n      |n3\n  |a\n", "+|t\n  +|n1\n    +|n2\n      |n3\n  |a\n"},
        {"levels never jump more than one", "+|t\n  +|p\n    +|q\n      |deep\n",
         "+|t\n  |deep\n  |p\n", "+|t\n  |deep\n  |p\n"},
        {"surplus closers and missing levels", "+|t\n  +|p\n    |q\n",
         "+|t\n  +|x\n    +|y\n      |p\n  |q\n", "+|t\n  +|x\n    |y\n  +|p\n    |q\n"},
    };
    for (const Case& c : cases) {
        QlwDocFixture f;
        f.Load(c.old, "/nowhere/prog.qlw");
        LINENODE* run = BuildRun(*f.doc, c.fresh);
        ASSERT_NE(run, nullptr) << c.name;
        // The run as the reload leaves it: closed titles, levels from its markers.
        for (LINENODE* l = run; l; l = GetNextLine(l, true))
            SetLineFlags(l, GetLineFlags(l) & LF_TITLE);
        // The old layer is only read here, and the new run is rebuilt in place without being
        // linked into the document, so both are still freed separately.
        f.doc->RestoreMemberLayers(f.doc->GetBuffer()->firstLine, run);
        EXPECT_EQ(RunDump(*f.doc, run), c.expect) << c.name;
        // The tree is sound: children one deeper, back links consistent.
        for (LINENODE* l = run; l; l = GetNextLine(l, true)) {
            if (l->firstChild) {
                EXPECT_EQ(l->firstChild->level, l->level + 1) << c.name;
                EXPECT_EQ(l->firstChild->back, l) << c.name;
            }
            if (l->next) {
                EXPECT_EQ(l->next->back, l) << c.name;
            }
        }
        f.doc->FreeLines(run);
    }
}

TEST(RestoreLayers, ObjectsFollowTheirNumbers) {
    QlwDocFixture f;
    f.Load("+|t\n  |a\n  j|\n", "/nowhere/prog.qlw");
    LINENODE* obj = GetNextLine(GetNextLine(f.doc->GetBuffer()->firstLine, true), true);
    // The two lists run in parallel: the line at an index owns the number at the same index. The
    // old line's match key is looked up through them, so both must be set before the restore.
    f.doc->objectLines = {obj};
    f.doc->objectNumbers = {12};
    // Number 12 has an owner in the old layer, so its entry moves to the new line. Number 99 has
    // none; that line loses the object flag and is matched by its text like any other.
    LINENODE* run = BuildRun(*f.doc, "+|t\n  |a\n  |/*~~#OLE#:12 */\n  |/*~~#OLE#:99 */\n");
    for (LINENODE* l = run; l; l = GetNextLine(l, true)) SetLineFlags(l, GetLineFlags(l) & LF_TITLE);
    f.doc->RestoreMemberLayers(f.doc->GetBuffer()->firstLine, run);
    LINENODE* moved = GetNextLine(GetNextLine(run, true), true);
    ASSERT_EQ(f.doc->objectLines.size(), 1u);
    EXPECT_EQ(f.doc->objectLines[0], moved);
    EXPECT_TRUE(HasLineFlag(moved, LF_OBJECT));
    EXPECT_FALSE(HasLineFlag(GetNextLine(moved, true), LF_OBJECT)) << "99 is no item";
    // The entry now points into the run, so it is dropped before the lines are freed.
    f.doc->objectLines.clear();
    f.doc->FreeLines(run);
}

// The whole road: a saved document, its member edited outside, reopened with Yes.
TEST(MemberReload, ReopenReadsTheNewerMemberIntoItsLayer) {
    ScratchDir dir;
    {
        QlwDocFixture f;
        f.Load("+|/* m.c */\n  |int a;\n  -|void f(void)\n    |{\n    |}\n+|/* n.c */\n  |int n;\n",
               dir / "prog.qlw");
        AddLineFlags(f.Line("/* m.c */"), kKeepLayers);
        ASSERT_EQ(f.doc->SaveNativeFile(dir / "prog.qlw", nullptr, false), 1);
    }
    std::string src = ReadFile(dir / "m.c");
    // Only the six characters of "int a;" are replaced, so whatever the save wrote behind them on
    // that line now follows "int added;".
    src.replace(src.find("int a;"), 6, "int a = 5;\r\nint added;");
    WriteFile(dir / "m.c", src);
    // A rewrite within the same second would leave the time equal to the recorded one, which does
    // not count as newer; the extra 100 seconds rule that out.
    SetMtime(dir / "m.c", GetFileModifyTime(dir / "m.c") + 100);
    QlwDocFixture g;
    g.host.newer = {{10, false}};
    ASSERT_TRUE(g.doc->ReadNativeFile(dir / "prog.qlw", nullptr, false, 0)) << g.prompts.Shown();
    EXPECT_EQ(g.host.asked, std::vector<std::string>{"m.c"});
    // "int a = 5;" and "int added;" match no old line, so they are placed by markers at 2 and 3,
    // and the first becomes an open title. "void f(void)" matches and comes back closed at level
    // 2.
    const std::string dump = DumpQlwDoc(*g.doc, dir.path());
    EXPECT_EQ(dump.substr(0, dump.find("caret")),
              "01000403 @$/m.c |/* m.c */\n"
              // the open marker moved to the added line with the edit
              "  00000003 |int a = 5;\n"
              "    00000000 |int added;\n"
              "  00000001 |void f(void)\n"
              "    00000000 |{\n"
              "    00000000 |}\n"
              "01000003 @$/n.c |/* n.c */\n"
              "  00000000 |int n;\n");
    EXPECT_TRUE(g.doc->GetBuffer()->IsModified());
    EXPECT_EQ(g.doc->memberSources, (std::vector<std::string>{dir / "m.c", dir / "n.c"}));
}

// "LayerOptionUpdate" 2: the newer member's lines are layered by the rules, not by the old
// layer's levels.
TEST(MemberReload, ReopenLayersTheNewerMemberByTheRules) {
    ScratchDir dir;
    {
        QlwDocFixture f;
        f.Load("+|/* m.c */\n  |int a;\n", dir / "prog.qlw");
        ASSERT_EQ(f.doc->SaveNativeFile(dir / "prog.qlw", nullptr, false), 1);
    }
    std::string src = ReadFile(dir / "m.c");
    // The inserted lines carry no markers. A line without one keeps the level of the line before,
    // so the depth of 4 expected below for "a = 0;" can only come from the layering rules.
    src.replace(src.find("int a;"), 6, "int a;\r\nvoid f(void)\r\n{\r\n    if (a) {\r\n        a = 0;\r\n    }\r\n}");
    WriteFile(dir / "m.c", src);
    SetMtime(dir / "m.c", GetFileModifyTime(dir / "m.c") + 100);
    QlwDocFixture g;
    g.prompts.ints["LayerOptionUpdate"] = 2;
    g.host.newer = {{10, false}};
    ASSERT_TRUE(g.doc->ReadNativeFile(dir / "prog.qlw", nullptr, false, 0)) << g.prompts.Shown();
    EXPECT_EQ(RunDump(*g.doc, g.doc->GetBuffer()->firstLine),
              "-|/* m.c */\n"
              "  |int a;\n"
              "  +|void f(void)\n"
              "    |{\n"
              "    +|    if (a) {\n"
              "      |        a = 0;\n"
              "      |    }\n"
              "    |}\n");
}

} // namespace
} // namespace q3v::ide

namespace q3v::ide {
namespace {

using namespace testing;

TEST(SourceAsLayer, TitleFormsAndReadOnlyFiles) {
    struct Case {
        const char* name;
        bool readOnly;
        const char* titleHead;
    } cases[] = {{"a.ASM", false, "; "}, {"b.c", false, "/* "}, {"c.h", true, "/* "}};
    for (const Case& c : cases) {
        ScratchDir dir;
        WriteFile(dir / c.name, "line one\r\n\tline two\r\n");
        if (c.readOnly) ::chmod((dir / c.name).c_str(), 0444);
        QlwDocFixture f;
        f.Load("+|earlier\n  |x\n", dir / "p.qlw");
        ASSERT_EQ(f.doc->ReadSourceFileAsLayer(nullptr, dir / c.name), 1) << c.name;
        // The title is document text: the path in it is CP932.
        const std::string path = dir / c.name;
        const std::string head = std::string(c.titleHead) + platform::utf8_to_cp932(path).value_or(path);
        const std::string title = std::string(c.titleHead) == "; " ? head : head + " */";
        // Root can write to a file of mode 0444, so the read-only mark, 00010000 on the title and
        // each body line, is expected only when the test runs as another user.
        const char* ro = c.readOnly && ::geteuid() != 0 ? "00010001" : "00000001";
        const std::string mark = c.readOnly && ::geteuid() != 0 ? "00010000" : "00000000";
        std::string dump = DumpQlwDoc(*f.doc, dir.path());
        EXPECT_EQ(dump.substr(0, dump.find("caret")),
                  "00000003 |earlier\n  00000000 |x\n" + std::string(ro) + " @$/" + c.name + " |" +
                      Escaped(title) + "\n  " + mark + " |line one\n  " + mark + " |\\x09line two\n")
            << c.name;
        // Taking in a plain source must not change what the document itself is, nor move the caret
        // from the first line.
        EXPECT_TRUE(f.doc->GetBuffer()->IsNativeDocument());
        EXPECT_EQ(f.doc->GetBuffer()->caretLineNumber, 1);
    }
}

} // namespace
} // namespace q3v::ide
