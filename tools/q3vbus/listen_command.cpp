/*
 * Runs a listener that logs each bus message it handles and returns a chosen answer. cmd_listen
 * parses the options and either calls serve directly or forks a child that does. In background
 * mode the child reports through a pipe once it is ready or has failed, and the parent waits for
 * that report before it returns. The serving loop ends on an interrupt, a message count or a time
 * limit.
 */
#include "tools/q3vbus/listen_command.h"

#include "platform/bus.h"
#include "platform/shared_record.h"
#include "platform/signals.h"
#include "tools/q3vbus/bus_args.h"
#include "tools/q3vbus/message_text.h"

#include <atomic>
#include <chrono>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <thread>
#include <unistd.h>

namespace q3v::tools::bus {

namespace {

using namespace std::chrono_literals;

// Set by on_interrupt and tested by serve between two rounds, so a round under way is finished
// first.
std::atomic<bool> g_stop{false};

bool on_interrupt(int) {
    g_stop = true;
    return true; // ends the serving loop, which removes the socket and the record
}

struct ListenOptions {
    std::string name;   // R/NAME.sock; empty: R/bus-<pid>.sock
    std::string record; // the window record to publish
    std::map<std::uint32_t, std::int64_t> answers;
    long delay_ms = 0;
    long count = 0;   // 0: no limit
    long seconds = 0; // 0: no limit
    std::string log;
    bool background = false;
};

// Zero is accepted: it stands for no limit, or for no delay.
std::optional<long> positive(const std::string& text) {
    auto v = parse_number(text);
    if (!v || *v < 0 || *v > INT_MAX) return std::nullopt;
    return static_cast<long>(*v);
}

// Each error return uses the comma operator: usage_error prints, its 2 is dropped and false is
// returned, which cmd_listen turns into 2 again.
bool parse(std::vector<std::string>& args, ListenOptions& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--background") {
            o.background = true;
            continue;
        }
        if (i + 1 >= args.size()) return usage_error(a == "" ? "empty option" : a + " needs a value"), false;
        // Takes the next argument as the value whatever it looks like, even when it starts with
        // dashes.
        const std::string& v = args[++i];
        std::optional<long> n;
        if (a == "--name") o.name = v;
        else if (a == "--record") o.record = v;
        else if (a == "--log") o.log = v;
        else if (a == "--answer") {
            if (!parse_answer(v, o.answers)) return usage_error("not MSG=VALUE: " + v), false;
        } else if (a == "--delay" || a == "--count" || a == "--for") {
            if (!(n = positive(v))) return usage_error("not a count: " + v), false;
            (a == "--delay" ? o.delay_ms : a == "--count" ? o.count : o.seconds) = *n;
        } else {
            return usage_error("unknown option " + a), false;
        }
    }
    return true;
}

// Appends one line and flushes it, so that a peer whose send has returned finds it written.
class Log {
public:
    explicit Log(const std::string& path) {
        if (!path.empty()) fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    }
    ~Log() {
        if (fd_ >= 0) ::close(fd_);
    }
    // Without a path the descriptor also stays at -1, but that is no failure: the lines then go to
    // standard output.
    bool failed(const std::string& path) const { return !path.empty() && fd_ < 0; }
    void line(const std::string& text) {
        // Text and line break go out in one write, so on a file opened for appending they are
        // added together.
        std::string out = text + "\n";
        if (fd_ >= 0) {
            (void)!::write(fd_, out.data(), out.size());
        } else {
            std::fputs(out.c_str(), stdout);
            std::fflush(stdout);
        }
    }

private:
    int fd_ = -1;
};

std::string own_program() {
    // readlink adds no terminator; the returned length cuts the buffer to the path.
    std::string buf(4096, '\0');
    ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
    return n > 0 ? buf.substr(0, static_cast<std::size_t>(n)) : "q3vbus";
}

// Listens, publishes, and tells `ready` (a pipe in background mode) how it went.
int serve(const ListenOptions& o, int ready) {
    // Only the first report is sent. Closing the pipe gives the waiting parent its end of file,
    // and the -1 turns later calls into nothing, as in the foreground.
    auto tell = [&](const std::string& text) {
        if (ready >= 0) {
            (void)!::write(ready, text.data(), text.size());
            ::close(ready);
            ready = -1;
        }
    };
    auto dir = runtime_dir();
    if (!dir) return tell("runtime folder refused"), 1;
    std::string path = o.name.empty() ? platform::bus_endpoint_path(dir->path, ::getpid())
                                      : platform::bus_named_endpoint_path(dir->path, o.name);
    std::string why;
    auto ep = platform::BusEndpoint::listen(path, &why);
    if (!ep) return tell(why), failure(why);
    std::optional<platform::SharedRecord> record;
    if (!o.record.empty()) {
        record = platform::publish_window_record(dir->path, o.record, own_program());
        if (!record) return tell("cannot publish " + o.record), failure("cannot publish " + o.record);
    }
    Log log(o.log);
    if (log.failed(o.log)) return tell("cannot write " + o.log), failure("cannot write " + o.log);
    // The handler is in place before "y" is sent, so once the parent has returned an interrupt
    // already finds it.
    platform::SignalSetup signals;
    signals.on_interrupt = on_interrupt;
    platform::install_signal_handlers(signals);
    tell("y");

    long handled = 0;
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(o.seconds);
    // The line is logged before the delay and before the answer is returned. A message without an
    // --answer gets 0.
    auto handler = [&](const platform::BusMessage& m, const platform::BusPeer&) -> std::int64_t {
        auto it = o.answers.find(m.msg);
        std::int64_t answer = it == o.answers.end() ? 0 : it->second;
        log.line(describe(m) + " -> " + std::to_string(answer));
        if (o.delay_ms) std::this_thread::sleep_for(std::chrono::milliseconds(o.delay_ms));
        return answer;
    };
    // The limits are tested between rounds, so a delay can outlast them: with --for 1 --delay
    // 3000, a message handled at 0.5 s keeps the listener until about 3.5 s.
    while (!g_stop && (o.count == 0 || handled < o.count) &&
           (o.seconds == 0 || std::chrono::steady_clock::now() < end))
        handled += ep->serve(handler, 100ms);
    if (record) record->remove();
    return 0;
}

} // namespace

int cmd_listen(std::vector<std::string> args, bool debugger) {
    ListenOptions o;
    if (!parse(args, o)) return 2;
    if (debugger && o.record.empty()) return usage_error("debugger needs --record NAME");
    if (!debugger && !o.record.empty()) return usage_error("--record is the debugger's");
    if (!o.background) return serve(o, -1);

    if (o.log.empty()) return usage_error("--background needs --log FILE");
    // A listener in the background must end by itself even when nobody stops it.
    if (o.seconds == 0) o.seconds = 60;
    int p[2];
    if (::pipe2(p, O_CLOEXEC) != 0) return failure("pipe failed");
    // Empties the stdio buffers first, so that the child does not inherit a copy of pending
    // output.
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) return failure("fork failed");
    // The child gets a session of its own, apart from the caller's terminal. It leaves by _exit,
    // which skips the exit handlers and static destructors copied from the parent; the locals of
    // serve are destroyed before that.
    if (pid == 0) {
        ::close(p[0]);
        ::setsid();
        // Nothing of the caller's may stay open: a runner waits for its pipes to close.
        int null = ::open("/dev/null", O_RDWR);
        // Standard error goes to /dev/null too, so the reason for a failure reaches the user only
        // through the pipe.
        for (int fd = 0; fd <= 2; ++fd) ::dup2(null, fd);
        if (null > 2) ::close(null);
        ::_exit(serve(o, p[1]));
    }
    ::close(p[1]);
    // With the parent's write end closed, the read loop ends when the child closes its own, by
    // reporting or by ending. An empty answer therefore means that it ended without a report.
    std::string answer;
    char buf[256];
    ssize_t n;
    while ((n = ::read(p[0], buf, sizeof buf)) > 0) answer.append(buf, static_cast<std::size_t>(n));
    ::close(p[0]);
    if (answer != "y") return failure(answer.empty() ? "the listener ended" : answer);
    return 0;
}

} // namespace q3v::tools::bus
