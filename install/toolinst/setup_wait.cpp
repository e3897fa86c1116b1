/*
 * Runs a setup program and decides when its work is over, even when the program ends early and
 * leaves the work to a helper. The hand-over file carries the signal: RunSetupAndWait waits for
 * [STATUS] INEXEC to appear or the program to end, and then for the entry to go away. Once the
 * program's process group is dead, a grace period limits that second wait. Meanwhile SaidFile
 * collects the output, which reaches the caller as the function returns.
 */
#include "install/toolinst/setup_wait.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "install/toolinst/medium_path.h"
#include "install/toolinst/tool_root.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "ui/core/busy_pump.h"

namespace q3v::toolinst {

namespace {

// Any value counts as set; a missing or empty entry does not.
bool inexec(const std::string& hand_over) {
    return !platform::profile_get_string(hand_over, "STATUS", "INEXEC", "").empty();
}

bool executable(const std::string& path) {
    struct stat st;
    // The file type is checked too, because a folder that may be searched also passes X_OK.
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

} // namespace

// The variable counts only when all of it is a number of zero or more: "250" gives 250 ms, while
// "5s", "-1" or an empty value leaves the 60 seconds. Zero means no grace at all.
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

// The order of `names` is the order of preference; a file that exists but cannot be executed is
// passed over.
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

// Collects lines from the end backwards, trimmed, without counting blank ones, and then puts them
// in reading order. For "a\n\n b \r\nc\n" and 2 lines it keeps "c", then "b", and answers "b\nc".
std::string SetupSaidLastLines(const std::string& said, size_t lines) {
    std::vector<std::string> kept;
    size_t end = said.size();
    while (end > 0 && kept.size() < lines) {
        const size_t nl = said.rfind('\n', end - 1);
        const size_t begin = nl == std::string::npos ? 0 : nl + 1;
        std::string line = said.substr(begin, end - begin);
        const size_t first = line.find_first_not_of(" \t\r");
        if (first != std::string::npos)
            kept.push_back(line.substr(first, line.find_last_not_of(" \t\r") + 1 - first));
        if (nl == std::string::npos)
            break;
        end = nl;
    }
    std::string out;
    for (auto it = kept.rbegin(); it != kept.rend(); ++it)
        out += (out.empty() ? "" : "\n") + *it;
    return out;
}

// The temporary file a setup program's output goes into; its end is read when the wait ends.
class SaidFile {
  public:
    // Without a target string, or when no file can be made, path_ stays empty and the setup
    // program runs without its output being kept.
    explicit SaidFile(std::string* said) : said_(said) {
        if (!said_)
            return;
        std::string tmpl = TempFolder() + "/q3v-setup-said-XXXXXX";
        // mkstemp writes the final name into `tmpl`, so the path is taken only after the call.
        const int fd = ::mkstemp(tmpl.data());
        if (fd < 0)
            return;
        ::close(fd);
        path_ = tmpl;
    }
    // Runs on every way out of RunSetupAndWait, so the output is there after a failed start or a
    // lost helper too.
    ~SaidFile() {
        if (path_.empty())
            return;
        if (std::ifstream in{path_, std::ios::binary}) {
            in.seekg(0, std::ios::end);
            const std::streamoff size = in.tellg();
            // Only the last kSetupSaidKept bytes are read, however much the program wrote.
            const std::streamoff from = size > std::streamoff(kSetupSaidKept) ? size - std::streamoff(kSetupSaidKept) : 0;
            in.seekg(from);
            said_->assign(std::istreambuf_iterator<char>(in), {});
        }
        ::unlink(path_.c_str());
    }
    const std::string& path() const { return path_; }

  private:
    std::string* said_;
    std::string path_;
};

SetupWait RunSetupAndWait(const std::vector<std::string>& argv, const std::string& hand_over,
                          const std::string& working_folder, std::string* said) {
    SaidFile said_file(said);
    platform::ProcessOptions options;
    options.argv = argv;
    options.working_folder = working_folder;
    options.output_file = said_file.path();
    options.output_file_takes_errors = !said_file.path().empty();
    std::optional<platform::ChildProcess> child = platform::ChildProcess::start(options);
    if (!child)
        return SetupWait::not_started;
    // Asks without waiting, so the loops can keep calling the busy pause.
    const auto ended = [&] { return child->wait_for(std::chrono::milliseconds(0)).has_value(); };
    // A program that ends without ever writing INEXEC has done its work: its results are read
    // at once. One that wrote it just before it ended has left the work to a helper.
    bool gone = false;
    while (!gone && !inexec(hand_over)) {
        ui::BusyPause();
        gone = ended();
    }
    // The entry is read once more because the program may have written it between the last look
    // and its end.
    if (gone && !inexec(hand_over))
        return SetupWait::done;
    ui::BusyWaitUntil(ended);
    // The program's pid serves as the group number, so helpers left in its group still count as
    // alive after it has ended.
    const pid_t group = child->pid();
    const std::chrono::milliseconds grace = InexecGrace();
    bool group_gone = false;
    std::chrono::steady_clock::time_point gone_at{};
    // The grace runs from the moment the group is first found dead. A helper outside the group
    // thus still has time to clear the entry; if it does not, the answer is helper_lost.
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
    // Means that the work has ended, not that it succeeded: the exit status is not looked at.
    return SetupWait::done;
}

} // namespace q3v::toolinst
