// qlibbatch: runs the librarian beside this program on a command file given as its
// standard input, passing further arguments to it as options. The librarian is started
// directly with an argument vector; no shell sees the names.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/paths.h"

namespace {

// The command as a user would type it, for the transcript.
std::string shown(const std::string& program, const std::vector<std::string>& params,
                  const std::string& file) {
    std::string s = "\"" + program + "\"";
    for (const std::string& p : params)
        s += " \"" + p + "\"";
    return s + " < \"" + file + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fputs("lbq3v0 commandfile [parameters...]\n", stdout);
        return 1;
    }
    std::string program = q3v::platform::program_dir();
    if (!program.empty() && program.back() != '/') program += '/';
    program += "lbq3v0";
    std::string file = argv[1];
    std::vector<std::string> params(argv + 2, argv + argc);
    std::printf("%s\n", shown(program, params, file).c_str());
    std::fflush(stdout);

    int in = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        std::printf("qlibbatch: cannot open '%s': %s\n", file.c_str(), std::strerror(errno));
        return 1;
    }
    std::vector<char*> args;
    args.push_back(program.data());
    for (std::string& p : params)
        args.push_back(p.data());
    args.push_back(nullptr);

    // The librarian handles Ctrl-C itself; this process only waits for its exit code.
    struct sigaction ignore {
    }, old_int{}, old_term{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGINT, &ignore, &old_int);
    sigaction(SIGTERM, &ignore, &old_term);
    pid_t pid = ::fork();
    if (pid == 0) {
        sigaction(SIGINT, &old_int, nullptr);
        sigaction(SIGTERM, &old_term, nullptr);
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
    int result = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (result == 0) std::fputs("complete.\n", stdout);
    return result;
}
