#include "panel/compilers/cc/build_run.h"

#include "panel/compilers/cc/path_tools.h"
#include "platform/process.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <strings.h>
#include <unistd.h>

namespace q3v::panel::cc {
namespace {

namespace fs = std::filesystem;

bool has_rel_extension(const fs::path& name) {
    const std::string ext = name.extension().string();
    return ::strcasecmp(ext.c_str(), ".rel") == 0;
}

// The objects of an earlier build; false when one stays. A link in the folder's place is
// not followed: what it names lies outside the output folder.
bool remove_objects(const std::string& folder) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(folder, ec))) return true;
    fs::directory_iterator it(folder, ec), end;
    if (ec) return true;
    bool removed = true;
    for (; it != end; it.increment(ec)) {
        if (ec) break;
        if (has_rel_extension(it->path().filename())) removed &= DeleteIfExists(it->path().string());
    }
    return removed;
}

// Runs one step in the output folder; its output goes to the log as it is read. -1 when the
// program could not be started.
int run_step(const std::vector<std::string>& argv, const std::string& folder, const ErrorLog& log) {
    platform::ProcessOptions options;
    options.argv = argv;
    options.working_folder = folder;
    options.capture_output = true;
    auto child = platform::ChildProcess::start(options);
    if (!child) {
        log.AppendOutput(argv[0] + ": " + std::strerror(errno) + "\r\n");
        return -1;
    }
    std::string output;
    for (bool open = true;;) {
        if (open) open = child->read_available(output);
        log.AppendOutput(output);
        output.clear();
        if (!open) return child->wait();
        // A short wait: the pipe is read again before a chatty tool fills it, and the end of
        // a short compile is seen at once.
        const auto status = child->wait_for(std::chrono::milliseconds(0));
        if (!status) {
            usleep(500);
            continue;
        }
        // What it wrote before it ended, within a short deadline (a child of its own may hold
        // the pipe open).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        while (child->read_available(output) && std::chrono::steady_clock::now() < deadline) {
            log.AppendOutput(output);
            output.clear();
            usleep(2000);
        }
        log.AppendOutput(output);
        return *status;
    }
}

std::string joined(const std::vector<std::string>& argv) {
    std::string text;
    for (const auto& a : argv) text += (text.empty() ? "" : " ") + a;
    return text;
}

} // namespace

BuildOutcome RunBuild(const ProjectValues& v, const ErrorLog& log) {
    BuildOutcome outcome;
    const std::string out = v.output_folder + "/";
    const std::string lmf = out + v.name + ".lmf", hex = out + v.name + ".hex";
    const auto fail = [&](std::string step, int status) {
        DeleteIfExists(lmf);
        DeleteIfExists(hex);
        log.Append(QuoteBlankPathParts(v.output_folder) + "/makeprj.sh");
        log.Append("  (" + step + ": " + std::to_string(status) + ")");
        outcome.failed_step = std::move(step);
        outcome.status = status;
        return outcome;
    };
    // A load module or hex file that stays would be taken for this build's.
    if (!remove_objects(out + "obj") || !DeleteIfExists(lmf) || !DeleteIfExists(hex))
        return fail("rm -f obj/*.rel " + v.name + ".lmf " + v.name + ".hex", 1);
    for (const auto& argv : BuildCommands(v))
        if (const int status = run_step(argv, v.output_folder, log); status != 0) return fail(joined(argv), status);
    outcome.built = true;
    return outcome;
}

void RemoveIntermediateFiles(const std::string& output_folder) {
    for (const char* name : {"PANEL.inc", "PANEL.loc", "var.inc"}) DeleteIfExists(output_folder + "/" + name);
}

} // namespace q3v::panel::cc
