#include "panel/compilers/cc/build_run.h"

#include "panel/compilers/cc/path_tools.h"
#include "platform/nofollow_folder.h"
#include "platform/process.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <strings.h>
#include <unistd.h>

namespace q3v::panel::cc {
namespace {

bool has_rel_extension(std::string_view name) {
    const auto dot = name.rfind('.');
    return dot != std::string_view::npos && ::strcasecmp(std::string(name.substr(dot)).c_str(), ".rel") == 0;
}

// The files the tools will write, with a symbolic link at any of their names (or in the
// object folder's place) reported: the tools would write through it.
bool links_in_the_way(const ProjectValues& v, const platform::NoFollowFolder& out, const ErrorLog& log) {
    bool found = false;
    const auto report = [&](const std::string& path) {
        ReportLinkInTheWay([&](const std::string& text) { log.Append(text); }, path);
        found = true;
    };
    for (const char* ext : {".lmf", ".map", ".hex"})
        if (out.kind(v.name + ext) == platform::EntryKind::link) report(out.path_of(v.name + ext));
    platform::NoFollowFolder obj;
    if (!obj.open_in(out, "obj", false)) {
        if (errno == ELOOP) report(out.path_of("obj"));
        return found;
    }
    for (const auto& m : v.sources)
        if (obj.kind(m + ".rel") == platform::EntryKind::link) report(obj.path_of(m + ".rel"));
    return found;
}

// The objects of an earlier build; false when one stays.
bool remove_objects(const platform::NoFollowFolder& out) {
    platform::NoFollowFolder obj;
    if (!obj.open_in(out, "obj", false)) return true;
    bool removed = true;
    for (const std::string& name : obj.names())
        if (has_rel_extension(name)) removed &= obj.remove_file(name);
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
    platform::NoFollowFolder out;
    const auto fail = [&](std::string step, int status) {
        for (const char* ext : {".lmf", ".hex"}) out.remove_file(v.name + ext);
        log.Append(QuoteBlankPathParts(v.output_folder) + "/makeprj.sh");
        log.Append("  (" + step + ": " + std::to_string(status) + ")");
        outcome.failed_step = std::move(step);
        outcome.status = status;
        return outcome;
    };
    const std::string clean = "rm -f obj/*.rel " + v.name + ".lmf " + v.name + ".hex";
    if (!out.open(v.output_folder)) return fail(clean, 1);
    // The lines of the links say why nothing was built.
    if (links_in_the_way(v, out, log)) {
        outcome.failed_step = "a symbolic link in the way";
        outcome.status = 1;
        return outcome;
    }
    // A load module, map or hex file that stays would be taken for this build's.
    bool removed = remove_objects(out);
    for (const char* ext : {".lmf", ".map", ".hex"}) removed &= out.remove_file(v.name + ext);
    if (!removed) return fail(clean, 1);
    for (const auto& argv : BuildCommands(v))
        if (const int status = run_step(argv, v.output_folder, log); status != 0) return fail(joined(argv), status);
    outcome.built = true;
    return outcome;
}

void RemoveIntermediateFiles(const std::string& output_folder) {
    for (const char* name : {"PANEL.inc", "PANEL.loc", "var.inc"}) DeleteIfExists(output_folder + "/" + name);
}

} // namespace q3v::panel::cc
