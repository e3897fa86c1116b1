// The build run through the engine with real child processes (the fake tool under the
// names fcc, stage 0, and flk, stage 2) and a manual dispatcher as the message loop.
#include "ide/build/make_engine.h"
#include "ide/build/testing/engine_fakes.h"
#include "platform/scratch_dir_for_tests.h"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide {
namespace {

using testing::FakeWorkspace;
using testing::RecordingFrame;
using testing::RunUntilIdle;

// Opened in binary so that CR LF pairs and NUL bytes reach the comparison unchanged. A file that
// cannot be opened reads as an empty string, so use Exists where absence matters.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The tool's own "started" line (not the echo of its command).
bool Started(std::string_view text) {
    return text.find("started\n") != std::string_view::npos &&
           text.find("print") == std::string_view::npos;
}

// Gives each test a scratch project with two sources, a workspace that points at it, and the fake
// tool reachable through PATH. The engine is constructed before SetUp fills ws, so a test may
// still change the workspace up to the moment it starts a build.
class BuildRun : public ::testing::Test {
  protected:
    void SetUp() override {
        bin = scratch.path() + "/bin";
        ::mkdir(bin.c_str(), 0755);
        // Both names link to the same executable; the name alone decides the stage through
        // ws.stages below.
        for (const char* name : {"fcc", "flk"})
            ASSERT_EQ(::symlink(FAKETOOL_PATH, (bin + "/" + name).c_str()), 0);
        // An unset PATH is kept as an empty string, because a std::string cannot be made from a
        // null pointer. The scratch folder then goes in front, so these links win over installed
        // programs of the same name.
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
        ws.dir = scratch.path() + "/prj";
        ::mkdir(ws.dir.c_str(), 0755);
        ws.makefile = ws.dir + "/demo.mak";
        // Commands of one stage go on after a failure among them, but a later stage is not
        // entered: a failed fcc still lets the next fcc run and holds back flk.
        ws.stages = {{"fcc", 0}, {"flk", 2}};
        // Second 1000 lies far in the past, so any output the tool writes during a test is newer
        // than its source.
        Write("a.c", 1000);
        Write("b.c", 1000);
        engine.SetPollInterval(std::chrono::milliseconds(100));
    }
    // The environment belongs to the whole process; without this, later tests would search a
    // folder that has been removed.
    void TearDown() override { ::setenv("PATH", oldPath.c_str(), 1); }
    void Write(const std::string& name, long sec) {
        std::string p = ws.dir + "/" + name;
        std::ofstream(p) << "x\n";
        timespec t[2] = {{sec, 0}, {sec, 0}};
        ::utimensat(AT_FDCWD, p.c_str(), t, 0);
    }
    // StartBuild only begins the build; the commands run while RunUntilIdle drives the dispatcher.
    // The result says whether the build started, not whether it succeeded: a failed compile still
    // returns true, so check GetErrorFlag for the outcome.
    bool Build(int kind = kBuildBuild) {
        bool started = engine.StartBuild(kind, {}, true);
        EXPECT_TRUE(RunUntilIdle(dispatcher, engine));
        return started;
    }
    std::string Log() { return ReadFile(ws.dir + "/demo.plg"); }
    // The log against its golden file (Q3V_UPDATE_GOLDENS=1 writes it).
    void ExpectGolden(const std::string& name) {
        // Setting the variable to any value, even 0, rewrites the golden file first, and the
        // comparison then reads back what was just written. Such a run checks nothing, so look
        // through the changed files.
        std::string golden = std::string(Q3V_BUILD_TESTDATA) + "/plg/" + name + ".plg";
        if (std::getenv("Q3V_UPDATE_GOLDENS"))
            std::ofstream(golden, std::ios::binary) << Log();
        EXPECT_EQ(Log(), ReadFile(golden)) << name;
    }
    // Two stage 0 compiles and a link that depends on both. "summary 0,1" makes the first compile
    // report one warning, the only one in the build.
    static constexpr const char* kTwoCompilesAndLink =
        "a.rel : a.c\r\n"
        "\tfcc touch a.rel summary 0,1\r\n"
        "\r\n"
        "b.rel : b.c\r\n"
        "\tfcc touch b.rel summary 0,0\r\n"
        "\r\n"
        "demo.abs : a.rel b.rel\r\n"
        "\tflk touch demo.abs summary 0,0\r\n";

    // Declared first so that it is destroyed last, after the engine and the workspace that work in
    // its folder.
    platform::testing::ScratchDir scratch;
    std::string bin, oldPath;
    ui::ManualDispatcher dispatcher;
    FakeWorkspace ws;
    RecordingFrame frame;
    CMakeEngine engine{ws, frame};
};

TEST_F(BuildRun, CompleteThenUpToDateThenOneSourceNewer) {
    ws.makefileText = kTwoCompilesAndLink;
    // The flag has three states in these tests: -1 before any build, 0 after a good one and 1
    // after a failed one.
    EXPECT_EQ(engine.GetErrorFlag(), -1);
    ASSERT_TRUE(Build());
    EXPECT_EQ(engine.GetErrorFlag(), 0);
    EXPECT_TRUE(Exists(ws.dir + "/demo.abs"));
    ExpectGolden("outcome0");
    EXPECT_EQ(frame.notices, (std::vector<std::string>{"NREPBLD STA", "REPBLD STA",
                                                        "NREPBLD NORMAL", "REPBLD STP"}));
    EXPECT_EQ(frame.messages, (std::vector<int>{buildmsg::kI3500}));
    EXPECT_EQ(frame.status.back(),
              "ﾋﾞﾙﾄﾞ処理が終了しました。 (Build Total error(s) : 0  Total warning(s) : 1)");

    // The fake frame keeps appending, so the list is emptied to make the indexes count from the
    // second build. Entry 2, after the two STA notices, is the one that tells the outcome.
    frame.notices.clear();
    ASSERT_TRUE(Build());
    ExpectGolden("outcome3");
    EXPECT_EQ(frame.notices[2], "NREPBLD LASTUPDATE");

    // b.c edited in the same second as b.rel was written, later within it: b.c and the link.
    struct stat st;
    ASSERT_EQ(::stat((ws.dir + "/b.rel").c_str(), &st), 0);
    timespec later[2] = {st.st_mtim, st.st_mtim};
    // utimensat accepts nanoseconds only up to 999999999, so one is added only while the sum stays
    // below a full second: 41 becomes 42.
    later[0].tv_nsec = later[1].tv_nsec = st.st_mtim.tv_nsec + 1 < 1000000000
                                              ? st.st_mtim.tv_nsec + 1
                                              : st.st_mtim.tv_nsec;
    ASSERT_EQ(::utimensat(AT_FDCWD, (ws.dir + "/b.c").c_str(), later, 0), 0);
    ASSERT_TRUE(Build());
    std::string log = Log();
    EXPECT_EQ(log.find("fcc touch a.rel"), std::string::npos);
    EXPECT_NE(log.find("fcc touch b.rel"), std::string::npos);
    // demo.abs names b.rel and not b.c, so the link runs only because b.rel was rebuilt earlier in
    // the same build.
    EXPECT_NE(log.find("flk touch demo.abs"), std::string::npos);
}

TEST_F(BuildRun, FailedCompileStopsAtTheLink) {
    // The first compile fails with exit code 1, the second has the same stage and still runs, and
    // the link is a later stage and does not. That is why b.rel exists afterwards and demo.abs
    // does not.
    ws.makefileText =
        "a.rel : a.c\n"
        "\tfcc print \"a.c(3) : E1234: bad\" summary 1,0 exit 1\n"
        "b.rel : b.c\n"
        "\tfcc touch b.rel summary 0,2\n"
        "demo.abs : a.rel b.rel\n"
        "\tflk touch demo.abs\n";
    ASSERT_TRUE(Build());
    EXPECT_EQ(engine.GetErrorFlag(), 1);
    EXPECT_FALSE(Exists(ws.dir + "/demo.abs"));
    EXPECT_TRUE(Exists(ws.dir + "/b.rel"));
    ExpectGolden("outcome1");
    EXPECT_EQ(frame.messages, (std::vector<int>{buildmsg::kI3501}));
    EXPECT_EQ(frame.notices[2], "NREPBLD ERR");
}

TEST_F(BuildRun, BuildErrStopEndsAfterTheFailingCommand) {
    ws.makefileText = "a.rel : a.c\n\tfcc exit 2\nb.rel : b.c\n\tfcc touch b.rel\n";
    // With this setting the second compile is skipped too, although it has the same stage as the
    // failed one.
    frame.settings.buildErrStop = true;
    ASSERT_TRUE(Build());
    EXPECT_FALSE(Exists(ws.dir + "/b.rel"));
    EXPECT_EQ(frame.messages, (std::vector<int>{buildmsg::kI3501}));
}

TEST_F(BuildRun, NoCommandLines) {
    // A dependency line without a command is valid, so the build starts, finds nothing to run and
    // ends with the F0004 text.
    ws.makefileText = "a.rel : a.c\n";
    ASSERT_TRUE(Build());
    ExpectGolden("outcome2");
    EXPECT_EQ(frame.status.back(), buildmsg::kF0004Text);
}

TEST_F(BuildRun, StopDuringACommand) {
    ws.makefileText = "a.rel : a.c\n\tfcc print started sleep 60000\nb.rel : b.c\n\tfcc touch b.rel\n";
    // The stop is requested from inside the output callback, while the engine is still delivering
    // text, so StopBuild must cope with being called from there.
    frame.onText = [&](std::string_view t) {
        if (Started(t))
            engine.StopBuild();
    };
    auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(Build());
    // The tool would sleep for 60 seconds. Ending within 5 shows that the stop does not wait for
    // the command to finish.
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    EXPECT_FALSE(Exists(ws.dir + "/b.rel"));
    ExpectGolden("outcome4");
    EXPECT_EQ(frame.messages, (std::vector<int>{buildmsg::kI3502}));
    EXPECT_EQ(frame.notices, (std::vector<std::string>{"NREPBLD STA", "REPBLD STA",
                                                        "NREPBLD CANCEL", "REPBLD CANCEL",
                                                        "REPBLD STP"}));
    EXPECT_EQ(frame.status.back(), buildmsg::kCancelledText);
}

TEST_F(BuildRun, StopBeforeTheFirstCommandRunsNothing) {
    ws.makefileText = kTwoCompilesAndLink;
    ASSERT_TRUE(engine.StartBuild(kBuildBuild, {}, true));
    // The dispatcher has not run yet, so no command has been started. The log then holds only a
    // line feed and the cancel text, without the echo of a command.
    engine.StopBuild();
    ASSERT_TRUE(RunUntilIdle(dispatcher, engine));
    EXPECT_FALSE(Exists(ws.dir + "/a.rel"));
    EXPECT_EQ(Log(), std::string("\n") + buildmsg::kCancelledText);
    EXPECT_EQ(frame.messages, (std::vector<int>{buildmsg::kI3502}));
}

TEST_F(BuildRun, ExitCodeLimits) {
    struct {
        const char* command;
        // With a minus, an exit code above the limit fails: 4 is over 3, and 2 is over the 0 of a
        // bare minus, while 2 under a limit of 3 passes. Death by a signal fails only without the
        // minus.
        bool fails;
    } cases[] = {
        {"-3 fcc exit 2", false},   {"-3 fcc exit 4", true}, {"- fcc exit 2", true},
        {"- fcc signal 15", false}, {"fcc signal 15", true}, {"-fcc exit 0", false},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.command);
        // No command here creates x.rel, so the target stays out of date and each row really runs
        // its command.
        ws.makefileText = std::string("x.rel : a.c\n\t") + c.command + "\n";
        ASSERT_TRUE(Build());
        EXPECT_EQ(engine.GetErrorFlag(), c.fails ? 1 : 0);
    }
}

TEST_F(BuildRun, MissingProgramCountsOneError) {
    ws.makefileText = "x.rel : a.c\n\tno-such-tool-here a.c\n";
    ASSERT_TRUE(Build());
    EXPECT_EQ(engine.GetErrorFlag(), 1);
    std::string log = Log();
    // The F0003 line directly follows the echo of the command. It stands for the one error in the
    // total, since no tool ran that could have printed a summary.
    EXPECT_NE(log.find("no-such-tool-here a.c\r\nF0003: "), std::string::npos);
    EXPECT_NE(log.find("Build Total error(s) : 1  Total warning(s) : 0"), std::string::npos);
}

TEST_F(BuildRun, SyntaxErrorRunsNothing) {
    // The blank in $(X Y) is refused during preparation of the whole text, so the valid first
    // command must not run either.
    ws.makefileText = "a.rel : a.c\n\tfcc touch a.rel\nb.rel : $(X Y)\n";
    EXPECT_FALSE(engine.StartBuild(kBuildBuild, {}, true));
    // Driving the loop after the refusal would run anything left queued, which makes the check for
    // a.rel meaningful.
    EXPECT_TRUE(RunUntilIdle(dispatcher, engine));
    EXPECT_FALSE(Exists(ws.dir + "/a.rel"));
    EXPECT_EQ(frame.messages, (std::vector<int>{buildmsg::kF0400}));
    EXPECT_EQ(engine.GetState(), kBuildRest);
}

TEST_F(BuildRun, MissingMakefileRefusesSilently) {
    // The workspace says it wrote the makefile, but there is none.
    struct Vanishing : FakeWorkspace {
        // Claims success without writing a file, so the engine meets the missing makefile only
        // when it goes on to read it.
        bool GenerateMakeFile(bool) override { return true; }
    } vanishing;
    vanishing.dir = ws.dir;
    vanishing.makefile = ws.dir + "/gone.mak";
    // A second engine on its own workspace but the same frame, so that a message from it would
    // land in the list checked below.
    CMakeEngine other(vanishing, frame);
    EXPECT_FALSE(other.StartBuild(kBuildBuild, {}, true));
    EXPECT_TRUE(frame.messages.empty());
    EXPECT_EQ(other.GetState(), kBuildRest);
}

TEST_F(BuildRun, CompileOneRestoresTheMakefileName) {
    ws.fileMakefileText = "a.rel : a.c\n\tfcc touch a.rel\n";
    // Maps a source to its output; this is how the compile knows which file to delete before it
    // runs.
    ws.outputs = {{"a.c", "a.rel"}};
    Write("a.rel", 5000); // up to date, but a compile deletes its output first
    ASSERT_TRUE(engine.CompileFile("a.c"));
    ASSERT_TRUE(RunUntilIdle(dispatcher, engine));
    // A single-file compile works under a temporary makefile name. The name must be put back and
    // the temporary file removed on each way out: finished, stopped or refused.
    EXPECT_EQ(ws.makefile, ws.dir + "/demo.mak");
    EXPECT_FALSE(Exists(ws.dir + "/demo.mak_OxCmpile"));
    EXPECT_TRUE(Exists(ws.dir + "/demo.plg"));
    EXPECT_NE(Log().find("fcc touch a.rel"), std::string::npos);

    // A stopped compile neither.
    ws.fileMakefileText = "a.rel : a.c\n\tfcc print started sleep 60000\n";
    frame.onText = [&](std::string_view t) {
        if (Started(t))
            engine.StopBuild();
    };
    ASSERT_TRUE(engine.CompileFile("a.c"));
    ASSERT_TRUE(RunUntilIdle(dispatcher, engine));
    EXPECT_EQ(ws.makefile, ws.dir + "/demo.mak");
    EXPECT_FALSE(Exists(ws.dir + "/demo.mak_OxCmpile"));
    // Drops the callback that stops the engine, so it cannot act on later output.
    frame.onText = nullptr;

    // A refused compile (syntax error) leaves nothing behind either.
    ws.fileMakefileText = "\tfcc touch a.rel\n";
    // A command ahead of any dependency line is a syntax error. The checks follow without running
    // the dispatcher, so the clean-up must be done before CompileFile returns.
    EXPECT_FALSE(engine.CompileFile("a.c"));
    EXPECT_EQ(ws.makefile, ws.dir + "/demo.mak");
    EXPECT_FALSE(Exists(ws.dir + "/demo.mak_OxCmpile"));
}

TEST_F(BuildRun, RebuildDeletesOutputsAndRunsEverything) {
    ws.makefileText = kTwoCompilesAndLink;
    ASSERT_TRUE(Build());
    // The first build has left everything up to date, and a plain build would now run nothing. The
    // rebuild uses these lists to find the outputs to delete, which makes each command due again.
    ws.sources = {"a.c", "b.c"};
    ws.outputs = {{"a.c", "a.rel"}, {"b.c", "b.rel"}};
    ASSERT_TRUE(Build(kBuildRebuild));
    std::string log = Log();
    EXPECT_NE(log.find("fcc touch a.rel"), std::string::npos);
    EXPECT_NE(log.find("flk touch demo.abs"), std::string::npos);
}

TEST_F(BuildRun, ToolBytesStayRawInTheLogAndShowAsBlanks) {
    // NUL, a lone continuation byte, and "ア" (E3 82 A2) split by the tool's own writes.
    ws.makefileText = "x.rel : a.c\n\tfcc bytes 41004280 bytes E382 sleep 200 bytes A20A\n";
    ASSERT_TRUE(Build());
    std::string log = Log();
    // The length is given because the literal contains a NUL, which would otherwise end the string
    // after the A. The eight bytes are A, NUL, B, 80, E3, 82, A2 and the line feed.
    EXPECT_NE(log.find(std::string("A\0B\x80\xE3\x82\xA2\n", 8)), std::string::npos);
    // The frame gets converted text: NUL and the stray 80 become blanks, and E3 82 is held back
    // until A2 arrives 200 ms later, so the character comes out whole as 83 41.
    EXPECT_NE(frame.output.find("A B \x83\x41\n"), std::string::npos);
}

TEST(ToolOutput, ClosingLinesOfTheRealTools) {
    // The padding before the numbers varies between the tools, and a further number in parentheses
    // after "found." must not be counted.
    struct {
        const char* line;
        int errors, warnings;
    } cases[] = {
        {"Compilation complete,    2 error(s) and    1 warning(s) found.", 2, 1},
        {"Assembly complete,     1 error(s) and     3 warning(s) found. (    4)", 1, 3},
        {"Link complete,     0 error(s) and     2 warning(s) found.", 0, 2},
        {"Object Conversion Complete,      1 error(s) and      0 warning(s) found.", 1, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.line);
        int e = 0, w = 0;
        CMakeEngine::CountMessages(c.line, &e, &w);
        EXPECT_EQ(e, c.errors);
        EXPECT_EQ(w, c.warnings);
    }
}

TEST(ToolOutput, LocaleTextToCp932) {
    // Carries an unfinished character from one call to the next, so the same string must be passed
    // for the whole of one tool's output.
    std::string pending;
    EXPECT_EQ(ConvertToolOutput(pending, "ok\xE3\x82"), "ok");
    EXPECT_EQ(pending, "\xE3\x82");
    EXPECT_EQ(ConvertToolOutput(pending, "\xA2!"), "\x83\x41!");
    EXPECT_EQ(pending, "");
    EXPECT_EQ(ConvertToolOutput(pending, std::string("a\0b", 3)), "a b");
    // FF can never begin a character, and C3 needs a continuation byte that 28 is not. Each bad
    // byte becomes one blank and the parenthesis survives. A valid character that CP932 lacks
    // gives a question mark instead, as the next check shows.
    EXPECT_EQ(ConvertToolOutput(pending, "\xFF\xC3\x28"), "  (");
    EXPECT_EQ(ConvertToolOutput(pending, "\xF0\x9F\x98\x80"), "?"); // no CP932 form
}

// Runs two batch entries over the same folder and makefile text, so a.rel tells whether some entry
// got to its end.
class BatchRun : public BuildRun {
  protected:
    void SetUp() override {
        BuildRun::SetUp();
        // The tool announces itself, sleeps 1.5 seconds and only then writes a.rel, which leaves
        // time to stop it before the file exists.
        ws.makefileText = "a.rel : a.c\n\tfcc print started sleep 1500 touch a.rel\n";
        ws.batch = {{"/p/one.prj", "Release", 1}, {"/p/two.prj", "Debug", 1}};
    }
};

TEST_F(BatchRun, StopWithNoEndsTheRunningEntryOnly) {
    frame.answers[buildmsg::kQ2500] = kAnswerNo;
    // Both entries print "started". The flag limits the stop to the first, so that the second can
    // finish and write a.rel.
    bool stopped = false;
    frame.onText = [&](std::string_view t) {
        if (!stopped && Started(t)) {
            stopped = true;
            engine.StopBuild();
        }
    };
    ASSERT_TRUE(engine.StartBatchBuild(false));
    ASSERT_TRUE(RunUntilIdle(dispatcher, engine));
    EXPECT_NE(Log().find("---------- grp - demo (Debug) ----------"), std::string::npos);
    EXPECT_NE(Log().find(buildmsg::kCancelledText), std::string::npos);
    // The second entry ran to its end.
    EXPECT_TRUE(Exists(ws.dir + "/a.rel"));
    EXPECT_EQ(ws.calls.back(), "mode Debug");
    // After the last entry the batch must bring back the project that was open before it.
    EXPECT_EQ(ws.project, "/p/demo.prj");
}

TEST_F(BatchRun, StopWithYesRunsNoFurtherEntry) {
    frame.answers[buildmsg::kQ2500] = kAnswerYes;
    frame.onText = [&](std::string_view t) {
        if (Started(t))
            engine.StopBuild();
    };
    ASSERT_TRUE(engine.StartBatchBuild(false));
    ASSERT_TRUE(RunUntilIdle(dispatcher, engine));
    EXPECT_FALSE(Exists(ws.dir + "/a.rel"));
    EXPECT_EQ(Log().find("/p/two.prj"), std::string::npos);
    // The first two calls set up the only entry that ran. The other three follow the stop and end
    // with demo.prj and Debug in force again, with no trace of the second entry.
    std::vector<std::string> want = {"current /p/one.prj 1", "mode Release",
                                     "mode Debug", "current /p/demo.prj 2", "mode Debug"};
    EXPECT_EQ(ws.calls, want);
}

TEST_F(BatchRun, LastEntryThatCannotStartEndsTheBatch) {
    ws.toolCount = 0; // every entry is refused
    // When no entry can start, the refusal comes back from the call itself. State and project must
    // already be restored then, as the dispatcher is not run here.
    EXPECT_FALSE(engine.StartBatchBuild(false));
    EXPECT_EQ(engine.GetState(), kBuildRest);
    EXPECT_EQ(ws.project, "/p/demo.prj");
}

// A document the build reads that could not be saved stops the build before anything is
// written or run: no makefile, no log, nothing compiled; a batch runs none of its entries.
TEST_F(BatchRun, AFailedSaveStartsNothing) {
    frame.saveResult = false;
    for (bool batch : {false, true}) {
        SCOPED_TRACE(batch ? "batch" : "build");
        // Frame and workspace are shared by both rounds, so their counters start again for each.
        frame.saves = 0;
        ws.generated = 0;
        const bool started = batch ? engine.StartBatchBuild(false) : engine.StartBuild(kBuildBuild, {}, true);
        EXPECT_FALSE(started);
        ASSERT_TRUE(RunUntilIdle(dispatcher, engine));
        // One save request is expected in both rounds: the batch gives up after the first failed
        // save and does not ask again for its second entry.
        EXPECT_EQ(frame.saves, 1);
        EXPECT_EQ(engine.GetState(), kBuildRest);
        EXPECT_FALSE(Exists(ws.dir + "/a.rel"));
        EXPECT_FALSE(Exists(ws.dir + "/demo.plg"));
        EXPECT_EQ(ws.generated, 0);
        EXPECT_TRUE(frame.messages.empty()) << "the writer has told the user already";
    }
    frame.saveResult = true;
    // The same engine builds normally once saving works, so the two refusals have left nothing
    // behind that blocks it.
    EXPECT_TRUE(Build());
    EXPECT_TRUE(Exists(ws.dir + "/a.rel"));
}

} // namespace
} // namespace q3v::ide
