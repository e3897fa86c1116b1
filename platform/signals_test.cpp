#include "platform/signals.h"

#include "platform/cleanup.h"
#include "platform/open_file.h"
#include "platform/scratch_dir_for_tests.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <sys/wait.h>
#include <unistd.h>

namespace q3v::platform {
namespace {

using testing::ScratchDir;

volatile sig_atomic_t g_seen = 0;
volatile sig_atomic_t g_resume = 0;

bool note(int sig) {
    g_seen = sig;
    return g_resume != 0;
}

// Runs body in a child process and returns its exit status.
template <typename F> int in_child(F body) {
    fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        _exit(99);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return status;
}

TEST(Signals, InterruptCleansUpAndExitsWithToolCode) {
    ScratchDir d;
    const std::string temp = d / "RAabcdef";
    const int st = in_child([&] {
        install_signal_handlers({.on_interrupt = note, .interrupt_exit_code = 2});
        d.write("RAabcdef", "");
        cleanup_register(temp);
        raise(SIGINT);
    });
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 2);
    EXPECT_FALSE(exists(temp));
}

TEST(Signals, TermTakesTheInterruptPathAndCallbackMayResume) {
    const int st = in_child([] {
        install_signal_handlers({.on_interrupt = note, .interrupt_exit_code = 5});
        g_resume = 1;
        raise(SIGTERM);
        if (g_seen != SIGTERM) _exit(10);
        g_resume = 0;
        raise(SIGTERM);
        _exit(11); // not reached
    });
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 5);
}

// A closed terminal and Ctrl-\ end the run as Ctrl-C does: the temporary files go and the
// tool's own exit code follows, not the default death by signal.
TEST(Signals, HangUpAndQuitTakeTheInterruptPath) {
    for (int sig : {SIGHUP, SIGQUIT}) {
        ScratchDir d;
        const std::string temp = d / "CCabcdef";
        const int st = in_child([&] {
            install_signal_handlers({.on_interrupt = note, .interrupt_exit_code = 2});
            d.write("CCabcdef", "");
            cleanup_register(temp);
            raise(sig);
        });
        ASSERT_TRUE(WIFEXITED(st)) << strsignal(sig);
        EXPECT_EQ(WEXITSTATUS(st), 2) << strsignal(sig);
        EXPECT_FALSE(exists(temp)) << strsignal(sig);
    }
}

// Held back like SIGINT while a file is created and registered.
TEST(Signals, HoldKeepsBackHangUpAndQuit) {
    const int st = in_child([] {
        install_signal_handlers({.on_interrupt = note, .interrupt_exit_code = 2});
        {
            InterruptHold hold;
            raise(SIGHUP);
            raise(SIGQUIT);
            if (g_seen) _exit(10);
            g_resume = 1;
        }
        _exit(g_seen == SIGHUP || g_seen == SIGQUIT ? 12 : 11);
    });
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 12);
}

// An interrupt while a file is created and registered waits for the hold to end, so the
// clean-up sees the file.
TEST(Signals, InterruptDuringAHoldArrivesWhenItEnds) {
    ScratchDir d;
    const std::string temp = d / "RAholdme";
    const int st = in_child([&] {
        install_signal_handlers({.on_interrupt = note, .interrupt_exit_code = 2});
        {
            InterruptHold hold;
            raise(SIGINT);
            if (g_seen) _exit(10); // delivered too early
            d.write("RAholdme", "");
            cleanup_register(temp);
        }
        _exit(11); // not reached: the interrupt ends the run here
    });
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 2);
    EXPECT_FALSE(exists(temp));
}

// A real fault, not one the undefined-behaviour checker stops first.
__attribute__((noinline, no_sanitize("undefined"))) int fault(volatile int* p) {
    return *p;
}

TEST(Signals, MemoryFaultTakesTheFaultPath) {
    ScratchDir d;
    const std::string temp = d / "LKabcdef";
    const int st = in_child([&] {
        install_signal_handlers({.on_fault = note, .fault_exit_code = 3});
        d.write("LKabcdef", "");
        cleanup_register(temp);
        volatile int* volatile p = nullptr;
        fault(p);
    });
    ASSERT_TRUE(WIFEXITED(st));
    EXPECT_EQ(WEXITSTATUS(st), 3);
    EXPECT_FALSE(exists(temp));
}

} // namespace
} // namespace q3v::platform
