// The child-process runner: one command of a build (or a version-control command) on a
// worker thread of its own. The worker echoes the command, starts it on platform/process
// (argument vector from the one command tokenizer, standard input /dev/null, output and
// error on one pipe, its own process group, the given working folder), waits on the pipe and
// the child together, and hands the output over in order in pieces of at most 32,768 bytes.
// It reads the cancel flag at least every 1,000 ms; a cancel ends the child's group
// (SIGTERM, SIGKILL after 2 s) and drains the pipe with a deadline. It never touches a
// window: the sink is called from the worker thread and must hand over to the UI thread.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace q3v::ide {

// End statuses of a command.
inline constexpr int kChildCancelled = 0;
inline constexpr int kChildNotStarted = 1;
inline constexpr int kChildEnded = 2;

// The runner's line for a command that could not be started.
inline constexpr const char kF0003Text[] = "F0003: ｺﾏﾝﾄﾞの実行に失敗しました。\n";

// What the worker calls, from its own thread, in this order: Output for the echo and each
// piece (raw bytes as the program wrote them; the call must have taken the text over when it
// returns), then exactly one Ended (status, exit code) or, for the no-cancel kind,
// NoCancelEnded.
class ChildSink {
  public:
    virtual ~ChildSink() = default;
    virtual void Output(std::string text) = 0;
    virtual void Ended(int status, int exitCode) = 0;
    virtual void NoCancelEnded() = 0;
};

struct ChildCommand {
    std::string commandLine;   // as echoed; split by the one tokenizer unless shellArgument
    std::string workingFolder; // empty: the current folder
    // A pseudo-target line "<sh> -c <text>": argv is {program, "-c", text as typed}.
    std::vector<std::string> argv; // when not empty, used in place of splitting commandLine
    std::chrono::milliseconds poll{1000};  // the longest wait between two cancel reads
    std::chrono::milliseconds grace{2000}; // SIGTERM to SIGKILL
    std::chrono::milliseconds drain{2000}; // deadline for what is left in the pipe
};

class CExecuteChild {
  public:
    explicit CExecuteChild(ChildSink& sink) : sink_(sink) {}
    virtual ~CExecuteChild();
    CExecuteChild(const CExecuteChild&) = delete;
    CExecuteChild& operator=(const CExecuteChild&) = delete;

    // Starts the worker; false when the thread could not be created (nothing is called).
    bool Start(const ChildCommand& command);
    bool StartNoCancel(const ChildCommand& command);
    // Asks the running command to stop (read by the worker at its next poll).
    void RequestCancel() { cancel_->store(true); }
    // Waits for the worker unless told not to; a worker not waited for is left to end on
    // its own (it always ends: the child's group is ended and the pipe drained).
    void WaitForEnd(bool doNotWait);
    bool IsRunning() const { return worker_.joinable(); }

    // The argument vector of a command line: the one tokenizer; a program word ending in
    // ".exe" loses it.
    static std::vector<std::string> CommandVector(std::string_view commandLine);

  private:
    static void ExeChildProcess(ChildSink* sink, std::shared_ptr<std::atomic<bool>> cancel,
                                ChildCommand command, bool cancellable);

    ChildSink& sink_;
    std::shared_ptr<std::atomic<bool>> cancel_ = std::make_shared<std::atomic<bool>>(false);
    std::thread worker_;
};

} // namespace q3v::ide
