/*
 * Checks the splitting of command lines with a table, and process control by running real
 * children, mostly /bin/sh scripts. Results come from exit codes, captured output and files that
 * scripts leave in a scratch folder. Several tests rest on time limits chosen against the sleeps
 * in the scripts and the 2 s grace of terminate(), so a change to one of these times needs a look
 * at the others.
 */
#include "platform/command_words.h"
#include "platform/process.h"
#include "platform/process_for_tests.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <thread>
#include <unistd.h>

namespace q3v::platform {
namespace {

using namespace std::chrono_literals;
using testing::ScratchDir;

// Quotes group blanks but do not end a word, so a"b c"d is one word, and "" alone still gives an
// empty one.
TEST(CommandWords, Table) {
    const struct {
        const char* line;
        std::vector<std::string> words;
    } cases[] = {
        {"", {}},
        {"   ", {}},
        {"prog a b", {"prog", "a", "b"}},
        {"  prog\t a  ", {"prog", "a"}},
        {"\"/opt/my tools/cc\" -o\"out file\"", {"/opt/my tools/cc", "-oout file"}},
        {"a \"\" b", {"a", "", "b"}},
        {"a\"b c\"d", {"ab cd"}},
        {"path\\with\\backslash \"q\\\"", {"path\\with\\backslash", "q\\"}}, // no escapes
        {"open \"unclosed word", {"open", "unclosed word"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(split_command_words(c.line), c.words) << c.line;
}

// The values are matched by position to argv, working_folder, capture_output and output_file; a
// field inserted between them in ProcessOptions would shift them.
ProcessOptions sh(const std::string& script, bool capture = true) {
    return {{"/bin/sh", "-c", script}, "", capture, ""};
}

TEST(RunProcess, ExitCodesSignalsAndStartFailures) {
    EXPECT_EQ(run_process(sh("exit 3")).exit_code, 3);
    EXPECT_EQ(run_process(sh("exit 0")).outcome, RunOutcome::ended);
    // $$ is the shell's own pid, so it dies by a signal that run_process did not send: the outcome
    // is ended, not cancelled.
    const RunResult killed = run_process(sh("kill -TERM $$"));
    EXPECT_EQ(killed.outcome, RunOutcome::ended);
    EXPECT_EQ(killed.exit_code, -SIGTERM);
    // These three take different ways to fail: a path with '/', a name searched on PATH, and an
    // empty argv refused before any spawn.
    EXPECT_EQ(run_process({{"/nonexistent/program"}, "", false, ""}).outcome,
              RunOutcome::not_started);
    EXPECT_EQ(run_process({{"no-such-program-on-path"}, "", false, ""}).outcome,
              RunOutcome::not_started);
    EXPECT_EQ(run_process({{}, "", false, ""}).outcome, RunOutcome::not_started);
    EXPECT_EQ(run_process({{"true"}, "", false, ""}).outcome, RunOutcome::ended); // found on PATH
}

TEST(RunProcess, FolderInputPipeAndDescriptors) {
    ScratchDir d;
    char before[4096];
    ASSERT_NE(getcwd(before, sizeof before), nullptr);
    // cat would hang if standard input were inherited from a terminal. Writing err before out
    // shows that both streams share one pipe in order.
    ProcessOptions o = sh("pwd; cat; echo err >&2; echo out");
    o.working_folder = d.path();
    const RunResult r = run_process(o);
    EXPECT_EQ(r.output, d.path() + "\nerr\nout\n"); // cat sees /dev/null; one pipe in order
    char after[4096];
    ASSERT_NE(getcwd(after, sizeof after), nullptr);
    EXPECT_STREQ(before, after);
    // A descriptor opened without close-on-exec is not handed down.
    const int leaked = ::open("/dev/null", O_RDONLY);
    // A number below 3 would be replaced in the child by its standard streams and prove nothing.
    ASSERT_GE(leaked, 3);
    // ls, a child of the shell, lists the shell's descriptors.
    const RunResult fds = run_process(sh("ls /proc/$$/fd"));
    ::close(leaked);
    EXPECT_EQ(fds.output, "0\n1\n2\n");
}

TEST(RunProcess, OutputIntoAFileOfTheChildsFolder) {
    ScratchDir d;
    // The old text is missing from the expected content below, which shows that the file is
    // emptied and not appended to.
    d.write("out.tmp", "an older result that is emptied first\n");
    ProcessOptions o = sh("pwd; echo err >&2; echo out", false);
    o.working_folder = d.path();
    o.output_file = "out.tmp";
    const RunResult r = run_process(o);
    EXPECT_EQ(r.outcome, RunOutcome::ended);
    EXPECT_EQ(r.output, "");
    std::ifstream in(d / "out.tmp");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, d.path() + "\nout\n") << "standard output only, in the working folder";
    // The child cannot open this file before exec, and posix_spawn reports that as a failed start.
    o.output_file = d / "no-folder/out.tmp";
    EXPECT_EQ(run_process(o).outcome, RunOutcome::not_started);
}

TEST(RunProcess, NoWaitLeavesTheChildRunning) {
    ScratchDir d;
    const std::string mark = d / "mark";
    const auto start = std::chrono::steady_clock::now();
    {
        auto child = ChildProcess::start(sh("sleep 0.3; echo > '" + mark + "'", false));
        ASSERT_TRUE(child);
        child->detach();
    }
    // The script sleeps 300 ms, so leaving the block within 250 ms shows that neither detach() nor
    // the destructor waited.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 250ms);
    EXPECT_NE(::access(mark.c_str(), F_OK), 0);
    // Allows up to 100 x 20 ms = 2 s for the mark to appear on a slow machine.
    for (int i = 0; i < 100 && ::access(mark.c_str(), F_OK) != 0; ++i)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(::access(mark.c_str(), F_OK), 0);
}

TEST(RunProcess, CancelEndsChildAndGrandchild) {
    ScratchDir d;
    const std::string pidfile = d / "grandchild";
    const auto start = std::chrono::steady_clock::now();
    bool asked = false;
    // $! is the pid of the background sleep, and wait keeps the shell alive beside it. The 300 ms
    // before cancelling leave time to write the pid file.
    const RunResult r = run_process(
        sh("sleep 30 & echo $! > '" + pidfile + "'; wait", false), [&] {
            asked = true;
            return std::chrono::steady_clock::now() - start > 300ms;
        });
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_TRUE(asked);
    EXPECT_EQ(r.outcome, RunOutcome::cancelled);
    // 300 ms plus the full 2000 ms grace would reach 2300, so a shorter time shows that SIGTERM
    // alone ended the group.
    EXPECT_LT(took, 2300ms);
    std::ifstream in(pidfile);
    pid_t grandchild = 0;
    in >> grandchild;
    ASSERT_GT(grandchild, 0);
    EXPECT_TRUE(testing::process_gone(grandchild));
}

TEST(RunProcess, ChildIgnoringTermIsKilled) {
    const auto start = std::chrono::steady_clock::now();
    // An ignored signal stays ignored across exec, so sleep disregards SIGTERM just as the shell
    // does and only SIGKILL ends them.
    const RunResult r = run_process(sh("trap '' TERM; sleep 30", false), [&] {
        return std::chrono::steady_clock::now() - start > 100ms;
    });
    EXPECT_EQ(r.outcome, RunOutcome::cancelled);
    EXPECT_EQ(r.exit_code, -SIGKILL);
    // About 100 + 2000 ms are expected; the rest is slack.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3500ms);
}

TEST(RunProcess, ManyThreadsAtOnce) {
    // Each worker runs its own children; nothing is shared but the process.
    std::vector<std::thread> workers;
    std::atomic<int> good{0};
    // t is captured by value because the loop goes on changing it. Each run echoes its own number,
    // such as 23 for t = 2 and i = 3, so mixed-up outputs would be noticed.
    for (int t = 0; t < 4; ++t)
        workers.emplace_back([&, t] {
            for (int i = 0; i < 5; ++i) {
                const RunResult r = run_process(sh("echo " + std::to_string(t * 10 + i)));
                if (r.output == std::to_string(t * 10 + i) + "\n" && r.exit_code == 0) ++good;
            }
        });
    for (auto& w : workers)
        w.join();
    EXPECT_EQ(good, 20);
}

} // namespace
} // namespace q3v::platform
