// q3vflashsim: the simulated flash programmer on a pseudo-terminal, of the third generation
// or, with --echo, of the second (the echo line of flash/README.md).
//
//   q3vflashsim --com N --prm FILE [--entry E] [--echo] [--log FILE] [faults...]
//               [-- COMMAND ARGS...]
//
// Opens a pseudo-terminal, records its device as COM<N> in the store (value COM<N> of
// HKEY_CURRENT_USER\Software\KAV Tools\SerialPorts), and answers the frames that arrive on it
// as the device of PRC entry E of the parameter file. With a command, the command is run
// and the simulator ends with it (its exit code); without one it runs until SIGINT or
// SIGTERM. Every exchange goes to the log file (standard error without --log).
//
// Faults: --nak CODE:N (NAK the command N times), --silent CODE (never answer it),
// --write-st2 HEX (ST2 of the programming frames; the echo line: of the page confirmations),
// --internal-verify-fails, --flip ADDR (one array byte flipped after programming it), and
// what a line does: --drop K[:N] (the answer to frame K loses its first N bytes, default 1;
// on the echo line the status of command K), --wrong-answer K:HEX (the answer to frame K
// carries HEX as its first status byte). CODE and HEX are hex; frames (the echo line:
// commands) count from 1 as they arrive, as the log lists them.
// The frame line's own: --ignore-slow (frames at 9,600 baud are not heard), --bad-status-sum,
// --signature-etb, --bad-data-sum, --nak-tables N. The echo line's own: --reset-reply HEX (the
// answer to the reset command), --bad-ack N (the N-th programming data byte, from 0, is
// answered 0x15), --flip-after-checksum ADDR (one array byte flipped after the first
// checksum). A fault of the other line is refused.
//
// The device's flash array starts erased (0xFF) or as --image FILE names it; --save-image
// FILE writes it as Intel HEX at the end; --stats FILE writes the frames and the bytes each
// way.
//
// The store also keeps the simulator's pid under SerialPorts\q3vflashsim\COM<N>; a start
// removes the mappings of simulators that are no longer running.
#include "flash/common/prm_file.h"
#include "flash/common/prm_parser.h"
#include "platform/registry.h"
#include "platform/serial/serial_devices.h"
#include "tools/q3vflashsim/device.h"
#include "tools/q3vflashsim/echo_device.h"
#include "tools/q3vflashsim/image_file.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace q3v;

std::atomic<bool> g_stop{false};
void on_signal(int) {
    g_stop = true;
}

int usage() {
    std::fputs("usage: q3vflashsim --com N --prm FILE [--entry E] [--log FILE] [--nak CODE:N]\n"
               "                   [--silent CODE] [--ignore-slow] [--bad-status-sum]\n"
               "                   [--signature-etb] [--bad-data-sum] [--nak-tables N]\n"
               "                   [--write-st2 HEX] [--internal-verify-fails] [--flip ADDR]\n"
               "                   [--drop K[:N]] [--wrong-answer K:HEX] [--stats FILE]\n"
               "                   [--image FILE] [--save-image FILE] [--echo] [--reset-reply HEX]\n"
               "                   [--bad-ack N] [--flip-after-checksum ADDR] [-- COMMAND ARGS...]\n",
               stderr);
    return 2;
}

// The options only one line has.
constexpr const char* kFrameOnly[] = {"--ignore-slow", "--bad-status-sum", "--signature-etb", "--bad-data-sum",
                                      "--nak-tables"};
constexpr const char* kEchoOnly[] = {"--reset-reply", "--bad-ack", "--flip-after-checksum"};

// Where the store keeps the pid of the simulator that recorded a COM mapping.
const std::string kOwnersKey = std::string(q3v::platform::kSerialPortsKey) + "\\q3vflashsim";

// Forgets the owner of a mapping; the owners' key goes with its last value.
void forget_owner(const std::string& name) {
    using namespace q3v::platform;
    registry_delete_value(RootKey::current_user, kOwnersKey, name);
    if (registry_value_count(RootKey::current_user, kOwnersKey) == 0)
        registry_delete_key(RootKey::current_user, kOwnersKey);
}

// Removes the COM mappings whose simulator no longer runs.
void remove_stale_mappings() {
    using namespace q3v::platform;
    auto owners = registry_values(RootKey::current_user, kOwnersKey);
    if (!owners) return;
    for (const RegistryValue& v : *owners) {
        const long pid = std::strtol(v.data.c_str(), nullptr, 10);
        if (pid > 0 && (kill(pid_t(pid), 0) == 0 || errno != ESRCH)) continue;
        registry_delete_value(RootKey::current_user, kSerialPortsKey, v.name);
        forget_owner(v.name);
    }
}

uint32_t line_speed(int fd) {
    termios t{};
    if (tcgetattr(fd, &t) != 0) return 0;
    switch (cfgetospeed(&t)) {
    case B9600: return 9600;
    case B19200: return 19200;
    case B38400: return 38400;
    case B57600: return 57600;
    case B115200: return 115200;
    default: return 0;
    }
}

struct Options {
    bool echo = false;
    int com = 0;
    std::string prm, log, image, save_image, stats;
    std::vector<std::string> frame_only, echo_only; // the options given that one line has
    int entry = 0;
    flashsim::Faults faults;
    std::vector<char*> command;
};

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--") {
            for (++i; i < argc; ++i) o.command.push_back(argv[i]);
            break;
        }
        for (const char* f : kFrameOnly)
            if (a == f) o.frame_only.push_back(a);
        for (const char* f : kEchoOnly)
            if (a == f) o.echo_only.push_back(a);
        const char* v = nullptr;
        if (a == "--com" && (v = value())) o.com = std::atoi(v);
        else if (a == "--prm" && (v = value())) o.prm = v;
        else if (a == "--entry" && (v = value())) o.entry = std::atoi(v);
        else if (a == "--log" && (v = value())) o.log = v;
        else if (a == "--nak" && (v = value())) {
            unsigned code = 0;
            int n = 0;
            if (std::sscanf(v, "%x:%d", &code, &n) != 2) return false;
            o.faults.nak[uint8_t(code)] = n;
        } else if (a == "--silent" && (v = value())) o.faults.silent[uint8_t(std::strtoul(v, nullptr, 16))] = true;
        else if (a == "--nak-tables" && (v = value())) o.faults.nak_tables = std::atoi(v);
        else if (a == "--ignore-slow") o.faults.ignore_slow = true;
        else if (a == "--bad-status-sum") o.faults.bad_status_sum = true;
        else if (a == "--signature-etb") o.faults.signature_etb = true;
        else if (a == "--bad-data-sum") o.faults.bad_data_sum = true;
        else if (a == "--write-st2" && (v = value())) o.faults.write_st2 = uint8_t(std::strtoul(v, nullptr, 16));
        else if (a == "--internal-verify-fails") o.faults.internal_verify_fails = true;
        else if (a == "--flip" && (v = value())) o.faults.flip_after_program = int(std::strtoul(v, nullptr, 16));
        else if (a == "--echo") o.echo = true;
        else if (a == "--reset-reply" && (v = value())) o.faults.reset_reply = uint8_t(std::strtoul(v, nullptr, 16));
        else if (a == "--bad-ack" && (v = value())) o.faults.bad_ack_at = std::atoi(v);
        else if (a == "--flip-after-checksum" && (v = value()))
            o.faults.flip_after_checksum = int(std::strtoul(v, nullptr, 16));
        else if (a == "--drop" && (v = value())) {
            int k = 0, n = 1;
            const int got = std::sscanf(v, "%d:%d", &k, &n);
            if (got < 1 || k < 1 || n < 1) return false;
            o.faults.drop_frame = k;
            o.faults.drop_bytes = n;
        } else if (a == "--wrong-answer" && (v = value())) {
            int k = 0;
            unsigned st = 0;
            if (std::sscanf(v, "%d:%x", &k, &st) != 2 || k < 1 || st > 0xFF) return false;
            o.faults.wrong_frame = k;
            o.faults.wrong_status = uint8_t(st);
        } else if (a == "--stats" && (v = value())) o.stats = v;
        else if (a == "--image" && (v = value())) o.image = v;
        else if (a == "--save-image" && (v = value())) o.save_image = v;
        else return false;
    }
    return o.com > 0 && !o.prm.empty() && o.entry >= 0 && o.entry < PRR_PRC_ENTRIES;
}

} // namespace

int main(int argc, char** argv) {
    Options o;
    if (!parse(argc, argv, o)) return usage();
    // A fault the played line cannot have would be ignored silently: refuse it.
    const auto& foreign = o.echo ? o.frame_only : o.echo_only;
    if (!foreign.empty()) {
        std::fprintf(stderr, "q3vflashsim: %s is a fault of the %s line only\n", foreign[0].c_str(),
                     o.echo ? "framed" : "echo (--echo)");
        return 2;
    }
    const auto generation = o.echo ? flash::PrmGeneration::second : flash::PrmGeneration::third;
    PrmRecord* rec = flash::read_prm_file(o.prm.c_str(), generation);
    if (!rec) {
        std::fprintf(stderr, "q3vflashsim: %s is not a legal parameter file\n", o.prm.c_str());
        return 1;
    }
    flashsim::DeviceConfig config = flashsim::device_from_prm(*rec, o.entry, generation);
    flash::free_prm_record(rec);
    config.faults = o.faults;
    flashsim::Device frames(config);
    flashsim::EchoDevice echo(config);
    std::vector<uint8_t>& array = o.echo ? echo.array() : frames.array();
    if (!o.image.empty()) {
        std::string error;
        if (!flashsim::load_image(o.image, array, error)) {
            std::fprintf(stderr, "q3vflashsim: %s\n", error.c_str());
            return 1;
        }
    }

    int master = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0 || !ptsname(master)) {
        std::perror("q3vflashsim: pseudo-terminal");
        return 1;
    }
    const std::string slave = ptsname(master);
    // Holding the slave open keeps the master from hanging up between the host's opens.
    int keep = open(slave.c_str(), O_RDWR | O_NOCTTY);
    if (keep < 0) {
        std::perror("q3vflashsim: pseudo-terminal");
        return 1;
    }
    termios t{};
    tcgetattr(keep, &t);
    cfmakeraw(&t);
    cfsetspeed(&t, B9600);
    tcsetattr(keep, TCSANOW, &t);
    const std::string name = "COM" + std::to_string(o.com);
    // The handlers come first, so that no signal finds the mapping recorded and not removed.
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(sig, on_signal);
    remove_stale_mappings();
    // The owner first: a simulator killed at once leaves no mapping the next start cannot
    // tell as stale.
    if (!platform::registry_set(platform::RootKey::current_user, kOwnersKey, name, std::to_string(getpid())) ||
        !platform::registry_set(platform::RootKey::current_user, platform::kSerialPortsKey, name, slave)) {
        std::fprintf(stderr, "q3vflashsim: cannot record %s in the store\n", name.c_str());
        platform::registry_delete_value(platform::RootKey::current_user, platform::kSerialPortsKey, name);
        forget_owner(name);
        return 1;
    }
    pid_t child = -1;
    if (!o.command.empty()) {
        o.command.push_back(nullptr);
        child = fork();
        if (child == 0) {
            close(master);
            close(keep);
            execvp(o.command[0], o.command.data());
            std::perror("q3vflashsim: command");
            _exit(127);
        }
    }

    int status = 0;
    uint64_t bytes_in = 0, bytes_out = 0;
    uint8_t buf[512];
    while (!g_stop) {
        if (child > 0) {
            pid_t w = waitpid(child, &status, WNOHANG);
            if (w == child) break;
        }
        pollfd p{master, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        ssize_t n = read(master, buf, sizeof buf);
        if (n <= 0) continue;
        const auto bytes = std::span(buf, size_t(n));
        auto reply = o.echo ? echo.feed(bytes, line_speed(master)) : frames.feed(bytes, line_speed(master));
        bytes_in += uint64_t(n);
        bytes_out += reply.size();
        size_t done = 0;
        while (done < reply.size()) {
            ssize_t w = write(master, reply.data() + done, reply.size() - done);
            if (w > 0) done += size_t(w);
            else if (errno != EAGAIN && errno != EINTR) break;
        }
    }
    if (child > 0 && g_stop) {
        kill(child, SIGTERM);
        waitpid(child, &status, 0);
    }
    platform::registry_delete_value(platform::RootKey::current_user, platform::kSerialPortsKey, name);
    forget_owner(name);
    if (!o.stats.empty()) {
        if (FILE* f = std::fopen(o.stats.c_str(), "w")) {
            std::fprintf(f, "frames %d\nbytes from host %llu\nbytes to host %llu\n",
                         o.echo ? echo.frames() : frames.frames(), (unsigned long long)bytes_in,
                         (unsigned long long)bytes_out);
            std::fclose(f);
        }
    }

    FILE* log = o.log.empty() ? stderr : std::fopen(o.log.c_str(), "w");
    if (log) {
        for (const auto& line : o.echo ? echo.log() : frames.log()) std::fprintf(log, "%s\n", line.c_str());
        if (log != stderr) std::fclose(log);
    }
    close(keep);
    close(master);
    if (!o.save_image.empty() && !flashsim::save_image(o.save_image, array)) {
        std::fprintf(stderr, "q3vflashsim: cannot write %s\n", o.save_image.c_str());
        return 1;
    }
    if (child > 0) return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
    return 0;
}
