// Test helpers around other processes: a file lock held by another process, and whether a
// process has ended.
#pragma once

#include "platform/file_lock.h"

#include <fstream>
#include <iterator>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace q3v::platform::testing {

// A child process that holds an exclusive lock on the file while this object lives.
class LockHeldElsewhere {
  public:
    explicit LockHeldElsewhere(const std::string& path) {
        int ready[2], done[2];
        if (pipe(ready) != 0 || pipe(done) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            auto held = FileLock::try_lock(path);
            char c = held ? 'y' : 'n';
            (void)!write(ready[1], &c, 1);
            (void)!read(done[0], &c, 1);
            _exit(0);
        }
        char c = 0;
        held_ = pid_ > 0 && read(ready[0], &c, 1) == 1 && c == 'y';
        release_fd_ = done[1];
        close(ready[0]);
        close(ready[1]);
        close(done[0]);
    }
    ~LockHeldElsewhere() { release(); }
    LockHeldElsewhere(const LockHeldElsewhere&) = delete;
    LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;

    bool held() const { return held_; }
    void release() {
        if (pid_ <= 0) return;
        (void)!write(release_fd_, "x", 1);
        close(release_fd_);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }

  private:
    pid_t pid_ = -1;
    int release_fd_ = -1;
    bool held_ = false;
};

// True when the process no longer runs (gone, or ended and waiting to be reaped).
inline bool process_gone(pid_t pid) {
    if (::kill(pid, 0) != 0) return true;
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    const std::string text((std::istreambuf_iterator<char>(stat)), {});
    const size_t close = text.rfind(')');
    return close == std::string::npos || text.size() < close + 3 || text[close + 2] == 'Z';
}

} // namespace q3v::platform::testing
