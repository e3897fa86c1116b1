// Figures of the hand-over of a second start: 1 and 100 files sent to the environment's
// endpoint, each a send of 0x4CC with its {line, path} payload, then the raise request; first
// through the bus calls, then as a program (q3vbus handover, start-up included). Without an
// endpoint named on the command line a stand-in receiver (answering 1 at once) listens, so
// the figures are the bus's own cost; with the endpoint of a running orvex they include its
// receiver. Bounds: one file under 100 ms, 100 files linear in the count.
#include "platform/bus.h"
#include "platform/environment_bus.h"
#include "platform/runtime_dir.h"

#include <chrono>
#include <csignal>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace p = q3v::platform;
using Clock = std::chrono::steady_clock;

namespace {

double ms_since(Clock::time_point t) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

std::string file_name(int i) { return "/home/user/work/src/module_" + std::to_string(i) + ".c"; }

bool hand_over(const std::string& endpoint, int files) {
    for (int i = 0; i < files; ++i) {
        p::BusMessage m{p::kFileInfoMessage, 0, 0, p::encode_hand_over({static_cast<uint32_t>(i + 1), file_name(i)})};
        if (p::bus_send(endpoint, m).status != p::BusStatus::ok) return false;
    }
    return p::bus_send(endpoint, {p::kFileInfoMessage, 0, 0, {}}).status == p::BusStatus::ok;
}

bool run_program(const std::string& q3vbus, const std::string& endpoint_name, int files) {
    std::vector<std::string> args = {q3vbus, "handover", "--to", endpoint_name};
    for (int i = 0; i < files; ++i) {
        args.push_back(file_name(i));
        args.push_back("-L");
        args.push_back(std::to_string(i + 1));
    }
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", 1, 0);
    pid_t pid;
    int rc = posix_spawn(&pid, q3vbus.c_str(), &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return false;
    int st = 0;
    waitpid(pid, &st, 0);
    return WIFEXITED(st) && WEXITSTATUS(st) == 0;
}

} // namespace

int main(int argc, char** argv) {
    // handover_bench [Q3VBUS [ENDPOINT-NAME]]
    std::string q3vbus = argc > 1 ? argv[1] : "";
    std::string name = argc > 2 ? argv[2] : "HandOverBench";
    p::RuntimeDir dir = p::open_runtime_dir();
    if (!dir.ok()) {
        std::fprintf(stderr, "handover_bench: %s\n", dir.error.c_str());
        return 1;
    }
    const std::string endpoint = p::bus_named_endpoint_path(dir.path, name);
    pid_t stand_in = 0;
    // Kept by the parent too: its end removes the socket file.
    std::optional<p::BusEndpoint> ep;
    if (argc <= 2) {
        ep = p::BusEndpoint::listen(endpoint);
        if (!ep) return 1;
        stand_in = fork();
        if (stand_in == 0) {
            for (;;) ep->serve([](const p::BusMessage&, const p::BusPeer&) -> int64_t { return 1; },
                               std::chrono::milliseconds(1000));
        }
    }
    std::printf("receiver: %s\n", argc <= 2 ? "stand-in (bus cost alone)" : endpoint.c_str());
    for (int files : {1, 100}) {
        constexpr int kRounds = 20;
        bool ok = true;
        auto t = Clock::now();
        for (int r = 0; r < kRounds; ++r) ok = hand_over(endpoint, files) && ok;
        double calls = ms_since(t) / kRounds;
        std::printf("%4d file(s): bus calls %8.3f ms (%.3f ms a file)%s\n", files, calls, calls / files,
                    ok ? "" : "  (failed)");
        if (!q3vbus.empty()) {
            ok = true;
            t = Clock::now();
            for (int r = 0; r < 5; ++r) ok = run_program(q3vbus, name, files) && ok;
            std::printf("%4d file(s): q3vbus handover %8.3f ms%s\n", files, ms_since(t) / 5, ok ? "" : "  (failed)");
        }
    }
    if (stand_in > 0) {
        kill(stand_in, SIGKILL);
        waitpid(stand_in, nullptr, 0);
    }
    return 0;
}
