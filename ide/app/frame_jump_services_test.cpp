// The main frame's jump services: a file opened at a line (external editor, the host of the
// jump and the window opened only for it), the message list, the tool-link watch and the
// product tool bar's command.
#include "ide/document/testing/null_document_host.h"
#include "ide/app/frame_jump_services.h"

#include "ide/app/external_editor.h"
#include "ide/document/quillo_doc.h"
#include "ide/editor/testing/fake_host.h"
#include "ui/core/string_table.h"

#include <gtest/gtest.h>

namespace q3v::ide::app {
namespace {

// The prompt recorder and the document host are declared first because both documents are handed
// them at construction, so they must be built earlier and destroyed later.
struct Docs {
    ide::testing::RecordingHost prompts;
    NullDocumentHost docHost;
    CQuilloDoc a{prompts, prompts, docHost};
    CQuilloDoc b{prompts, prompts, docHost};
};

// Scripted host: the fields set what each call answers, and the calls that act on a document or an
// editor append to one log, so a single string comparison checks both which calls were made and
// their order. The plain queries and SetJumpDocument are not logged.
struct JumpHost : FileAtLineHost {
    Docs& docs;
    explicit JumpHost(Docs& d) : docs(d) {}
    bool external = false, externalOk = true;
    CQuilloDoc* first = nullptr;       // the first document with a text buffer
    CQuilloDoc* opens = nullptr;       // what OpenHostDocument makes
    int jumpResult = 0;
    CQuilloDoc* activeAfterJump = nullptr;
    std::string activePath = "/w/src/a.c";
    // Snapshot of jumpDoc taken inside JumpToFileLine. Since jumpDoc is expected to be null again
    // afterwards, this copy is what shows that it was set while the jump ran.
    CQuilloDoc* jumpDocDuringJump = nullptr;
    CQuilloDoc* jumpDoc = nullptr;
    std::string log;

    bool UseExternalEditor() override { return external; }
    bool OpenInExternalEditor(const std::string& path, int line) override {
        log += " external:" + path + ":" + std::to_string(line);
        return externalOk;
    }
    void CloseUnusedUntitled() override { log += " close-untitled"; }
    CQuilloDoc* FirstTextDocument() override { return first; }
    bool OpenHostDocument(const std::string& path) override {
        log += " open:" + path;
        // The opened document becomes the first text document, so a look-up repeated after the
        // open finds it. A null `opens` models an open that fails.
        first = opens;
        return opens != nullptr;
    }
    void SetJumpDocument(CQuilloDoc* doc) override { jumpDoc = doc; }
    int JumpToFileLine(CQuilloDoc& host, const std::string& path, int line, bool select) override {
        jumpDocDuringJump = jumpDoc;
        log += std::string(" jump:") + (&host == &docs.a ? "a" : "b") + ":" + path + ":" + std::to_string(line) +
               (select ? ":select" : "");
        return jumpResult;
    }
    CQuilloDoc* ActiveEditorDocument() override { return activeAfterJump; }
    std::string DocumentPath(CQuilloDoc&) override { return activePath; }
    void CloseWithoutAsking(CQuilloDoc& doc) override { log += std::string(" close:") + (&doc == &docs.a ? "a" : "b"); }
};

TEST(FrameOpenFileAtLine, HostOfTheJumpAndTheDocumentOpenedOnlyForIt) {
    enum Doc { none, a, b };
    struct Case {
        const char* name;
        bool external, externalOk;
        Doc first, opens, active;
        const char* activePath;
        int jumpResult;
        int result;
        const char* log;
    };
    const Case cases[] = {
        {"external editor", true, true, a, none, a, "", 0, 0, " external:/w/src/a.c:12"},
        {"external editor fails", true, false, a, none, a, "", 0, 0x100, " external:/w/src/a.c:12"},
        {"an open document hosts", false, true, a, none, b, "/w/src/a.c", 0, 0,
         " close-untitled jump:a:/w/src/a.c:12"},
        {"opened for the jump, another shown", false, true, none, b, a, "/w/src/a.c", 0, 0,
         " close-untitled open:/w/src/a.c jump:b:/w/src/a.c:12 close:b"},
        {"opened for the jump and shown", false, true, none, b, b, "/w/src/a.c", 0, 0,
         " close-untitled open:/w/src/a.c jump:b:/w/src/a.c:12"},
        {"opened, a build log shown", false, true, none, b, a, "/w/Demo.PLG", 0, 0,
         " close-untitled open:/w/src/a.c jump:b:/w/src/a.c:12"},
        {"opened, no editor view active", false, true, none, b, none, "", 0, 0,
         " close-untitled open:/w/src/a.c jump:b:/w/src/a.c:12"},
        {"opened, the jump failed", false, true, none, b, a, "/w/src/a.c", 1, 0x100,
         " close-untitled open:/w/src/a.c jump:b:/w/src/a.c:12"},
        {"nothing can be opened", false, true, none, none, none, "", 0, 0x100, " close-untitled open:/w/src/a.c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Docs docs;
        JumpHost h(docs);
        // The table names documents by enum because each row builds its own Docs, so their
        // addresses are not known until here.
        const auto pick = [&](Doc d) { return d == a ? &docs.a : d == b ? &docs.b : nullptr; };
        h.external = c.external;
        h.externalOk = c.externalOk;
        h.first = pick(c.first);
        h.opens = pick(c.opens);
        h.activeAfterJump = pick(c.active);
        h.activePath = c.activePath;
        h.jumpResult = c.jumpResult;
        EXPECT_EQ(OpenFileAtLine(h, "/w/src/a.c", 12, false), c.result);
        EXPECT_EQ(h.log, c.log);
        EXPECT_EQ(h.jumpDoc, nullptr) << "the jump document is recorded only during the jump";
        // Rows that end before the jump leave the snapshot null, so the check is limited to rows
        // whose expected log contains a jump.
        if (std::string(c.log).find("jump:") != std::string::npos) {
            EXPECT_NE(h.jumpDocDuringJump, nullptr);
        }
    }
}

TEST(FrameOpenFileAtLine, SelectIsPassedOn) {
    Docs docs;
    JumpHost h(docs);
    h.first = &docs.a;
    EXPECT_EQ(OpenFileAtLine(h, "/w/x.asm", 0, true), 0);
    EXPECT_EQ(h.log, " close-untitled jump:a:/w/x.asm:0:select");
}

TEST(FrameExternalEditor, VectorStartedAndFailureReportedWithTheProgram) {
    struct Case {
        const char* pattern;
        const char* path;
        int line;
        bool starts;
        std::vector<std::string> argv;
        const char* report;
    };
    const Case cases[] = {
        {"-g $F:$L", "/w/my src/a.c", 9, true, {"/opt/ed", "-g", "/w/my src/a.c:9"}, ""},
        {"-G $f:$l", "/w/a.c", 0, true, {"/opt/ed", "-G", "/w/a.c:1"}, ""},
        {"", "/w/a.c", 9, true, {"/opt/ed", "/w/a.c"}, ""},
        {"+$L", "/w/a.c", 9, true, {"/opt/ed", "/w/a.c"}, ""},
        {"-g $F:$L", "", 9, true, {"/opt/ed"}, ""},
        {"-g $F:$L", "/w/a.c", 3, false, {"/opt/ed", "-g", "/w/a.c:3"}, "2195:/opt/ed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        std::vector<std::string> started;
        std::string report;
        // The first callback stands in for starting the program and its return value decides the
        // outcome; the second receives the message number and its arguments, so `report` stays
        // empty after a successful start.
        ExternalEditorRun run{[&](const std::vector<std::string>& argv) {
                                  started = argv;
                                  return c.starts;
                              },
                              [&](int id, const std::vector<std::string>& args) {
                                  report = std::to_string(id) + ":" + (args.empty() ? "" : args[0]);
                              }};
        EXPECT_EQ(OpenInExternalEditor("/opt/ed", c.pattern, c.path, c.line, run), c.starts);
        EXPECT_EQ(started, c.argv);
        EXPECT_EQ(report, c.report);
    }
}

TEST(FrameExternalEditor, AMissingProgramFailsForReal) {
    std::string report;
    // No start callback is supplied, so nothing here fakes the start, and the path does not exist.
    // at(0) throws if the report comes without the program's name, which fails the test.
    ExternalEditorRun run{{}, [&](int id, const std::vector<std::string>& args) {
                              report = std::to_string(id) + ":" + args.at(0);
                          }};
    EXPECT_FALSE(OpenInExternalEditor("/nonexistent/editor", "", "/w/a.c", 1, run));
    EXPECT_EQ(report, "2195:/nonexistent/editor");
}

// Marks build-log writes with "L|" and the others with "-|", so one comparison covers order, text
// and flag.
struct Sink : MessageListSink {
    std::string log;
    void ShowOutput() override { log += "[show]"; }
    void Write(const std::string& text, bool buildLog) override { log += (buildLog ? "L|" : "-|") + text; }
};

TEST(FrameMessageList, MessageLineThenEachTextIndented) {
    static const ui::StringEntry table[] = {{64901, "F0131: 出力ﾌｧｲﾙを削除できません"}};
    ui::RegisterStrings(table);
    struct Case {
        std::vector<std::string> texts;
        const char* out;
    };
    // The message line goes out as build log, and each text follows as a tab-indented plain line
    // ended by CR LF. "100%s" must come out as it stands, so a text may not be used as a format
    // string.
    const Case cases[] = {
        {{}, "[show]L|F0131: 出力ﾌｧｲﾙを削除できません\r\n"},
        {{"/w/a b/x.obj", "y.lst"},
         "[show]L|F0131: 出力ﾌｧｲﾙを削除できません\r\n-|\t/w/a b/x.obj\r\n-|\ty.lst\r\n"},
        {{"100%s"}, "[show]L|F0131: 出力ﾌｧｲﾙを削除できません\r\n-|\t100%s\r\n"},
    };
    for (const Case& c : cases) {
        Sink s;
        OutputMessageList(s, c.texts, 64901);
        EXPECT_EQ(s.log, c.out);
    }
    // A number that is not in the table registered above still produces its line, with empty text,
    // and the texts after it are still written.
    Sink unknown;
    OutputMessageList(unknown, {"z"}, 64999);
    EXPECT_EQ(unknown.log, "[show]L|\r\n-|\tz\r\n");
}

struct Watch : ToolLinkWatchHost {
    bool exists = true;
    int liveness = 0;
    std::string log;
    ToolLinkWatch* watch = nullptr;
    bool reenter = false;
    bool ClientExists() override { return exists; }
    int Liveness() override { return liveness; }
    void StopWatchTimer() override { log += " stop"; }
    void ClientError(int code) override {
        log += " error:" + std::to_string(code);
        if (reenter) watch->Tick(); // a message box runs the loop and the timer ticks again
    }
    void ClearMenusOffLock() override { log += " unlock"; }
    void EnableMessageDisplay() override { log += " messages"; }
    void AllowFileDrop() override { log += " drop"; }
};

TEST(FrameToolLinkWatch, TheManagerGoneGivesTheEnvironmentBack) {
    struct Case {
        const char* name;
        bool exists;
        int liveness;
        bool reenter;
        const char* log;
    };
    // Liveness 0 and 1 leave everything alone, and -1 counts only while a client exists. In the
    // last row ClientError calls Tick again with both answers unchanged, so the watch itself must
    // ignore the second pass; otherwise the calls would recurse without end.
    const Case cases[] = {
        {"manager alive", true, 0, false, ""},
        {"manager busy", true, 1, false, ""},
        {"no client", false, -1, false, ""},
        {"manager gone", true, -1, false, " stop error:-1 unlock messages drop"},
        {"tick during the error box", true, -1, true, " stop error:-1 unlock messages drop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Watch w;
        ToolLinkWatch watch(w);
        // Host and watch refer to each other, so this pointer can be set only once the watch
        // exists, and it must be set before a Tick that re-enters.
        w.watch = &watch;
        w.exists = c.exists;
        w.liveness = c.liveness;
        w.reenter = c.reenter;
        watch.Tick();
        EXPECT_EQ(w.log, c.log);
    }
}

struct Bar : ProductBar {
    bool on = false;
    bool IsShown() const override { return on; }
    void Show(bool v) override { on = v; }
};

// `bar.on` and `shown` must move together: the first run sets both, the second clears both. The
// run phase is given a null CmdUI, so the handler may not depend on one there.
TEST(FrameProductBar, CommandTogglesAndRemembersUpdateChecks) {
    Bar bar;
    bool shown = false;
    ui::CmdUI cmd(kCmdProductToolBar);
    EXPECT_TRUE(OnProductBarCommand(&bar, shown, ui::CommandPhase::update, &cmd));
    EXPECT_EQ(cmd.state().check, 0);
    EXPECT_TRUE(OnProductBarCommand(&bar, shown, ui::CommandPhase::run, nullptr));
    EXPECT_TRUE(bar.on);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(OnProductBarCommand(&bar, shown, ui::CommandPhase::update, &cmd));
    EXPECT_EQ(cmd.state().check, 1);
    EXPECT_TRUE(OnProductBarCommand(&bar, shown, ui::CommandPhase::run, nullptr));
    EXPECT_FALSE(bar.on);
    EXPECT_FALSE(shown);

    // Without the bar every phase is left to the other handlers and nothing changes.
    bool untouched = true;
    for (ui::CommandPhase p : {ui::CommandPhase::probe, ui::CommandPhase::update, ui::CommandPhase::run}) {
        ui::CmdUI c(kCmdProductToolBar);
        EXPECT_FALSE(OnProductBarCommand(nullptr, untouched, p, &c));
        // Starting from true, a toggle or a reset to false would both show here.
        EXPECT_TRUE(untouched);
    }
}

} // namespace
} // namespace q3v::ide::app
