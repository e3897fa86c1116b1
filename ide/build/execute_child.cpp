/*
 * Runs a child process on a worker thread and hands its output and its end to a sink. The worker
 * builds the argument vector, echoes the command line, reads the pipe in pieces while it polls for
 * exit or cancel, then drains what is left and reports the end last. It shares only the cancel
 * flag and the sink with the runner, so the sink has to outlive it. WaitForEnd must join or detach
 * a worker before the next start.
 */
#include "ide/build/execute_child.h"

#include "platform/command_words.h"
#include "platform/process.h"

#include <algorithm>
#include <system_error>

namespace q3v::ide {

namespace {

// The shell of the before- and after-build commands: everything after "-c " is one argument.
constexpr std::string_view kShellPrefix = "/bin/sh -c ";
constexpr size_t kPieceSize = 32768;

// Ignores case by setting bit 0x20 of each letter. A word of just ".exe" does not count, so
// cutting the ending never leaves an empty program name.
bool EndsWithExe(std::string_view word) {
    if (word.size() <= 4)
        return false;
    std::string_view ext = word.substr(word.size() - 4);
    return ext[0] == '.' && (ext[1] | 0x20) == 'e' && (ext[2] | 0x20) == 'x' &&
           (ext[3] | 0x20) == 'e';
}

} // namespace

// The flag ends a cancellable worker early; one started by StartNoCancel ignores it, so the join
// lasts until that child is done.
CExecuteChild::~CExecuteChild() {
    cancel_->store(true);
    WaitForEnd(false);
}

std::vector<std::string> CExecuteChild::CommandVector(std::string_view commandLine) {
    std::vector<std::string> argv;
    if (commandLine.substr(0, kShellPrefix.size()) == kShellPrefix) {
        argv = {"/bin/sh", "-c", std::string(commandLine.substr(kShellPrefix.size()))};
        return argv;
    }
    argv = platform::split_command_words(commandLine);
    // Only the program loses its ending: "CC.EXE -o a.exe" becomes "CC", "-o", "a.exe".
    if (!argv.empty() && EndsWithExe(argv[0]))
        argv[0].resize(argv[0].size() - 4);
    return argv;
}

bool CExecuteChild::Start(const ChildCommand& command) {
    // A finished worker stays joinable until WaitForEnd, so a second start is refused until then.
    if (worker_.joinable())
        return false;
    try {
        worker_ = std::thread(&CExecuteChild::ExeChildProcess, &sink_, cancel_, command, true);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

bool CExecuteChild::StartNoCancel(const ChildCommand& command) {
    if (worker_.joinable())
        return false;
    try {
        worker_ = std::thread(&CExecuteChild::ExeChildProcess, &sink_, cancel_, command, false);
    } catch (const std::system_error&) {
        return false;
    }
    return true;
}

void CExecuteChild::WaitForEnd(bool doNotWait) {
    if (!worker_.joinable())
        return;
    if (doNotWait)
        worker_.detach();
    else
        worker_.join();
}

// The worker. It needs nothing of the runner object, which may go before a worker that
// was not waited for has ended.
void CExecuteChild::ExeChildProcess(ChildSink* sinkPtr, std::shared_ptr<std::atomic<bool>> cancel,
                                    ChildCommand command, bool cancellable) {
    ChildSink& sink = *sinkPtr;
    auto ended = [&](int status, int code) {
        if (cancellable)
            sink.Ended(status, code);
        else
            sink.NoCancelEnded();
    };

    sink.Output(command.commandLine + "\r\n");
    platform::ProcessOptions options;
    options.argv = command.argv.empty() ? CommandVector(command.commandLine) : command.argv;
    options.working_folder = command.workingFolder;
    options.capture_output = true;
    std::optional<platform::ChildProcess> child =
        options.argv.empty() || options.argv[0].empty()
            ? std::nullopt
            : platform::ChildProcess::start(options);
    if (!child) {
        sink.Output(kF0003Text);
        ended(kChildNotStarted, 1);
        return;
    }

    std::string piece;
    piece.reserve(kPieceSize);
    auto sendPiece = [&] {
        if (!piece.empty()) {
            sink.Output(std::move(piece));
            piece.clear();
        }
    };
    bool open = true;
    bool cancelled = false;
    std::optional<int> status;
    while (!status) {
        if (cancellable && cancel->load()) {
            cancelled = true;
            break;
        }
        // Waiting for output paces the loop while the pipe is open. Once it closes, the wait for
        // the exit below takes over the poll interval, so the loop does not spin.
        if (open && child->wait_output(command.poll)) {
            open = child->read_available(piece, kPieceSize);
            sendPiece();
        }
        status = child->wait_for(open ? std::chrono::milliseconds(0) : command.poll);
    }
    if (cancelled)
        status = child->terminate(command.grace);
    // What is left in the pipe, within a deadline: a grandchild may keep it open.
    const auto deadline = std::chrono::steady_clock::now() + command.drain;
    while (open) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            break;
        // The shorter of the two times keeps the last wait from running past the deadline.
        if (!child->wait_output(std::min(left, command.poll)))
            continue;
        open = child->read_available(piece, kPieceSize);
        sendPiece();
    }
    ended(cancelled ? kChildCancelled : kChildEnded, *status);
}

} // namespace q3v::ide
