// A forked child process for tests of two processes: it runs a function, may tell the parent
// that it is ready (after it listens, holds a lock ...), and is killed and reaped when the
// object goes unless it ended before.
#pragma once

#include <csignal>
#include <functional>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace q3v::platform::testing {

class Child {
  public:
    // `body` runs in the child; it calls ready() once it is set up; its result is the exit code.
    explicit Child(const std::function<int(Child&)>& body) {
        int p[2];
        if (pipe(p) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            ::close(p[0]);
            ready_fd_ = p[1];
            _exit(body(*this));
        }
        ::close(p[1]);
        read_fd_ = p[0];
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        kill();
        if (read_fd_ >= 0) ::close(read_fd_);
    }

    // In the child: lets wait_ready() return with `code`.
    void ready(char code = 'y') { (void)!::write(ready_fd_, &code, 1); }

    // In the parent: the child's ready code, or 0 when it ended or took over 10 s.
    char wait_ready() {
        pollfd p{read_fd_, POLLIN, 0};
        char c = 0;
        if (::poll(&p, 1, 10000) == 1 && ::read(read_fd_, &c, 1) == 1) return c;
        return 0;
    }

    pid_t pid() const { return pid_; }

    // Kills the child (SIGKILL) and reaps it.
    void kill() {
        if (pid_ <= 0) return;
        ::kill(pid_, SIGKILL);
        int st;
        ::waitpid(pid_, &st, 0);
        pid_ = -1;
    }

    // Waits for the child's end; its exit code, or -1 when a signal ended it.
    int wait() {
        int st = 0;
        if (pid_ <= 0 || ::waitpid(pid_, &st, 0) != pid_) return -1;
        pid_ = -1;
        return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    }

  private:
    pid_t pid_ = -1;
    int read_fd_ = -1;
    int ready_fd_ = -1;
};

} // namespace q3v::platform::testing
