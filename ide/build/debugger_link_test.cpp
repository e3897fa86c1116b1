#include "ide/build/debugger_link.h"

#include "ide/build/debugger_bus.h"
#include "platform/process.h"
#include "platform/runtime_dir.h"
#include "platform/shared_record.h"

#include "ui/core/prompt.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <thread>

namespace q3v::ide {
namespace {

// One message as the fake platform recorded it. The defaulted equality compares all four members,
// so a test can check the target window, message and both parameters in a single EXPECT_EQ.
struct Sent {
    uint32_t wnd, msg, wparam;
    int64_t lparam;
    bool operator==(const Sent&) const = default;
};

// In-memory platform. Some members are inputs a test fills in (records, live, answers, files),
// others are logs it reads afterwards (sent, raised, started, removed). A record and the life of
// its window are held apart, so a test can leave a record behind whose window is gone.
class FakePlatform : public DebuggerLinkPlatform {
  public:
    // The transparent comparator lets find() take a string_view without building a string;
    // operator[] still needs a std::string, hence the conversions where tests fill the map.
    std::map<std::string, uint32_t, std::less<>> records;
    std::set<uint32_t> live;
    // Replies are keyed by window and message only, so a scripted reply holds for whatever
    // parameters are sent. A pair without an entry is answered with 0.
    std::map<std::pair<uint32_t, uint32_t>, int64_t> answers;
    std::vector<Sent> sent;
    std::vector<uint32_t> raised;
    std::map<std::string, std::string, std::less<>> texts;
    std::vector<std::pair<uint32_t, uint32_t>> analysis;
    std::vector<std::vector<std::string>> started;
    std::set<std::string> files;
    // Only the names are logged here; removing a record does not erase its entry in texts.
    std::vector<std::string> removed;
    bool startFails = false;
    bool publishFails = false;
    // A started debugger publishes this record at once (0: it does not yet).
    uint32_t startPublishes = 0;

    uint32_t ReadWindowRecord(std::string_view name) override {
        auto it = records.find(name);
        return it == records.end() ? 0 : it->second;
    }
    bool IsLiveWindow(uint32_t w) override { return live.count(w) != 0; }
    int64_t Send(uint32_t w, uint32_t msg, uint32_t wp, int64_t lp) override {
        // Logged before the reply is looked up, so messages that have no scripted answer are seen
        // by the tests too.
        sent.push_back({w, msg, wp, lp});
        auto it = answers.find({w, msg});
        return it == answers.end() ? 0 : it->second;
    }
    void BringToFront(uint32_t w) override { raised.push_back(w); }
    bool PublishText(std::string_view name, std::string_view text) override {
        // A failed publication leaves an earlier text under the same name as it was.
        if (publishFails) return false;
        texts[std::string(name)] = std::string(text);
        return true;
    }
    std::optional<std::string> ReadText(std::string_view name) override {
        auto it = texts.find(name);
        // A name never published gives nullopt, which stays distinct from a record published with
        // empty text.
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
    bool PublishAnalysis(uint32_t launch, uint32_t download) override {
        analysis.emplace_back(launch, download);
        return true;
    }
    void RemoveRecord(std::string_view name) override { removed.emplace_back(name); }
    bool StartProgram(const std::vector<std::string>& argv) override {
        // The attempt is logged even when the start then fails, so started counts attempts and not
        // successes.
        started.push_back(argv);
        if (startFails) return false;
        if (startPublishes) {
            // Both the record and the live entry are needed: with the record alone the link would
            // take the window for a dead one and report no debugger. A started program always
            // appears as the in-circuit debugger here.
            records[std::string(kRecordIceWindow)] = startPublishes;
            live.insert(startPublishes);
        }
        return true;
    }
    bool FileExists(const std::string& path) override { return files.count(path) != 0; }
};

// Scripted IDE side of the link. The defaults describe a project that is ready to debug: directory
// /p with the relative target out/a.lmf gives /p/out/a.lmf, which is kModule, so a test only
// changes the condition it is about.
class FakeHost : public DebuggerLinkHost {
  public:
    bool project = true, workspace = true, otherFamily = true, library = false, toolDialog = false;
    int tools = 1, engineState = 0;
    std::string dir = "/p", target = "out/a.lmf", debugger = "/opt/dbg/quib",
                options = "-x \"a b\"";
    bool cpuReset = true, symReset = false;
    std::vector<std::string> sources;
    std::string related5 = "/p/old.cfg";
    // Consumed from the front by ShowMessage, one for each box shown.
    std::vector<int> answers; // in order; kIdNone once they run out
    std::vector<std::pair<int, std::vector<std::string>>> shown;
    std::string output;
    int buildThenDebug = 0, settingsRuns = 0;
    bool settingsOk = false;
    std::string settingsSetDebugger;
    std::vector<std::pair<std::string, int>> opened;
    int openResult = 0, documents = 3;
    // With false, an open still reports success but the document count stays the same, which is
    // how a test plays an open that brought up no new document.
    bool openAddsDocument = true;
    std::vector<std::string> newestLines;
    std::vector<int> madeOutput;
    std::vector<std::string> replaced;

    bool HasCurrentProject() override { return project; }
    bool IsWorkSpaceOpen() override { return workspace; }
    std::string CurPrjDir() override { return dir; }
    std::string CurPrjTarget() override { return target; }
    void GetCurPrjDebugger(std::string& n, std::string& o) override {
        n = debugger;
        o = options;
    }
    bool CurPrjDebCpuReset() override { return cpuReset; }
    bool CurPrjDebSymReset() override { return symReset; }
    std::vector<std::string> CurPrjSourceFiles() override { return sources; }
    int CurPrjToolCount() override { return tools; }
    bool IsCurPrjOtherFamily() override { return otherFamily; }
    bool IsLibraryProject() override { return library; }
    bool IsToolDialogRunning() override { return toolDialog; }
    int EngineState() override { return engineState; }
    std::string CurPrjRelatedFile5() override { return related5; }
    std::string InputType5Name() override { return "ｺﾝﾌｨｸﾞﾚｰｼｮﾝ"; }
    bool ReplaceRelatedFile(const std::string& p) override {
        replaced.push_back(p);
        return true;
    }
    void BuildThenDebug() override { ++buildThenDebug; }
    bool RunDebuggerSettings() override {
        ++settingsRuns;
        // The new debugger is stored only when the dialog is accepted, so a start that goes on
        // afterwards finds it through GetCurPrjDebugger.
        if (settingsOk) debugger = settingsSetDebugger;
        return settingsOk;
    }
    int ShowMessage(int id, const std::vector<std::string>& args) override {
        shown.emplace_back(id, args);
        if (answers.empty()) return ui::kIdNone;
        int a = answers.front();
        answers.erase(answers.begin());
        return a;
    }
    void OutputText(std::string_view t) override { output += t; }
    int OpenFileAtLine(const std::string& p, int line) override {
        opened.emplace_back(p, line);
        // The count grows only for a successful open, so the link can tell from DocumentCount
        // whether a new document really appeared.
        if (openAddsDocument && openResult == 0) ++documents;
        return openResult;
    }
    int DocumentCount() override { return documents; }
    std::vector<std::string> NewestDocumentLines() override { return newestLines; }
    void MakeNewestDocumentOutput(int line) override { madeOutput.push_back(line); }
    int posts = 0;
    // Nothing is run from here: a test sees that a further step was requested and calls
    // SendNextLoadModule itself, which keeps the steps under its control.
    void PostNextLoadModule() override { ++posts; }
    void DeviceFilesChanged() override {}

    std::vector<int> ShownIds() const {
        std::vector<int> ids;
        for (auto& s : shown)
            ids.push_back(s.first);
        return ids;
    }
};

// Two different numbers, so a comparison shows which of the two debuggers was addressed.
constexpr uint32_t kIce = 101, kSim = 202;
const std::string kModule = "/p/out/a.lmf";

// Fixture for tests that need one link over one pair of fakes. The link is built from platform and
// host, and members are initialised in declaration order, so it has to stay declared after both.
struct LinkTest : ::testing::Test {
    FakePlatform platform;
    FakeHost host;
    CDebuggerLink link{platform, host};

    // Publishes a window record and, unless alive is false, marks its window as live. Calling it
    // again for another name adds a second debugger beside the first.
    void Run(std::string_view name, uint32_t w, bool alive = true) {
        platform.records[std::string(name)] = w;
        if (alive) platform.live.insert(w);
    }
    // Picks one kind of message out of the log in sending order. Tests use it because a single
    // call on the link may send other messages as well, such as the question whether the user
    // program runs.
    std::vector<Sent> SentOf(uint32_t msg) const {
        std::vector<Sent> out;
        for (const Sent& s : platform.sent)
            if (s.msg == msg) out.push_back(s);
        return out;
    }
};

// --- finding the debugger ---

TEST_F(LinkTest, FinderTable) {
    struct Case {
        const char* name;
        bool ice, iceAlive, sim, simAlive;
        uint32_t expected;
    } cases[] = {
        {"none", false, false, false, false, 0},
        {"ice only", true, true, false, false, kIce},
        {"sim only", false, false, true, true, kSim},
        {"both: the in-circuit debugger wins", true, true, true, true, kIce},
        {"dead ice record is absent", true, false, true, true, kSim},
        {"dead sim record is absent", false, false, true, false, 0},
    };
    // Each case gets its own fakes and link, since a window found in one case would stay cached
    // and decide the next.
    for (const Case& c : cases) {
        FakePlatform p;
        FakeHost h;
        CDebuggerLink l(p, h);
        if (c.ice) {
            p.records[std::string(kRecordIceWindow)] = kIce;
            if (c.iceAlive) p.live.insert(kIce);
        }
        if (c.sim) {
            p.records[std::string(kRecordSimWindow)] = kSim;
            if (c.simAlive) p.live.insert(kSim);
        }
        EXPECT_EQ(l.GetDebuggerWnd(), c.expected) << c.name;
    }
}

// The preference for the in-circuit debugger counts only when the link has to search. A cached
// window is kept as long as it is live, so a user's session does not jump to another debugger that
// starts later.
TEST_F(LinkTest, LiveCachedWindowIsKeptAndAClosedOneGivesWay) {
    Run(kRecordSimWindow, kSim);
    EXPECT_EQ(link.GetDebuggerWnd(), kSim);
    // The in-circuit debugger comes up later: the simulator stays chosen while it lives.
    Run(kRecordIceWindow, kIce);
    EXPECT_EQ(link.GetDebuggerWnd(), kSim);
    // The simulator's record is still there; losing its window alone is enough to make the link
    // search again.
    platform.live.erase(kSim);
    EXPECT_EQ(link.GetDebuggerWnd(), kIce);
    // Both run again, nothing changes the cache while the in-circuit one lives.
    platform.live.insert(kSim);
    EXPECT_EQ(link.GetDebuggerWnd(), kIce);
    platform.live.erase(kIce);
    EXPECT_EQ(link.GetDebuggerWnd(), kSim);
}

// The notification goes to the cached window first and the cache is dropped afterwards. That is
// why the message still reaches the simulator, while the next lookup searches anew and picks the
// in-circuit debugger.
TEST_F(LinkTest, ClosingTheWorkspaceForgetsTheCachedWindow) {
    Run(kRecordSimWindow, kSim);
    EXPECT_EQ(link.GetDebuggerWnd(), kSim);
    Run(kRecordIceWindow, kIce);
    link.NotifyDebuggerProject(true);
    EXPECT_EQ(SentOf(kDbgProjectChanged), (std::vector<Sent>{{kSim, kDbgProjectChanged, 1, 0}}));
    EXPECT_EQ(link.GetDebuggerWnd(), kIce);
    // The bool travels as wparam, 1 for true and 0 for false.
    link.NotifyDebuggerProject(false);
    EXPECT_EQ(SentOf(kDbgProjectChanged).back(), (Sent{kIce, kDbgProjectChanged, 0, 0}));
}

// --- Build > Debug ---

TEST_F(LinkTest, RunningDebuggerGetsTheAbsoluteLoadModuleAndTheFlags) {
    // The flags word is 4 for the load itself, plus 2 for a CPU reset, plus 1 for a symbol reset.
    // With cpu true and sym false that gives 4 + 2 + 0 = 6.
    struct Case {
        bool cpu, sym;
        int64_t flags;
    } cases[] = {{false, false, 4}, {false, true, 5}, {true, false, 6}, {true, true, 7}};
    for (const Case& c : cases) {
        FakePlatform p;
        FakeHost h;
        CDebuggerLink l(p, h);
        p.records[std::string(kRecordIceWindow)] = kIce;
        p.live.insert(kIce);
        p.files.insert(kModule);
        h.cpuReset = c.cpu;
        h.symReset = c.sym;
        EXPECT_EQ(l.StartDebugger(1), 1);
        // The path travels in the text record and only the flags in the message, so the record
        // must hold the full path by the time the debugger handles the load.
        EXPECT_EQ(p.texts[std::string(kRecordLmfName)], kModule);
        ASSERT_EQ(p.sent.back(), (Sent{kIce, kDbgLoadModule, 0, c.flags})) << c.flags;
        // A live debugger is reused, and no second program is started.
        EXPECT_TRUE(p.started.empty());
        // A normal start writes launch 0 and download 1, exactly once.
        EXPECT_EQ(p.analysis, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 1}}));
        EXPECT_NE(h.output.find(kModule + " をﾃﾞｨﾊﾞｯｶﾞにﾀﾞｳﾝﾛｰﾄﾞします。"), std::string::npos);
        EXPECT_EQ(p.raised, std::vector<uint32_t>{kIce});
    }
}

// The files set stays empty, so the module counts as missing and the question comes up. Yes
// returns 1 although nothing is sent, because the build is asked to start debugging when it is
// done; cancel returns 0 and leaves the debugger alone.
TEST_F(LinkTest, MissingLoadModuleAsksQ2501) {
    struct Case {
        const char* name;
        int answer;
        int result;
        int builds;
        bool sent;
    } cases[] = {
        {"yes builds, then debugs", ui::kIdYes, 1, 1, false},
        {"cancel ends", ui::kIdCancel, 0, 0, false},
        {"no goes on with the missing path", ui::kIdNo, 1, 0, true},
        {"boxes off go on", ui::kIdNone, 1, 0, true},
    };
    for (const Case& c : cases) {
        FakePlatform p;
        FakeHost h;
        CDebuggerLink l(p, h);
        p.records[std::string(kRecordIceWindow)] = kIce;
        p.live.insert(kIce);
        h.answers = {c.answer};
        EXPECT_EQ(l.StartDebugger(1), c.result) << c.name;
        ASSERT_FALSE(h.shown.empty());
        EXPECT_EQ(h.shown[0], (std::pair<int, std::vector<std::string>>{kMsgLoadModuleMissingQ2501,
                                                                        {kModule}}));
        EXPECT_EQ(h.buildThenDebug, c.builds) << c.name;
        // The emptiness check comes first because back() on an empty vector is undefined, and in
        // the yes and cancel cases nothing may have been sent.
        const bool loaded = !p.sent.empty() && p.sent.back().msg == kDbgLoadModule;
        EXPECT_EQ(loaded, c.sent) << c.name;
        if (c.sent) {
            EXPECT_EQ(p.texts[std::string(kRecordLmfName)], kModule);
        }
    }
}

// The debugger reports its own download state by message, with wparam 1 for busy and 0 for done.
// While it is busy the start must stop before the name record is touched, or the path would change
// under a debugger that may still be reading it.
TEST_F(LinkTest, DownloadingDebuggerRefusesWithE1510AndWritesNothing) {
    Run(kRecordIceWindow, kIce);
    platform.files.insert(kModule);
    EXPECT_EQ(link.OnMessage(kDbgDownloadState, 1, 0, ""), 1);
    EXPECT_EQ(link.StartDebugger(1), 0);
    EXPECT_EQ(host.ShownIds(), std::vector<int>{kMsgDownloadingE1510});
    EXPECT_EQ(platform.texts.count(std::string(kRecordLmfName)), 0u);
    EXPECT_TRUE(SentOf(kDbgLoadModule).empty());
    // The download ends: the next Debug goes through.
    link.OnMessage(kDbgDownloadState, 0, 0, "");
    EXPECT_EQ(link.StartDebugger(1), 1);
    EXPECT_EQ(SentOf(kDbgLoadModule).size(), 1u);
}

TEST_F(LinkTest, RunningUserProgramRefusesTheLoadModuleWithE1505) {
    Run(kRecordIceWindow, kIce);
    platform.files.insert(kModule);
    // Scripts the debugger to answer that the user program is running, which the link has to ask
    // before each load.
    platform.answers[{kIce, kDbgIsProgramRunning}] = 1;
    EXPECT_EQ(link.SendLoadModuleToDebugger(kModule, 1, 1, 0), 0);
    EXPECT_EQ(host.ShownIds(), std::vector<int>{kMsgUserProgramRunningE1505});
    EXPECT_TRUE(SentOf(kDbgLoadModule).empty());
    EXPECT_EQ(link.IsUserProgramRunning(), 1);
    // Without a debugger nothing is asked and nothing runs.
    platform.live.clear();
    EXPECT_EQ(link.IsUserProgramRunning(), 0);
    EXPECT_EQ(link.SendLoadModuleToDebugger(kModule, 1, 1, 0), 0);
    // An empty path gives 0 as well.
    EXPECT_EQ(link.SendLoadModuleToDebugger("", 1, 1, 0), 0);
}

// The options string -x "a b" becomes the two arguments -x and a b: blanks split, quotes keep a
// part together and are dropped. The result is passed as an argument list, so no shell interprets
// the text.
TEST_F(LinkTest, NoDebuggerRunningStartsTheProjectsDebuggerWithoutAShell) {
    platform.files.insert(kModule);
    // Makes the record and the live window appear inside StartProgram, so the link finds the
    // debugger on its next lookup in the same call.
    platform.startPublishes = kIce;
    EXPECT_EQ(link.StartDebugger(1), 1);
    ASSERT_EQ(platform.started.size(), 1u);
    EXPECT_EQ(platform.started[0], (std::vector<std::string>{"/opt/dbg/quib", "-x", "a b"}));
    // It published its record at once, so the module went to it.
    EXPECT_EQ(SentOf(kDbgLoadModule).size(), 1u);
}

// A start counts as successful once the program is launched. With no window record to address yet,
// the result is still 1 and no message is sent.
TEST_F(LinkTest, DebuggerThatHasNotPublishedYetIsAskedNothing) {
    platform.files.insert(kModule);
    // Empty options add no argument, not even an empty one, so the list holds the program alone.
    host.options.clear();
    EXPECT_EQ(link.StartDebugger(1), 1);
    EXPECT_EQ(platform.started, (std::vector<std::vector<std::string>>{{"/opt/dbg/quib"}}));
    EXPECT_TRUE(platform.sent.empty());
}

// Covers the failure message first and then how the program name is taken out of the debugger
// setting. The fake accepts whatever it is given once startFails is off, so the later parts look
// at the argument list and not at the result.
TEST_F(LinkTest, StartFailureShowsE1504WithTheCommandLine) {
    platform.files.insert(kModule);
    platform.startFails = true;
    EXPECT_EQ(link.StartDebugger(1), 0);
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].first, kMsgDebuggerStartFailedE1504);
    // The message shows the command line as configured, with its quotes, and not the split
    // arguments.
    EXPECT_EQ(host.shown[0].second, std::vector<std::string>{"/opt/dbg/quib -x \"a b\""});
    // A name with blanks starts only when it is quoted.
    host.debugger = "\"/opt/my dbg/quib\"";
    host.options = "-v";
    platform.startFails = false;
    platform.started.clear();
    host.shown.clear();
    EXPECT_EQ(link.StartDebugger(1), 1);
    EXPECT_EQ(platform.started,
              (std::vector<std::vector<std::string>>{{"/opt/my dbg/quib", "-v"}}));
    // Unquoted, a name with a blank is the program when it names an existing file (as the
    // settings dialog saves it); one that does not is split as before and fails.
    host.debugger = "/opt/my dbg/quib";
    host.options = "-v \"a b\"";
    // This entry decides the case: because the whole setting names an existing file, it is taken
    // as one program in spite of the blank.
    platform.files.insert("/opt/my dbg/quib");
    platform.started.clear();
    EXPECT_EQ(link.StartDebugger(1), 1);
    EXPECT_EQ(platform.started,
              (std::vector<std::vector<std::string>>{{"/opt/my dbg/quib", "-v", "a b"}}));
    // No such file is listed, so the name is split at its blank: /opt/no becomes the program and
    // such/quib its first argument, ahead of the configured options.
    host.debugger = "/opt/no such/quib";
    platform.started.clear();
    EXPECT_EQ(link.StartDebugger(1), 1);
    EXPECT_EQ(platform.started,
              (std::vector<std::vector<std::string>>{{"/opt/no", "such/quib", "-v", "a b"}}));
}

// The module exists, so the question about the debugger is the first box. Only accepted settings
// lead to a start; cancelling either the question or the dialog returns 0 with nothing launched.
TEST_F(LinkTest, NoDebuggerChosenAsksQ2703AndOpensTheSettings) {
    struct Case {
        const char* name;
        int answer;
        bool settingsOk;
        int settingsRuns;
        int result;
    } cases[] = {
        {"cancel", ui::kIdCancel, false, 0, 0},
        {"ok, settings cancelled", ui::kIdOk, false, 1, 0},
        {"ok, settings chosen", ui::kIdOk, true, 1, 1},
    };
    for (const Case& c : cases) {
        FakePlatform p;
        FakeHost h;
        CDebuggerLink l(p, h);
        p.files.insert(kModule);
        h.debugger.clear();
        h.options.clear();
        h.answers = {c.answer};
        h.settingsOk = c.settingsOk;
        // Set in every case, but the fake host takes it over only when settingsOk is true.
        h.settingsSetDebugger = "/opt/dbg/dorn";
        EXPECT_EQ(l.StartDebugger(1), c.result) << c.name;
        EXPECT_EQ(h.shown[0].first, kMsgNoDebuggerChosenQ2703) << c.name;
        EXPECT_EQ(h.settingsRuns, c.settingsRuns) << c.name;
        // Checks the count before the next block reads started[0], and shows that the refused
        // cases launched nothing.
        EXPECT_EQ(p.started.size(), c.result ? 1u : 0u) << c.name;
        if (c.result) {
            EXPECT_EQ(p.started[0], std::vector<std::string>{"/opt/dbg/dorn"});
        }
    }
}

// Without a current project the start ends before any box is shown and before the analysis record
// is written.
TEST_F(LinkTest, WithoutProjectNothingHappens) {
    host.project = false;
    EXPECT_EQ(link.StartDebugger(1), 0);
    EXPECT_TRUE(host.shown.empty());
    EXPECT_TRUE(platform.analysis.empty());
}

// The request of an analysis tool holds for one start. The three calls write {1, 0}, then {0, 1}
// for the normal start, then {1, 1}: the first number marks the tool's launch, the second says
// whether to download and follows the bool.
TEST_F(LinkTest, AnalysisToolStartWritesItsFlagsOnceThenTheNextStartIsNormal) {
    platform.files.insert(kModule);
    Run(kRecordIceWindow, kIce);
    EXPECT_EQ(link.StartDebuggerForAnalysisTool(false), 1);
    EXPECT_EQ(link.StartDebugger(1), 1);
    EXPECT_EQ(link.StartDebuggerForAnalysisTool(true), 1);
    EXPECT_EQ(platform.analysis,
              (std::vector<std::pair<uint32_t, uint32_t>>{{1, 0}, {0, 1}, {1, 1}}));
    // A start refused before the record leaves no request behind.
    host.project = false;
    // The refused start has to use up the request too. If it stayed set, the normal start below
    // would write launch 1 instead of 0.
    EXPECT_EQ(link.StartDebuggerForAnalysisTool(false), 0);
    host.project = true;
    EXPECT_EQ(link.StartDebugger(1), 1);
    EXPECT_EQ(platform.analysis.back(), (std::pair<uint32_t, uint32_t>{0, 1}));
}

// True needs a reply of exactly 1. No debugger gives false, and so does the unanswered message,
// which the fake replies to with 0. The argument is passed on as wparam.
TEST_F(LinkTest, TerminateComparesTheReplyWithOne) {
    EXPECT_FALSE(link.TerminateDebugger(1));
    Run(kRecordIceWindow, kIce);
    EXPECT_FALSE(link.TerminateDebugger(2));
    platform.answers[{kIce, kDbgTerminate}] = 1;
    EXPECT_TRUE(link.TerminateDebugger(0));
    EXPECT_EQ(platform.sent.back(), (Sent{kIce, kDbgTerminate, 0, 0}));
}

// Loading goes step by step. The first call sends the project's own module, and each
// SendNextLoadModule handles one queue entry and posts for the next while entries remain. The
// posts add up to 1 after the own module, 2 after the busy step, 3 after b.lmf and 4 after the
// empty entry; c.lmf is last and adds none.
TEST_F(LinkTest, MultiLoadSendsTheOwnModuleWithItsResetsThenEachOtherWithoutOne) {
    platform.files.insert(kModule);
    host.cpuReset = true;
    host.symReset = true;
    // No debugger: E1511; the queue is kept for the next try.
    link.DownloadLoadModules({"/q/b.lmf", "", "/r/c.lmf"});
    EXPECT_EQ(host.ShownIds(), std::vector<int>{kMsgNoDebuggerRunningE1511});
    EXPECT_TRUE(SentOf(kDbgLoadModule).empty());
    Run(kRecordIceWindow, kIce);
    // The empty list does not replace the queue kept from the failed try: b.lmf and c.lmf are
    // still sent below.
    link.DownloadLoadModules({});
    ASSERT_EQ(SentOf(kDbgLoadModule).size(), 1u);
    // Both resets are on for the project's own module, so the flags are 4 + 2 + 1 = 7.
    EXPECT_EQ(SentOf(kDbgLoadModule)[0].lparam, 7);
    EXPECT_EQ(platform.texts[std::string(kRecordLmfName)], kModule);
    EXPECT_EQ(host.posts, 1);
    // While the debugger downloads, a step sends nothing and comes again.
    link.OnMessage(kDbgDownloadState, 1, 0, "");
    // A busy step must not take an entry off the queue, which shows below when b.lmf is still the
    // next module sent.
    link.SendNextLoadModule();
    EXPECT_EQ(SentOf(kDbgLoadModule).size(), 1u);
    EXPECT_EQ(host.posts, 2);
    link.OnMessage(kDbgDownloadState, 0, 0, "");
    link.SendNextLoadModule();
    EXPECT_EQ(platform.texts[std::string(kRecordLmfName)], "/q/b.lmf");
    link.SendNextLoadModule(); // the empty entry is skipped
    link.SendNextLoadModule();
    EXPECT_EQ(platform.texts[std::string(kRecordLmfName)], "/r/c.lmf");
    const std::vector<Sent> loads = SentOf(kDbgLoadModule);
    ASSERT_EQ(loads.size(), 3u);
    // The other modules go with the plain load flag. A reset here would undo what the modules
    // before it had just loaded or set up.
    EXPECT_EQ(loads[1].lparam, 4);
    EXPECT_EQ(loads[2].lparam, 4);
    // The last step posts no further one.
    EXPECT_EQ(host.posts, 4);
}

// --- source folders ---

TEST(SourceFolders, EachFolderOnceInOrder) {
    // Folders keep the order of their first appearance, end in a slash and are joined by
    // semicolons. For /p/src/a.c, /p/b.c and /p/src/c.asm the third folder is already listed,
    // which leaves /p/src/;/p/. A name without a folder adds nothing.
    struct Case {
        std::vector<std::string> sources;
        std::string expected;
    } cases[] = {
        {{}, ""},
        {{"/p/a.c", "/p/b.c"}, "/p/"},
        {{"/p/src/a.c", "/p/b.c", "/p/src/c.asm"}, "/p/src/;/p/"},
        {{"/p/A/a.c", "/p/a/b.c"}, "/p/A/;/p/a/"}, // exact comparison
        {{"noFolder.c", "/q/x.c"}, "/q/"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(JoinSourceFolders(c.sources), c.expected);
}

// Relative sources are resolved against the project directory /p before their folders are taken:
// a.c and b.c both give /p/, sub/c.c gives /p/sub/, and the absolute path keeps its own folder.
TEST_F(LinkTest, SourcePathRecordListsEachFolderAndGrows) {
    host.sources = {"a.c", "b.c", "sub/c.c", "/abs/os.c"};
    link.PutSrcPathInfo();
    EXPECT_EQ(link.GetSrcPathInfo(), "/p/;/p/sub/;/abs/");
    Run(kRecordIceWindow, kIce);
    // A new file in a listed folder (any case) publishes nothing.
    link.SourcesAdded({"/P/SUB/d.c"});
    EXPECT_TRUE(SentOf(kDbgSrcPathChanged).empty());
    // The host's list has to be extended before SourcesAdded is called, because the published text
    // is expected to cover the whole project, old folders first and the new one last.
    host.sources.push_back("/a/much/longer/folder/than/before/e.c");
    link.SourcesAdded({"/a/much/longer/folder/than/before/e.c"});
    EXPECT_EQ(link.GetSrcPathInfo(), "/p/;/p/sub/;/abs/;/a/much/longer/folder/than/before/");
    EXPECT_EQ(SentOf(kDbgSrcPathChanged).size(), 1u);
    EXPECT_EQ(link.OnMessage(kDbgIsSrcPathReady, 0, 0, ""), 1);
    EXPECT_EQ(link.OnMessage(kDbgIsReady, 0, 0, ""), 1);
}

// The link keeps track of which records it published. The project name is put twice but removed
// once, and the load module record is not removed because this test never published it.
TEST_F(LinkTest, ExitRemovesOnlyOurRecordsOnce) {
    link.PutPrjNameInfo("/p/x.prj");
    link.PutPrjNameInfo("/p/y.prj");
    link.PutSrcPathInfo();
    link.PutAnalysisInfo(0, 1);
    link.RemoveRecords();
    std::vector<std::string> removed = platform.removed;
    // Sorted so that the test does not depend on the order in which the link removes its records.
    std::sort(removed.begin(), removed.end());
    EXPECT_EQ(removed,
              (std::vector<std::string>{"PIP_PelkInfo.mem", "PIP_PrjName.mem", "PIP_SrcPath.mem"}));
    platform.removed.clear();
    // The first call also clears the list of own records, so a second one finds nothing to remove.
    link.RemoveRecords();
    EXPECT_TRUE(platform.removed.empty());
}

// The message carries no path, so sending it after a failed publication would make the debugger
// load whatever the record held before.
TEST_F(LinkTest, FailedPublicationOfTheLoadModuleSendsNothing) {
    Run(kRecordIceWindow, kIce);
    platform.publishFails = true;
    EXPECT_EQ(link.SendLoadModuleToDebugger(kModule, 1, 0, 0), 0);
    EXPECT_TRUE(SentOf(kDbgLoadModule).empty());
}

// --- the frame's handlers ---

TEST(AtomText, CutAtZeroAndRefusedWhenOverlong) {
    // The text ends at the first zero byte and may have at most 260 bytes up to there. The limit
    // applies after the cut: 260 characters, a zero and a tail pass, while 261 without a zero are
    // refused. Strings with an inner zero are built with an explicit length, since a plain literal
    // would stop at that zero.
    struct Case {
        std::string payload;
        std::optional<std::string> expected;
    } cases[] = {
        {"", std::string()},
        {"/p/a.c", std::string("/p/a.c")},
        {std::string("/p/a.c\0/etc/passwd", 18), std::string("/p/a.c")},
        {std::string(260, 'x'), std::string(260, 'x')},
        {std::string(261, 'x'), std::nullopt},
        {std::string(260, 'x') + std::string("\0tail", 5), std::string(260, 'x')},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DecodeAtomText(c.payload), c.expected) << c.payload.size();
}

// Line numbers below 1 are raised to 1, for 0 as for -5. The host's open result goes back to the
// debugger unchanged, here 0x100. An empty path and one of 300 characters open nothing and are
// answered with 0.
TEST_F(LinkTest, OpenSourceTakesLineZeroAsOne) {
    struct Case {
        std::string payload;
        int64_t line;
        int openResult;
        int64_t reply;
        int openedLine; // 0: nothing opened
    } cases[] = {
        {"/p/a.c", 0, 0, 0, 1},  {"/p/a.c", 17, 0, 0, 17},
        {"/p/a.c", -5, 0, 0, 1}, {"/p/a.c", 3, 0x100, 0x100, 3},
        {"", 3, 0, 0, 0},        {std::string(300, 'y'), 3, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // The fixture's host serves all cases, so the log of the case before has to go first.
        host.opened.clear();
        host.openResult = c.openResult;
        EXPECT_EQ(link.OnMessage(kDbgOpenSource, 0, c.line, c.payload), c.reply);
        if (c.openedLine == 0) {
            EXPECT_TRUE(host.opened.empty());
        } else {
            ASSERT_EQ(host.opened.size(), 1u);
            EXPECT_EQ(host.opened[0], (std::pair<std::string, int>{c.payload, c.openedLine}));
        }
    }
}

TEST_F(LinkTest, SmallHandlers) {
    EXPECT_EQ(link.OnMessage(kDbgPing, 0, 0, ""), 1);
    EXPECT_FALSE(link.DeviceListChanged());
    EXPECT_EQ(link.OnMessage(kDeviceFilesChanged, 0, 0, ""), 0);
    EXPECT_TRUE(link.DeviceListChanged());
    // A device list that refreshes takes the flag once.
    EXPECT_TRUE(link.TakeDeviceListChanged());
    EXPECT_FALSE(link.TakeDeviceListChanged());
    // The download state is stored as given and returned as the reply, not reduced to 0 or 1;
    // IsDebuggerDownloading gives the same 7 at the end.
    EXPECT_EQ(link.OnMessage(kDbgDownloadState, 7, 0, ""), 7);
    // A message the link does not handle gives nullopt, which the caller can tell apart from a
    // handled message whose reply is 0.
    EXPECT_EQ(link.OnMessage(0x9E8, 0, 0, ""), std::nullopt);
    EXPECT_EQ(link.OnMessage(0x4CC, 0, 0, ""), std::nullopt);
    // Without a debugger window the stored state does not count.
    EXPECT_EQ(link.IsDebuggerDownloading(), 0);
    Run(kRecordIceWindow, kIce);
    EXPECT_EQ(link.IsDebuggerDownloading(), 7);
}

// The order of the checks matters as much as the replies. The first row also has no workspace, no
// tool and a library project, yet the open dialog wins with 4. A running build, engine state 2,
// gives 1 only when the project itself would accept the file.
TEST_F(LinkTest, RelatedFileRepliesInOrder) {
    struct Case {
        const char* name;
        bool toolDialog, workspace;
        int tools;
        bool otherFamily, library;
        int engine;
        int64_t reply;
    } cases[] = {
        {"option dialog open", true, false, 0, false, true, 1, 4},
        {"no workspace", false, false, 1, true, false, 1, 2},
        {"no tool", false, true, 0, true, false, 1, 2},
        {"not the other family", false, true, 1, false, false, 1, 3},
        {"library", false, true, 1, true, true, 1, 3},
        {"building", false, true, 1, true, false, 2, 1},
        {"taken", false, true, 1, true, false, 0, 0},
    };
    for (const Case& c : cases) {
        FakePlatform p;
        FakeHost h;
        CDebuggerLink l(p, h);
        h.toolDialog = c.toolDialog;
        h.workspace = c.workspace;
        h.tools = c.tools;
        h.otherFamily = c.otherFamily;
        h.library = c.library;
        h.engineState = c.engine;
        EXPECT_EQ(l.OnMessage(kDbgSetRelatedFile, 0, 0, "/p/new.cfg"), c.reply) << c.name;
        // The path is kept for later only when the reply is 0; any refusal leaves nothing pending.
        EXPECT_EQ(l.PendingRelatedFile(), c.reply == 0 ? "/p/new.cfg" : "") << c.name;
    }
}

// The debugger's message only stores the path, and the question waits until the main window is
// activated. The three parts share one link and build on each other, so the counts of shown boxes
// and replaced files run on through the test.
TEST_F(LinkTest, ActivationOffersThePendingRelatedFile) {
    // Yes replaces it and clears the text.
    link.OnMessage(kDbgSetRelatedFile, 0, 0, "/p/new.cfg");
    host.answers = {ui::kIdYes};
    link.OnActivateMainWindow();
    ASSERT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(host.shown[0].first, kMsgRelatedFileSetQ2400);
    EXPECT_EQ(host.shown[0].second,
              (std::vector<std::string>{"ｺﾝﾌｨｸﾞﾚｰｼｮﾝ", "/p/old.cfg", "/p/new.cfg"}));
    EXPECT_EQ(host.replaced, std::vector<std::string>{"/p/new.cfg"});
    EXPECT_EQ(link.PendingRelatedFile(), "");
    // With the pending text cleared, another activation asks nothing.
    link.OnActivateMainWindow();
    EXPECT_EQ(host.shown.size(), 1u);

    // The same file (any case) is dropped without a question.
    host.related5 = "/p/NEW.cfg";
    link.OnMessage(kDbgSetRelatedFile, 0, 0, "/p/new.cfg");
    link.OnActivateMainWindow();
    EXPECT_EQ(host.shown.size(), 1u);
    EXPECT_EQ(link.PendingRelatedFile(), "");

    // No keeps it pending and switches the check off for the run.
    link.OnMessage(kDbgSetRelatedFile, 0, 0, "/p/other.cfg");
    host.answers = {ui::kIdNo};
    link.OnActivateMainWindow();
    EXPECT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(link.PendingRelatedFile(), "/p/other.cfg");
    // The file is still pending, so only the switched-off check keeps the question from coming up
    // again.
    link.OnActivateMainWindow();
    EXPECT_EQ(host.shown.size(), 2u);
    EXPECT_EQ(host.replaced.size(), 1u);
}

TEST(ErrorLines, FirstExistingErrorOrFatalLine) {
    // Replaces the file system: only these two names exist, so a line about gone.c is passed over
    // even when its form is right.
    const auto exists = [](const std::string& n) { return n == "a.c" || n == "/p/b.c"; };
    // The result is the index of the line counted from 0, or -1. A line counts when it starts with
    // an existing file, a number in parentheses, a colon, a blank and then a capital E or F. So
    // a.c(3):E1 fails for the missing blank and a.c(3): e1 for the small letter, while a.c(0): E
    // is enough.
    struct Case {
        std::vector<std::string> lines;
        int expected;
    } cases[] = {
        {{}, -1},
        {{"a.c(3): W0001: warning", "a.c(4): E0301: Syntax error"}, 1},
        {{"gone.c(3): E0001: x", "/p/b.c(12): F0002: y"}, 1},
        {{"a.c(x): E0001", "a.c(): E1", "(3): E1", "a.c(3):E1", "a.c(3): e1"}, -1},
        {{"header", "a.c(0): E"}, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FindFirstErrorLine(c.lines, exists), c.expected);
}

TEST_F(LinkTest, ErrorListOpensAsOutputDocument) {
    platform.files = {"/p/x.c"};
    host.newestLines = {"build", "x.c(3): W1: w", "x.c(9): E0301: Syntax error"};
    link.OnMessage(kDbgOpenErrorList, 0, 0, "/p/list.txt");
    EXPECT_EQ(host.opened, (std::vector<std::pair<std::string, int>>{{"/p/list.txt", 1}}));
    EXPECT_EQ(host.madeOutput, std::vector<int>{2});
    // Without error lines the caret stays; when nothing opened nothing is made an output.
    host.newestLines = {"nothing"};
    link.OnMessage(kDbgOpenErrorList, 0, 0, "/p/list2.txt");
    EXPECT_EQ(host.madeOutput.back(), -1);
    // The open still succeeds, but the document count does not change. Marking the newest document
    // now would turn some unrelated one into an output.
    host.openAddsDocument = false;
    link.OnMessage(kDbgOpenErrorList, 0, 0, "/p/list3.txt");
    EXPECT_EQ(host.madeOutput.size(), 2u);
    // An empty path is not opened at all, so the log stays at the three earlier files.
    link.OnMessage(kDbgOpenErrorList, 0, 0, "");
    EXPECT_EQ(host.opened.size(), 3u);
}

// --- on the bus, with the debugger stand-ins of q3vbus ---

struct BusLink : ::testing::Test {
    platform::RuntimeDir runtime = platform::open_runtime_dir();
    // Built from runtime.path, so it must stay declared after runtime.
    std::filesystem::path logs = std::filesystem::path(runtime.path) / "logs";
    std::vector<pid_t> standIns;

    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so no test works with
        // an unusable directory.
        ASSERT_TRUE(runtime.ok()) << runtime.error;
        std::filesystem::create_directories(logs);
        RemoveOurRecords();
    }
    void TearDown() override {
        for (pid_t pid : standIns)
            ::kill(pid, SIGTERM);
        std::filesystem::remove_all(logs);
        RemoveOurRecords();
    }
    // What a test's link left behind does not reach the next test.
    void RemoveOurRecords() {
        // The error_code overload does not throw, which matters because most records are usually
        // absent and TearDown has to run to its end.
        std::error_code ec;
        for (std::string_view name : {kRecordSrcPath, kRecordPrjName, kRecordLmfName, kRecordPelkInfo})
            std::filesystem::remove(runtime.file(name), ec);
    }
    // A stand-in that publishes `record`, answers as told and logs what it receives.
    pid_t StandIn(std::string_view record, const std::string& log,
                  std::vector<std::string> answers = {}) {
        platform::ProcessOptions o;
        o.argv = {Q3VBUS_PATH,           "debugger", "--record", std::string(record), "--log",
                  (logs / log).string(), "--for",    "30",       "--background"};
        for (const std::string& a : answers) {
            o.argv.push_back("--answer");
            o.argv.push_back(a);
        }
        const platform::RunResult r = platform::run_process(o);
        EXPECT_EQ(r.exit_code, 0);
        const std::optional<platform::WindowRecord> w =
            platform::read_window_record(runtime.path, record);
        EXPECT_TRUE(w.has_value()) << record;
        // The process id comes from the record, as the command that was run is not the process
        // that stays. Only a real id is stored: a 0 in the list would make kill() in TearDown
        // signal the test's own process group.
        if (w) standIns.push_back(static_cast<pid_t>(w->pid));
        return w ? static_cast<pid_t>(w->pid) : 0;
    }
    std::string Log(const std::string& name) {
        std::ifstream in(logs / name);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Returns a marker for a record that does not exist, so a test can tell it from one that holds
    // empty text.
    std::string RecordText(std::string_view name) {
        std::optional<platform::SharedRecord> r = platform::SharedRecord::open(runtime.path, name);
        return r ? r->read_text() : std::string("<none>");
    }
};

TEST_F(BusLink, TheInCircuitDebuggerWinsAndADeadRecordIsAbsent) {
    BusDebuggerPlatform platform(runtime.path);
    FakeHost host;
    CDebuggerLink link(platform, host);
    EXPECT_EQ(link.GetDebuggerWnd(), 0u);
    // A record whose owner has no endpoint (this test publishes it) names no live window.
    std::optional<platform::SharedRecord> dead =
        platform::publish_window_record(runtime.path, kRecordIceWindow, "/x");
    ASSERT_TRUE(dead);
    // The dead in-circuit record is still present at this point, so finding the simulator shows
    // that such a record is skipped despite its priority.
    const pid_t sim = StandIn(kRecordSimWindow, "sim.log");
    EXPECT_EQ(link.GetDebuggerWnd(), static_cast<uint32_t>(sim));
    dead->remove();
    const pid_t ice = StandIn(kRecordIceWindow, "ice.log");
    // The simulator stays chosen while it lives; a fresh link takes the in-circuit debugger.
    EXPECT_EQ(link.GetDebuggerWnd(), static_cast<uint32_t>(sim));
    CDebuggerLink fresh(platform, host);
    EXPECT_EQ(fresh.GetDebuggerWnd(), static_cast<uint32_t>(ice));
    EXPECT_NE(ice, sim);
}

TEST_F(BusLink, TheLoadModuleGoesThroughItsRecordAndTheFlagsWithTheMessage) {
    BusDebuggerPlatform platform(runtime.path);
    FakeHost host;
    CDebuggerLink link(platform, host);
    StandIn(kRecordIceWindow, "ice.log", {"0x9E2=1"});
    EXPECT_EQ(link.SendLoadModuleToDebugger("/w/demo/demo.lmf", 1, 1, 0), 1);
    EXPECT_EQ(RecordText(kRecordLmfName), "/w/demo/demo.lmf");
    EXPECT_TRUE(link.TerminateDebugger(1));
    const std::string log = Log("ice.log");
    // Asked whether the user program runs, raised, then told to load with r=1, c=1, s=0.
    const size_t asked = log.find("msg 0x9E6 wparam 0 lparam 0 -> 0\n");
    const size_t load = log.find("msg 0x9E1 wparam 0 lparam 6 -> 0\n");
    ASSERT_NE(asked, std::string::npos) << log;
    ASSERT_NE(load, std::string::npos) << log;
    // The question has to come before the load, since a load sent to a running user program could
    // no longer be refused.
    EXPECT_LT(asked, load) << log;
    EXPECT_NE(log.find("msg 0x9E2 wparam 1 lparam 0 -> 1"), std::string::npos) << log;
}

TEST_F(BusLink, RunningUserProgramStopsTheDownloadWithE1505) {
    BusDebuggerPlatform platform(runtime.path);
    FakeHost host;
    CDebuggerLink link(platform, host);
    StandIn(kRecordIceWindow, "ice.log", {"0x9E6=1"});
    EXPECT_EQ(link.SendLoadModuleToDebugger("/w/a.lmf", 1, 0, 0), 0);
    EXPECT_EQ(host.ShownIds(), std::vector<int>{kMsgUserProgramRunningE1505});
    // The refusal comes before the publication, so not even the name record exists.
    EXPECT_EQ(RecordText(kRecordLmfName), "<none>");
    EXPECT_EQ(Log("ice.log").find("0x9E1"), std::string::npos);
}

TEST_F(BusLink, TextRecordsGrowAndGoAtExit) {
    BusDebuggerPlatform platform(runtime.path);
    FakeHost host;
    CDebuggerLink link(platform, host);
    host.sources.clear();
    link.PutSrcPathInfo();
    // The first publication of a project without sources: one byte, its zero.
    EXPECT_EQ(std::filesystem::file_size(runtime.file(kRecordSrcPath)), 1u);
    // The second text is longer than the one-byte record, so the record has to grow. The folder of
    // c.c is the project directory, already listed through a.c, and is not repeated.
    host.sources = {"a.c", "/a/much/longer/folder/name/than/the/first/one/b.c", "c.c"};
    link.PutSrcPathInfo();
    EXPECT_EQ(RecordText(kRecordSrcPath), "/p/;/a/much/longer/folder/name/than/the/first/one/");
    EXPECT_EQ(link.GetSrcPathInfo(), "/p/;/a/much/longer/folder/name/than/the/first/one/");
    link.PutPrjNameInfo("/p/x.prj");
    link.PutAnalysisInfo(1, 0);
    std::optional<platform::SharedRecord> analysis =
        platform::SharedRecord::open(runtime.path, kRecordPelkInfo);
    ASSERT_TRUE(analysis);
    ASSERT_EQ(analysis->size(), kAnalysisRecordSize);
    // Launch 1 and download 0 are two 32-bit values with the low byte first. The explicit length 8
    // is needed because the literal contains zero bytes.
    EXPECT_EQ(analysis->bytes().substr(0, 8), std::string("\x01\0\0\0\0\0\0\0", 8));
    link.RemoveRecords();
    for (std::string_view name : {kRecordSrcPath, kRecordPrjName, kRecordPelkInfo})
        EXPECT_FALSE(std::filesystem::exists(runtime.file(name))) << name;
}

} // namespace
} // namespace q3v::ide
