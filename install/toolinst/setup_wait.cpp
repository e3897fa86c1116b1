#include "install/toolinst/setup_wait.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "install/toolinst/medium_path.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "ui/core/busy_pump.h"

namespace q3v::toolinst {

namespace {

bool inexec(const std::string& hand_over) {
    return !platform::profile_get_string(hand_over, "STATUS", "INEXEC", "").empty();
}

bool executable(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

std::chrono::milliseconds InexecGrace() {
    const char* v = std::getenv("Q3V_INSTALL_GRACE_MS");
    if (v && *v) {
        char* end = nullptr;
        const long long ms = std::strtoll(v, &end, 10);
        if (end && *end == '\0' && ms >= 0)
            return std::chrono::milliseconds(ms);
    }
    return std::chrono::milliseconds(60000);
}

std::string FindProgram(const std::string& folder, const std::vector<std::string>& names) {
    std::string base = folder;
    if (!base.empty() && base.back() != '/')
        base += '/';
    for (const std::string& name : names) {
        const std::string path = MediumPath(base, name);
        if (executable(path))
            return path;
    }
    return "";
}

SetupWait RunSetupAndWait(const std::vector<std::string>& argv, const std::string& hand_over,
                          const std::string& working_folder) {
    platform::ProcessOptions options;
    options.argv = argv;
    options.working_folder = working_folder;
    std::optional<platform::ChildProcess> child = platform::ChildProcess::start(options);
    if (!child)
        return SetupWait::not_started;
    const auto ended = [&] { return child->wait_for(std::chrono::milliseconds(0)).has_value(); };
    // A program that ends without ever writing INEXEC has done its work: its results are read
    // at once. One that wrote it just before it ended has left the work to a helper.
    bool gone = false;
    while (!gone && !inexec(hand_over)) {
        ui::BusyPause();
        gone = ended();
    }
    if (gone && !inexec(hand_over))
        return SetupWait::done;
    ui::BusyWaitUntil(ended);
    const pid_t group = child->pid();
    const std::chrono::milliseconds grace = InexecGrace();
    bool group_gone = false;
    std::chrono::steady_clock::time_point gone_at{};
    while (inexec(hand_over)) {
        if (!group_gone && !platform::process_group_alive(group)) {
            group_gone = true;
            gone_at = std::chrono::steady_clock::now();
        }
        if (group_gone && std::chrono::steady_clock::now() - gone_at >= grace)
            return SetupWait::helper_lost;
        ui::BusyPause();
    }
    // The helper may still be closing the file it just wrote.
    for (int i = 0; i < 20; ++i)
        ui::BusyPause();
    return SetupWait::done;
}

} // namespace q3v::toolinst
