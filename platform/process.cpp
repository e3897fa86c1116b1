/*
 * Starts programs with posix_spawn, collects their output through a non-blocking pipe and reaps
 * them with waitpid. The child leads a process group whose id is its own pid, so a signal to the
 * negative pid also reaches descendants that stayed in the group. The system hands out an exit
 * status once, so the object stores it and later calls answer from the store. run_process ties the
 * steps together: drain the pipe, look for the end, ask for cancellation, start over.
 */
#include "platform/process.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace q3v::platform {

namespace {

struct FileActions {
    posix_spawn_file_actions_t fa;
    FileActions() { posix_spawn_file_actions_init(&fa); }
    ~FileActions() { posix_spawn_file_actions_destroy(&fa); }
};
struct SpawnAttr {
    posix_spawnattr_t a;
    SpawnAttr() { posix_spawnattr_init(&a); }
    ~SpawnAttr() { posix_spawnattr_destroy(&a); }
};

void sleep_ms(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

int exit_status(int st) {
    // An exit with code 3 gives 3, death by SIGTERM (15) gives -15; a status that is neither gives
    // -1.
    if (WIFEXITED(st)) return WEXITSTATUS(st);
    if (WIFSIGNALED(st)) return -WTERMSIG(st);
    return -1;
}

bool process_group_alive(pid_t pgid) {
    // Signal 0 delivers nothing and only tests whether the group exists. Zombies still count here,
    // hence the scan of /proc below.
    if (::kill(-pgid, 0) != 0) return false;
    // Members that have ended but are not yet reaped (zombies) do not count.
    DIR* d = ::opendir("/proc");
    // Without /proc the answer of kill() stands, zombies included.
    if (!d) return true;
    bool alive = false;
    while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] < '0' || e->d_name[0] > '9') continue;
        char path[300], buf[512];
        std::snprintf(path, sizeof path, "/proc/%s/stat", e->d_name);
        const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
        // The process may have ended since readdir() listed it, so a failed open or read only
        // skips the entry.
        if (fd < 0) continue;
        const ssize_t n = ::read(fd, buf, sizeof buf - 1);
        ::close(fd);
        if (n <= 0) continue;
        buf[n] = 0;
        // "pid (comm) state ppid pgrp ...": the name may hold blanks and parentheses.
        const char* p = std::strrchr(buf, ')');
        // Parsing starts after the last ')': for "12 (a) b) S 1 12" it reads state S, parent 1 and
        // group 12, whatever the name holds.
        char state = 0;
        int ppid = 0, pgrp = 0;
        if (p && std::sscanf(p + 1, " %c %d %d", &state, &ppid, &pgrp) == 3 && pgrp == pgid &&
            state != 'Z' && state != 'X') {
            alive = true;
            break;
        }
    }
    ::closedir(d);
    return alive;
}

std::optional<ChildProcess> ChildProcess::start(const ProcessOptions& o) {
    if (o.argv.empty() || o.argv[0].empty()) {
        errno = ENOENT;
        return std::nullopt;
    }
    int pipe_fds[2] = {-1, -1};
    // Close-on-exec keeps both ends out of children that other threads start meanwhile. The dup2
    // actions below give the child copies without that flag.
    if (o.capture_output && ::pipe2(pipe_fds, O_CLOEXEC) != 0) return std::nullopt;
    FileActions fa;
    // The child carries out these actions in the order they are added, so moving one can change
    // what a later one refers to.
    posix_spawn_file_actions_addopen(&fa.fa, 0, "/dev/null", O_RDONLY, 0);
    if (o.capture_output) {
        posix_spawn_file_actions_adddup2(&fa.fa, pipe_fds[1], 1);
        posix_spawn_file_actions_adddup2(&fa.fa, pipe_fds[1], 2);
    } else {
        posix_spawn_file_actions_addopen(&fa.fa, 2, "/dev/null", O_WRONLY, 0);
    }
    // Descriptors opened without close-on-exec (by a library, by a test) stay ours too.
    posix_spawn_file_actions_addclosefrom_np(&fa.fa, 3);
    // This happens before the program is executed, so a relative argv[0] with a '/' is looked up
    // from the working folder.
    if (!o.working_folder.empty())
        posix_spawn_file_actions_addchdir_np(&fa.fa, o.working_folder.c_str());
    if (!o.capture_output) {
        // After the change of folder, so that a relative output file lies in the child's.
        if (o.output_file.empty())
            posix_spawn_file_actions_adddup2(&fa.fa, 2, 1);
        else
            posix_spawn_file_actions_addopen(&fa.fa, 1, o.output_file.c_str(),
                                             O_WRONLY | O_CREAT | O_TRUNC, 0666);
        // Duplicating descriptor 1, rather than opening the file twice, gives both streams one
        // file position, so they do not overwrite each other.
        if (!o.output_file.empty() && o.output_file_takes_errors)
            posix_spawn_file_actions_adddup2(&fa.fa, 1, 2);
    }
    SpawnAttr attr;
    // Blocked and ignored signals would otherwise be inherited across exec, and a child that
    // ignores SIGTERM could not be ended gently.
    sigset_t none, all;
    sigemptyset(&none);
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attr.a, &none);
    posix_spawnattr_setsigdefault(&attr.a, &all);
    // Group 0 means a new group named after the child's pid; terminate() relies on it when it
    // signals -pid_.
    posix_spawnattr_setpgroup(&attr.a, 0);
    posix_spawnattr_setflags(&attr.a, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK |
                                          POSIX_SPAWN_SETSIGDEF);
    // The pointers refer to the strings in o.argv, which outlive the call; the list must end with
    // a null pointer.
    std::vector<char*> argv;
    for (const std::string& a : o.argv)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = o.argv[0].find('/') != std::string::npos
                       ? posix_spawn(&pid, argv[0], &fa.fa, &attr.a, argv.data(), environ)
                       : posix_spawnp(&pid, argv[0], &fa.fa, &attr.a, argv.data(), environ);
    // Our copy of the write end has to go, or read() would never report the end of the output.
    if (pipe_fds[1] >= 0) ::close(pipe_fds[1]);
    if (rc != 0) {
        if (pipe_fds[0] >= 0) ::close(pipe_fds[0]);
        // posix_spawn returns its error instead of setting errno. It is stored after the close()
        // calls, which may change errno themselves.
        errno = rc;
        return std::nullopt;
    }
    // Only our read end becomes non-blocking; the child's writes still block when the pipe is
    // full.
    if (pipe_fds[0] >= 0) ::fcntl(pipe_fds[0], F_SETFL, O_NONBLOCK);
    return ChildProcess(pid, pipe_fds[0]);
}

ChildProcess::ChildProcess(ChildProcess&& other) noexcept
    : pid_(other.pid_), out_fd_(other.out_fd_), status_(other.status_) {
    // Leaves the source without a child or descriptor, so its destructor neither detaches nor
    // closes anything.
    other.pid_ = -1;
    other.out_fd_ = -1;
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !status_) detach();
    if (out_fd_ >= 0) ::close(out_fd_);
}

bool ChildProcess::read_available(std::string& out, size_t max) {
    if (out_fd_ < 0) return false;
    char buf[8192];
    size_t taken = 0;
    while (taken < max) {
        // With max 10000 the first read asks for at most 8192 bytes and, if that is filled, the
        // second for 1808.
        const ssize_t n = ::read(out_fd_, buf, std::min(sizeof buf, max - taken));
        if (n > 0) {
            out.append(buf, size_t(n));
            taken += size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        // EAGAIN means empty for now with a writer still there. End of output and other errors
        // fall through and close the pipe.
        if (n < 0 && errno == EAGAIN) return true;
        ::close(out_fd_);
        out_fd_ = -1;
        return false;
    }
    return true;
}

bool ChildProcess::wait_output(std::chrono::milliseconds timeout) {
    if (out_fd_ < 0) return true;
    pollfd p{out_fd_, POLLIN, 0};
    for (;;) {
        const int r = ::poll(&p, 1, int(timeout.count()));
        if (r < 0 && errno == EINTR) continue;
        // A closed write end also makes poll() return a positive count, so the end of output
        // counts as ready.
        return r > 0;
    }
}

std::optional<int> ChildProcess::wait_for(std::chrono::milliseconds timeout) {
    if (status_) return status_;
    if (pid_ <= 0) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        int st = 0;
        const pid_t r = ::waitpid(pid_, &st, WNOHANG);
        if (r == pid_) {
            status_ = exit_status(st);
            return status_;
        }
        // No status can be had any more, for instance because the child was reaped elsewhere;
        // storing -1 keeps callers from waiting forever.
        if (r < 0 && errno != EINTR) {
            status_ = -1;
            return status_;
        }
        // Checked after waitpid(), so a timeout of 0 still looks once.
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        sleep_ms(5);
    }
}

int ChildProcess::wait() {
    while (!status_) {
        int st = 0;
        const pid_t r = ::waitpid(pid_, &st, 0);
        if (r == pid_)
            status_ = exit_status(st);
        else if (r < 0 && errno != EINTR)
            status_ = -1;
    }
    return *status_;
}

int ChildProcess::terminate(std::chrono::milliseconds grace) {
    if (pid_ <= 0) return -1;
    ::kill(-pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + grace;
    for (;;) {
        // Reaps the child if it has ended, but the loop goes on until the whole group is gone,
        // since a grandchild may outlive it.
        wait_for(std::chrono::milliseconds(0));
        if (!process_group_alive(pid_)) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            ::kill(-pid_, SIGKILL);
            break;
        }
        sleep_ms(20);
    }
    return wait();
}

void ChildProcess::detach() {
    if (pid_ <= 0 || status_) return;
    const pid_t pid = pid_;
    // The thread takes a copy of the pid because this object may be destroyed long before the
    // child ends.
    std::thread([pid] {
        int st;
        while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    // Marks the child as dealt with: the destructor will not detach again, and wait() returns 0 at
    // once instead of competing with the thread.
    status_ = 0;
}

RunResult run_process(const ProcessOptions& options, const std::function<bool()>& cancel,
                      std::chrono::milliseconds poll) {
    RunResult result;
    auto child = ChildProcess::start(options);
    if (!child) return result;
    bool output_open = options.capture_output;
    for (;;) {
        // Draining on each round keeps a child with much output from blocking on a full pipe and
        // never ending.
        if (output_open) output_open = child->read_available(result.output);
        if (auto st = child->wait_for(output_open ? std::chrono::milliseconds(0) : poll)) {
            // Whatever the child wrote before it ended, within a short deadline (a
            // grandchild may keep the pipe open).
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
            while (output_open && std::chrono::steady_clock::now() < deadline) {
                output_open = child->read_available(result.output);
                if (output_open) sleep_ms(5);
            }
            result.outcome = RunOutcome::ended;
            result.exit_code = *st;
            return result;
        }
        if (cancel && cancel()) {
            result.exit_code = child->terminate();
            if (output_open) child->read_available(result.output);
            result.outcome = RunOutcome::cancelled;
            return result;
        }
        // While the pipe is open wait_for() does not wait, so the pause is here: 20 ms with the
        // default poll of 50. Without a pipe wait_for() itself waits for `poll`.
        if (output_open) sleep_ms(int(std::min<long>(poll.count(), 20)));
    }
}

} // namespace q3v::platform
