#include "tools/q3vbus/send_commands.h"

#include "platform/bus.h"
#include "platform/environment_bus.h"
#include "tools/q3vbus/bus_args.h"

#include <cstdio>
#include <unistd.h>

namespace q3v::tools::bus {

namespace {

using platform::BusMessage;
using platform::BusReply;
using platform::BusStatus;

// The environment reads paths against its own folder: a relative name is made full here.
std::string full_path(const std::string& name) {
    if (!name.empty() && name[0] == '/') return name;
    std::string cwd(4096, '\0');
    while (!::getcwd(cwd.data(), cwd.size())) {
        if (errno != ERANGE) return name;
        cwd.resize(cwd.size() * 2);
    }
    cwd.resize(cwd.find('\0'));
    return cwd + "/" + name;
}

// Prints "LABEL: reply N" and, when it failed, the reason; true when it was answered.
bool report(const std::string& label, const BusReply& r) {
    if (r.status == BusStatus::ok || r.status == BusStatus::timeout)
        std::printf("%s: reply %lld%s\n", label.c_str(), static_cast<long long>(r.value),
                    r.status == BusStatus::timeout ? " (no reply in time)" : "");
    if (r.status != BusStatus::ok) {
        std::fflush(stdout);
        failure(label + ": " + std::string(platform::bus_status_text(r.status)));
    }
    return r.status == BusStatus::ok;
}

struct Prepared {
    platform::RuntimeDir dir;
    std::string endpoint;
};

std::optional<Prepared> prepare(std::vector<std::string>& args, int& rc) {
    Target target;
    if (!take_target(args, target)) {
        rc = 2;
        return std::nullopt;
    }
    auto dir = runtime_dir();
    if (!dir) {
        rc = 1;
        return std::nullopt;
    }
    auto endpoint = endpoint_of(*dir, target);
    if (!endpoint) {
        rc = 1;
        return std::nullopt;
    }
    return Prepared{*dir, *endpoint};
}

} // namespace

int cmd_handover(std::vector<std::string> args) {
    int rc = 0;
    auto p = prepare(args, rc);
    if (!p) return rc;
    // Files go as they are named, .prw and .prj included: the receiver's rules are what
    // this stand-in of a second start is there to show.
    std::vector<platform::HandOverFile> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "-L") {
            if (files.empty()) return usage_error("-L before any file");
            if (i + 1 >= args.size()) return usage_error("-L needs a line");
            auto line = parse_number(args[++i]);
            if (!line || *line < 0 || *line > 0xFFFFFFFFLL) return usage_error("not a line: " + args[i]);
            files.back().line = static_cast<std::uint32_t>(*line);
        } else {
            files.push_back({0, full_path(args[i])});
        }
    }
    bool ok = true;
    for (const auto& f : files) {
        BusMessage m{platform::kFileInfoMessage, 0, 0, platform::encode_hand_over(f)};
        ok = report(f.path + " line " + std::to_string(f.line), platform::bus_send(p->endpoint, m)) && ok;
        if (!ok) return 1;
    }
    // Last, or alone: the request to come to the front.
    ok = report("raise", platform::bus_send(p->endpoint, {platform::kFileInfoMessage, 0, 0, {}})) && ok;
    return ok ? 0 : 1;
}

int cmd_execute(std::vector<std::string> args) {
    int rc = 0;
    auto p = prepare(args, rc);
    if (!p) return rc;
    if (args.size() != 1) return usage_error("execute takes one text");
    if (args[0].size() > platform::kBusMaxPayload) return failure("text too long");
    BusMessage m{platform::kDdeExecuteMessage, 0, 0, args[0]};
    return report("execute", platform::bus_send(p->endpoint, m)) ? 0 : 1;
}

int cmd_send(std::vector<std::string> args, bool wait) {
    int rc = 0;
    auto p = prepare(args, rc);
    if (!p) return rc;
    bool hex = false;
    std::erase_if(args, [&](const std::string& a) { return a == "--hex" && (hex = true); });
    if (args.size() < 3 || args.size() > 4) return usage_error("MSG WPARAM LPARAM [PAYLOAD]");
    auto msg = parse_number(args[0]), wparam = parse_number(args[1]), lparam = parse_number(args[2]);
    if (!msg || *msg < 0 || *msg > 0xFFFFFFFFLL) return usage_error("not a message number: " + args[0]);
    if (!wparam || *wparam < 0 || *wparam > 0xFFFFFFFFLL) return usage_error("not a wparam: " + args[1]);
    if (!lparam) return usage_error("not an lparam: " + args[2]);
    BusMessage m{static_cast<std::uint32_t>(*msg), static_cast<std::uint32_t>(*wparam), *lparam, {}};
    if (args.size() == 4) {
        if (hex) {
            auto bytes = parse_hex(args[3]);
            if (!bytes) return usage_error("not hex digits: " + args[3]);
            m.payload = *bytes;
        } else {
            m.payload = args[3];
        }
    }
    if (wait) return report("send", platform::bus_send(p->endpoint, m)) ? 0 : 1;
    BusStatus st = platform::bus_post(p->endpoint, m);
    if (st != BusStatus::ok) return failure("post: " + std::string(platform::bus_status_text(st)));
    return 0;
}

} // namespace q3v::tools::bus
