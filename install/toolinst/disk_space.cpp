/*
 * Answers how much room an absolute path has and which mount point it lies on. GetDriveSpace
 * climbs from the path to a folder that exists and hands that to the installed probe, or to
 * statvfs and the mount table when none is set. The probe is shared by the whole process, so a
 * replacement stays in force until SetFileSystemProbe is called again.
 */
#include "install/toolinst/disk_space.h"

#include <sys/statvfs.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

namespace q3v::toolinst {

namespace {

// "\040" and the like in a mount table field.
std::string unescape(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        // Three characters must follow the backslash, so a shorter tail is copied as it stands;
        // "\040" is octal 40, which is 32, a space.
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string oct = field.substr(i + 1, 3);
            if (oct.find_first_not_of("01234567") == std::string::npos) {
                out += char(std::stoi(oct, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

bool under(const std::string& path, const std::string& mount) {
    if (mount == "/")
        return true;
    // The match must end at a path component: "/srv/big" holds "/srv/big/a" but not "/srv/bigger".
    return path.compare(0, mount.size(), mount) == 0 &&
           (path.size() == mount.size() || path[mount.size()] == '/');
}

// The longest mount point that holds `folder` (already canonical).
std::string mount_point_of(const std::string& folder) {
    std::ifstream in("/proc/self/mounts");
    std::string line, best = "/";
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string device, mount;
        if (!(fields >> device >> mount))
            continue;
        mount = unescape(mount);
        if (under(folder, mount) && mount.size() > best.size())
            best = mount;
    }
    return best;
}

std::optional<FileSystemInfo> system_probe(const std::string& folder) {
    struct statvfs st;
    if (::statvfs(folder.c_str(), &st) != 0)
        return std::nullopt;
    FileSystemInfo info;
    // Widened before the multiplication, so that the product is not cut to a narrower type.
    info.available_bytes = std::uint64_t(st.f_bavail) * std::uint64_t(st.f_frsize);
    std::error_code ec;
    // Symbolic links are resolved first, as the mount table is matched by path text.
    const std::string canonical = std::filesystem::canonical(folder, ec).string();
    info.mount_point = mount_point_of(ec ? folder : canonical);
    return info;
}

FileSystemProbe& probe() {
    static FileSystemProbe p;
    return p;
}

} // namespace

FileSystemProbe SetFileSystemProbe(FileSystemProbe p) { return std::exchange(probe(), std::move(p)); }

DriveSpace GetDriveSpace(const std::string& path) {
    DriveSpace space;
    if (path.empty() || path[0] != '/')
        return space;
    // The nearest folder that exists: the destination is made by the setup programs.
    std::filesystem::path folder = std::filesystem::path(path).lexically_normal();
    std::error_code ec;
    // Ends at "/" at the latest, which has no relative part left to strip.
    while (!std::filesystem::is_directory(folder, ec) && folder.has_relative_path())
        folder = folder.parent_path();
    const std::optional<FileSystemInfo> info = probe() ? probe()(folder.string()) : system_probe(folder.string());
    if (!info)
        return space;
    space.drive = info->mount_point;
    space.free_kb = info->available_bytes >> 10;
    return space;
}

} // namespace q3v::toolinst
