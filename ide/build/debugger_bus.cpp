/*
 * Links the environment to a debugger through bus messages and shared records in the folder dir_,
 * with a process id standing for a window. Without a folder, messages and records are refused with
 * 0, false or no value. PublishText and PublishAnalysis put the records they create into held_,
 * where ReadText looks first and from which RemoveRecord takes them. Starting programs and testing
 * for files need neither.
 */
#include "ide/build/debugger_bus.h"

#include "platform/binary_io.h"
#include "platform/bus.h"
#include "platform/environment_bus.h"
#include "platform/process.h"

#include <climits>
#include <cstring>
#include <filesystem>

namespace q3v::ide {

uint32_t BusDebuggerPlatform::ReadWindowRecord(std::string_view name) {
    if (dir_.empty()) return 0;
    const std::optional<platform::WindowRecord> r = platform::read_window_record(dir_, name);
    // 0 stands for "no window", and the other methods refuse it as a target.
    return r ? r->pid : 0;
}

bool BusDebuggerPlatform::IsLiveWindow(uint32_t window) {
    return !dir_.empty() && window != 0 &&
           platform::window_record_alive(dir_, {std::string(), window});
}

int64_t BusDebuggerPlatform::Send(uint32_t window, uint32_t msg, uint32_t wparam, int64_t lparam) {
    // The number becomes a signed process id; a value above INT_MAX, such as 0xFFFFFFFF, would
    // turn negative. The 0 returned here looks the same as a reply of 0.
    if (dir_.empty() || window == 0 || window > static_cast<uint32_t>(INT_MAX)) return 0;
    const platform::BusMessage m{msg, wparam, lparam, {}};
    return platform::bus_send(platform::bus_endpoint_path(dir_, static_cast<pid_t>(window)), m)
        .value;
}

void BusDebuggerPlatform::BringToFront(uint32_t window) {
    if (dir_.empty() || window == 0 || window > static_cast<uint32_t>(INT_MAX)) return;
    const platform::BusMessage m{platform::kFileInfoMessage, 0, 0, {}};
    platform::bus_post(platform::bus_endpoint_path(dir_, static_cast<pid_t>(window)), m);
}

bool BusDebuggerPlatform::PublishText(std::string_view name, std::string_view text) {
    if (dir_.empty()) return false;
    auto it = held_.find(name);
    if (it == held_.end()) {
        std::optional<platform::SharedRecord> r =
            platform::SharedRecord::create(dir_, name, text.size() + 1);
        if (!r) return false;
        it = held_.emplace(std::string(name), std::move(*r)).first;
    }
    // The record grows when the text needs more room, so nothing is written beyond it.
    return it->second.write_text(text);
}

std::optional<std::string> BusDebuggerPlatform::ReadText(std::string_view name) {
    // A record held here is read directly; another one is opened for this call only and does not
    // enter held_.
    if (auto it = held_.find(name); it != held_.end()) return it->second.read_text();
    if (dir_.empty()) return std::nullopt;
    std::optional<platform::SharedRecord> r = platform::SharedRecord::open(dir_, name);
    if (!r) return std::nullopt;
    return r->read_text();
}

bool BusDebuggerPlatform::PublishAnalysis(uint32_t launch, uint32_t download) {
    if (dir_.empty()) return false;
    auto it = held_.find(kRecordPelkInfo);
    // A held record that is too small is replaced, but only after the new one exists, so a failed
    // creation leaves the old entry in held_.
    if (it == held_.end() || it->second.size() < kAnalysisRecordSize) {
        std::optional<platform::SharedRecord> r =
            platform::SharedRecord::create(dir_, kRecordPelkInfo, kAnalysisRecordSize);
        if (!r) return false;
        if (it != held_.end()) held_.erase(it);
        it = held_.emplace(std::string(kRecordPelkInfo), std::move(*r)).first;
    }
    // Writes both numbers low byte first on any machine: a launch of 0x01020304 gives 04 03 02 01,
    // and download follows from byte 4. The record must therefore have at least 8 bytes.
    uint8_t* p = it->second.data();
    for (int i = 0; i < 4; ++i) {
        p[i] = static_cast<uint8_t>(launch >> (8 * i));
        p[4 + i] = static_cast<uint8_t>(download >> (8 * i));
    }
    return true;
}

// Only records in held_ are removed; for other names the call does nothing.
void BusDebuggerPlatform::RemoveRecord(std::string_view name) {
    if (auto it = held_.find(name); it != held_.end()) {
        it->second.remove();
        held_.erase(it);
    }
}

bool BusDebuggerPlatform::StartProgram(const std::vector<std::string>& argv) {
    if (argv.empty() || argv[0].empty()) return false;
    platform::ProcessOptions o;
    o.argv = argv;
    std::optional<platform::ChildProcess> child = platform::ChildProcess::start(o);
    if (!child) return false;
    // The program is let go at once, so true means that it started, not how it ended.
    child->detach();
    return true;
}

bool BusDebuggerPlatform::FileExists(const std::string& path) {
    std::error_code ec;
    // With the error code, a path that cannot be examined gives false and does not throw; a folder
    // gives false too.
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

} // namespace q3v::ide
