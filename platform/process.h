// Child processes. Every child is started directly from an argument vector (never through a
// shell), in its own process group, with its own working folder (the process-wide current
// folder never changes), standard input /dev/null, standard output and error on one pipe
// (or /dev/null) and no other descriptor of ours.
//
// Exit status: 0-255 as the program ended; death by signal N gives -N.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace q3v::platform {

struct ProcessOptions {
    std::vector<std::string> argv; // argv[0]: a path when it holds '/', else looked up on PATH
    std::string working_folder;    // empty: the current folder
    bool capture_output = false;   // standard output and error on one pipe, else /dev/null
    // Without capture: standard output into this file (created or emptied; relative to the
    // working folder), standard error to /dev/null; empty: both to /dev/null.
    std::string output_file;
    bool output_file_takes_errors = false; // with output_file: standard error into it too
};

// The status of waitpid() as this system reports it: the exit code, or -N for signal N.
int exit_status(int wait_status);

class ChildProcess {
public:
    // Starts the program; nullopt (errno set) when it cannot be started.
    static std::optional<ChildProcess> start(const ProcessOptions& options);

    ChildProcess(ChildProcess&& other) noexcept;
    ChildProcess& operator=(ChildProcess&&) = delete;
    ChildProcess(const ChildProcess&) = delete;
    // A child still running is left to run; a background thread reaps it.
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    // Reads what the output pipe holds now, without blocking, at most `max` bytes, appended
    // to `out`; false once the output has ended (or there is no pipe).
    bool read_available(std::string& out, size_t max = 32768);
    // Waits up to `timeout` until the output pipe holds data or has ended (at once without a
    // pipe); true when it does.
    bool wait_output(std::chrono::milliseconds timeout);
    // The exit status once the child has ended within `timeout`; nullopt while it runs.
    std::optional<int> wait_for(std::chrono::milliseconds timeout);
    int wait();
    // Ends the child's process group: SIGTERM, then SIGKILL to what is left after `grace`.
    // Returns the child's exit status.
    int terminate(std::chrono::milliseconds grace = std::chrono::milliseconds(2000));
    // Leaves the child to run; a background thread reaps it.
    void detach();

private:
    ChildProcess(pid_t pid, int out_fd) : pid_(pid), out_fd_(out_fd) {}
    pid_t pid_ = -1;
    int out_fd_ = -1;
    std::optional<int> status_;
};

enum class RunOutcome { not_started, ended, cancelled };

struct RunResult {
    RunOutcome outcome = RunOutcome::not_started;
    int exit_code = 0;  // as exit_status(); meaningful when ended or cancelled
    std::string output; // with capture_output
};

// Starts the program and waits for it; `cancel_requested`, asked every `poll`, ends the
// child's group (SIGTERM, SIGKILL after 2 s) and gives `cancelled`.
RunResult run_process(const ProcessOptions& options,
                      const std::function<bool()>& cancel_requested = {},
                      std::chrono::milliseconds poll = std::chrono::milliseconds(50));

// True while a member of the process group exists that has not ended.
bool process_group_alive(pid_t pgid);

} // namespace q3v::platform
