// A stand-in for a package's setup program (and for any installer a menu starts): it logs how
// it was started and the [MODE] keys of the hand-over file, then does what fake.ini beside it
// says. See README.md.
#include <signal.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <thread>

#include "install/toolinst/tool_root.h"
#include "platform/profile.h"
#include "platform/registry.h"

namespace {

namespace p = q3v::platform;

// Filled in at the start of main. g_table has to come first because key() reads the name and the
// log path through it, and log() needs both of those.
std::string g_log, g_name, g_table;

// The temporary stream closes at the end of the statement, so each line is in the file before the
// next step runs. No log text waits in a buffer when main forks, and the helper can append to the
// same file.
void log(const std::string& line) {
    std::ofstream(g_log, std::ios::app) << g_name << ": " << line << "\n";
}

std::string key(const char* section, const char* name, const char* fallback = "") {
    return p::profile_get_string(g_table, section, name, fallback);
}

long number(const char* name, long fallback) {
    return p::profile_get_int(g_table, "Fake", name, int(fallback));
}

// Copies each key of the [Return] section of fake.ini into [RETURN] of the hand-over file; an
// absent or empty section leaves that file as it was.
void write_returns(const std::string& hand_over) {
    for (const std::string& k : p::profile_keys(g_table, "Return"))
        p::profile_write_string(hand_over, "RETURN", k, p::profile_get_string(g_table, "Return", k, ""));
}

// Whole milliseconds of a clock that setting the wall time does not move, so times logged by
// separate processes on one machine can be compared. 12 s and 345000000 ns give "12345".
std::string monotonic_ms() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return std::to_string(t.tv_sec * 1000LL + t.tv_nsec / 1000000);
}

} // namespace

int main(int argc, char** argv) {
    const std::string self = argv[0];
    const size_t slash = self.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : self.substr(0, slash);
    g_table = folder + "/fake.ini";
    // Started as /tmp/pkg/setup, the default name is "pkg". Without a slash the folder is ".",
    // rfind gives npos, npos + 1 wraps to 0 and the name is "." as well.
    g_name = key("Fake", "Name", folder.substr(folder.rfind('/') + 1).c_str());
    g_log = key("Fake", "Log", (folder + "/fake.log").c_str());
    const bool clock = number("Clock", 0) != 0;

    std::string line = "start";
    for (int i = 1; i < argc; ++i)
        line += std::string(" ") + argv[i];
    char cwd[4096];
    line += std::string(" (in ") + (getcwd(cwd, sizeof cwd) ? cwd : "?") + ")";
    log(clock ? line + " at " + monotonic_ms() : line);

    const std::string hand_over = q3v::toolinst::HandOverFilePath();
    std::string mode = "MODE";
    for (const std::string& k : p::profile_keys(hand_over, "MODE"))
        mode += " " + k + "=" + p::profile_get_string(hand_over, "MODE", k, "");
    // The text is still the bare word when the hand-over file had no [MODE] key, and then no line
    // is logged.
    if (mode != "MODE")
        log(mode);
    const char* settings = "Software\\KAV Electronics Tools\\Installer\\Settings";
    if (std::string root = key("Fake", "RootDir"); !root.empty())
        p::registry_set(p::RootKey::local_machine, settings, "RootDir", root);
    if (std::string group = key("Fake", "Group"); !group.empty())
        p::registry_set(p::RootKey::local_machine, settings, "Group", group);
    std::this_thread::sleep_for(std::chrono::milliseconds(number("SleepMs", 0)));

    const std::string inexec = key("Fake", "Inexec", "never");
    const int exit_code = int(number("Exit", 0));
    // "never" hands the results over before this process ends. With "helper" the forked child does
    // so later, and with other values the child ends without writing them.
    if (inexec == "never") {
        write_returns(hand_over);
    } else {
        // Written before the fork, so the mark is already there when this process exits and the
        // helper still runs.
        p::profile_write_string(hand_over, "STATUS", "INEXEC", "1");
        // The helper stays in the program's process group and outlives it.
        if (fork() == 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(number("HelperMs", 300)));
            if (inexec == "helper") {
                // The results go in before INEXEC is taken away, so a reader that waits for the
                // key to vanish finds them complete.
                write_returns(hand_over);
                p::profile_write_string(hand_over, "STATUS", "INEXEC", std::nullopt);
                log("helper deleted INEXEC");
            } else {
                log("helper ends leaving INEXEC");
            }
            _exit(0);
        }
    }
    // Chatter lines on the standard output, then the Say text ('|' breaks lines) on the
    // standard error, as a setup program tells why it stops.
    for (long i = 0, n = number("Chatter", 0); i < n; ++i)
        std::printf("copying file %ld of %ld\n", i + 1, n);
    // Stdout may be buffered in blocks while stderr is not; flushing here keeps the chatter ahead
    // of the Say text when both go to one place.
    std::fflush(stdout);
    if (std::string say = key("Fake", "Say"); !say.empty()) {
        for (char& c : say)
            if (c == '|')
                c = '\n';
        std::fprintf(stderr, "%s\n", say.c_str());
    }
    log(clock ? "end " + std::to_string(exit_code) + " at " + monotonic_ms()
              : "end " + std::to_string(exit_code));
    return exit_code;
}
