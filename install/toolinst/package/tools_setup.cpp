// The setup program of the tools package on the product medium (TOOLS/SETUP). The tool
// installer starts it with the hand-over file naming the destination ([MODE] DIR); it copies
// the package's tree (files/ beside it) into that folder and registers the installation in
// the folder's own machine-wide store with the installed q3vreg, as the install step of a
// build does: the series, its sample device files, the plug-ins and the tools' root. It then
// answers [RETURN] DONE and INSTALL. A failure names the file and the reason on standard
// error and leaves DONE unwritten, so the installer reports the run as not finished.
#include "install/toolinst/tool_root.h"
#include "platform/nofollow_folder.h"
#include "platform/open_file.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/profile.h"

#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

namespace fs = std::filesystem;
namespace p = q3v::platform;

int fail(const std::string& what) {
    std::fprintf(stderr, "SETUP: %s\n", what.c_str());
    return 1;
}

// The folder of this program.
std::string own_folder(const char* argv0) {
    std::error_code ec;
    fs::path self = fs::canonical("/proc/self/exe", ec);
    if (ec) self = fs::absolute(argv0, ec);
    return self.parent_path().string();
}

// A value as the store's text carries it: '\' and '=' escaped.
std::string store_text(const std::string& value) {
    std::string out;
    for (char c : value) {
        if (c == '\\' || c == '=') out += '\\';
        out += c;
    }
    return out;
}

// Copies the tree below `from` into `to`, links as links; the package's own store is left
// out (the installation's is written for its folder afterwards). Empty on success, else
// what failed.
std::string copy_tree(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to, ec);
    if (ec) return "cannot create " + to.string() + ": " + ec.message();
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        const fs::path rel = it->path().lexically_relative(from);
        if (rel == fs::path("etc/q3v0/registry")) {
            it.disable_recursion_pending();
            continue;
        }
        const fs::path target = to / rel;
        const fs::file_status st = it->symlink_status();
        if (fs::is_symlink(st)) {
            fs::remove(target, ec);
            fs::copy_symlink(it->path(), target, ec);
        } else if (fs::is_directory(st)) {
            fs::create_directories(target, ec);
        } else {
            fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, ec);
        }
        if (ec) return "cannot copy " + it->path().string() + " to " + target.string() + ": " + ec.message();
    }
    if (ec) return "cannot read " + from.string() + ": " + ec.message();
    return {};
}

} // namespace

int main(int, char** argv) {
    const std::string folder = own_folder(argv[0]);
    const std::string hand_over = q3v::toolinst::HandOverFilePath();
    const std::string dir = p::profile_get_string(hand_over, "MODE", "DIR", "");
    if (dir.empty() || dir[0] != '/')
        return fail(hand_over + ": [MODE] DIR names no absolute folder (\"" + dir + "\")");
    const std::string payload = p::join_path(folder, "files");
    if (!p::is_dir(payload)) return fail("cannot read " + payload + ": " + std::strerror(ENOENT));

    if (std::string failed = copy_tree(payload, dir); !failed.empty()) return fail(failed);

    // The settings with the installation's folder filled in, imported by the installed
    // q3vreg into the store beside its own tree.
    std::string text;
    const std::string reg = p::join_path(folder, "q3v0.reg");
    if (!p::read_file_into(reg, text)) return fail("cannot read " + reg + ": " + std::strerror(errno));
    for (size_t at; (at = text.find("@PREFIX@")) != std::string::npos;)
        text.replace(at, 8, store_text(dir));
    const std::string filled = p::join_path(dir, "etc/q3v0/setup.reg");
    std::error_code ec;
    fs::create_directories(p::join_path(dir, "etc/q3v0"), ec);
    if (!p::write_file_nofollow(filled, text)) return fail("cannot write " + filled + ": " + std::strerror(errno));
    q3v::toolinst::UseInstallationStore(dir);
    p::ProcessOptions run;
    run.argv = {p::join_path(dir, "bin/q3vreg"), "import", filled};
    run.capture_output = true;
    auto child = p::ChildProcess::start(run);
    if (!child) return fail("cannot start " + run.argv[0] + ": " + std::strerror(errno));
    std::string said;
    while (child->read_available(said))
        child->wait_output(std::chrono::milliseconds(100));
    const int status = child->wait();
    fs::remove(filled, ec);
    if (status != 0)
        return fail(said + run.argv[0] + " import ended with " + std::to_string(status) +
                    ": nothing registered in " + q3v::toolinst::InstallationStore(dir));

    p::profile_write_string(hand_over, "RETURN", "INSTALL", "1");
    p::profile_write_string(hand_over, "RETURN", "DONE", "1");
    return 0;
}
