// Two real processes on the bus: a first start that takes the lock and listens late, and a
// second start that retries and hands its files over.
#include "ide/app/bus_instance_link.h"

#include "ide/document/test_files.h"
#include "platform/bus.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

namespace q3v::ide::app {
namespace {

using namespace std::chrono_literals;

// The first instance in a child process: holds the lock, listens after `listenAfter`, and
// writes each message it receives to `out` as one line, until the raise request.
pid_t StartFirstInstance(int out, std::chrono::milliseconds listenAfter) {
    // The parent gets the child's pid, or -1 when the fork failed, and goes on with the test.
    // Everything below runs in the child, which ends through _exit so that it never returns into
    // the copied test runner or runs its exit handlers.
    const pid_t pid = ::fork();
    if (pid != 0) return pid;
    BusInstanceLink first("/opt/q3v0/bin/orvex");
    if (!first.TryLock()) ::_exit(2);
    // Tells the parent that the lock is held; until these two bytes arrive it blocks in its read,
    // so the second start cannot win the lock first.
    if (::write(out, "L\n", 2) != 2) ::_exit(3);
    std::this_thread::sleep_for(listenAfter);
    auto endpoint = platform::BusEndpoint::listen(first.EndpointPath());
    if (!endpoint) ::_exit(4);
    bool raised = false;
    // Ends the child with code 6 when no raise request comes, so that the parent's waitpid does
    // not hang for good.
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (!raised && std::chrono::steady_clock::now() < until) {
        endpoint->serve(
            [&](const platform::BusMessage& m, const platform::BusPeer&) -> int64_t {
                std::string line = std::to_string(m.msg);
                // An empty payload is the raise request and ends the loop; a decoded hand-over
                // adds line and path, as in "1228 120 <dir>/a.c".
                if (m.payload.empty()) {
                    raised = true;
                } else if (auto f = platform::decode_hand_over(m.payload)) {
                    line += " " + std::to_string(f->line) + " " + f->path;
                }
                line += "\n";
                if (::write(out, line.data(), line.size()) != ssize_t(line.size())) ::_exit(5);
                return 1;
            },
            200ms);
    }
    ::_exit(raised ? 0 : 6);
}

std::string ReadAll(int fd) {
    std::string s;
    char buf[512];
    // The read returns 0 only when every write end is closed, which is why the parent closes its
    // own p[1] right after the fork.
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) s.append(buf, size_t(n));
    return s;
}

TEST(BusInstanceLink, ASecondStartRetriesUntilTheFirstListensAndHandsOver) {
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const pid_t child = StartFirstInstance(p[1], 700ms);
    ::close(p[1]);
    char ready[2];
    ASSERT_EQ(::read(p[0], ready, 2), 2); // the child holds the lock

    ide::testing::ScratchDir dir;
    CQuilloCommandLineInfo cmd;
    cmd.ParseCommandLine({"a.c", "-L120", "b.prw", "c.prj", "d.h"});
    BusInstanceLink second("/opt/q3v0/bin/orvex");
    std::string why;
    ASSERT_TRUE(second.Usable(why)) << why;
    // The first start still sleeps here, so the hand-over succeeds only if the second one keeps
    // trying past the 700 ms.
    EXPECT_EQ(CheckSingleInstance(second, cmd, dir.path()), InstanceCheck::handedOver);

    int status = 0;
    // Waiting before reading works because the few lines fit into the pipe's buffer; a child with
    // much more output would block in write.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(ReadAll(p[0]), "1228 120 " + dir / "a.c" + "\n1228 0 " + dir / "b.prw" +
                                 "\n1228 0 " + dir / "d.h" + "\n1228\n");
    ::close(p[0]);
}

TEST(BusInstanceLink, TheLockIsFreedWhenItsHolderIsKilled) {
    int p[2];
    ASSERT_EQ(::pipe(p), 0);
    const pid_t child = StartFirstInstance(p[1], 60s); // never listens in time
    ::close(p[1]);
    char ready[2];
    ASSERT_EQ(::read(p[0], ready, 2), 2);
    BusInstanceLink second("/x/orvex");
    // The two links are built with different program paths, yet they compete for the same lock.
    EXPECT_FALSE(second.TryLock());
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    // The child has been reaped by now, so the lock is not tried while the killed process still
    // exists.
    EXPECT_TRUE(second.TryLock());
    second.Unlock();
    ::close(p[0]);
}

TEST(BusInstanceLink, TheWindowRecordNamesThisProcessUntilTheExit) {
    BusInstanceLink link("/opt/q3v0/bin/orvex");
    ASSERT_TRUE(link.PublishMainWindowRecord());
    const auto record =
        platform::read_window_record(link.Runtime().path, platform::kEnvironmentWindowRecord);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->path, "/opt/q3v0/bin/orvex");
    EXPECT_EQ(record->pid, uint32_t(::getpid()));
    link.RemoveMainWindowRecord();
    EXPECT_FALSE(std::filesystem::exists(link.Runtime().file(platform::kEnvironmentWindowRecord)));
}

TEST(BusInstanceLink, ARuntimeFolderOpenToOthersIsNotUsed) {
    const std::string folder = platform::runtime_dir_path();
    std::filesystem::create_directories(folder);
    std::filesystem::permissions(folder, std::filesystem::perms::all);
    BusInstanceLink link("/x/orvex");
    std::string why;
    EXPECT_FALSE(link.Usable(why));
    EXPECT_FALSE(why.empty());
    EXPECT_FALSE(link.TryLock());
    EXPECT_FALSE(link.PublishMainWindowRecord());
    CQuilloCommandLineInfo cmd;
    EXPECT_EQ(CheckSingleInstance(link, cmd, "/"), InstanceCheck::alone);
    // Replaces the open permissions, so that later users of the same folder find it private again.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
}

} // namespace
} // namespace q3v::ide::app
