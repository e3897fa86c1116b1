/*
 * Tests the child-process runner with real processes, pipes and signals, started from a helper
 * program or /bin/sh. The runner's worker thread calls the Sink below, which stores text and end
 * status under a mutex; the test thread blocks in Wait until an end call came, then joins the
 * worker and reads the status fields without the lock. Tests that start a child declare the sink
 * before the runner, so the runner, which refers to it, is destroyed first. The tests about
 * leftover processes learn the process ids from a file whose name they pass to the helper.
 */
#include "ide/build/execute_child.h"
#include "platform/process.h"
#include "platform/scratch_dir_for_tests.h"

#include <condition_variable>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

namespace q3v::ide {
namespace {

// Records the worker's calls; Wait blocks until the end call came.
class Sink : public ChildSink {
  public:
    void Output(std::string text) override {
        std::lock_guard<std::mutex> l(m);
        pieces.push_back(std::move(text));
    }
    void Ended(int s, int c) override {
        std::lock_guard<std::mutex> l(m);
        status = s;
        code = c;
        ++ends;
        cv.notify_all();
    }
    void NoCancelEnded() override {
        std::lock_guard<std::mutex> l(m);
        ++noCancelEnds;
        cv.notify_all();
    }
    // The predicate is checked under the lock, so an end that came before this call is seen too. A
    // runner that hangs gives false after the limit instead of blocking the test run.
    bool Wait(std::chrono::milliseconds limit = std::chrono::seconds(20)) {
        std::unique_lock<std::mutex> l(m);
        return cv.wait_for(l, limit, [&] { return ends + noCancelEnds > 0; });
    }
    std::string All() {
        std::lock_guard<std::mutex> l(m);
        std::string s;
        for (auto& p : pieces)
            s += p;
        return s;
    }
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> pieces;
    // -100 is neither a status of the runner nor a code expected here, so a missing Ended call
    // shows in the comparisons.
    int status = -100, code = -100, ends = 0, noCancelEnds = 0;
};

std::string Tool() { return FAKETOOL_PATH; }

// The short poll lets a cancel be noticed within about 100 ms instead of the default 1,000 ms.
ChildCommand Command(const std::string& args) {
    ChildCommand c;
    c.commandLine = "\"" + Tool() + "\" " + args; // the build folder may hold a blank
    c.poll = std::chrono::milliseconds(100);
    return c;
}

TEST(ExecuteChild, BurstArrivesWholeInOrderInBoundedPieces) {
    Sink sink;
    CExecuteChild child(sink);
    ASSERT_TRUE(child.Start(Command("burst 100000")));
    ASSERT_TRUE(sink.Wait());
    child.WaitForEnd(false);
    EXPECT_EQ(sink.status, kChildEnded);
    EXPECT_EQ(sink.code, 0);
    ASSERT_GE(sink.pieces.size(), 2u);
    // The first piece is the echo alone, ended by CR LF; the program's own output starts at index
    // 1.
    EXPECT_EQ(sink.pieces[0], Command("burst 100000").commandLine + "\r\n");
    std::string out;
    for (size_t i = 1; i < sink.pieces.size(); ++i) {
        EXPECT_LE(sink.pieces[i].size(), 32768u);
        out += sink.pieces[i];
    }
    ASSERT_EQ(out.size(), 100000u);
    // Lines are numbered: every line must follow the one before.
    for (size_t line = 0; line * 64 + 8 <= out.size(); ++line) {
        char want[16];
        std::snprintf(want, sizeof want, "%08zu", line);
        ASSERT_EQ(out.substr(line * 64, 8), want) << "line " << line;
    }
}

// An exit code comes through as it is, 255 included, while death by a signal is told as the
// negative signal number. The first case also shows that no line end is added to the output.
TEST(ExecuteChild, ExitCodesSignalsAndTheLastLineWithoutEnd) {
    struct {
        const char* args;
        int code;
        const char* tail;
    } cases[] = {
        {"raw last-line-without-end", 0, "last-line-without-end"},
        {"print x exit 3", 3, "x\n"},
        {"exit 255", 255, ""},
        {"signal 15", -SIGTERM, ""},
        {"signal 9", -SIGKILL, ""},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.args);
        Sink sink;
        CExecuteChild child(sink);
        ASSERT_TRUE(child.Start(Command(c.args)));
        ASSERT_TRUE(sink.Wait());
        child.WaitForEnd(false);
        EXPECT_EQ(sink.status, kChildEnded);
        EXPECT_EQ(sink.code, c.code);
        std::string all = sink.All();
        std::string echo = Command(c.args).commandLine + "\r\n";
        EXPECT_EQ(all, echo + c.tail);
    }
}

// The worker itself starts, so Start gives true and the failure arrives through the sink: the
// echo, the F0003 line, then code 1. For the empty command line the echo is just CR LF.
TEST(ExecuteChild, MissingProgramEchoesThenF0003) {
    for (const char* line : {"/no/such/program a b", "no-such-program-anywhere.exe x", ""}) {
        SCOPED_TRACE(line);
        Sink sink;
        CExecuteChild child(sink);
        ChildCommand c;
        c.commandLine = line;
        ASSERT_TRUE(child.Start(c));
        ASSERT_TRUE(sink.Wait());
        child.WaitForEnd(false);
        EXPECT_EQ(sink.status, kChildNotStarted);
        EXPECT_EQ(sink.code, 1);
        ASSERT_EQ(sink.pieces.size(), 2u);
        EXPECT_EQ(sink.pieces[0], std::string(line) + "\r\n");
        EXPECT_EQ(sink.pieces[1], kF0003Text);
    }
}

TEST(ExecuteChild, CommandVector) {
    using V = std::vector<std::string>;
    // The expected vectors stand in parentheses because the macro would otherwise split them at
    // their commas.
    EXPECT_EQ(CExecuteChild::CommandVector("cc.exe -a \"b c\" d"), (V{"cc", "-a", "b c", "d"}));
    EXPECT_EQ(CExecuteChild::CommandVector("CVS.EXE up"), (V{"CVS", "up"}));
    // A word that is nothing but the suffix keeps it, since no program name would be left.
    EXPECT_EQ(CExecuteChild::CommandVector(".exe"), (V{".exe"}));
    // After "-c" the rest of the line stays one argument, with its quotes and double blank as
    // typed.
    EXPECT_EQ(CExecuteChild::CommandVector("/bin/sh -c echo \"a  b\" > x"),
              (V{"/bin/sh", "-c", "echo \"a  b\" > x"}));
}

TEST(ExecuteChild, WorkingFolderAndStandardInput) {
    platform::testing::ScratchDir dir;
    Sink sink;
    CExecuteChild child(sink);
    ChildCommand c;
    // The text after -c reaches the shell as one argument, so pwd, cat and echo run in one shell
    // without quoting.
    c.commandLine = "/bin/sh -c pwd; cat; echo end";
    c.workingFolder = dir.path();
    c.poll = std::chrono::milliseconds(100);
    ASSERT_TRUE(child.Start(c));
    ASSERT_TRUE(sink.Wait());
    child.WaitForEnd(false);
    // cat reads /dev/null and ends at once.
    EXPECT_EQ(sink.All(), c.commandLine + "\r\n" + dir.path() + "\nend\n");
}

// Waits up to 500 times 10 ms, about 5 s, for both numbers. The file is opened anew each time as
// it may not exist at first; {0, 0} means it was not filled in time.
std::pair<pid_t, pid_t> ReadPids(const std::string& file) {
    for (int i = 0; i < 500; ++i) {
        std::ifstream in(file);
        int a = 0, b = 0;
        if (in >> a >> b)
            return {a, b};
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return {0, 0};
}

// Alive and not a zombie waiting for a parent that is gone.
bool Running(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string stat;
    if (!std::getline(in, stat))
        return false;
    // The program name stands in parentheses and may itself hold a ')', so the last one is taken;
    // the state letter follows after one blank.
    size_t close = stat.rfind(')');
    return close != std::string::npos && close + 2 < stat.size() && stat[close + 2] != 'Z';
}

TEST(ExecuteChild, CancelEndsChildAndGrandchild) {
    platform::testing::ScratchDir dir;
    std::string pids = dir.path() + "/pids";
    Sink sink;
    CExecuteChild child(sink);
    // The child ignores SIGTERM too: only SIGKILL after the grace ends it.
    ChildCommand c = Command("fork \"" + pids + "\" ignore-term - print started sleep 60000");
    c.grace = std::chrono::milliseconds(500);
    ASSERT_TRUE(child.Start(c));
    // Cancelling waits until both processes are known to exist; otherwise the test could pass
    // without a grandchild.
    auto [cpid, gpid] = ReadPids(pids);
    ASSERT_GT(gpid, 0);
    auto t0 = std::chrono::steady_clock::now();
    child.RequestCancel();
    ASSERT_TRUE(sink.Wait());
    child.WaitForEnd(false);
    auto took = std::chrono::steady_clock::now() - t0;
    // The limits add up to 100 ms poll, 500 ms grace and 2,000 ms default drain, 2.6 s together,
    // far below the helper's own long sleep.
    EXPECT_LT(took, std::chrono::seconds(3));
    EXPECT_EQ(sink.status, kChildCancelled);
    EXPECT_EQ(sink.code, -SIGKILL);
    // The child leads its own process group, so its process id also names the group.
    EXPECT_FALSE(platform::process_group_alive(cpid));
    EXPECT_FALSE(Running(gpid));
}

TEST(ExecuteChild, NoCancelRunsToItsEnd) {
    Sink sink;
    CExecuteChild child(sink);
    ASSERT_TRUE(child.StartNoCancel(Command("sleep 300 print done")));
    // The flag is set while the command may still run; the full output and the NoCancelEnded call
    // show that it had no effect.
    child.RequestCancel();
    ASSERT_TRUE(sink.Wait());
    child.WaitForEnd(false);
    EXPECT_EQ(sink.noCancelEnds, 1);
    EXPECT_EQ(sink.ends, 0);
    EXPECT_NE(sink.All().find("done\n"), std::string::npos);
}

TEST(ExecuteChild, GrandchildHoldingThePipeDoesNotHoldTheEnd) {
    platform::testing::ScratchDir dir;
    std::string pids = dir.path() + "/pids";
    Sink sink;
    CExecuteChild child(sink);
    ChildCommand c = Command("fork \"" + pids + "\" print bye exit 4");
    // The grandchild keeps the write end of the pipe open, so no end of file comes when the child
    // exits; the drain deadline is what ends the wait.
    c.drain = std::chrono::milliseconds(300);
    auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(child.Start(c));
    ASSERT_TRUE(sink.Wait());
    child.WaitForEnd(false);
    EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(5));
    EXPECT_EQ(sink.code, 4);
    EXPECT_NE(sink.All().find("bye\n"), std::string::npos);
    auto [cpid, gpid] = ReadPids(pids);
    // No cancel ended the group here, so the grandchild is removed by hand. The test for a
    // positive id matters: kill with 0 would signal the test's own process group.
    if (gpid > 0)
        ::kill(gpid, SIGKILL);
}

} // namespace
} // namespace q3v::ide
