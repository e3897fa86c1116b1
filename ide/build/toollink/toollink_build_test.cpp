// The analysis tool drives real builds through the stand-in manager: =STABLD starts the build
// engine on the fake tool, =REFBLD follows its state, =STPBLD stops it, and the engine's
// notices reach the manager in their order through the environment's member.
#include "ide/build/make_engine.h"
#include "ide/build/testing/engine_fakes.h"
#include "ide/build/toollink/divovuze_client.h"
#include "ide/build/toollink/testing/quiet_environment.h"
#include "platform/registry.h"
#include "platform/scratch_dir_for_tests.h"
#include "tests/fakes/toolmanager/fake_manager_hooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace q3v::ide::toollink {
namespace {

using Posts = std::vector<std::string>;

// The engine's frame, passing its notices on to the member as the program does.
struct NoticeFrame : ide::testing::RecordingFrame {
    // Null until SetUp has a ready client and again from the first step of TearDown; a notice
    // outside that span is recorded by the base and goes no further.
    CDivoVuzeClient* client = nullptr;
    void NotifyToolLink(std::string_view c, std::string_view w) override {
        RecordingFrame::NotifyToolLink(c, w);
        if (client) client->Notice(c, w);
    }
};

// What the build commands act on; the rest of the environment is not asked here.
struct BuildEnv : testing::QuietEnvironment {
    // SetUp sets this before the client is made from the environment; the overrides use it without
    // a null check.
    CMakeEngine* engine = nullptr;
    bool Building() override { return engine->IsBuilding(); }
    bool StartBuild(int kind) override { return engine->StartBuild(kind, "", true); }
    void StopBuild() override { engine->StopBuild(); }
    int BuildErrorFlag() override { return engine->GetErrorFlag(); }
};

class ToolLinkBuild : public ::testing::Test {
  protected:
    void SetUp() override {
        bin = scratch.path() + "/bin";
        ::mkdir(bin.c_str(), 0755);
        // The makefiles call `fcc`, and this link together with the changed PATH makes that name
        // run the fake tool.
        ASSERT_EQ(::symlink(FAKETOOL_PATH, (bin + "/fcc").c_str()), 0);
        // Copied into a string before setenv, which may invalidate the pointer getenv returned.
        oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
        ::setenv("PATH", (bin + ":" + oldPath).c_str(), 1);
        ws.dir = scratch.path() + "/prj";
        ::mkdir(ws.dir.c_str(), 0755);
        ws.makefile = ws.dir + "/demo.mak";
        ws.stages = {{"fcc", 0}};
        std::ofstream(ws.dir + "/a.c") << "x\n";
        engine.SetPollInterval(std::chrono::milliseconds(100));
        env.engine = &engine;

        DivoVuzeResetForTests();
        ASSERT_TRUE(platform::registry_set(platform::RootKey::classes_root, kServerKey, "",
                                           FAKEMANAGER_PATH));
        ASSERT_EQ(DivoVuzeInit(), 0);
        client = std::make_unique<CDivoVuzeClient>(env);
        ASSERT_TRUE(client->Ready());
        // Connected last, so notices are passed on only to a client that reported Ready.
        frame.client = client.get();
    }
    // The frame lets go of the client first, because frame and engine outlive it, and the client
    // goes before DivoVuzeTerminate. It also runs when an assertion in SetUp failed, where
    // resetting a null client does nothing.
    void TearDown() override {
        frame.client = nullptr;
        client.reset();
        DivoVuzeTerminate();
        DivoVuzeResetForTests();
        ::setenv("PATH", oldPath.c_str(), 1);
    }
    struct Answer {
        intptr_t result;
        std::string reply;
    };
    Answer Serve(int command, const char* args) {
        // Starts as an empty string, so a command that writes no reply yields "" rather than stray
        // bytes.
        char reply[64] = "";
        const intptr_t r = fake.inject("Orvex", command, args, 9, reply, sizeof reply);
        return {r, reply};
    }
    // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
    void RunToTheEnd() { ASSERT_TRUE(ide::testing::RunUntilIdle(dispatcher, engine)); }

    platform::testing::ScratchDir scratch;
    std::string bin, oldPath;
    ui::ManualDispatcher dispatcher;
    ide::testing::FakeWorkspace ws;
    NoticeFrame frame;
    // Members are built in the order declared, so the workspace and frame exist before the engine
    // that takes them. The client comes last and would be destroyed first.
    CMakeEngine engine{ws, frame};
    BuildEnv env;
    q3v::testing::FakeManagerHooks fake{FAKEMANAGER_PATH};
    std::unique_ptr<CDivoVuzeClient> client;
};

TEST_F(ToolLinkBuild, BuildsStartedByTheToolReportTheirStateAndTheirNotices) {
    ws.makefileText = "a.rel : a.c\n\tfcc touch a.rel summary 0,0\n";
    EXPECT_EQ(Serve(kRefBld, "").reply, "NORMAL") << "before the first build of the run";
    // The build kind is the second argument, so the text before the comma is empty. The second
    // build sends `x,build` and is accepted as well.
    ASSERT_EQ(Serve(kStaBld, ",BUILD").result, 0);
    ASSERT_TRUE(engine.IsBuilding());
    EXPECT_EQ(Serve(kRefBld, "").reply, "STA") << "the start sets the error flag";
    EXPECT_EQ(Serve(kStaBld, ",BUILD").result, kFailed) << "a build runs";
    RunToTheEnd();
    EXPECT_EQ(Serve(kRefBld, "").reply, "NORMAL");
    EXPECT_EQ(fake.Posts(), (Posts{"NREPBLD STA", "REPBLD STA", "NREPBLD NORMAL", "REPBLD STP"}));

    // A second build of the same state: up to date.
    ASSERT_EQ(Serve(kStaBld, "x,build").result, 0);
    EXPECT_EQ(Serve(kRefBld, "").reply, "STA");
    RunToTheEnd();
    // The index counts on four posts for each finished build, the third being its outcome: 4 + 2 =
    // 6 here, and 8 + 2 = 10 for the rebuild below.
    EXPECT_EQ(fake.Posts().at(6), "NREPBLD LASTUPDATE");

    // A rebuild whose compile fails.
    ws.makefileText = "a.rel : a.c\n\tfcc print \"a.c(3) : E1234: bad\" summary 1,0 exit 1\n";
    // The build before found a.rel up to date, so REBUILD is used to make fcc run and exit with 1.
    ASSERT_EQ(Serve(kStaBld, ",REBUILD").result, 0);
    RunToTheEnd();
    EXPECT_EQ(Serve(kRefBld, "").reply, "ERR");
    EXPECT_EQ(fake.Posts().at(10), "NREPBLD ERR");
}

TEST_F(ToolLinkBuild, StopFromTheToolCancelsTheRunningBuild) {
    ws.makefileText = "a.rel : a.c\n\tfcc print started sleep 60000\n";
    frame.onText = [&](std::string_view t) {
        // The command line also holds `print started`, so text containing `print` is passed over
        // and only the tool's own output triggers the stop. The stop thus arrives from inside a
        // callback, while the tool is still in its sleep.
        if (t.find("started\n") != std::string_view::npos &&
            t.find("print") == std::string_view::npos) {
            EXPECT_EQ(Serve(kStpBld, "").result, 0);
        }
    };
    ASSERT_EQ(Serve(kStaBld, ",BUILD").result, 0);
    RunToTheEnd();
    EXPECT_EQ(fake.Posts(), (Posts{"NREPBLD STA", "REPBLD STA", "NREPBLD CANCEL", "REPBLD CANCEL",
                                   "REPBLD STP"}));
    EXPECT_EQ(Serve(kStpBld, "").result, 0) << "no build: nothing to stop";
    // Still the five posts of the cancelled build: a stop with nothing running posts nothing.
    EXPECT_EQ(fake.Posts().size(), 5u);
}

} // namespace
} // namespace q3v::ide::toollink
