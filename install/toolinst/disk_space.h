// The destination's file system: its free space in KB (64 bits) and the mount point that the
// dialog shows as the drive. The file system is asked about the nearest existing folder of an
// absolute path; tests put a probe of their own in place of the system's.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace q3v::toolinst {

struct FileSystemInfo {
    std::uint64_t available_bytes = 0; // to an unprivileged caller
    std::string mount_point;
};

using FileSystemProbe = std::function<std::optional<FileSystemInfo>(const std::string& folder)>;
// Installs a probe (an empty one restores the system's); answers the one it replaces.
FileSystemProbe SetFileSystemProbe(FileSystemProbe probe);

struct DriveSpace {
    std::string drive;        // the mount point; "" for a path that is not absolute
    std::uint64_t free_kb = 0; // available bytes / 1024
};

// The space of the destination; an empty drive and 0 KB for a relative path or a failed ask.
DriveSpace GetDriveSpace(const std::string& path);

} // namespace q3v::toolinst
