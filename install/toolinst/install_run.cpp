/*
 * Carries out one installation from checks to closing message. Go refuses or confirms first, then
 * ToolsPhase groups the product rows by package and RunPackage starts one setup program per group,
 * talking to it through the hand-over file: [MODE] keys go out, [RETURN] keys come back.
 * DeviceFilePhase follows when no failure was noted and runs the registrar. The phases share the
 * failure, skipped and restart state of one Run object, from which Go picks the result at the end.
 * The store is reread after the setup programs, because the later steps depend on what those
 * recorded.
 */
#include "install/toolinst/install_run.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "install/toolinst/setup_wait.h"
#include "install/toolinst/tool_root.h"
#include "platform/command_words.h"
#include "platform/process.h"
#include "platform/profile.h"
#include "platform/registry.h"
#include "ui/core/busy_pump.h"

namespace q3v::toolinst {

RunWindow::~RunWindow() = default;

namespace {

// The setup program of a package: the first of these that is an executable file.
const std::vector<std::string> kSetupNames = {"SETUP.EXE", "setup.exe", "SETUP", "setup"};

bool any_checked(const std::vector<int>& checked) {
    for (int c : checked)
        if (c)
            return true;
    return false;
}

// Text without a leading number gives 0, so an INSTALL answer of "yes" is not taken as 1.
long leading_number(const std::string& s) { return std::strtol(s.c_str(), nullptr, 10); }

// Why a program did not start: it is not there, or the system's reason.
std::string StartFailure(bool missing, int error) {
    if (missing)
        return std::strerror(ENOENT);
    return error ? std::strerror(error) : "the program could not be started";
}

class Run {
  public:
    Run(InstallerControl& control, const RunSelection& selection, RunWindow& window)
        : c_(control), s_(selection), window_(window), hand_over_(HandOverFilePath()) {}

    RunEnd Go();

  private:
    // Restores the window first, since it may be minimised while programs run. The confirmation
    // calls ShowMessage directly, as it comes before the window is minimised.
    int Message(int id, unsigned style, const std::string& prefix = "",
                const std::string& suffix = "") {
        window_.Restore();
        return ShowMessage(id, style, prefix, suffix);
    }
    std::string Get(const char* section, const char* key) {
        std::string v = platform::profile_get_string(hand_over_, section, key, "");
        // Longer answers are cut to 249 characters; a missing key reads as "", the same as an
        // empty one.
        if (v.size() > 249)
            v.resize(249);
        return v;
    }
    void Put(const char* section, const std::string& key, std::optional<std::string_view> value) {
        platform::profile_write_string(hand_over_, section, key, value);
    }
    void DeleteHandOver() {
        std::error_code ec;
        std::filesystem::remove(hand_over_, ec);
    }
    void ToolsPhase();
    // False when the tools phase stops.
    bool RunPackage(int first, int end);
    void DeviceFilePhase();

    InstallerControl& c_;
    const RunSelection& s_;
    RunWindow& window_;
    const std::string hand_over_;
    // Packages that answered 1 in INSTALL2 or INSTALL; it decides the switch given to the next
    // setup program.
    int installed_ = 0;
    bool failure_ = false;
    bool started_ = false; // a setup program ran
    bool skipped_ = false; // the device-file registration was skipped
    // The REBOOT2 and REBOOT answers, one per line; any text here brings up the restart question.
    std::string reboot_;
};

// Runs the setup program of the product rows first to end - 1, which share a package. False stops
// the packages after it, and the hand-over file then stays where it is; on success it is deleted
// for the next package.
bool Run::RunPackage(int first, int end) {
    bool any = false;
    for (int r = first; r < end; ++r) {
        const std::string& flag = c_.products[size_t(r)].selected;
        // Numbered within the package: with first = 2 and end = 4, rows 2 and 3 become Product0
        // and Product1.
        Put("MODE", "Product" + std::to_string(r - first), flag);
        any = any || flag == "1";
    }
    platform::profile_write_string(hand_over_, std::nullopt, std::nullopt, std::nullopt);
    // A package with no row chosen is passed over without an error, so the next one still gets its
    // turn.
    if (!any) {
        DeleteHandOver();
        return true;
    }
    const ProductEntry& head = c_.products[size_t(first)];
    Put("MODE", "BASE", c_.base);
    Put("MODE", "DIR", s_.destination);
    Put("STATUS", "INEXEC", std::nullopt);
    Put("RETURN", "DONE", std::nullopt);
    Put("RETURN", "REBOOT", std::nullopt);
    Put("MODE", "MENU", head.menu);
    for (const char* key : {"DONE2", "REBOOT2", "INSTALL", "INSTALL2"})
        Put("RETURN", key, std::nullopt);

    const std::string program = FindProgram(head.setup_folder, kSetupNames);
    std::vector<std::string> argv = {program};
    // Depends on packages counted as installed, not on packages run: after a setup that answers
    // INSTALL=0 the next one still gets a1.
    for (std::string& word : platform::split_command_words(installed_ == 0 ? "/z\"-a1\" /runas"
                                                                           : "/z\"-a2\" /runas"))
        argv.push_back(std::move(word));
    // Cleared so that an old error is not reported as the reason, and saved right after the call
    // before other library calls can change it.
    errno = 0;
    std::string said;
    const SetupWait wait = program.empty() ? SetupWait::not_started
                                           : RunSetupAndWait(argv, hand_over_, c_.program_folder, &said);
    const int start_error = errno;
    started_ = started_ || wait != SetupWait::not_started;
    if (wait == SetupWait::not_started) {
        // The fixed text, then which program and why.
        const std::string where = program.empty() ? head.setup_folder + "/SETUP.EXE" : program;
        Message(kMsgExecutionError, ui::kMbOk | ui::kMbIconStop, "SETUP.EXE",
                "\n\n" + where + ": " + StartFailure(program.empty(), start_error));
        failure_ = true;
        return false;
    }
    // A setup that did not complete is shown with what it said of it.
    const std::string reason = SetupSaidLastLines(said);
    const std::string suffix = reason.empty() ? "" : "\n\n" + program + ":\n" + reason;
    // Comes before the answers are read, so a DONE=1 already in the file does not turn this into a
    // success.
    if (wait == SetupWait::helper_lost) {
        Message(kMsgInterrupted, ui::kMbOk, "", suffix);
        failure_ = true;
        return false;
    }
    const std::string install2 = Get("RETURN", "INSTALL2");
    // INSTALL2 wins whenever it has a value: INSTALL2=0 with INSTALL=1 counts nothing.
    const std::string install = install2.empty() ? Get("RETURN", "INSTALL") : install2;
    if (!install.empty() && leading_number(install) == 1)
        ++installed_;
    // Any text in either key means complete, so DONE2=yes is enough. INSTALL has been counted by
    // now, but without DONE the run stops here anyway.
    if (Get("RETURN", "DONE2").empty() && Get("RETURN", "DONE").empty()) {
        Message(kMsgInterrupted, ui::kMbOk, "", suffix);
        failure_ = true;
        return false;
    }
    for (const char* key : {"REBOOT2", "REBOOT"})
        if (std::string v = Get("RETURN", key); !v.empty())
            reboot_ += v + "\n";
    DeleteHandOver();
    return true;
}

void Run::ToolsPhase() {
    for (int r = 0; r < c_.product_count; ++r)
        c_.products[size_t(r)].selected =
            size_t(r) < s_.checked.size() && s_.checked[size_t(r)] ? "1" : "0";
    std::error_code ec;
    std::filesystem::create_directories(MediaWindowsFolder(), ec);
    // A failed run leaves its file behind; its old answers must not be read as those of the first
    // package.
    DeleteHandOver();
    for (int first = 0; first < c_.product_count;) {
        int end = first + 1;
        // Joins neighbouring rows: packages 1, 1, 2 give the ranges 0 to 2 and 2 to 3. Rows of one
        // package must be adjacent, or its setup program would be started once per range.
        while (end < c_.product_count && c_.products[size_t(end)].package == c_.products[size_t(first)].package)
            ++end;
        if (!RunPackage(first, end))
            return;
        first = end;
    }
}

void Run::DeviceFilePhase() {
    if (c_.tools_not_registered) {
        Message(kMsgDeviceFileSkipped, ui::kMbOk);
        skipped_ = true;
        return;
    }
    const int k = s_.device_package;
    if (k < 0 || size_t(k) >= c_.packages.size())
        return;
    std::string registrar = FindProgram(c_.program_folder, {c_.registrar});
    const std::string& name = c_.registrar;
    // The name is tried again without its extension: DEVFILEREG.EXE is also looked for as
    // DEVFILEREG. More than 4 characters are required so that something is left after the cut.
    if (registrar.empty() && name.size() > 4) {
        std::string tail = name.substr(name.size() - 4);
        for (char& ch : tail)
            ch = char(std::tolower(static_cast<unsigned char>(ch)));
        if (tail == ".exe")
            registrar = FindProgram(c_.program_folder, {name.substr(0, name.size() - 4)});
    }
    platform::ProcessOptions options;
    options.argv = {registrar};
    options.argv.insert(options.argv.end(), c_.own_arguments.begin(), c_.own_arguments.end());
    options.argv.push_back("/X" + c_.packages[size_t(k)].description_file);
    options.working_folder = c_.program_folder;
    errno = 0;
    std::optional<platform::ChildProcess> child =
        registrar.empty() ? std::nullopt : platform::ChildProcess::start(options);
    if (!child) {
        const int start_error = errno;
        Message(kMsgExecutionError, ui::kMbOk | ui::kMbIconStop, c_.program_folder + c_.registrar,
                "\n\n" + StartFailure(registrar.empty(), start_error));
        failure_ = true;
        return;
    }
    std::optional<int> status;
    // Asks with a zero timeout, so the waiting is left to the busy pump and the interface is not
    // blocked; the exit status is kept by the same expression that tests it.
    ui::BusyWaitUntil([&] { return (status = child->wait_for(std::chrono::milliseconds(0))).has_value(); });
    if (*status != 0) {
        Message(kMsgInterrupted, ui::kMbOk);
        failure_ = true;
    }
}

RunEnd Run::Go() {
    // The setup programs and the registrar register into the store of the installation
    // chosen, and the tools already installed are looked for there.
    UseInstallationStore(s_.destination);
    platform::registry_reread();
    c_.tools_not_registered = GetToolRootFolder(c_.tool_root).missing;
    const bool tools_selected = s_.tools_check && any_checked(s_.checked);
    int device_part = 0;
    if (c_.device_group && s_.device_check) {
        // Tools chosen in this run will do, as they are installed before the registrar is started.
        if (c_.tools_not_registered && !tools_selected) {
            Message(kMsgNoToolsForDeviceFile, ui::kMbOk);
            return RunEnd::refused;
        }
        if (s_.device_package < 0) {
            Message(kMsgNoDeviceFile, ui::kMbOk);
            return RunEnd::refused;
        }
        device_part = 2;
    }
    // Equal figures pass: 5000 KB free is enough for 5000 KB required.
    if (s_.free_kb < s_.required_kb) {
        Message(kMsgNoDiskSpace, ui::kMbOk | ui::kMbIconQuestion);
        return RunEnd::refused;
    }
    // With nothing to install there is nothing to confirm.
    if (!tools_selected && device_part == 0)
        return RunEnd::refused;
    // The confirmations have consecutive numbers: tools alone give kMsgConfirmTools, the device
    // file alone one more (-1 + 0 + 2), and both two more (-1 + 1 + 2).
    const int confirm = kMsgConfirmTools - 1 + (tools_selected ? 1 : 0) + device_part;
    if (ShowMessage(confirm, ui::kMbOkCancel | ui::kMbIconQuestion) != ui::kIdOk)
        return RunEnd::refused;
    window_.Minimise();
    if (s_.tools_check)
        ToolsPhase();
    if (!failure_) {
        // What the setup programs left is read from the store's file, as it is now.
        platform::registry_reread();
        const ToolRoot root = GetToolRootFolder(c_.tool_root);
        c_.tools_not_registered = root.missing;
        // A setup program that reports success without recording where the tools went has
        // installed nothing the other programs can find.
        // With the device-file registration chosen, message 134 says so in its place.
        if (started_ && root.missing && !(c_.device_group && s_.device_check)) {
            Message(kMsgToolsNotRecorded, ui::kMbOk | ui::kMbIconStop, "",
                    "HKEY_LOCAL_MACHINE\\" + root.settings_key + "\\RootDir");
            failure_ = true;
        }
    }
    if (c_.device_group && !failure_ && s_.device_check)
        DeviceFilePhase();
    // A skipped registration is not a finished installation either.
    RunEnd end = failure_ || skipped_ ? RunEnd::failed : RunEnd::finished;
    // Tested before the failure state, so a run that fails after an earlier package asked for a
    // restart ends as restart, not failed.
    if (!reboot_.empty()) {
        // Nothing is restarted, whatever the answer: a forced restart loses other programs'
        // work.
        Message(kMsgRestart, ui::kMbYesNo);
        end = RunEnd::restart;
    } else if (!failure_ && !skipped_) {
        Message(kMsgFinished, ui::kMbOk | ui::kMbIconInformation);
    }
    // Reached after a confirmed run, failed or not; the refusals above return earlier and leave
    // the file. An error in removing it is ignored.
    std::error_code ec;
    std::filesystem::remove(TempFolder() + "/KavSetup.tmp", ec);
    return end;
}

} // namespace

RunEnd OnInstall(InstallerControl& control, const RunSelection& selection, RunWindow& window) {
    return Run(control, selection, window).Go();
}

} // namespace q3v::toolinst
