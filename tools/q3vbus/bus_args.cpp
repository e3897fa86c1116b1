/*
 * Turns the command words of q3vbus into numbers, byte strings, answers and an endpoint path, and
 * reports errors for the commands. take_target must run before endpoint_of: it fills the Target,
 * checks a process id and removes the target options, so that the caller's own arguments remain.
 * Errors in the command line go through usage_error and give 2; errors met while running go
 * through failure and give 1.
 */
#include "tools/q3vbus/bus_args.h"

#include "platform/bus.h"
#include "platform/environment_bus.h"
#include "platform/shared_record.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace q3v::tools::bus {

std::optional<std::int64_t> parse_number(const std::string& text) {
    if (text.empty()) return std::nullopt;
    bool negative = text[0] == '-';
    std::string digits = negative ? text.substr(1) : text;
    int base = 10;
    if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
        base = 16;
        digits = digits.substr(2);
    }
    // strtoull takes a sign of its own, so "--5" or "0x-5" would get through without this test.
    if (digits.empty() || digits[0] == '-' || digits[0] == '+') return std::nullopt;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = std::strtoull(digits.c_str(), &end, base);
    // errno catches values beyond 64 bits, and the end pointer catches trailing text such as
    // "12z".
    if (errno != 0 || *end != '\0') return std::nullopt;
    if (negative) {
        // The magnitude may reach 2^63, the lowest signed value. The subtraction is unsigned and
        // wraps: "-1" gives 0xFFFFFFFFFFFFFFFF, which becomes -1.
        if (v > 0x8000000000000000ULL) return std::nullopt;
        return static_cast<std::int64_t>(0 - v);
    }
    // Unsigned 64-bit values are taken as their bit pattern (an lparam of 0xFFFFFFFFFFFFFFFF).
    return static_cast<std::int64_t>(v);
}

bool take_target(std::vector<std::string>& args, Target& target) {
    target = {"to", std::string(platform::kEnvironmentInstanceName)};
    for (std::size_t i = 0; i < args.size();) {
        const std::string& a = args[i];
        if (a == "--to" || a == "--pid" || a == "--record") {
            if (i + 1 >= args.size()) {
                usage_error(a + " needs a value");
                return false;
            }
            // The option without its dashes is the kind endpoint_of compares: "--pid" gives "pid".
            // A later target option replaces an earlier one.
            target = {a.substr(2), args[i + 1]};
            if (target.kind == "pid" && (!parse_number(target.value) || *parse_number(target.value) <= 0)) {
                usage_error("not a process id: " + target.value);
                return false;
            }
            // The index stays where it is, since the erase moves the next argument into this
            // place.
            args.erase(args.begin() + static_cast<long>(i), args.begin() + static_cast<long>(i) + 2);
        } else {
            ++i;
        }
    }
    return true;
}

std::optional<std::string> endpoint_of(const platform::RuntimeDir& dir, const Target& target) {
    // The number is used without a test here; take_target has refused a value that does not parse
    // or is not positive.
    if (target.kind == "pid")
        return platform::bus_endpoint_path(dir.path, static_cast<pid_t>(*parse_number(target.value)));
    if (target.kind == "record") {
        auto record = platform::read_window_record(dir.path, target.value);
        // A record whose process id is 0 names no owner, so it counts as missing.
        if (!record || record->pid == 0) {
            failure("no window record " + target.value);
            return std::nullopt;
        }
        return platform::bus_endpoint_path(dir.path, static_cast<pid_t>(record->pid));
    }
    return platform::bus_named_endpoint_path(dir.path, target.value);
}

std::optional<platform::RuntimeDir> runtime_dir() {
    platform::RuntimeDir dir = platform::open_runtime_dir();
    if (!dir.ok()) {
        failure("runtime folder refused: " + dir.error);
        return std::nullopt;
    }
    return dir;
}

// Splits at the first '='. "0x10=-1" stores -1 under message 16; a repeated message keeps its last
// value, and a refused text leaves the map unchanged.
bool parse_answer(const std::string& text, std::map<std::uint32_t, std::int64_t>& answers) {
    auto eq = text.find('=');
    if (eq == std::string::npos) return false;
    auto msg = parse_number(text.substr(0, eq));
    auto value = parse_number(text.substr(eq + 1));
    if (!msg || !value || *msg < 0 || *msg > 0xFFFFFFFFLL) return false;
    answers[static_cast<std::uint32_t>(*msg)] = *value;
    return true;
}

int usage_error(const std::string& text) {
    std::fprintf(stderr, "q3vbus: %s\n", text.c_str());
    return 2;
}

int usage() {
    std::fputs("usage: q3vbus handover [TARGET] FILE [-L N] [FILE [-L N]]...\n"
               "       q3vbus execute [TARGET] TEXT\n"
               "       q3vbus send|post [TARGET] [--hex] MSG WPARAM LPARAM [PAYLOAD]\n"
               "       q3vbus listen [--name NAME] [OPTIONS]\n"
               "       q3vbus debugger --record NAME [OPTIONS]\n"
               "TARGET: --to NAME | --pid PID | --record NAME (default: the environment)\n"
               "OPTIONS: --answer MSG=VALUE --delay MS --count N --for SECONDS --log FILE\n"
               "         --background\n",
               stderr);
    return 2;
}

int failure(const std::string& text) {
    std::fprintf(stderr, "q3vbus: %s\n", text.c_str());
    return 1;
}

std::optional<std::string> parse_hex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    std::string out;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9') return c - '0';
            if (c >= 'a' && c <= 'f') return c - 'a' + 10;
            if (c >= 'A' && c <= 'F') return c - 'A' + 10;
            return -1;
        };
        // Two digits make one byte: "4a" is 4 * 16 + 10 = 74. An empty text gives an empty
        // payload, not an error.
        int hi = digit(text[i]), lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
    }
    return out;
}

} // namespace q3v::tools::bus
