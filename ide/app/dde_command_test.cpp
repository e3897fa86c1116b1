/*
 * Tests the execute commands in two stages: the parser alone on a table of texts, then whole
 * commands sent through OnDDECommand. For the second stage, a fixture joins the application to a
 * fake window layer and a host that makes documents on request. The fakes write to one shared log,
 * so a test can compare the order of calls as one string. Other results are read from the message
 * boxes shown, the document list and the files on disk.
 */
#include "ide/app/dde_command.h"
#include "ide/project/messages.h"
#include "ide/app/testing/file_command_host_fake.h"

#include "ide/app/file_commands.h"
#include "ide/app/messages.h"
#include "ide/app/testing/open_fixture.h"
#include "ide/editor/testing/tree_fixture.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace q3v::ide::app {
namespace {

TEST(DdeParse, TheFourKindsAndTheirArguments) {
    // One character over kDdeMaxText, so with its prefix the command fails the length check before
    // any prefix is compared. The 250-character path fails there too: 7 + 250 + 3 = 260. With 200
    // characters the total is 210, which passes.
    const std::string long260(260, 'p');
    // In the write_qlw case with blanks, B is read from two characters after the comma, which is
    // its own opening quote, so B is empty. C then starts three characters after that quote, at
    // the next comma, and runs to the following quote, giving ", ".
    const struct {
        std::string text;
        int kind;
        const char *a, *b, *c;
    } cases[] = {
        {R"([open("f.c")])", kDdeOpen, "f.c", "", ""},
        {R"([OPEN("F.C")])", kDdeOpen, "F.C", "", ""},
        {R"([task_jump("a.c","main")])", kDdeTaskJump, "a.c", "main", ""},
        {R"([Task_Jump("a.c","main")])", kDdeTaskJump, "a.c", "main", ""},
        // B starts after the comma behind A's closing quote, not one inside A.
        {R"([task_jump("a,b.c","main")])", kDdeTaskJump, "a,b.c", "main", ""},
        {R"([initalize("a.c")])", kDdeInitialize, "a.c", "", ""},
        {R"([write_qlw("a.c","f","o.txt")])", kDdeWriteQlw, "a.c", "f", "o.txt"},
        // A blank after a comma: B starts at the quote and the third argument slides.
        {R"([write_qlw("a.c", "f", "o.txt")])", kDdeWriteQlw, "a.c", "", ", "},
        {R"([task_jump("a.c", "main")])", kDdeTaskJump, "a.c", "", ""},
        // Missing pieces.
        {R"([task_jump("a.c")])", kDdeTaskJump, "a.c", "", ""},
        {R"([write_qlw("a.c","f")])", kDdeWriteQlw, "a.c", "f", ""},
        {R"([open("f.c)])", kDdeUnknown, "", "", ""},
        {R"([open(f.c)])", kDdeUnknown, "", "", ""},
        {R"([open()", kDdeUnknown, "", "", ""},
        {R"([open(")", kDdeUnknown, "", "", ""},
        // The usual English spelling is not a command.
        {R"([initialize("a.c")])", kDdeUnknown, "", "", ""},
        {R"([close("a.c")])", kDdeUnknown, "", "", ""},
        {"", kDdeUnknown, "", "", ""},
        {"[", kDdeUnknown, "", "", ""},
        // Too long: the whole command, or one argument.
        {"[open(\"" + std::string(250, 'p') + "\")]", kDdeUnknown, "", "", ""},
        {"[open(\"" + std::string(200, 'p') + "\")]", kDdeOpen, "", "", ""},
        {"[open(\"" + long260 + "\")]", kDdeUnknown, "", "", ""},
    };
    for (const auto& c : cases) {
        const DdeCommand cmd = ParseDdeCommand(c.text);
        EXPECT_EQ(cmd.kind, c.kind) << c.text;
        // The table leaves the 200-character path empty for this case, so the comparison is
        // skipped here and made after the loop.
        if (c.kind == kDdeOpen && std::string(c.a).empty()) continue; // the long one
        EXPECT_EQ(cmd.a, c.a) << c.text;
        EXPECT_EQ(cmd.b, c.b) << c.text;
        EXPECT_EQ(cmd.c, c.c) << c.text;
    }
    EXPECT_EQ(ParseDdeCommand("[open(\"" + std::string(200, 'p') + "\")]").a, std::string(200, 'p'));
}

// The function list and the view's side, recorded.
struct FakeDde : DdeServices {
    // A reference to the fixture's log, which must outlive this object; sharing it puts these
    // calls in sequence with the window activations.
    testing::CallLog& log;
    std::vector<FunctionEntry> functions;
    explicit FakeDde(testing::CallLog& l) : log(l) {}
    void BringMainWindowToFront() override { log.Add("Front"); }
    void RestoreMainWindowIfMinimised() override { log.Add("Restore"); }
    // The same list is returned for any document, so a test can name lines that the document's
    // text doesn't have.
    std::vector<FunctionEntry> CollectFunctions(CQuilloDoc&) override { return functions; }
    void RebuildFunctionList(CQuilloDoc& doc) override {
        log.Add("RebuildFunctionList(" + doc.GetBuffer()->pathName + ")");
    }
    void ShowFunctionLine(CQuilloDoc& doc, LINENODE* line) override {
        // Logs the line's text, not its address, so the expected strings can be written by hand.
        log.Add("ShowFunctionLine(" + ide::testing::LineText(doc, line) + ")");
    }
    void OpenOwnLayer(CQuilloDoc& doc, LINENODE* line) override {
        log.Add("OpenOwnLayer(" + ide::testing::LineText(doc, line) + ")");
    }
};

struct NewWindows : testing::FakeFileCommandHost {
    // Must be set before a command opens a new window, since calling an empty std::function
    // throws.
    std::function<CQuilloDoc*()> make;
    CQuilloDoc* CreateEditorDocument() override { return make(); }
};

constexpr const char* kTree =
    "+|void main(void)\n"
    "  |{\n"
    "  -|for (;;)\n"
    "    |tick();\n"
    "  |}\n"
    "|int other;\n";

struct Dde : testing::OpenFixture {
    // A command holds at most 260 bytes: the files it names lie in a folder of a short path.
    platform::testing::ShortDir near;
    // The log belongs to the base fixture, which is constructed before this member, so the
    // reference is valid here.
    FakeDde dde{log};
    NewWindows windows;
    void SetUp() override {
        services.activeView = &view;
        windows.make = [this] { return &NewDoc(); };
        app.SetFileCommandHost(&windows);
        app.SetDdeServices(&dde);
        // The lines match the tree above: 1, 3 and 6. The entry with an empty name ends the
        // search, so "after" can't be found although it is in the list.
        dde.functions = {{"main", 1}, {"loop", 3}, {"other", 6}, {"", 0}, {"after", 2}};
    }
    CQuilloDoc& Source(const std::string& path) {
        CQuilloDoc& d = OpenDoc(path);
        EXPECT_TRUE(ide::testing::LoadTree(d, kTree));
        // Written layers take their line ends from the document, which is why the expected files
        // contain CR LF.
        d.lineEnd = kEolCrLf;
        return d;
    }
    std::string Shown() { return host.Shown(); }
};

TEST_F(Dde, JumpToAFunctionInAnOpenDocument) {
    // Opens one document for all the cases; "b.c" is deliberately left unopened.
    Source(dir / "a.c");
    const struct {
        std::string cmd;
        std::string calls;
    } cases[] = {
        {"[task_jump(\"" + dir / "a.c" + "\",\"main\")]",
         "Front Restore ActivateDocWindow(" + std::string(dir / "a.c") +
             ") ShowFunctionLine(void main(void)) OpenOwnLayer(void main(void))"},
        // A line without lower lines opens no layer of its own.
        {"[task_jump(\"" + dir / "a.c" + "\",\"other\")]",
         "Front Restore ActivateDocWindow(" + std::string(dir / "a.c") +
             ") ShowFunctionLine(int other;)"},
        // Names are compared exactly, and the list ends at an empty name.
        {"[task_jump(\"" + dir / "a.c" + "\",\"MAIN\")]",
         "Front Restore ActivateDocWindow(" + std::string(dir / "a.c") + ")"},
        {"[task_jump(\"" + dir / "a.c" + "\",\"after\")]",
         "Front Restore ActivateDocWindow(" + std::string(dir / "a.c") + ")"},
        // A file that is not open: nothing.
        {"[task_jump(\"" + dir / "b.c" + "\",\"main\")]", "Front Restore"},
    };
    for (const auto& c : cases) {
        // Removes what opening the document or the previous case logged, so the comparison covers
        // a single command.
        log.calls.clear();
        // The result is 0 whether or not the function was found, so the log is what tells the
        // cases apart.
        EXPECT_EQ(app.OnDDECommand(c.cmd), 0);
        EXPECT_EQ(log.Text(), c.calls) << c.cmd;
    }
}

TEST_F(Dde, GoToFunctionTakesTheLastLineOfAShortDocument) {
    CQuilloDoc& d = Source(dir / "a.c");
    dde.functions = {{"far", 99}, {"neg", -1}};
    EXPECT_EQ(ide::testing::LineText(d, GoToFunction(dde, d, "far", false)), "int other;");
    EXPECT_EQ(GoToFunction(dde, d, "neg", false), nullptr);
    EXPECT_EQ(GoToFunction(dde, d, "", false), nullptr);
}

TEST_F(Dde, WriteQlwWritesTheFunctionsLayer) {
    Source(near / "a.c");
    const std::string out = near / "layer.txt";
    app.OnDDECommand("[write_qlw(\"" + near / "a.c" + "\",\"main\",\"" + out + "\")]");
    // The layer ends at the first following line that is no deeper than the start, here "int
    // other;". The tree's indentation isn't written, because it is the level and not part of the
    // text.
    EXPECT_EQ(ide::testing::ReadFile(out),
              "void main(void)\r\n{\r\nfor (;;)\r\ntick();\r\n}\r\n");
    // The output didn't exist yet, so no question was asked.
    EXPECT_EQ(Shown(), "");
    // One line without a layer.
    app.OnDDECommand("[write_qlw(\"" + near / "a.c" + "\",\"loop\",\"" + near / "loop.txt" + "\")]");
    // The closing brace is at the loop's own level, so it ends the output after "tick();".
    EXPECT_EQ(ide::testing::ReadFile(near / "loop.txt"), "for (;;)\r\ntick();\r\n");
}

TEST_F(Dde, WriteQlwAsksBeforeItReplacesAFile) {
    Source(near / "a.c");
    const std::string out = near / "keep.txt";
    ide::testing::WriteFile(out, "precious\n");
    const std::string cmd =
        "[write_qlw(\"" + near / "a.c" + "\",\"other\",\"" + out + "\")]";
    // Any answer but Yes returns before the output is opened, so the old content must survive.
    host.answers = {kIdNo};
    app.OnDDECommand(cmd);
    EXPECT_EQ(Shown(), std::to_string(msg::kQ2600) + "/0");
    EXPECT_EQ(ide::testing::ReadFile(out), "precious\n");
    host.answers = {kIdYes};
    app.OnDDECommand(cmd);
    EXPECT_EQ(ide::testing::ReadFile(out), "int other;\r\n");
    // No temporary is left beside it.
    int files = 0;
    // The source document was never written to this folder, so keep.txt is the one regular file
    // expected.
    for (const auto& e : std::filesystem::directory_iterator(near.path())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(Dde, WriteQlwWithoutItsPiecesWritesNothing) {
    Source(near / "a.c");
    const std::string out = near / "x.txt";
    // Each command stops at a different point: no open document, no such function, an empty
    // function name caused by the blanks, and an output folder that doesn't exist.
    for (const std::string& cmd :
         {"[write_qlw(\"" + near / "b.c" + "\",\"main\",\"" + out + "\")]",   // not open
          "[write_qlw(\"" + near / "a.c" + "\",\"nope\",\"" + out + "\")]",   // no function
          "[write_qlw(\"" + near / "a.c" + "\", \"main\", \"" + out + "\")]", // blanks
          "[write_qlw(\"" + near / "a.c" + "\",\"main\",\"" + near / "none/x.txt" + "\")]"}) {
        app.OnDDECommand(cmd);
        EXPECT_FALSE(std::filesystem::exists(out)) << cmd;
    }
    // None of these failures is reported to the user.
    EXPECT_EQ(Shown(), "");
}

TEST_F(Dde, OpenCommands) {
    const std::string f = File("f.c", "int f;\r\n");
    app.OnDDECommand("[OPEN(\"" + f + "\")]");
    ASSERT_EQ(app.m_docList.size(), 1u);
    EXPECT_EQ(app.m_docList[0]->GetBuffer()->pathName, f);
    EXPECT_TRUE(log.Has("CreateEditorFonts"));
    // Already open without changes: Q2002, Cancel only activates the open window.
    host.answers = {kIdCancel};
    log.calls.clear();
    app.OnDDECommand("[open(\"" + f + "\")]");
    EXPECT_EQ(Shown(), std::to_string(kMsgOpenReadOnly) + "/0");
    EXPECT_EQ(app.m_docList.size(), 1u);
    EXPECT_TRUE(log.Has("ActivateDocWindow(" + f + ")"));
    // OK opens a second, read-only window.
    host.answers = {kIdOk};
    app.OnDDECommand("[open(\"" + f + "\")]");
    ASSERT_EQ(app.m_docList.size(), 2u);
    // Both windows show the same file, so the second must not be writable.
    EXPECT_TRUE(app.m_docList[1]->GetBuffer()->IsReadOnly());
}

TEST_F(Dde, ARefusedOpenLeavesNoWindowAndRestoresNothing) {
    const std::string gone = dir / "gone.c";
    app.OnDDECommand("[open(\"" + gone + "\")]");
    EXPECT_TRUE(app.m_docList.empty());
    // A window was created for the attempt and closed again when the file proved missing, so the
    // document list stays empty.
    EXPECT_EQ(services.closed.size(), 1u);
    EXPECT_EQ(Shown(), std::to_string(kMsgFileNotFound) + "/0");
}

TEST_F(Dde, AReadOnlyFileOpensReadOnlyWithI3004) {
    const std::string f = File("ro.c", "x\r\n");
    ::chmod(f.c_str(), 0444);
    // The mode bits don't stop a privileged user, for whom the file would open as writable and the
    // expected message would not appear.
    if (::access(f.c_str(), W_OK) == 0) GTEST_SKIP() << "running as a user who writes anything";
    app.OnDDECommand("[open(\"" + f + "\")]");
    ASSERT_EQ(app.m_docList.size(), 1u);
    EXPECT_EQ(Shown(), std::to_string(kMsgFileReadOnly) + "/0");
    // This message names the file without its folder.
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{"ro.c"});
}

TEST_F(Dde, TheFunctionListCommandOpensItsFileWhenNeeded) {
    const std::string f = File("g.c", "int g;\r\n");
    // The file isn't open yet, so this command goes through the normal open first and rebuilds the
    // list from the new document.
    app.OnDDECommand("[initalize(\"" + f + "\")]");
    ASSERT_EQ(app.m_docList.size(), 1u);
    EXPECT_TRUE(log.Has("RebuildFunctionList(" + f + ")"));
    log.calls.clear();
    // Now the file is found among the open documents, so it is activated and no second window or
    // question appears.
    app.OnDDECommand("[initalize(\"" + f + "\")]");
    EXPECT_EQ(app.m_docList.size(), 1u);
    EXPECT_EQ(log.Text(), "Front Restore ActivateDocWindow(" + f + ") RebuildFunctionList(" + f + ")");
    log.calls.clear();
    app.OnDDECommand("[initialize(\"" + f + "\")]");
    // The window is raised and restored before the text is parsed, so even an unknown command
    // leaves these two calls.
    EXPECT_EQ(log.Text(), "Front Restore");
}

TEST_F(Dde, SixtyFourDocumentsRefuseEveryCommand) {
    Source(dir / "a.c");
    // Adds 63 documents to "a.c", reaching the limit of 64. The limit is checked before the
    // command is parsed, so even a jump within a file already open is refused.
    for (int i = 1; i < 64; ++i) OpenDoc(dir / ("d" + std::to_string(i) + ".c"));
    log.calls.clear();
    app.OnDDECommand("[task_jump(\"" + dir / "a.c" + "\",\"main\")]");
    EXPECT_EQ(Shown(), std::to_string(kMsgTooManyWindows) + "/0");
    EXPECT_EQ(log.Text(), "Front Restore");
}

// File > 1..10 share the open into a new window.
TEST_F(Dde, TheRecentFileCommands) {
    const std::string f = File("r.c", "int r;\r\n");
    const std::string gone = dir / "gone.c";
    // Positions count from 0, while the menu entries count from 1.
    app.m_recentFiles.Set(0, f);
    app.m_recentFiles.Set(1, gone);
    app.OpenRecentFile(1);
    EXPECT_EQ(Shown(), std::to_string(kMsgFileNotFound) + "/0");
    // Here the message carries the full path.
    EXPECT_EQ(host.shown[0].args, std::vector<std::string>{gone});
    EXPECT_EQ(app.m_recentFiles[1], gone); // the list keeps it
    EXPECT_TRUE(app.m_docList.empty());
    app.OpenRecentFile(0);
    ASSERT_EQ(app.m_docList.size(), 1u);
    EXPECT_EQ(app.m_openingPath, f);
    EXPECT_EQ(app.m_docList[0]->GetBuffer()->pathName, f);
    // Nothing may open for it: the count checked below is still one.
    app.OpenRecentFile(5); // an empty position
    host.answers = {kIdCancel};
    app.OpenRecentFile(0); // open already: Q2002, Cancel activates it
    EXPECT_EQ(app.m_docList.size(), 1u);
    EXPECT_EQ(host.shown.back().id, kMsgOpenReadOnly);
}

} // namespace
} // namespace q3v::ide::app
