// qlibbatch: runs the librarian beside this program on a command file given as its
// standard input, passing further arguments to it as options. The librarian is started
// directly with an argument vector; no shell sees the names.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "platform/paths.h"

namespace {

constexpr const char* kUsage = "qlibbatch commandfile [parameters...]\n";

constexpr const char* kHelp =
    "Runs the librarian lbq3v0 on a command file.\n"
    "\n"
    "  commandfile  the librarian's commands, read as its standard input\n"
    "  parameters   options handed to the librarian as they are (see 'lbq3v0 --')\n"
    "\n"
    "The librarian beside this program is started directly, without a command shell.\n"
    "Prints \"complete.\" and ends with 0 when the librarian ends with 0; otherwise ends\n"
    "with the librarian's exit code, or by the same Ctrl-C or termination signal that\n"
    "ended it. Ends with 1 when the command file cannot be read.\n";

bool is_help(const char* arg) {
    return std::strcmp(arg, "--") == 0 || std::strcmp(arg, "--help") == 0 ||
           std::strcmp(arg, "-h") == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs(kUsage, stdout);
        return 1;
    }
    if (argc == 2 && is_help(argv[1])) {
        std::fputs(kUsage, stdout);
        std::fputs("\n", stdout);
        std::fputs(kHelp, stdout);
        return 0;
    }
    std::string program = q3v::platform::program_dir();
    if (!program.empty() && program.back() != '/') program += '/';
    program += "lbq3v0";
    std::string file = argv[1];
    std::vector<std::string> params(argv + 2, argv + argc);

    // Only a file will do: a folder or a pipe name would give the librarian nothing to read.
    int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (in >= 0 && (::fstat(in, &st) != 0 || !S_ISREG(st.st_mode))) {
        const int e = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(in);
        in = -1;
        errno = e;
    }
    if (in < 0) {
        std::printf("qlibbatch: cannot read '%s': %s\n", file.c_str(), std::strerror(errno));
        return 1;
    }
    std::vector<char*> args;
    args.push_back(program.data());
    for (std::string& p : params)
        args.push_back(p.data());
    args.push_back(nullptr);

    // The librarian handles Ctrl-C (and a kill, a closed terminal, Ctrl-\) itself; this
    // process only waits for its exit code.
    const int interrupts[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
    struct sigaction ignore {
    }, old[4]{};
    ignore.sa_handler = SIG_IGN;
    for (int i = 0; i < 4; ++i)
        sigaction(interrupts[i], &ignore, &old[i]);
    pid_t pid = ::fork();
    if (pid == 0) {
        for (int i = 0; i < 4; ++i)
            sigaction(interrupts[i], &old[i], nullptr);
        if (::dup2(in, STDIN_FILENO) < 0) _exit(127);
        ::execv(program.c_str(), args.data());
        std::fprintf(stdout, "qlibbatch: cannot run '%s': %s\n", program.c_str(),
                     std::strerror(errno));
        std::fflush(stdout);
        _exit(127);
    }
    ::close(in);
    if (pid < 0) {
        std::printf("qlibbatch: cannot run '%s': %s\n", program.c_str(), std::strerror(errno));
        return 1;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return 1;
    if (WIFSIGNALED(status) && std::find(std::begin(interrupts), std::end(interrupts),
                                         WTERMSIG(status)) != std::end(interrupts)) {
        // The librarian was stopped before its own handling was in place (it made nothing
        // yet): end the same way, so the caller sees the interrupt, not a failure code.
        const int sig = WTERMSIG(status);
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }
    int result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (result == 0) std::fputs("complete.\n", stdout);
    return result;
}
