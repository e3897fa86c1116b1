// The tool-link client through the real binding and the stand-in manager library: binding
// and login (and the -2 paths), the served commands on a recording environment, the issued
// notices, the watch timer's switch rules and F0700 once.
#include "ide/build/toollink/divovuze_client.h"
#include "platform/registry.h"
#include "tests/fakes/toolmanager/fake_manager_hooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <vector>

namespace q3v::ide::toollink {
namespace {

using platform::RootKey;

using Fake = q3v::testing::FakeManagerHooks;

// The environment as the served commands see it; every action is logged.
struct Env : ToolLinkEnvironment {
    // Actions are appended in call order, so a test can compare the sequence as well as the calls.
    // Plain queries are not logged.
    std::vector<std::string> log;
    // These fields set what the next calls answer; the logged actions are recorded even when they
    // are set to fail.
    bool openSucceeds = true, closeSucceeds = true, building = false, buildStarts = true;
    // The error flag starts negative, the state before the first build of a run.
    int errorFlag = -1, debuggerStart = 1;
    bool debuggerRunning = false, debuggerEnds = true;
    std::string wsPath = "/w/a.prw", prjPath = "/w/a/a.prj";
    std::vector<std::string> projects{"/w/a/a.prj", "/w/b/b.prj"};
    bool OpenWorkSpace(const std::string& p) override {
        log.push_back("open " + p);
        return openSucceeds;
    }
    bool CloseWorkSpace() override {
        log.push_back("close");
        return closeSucceeds;
    }
    std::string WorkSpaceFilePath() override { return wsPath; }
    std::string CurrentProjectFilePath() override { return prjPath; }
    void SetActiveProjectByPath(const std::string& p) override { log.push_back("active " + p); }
    int ProjectCount() override { return static_cast<int>(projects.size()); }
    // The checked at() throws on a bad index, so a handler that passed an unchecked project number
    // would show up here.
    std::string ProjectFilePath(int i) override { return projects.at(static_cast<size_t>(i)); }
    bool Building() override { return building; }
    bool StartBuild(int kind) override {
        log.push_back("build " + std::to_string(kind));
        return buildStarts;
    }
    void StopBuild() override { log.push_back("stop"); }
    int BuildErrorFlag() override { return errorFlag; }
    void OpenFileAtLine(const std::string& p, int line) override {
        log.push_back("at " + p + ":" + std::to_string(line));
    }
    uint32_t MainWindowHandle() override { return 0x1234ABCD; }
    void ShowMessageBoxes(bool on) override { log.push_back(on ? "boxes on" : "boxes off"); }
    // The argument means locked, so true is logged as "menus off", the reverse of the other
    // switches.
    void LockMenus(bool on) override { log.push_back(on ? "menus off" : "menus on"); }
    void AcceptDroppedFiles(bool on) override { log.push_back(on ? "drops on" : "drops off"); }
    void EnableBuildModeCombos(bool on) override { log.push_back(on ? "combos on" : "combos off"); }
    void StartWatchTimer() override { log.push_back("timer start"); }
    void StopWatchTimer() override { log.push_back("timer stop"); }
    void ShowManagerDown() override { log.push_back("F0700"); }
    int StartDebuggerForAnalysisTool(bool download) override {
        log.push_back(download ? "debug download" : "debug no-download");
        return debuggerStart;
    }
    bool DebuggerRunning() override { return debuggerRunning; }
    bool TerminateDebugger(int mode) override {
        log.push_back("end debugger " + std::to_string(mode));
        return debuggerEnds;
    }
};

// Runs each test against the real binding with the fake manager library registered as its server.
// Served commands are injected through the fake, so they take the full way through the registered
// callback, and their effects are read from the environment's log.
class ToolLink : public ::testing::Test {
  protected:
    // The binding is process-wide and remembers a registry failure, so it is reset before the
    // library path is registered; otherwise an earlier test's failure could decide this one.
    void SetUp() override {
        DivoVuzeResetForTests();
        fake = std::make_unique<Fake>(FAKEMANAGER_PATH);
        ASSERT_TRUE(
            platform::registry_set(RootKey::classes_root, kServerKey, "", FAKEMANAGER_PATH));
    }
    void TearDown() override {
        // The client goes first, because its destructor closes the link and logs out through the
        // binding that the next line terminates.
        client.reset();
        DivoVuzeTerminate();
        DivoVuzeResetForTests();
    }
    // The environment's start: the binding initialised, then the client logged in.
    void Login() {
        ASSERT_EQ(DivoVuzeInit(), 0);
        client = std::make_unique<CDivoVuzeClient>(env);
        ASSERT_TRUE(client->Ready());
    }
    // What an injected command returned, and the text in the reply buffer afterwards.
    struct Answer {
        intptr_t result;
        std::string reply;
    };
    Answer Serve(int command, const char* args, intptr_t sender = 7) {
        // Filled beforehand so that a test can tell a buffer nobody wrote to ("untouched") from
        // one that received an empty reply ("").
        char reply[64] = "untouched";
        const intptr_t r = fake->inject("Orvex", command, args, sender, reply, sizeof reply);
        return {r, reply};
    }
    // Returns the actions since the last call and leaves the log empty, so each check sees only
    // its own step.
    std::vector<std::string> TakeLog() { return std::exchange(env.log, {}); }

    std::unique_ptr<Fake> fake;
    Env env;
    // Declared after the environment it refers to, so it is also destroyed before it if TearDown
    // has not already released it.
    std::unique_ptr<CDivoVuzeClient> client;
};

TEST_F(ToolLink, LogsInAsOrvexWithTheCommandListAndOpensTheLink) {
    Login();
    EXPECT_EQ(fake->Log(),
              (std::vector<std::string>{"initialize", "login Orvex 1", "open 1 -> 1"}));
    // One use belongs to the initialisation and one to the client's login.
    EXPECT_EQ(DivoVuzeBindingState().useCount, 2);
    // The list: 35 names, every fifth followed by eight blanks.
    std::vector<std::string> names;
    std::string list = kCommandList, name;
    std::istringstream in(list);
    int padded = 0;
    while (std::getline(in, name, ',')) {
        // The length is tested first because the subtraction is unsigned: for a shorter name it
        // would wrap round and compare() would throw.
        if (name.size() > 8 && name.compare(name.size() - 8, 8, "        ") == 0) {
            ++padded;
            name.resize(name.size() - 8);
        }
        names.push_back(name);
    }
    ASSERT_EQ(names.size(), 35u);
    // 35 names in groups of five give seven padded ones, the last at the very end of the list.
    EXPECT_EQ(padded, 7);
    // Command numbers are positions counted from 1, so names[20] is command 21, the last served
    // one, and names[21] is command 22, the first issued one.
    EXPECT_EQ(names[0], "=REPLOGIN");
    EXPECT_EQ(names[20], "=NTRMDBG");
    EXPECT_EQ(names[21], "GETMEMBERLIST");
    EXPECT_EQ(names[34], "NGETHDL");
    // The leading "=" must stand on exactly the first 21 names, the ones Dispatch accepts.
    for (int i = 0; i < 35; ++i)
        EXPECT_EQ(names[static_cast<size_t>(i)][0] == '=', i < kServedCommands)
            << names[static_cast<size_t>(i)];
    // The exit: close, logout, then the exit routine terminates the manager.
    client.reset();
    // Comes after the client's release, so the log shows close and logout while the manager is
    // still bound.
    DivoVuzeTerminate();
    EXPECT_EQ(fake->Log(), (std::vector<std::string>{"initialize", "login Orvex 1", "open 1 -> 1",
                                                     "close 1", "logout 1", "terminate"}));
    EXPECT_FALSE(DivoVuzeBindingState().bound);
}

TEST_F(ToolLink, WithoutAManagerEveryCallAnswersMinusTwoAndTheStartGoesOn) {
    struct Case {
        const char* what;
        std::function<void()> setUp;
    };
    // Each case breaks the binding one step later than the one before: no server path, an empty
    // path, a path that cannot be loaded, and a library that loads but lacks a function.
    const Case cases[] = {
        {"no registry value",
         [] { platform::registry_delete_key(RootKey::classes_root, "CLSID"); }},
        {"an empty value",
         [] { platform::registry_set(RootKey::classes_root, kServerKey, "", ""); }},
        {"a missing library",
         [] {
             platform::registry_set(RootKey::classes_root, kServerKey, "", "/nonexistent/m.so");
         }},
        {"a missing function",
         [] {
             platform::registry_set(RootKey::classes_root, kServerKey, "", FAKEMANAGER_NOPOST_PATH);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the failure kept from the previous case, which would otherwise answer in place of
        // the one being tested.
        DivoVuzeResetForTests();
        c.setUp();
        EXPECT_EQ(DivoVuzeInit(), kNotBound);
        // Constructing and destroying a client without a manager must work, since the environment
        // starts even when none is installed.
        CDivoVuzeClient client(env);
        EXPECT_FALSE(client.Ready());
        EXPECT_LE(client.LoginId(), 0);
        EXPECT_FALSE(DivoVuzeBindingState().bound) << "nothing stays bound";
        // The arguments here are valid, so the -2 comes from the missing binding and not from an
        // argument check.
        EXPECT_EQ(DivoVuzePost(1, kNRepBld, "", "STA"), kNotBound);
        EXPECT_EQ(DivoVuzeSend(1, kGetMemberList, "", "", nullptr, 0), kNotBound);
        EXPECT_EQ(DivoVuzeInitialize("Other", ""), kNotBound)
            << "another module is refused as well";
        // With no login to give back, the call has nothing to do and reports 0.
        EXPECT_EQ(DivoVuzeUninitialize(), 0);
    }
    // The registry-failure flag holds: a value written later is not tried again.
    platform::registry_set(RootKey::classes_root, kServerKey, "", FAKEMANAGER_PATH);
    // There is deliberately no reset before this call: the path is valid again, but the failure of
    // the last case still decides.
    EXPECT_EQ(DivoVuzeInit(), kNotBound);
    // The fake has seen no login, neither from the clients nor from the other module.
    EXPECT_EQ(fake->members(), 0);
}

TEST_F(ToolLink, WrappersCheckTheirArguments) {
    // The callback is missing as well, yet the answer is -7: the check for an initialised manager
    // comes before the argument check.
    EXPECT_EQ(DivoVuzeLogin("x", "", "", nullptr, 0), kNotInitialized)
        << "before the initialisation";
    ASSERT_EQ(DivoVuzeInit(), 0);
    EXPECT_EQ(DivoVuzeLogin(nullptr, "", "", nullptr, 0), kBadArgument);
    // Ids and handles are positive, so both 0 and negative values are refused.
    EXPECT_EQ(DivoVuzeLogout(0), kBadArgument);
    EXPECT_EQ(DivoVuzeOpen(-1), kBadArgument);
    EXPECT_EQ(DivoVuzeSend(0, kChkBind, "", "", nullptr, 0), kBadArgument);
    // Command 0 and a null destination are passed together, so this line does not show which of
    // the two is refused.
    EXPECT_EQ(DivoVuzeSend(1, 0, nullptr, "", nullptr, 0), kBadArgument);
    EXPECT_EQ(DivoVuzeSend(1, kChkBind, "", "", nullptr, 10), kBadArgument)
        << "a size without a buffer";
    EXPECT_EQ(DivoVuzePost(0, kRepBld, "", "STA"), kBadArgument);
    EXPECT_EQ(DivoVuzeClose(0), kBadArgument);
}

// Fails the open and then the login, and checks that neither leaves a member or a use behind.
TEST_F(ToolLink, AFailedLoginOrOpenLeavesNoLink) {
    ASSERT_EQ(DivoVuzeInit(), 0);
    // The login still succeeds here, so the client holds a login without an open handle.
    fake->fail("open");
    {
        // The inner scope ends the client's life before the log is read, so its destructor has
        // already logged out.
        CDivoVuzeClient c(env);
        EXPECT_FALSE(c.Ready());
    }
    EXPECT_EQ(fake->Log().back(), "logout 1") << "logged out again when the open failed";
    fake->fail("login");
    {
        CDivoVuzeClient c(env);
        EXPECT_FALSE(c.Ready());
    }
    EXPECT_EQ(fake->members(), 0);
    // The remaining use is the one DivoVuzeInit took; the binding therefore stays loaded.
    EXPECT_EQ(DivoVuzeBindingState().useCount, 1) << "every login's use given back";
    EXPECT_TRUE(DivoVuzeBindingState().bound);
}

// A second module logs in on the same binding and leaves again; the environment's login, link and
// use must survive both.
TEST_F(ToolLink, AnotherModulesLoginLeavesTheEnvironmentsLink) {
    Login();
    const intptr_t id = DivoVuzeInitialize("Tool", "a tool");
    EXPECT_EQ(id, 2) << "a second login id on the same binding";
    // Initialisation, the environment's login and the second module's login.
    EXPECT_EQ(DivoVuzeBindingState().useCount, 3);
    // Its member answers every command with 0.
    char reply[8] = "";
    // Command 5 would reach the project query on the environment's member; sent to the other
    // member it goes to that one's own callback.
    EXPECT_EQ(fake->inject("Tool", 5, "x", 1, reply, sizeof reply), 0);
    EXPECT_EQ(DivoVuzeUninitialize(), 0);
    EXPECT_EQ(DivoVuzeBindingState().useCount, 2);
    EXPECT_TRUE(DivoVuzeBindingState().bound);
    // Only the environment's member is left after the second module logged out.
    EXPECT_EQ(fake->members(), 1);
    // The environment still talks to the manager.
    client->Notice("NREPBLD", "STA");
    EXPECT_EQ(fake->Posts(), std::vector<std::string>{"NREPBLD STA"});
    EXPECT_EQ(Serve(kNRefWsp, "").reply, "/w/a.prw");
    // The second module's login was already given back above, so the count must not fall below the
    // environment's two uses.
    EXPECT_EQ(DivoVuzeUninitialize(), 0) << "a second call has nothing to give back";
    EXPECT_EQ(DivoVuzeBindingState().useCount, 2);
}

// Without the environment's initialisation, the module's login binds the manager by itself, and
// its release must then unbind it.
TEST_F(ToolLink, AModuleThatStartedTheBindingGivesItUpAlone) {
    ASSERT_GT(DivoVuzeInitialize("Tool", ""), 0);
    // The module's call takes a use for the binding it started and another for its login.
    EXPECT_EQ(DivoVuzeBindingState().useCount, 2);
    EXPECT_EQ(DivoVuzeUninitialize(), 0);
    // Both uses are gone, so nothing keeps the library bound. The log ends with "uninitialize",
    // whereas the exit routine is logged as "terminate".
    EXPECT_FALSE(DivoVuzeBindingState().bound);
    EXPECT_EQ(fake->Log().back(), "uninitialize");
}

// One served command with everything it may touch: the result, the reply buffer and the
// environment's actions.
struct ServedCase {
    const char* what;
    int command;
    const char* args;
    intptr_t result;
    const char* reply; // the reply buffer afterwards ("untouched" when nothing was written)
    // The actions expected from this command alone; empty means the environment must not be
    // changed.
    std::vector<std::string> log;
};

// Runs the command table on one login, covering argument decoding as well as the handlers. No case
// sets the workspace-open mark, which would turn the later close and project cases into refusals.
TEST_F(ToolLink, ServedCommandsActOnTheEnvironment) {
    Login();
    const std::string longName = std::string(300, 'n');
    // The path is 301 bytes long, a slash and 300 letters; what arrives is cut to 255, the slash
    // and 254 letters.
    const std::string longPath = "/" + longName;
    const ServedCase cases[] = {
        {"open a workspace", kOpnPrj, "\"/w/a b,c.prw\"", 0, "0x1", {"open /w/a b,c.prw"}},
        {"open cut at 255 bytes",
         kOpnPrj,
         longPath.c_str(),
         0,
         "0x1",
         {"open /" + longName.substr(0, 254)}},
        {"close with saving", kClsPrj, "0,SAVE", 0, "untouched", {"close"}},
        {"close, unknown keyword saves", kClsPrj, "*,CLOSE", 0, "untouched", {"close"}},
        {"close with QUIT refused", kClsPrj, "0,quit", kBadArgument, "untouched", {}},
        {"close without the keyword", kClsPrj, "0", kBadArgument, "untouched", {}},
        {"close with a bad number", kClsPrj, "x,SAVE", kBadArgument, "untouched", {}},
        {"current project", kRefPrj, "0x10", 0, "/w/a/a.prj", {}},
        {"build", kStaBld, "x,BUILD", 0, "untouched", {"build 2"}},
        {"rebuild", kStaBld, ",rebuild", 0, "untouched", {"build 3"}},
        {"build, no keyword", kStaBld, "x", kBadArgument, "untouched", {}},
        {"stop without a build", kStpBld, "", 0, "untouched", {}},
        {"build state before any build", kRefBld, "", 0, "NORMAL", {}},
        {"workspace path", kNRefWsp, "", 0, "/w/a.prw", {}},
        {"current project path", kNRefApj, "", 0, "/w/a/a.prj", {}},
        {"active project", kNSetApj, "\"/w/b/b.prj\"", 0, "untouched", {"active /w/b/b.prj"}},
        {"project count", kNRefPfn, "", 0, "0x2", {}},
        {"project 2", kNGetPfn, "2", 0, "/w/b/b.prj", {}},
        {"project 0x1 in hex", kNGetPfn, "0x1", 0, "/w/a/a.prj", {}},
        {"project 02 in octal", kNGetPfn, "02", 0, "/w/b/b.prj", {}},
        {"project 3 out of range", kNGetPfn, "3", 0, "", {}},
        {"project *", kNGetPfn, "*", 0, "", {}},
        {"project by a word", kNGetPfn, "two", kBadArgument, "untouched", {}},
        {"open at a line", kNOpnXef, "\"/w/a/m,1.c\", 012", 0, "untouched", {"at /w/a/m,1.c:10"}},
        {"open without a file", kNOpnXef, ",5", kFailed, "untouched", {}},
        {"open without a line", kNOpnXef, "/w/m.c", kBadArgument, "untouched", {}},
        {"window handle", kNGetIdeHdl, "", 0, "0x1234abcd", {}},
        {"target report", kRepTgt, "BREAK,\"/w/m.c\"", 0, "untouched", {}},
        {"debugger with download", kNLncDbg, "WITH_DOWNLOAD", 0, "untouched", {"debug download"}},
        {"debugger without download",
         kNLncDbg,
         "without_download",
         0,
         "untouched",
         {"debug no-download"}},
        {"end, no debugger", kNTrmDbg, "WITH_SAVE", 0, "NO_TARGET", {}},
        {"not served: 22", kGetMemberList, "", kNotServed, "untouched", {}},
        {"not served: 0", 0, "", kNotServed, "untouched", {}},
    };
    for (const ServedCase& c : cases) {
        const Answer a = Serve(c.command, c.args);
        EXPECT_EQ(a.result, c.result) << c.what;
        EXPECT_EQ(a.reply, c.reply) << c.what;
        // Taking the log here also empties it for the next case.
        EXPECT_EQ(TakeLog(), c.log) << c.what;
    }
}

// Covers answers that depend on the environment or on earlier commands: failed opens, the
// workspace-open mark, the build state and the debugger.
TEST_F(ToolLink, ServedCommandsFollowTheEnvironmentsState) {
    Login();
    env.openSucceeds = false;
    EXPECT_EQ(Serve(kOpnPrj, "/w/missing.prw").result, kFailed);
    EXPECT_EQ(Serve(kOpnPrj, "/w/missing.prw").reply, "0x1") << "also when the open fails";
    // The flag is set before the open is tried, so it stays set after a failure.
    EXPECT_TRUE(client->State().openedByLink);
    EXPECT_EQ(Serve(kNOpnWsp, "/w/missing.prw").result, kFailed);
    // The mark, in contrast, needs an open that succeeded.
    EXPECT_FALSE(client->State().workspaceOpenMark);
    env.openSucceeds = true;
    TakeLog();

    // Opened by =NOPNWSP (or from the menu: the workspace's OPEN notice): close and the
    // project query are refused until =NCLSWSP.
    for (const char* how : {"link", "menu"}) {
        SCOPED_TRACE(how);
        // Both ways must set the same mark: the command through its handler, the menu through the
        // notice.
        if (std::string(how) == "link")
            EXPECT_EQ(Serve(kNOpnWsp, "\"/w/a.prw\"").result, 0);
        else
            client->Notice("NREPWSP", "OPEN");
        EXPECT_TRUE(client->State().workspaceOpenMark);
        // The refusal is -10 and not -26: the handler answers before the environment is asked.
        EXPECT_EQ(Serve(kClsPrj, "0,SAVE").result, kBadArgument);
        EXPECT_EQ(Serve(kRefPrj, "0").result, kBadArgument);
        // Empty and not "untouched": the number decoded, so the refused query still clears the
        // buffer.
        EXPECT_EQ(Serve(kRefPrj, "0").reply, "");
        EXPECT_EQ(Serve(kNClsWsp, "").result, 0);
        EXPECT_FALSE(client->State().workspaceOpenMark);
        // The same query works again at once, so the mark alone caused the refusal.
        EXPECT_EQ(Serve(kRefPrj, "0").result, 0);
        TakeLog();
    }
    env.closeSucceeds = false;
    EXPECT_EQ(Serve(kNClsWsp, "").result, kFailed);
    // The mark is down, so the close reaches the environment and fails there with -26, where a set
    // mark would have given -10.
    EXPECT_EQ(Serve(kClsPrj, "0,SAVE").result, kFailed);

    // Builds.
    const struct {
        // Pairs of build activity and error flag. The second pair shows that a negative flag wins
        // over a running build, the last that a running build wins over an old error.
        bool building;
        int errorFlag;
        const char* state;
    } states[] = {{false, -1, "NORMAL"}, {true, -1, "NORMAL"}, {true, 0, "STA"},
                  {false, 0, "NORMAL"},  {false, 2, "ERR"},    {true, 2, "STA"}};
    for (const auto& s : states) {
        env.building = s.building;
        env.errorFlag = s.errorFlag;
        EXPECT_EQ(Serve(kRefBld, "").reply, s.state) << s.building << " " << s.errorFlag;
    }
    // Drops the close attempts logged above, so that the check after the stop sees only the stop.
    TakeLog();
    env.building = true;
    EXPECT_EQ(Serve(kStaBld, ",BUILD").result, kFailed) << "during a build";
    EXPECT_EQ(Serve(kStpBld, "").result, 0);
    // The refused start left no entry: a running build is noticed before StartBuild is called.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"stop"});
    env.building = false;
    env.buildStarts = false;
    EXPECT_EQ(Serve(kStaBld, ",BUILD").result, kFailed) << "a build that does not start";

    // The debugger.
    env.debuggerStart = 0;
    // The environment answers 0 for a debugger that did not start, and the handler turns that into
    // -26.
    EXPECT_EQ(Serve(kNLncDbg, "WITH_DOWNLOAD").result, kFailed);
    env.debuggerRunning = true;
    const struct {
        // The word sent, whether the debugger then ends, the reply expected and the save mode
        // passed on. The unknown word acts as WITH_SAVE, mode 1.
        const char* word;
        bool ends;
        const char* reply;
        const char* action;
    } ends[] = {{"WITH_SAVE", true, "SUCCESS", "end debugger 1"},
                {"WITHOUT_SAVE", true, "SUCCESS", "end debugger 2"},
                {"ASK_SAVE", false, "USER_CANCEL", "end debugger 0"},
                {"whatever", true, "SUCCESS", "end debugger 1"}};
    TakeLog();
    for (const auto& e : ends) {
        env.debuggerEnds = e.ends;
        // Only the reply is compared, since a cancelled end returns 0 just like a successful one.
        EXPECT_EQ(Serve(kNTrmDbg, e.word).reply, e.reply) << e.word;
        EXPECT_EQ(TakeLog(), std::vector<std::string>{e.action}) << e.word;
    }
    env.projects.clear();
    // No projects is a valid answer, written as the number 0 and not as an empty reply.
    EXPECT_EQ(Serve(kNRefPfn, "").reply, "0x0");
}

TEST_F(ToolLink, RepliesAreCutToTheManagersBuffer) {
    Login();
    env.prjPath = "/" + std::string(100, 'p');
    // Holds 15 characters and the terminator, against a path of 101 characters.
    char small[16];
    EXPECT_EQ(fake->inject("Orvex", kNRefApj, "", 1, small, sizeof small), 0);
    EXPECT_EQ(std::string(small), env.prjPath.substr(0, 15));
    EXPECT_EQ(fake->inject("Orvex", kNRefApj, "", 1, nullptr, 0), 0) << "no buffer: no reply";
}

// Sends the notices of a session in order and checks the posted text of each form.
TEST_F(ToolLink, NoticesArePostedInTheirForms) {
    Login();
    client->Notice("NREPWSP", "OPEN");
    client->Notice("NREPAPJ", "/w/a b/a,1.prj");
    client->Notice("REPPRJ", "MODIFIED");
    client->Notice("NREPBLD", "STA");
    client->Notice("REPBLD", "STA");
    client->Notice("NREPBLD", "NORMAL");
    client->Notice("REPBLD", "STP");
    client->Notice("REPPRJ", "CLOSE");
    client->Notice("NREPWSP", "CLOSE");
    // Keywords are posted bare, the path in quotes so that its comma does not split it, and REPPRJ
    // with the number 1 in front.
    EXPECT_EQ(fake->Posts(), (std::vector<std::string>{"NREPWSP OPEN", "NREPAPJ \"/w/a b/a,1.prj\"",
                                                       "REPPRJ 0x1,MODIFIED", "NREPBLD STA",
                                                       "REPBLD STA", "NREPBLD NORMAL", "REPBLD STP",
                                                       "REPPRJ 0x1,CLOSE", "NREPWSP CLOSE"}));
}

// Sets the manager's replies and checks both what the client decodes from them and what it sent.
TEST_F(ToolLink, IssuedCommandsDecodeTheirReplies) {
    Login();
    fake->setReply("CHKSVRCMDSTR", "0x15");
    uint32_t n = 0;
    EXPECT_EQ(client->TLChkSvrCmdStr("=NTRMDBG", n), 0);
    // 0x15 is 21, the position of =NTRMDBG in the command list.
    EXPECT_EQ(n, 0x15u);
    // A leading 0 makes the number octal, so 017 is 15; the second argument is ignored.
    fake->setReply("CHKBIND", "017,x");
    EXPECT_EQ(client->TLChkBind(n), 0);
    EXPECT_EQ(n, 15u);
    fake->setReply("NGETHDL", "handle");
    EXPECT_EQ(client->TLNGetHdl(n), kBadArgument) << "a reply that is not a number";
    // The quoted third argument contains a comma, which must not end it.
    fake->setReply("GETLASTERR", "0x3,4,\"a,b\",c");
    uint32_t c1 = 0, c2 = 0;
    std::string t1, t2;
    EXPECT_EQ(client->TLGetLastErr(c1, c2, t1, t2), 0);
    EXPECT_EQ(c1, 3u);
    EXPECT_EQ(c2, 4u);
    EXPECT_EQ(t1, "a,b");
    EXPECT_EQ(t2, "c");
    fake->setReply("GETLASTERR", "0x3,4");
    EXPECT_EQ(client->TLGetLastErr(c1, c2, t1, t2), kBadArgument)
        << "fewer arguments than asked for";
    // The last text contains a quote, and the expected log below shows it sent only up to there,
    // as "y".
    EXPECT_EQ(client->TLSetLastErr(1, 0x20, "x", "y\"z"), 0);
    EXPECT_EQ(client->TLLodLmf("/w/a.lmf", 2, "RESET"), 0);
    EXPECT_EQ(client->TLRstTgt(), 0);
    std::string members;
    fake->addMember(9, "Pelk");
    EXPECT_EQ(client->TLGetMemberList(members), 0);
    EXPECT_EQ(members, "Orvex");
    const std::vector<std::string> log = fake->Log();
    // Nine commands were sent in this test, so the last nine entries leave out the initialisation,
    // login and open before them. The failed decodes are among them, because the command had gone
    // out before its reply was read.
    const std::vector<std::string> sent(log.end() - 9, log.end());
    EXPECT_EQ(sent,
              (std::vector<std::string>{
                  "send CHKSVRCMDSTR \"=NTRMDBG\"", "send CHKBIND ", "send NGETHDL ",
                  "send GETLASTERR ", "send GETLASTERR ", "send SETLASTERR 0x1,0x20,\"x\",\"y\"",
                  "send LODLMF \"/w/a.lmf\",0x2,RESET", "send RSTTGT ", "send GETMEMBERLIST "}));
}

// Each case sends a series of switch words and compares the environment's actions in order, then
// whether the timer is taken to be running.
TEST_F(ToolLink, TheSwitchesAndTheWatchTimerRules) {
    Login();
    const struct {
        const char* what;
        // The words sent one after the other, each as its own =NSETIDEVRB.
        std::vector<const char*> words;
        std::vector<std::string> log;
        bool running;
    } cases[] = {
        {"messages off, then on: still running",
         {"MSG_OFF", "MSG_ON"},
         {"boxes off", "timer start", "boxes on"},
         true},
        {"off, off, on, on: stops at the second on",
         {"MSG_OFF", "MENU_OFF", "MSG_ON", "MENU_ON"},
         {"boxes off", "timer start", "menus off", "drops off", "combos off", "boxes on",
          "menus on", "drops on", "combos on", "timer stop"},
         false},
        {"on, on with no timer: the stop runs anyway",
         {"MENU_ON", "MSG_ON"},
         {"menus on", "drops on", "combos on", "boxes on", "timer stop"},
         false},
        {"an unknown word is MSG_ON",
         {"MSG_OFF", "LOUD"},
         {"boxes off", "timer start", "boxes on"},
         true},
    };
    for (const auto& c : cases) {
        // Resets only the client's state, so a release count left at 1 by one case does not
        // shorten the next.
        client->State() = ToolLinkState{};
        for (const char* w : c.words)
            EXPECT_EQ(Serve(kNSetIdeVrb, w, 5).result, 0) << c.what;
        EXPECT_EQ(TakeLog(), c.log) << c.what;
        EXPECT_EQ(client->State().timerRunning, c.running) << c.what;
        // The sender of the words takes control even though it is not the analysis tool.
        EXPECT_EQ(client->State().controllingId, 5) << c.what;
    }
    // A second OFF while the timer runs does not restart it, and resets nothing.
    client->State() = ToolLinkState{};
    Serve(kNSetIdeVrb, "MSG_OFF");
    Serve(kNSetIdeVrb, "MSG_ON");
    Serve(kNSetIdeVrb, "MENU_OFF");
    // MSG_ON raised the count to 1, and MENU_OFF found the timer running and left it there.
    EXPECT_EQ(client->State().releaseCounter, 1);
    Serve(kNSetIdeVrb, "MENU_ON");
    // MENU_ON was therefore the second ON word and stopped the timer, although two OFF words had
    // been sent.
    EXPECT_FALSE(client->State().timerRunning);
}

TEST_F(ToolLink, F0700IsShownOnceUntilTheAnalysisToolLogsInAgain) {
    Login();
    // The member must exist in the fake before the login notice, because the client looks up the
    // name behind id 9.
    fake->addMember(9, "Pelk");
    EXPECT_EQ(Serve(kRepLogin, "9").result, 0);
    EXPECT_EQ(client->State().controllingId, 9);
    // A reply with a leading blank and quoted names, both of which the client removes.
    fake->setReply("GETMEMBERLIST", " \"Orvex\",\"Pelk\"");
    std::string members;
    EXPECT_EQ(client->TLGetMemberList(members), 0);
    EXPECT_EQ(members, "Orvex,Pelk") << "the first argument on, quotes removed";
    fake->setDown(1);
    // The query itself shows nothing; only a notice or a direct ErrProc call can bring up the
    // message.
    EXPECT_EQ(client->TLGetMemberList(members), kManagerGone);
    // Empties the log, so that the check below sees only what the failed notices cause.
    TakeLog();
    // The first failed notice shows F0700; later failures, of any sender, show nothing.
    client->Notice("NREPBLD", "STA");
    client->Notice("REPBLD", "STA");
    client->Notice("NREPWSP", "MODIFIED");
    // The other manager-gone code is quiet too, as both share the flag set by the first notice.
    EXPECT_EQ(client->ErrProc(kManagerGoneToo), 1);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"F0700"});
    // Once the analysis tool logs in again the next failure shows it again; codes other
    // than -1 and -13 never do.
    fake->setDown(0);
    // Sent only after the manager answers again: the name is looked up through it, and without the
    // name the login would not clear the flag.
    EXPECT_EQ(Serve(kRepLogin, "9").result, 0);
    EXPECT_EQ(client->ErrProc(kFailed), 1);
    EXPECT_EQ(client->ErrProc(kBadArgument), 1);
    // Neither code was shown, and neither used up the flag, so the next manager-gone code still
    // shows the message.
    EXPECT_EQ(TakeLog(), std::vector<std::string>{});
    EXPECT_EQ(client->ErrProc(kManagerGoneToo), 1);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{"F0700"});
}

// Lets a stranger and the analysis tool log in and out, and checks that only the controlling
// member's logout restores the environment.
TEST_F(ToolLink, TheControllingToolsLogoutGivesTheEnvironmentBack) {
    Login();
    fake->addMember(9, "Pelk");
    fake->addMember(4, "Other");
    Serve(kRepLogin, "4");
    EXPECT_EQ(client->State().controllingId, 0)
        << "only the analysis tool takes control by logging in";
    Serve(kRepLogin, "9");
    // Locks the menus and starts the timer, sent by the member that already has control.
    Serve(kNSetIdeVrb, "MENU_OFF", 9);
    TakeLog();
    EXPECT_EQ(Serve(kRepLogout, "4").result, 0);
    EXPECT_EQ(TakeLog(), std::vector<std::string>{}) << "another member's logout";
    // The id is compared as a number, so 0x9 matches the login sent as 9.
    EXPECT_EQ(Serve(kRepLogout, "0x9").result, 0);
    // Message boxes are switched on as well, although only the menus were off: the handback
    // restores every switch and then stops the timer.
    EXPECT_EQ(TakeLog(), (std::vector<std::string>{"menus on", "boxes on", "drops on", "combos on",
                                                   "timer stop"}));
    EXPECT_EQ(client->State().controllingId, 0);
    EXPECT_FALSE(client->State().timerRunning);
    // An id that does not decode is refused before the logout handler runs.
    EXPECT_EQ(Serve(kRepLogout, "bad").result, kBadArgument);
}

} // namespace
} // namespace q3v::ide::toollink
