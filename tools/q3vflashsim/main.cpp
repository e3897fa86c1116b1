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
// --ignore-slow (frames at 9,600 baud are not heard), --bad-status-sum, --signature-etb,
// --bad-data-sum, --nak-tables N, --write-st2 HEX (ST2 of the programming frames),
// --internal-verify-fails, --flip ADDR (one array byte flipped after programming). CODE is hex.
// The echo line's own: --reset-reply HEX (the answer to the reset command), --bad-ack N (the
// N-th programming data byte, from 0, is answered 0x15), --flip-after-checksum ADDR (one
// array byte flipped after the first checksum).
//
// The device's flash array starts erased (0xFF) or as --image FILE names it; --save-image
// FILE writes it as Intel HEX at the end.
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
               "                   [--image FILE] [--save-image FILE] [--echo] [--reset-reply HEX]\n"
               "                   [--bad-ack N] [--flip-after-checksum ADDR] [-- COMMAND ARGS...]\n",
               stderr);
    return 2;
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
    std::string prm, log, image, save_image;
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
    if (!platform::registry_set(platform::RootKey::current_user, platform::kSerialPortsKey, name, slave)) {
        std::fprintf(stderr, "q3vflashsim: cannot record %s in the store\n", name.c_str());
        return 1;
    }

    std::signal(SIGINT, on_signal);
    std::signal(SIGTERM, on_signal);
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
