// The installer's raise request over the bus, received and logged by the q3vbus listener
// standing in for the installer's window; the start of a program without waiting.
#include "ide/app/installer_link.h"

#include "ide/app/project_commands.h"
#include "platform/named_mutex.h"
#include "platform/runtime_dir.h"
#include "platform/scratch_dir_for_tests.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace q3v::ide::app {
namespace {

// A file that cannot be opened reads as an empty string, which lets the tests poll for a log that
// does not exist yet.
std::string Slurp(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// Points XDG_RUNTIME_DIR at a folder of the test's own, so that an installer running in the user's
// session is not found. The variable belongs to the whole process and is put back afterwards.
struct InstallerLink : ::testing::Test {
    platform::testing::ScratchDir dir;
    platform::testing::ShortDir run;
    std::string previous;
    void SetUp() override {
        if (const char* x = std::getenv("XDG_RUNTIME_DIR"))
            previous = x;
        ::setenv("XDG_RUNTIME_DIR", run.path().c_str(), 1);
    }
    void TearDown() override {
        if (previous.empty())
            ::unsetenv("XDG_RUNTIME_DIR");
        else
            ::setenv("XDG_RUNTIME_DIR", previous.c_str(), 1);
    }
};

TEST_F(InstallerLink, TheRaiseRequestGoesToTheInstallersEndpointWhileItsLockIsHeld) {
    EXPECT_FALSE(InstallerRunning());
    EXPECT_FALSE(RaiseInstaller()) << "nobody listens";
    const platform::RuntimeDir run = platform::open_runtime_dir();
    ASSERT_TRUE(run.ok()) << run.error;
    auto lock = platform::NamedMutex::try_acquire(run.path, kInstallerLock);
    ASSERT_TRUE(lock);
    const std::string log = dir / "bus.log";
    // The listener has to go to the background, since std::system waits for the command it runs.
    // Its answer of 1 to 0x4CC is the non-zero value that makes RaiseInstaller return true.
    const std::string command = "'" + std::string(Q3VBUS_PATH) + "' listen --name '" +
                                kInstallerLock +
                                "' --answer 0x4CC=1 --count 1 --for 20 --background --log '" +
                                log + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    EXPECT_TRUE(InstallerRunning());
    EXPECT_TRUE(RaiseInstaller());
    // Waits at most 100 times 20 ms, about two seconds, for the first complete line.
    for (int i = 0; i < 100 && Slurp(log).find('\n') == std::string::npos; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Slurp(log), "msg 0x4CC wparam 0 lparam 0 -> 1\n");
    lock->release();
    EXPECT_FALSE(InstallerRunning());
}

TEST_F(InstallerLink, AProgramIsStartedWithoutWaiting) {
    // $0 is the script's own path, so the output lands beside it as devfilereg.out. The sleep
    // leaves time to see that the file is not there yet.
    const std::string script = dir.write("devfilereg", "#!/bin/sh\nsleep 0.2\necho ran > \"$0.out\"\n");
    ::chmod(script.c_str(), 0755);
    ASSERT_TRUE(StartDetached(script));
    EXPECT_FALSE(std::filesystem::exists(script + ".out")) << "the start does not wait";
    for (int i = 0; i < 250 && !std::filesystem::exists(script + ".out"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(Slurp(script + ".out"), "ran\n");
    // A file that is not a program does not start.
    const std::string plain = dir.write("plain", "not a program");
    ::chmod(plain.c_str(), 0644);
    // Without the execute permission the start itself fails, so no child is left to detach.
    EXPECT_FALSE(StartDetached(plain));
}

} // namespace
} // namespace q3v::ide::app
