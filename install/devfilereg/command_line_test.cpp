// The command line of the real program: process runs with their exit codes, prompts, store
// exports and the notices a stand-in environment receives.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>
#include <thread>

#include "install/devfilereg/installer_options.h"
#include "install/devfilereg/installer_strings.h"
#include "install/devfilereg/run_fixture_for_tests.h"
#include "platform/named_mutex.h"

namespace q3v::install {
namespace {

using testing::InstallerFixture;
using testing::StandInEnvironment;

// The exit code stays -1 if the pipe cannot be made and is also -1 after a signal, so it never
// matches an expected 0 or 1.
struct RunResult {
    int exit = -1;
    std::string out; // the scenario's transcript
};

// Runs devfilereg offscreen; `scenario` answers its prompts (none: no scenario). Its
// standard error goes to `error_file`. Killed after 60 s.
RunResult RunProgram(const std::vector<std::string>& args, const std::string& scenario_file,
                     const std::vector<std::string>& env, const std::string& error_file) {
    int pipe_fd[2];
    if (pipe(pipe_fd) != 0)
        return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipe_fd[1], 1);
        // The error file is emptied on opening, so a run never shows the messages of the one
        // before.
        int error = open(error_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(error, 2);
        close(pipe_fd[0]);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // A scenario variable inherited from the test's own environment must not reach a run that
        // wants none, so it is removed rather than left alone.
        if (!scenario_file.empty())
            setenv("Q3V_SCENARIO", scenario_file.c_str(), 1);
        else
            unsetenv("Q3V_SCENARIO");
        // putenv keeps the pointer instead of copying the text. That works here because the
        // caller's strings live on until execv replaces the process.
        for (const std::string& e : env)
            putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv{const_cast<char*>(Q3V_DEVFILEREG_PROGRAM)};
        for (const std::string& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        // execv finds the end of the arguments by this null pointer.
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and output buffers
        // inherited from the test process, which would otherwise run or be written twice.
        _exit(127);
    }
    close(pipe_fd[1]);
    RunResult r;
    char buf[4096];
    // Reads that do not block let the loop drain the output and look at the child in turn.
    // Draining while it runs keeps the child from stalling on a full pipe.
    fcntl(pipe_fd[0], F_SETFL, O_NONBLOCK);
    // The steady clock is not moved by changes of the system time, so the limit holds.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int status = 0;
    for (;;) {
        ssize_t n;
        while ((n = read(pipe_fd[0], buf, sizeof buf)) > 0)
            r.out.append(buf, static_cast<size_t>(n));
        // With WNOHANG the call returns 0 while the child still runs, and the loop goes on.
        if (waitpid(pid, &status, WNOHANG) == pid)
            break;
        if (std::chrono::steady_clock::now() > until) {
            kill(pid, SIGKILL);
            // The killed child is still collected, so no zombie stays behind and status tells of
            // the signal, which makes the exit code -1.
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "devfilereg did not end";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ssize_t n;
    // The child may write between the last read and its end; that output is still in the pipe and
    // is fetched here.
    while ((n = read(pipe_fd[0], buf, sizeof buf)) > 0)
        r.out.append(buf, static_cast<size_t>(n));
    close(pipe_fd[0]);
    r.exit = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

TEST(CommandLine, OptionsAreMatchedAfterUpperCasingAndPathsKeptAsGiven) {
    struct Case {
        std::vector<std::string> args;
        std::string filter;
        bool ask, removable;
        int language;
        bool wizard;
        std::string path;
    };
    // An empty filter stands for no /A and "*" for a bare /A; language -1 means none was chosen,
    // as with the unknown /LK. The 26 letters after /A are cut to 19, A to S. The path after /X
    // keeps its blanks and letter case, and a lone "/" or a word without a slash changes nothing.
    const Case cases[] = {
        {{"/aq3v0"}, "Q3V0", false, true, -1, false, ""},
        {{"/A"}, "*", false, true, -1, false, ""},
        {{"/Aabcdefghijklmnopqrstuvwxyz"}, "ABCDEFGHIJKLMNOPQRS", false, true, -1, false, ""},
        {{"/b", "/f", "/le"}, "", true, false, kEnglish, false, ""},
        {{"/LJ"}, "", false, true, kJapanese, false, ""},
        {{"/LK"}, "", false, true, -1, false, ""},
        {{"/X/media/My Disk/KavSetup.ini", "other", "-A"}, "", false, true, -1, true,
         "/media/My Disk/KavSetup.ini"},
        {{"/x"}, "", false, true, -1, true, ""},
        {{"/", "A", "/Q"}, "", false, true, -1, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.front());
        InstallerOptions o = ParseCommandLine(c.args);
        EXPECT_EQ(o.series_filter, c.filter);
        EXPECT_EQ(o.ask_before_take_over, c.ask);
        EXPECT_EQ(o.removable_search, c.removable);
        EXPECT_EQ(o.language, c.language);
        EXPECT_EQ(o.wizard, c.wizard);
        EXPECT_EQ(o.wizard_path, c.path);
    }
    // The settings file stays in the program's folder: a name without an extension gets .ini
    // added, and .EXE is replaced by it.
    EXPECT_EQ(SettingsFileBeside("/opt/q3v0/bin/devfilereg"), "/opt/q3v0/bin/devfilereg.ini");
    EXPECT_EQ(SettingsFileBeside("/media/disk/DEVFILEREG.EXE"), "/media/disk/DEVFILEREG.ini");
}

class ProgramRuns : public InstallerFixture {
  protected:
    // The same file is overwritten for each scenario, which is enough because the runs follow one
    // another.
    std::string Scenario(const std::string& text) {
        std::filesystem::create_directories(dir / "cmdline");
        return dir.write("cmdline/scenario", text);
    }
};

// The command-line table: each run's exit code, the prompts it showed, the store afterwards
// and the notices the environment got, against one golden transcript.
TEST_F(ProgramRuns, CommandLineTable) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* scenario; // nullptr: none; its prompts go to the standard error
        std::vector<std::string> env;
        // These switches set the scene before the run; `held` makes the test take the program lock
        // first, so the started program is the second one.
        bool tools, kavdev, medium, environment, held;
        int exit;
    };
    // The three language rows leave the tools out, so the run stops at message 11 and exits with
    // 1; they differ only in their switches and LANG.
    const Case cases[] = {
        {"/a works as /A: only Q3V0 is taken over", {"/aq3v0"}, nullptr, {}, true, true, false, true, false, 0},
        {"/A alone takes every series over and closes", {"/A"}, nullptr, {}, true, true, false, true, false, 0},
        {"/X with a blank in its path installs unattended", {"/X@MEDIUM@"}, nullptr, {}, true, false, true, true, false, 0},
        {"/LK leaves the language to the locale (Japanese)", {"/LK", "/X"}, "answer 11 OK\n", {"LANG=ja_JP.UTF-8"}, false, false, false, true, false, 1},
        {"en_US.UTF-8 is English", {"/X"}, "answer 11 OK\n", {"LANG=en_US.UTF-8"}, false, false, false, true, false, 1},
        {"/LJ wins over the locale", {"/LJ", "/X"}, "answer 11 OK\n", {"LANG=en_US.UTF-8"}, false, false, false, true, false, 1},
        {"a second start ends at once", {"/A"}, nullptr, {}, true, true, false, true, true, 0},
        {"a second start with /X installed nothing", {"/X@MEDIUM@"}, nullptr, {}, true, false, true, true, true, 1},
        {"/X without RootDir: message 11, no notice", {"/X@MEDIUM@"}, "answer 11 OK\n", {}, false, false, true, true, false, 1},
        {"/X without RootDir and no one to answer message 11: the message on the standard error, the run ends",
         {"/X@MEDIUM@"}, nullptr, {}, false, false, true, true, false, 1},
        {"/X and Cancel on page 1: the notice all the same", {"/X"}, "dialog 100 {\n  press 2\n}\n", {}, true, false, false, true, false, 1},
        {"no environment runs", {"/A"}, nullptr, {}, true, true, false, false, false, 0},
    };
    std::string transcript;
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scratch tree per case.
        UseFreshStore(n);
        // A folder that does not exist is no error for remove_all, so the first case needs no
        // special treatment.
        std::filesystem::remove_all(root_dir);
        std::filesystem::remove_all(dir / "old");
        std::filesystem::remove_all(dir / "old1");
        if (c.tools)
            InstallTools();
        if (c.kavdev)
            WriteKavdev();
        // Stays empty for cases without a medium. The folder name has a blank on purpose, such as
        // "My Disk 2", to show that a path with one arrives whole.
        std::string medium;
        if (c.medium)
            medium = WriteOnePartMedium("My Disk " + std::to_string(n));
        // Must exist before the program starts and until its notices are taken; the optional ends
        // it with each turn of the loop.
        std::optional<StandInEnvironment> env;
        if (c.environment)
            env.emplace(runtime);
        // Kept in a variable outside the if, because the lock has to be held throughout the run.
        std::optional<platform::NamedMutex> first;
        if (c.held)
            first = platform::NamedMutex::try_acquire(runtime, kProgramLock);
        std::vector<std::string> args;
        for (std::string a : c.args) {
            // In "/X@MEDIUM@" the mark is found at 2 and its 8 characters give way to the path,
            // still within one argument.
            if (auto at = a.find("@MEDIUM@"); at != std::string::npos)
                a.replace(at, 8, medium);
            args.push_back(a);
        }
        std::vector<std::string> vars = c.env;
        // LANGUAGE can outrank LANG when a locale is chosen, so an inherited value is blanked to
        // let the LANG of the case decide.
        vars.push_back("LANGUAGE=");
        const std::string errors = dir / "cmdline.err";
        RunResult r = RunProgram(args, c.scenario ? Scenario(c.scenario) : "", vars, errors);
        EXPECT_EQ(r.exit, c.exit);
        if (c.held) {
            EXPECT_TRUE(first && first->held()); // the first run is undisturbed
        }
        transcript += std::string("== ") + c.name + "\nexit " + std::to_string(r.exit) + "\n";
        if (c.scenario)
            transcript += r.out;
        // Prompts that no one could see (the toolkit's own warnings are left out).
        std::istringstream error_lines(testing::ReadText(errors));
        for (std::string line; std::getline(error_lines, line);)
            if (line.starts_with("devfilereg: message "))
                transcript += "stderr " + line + "\n";
        if (env) {
            // Notices are taken only after the program has ended, so those it posted during the
            // run are gathered together.
            for (const std::string& notice : env->Take())
                transcript += "notice " + notice + "\n";
        }
        transcript += "-- store\n" + Store();
        transcript += "-- tools\n" + Tree("Tools");
        ++n;
    }
    // Compared once after the loop. The checks of exit codes above do not stop the test, so the
    // transcript still covers the remaining cases in table order.
    testing::ExpectGolden(Relative(transcript), "command_line.txt");
}

} // namespace
} // namespace q3v::install
