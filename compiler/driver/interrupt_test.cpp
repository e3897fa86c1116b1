// Ctrl-C against a running compilation: the driver ends with exit code 2 and leaves no
// temporary file, but not while a pass holds its in-file-operation flag.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string read_text(const fs::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The fixture runs the driver as a child process in its own scratch directory. SetUp creates the
// folders, start() launches the child, wait_for_log() holds the test until the child has logged a
// given word, and finish() reaps it. Signals are sent only after such a wait, so they reach the
// child at a known point.
class Interrupt : public ::testing::Test {
  protected:
    void SetUp() override {
        char tmpl[] = "/tmp/q3vdrvXXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        fs::create_directories(root_ / "work");
        fs::create_directories(root_ / "tmp");
        std::ofstream(root_ / "work" / "file.c") << "int x;\n";
    }
    void TearDown() override {
        // pid_ is still positive only when a test stopped before finish(); the child is then
        // killed and reaped before its directory is removed.
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
        fs::remove_all(root_);
    }

    // An empty busy leaves CCQ3V_TESTPASS_BUSY unset by this function. Exit codes 99 and 98 tell a
    // failed redirection from a failed exec, and _exit keeps the forked copy from running the test
    // program's exit handlers.
    void start(const std::string& busy) {
        pid_ = ::fork();
        ASSERT_GE(pid_, 0);
        if (pid_ == 0) {
            fs::current_path(root_ / "work");
            ::setenv("TMP", (root_ / "tmp").c_str(), 1);
            ::setenv("CCQ3V_TESTPASS_LOG", (root_ / "log").c_str(), 1);
            ::setenv("CCQ3V_TESTPASS_BRIEF", "1", 1);
            ::setenv("CCQ3V_TESTPASS_TEMP", "sa", 1);
            ::setenv("CCQ3V_TESTPASS_WAIT", "sa", 1);
            if (!busy.empty()) ::setenv("CCQ3V_TESTPASS_BUSY", busy.c_str(), 1);
            std::FILE* out = std::freopen((root_ / "out").c_str(), "w", stdout);
            if (out == nullptr) ::_exit(99);
            ::execl(Q3V_TESTPASSES, Q3V_TESTPASSES, "-cq3v0a12", "file.c", nullptr);
            ::_exit(98);
        }
    }
    bool wait_for_log(const std::string& word) {
        // 200 polls of 50 ms give the child about ten seconds before the wait fails.
        for (int i = 0; i < 200; ++i) {
            if (read_text(root_ / "log").find(word) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return false;
    }
    int finish() {
        int status = 0;
        EXPECT_EQ(::waitpid(pid_, &status, 0), pid_);
        // Forgetting the reaped pid keeps TearDown from signalling a process number that may since
        // have been reused.
        pid_ = -1;
        // A child killed by the signal itself yields -1, which differs from the exit code 2 of an
        // orderly abort.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::size_t tmp_entries() {
        return static_cast<std::size_t>(
            std::distance(fs::directory_iterator(root_ / "tmp"), fs::directory_iterator{}));
    }

    fs::path root_;
    pid_t pid_ = -1;
};

TEST_F(Interrupt, EndsTheRunAndRemovesEveryTemporaryFile) {
    start("");
    ASSERT_TRUE(wait_for_log("waiting"));
    // The reservation file, a record file and the object's temporary file exist.
    EXPECT_EQ(tmp_entries(), 3u);
    ASSERT_EQ(::kill(pid_, SIGINT), 0);
    EXPECT_EQ(finish(), 2);
    EXPECT_EQ(tmp_entries(), 0u);
    EXPECT_NE(read_text(root_ / "out").find("Program aborted.\n"), std::string::npos);
    EXPECT_FALSE(fs::exists(root_ / "work" / "file.rel"));
}

TEST_F(Interrupt, IsIgnoredDuringAFileOperation) {
    start("sa");
    ASSERT_TRUE(wait_for_log("busy"));
    ASSERT_EQ(::kill(pid_, SIGINT), 0);
    ASSERT_TRUE(wait_for_log("waiting"));
    // With WNOHANG, 0 means that the child exists but has not ended; had the first SIGINT stopped
    // it, its pid would come back.
    EXPECT_EQ(::waitpid(pid_, nullptr, WNOHANG), 0) << "the interrupt was not ignored";
    ASSERT_EQ(::kill(pid_, SIGINT), 0);
    EXPECT_EQ(finish(), 2);
    EXPECT_EQ(tmp_entries(), 0u);
}

} // namespace
